/*
 * Packs named byte arrays into a zip archive held in memory, and wraps a score that way as
 * compressed MusicXML.
 */
#include "ziparchive.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>

QByteArray zipArchive(const ZipEntries &entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const auto &[name, data] : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || file.write(data) != data.size())
            return QByteArray();
        file.close();
        // Closing an entry flushes its compressed data, so an error may first show here.
        if (file.getZipError() != UNZ_OK)
            return QByteArray();
    }
    // Closing writes the central directory, without which bytes is no complete archive; the last
    // error check therefore follows it.
    zip.close();
    return zip.getZipError() == UNZ_OK ? bytes : QByteArray();
}

QByteArray compressedMusicXml(const QByteArray &score)
{
    const QByteArray container = QByteArrayLiteral(
        "<?xml version=\"1.0\"?><container><rootfiles>"
        "<rootfile full-path=\"score.xml\" media-type=\"application/vnd.recordare.musicxml+xml\"/>"
        "</rootfiles></container>");
    return zipArchive({{QStringLiteral("META-INF/container.xml"), container},
                       {QStringLiteral("score.xml"), score}});
}
