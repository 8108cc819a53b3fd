/*
 * Keeps a small text file with the serving port, and probes the sessions' database to learn
 * whether a service holds it. The port serves only to word the message; whether a service runs is
 * decided by opening the database, so a stale or absent record does not change that answer.
 */
#include "server/runningservice.h"

#include "core/base/taskresult.h"
#include "server/cloudsessionfile.h"
#include "server/servicepaths.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr int runningServiceHighestPort = 65535;
// The record is one short line.
constexpr qint64 runningServiceRecordLength = 16;

} // namespace

bool TRunningService::recordPort(int port)
{
    QSaveFile file(TServicePaths::portRecord());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the port is written and before commit gives the file its final name.
    file.setPermissions(TServicePaths::filePermissions);
    file.write(QByteArray::number(port) + '\n');
    // Puts the whole record in place at once, or returns false if the write above failed.
    return file.commit();
}

void TRunningService::forgetPort()
{
    QFile::remove(TServicePaths::portRecord());
}

int TRunningService::recordedPort()
{
    QFile file(TServicePaths::portRecord());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool numeric = false;
    const int port = file.read(runningServiceRecordLength).trimmed().toInt(&numeric);
    // "8443\n" gives 8443; an empty record, "abc", "0" or "70000" gives 0.
    return numeric && port > 0 && port <= runningServiceHighestPort ? port : 0;
}

bool TRunningService::setAlreadyRunning(TTaskResult &result)
{
    const int port = recordedPort();
    const QString text = port > 0
                             ? QStringLiteral("The cloud service is already running on port %1.")
                                   .arg(port)
                             : QStringLiteral("The cloud service is already running.");
    return result.setError(text, TTaskResult::GeneralError, QString());
}

bool TRunningService::checkNoneServing(TTaskResult &result)
{
    const QString path = TServicePaths::sessionDatabase();
    // No service has served on the folder yet.
    if (!QFile::exists(path))
        return true;
    TCloudSessionFile file(path);
    return file.open(result);
}
