#ifndef DATA_CONTENT_DERIVEDDATACACHE_H
#define DATA_CONTENT_DERIVEDDATACACHE_H

#include <QDir>
#include <QString>

class TDerivedDataItem;

// The derived-data cache: the folder "DerivedDataCache" of the settings'
// cache folder, one "<uuid>.<typeLabel>" file per item and kind. Loading
// and saving tell only whether they worked; any failure means the data is
// computed again.

// The process's cache folder, created with its parents on first use.
QDir *derivedDataCacheDir();
bool loadDerivedDataItem(const QDir &folder, TDerivedDataItem &item);
// Replaces any earlier file of the item.
bool saveDerivedDataItem(const QDir &folder, TDerivedDataItem &item);
// Loads the item unless it is loaded, then whether it was derived from
// bytes of that hash.
bool isDerivedDataCurrent(const QDir &folder, TDerivedDataItem &item, const QString &hash);
// Removes the waveform envelope files; other files stay.
void clearDerivedDataCache(QDir &folder);

#endif // DATA_CONTENT_DERIVEDDATACACHE_H
