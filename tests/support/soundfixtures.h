#ifndef TESTS_SUPPORT_SOUNDFIXTURES_H
#define TESTS_SUPPORT_SOUNDFIXTURES_H

#include <QByteArray>
#include <QBuffer>
#include <QList>
#include <QString>
#include <QVector>

// Sound files made by the tests: WAV byte by byte, the compressed formats
// through libsndfile, and files as sox writes them.

// A RIFF chunk: id, little-endian length, body (no pad byte added).
QByteArray riffChunk(const char *id, const QByteArray &body);
// The 16-byte format block of a "fmt " chunk.
QByteArray formatBlock(int tag, int channels, int rate, int blockAlign, int bits);
// "RIFF", the length of what follows, "WAVE", then the chunks.
QByteArray riffWave(const QList<QByteArray> &chunks);
// A canonical WAV file of 16-bit samples (full scale 32767).
QByteArray pcm16Wave(const QVector<float> &interleaved, int rate, int channels);

// Little-endian integers of 2, 3 and 4 bytes.
QByteArray le16(int value);
QByteArray le24(int value);
QByteArray le32(quint32 value);
QByteArray floatBytes(float value);

// A sine of the frequency, the same in every channel, interleaved.
QVector<float> sineFrames(int frames, int rate, int channels, double frequency, float amplitude);

// libsndfile's major format and subtype (SF_FORMAT_*) of the file kinds
// the tests write.
enum class SoundFileKind { Flac, Aiff, Vorbis, Opus, Mp3, Wav };
// Writes the frames to the file; false when libsndfile refuses.
bool writeSoundFile(const QString &path, SoundFileKind kind, const QVector<float> &interleaved,
                    int rate, int channels);
// Frames and rate of a file as libsndfile reports them; -1 frames when it
// cannot open the file.
qint64 soundFileFrames(const QString &path, int *rate = nullptr);

// Makes the file with sox from nothing: "sox -n -r <rate> <format>... path
// <effects>...", as in format "-c 1 -b 32 -t wavpcm" and effects "synth 1.0
// square 441 gain -6.02". False with sox's output in error when it fails.
bool soxWrite(const QString &path, int rate, const QString &format, const QString &effects,
              QString *error);
// The samples sox reads from the file, as floats interleaved in the file's
// channels; empty when sox cannot read it.
QVector<float> soxSamples(const QString &path);

// A device over bytes that cannot seek, as a pipe or socket.
class SequentialBuffer : public QBuffer
{
public:
    explicit SequentialBuffer(const QByteArray &bytes);
    bool isSequential() const override { return true; }
};

#endif // TESTS_SUPPORT_SOUNDFIXTURES_H
