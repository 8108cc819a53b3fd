#ifndef SERVER_PASSWORDCHANGE_H
#define SERVER_PASSWORDCHANGE_H

#include <QDomElement>
#include <QString>
#include <QVariant>

class TLoginThrottle;
class TSessionConnection;
class TTaskResult;

// A "changepassword" element, alone or in a transaction, run inside the
// transaction open on the session's connection. For the session's own
// user it needs the current password, which must match: an empty new
// password only verifies it, any other must meet the school's password
// rules (G_SETTINGS) and is stored as the Argon2i hash of its normalised
// form with MUST_CHANGE_PASSWORD cleared. A wrong one counts in the login
// throttle, as a failed login of the user does, and a held user's is
// refused unchecked. From teacher upwards a
// session sets a new password for a user whose access level is not above
// its own, without a current password: another user's password is never
// checked, so that no session can guess at it.
class TPasswordChange
{
public:
    static const QString wrongPasswordMessage;

    // Where a wrong current password is counted: the throttle of the
    // logins, under the session's school.
    struct Guesses
    {
        TLoginThrottle &throttle;
        QString school;
    };

    TPasswordChange() = delete;

    // False with the reason in the result: 6 for a malformed element, an
    // unknown user or a password the rules refuse, 21 for a user the
    // session may not change or a check of another user's password, 12
    // for a wrong or missing current password or a held user, the engine's code for a
    // failed read or write.
    static bool apply(TTaskResult &result, const TSessionConnection &connection,
                      const QDomElement &element, Guesses &guesses);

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
