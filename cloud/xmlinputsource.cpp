/*
 * Serves a byte array as a sequential device whose every read first runs the event loop. The
 * watched result is held by reference and must outlive the source.
 */
#include "cloud/xmlinputsource.h"

#include "core/base/taskresult.h"

#include <QCoreApplication>

#include <cstring>

TXmlInputSource::TXmlInputSource(const QByteArray &body, const TTaskResult &watched,
                                 QEventLoop::ProcessEventsFlags flags, QObject *parent)
    : QIODevice(parent), m_body(body), m_watched(watched), m_flags(flags)
{
    // Unbuffered, so that QIODevice holds back no bytes that atEnd() and bytesAvailable() would
    // miss.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool TXmlInputSource::isStopped() const
{
    return !m_watched.isOk();
}

bool TXmlInputSource::atEnd() const
{
    return isStopped() || m_position >= m_body.size();
}

qint64 TXmlInputSource::bytesAvailable() const
{
    return atEnd() ? 0 : m_body.size() - m_position;
}

qint64 TXmlInputSource::readData(char *data, qint64 maxSize)
{
    ++m_calls;
    // Runs before the end check, so a cancel handled here already stops this piece.
    QCoreApplication::processEvents(m_flags);
    if (atEnd())
        return 0;
    const qint64 size = qMin(qMin(maxSize, charsPerEventPass), m_body.size() - m_position);
    std::memcpy(data, m_body.constData() + m_position, size_t(size));
    m_position += size;
    return size;
}

qint64 TXmlInputSource::writeData(const char *, qint64)
{
    return -1;
}
