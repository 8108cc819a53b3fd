// Writes the modulation recordings as makemidi listings: every progression
// of a modulation source in four metres and three textures, its upper
// voices set in four parts by a voice-leading search.
//
//   makemodulations <modulation source> <output folder>
//
// The source, line by line (a '#' at the start of a word begins a comment):
//   modulation <id> <home tonic> major|minor <target tonic> major|minor
//       starts the recordings of one MODULATION_ID.
//   progression <chord>/<bass>...
//       one progression of the modulation: chords are a root A..G with '#'
//       or 'b' and a quality (none: major, m, 7, dim), the bass a chord
//       tone with its octave (C3 is the C below middle C). It must end with
//       a perfect cadence in the target key: the dominant in the bass, then
//       the tonic triad over its root.
// Each progression is written in 2/4, 3/4, 4/4 and 6/8 and in three
// textures: block chords, the inner voices repeating the pulse, and the
// bass an octave lower. Its recordings are numbered from 1 in the order
// progression, metre, texture, and written as
// modulation_<id>_<file number>.txt. Track 1 holds the soprano, track 2
// the bass and track 3 the alto and tenor, all on the piano.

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
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDivision = 480;
constexpr int kPiano = 1;
constexpr int kSopranoChannel = 1;
constexpr int kBassChannel = 2;
constexpr int kInnerChannel = 3;
constexpr int kSopranoVelocity = 84;
constexpr int kInnerVelocity = 62;
constexpr int kBassVelocity = 74;
constexpr int kDominantAbove = 7; // semitones from a tonic to its dominant
constexpr int kLowestBass = 28; // E1
// Upper voices: soprano, alto, tenor.
constexpr int kVoices = 3;
constexpr std::array<int, kVoices> kLowest{60, 53, 47}; // C4, F3, B2
constexpr std::array<int, kVoices> kHighest{76, 71, 65}; // E5, B4, F4
// The soprano sits best from E4 to C5.
constexpr int kSopranoLow = 64;
constexpr int kSopranoHigh = 72;
constexpr int kRecordingsPerModulation = 24;

// Costs of the voice-leading search.
constexpr int kForbidden = 100000;
constexpr int kFifthDoubled = 2;
constexpr int kMinorThirdDoubled = 3;
constexpr int kUnresolvedLeadingNote = 20;
constexpr int kUnresolvedSeventh = 20;
constexpr int kSopranoLeap = 3;
// A melody that stands still is dull: a repeated soprano note costs this.
constexpr int kSopranoRepeat = 3;
// Rising three semitones onto a major chord's third is, in a minor key, the
// augmented second from the sixth degree to the leading note.
constexpr int kAugmentedSecond = 30;
constexpr int kAugmentedSecondStep = 3;
constexpr int kSopranoOutOfPlace = 1;
constexpr int kFinalSopranoNotTonic = 8;
constexpr int kSopranoLeapLimit = 5;

struct Chord
{
    int root = 0; // pitch class
    QVector<int> intervals;
    int bass = 0; // MIDI key
    bool seventh() const { return intervals.size() > 3; }
    bool majorThird() const { return intervals.at(1) == 4; }
    // The chord tone of a pitch class: 0 root, 1 third, 2 fifth, 3 seventh;
    // -1 for none.
    int toneOf(int key) const
    {
        const int interval = ((key - root) % Music::SemitonesPerOctave + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
        return int(intervals.indexOf(interval));
    }
};

using Voicing = std::array<int, kVoices>;

struct Metre
{
    const char *timeSig;
    int barTicks;
    QVector<int> chordLengths; // chord lengths, cycled within the bar
    QVector<int> pulse; // the repeated inner voices' notes, cycled within a slot
    int crotchetsPerMinute;
};

const QVector<Metre> &metres()
{
    static const QVector<Metre> list{
        {"2/4", 2 * kDivision, {kDivision, kDivision}, {kDivision / 2}, 88},
        {"3/4", 3 * kDivision, {2 * kDivision, kDivision}, {kDivision}, 100},
        {"4/4", 4 * kDivision, {2 * kDivision, 2 * kDivision}, {kDivision}, 76},
        // A dotted crotchet at 56.
        {"6/8", 3 * kDivision, {3 * kDivision / 2, 3 * kDivision / 2}, {kDivision, kDivision / 2}, 84}};
    return list;
}

enum Texture { Block, Pulse, LowBass, TextureCount };

bool parseChord(const QString &text, Chord &chord)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    // Triads and dominant sevenths: the voicing knows no other chords.
    if (parts.size() != 2 || !parseChordText(parts.first(), chord.root, chord.intervals)
        || (chord.intervals.size() > 3 && chord.intervals != QVector<int>{0, 4, 7, 10}))
        return false;
    int used = 0;
    const int bassOffset = noteNameOffset(parts.last(), used);
    bool number = false;
    const int octave = parts.last().mid(used).toInt(&number);
    if (bassOffset == INT_MIN || !number)
        return false;
    chord.bass = (octave + 1) * Music::SemitonesPerOctave + bassOffset;
    return chord.toneOf(chord.bass) >= 0 && chord.bass >= kLowestBass + Music::SemitonesPerOctave;
}

// Every placing of the upper voices over the chord's bass that keeps the
// voices in their compass, apart, in order and the chord complete.
QVector<Voicing> voicingsOf(const Chord &chord)
{
    QVector<Voicing> out;
    for (int s = kLowest[0]; s <= kHighest[0]; ++s) {
        for (int a = kLowest[1]; a <= kHighest[1] && a < s; ++a) {
            if (s - a > Music::SemitonesPerOctave)
                continue;
            for (int t = kLowest[2]; t <= kHighest[2] && t < a; ++t) {
                if (a - t > Music::SemitonesPerOctave || t <= chord.bass)
                    continue;
                const Voicing voicing{s, a, t};
                std::array<int, 4> count{};
                bool tones = true;
                for (const int key : voicing) {
                    const int tone = chord.toneOf(key);
                    tones = tones && tone >= 0;
                    if (tone >= 0)
                        ++count[size_t(tone)];
                }
                ++count[size_t(chord.toneOf(chord.bass))];
                // The root and the third always; a seventh chord may leave
                // out its fifth, a triad may not.
                const bool complete = count[0] > 0 && count[1] > 0 && (chord.seventh() ? count[3] == 1 : count[2] > 0);
                // Never a doubled major third (the leading note of a
                // dominant) or seventh.
                const bool doubling = !(chord.majorThird() && count[1] > 1);
                if (tones && complete && doubling)
                    out.append(voicing);
            }
        }
    }
    return out;
}

int ownCost(const Chord &chord, const Voicing &voicing, bool last)
{
    std::array<int, 4> count{};
    for (const int key : voicing)
        ++count[size_t(chord.toneOf(key))];
    ++count[size_t(chord.toneOf(chord.bass))];
    int cost = 0;
    if (count[2] > 1)
        cost += kFifthDoubled;
    if (!chord.majorThird() && count[1] > 1)
        cost += kMinorThirdDoubled;
    if (voicing[0] < kSopranoLow)
        cost += (kSopranoLow - voicing[0]) * kSopranoOutOfPlace;
    if (voicing[0] > kSopranoHigh)
        cost += (voicing[0] - kSopranoHigh) * kSopranoOutOfPlace;
    if (last && chord.toneOf(voicing[0]) != 0)
        cost += kFinalSopranoNotTonic;
    return cost;
}

bool perfect(int lower, int upper)
{
    const int interval = (upper - lower) % Music::SemitonesPerOctave;
    return interval == 0 || interval == kDominantAbove;
}

// The cost of moving from one chord's voicing to the next one's.
int moveCost(const Chord &from, const Voicing &a, const Chord &to, const Voicing &b)
{
    const std::array<int, 4> first{a[0], a[1], a[2], from.bass};
    const std::array<int, 4> second{b[0], b[1], b[2], to.bass};
    // No consecutive fifths or octaves between any two voices.
    for (size_t upper = 0; upper < first.size(); ++upper) {
        for (size_t lower = upper + 1; lower < first.size(); ++lower) {
            const bool moved = first[upper] != second[upper] || first[lower] != second[lower];
            if (moved && perfect(first[lower], first[upper]) && perfect(second[lower], second[upper])
                && (first[upper] - first[lower]) % Music::SemitonesPerOctave
                       == (second[upper] - second[lower]) % Music::SemitonesPerOctave)
                return kForbidden;
        }
    }
    int cost = 0;
    for (int v = 0; v < kVoices; ++v)
        cost += std::abs(b[size_t(v)] - a[size_t(v)]);
    if (std::abs(b[0] - a[0]) > kSopranoLeapLimit)
        cost += kSopranoLeap;
    if (b[0] == a[0])
        cost += kSopranoRepeat;
    // A dominant's third rises to the next root a fourth above, its seventh
    // falls by step.
    const bool resolving = (to.root - from.root + Music::SemitonesPerOctave) % Music::SemitonesPerOctave == 5;
    for (int v = 0; v < kVoices; ++v) {
        const int tone = from.toneOf(a[size_t(v)]);
        const int step = b[size_t(v)] - a[size_t(v)];
        if (resolving && from.majorThird() && tone == 1 && step != 1)
            cost += kUnresolvedLeadingNote;
        if (tone == 3 && (step > -1 || step < -2))
            cost += kUnresolvedSeventh;
        if (step == kAugmentedSecondStep && to.majorThird() && to.toneOf(b[size_t(v)]) == 1)
            cost += kAugmentedSecond;
    }
    return cost;
}

// The cheapest voicing of the whole progression; empty when there is none.
QVector<Voicing> voiceProgression(const QVector<Chord> &chords)
{
    QVector<QVector<Voicing>> candidates;
    for (const Chord &chord : chords)
        candidates.append(voicingsOf(chord));
    QVector<QVector<int>> cost(chords.size());
    QVector<QVector<int>> back(chords.size());
    for (int i = 0; i < chords.size(); ++i) {
        const bool last = i == chords.size() - 1;
        cost[i].fill(INT_MAX, candidates[i].size());
        back[i].fill(-1, candidates[i].size());
        for (int c = 0; c < candidates[i].size(); ++c) {
            const int own = ownCost(chords[i], candidates[i][c], last);
            if (i == 0) {
                cost[i][c] = own;
                continue;
            }
            for (int p = 0; p < candidates[i - 1].size(); ++p) {
                if (cost[i - 1][p] >= kForbidden)
                    continue;
                const int total =
                    cost[i - 1][p] + own + moveCost(chords[i - 1], candidates[i - 1][p], chords[i], candidates[i][c]);
                if (total < cost[i][c]) {
                    cost[i][c] = total;
                    back[i][c] = p;
                }
            }
        }
    }
    if (chords.isEmpty() || cost.last().isEmpty())
        return {};
    int best = int(std::min_element(cost.last().cbegin(), cost.last().cend()) - cost.last().cbegin());
    if (cost.last()[best] >= kForbidden)
        return {};
    QVector<Voicing> out(chords.size());
    for (int i = chords.size() - 1; i >= 0; --i) {
        out[i] = candidates[i][best];
        best = back[i][best];
    }
    return out;
}

class ModulationWriter
{
public:
    explicit ModulationWriter(const QString &folder) : m_folder(folder) {}
    bool readLine(const QStringList &fields);
    bool finish();
    const QString &error() const { return m_error; }

private:
    bool readModulation(const QStringList &fields);
    bool readProgression(const QStringList &fields);
    bool writeRecording(const QVector<Chord> &chords, const QVector<Voicing> &voices, int metre,
                        Texture texture, int file);
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }

    QString m_folder;
    int m_id = -1;
    int m_targetTonic = 0;
    bool m_targetMajor = true;
    int m_files = 0;
    QString m_error;
};

bool ModulationWriter::readLine(const QStringList &fields)
{
    if (fields.first() == QLatin1String("modulation"))
        return finish() && readModulation(fields);
    if (fields.first() == QLatin1String("progression"))
        return readProgression(fields);
    return fail(QStringLiteral("unknown line %1").arg(fields.first()));
}

bool ModulationWriter::finish()
{
    if (m_id >= 0 && m_files != kRecordingsPerModulation)
        return fail(QStringLiteral("modulation %1 has %2 recordings, not %3")
                        .arg(m_id)
                        .arg(m_files)
                        .arg(kRecordingsPerModulation));
    return true;
}

bool ModulationWriter::readModulation(const QStringList &fields)
{
    bool valid = fields.size() == 6;
    m_id = valid ? fields.value(1).toInt(&valid) : -1;
    int used = 0;
    m_targetTonic = noteNamePitchClass(fields.value(4), used);
    m_targetMajor = fields.value(5) == QLatin1String("major");
    const bool modes = (fields.value(3) == QLatin1String("major") || fields.value(3) == QLatin1String("minor"))
        && (m_targetMajor || fields.value(5) == QLatin1String("minor"));
    if (!valid || m_id < 0 || m_targetTonic < 0 || used != fields.value(4).size() || !modes)
        return fail(QStringLiteral("expected: modulation <id> <tonic> major|minor <tonic> major|minor"));
    m_files = 0;
    return true;
}

bool ModulationWriter::readProgression(const QStringList &fields)
{
    if (m_id < 0)
        return fail(QStringLiteral("progression before a modulation"));
    QVector<Chord> chords;
    for (const QString &text : fields.mid(1)) {
        Chord chord;
        if (!parseChord(text, chord))
            return fail(QStringLiteral("unknown chord %1").arg(text));
        chords.append(chord);
    }
    if (chords.size() < 2)
        return fail(QStringLiteral("a progression has at least two chords"));
    const Chord &tonic = chords.last();
    const Chord &dominant = chords.at(chords.size() - 2);
    const bool tonicTriad = tonic.root == m_targetTonic && !tonic.seventh() && tonic.majorThird() == m_targetMajor
        && tonic.toneOf(tonic.bass) == 0;
    const bool dominantBass = dominant.bass % Music::SemitonesPerOctave == (m_targetTonic + kDominantAbove) % Music::SemitonesPerOctave
        && dominant.root == dominant.bass % Music::SemitonesPerOctave && dominant.majorThird();
    if (!tonicTriad || !dominantBass)
        return fail(QStringLiteral("a progression ends with a perfect cadence in the target key"));
    const QVector<Voicing> voices = voiceProgression(chords);
    if (voices.isEmpty())
        return fail(QStringLiteral("the progression cannot be voiced"));
    for (int metre = 0; metre < metres().size(); ++metre) {
        for (int texture = 0; texture < TextureCount; ++texture) {
            if (!writeRecording(chords, voices, metre, Texture(texture), ++m_files))
                return false;
        }
    }
    return true;
}

bool ModulationWriter::writeRecording(const QVector<Chord> &chords, const QVector<Voicing> &voices, int metreIndex,
                                      Texture texture, int file)
{
    const Metre &metre = metres().at(metreIndex);
    // Each chord's start and length: the slots in turn, the dominant held
    // to the bar line and the tonic a whole bar.
    QVector<int> starts;
    QVector<int> lengths;
    int tick = 0;
    for (int i = 0; i < chords.size(); ++i) {
        const int inBar = tick % metre.barTicks;
        int length = 0;
        if (i == chords.size() - 1) {
            length = metre.barTicks;
        } else {
            int slotStart = 0;
            int slot = 0;
            while (slotStart + metre.chordLengths.at(slot % metre.chordLengths.size()) <= inBar)
                slotStart += metre.chordLengths.at(slot++ % metre.chordLengths.size());
            length = metre.chordLengths.at(slot % metre.chordLengths.size());
            if (i == chords.size() - 2)
                length = metre.barTicks - inBar;
        }
        starts.append(tick);
        lengths.append(length);
        tick += length;
    }

    const int tempo = metre.crotchetsPerMinute - (texture == LowBass ? 6 : 0);
    QString listing;
    QTextStream out(&listing);
    out << "# modulation " << m_id << " recording " << file << "\n"
        << "format 1\ndivision " << kDivision << "\ntrack\n"
        << "0 timesig " << metre.timeSig << "\n"
        << "0 tempo " << Midi::MicrosecondsPerMinute / tempo << "\n";
    out << "track\n0 program " << kSopranoChannel << ' ' << kPiano << "\n";
    for (int i = 0; i < chords.size(); ++i)
        out << starts[i] << " note " << kSopranoChannel << ' ' << voices[i][0] << ' ' << kSopranoVelocity << ' '
            << lengths[i] << "\n";
    out << "track\n0 program " << kBassChannel << ' ' << kPiano << "\n";
    for (int i = 0; i < chords.size(); ++i) {
        const int bass = texture == LowBass && chords[i].bass - Music::SemitonesPerOctave >= kLowestBass
            ? chords[i].bass - Music::SemitonesPerOctave
            : chords[i].bass;
        out << starts[i] << " note " << kBassChannel << ' ' << bass << ' ' << kBassVelocity << ' ' << lengths[i]
            << "\n";
    }
    out << "track\n0 program " << kInnerChannel << ' ' << kPiano << "\n";
    for (int i = 0; i < chords.size(); ++i) {
        const bool repeated = texture == Pulse && i < chords.size() - 1;
        int at = starts[i];
        for (int n = 0; at < starts[i] + lengths[i]; ++n) {
            const int end = starts[i] + lengths[i];
            const int length = repeated ? qMin(metre.pulse.at(n % metre.pulse.size()), end - at) : end - at;
            for (int v = 1; v < kVoices; ++v)
                out << at << " note " << kInnerChannel << ' ' << voices[i][size_t(v)] << ' ' << kInnerVelocity
                    << ' ' << length << "\n";
            at += length;
        }
    }
    out.flush();

    const QString path = QDir(m_folder).filePath(QStringLiteral("modulation_%1_%2.txt").arg(m_id).arg(file));
    if (!writeListingFile(path, listing))
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    return runListingWriter<ModulationWriter>(argc, argv, "makemodulations <modulation source> <output folder>");
}
