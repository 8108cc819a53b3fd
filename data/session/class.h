#ifndef DATA_SESSION_CLASS_H
#define DATA_SESSION_CLASS_H

#include "data/db/datarecord.h"
#include "data/session/classlevellist.h"
#include "data/session/classtopiclist.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>

// A school class, a row of G_CLASS, with its least levels (G_CLASSLEVELS),
// the syllabi it uses (G_CLASS_SYLLABUS) and its topic rules
// (G_CLASSTOPIC). Class 1 is the default class, stored as "Default Class".
class TClass : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TClass)
    Q_DISABLE_COPY(TClass)

public:
    static constexpr int defaultClassNum = 1;
    static constexpr int defaultSyllabusNum = 15;
    // Flags and on-screen controllers by number, as the classes page
    // addresses its check boxes.
    enum Flag { HiddenFlag = 0 };
    enum Controller { Keyboard = 0, Guitar = 1, Solfege = 2, MidiKeyboard = 3 };

    TClass() = default;

    // Makes this record a copy of source: its values and flags, and levels
    // and topic rules of its own, equal to the source's.
    void copyFrom(const TClass &source);

    static QString defaultClassStoredName();
    // The name the cloud service gives a new school's class; like the
    // default class's, it is shown in the program's language while the
    // class keeps it.
    static QString schoolClassStoredName();
    // Empty when the class may be stored, else what is missing.
    QString check() const;
    static int nameMaxLength(const QSqlDatabase &database);

    bool flag(int which) const;
    bool setFlag(int which, bool value);
    bool useController(int kind) const;
    bool setUseController(int kind, bool value);

    // Takes a sorted copy of the numbers and the default; marks the record
    // modified only when either differs from what it holds.
    void setSyllabi(const QList<int> &numbers, int defaultSyllabus);
    // A level above 0 sets or revives the row; 0 or less deletes it.
    void setLevel(int topicNum, int syllabusNum, int levelDefNum);
    void setTopicRule(int topicNum, bool active, int numRetries);
    void setTopicProfessorValues(int topicNum, int percUp, int percDown, int minAttempted);

    TClassLevel *findLevel(int topicNum, int syllabusNum) const;
    // The least level of the topic in the syllabus; 0 for none.
    int levelFor(int topicNum, int syllabusNum) const;
    TClassTopic *findTopicRule(int topicNum) const;
    QList<int> inactiveTopicNumbers() const;
    // Class 1 takes the translated name of the default class.
    void retranslateName();

    // Reads the class with its details into this record; true without a row.
    bool readByNumber(TTaskResult &result, TSqlQuery &query, int classNum);
    static int newClassNumber(TTaskResult &result, const QSqlDatabase &database);
    // The new class's number, 0 or less when none could be taken, -1 when
    // the copy failed.
    static int copyClass(TTaskResult &result, int sourceClassNum, const QSqlDatabase &database);
    static bool clearPracticeResults(TTaskResult &result, int classNum,
                                     const QSqlDatabase &database);
    static bool clearTestResults(TTaskResult &result, int classNum, const QSqlDatabase &database);
    static bool clearCourseResults(TTaskResult &result, int classNum,
                                   const QSqlDatabase &database);
    // The class of the name in any case; the default class when none.
    static int numberByName(TTaskResult &result, const QSqlDatabase &database,
                            const QString &name);

    // Dirty as well when a level or topic row is.
    bool isDirty() const override;
    // The row; a new class's course links; the syllabus links when the row
    // was inserted or changed; then the level and topic rows.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int CLASS_NUM = 0;
    QString EXTERNAL_ID;
    QString CLASS_NAME;
    // The name as stored, of which CLASS_NAME may show the translation.
    QString storedName;
    int USER_NUM = 0;
    bool RETRYWRONG = true;
    int PERC_UP = TClassTopic::defaultPercUp;
    int PERC_DOWN = TClassTopic::defaultPercDown;
    int MIN_ATTEMPTED = TClassTopic::defaultMinAttempted;
    bool USE_PROFESSOR = true;
    bool USE_GENERAL = true;
    bool IGNORE_PROFESSOR = true;
    int SYLLABUS_NUM = defaultSyllabusNum;
    bool SYLLABUS_CHANGE = true;
    bool USE_KEYBOARD = true;
    bool USE_MIDI_KEYBOARD = true;
    bool USE_GUITAR = true;
    bool USE_SOLFEGE = true;
    bool USE_METRO = true;
    bool USER_CHG_METRO = true;
    bool CAN_DELETE = true;
    bool HIDDEN = false;
    TClassLevelList levels;
    // Ascending.
    QList<int> syllabi;
    TClassTopicList topics;

private:
    bool *controllerFlag(int kind);
    bool insertCourseLinks(TTaskResult &result, TSqlQuery &query) const;
    TClassTopic *appendTopic(int topicNum);
};

#endif // DATA_SESSION_CLASS_H
