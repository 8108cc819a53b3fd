#ifndef DATA_DB_USERPASSWORD_H
#define DATA_DB_USERPASSWORD_H

#include <QString>

#include <memory>

// Checks an entered password against a stored one: an Argon2i encoded hash
// ("$argon2i$v=19$m=...,t=...,p=...$salt$hash") or, in rows from before
// hashing, the plain text. New passwords are stored as salted Argon2i hashes
// of their normalised form.
class TUserPassword
{
public:
    enum CheckCode {
        Match = 0,
        NoMatch = 1,
        // Begins "$argon2i" but is no Argon2i encoding ("$argon2id$..." too),
        // or one that asks more memory, passes or lanes of a check than
        // four times those of the hashes made here.
        MalformedHash = 4
    };

    class Local;

    virtual ~TUserPassword() = default;
    // The form in which a new password is stored.
    virtual QString normalise(const QString &text) const = 0;

    static std::unique_ptr<TUserPassword> create();

    int check(const QString &entered, const QString &stored) const;
    bool matches(const QString &entered, const QString &stored) const;
    static bool isMatchCode(int code) { return code == Match; }

    // A new salted Argon2i hash in its encoded form; empty when hashing
    // failed (out of memory).
    static QString hash(const QString &password);
    static bool isHash(const QString &stored);
    // Whether entered, exactly as given and in its letter case, is the
    // password of the stored Argon2i hash; a plain or malformed stored
    // value never matches.
    static bool hashMatchesExactly(const QString &entered, const QString &stored);
};

class TUserPassword::Local : public TUserPassword
{
public:
    // Trimmed and in upper case.
    QString normalise(const QString &text) const override;
};

#endif // DATA_DB_USERPASSWORD_H
