#ifndef SERVER_PASSWORDCHANGE_H
#define SERVER_PASSWORDCHANGE_H

#include <QDomElement>
#include <QString>

class TSessionConnection;
class TTaskResult;

// A "changepassword" element, alone or in a transaction, run inside the
// transaction open on the session's connection. An empty new password only
// verifies the current one; otherwise a current password, when given, must
// match, and the new one is stored as the Argon2i hash of its normalised
// form with MUST_CHANGE_PASSWORD cleared. A session may do so for its own
// user, or, from teacher upwards, for a user whose access level is not
// above its own.
class TPasswordChange
{
public:
    static const QString wrongPasswordMessage;

    TPasswordChange() = delete;

    // False with the reason in the result: 6 for a malformed element or an
    // unknown user, 21 for a user the session may not change, 12 for a
    // wrong current password, the engine's code for a failed write.
    static bool apply(TTaskResult &result, const TSessionConnection &connection,
                      const QDomElement &element);

private:
    static bool mayChange(const TSessionConnection &connection, int userNum, int targetAccess);
};

#endif // SERVER_PASSWORDCHANGE_H
