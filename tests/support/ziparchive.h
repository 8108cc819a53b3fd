#ifndef TESTS_SUPPORT_ZIPARCHIVE_H
#define TESTS_SUPPORT_ZIPARCHIVE_H

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>

// Named entries of a zip archive, in the order they are written.
using ZipEntries = QList<std::pair<QString, QByteArray>>;
Q_DECLARE_METATYPE(ZipEntries)

// The entries as a zip archive in memory; empty when one could not be
// written.
QByteArray zipArchive(const ZipEntries &entries);

// A compressed MusicXML file holding score: a container naming the entry
// score.xml, and that entry.
QByteArray compressedMusicXml(const QByteArray &score);

#endif // TESTS_SUPPORT_ZIPARCHIVE_H
