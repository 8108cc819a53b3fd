#ifndef DATA_COURSES_COURSE_H
#define DATA_COURSES_COURSE_H

#include "core/base/inttextlist.h"
#include "data/courses/courseattempt.h"
#include "data/courses/courseentrylist.h"
#include "data/courses/courseentrysummary.h"
#include "data/courses/coursetimeslotlist.h"
#include "data/db/datarecord.h"
#include "data/topics/drilloptions.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

class TCourseFilter;

// A course, test or lessons course: a row of G_COURSE with its class links
// (G_COURSE_CLASS), countries (G_COURSE_COUNTRY), entries and its own drill
// options and its timeslots (G_COURSE_TIMESLOT). Numbers below 1000000 are
// built-in content.
//
// The class links and the timeslots are rewritten only when marked changed;
// a mark stays until the rewrite's transaction commits, so a save retried
// after a rollback writes them again.
class TCourse : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TCourse)
    Q_DISABLE_COPY(TCourse)

public:
    enum Type { CourseType = 0, TestType = 1, LessonsType = 2 };
    // The flags that option() and setOption() address by index.
    enum Option {
        ResumeOption = 0,
        TempoChangeOption = 1,
        TellAnswerOption = 2,
        ResultsShowEndOption = 3,
        ResultsUserViewOption = 4,
        EntriesUserViewOption = 5
    };
    // The band of numbers that course lists never show.
    static constexpr int firstReservedNumber = 900000;
    static constexpr int lastReservedNumber = 999999;

    TCourse() = default;
    ~TCourse() override;

    static QString typeName(int type, bool plural);
    static int nameMaxLength(const QSqlDatabase &database);
    static int descriptionMaxLength(const QSqlDatabase &database);
    static int copyrightMaxLength(const QSqlDatabase &database);
    static TIntTextList alertTypes();

    // The entries read so far, else the count delivered with the row.
    int entryCount() const;
    bool translateTexts() const;
    // The display texts become the translations of the stored ones.
    void applyTranslation();
    QString nameWithoutGroup() const;
    QString timeLimitText() const;
    // Raises a positive whole-course limit below the entries' total to it.
    void setTotalEntryTime(int seconds);
    void updateTotalEntryTime();
    bool hasTimeLimits() const;
    int drillQuestionCount() const;
    int lastEntryQuestionCount() const;
    bool usesLibraryQuestions() const;
    bool isLocked() const;
    bool inReservedRange() const;
    bool option(int index) const;
    // True when the flag of a known index changed.
    bool setOption(int index, bool value);
    void addCountry(const QString &code);
    bool availableInCountry(const QString &code) const;
    // Whether the list it is shown in wants it.
    bool matchesFilter(const TCourseFilter &filter) const;
    // Whether the student may start another attempt: fewer attempts listed
    // than RETAKE allows, or the last one not completed.
    bool attemptAvailable() const;
    // Leaves the links unmarked: the class's own removal rewrites them.
    void unlinkClass(int classNum, int appNum);
    // Empty when the course may be stored, else what is wrong.
    QString validate(const QSqlDatabase &database) const;

    // A lessons course always has results; the answer of the last query is
    // kept unless reread.
    bool hasResults(TTaskResult &result, const QSqlDatabase &database, bool &exist,
                    bool reread);
    // The select hasResults runs for a course or test of that type, the
    // course bound as :COURSE_NUM.
    static QString hasResultsStatement(int courseType);
    // The names of the other courses whose entries run this test, by name.
    bool runningCourses(TTaskResult &result, const QSqlDatabase &database,
                        QStringList &names) const;
    // Whether the stored entries ask library questions.
    bool holdsLibraryQuestions(TTaskResult &result, TSqlQuery &query, bool &holds) const;
    // The entries that a platform without library questions, or without the
    // supported topics, cannot run, and whether the course has time limits.
    bool browserUnsupportedEntries(TTaskResult &result, const QSqlDatabase &database,
                            QVector<int> &entryNums, bool &timeLimits,
                            bool libraryQuestionsSupported,
                            const QSet<int> &supportedTopics) const;

    // Maintenance by single statements; the caller owns the transaction and
    // reloads its lists afterwards.
    // The copy's number; 0 or less when none could be drawn, -1 when the
    // copy failed.
    static int copyCourse(TTaskResult &result, int courseNum, const QSqlDatabase &database);
    static bool clearResults(TTaskResult &result, int courseNum, const QSqlDatabase &database);
    // Deletes the entries last first with the results stored for them; later
    // entries and their results move down to close the gap.
    static bool deleteEntries(TTaskResult &result, int courseNum, const QVector<int> &entryNums,
                              TSqlQuery &query);
    static bool moveEntryUp(TTaskResult &result, int courseNum, int entryNum,
                            const QSqlDatabase &database);
    static bool moveEntryDown(TTaskResult &result, int courseNum, int entryNum,
                              const QSqlDatabase &database);
    static bool assignDefaultClass(TTaskResult &result, int courseNum,
                                   const QSqlDatabase &database);
    // Links the course to the class unless it is linked already.
    static bool assignClass(TTaskResult &result, int courseNum, int classNum,
                            const QSqlDatabase &database);
    static int newCourseNumber(TTaskResult &result, const QSqlDatabase &database);
    static int nextCourseUserNumber(TTaskResult &result, const QSqlDatabase &database);

    // Dirty as well with changed links or timeslots, or, but for a lessons course, drill
    // options that are unnumbered or changed.
    bool isDirty() const override;
    // The drill options (not for a lessons course), the row, then the class
    // links and the timeslots when marked changed. The entries save
    // themselves.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // Compared without regard to letter case.
    QStringList countries;
    int initialEntryCount = 0;
    bool classLinksModified = false;
    bool timeslotsModified = false;

    int COURSE_NUM = 0;
    QString COURSE_NAME;
    QString courseNameStored;
    int COURSE_TYPE = CourseType;
    QString COURSE_DESC;
    QString courseDescStored;
    int APP_NUM = 0;
    bool CAN_DELETE = true;
    bool RESUME = true;
    // Seconds; 0 or less is none.
    int TIME_LIMIT = 0;
    int RETAKE = 1;
    bool HIDDEN = false;
    bool RESULTS_SHOW_END = true;
    bool RESULTS_USER_VIEW = true;
    bool ENTRIES_USER_VIEW = true;
    int SCORE_DISPLAY = 2;
    QString COPYRIGHT_MESSAGE;
    QString copyrightMessageStored;
    bool TEST_TELLANSWER = true;
    bool TEST_TEMPO_CHANGE = false;
    int LESSON_TOPIC_NUM = 0;
    QString SORT_KEY;
    bool IMPORTED = false;
    bool LOCK_WHEN_IMPORTED = false;
    bool TRANSLATE = false;
    int WARNING_TIME_SECS = 60;
    int TIMER_ALERT_TYPE = 0;
    TDrillOptions drillOptions;
    bool USE_OPTIONS_FOR_NON_FIXED = false;
    QString GROUP_NAME;
    QString groupNameStored;
    int LTI_RESULT_ATTEMPT_TYPE = 0;
    int TARGET_PLATFORM = 0;
    bool IS_DEPRECATED = false;
    QList<int> classNums;
    TCourseEntryList entries;
    // Seconds: the entries' time limits added up.
    int totalEntryTime = 0;
    // A program translation is loaded and does not translate the name.
    bool missingTranslation = false;
    bool resultsRead = false;
    bool resultsExist = false;
    // RETAKE as last read.
    int storedRetake = 1;
    TCourseTimeslotList timeslots;
    // The logged-in student's attempts and the entries' summaries, as the
    // result readers place them.
    QList<TCourseAttempt> attempts;
    QList<TCourseEntrySummary> entrySummaries;

protected:
    void transactionEnded(bool committed) override;

private:
    bool writeTimeslots(TTaskResult &result, TSqlQuery &query) const;
    void takeWrittenLinks();

    // What a save waiting for its commit rewrote.
    bool m_classLinksWritten = false;
    bool m_timeslotsWritten = false;
};

#endif // DATA_COURSES_COURSE_H
