/*
 * Takes a form body piece by piece and turns it into one stored item or one refusal. The form
 * reader splits the pieces and calls back for the begin, data and end of a part; the callbacks
 * move a stage from token to item to done. The end of the token part calls the claim function,
 * whose slot supplies the size limit and checksum used from then on. Finishing runs the remaining
 * checks and hands slot and bytes to the store function. The first refusal stands, and after it
 * the reader is not used again.
 */
#include "server/mediaupload.h"

#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"

namespace {

const QString uploadTokenPart = QStringLiteral("auth");
const QString uploadItemPart = QStringLiteral("file");

} // namespace

TMediaUpload::TMediaUpload(const QByteArray &contentType, qint64 contentLength, Claim claim,
                           Store store)
    : m_contentLength(contentLength)
    , m_claim(std::move(claim))
    , m_store(std::move(store))
{
    // Without a boundary no reader is made and m_reader stays null; read() and finish() test
    // m_refusal before they touch it.
    const QByteArray boundary = TMultipartFormReader::boundaryOf(contentType);
    if (boundary.isEmpty()) {
        refuse(TMediaRequestHandler::BadRequest,
               QStringLiteral("the body is not a form with a valid boundary"));
        return;
    }
    TMultipartFormReader::Receiver receiver;
    receiver.partBegins = [this](const TMultipartFormReader::Part &part) {
        return partBegins(part);
    };
    receiver.partData = [this](const char *data, qint64 size) { return partData(data, size); };
    receiver.partEnds = [this] { return partEnds(); };
    m_reader = std::make_unique<TMultipartFormReader>(boundary, std::move(receiver), formParts);
}

// Keeps the first refusal: when a callback refuses, the reader stops and read() reports a
// malformed form as well, which must not replace the real status. The item is freed at once, and
// false is returned so that a callback can end with this call.
bool TMediaUpload::refuse(int status, const QString &reason)
{
    if (m_refusal == 0) {
        m_refusal = status;
        m_reason = reason;
    }
    m_item.clear();
    return false;
}

QString TMediaUpload::refusalReason() const
{
    if (m_refusal == 0)
        return QString();
    if (!m_claimed)
        return m_reason;
    return QStringLiteral("%1 (school %2 item %3)")
        .arg(m_reason, m_slot.school, m_slot.uuid.toString(QUuid::WithBraces));
}

// Means something only after the claim: until then the slot's limit is 0. The cap of 1 << 30 also
// keeps the sizes within int for the casts on QByteArray.
qint64 TMediaUpload::itemLimit() const
{
    return qMin(m_slot.sizeLimitBytes, maxItemBytes);
}

bool TMediaUpload::read(const char *data, qint64 size)
{
    // Counted after a refusal too, since the drain test needs the true rest: with 100000 bytes
    // declared and 40000 received, 60000 remain, which is within 65536, so reading goes on.
    m_received += size;
    if (m_refusal == 0 && !m_reader->read(data, size))
        refuse(TMediaRequestHandler::BadRequest,
               QStringLiteral("the form is malformed: ") + m_reader->error());
    if (m_refusal == 0)
        return true;
    // Only a declared rest that small is read; a client that sends more, or
    // does not say how much, is not waited for.
    return m_contentLength >= 0 && m_contentLength - m_received > 0
           && m_contentLength - m_received <= drainBytes;
}

bool TMediaUpload::partBegins(const TMultipartFormReader::Part &part)
{
    const QString expected = m_partIndex == 0 ? uploadTokenPart : uploadItemPart;
    ++m_partIndex;
    if (part.name != expected)
        return refuse(TMediaRequestHandler::BadRequest,
                      QStringLiteral("part %1 of the form is not \"%2\"")
                          .arg(m_partIndex)
                          .arg(expected));
    return true;
}

bool TMediaUpload::partData(const char *data, qint64 size)
{
    if (m_stage == Stage::Token) {
        if (m_token.size() + size > maxTokenBytes)
            return refuse(TMediaRequestHandler::Forbidden,
                          QStringLiteral("the token is longer than %1 bytes").arg(maxTokenBytes));
        m_token.append(data, int(size));
        return true;
    }
    if (m_stage != Stage::Item)
        return refuse(TMediaRequestHandler::BadRequest,
                      QStringLiteral("the form has data after its item"));
    if (m_item.size() + size > itemLimit())
        return refuse(TMediaRequestHandler::TooLarge,
                      QStringLiteral("the item is larger than the school's limit of %1 bytes")
                          .arg(itemLimit()));
    m_item.append(data, int(size));
    return true;
}

bool TMediaUpload::partEnds()
{
    if (m_stage == Stage::Item) {
        m_stage = Stage::Done;
        return true;
    }
    if (m_stage != Stage::Token)
        return refuse(TMediaRequestHandler::BadRequest,
                      QStringLiteral("the form has more parts than the token and the item"));
    if (!m_claim(m_token, m_slot))
        return refuse(TMediaRequestHandler::Forbidden,
                      QStringLiteral("the token is unknown, spent or expired, or its session "
                                     "has ended"));
    m_claimed = true;
    // With a limit of 1048576 bytes, a declared body of up to 1064960 passes. An undeclared length
    // is -1 and passes too; partData() then catches the excess.
    if (m_contentLength > itemLimit() + formOverheadBytes)
        return refuse(TMediaRequestHandler::TooLarge,
                      QStringLiteral("the declared %1 bytes exceed the school's limit of %2 "
                                     "bytes for an item")
                          .arg(m_contentLength)
                          .arg(itemLimit()));
    if (m_contentLength > 0)
        m_item.reserve(int(qMin(m_contentLength, itemLimit())));
    m_stage = Stage::Item;
    return true;
}

// Each check runs only while nothing has been refused, so the hash is computed just for a whole,
// well-formed form whose item part has ended; an empty item part counts as an item.
TMediaRequestHandler::Reply TMediaUpload::finish(bool complete)
{
    if (m_refusal == 0 && !complete) {
        const QString declared =
            m_contentLength >= 0 ? QStringLiteral(" of %1").arg(m_contentLength) : QString();
        refuse(TMediaRequestHandler::BadRequest,
               QStringLiteral("the body ended after %1%2 bytes").arg(m_received).arg(declared));
    }
    if (m_refusal == 0 && !m_reader->finish())
        refuse(TMediaRequestHandler::BadRequest,
               QStringLiteral("the form is malformed: ") + m_reader->error());
    if (m_refusal == 0 && m_stage != Stage::Done)
        refuse(TMediaRequestHandler::BadRequest, QStringLiteral("the form carries no item"));
    if (m_refusal == 0) {
        TTaskResult result;
        const QString checksum = TContentFileStore::computeHash(m_item, result);
        // The comparison is case-sensitive; the announcement stores its checksum in lower case.
        if (!result.isOk() || checksum != m_slot.checksum)
            refuse(TMediaRequestHandler::BadRequest,
                   QStringLiteral("the item's checksum is not the one announced"));
    }
    if (m_refusal != 0) {
        TMediaRequestHandler::Reply reply;
        reply.status = m_refusal;
        return reply;
    }
    return m_store(m_slot, m_item);
}
