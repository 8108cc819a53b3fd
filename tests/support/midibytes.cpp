/*
 * Assembles MIDI files from chunks: an identifier, a 32-bit length and a body, with numbers in
 * big-endian order whatever the machine. The public functions all build on chunk().
 */
#include "support/midibytes.h"

#include <QtEndian>

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray bigEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    // The length counts the body alone, without the eight bytes before it: the body "00 90 3c 40"
    // gives 00 00 00 04.
    return id + bigEndian32(quint32(body.size())) + body;
}

} // namespace

QByteArray midiHeaderChunk(int format, int trackCount, int division)
{
    return chunk("MThd", bigEndian16(quint16(format)) + bigEndian16(quint16(trackCount))
                             + bigEndian16(quint16(division)));
}

QByteArray midiTrackChunk(const char *hexBody)
{
    return midiTrackChunkOf(QByteArray::fromHex(QByteArray(hexBody).replace(' ', "")));
}

QByteArray midiTrackChunkOf(const QByteArray &body)
{
    return chunk("MTrk", body);
}

QByteArray midiFile(int format, int division, const QList<QByteArray> &trackChunks)
{
    // The track count comes from the list, so header and content agree.
    QByteArray bytes = midiHeaderChunk(format, trackChunks.size(), division);
    for (const QByteArray &track : trackChunks)
        bytes += track;
    return bytes;
}
