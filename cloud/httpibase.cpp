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

namespace {

const QString ltiDataElement = QStringLiteral("lti_data");

} // namespace

Driver::Driver(QObject *parent) : QSqlDriver(parent)
{
    setUpTransport();
}

QStringList Driver::defaultServerUrls()
{
    return {QStringLiteral("https://cloud.velmora.net") + CloudProtocol::servicePath};
}

bool Driver::hasFeature(DriverFeature feature) const
{
    // Without prepared queries the toolkit leaves the placeholders in the
    // statement's text, which travels with its bound values beside it.
    return feature == Transactions;
}

bool Driver::open(const QString &, const QString &, const QString &, const QString &host, int,
                  const QString &)
{
    m_loginInfo.clear();
    m_loginInfo.host = host;
    m_lastResult.setError(tr("Not connected to the cloud service."), TTaskResult::NetworkError,
                          host);
    setLastError(QSqlError(QString(), m_lastResult.message(), QSqlError::ConnectionError));
    setOpenError(true);
    return false;
}

void Driver::loginInfo(TCloudLoginInfo &out) const
{
    out = m_loginInfo;
}

void Driver::takeStartAnswer(const QDomElement &answer)
{
    m_loginInfo.clear();
    const QDomElement lti = answer.firstChildElement(ltiDataElement);
    m_loginInfo.hasLtiData = !lti.isNull();
    m_loginInfo.ltiData = lti.text();
}

void Driver::close()
{
    setOpen(false);
    setOpenError(false);
}

QSqlResult *Driver::createResult() const
{
    return new Result(this);
}

} // namespace THttpIBase
