/*
 * Verifies or replaces a user's password inside a transaction that the caller has opened and must
 * commit. apply() reads the target's access level and stored password, settles whether the session
 * may act on that user, checks the current password through the throttle when the user is the
 * session's own, then tests the new one against the school's rules and writes its hash. The write
 * is enclosed by two calls of markChange(), one setting the mark and one removing it. Reads of
 * stored data go through schoolDatabase(), while the write and the mark use the session's own
 * connection, because they belong to its transaction.
 */
#include "server/passwordchange.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/db/userpassword.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "server/loginthrottle.h"
#include "server/sessionconnection.h"
#include "server/statementrunner.h"

#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {

const QString newPasswordAttribute = QStringLiteral("newpassword");
const QString currentNeededMessage =
    QStringLiteral("Your current password is needed to change it.");

} // namespace

const QString TPasswordChange::wrongPasswordMessage =
    QStringLiteral("Your current password was not correct.");

bool TPasswordChange::apply(TTaskResult &result, const TSessionConnection &connection,
                            const QDomElement &element, Guesses &guesses)
{
    bool numeric = false;
    const int userNum = element.attribute(CloudProtocol::userNumAttribute).toInt(&numeric);
    // Text that is not a number would otherwise turn into user 0, so the conversion flag decides,
    // not the value.
    if (!numeric)
        return result.setError(QStringLiteral("The password change names no user."),
                               TTaskResult::InvalidAnswerData, QString());
    const QString current = element.attribute(CloudProtocol::passwordAttribute);
    const QString replacement = element.attribute(newPasswordAttribute);

    // The stored password is read where the session's role may not look;
    // the new one is written on the session's connection, in its
    // transaction and under its rights.
    QSqlQuery query(connection.schoolDatabase());
    query.prepare(QStringLiteral("SELECT u.USER_ACCESS, (SELECT PASS_WORD FROM "
                                 "STORED_PASSWORD(u.USER_NUM)), u.LOGIN_NAME FROM G_USER u "
                                 "WHERE u.USER_NUM = ?"));
    query.addBindValue(userNum);
    if (!query.exec())
        return TStatementRunner::setEngineError(result, query.lastError());
    int access = 0;
    QString stored;
    QString loginName;
    // No row here does not yet mean an unknown user: one inserted in the session's open
    // transaction is invisible to this connection. For such a user stored and loginName stay empty
    // and only access is filled in.
    if (query.next()) {
        access = query.value(0).toInt();
        stored = query.value(1).toString();
        loginName = query.value(2).toString();
    } else if (!readUncommittedUser(result, connection, userNum, access)) {
        return false;
    }
    // The right is settled before any password is looked at, so a refusal says nothing about the
    // current password.
    if (!mayChange(connection, userNum, access))
        return result.setError(QStringLiteral("You may not change this user's password."),
                               CloudProtocol::NotAuthorised, QString());
    const bool own = userNum == connection.userNum();
    // For another user the element must carry a new password and no current one. This also means
    // that an empty replacement further down can only belong to the session's own user.
    if (!own && (replacement.isEmpty() || !current.isEmpty()))
        return result.setError(QStringLiteral("Only your own password is checked."),
                               CloudProtocol::NotAuthorised, QString());
    // Only a change is refused here for want of the current password; a plain verification goes on
    // to the throttle and the comparison.
    if (own && !replacement.isEmpty() && current.isEmpty())
        return result.setError(currentNeededMessage, TTaskResult::WrongPassword, QString());
    // Stays empty for another user's password, since no guess is made there. The calls through
    // check below are all reached only when own is true.
    std::optional<TLoginThrottle::Check> check;
    if (own) {
        check.emplace(guesses.throttle, guesses.school, loginName);
        // A held user is turned away before the comparison, so even the right password is not
        // confirmed during the hold.
        if (check->isHeld())
            return result.setError(TLoginThrottle::heldMessage, TTaskResult::WrongPassword,
                                   QString());
    }
    const std::unique_ptr<TUserPassword> checker = TUserPassword::create();
    if (own && !checker->matches(current, stored)) {
        check->failed();
        return result.setError(wrongPasswordMessage, TTaskResult::WrongPassword, QString());
    }
    // The current password has matched by now, and a request without a new one asked for nothing
    // else, so nothing is written.
    if (replacement.isEmpty())
        return true;
    if (!checkRules(result, connection, replacement.trimmed()))
        return false;

    const QString hash = TUserPassword::hash(checker->normalise(replacement));
    if (hash.isEmpty())
        return result.setError(QStringLiteral("The password could not be hashed."),
                               TTaskResult::GeneralError, QString());
    // The school's rights take a user's own password only with this mark,
    // which no statement of a session may set, and only for this write.
    if (!markChange(result, connection, userNum))
        return false;
    QSqlQuery update(connection.database());
    update.prepare(QStringLiteral(
        "UPDATE V_USER SET PASS_WORD = ?, MUST_CHANGE_PASSWORD = 0 WHERE USER_NUM = ?"));
    update.addBindValue(hash);
    update.addBindValue(userNum);
    // The outcome and its error are kept aside because the mark has to be removed whether or not
    // the update succeeded. If removing it fails too, that failure is the one reported.
    const bool written = update.exec();
    const QSqlError error = update.lastError();
    if (!markChange(result, connection, QVariant(QVariant::Int)))
        return false;
    return written || TStatementRunner::setEngineError(result, error);
}

// Called when the first read found no row. A user missing here as well is unknown to both
// connections, and that ends the change.
bool TPasswordChange::readUncommittedUser(TTaskResult &result,
                                          const TSessionConnection &connection, int userNum,
                                          int &access)
{
    // A user the session's transaction has just inserted is seen only
    // there; it has no stored password yet.
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral("SELECT USER_ACCESS FROM V_USER WHERE USER_NUM = ?"));
    query.addBindValue(userNum);
    if (!query.exec())
        return TStatementRunner::setEngineError(result, query.lastError());
    if (!query.next())
        return result.setError(QStringLiteral("User not found"), TTaskResult::InvalidAnswerData,
                               QString());
    access = query.value(0).toInt();
    return true;
}

// The variable lives in the transaction's context and would last until the transaction ends. A
// password change may be one step among others in it, so apply() has to remove the mark itself
// right after its write.
bool TPasswordChange::markChange(TTaskResult &result, const TSessionConnection &connection,
                                 const QVariant &userNum)
{
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', "
                                 "'VELMORA_PASSWORD_CHANGE', ?) FROM RDB$DATABASE"));
    query.addBindValue(userNum);
    // The engine sets the variable as it fetches the row.
    if (!query.exec() || !query.next())
        return TStatementRunner::setEngineError(result, query.lastError());
    return true;
}

bool TPasswordChange::checkRules(TTaskResult &result, const TSessionConnection &connection,
                                 const QString &password)
{
    // The rules as the program's own forms read them; a school without its
    // settings row has the program's defaults.
    TProgramSettings rules;
    // The service keeps passwords as typed, letter case included.
    rules.databaseCloud = true;
    QSqlQuery query(connection.schoolDatabase());
    query.prepare(QStringLiteral("SELECT PWS_LENGTH, PWS_UPPERLOWER, PWS_NUMBERS, "
                                 "PWS_PUNCTUATION FROM G_SETTINGS WHERE APP_NUM = ?"));
    query.addBindValue(int(TUser::ThisApplication));
    if (!query.exec())
        return TStatementRunner::setEngineError(result, query.lastError());
    if (query.next()) {
        rules.PWS_LENGTH = query.value(0).toInt();
        rules.PWS_UPPERLOWER = query.value(1).toBool();
        rules.PWS_NUMBERS = query.value(2).toBool();
        rules.PWS_PUNCTUATION = query.value(3).toBool();
    }
    const QString problems = TUser::passwordProblems(password, rules);
    if (problems.isEmpty())
        return true;
    // The problems found go to the user after the heading, so the text names what to mend.
    return result.setError(QStringLiteral("The new password is not strong enough:\n\n")
                               + problems,
                           TTaskResult::InvalidAnswerData, QString());
}

// Equal levels are not enough for another user's password: with access() equal to targetAccess and
// below SystemAdministrator the answer is false. The session's own user passes whatever the level,
// even below Teacher.
bool TPasswordChange::mayChange(const TSessionConnection &connection, int userNum,
                                int targetAccess)
{
    // Another user's only below the session's own access level, as the
    // school's rights write user rows; a system administrator's of anyone.
    return userNum == connection.userNum()
           || (connection.access() >= TUser::Teacher
               && (connection.access() > targetAccess
                   || connection.access() >= TUser::SystemAdministrator));
}
