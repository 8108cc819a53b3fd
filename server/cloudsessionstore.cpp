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
    const auto found = m_sessions.find(sessionId);
    if (found == m_sessions.end())
        return false;
    const QDateTime current = now();
    if (found->lastUsed.secsTo(current) >= idleLimitSecs) {
        m_sessions.erase(found);
        return false;
    }
    if (!found->matches(sessionId, userNum, school, programId))
        return false;
    found->lastUsed = current;
    return true;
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
