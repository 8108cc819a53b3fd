#include "server/clientconfiguration.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/settings/programsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QSslCertificate>

namespace {

const QString clientCloudHostKey = QStringLiteral("database/cloudHost");
const QString clientCloudSslKey = QStringLiteral("database/cloudV2UseSSL");
const QString clientCloudAuthorityKey = QStringLiteral("database/cloudCertificateAuthority");
const QString authorityCopyName = QStringLiteral("cloud-authority.pem");
const QString clientCloudSchoolKey = QStringLiteral("database/cloudSchool");
const QString clientCloudServersKey = QStringLiteral("program/cloud_servers");
const QString clientRunOnceKey = QStringLiteral("program/programRunOnce");

bool fail(TTaskResult &result, const QString &message)
{
    return result.setError(message, TTaskResult::GeneralError, QString());
}

// The authority's certificates, checked and written where the program
// reads them; false when the file holds none.
bool copyAuthority(TTaskResult &result, const QString &from, const QString &to)
{
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromPath(from, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    if (certificates.isEmpty())
        return fail(result, QStringLiteral("%1 holds no PEM certificate.").arg(from));
    QSaveFile copy(to);
    if (!copy.open(QIODevice::WriteOnly))
        return fail(result, QStringLiteral("Cannot write %1.").arg(to));
    for (const QSslCertificate &certificate : certificates)
        copy.write(certificate.toPem());
    if (!copy.commit())
        return fail(result, QStringLiteral("Cannot write %1.").arg(to));
    return true;
}

} // namespace

bool TClientConfiguration::isValidHost(const QString &host)
{
    // Letters, digits, dots and hyphens: a name the settings file keeps
    // as it is and that names one host.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    return name.match(host).hasMatch();
}

QString TClientConfiguration::cloudHost(const Service &service)
{
    return service.host + QLatin1Char(':') + QString::number(service.port);
}

QString TClientConfiguration::cloudServers(const Service &service)
{
    return QStringLiteral("//") + cloudHost(service) + QStringLiteral("/httpibase/");
}

QString TClientConfiguration::certificateAuthorityCopy()
{
    return QFileInfo(TProgramSettings::instance()->userIniFilePath()).path() + QLatin1Char('/')
           + authorityCopyName;
}

bool TClientConfiguration::write(TTaskResult &result, const Service &service,
                                 const QString &school)
{
    const QString iniPath = TProgramSettings::instance()->userIniFilePath();
    if (!QDir().mkpath(QFileInfo(iniPath).path()))
        return fail(result, QStringLiteral("Cannot make the folder of %1.").arg(iniPath));
    const bool ownAuthority = !service.certificateAuthority.isEmpty();
    if (ownAuthority
        && !copyAuthority(result, service.certificateAuthority, certificateAuthorityCopy()))
        return false;
    {
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue(clientCloudHostKey, cloudHost(service));
        ini.setValue(clientCloudSslKey, service.tls);
        if (ownAuthority)
            ini.setValue(clientCloudAuthorityKey, certificateAuthorityCopy());
        else
            ini.remove(clientCloudAuthorityKey);
        ini.setValue(clientCloudSchoolKey, school);
        ini.setValue(clientCloudServersKey, cloudServers(service));
        ini.setValue(clientRunOnceKey, true);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return fail(result, QStringLiteral("Cannot write %1.").arg(iniPath));
    }
    const QString databasePath = TProgramSettings::localDatabaseFilePath();
    if (QFile::exists(databasePath))
        return true;
    // The file holds the school's rows: it stays its owner's alone.
    return TDatabase::extractLocalDatabase(result, databasePath, localDatabaseFileName, true);
}
