#include "server/passwordchange.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/db/userpassword.h"
#include "data/session/user.h"
#include "server/sessionconnection.h"
#include "server/statementrunner.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString newPasswordAttribute = QStringLiteral("newpassword");

} // namespace

const QString TPasswordChange::wrongPasswordMessage =
    QStringLiteral("Your current password was not correct.");

bool TPasswordChange::apply(TTaskResult &result, const TSessionConnection &connection,
                            const QDomElement &element)
{
    bool numeric = false;
    const int userNum = element.attribute(CloudProtocol::userNumAttribute).toInt(&numeric);
    if (!numeric)
        return result.setError(QStringLiteral("The password change names no user."),
                               TTaskResult::InvalidAnswerData, QString());
    const QString current = element.attribute(CloudProtocol::passwordAttribute);
    const QString replacement = element.attribute(newPasswordAttribute);

    // The stored password is read where the session's role may not look;
    // the new one is written on the session's connection, in its
    // transaction and under its rights.
    QSqlQuery query(connection.schoolDatabase());
    query.prepare(QStringLiteral("SELECT u.USER_ACCESS, p.PASS_WORD FROM G_USER u "
                                 "LEFT JOIN G_USER_PASSWORD p ON p.USER_NUM = u.USER_NUM "
                                 "WHERE u.USER_NUM = ?"));
    query.addBindValue(userNum);
    if (!query.exec())
        return TStatementRunner::setEngineError(result, query.lastError());
    if (!query.next())
        return result.setError(QStringLiteral("User not found"), TTaskResult::InvalidAnswerData,
                               QString());
    const QString stored = query.value(1).toString();
    if (!mayChange(connection, userNum, query.value(0).toInt()))
        return result.setError(QStringLiteral("You may not change this user's password."),
                               CloudProtocol::NotAuthorised, QString());
    const std::unique_ptr<TUserPassword> checker = TUserPassword::create();
    const bool verify = replacement.isEmpty() || !current.isEmpty();
    if (verify && !checker->matches(current, stored))
        return result.setError(wrongPasswordMessage, TTaskResult::WrongPassword, QString());
    if (replacement.isEmpty())
        return true;

    const QString hash = TUserPassword::hash(checker->normalise(replacement));
    if (hash.isEmpty())
        return result.setError(QStringLiteral("The password could not be hashed."),
                               TTaskResult::GeneralError, QString());
    QSqlQuery update(connection.database());
    update.prepare(QStringLiteral(
        "UPDATE G_USER SET PASS_WORD = ?, MUST_CHANGE_PASSWORD = 0 WHERE USER_NUM = ?"));
    update.addBindValue(hash);
    update.addBindValue(userNum);
    if (!update.exec())
        return TStatementRunner::setEngineError(result, update.lastError());
    return true;
}

bool TPasswordChange::mayChange(const TSessionConnection &connection, int userNum,
                                int targetAccess)
{
    return userNum == connection.userNum()
           || (connection.access() >= TUser::Teacher && connection.access() >= targetAccess);
}
