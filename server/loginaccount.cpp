/*
 * Looks one user up by login name with a single query and copies the row into the fields. A
 * database error comes back as false, an unknown name as true with found false.
 */
#include "server/loginaccount.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

bool TLoginAccount::read(TTaskResult &result, const QSqlDatabase &database,
                         const QString &loginName, bool withPassword)
{
    TSqlQuery query(database);
    // Both forms select five columns in the same order, so the reads by position below fit either.
    // Without the password the third is a typed NULL and STORED_PASSWORD is not named at all.
    if (!query.prepare(result,
                       QStringLiteral("SELECT u.USER_NUM, u.USER_ACCESS, %1, u.DISABLE_LOGIN, "
                                      "u.DISABLE_LOGIN_CRM FROM G_USER u %2"
                                      "WHERE UPPER(u.LOGIN_NAME) = :name")
                           .arg(withPassword ? QStringLiteral("p.PASS_WORD")
                                             : QStringLiteral("CAST(NULL AS VARCHAR(255))"),
                                withPassword ? QStringLiteral("LEFT JOIN STORED_PASSWORD("
                                                              "u.USER_NUM) p ON 1 = 1 ")
                                             : QString())))
        return false;
    // The query compares UPPER(LOGIN_NAME), so a name in lower case would match nobody.
    query.bindString(QStringLiteral(":name"), loginName.toUpper());
    if (!query.exec(result))
        return false;
    found = query.next();
    // The other fields keep the values they had.
    if (!found)
        return true;
    userNum = query.valueIntAt(0);
    access = query.valueIntAt(1);
    storedPassword = query.valueStringAt(2);
    disabled = query.valueBoolAt(3);
    disabledByOffice = query.valueBoolAt(4);
    return true;
}
