#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/duration.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/cadence/vcadlevel.h"
#include "topics/cadence/vcadtopic.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <array>
#include <set>

// The cadence pieces of the seed, heard as a musician hears them: every
// piece's chords are found from its four voices, its cadences named from
// those chords in all four vocabularies and compared with the row, and its
// part-writing held to the rules of four-part harmony. Then every cadence
// filter that a valid level can ask for finds a piece, and every filter of
// the seeded levels two.
class TestCadencePieces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cadencesAreTheRowsTypes();
    void voicesFollowTheRulesOfPartWriting();
    void voicesKeepTheirCompassInEveryKey();
    void everyFilterFindsAPiece();
    void seededLevelsFindTwoPiecesOfEveryFilter();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

constexpr int voiceCount = 4;
enum Voice { Soprano, Alto, Tenor, Bass };
const std::array<const char *, voiceCount> voiceNames{"soprano", "alto", "tenor", "bass"};
// The compass of each voice in every key of a question, as MIDI numbers
// (C4 = 60).
const std::array<std::pair<int, int>, voiceCount> voiceRanges{
    {{59, 81}, {53, 76}, {45, 69}, {36, 62}}};
constexpr int octave = Music::SemitonesPerOctave;
constexpr int perfectFifth = 7;
constexpr int tritone = 6;
// The pieces are in 4/4: a bar is a whole note.
constexpr int barTicks = Music::NotationTicksPerWhole;

// One chord of a homophonic piece: the four voices' MIDI numbers, where it
// starts and how long it lasts in notation ticks.
struct Chord
{
    std::array<int, voiceCount> notes{};
    int start = 0;
    int length = 0;
};

// A chord named in the piece's key: the scale degree of its root (1 to
// 7), whether its lowest note is the root, and the degree of the soprano.
struct Harmony
{
    int root = 0;
    bool rootPosition = false;
    int sopranoDegree = 0;
};

// The pitch classes of the key's seven degrees, from the tonic: C major,
// or A harmonic minor.
std::array<int, 7> scaleOf(bool major)
{
    return major ? std::array<int, 7>{0, 2, 4, 5, 7, 9, 11}
                 : std::array<int, 7>{9, 11, 0, 2, 4, 5, 8};
}

int degreeOf(int midi, const std::array<int, 7> &scale)
{
    for (int d = 0; d < 7; ++d) {
        if (scale[std::size_t(d)] == midi % octave)
            return d + 1;
    }
    return 0;
}

// The triad or seventh chord on one degree that holds every note, with its
// root and third; root 0 when the notes make none of the key's chords.
Harmony nameChord(const Chord &chord, const std::array<int, 7> &scale)
{
    Harmony harmony;
    std::set<int> degrees;
    for (const int note : chord.notes)
        degrees.insert(degreeOf(note, scale));
    if (degrees.count(0))
        return harmony;
    for (int root = 1; root <= 7; ++root) {
        std::set<int> tones;
        for (int step = 0; step < 4; ++step)
            tones.insert((root - 1 + 2 * step) % 7 + 1);
        const int third = (root + 1) % 7 + 1;
        const int seventh = (root + 5) % 7 + 1;
        bool inside = true;
        for (const int degree : degrees)
            inside = inside && tones.count(degree);
        // A seventh only over the dominant, as the pieces write it.
        if (!inside || !degrees.count(root) || !degrees.count(third)
            || (degrees.count(seventh) && root != 5))
            continue;
        harmony.root = root;
        harmony.rootPosition = degreeOf(chord.notes[Bass], scale) == root;
        harmony.sopranoDegree = degreeOf(chord.notes[Soprano], scale);
        return harmony;
    }
    return harmony;
}

// The ids of a cadence from its two chords: chord numbers, UK names, US
// names with perfect and imperfect authentic, US names; -1 for a pair of
// chords that is no cadence of the vocabularies.
std::array<int, 4> cadenceIds(const Harmony &before, const Harmony &last)
{
    const int a = before.root;
    const int b = last.root;
    if (a == 5 && b == 1) {
        // The UK perfect cadence has both chords in root position; its
        // names have none for an inverted one.
        const bool rootPositions = before.rootPosition && last.rootPosition;
        const bool perfect = rootPositions && last.sopranoDegree == 1;
        return {0, rootPositions ? 0 : -1, perfect ? 0 : 1, 0};
    }
    if (a == 4 && b == 1)
        return {1, 1, 2, 1};
    if (a == 5 && b == 6)
        return {2, 3, 4, 3};
    if (b == 5) {
        const QMap<int, int> halfCadences{{1, 3}, {2, 4}, {4, 5}, {6, 6}};
        if (!halfCadences.contains(a))
            return {-1, -1, -1, -1};
        const int number = a == 4 && !before.rootPosition ? 7 : halfCadences.value(a);
        return {number, 2, 3, 2};
    }
    return {-1, -1, -1, -1};
}

TKey writtenKey(const TCadenceMidiFile &file)
{
    return file.major ? TKey::cMajor() : TKey::aMinor();
}

// The piece read in the key, its voices as chords; empty with the reason
// when the voices do not move together.
QList<Chord> readChords(const TCadenceMidiFile &file, const TKey &key, QString &error)
{
    TNotationScore score;
    error = TNotationDocument::readMusicXmlData(score, file.xml, key);
    if (!error.isEmpty())
        return {};
    // Soprano and alto above, tenor and bass below.
    const QList<QPair<int, int>> places{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    if (score.partCount() != 2) {
        error = QStringLiteral("%1 staves").arg(score.partCount());
        return {};
    }
    std::array<QList<TMidiPlayNote>, voiceCount> voices;
    for (int v = 0; v < voiceCount; ++v)
        score.part(places.at(v).first)->voiceMusicEvents(voices[std::size_t(v)], places.at(v).second);
    QList<Chord> chords;
    for (int v = 0; v < voiceCount; ++v) {
        int start = 0;
        int index = 0;
        for (const TMidiPlayNote &note : voices[std::size_t(v)]) {
            if (!note.isPitched()) {
                error = QStringLiteral("a rest in the %1").arg(voiceNames[std::size_t(v)]);
                return {};
            }
            const int length = durationLength(note.duration, note.dotted, Music::NotationTicksPerWhole).length;
            if (v == 0)
                chords.append(Chord{{}, start, length});
            if (index >= chords.size() || chords.at(index).start != start
                || chords.at(index).length != length) {
                error = QStringLiteral("the %1 does not move with the soprano").arg(voiceNames[std::size_t(v)]);
                return {};
            }
            chords[index].notes[std::size_t(v)] = noteMidiNumber(note.noteName, note.octave);
            start += length;
            ++index;
        }
        if (index != chords.size()) {
            error = QStringLiteral("the %1 is shorter").arg(voiceNames[std::size_t(v)]);
            return {};
        }
    }
    return chords;
}

// The positions of the cadences' last chords: the piece's last, and for a
// piece of two cadences the last chord of its first half of bars.
QList<int> cadenceEnds(const QList<Chord> &chords, bool twoCadences)
{
    QList<int> ends;
    if (twoCadences) {
        const int half = (chords.last().start + chords.last().length) / 2;
        int first = 0;
        while (first + 1 < chords.size() && chords.at(first + 1).start < half)
            ++first;
        ends << first;
    }
    ends << chords.size() - 1;
    return ends;
}

QString pieceProblem(const TCadenceMidiFile &file)
{
    QString error;
    const QList<Chord> chords = readChords(file, writtenKey(file), error);
    if (!error.isEmpty())
        return error;
    const std::array<int, 7> scale = scaleOf(file.major);
    QList<Harmony> harmonies;
    for (const Chord &chord : chords) {
        harmonies << nameChord(chord, scale);
        if (harmonies.last().root == 0)
            return QStringLiteral("no chord of the key at %1").arg(chord.start);
    }
    const bool twoCadences = file.chordNumId2 >= 0;
    const int bars = (chords.last().start + chords.last().length) / barTicks;
    if (!file.melody && (chords.size() < 2 || chords.size() > 3))
        return QStringLiteral("a bare cadence of %1 chords").arg(chords.size());
    if (file.melody && (bars < 4 || bars > 8))
        return QStringLiteral("a melody of %1 bars").arg(bars);
    if (!file.melody && twoCadences)
        return QStringLiteral("two cadences without a melody");

    const QList<int> ends = cadenceEnds(chords, twoCadences);
    QList<std::array<int, 4>> found;
    for (const int end : ends)
        found << cadenceIds(harmonies.at(end - 1), harmonies.at(end));
    const std::array<int, 4> first{file.chordNumId1, file.ukId1, file.usaPerfAuthId1, file.usaAuthId1};
    const std::array<int, 4> second{file.chordNumId2, file.ukId2, file.usaPerfAuthId2, file.usaAuthId2};
    if (found.first() != first)
        return QStringLiteral("the first cadence is %1 %2 %3 %4")
            .arg(found.first()[0]).arg(found.first()[1]).arg(found.first()[2]).arg(found.first()[3]);
    if (twoCadences) {
        if (found.last() != second)
            return QStringLiteral("the second cadence is %1 %2 %3 %4")
                .arg(found.last()[0]).arg(found.last()[1]).arg(found.last()[2]).arg(found.last()[3]);
        if (harmonies.last().root != 1)
            return QStringLiteral("the piece does not end on the tonic");
    } else if (second != std::array<int, 4>{-1, -1, -1, -1}) {
        return QStringLiteral("one cadence with a second id");
    }
    return QString();
}

// The voice that leaves its compass in any key a question may move the
// piece to; empty when every voice stays in it.
QString compassProblem(const TCadenceMidiFile &file)
{
    for (int accidentals = -TVCadDrill::mostAccidentals; accidentals <= TVCadDrill::mostAccidentals;
         ++accidentals) {
        const TKey key = TKey::fromSignedAccidentals(
            accidentals, file.major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor);
        QString error;
        const QList<Chord> chords = readChords(file, key, error);
        if (!error.isEmpty())
            return error;
        for (int c = 0; c < chords.size(); ++c) {
            for (int v = 0; v < voiceCount; ++v) {
                const int note = chords.at(c).notes[std::size_t(v)];
                if (note < voiceRanges[std::size_t(v)].first || note > voiceRanges[std::size_t(v)].second)
                    return QStringLiteral("the %1 leaves its compass in %2 at chord %3")
                        .arg(voiceNames[std::size_t(v)], key.name())
                        .arg(c + 1);
            }
        }
    }
    return QString();
}

// The first rule of part-writing that the piece breaks; empty when none.
QString partWritingProblem(const TCadenceMidiFile &file)
{
    QString error;
    const QList<Chord> chords = readChords(file, writtenKey(file), error);
    if (!error.isEmpty())
        return error;
    const std::array<int, 7> scale = scaleOf(file.major);
    const int leadingTone = scale[6];
    for (int c = 0; c < chords.size(); ++c) {
        const Chord &chord = chords.at(c);
        const QString at = QStringLiteral(" at chord %1").arg(c + 1);
        for (int v = 0; v < voiceCount; ++v) {
            const int note = chord.notes[std::size_t(v)];
            if (v > 0 && note >= chord.notes[std::size_t(v - 1)])
                return QStringLiteral("the %1 crosses the voice above").arg(voiceNames[std::size_t(v)]) + at;
        }
        if (chord.notes[Soprano] - chord.notes[Alto] > octave
            || chord.notes[Alto] - chord.notes[Tenor] > octave)
            return QStringLiteral("upper voices more than an octave apart") + at;
        if (c == 0)
            continue;
        const Chord &before = chords.at(c - 1);
        for (int v = 0; v < voiceCount; ++v) {
            const int step = chord.notes[std::size_t(v)] - before.notes[std::size_t(v)];
            if (qAbs(step) > octave || qAbs(step) == tritone)
                return QStringLiteral("a leap of %1 in the %2").arg(step).arg(voiceNames[std::size_t(v)]) + at;
            // The leading tone of a dominant rises to the tonic in the outer voices.
            if ((v == Soprano || v == Bass) && before.notes[std::size_t(v)] % octave == leadingTone
                && degreeOf(chord.notes[std::size_t(v)], scale) == 1 && step != 1)
                return QStringLiteral("the leading tone falls in the %1").arg(voiceNames[std::size_t(v)]) + at;
            for (int w = v + 1; w < voiceCount; ++w) {
                const int from = before.notes[std::size_t(v)] - before.notes[std::size_t(w)];
                const int to = chord.notes[std::size_t(v)] - chord.notes[std::size_t(w)];
                const bool moved = step != 0
                    && chord.notes[std::size_t(w)] != before.notes[std::size_t(w)];
                const bool perfect = to % octave == 0 || to % octave == perfectFifth;
                if (moved && perfect && from % octave == to % octave)
                    return QStringLiteral("parallel %1 between the %2 and the %3")
                               .arg(to % octave == 0 ? QStringLiteral("octaves") : QStringLiteral("fifths"))
                               .arg(voiceNames[std::size_t(v)], voiceNames[std::size_t(w)])
                        + at;
            }
        }
    }
    int lowest = 127;
    int highest = 0;
    for (const Chord &chord : chords) {
        lowest = qMin(lowest, chord.notes[Soprano]);
        highest = qMax(highest, chord.notes[Soprano]);
    }
    // A line a singer takes in one breath.
    if (highest - lowest > octave + 4)
        return QStringLiteral("a soprano of %1 semitones").arg(highest - lowest);
    return QString();
}

// One filter of every kind a level may ask, with the count of pieces that
// match it.
struct FilterCount
{
    TCadenceFilter filter;
    int pieces = 0;
};

QString filterText(const TCadenceFilter &filter)
{
    return QStringLiteral("%1 %2 %3 terminology %4 types %5, %6")
        .arg(filter.useMajor ? "major" : "minor", filter.useMelody ? "melody" : "bare",
             filter.useNames ? "names" : "numbers")
        .arg(filter.terminology)
        .arg(filter.cadType1)
        .arg(filter.cadType2);
}

int matchingPieces(const TCadenceFilter &filter)
{
    int count = 0;
    for (const TCadenceMidiFile *file : cadenceMidiFiles())
        count += file->matches(filter) ? 1 : 0;
    return count;
}

// The filters a level asks: each play mode, vocabulary and tonality it
// allows with every cadence of its lists (and the finals for a second
// cadence) that the tonality allows.
QList<TCadenceFilter> levelFilters(const TVCadLevel &level)
{
    QList<TCadenceFilter> filters;
    for (int mode = 0; mode < TVCadLevel::PlayModeCount; ++mode) {
        if (!level.playModes[std::size_t(mode)])
            continue;
        for (const bool useNames : {true, false}) {
            if (!(useNames ? level.cadenceNames : level.cadenceNums))
                continue;
            const QList<int> &list = useNames ? level.nameList : level.numberList;
            const int finals = mode == TVCadLevel::PlayTwoMelody
                ? TVCadLevel::finalCadenceCount(useNames, level.terminology)
                : 0;
            for (const bool major : {true, false}) {
                if (!(major ? level.major : level.minor))
                    continue;
                for (const int first : list) {
                    if (major && !TVCadLevel::allowedInMajor(first))
                        continue;
                    for (int second = finals > 0 ? 0 : -1; second < qMax(finals, 0); ++second) {
                        TCadenceFilter filter;
                        filter.cadType1 = first;
                        filter.cadType2 = second;
                        filter.terminology = level.terminology;
                        filter.useMajor = major;
                        filter.useMelody = mode != TVCadLevel::PlayOne;
                        filter.useNames = useNames;
                        filters << filter;
                    }
                }
            }
        }
    }
    return filters;
}

} // namespace

void TestCadencePieces::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(loadCadenceMidiFiles(cadenceMidiFiles(), result, m_seed->database()),
             qPrintable(result.fullText()));
    QVERIFY(!cadenceMidiFiles().isEmpty());
}

void TestCadencePieces::cleanupTestCase()
{
    cadenceMidiFiles().clear();
    m_seed.reset();
}

void TestCadencePieces::cadencesAreTheRowsTypes()
{
    for (const TCadenceMidiFile *file : cadenceMidiFiles()) {
        QVERIFY2(!file->xml.isEmpty(), qPrintable(file->fileName));
        const QString problem = pieceProblem(*file);
        QVERIFY2(problem.isEmpty(), qPrintable(file->fileName + QStringLiteral(": ") + problem));
    }
}

void TestCadencePieces::voicesFollowTheRulesOfPartWriting()
{
    for (const TCadenceMidiFile *file : cadenceMidiFiles()) {
        const QString problem = partWritingProblem(*file);
        QVERIFY2(problem.isEmpty(), qPrintable(file->fileName + QStringLiteral(": ") + problem));
    }
}

void TestCadencePieces::voicesKeepTheirCompassInEveryKey()
{
    for (const TCadenceMidiFile *file : cadenceMidiFiles()) {
        const QString problem = compassProblem(*file);
        QVERIFY2(problem.isEmpty(), qPrintable(file->fileName + QStringLiteral(": ") + problem));
    }
}

// Every cadence of every vocabulary, in both tonalities, alone, at the end
// of a melody and, with every final, as the first of two.
void TestCadencePieces::everyFilterFindsAPiece()
{
    TVCadLevel all;
    all.major = true;
    all.minor = true;
    all.cadenceNames = true;
    all.cadenceNums = true;
    all.playModes = {true, true, true};
    QStringList missing;
    int filters = 0;
    for (const int terminology : {0, 1, 2}) {
        all.terminology = terminology;
        all.nameList.clear();
        for (int index = 0; index < TVCadLevel::cadenceCount(true, terminology); ++index)
            all.nameList << index;
        all.numberList.clear();
        for (int index = 0; index < TVCadLevel::chordNumberCount; ++index)
            all.numberList << index;
        for (const TCadenceFilter &filter : levelFilters(all)) {
            ++filters;
            if (matchingPieces(filter) == 0)
                missing << filterText(filter);
        }
    }
    QCOMPARE(missing, QStringList());
    QVERIFY(filters > 100);
}

// Two at least, so that a wrong answer among the level's cadences finds a
// piece to play as well as the question.
void TestCadencePieces::seededLevelsFindTwoPiecesOfEveryFilter()
{
    TopicFixture fixture(TVCadTopic::topicNumber);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QStringList few;
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVCadLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        for (const TCadenceFilter &filter : levelFilters(*level)) {
            const int count = matchingPieces(filter);
            if (count < 2)
                few << QStringLiteral("%1: %2 (%3)").arg(row->levelDefNum).arg(filterText(filter)).arg(count);
        }
    }
    QCOMPARE(few, QStringList());
}

KORVEL_TEST_MAIN(TestCadencePieces)
#include "tst_cadencesettings.moc"
