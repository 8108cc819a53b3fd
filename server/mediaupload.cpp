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
    const QByteArray boundary = TMultipartFormReader::boundaryOf(contentType);
    if (boundary.isEmpty()) {
        refuse(TMediaRequestHandler::BadRequest);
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

bool TMediaUpload::refuse(int status)
{
    if (m_refusal == 0)
        m_refusal = status;
    m_item.clear();
    return false;
}

qint64 TMediaUpload::itemLimit() const
{
    return qMin(m_slot.sizeLimitBytes, maxItemBytes);
}

bool TMediaUpload::read(const char *data, qint64 size)
{
    m_received += size;
    if (m_refusal == 0 && !m_reader->read(data, size))
        refuse(TMediaRequestHandler::BadRequest);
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
        return refuse(TMediaRequestHandler::BadRequest);
    return true;
}

bool TMediaUpload::partData(const char *data, qint64 size)
{
    if (m_stage == Stage::Token) {
        if (m_token.size() + size > maxTokenBytes)
            return refuse(TMediaRequestHandler::Forbidden);
        m_token.append(data, int(size));
        return true;
    }
    if (m_stage != Stage::Item)
        return refuse(TMediaRequestHandler::BadRequest);
    if (m_item.size() + size > itemLimit())
        return refuse(TMediaRequestHandler::TooLarge);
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
        return refuse(TMediaRequestHandler::BadRequest);
    if (!m_claim(m_token, m_slot))
        return refuse(TMediaRequestHandler::Forbidden);
    if (m_contentLength > itemLimit() + formOverheadBytes)
        return refuse(TMediaRequestHandler::TooLarge);
    if (m_contentLength > 0)
        m_item.reserve(int(qMin(m_contentLength, itemLimit())));
    m_stage = Stage::Item;
    return true;
}

TMediaRequestHandler::Reply TMediaUpload::finish(bool complete)
{
    if (m_refusal == 0 && (!complete || !m_reader->finish() || m_stage != Stage::Done))
        refuse(TMediaRequestHandler::BadRequest);
    if (m_refusal == 0) {
        TTaskResult result;
        const QString checksum = TContentFileStore::computeHash(m_item, result);
        if (!result.isOk() || checksum != m_slot.checksum)
            refuse(TMediaRequestHandler::BadRequest);
    }
    if (m_refusal != 0) {
        TMediaRequestHandler::Reply reply;
        reply.status = m_refusal;
        return reply;
    }
    return m_store(m_slot, m_item);
}
