#include "server/requestreader.h"

#include <QTextCodec>
#include <QXmlStreamReader>

namespace {

// Whether no tag of the text, given as its code units, holds more than the
// limit of attributes, counted as the "=" signs between a "<" and its ">"
// outside quoted values; comments, CDATA sections and processing
// instructions are passed over whole. Linear in the text's length.
template<typename Unit>
bool attributesWithin(const Unit *text, int length, int limit)
{
    enum class State { Text, Tag, Quoted };
    const auto startsWith = [text, length](int position, const char *mark) {
        for (int offset = 0; mark[offset] != 0; ++offset) {
            if (position + offset >= length || text[position + offset] != Unit(mark[offset]))
                return false;
        }
        return true;
    };
    // The end of the mark from the position on, or the text's length.
    const auto skipPast = [&startsWith, length](int position, const char *mark) {
        while (position < length && !startsWith(position, mark))
            ++position;
        return position + int(qstrlen(mark)) - 1;
    };
    State state = State::Text;
    Unit quote = 0;
    int attributes = 0;
    for (int position = 0; position < length; ++position) {
        const Unit unit = text[position];
        switch (state) {
        case State::Text:
            if (unit != Unit('<'))
                break;
            if (startsWith(position, "<!--"))
                position = skipPast(position + 4, "-->");
            else if (startsWith(position, "<![CDATA["))
                position = skipPast(position + 9, "]]>");
            else if (startsWith(position, "<?"))
                position = skipPast(position + 2, "?>");
            else {
                state = State::Tag;
                attributes = 0;
            }
            break;
        case State::Tag:
            if (unit == Unit('"') || unit == Unit('\'')) {
                quote = unit;
                state = State::Quoted;
            } else if (unit == Unit('>')) {
                state = State::Text;
            } else if (unit == Unit('=') && ++attributes > limit) {
                return false;
            }
            break;
        case State::Quoted:
            if (unit == quote)
                state = State::Tag;
            break;
        }
    }
    return true;
}

bool attributesWithin(const QString &text)
{
    return attributesWithin(text.utf16(), text.size(), TRequestReader::attributeLimit);
}

// In an encoding that keeps ASCII's bytes (UTF-8, as the program writes,
// and the single-byte ones) the bytes are scanned as they are; a document
// with a NUL byte is in UTF-16 or UTF-32, scanned as the text it decodes
// to by its byte order mark or, without one, by the order of the bytes of
// its first "<".
bool attributesWithin(const QByteArray &bytes)
{
    if (!bytes.contains('\0'))
        return attributesWithin(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(),
                                TRequestReader::attributeLimit);
    const char *fallback = bytes.startsWith(QByteArray("\0\0\0<", 4))   ? "UTF-32BE"
                           : bytes.startsWith(QByteArray("<\0\0\0", 4)) ? "UTF-32LE"
                           : bytes.startsWith(QByteArray("\0<", 2))       ? "UTF-16BE"
                                                                           : "UTF-16LE";
    const QTextCodec *codec =
        QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName(fallback));
    return attributesWithin(codec->toUnicode(bytes));
}

} // namespace

bool TRequestReader::read(QDomDocument &document, const QByteArray &bytes)
{
    document = QDomDocument();
    if (!attributesWithin(bytes))
        return false;
    QXmlStreamReader reader(bytes);
    return read(document, reader);
}

bool TRequestReader::read(QDomDocument &document, const QString &text)
{
    document = QDomDocument();
    if (!attributesWithin(text))
        return false;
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
