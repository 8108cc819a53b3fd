/*
 * Loads a recording together with the text labels that say what it holds. load() finds both files
 * by track name, parses the labels, then reads the samples, and accepts the pair only if their
 * sample rates agree. readWavMono() needs no labels and can be used by itself.
 */
#include "labelledtrack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>

#include <sndfile.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kCentsPerSemitone = 100.0;
constexpr int kNoteFields = 7;
constexpr int kLowestMidi = 0;
constexpr int kHighestMidi = 127;

// Lets unique_ptr close the handle on every way out of readWavMono().
struct SndfileCloser
{
    void operator()(SNDFILE *file) const { sf_close(file); }
};

bool toDouble(const QByteArray &field, double &value)
{
    bool ok = false;
    value = field.toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

// The vibrato is a sine counted from the onset. With midi 69, 50 cents, 5 Hz and phase 0, the time
// 0.05 s after the onset is a quarter turn and gives 69.5.
double LabelledNote::pitchAt(double seconds) const
{
    return double(midi)
        + vibratoCents / kCentsPerSemitone * std::sin(kTwoPi * vibratoHz * (seconds - onset) + vibratoPhase);
}

QString LabelledTrack::folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" KORVEL_LABELLED_AUDIO_DIR);
}

QStringList LabelledTrack::names(const QString &prefix)
{
    QStringList found;
    const QStringList files = QDir(folder()).entryList({prefix + QStringLiteral("*.labels")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        found.append(file.chopped(int(qstrlen(".labels"))));
    return found;
}

// Fields are replaced as the load proceeds, so after an error text they may be partly new; use
// them only after an empty return.
QString LabelledTrack::load(const QString &trackName)
{
    name = trackName;
    const QDir dir(folder());
    QFile labelFile(dir.filePath(trackName + QStringLiteral(".labels")));
    if (!labelFile.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open %1").arg(labelFile.fileName());
    if (!parseLabels(labelFile.readAll()))
        return QStringLiteral("bad labels in %1").arg(labelFile.fileName());
    int wavRate = 0;
    const QString error = readWavMono(dir.filePath(trackName + QStringLiteral(".wav")), samples, wavRate);
    if (!error.isEmpty())
        return error;
    // The rate kept is the labelled one, so it must hold for the samples too, or label times would
    // point at the wrong samples.
    if (wavRate != rate)
        return QStringLiteral("%1 is at %2 Hz, labelled %3").arg(trackName).arg(wavRate).arg(rate);
    return QString();
}

bool LabelledTrack::parseLabels(const QByteArray &text)
{
    kind.clear();
    rate = 0;
    notes.clear();
    claps.clear();
    clapLevels.clear();
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        // simplified() trims the line and folds runs of white space, so tabs and carriage returns
        // do not matter. A blank line still gives one empty field, which keeps first() valid.
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QByteArray &key = fields.first();
        if (key.isEmpty())
            continue;
        if (key == "class" && fields.size() == 2) {
            kind = QString::fromUtf8(fields[1]);
        } else if (key == "rate" && fields.size() == 2) {
            bool ok = false;
            rate = fields[1].toInt(&ok);
            if (!ok || rate <= 0)
                return false;
        } else if (key == "note" && fields.size() == kNoteFields) {
            // Fields run onset, offset, midi, vibrato Hz, cents, phase: "note 0.5 1.5 69 5 30 0"
            // is an A4 held for one second.
            LabelledNote note;
            bool ok = false;
            note.midi = fields[3].toInt(&ok);
            if (!ok || note.midi < kLowestMidi || note.midi > kHighestMidi || !toDouble(fields[1], note.onset)
                || !toDouble(fields[2], note.offset) || !toDouble(fields[4], note.vibratoHz)
                || !toDouble(fields[5], note.vibratoCents) || !toDouble(fields[6], note.vibratoPhase)
                || note.offset < note.onset)
                return false;
            notes.append(note);
        } else if (key == "clap" && fields.size() == 3) {
            double start = 0.0;
            double level = 0.0;
            if (!toDouble(fields[1], start) || !toDouble(fields[2], level))
                return false;
            // Both lists grow together, so one index serves a clap's time and its level.
            claps.append(start);
            clapLevels.append(level);
        } else {
            return false;
        }
    }
    // A text without a rate line fails even if its other lines are good.
    return rate > 0;
}

QString readWavMono(const QString &path, QVector<float> &samples, int &rate)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file)
        return QStringLiteral("cannot read %1: %2").arg(path, QString::fromUtf8(sf_strerror(nullptr)));
    // The buffer is sized with an int, so frames times channels must fit one; for stereo the limit
    // is 1073741823 frames.
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0 || info.frames > std::numeric_limits<int>::max() / info.channels)
        return QStringLiteral("%1 has no usable samples").arg(path);
    rate = info.samplerate;
    if (info.channels == 1) {
        samples.resize(int(info.frames));
        // Shrinks to the frames really read, which may be fewer than the header promised.
        samples.resize(int(sf_readf_float(file.get(), samples.data(), info.frames)));
        return QString();
    }
    QVector<float> interleaved(int(info.frames) * info.channels);
    const int frames = int(sf_readf_float(file.get(), interleaved.data(), info.frames));
    samples.resize(frames);
    const float *in = interleaved.constData();
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < info.channels; ++c)
            sum += in[i * info.channels + c];
        // The mean keeps the mix within the channels' range: 0.5 and -0.1 give 0.2.
        samples[i] = sum / float(info.channels);
    }
    return QString();
}
