#ifndef SERVER_MEDIAUPLOADTOKENS_H
#define SERVER_MEDIAUPLOADTOKENS_H

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUuid>

#include <functional>

// The upload slots the service has handed out: each token is 256 random
// bits of the system's generator, given to the client once and kept here
// only as its SHA-256, with the session it was asked in, the item and its
// announced checksum. A token serves one upload within ten minutes; it is
// spent when it is presented, whatever becomes of the upload.
class TMediaUploadTokens
{
public:
    static constexpr qint64 lifeSecs = 10 * 60;

    using Clock = std::function<QDateTime()>;

    // What a token allows.
    struct Slot
    {
        QString sessionId;
        QString school;
        int programId = -1;
        QUuid uuid;
        // Lower-case hexadecimal SHA-256 of the item's bytes.
        QString checksum;
        // The school's limit when the token was issued.
        qint64 sizeLimitBytes = 0;
        QDateTime expires;
    };

    // The clock tells the current time; without one, the system's.
    explicit TMediaUploadTokens(Clock clock = Clock());

    // A new token for the slot (its expiry is set here), as hexadecimal text.
    QString issue(Slot slot);
    // Spends the token: true with its slot when it was issued, not yet
    // spent and has not expired.
    bool claim(const QByteArray &token, Slot &slot);
    int count() const { return m_slots.size(); }

private:
    static QByteArray digestOf(const QByteArray &token);
    QDateTime now() const;
    void dropExpired(const QDateTime &current);

    Clock m_clock;
    QHash<QByteArray, Slot> m_slots;
};

#endif // SERVER_MEDIAUPLOADTOKENS_H
