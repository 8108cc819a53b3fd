// Writes the rhythm-style recordings as makemidi listings, one for every
// pattern of a compact style source.
//
//   makerhythmstyles <style source> <output folder>
//
// The source, line by line (a '#' at the start of a word begins a comment):
//   style <number> <time signature> <steps per bar>
//       starts a groove of the style and forgets the previous one's parts.
//   drum <key> <velocity> <steps>
//       one General MIDI drum on channel 10.
//   bass <channel> <program> <velocity> <steps>
//   comp <channel> <program> <velocity> <steps>
//       the bass line and the comping instrument (programs 1..128).
//   pattern <file name> <tempo> <chord>...
//       one recording of the groove: the tempo in beats of the metre (dotted
//       crotchets in compound time) and one chord a bar, or two or more
//       joined by ',' sharing the bar equally; its listing is written as
//       <file name without .mid>.txt.
// Steps are one character each and repeat when shorter than the music:
//   '.' silence, '-' holds the note before (bass and comp only),
//   'x' a hit (a drum, or the whole chord), 'X' an accented hit, 'g' a
//   ghost hit, and for bass and comp single chord tones:
//   'r' root, '3' third, '5' fifth, '6' major sixth, '7' seventh,
//   '8' octave, 'l' the fifth below the root, 'n' the next bar's root
//   (anticipated) and 'c' a semitone below it.
// Chords are a root A..G with '#' or 'b' and a quality: none (major), m, 7,
// m7, maj7, 6, m6, dim7 or m7b5.

#include "listingtool.h"
#include "chordtext.h"
#include "theory/midifile/midiconstants.h"
#include "theory/musicconstants.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace {

constexpr int kDivision = 480;
constexpr int kDrumChannel = 10;
constexpr int kMaxDataByte = 127;
constexpr int kAccent = 25;
constexpr int kBassRegister = 36; // C2
constexpr int kCompRegister = 55; // G3: chords sit from here up
constexpr int kDefaultSeventh = 10;
constexpr int kMajorSixth = 9;
constexpr int kFifthBelow = -5;
// Drum hits sound for a quaver at most.
constexpr int kDrumLength = kDivision / 2;

struct Chord
{
    int root = 0; // pitch class
    QVector<int> intervals;
};

struct Part
{
    int channel = kDrumChannel;
    int program = 0; // 0: no program change (drums)
    int key = 0; // drums only
    int velocity = 0;
    QString steps;
    bool tonal = false;
    int registerBase = 0;
};

struct Groove
{
    int style = -1;
    QString timeSig;
    int beats = 0;
    int beatType = 0;
    int steps = 0;
    QVector<Part> parts;
};

bool parseChord(const QString &text, Chord &chord)
{
    return parseChordText(text, chord.root, chord.intervals);
}

class StyleWriter
{
public:
    explicit StyleWriter(const QString &folder) : m_folder(folder) {}
    bool readLine(const QStringList &fields);
    // Every pattern is written as it is read.
    bool finish() const { return true; }
    const QString &error() const { return m_error; }

private:
    bool readStyle(const QStringList &fields);
    bool readPart(const QStringList &fields);
    bool writePattern(const QStringList &fields);
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }

    QString m_folder;
    Groove m_groove;
    QString m_error;
};

bool StyleWriter::readLine(const QStringList &fields)
{
    const QString &word = fields.first();
    if (word == QLatin1String("style"))
        return readStyle(fields);
    if (m_groove.style < 0)
        return fail(QStringLiteral("%1 before a style").arg(word));
    if (word == QLatin1String("pattern"))
        return writePattern(fields);
    return readPart(fields);
}

bool StyleWriter::readStyle(const QStringList &fields)
{
    const QStringList timeSig = fields.value(2).split(QLatin1Char('/'));
    Groove groove;
    bool numbers = fields.size() == 4 && timeSig.size() == 2;
    if (numbers)
        groove.style = fields.value(1).toInt(&numbers);
    if (numbers)
        groove.beats = timeSig.first().toInt(&numbers);
    if (numbers)
        groove.beatType = timeSig.last().toInt(&numbers);
    if (numbers)
        groove.steps = fields.value(3).toInt(&numbers);
    if (!numbers || groove.style < 0 || groove.beats <= 0 || groove.beatType <= 0 || groove.steps <= 0
        || (kDivision * 4 * groove.beats / groove.beatType) % groove.steps != 0)
        return fail(QStringLiteral("expected: style <number> <beats>/<beat type> <steps per bar>"));
    groove.timeSig = fields.value(2);
    m_groove = groove;
    return true;
}

bool StyleWriter::readPart(const QStringList &fields)
{
    const QString &word = fields.first();
    Part part;
    const bool drum = word == QLatin1String("drum");
    bool valid = fields.size() == (drum ? 4 : 5);
    if (drum) {
        if (valid)
            part.key = fields.value(1).toInt(&valid);
        if (valid)
            part.velocity = fields.value(2).toInt(&valid);
        part.steps = fields.value(3);
    } else if (word == QLatin1String("bass") || word == QLatin1String("comp")) {
        if (valid)
            part.channel = fields.value(1).toInt(&valid);
        if (valid)
            part.program = fields.value(2).toInt(&valid);
        if (valid)
            part.velocity = fields.value(3).toInt(&valid);
        part.steps = fields.value(4);
        part.tonal = true;
        part.registerBase = word == QLatin1String("bass") ? kBassRegister : kCompRegister;
        valid = valid && part.channel >= 1 && part.channel <= 16 && part.channel != kDrumChannel
            && part.program >= 1 && part.program <= 128;
    } else {
        return fail(QStringLiteral("unknown line %1").arg(word));
    }
    if (!valid || part.velocity < 1 || part.velocity > kMaxDataByte || part.key < 0 || part.key > kMaxDataByte
        || part.steps.isEmpty())
        return fail(QStringLiteral("expected: drum <key> <velocity> <steps>, "
                                   "bass|comp <channel> <program> <velocity> <steps>"));
    // The drums go first, so that they share the first track after the tempo.
    if (part.tonal)
        m_groove.parts.append(part);
    else
        m_groove.parts.insert(std::count_if(m_groove.parts.cbegin(), m_groove.parts.cend(),
                                            [](const Part &each) { return !each.tonal; }),
                              part);
    return true;
}

// The bass or comp register's root of the chord.
int rootPitch(const Chord &chord, int registerBase)
{
    constexpr int highestRootAbove = 7;
    return registerBase + chord.root - (chord.root > highestRootAbove ? Music::SemitonesPerOctave : 0);
}

// The notes of one step symbol over the chord; empty for none.
QVector<int> stepNotes(QChar symbol, const Chord &chord, const Chord &next, int registerBase)
{
    const int root = rootPitch(chord, registerBase);
    const QVector<int> &tones = chord.intervals;
    switch (symbol.toLatin1()) {
    case 'x':
    case 'X':
    case 'g': {
        QVector<int> notes;
        for (const int interval : tones)
            notes.append(root + interval);
        return notes;
    }
    case 'r': return {root};
    case '3': return {root + tones.at(1)};
    case '5': return {root + tones.at(2)};
    case '6': return {root + kMajorSixth};
    case '7': return {root + (tones.size() > 3 ? tones.at(3) : kDefaultSeventh)};
    case '8': return {root + Music::SemitonesPerOctave};
    case 'l': return {root + kFifthBelow};
    case 'n': return {rootPitch(next, registerBase)};
    case 'c': return {rootPitch(next, registerBase) - 1};
    default: return {};
    }
}

int stepVelocity(QChar symbol, int velocity)
{
    if (symbol == QLatin1Char('X'))
        return qMin(velocity + kAccent, kMaxDataByte);
    if (symbol == QLatin1Char('g'))
        return qMax(velocity / 2, 1);
    return velocity;
}

bool StyleWriter::writePattern(const QStringList &fields)
{
    bool valid = fields.size() >= 4 && fields.value(1).endsWith(QLatin1String(".mid"));
    const int tempo = valid ? fields.value(2).toInt(&valid) : 0;
    if (!valid || tempo <= 0)
        return fail(QStringLiteral("expected: pattern <name>.mid <tempo> <chord>..."));
    QVector<QVector<Chord>> bars;
    for (const QString &bar : fields.mid(3)) {
        QVector<Chord> chords;
        for (const QString &text : bar.split(QLatin1Char(','))) {
            Chord chord;
            if (!parseChord(text, chord))
                return fail(QStringLiteral("unknown chord %1").arg(text));
            chords.append(chord);
        }
        bars.append(chords);
    }

    const int barTicks = kDivision * 4 * m_groove.beats / m_groove.beatType;
    const int stepTicks = barTicks / m_groove.steps;
    const bool compound = m_groove.beats % 3 == 0 && m_groove.beatType == 8;
    // The tempo counts beats of the metre: dotted crotchets in compound time.
    const int crotchetsPerMinute = compound ? tempo * 3 / 2 : tempo * 4 / m_groove.beatType;
    const int totalSteps = m_groove.steps * bars.size();

    QString listing;
    QTextStream out(&listing);
    out << "# " << fields.value(1) << ": style " << m_groove.style << "\n"
        << "format 1\ndivision " << kDivision << "\ntrack\n"
        << "0 timesig " << m_groove.timeSig << "\n"
        << "0 tempo " << Midi::MicrosecondsPerMinute / crotchetsPerMinute << "\n";
    // The drums share a track; the bass and the comp have one each.
    bool drumTrack = false;
    for (const Part &part : qAsConst(m_groove.parts)) {
        if (part.tonal || !drumTrack)
            out << "track\n";
        drumTrack = drumTrack || !part.tonal;
        if (part.program > 0)
            out << "0 program " << part.channel << ' ' << part.program << "\n";
        for (int step = 0; step < totalSteps; ++step) {
            const QChar symbol = part.steps.at(step % part.steps.size());
            if (symbol == QLatin1Char('.') || symbol == QLatin1Char('-'))
                continue;
            const int tick = step * stepTicks;
            const int velocity = stepVelocity(symbol, part.velocity);
            if (!part.tonal) {
                if (symbol != QLatin1Char('x') && symbol != QLatin1Char('X') && symbol != QLatin1Char('g'))
                    return fail(QStringLiteral("drum steps are '.', 'x', 'X' or 'g'"));
                out << tick << " note " << kDrumChannel << ' ' << part.key << ' ' << velocity << ' '
                    << qMin(kDrumLength, stepTicks) << "\n";
                continue;
            }
            int held = 1;
            while (step + held < totalSteps
                   && part.steps.at((step + held) % part.steps.size()) == QLatin1Char('-'))
                ++held;
            const int bar = step / m_groove.steps;
            const QVector<Chord> &chords = bars.at(bar);
            const Chord &chord = chords.at((step % m_groove.steps) * chords.size() / m_groove.steps);
            const Chord &next = bars.at((bar + 1) % bars.size()).first();
            const QVector<int> notes = stepNotes(symbol, chord, next, part.registerBase);
            if (notes.isEmpty())
                return fail(QStringLiteral("unknown step %1").arg(symbol));
            for (const int key : notes)
                out << tick << " note " << part.channel << ' ' << key << ' ' << velocity << ' '
                    << held * stepTicks << "\n";
        }
    }
    out.flush();

    const QString name = fields.value(1).chopped(4);
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".txt"));
    if (!writeListingFile(path, listing))
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    return runListingWriter<StyleWriter>(argc, argv, "makerhythmstyles <style source> <output folder>");
}
