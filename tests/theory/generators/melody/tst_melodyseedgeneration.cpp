/*
 * Generates melodies from the seed data over many settings and seeds, and checks each finished one
 * with brokenProperty. One test goes through the cells of MelodyGrid and lets melodies choose
 * their rhythms, another puts pitches on rhythms from TRhythmGenerator, and a third checks that a
 * seed repeats its melody. The random generator is shared, so it is seeded before each melody is
 * set up. The loaded catalogues are shared too, and initTestCase has to fill them first.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/melodygrid.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melodicrules.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <algorithm>

namespace {

// Seeds per cell of the grid; the benchmark runs a thousand.
constexpr int kSeedsPerCell = 6;
// Failures allowed over the grid, in per cent.
constexpr double kMostFailedPercent = 1.0;
// Octave shifts tried in each direction when asking whether a melody could fit its clef, from 60
// semitones down to 60 up.
constexpr int kMostOctaves = 5;
// Seeds for each time signature; with the fifteen in kRhythmTimes that makes 300 melodies.
constexpr int kRhythmSeeds = 20;
constexpr int kRhythmBars = 4;

// The time signatures the rhythm generator offers in its level editor.
const QList<TTimeSigClass::Type> kRhythmTimes{
    TTimeSigClass::ts22, TTimeSigClass::ts32, TTimeSigClass::ts42, TTimeSigClass::ts24,
    TTimeSigClass::ts34, TTimeSigClass::ts44, TTimeSigClass::ts54, TTimeSigClass::ts64,
    TTimeSigClass::ts74, TTimeSigClass::ts38, TTimeSigClass::ts58, TTimeSigClass::ts68,
    TTimeSigClass::ts78, TTimeSigClass::ts98, TTimeSigClass::ts128};

// The positions of the sounding notes in order.
QList<TMel_NotePos> soundingPositions(const TMel_Melody &melody)
{
    QList<TMel_NotePos> found;
    // TMel_NotePos counts bars and notes from 1 but barAt counts from 0, hence the bar - 1. Rests
    // are left out, so neighbours in the result are neighbours to the ear even with a rest between
    // them.
    for (int bar = 1; bar <= melody.bars.size(); ++bar) {
        for (int note = 1; note <= melody.barAt(bar - 1)->size(); ++note) {
            if (!noteAt(melody.bars, TMel_NotePos(bar, note))->rest)
                found.append(TMel_NotePos(bar, note));
        }
    }
    return found;
}

// What must hold for every generated melody; empty when it does.
QString brokenProperty(TMel_Melody &melody)
{
    // noteList fills both lists in step: degrees.at(i) belongs to notes.at(i), and is 0 for a
    // rest.
    QList<TMidiPlayNote> notes;
    QList<int> degrees;
    melody.noteList(notes, 0, &degrees);
    // Holds sounding notes alone, so its index runs with soundingPositions() below and not with
    // notes or degrees.
    QList<int> midi;
    for (int i = 0; i < notes.size(); ++i) {
        const TMidiPlayNote &note = notes.at(i);
        if (!note.isPitched())
            continue;
        midi.append(note.noteNum);
        // The degree is looked up by note name, not by MIDI number, so a note that sounds right
        // but is spelt as another degree is caught.
        const int degree = melody.outputKey.degreeOfExactNoteName(note.noteName);
        if (degree != degrees.at(i))
            return QStringLiteral("note %1 %2 is not degree %3 of the key")
                .arg(i)
                .arg(note.debugText())
                .arg(degrees.at(i));
    }
    // The lowest and highest note and the search for the last one below all need at least one
    // sounding note.
    if (midi.isEmpty())
        return QStringLiteral("no sounding note");
    // Steps back over rests at the end. For degrees 3 2 1 0 0 the index goes from 4 to 2, where
    // the tonic stands.
    int lastSounding = degrees.size() - 1;
    while (degrees.at(lastSounding) == 0)
        --lastSounding;
    if (degrees.at(lastSounding) != 1)
        return QStringLiteral("the last sounding note is not the tonic");
    const auto [lowest, highest] = std::minmax_element(midi.begin(), midi.end());
    const QPair<int, int> window = MelodyGrid::clefWindow(melody.clef);
    bool someOctaveFits = false;
    // Asks whether the melody as a whole could be moved into the window by octaves. With a window
    // of 60 to 79, notes from 50 to 65 fit one octave up, as 62 to 77, so leaving them at 50 is a
    // failure. A melody wider than the window fits nowhere and is let through.
    for (int shift = -kMostOctaves; shift <= kMostOctaves; ++shift) {
        someOctaveFits = someOctaveFits
                         || (*lowest + shift * Music::SemitonesPerOctave >= window.first
                             && *highest + shift * Music::SemitonesPerOctave <= window.second);
    }
    if (someOctaveFits && (*lowest < window.first || *highest > window.second))
        return QStringLiteral("notes %1 to %2 lie outside the clef window %3 to %4")
            .arg(*lowest)
            .arg(*highest)
            .arg(window.first)
            .arg(window.second);
    // A tonic that stands in for a chord tone when the rules allow none may
    // lie further; the tonic that ends the melody may not.
    const QList<TMel_NotePos> sounding = soundingPositions(melody);
    for (int i = 1; i < midi.size(); ++i) {
        if (i < midi.size() - 1
            && noteAt(melody.bars, sounding.at(i))->marker == QLatin1String("LN"))
            continue;
        if (qAbs(midi.at(i) - midi.at(i - 1)) > melody.maxIntervalSemitones)
            return QStringLiteral("notes %1 and %2 lie %3 semitones apart")
                .arg(i - 1)
                .arg(i)
                .arg(qAbs(midi.at(i) - midi.at(i - 1)));
    }
    // The rules are checked after the downbeat only: the pickup before it and the downbeat itself
    // are passed over.
    const TMel_NotePos downbeat = melody.downbeat();
    for (int i = 1; i < sounding.size(); ++i) {
        const TMel_NotePos pos = sounding.at(i);
        if (pos.bar < downbeat.bar || pos == downbeat)
            continue;
        // Notes marked LN, or with a marker that ends in 0, are exempt from the rules.
        const QString marker = noteAt(melody.bars, pos)->marker;
        if (marker == QLatin1String("LN") || marker.endsWith(QLatin1Char('0')))
            continue;
        // The note is judged against the sounding note before it, so a rest between the two does
        // not hide a forbidden step. A result of 0 means that no rule is broken.
        const int rule = checkMelodicRules(melody, sounding.at(i - 1),
                                           scaDegAt(melody.bars, sounding.at(i - 1)),
                                           scaDegAt(melody.bars, pos));
        if (rule != 0)
            return QStringLiteral("note %1 (%2) breaks rule %3").arg(i).arg(marker).arg(rule);
    }
    return QString();
}

// Gives r for a rest and degree/marker for a note. Durations are left out, so two melodies with
// equal texts agree in pitches, markers and rests but may differ in note lengths.
QString pitchesText(const TMel_Melody &melody)
{
    QStringList texts;
    for (const TMel_Bar *bar : melody.bars) {
        for (const TMel_Note *note : *bar)
            texts.append(note->rest ? QStringLiteral("r")
                                    : note->scaDeg.text() + QLatin1Char('/') + note->marker);
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

// The melody generator on the seed database's rhythms and note sets: over
// the grid of time signatures, rhythm levels, bar counts, pickups and
// tonalities every melody stays in its key and largest interval, fits its
// clef, keeps the melodic rules and ends on the tonic, and failures stay
// rare; on the rhythm generator's rhythms in every time signature it
// gives every note a pitch.
class TestMelodySeedGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gridMelodiesKeepTheirProperties();
    void sameSeedSameMelody();
    // Qt Test pairs this with the slot of the same name without _data and runs that once for each
    // row.
    void pitchesOnGeneratedRhythms_data();
    void pitchesOnGeneratedRhythms();
};

void TestMelodySeedGeneration::initTestCase()
{
    // A local is enough here: the loaders fill shared tables, and no later test reads the database
    // again.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    int count = 0;
    QCOMPARE(loadMelodyData(seed.database(), count), QStringList());
    QVERIFY2(loadRhythmFragments(rhythmFragments(), result, seed.database()),
             qPrintable(result.fullText()));
}

void TestMelodySeedGeneration::gridMelodiesKeepTheirProperties()
{
    const QList<MelodyGrid::Cell> cells = MelodyGrid::cells();
    // An empty grid would pass without testing anything, and would leave 0 divided by 0 for the
    // percentage below.
    QVERIFY(!cells.isEmpty());
    int made = 0;
    int failed = 0;
    QStringList failures;
    for (const MelodyGrid::Cell &cell : cells) {
        for (int seed = 1; seed <= kSeedsPerCell; ++seed) {
            // Seeding comes before setUp and generate, so whatever either of them draws can be
            // repeated from the seed in the message.
            seedRandom(quint32(seed));
            TMel_Melody melody;
            MelodyGrid::setUp(melody, cell, seed);
            const QString error = melody.generate();
            // Built after generate(), so that the note set number is the one the finished melody
            // has.
            const QString where =
                QStringLiteral("%1 level %2, %3 bars%4, tonality %5, set %6, seed %7")
                    .arg(TTimeSigData::timeSigText(cell.timeSig))
                    .arg(cell.level)
                    .arg(cell.barCount)
                    .arg(cell.anacrusis ? QStringLiteral(" with a pickup") : QString())
                    .arg(cell.tonality)
                    .arg(melody.noteSetNumber)
                    .arg(seed);
            // A melody that could not be made is only counted, since a few are allowed. A finished
            // melody with a broken property ends the test at once.
            if (!error.isEmpty()) {
                ++failed;
                failures.append(where + QStringLiteral(": ") + error);
                continue;
            }
            ++made;
            const QString broken = brokenProperty(melody);
            QVERIFY2(broken.isEmpty(), qPrintable(where + QStringLiteral(": ") + broken
                                                  + QStringLiteral("\n")
                                                  + pitchesText(melody)));
        }
    }
    // The limit is strict. With 600 attempts, 5 failures are 0.83 per cent and pass, while 6 are
    // exactly 1 per cent and fail.
    const double failedPercent = 100.0 * failed / double(made + failed);
    QVERIFY2(failedPercent < kMostFailedPercent,
             qPrintable(QStringLiteral("%1% failed:\n").arg(failedPercent)
                        + failures.mid(0, 10).join(QLatin1Char('\n'))));
}

void TestMelodySeedGeneration::sameSeedSameMelody()
{
    const MelodyGrid::Cell cell{TTimeSigClass::ts68, 2, 8, true, TTonalityClass::tonMajor};
    QString first;
    for (int run = 0; run < 2; ++run) {
        // Seeded again for each run; otherwise the second melody would go on from where the first
        // left the random numbers.
        seedRandom(42);
        TMel_Melody melody;
        MelodyGrid::setUp(melody, cell, 42);
        QCOMPARE(melody.generate(), QString());
        if (run == 0)
            first = pitchesText(melody);
        else
            QCOMPARE(pitchesText(melody), first);
    }
}

void TestMelodySeedGeneration::pitchesOnGeneratedRhythms_data()
{
    QTest::addColumn<int>("timeSig");
    // The row names need the loaded time signatures; Qt Test calls initTestCase before any data
    // function. The value travels as an int and is cast back in the test.
    for (TTimeSigClass::Type timeSig : kRhythmTimes)
        QTest::newRow(qPrintable(TTimeSigData::timeSigText(timeSig))) << int(timeSig);
}

void TestMelodySeedGeneration::pitchesOnGeneratedRhythms()
{
    QFETCH(int, timeSig);
    for (int seed = 1; seed <= kRhythmSeeds; ++seed) {
        seedRandom(quint32(seed));
        TRhythmGenerator rhythm;
        rhythm.timeSig = TTimeSigClass::Type(timeSig);
        rhythm.numBars = kRhythmBars;
        rhythm.noteValues = {TDuration(2), TDuration(4), TDuration(8), TDuration(4, 0, true)};
        QVERIFY2(rhythm.generate(), qPrintable(rhythm.log));
        TMel_Melody melody;
        // Seeds 1 to 20 take the second argument through 1 to 6 three times and through 0 twice,
        // so each time signature meets all seven values.
        melody.outputKey = TKey(TTonalityClass::tonMajor, seed % 7, true);
        QCOMPARE(melody.generateFromRhythm(rhythm), QString());
        QCOMPARE(melody.noteSetNumber, TMel_Melody::GeneratedRhythmNoteSet);
        QCOMPARE(melody.bars.size(), rhythm.bars.size());
        for (int bar = 0; bar < melody.bars.size(); ++bar) {
            const TMel_Bar *pitched = melody.barAt(bar);
            const TMel_Bar *source = rhythm.bars.at(bar);
            // Compared in both directions, so a match that holds one way only does not pass.
            // Adding pitches must leave the rhythm as it was.
            QVERIFY(barsEqual(*pitched, *source) && barsEqual(*source, *pitched));
            for (const TMel_Note *note : *pitched)
                QVERIFY(note->rest || note->scaDeg.scaleDegree >= 1);
        }
        // The same demands as on the grid, although the melody chose neither its rhythm nor its
        // note set there.
        const QString broken = brokenProperty(melody);
        QVERIFY2(broken.isEmpty(), qPrintable(broken + QLatin1Char('\n') + pitchesText(melody)));
    }
}

KORVEL_TEST_GUILESS_MAIN(TestMelodySeedGeneration)
#include "tst_melodyseedgeneration.moc"
