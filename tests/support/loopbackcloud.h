#ifndef TESTS_SUPPORT_LOOPBACKCLOUD_H
#define TESTS_SUPPORT_LOOPBACKCLOUD_H

#include "support/loopbackhttpserver.h"

#include <QDomDocument>
#include <QList>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace THttpIBase {
class Driver;
}

// A cloud connection on the loopback HTTP server of the test process,
// opened without a login (the login has tests of its own). The server
// answers every request through the test's answer function, which receives
// the request document unscrambled; every request is kept as a document.
// The connection runs without SSL, so its bodies travel scrambled as they do
// to a local service.
//
//     LoopbackCloud cloud;
//     cloud.setAnswer([](const QDomDocument &) { return LoopbackCloud::xml("<sqlResponse .../>"); });
//     QVERIFY(cloud.open());
//     QSqlQuery query(cloud.database());
class LoopbackCloud
{
    Q_DISABLE_COPY(LoopbackCloud)

public:
    using Answer = std::function<LoopbackResponse(const QDomDocument &request)>;

    LoopbackCloud();
    ~LoopbackCloud();

    // A new connection on the same server, with a driver of its own, no
    // answer function and no requests kept.
    void reconnect();
    // Opens the connection; the reason of a failure is in errorText.
    bool open();
    QString errorText() const;
    QSqlDatabase database() const;
    THttpIBase::Driver *driver() const;

    void setAnswer(const Answer &answer);
    // The requests, in order.
    QList<QDomDocument> requests() const;
    void clearRequests();

    // An answer document: the XML declaration and the root given.
    static LoopbackResponse xml(const QString &root);
    // The connection closed after announcing a body: a network failure.
    static LoopbackResponse dropped();

private:
    void addConnection();
    void removeConnection();
    LoopbackResponse answer(const LoopbackRequest &request);

    LoopbackHttpServer m_server;
    QString m_connectionName;
    mutable QMutex m_mutex;
    Answer m_answer;
    QList<QDomDocument> m_requests;
};

#endif // TESTS_SUPPORT_LOOPBACKCLOUD_H
