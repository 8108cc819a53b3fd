/*
 * Builds the two opening packets of an Ogg Opus stream byte by byte, with numbers in little-endian
 * order on every host. The identification packet comes whole from one static call, while the
 * comment packet grows in m_comments: the constructor lays down the vendor and a count of zero,
 * and addComment appends an entry and raises that count in place. padComments belongs last, since
 * a comment added after it would land behind the zeros.
 */
#include "sound/media/opusheaderpackets.h"

#include <QtEndian>

namespace {

constexpr char headHeaderVersion = 1;
constexpr int headCountOffset = 8;
constexpr int headLacingSize = 255;

void headAppendLe32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void headAppendLe16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

} // namespace

QByteArray TOpusHeaderPackets::identification(const Head &head)
{
    QByteArray packet("OpusHead");
    packet.append(headHeaderVersion);
    packet.append(char(head.channels));
    headAppendLe16(packet, quint16(head.preSkip));
    headAppendLe32(packet, head.inputRate);
    // A negative gain keeps its two's complement bits: -256 goes out as 00 FF.
    headAppendLe16(packet, quint16(head.gain));
    packet.append(char(head.mappingFamily));
    if (head.mappingFamily != 0) {
        packet.append(char(head.streams));
        packet.append(char(head.coupledStreams));
        for (int channel = 0; channel < head.channels; ++channel)
            packet.append(char(head.channelMap.value(channel)));
    }
    return packet;
}

TOpusHeaderPackets::TOpusHeaderPackets(const QByteArray &vendor) : m_comments("OpusTags")
{
    headAppendLe32(m_comments, quint32(vendor.size()));
    m_comments.append(vendor);
    headAppendLe32(m_comments, 0);
}

void TOpusHeaderPackets::addComment(const QByteArray &tag, const QByteArray &value)
{
    const QByteArray comment = tag + '=' + value;
    headAppendLe32(m_comments, quint32(comment.size()));
    m_comments.append(comment);
    // The count follows the vendor text, so its place depends on it: a vendor of 7 bytes puts it
    // at 8 + 4 + 7 = 19.
    const int countAt = headCountOffset + 4 + qFromLittleEndian<qint32>(m_comments.constData() + headCountOffset);
    const quint32 count = qFromLittleEndian<quint32>(m_comments.constData() + countAt) + 1;
    qToLittleEndian(count, m_comments.data() + countAt);
}

void TOpusHeaderPackets::padComments(int amount)
{
    if (amount <= 0)
        return;
    // 100 bytes with an amount of 50 give 405 / 255 = 1, hence a length of 254.
    const int length = (m_comments.size() + amount + headLacingSize) / headLacingSize * headLacingSize - 1;
    m_comments.append(QByteArray(length - m_comments.size(), '\0'));
}
