/*
 * Supplies the bytes of the test media and puts items made from them into a library. Scores and
 * the MIDI file are read from paths relative to the application's directory, while the recording
 * is synthesised as float samples, handed to a raw source and encoded to Opus in memory. A file
 * that cannot be opened and an encoding that fails both come back as an empty byte array, without
 * an error text. Files are read anew on each call; the encoded recording is kept for the rest of
 * the process.
 */
#include "support/librarymedia.h"

#include "core/base/taskresult.h"
#include "data/content/contentfile.h"
#include "sound/media/opusencoder.h"
#include "sound/media/rawsource.h"
#include "support/memorycontentstore.h"
#include "support/renderednotes.h"
#include "support/samplecontentlibrary.h"
#include "support/testtones.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QVector>

#include <algorithm>

namespace librarymedia {

namespace {

constexpr int toneChannels = 2;
constexpr float toneLevel = 0.4F;
constexpr float rightChannelScale = 0.5F;
constexpr int msPerSecond = 1000;
// Fade in and out over 5 ms, so that each tone starts without a click.
constexpr int fadeMs = 5;

QString sourcePath(const QString &name)
{
    return QCoreApplication::applicationDirPath()
        + QStringLiteral("/" KORVEL_LIBRARY_MEDIA_SOURCE_DIR "/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QVector<float> toneFrames()
{
    // The rate divides to exactly 48 frames a millisecond, so 12000 ms make 576000 frames, and a
    // note of 800 ms makes 38400.
    const int frames = toneLengthMs * (toneRate / msPerSecond);
    const int noteFrames = toneNoteMs * (toneRate / msPerSecond);
    const int fadeFrames = fadeMs * (toneRate / msPerSecond);
    // Starting from zeros leaves the 200 ms after each note silent, as the loop writes the note's
    // frames and nothing after them.
    QVector<float> interleaved(frames * toneChannels, 0.0F);
    for (int second = 0; second < toneLengthMs / msPerSecond; ++second) {
        const int midi = toneFirstNote + second;
        const auto hz = float(renderednotes::midiNoteHz(midi));
        const QVector<float> tone =
            testtones::harmonicTone(hz, {toneLevel, toneLevel / 3, toneLevel / 6}, toneRate, noteFrames);
        const int start = second * toneRate;
        for (int i = 0; i < noteFrames; ++i) {
            // The smallest of the distance from the start, the distance from the end and 240 gives
            // the gain: frame 0 and the last frame get 0, frame 120 gets 0.5, and from frame 240
            // the gain stays at 1 until the fade out.
            const float fade = float(std::min({i, noteFrames - 1 - i, fadeFrames})) / fadeFrames;
            interleaved[(start + i) * toneChannels] = tone.at(i) * fade;
            interleaved[(start + i) * toneChannels + 1] = tone.at(i) * fade * rightChannelScale;
        }
    }
    return interleaved;
}

} // namespace

QByteArray choraleMusicXml()
{
    return readAll(sourcePath(QStringLiteral("chorale-g-major.musicxml")));
}

QByteArray waltzMusicXml()
{
    return readAll(sourcePath(QStringLiteral("waltz-three-four.musicxml")));
}

QByteArray toneRecordingOpus()
{
    static QByteArray encoded;
    // A failed encoding leaves the cache empty, so the next call tries again.
    if (!encoded.isEmpty())
        return encoded;
    TRawSource source(toneFrames(), toneRate, toneChannels, nullptr);
    TTaskResult result;
    if (!source.open(result))
        return QByteArray();
    QBuffer output;
    TOpusEncoder encoder(&output, &source);
    if (!encoder.run(result))
        return QByteArray();
    encoded = output.data();
    return encoded;
}

QByteArray folkTuneMidi()
{
    return readAll(QCoreApplication::applicationDirPath()
                   + QStringLiteral("/" KORVEL_LIBRARY_MEDIA_MIDI_FILE));
}

TContentFile *addItem(SampleContentLibrary &library, MemoryContentStore &store, int fileNum,
                      int kind, const QString &title, int extractNum, const QByteArray &bytes,
                      int length)
{
    TContentFile *file = library.addFile(fileNum, kind, title, extractNum, length);
    // The store's key for the bytes is what ties the item to its content.
    file->UUID = store.add(bytes);
    return file;
}

} // namespace librarymedia
