#ifndef SERVER_PASSWORDCHANGE_H
#define SERVER_PASSWORDCHANGE_H

#include <QDomElement>
#include <QString>
#include <QVariant>

class TSessionConnection;
class TTaskResult;

// A "changepassword" element, alone or in a transaction, run inside the
// transaction open on the session's connection. An empty new password only
// verifies the current one; otherwise a current password, when given, must
// match, the new one must meet the school's password rules (G_SETTINGS),
// and it is stored as the Argon2i hash of its normalised form with
// MUST_CHANGE_PASSWORD cleared. A session may do so for its own user, and
// then only with the current password, or, from teacher upwards, for a
// user whose access level is not above its own.
class TPasswordChange
{
public:
    static const QString wrongPasswordMessage;

    TPasswordChange() = delete;

    // False with the reason in the result: 6 for a malformed element, an
    // unknown user or a password the rules refuse, 21 for a user the
    // session may not change, 12 for a wrong or missing current password,
    // the engine's code for a failed read or write.
    static bool apply(TTaskResult &result, const TSessionConnection &connection,
                      const QDomElement &element);

private:
    static bool mayChange(const TSessionConnection &connection, int userNum, int targetAccess);
    // False, with what the school's rules find wrong with the password in
    // the result, when they refuse it.
    static bool checkRules(TTaskResult &result, const TSessionConnection &connection,
                           const QString &password);
    // The access level of a user that only the session's own transaction
    // holds so far.
    static bool readUncommittedUser(TTaskResult &result, const TSessionConnection &connection,
                                    int userNum, int &access);
    // Marks the session's transaction as changing the user's password; a
    // null number takes the mark away.
    static bool markChange(TTaskResult &result, const TSessionConnection &connection,
                           const QVariant &userNum);
};

#endif // SERVER_PASSWORDCHANGE_H
