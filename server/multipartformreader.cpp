/*
 * Reads a multipart form incrementally and hands its parts to a receiver without holding a whole
 * part body. The content type yields the boundary; read() then appends each piece to a pending
 * buffer and drives a state machine through preamble, delimiter, headers and body, back to the
 * delimiter, and finally to the epilogue. A step consumes what it can decide on and leaves the
 * rest for the next piece. Malformed input, an exceeded limit or a receiver that returns false
 * leads to a failed state that is not left again. finish() must follow the last piece, since it
 * detects a form cut short.
 */
#include "server/multipartformreader.h"

#include <QList>

#include <cstring>

namespace {

const QByteArray formDataType = QByteArrayLiteral("multipart/form-data");
const QByteArray boundaryParameter = QByteArrayLiteral("boundary");
const QByteArray lineBreak = QByteArrayLiteral("\r\n");
const QByteArray blankLine = QByteArrayLiteral("\r\n\r\n");
const QByteArray dashes = QByteArrayLiteral("--");
const QByteArray dispositionHeader = QByteArrayLiteral("content-disposition");
const QByteArray formDataDisposition = QByteArrayLiteral("form-data");
const QByteArray nameParameter = QByteArrayLiteral("name");
const QByteArray fileNameParameter = QByteArrayLiteral("filename");
const char *const boundaryPunctuation = "'()+_,-./:=? ";

bool isBoundaryCharacter(char c)
{
    // strchr() also finds the terminating zero of its list, so a NUL byte is excluded first.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
           || (c != '\0' && std::strchr(boundaryPunctuation, c) != nullptr);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A header parameter's value at the position: a quoted string (with
// backslash escapes) or a token up to the next ";". False when a quoted
// string does not end.
bool readParameterValue(const QByteArray &text, int &position, QByteArray &value)
{
    value.clear();
    if (position < text.size() && text.at(position) == '"') {
        for (++position; position < text.size(); ++position) {
            char c = text.at(position);
            if (c == '"') {
                ++position;
                return true;
            }
            // A backslash takes the next character literally: "a\"b" reads as a"b, and the escaped
            // quote does not end the value.
            if (c == '\\' && position + 1 < text.size())
                c = text.at(++position);
            value.append(c);
        }
        return false;
    }
    const int end = text.indexOf(';', position);
    const int stop = end < 0 ? text.size() : end;
    value = text.mid(position, stop - position).trimmed();
    position = stop;
    return true;
}

// The value's parameters after its first ";", names in lower case; false
// when one is malformed.
bool readParameters(const QByteArray &text, QByteArray &leading,
                    QList<QPair<QByteArray, QByteArray>> &parameters)
{
    int position = text.indexOf(';');
    leading = (position < 0 ? text : text.left(position)).trimmed().toLower();
    // At the top of the loop the position is at a ";". For form-data; name="file";
    // filename="a.png" the leading text is form-data and two pairs follow. A ";" with only blanks
    // after it is accepted.
    while (position >= 0 && position < text.size()) {
        ++position; // the ";"
        while (position < text.size() && isBlank(text.at(position)))
            ++position;
        if (position == text.size())
            return true;
        const int equals = text.indexOf('=', position);
        if (equals < 0)
            return false;
        const QByteArray name = text.mid(position, equals - position).trimmed().toLower();
        position = equals + 1;
        while (position < text.size() && isBlank(text.at(position)))
            ++position;
        QByteArray value;
        if (name.isEmpty() || !readParameterValue(text, position, value))
            return false;
        parameters.append({name, value});
        // Only blanks may stand between a quoted value and the next ";", so name="a"b is
        // malformed.
        while (position < text.size() && isBlank(text.at(position)))
            ++position;
        if (position < text.size() && text.at(position) != ';')
            return false;
    }
    return true;
}

} // namespace

// An empty result stands for several failures: another type, a malformed or missing parameter, a
// second boundary after a non-empty one, or a boundary that is too long, ends with a space or has
// a character outside the permitted set.
QByteArray TMultipartFormReader::boundaryOf(const QByteArray &contentType)
{
    QByteArray type;
    QList<QPair<QByteArray, QByteArray>> parameters;
    if (!readParameters(contentType, type, parameters) || type != formDataType)
        return QByteArray();
    QByteArray boundary;
    for (const auto &parameter : qAsConst(parameters)) {
        if (parameter.first != boundaryParameter)
            continue;
        if (!boundary.isEmpty())
            return QByteArray();
        boundary = parameter.second;
    }
    if (boundary.isEmpty() || boundary.size() > maxBoundaryLength || boundary.endsWith(' '))
        return QByteArray();
    for (const char c : qAsConst(boundary)) {
        if (!isBoundaryCharacter(c))
            return QByteArray();
    }
    return boundary;
}

// The delimiter searched for in a body includes the line break before it, so that break does not
// count as part data. The first delimiter is searched for without it, because it may open the
// form.
TMultipartFormReader::TMultipartFormReader(const QByteArray &boundary, Receiver receiver,
                                           int maxParts)
    : m_firstDelimiter(dashes + boundary)
    , m_delimiter(lineBreak + dashes + boundary)
    , m_receiver(std::move(receiver))
    , m_maxParts(maxParts)
{
    // A reader built with such a boundary starts out failed, so read() and finish() return false
    // at once.
    if (boundary.isEmpty() || boundary.size() > maxBoundaryLength)
        fail(QStringLiteral("The form has no valid boundary."));
}

bool TMultipartFormReader::read(const char *data, qint64 size)
{
    if (m_state == State::Failed)
        return false;
    m_pending.append(data, int(size));
    // Runs steps until one changes neither the state nor the pending size, which means that more
    // input is needed; one piece may thus finish a part and open the next. The steps' return
    // values are not used, since a failure shows in m_state.
    for (;;) {
        const State before = m_state;
        const int pending = m_pending.size();
        switch (m_state) {
        case State::Preamble:
            readPreamble();
            break;
        case State::AfterDelimiter:
            readAfterDelimiter();
            break;
        case State::Headers:
            readHeaders();
            break;
        case State::Body:
            readBody();
            break;
        case State::Epilogue:
            readEpilogue();
            break;
        case State::Failed:
            return false;
        }
        if (m_state == State::Failed)
            return false;
        if (m_state == before && m_pending.size() == pending)
            return true;
    }
}

bool TMultipartFormReader::finish()
{
    if (m_state == State::Failed)
        return false;
    if (m_state != State::Epilogue)
        return fail(QStringLiteral("The form ends before its closing delimiter."));
    return true;
}

bool TMultipartFormReader::readPreamble()
{
    // The first delimiter opens the body or follows a line break.
    int from = 0;
    for (;;) {
        const int found = m_pending.indexOf(m_firstDelimiter, from);
        if (found < 0)
            break;
        if (found > maxPreambleBytes + lineBreak.size())
            break;
        // A match in the middle of a line is passed over: in x--b it is at 1 with no line break
        // before it, so the search resumes at 2.
        if (found == 0 || (found >= 2 && m_pending.mid(found - 2, 2) == lineBreak)) {
            m_pending.remove(0, found + m_firstDelimiter.size());
            m_state = State::AfterDelimiter;
            return true;
        }
        from = found + 1;
    }
    if (m_pending.size() > maxPreambleBytes + m_delimiter.size())
        return fail(QStringLiteral("The form's preamble is too long."));
    return true;
}

bool TMultipartFormReader::readAfterDelimiter()
{
    if (m_pending.size() < dashes.size())
        return true;
    if (m_pending.startsWith(dashes)) {
        m_pending.remove(0, dashes.size());
        m_state = State::Epilogue;
        return true;
    }
    int padding = 0;
    while (padding < m_pending.size() && isBlank(m_pending.at(padding)))
        ++padding;
    if (padding > maxPaddingBytes)
        return fail(QStringLiteral("A delimiter is followed by too much padding."));
    if (m_pending.size() < padding + lineBreak.size())
        return true;
    if (m_pending.mid(padding, lineBreak.size()) != lineBreak)
        return fail(QStringLiteral("A delimiter is not followed by a line break."));
    // Tested once another part is certain, so the closing delimiter after the last permitted part
    // still passes.
    if (m_parts == m_maxParts)
        return fail(QStringLiteral("The form has more than %1 parts.").arg(m_maxParts));
    ++m_parts;
    m_pending.remove(0, padding + lineBreak.size());
    m_state = State::Headers;
    return true;
}

bool TMultipartFormReader::readHeaders()
{
    QByteArray block;
    // A line break right here means an empty header block, which parseHeaders() then refuses as a
    // malformed line.
    if (m_pending.startsWith(lineBreak)) {
        m_pending.remove(0, lineBreak.size());
    } else {
        const int end = m_pending.indexOf(blankLine);
        if (end < 0) {
            if (m_pending.size() > maxHeaderBlockBytes)
                return fail(QStringLiteral("A part's headers are too long."));
            return true;
        }
        if (end > maxHeaderBlockBytes)
            return fail(QStringLiteral("A part's headers are too long."));
        block = m_pending.left(end);
        m_pending.remove(0, end + blankLine.size());
    }
    Part part;
    if (!parseHeaders(block, part))
        return false;
    // Set before the callback: stop() sets the failed state, which a later assignment would
    // overwrite. readBody() keeps the same order around partEnds().
    m_state = State::Body;
    return m_receiver.partBegins(part) || stop();
}

bool TMultipartFormReader::parseHeaders(const QByteArray &block, Part &part)
{
    const QList<QByteArray> lines = block.split('\n');
    if (lines.size() > maxHeaderLines)
        return fail(QStringLiteral("A part has more than %1 header lines.").arg(maxHeaderLines));
    bool disposed = false;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        // Every line but the last ended with a line break.
        if (i + 1 < lines.size()) {
            if (!line.endsWith('\r'))
                return fail(QStringLiteral("A header line ends without a carriage return."));
            line.chop(1);
        }
        const int colon = line.indexOf(':');
        // The colon test comes first, so line.at(0) is not reached on an empty line. A leading
        // blank, which would continue the previous line, is refused.
        if (colon <= 0 || isBlank(line.at(0)) || line.contains('\r'))
            return fail(QStringLiteral("A part has a malformed header line."));
        if (line.left(colon).trimmed().toLower() != dispositionHeader)
            continue;
        if (disposed)
            return fail(QStringLiteral("A part has two Content-Disposition headers."));
        disposed = true;
        QByteArray type;
        QList<QPair<QByteArray, QByteArray>> parameters;
        if (!readParameters(line.mid(colon + 1), type, parameters) || type != formDataDisposition)
            return fail(QStringLiteral("A part's Content-Disposition is not form data."));
        bool named = false;
        for (const auto &parameter : qAsConst(parameters)) {
            if (parameter.first == nameParameter) {
                part.name = QString::fromUtf8(parameter.second);
                named = true;
            } else if (parameter.first == fileNameParameter) {
                part.fileName = QString::fromUtf8(parameter.second);
                part.hasFileName = true;
            }
        }
        if (!named)
            return fail(QStringLiteral("A part has no name."));
    }
    if (!disposed)
        return fail(QStringLiteral("A part has no Content-Disposition header."));
    return true;
}

bool TMultipartFormReader::readBody()
{
    const int found = m_pending.indexOf(m_delimiter);
    if (found >= 0) {
        // An empty part has its delimiter at 0 and gets no partData() call. The pointer is into
        // the buffer, which is cut right afterwards, so the receiver must copy what it keeps.
        if (found > 0 && !m_receiver.partData(m_pending.constData(), found))
            return stop();
        m_pending.remove(0, found + m_delimiter.size());
        m_state = State::AfterDelimiter;
        return m_receiver.partEnds() || stop();
    }
    // The end may hold the start of a delimiter that the next piece ends.
    const int safe = m_pending.size() - (m_delimiter.size() - 1);
    // With the boundary b the delimiter has 5 bytes, so 10 pending bytes give 6 to pass on and 4
    // to keep; with 4 or fewer nothing is passed on.
    if (safe <= 0)
        return true;
    if (!m_receiver.partData(m_pending.constData(), safe))
        return stop();
    m_pending.remove(0, safe);
    return true;
}

bool TMultipartFormReader::readEpilogue()
{
    m_epilogueBytes += m_pending.size();
    m_pending.clear();
    if (m_epilogueBytes > maxEpilogueBytes)
        return fail(QStringLiteral("The form's epilogue is too long."));
    return true;
}

// read() and finish() return early once the state is failed, so the first message is kept.
bool TMultipartFormReader::fail(const QString &message)
{
    m_state = State::Failed;
    m_error = message;
    m_pending.clear();
    return false;
}

// m_stopped separates a receiver's refusal from a malformed form, though both end in the failed
// state.
bool TMultipartFormReader::stop()
{
    m_stopped = true;
    return fail(QStringLiteral("stopped"));
}
