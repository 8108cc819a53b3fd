// Writes the items of the starter content library from a compact source:
// every item as MusicXML with the program's own writer and, when it has a
// recording, as that notation played through FluidSynth with a General MIDI
// sound font and encoded to Ogg Opus with the program's encoder.
//
//   makelibrary <sound font> <item source> <reference rows> <output folder>
//
// The metres come from the time-signature catalogue, read from the rows of
// its tables in the seed's reference script (resources/database/
// 41_c_rows.sql) through an SQLite database in memory: the tool runs before
// there is a seed.
//
// The source, line by line (a '#' at the start of a word begins a comment;
// the lines after an item line are that item's):
//   item <notation number> <recording number> <name>
//                         starts an item; the numbers are the FILE_NUM of
//                         its notation and of its recording (0: none)
//   key <tonic> major | minor
//                         the key, the tonic as "C", "F#" or "Bb"
//   time <beats>/<beat>   the metre, such as 4/4 or 6/8
//   tempo <beats a minute>
//   part <treble | alto | bass> <program> <name>: <music string>
//                         one staff in the program's music strings, played
//                         with the General MIDI program 1..128; '|' marks
//                         the bars for the reader and is passed over
// Every part of an item fills the same whole bars. Each file is named after
// the key its row gives it in the content store, the braced UUID
// {5eed0000-0000-4000-8000-<number in twelve digits>}, with ".musicxml" or
// ".opus"; the seed's builder binds them by that key.

#include "notation/io/musicxmlwriter.h"
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "core/base/taskresult.h"
#include "listinglines.h"
#include "metrerows.h"
#include "sound/media/opusencoder.h"
#include "sound/media/rawsource.h"
#include "theory/duration.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "theory/notes/midiplaypart.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/musicstring.h"
#include "theory/midifile/smf.h"
#include "theory/timesig.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QSaveFile>
#include <QVector>

#include <fluidsynth.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int libSampleRate = 48000;
constexpr int libBlockFrames = 512;
// How long the last notes ring on after the music, and the fade that ends
// every recording.
constexpr double libTailSeconds = 0.8;
constexpr double libFadeSeconds = 0.1;
// Every recording is scaled to the same peak level.
constexpr float libPeakLevel = 0.5f;

// The content store's key of the item file of that number.
QString libraryItemUuid(int fileNum)
{
    return QStringLiteral("{5eed0000-0000-4000-8000-%1}").arg(fileNum, 12, 10, QLatin1Char('0'));
}

struct LibraryPart
{
    TClefTypeClass::Type clef = TClefTypeClass::ctTreble;
    int program = 1;
    QString name;
    QString music;
};

struct LibraryItem
{
    int notationNum = 0;
    int recordingNum = 0;
    QString name;
    int line = 0;
    TKey key;
    bool hasKey = false;
    TTimeSigClass::Type timeSig = TTimeSigClass::tsNone;
    int tempo = 0;
    QList<LibraryPart> parts;
};

int libMusicTicks(const QString &music)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, music, true);
    int ticks = 0;
    for (const TMidiPlayNote &note : qAsConst(notes)) {
        if (note.callBack)
            continue;
        ticks += durationLength(note.duration, note.dotted, Music::NotationTicksPerWhole).length;
    }
    return ticks;
}

// Empty when the item is complete and its parts fill whole bars alike.
QString libCheckItem(const LibraryItem &item)
{
    if (!item.hasKey)
        return QStringLiteral("no key");
    if (item.timeSig == TTimeSigClass::tsNone)
        return QStringLiteral("no time");
    if (item.tempo <= 0)
        return QStringLiteral("no tempo");
    if (item.parts.isEmpty())
        return QStringLiteral("no part");
    const int bar = barTicks(item.timeSig);
    const int ticks = libMusicTicks(item.parts.first().music);
    for (const LibraryPart &part : item.parts) {
        const int partTicks = libMusicTicks(part.music);
        if (partTicks <= 0 || partTicks != ticks || partTicks % bar != 0)
            return QStringLiteral("part %1 does not fill the bars of the first part").arg(part.name);
    }
    return QString();
}

void libBuildScore(const LibraryItem &item, TNotationScore &score)
{
    score.defaultTimeSignature = item.timeSig;
    score.setKey(item.key);
    score.playTempo = item.tempo;
    for (const LibraryPart &source : item.parts) {
        TNotationPart *part = score.addPart(-1);
        part->partName = source.name;
        part->setClefType(source.clef);
        part->playChannel = score.partCount();
        part->playProgram = source.program;
        part->setVoiceMusicString(source.music, &score, 0, 0, true);
    }
    score.relayout();
}

QString libWriteNotation(TNotationScore &score, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    TMusicXmlWriter writer(&file);
    writer.write(&score);
    if (!file.commit())
        return file.errorString();
    return QString();
}

// The score played as the library questions play a notation: every part
// on its own channel with its program, in the score's key, tempo and metre.
QByteArray libMidiFile(const TNotationScore &score)
{
    TMidiPlayScore playback;
    playback.tempo = score.playTempo;
    playback.timeSig = score.defaultTimeSignature;
    score.toMusicTracks(playback, -1);
    TSMF file(false);
    file.setParts(playback);
    return file.writeBlob();
}

// The synthesizer every recording is played on, its sound font loaded once.
class LibrarySynth
{
public:
    explicit LibrarySynth(const QString &soundFont)
    {
        m_settings = new_fluid_settings();
        fluid_settings_setnum(m_settings, "synth.sample-rate", libSampleRate);
        fluid_settings_setint(m_settings, "synth.reverb.active", 1);
        fluid_settings_setint(m_settings, "synth.chorus.active", 0);
        fluid_settings_setstr(m_settings, "player.timing-source", "sample");
        fluid_settings_setint(m_settings, "synth.lock-memory", 0);
        m_synth = new_fluid_synth(m_settings);
        if (!m_synth
            || fluid_synth_sfload(m_synth, soundFont.toLocal8Bit().constData(), 1) == FLUID_FAILED)
            m_error = QStringLiteral("Cannot load the sound font %1").arg(soundFont);
    }
    ~LibrarySynth()
    {
        if (m_synth)
            delete_fluid_synth(m_synth);
        delete_fluid_settings(m_settings);
    }
    Q_DISABLE_COPY(LibrarySynth)

    const QString &error() const { return m_error; }

    // The MIDI file played for the length of its music and on for the
    // tail, mixed to mono; empty with the reason when FluidSynth fails. (The
    // player goes on while the last voices fade, longer than the tail.)
    QVector<float> render(const QByteArray &midi, double musicSeconds, QString &error)
    {
        fluid_synth_system_reset(m_synth);
        std::unique_ptr<fluid_player_t, void (*)(fluid_player_t *)> player(
            new_fluid_player(m_synth), delete_fluid_player);
        if (!player
            || fluid_player_add_mem(player.get(), midi.constData(), size_t(midi.size())) != FLUID_OK
            || fluid_player_play(player.get()) != FLUID_OK) {
            error = QStringLiteral("FluidSynth cannot play the item");
            return {};
        }
        QVector<float> left(libBlockFrames);
        QVector<float> right(libBlockFrames);
        QVector<float> mono;
        const int blocks = int((musicSeconds + libTailSeconds) * libSampleRate / libBlockFrames);
        for (int block = 0; block < blocks; ++block) {
            fluid_synth_write_float(m_synth, libBlockFrames, left.data(), 0, 1, right.data(), 0, 1);
            for (int i = 0; i < libBlockFrames; ++i)
                mono.append((left.at(i) + right.at(i)) * 0.5f);
        }
        return levelled(mono, error);
    }

private:
    // Scaled to the common peak and faded out at the end.
    static QVector<float> levelled(QVector<float> mono, QString &error)
    {
        float peak = 0.0f;
        for (float sample : qAsConst(mono))
            peak = std::max(peak, std::fabs(sample));
        if (peak <= 0.0f) {
            error = QStringLiteral("the item plays silence");
            return {};
        }
        const float gain = libPeakLevel / peak;
        const int fade = int(libFadeSeconds * libSampleRate);
        for (int i = 0; i < mono.size(); ++i) {
            const int fromEnd = mono.size() - i;
            mono[i] *= gain * (fromEnd < fade ? float(fromEnd) / float(fade) : 1.0f);
        }
        return mono;
    }

    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    QString m_error;
};

QString libWriteRecording(LibrarySynth &synth, const TNotationScore &score, double musicSeconds,
                          const QString &path)
{
    QString error;
    const QVector<float> samples = synth.render(libMidiFile(score), musicSeconds, error);
    if (!error.isEmpty())
        return error;
    TRawSource source(samples, libSampleRate, 1, nullptr);
    TTaskResult result;
    if (!source.open(result))
        return result.fullText();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    TOpusEncoder encoder(&file, &source);
    if (!encoder.run(result))
        return result.fullText();
    if (!file.commit())
        return file.errorString();
    return QString();
}

TTimeSigClass::Type libTimeSig(const QString &text)
{
    const QMetaEnum names = QMetaEnum::fromType<TTimeSigClass::Type>();
    bool ok = false;
    const int value = names.keyToValue(
        (QStringLiteral("ts") + QString(text).remove(QLatin1Char('/'))).toLatin1().constData(), &ok);
    return ok ? TTimeSigClass::Type(value) : TTimeSigClass::tsNone;
}

// Reads one line into the item; empty when it is understood.
QString libReadLine(LibraryItem &item, const QString &word, const QString &rest)
{
    if (word == QLatin1String("key")) {
        TNoteName tonic = TNoteNameClass::nnNone;
        const QString mode = rest.section(QLatin1Char(' '), 1, 1);
        if (!noteNameFromText(rest.section(QLatin1Char(' '), 0, 0), tonic)
            || (mode != QLatin1String("major") && mode != QLatin1String("minor")))
            return QStringLiteral("unknown key %1").arg(rest);
        item.key = TKey::fromTonic(mode == QLatin1String("major") ? TTonalityClass::tonMajor
                                                                  : TTonalityClass::tonMinor,
                                   tonic);
        item.hasKey = true;
    } else if (word == QLatin1String("time")) {
        item.timeSig = libTimeSig(rest);
        if (item.timeSig == TTimeSigClass::tsNone)
            return QStringLiteral("unknown time %1").arg(rest);
    } else if (word == QLatin1String("tempo")) {
        item.tempo = rest.toInt();
    } else if (word == QLatin1String("part")) {
        LibraryPart part;
        const QString clef = rest.section(QLatin1Char(' '), 0, 0);
        if (clef == QLatin1String("bass"))
            part.clef = TClefTypeClass::ctBass;
        else if (clef == QLatin1String("alto"))
            part.clef = TClefTypeClass::ctAlto;
        else if (clef != QLatin1String("treble"))
            return QStringLiteral("unknown clef %1").arg(clef);
        part.program = rest.section(QLatin1Char(' '), 1, 1).toInt();
        const QString named = rest.section(QLatin1Char(' '), 2);
        const int colon = named.indexOf(QLatin1Char(':'));
        if (part.program < 1 || part.program > 128 || colon < 0)
            return QStringLiteral("a part needs a program and a name");
        part.name = named.left(colon).trimmed();
        part.music = named.mid(colon + 1).trimmed();
        item.parts.append(part);
    } else {
        return QStringLiteral("unknown line %1").arg(word);
    }
    return QString();
}

QString libWriteItem(const LibraryItem &item, LibrarySynth &synth, const QDir &folder)
{
    constexpr double ticksPerQuarter = Music::NotationTicksPerWhole / 4.0;
    const double musicSeconds =
        libMusicTicks(item.parts.first().music) / ticksPerQuarter * 60.0 / item.tempo;
    TNotationScore score;
    libBuildScore(item, score);
    QString error = libWriteNotation(
        score, folder.filePath(libraryItemUuid(item.notationNum) + QStringLiteral(".musicxml")));
    if (error.isEmpty() && item.recordingNum > 0)
        error = libWriteRecording(
            synth, score, musicSeconds,
            folder.filePath(libraryItemUuid(item.recordingNum) + QStringLiteral(".opus")));
    return error;
}

int libFail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return libFail(QStringLiteral(
            "Usage: makelibrary <sound font> <item source> <reference rows> <output folder>"));
    const QString fontError = initNotationFonts();
    if (!fontError.isEmpty())
        return libFail(fontError);
    QFile source(arguments.at(2));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return libFail(QStringLiteral("Cannot read %1").arg(source.fileName()));
    const QString metreError = loadMetreRows(arguments.at(3));
    if (!metreError.isEmpty())
        return libFail(metreError);
    const QDir folder(arguments.at(4));
    if (!folder.mkpath(QStringLiteral(".")))
        return libFail(QStringLiteral("Cannot make %1").arg(folder.path()));

    QList<LibraryItem> items;
    int lineNumber = 0;
    QString error;
    const auto readLine = [&items, &lineNumber, &error](const QStringList &fields) {
        const QString &word = fields.first();
        const QString rest = fields.mid(1).join(QLatin1Char(' '));
        if (word == QLatin1String("item")) {
            LibraryItem item;
            item.notationNum = fields.value(1).toInt();
            item.recordingNum = fields.value(2).toInt();
            item.name = fields.mid(3).join(QLatin1Char(' '));
            item.line = lineNumber;
            if (item.notationNum <= 0)
                error = QStringLiteral("an item needs its number");
            items.append(item);
        } else if (items.isEmpty()) {
            error = QStringLiteral("outside an item");
        } else {
            error = libReadLine(items.last(), word, rest);
        }
        return error.isEmpty();
    };
    if (!readListingLines(source, lineNumber, readLine))
        return libFail(QStringLiteral("line %1: %2").arg(lineNumber).arg(error));
    LibrarySynth synth(arguments.at(1));
    if (!synth.error().isEmpty())
        return libFail(synth.error());
    for (const LibraryItem &item : qAsConst(items)) {
        error = libCheckItem(item);
        if (error.isEmpty())
            error = libWriteItem(item, synth, folder);
        if (!error.isEmpty())
            return libFail(
                QStringLiteral("%1 (line %2): %3").arg(item.name).arg(item.line).arg(error));
    }
    return 0;
}
