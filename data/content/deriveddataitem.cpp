/*
 * Writes and reads the XML document that holds one derived-data item. The shared part is a
 * versioned root with a header of UUID, content hash and type label; the content element's inside
 * is left to the virtual writeContent and readContent of each kind. Reading takes only the hash
 * from the header, because the UUID and label were already needed to find the file. Failures of
 * the XML itself gather in the stream reader or writer and are moved into the task result at the
 * end.
 */
#include "data/content/deriveddataitem.h"

#include "core/base/taskresult.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString containerElement = QStringLiteral("DerivedDataContainer");
const QString headerElement = QStringLiteral("DerivedDataHeaderContainer");
const QString contentElement = QStringLiteral("DerivedDataContentContainer");
const QString uuidElement = QStringLiteral("OriginalContentUuid");
const QString hashElement = QStringLiteral("OriginalContentHash");
const QString labelElement = QStringLiteral("DerivedDataTypeLabel");
const QString containerVersionAttribute = QStringLiteral("version");
// Documents whose version attribute differs from this text are refused on reading. Raise it when
// the layout changes, so that older cache files count as unreadable and are computed again.
const QString containerVersion = QStringLiteral("1");

QString translatedCacheText(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

TDerivedDataItem::TDerivedDataItem(const QString &contentUuid) : originalContentUuid(contentUuid)
{
}

TDerivedDataItem::~TDerivedDataItem() = default;

void TDerivedDataItem::setContentUuid(const QUuid &uuid)
{
    // The braces become part of the cache file's name, so a UUID given as text has to be in the
    // same form to reach the same file.
    originalContentUuid = uuid.toString(QUuid::WithBraces);
}

// Writes header before content, the order in which a reader then meets the hash and the data. The
// stream writer keeps its error once a write has failed, so the one check after the end of the
// document covers the header and the content too.
bool TDerivedDataItem::writeXml(QIODevice *device, TTaskResult &result)
{
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(containerElement);
    writer.writeAttribute(containerVersionAttribute, containerVersion);
    writeHeader(writer, result);
    writer.writeStartElement(contentElement);
    writeContent(writer, result);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError())
        return result.setError(translatedCacheText(QT_TRANSLATE_NOOP("QObject",
                "Error writing derived data xml")),
                               TTaskResult::GeneralError, QString());
    return true;
}

bool TDerivedDataItem::writeHeader(QXmlStreamWriter &writer, TTaskResult &)
{
    writer.writeStartElement(headerElement);
    writer.writeTextElement(uuidElement, originalContentUuid);
    writer.writeTextElement(hashElement, originalContentHash);
    writer.writeTextElement(labelElement, typeLabel);
    writer.writeEndElement();
    return !writer.hasError();
}

// Fills the hash and the content from a cache document, leaving the UUID and type label as they
// were. It can clear the loaded flag but does not set it. An empty device fails at once, having no
// start element.
bool TDerivedDataItem::readXml(QIODevice *device, TTaskResult &result)
{
    QXmlStreamReader reader(device);
    if (!reader.isStartElement() && !reader.readNextStartElement())
        return result.setError(translatedCacheText(QT_TRANSLATE_NOOP("QObject",
                "Can't read xml start element")),
                               TTaskResult::GeneralError, QString());
    // A wrong root or version is raised on the reader rather than returned: the loop below then
    // does not start, and the error takes the common way into the result.
    if (reader.name() != containerElement)
        reader.raiseError(translatedCacheText(QT_TRANSLATE_NOOP("QObject",
                "Missing top-level element.")));
    else if (reader.attributes().value(containerVersionAttribute) != containerVersion)
        reader.raiseError(translatedCacheText(QT_TRANSLATE_NOOP("QObject",
                "cache data is incompatible version.")));
    // Header and content are recognised by name in whatever order they come, and unknown elements
    // are skipped whole. An error in either the reader or the result ends the loop.
    while (!reader.hasError() && result.isOk() && reader.readNextStartElement()) {
        if (reader.name() == headerElement) {
            readHeader(reader, result);
        } else if (reader.name() == contentElement) {
            // The kind stops at the end of its own element.
            if (readContent(reader, result))
                reader.skipCurrentElement();
        } else
            reader.skipCurrentElement();
    }
    if (reader.hasError())
        result.setError(reader.errorString(), TTaskResult::GeneralError, QString());
    // Content read before a later fault in the file is not trusted.
    if (!result.isOk())
        loaded = false;
    return result.isOk();
}

bool TDerivedDataItem::readHeader(QXmlStreamReader &reader, TTaskResult &result)
{
    result.clear();
    // Collected in a local and assigned after the last check, so a header that breaks off midway
    // leaves the item's earlier hash in place. A sound header without a hash element sets an empty
    // one.
    QString hash;
    while (reader.readNextStartElement()) {
        if (reader.name() == hashElement)
            hash = reader.readElementText();
        else if (reader.name() == uuidElement || reader.name() == labelElement)
            reader.readElementText();
        else
            reader.skipCurrentElement();
    }
    if (reader.hasError())
        return result.setError(reader.errorString(), TTaskResult::GeneralError, QString());
    originalContentHash = hash;
    return true;
}
