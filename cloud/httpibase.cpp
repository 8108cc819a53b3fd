#include "cloud/httpibase.h"

#include "core/base/taskresult.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlResult>
#include <QVariant>

namespace THttpIBase {

namespace {

// The result of a driver that has no service behind it: every statement fails.
class UnconnectedResult : public QSqlResult
{
public:
    explicit UnconnectedResult(const QSqlDriver *driver) : QSqlResult(driver) {}

protected:
    QVariant data(int) override { return QVariant(); }
    bool isNull(int) override { return true; }
    bool reset(const QString &) override
    {
        setLastError(QSqlError(QString(),
                               QCoreApplication::translate("THttpIBase::Driver",
                                                           "Not connected to the cloud service."),
                               QSqlError::ConnectionError));
        return false;
    }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return -1; }
    int numRowsAffected() override { return -1; }
};

} // namespace

Driver::Driver(QObject *parent) : QSqlDriver(parent) {}

bool Driver::hasFeature(DriverFeature feature) const
{
    return feature == Transactions || feature == PreparedQueries
           || feature == PositionalPlaceholders || feature == Unicode;
}

bool Driver::open(const QString &, const QString &, const QString &, const QString &, int,
                  const QString &)
{
    setLastError(QSqlError(QString(), tr("Not connected to the cloud service."),
                           QSqlError::ConnectionError));
    setOpenError(true);
    return false;
}

void Driver::close()
{
    setOpen(false);
    setOpenError(false);
}

bool Driver::sendLtiResult(TTaskResult &result, const QString &)
{
    return result.setError(tr("Not connected to the cloud service."),
                           TTaskResult::SqlConnectionError, QString());
}

bool Driver::changePassword(TTaskResult &result, int, const QString &, const QString &)
{
    return result.setError(tr("Not connected to the cloud service."),
                           TTaskResult::SqlConnectionError, QString());
}

QSqlResult *Driver::createResult() const
{
    return new UnconnectedResult(this);
}

} // namespace THttpIBase
