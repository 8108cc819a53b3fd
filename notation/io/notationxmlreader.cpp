/*
 * Walks an XML stream for the element readers, turning the tokens of the privately inherited
 * QXmlStreamReader into names, texts and messages. All methods share the one stream position, so
 * attributes have to be read right after their start element, before another call moves on.
 */
#include "notation/io/notationxmlreader.h"

int TNotationXmlReader::attributeCount() { return attributes().size(); }

void TNotationXmlReader::attribute(int index, QString &name, QString &value)
{
    const QXmlStreamAttribute &item = attributes().at(index);
    name = item.name().toString();
    value = item.value().toString();
}

QString TNotationXmlReader::currentName() const { return QXmlStreamReader::name().toString(); }

QXmlStreamReader::TokenType TNotationXmlReader::readNextSignificant()
{
    TokenType token = readNext();
    while (token == Characters && isWhitespace())
        token = readNext();
    return token;
}

QString TNotationXmlReader::readEndElement(const QString &name)
{
    TokenType token = readNextSignificant();
    // A stream error makes atEnd true as well, which ends the loop on a damaged document.
    while (!atEnd() && token != EndDocument && token != EndElement) {
        if (token == StartElement)
            return tr("Unexpected %1 sub element name %2").arg(name, currentName());
        token = readNextSignificant();
    }
    if (token == EndElement) {
        if (QXmlStreamReader::name() != name)
            return tr("Unexpected %1 end element, name=%2").arg(name, currentName());
        return QString();
    }
    return tr("Missing %1 end element, token=%2").arg(name, tokenString());
}

QString TNotationXmlReader::readCDATA()
{
    QString text;
    TokenType token = readNextSignificant();
    while (!atEnd() && token != EndDocument && token != EndElement) {
        // Ordinary text between the sections is passed over, and several sections are joined: "ab"
        // and "cd" give "abcd".
        if (isCDATA())
            text += QXmlStreamReader::text();
        token = readNextSignificant();
    }
    return text;
}

QString TNotationXmlReader::readCharacters()
{
    // Stops on the element's own end; a nested element raises a stream error.
    return readElementText(ErrorOnUnexpectedElement);
}

bool TNotationXmlReader::readNextStartElement(QString &name)
{
    // False at the end of the parent element and on a stream error alike; streamError tells them
    // apart.
    if (!QXmlStreamReader::readNextStartElement())
        return false;
    name = currentName();
    return true;
}

QString TNotationXmlReader::readTopElement(const QString &name)
{
    TokenType token = readNextSignificant();
    while (!atEnd() && token != StartDocument)
        token = readNextSignificant();
    // The stream reports a document start even without an XML declaration, so its absence means
    // there was nothing readable.
    if (token != StartDocument)
        return QStringLiteral("Start of document missing, token is %1").arg(tokenString());
    token = readNextSignificant();
    // Passes over comments and a document type before the top element.
    while (!atEnd() && token != StartElement)
        token = readNextSignificant();
    if (token != StartElement)
        return QStringLiteral("Start of top element missing, token is %1").arg(tokenString());
    const QString found = currentName();
    if (found != name)
        return QStringLiteral("Top element is not %1, but %2").arg(name, found);
    return QString();
}

void TNotationXmlReader::skipCurrentElement() { QXmlStreamReader::skipCurrentElement(); }

QString TNotationXmlReader::streamError() const
{
    if (!hasError())
        return QString();
    return tr("XML error at line %1, column %2: %3")
        .arg(lineNumber())
        .arg(columnNumber())
        .arg(errorString());
}
