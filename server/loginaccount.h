#ifndef SERVER_LOGINACCOUNT_H
#define SERVER_LOGINACCOUNT_H

#include <QString>

class QSqlDatabase;
class TTaskResult;

// The stored user a login names, read from the school's database as the
// login reads it: by the login name in any case, with its stored password
// (through STORED_PASSWORD, which the service's role runs and no other).
struct TLoginAccount
{
    bool found = false;
    int userNum = 0;
    int access = 0;
    QString storedPassword;
    bool disabled = false;
    bool disabledByOffice = false;

    // Reads the account; false with the error in the result when the
    // database does not answer, found false when no user has the name.
    // Without the password, it reads also a copy of an earlier release's
    // school, before the upgrade brings STORED_PASSWORD.
    bool read(TTaskResult &result, const QSqlDatabase &database, const QString &loginName,
              bool withPassword = true);
};

#endif // SERVER_LOGINACCOUNT_H
