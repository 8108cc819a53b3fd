/*
 * Holds a user's record: creating it, its classes and rights, the rules for its password, and
 * storing it. save writes the user row, then the personal data, then the link rows and a pending
 * password. What was written is first noted in the m_ members and becomes the saved state in
 * takeWrittenState, at once without an open transaction or in transactionEnded after a commit.
 * Until then the changed flags and the pending password stay, so a rollback loses nothing that the
 * next save needs. Several rights depend on the security level in TProgramSettings as well as on
 * the user.
 */
#include "data/session/user.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"

#include <algorithm>

namespace {

// Rows are read and written through the view, which shows a student's
// session its own row alone; keys come from the table's key source.
const QString userTable = QStringLiteral("V_USER");
const QString userKeyTable = QStringLiteral("G_USER");
const QString personalTable = QStringLiteral("G_USER_PERSONAL");
const QString userKeyColumn = QStringLiteral("USER_NUM");

// Security level 2 checks every login; 3 logs one stored user in at once.
constexpr int securityLoginRequired = 2;
constexpr int securityAutomaticLogin = 3;
// A cloud student's results are kept for this many days before the student
// may no longer be deleted.
constexpr int storedResultsDays = 7;

} // namespace

// Stores nothing; the caller owns the user and supplies its number. isNew makes the first save
// insert the row, and the two changed flags make it write the applications and classes too. The
// class list starts with the main class in it.
TUser *TUser::createNew(int userNum, int classNum)
{
    auto *user = new TUser;
    user->USER_NUM = userNum;
    user->LOGIN_NAME = tr(" < NEW USER > ");
    user->CLASS_NUM = classNum;
    user->isNew = true;
    user->applications = {ThisApplication, SiblingApplication};
    user->applicationsChanged = true;
    user->classes = {classNum};
    user->classesChanged = true;
    return user;
}

int TUser::newUserNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, userKeyTable);
}

// Saves the record as a new row under a fresh number, whatever number it had. Applications and
// classes follow only if their changed flags are set.
bool TUser::insertNew(TTaskResult &result, const QSqlDatabase &database)
{
    USER_NUM = newUserNumber(result, database);
    // Without a valid key nothing is written, and USER_NUM is left holding the failed value.
    if (USER_NUM <= 0)
        return false;
    modified = false;
    isNew = true;
    TSqlQuery query(database);
    return save(result, query);
}

// With last name Smith, first name Ann and login ann this gives "Smith, Ann (ann)", or "Smith,
// Ann" with omitLogin. When both names are empty the login name is returned even if omitLogin is
// set, so that there is something to show.
QString TUser::displayName(bool loginOnly, bool omitLogin) const
{
    if (loginOnly || (FIRST_NAME.isEmpty() && LAST_NAME.isEmpty()))
        return LOGIN_NAME;
    QString name = LAST_NAME + QStringLiteral(", ") + FIRST_NAME;
    if (!omitLogin)
        name += QStringLiteral(" (") + LOGIN_NAME + QLatin1Char(')');
    return name;
}

TPitchRange TUser::voiceRange() const
{
    TPitchRange range;
    if (RANGE_CUSTOM) {
        range.bottom = TPitch::fromMusicString(RANGE_START, true);
        range.top = TPitch::fromMusicString(RANGE_FINISH, true);
    }
    // Serves two cases: custom texts that do not give a valid range, and RANGE_CUSTOM being off,
    // where the range is still as constructed. The second relies on a new TPitchRange not being
    // valid.
    if (!range.isValid())
        range.defaultVoiceRange(VOICETYPE);
    return range;
}

TIntTextList TUser::voiceTypeChoices(bool highestFirst)
{
    TIntTextList choices(4);
    choices << TIntText(Bass, tr("Bass")) << TIntText(Tenor, tr("Tenor"))
            << TIntText(Alto, tr("Alto")) << TIntText(Soprano, tr("Soprano"));
    if (highestFirst)
        std::reverse(choices.begin(), choices.end());
    return choices;
}

void TUser::setClasses(const QList<int> &classes, int mainClass)
{
    // Sorting makes the order of the argument irrelevant: {5, 2} against a stored {2, 5} is no
    // change and causes no rewrite.
    QList<int> sorted = classes;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != this->classes) {
        this->classes = sorted;
        classesChanged = true;
    }
    // The main class is a column of the user row, so it sets modified, while the list of classes
    // is link rows with a flag of its own.
    if (mainClass != CLASS_NUM) {
        CLASS_NUM = mainClass;
        modified = true;
    }
}

// Takes the user out of a class and keeps the main class among those left. With classes {3, 8} and
// main class 3, removing 3 leaves {8} and makes 8 the main class.
void TUser::removeClass(int classNum)
{
    if (classes.contains(classNum)) {
        classes.removeAll(classNum);
        // A user who loses the last class falls back to the default one, so the list does not
        // become empty here.
        if (classes.isEmpty())
            classes.append(defaultClassNum);
        classesChanged = true;
    }
    // A user without classes keeps the main class: there is none to take.
    if (!classes.isEmpty() && !classes.contains(CLASS_NUM)) {
        CLASS_NUM = classes.first();
        modified = true;
    }
}

bool TUser::hasApplication(int appNum) const
{
    return !deleted && applications.contains(appNum);
}

bool TUser::isStudent() const
{
    return !deleted && USER_ACCESS == Student;
}

// At security levels other than 2 and 3 nobody outranks anyone. Equal access is not enough.
bool TUser::outranks(int accessLevel) const
{
    const int securityLevel = TProgramSettings::instance()->SECURITY_LEVEL;
    return (securityLevel == securityLoginRequired || securityLevel == securityAutomaticLogin)
           && USER_ACCESS > accessLevel;
}

// Narrower than outranks: at level 3 this is false even for the user who was logged in
// automatically.
bool TUser::isLoggedInUser(int loggedInUserNum) const
{
    return TProgramSettings::instance()->SECURITY_LEVEL == securityLoginRequired
           && USER_NUM == loggedInUserNum;
}

bool TUser::hasStoredResultsBefore(const QDateTime &cutOff) const
{
    // The null test comes before the comparison because a student without results has no time to
    // compare.
    return TProgramSettings::instance()->cloudMode() && USER_ACCESS == Student
           && !FIRST_RESULT_TIME.isNull() && FIRST_RESULT_TIME < cutOff;
}

QDateTime TUser::storedResultsCutOff()
{
    // A first result from eight days ago lies before this moment, one from six days ago does not.
    return QDateTime::currentDateTime().addDays(-storedResultsDays);
}

// Reports the first problem found, in the order name, password, class; empty when there is none.
QString TUser::check() const
{
    if (LOGIN_NAME.trimmed().isEmpty())
        return tr("Each user must have a name!");
    // Goes by the hasPassword flag, not by a text in newPassword. Nobody needs a password here
    // when cloudHasLtiData is set.
    if (!hasPassword && !TProgramSettings::instance()->cloudHasLtiData)
        return tr("Each user must have a password!");
    if (CLASS_NUM <= 0)
        return tr("Each user must belong to a class!");
    return QString();
}

// Gives one line of text for each broken rule, so the user sees them all at once; an empty string
// means the password is accepted.
QString TUser::passwordProblems(const QString &password, const TProgramSettings &settings)
{
    QString problems;
    if (password.length() < settings.PWS_LENGTH)
        problems += tr("- must be at least %1 characters\n").arg(settings.PWS_LENGTH);
    if (password.contains(QLatin1Char(' ')))
        problems += tr("- must not contain spaces\n");
    // Outside cloud mode passwords are typed and compared in upper case, so
    // no password could ever hold both cases.
    const bool upperLower = settings.PWS_UPPERLOWER && settings.cloudMode();
    if (!settings.PWS_NUMBERS && !upperLower && !settings.PWS_PUNCTUATION)
        return problems;

    bool digit = false;
    bool upper = false;
    bool lower = false;
    bool other = false;
    bool nonPrintable = false;
    // Sorts each character into one kind. ASCII goes by range, anything beyond it by its Unicode
    // category, so an accented small letter counts as lowercase and a decimal digit of another
    // script as a digit. A letter without case, as in many Asian scripts, meets none of the rules.
    // "Abc1" sets upper, lower and digit, and so fails just the punctuation rule.
    for (const QChar c : password) {
        if (!c.isPrint()) {
            nonPrintable = true;
        } else if (c.unicode() < 128) {
            const char ascii = char(c.unicode());
            if (ascii >= '0' && ascii <= '9')
                digit = true;
            else if (ascii >= 'A' && ascii <= 'Z')
                upper = true;
            else if (ascii >= 'a' && ascii <= 'z')
                lower = true;
            else
                other = true;
        } else if (c.category() == QChar::Number_DecimalDigit) {
            digit = true;
        } else if (c.isUpper()) {
            upper = true;
        } else if (c.isLower()) {
            lower = true;
        } else if (!c.isLetterOrNumber()) {
            other = true;
        }
    }
    if (nonPrintable)
        problems += tr("- contains non-printable characters\n");
    if (settings.PWS_NUMBERS && !digit)
        problems += tr("- must contain at least one digit\n");
    if (upperLower && (!upper || !lower))
        problems += tr("- must contain both uppercase and lowercase characters\n");
    if (settings.PWS_PUNCTUATION && !other)
        problems += tr("- must contain at least one non-alpanumeric character\n");
    return problems;
}

int TUser::loginNameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, userTable, QStringLiteral("LOGIN_NAME"));
}

int TUser::firstNameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, userTable, QStringLiteral("FIRST_NAME"));
}

int TUser::lastNameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, userTable, QStringLiteral("LAST_NAME"));
}

// The e-mail address and the external id are columns of the personal table, so their limits are
// looked up there and not in the user view.
int TUser::emailMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, personalTable, QStringLiteral("EMAIL"));
}

int TUser::externalIdMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, personalTable, QStringLiteral("EXTERNAL_ID"));
}

bool TUser::isDirty() const
{
    // The key range is compared by value instead of flagged, so setting it back to the saved one
    // makes the user clean again.
    return applicationsChanged || classesChanged || instrumentKeyRange != savedInstrumentKeyRange
           || TDataRecord::isDirty();
}

// Each step returns at its first failure, before any changed flag is cleared, so the same save can
// be tried again. The row goes first because the personal data, links and password are all stored
// under its USER_NUM.
bool TUser::save(TTaskResult &result, TSqlQuery &query)
{
    // Both are read before the base save, so that the later steps go by the flags as they stood
    // when the caller asked for the save.
    const bool wasDeleted = deleted;
    const bool rowWritten = !deleted && (isNew || modified);
    // The database keeps one user per login name in any letter case; this
    // says so before its index refuses the row.
    if (rowWritten) {
        // A result of its own tells a lookup that failed from a name that is free; a failure is
        // passed on instead of being taken for either answer.
        TTaskResult check;
        const bool taken = loginNameExists(check, query.database(), LOGIN_NAME, USER_NUM);
        if (!check.isOk())
            return result.assign(check);
        if (taken)
            return result.setError(tr("The user name \"%1\" is already in use. "
                                      "Please choose a different one.")
                                       .arg(LOGIN_NAME.trimmed()),
                                   TTaskResult::GeneralError, QString());
    }
    if (!TDataRecord::save(result, query))
        return false;
    // Clears marks from an earlier save, so that the next commit counts only what this one writes.
    m_applicationsWritten = false;
    m_classesWritten = false;
    m_passwordWritten = false;
    if (rowWritten && !writePersonalData(result, query))
        return false;
    if (!wasDeleted && !writeLinks(result, query))
        return false;
    // Noted now because the fields may change before the commit. If range 2 is written and the
    // user then picks 3, the commit makes 2 the saved value and isDirty still sees the difference.
    m_writtenInstrumentKeyRange = instrumentKeyRange;
    m_writtenClassNum = CLASS_NUM;
    // With a transaction open the outcome is not known yet, and transactionEnded takes over.
    if (!joinOpenTransaction(query.database()))
        takeWrittenState();
    return true;
}

// Being an UPDATE, this stores nothing unless a personal row for USER_NUM exists, so it has to
// come after the user row is saved.
bool TUser::writePersonalData(TTaskResult &result, TSqlQuery &query) const
{
    // The view, not the table: a student's session may write its own row
    // only there. The licence's address is never written here.
    if (!query.prepare(result,
                       QStringLiteral("UPDATE V_USER_PERSONAL SET EXTERNAL_ID = :EXTERNAL_ID, "
                                      "ADDRESS1 = :ADDRESS1, ADDRESS2 = :ADDRESS2, TOWN = :TOWN, "
                                      "POSTCODE = :POSTCODE, STATE = :STATE, COUNTRY = :COUNTRY, "
                                      "PHONE = :PHONE, FAX = :FAX, EMAIL = :EMAIL, "
                                      "BIRTHDATE = :BIRTHDATE, CRM_ENTITY_ID = :CRM_ENTITY_ID, "
                                      "LMS_ID = :LMS_ID WHERE USER_NUM = :USER_NUM")))
        return false;
    query.bindInt(userKeyColumn, USER_NUM);
    query.bindString(QStringLiteral("EXTERNAL_ID"), EXTERNAL_ID);
    query.bindString(QStringLiteral("ADDRESS1"), ADDRESS1);
    query.bindString(QStringLiteral("ADDRESS2"), ADDRESS2);
    query.bindString(QStringLiteral("TOWN"), TOWN);
    query.bindString(QStringLiteral("POSTCODE"), POSTCODE);
    query.bindString(QStringLiteral("STATE"), STATE);
    query.bindString(QStringLiteral("COUNTRY"), COUNTRY);
    query.bindString(QStringLiteral("PHONE"), PHONE);
    query.bindString(QStringLiteral("FAX"), FAX);
    query.bindString(QStringLiteral("EMAIL"), EMAIL);
    // The last argument is true for an invalid date, telling the query that there is no birth date
    // to store.
    query.bindDate(QStringLiteral("BIRTHDATE"), BIRTHDATE, !BIRTHDATE.isValid());
    query.bindInt(QStringLiteral("CRM_ENTITY_ID"), CRM_ENTITY_ID);
    query.bindString(QStringLiteral("LMS_ID"), LMS_ID);
    return query.exec(result);
}

// Writes just the parts that changed. Each mark is set after its write succeeded, while the
// changed flags stay as they are for takeWrittenState to clear.
bool TUser::writeLinks(TTaskResult &result, TSqlQuery &query)
{
    if (applicationsChanged) {
        if (!query.replaceLinkRows(result, QStringLiteral("V_USER_APP"), userKeyColumn, USER_NUM,
                                   QStringLiteral("APP_NUM"), applications))
            return false;
        m_applicationsWritten = true;
    }
    if (classesChanged) {
        if (!query.replaceLinkRows(result, QStringLiteral("V_USER_CLASS"), userKeyColumn,
                                   USER_NUM, QStringLiteral("CLASS_NUM"), classes))
            return false;
        m_classesWritten = true;
    }
    if (instrumentKeyRange != savedInstrumentKeyRange) {
        // 0 means no range. Going from 4 to 0 passes an empty list, which leaves the user without
        // a row.
        const QList<int> ranges = instrumentKeyRange != 0 ? QList<int>{instrumentKeyRange}
                                                          : QList<int>();
        if (!query.replaceLinkRows(result, QStringLiteral("V_USER_INSTRUMENT_KEY_RANGE"),
                                   userKeyColumn, USER_NUM,
                                   QStringLiteral("INSTRUMENT_KEY_RANGE_NUM"), ranges))
            return false;
    }
    if (!newPassword.isEmpty()) {
        // With a current password given, the change goes through as the user's own and that
        // password is handed over with it. Without one the password is assigned to the user, and
        // MUST_CHANGE_PASSWORD goes along.
        const bool written =
            currentPassword.isEmpty()
                ? TDatabase::setAssignedPassword(result, query.database(), USER_NUM, newPassword,
                                                 MUST_CHANGE_PASSWORD)
                : TDatabase::setUserPassword(result, query.database(), USER_NUM,
                                             currentPassword, newPassword);
        if (!written)
            return false;
        m_passwordWritten = true;
    }
    return true;
}

// Turns what the last save wrote into the saved state. Call it only once those writes are final,
// since it discards the pending passwords and a later save could not repeat them.
void TUser::takeWrittenState()
{
    if (m_applicationsWritten)
        applicationsChanged = false;
    if (m_classesWritten)
        classesChanged = false;
    if (m_passwordWritten) {
        newPassword.clear();
        currentPassword.clear();
    }
    savedInstrumentKeyRange = m_writtenInstrumentKeyRange;
    savedClassNum = m_writtenClassNum;
    // Resetting the marks keeps a later commit from clearing flags for changes made since.
    m_applicationsWritten = false;
    m_classesWritten = false;
    m_passwordWritten = false;
}

void TUser::transactionEnded(bool committed)
{
    TDataRecord::transactionEnded(committed);
    if (committed) {
        takeWrittenState();
    } else {
        // After a rollback only the marks go. The changed flags, the pending password and the old
        // saved range stay, so isDirty still reports those changes and the next save writes them
        // again.
        m_applicationsWritten = false;
        m_classesWritten = false;
        m_passwordWritten = false;
    }
}

QString TUser::keyText() const
{
    return QString::number(USER_NUM);
}

QString TUser::tableName() const
{
    return userTable;
}

QString TUser::keyTableName() const
{
    return userKeyTable;
}

// The password is written by the password store alone, the licence time
// by the agreement acceptance and the last login time by the login.
QStringList TUser::excludedColumns() const
{
    static const QStringList columns{QStringLiteral("PASS_WORD"),
                                     QStringLiteral("LICENSE_TIMESTAMP"),
                                     QStringLiteral("LAST_LOGIN_TIME")};
    return columns;
}

// The columns named in excludedColumns have no binding here, so the two have to change together.
// Personal data is not bound here either; writePersonalData has a statement of its own for it.
void TUser::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(userKeyColumn, USER_NUM);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral("LOGIN_NAME"), LOGIN_NAME);
    query.bindInt(QStringLiteral("USER_ACCESS"), USER_ACCESS);
    query.bindInt(QStringLiteral("VOICETYPE"), VOICETYPE);
    query.bindBool(QStringLiteral("RANGE_CUSTOM"), RANGE_CUSTOM);
    query.bindString(QStringLiteral("RANGE_START"), RANGE_START);
    query.bindString(QStringLiteral("RANGE_FINISH"), RANGE_FINISH);
    query.bindBool(QStringLiteral("SHOW_CORRECT_FEEDBACK"), SHOW_CORRECT_FEEDBACK);
    query.bindBool(QStringLiteral("SHOW_WELCOME_SCREEN"), SHOW_WELCOME_SCREEN);
    query.bindBool(QStringLiteral("SHOW_FIRST_LOGIN_SCREEN"), SHOW_FIRST_LOGIN_SCREEN);
    query.bindBool(QStringLiteral("SHOW_PRIVACY_POLICY"), SHOW_PRIVACY_POLICY);
    query.bindInt(QStringLiteral("CLASS_NUM"), CLASS_NUM, true, 0);
    query.bindInt(QStringLiteral("DRILL_OPTIONS_NUM"), DRILL_OPTIONS_NUM, true, 0);
    query.bindString(QStringLiteral("FIRST_NAME"), FIRST_NAME);
    query.bindString(QStringLiteral("LAST_NAME"), LAST_NAME);
    query.bindInt(QStringLiteral("INSTRUMENT1"), INSTRUMENT1);
    query.bindInt(QStringLiteral("INSTRUMENT2"), INSTRUMENT2);
    query.bindBool(QStringLiteral("MUST_CHANGE_PASSWORD"), MUST_CHANGE_PASSWORD);
    query.bindBool(QStringLiteral("SHOW_LICENSE"), SHOW_LICENSE);
    // A student without results has a null time, which the last argument passes on to the query.
    query.bindDateTime(QStringLiteral("FIRST_RESULT_TIME"), FIRST_RESULT_TIME,
                       FIRST_RESULT_TIME.isNull());
    query.bindBool(QStringLiteral("DISABLE_LOGIN"), DISABLE_LOGIN);
    query.bindBool(QStringLiteral("DISABLE_LOGIN_CRM"), DISABLE_LOGIN_CRM);
    query.bindBool(QStringLiteral("USE_INSTRUMENT_FOR_DRILLS"), USE_INSTRUMENT_FOR_DRILLS);
}
