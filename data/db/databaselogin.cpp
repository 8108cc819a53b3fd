// Logins and passwords of the user table. Passwords are written through
// G_USER.PASS_WORD, which the database moves into G_USER_PASSWORD, and read
// from there.

#include "data/db/database.h"

#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/db/userpassword.h"

#include <QSqlError>

namespace {

// Selects the columns of the user's row; false with the driver's error, or
// with "User not found" when there is no such user.
bool selectUser(TTaskResult &result, TSqlQuery &query, const QString &columns, int userNum)
{
    // The column list is put into the text because SQL cannot bind column names. The callers here
    // pass the literal "1", so they use this purely to test that the user exists.
    if (!query.prepare(QStringLiteral("SELECT %1 FROM V_USER WHERE USER_NUM = :user_num")
                           .arg(columns)))
        return result.setDatabaseError(query.lastError().text(), QString());
    query.bindInt(QStringLiteral(":user_num"), userNum);
    if (!query.exec())
        return result.setDatabaseError(query.lastError().text(), QString());
    // On success the query is left standing on the user's row, so the requested columns can be
    // read from it.
    if (!query.next())
        return result.setDatabaseError(TDatabase::tr("User not found"), QString());
    return true;
}

// Reads the user's stored password, empty when there is none; false with
// the driver's error.
bool readStoredPassword(TTaskResult &result, const QSqlDatabase &database, int userNum,
                        QString &stored)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("SELECT PASS_WORD FROM G_USER_PASSWORD "
                                              "WHERE USER_NUM = :user_num")))
        return false;
    query.bindInt(QStringLiteral(":user_num"), userNum);
    if (!query.exec(result))
        return false;
    // A missing password row is not a failure: stored becomes empty, the result is true, and the
    // caller's comparison decides.
    stored = query.next() ? query.valueStringAt(0) : QString();
    return true;
}

} // namespace

// The return value tells whether the lookup ran, not whether the login succeeded; the outcome is
// in userNum. It is -2 when the query failed, -1 when there is no such user, 0 when the password
// is wrong, and the user's number otherwise. The access and name parameters are written only after
// the password matched.
bool TDatabase::checkLogin(TTaskResult &result, const QSqlDatabase &database,
                           const QString &loginName, const QString &password, int &userNum,
                           int &access, QString &firstName, QString &lastName)
{
    // userNum is both input and output: with an empty login name its incoming value selects the
    // user, so it is saved before being overwritten.
    const int givenNumber = userNum;
    // The value -2 stands until a row lookup has completed, so both early returns of false leave
    // it in place.
    userNum = -2;

    const bool byName = !loginName.isEmpty();
    TSqlQuery query(database);
    // The left join keeps a user who has no row in G_USER_PASSWORD. Such a user goes on to the
    // password test; an inner join would report the number -1, as for an unknown user.
    const QString sql = QStringLiteral("select u.user_num, u.user_access, u.first_name, "
                                       "u.last_name, p.pass_word from G_USER u "
                                       "left join G_USER_PASSWORD p on p.user_num = u.user_num")
                        + (byName ? QStringLiteral(" where u.login_name = :name")
                                  : QStringLiteral(" where u.user_num = :usernum"));
    if (!query.prepare(result, sql))
        return false;
    if (byName)
        query.bindString(QStringLiteral(":name"), loginName);
    else
        query.bindInt(QStringLiteral(":usernum"), givenNumber);
    if (!query.exec(result))
        return false;

    if (!query.next()) {
        userNum = -1;
        return true;
    }

    const QString stored = query.valueString(QStringLiteral("pass_word"));
    // The stored value may be a hash or an older plain password, and this one call has to handle
    // both. The plain case is converted further down.
    if (!TUserPassword::create()->matches(password, stored)) {
        userNum = 0;
        return true;
    }
    userNum = query.valueInt(QStringLiteral("user_num"));
    access = query.valueInt(QStringLiteral("user_access"));
    firstName = query.valueString(QStringLiteral("first_name"));
    lastName = query.valueString(QStringLiteral("last_name"));

    // A plain password from before hashing is replaced now that it is known
    // to be right. It matched in any letter case, and so does the hash of
    // its upper-case form. A failure leaves it for the next login.
    if (!TUserPassword::isHash(stored) && !isCloud(database)) {
        // The conversion reports into a result of its own, so that a failed write does not turn a
        // correct login into an error.
        TTaskResult ignored;
        storePasswordHash(ignored, database, userNum, stored.toUpper(), false);
    }
    return true;
}

// Hashes the password exactly as given, so callers normalise it or change its case first. With
// passwordChanged true, as from setUserPassword, the demand to change the password is cleared;
// with false, as from checkLogin, it stays as it was.
bool TDatabase::storePasswordHash(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                  const QString &password, bool passwordChanged)
{
    const QString hash = TUserPassword::hash(password);
    // An empty hash means that encoding failed. Stopping here keeps the stored password from being
    // overwritten with nothing.
    if (hash.isEmpty())
        return result.setDatabaseError(tr("The password could not be encoded."), QString());
    return writePasswordHash(result, database, userNum, hash, passwordChanged, false);
}

// The last step of storePasswordHash and storeAssignedPasswordHash, both of which have refused an
// empty hash by then. An UPDATE that matches no row still succeeds in SQL, which is why
// setUserPassword looks the user up beforehand.
bool TDatabase::writePasswordHash(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                  const QString &hash, bool passwordChanged,
                                  bool mustChangePassword)
{
    // A new password sets the demand to change it as given; a re-encoded
    // one leaves it alone.
    TSqlQuery query(database);
    const QString sql = passwordChanged
                            ? QStringLiteral("UPDATE G_USER SET PASS_WORD = :password, "
                                             "MUST_CHANGE_PASSWORD = :must_change "
                                             "WHERE USER_NUM = :user_num")
                            : QStringLiteral("UPDATE G_USER SET PASS_WORD = :password "
                                             "WHERE USER_NUM = :user_num");
    if (!query.prepare(sql))
        return result.setDatabaseError(query.lastError().text(), QString());
    query.bindString(QStringLiteral(":password"), hash);
    // The placeholder :must_change occurs only in the longer statement, so it is bound under the
    // same condition that chose that statement.
    if (passwordChanged)
        query.bindBool(QStringLiteral(":must_change"), mustChangePassword);
    query.bindInt(QStringLiteral(":user_num"), userNum);
    if (!query.exec())
        return result.setDatabaseError(query.lastError().text(), QString());
    return true;
}

bool TDatabase::changeCloudPassword(TTaskResult &result, const QSqlDatabase &database,
                                    int userNum, const QString &currentPassword,
                                    const QString &newPassword)
{
    // The change is made by the cloud driver itself rather than by SQL. The cast gives null for a
    // driver of another class, which becomes a database error.
    auto *driver = qobject_cast<THttpIBase::Driver *>(database.driver());
    if (!driver)
        return result.setDatabaseError(
            QStringLiteral("Cannot change cloud passwords with this driver"), QString());
    return driver->changePassword(result, userNum, currentPassword, newPassword);
}

// On a cloud connection no stored password is read here: the driver is called with an empty new
// password and its answer is returned. Elsewhere the stored value is fetched and compared.
bool TDatabase::checkCurrentPassword(TTaskResult &result, const QSqlDatabase &database,
                                     int userNum, const QString &password)
{
    if (isCloud(database))
        return changeCloudPassword(result, database, userNum, password, QString());

    TSqlQuery query(database);
    QString stored;
    // The user is looked up first, so an unknown number gives "User not found" instead of a
    // comparison with an empty stored password.
    if (!selectUser(result, query, QStringLiteral("1"), userNum)
        || !readStoredPassword(result, database, userNum, stored))
        return false;
    if (TUserPassword::create()->matches(password, stored))
        return true;
    // The WrongPassword code lets a caller tell a mistyped password from a database error.
    return result.setError(tr("Your current password was not correct."),
                           TTaskResult::WrongPassword, QString());
}

// Outside the cloud the order is: verify the current password, normalise the new one, make sure
// the user exists, then store the hash. An empty current password means that no check is wanted;
// changeOwnPassword refuses that case before it calls here.
bool TDatabase::setUserPassword(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                const QString &currentPassword, const QString &newPassword)
{
    if (isCloud(database))
        return changeCloudPassword(result, database, userNum, currentPassword, newPassword);

    if (!currentPassword.isEmpty()
        && !checkCurrentPassword(result, database, userNum, currentPassword))
        return false;

    // Emptiness is tested after normalising, so input of which nothing remains is refused as well.
    const QString password = TUserPassword::create()->normalise(newPassword);
    if (password.isEmpty())
        return result.setError(tr("The new password must not be empty."),
                               TTaskResult::GeneralError, QString());

    TSqlQuery query(database);
    if (!selectUser(result, query, QStringLiteral("1"), userNum))
        return false;
    return storePasswordHash(result, database, userNum, password, true);
}

// Sets a password without asking for the current one. Outside the cloud it combines
// assignedPasswordHash and storeAssignedPasswordHash, which can also be called separately.
bool TDatabase::setAssignedPassword(TTaskResult &result, const QSqlDatabase &database,
                                    int userNum, const QString &newPassword,
                                    bool mustChangePassword)
{
    if (isCloud(database))
        return changeCloudPassword(result, database, userNum, QString(), newPassword);
    // Tested here to give a fitting message. Otherwise the empty hash would reach
    // storeAssignedPasswordHash and be reported as an encoding failure.
    if (TUserPassword::create()->normalise(newPassword).isEmpty())
        return result.setError(tr("The new password must not be empty."),
                               TTaskResult::GeneralError, QString());
    return storeAssignedPasswordHash(result, database, userNum,
                                     assignedPasswordHash(newPassword), mustChangePassword);
}

// Needs no connection, so the hash can be prepared apart from the write. An empty return means
// there is nothing to store, and storeAssignedPasswordHash rejects it.
QString TDatabase::assignedPasswordHash(const QString &newPassword)
{
    const QString password = TUserPassword::create()->normalise(newPassword);
    return password.isEmpty() ? QString() : TUserPassword::hash(password);
}

bool TDatabase::storeAssignedPasswordHash(TTaskResult &result, const QSqlDatabase &database,
                                          int userNum, const QString &hash,
                                          bool mustChangePassword)
{
    if (hash.isEmpty())
        return result.setDatabaseError(tr("The password could not be encoded."), QString());
    // The first flag is true because an assigned password counts as a new one, so
    // MUST_CHANGE_PASSWORD is written as the caller gave it.
    return writePasswordHash(result, database, userNum, hash, true, mustChangePassword);
}

bool TDatabase::changeOwnPassword(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                  const QString &currentPassword, const QString &newPassword)
{
    // setUserPassword takes an empty current password as a request to skip the check, so it must
    // be stopped here.
    if (currentPassword.isEmpty())
        return result.setError(tr("Your current password was not correct."),
                               TTaskResult::WrongPassword, QString());
    return setUserPassword(result, database, userNum, currentPassword, newPassword);
}

// The output parameters are written only once a row was found; on any failure they keep the
// caller's values.
bool TDatabase::readUserDetails(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                QString &loginName, int &access, QString &firstName,
                                QString &lastName)
{
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("select login_name, user_access, first_name, "
                                              "last_name from V_USER where user_num = :user_num")))
        return false;
    query.bindInt(QStringLiteral(":user_num"), userNum);
    if (!query.exec(result))
        return false;
    if (!query.next())
        return result.setDatabaseError(tr("No user found"), QString());
    loginName = query.valueString(QStringLiteral("login_name"));
    access = query.valueInt(QStringLiteral("user_access"));
    firstName = query.valueString(QStringLiteral("first_name"));
    lastName = query.valueString(QStringLiteral("last_name"));
    return true;
}

// False covers both a failed query and an unknown login name, and userNum is -2 in both cases.
bool TDatabase::userNumberByLoginName(TTaskResult &result, const QSqlDatabase &database,
                                      const QString &loginName, int &userNum)
{
    userNum = -2;
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("SELECT user_num FROM v_user "
                                              "WHERE login_name = :name")))
        return false;
    query.bindString(QStringLiteral(":name"), loginName);
    if (!query.exec(result) || !query.next())
        return false;
    userNum = query.valueIntAt(0);
    return true;
}
