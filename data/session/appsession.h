#ifndef DATA_SESSION_APPSESSION_H
#define DATA_SESSION_APPSESSION_H

#include "core/base/inttextlist.h"
#include "data/session/userlist.h"
#include "data/topics/syllabuslist.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TClass;
class TClassList;
class TCourse;
class TCourseList;
class TPracticeResultsWriter;
class TSqlQuery;
class TTaskResult;
class TTopicManager;
class TUser;

// The one object through which the screens reach the open databases, the
// logged-in user with that user's class, and the school's lists that many
// screens share: classes, users, syllabi, courses and tests, and the chord
// symbols. The lists are read on demand and kept; the session's signals
// tell the screens when they changed.
class TAppSession : public QObject
{
    Q_OBJECT

public:
    // The administration forms and pages whose closing asks the session to
    // read the current user and class again; the main window asks as the
    // users and classes forms.
    enum Form {
        UsersForm = 10,
        SecurityForm = 11,
        ClassesForm = 13,
        SyllabiForm = 15,
        TerminologyForm = 16,
        CoursesForm = 22,
        TestsForm = 23,
        LessonsForm = 24
    };

    // With createRecords the current user and class, the topic manager and
    // the shared lists exist from the start; without, they stay null.
    explicit TAppSession(bool createRecords, QObject *parent = nullptr);
    ~TAppSession() override;

    virtual QSharedPointer<TClassList> classes() const { return m_classes; }
    virtual QSharedPointer<TCourseList> courses() const { return m_courses; }
    virtual QSharedPointer<TSyllabusList> syllabi() const { return m_syllabi; }
    virtual QSharedPointer<TTopicManager> topicManager() const { return m_topicManager; }
    virtual void closeDatabases();
    virtual QSqlDatabase &localDatabase() { return m_localDatabase; }
    // Waits first for a practice store still writing: whatever is read
    // through it holds the answers of the levels that ended.
    virtual QSqlDatabase &database();
    virtual bool isCloud() const;
    // Takes the connections "korvel5local" and "korvel5" and empties the
    // four lists, so that the next reloads read them.
    virtual void resetDatabases();
    virtual QSharedPointer<TClass> currentClass() const { return m_currentClass; }
    virtual QSharedPointer<TUser> currentUser() const { return m_currentUser; }
    // The installation's country: the system locale's, US for a locale
    // without a country part.
    virtual QString countryCode() const;

    TTaskResult &result() const { return *m_result; }
    // Writes the practised levels' journals into the database.
    TPracticeResultsWriter *practiceResults() const { return m_practiceResults; }
    TUserList &users() { return m_users; }
    const QMap<int, QString> &chordSymbols() const { return m_chordSymbols; }
    QPointer<QWidget> dialogParent;

    // Reads the current user (form 10) and class again after a form
    // closed; nobody logged in makes the single user current.
    bool loadCurrentUserAndClass(int formNumber, bool notify);
    void setCurrentUser(const TUser &user, bool notify, bool value);
    bool isUserLoggedIn() const;
    bool isStudentLoggedIn() const;
    // Whether the current user holds at least that access level; every
    // check passes unless users log in through the login dialog.
    bool currentUserHasAccess(int minimumAccess) const;
    // The remembered folder, the Documents folder once it is gone.
    QString lastFolder();
    void setLastFolder(const QString &folder);
    void applySingleUserSettings();

    void notifyActivityEnded(int kind, int number);
    void notifyClassRenamed(int classNum, const QString &name);
    void notifySyllabusRenamed(int syllabusNum, const QString &name);
    void notifyUserRenamed(int userNum, const QString &name);
    void notifyUsersReloaded(int value);
    void notifyResultsCleared();
    void notifyTopicsReloaded();
    void notifyQuestionsChanged(int questionNum);

    // The caches: unless forced, a filled cache is kept and nothing is
    // read. Each signals after reading; the courses also when kept, except
    // while their signal is being delivered.
    bool reloadClasses(bool force);
    // Reads one class of the list again with its details, as the database
    // holds it, dropping its unsaved edits; the other classes keep theirs
    // and nothing is signalled. Nothing for a class the list lacks.
    bool reloadClass(int classNum);
    bool reloadUsers(bool force, int value);
    // The start-up leaves the levels to the pages that show them.
    bool reloadSyllabi(bool force,
                       TSyllabusList::LevelRead levels = TSyllabusList::LevelsNow);
    // The selects reloadSyllabi runs on the main connection, none when it
    // would keep the syllabi it holds.
    QStringList syllabiReloadStatements(
        bool force, TSyllabusList::LevelRead levels = TSyllabusList::LevelsNow) const;
    bool reloadCourses(bool force);
    void rebuildChordSymbols();
    void notifyChordsChanged();

    TIntTextList applicationChoices();
    TIntTextList userChoices(bool loginOnly, bool omitLogin, int classNum, int kind) const;
    TIntTextList courseChoices(bool includeCourses, bool includeTests, bool includeLessons,
                               int origin, bool ignoreCountries, bool translatedOnly) const;
    TIntTextList syllabusChoices(int topicNum) const;
    TIntTextList syllabusChoicesForClasses(const QList<int> &classNums, int topicNum) const;
    // The current class's syllabus once user and class are read; the
    // practice page changes it when the student picks another.
    int practiseSyllabus() const { return m_practiseSyllabus; }
    // The syllabus of the current class; 0 without one.
    int currentClassSyllabusNum() const;
    void setPractiseSyllabus(int syllabusNum) { m_practiseSyllabus = syllabusNum; }

    bool saveClasses();
    bool saveUsers();
    // Which list a joint save could not write.
    enum SaveOutcome { AllSaved, UsersNotSaved, ClassesNotSaved };
    // The dirty users, then the dirty classes, in one transaction: a class
    // deleted with its users moved elsewhere is stored whole or not at all.
    SaveOutcome saveUsersAndClasses();
    // A new course in the cache, not yet written.
    bool createCourse(int courseType, const QString &name, int &courseNum);
    bool reloadEntryCounts(TCourse *course);

    bool removeTopics(int appNum, int groupNum, const QList<int> &topicNums);
    bool moveTopic(int topicNum, int appNum, int fromGroupNum, int toGroupNum);
    bool addTopic(int appNum, int groupNum, int &topicNum);
    bool swapGroups(int appNum, int groupNum, int offset);
    bool swapTopics(int appNum, int groupNum, int topicNum, int offset);
    // The group and its topics as the database holds them
    // (TTopicManager::readGroupAgain).
    bool readTopicGroupAgain(int appNum, int groupNum);
    void sortTopics();
    void retranslateLists();

signals:
    void classesReloaded();
    void contentFilesChanged();
    void coursesReloaded();
    void messagesChanged();
    void questionsChanged(int questionNum);
    void syllabiReloaded();
    void topicsReloaded();
    void usersReloaded(int value);
    void classRenamed(int classNum, const QString &name);
    void questionRenamed(int questionNum, const QString &name);
    void syllabusRenamed(int syllabusNum, const QString &name);
    void userRenamed(int userNum, const QString &name);
    void courseDetailsChanged();
    void courseEntriesChanged(int courseNum);
    void courseNameGroupChanged();
    void someResultsCleared();
    void currentClassChanged();
    void currentUserChanged(bool value);
    void activityEnded(int kind, int number);
    void chordsChanged();
    void languageOptionsChanged();

private:
    // The writes of the saves, inside the caller's transaction, and what
    // follows their commit; currentChanged tells whether the logged-in
    // user's or the current class's record was written.
    bool writeClasses(TSqlQuery &query, bool &currentChanged);
    void classesCommitted(bool currentChanged);
    bool writeUsers(TSqlQuery &query, bool &currentChanged);
    void usersCommitted(bool currentChanged);

    bool readCurrentUser();
    bool readCurrentClass(bool force);
    // The application whose courses the session lists: the all-topics and
    // web applications count as the administration.
    static int courseAppNum();
    void emitCoursesReloaded();
    // Emits topicsReloaded when done is true; returns done.
    bool topicsEdited(bool done);

    std::unique_ptr<TTaskResult> m_result;
    TPracticeResultsWriter *const m_practiceResults;
    QSqlDatabase m_localDatabase;
    QSqlDatabase m_database;
    QSharedPointer<TClass> m_currentClass;
    QSharedPointer<TUser> m_currentUser;
    QSharedPointer<TSyllabusList> m_syllabi;
    QSharedPointer<TTopicManager> m_topicManager;
    QSharedPointer<TClassList> m_classes;
    QSharedPointer<TCourseList> m_courses;
    TUserList m_users;
    QString m_lastFolder;
    int m_practiseSyllabus = 0;
    QMap<int, QString> m_chordSymbols;
    bool m_deliveringCoursesReloaded = false;
};

#endif // DATA_SESSION_APPSESSION_H
