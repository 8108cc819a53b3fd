#ifndef SERVER_MULTIPARTFORMREADER_H
#define SERVER_MULTIPARTFORMREADER_H

#include <QByteArray>
#include <QString>

#include <functional>

// Reads a multipart/form-data body as it arrives, piece by piece, and hands
// each part's name, file name and bytes on without keeping the bytes: only
// a delimiter's length of a part's data and one part's header block are
// ever held. Everything it keeps is bounded: the preamble, each header line,
// each header block, the headers of a part, the number of parts, the
// padding after a delimiter and the epilogue. How much data a part may
// carry is the receiver's to decide, by stopping the read.
class TMultipartFormReader
{
public:
    static constexpr int maxBoundaryLength = 70;
    static constexpr int maxPreambleBytes = 1024;
    static constexpr int maxHeaderBlockBytes = 8192;
    static constexpr int maxHeaderLines = 16;
    static constexpr int maxPaddingBytes = 64;
    static constexpr int maxEpilogueBytes = 1024;
    static constexpr int defaultMaxParts = 8;

    struct Part
    {
        QString name;
        QString fileName;
        bool hasFileName = false;
    };

    // Each returns false to stop the read; the reader then stays stopped.
    struct Receiver
    {
        std::function<bool(const Part &part)> partBegins;
        std::function<bool(const char *data, qint64 size)> partData;
        std::function<bool()> partEnds;
    };

    // The boundary of a Content-Type header value; empty when the type is
    // not multipart/form-data or its boundary is missing or not one that
    // RFC 2046 allows.
    static QByteArray boundaryOf(const QByteArray &contentType);

    TMultipartFormReader(const QByteArray &boundary, Receiver receiver,
                         int maxParts = defaultMaxParts);

    // Takes the next piece of the body; false once the body is malformed or
    // the receiver stopped (error() tells which).
    bool read(const char *data, qint64 size);
    // The body has ended: true when its closing delimiter was read.
    bool finish();
    bool isComplete() const { return m_state == State::Epilogue; }
    // Empty while nothing went wrong; "stopped" when the receiver stopped.
    const QString &error() const { return m_error; }
    bool stoppedByReceiver() const { return m_stopped; }

private:
    enum class State { Preamble, AfterDelimiter, Headers, Body, Epilogue, Failed };

    bool readPreamble();
    bool readAfterDelimiter();
    bool readHeaders();
    bool readBody();
    bool readEpilogue();
    bool parseHeaders(const QByteArray &block, Part &part);
    bool fail(const QString &message);
    bool stop();

    QByteArray m_firstDelimiter;
    QByteArray m_delimiter;
    Receiver m_receiver;
    int m_maxParts;
    int m_parts = 0;
    State m_state = State::Preamble;
    QByteArray m_pending;
    qint64 m_epilogueBytes = 0;
    QString m_error;
    bool m_stopped = false;
};

#endif // SERVER_MULTIPARTFORMREADER_H
