/*
 * Unpacks a compressed MusicXML container in memory and passes the score entry on to the plain
 * MusicXML reading. The manifest is read first, because only it names the entry that holds the
 * score. Both entries go through one bounded reading helper, which works on whichever entry the
 * zip has current. A failure returns at once with its message, after the score has already been
 * reset.
 */
#include "notation/io/musicmxlreader.h"

#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace {

const QString mxlContainerEntry = QStringLiteral("META-INF/container.xml");
const QString mxlMusicXmlMediaType = QStringLiteral("application/vnd.recordare.musicxml+xml");
constexpr qint64 mxlReadChunk = 64 * 1024;
constexpr qint64 mxlBytesPerMiB = 1024 * 1024;

} // namespace

QString TMusicMxlReader::read(TNotationScore *score)
{
    score->reset();
    score->justified = TNotationJustification::Multi;

    QuaZip zip(m_device);
    if (!zip.open(QuaZip::mdUnzip))
        return tr("Unable to open compressed MusicXml. Zip error %1.").arg(zip.getZipError());

    QuaZipFile file(&zip);
    // Reads the current entry whole, refusing one that unpacks beyond the
    // bound whatever size its header claims.
    const auto readEntry = [&file, &zip](const QString &name, QByteArray &out,
                                         QString &error) -> bool {
        // The size in the header lets an oversized entry be refused before anything is unpacked;
        // the check in the loop counts the bytes really produced, so at most one chunk goes beyond
        // the bound.
        QuaZipFileInfo64 info;
        if (zip.getCurrentFileInfo(&info) && info.uncompressedSize > quint64(maxEntrySize)) {
            error = tr("Compressed MusicXml file %1 is larger than %2 MiB.")
                        .arg(name)
                        .arg(maxEntrySize / mxlBytesPerMiB);
            return false;
        }
        // Returning with error still empty makes the caller report the zip error instead of the
        // size message.
        if (!file.open(QIODevice::ReadOnly))
            return false;
        out.clear();
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(mxlReadChunk);
            // An empty chunk ends the loop even if atEnd() stays false after a read error, which
            // would otherwise spin forever.
            if (chunk.isEmpty())
                break;
            out.append(chunk);
            if (out.size() > maxEntrySize) {
                file.close();
                error = tr("Compressed MusicXml file %1 is larger than %2 MiB.")
                            .arg(name)
                            .arg(maxEntrySize / mxlBytesPerMiB);
                return false;
            }
        }
        // Taken before close(), which sets the zip error anew.
        const bool ok = file.getZipError() == UNZ_OK;
        file.close();
        return ok;
    };

    QByteArray container;
    QString error;
    // The entry must be made current before readEntry, as file reads the zip's current entry.
    if (!zip.setCurrentFile(mxlContainerEntry) || !readEntry(mxlContainerEntry, container, error)) {
        if (!error.isEmpty())
            return error;
        return tr("Unable to find or open compressed MusicXml file container.xml. Zip error %1.")
            .arg(zip.getZipError());
    }

    QXmlStreamReader manifest(container);
    const QStringList path = {QStringLiteral("container"), QStringLiteral("rootfiles"),
                              QStringLiteral("rootfile")};
    // Each pass goes one level down and accepts only the first child there, so later rootfile
    // entries are not looked at.
    for (const QString &expected : path) {
        if (!manifest.readNextStartElement() || manifest.name() != expected)
            return tr("container.xml invalid structure, name is '%1'.")
                .arg(manifest.name().toString());
    }
    const QString fullPath = manifest.attributes().value(QStringLiteral("full-path")).toString();
    const QString mediaType = manifest.attributes().value(QStringLiteral("media-type")).toString();
    if (fullPath.isEmpty())
        return tr("container.xml first rootfile full-path is missing or empty.");
    // A missing media-type is accepted; only a different one is refused.
    if (!mediaType.isEmpty() && mediaType != mxlMusicXmlMediaType)
        return tr("container.xml first rootfile '%1' unexpected media-type '%2'.")
            .arg(fullPath, mediaType);

    QByteArray document;
    if (!zip.setCurrentFile(fullPath) || !readEntry(fullPath, document, error)) {
        if (!error.isEmpty())
            return error;
        return tr("Unable to find or open compressed MusicXml file %1. Zip error %2.")
            .arg(fullPath)
            .arg(zip.getZipError());
    }
    // The buffer reads document in place, so document has to live until the reading returns.
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    return TNotationDocument::readMusicXml(*score, &buffer, targetKey);
}
