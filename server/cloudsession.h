#ifndef SERVER_CLOUDSESSION_H
#define SERVER_CLOUDSESSION_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One logged-in user of the service: who, at which school, in which
// program, and when the session was last used.
class TCloudSession
{
public:
    QString id;
    // The random key in the session's media download addresses, which
    // carry no header of the session; it is not the identifier.
    QString mediaKey;
    int userNum = -2;
    QString school;
    int programId = -1;
    // The learning-platform link the session was launched for; empty for
    // a login by password. Results are taken only for it.
    QString launchedLink;
    QDateTime lastUsed;
    // The last transaction's identifier and the answer it was given, sent
    // again when the client repeats that transaction.
    QString lastTransactionId;
    QByteArray lastTransactionAnswer;

    // Whether a request's header names this session.
    bool matches(const QString &sessionId, int requestUserNum, const QString &requestSchool,
                 int requestProgramId) const;
};

#endif // SERVER_CLOUDSESSION_H
