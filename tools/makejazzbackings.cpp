// Writes the jazz progression backings and the jazz form recordings as
// makemidi listings from a compact chord source.
//
//   makejazzbackings <chord source> <output folder>
//
// The source, line by line (a '#' at the start of a word begins a comment):
//   backing <file name> <tempo> <chord>:<beats>...
//       a progression backing in 4/4: track 1 a two-beat bass and track 4 a
//       walking bass (channel 2), track 2 two-beat and track 5 walking
//       drums (channel 10), track 3 the piano comping (channel 3), which the
//       drill chooses between.
//   form <file name> <tempo> <choruses> <chord>:<beats>...
//       a jazz form recording in 4/4, the chords played <choruses> times:
//       track 1 a walking bass (channel 2), track 2 the drums (channel 10),
//       track 3 the piano (channel 3).
// Every listing is written as <file name without .mid>.txt. The tempo
// counts crotchets a minute; chords last whole beats. A chord is a root
// A..G with '#' or 'b', a quality (none for the major triad, m, maj7, m7,
// 7, m7b5, dim7, 6, m6, 7b9, 7#9, 7alt, 7#5, 7sus4, 9, m9, maj9, 69, 13 or
// mmaj7) and optionally '/' and a bass note, which the bass plays in place
// of the root.
//
// Bass and piano play chord tones only: the two-beat bass the root and the
// fifth, the walking bass the chord's tones, leaning on its last beat
// towards the next root. The bass stays within G1..A2 and the piano within
// F3..B4 in C, spans narrow enough that every key a drill moves them to
// folds into the bass range 27..52 and the piano range 51..80 by whole
// octaves.

#include "chordtext.h"
#include "listingtool.h"
#include "theory/midifile/midiconstants.h"
#include "theory/musicconstants.h"

#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kDivision = 480;
constexpr int kBeatsPerBar = 4;
constexpr int kBassChannel = 2;
constexpr int kPianoChannel = 3;
constexpr int kDrumChannel = 10;
constexpr int kBassProgram = 33; // acoustic bass
constexpr int kPianoProgram = 1; // acoustic grand piano
// The lowest note of each register in C; a part's notes sit above it.
constexpr int kBassFloor = 31; // G1
constexpr int kBassCeiling = 45; // A2
constexpr int kPianoFloor = 53; // F3
constexpr int kBassVelocity = 96;
constexpr int kPianoVelocity = 72;
constexpr int kPianoAccent = 8;
// The swung quaver after a beat falls two thirds of the way through it.
constexpr int kSwingTicks = kDivision * 2 / 3;
constexpr int kDrumLength = kDivision / 4;
constexpr int kRide = 51;
constexpr int kPedalHiHat = 44;
constexpr int kSideStick = 37;
constexpr int kKick = 36;

struct Chord
{
    int root = 0; // pitch class
    int bass = 0; // pitch class the bass plays
    QVector<int> intervals; // from the root, ascending
    int beats = 0;
};

// The qualities and their intervals above the root, as the chord
// catalogue spells them.
const QMap<QString, QVector<int>> &qualities()
{
    static const QMap<QString, QVector<int>> table{
        {QString(), {0, 4, 7}},          {QStringLiteral("m"), {0, 3, 7}},
        {QStringLiteral("maj7"), {0, 4, 7, 11}}, {QStringLiteral("m7"), {0, 3, 7, 10}},
        {QStringLiteral("7"), {0, 4, 7, 10}},    {QStringLiteral("m7b5"), {0, 3, 6, 10}},
        {QStringLiteral("dim7"), {0, 3, 6, 9}},  {QStringLiteral("6"), {0, 4, 7, 9}},
        {QStringLiteral("m6"), {0, 3, 7, 9}},    {QStringLiteral("7b9"), {0, 4, 7, 10, 13}},
        {QStringLiteral("7#9"), {0, 4, 7, 10, 15}}, {QStringLiteral("7alt"), {0, 4, 8, 10, 15}},
        {QStringLiteral("7#5"), {0, 4, 8, 10}},  {QStringLiteral("7sus4"), {0, 5, 7, 10}},
        {QStringLiteral("9"), {0, 4, 7, 10, 14}}, {QStringLiteral("m9"), {0, 3, 7, 10, 14}},
        {QStringLiteral("maj9"), {0, 4, 7, 11, 14}}, {QStringLiteral("69"), {0, 4, 7, 9, 14}},
        {QStringLiteral("13"), {0, 4, 7, 10, 14, 21}}, {QStringLiteral("mmaj7"), {0, 3, 7, 11}}};
    return table;
}

int mod12(int value)
{
    return ((value % Music::SemitonesPerOctave) + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
}

bool parseChord(const QString &field, Chord &chord)
{
    const int colon = field.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    chord.beats = colon > 0 ? field.mid(colon + 1).toInt(&ok) : 0;
    if (!ok || chord.beats <= 0)
        return false;
    QString symbol = field.left(colon);
    const int slash = symbol.indexOf(QLatin1Char('/'));
    int used = 0;
    chord.root = noteNamePitchClass(symbol, used);
    if (chord.root < 0)
        return false;
    chord.bass = chord.root;
    if (slash >= 0) {
        int bassUsed = 0;
        chord.bass = noteNamePitchClass(symbol.mid(slash + 1), bassUsed);
        if (chord.bass < 0 || bassUsed != symbol.size() - slash - 1)
            return false;
        symbol.truncate(slash);
    }
    const auto quality = qualities().constFind(symbol.mid(used));
    if (quality == qualities().constEnd())
        return false;
    chord.intervals = *quality;
    return true;
}

// The lowest pitch of the pitch class at or above floor.
int pitchAbove(int pitchClass, int floor)
{
    return floor + mod12(pitchClass - floor);
}

// The chord's pitch classes for the bass: its bass note first, then the
// others up from the root.
QVector<int> bassClasses(const Chord &chord)
{
    QVector<int> classes{chord.bass};
    for (const int interval : chord.intervals) {
        const int pitchClass = mod12(chord.root + interval);
        if (!classes.contains(pitchClass))
            classes.append(pitchClass);
    }
    return classes;
}

// The pitch of the class within the bass window nearest the note before.
int placeBass(int pitchClass, int previous)
{
    int best = -1;
    for (int pitch = kBassFloor; pitch <= kBassCeiling; ++pitch) {
        if (mod12(pitch) == pitchClass
            && (best < 0 || std::abs(pitch - previous) < std::abs(best - previous)))
            best = pitch;
    }
    return best;
}

// The class of the chord's fifth (or the tone nearest one) above its bass.
int fifthClass(const Chord &chord)
{
    const QVector<int> classes = bassClasses(chord);
    int best = classes.first();
    for (const int pitchClass : classes) {
        const int distance = std::abs(mod12(pitchClass - chord.bass) - 7);
        if (distance < std::abs(mod12(best - chord.bass) - 7))
            best = pitchClass;
    }
    return best;
}

// The piano's voicing: every chord tone once, within the octave and a half
// above the floor, the extensions above the seventh.
QVector<int> pianoVoicing(const Chord &chord)
{
    QVector<int> notes;
    for (const int interval : chord.intervals) {
        int pitch = pitchAbove(chord.root + interval, kPianoFloor);
        if (interval > Music::SemitonesPerOctave && pitch < kPianoFloor + 7)
            pitch += Music::SemitonesPerOctave;
        notes.append(pitch);
    }
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

class BackingWriter
{
public:
    explicit BackingWriter(const QString &folder) : m_folder(folder) {}

    bool readLine(const QStringList &fields);
    bool finish() const { return true; }
    QString error() const { return m_error; }

private:
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }
    bool write(const QString &fileName, int tempo, bool withTwoBeat, const QVector<Chord> &chords);
    static void writeTwoBeatBass(QTextStream &out, const QVector<Chord> &chords);
    static void writeWalkingBass(QTextStream &out, const QVector<Chord> &chords);
    static void writePiano(QTextStream &out, const QVector<Chord> &chords);
    static void writeDrums(QTextStream &out, int bars, bool walking);

    QString m_folder;
    QString m_error;
};

bool BackingWriter::readLine(const QStringList &fields)
{
    const QString &keyword = fields.first();
    const bool form = keyword == QLatin1String("form");
    if (!form && keyword != QLatin1String("backing"))
        return fail(QStringLiteral("unknown keyword %1").arg(keyword));
    const int firstChord = form ? 4 : 3;
    bool tempoOk = false;
    bool chorusesOk = !form;
    const int tempo = fields.value(2).toInt(&tempoOk);
    const int choruses = form ? fields.value(3).toInt(&chorusesOk) : 1;
    if (!fields.value(1).endsWith(QLatin1String(".mid")) || !tempoOk || tempo <= 0 || !chorusesOk
        || choruses <= 0 || fields.size() <= firstChord)
        return fail(QStringLiteral("expected %1 <file name> <tempo>%2 <chord>:<beats>...")
                        .arg(keyword, form ? QStringLiteral(" <choruses>") : QString()));
    QVector<Chord> chorus;
    int beats = 0;
    for (int i = firstChord; i < fields.size(); ++i) {
        Chord chord;
        if (!parseChord(fields.at(i), chord))
            return fail(QStringLiteral("cannot read the chord %1").arg(fields.at(i)));
        beats += chord.beats;
        chorus.append(chord);
    }
    if (beats % kBeatsPerBar != 0)
        return fail(QStringLiteral("the chords do not fill whole bars"));
    QVector<Chord> chords;
    for (int i = 0; i < choruses; ++i)
        chords += chorus;
    return write(fields.at(1), tempo, !form, chords);
}

void BackingWriter::writeTwoBeatBass(QTextStream &out, const QVector<Chord> &chords)
{
    int tick = 0;
    int previous = kBassFloor;
    for (const Chord &chord : chords) {
        for (int beat = 0; beat < chord.beats; beat += 2) {
            const int length = qMin(2, chord.beats - beat) * kDivision;
            const int key = placeBass((beat / 2) % 2 == 0 ? chord.bass : fifthClass(chord), previous);
            out << tick + beat * kDivision << " note " << kBassChannel << ' ' << key << ' '
                << kBassVelocity << ' ' << length - kDivision / 8 << "\n";
            previous = key;
        }
        tick += chord.beats * kDivision;
    }
}

void BackingWriter::writeWalkingBass(QTextStream &out, const QVector<Chord> &chords)
{
    // Up the chord and back: root, third, fifth, seventh, fifth, third ...
    static const int steps[] = {0, 1, 2, 3, 2, 1};
    int tick = 0;
    int previous = kBassFloor;
    for (int c = 0; c < chords.size(); ++c) {
        const Chord &chord = chords.at(c);
        const QVector<int> classes = bassClasses(chord);
        const bool last = c + 1 == chords.size();
        for (int beat = 0; beat < chord.beats; ++beat) {
            int key = placeBass(classes.at(steps[beat % 6] % classes.size()), previous);
            if (beat > 0 && beat + 1 == chord.beats && !last) {
                // The chord tone nearest the next bass note leads into it.
                const int target = placeBass(chords.at(c + 1).bass, previous);
                int best = -1;
                for (int pitch = kBassFloor; pitch <= kBassCeiling; ++pitch) {
                    if (pitch != target && classes.contains(mod12(pitch))
                        && (best < 0 || std::abs(pitch - target) < std::abs(best - target)))
                        best = pitch;
                }
                key = best;
            }
            const int length = last && beat + 1 == chord.beats ? kDivision : kDivision * 7 / 8;
            out << tick + beat * kDivision << " note " << kBassChannel << ' ' << key << ' '
                << kBassVelocity << ' ' << length << "\n";
            previous = key;
        }
        tick += chord.beats * kDivision;
    }
}

void BackingWriter::writePiano(QTextStream &out, const QVector<Chord> &chords)
{
    int tick = 0;
    for (int c = 0; c < chords.size(); ++c) {
        const Chord &chord = chords.at(c);
        const QVector<int> notes = pianoVoicing(chord);
        const bool last = c + 1 == chords.size();
        // Per bar of the chord: on the beat and, a bar long, the swung
        // quaver before beat three as well (the Charleston figure); a
        // shorter chord is struck once.
        QVector<QPair<int, int>> hits; // start, length in ticks
        for (int beat = 0; beat < chord.beats; beat += kBeatsPerBar) {
            const int left = chord.beats - beat;
            if (left >= kBeatsPerBar && !last) {
                hits.append({beat * kDivision, kDivision + kSwingTicks - kDivision / 8});
                hits.append({(beat + 1) * kDivision + kSwingTicks,
                             (2 * kDivision - kSwingTicks) + kDivision});
            } else {
                hits.append({beat * kDivision, left * kDivision - kDivision / 8});
            }
        }
        for (int h = 0; h < hits.size(); ++h) {
            const int velocity = kPianoVelocity + (h % 2 == 1 ? kPianoAccent : 0);
            for (const int key : notes)
                out << tick + hits.at(h).first << " note " << kPianoChannel << ' ' << key << ' '
                    << velocity << ' ' << hits.at(h).second << "\n";
        }
        tick += chord.beats * kDivision;
    }
}

void BackingWriter::writeDrums(QTextStream &out, int bars, bool walking)
{
    for (int bar = 0; bar < bars; ++bar) {
        const int start = bar * kBeatsPerBar * kDivision;
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const int tick = start + beat * kDivision;
            const bool backbeat = beat % 2 == 1;
            out << tick << " note " << kDrumChannel << ' ' << kRide << ' ' << (backbeat ? 92 : 80)
                << ' ' << kDrumLength << "\n";
            if (backbeat) {
                // The skip note before the next beat, then the hi-hat.
                out << tick + kSwingTicks << " note " << kDrumChannel << ' ' << kRide << ' ' << 64
                    << ' ' << kDrumLength << "\n";
                out << tick << " note " << kDrumChannel << ' ' << kPedalHiHat << ' ' << 84 << ' '
                    << kDrumLength << "\n";
            }
            if (walking)
                out << tick << " note " << kDrumChannel << ' ' << kKick << ' ' << 40 << ' '
                    << kDrumLength << "\n";
            else if (beat == kBeatsPerBar - 1)
                out << tick << " note " << kDrumChannel << ' ' << kSideStick << ' ' << 70 << ' '
                    << kDrumLength << "\n";
        }
    }
}

bool BackingWriter::write(const QString &fileName, int tempo, bool withTwoBeat,
                          const QVector<Chord> &chords)
{
    int beats = 0;
    for (const Chord &chord : chords)
        beats += chord.beats;
    const int bars = beats / kBeatsPerBar;

    QString listing;
    QTextStream out(&listing);
    out << "format 1\ndivision " << kDivision << "\n";
    out << "track\n0 tempo " << Midi::MicrosecondsPerMinute / tempo << "\n0 timesig 4/4\n";
    if (withTwoBeat) {
        out << "track\n0 program " << kBassChannel << ' ' << kBassProgram << "\n";
        writeTwoBeatBass(out, chords);
        out << "track\n";
        writeDrums(out, bars, false);
    } else {
        out << "track\n0 program " << kBassChannel << ' ' << kBassProgram << "\n";
        writeWalkingBass(out, chords);
        out << "track\n";
        writeDrums(out, bars, true);
    }
    out << "track\n0 program " << kPianoChannel << ' ' << kPianoProgram << "\n";
    writePiano(out, chords);
    if (withTwoBeat) {
        out << "track\n0 program " << kBassChannel << ' ' << kBassProgram << "\n";
        writeWalkingBass(out, chords);
        out << "track\n";
        writeDrums(out, bars, true);
    }
    out.flush();

    const QString path = QDir(m_folder).filePath(fileName.chopped(4) + QStringLiteral(".txt"));
    if (!writeListingFile(path, listing))
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    return runListingWriter<BackingWriter>(argc, argv, "makejazzbackings <chord source> <output folder>");
}
