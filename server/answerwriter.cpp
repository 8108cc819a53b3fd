/*
 * Writes an XML answer straight into one byte buffer, without building a tree. m_open is the stack
 * of elements not yet ended; each keeps its start tag unfinished until its first child or text, so
 * that one without either can end as an empty tag. The constructor opens the root, and finish()
 * ends whatever is still open and hands the bytes over. Attributes, text and endElement() apply to
 * the innermost open element and need one to exist.
 */
#include "server/answerwriter.h"

#include "cloud/cloudprotocol.h"

namespace {

const QByteArray declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
// The indentation of one level, as the answers saved from a tree have it.
const char indentation = ' ';
// What the toolkit's UTF-8 writer puts for half a surrogate pair.
const char unencodable = '?';
// The most a character of the text can take, as "&quot;".
const int maxBytesPerChar = 6;

} // namespace

TAnswerWriter::TAnswerWriter(const QString &operation, qint64 limit)
    : m_limit(limit)
{
    m_bytes = declaration;
    startElement((operation + CloudProtocol::responseSuffix).toUtf8());
    writeAttribute(CloudProtocol::versionAttribute.toUtf8(), CloudProtocol::version);
}

void TAnswerWriter::startElement(const QByteArray &name)
{
    // The first child completes the parent's start tag. This has to happen before the new element
    // is pushed, as the parent is still last in the list.
    if (!m_open.isEmpty())
        closeStartTag(m_open.last());
    writeIndentation();
    m_bytes += '<';
    m_bytes += name;
    OpenElement element;
    element.name = name;
    // Attributes go in right after the name; writeAttribute() moves this place on.
    element.attributesEnd = m_bytes.size();
    m_open.append(element);
}

// An attribute may also come after the element's content. It is then built apart and inserted at
// attributesEnd. Outer elements keep valid places, as theirs lie further forward.
void TAnswerWriter::writeAttribute(const QByteArray &name, const QString &value)
{
    OpenElement &element = m_open.last();
    const bool atEnd = element.attributesEnd == m_bytes.size();
    QByteArray inserted;
    QByteArray &bytes = atEnd ? m_bytes : inserted;
    const int start = bytes.size();
    bytes += ' ';
    bytes += name;
    bytes += "=\"";
    appendEscaped(bytes, value, true);
    bytes += '"';
    if (!atEnd)
        m_bytes.insert(element.attributesEnd, inserted);
    // Counts only the bytes this attribute added in either buffer: id="7" with its leading blank
    // adds 7.
    element.attributesEnd += bytes.size() - start;
}

void TAnswerWriter::writeText(const QString &text)
{
    // Leaves the start tag unfinished, so an element given only empty text still ends in "/>".
    if (text.isEmpty())
        return;
    OpenElement &element = m_open.last();
    if (!element.hasText)
        m_bytes += '>';
    element.hasText = true;
    appendEscaped(m_bytes, text, false);
}

void TAnswerWriter::endElement()
{
    const OpenElement element = m_open.takeLast();
    if (!element.hasElements && !element.hasText) {
        m_bytes += "/>\n";
        return;
    }
    // The element is already off the stack, so the indentation equals that of its start tag. After
    // text alone the end tag follows directly, since blanks would become part of the text.
    if (element.hasElements)
        writeIndentation();
    m_bytes += "</";
    m_bytes += element.name;
    m_bytes += ">\n";
}

TCloudAnswer TAnswerWriter::finish()
{
    while (!m_open.isEmpty())
        endElement();
    TCloudAnswer answer;
    // The swap passes the buffer on without copying it.
    answer.body.swap(m_bytes);
    return answer;
}

TAnswerWriter::Mark TAnswerWriter::mark() const
{
    Mark mark;
    mark.m_size = m_bytes.size();
    mark.m_open = m_open;
    return mark;
}

// Undoes what was appended since the mark. The copied stack also restores the flags and attribute
// places, so a parent whose first child is undone is unfinished again. Attributes must not be
// inserted ahead of the mark in between, as the kept length would then no longer fit.
void TAnswerWriter::rewind(const Mark &mark)
{
    m_bytes.truncate(mark.m_size);
    m_open = mark.m_open;
}

void TAnswerWriter::closeStartTag(OpenElement &element)
{
    if (!element.hasElements && !element.hasText)
        m_bytes += ">\n";
    element.hasElements = true;
}

void TAnswerWriter::writeIndentation()
{
    m_bytes.append(m_open.size(), indentation);
}

// "<", "&" and the ">" of "]]>" always, and a carriage return, which a
// reader would otherwise turn into a line end; in an attribute also the
// quote, and the line end and tab, which a reader would turn into blanks.
// Written through a pointer into room made beforehand: an answer holds
// millions of characters.
void TAnswerWriter::appendEscaped(QByteArray &bytes, const QString &text, bool inAttribute)
{
    const int size = text.size();
    const int start = bytes.size();
    bytes.resize(start + size * maxBytesPerChar);
    // Taken after the resize, which may move the buffer.
    char *out = bytes.data() + start;
    const auto put = [&out](const char *escape) {
        while (*escape)
            *out++ = *escape++;
    };
    const QChar *chars = text.constData();
    for (int i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c < 0x80) {
            if (c == '<')
                put("&lt;");
            else if (c == '&')
                put("&amp;");
            else if (c == '>' && i >= 2 && chars[i - 1] == QLatin1Char(']')
                     && chars[i - 2] == QLatin1Char(']'))
                put("&gt;");
            else if (c == '\r')
                put("&#xd;");
            else if (inAttribute && c == '"')
                put("&quot;");
            else if (inAttribute && c == '\n')
                put("&#xa;");
            else if (inAttribute && c == '\t')
                put("&#x9;");
            else
                *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xc0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size
                   && QChar::isLowSurrogate(chars[i + 1].unicode())) {
            // The pair is one character of four bytes, so the low half is consumed here: D83D DE00
            // is U+1F600 and gives F0 9F 98 80.
            const uint code = QChar::surrogateToUcs4(c, chars[++i].unicode());
            *out++ = char(0xf0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3f));
            *out++ = char(0x80 | ((code >> 6) & 0x3f));
            *out++ = char(0x80 | (code & 0x3f));
        } else if (QChar::isSurrogate(c)) {
            *out++ = unencodable;
        } else {
            *out++ = char(0xe0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3f));
            *out++ = char(0x80 | (c & 0x3f));
        }
    }
    // Cuts off the room that was not used.
    bytes.resize(int(out - bytes.constData()));
}
