// Writes the song-form extracts as makemidi listings: each extract a chain
// of eight-bar sections, each section's tune and accompaniment on a track
// and channel of its own, so that the form drill can give every section a
// sound of its own.
//
//   makesongforms <song-form source> <output folder>
//
// The source, line by line (a '#' at the start of a word begins a comment):
//   extract <name>.mid <time signature> <tempo> <sections>
//       starts an extract: 2/4, 3/4, 4/4 or 6/8, the tempo in beats of the
//       metre (dotted crotchets in 6/8) and the order of its sections by
//       letter (ABACA); its sections follow.
//   section <letter> <channel> <tonic> major|minor <rhythm> <chord>...
//       eight bars: one chord a bar, or two joined by ',' sharing it; the
//       rhythm gives the tune's note values bar by bar, bars separated by
//       '/', repeating over the first seven bars (1 whole, 2 half, 4
//       crotchet, 8 quaver, 16 semiquaver, '.' dotted, joined by '-'); the
//       eighth bar is one note on the last chord's root, the cadence.
//       Chords are symbols of tools/chordtext.h.
//   variation <letter> <channel> <theme letter> divide|minor|running
//       the theme again with each note divided into two, in the tonic
//       minor, or over a running accompaniment.
// The tune moves by step between chord tones that fall on the beats; the
// accompaniment is a bass on the strong beats and the chord on the others.
// An extract must last 30 to 60 seconds. It is written as <name>.txt.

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
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDivision = 480;
constexpr int kWhole = 4 * kDivision;
constexpr int kBarsPerSection = 8;
constexpr int kTuneVelocity = 88;
constexpr int kAccompanimentVelocity = 56;
constexpr int kBassVelocity = 64;
constexpr int kTuneLowest = 62; // D4
constexpr int kTuneHighest = 81; // A5
constexpr int kTuneStart = 71; // around B4
constexpr int kBassLowest = 40; // E2
constexpr int kChordLowest = 53; // F3
constexpr int kShortestSeconds = 30;
constexpr int kLongestSeconds = 60;
constexpr int kLongestRun = 4;
constexpr int kMajorThird = 4;
constexpr int kMajorSixth = 9;

const QVector<int> kMajorScale{0, 2, 4, 5, 7, 9, 11};
// Harmonic minor, so that the dominant keeps its leading note.
const QVector<int> kMinorScale{0, 2, 3, 5, 7, 8, 11};

struct Chord
{
    int root = 0;
    QVector<int> intervals;
    bool hasClass(int pitchClass) const
    {
        const int interval = ((pitchClass - root) % Music::SemitonesPerOctave + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
        return intervals.contains(interval);
    }
};

struct Note
{
    int tick = 0;
    int key = 0;
    int length = 0;
    int velocity = 0;
};

struct Metre
{
    QString text;
    int barTicks = 0;
    int beatTicks = 0;
    // The beats that carry the bass; the others carry the chord.
    QVector<int> bassBeats;
};

struct Section
{
    QChar letter;
    int channel = 1;
    int tonic = 0;
    bool major = true;
    QVector<QVector<Chord>> bars;
    QVector<Note> tune;
    QVector<Note> accompaniment;
    bool running = false;
};

int modulo(int value)
{
    return ((value % Music::SemitonesPerOctave) + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
}

bool parseChord(const QString &text, Chord &chord)
{
    return parseChordText(text, chord.root, chord.intervals);
}

// Note values as ticks: "4", "8.", "16"; 0 for none.
int valueTicks(const QString &text)
{
    const bool dotted = text.endsWith(QLatin1Char('.'));
    bool number = false;
    const int value = (dotted ? text.chopped(1) : text).toInt(&number);
    if (!number || value <= 0 || kWhole % value != 0)
        return 0;
    return dotted ? kWhole / value * 3 / 2 : kWhole / value;
}

// The nearest key of a pitch class to a key, within the range.
int nearestKey(int pitchClass, int near, int lowest, int highest)
{
    int best = -1;
    for (int key = lowest; key <= highest; ++key) {
        if (modulo(key) == pitchClass && (best < 0 || std::abs(key - near) < std::abs(best - near)))
            best = key;
    }
    return best;
}

class SongFormWriter
{
public:
    explicit SongFormWriter(const QString &folder) : m_folder(folder) {}
    bool readLine(const QStringList &fields);
    bool finish();
    const QString &error() const { return m_error; }

private:
    bool readExtract(const QStringList &fields);
    bool readSection(const QStringList &fields);
    bool readVariation(const QStringList &fields);
    void writeTune(Section &section, const QVector<QVector<int>> &rhythm) const;
    void writeAccompaniment(Section &section) const;
    const Chord &chordAt(const Section &section, int tick) const;
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }

    QString m_folder;
    QString m_name;
    Metre m_metre;
    int m_tempo = 0;
    QString m_order;
    QMap<QChar, Section> m_sections;
    QString m_error;
};

bool SongFormWriter::readLine(const QStringList &fields)
{
    const QString &word = fields.first();
    if (word == QLatin1String("extract"))
        return finish() && readExtract(fields);
    if (m_name.isEmpty())
        return fail(QStringLiteral("%1 before an extract").arg(word));
    if (word == QLatin1String("section"))
        return readSection(fields);
    if (word == QLatin1String("variation"))
        return readVariation(fields);
    return fail(QStringLiteral("unknown line %1").arg(word));
}

bool SongFormWriter::readExtract(const QStringList &fields)
{
    static const QMap<QString, Metre> metres{
        {QStringLiteral("2/4"), {QStringLiteral("2/4"), 2 * kDivision, kDivision, {0}}},
        {QStringLiteral("3/4"), {QStringLiteral("3/4"), 3 * kDivision, kDivision, {0}}},
        {QStringLiteral("4/4"), {QStringLiteral("4/4"), 4 * kDivision, kDivision, {0, 2}}},
        {QStringLiteral("6/8"), {QStringLiteral("6/8"), 3 * kDivision, 3 * kDivision / 2, {0}}}};
    bool valid = fields.size() == 5 && fields.value(1).endsWith(QLatin1String(".mid"))
        && metres.contains(fields.value(2));
    m_tempo = valid ? fields.value(3).toInt(&valid) : 0;
    if (!valid || m_tempo <= 0 || fields.value(4).isEmpty())
        return fail(QStringLiteral("expected: extract <name>.mid 2/4|3/4|4/4|6/8 <tempo> <sections>"));
    m_name = fields.value(1).chopped(4);
    m_metre = metres.value(fields.value(2));
    m_order = fields.value(4);
    m_sections.clear();
    return true;
}

bool SongFormWriter::readSection(const QStringList &fields)
{
    Section section;
    bool valid = fields.size() >= 7 && fields.value(1).size() == 1;
    section.letter = fields.value(1).at(0);
    section.channel = valid ? fields.value(2).toInt(&valid) : 0;
    Chord tonic;
    valid = valid && parseChord(fields.value(3), tonic) && tonic.intervals.size() == 3 && tonic.intervals[1] == 4;
    section.tonic = tonic.root;
    section.major = fields.value(4) == QLatin1String("major");
    valid = valid && (section.major || fields.value(4) == QLatin1String("minor"));
    if (!valid || section.channel < 1 || section.channel > 4)
        return fail(QStringLiteral("expected: section <letter> <channel 1..4> <tonic> major|minor <rhythm> <chord>..."));
    QVector<QVector<int>> rhythm;
    for (const QString &bar : fields.value(5).split(QLatin1Char('/'))) {
        QVector<int> values;
        int total = 0;
        for (const QString &value : bar.split(QLatin1Char('-'))) {
            const int ticks = valueTicks(value);
            if (ticks == 0)
                return fail(QStringLiteral("unknown note value %1").arg(value));
            values.append(ticks);
            total += ticks;
        }
        if (total != m_metre.barTicks)
            return fail(QStringLiteral("the rhythm bar %1 does not fill a bar").arg(bar));
        rhythm.append(values);
    }
    for (const QString &bar : fields.mid(6)) {
        QVector<Chord> chords;
        for (const QString &text : bar.split(QLatin1Char(','))) {
            Chord chord;
            if (!parseChord(text, chord))
                return fail(QStringLiteral("unknown chord %1").arg(text));
            chords.append(chord);
        }
        section.bars.append(chords);
    }
    if (section.bars.size() != kBarsPerSection)
        return fail(QStringLiteral("a section has %1 bars").arg(kBarsPerSection));
    writeTune(section, rhythm);
    writeAccompaniment(section);
    m_sections.insert(section.letter, section);
    return true;
}

const Chord &SongFormWriter::chordAt(const Section &section, int tick) const
{
    const QVector<Chord> &bar = section.bars.at(qMin(tick / m_metre.barTicks, kBarsPerSection - 1));
    const int inBar = tick % m_metre.barTicks;
    return bar.at(qMin(inBar * bar.size() / m_metre.barTicks, bar.size() - 1));
}

void SongFormWriter::writeTune(Section &section, const QVector<QVector<int>> &rhythm) const
{
    const QVector<int> &scale = section.major ? kMajorScale : kMinorScale;
    int previous = kTuneStart;
    int direction = 1;
    int run = 0;
    int tick = 0;
    for (int bar = 0; bar < kBarsPerSection; ++bar) {
        const QVector<int> values = bar == kBarsPerSection - 1 ? QVector<int>{m_metre.barTicks}
                                                              : rhythm.at(bar % rhythm.size());
        for (const int length : values) {
            const Chord &chord = chordAt(section, tick);
            int key = previous;
            if (bar == kBarsPerSection - 1) {
                // The cadence: the last chord's root.
                key = nearestKey(chord.root, previous, kTuneLowest, kTuneHighest);
            } else if (tick % m_metre.beatTicks == 0) {
                // On the beat a chord tone, the nearest one the way the tune
                // goes.
                int best = -1;
                for (int candidate = kTuneLowest; candidate <= kTuneHighest; ++candidate) {
                    if (!chord.hasClass(modulo(candidate)) || candidate == previous
                        || (candidate - previous) * direction < 0)
                        continue;
                    if (best < 0 || std::abs(candidate - previous) < std::abs(best - previous))
                        best = candidate;
                }
                if (best < 0) {
                    direction = -direction;
                    best = nearestKey(chord.root, previous - direction * 3, kTuneLowest, kTuneHighest);
                }
                key = best;
            } else {
                // Between the beats a step of the scale.
                key = previous + direction;
                while (!scale.contains(modulo(key - section.tonic)))
                    key += direction;
            }
            if (key >= kTuneHighest - 2 || key <= kTuneLowest + 2 || ++run >= kLongestRun) {
                direction = key >= kTuneHighest - 2 ? -1 : key <= kTuneLowest + 2 ? 1 : -direction;
                run = 0;
            }
            section.tune.append({tick, key, length, kTuneVelocity});
            previous = key;
            tick += length;
        }
    }
}

void SongFormWriter::writeAccompaniment(Section &section) const
{
    section.accompaniment.clear();
    const int barTicks = m_metre.barTicks;
    const int beats = barTicks / m_metre.beatTicks;
    for (int bar = 0; bar < kBarsPerSection; ++bar) {
        for (int beat = 0; beat < beats; ++beat) {
            const int tick = bar * barTicks + beat * m_metre.beatTicks;
            const Chord &chord = chordAt(section, tick);
            const bool last = bar == kBarsPerSection - 1;
            const int bass = nearestKey(chord.root, kBassLowest + 5, kBassLowest, kBassLowest + 11);
            if (last && beat > 0)
                break;
            const int length = last ? barTicks : m_metre.beatTicks;
            if (section.running && !last) {
                // Broken chords in quavers: root, fifth, third, fifth.
                const int step = kDivision / 2;
                const QVector<int> order{0, 2, 1, 2};
                for (int at = 0, n = 0; at < m_metre.beatTicks; at += step, ++n) {
                    const int interval = chord.intervals.at(order.at(n % order.size()));
                    const int key = nearestKey(modulo(chord.root + interval), kChordLowest + 4, kChordLowest - 7,
                                               kChordLowest + 10);
                    section.accompaniment.append({tick + at, n == 0 ? bass : key, step, kAccompanimentVelocity});
                }
                continue;
            }
            if (last || m_metre.bassBeats.contains(beat)) {
                section.accompaniment.append({tick, bass, length, kBassVelocity});
                if (!last)
                    continue;
            }
            // The chord in close position from F3 up.
            for (const int interval : chord.intervals.mid(0, 3)) {
                const int key = nearestKey(modulo(chord.root + interval), kChordLowest + 5, kChordLowest,
                                           kChordLowest + 11);
                section.accompaniment.append({tick, key, length, kAccompanimentVelocity});
            }
        }
    }
}

bool SongFormWriter::readVariation(const QStringList &fields)
{
    const bool valid = fields.size() == 5 && fields.value(1).size() == 1 && fields.value(3).size() == 1
        && m_sections.contains(fields.value(3).at(0));
    const int channel = fields.value(2).toInt();
    const QString kind = fields.value(4);
    if (!valid || channel < 1 || channel > 4
        || !QStringList{"divide", "minor", "running"}.contains(kind))
        return fail(QStringLiteral("expected: variation <letter> <channel 1..4> <theme> divide|minor|running"));
    Section variation = m_sections.value(fields.value(3).at(0));
    variation.letter = fields.value(1).at(0);
    variation.channel = channel;
    const QVector<int> &scale = variation.major ? kMajorScale : kMinorScale;
    if (kind == QLatin1String("divide")) {
        // Each note but the cadence halves, its second half a step towards
        // the next note, or the step above when the next note is near.
        QVector<Note> divided;
        for (int i = 0; i < variation.tune.size(); ++i) {
            const Note &note = variation.tune.at(i);
            if (i == variation.tune.size() - 1 || note.length < kDivision / 2) {
                divided.append(note);
                continue;
            }
            const int next = variation.tune.at(i + 1).key;
            const int way = next > note.key + 2 ? 1 : next < note.key - 2 ? -1 : 1;
            int step = note.key + way;
            while (!scale.contains(modulo(step - variation.tonic)))
                step += way;
            divided.append({note.tick, note.key, note.length / 2, note.velocity});
            divided.append({note.tick + note.length / 2, step, note.length / 2, note.velocity});
        }
        variation.tune = divided;
    } else if (kind == QLatin1String("minor")) {
        // The tonic minor: the third and the sixth a semitone lower, the
        // leading note kept.
        const auto lowered = [&variation](int key) {
            const int degree = modulo(key - variation.tonic);
            return degree == kMajorThird || degree == kMajorSixth ? key - 1 : key;
        };
        for (Note &note : variation.tune)
            note.key = lowered(note.key);
        for (Note &note : variation.accompaniment)
            note.key = lowered(note.key);
        variation.major = false;
    } else {
        variation.running = true;
        writeAccompaniment(variation);
    }
    m_sections.insert(variation.letter, variation);
    return true;
}

bool SongFormWriter::finish()
{
    if (m_name.isEmpty())
        return true;
    const int sectionTicks = kBarsPerSection * m_metre.barTicks;
    const int totalTicks = m_order.size() * sectionTicks;
    const double seconds = double(totalTicks) / m_metre.beatTicks * 60.0 / m_tempo;
    if (seconds < kShortestSeconds || seconds > kLongestSeconds)
        return fail(QStringLiteral("%1 lasts %2 seconds").arg(m_name).arg(seconds));
    const bool compound = m_metre.text == QLatin1String("6/8");
    const int crotchetsPerMinute = compound ? m_tempo * 3 / 2 : m_tempo;

    QString listing;
    QTextStream out(&listing);
    out << "# " << m_name << ".mid: " << m_order << "\n"
        << "format 1\ndivision " << kDivision << "\ntrack\n"
        << "0 timesig " << m_metre.text << "\n"
        << "0 tempo " << Midi::MicrosecondsPerMinute / crotchetsPerMinute << "\n";
    // Track n holds the sections of channel n.
    for (int channel = 1; channel <= 4; ++channel) {
        bool used = false;
        for (int place = 0; place < m_order.size(); ++place) {
            if (!m_sections.contains(m_order.at(place)))
                return fail(QStringLiteral("%1 has no section %2").arg(m_name, m_order.at(place)));
            const Section &section = m_sections.value(m_order.at(place));
            if (section.channel != channel)
                continue;
            // No program change: the drill gives each section its sound.
            if (!used)
                out << "track\n";
            used = true;
            const int start = place * sectionTicks;
            for (const QVector<Note> *notes : {&section.tune, &section.accompaniment}) {
                for (const Note &note : *notes)
                    out << start + note.tick << " note " << channel << ' ' << note.key << ' ' << note.velocity
                        << ' ' << note.length << "\n";
            }
        }
        if (!used && channel == 1)
            return fail(QStringLiteral("%1 has nothing on channel 1").arg(m_name));
    }
    out.flush();
    const QString path = QDir(m_folder).filePath(m_name + QStringLiteral(".txt"));
    if (!writeListingFile(path, listing))
        return fail(QStringLiteral("cannot write %1").arg(path));
    m_name.clear();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    return runListingWriter<SongFormWriter>(argc, argv, "makesongforms <song-form source> <output folder>");
}
