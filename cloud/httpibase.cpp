#include "cloud/httpibase.h"

#include "cloud/cloudprotocol.h"
#include "cloud/httpibaseresult.h"
#include "cloud/mediaserveruploadparams.h"
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSqlError>

namespace THttpIBase {

Driver::Driver(QObject *parent) : QSqlDriver(parent)
{
    setUpTransport();
}

// The site's servers are not read: the shared connection never logs in.
Driver::Driver(const SessionShare &session, QObject *parent)
    : QSqlDriver(parent), serverList(), m_transactionNumbers(session.transactionNumbers)
{
    serverUrl = session.serverUrl;
    useSsl = session.useSsl;
    responseTimeout = session.responseTimeout;
    programNumber = session.programNumber;
    m_loginInfo.school = session.school;
    m_loginInfo.userNum = session.userNum;
    m_loginInfo.sessionId = session.sessionId;
    m_sharesSession = true;
    setUpTransport();
    setOpen(true);
}

SessionShare Driver::shareSession() const
{
    SessionShare session;
    if (!isOpen())
        return session;
    session.serverUrl = serverUrl;
    session.useSsl = useSsl;
    session.responseTimeout = responseTimeout;
    session.school = m_loginInfo.school;
    session.programNumber = programNumber;
    session.userNum = m_loginInfo.userNum;
    session.sessionId = m_loginInfo.sessionId;
    session.transactionNumbers = m_transactionNumbers;
    return session;
}

bool Driver::hasFeature(DriverFeature feature) const
{
    // Without prepared queries the toolkit leaves the placeholders in the
    // statement's text, which travels with its bound values beside it.
    return feature == Transactions;
}

QSqlResult *Driver::createResult() const
{
    return new Result(this);
}

} // namespace THttpIBase
