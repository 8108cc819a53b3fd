#include "server/loginaccount.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

bool TLoginAccount::read(TTaskResult &result, const QSqlDatabase &database,
                         const QString &loginName)
{
    TSqlQuery query(database);
    if (!query.prepare(result,
                       QStringLiteral("SELECT u.USER_NUM, u.USER_ACCESS, p.PASS_WORD, "
                                      "u.DISABLE_LOGIN, u.DISABLE_LOGIN_CRM FROM G_USER u "
                                      "LEFT JOIN G_USER_PASSWORD p ON p.USER_NUM = u.USER_NUM "
                                      "WHERE UPPER(u.LOGIN_NAME) = :name")))
        return false;
    query.bindString(QStringLiteral(":name"), loginName.toUpper());
    if (!query.exec(result))
        return false;
    found = query.next();
    if (!found)
        return true;
    userNum = query.valueIntAt(0);
    access = query.valueIntAt(1);
    storedPassword = query.valueStringAt(2);
    disabled = query.valueBoolAt(3);
    disabledByOffice = query.valueBoolAt(4);
    return true;
}
