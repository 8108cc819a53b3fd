#ifndef SERVER_MEDIAUPLOAD_H
#define SERVER_MEDIAUPLOAD_H

#include "server/mediarequesthandler.h"
#include "server/mediauploadtokens.h"
#include "server/multipartformreader.h"

#include <QByteArray>

#include <functional>
#include <memory>

// One upload's body as it arrives: the form's "auth" part (the token), then
// its "file" part (the item). The token is claimed as soon as its part
// ends, so a wrong one stops the body there; a body whose declared length
// leaves more than the school's limit for the item is refused then too,
// before the item is read, and one whose item grows past the limit the
// moment it does. Only the item's bytes up to the limit are held. After a
// refusal the rest of the body is read and dropped when it is declared and
// small, so that a client that sent slightly too much still reads the
// answer instead of a reset; a larger rest is left unread. A refusal keeps
// its reason, in the service's own words, for the log.
class TMediaUpload
{
public:
    static constexpr int maxTokenBytes = 256;
    // Room for the two parts' headers and the delimiters around the item.
    static constexpr qint64 formOverheadBytes = 16 * 1024;
    static constexpr qint64 drainBytes = 64 * 1024;
    static constexpr int formParts = 2;
    // The most any school's limit lets an item hold in memory.
    static constexpr qint64 maxItemBytes = qint64(1) << 30;

    using Claim = std::function<bool(const QByteArray &token, TMediaUploadTokens::Slot &slot)>;
    using Store = std::function<TMediaRequestHandler::Reply(const TMediaUploadTokens::Slot &slot,
                                                            const QByteArray &bytes)>;

    // contentLength: the declared length of the body, or -1.
    TMediaUpload(const QByteArray &contentType, qint64 contentLength, Claim claim, Store store);

    // Takes the next piece of the body; false when no more need be read.
    bool read(const char *data, qint64 size);
    // The answer once the body has ended (complete: it arrived whole) or
    // reading stopped.
    TMediaRequestHandler::Reply finish(bool complete);
    // The refusal decided so far; 0 while there is none.
    int refusal() const { return m_refusal; }
    // Why the upload was refused, with the school and item once the token
    // was claimed; empty while there is no refusal.
    QString refusalReason() const;

private:
    enum class Stage { Token, Item, Done };

    bool partBegins(const TMultipartFormReader::Part &part);
    bool partData(const char *data, qint64 size);
    bool partEnds();
    bool refuse(int status, const QString &reason);
    qint64 itemLimit() const;

    std::unique_ptr<TMultipartFormReader> m_reader;
    qint64 m_contentLength;
    Claim m_claim;
    Store m_store;
    Stage m_stage = Stage::Token;
    int m_partIndex = 0;
    QByteArray m_token;
    TMediaUploadTokens::Slot m_slot;
    QByteArray m_item;
    int m_refusal = 0;
    QString m_reason;
    bool m_claimed = false;
    qint64 m_received = 0;
};

#endif // SERVER_MEDIAUPLOAD_H
