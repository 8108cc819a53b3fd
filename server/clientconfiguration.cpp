#include "server/clientconfiguration.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/settings/programsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString clientCloudHostKey = QStringLiteral("database/cloudHost");
const QString clientCloudSslKey = QStringLiteral("database/cloudV2UseSSL");
const QString clientCloudSchoolKey = QStringLiteral("database/cloudSchool");
const QString clientCloudServersKey = QStringLiteral("program/cloud_servers");
const QString clientRunOnceKey = QStringLiteral("program/programRunOnce");
const QString clientLoopbackAddress = QStringLiteral("127.0.0.1");

} // namespace

QString TClientConfiguration::cloudHost(int port)
{
    return clientLoopbackAddress + QLatin1Char(':') + QString::number(port);
}

QString TClientConfiguration::cloudServers(int port)
{
    return QStringLiteral("//") + cloudHost(port) + QStringLiteral("/httpibase/");
}

bool TClientConfiguration::write(TTaskResult &result, int port, const QString &school)
{
    const QString iniPath = TProgramSettings::instance()->userIniFilePath();
    if (!QDir().mkpath(QFileInfo(iniPath).path()))
        return result.setError(QStringLiteral("Cannot make the folder of %1.").arg(iniPath),
                               TTaskResult::GeneralError, QString());
    {
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue(clientCloudHostKey, cloudHost(port));
        ini.setValue(clientCloudSslKey, false);
        ini.setValue(clientCloudSchoolKey, school);
        ini.setValue(clientCloudServersKey, cloudServers(port));
        ini.setValue(clientRunOnceKey, true);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return result.setError(QStringLiteral("Cannot write %1.").arg(iniPath),
                                   TTaskResult::GeneralError, QString());
    }
    const QString databasePath = TProgramSettings::localDatabaseFilePath();
    if (QFile::exists(databasePath))
        return true;
    // The file holds the school's rows: it stays its owner's alone.
    return TDatabase::extractLocalDatabase(result, databasePath, localDatabaseFileName, true);
}
