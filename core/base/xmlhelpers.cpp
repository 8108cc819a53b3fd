#include "core/base/xmlhelpers.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamReader>

QString xmlRootName(QIODevice *device, bool *ok)
{
    QXmlStreamReader reader(device);
    QString name;
    if (!reader.atEnd() && reader.readNextStartElement())
        name = reader.name().toString();
    if (ok)
        *ok = !reader.hasError();
    return name;
}

QString xmlRootName(const QByteArray &data, bool *ok)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return xmlRootName(&buffer, ok);
}

QString xmlFileRootName(const QString &fileName, bool *ok)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return xmlRootName(&file, ok);
}
