#include "server/cloudsessionstore.h"

#include <QRandomGenerator>

#include <array>

TCloudSessionStore::TCloudSessionStore(Clock clock)
    : m_clock(std::move(clock))
{
}

TCloudSession &TCloudSessionStore::open(int userNum, const QString &school, int programId)
{
    QString id;
    do {
        id = newId();
    } while (m_sessions.contains(id));
    QString mediaKey;
    do {
        mediaKey = newId();
    } while (m_mediaKeys.contains(mediaKey));
    TCloudSession &session = m_sessions[id];
    session.id = id;
    session.mediaKey = mediaKey;
    m_mediaKeys.insert(mediaKey, id);
    session.userNum = userNum;
    session.school = school;
    session.programId = programId;
    session.lastUsed = now();
    return session;
}

bool TCloudSessionStore::touch(const QString &sessionId, int userNum, const QString &school,
                               int programId)
{
    const TCloudSession *session = live(sessionId, school, programId);
    return session && session->userNum == userNum;
}

TCloudSession *TCloudSessionStore::live(const QString &sessionId, const QString &school,
                                        int programId)
{
    const auto found = m_sessions.find(sessionId);
    if (found == m_sessions.end())
        return nullptr;
    const QDateTime current = now();
    if (found->lastUsed.secsTo(current) >= idleLimitSecs) {
        m_mediaKeys.remove(found->mediaKey);
        m_sessions.erase(found);
        return nullptr;
    }
    if (!found->matches(sessionId, found->userNum, school, programId))
        return nullptr;
    found->lastUsed = current;
    return &found.value();
}

const TCloudSession *TCloudSessionStore::byMediaKey(const QString &mediaKey)
{
    const auto key = m_mediaKeys.constFind(mediaKey);
    if (key == m_mediaKeys.cend())
        return nullptr;
    const auto found = m_sessions.find(key.value());
    if (found == m_sessions.end()) {
        m_mediaKeys.erase(key);
        return nullptr;
    }
    if (found->lastUsed.secsTo(now()) >= idleLimitSecs) {
        m_mediaKeys.erase(key);
        m_sessions.erase(found);
        return nullptr;
    }
    return &found.value();
}

QDateTime TCloudSessionStore::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

QString TCloudSessionStore::newId()
{
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), int(words.size()));
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words.data()), int(sizeof(words))).toHex());
}
