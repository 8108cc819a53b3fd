#ifndef SERVER_LAUNCHTOKENS_H
#define SERVER_LAUNCHTOKENS_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>

class TTaskResult;

// The launch tokens of the schools: single-use logins for one user, each
// alive for five minutes, kept in the school's folder ("launch-tokens.json",
// the owner's alone). Both the issuing command and the running service
// change the file, so every change holds a lock file beside it and replaces
// the file whole. The file keeps only a token's SHA-256; the token itself
// is shown once, to the one who issues it, and never logged.
class TLaunchTokens
{
public:
    static constexpr qint64 lifeSecs = 5 * 60;
    static constexpr int tokenBytes = 32;

    using Clock = std::function<QDateTime()>;

    // One stored token.
    struct Entry
    {
        // Hexadecimal SHA-256 of the token's text.
        QByteArray digest;
        QString loginName;
        // The learning-platform launch the login carries; empty for none.
        QString launchText;
        QDateTime expires;
    };

    // The clock tells the current time; without one, the system's.
    explicit TLaunchTokens(Clock clock = Clock());

    // A new token for the login at the school, with the launch text; empty
    // with the reason in the result when the file cannot be written.
    QString issue(TTaskResult &result, const QString &school, const QString &loginName,
                  const QString &launchText) const;
    // Takes the token out of the school's file that holds it, whatever its
    // state: a token is tried once. True, with the school and the entry,
    // when it was known and alive.
    bool spend(const QString &token, QString &school, Entry &entry) const;

    static QString filePath(const QString &school);
    static QByteArray digestOf(const QString &token);
    // The entries of a file's bytes; malformed entries are left out.
    static QVector<Entry> parse(const QByteArray &bytes);
    static QByteArray serialise(const QVector<Entry> &entries);

private:
    QDateTime now() const;
    // Reads the school's file under its lock, lets change edit the
    // entries and writes them back without the expired ones.
    bool rewrite(TTaskResult &result, const QString &school,
                 const std::function<void(QVector<Entry> &)> &change) const;

    Clock m_clock;
};

#endif // SERVER_LAUNCHTOKENS_H
