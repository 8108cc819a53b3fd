/*
 * Runs single notation elements through the XML writer and reader in memory, and loads the time
 * signature tables from a seed database. The callbacks do the actual writing and reading; the
 * functions here set up the buffer around them.
 */
#include "support/notationelement.h"

#include "core/base/taskresult.h"
#include "notation/io/notationxmlreader.h"
#include "notation/io/notationxmlwriter.h"
#include "support/seeddatabase.h"
#include "theory/timesigdata.h"

#include <QBuffer>

QByteArray writeNotationElement(const std::function<void(INotationWriter *)> &write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    write(&writer);
    return buffer.data();
}

QString readNotationElement(QByteArray xml, const QString &element, int version,
                            const std::function<QString(INotationReader *)> &read)
{
    // The buffer works directly on xml, which is this function's own copy and outlives the reader.
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    TNotationXmlReader reader(&buffer);
    // Set before the callback runs, so that it reads under the requested version.
    reader.version = version;
    QString name;
    if (!reader.readNextStartElement(name) || name != element)
        return QStringLiteral("no %1 element").arg(element);
    return read(&reader);
}

QString loadTimeSigCatalogue()
{
    SeedDatabase seed;
    if (!seed.isValid())
        return seed.errorText();
    TTaskResult result;
    if (!TTimeSigData::load(result, seed.database()))
        return result.fullText();
    return QString();
}
