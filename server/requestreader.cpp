#include "server/requestreader.h"

#include <QXmlStreamReader>

bool TRequestReader::read(QDomDocument &document, const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    return read(document, reader);
}

bool TRequestReader::read(QDomDocument &document, const QString &text)
{
    QXmlStreamReader reader(text);
    return read(document, reader);
}

bool TRequestReader::read(QDomDocument &document, QXmlStreamReader &reader)
{
    document = QDomDocument();
    // Names are taken as written, prefixes and all.
    reader.setNamespaceProcessing(false);
    // The element being read; the document itself is only made by its
    // first element.
    QDomNode current;
    int depth = 0;
    bool refused = false;
    while (!refused && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            refused = true;
            break;
        case QXmlStreamReader::StartElement: {
            refused = ++depth > depthLimit;
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(),
                                     attribute.value().toString());
            current = (depth == 1 ? QDomNode(document) : current).appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current.parentNode();
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                current.appendChild(document.createCDATASection(reader.text().toString()));
            else if (!reader.isWhitespace())
                current.appendChild(document.createTextNode(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    if (refused || reader.hasError()) {
        document = QDomDocument();
        return false;
    }
    return true;
}
