#include "core/base/xmlstreamreader.h"

namespace {

const QString contextSeparator = QStringLiteral(" / ");

} // namespace

TXmlStreamReader::TXmlStreamReader(QIODevice *device)
{
    stream.setDevice(device);
}

TXmlStreamReader::TXmlStreamReader(const QByteArray &data)
{
    stream.addData(data);
}

TXmlStreamReader::TXmlStreamReader(const QString &text)
{
    stream.addData(text);
}

bool TXmlStreamReader::readToRootElement(const QString &rootName, QString &publicId)
{
    while (!stream.atEnd()) {
        if (stream.tokenType() == QXmlStreamReader::StartElement)
            break;
        if (stream.tokenType() == QXmlStreamReader::DTD && stream.dtdName() == rootName
            && publicId.isEmpty())
            publicId = stream.dtdPublicId().toString();
        stream.readNext();
    }
    const bool started = stream.tokenType() == QXmlStreamReader::StartElement;
    return trackToken() != QXmlStreamReader::Invalid && started;
}

bool TXmlStreamReader::readNextStartElement()
{
    const bool started = stream.readNextStartElement();
    return trackToken() != QXmlStreamReader::Invalid && started;
}

void TXmlStreamReader::skipCurrentElement()
{
    stream.skipCurrentElement();
    if (stream.isEndElement())
        popContext();
}

QString TXmlStreamReader::readElementText()
{
    const QString text = stream.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (stream.isEndElement())
        popContext();
    return text;
}

int TXmlStreamReader::elementInt(int min, int max)
{
    return elementInt(min, max, stream.name().toString());
}

int TXmlStreamReader::elementInt(int min, int max, const QString &label)
{
    const QString text = readElementText();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        raiseError(tr("Invalid number '%1' in element %2.").arg(text, label));
        return min;
    }
    if (value < min || value > max)
        raiseError(tr("Element %1 value %2 is outside the allowed range %3 to %4.")
                       .arg(label)
                       .arg(value)
                       .arg(min)
                       .arg(max));
    return value;
}

QString TXmlStreamReader::attributeText(const QString &name) const
{
    return stream.attributes().value(name).toString();
}

int TXmlStreamReader::intAttribute(const QString &name, int min, int max)
{
    return intAttribute(name, min, max, name);
}

int TXmlStreamReader::intAttribute(const QString &name, int min, int max, const QString &label)
{
    const QString text = attributeText(name);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        raiseError(tr("Invalid number '%1' in attribute %2.").arg(text, label));
        return min;
    }
    if (value < min || value > max)
        raiseError(tr("Attribute %1 value %2 is outside the allowed range %3 to %4.")
                       .arg(label)
                       .arg(value)
                       .arg(min)
                       .arg(max));
    return value;
}

bool TXmlStreamReader::raiseError(const QString &message)
{
    if (!stream.hasError())
        stream.raiseError(message);
    return false;
}

QString TXmlStreamReader::errorText() const
{
    if (!stream.hasError())
        return QString();
    return tr("%1\nLine %2, column %3, context %4.")
        .arg(stream.errorString())
        .arg(stream.lineNumber())
        .arg(stream.columnNumber())
        .arg(contextText());
}

QString TXmlStreamReader::contextText() const
{
    return context.join(contextSeparator);
}

QXmlStreamReader::TokenType TXmlStreamReader::trackToken()
{
    if (stream.tokenType() == QXmlStreamReader::StartElement)
        context.append(stream.name().toString());
    else if (stream.tokenType() == QXmlStreamReader::EndElement)
        popContext();
    return stream.tokenType();
}

void TXmlStreamReader::popContext()
{
    const QString name = stream.name().toString();
    if (context.isEmpty()) {
        raiseError(tr("end element %1: context is empty.").arg(name));
        return;
    }
    if (context.last() != name) {
        raiseError(tr("end element %1: does not match context %2.").arg(name, context.last()));
        return;
    }
    context.removeLast();
}
