/*
 * Maps derived-data items to files in one cache folder and loads, saves, checks and clears them.
 * The item does the XML work itself; these functions choose the path, open the file and reduce the
 * outcome to a bool. An item needs its UUID and type label before any call here, since together
 * they name its file.
 */
#include "data/content/deriveddatacache.h"

#include "core/base/taskresult.h"
#include "data/content/deriveddataitem.h"
#include "data/settings/programsettings.h"

#include <QFile>

namespace {

const QString envelopePattern = QStringLiteral("*.waveenv");

// The UUID text is used as it stands, braces included. A label of "waveenv" gives a name that the
// envelope pattern matches, so clearing finds that file again.
QString cacheFilePath(const QDir &folder, const TDerivedDataItem &item)
{
    return folder.filePath(item.originalContentUuid + QLatin1Char('.') + item.typeLabel);
}

} // namespace

QDir *derivedDataCacheDir()
{
    // Built once per process, so a cache folder changed in the settings later is not followed.
    static QDir folder = [] {
        QDir made(TProgramSettings::cacheDir() + QStringLiteral("/DerivedDataCache"));
        made.mkpath(QStringLiteral("."));
        return made;
    }();
    return &folder;
}

bool loadDerivedDataItem(const QDir &folder, TDerivedDataItem &item)
{
    QFile file(cacheFilePath(folder, item));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    TTaskResult result;
    return item.readXml(&file, result);
}

bool saveDerivedDataItem(const QDir &folder, TDerivedDataItem &item)
{
    QFile file(cacheFilePath(folder, item));
    // Truncating first keeps the tail of a longer earlier document from following a shorter new
    // one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    TTaskResult result;
    item.writeXml(&file, result);
    file.close();
    return result.isOk();
}

bool isDerivedDataCurrent(const QDir &folder, TDerivedDataItem &item, const QString &hash)
{
    if (!item.loaded)
        loadDerivedDataItem(folder, item);
    // A new item with no cache file keeps its empty hash, which differs from any real one, so the
    // caller computes the data again.
    return item.originalContentHash == hash;
}

void clearDerivedDataCache(QDir &folder)
{
    if (!folder.exists())
        return;
    const QStringList files = folder.entryList({envelopePattern}, QDir::Files);
    for (const QString &name : files)
        folder.remove(name);
}
