// Plays short phrases written as text through FluidSynth with a General MIDI
// sound font and writes each one as a mono Ogg Vorbis file.
//
//   rendersounds <sound font> <phrase file> <output folder>
//
// The phrase file, line by line (a '#' at the start of a word begins a
// comment):
//   sound <file> <tempo>
//       starts a sound, written to <file> under the output folder; the tempo
//       counts quarter notes per minute.
//   voice <program> <velocity> <notes...>
//       one part of the sound on its own channel, from the sound's start,
//       played with the General MIDI program 1..128.
//   drums <velocity> <notes...>
//       the percussion part on channel 10, whose pitches pick the General
//       MIDI drum sounds (D3 = 38, the acoustic snare).
// A note is one pitch or several joined by '+', a slash and a length:
// "C6/q", "G5+B5+D6/e.", "r/s" for a rest. Pitches are a letter, an optional
// '#' or 'b' and the octave, with middle C as C5 (MIDI 60). Lengths are
// w, h, q, e and s (whole to sixteenth), a '.' adds half.

#include "listinglines.h"
#include "theory/musicconstants.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVector>

#include <fluidsynth.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kSampleRate = 44100;
// How long the last notes may ring on, and the fade that ends every sound.
constexpr double kTailSeconds = 1.0;
constexpr double kFadeSeconds = 0.15;
// Every sound is scaled to the same peak level, then cut where it has
// faded far below it.
constexpr float kPeakLevel = 0.5f;
constexpr float kSilenceBelowPeak = 0.003f;
constexpr float kVorbisQuality = 0.4f;
constexpr int kDrumChannel = 9;
constexpr int kBlockFrames = 512;

struct NoteEvent
{
    double seconds = 0.0;
    int channel = 0;
    int key = 0;
    int velocity = 0; // 0 ends the note
};

struct Phrase
{
    QString file;
    double tempo = 120.0;
    QVector<int> programs; // by channel
    QVector<NoteEvent> events;
};

bool parsePitch(const QString &text, int &key)
{
    static const QString letters = QStringLiteral("CDEFGAB");
    static const int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    if (text.size() < 2)
        return false;
    const int letter = letters.indexOf(text.at(0));
    if (letter < 0)
        return false;
    int alteration = 0;
    int pos = 1;
    if (text.at(pos) == QLatin1Char('#'))
        alteration = 1;
    else if (text.at(pos) == QLatin1Char('b'))
        alteration = -1;
    if (alteration != 0)
        ++pos;
    bool ok = false;
    const int octave = text.mid(pos).toInt(&ok);
    key = Music::SemitonesPerOctave * octave + semitones[letter] + alteration;
    return ok && key >= 0 && key <= 127;
}

bool parseLength(const QString &text, double &beats)
{
    static const QString codes = QStringLiteral("whqes");
    static const double lengths[] = {4.0, 2.0, 1.0, 0.5, 0.25};
    if (text.isEmpty() || text.size() > 2)
        return false;
    const int code = codes.indexOf(text.at(0));
    if (code < 0)
        return false;
    beats = lengths[code];
    if (text.size() == 2) {
        if (text.at(1) != QLatin1Char('.'))
            return false;
        beats *= 1.5;
    }
    return true;
}

class PhraseReader
{
public:
    bool read(const QString &path);
    const QVector<Phrase> &phrases() const { return m_phrases; }
    const QString &error() const { return m_error; }

private:
    bool readLine(const QStringList &fields);
    bool readVoice(const QStringList &fields);
    bool readDrums(const QStringList &fields);
    bool readNotes(const QStringList &notes, int channel, int velocity);
    bool fail(const QString &message);

    QVector<Phrase> m_phrases;
    QString m_path;
    int m_line = 0;
    QString m_error;
};

bool PhraseReader::read(const QString &path)
{
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read the file"));
    if (!readListingLines(file, m_line, [this](const QStringList &fields) { return readLine(fields); }))
        return false;
    if (m_phrases.isEmpty())
        return fail(QStringLiteral("no sound"));
    return true;
}

bool PhraseReader::readLine(const QStringList &fields)
{
    if (fields.first() == QLatin1String("sound")) {
        bool ok = false;
        Phrase phrase;
        phrase.tempo = fields.value(2).toDouble(&ok);
        if (fields.size() != 3 || !ok || phrase.tempo <= 0.0)
            return fail(QStringLiteral("expected: sound <file> <tempo>"));
        phrase.file = fields.at(1);
        m_phrases.append(phrase);
        return true;
    }
    if (fields.first() == QLatin1String("voice"))
        return readVoice(fields);
    if (fields.first() == QLatin1String("drums"))
        return readDrums(fields);
    return fail(QStringLiteral("unknown word %1").arg(fields.first()));
}

bool PhraseReader::readVoice(const QStringList &fields)
{
    if (m_phrases.isEmpty())
        return fail(QStringLiteral("a voice before any sound"));
    Phrase &phrase = m_phrases.last();
    bool programOk = false;
    bool velocityOk = false;
    const int program = fields.value(1).toInt(&programOk);
    const int velocity = fields.value(2).toInt(&velocityOk);
    if (fields.size() < 4 || !programOk || !velocityOk || program < 1 || program > 128
        || velocity < 1 || velocity > 127)
        return fail(QStringLiteral("expected: voice <program 1..128> <velocity 1..127> <notes>"));
    int channel = phrase.programs.size();
    if (channel >= kDrumChannel)
        ++channel;
    if (channel > 15)
        return fail(QStringLiteral("too many voices"));
    phrase.programs.resize(channel + 1);
    phrase.programs[channel] = program - 1;
    return readNotes(fields.mid(3), channel, velocity);
}

bool PhraseReader::readDrums(const QStringList &fields)
{
    if (m_phrases.isEmpty())
        return fail(QStringLiteral("drums before any sound"));
    bool velocityOk = false;
    const int velocity = fields.value(1).toInt(&velocityOk);
    if (fields.size() < 3 || !velocityOk || velocity < 1 || velocity > 127)
        return fail(QStringLiteral("expected: drums <velocity 1..127> <notes>"));
    return readNotes(fields.mid(2), kDrumChannel, velocity);
}

bool PhraseReader::readNotes(const QStringList &notes, int channel, int velocity)
{
    Phrase &phrase = m_phrases.last();
    const double secondsPerBeat = 60.0 / phrase.tempo;
    double beat = 0.0;
    for (const QString &note : notes) {
        const int slash = note.indexOf(QLatin1Char('/'));
        double beats = 0.0;
        if (slash < 1 || !parseLength(note.mid(slash + 1), beats))
            return fail(QStringLiteral("bad note %1").arg(note));
        const QString pitches = note.left(slash);
        if (pitches != QLatin1String("r")) {
            for (const QString &pitch : pitches.split(QLatin1Char('+'))) {
                int key = 0;
                if (!parsePitch(pitch, key))
                    return fail(QStringLiteral("bad pitch %1").arg(pitch));
                phrase.events.append({beat * secondsPerBeat, channel, key, velocity});
                phrase.events.append({(beat + beats) * secondsPerBeat, channel, key, 0});
            }
        }
        beat += beats;
    }
    return true;
}

bool PhraseReader::fail(const QString &message)
{
    m_error = QStringLiteral("%1:%2: %3").arg(m_path).arg(m_line).arg(message);
    return false;
}

struct SynthDeleter
{
    void operator()(fluid_synth_t *synth) const { delete_fluid_synth(synth); }
};
struct SettingsDeleter
{
    void operator()(fluid_settings_t *settings) const { delete_fluid_settings(settings); }
};

class PhraseRenderer
{
public:
    bool open(const QString &soundFont);
    QVector<float> render(const Phrase &phrase);
    const QString &error() const { return m_error; }

private:
    void renderFrames(QVector<float> &out, int frames);

    std::unique_ptr<fluid_settings_t, SettingsDeleter> m_settings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> m_synth;
    QString m_error;
};

bool PhraseRenderer::open(const QString &soundFont)
{
    m_settings.reset(new_fluid_settings());
    fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(m_settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", 1);
    m_synth.reset(new_fluid_synth(m_settings.get()));
    if (!m_synth) {
        m_error = QStringLiteral("cannot start the synthesizer");
        return false;
    }
    if (fluid_synth_sfload(m_synth.get(), QFile::encodeName(soundFont).constData(), 1)
        == FLUID_FAILED) {
        m_error = QStringLiteral("cannot load the sound font %1").arg(soundFont);
        return false;
    }
    return true;
}

void PhraseRenderer::renderFrames(QVector<float> &out, int frames)
{
    QVector<float> left(kBlockFrames);
    QVector<float> right(kBlockFrames);
    while (frames > 0) {
        const int block = std::min(frames, kBlockFrames);
        fluid_synth_write_float(m_synth.get(), block, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < block; ++i)
            out.append((left.at(i) + right.at(i)) / 2.0f);
        frames -= block;
    }
}

QVector<float> PhraseRenderer::render(const Phrase &phrase)
{
    // A reset also empties the reverb, so no sound rings into the next.
    fluid_synth_system_reset(m_synth.get());
    // The drum channel keeps the percussion kit the reset gave it.
    for (int channel = 0; channel < phrase.programs.size(); ++channel) {
        if (channel != kDrumChannel)
            fluid_synth_program_change(m_synth.get(), channel, phrase.programs.at(channel));
    }

    QVector<NoteEvent> events = phrase.events;
    // A note that ends where the next begins is released first.
    std::stable_sort(events.begin(), events.end(), [](const NoteEvent &a, const NoteEvent &b) {
        return a.seconds < b.seconds || (a.seconds == b.seconds && a.velocity < b.velocity);
    });

    QVector<float> samples;
    for (const NoteEvent &event : events) {
        renderFrames(samples, int(std::lround(event.seconds * kSampleRate)) - samples.size());
        if (event.velocity > 0)
            fluid_synth_noteon(m_synth.get(), event.channel, event.key, event.velocity);
        else
            fluid_synth_noteoff(m_synth.get(), event.channel, event.key);
    }
    renderFrames(samples, int(kTailSeconds * kSampleRate));
    return samples;
}

// Scales to the common peak, cuts the faded end and fades out what is left;
// false for a sound that stays silent.
bool finishSamples(QVector<float> &samples)
{
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    if (peak <= 0.0f)
        return false;
    const float gain = kPeakLevel / peak;
    int end = 0;
    for (int i = 0; i < samples.size(); ++i) {
        samples[i] *= gain;
        if (std::fabs(samples.at(i)) >= kPeakLevel * kSilenceBelowPeak)
            end = i + 1;
    }
    samples.resize(end);
    const int fade = std::min(end, int(kFadeSeconds * kSampleRate));
    for (int i = 0; i < fade; ++i)
        samples[end - 1 - i] *= float(i) / float(fade);
    return true;
}

class OggWriter
{
public:
    OggWriter();
    ~OggWriter();
    OggWriter(const OggWriter &) = delete;
    OggWriter &operator=(const OggWriter &) = delete;

    QByteArray encode(const QVector<float> &samples, int serial);

private:
    void encodeBlocks(QByteArray &out);
    void takePages(QByteArray &out, bool flush);

    vorbis_info m_info;
    vorbis_comment m_comment;
    vorbis_dsp_state m_dsp;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    bool m_started = false;
};

OggWriter::OggWriter()
{
    vorbis_info_init(&m_info);
    vorbis_comment_init(&m_comment);
}

OggWriter::~OggWriter()
{
    if (m_started) {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
    }
    vorbis_comment_clear(&m_comment);
    vorbis_info_clear(&m_info);
}

void OggWriter::takePages(QByteArray &out, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&m_stream, &page) : ogg_stream_pageout(&m_stream, &page)) {
        out.append(reinterpret_cast<const char *>(page.header), int(page.header_len));
        out.append(reinterpret_cast<const char *>(page.body), int(page.body_len));
    }
}

void OggWriter::encodeBlocks(QByteArray &out)
{
    while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
        vorbis_analysis(&m_block, nullptr);
        vorbis_bitrate_addblock(&m_block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&m_dsp, &packet)) {
            ogg_stream_packetin(&m_stream, &packet);
            takePages(out, false);
        }
    }
}

QByteArray OggWriter::encode(const QVector<float> &samples, int serial)
{
    if (m_started || vorbis_encode_init_vbr(&m_info, 1, kSampleRate, kVorbisQuality) != 0)
        return QByteArray();
    vorbis_analysis_init(&m_dsp, &m_info);
    vorbis_block_init(&m_dsp, &m_block);
    ogg_stream_init(&m_stream, serial);
    m_started = true;

    QByteArray out;
    ogg_packet header;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&m_dsp, &m_comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&m_stream, &header);
    ogg_stream_packetin(&m_stream, &comments);
    ogg_stream_packetin(&m_stream, &codebooks);
    takePages(out, true);

    for (int written = 0; written < samples.size(); written += kBlockFrames) {
        const int count = std::min(int(samples.size()) - written, kBlockFrames);
        float **buffer = vorbis_analysis_buffer(&m_dsp, count);
        std::copy(samples.constBegin() + written, samples.constBegin() + written + count,
                  buffer[0]);
        vorbis_analysis_wrote(&m_dsp, count);
        encodeBlocks(out);
    }
    // No samples mark the end of the stream.
    vorbis_analysis_wrote(&m_dsp, 0);
    encodeBlocks(out);
    takePages(out, true);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendersounds <sound font> <phrase file> <output folder>\n");
        return 2;
    }
    PhraseReader reader;
    if (!reader.read(QFile::decodeName(argv[2]))) {
        std::fprintf(stderr, "%s\n", qPrintable(reader.error()));
        return 1;
    }
    PhraseRenderer renderer;
    if (!renderer.open(QFile::decodeName(argv[1]))) {
        std::fprintf(stderr, "%s\n", qPrintable(renderer.error()));
        return 1;
    }
    const QString folder = QFile::decodeName(argv[3]);
    int serial = 0;
    for (const Phrase &phrase : reader.phrases()) {
        const QString path = folder + QLatin1Char('/') + phrase.file;
        QVector<float> samples = renderer.render(phrase);
        if (!finishSamples(samples)) {
            std::fprintf(stderr, "%s is silent\n", qPrintable(phrase.file));
            return 1;
        }
        // The serial number only has to differ between streams of one file;
        // a fixed one keeps the files the same from build to build.
        const QByteArray ogg = OggWriter().encode(samples, ++serial);
        if (ogg.isEmpty() || !writeFile(path, ogg)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
