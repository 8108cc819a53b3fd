// The pieces the sound settings' Emphasis tab plays, built on a copy of the
// seed: their stressed notes are louder than with no emphasis by the
// emphasis values, never outside the MIDI range, and the built-in
// synthesizer renders them audibly, a stronger bass louder.

#include "admin/emphasisexamples.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "support/fluidsynthrendering.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/midifile/smf.h"
#include "theory/midifile/smfevent.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

using Builder = std::function<bool(TSMF &)>;

constexpr quint32 emphasisSeed = 2024;
constexpr int velocityFloor = 5;
constexpr int velocityCeiling = 127;
// A quarter of a second after the last note, for its release.
constexpr int renderTailFrames = 12000;

struct PlayedNote
{
    int track;
    int tick;
    int note;
    int velocity;
    int barTicks;
};

// The note-ons of the file, in order.
QList<PlayedNote> noteOns(const TSMF &smf)
{
    const int barTicks = TTimeSigData::timeSigItem(smf.timeSig()).barTicks;
    QList<PlayedNote> notes;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            notes.append({event.track, event.tick, event.firstData(), event.secondData(),
                          barTicks});
    }
    return notes;
}

// The same random piece built with every emphasis at 0 and then with the
// values given.
void buildBoth(const Builder &build, int rhythm, int metronome, int chord, int melody,
               QList<PlayedNote> &plain, QList<PlayedNote> &stressed)
{
    TProgramSettings *settings = TProgramSettings::instance();
    for (QList<PlayedNote> *notes : {&plain, &stressed}) {
        const bool withEmphasis = notes == &stressed;
        settings->midi_emph_rhy = withEmphasis ? rhythm : 0;
        settings->midi_emph_met = withEmphasis ? metronome : 0;
        settings->midi_emph_cho = withEmphasis ? chord : 0;
        settings->midi_emph_mel = withEmphasis ? melody : 0;
        seedRandom(emphasisSeed);
        TSMF smf;
        QVERIFY(build(smf));
        *notes = noteOns(smf);
    }
    QCOMPARE(stressed.size(), plain.size());
    QVERIFY(!plain.isEmpty());
}

int expectedVelocity(int plain, int raise)
{
    return qBound(velocityFloor, plain + raise, velocityCeiling);
}

} // namespace

class TestEmphasisExamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rhythmStressesItsBarsAndClicks_data();
    void rhythmStressesItsBarsAndClicks();
    void chordsMoveOnlyTheBass_data();
    void chordsMoveOnlyTheBass();
    void melodyStressesItsBars();
    void theSynthesizerSoundsTheStress();

private:
    std::unique_ptr<SeedDatabase> m_seed;
    TProgramSettings m_savedSettings;
};

void TestEmphasisExamples::initTestCase()
{
    initResourceSearchPaths();
    m_savedSettings = *TProgramSettings::instance();
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
    QVERIFY2(loadRhythmFragments(rhythmFragments(), result, m_seed->database()),
             qPrintable(result.fullText()));
    int count = 0;
    QCOMPARE(loadMelodyData(m_seed->database(), count), QStringList());
}

void TestEmphasisExamples::cleanup()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestEmphasisExamples::rhythmStressesItsBarsAndClicks_data()
{
    QTest::addColumn<int>("rhythm");
    QTest::addColumn<int>("metronome");
    QTest::newRow("defaults") << 40 << 32;
    QTest::newRow("slider ends") << 44 << 44;
    QTest::newRow("rhythm only") << 20 << 0;
}

void TestEmphasisExamples::rhythmStressesItsBarsAndClicks()
{
    QFETCH(int, rhythm);
    QFETCH(int, metronome);
    QList<PlayedNote> plain;
    QList<PlayedNote> stressed;
    buildBoth(&TEmphasisExamples::rhythm, rhythm, metronome, 0, 0, plain, stressed);

    int barStarts = 0;
    int clicks = 0;
    bool countIn = false;
    for (int i = 0; i < plain.size(); ++i) {
        const PlayedNote &before = plain.at(i);
        const PlayedNote &after = stressed.at(i);
        QCOMPARE(after.note, before.note);
        QVERIFY(after.velocity >= velocityFloor && after.velocity <= velocityCeiling);
        const bool barStart = before.tick % before.barTicks == 0;
        if (before.track == TSMF::MusicTrack) {
            QCOMPARE(before.note, TEmphasisExamples::RhythmDrumNote);
            // The music follows a bar of count-in.
            QVERIFY(before.tick >= before.barTicks);
            if (barStart) {
                ++barStarts;
                QCOMPARE(after.velocity, expectedVelocity(before.velocity, rhythm));
            } else {
                QVERIFY(after.velocity <= expectedVelocity(before.velocity, rhythm));
            }
            continue;
        }
        QVERIFY(before.track == TSMF::ClickTrack || before.track == TSMF::CountInTrack);
        countIn = countIn || before.track == TSMF::CountInTrack;
        ++clicks;
        QCOMPARE(before.note, barStart ? TEmphasisExamples::AccentClickNote
                                       : TEmphasisExamples::BeatClickNote);
        // Every click takes the metronome emphasis, the first of a bar twice.
        if (barStart)
            QCOMPARE(after.velocity, expectedVelocity(before.velocity, 2 * metronome));
        else
            QVERIFY(after.velocity >= expectedVelocity(before.velocity, metronome));
    }
    QCOMPARE(barStarts, 2);
    // A bar of count-in and the two bars of music, four clicks each.
    QCOMPARE(clicks, 12);
    QVERIFY(countIn);
}

void TestEmphasisExamples::chordsMoveOnlyTheBass_data()
{
    QTest::addColumn<int>("chord");
    QTest::addColumn<int>("bassVelocity");
    QTest::newRow("none") << 0 << 64;
    QTest::newRow("built-in synthesizer's -32") << -32 << 32;
    QTest::newRow("slider top") << 32 << 96;
    QTest::newRow("beyond the slider, held at 5") << -100 << velocityFloor;
}

void TestEmphasisExamples::chordsMoveOnlyTheBass()
{
    QFETCH(int, chord);
    QFETCH(int, bassVelocity);
    QList<PlayedNote> plain;
    QList<PlayedNote> stressed;
    buildBoth(&TEmphasisExamples::chords, 0, 0, chord, 0, plain, stressed);
    QList<int> bass;
    for (int i = 0; i < stressed.size(); ++i) {
        QCOMPARE(plain.at(i).velocity, 64);
        if (stressed.at(i).track == TEmphasisExamples::BassTrack) {
            bass << stressed.at(i).note;
            QCOMPARE(stressed.at(i).velocity, bassVelocity);
        } else {
            QCOMPARE(stressed.at(i).velocity, 64);
        }
    }
    // The bass line of the example: G then C.
    QCOMPARE(bass, (QList<int>{43, 48}));
    // The melody's 15 notes and two chords of five.
    QCOMPARE(stressed.size(), 25);
}

void TestEmphasisExamples::melodyStressesItsBars()
{
    const int melody = 30;
    QList<PlayedNote> plain;
    QList<PlayedNote> stressed;
    buildBoth(&TEmphasisExamples::melody, 0, 0, 0, melody, plain, stressed);
    int barStarts = 0;
    int lowest = velocityCeiling;
    int highest = 0;
    for (int i = 0; i < plain.size(); ++i) {
        const PlayedNote &before = plain.at(i);
        const PlayedNote &after = stressed.at(i);
        QCOMPARE(before.track, TSMF::MusicTrack);
        lowest = qMin(lowest, before.note);
        highest = qMax(highest, before.note);
        if (before.tick % before.barTicks == 0) {
            ++barStarts;
            QCOMPARE(after.velocity, expectedVelocity(before.velocity, melody));
        } else {
            QVERIFY(after.velocity >= before.velocity);
        }
    }
    QCOMPARE(barStarts, 2);
    // From the leading note below the tonic to the sixth degree.
    QVERIFY2(highest - lowest <= 10, qPrintable(QStringLiteral("%1 %2").arg(lowest).arg(highest)));
}

// Rendered without an audio device: every example sounds, and the chord
// example with its bass raised is louder where the bass plays than with it
// lowered.
void TestEmphasisExamples::theSynthesizerSoundsTheStress()
{
    if (!TMidiOutputFluidsynth::defaultSoundFontsPresent())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    TMidiOutputFluidsynth synth(QStringLiteral("synth"));
    QCOMPARE(FluidsynthRendering::openWithoutDriver(synth), QString());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_emph_rhy = 40;
    settings->midi_emph_met = 32;
    settings->midi_emph_mel = 30;
    for (const Builder &build : {Builder(&TEmphasisExamples::rhythm),
                                 Builder(&TEmphasisExamples::melody)}) {
        TSMF smf;
        QVERIFY(build(smf));
        synth.reset();
        const QVector<float> sound = FluidsynthRendering::renderFile(synth, smf, renderTailFrames);
        QVERIFY(FluidsynthRendering::rms(sound) > 0.005);
    }

    QList<double> bassLoudness;
    for (const int chord : {-32, 32}) {
        settings->midi_emph_cho = chord;
        TSMF smf;
        QVERIFY(TEmphasisExamples::chords(smf));
        synth.reset();
        const QVector<float> sound = FluidsynthRendering::renderFile(synth, smf, renderTailFrames);
        // The two closing chords, where the bass plays: from tick 1800 of
        // 240 a crotchet at 75 crotchets a minute.
        const int bassStart = int(1800 / 240.0 * 0.8 * FluidsynthRendering::SampleRate);
        QVERIFY(sound.size() > bassStart);
        bassLoudness << FluidsynthRendering::rms(sound.mid(bassStart));
    }
    QVERIFY(bassLoudness.at(0) > 0.005);
    QVERIFY2(bassLoudness.at(1) > bassLoudness.at(0) * 1.1,
             qPrintable(QStringLiteral("%1 %2").arg(bassLoudness.at(0)).arg(bassLoudness.at(1))));
}

KORVEL_TEST_MAIN(TestEmphasisExamples)
#include "tst_emphasisexamples.moc"
