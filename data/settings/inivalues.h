#ifndef DATA_SETTINGS_INIVALUES_H
#define DATA_SETTINGS_INIVALUES_H

#include <QMap>
#include <QString>

class QSettings;

// Device volumes of the settings file: an array of "device" and "volume"
// entries, held in memory as a map from device name to volume.
using TDeviceVolumes = QMap<QString, int>;
void readDeviceVolumes(QSettings &settings, const QString &arrayName, TDeviceVolumes &volumes);
void writeDeviceVolumes(QSettings &settings, const QString &arrayName,
                        const TDeviceVolumes &volumes);

// The cloud host as the settings file keeps it ("host") and as the program
// uses it ("https://host/httpibase/"). A host written with "http://" keeps
// it in the URL.
QString cloudHostToUrl(const QString &host);
QString cloudUrlToHost(const QString &url);

#endif // DATA_SETTINGS_INIVALUES_H
