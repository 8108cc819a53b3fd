/*
 * Issues, holds and redeems upload tokens in a hash keyed by the token's digest. Expired slots are
 * swept whenever a token is issued, and a claim removes the slot it finds. Nothing here locks, so
 * callers must serialise issue() and claim().
 */
#include "server/mediauploadtokens.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

namespace {

constexpr int mediaTokenWords = 8; // 256 bits

} // namespace

TMediaUploadTokens::TMediaUploadTokens(Clock clock)
    : m_clock(std::move(clock))
{
}

QString TMediaUploadTokens::issue(Slot slot)
{
    const QDateTime current = now();
    dropExpired(current);
    std::array<quint32, mediaTokenWords> words;
    QByteArray token;
    do {
        QRandomGenerator::system()->fillRange(words.data(), int(words.size()));
        token = QByteArray(reinterpret_cast<const char *>(words.data()), int(sizeof(words)))
                    .toHex();
    } while (m_slots.contains(digestOf(token)));
    slot.expires = current.addSecs(lifeSecs);
    m_slots.insert(digestOf(token), slot);
    return QString::fromLatin1(token);
}

// The slot is erased before its expiry is tested, so a late token is spent as well, and slot is
// filled although false is returned. At exactly 600 seconds a token has expired, as in
// dropExpired().
bool TMediaUploadTokens::claim(const QByteArray &token, Slot &slot)
{
    const auto found = m_slots.find(digestOf(token));
    if (found == m_slots.end())
        return false;
    slot = found.value();
    m_slots.erase(found);
    return now() < slot.expires;
}

QByteArray TMediaUploadTokens::digestOf(const QByteArray &token)
{
    // Digests the hexadecimal text, not the 32 raw bytes, so a token must be presented as the same
    // 64 characters.
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}

QDateTime TMediaUploadTokens::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

void TMediaUploadTokens::dropExpired(const QDateTime &current)
{
    for (auto slot = m_slots.begin(); slot != m_slots.end();) {
        if (slot->expires <= current)
            slot = m_slots.erase(slot);
        else
            ++slot;
    }
}
