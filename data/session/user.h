#ifndef DATA_SESSION_USER_H
#define DATA_SESSION_USER_H

#include "core/base/inttextlist.h"
#include "data/db/datarecord.h"
#include "theory/pitchrange.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSqlDatabase>

class TProgramSettings;

// A user, a row of G_USER, with the rows that hang off it: its personal
// data (G_USER_PERSONAL, read and written through V_USER_PERSONAL, which
// shows a student session its own row only), the applications the user may
// use (G_USER_APP), the classes (G_USER_CLASS) and the instrument key range
// (G_USER_INSTRUMENT_KEY_RANGE). The links, the key
// range and a new password are rewritten by the save when they changed and
// count as written only once their transaction commits.
class TUser : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TUser)

public:
    enum Voice { Bass = 0, Tenor = 1, Alto = 2, Soprano = 3 };
    enum Access { Student = 0, Teacher = 1, Administrator = 2, SystemAdministrator = 3 };
    // Application identities of G_USER_APP.
    enum Application { ThisApplication = 1, SiblingApplication = 2 };
    enum Agreement { UserAgreement = 0, PrivacyPolicy = 1 };

    static constexpr int passwordMaxLength = 100;
    static constexpr int defaultClassNum = 1;

    TUser() = default;
    TUser(const TUser &other) = default;
    TUser &operator=(const TUser &other) = default;

    // A new user of the users page, owned by the caller.
    static TUser *createNew(int userNum, int classNum);
    static int newUserNumber(TTaskResult &result, const QSqlDatabase &database);
    // Takes a key and stores the user at once; false without a key.
    bool insertNew(TTaskResult &result, const QSqlDatabase &database);

    QString displayName(bool loginOnly, bool omitLogin) const;
    // The own range when it is on and valid, else the voice's default range.
    TPitchRange voiceRange() const;
    static TIntTextList voiceTypeChoices(bool highestFirst);

    // Takes a sorted copy of the classes, raising classesChanged when they
    // differ, and the main class, marking the record modified when it
    // differs. The caller includes the main class in the list.
    void setClasses(const QList<int> &classes, int mainClass);
    // Takes the class out of the user's classes (class 1 when none is left)
    // and moves the main class to the first remaining one when it went.
    void removeClass(int classNum);
    bool hasApplication(int appNum) const;
    bool isStudent() const;
    // Whether the user outranks the level while logins are checked
    // (security level 2, or 3 with its automatic login).
    bool outranks(int accessLevel) const;
    // Whether this is the user logged in while logins are checked
    // (security level 2).
    bool isLoggedInUser(int loggedInUserNum) const;
    // A cloud student whose results have been kept since before the cut-off
    // is not deleted: the school's records go back to that first result.
    bool hasStoredResultsBefore(const QDateTime &cutOff) const;
    // The cut-off of that rule: a week before now.
    static QDateTime storedResultsCutOff();

    // Empty when the record may be stored, else what is missing.
    QString check() const;
    // One line per password rule that the settings switch on and the
    // password breaks; empty when it passes. The mixed-case rule holds in
    // cloud mode only.
    static QString passwordProblems(const QString &password, const TProgramSettings &settings);

    static int loginNameMaxLength(const QSqlDatabase &database);
    static int firstNameMaxLength(const QSqlDatabase &database);
    static int lastNameMaxLength(const QSqlDatabase &database);
    static int emailMaxLength(const QSqlDatabase &database);
    static int externalIdMaxLength(const QSqlDatabase &database);

    // Queries that need no user list.
    static bool loginNameExists(TTaskResult &result, const QSqlDatabase &database,
                                const QString &name, int userNum);
    static int userCount(TTaskResult &result, const QSqlDatabase &database);
    static int userNumberForName(TTaskResult &result, const QSqlDatabase &database,
                                 const QString &name);
    static bool checkUserPassword(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                  const QString &password);
    static bool deleteUsersExceptFirstThree(TTaskResult &result, const QSqlDatabase &database);
    // Keeps the time of the user's login now (LAST_LOGIN_TIME).
    static bool recordLogin(TTaskResult &result, const QSqlDatabase &database, int userNum);

    // Progress and the first result.
    bool loadProgress(TTaskResult &result, const QSqlDatabase &database);
    int progressLevel(int syllabusNum, int topicNum) const;
    bool setProgress(TTaskResult &result, TSqlQuery &query, int syllabusNum, int topicNum,
                     int levelDefNum);
    bool recordFirstResultTime(TTaskResult &result, TSqlQuery &query, const QDateTime &time);

    // Clearing stored results through the schema's procedures.
    static bool clearAllPracticeResults(TTaskResult &result, const QSqlDatabase &database);
    static bool clearAllTestResults(TTaskResult &result, const QSqlDatabase &database);
    static bool clearPracticeResults(TTaskResult &result, int userNum, const QSqlDatabase &database);
    static bool clearTestResults(TTaskResult &result, int userNum, const QSqlDatabase &database);
    static bool clearSingleTestResults(TTaskResult &result, int userNum, int testNum,
                                       const QSqlDatabase &database);
    static bool clearCourseResults(TTaskResult &result, int userNum, const QSqlDatabase &database);
    static bool clearSingleCourseResults(TTaskResult &result, int userNum, int courseNum,
                                         const QSqlDatabase &database);

    // One-column updates and the agreements.
    static bool setShowCorrectFeedback(TTaskResult &result, int userNum, bool show,
                                       const QSqlDatabase &database);
    static bool setShowFirstLoginScreen(TTaskResult &result, int userNum, bool show,
                                        const QSqlDatabase &database);
    static bool recordAgreementAcceptance(TTaskResult &result, int userNum, int agreementNum,
                                          const QDateTime &acceptedAt,
                                          const QSqlDatabase &database);
    static bool acceptUserAgreement(TTaskResult &result, int userNum, const QSqlDatabase &database);
    static bool acceptPrivacyPolicy(TTaskResult &result, int userNum, const QSqlDatabase &database);

    // Dirty as well when a link list or the key range changed.
    bool isDirty() const override;
    // The row, then the changed links, the key range and a new password.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    QString keyTableName() const override;
    QStringList excludedColumns() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int USER_NUM = 0;
    QString EXTERNAL_ID;
    QString LOGIN_NAME;
    int USER_ACCESS = Student;
    int VOICETYPE = Soprano;
    bool RANGE_CUSTOM = false;
    QString RANGE_START;
    QString RANGE_FINISH;
    bool SHOW_CORRECT_FEEDBACK = true;
    bool SHOW_WELCOME_SCREEN = true;
    bool SHOW_FIRST_LOGIN_SCREEN = true;
    bool SHOW_PRIVACY_POLICY = true;
    int CLASS_NUM = defaultClassNum;
    // 0 is none, stored as NULL.
    int DRILL_OPTIONS_NUM = 0;
    QString FIRST_NAME;
    QString LAST_NAME;
    QString ADDRESS1;
    QString ADDRESS2;
    QString TOWN;
    QString POSTCODE;
    QString STATE;
    QString COUNTRY;
    QString PHONE;
    QString FAX;
    QString EMAIL;
    QDate BIRTHDATE;
    int INSTRUMENT1 = 0;
    int INSTRUMENT2 = 0;
    bool MUST_CHANGE_PASSWORD = false;
    int CRM_ENTITY_ID = 0;
    bool SHOW_LICENSE = true;
    QDateTime FIRST_RESULT_TIME;
    bool DISABLE_LOGIN = false;
    bool DISABLE_LOGIN_CRM = false;
    bool USE_INSTRUMENT_FOR_DRILLS = false;
    QString LMS_ID;

    bool hasPassword = false;
    // Stored at the next save; empty keeps the stored one.
    QString newPassword;
    // The password the user changes its own from, sent along with the new
    // one: the cloud service takes no change of one's own password without
    // it. Empty for a password set by someone else.
    QString currentPassword;
    QList<int> applications;
    bool applicationsChanged = false;
    // Ascending, the main class included.
    QList<int> classes;
    bool classesChanged = false;
    int instrumentKeyRange = 0;
    int savedInstrumentKeyRange = 0;
    int savedClassNum = defaultClassNum;
    // Syllabus number to (topic number to level definition number).
    QMap<int, QMap<int, int>> progress;

protected:
    void transactionEnded(bool committed) override;

private:
    // Writes the personal data into the row the database made with the user.
    bool writePersonalData(TTaskResult &result, TSqlQuery &query) const;
    bool writeLinks(TTaskResult &result, TSqlQuery &query);
    void takeWrittenState();

    // What the last save wrote, taken as saved when its transaction commits.
    bool m_applicationsWritten = false;
    bool m_classesWritten = false;
    bool m_passwordWritten = false;
    int m_writtenInstrumentKeyRange = 0;
    int m_writtenClassNum = defaultClassNum;
};

#endif // DATA_SESSION_USER_H
