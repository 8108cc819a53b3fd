/*
 * Joins a Qt SQL connection to a local HTTP server, so that cloud requests can be checked and
 * answered by a test. A request travels from the driver to the server, whose handler parses it,
 * records it and passes it to the test's answer function. The handler runs on a server thread, so
 * the answer function and the recorded requests are shared under m_mutex. The connection itself is
 * looked up by name each time.
 */
#include "support/loopbackcloud.h"

#include "cloud/httpibase.h"

#include <QAtomicInt>
#include <QMutexLocker>
#include <QSqlError>

namespace {

QString nextConnectionName()
{
    // Qt knows connections by name, and adding one under a name in use replaces the old one. The
    // counter gives each a new name, starting with loopbackcloud0.
    static QAtomicInt counter;
    return QStringLiteral("loopbackcloud%1").arg(counter.fetchAndAddRelaxed(1));
}

// The driver with its login left out: opening takes the host as the server
// and sends nothing, so the requests under test are the only ones.
class LoopbackCloudDriver : public THttpIBase::Driver
{
public:
    bool open(const QString &, const QString &, const QString &, const QString &host, int port,
              const QString &) override
    {
        // Set before normaliseUrl, which takes the flag as an argument.
        useSsl = false;
        serverUrl = normaliseUrl(host, useSsl);
        // The connection's port carries the program number here; the server's real port is part of
        // the host URL.
        programNumber = port;
        setOpen(true);
        setOpenError(false);
        return true;
    }
};

} // namespace

LoopbackCloud::LoopbackCloud()
{
    m_server.setHandler([this](const LoopbackRequest &request) { return answer(request); });
    addConnection();
}

LoopbackCloud::~LoopbackCloud()
{
    removeConnection();
}

void LoopbackCloud::reconnect()
{
    // The old connection closes first, so any request sent by closing it is cleared with the rest.
    removeConnection();
    setAnswer(Answer());
    clearRequests();
    addConnection();
}

void LoopbackCloud::addConnection()
{
    m_connectionName = nextConnectionName();
    // The connection takes ownership of the driver, so nothing here deletes it.
    QSqlDatabase database = QSqlDatabase::addDatabase(new LoopbackCloudDriver, m_connectionName);
    database.setHostName(m_server.url(QStringLiteral("/httpibase/")));
    database.setDatabaseName(QStringLiteral("DEMO"));
    database.setUserName(QStringLiteral("anna"));
    database.setPassword(QStringLiteral("secret"));
    database.setPort(1);
}

void LoopbackCloud::removeConnection()
{
    {
        // The handle must go out of scope before removeDatabase, or Qt warns that the connection
        // is still in use. The argument false keeps the lookup from opening the connection.
        QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool LoopbackCloud::open()
{
    QSqlDatabase connection = database();
    // An open connection is left as it is, so repeated calls do no harm.
    return connection.isOpen() || connection.open();
}

QString LoopbackCloud::errorText() const
{
    return database().lastError().text();
}

QSqlDatabase LoopbackCloud::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

THttpIBase::Driver *LoopbackCloud::driver() const
{
    return qobject_cast<THttpIBase::Driver *>(database().driver());
}

void LoopbackCloud::setAnswer(const Answer &answer)
{
    QMutexLocker lock(&m_mutex);
    m_answer = answer;
}

QList<QDomDocument> LoopbackCloud::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void LoopbackCloud::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

LoopbackResponse LoopbackCloud::xml(const QString &root)
{
    return LoopbackResponse::document("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      + root.toUtf8());
}

LoopbackResponse LoopbackCloud::dropped()
{
    LoopbackResponse response;
    response.behaviour = LoopbackResponse::Drop;
    return response;
}

LoopbackResponse LoopbackCloud::answer(const LoopbackRequest &request)
{
    QDomDocument document;
    // A body that does not parse is still recorded, as a document without a root element, and its
    // operation name is empty.
    document.setContent(request.plainBody());
    const QString operation = document.documentElement().tagName();
    Answer answerFunction;
    {
        // The lock ends before the answer function runs. QMutex is not recursive, so a function
        // that called requests or setAnswer under the lock would deadlock.
        QMutexLocker lock(&m_mutex);
        m_requests.append(document);
        answerFunction = m_answer;
    }
    // Without an answer function the client gets an error document naming the root element of its
    // request.
    if (!answerFunction)
        return xml(QStringLiteral("<error type=\"6\">no answer for %1</error>").arg(operation));
    return answerFunction(document);
}
