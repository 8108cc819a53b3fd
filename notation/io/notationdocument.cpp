/*
 * Turns stored bytes into a score and a score into stored bytes. Loading unwraps a blob first,
 * then picks the reader from the content: a zip signature means compressed MusicXML, otherwise the
 * root element's name decides between the two XML formats. Saving the notation document runs the
 * other way, with one XML writer feeding both the plain file and the blob. No state is kept
 * between calls apart from what lands in the score. The two loaders meant for showing a score
 * replace a load error with a simple fallback score.
 */
#include "notation/io/notationdocument.h"

#include "core/base/filehelpers.h"
#include "core/base/xmlhelpers.h"
#include "notation/io/musicmxlreader.h"
#include "notation/io/musicxmlreader.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationtree.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <memory>

#include <zlib.h>

namespace {

const QByteArray blobMagic = QByteArrayLiteral("KSML");
const QByteArray compressedMusicXmlMagic = QByteArrayLiteral("PK");
const QString musicXmlTopElement = QStringLiteral("score-partwise");
// The length qCompress puts before the zlib stream.
constexpr int blobLengthBytes = 4;
// Question notations are kilobytes; a blob announcing more is damaged.
constexpr quint32 maxBlobDocumentBytes = 64 * 1024 * 1024;
// The most deflate can shrink data; a longer announced length is a lie.
constexpr quint32 maxDeflateRatio = 1032;

// Built on the first call, so it does not depend on the order in which static objects of other
// source files are constructed.
const TKey &noKey()
{
    static const TKey key(TTonalityClass::tonNone, TKeySignature());
    return key;
}

// The XML document written on the device; false when writing failed.
bool writeDocument(const TNotationScore &score, QIODevice *device)
{
    TNotationXmlWriter writer(device);
    TNotationTree::write(score, &writer);
    return !writer.hasError();
}

// The MusicXML reader of the kind Reader (plain or compressed) on the
// device, the score's loading progress showing meanwhile.
template <typename Reader>
QString readMusicXmlWith(TNotationScore &score, QIODevice *device, const TKey &key,
                         bool compressed)
{
    // Owned by a local so that the progress display lasts until the read has returned. Declared
    // before the reader, it is also destroyed after it.
    const std::unique_ptr<QObject> progress
        = score.loadingProgress(device != nullptr ? device->size() : 0, compressed);
    Reader reader(device);
    reader.targetKey = key;
    return reader.read(&score);
}

// The score left when a document to show does not load: one part holding a
// whole-note C.
void showWholeNoteC(TNotationScore &score, int stemDirection)
{
    // A failed load can leave the elements read before the error, so the score is emptied before
    // the fallback part is added.
    score.reset();
    score.addPart(-1)->setVoiceMusicString(QStringLiteral("L1C"), &score, 0, stemDirection, true);
}

} // namespace

QString TNotationDocument::loadFromData(TNotationScore &score, const QByteArray &data,
                                        QString *topElementName)
{
    // A refused document leaves an empty score, not the previous one.
    score.reset();
    // Data that is no blob comes back unchanged, so the checks below see the document itself in
    // either case. A refused blob arrives as empty bytes, which hold no root element to name.
    const QByteArray bytes = uncompressedData(data);
    // Tested before any XML parsing, because a zip archive has no root element to look up. The top
    // element's name is therefore reported without opening the archive.
    if (bytes.startsWith(compressedMusicXmlMagic)) {
        if (topElementName)
            *topElementName = musicXmlTopElement;
        return readCompressedMusicXmlData(score, bytes, noKey());
    }
    bool ok = false;
    const QString name = xmlRootName(bytes, &ok);
    // Set before the checks, so a caller also learns the name of a top element that is then
    // rejected.
    if (topElementName)
        *topElementName = name;
    if (!ok || name.isEmpty())
        return tr("Invalid XML format.");
    if (name == TNotationScore::documentElement)
        return readXml(score, bytes);
    if (name == musicXmlTopElement)
        return readMusicXmlData(score, bytes, noKey());
    return tr("Unrecognised xml top level '%1'.").arg(name);
}

void TNotationDocument::loadScoreData(TNotationScore &score, const QByteArray &data)
{
    if (!loadFromData(score, data).isEmpty()) {
        showWholeNoteC(score, int(TNotationStemDirection::Either));
        score.relayout();
        return;
    }
    // The document's zoom, laid out at that size.
    const int documentZoom = score.zoom;
    // Reading has already put the document's zoom into the field. Clearing it makes setZoom see a
    // change from 0 and not a request for the value already held.
    score.zoom = 0;
    score.setZoom(documentZoom);
    score.setMouseMode(score.playMode != 0 ? TNotationMouseMode::SelectToPlay
                                           : TNotationMouseMode::Nothing,
                       false);
    score.updateView();
}

void TNotationDocument::loadForDisplay(TNotationScore &score, const QByteArray &data)
{
    // Both values are taken before the load, which may overwrite them.
    const int previousZoom = score.zoom;
    const int previousBase = score.baseZoom;
    const QString error = loadFromData(score, data);
    if (!error.isEmpty()) {
        showWholeNoteC(score, 0);
    } else {
        const int loaded = score.zoom;
        // The document's own zoom becomes the base against which the next load measures the view's
        // factor.
        score.baseZoom = loaded;
        score.autoShrink = false;
        // With a previous zoom of 150 on a base of 100 the factor is 1.5, so a document zoom of 80
        // gives int(120.49) = 120. The next load then finds 120 / 80, again 1.5. Without a base of
        // at least 1 the document's zoom is taken as it is.
        const double factor = previousBase >= 1 ? double(previousZoom) / previousBase : 1.0;
        // Adding 0.49 rounds to the nearest whole number, but an exact half goes down: 75 * 1.5 =
        // 112.5 becomes 112. A result of 0 is replaced by the default zoom.
        int next = int(loaded * factor + 0.49);
        if (next == 0)
            next = TNotationScore::defaultZoom;
        score.zoom = next;
        if (next != loaded)
            score.relayout();
    }
    // Reached after the fallback too, so the whole-note C follows the play mode like a loaded
    // score.
    score.mouseMode = score.playMode != 0 ? TNotationMouseMode::SelectToPlay
                                          : TNotationMouseMode::Nothing;
    score.relayout();
}

QString TNotationDocument::loadFile(TNotationScore &score, const QString &path,
                                    QString *topElementName)
{
    const QByteArray bytes = readFileBytes(path);
    // An existing file of zero bytes gets this message as well.
    if (bytes.isEmpty())
        return tr("Unable to open file %1.").arg(path);
    return loadFromData(score, bytes, topElementName);
}

QString TNotationDocument::readXml(TNotationScore &score, const QByteArray &xml)
{
    // QBuffer needs a non-const array, hence the copy, which shares its data with the original. It
    // must outlive the buffer, so it is declared first.
    QByteArray bytes = xml;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return tr("Unable to open XML buffer");
    TNotationXmlReader reader(&buffer);
    const QString error = TNotationTree::read(score, &reader);
    // A damaged document ends the walk early; its cause beats whatever an
    // element reader made of the missing rest.
    const QString streamError = reader.streamError();
    return streamError.isEmpty() ? error : streamError;
}

QString TNotationDocument::saveToDevice(const TNotationScore &score, QIODevice *device)
{
    if (!writeDocument(score, device))
        return tr("Unable to write the notation: %1").arg(device->errorString());
    return QString();
}

QByteArray TNotationDocument::toBlob(const TNotationScore &score)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !saveToDevice(score, &buffer).isEmpty())
        return QByteArray();
    // The layout uncompressedData takes apart: four magic bytes, the document's length as four
    // big-endian bytes, then the zlib stream. A document of 5000 bytes starts with KSML and 00 00
    // 13 88.
    return blobMagic + qCompress(buffer.data());
}

QString TNotationDocument::saveXmlFile(const TNotationScore &score, const QString &path)
{
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("Unable to save file %1: %2").arg(path, file.errorString());
    const QString error = saveToDevice(score, &file);
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return tr("Unable to save file %1: %2").arg(path, file.errorString());
    return QString();
}

QString TNotationDocument::saveCompressedFile(const TNotationScore &score, const QString &path)
{
    // The blob is finished in memory before the file is opened, so a notation that cannot be
    // written never touches the path.
    const QByteArray blob = toBlob(score);
    if (blob.isEmpty())
        return tr("Unable to save file %1: the notation could not be written.").arg(path);
    QSaveFile file(path);
    // The order matters: commit is reached only after the full byte count was accepted. After a
    // short write the file object is destroyed uncommitted and the old file remains.
    if (!file.open(QIODevice::WriteOnly) || file.write(blob) != blob.size() || !file.commit())
        return tr("Unable to save file %1: %2").arg(path, file.errorString());
    return QString();
}

bool TNotationDocument::isCompressedData(const QByteArray &data)
{
    return data.startsWith(blobMagic);
}

QByteArray TNotationDocument::uncompressedData(const QByteArray &data)
{
    if (!isCompressedData(data))
        return data;
    // Must come before the length is read, which needs four bytes behind the magic. A blob of 8
    // bytes is all header, gives 0 here and is refused.
    const int compressedBytes = data.size() - blobMagic.size() - blobLengthBytes;
    if (compressedBytes <= 0)
        return QByteArray();
    const quint32 length = qFromBigEndian<quint32>(data.constData() + blobMagic.size());
    // Checked before memory is reserved for the announced length. Dividing avoids the overflow a
    // 32-bit product could have: for 100 compressed bytes, 103299 / 1032 = 100 passes, while
    // 104232 / 1032 = 101 is refused.
    if (length == 0 || length > maxBlobDocumentBytes
        || length / maxDeflateRatio > quint32(compressedBytes))
        return QByteArray();
    // The output is held to the announced length: a stream expanding
    // further is refused.
    QByteArray bytes(int(length), Qt::Uninitialized);
    // Goes in as the room available and comes out as the number of bytes produced.
    uLongf written = length;
    const int status = ::uncompress(reinterpret_cast<Bytef *>(bytes.data()), &written,
        reinterpret_cast<const Bytef *>(data.constData()) + blobMagic.size() + blobLengthBytes,
        uLong(compressedBytes));
    if (status != Z_OK)
        return QByteArray();
    // A stream may hold less than it announced; this cuts off the tail that was never initialised.
    bytes.truncate(int(written));
    return bytes;
}

QString TNotationDocument::readMusicXml(TNotationScore &score, QIODevice *device,
                                        const TKey &key)
{
    // The template argument picks the reader; the flag only tells the loading progress whether the
    // device's size is a compressed one.
    return readMusicXmlWith<TMusicXmlReader>(score, device, key, false);
}

QString TNotationDocument::readCompressedMusicXml(TNotationScore &score, QIODevice *device,
                                                  const TKey &key)
{
    return readMusicXmlWith<TMusicMxlReader>(score, device, key, true);
}

QString TNotationDocument::readMusicXmlData(TNotationScore &score, const QByteArray &data,
                                            const TKey &key)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return tr("Unable to open XML blob");
    return readMusicXml(score, &buffer, key);
}

QString TNotationDocument::readCompressedMusicXmlData(TNotationScore &score,
                                                      const QByteArray &data, const TKey &key)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    return readCompressedMusicXml(score, &buffer, key);
}

QString TNotationDocument::readMusicXmlFile(TNotationScore &score, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Unable to open XML file %1").arg(path);
    return readMusicXml(score, &file, noKey());
}

QString TNotationDocument::loadCompressedMusicXmlFile(TNotationScore &score, const QString &path,
                                                      const TKey &key)
{
    QFile file(path);
    return readCompressedMusicXml(score, &file, key);
}

QString TNotationDocument::saveMusicXmlFile(TNotationScore &score, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("Unable to write the MusicXML file %1: %2").arg(path, file.errorString());
    TMusicXmlWriter writer(&file);
    writer.write(&score);
    // The writer's write() returns nothing, so a failed write to the file shows here: QSaveFile
    // remembers it, and commit then returns false and leaves the old file in place.
    if (!file.commit())
        return tr("Unable to write the MusicXML file %1: %2").arg(path, file.errorString());
    return QString();
}
