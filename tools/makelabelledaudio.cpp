// Makes the labelled audio on which the pitch and clap recognition is
// measured: WAV files with a label file beside each, the same for the same
// seed.
//
//   makelabelledaudio <sound font> <output folder> <seed>
//
// Three kinds of track, each at 44100 and 48000 Hz:
//   voice-<rate>-<n>      voice-like tones: a fundamental with 6 to 12
//                         harmonics of falling, jittered amplitudes and random
//                         phases, vibrato, soft attack and release, breath
//                         noise;
//   <instrument>-<rate>   notes of General MIDI instruments played by
//                         FluidSynth from the sound font, each retuned to
//                         sound at its key (some samples are off pitch);
//   claps-<rate>-<n>      noise bursts over quiet background noise;
//   <source>-<rate>-<n>   square-, saw- and pulse-like sources through two
//                         formant resonators, vibrato of up to 30 cents,
//                         background noise 10 to 30 dB below the voice;
//   lowreverb-<rate>-<n>  low voices (MIDI 36..52) of those sources in a
//                         reverberant room, with noise;
//   <instrument>-<rate>   further General MIDI wind, string and voice
//                         programs across their ranges;
//   clicks-<kind>-<rate>  band-limited claps (300..3000 Hz), claps in noise,
//                         woodblock runs at 8 hits a second, soft hits after
//                         loud ones, sung notes with consonant onsets and
//                         steady noise (the last two without claps).
// The label file <track>.labels has one item a line, times in seconds:
//   class <name>
//   rate <samples per second>
//   note <onset> <offset> <midi> <vibrato Hz> <vibrato cents> <vibrato phase>
//       the exact pitch at time t is midi + cents / 100 *
//       sin(2 pi Hz (t - onset) + phase); rendered notes have no vibrato;
//   clap <start> <peak level>

#include "support/renderednotes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <QVector>

#include <fluidsynth.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
const int kRates[] = {44100, 48000};
constexpr int kVoiceTracksPerRate = 4;
constexpr int kNotesPerTrack = 12;
constexpr int kClapTracksPerRate = 2;
constexpr int kClapsPerTrack = 24;
constexpr int kLowestNote = 36;
constexpr int kHighestNote = 84;
constexpr double kLeadIn = 0.3;
constexpr double kTail = 0.5;
constexpr int kBlockFrames = 512;

struct Instrument
{
    const char *name;
    int program; // General MIDI, 0-based
    int low;
    int high;
};

// Each within its range inside 36..84.
const Instrument kInstruments[] = {
    {"choir-aahs", 52, 48, 79}, {"voice-oohs", 53, 48, 79}, {"clarinet", 71, 50, 84},
    {"flute", 73, 60, 84},      {"violin", 40, 55, 84},     {"cello", 42, 36, 69},
    {"trumpet", 56, 54, 82},
};

// Made after the tracks above, so that theirs stay as they were.
const Instrument kMoreInstruments[] = {
    {"oboe", 68, 58, 84}, {"viola", 41, 48, 79}, {"bassoon", 70, 36, 65}, {"alto-sax", 65, 49, 80},
};

// Draws from the seed alone, the same on every machine.
class Draw
{
public:
    explicit Draw(quint32 seed)
        : m_engine(seed)
    {}
    double uniform() { return double(m_engine()) / 4294967296.0; }
    double between(double a, double b) { return a + (b - a) * uniform(); }
    int integer(int a, int b) { return a + int(uniform() * double(b - a + 1)); }
    double gaussian()
    {
        const double u1 = std::max(uniform(), 1e-12);
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(kTwoPi * uniform());
    }

private:
    std::mt19937 m_engine;
};

struct Note
{
    double onset = 0.0;
    double offset = 0.0;
    int midi = 0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoPhase = 0.0;
};

double noteHz(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Notes of 0.4 to 1.5 s with gaps of 0.15 to 0.6 s.
QVector<Note> drawNotes(Draw &draw, int low, int high)
{
    QVector<Note> notes;
    double t = kLeadIn;
    for (int i = 0; i < kNotesPerTrack; ++i) {
        Note note;
        note.onset = t;
        note.offset = t + draw.between(0.4, 1.5);
        note.midi = draw.integer(low, high);
        notes.append(note);
        t = note.offset + draw.between(0.15, 0.6);
    }
    return notes;
}

bool writeTrack(const QString &folder, const QString &name, int rate, const QVector<float> &samples,
                const QString &labels)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name + QStringLiteral(".wav")));
    SNDFILE *file = sf_open(path.constData(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "makelabelledaudio: cannot write %s: %s\n", path.constData(), sf_strerror(nullptr));
        return false;
    }
    // Overlapping bursts may sum past full scale: clip them rather than let
    // the 16-bit conversion wrap them round to the other sign.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const sf_count_t written = sf_writef_float(file, samples.constData(), samples.size());
    sf_close(file);
    QFile labelFile(QDir(folder).filePath(name + QStringLiteral(".labels")));
    if (written != samples.size() || !labelFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "makelabelledaudio: cannot write %s\n", qPrintable(labelFile.fileName()));
        return false;
    }
    return labelFile.write(labels.toUtf8()) == labels.toUtf8().size();
}

QString header(const QString &kind, int rate)
{
    return QStringLiteral("class %1\nrate %2\n").arg(kind).arg(rate);
}

QString noteLine(const Note &note)
{
    return QStringLiteral("note %1 %2 %3 %4 %5 %6\n")
        .arg(note.onset, 0, 'f', 6)
        .arg(note.offset, 0, 'f', 6)
        .arg(note.midi)
        .arg(note.vibratoHz, 0, 'f', 6)
        .arg(note.vibratoCents, 0, 'f', 6)
        .arg(note.vibratoPhase, 0, 'f', 6);
}

// One voice-like note added into the track, with its breath noise.
void addVoiceNote(QVector<float> &track, int rate, const Note &note, Draw &draw)
{
    const int harmonics = draw.integer(6, 12);
    QVector<double> amplitudes;
    QVector<double> phases;
    const double rolloff = draw.between(0.8, 1.6);
    for (int h = 1; h <= harmonics; ++h) {
        amplitudes.append(std::pow(double(h), -rolloff) * draw.between(0.6, 1.4));
        phases.append(draw.between(0.0, kTwoPi));
    }
    double norm = 0.0;
    for (double a : amplitudes)
        norm += a;
    const double level = draw.between(0.2, 0.6) / norm;
    const double attack = draw.between(0.02, 0.06);
    const double release = draw.between(0.02, 0.06);
    const double snrDb = draw.between(15.0, 30.0);
    double rmsSquare = 0.0;
    for (double a : amplitudes)
        rmsSquare += 0.5 * a * a * level * level;
    const double noiseLevel = std::sqrt(rmsSquare) * std::pow(10.0, -snrDb / 20.0);

    const int first = int(note.onset * rate);
    const int last = std::min(int(note.offset * rate), track.size());
    const double nyquist = 0.5 * rate;
    double phase = 0.0;
    for (int i = first; i < last; ++i) {
        const double t = double(i) / rate;
        const double since = t - note.onset;
        const double midi = note.midi
            + note.vibratoCents / 100.0 * std::sin(kTwoPi * note.vibratoHz * since + note.vibratoPhase);
        const double f0 = noteHz(midi);
        phase += kTwoPi * f0 / rate;
        const double envelope = std::min({1.0, since / attack, (note.offset - t) / release});
        double value = 0.0;
        for (int h = 0; h < harmonics; ++h) {
            if (f0 * (h + 1) < nyquist)
                value += amplitudes[h] * std::sin(phase * (h + 1) + phases[h]);
        }
        track[i] += float(envelope * (level * value + noiseLevel * draw.gaussian()));
    }
}

bool makeVoiceTracks(const QString &folder, Draw &draw)
{
    for (int rate : kRates) {
        for (int n = 0; n < kVoiceTracksPerRate; ++n) {
            QVector<Note> notes = drawNotes(draw, kLowestNote, kHighestNote);
            const int length = int((notes.last().offset + kTail) * rate);
            QVector<float> track(length, 0.0f);
            QString labels = header(QStringLiteral("voice"), rate);
            for (Note &note : notes) {
                note.vibratoHz = draw.between(4.5, 6.5);
                note.vibratoCents = draw.between(20.0, 60.0);
                note.vibratoPhase = draw.between(0.0, kTwoPi);
                addVoiceNote(track, rate, note, draw);
                labels += noteLine(note);
            }
            const QString name = QStringLiteral("voice-%1-%2").arg(rate).arg(n);
            if (!writeTrack(folder, name, rate, track, labels))
                return false;
        }
    }
    return true;
}

struct SynthDeleter
{
    void operator()(fluid_synth_t *synth) const { delete_fluid_synth(synth); }
};
struct SettingsDeleter
{
    void operator()(fluid_settings_t *settings) const { delete_fluid_settings(settings); }
};

// Renders until the given time; the mono track is the mean of both sides.
void renderUntil(fluid_synth_t *synth, QVector<float> &track, int rate, double seconds)
{
    const int end = int(seconds * rate);
    float left[kBlockFrames];
    float right[kBlockFrames];
    while (track.size() < end) {
        const int frames = std::min(kBlockFrames, end - track.size());
        fluid_synth_write_float(synth, frames, left, 0, 1, right, 0, 1);
        for (int i = 0; i < frames; ++i)
            track.append(0.5f * (left[i] + right[i]));
    }
}

// The sounding pitch of a note is measured on windows of its held part.
constexpr double kSettleSeconds = 0.1;
constexpr double kPitchHopSeconds = 0.05;
constexpr double kCentsPerOctave = 1200.0;
constexpr double kCentsPerSemitone = 100.0;

// How many cents a rendered note sounds above its key: the median of the
// fundamentals found within a semitone of the key on windows of the held
// part; 0 when no window finds one.
double soundingCents(const QVector<float> &sound, int rate, int midi)
{
    const double hz = noteHz(midi);
    const double semitone = std::pow(2.0, 1.0 / 12.0);
    QVector<double> cents;
    const int hop = int(kPitchHopSeconds * rate);
    for (int start = int(kSettleSeconds * rate); start < sound.size(); start += hop) {
        const double found = renderednotes::fundamentalHz(sound, start, rate, hz / semitone, hz * semitone);
        if (found > 0.0)
            cents.append(kCentsPerOctave * std::log2(found / hz));
    }
    if (cents.isEmpty())
        return 0.0;
    std::sort(cents.begin(), cents.end());
    return cents[cents.size() / 2];
}

// Some sound-font samples are recorded off pitch (the choir's by up to 40
// cents, key by key), so a rendered note need not sound at its key. Each
// note is first played alone on a channel of its own, and its measured
// offset is what its key's tuning takes away when the track plays it.
QVector<double> renderedOffsets(fluid_synth_t *synth, int program, const QVector<Note> &notes,
                                const QVector<int> &velocities, int rate)
{
    constexpr int kProbeChannel = 1;
    fluid_synth_program_change(synth, kProbeChannel, program);
    QVector<double> offsets;
    for (int i = 0; i < notes.size(); ++i) {
        QVector<float> sound;
        fluid_synth_noteon(synth, kProbeChannel, notes[i].midi, velocities[i]);
        renderUntil(synth, sound, rate, notes[i].offset - notes[i].onset);
        fluid_synth_all_sounds_off(synth, kProbeChannel);
        offsets.append(soundingCents(sound, rate, notes[i].midi));
    }
    return offsets;
}

template <size_t Count>
bool makeInstrumentTracks(const QString &soundFont, const QString &folder, Draw &draw,
                          const Instrument (&instruments)[Count])
{
    int index = 0;
    for (const Instrument &instrument : instruments) {
        // The instruments take turns at the two rates.
        const int rate = kRates[index++ % 2];
        std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
        if (!synth || fluid_synth_sfload(synth.get(), QFile::encodeName(soundFont).constData(), 1) == FLUID_FAILED) {
            std::fprintf(stderr, "makelabelledaudio: cannot load %s\n", qPrintable(soundFont));
            return false;
        }
        const QVector<Note> notes = drawNotes(draw, instrument.low, instrument.high);
        QVector<int> velocities;
        for (int i = 0; i < notes.size(); ++i)
            velocities.append(draw.integer(70, 110));
        const QVector<double> offsets = renderedOffsets(synth.get(), instrument.program, notes, velocities, rate);
        fluid_synth_program_change(synth.get(), 0, instrument.program);
        // The track's channel plays through one tuning (bank 0, program 0),
        // equal-tempered until a note retunes its key.
        fluid_synth_activate_key_tuning(synth.get(), 0, 0, "retuned", nullptr, 0);
        fluid_synth_activate_tuning(synth.get(), 0, 0, 0, 0);
        QVector<float> track;
        QString labels = header(QString::fromLatin1(instrument.name), rate);
        for (int i = 0; i < notes.size(); ++i) {
            const Note &note = notes[i];
            renderUntil(synth.get(), track, rate, note.onset);
            // Sounding notes keep their tuning; this one starts at its key.
            const double cents = kCentsPerSemitone * note.midi - offsets[i];
            fluid_synth_tune_notes(synth.get(), 0, 0, 1, &note.midi, &cents, 0);
            fluid_synth_noteon(synth.get(), 0, note.midi, velocities[i]);
            renderUntil(synth.get(), track, rate, note.offset);
            fluid_synth_noteoff(synth.get(), 0, note.midi);
            labels += noteLine(note);
        }
        renderUntil(synth.get(), track, rate, notes.last().offset + kTail);
        // FluidSynth plays softly; every track is brought to the same peak.
        float peak = 0.0f;
        for (float v : track)
            peak = std::max(peak, std::fabs(v));
        for (float &v : track)
            v *= peak > 0.0f ? 0.5f / peak : 1.0f;
        const QString name = QStringLiteral("%1-%2").arg(QString::fromLatin1(instrument.name)).arg(rate);
        if (!writeTrack(folder, name, rate, track, labels))
            return false;
    }
    return true;
}

// Bursts of 2 to 5 ms attack and 30 to 80 ms decay, their levels spread
// over 20 dB, 150 to 800 ms apart.
bool makeClapTracks(const QString &folder, Draw &draw)
{
    constexpr double kBackground = 0.002;
    // Claps are the loudest sound a microphone set for singing takes.
    constexpr double kLoudest = 0.9;
    for (int rate : kRates) {
        for (int n = 0; n < kClapTracksPerRate; ++n) {
            QVector<double> starts;
            double t = kLeadIn;
            for (int i = 0; i < kClapsPerTrack; ++i) {
                starts.append(t);
                t += draw.between(0.15, 0.8);
            }
            const int length = int((t + kTail) * rate);
            QVector<float> track(length);
            for (float &v : track)
                v = float(kBackground * draw.gaussian());
            QString labels = header(QStringLiteral("claps"), rate);
            for (double start : starts) {
                const double attack = draw.between(0.002, 0.005);
                const double decay = draw.between(0.03, 0.08);
                const double level = kLoudest * std::pow(10.0, -draw.between(0.0, 20.0) / 20.0);
                const int first = int(start * rate);
                const int last = std::min(length, first + int((attack + 6.0 * decay) * rate));
                for (int i = first; i < last; ++i) {
                    const double since = double(i - first) / rate;
                    const double envelope = since < attack ? since / attack : std::exp(-(since - attack) / decay);
                    track[i] += float(level * envelope * draw.between(-1.0, 1.0));
                }
                labels += QStringLiteral("clap %1 %2\n").arg(start, 0, 'f', 6).arg(level, 0, 'f', 6);
            }
            const QString name = QStringLiteral("claps-%1-%2").arg(rate).arg(n);
            if (!writeTrack(folder, name, rate, track, labels))
                return false;
        }
    }
    return true;
}


// The voice sources: harmonic amplitudes of a square wave (odd harmonics),
// a sawtooth (all) and a pulse of the given duty cycle.
enum class Source { Square, Saw, Pulse };

const char *sourceName(Source source)
{
    switch (source) {
    case Source::Square:
        return "square";
    case Source::Saw:
        return "saw";
    case Source::Pulse:
        return "pulse";
    }
    return "";
}

double harmonicAmplitude(Source source, int k, double duty)
{
    switch (source) {
    case Source::Square:
        return k % 2 == 1 ? 1.0 / k : 0.0;
    case Source::Saw:
        return 1.0 / k;
    case Source::Pulse:
        return std::sin(kTwoPi * 0.5 * k * duty) / k;
    }
    return 0.0;
}

// A resonator of unit gain at 0 Hz: a formant of the vocal tract.
class Resonator
{
public:
    Resonator(double hz, double bandwidth, int rate)
    {
        const double r = std::exp(-kTwoPi * 0.5 * bandwidth / rate);
        m_b = 2.0 * r * std::cos(kTwoPi * hz / rate);
        m_c = -r * r;
        m_a = 1.0 - m_b - m_c;
    }
    double operator()(double x)
    {
        const double y = m_a * x + m_b * m_y1 + m_c * m_y2;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_a = 0.0;
    double m_b = 0.0;
    double m_c = 0.0;
    double m_y1 = 0.0;
    double m_y2 = 0.0;
};

constexpr double kHighestPartialHz = 10000.0;

// One note of a source through two formants, added into the track without
// noise; returns the root-mean-square level of what it added.
double addFormantNote(QVector<float> &track, int rate, const Note &note, Source source, Draw &draw)
{
    const double duty = draw.between(0.15, 0.35);
    Resonator first(draw.between(300.0, 800.0), draw.between(60.0, 120.0), rate);
    Resonator second(draw.between(900.0, 2500.0), draw.between(80.0, 160.0), rate);
    const double attack = draw.between(0.02, 0.06);
    const double release = draw.between(0.02, 0.06);
    const int firstSample = int(note.onset * rate);
    const int lastSample = std::min(int(note.offset * rate), track.size());
    QVector<double> voice;
    double phase = 0.0;
    const double highest = std::min(kHighestPartialHz, 0.45 * rate);
    for (int i = firstSample; i < lastSample; ++i) {
        const double t = double(i) / rate;
        const double since = t - note.onset;
        const double midi = note.midi
            + note.vibratoCents / 100.0 * std::sin(kTwoPi * note.vibratoHz * since + note.vibratoPhase);
        const double f0 = noteHz(midi);
        phase = std::fmod(phase + kTwoPi * f0 / rate, kTwoPi);
        // sin(k phase) by the recurrence s(k) = 2 cos(phase) s(k-1) - s(k-2).
        const double twoCos = 2.0 * std::cos(phase);
        double previous = 0.0;
        double current = std::sin(phase);
        double value = 0.0;
        for (int k = 1; k * f0 < highest; ++k) {
            value += harmonicAmplitude(source, k, duty) * current;
            const double next = twoCos * current - previous;
            previous = current;
            current = next;
        }
        const double envelope = std::min({1.0, since / attack, (note.offset - t) / release});
        voice.append(envelope * second(first(value)));
    }
    double sumSquares = 0.0;
    for (double v : voice)
        sumSquares += v * v;
    const double rms = voice.isEmpty() ? 0.0 : std::sqrt(sumSquares / voice.size());
    const double gain = rms > 0.0 ? draw.between(0.05, 0.2) / rms : 0.0;
    for (int i = 0; i < voice.size(); ++i)
        track[firstSample + i] += float(gain * voice[i]);
    return rms * gain;
}

void addNoise(QVector<float> &track, double rms, Draw &draw)
{
    for (float &v : track)
        v += float(rms * draw.gaussian());
}

// A small room: four parallel feedback combs and two all-passes, mixed with
// the dry sound.
void addReverb(QVector<float> &track, int rate, double seconds, double wet)
{
    const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    const double allPassMs[] = {5.0, 1.7};
    constexpr double kAllPassGain = 0.7;
    QVector<double> sum(track.size(), 0.0);
    for (double ms : combMs) {
        const int delay = int(ms * rate / 1000.0);
        // Each pass round the loop falls by 60 dB over the reverberation time.
        const double feedback = std::pow(10.0, -3.0 * ms / 1000.0 / seconds);
        QVector<double> line(track.size(), 0.0);
        for (int i = 0; i < track.size(); ++i) {
            line[i] = track[i] + (i >= delay ? feedback * line[i - delay] : 0.0);
            sum[i] += line[i] / 4.0;
        }
    }
    for (double ms : allPassMs) {
        const int delay = int(ms * rate / 1000.0);
        QVector<double> out(sum.size(), 0.0);
        for (int i = 0; i < sum.size(); ++i) {
            const double delayedIn = i >= delay ? sum[i - delay] : 0.0;
            const double delayedOut = i >= delay ? out[i - delay] : 0.0;
            out[i] = -kAllPassGain * sum[i] + delayedIn + kAllPassGain * delayedOut;
        }
        sum = out;
    }
    for (int i = 0; i < track.size(); ++i)
        track[i] = float((1.0 - wet) * track[i] + wet * sum[i]);
}

constexpr int kFormantTracksPerRate = 2;
constexpr int kFormantLowest = 40;
constexpr int kFormantHighest = 84;
constexpr int kLowVoiceLowest = 36;
constexpr int kLowVoiceHighest = 52;

// Sings the notes with vibrato through the formants, adds their label
// lines and gives the level of the softest.
double addFormantNotes(QVector<float> &track, int rate, QVector<Note> &notes, Source source,
                       Draw &draw, QString &labels)
{
    double level = 1.0;
    for (Note &note : notes) {
        note.vibratoHz = draw.between(4.5, 6.5);
        note.vibratoCents = draw.between(10.0, 30.0);
        note.vibratoPhase = draw.between(0.0, kTwoPi);
        level = std::min(level, addFormantNote(track, rate, note, source, draw));
        labels += noteLine(note);
    }
    return level;
}

// Voices of the three sources, then low voices in a room; noise over the
// whole track at 10 to 30 dB below the softest note.
bool makeFormantTracks(const QString &folder, Draw &draw)
{
    for (int rate : kRates) {
        for (Source source : {Source::Square, Source::Saw, Source::Pulse}) {
            for (int n = 0; n < kFormantTracksPerRate; ++n) {
                QVector<Note> notes = drawNotes(draw, kFormantLowest, kFormantHighest);
                QVector<float> track(int((notes.last().offset + kTail) * rate), 0.0f);
                const QString kind = QString::fromLatin1(sourceName(source));
                QString labels = header(kind, rate);
                const double level = addFormantNotes(track, rate, notes, source, draw, labels);
                addNoise(track, level * std::pow(10.0, -draw.between(10.0, 30.0) / 20.0), draw);
                if (!writeTrack(folder, QStringLiteral("%1-%2-%3").arg(kind).arg(rate).arg(n), rate, track, labels))
                    return false;
            }
        }
        for (int n = 0; n < kFormantTracksPerRate; ++n) {
            QVector<Note> notes = drawNotes(draw, kLowVoiceLowest, kLowVoiceHighest);
            QVector<float> track(int((notes.last().offset + kTail) * rate), 0.0f);
            QString labels = header(QStringLiteral("lowreverb"), rate);
            const Source source = n % 2 == 0 ? Source::Square : Source::Saw;
            const double level = addFormantNotes(track, rate, notes, source, draw, labels);
            addReverb(track, rate, draw.between(0.3, 0.8), draw.between(0.25, 0.45));
            addNoise(track, level * std::pow(10.0, -draw.between(10.0, 30.0) / 20.0), draw);
            if (!writeTrack(folder, QStringLiteral("lowreverb-%1-%2").arg(rate).arg(n), rate, track, labels))
                return false;
        }
    }
    return true;
}

// A decaying burst added into the track: white noise, or noise through a
// band of 300 to 3000 Hz.
void addBurst(QVector<float> &track, int rate, double start, double level, bool bandLimited, Draw &draw)
{
    const double attack = draw.between(0.002, 0.005);
    const double decay = draw.between(0.03, 0.08);
    const int first = int(start * rate);
    const int last = std::min(track.size(), first + int((attack + 6.0 * decay) * rate));
    Resonator low(300.0, 300.0, rate);
    Resonator high(1500.0, 2700.0, rate);
    QVector<double> burst;
    double peak = 0.0;
    for (int i = first; i < last; ++i) {
        const double since = double(i - first) / rate;
        const double envelope = since < attack ? since / attack : std::exp(-(since - attack) / decay);
        double v = draw.between(-1.0, 1.0);
        if (bandLimited)
            v = high(v) - low(v);
        burst.append(envelope * v);
        peak = std::max(peak, std::fabs(burst.last()));
    }
    for (int i = 0; i < burst.size(); ++i)
        track[first + i] += float(level * burst[i] / std::max(peak, 1e-9));
}

// A woodblock: two decaying partials struck at once.
void addWoodblock(QVector<float> &track, int rate, double start, double level, double hz)
{
    const int first = int(start * rate);
    const int last = std::min(track.size(), first + int(0.12 * rate));
    for (int i = first; i < last; ++i) {
        const double since = double(i - first) / rate;
        const double value = std::exp(-since / 0.025) * std::sin(kTwoPi * hz * since)
            + 0.5 * std::exp(-since / 0.012) * std::sin(kTwoPi * 2.7 * hz * since);
        track[i] += float(level * value / 1.5);
    }
}

QString clapLine(double start, double level)
{
    return QStringLiteral("clap %1 %2\n").arg(start, 0, 'f', 6).arg(level, 0, 'f', 6);
}

constexpr double kClickBackground = 0.002;
constexpr double kLoudestClick = 0.9;
constexpr double kClickSeconds = 16.0;

bool makeClickTracks(const QString &folder, Draw &draw)
{
    for (int rate : kRates) {
        const int length = int(kClickSeconds * rate);
        // Band-limited claps, levels over 20 dB.
        {
            QVector<float> track(length, 0.0f);
            addNoise(track, kClickBackground, draw);
            QString labels = header(QStringLiteral("clicks-band"), rate);
            for (double t = kLeadIn; t < kClickSeconds - 1.0; t += draw.between(0.15, 0.8)) {
                const double level = kLoudestClick * std::pow(10.0, -draw.between(0.0, 20.0) / 20.0);
                addBurst(track, rate, t, level, true, draw);
                labels += clapLine(t, level);
            }
            if (!writeTrack(folder, QStringLiteral("clicks-band-%1").arg(rate), rate, track, labels))
                return false;
        }
        // Claps down to 30 dB below full scale in steady noise.
        {
            QVector<float> track(length, 0.0f);
            addNoise(track, draw.between(0.002, 0.005), draw);
            QString labels = header(QStringLiteral("clicks-noise"), rate);
            for (double t = kLeadIn; t < kClickSeconds - 1.0; t += draw.between(0.2, 0.8)) {
                const double level = kLoudestClick * std::pow(10.0, -draw.between(0.0, 30.0) / 20.0);
                addBurst(track, rate, t, level, draw.uniform() < 0.5, draw);
                labels += clapLine(t, level);
            }
            if (!writeTrack(folder, QStringLiteral("clicks-noise-%1").arg(rate), rate, track, labels))
                return false;
        }
        // Runs of 6 to 12 woodblock hits 125 ms apart, a little uneven.
        {
            QVector<float> track(length, 0.0f);
            addNoise(track, kClickBackground, draw);
            QString labels = header(QStringLiteral("clicks-woodblock"), rate);
            double t = kLeadIn;
            while (t < kClickSeconds - 2.5) {
                const int hits = draw.integer(6, 12);
                const double hz = draw.between(700.0, 1400.0);
                for (int i = 0; i < hits; ++i) {
                    const double level = 0.5 * std::pow(10.0, -draw.between(0.0, 9.0) / 20.0);
                    addWoodblock(track, rate, t, level, hz);
                    labels += clapLine(t, level);
                    t += 0.125 + draw.between(-0.005, 0.005);
                }
                t += draw.between(0.4, 1.0);
            }
            if (!writeTrack(folder, QStringLiteral("clicks-woodblock-%1").arg(rate), rate, track, labels))
                return false;
        }
        // A loud clap, then one 12 to 24 dB softer 100 to 300 ms later.
        {
            QVector<float> track(length, 0.0f);
            addNoise(track, kClickBackground, draw);
            QString labels = header(QStringLiteral("clicks-afterloud"), rate);
            for (double t = kLeadIn; t < kClickSeconds - 1.0; t += draw.between(0.5, 1.0)) {
                const double loud = kLoudestClick * std::pow(10.0, -draw.between(0.0, 3.0) / 20.0);
                addBurst(track, rate, t, loud, false, draw);
                labels += clapLine(t, loud);
                t += draw.between(0.1, 0.3);
                const double soft = loud * std::pow(10.0, -draw.between(12.0, 24.0) / 20.0);
                addBurst(track, rate, t, soft, false, draw);
                labels += clapLine(t, soft);
            }
            if (!writeTrack(folder, QStringLiteral("clicks-afterloud-%1").arg(rate), rate, track, labels))
                return false;
        }
        // Sung notes, each begun by a consonant: no clap.
        {
            QVector<Note> notes = drawNotes(draw, kFormantLowest, 76);
            QVector<float> track(int((notes.last().offset + kTail) * rate), 0.0f);
            QString labels = header(QStringLiteral("clicks-sung"), rate);
            double level = 1.0;
            for (Note &note : notes) {
                note.vibratoHz = draw.between(4.5, 6.5);
                note.vibratoCents = draw.between(10.0, 30.0);
                note.vibratoPhase = draw.between(0.0, kTwoPi);
                const Source source = draw.uniform() < 0.5 ? Source::Saw : Source::Square;
                const double voice = addFormantNote(track, rate, note, source, draw);
                level = std::min(level, voice);
                // A fricative or plosive of 30 to 80 ms ending at the vowel.
                const double length = draw.between(0.03, 0.08);
                const double rise = draw.between(0.01, 0.025);
                const double consonant = voice * draw.between(0.2, 0.6);
                const int first = std::max(0, int((note.onset - length) * rate));
                double previous = 0.0;
                for (int i = first; i < int(note.onset * rate); ++i) {
                    const double since = double(i - first) / rate;
                    const double envelope = std::min(1.0, since / rise);
                    const double white = draw.gaussian();
                    track[i] += float(consonant * envelope * (white - previous));
                    previous = white;
                }
                labels += noteLine(note);
            }
            addNoise(track, level * std::pow(10.0, -draw.between(20.0, 30.0) / 20.0), draw);
            if (!writeTrack(folder, QStringLiteral("clicks-sung-%1").arg(rate), rate, track, labels))
                return false;
        }
        // Steady noise, slowly swelling and fading: no clap.
        {
            QVector<float> track(length, 0.0f);
            const double rms = draw.between(0.02, 0.06);
            const double swellHz = draw.between(0.1, 0.3);
            for (int i = 0; i < length; ++i)
                track[i] = float(rms * (1.0 + 0.5 * std::sin(kTwoPi * swellHz * i / rate)) * draw.gaussian());
            if (!writeTrack(folder, QStringLiteral("clicks-steady-%1").arg(rate), rate, track,
                            header(QStringLiteral("clicks-steady"), rate)))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: makelabelledaudio <sound font> <output folder> <seed>\n");
        return 2;
    }
    const QString soundFont = QFile::decodeName(argv[1]);
    const QString folder = QFile::decodeName(argv[2]);
    bool seedOk = false;
    const quint32 seed = QByteArray(argv[3]).toUInt(&seedOk);
    if (!seedOk || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "makelabelledaudio: bad seed or output folder\n");
        return 2;
    }
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    Draw draw(seed);
    const bool ok = makeVoiceTracks(folder, draw) && makeInstrumentTracks(soundFont, folder, draw, kInstruments)
        && makeClapTracks(folder, draw) && makeFormantTracks(folder, draw)
        && makeInstrumentTracks(soundFont, folder, draw, kMoreInstruments) && makeClickTracks(folder, draw);
    return ok ? 0 : 1;
}
