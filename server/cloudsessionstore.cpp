#include "server/cloudsessionstore.h"

#include <QRandomGenerator>

#include <array>

TCloudSessionStore::TCloudSessionStore(Clock clock)
    : m_clock(std::move(clock))
{
}

const TCloudSession &TCloudSessionStore::open(int userNum, const QString &school, int programId)
{
    QString id;
    do {
        id = newId();
    } while (m_sessions.contains(id));
    TCloudSession &session = m_sessions[id];
    session.id = id;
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
        m_sessions.erase(found);
        return nullptr;
    }
    if (!found->matches(sessionId, found->userNum, school, programId))
        return nullptr;
    found->lastUsed = current;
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
