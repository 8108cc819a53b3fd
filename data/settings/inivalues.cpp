/*
 * Converts between the settings file's form of two kinds of values and the form used in memory:
 * device volumes, kept as a QSettings array, and the cloud host, kept without scheme and driver
 * path.
 */
#include "data/settings/inivalues.h"

#include "core/base/texthelpers.h"

#include <QSettings>

namespace {

const QString deviceKey = QStringLiteral("device");
const QString volumeKey = QStringLiteral("volume");
const QString httpsPrefix = QStringLiteral("https://");
const QString httpPrefix = QStringLiteral("http://");
const QString driverPath = QStringLiteral("/httpibase/");

} // namespace

void readDeviceVolumes(QSettings &settings, const QString &arrayName, TDeviceVolumes &volumes)
{
    volumes.clear();
    const int size = settings.beginReadArray(arrayName);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const int volume = settings.value(volumeKey, 0).toInt();
        // A device listed twice keeps its last volume, since insert replaces; an entry without a
        // volume counts as 0.
        volumes.insert(settings.value(deviceKey).toString(), volume);
    }
    settings.endArray();
}

void writeDeviceVolumes(QSettings &settings, const QString &arrayName,
                        const TDeviceVolumes &volumes)
{
    // No size is passed, so QSettings derives it from the highest index written.
    settings.beginWriteArray(arrayName);
    int index = 0;
    for (auto it = volumes.constBegin(); it != volumes.constEnd(); ++it) {
        settings.setArrayIndex(index++);
        settings.setValue(deviceKey, it.key());
        settings.setValue(volumeKey, it.value());
    }
    settings.endArray();
}

QString cloudHostToUrl(const QString &host)
{
    if (host.isEmpty())
        return host;
    QString url = host;
    if (!url.startsWith(httpPrefix, Qt::CaseInsensitive))
        ensurePrefix(url, httpsPrefix, Qt::CaseInsensitive);
    ensureSuffix(url, driverPath, Qt::CaseSensitive);
    return url;
}

QString cloudUrlToHost(const QString &url)
{
    // Works on a copy, and takes off the scheme before the driver path.
    QString host = url;
    removePrefix(host, httpsPrefix, Qt::CaseSensitive);
    removePrefix(host, httpPrefix, Qt::CaseSensitive);
    removeSuffix(host, driverPath, Qt::CaseSensitive);
    return host;
}
