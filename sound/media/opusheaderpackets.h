#ifndef SOUND_MEDIA_OPUSHEADERPACKETS_H
#define SOUND_MEDIA_OPUSHEADERPACKETS_H

#include <QByteArray>
#include <QVector>

// The two header packets of an Ogg Opus stream: the identification header
// ("OpusHead") and the comment header ("OpusTags").
class TOpusHeaderPackets
{
public:
    // The fields of the identification header.
    struct Head {
        int channels = 0;
        int preSkip = 0;
        quint32 inputRate = 0;
        int gain = 0;
        int mappingFamily = 0;
        int streams = 0;
        int coupledStreams = 0;
        // One entry per channel; written for mapping families other than 0.
        QVector<unsigned char> channelMap;
    };

    // The identification packet: 19 bytes for family 0, else 21 + channels.
    static QByteArray identification(const Head &head);

    // The comment packet starts with the vendor string and no comments.
    explicit TOpusHeaderPackets(const QByteArray &vendor);
    void addComment(const QByteArray &tag, const QByteArray &value);
    // Zero bytes to a length of a multiple of 255 less one, at least amount
    // bytes longer.
    void padComments(int amount);
    const QByteArray &comments() const { return m_comments; }

private:
    QByteArray m_comments;
};

#endif // SOUND_MEDIA_OPUSHEADERPACKETS_H
