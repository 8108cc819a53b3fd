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
