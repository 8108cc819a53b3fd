/*
 * Writes the notation as XML through a stream writer. Attribute values and texts pass through
 * xmlText first, while names go out as given. The boolean and integer methods leave out a value
 * equal to its default and send the others through the plain methods, so that one place does the
 * filtering.
 */
#include "notation/io/notationxmlwriter.h"

#include <QVector>

#include <algorithm>

namespace {

// A character XML 1.0 can carry; the others would make the document
// unreadable.
bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text as a reader will see it: characters XML cannot carry are
// dropped, and in content line ends are the line feeds a reader makes of
// them.
QString xmlText(const QString &text, bool content)
{
    // Most text needs no change and is returned as it is. A carriage return or a surrogate fails
    // this test, although the longer way below may keep it.
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x20 && !c.isSurrogate() && c.unicode() < 0xFFFE)
            || c == QLatin1Char('\t') || c == QLatin1Char('\n');
    });
    if (plain)
        return text;
    // Joins surrogate pairs into single codes, so that characters above 0xFFFF can be tested
    // whole.
    const QVector<uint> codes = text.toUcs4();
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < codes.size(); ++i) {
        const char32_t c = codes.at(i);
        if (!isXmlCharacter(c))
            continue;
        if (content && c == 0xD) {
            // A return before a line feed is dropped, as the feed follows anyway; a lone one
            // becomes a feed. Two returns and a feed thus give two feeds.
            if (i + 1 >= codes.size() || codes.at(i + 1) != 0xA)
                result.append(QLatin1Char('\n'));
            continue;
        }
        const uint code = c;
        result.append(QString::fromUcs4(&code, 1));
    }
    return result;
}

} // namespace

void TNotationXmlWriter::writeStartDocument(const QString &dtd, bool autoFormatting)
{
    // Set first, so that it applies from the start of the document.
    m_stream.setAutoFormatting(autoFormatting);
    m_stream.writeStartDocument();
    if (!dtd.isEmpty())
        m_stream.writeDTD(dtd);
}

void TNotationXmlWriter::writeStartElement(const QString &name)
{
    m_stream.writeStartElement(name);
}

void TNotationXmlWriter::writeEmptyElement(const QString &name)
{
    m_stream.writeEmptyElement(name);
}

void TNotationXmlWriter::writeAttribute(const QString &name, const QString &value)
{
    m_stream.writeAttribute(name, xmlText(value, false));
}

void TNotationXmlWriter::writeEndElement(bool) { m_stream.writeEndElement(); }

void TNotationXmlWriter::writeEndDocument() { m_stream.writeEndDocument(); }

void TNotationXmlWriter::writeTextElement(const QString &name, const QString &text)
{
    m_stream.writeTextElement(name, xmlText(text, true));
}

void TNotationXmlWriter::writeCDATA(const QString &text)
{
    m_stream.writeCDATA(xmlText(text, true));
}

void TNotationXmlWriter::writeCharacters(const QString &text)
{
    m_stream.writeCharacters(xmlText(text, true));
}

void TNotationXmlWriter::writeBoolAttribute(const QString &name, bool value, bool defaultValue)
{
    // With a default of true, false is written as "no" and true leaves no attribute.
    if (value != defaultValue)
        writeAttribute(name, value ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TNotationXmlWriter::writeIntAttribute(const QString &name, int value, int defaultValue)
{
    if (value != defaultValue)
        writeAttribute(name, QString::number(value));
}

void TNotationXmlWriter::writeIntTextElement(const QString &name, int value, int defaultValue)
{
    if (value != defaultValue)
        writeTextElement(name, QString::number(value));
}
