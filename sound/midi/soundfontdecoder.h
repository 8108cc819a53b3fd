#ifndef SOUND_MIDI_SOUNDFONTDECODER_H
#define SOUND_MIDI_SOUNDFONTDECODER_H

#include <QByteArray>
#include <QString>

class QIODevice;

// Turns a sound font whose samples are packed as Ogg Vorbis (the .sf3
// form, version 3) into the plain form (version 2.01) with 16-bit samples,
// which FluidSynth loads without decoding anything. Everything but the
// samples and their headers is copied as it is.
class TSoundFontDecoder
{
public:
    // The plain form counts in 32 bits; a decoding that grows past this is
    // refused rather than written.
    static constexpr qint64 MaxDecodedBytes = qint64(1) << 30;

    explicit TSoundFontDecoder(qint64 maxDecodedBytes = MaxDecodedBytes);

    // Whether the bytes begin a sound font with packed samples; the head of
    // the file is enough.
    static bool isPacked(const QByteArray &head);

    // Writes the plain form of the source to the device, which must be able
    // to seek; false with the reason in errorText().
    bool decode(const QByteArray &source, QIODevice &target);
    const QString &errorText() const { return m_errorText; }
    // Where the sample data lies in what was written.
    qint64 sampleDataOffset() const { return m_sampleDataOffset; }
    qint64 sampleDataLength() const { return m_sampleDataLength; }

private:
    bool fail(const QString &reason);

    qint64 m_maxDecodedBytes;
    QString m_errorText;
    qint64 m_sampleDataOffset = 0;
    qint64 m_sampleDataLength = 0;
};

#endif // SOUND_MIDI_SOUNDFONTDECODER_H
