#ifndef TESTS_SUPPORT_SIMULTANEOUSLOGINS_H
#define TESTS_SUPPORT_SIMULTANEOUSLOGINS_H

#include "support/cloudtestclient.h"

#include <QString>
#include <QVector>

// Logins sent to the cloud service all at once, each on a thread of its
// own, as a class logs in at the bell: the threads are started first and
// let go together. Login i goes to the service at ports[i % ports.size()],
// with the login name of names[i] and the one password.
class SimultaneousLogins
{
public:
    struct Login
    {
        // Zero and empty when refused, with the refusal's text.
        CloudTestClient::Session session;
        QString refusal;
        // From the release of the threads to the answer.
        qint64 elapsedMs = 0;
    };

    SimultaneousLogins(const QVector<int> &ports, const QString &school);

    // The logins' sessions and times, in the order of the names.
    QVector<Login> run(const QStringList &names, const QString &password) const;

private:
    QVector<int> m_ports;
    QString m_school;
};

#endif // TESTS_SUPPORT_SIMULTANEOUSLOGINS_H
