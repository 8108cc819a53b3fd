/*
 * Tests of how a score becomes playback and how playback becomes a score again. TRecordingScore
 * replaces the hand-over to the player with a copy, and noteOns turns that copy into short
 * strings, so most tests fill a score, play it and compare lists of text. Two time scales meet
 * here: the file counts 1024 ticks to a whole note and the score 9600, and the position tests
 * check the conversion between them. Others feed a TMidiPlayScore into an empty score and look at
 * the parts it produces. The last one renders the file to samples and measures the sound.
 */
#include "data/db/resourcesearchpaths.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/play/notationscoreplayback.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "support/fluidsynthrendering.h"
#include "support/notationelement.h"
#include "support/notationscores.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"

#include <QTest>

namespace {

constexpr int FileBarTicks = Music::PlayTicksPerWhole; // a 4/4 bar in the file's ticks
// Notes on this track come out of noteOns with the suffix "/11", which is how count-in clicks are
// told from music.
constexpr int CountInTrack = 11;
// Rendered levels (RMS of the left channel) of a sounding note and of the
// end of a rest.
constexpr double AudibleLevel = 0.002;
constexpr double SilentLevel = 0.0002;

// A score that keeps the file it would hand to the player.
class TRecordingScore : public TNotationScore
{
public:
    // Holds the file of the latest hand-over; an earlier one is overwritten. handOvers shows
    // whether a call handed over anything at all.
    TSMF handed;
    int handOvers = 0;
    bool withClicks = false;

protected:
    // Left empty so that play() goes through its normal steps without setting up a real player.
    void preparePlayer() override {}
    void handOverPlayback(const TSMF &file, bool clicks) override
    {
        // The file arrives by reference, so its content is copied for the test to read after
        // play() has returned.
        file.copyTo(handed);
        withClicks = clicks;
        ++handOvers;
    }
};

// "note@tick" of every sounding note-on, with "/track" off track 1.
QStringList noteOns(const TSMF &file)
{
    QStringList out;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // In MIDI a note-on with velocity 0 ends a note, so it does not count as sounding. Events
        // with key number 0 are left out as well.
        if (event.type != TSMFEvent::evNoteOn || event.secondData() == 0
            || event.firstData() == 0)
            continue;
        // Key 62 at tick 0 gives "62@0" on track 1 and "62@0/2" on track 2. The strings keep the
        // order of events in the file, so comparing whole lists checks that order too.
        QString text = QStringLiteral("%1@%2").arg(event.firstData()).arg(event.tick);
        if (event.track != 1)
            text += QStringLiteral("/%1").arg(event.track);
        out << text;
    }
    return out;
}

} // namespace

// How a score plays: the playback score, the MIDI file handed to the
// player, the play position reported back and the score rebuilt from a
// playback score.
class TestNotationScorePlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countInWithoutMetronomeGivesOnlyCountInClicks();
    void emptyScorePlaysNothing();
    void playPosition_data();
    void playPosition();
    void positionToBeat_data();
    void positionToBeat();
    void rangeThenBarPlaysThatPartsBar();
    void eventPlaysOnlyItsNotes();
    void fromPlaybackScoreRebuildsPartsClefsAndBars();
    void octaveClefPlaysTheNotesAsTheyAre_data();
    void octaveClefPlaysTheNotesAsTheyAre();
    void fromPlaybackScoreKeepsWhatAMovedPartPlays();
    void renderedThroughFluidsynth();
};

void TestNotationScorePlayback::initTestCase()
{
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

// Plays the same score with a count-in of two bars and then with none. The count-in moves the
// music back by its own length, so C goes from tick 0 to 2048 and D from 1024 to 3072.
void TestNotationScorePlayback::countInWithoutMetronomeGivesOnlyCountInClicks()
{
    TRecordingScore score;
    fillPartsInTime(score, {QStringLiteral("O5 L1 C D")});
    score.playMetronome = false;
    score.playCountIn = 2;
    QVERIFY(score.play());
    QCOMPARE(score.handOvers, 1);
    QVERIFY(!score.withClicks);
    const QStringList ons = noteOns(score.handed);
    QStringList music;
    int countInClicks = 0;
    for (const QString &on : ons) {
        // A click on any track other than the count-in's would land in music with its suffix and
        // break the comparison below.
        if (on.endsWith(QStringLiteral("/%1").arg(CountInTrack)))
            ++countInClicks;
        else
            music << on;
    }
    // Two bars of four beats, the music after them; no click track.
    QCOMPARE(countInClicks, 8);
    QCOMPARE(music, QStringList({QStringLiteral("60@%1").arg(2 * FileBarTicks),
                                 QStringLiteral("62@%1").arg(3 * FileBarTicks)}));

    score.playCountIn = 0;
    QVERIFY(score.play());
    QCOMPARE(noteOns(score.handed),
             QStringList({QStringLiteral("60@0"), QStringLiteral("62@%1").arg(FileBarTicks)}));
}

void TestNotationScorePlayback::emptyScorePlaysNothing()
{
    TRecordingScore score;
    // play() reports that there was nothing to play, and the hand-over is not reached.
    QVERIFY(!score.play());
    QCOMPARE(score.handOvers, 0);
}

// The expected value is offset + position * scale * 9600 / 1024. For the scaled row that is 512 *
// 3 * 9600 / 1024 = 14400.
void TestNotationScorePlayback::playPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("expected");

    QTest::newRow("one whole note") << 1024 << 0 << 1 << 9600;
    QTest::newRow("with an offset") << 1024 << 4800 << 1 << 14400;
    // A position of -1 means no position and passes through unchanged; neither offset nor scale is
    // applied.
    QTest::newRow("hidden") << -1 << 4800 << 1 << -1;
    QTest::newRow("scaled") << 512 << 0 << 3 << 14400;
    // 300 bars of 4/4: position x 9600 is past 32 bits.
    QTest::newRow("bar 300") << 300 * FileBarTicks << 0 << 1 << 300 * Music::NotationTicksPerWhole;
}

void TestNotationScorePlayback::playPosition()
{
    QFETCH(int, position);
    QFETCH(int, offset);
    QFETCH(int, scale);
    QFETCH(int, expected);
    TRecordingScore score;
    score.playOffset = offset;
    score.playPositionScale = scale;
    score.PlayPositionChanged(position);
    QCOMPARE(score.playPosition, expected);
}

// Positions are in file ticks, 256 to a quarter, while pickup and tick are in score ticks, 2400 to
// a quarter. Bars and beats count from 1, except that a pickup bar is number 0. Position 640 is
// two beats and 128 file ticks, which makes beat 3 and 128 * 9600 / 1024 = 1200.
void TestNotationScorePlayback::positionToBeat_data()
{
    QTest::addColumn<int>("pickup");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("beat");
    QTest::addColumn<int>("tick");

    QTest::newRow("start, no pickup") << 0 << 0 << true << 1 << 1 << 0;
    QTest::newRow("start, pickup") << 2400 << 0 << true << 0 << 1 << 0;
    QTest::newRow("after the pickup") << 2400 << 256 << true << 1 << 1 << 0;
    QTest::newRow("third beat and a half") << 0 << 640 << true << 1 << 3 << 1200;
    QTest::newRow("bar 300, beat 2") << 0 << 299 * 1024 + 256 << true << 300 << 2 << 0;
    QTest::newRow("past the end") << 0 << 400 * 1024 << false << 0 << 0 << 0;
    QTest::newRow("negative") << 0 << -1 << false << 0 << 0 << 0;
}

void TestNotationScorePlayback::positionToBeat()
{
    QFETCH(int, pickup);
    QFETCH(int, position);
    QFETCH(bool, found);
    QFETCH(int, bar);
    QFETCH(int, beat);
    QFETCH(int, tick);
    TRecordingScore score;
    score.anacrusisLength = pickup;
    // The pickup length is set both on the score and on its first bar, which is what makes that
    // bar the short one.
    if (pickup > 0)
        score.bar(0)->irregularLength = pickup;
    // Asking bar() for the index just past the end has to append a bar, or this loop would not
    // finish. The pickup bar comes on top of the 300 full ones.
    while (score.barCount() < 300 + (pickup > 0 ? 1 : 0))
        score.bar(score.barCount())->irregularLength = 0;
    // Starting from -1 shows that the outputs are written even when no beat is found: the failing
    // rows expect 0 in all three.
    int gotBar = -1;
    int gotBeat = -1;
    int gotTick = -1;
    QCOMPARE(score.playPositionToBeat(position, gotBar, gotBeat, gotTick), found);
    QCOMPARE(gotBar, bar);
    QCOMPARE(gotBeat, beat);
    QCOMPARE(gotTick, tick);
}

void TestNotationScorePlayback::rangeThenBarPlaysThatPartsBar()
{
    TRecordingScore score;
    fillPartsInTime(score, {QStringLiteral("O5 L1 C D E F"), QStringLiteral("O3 L1 C D E F")});
    // Bars count from 0 here, so this is the start of the fourth bar, tick 28800, which holds the
    // F.
    const int barThreeStart = 3 * Music::NotationTicksPerWhole;
    score.setPlaybackRange(0, 0, barThreeStart);
    score.playBar(3);
    // The lone 65 is the first part's F, moved to tick 0; the second part's F would appear as 41
    // on track 2.
    QCOMPARE(noteOns(score.handed), QStringList({QStringLiteral("65@0")}));
    QVERIFY(!score.withClicks);
    QCOMPARE(score.playOffset, barThreeStart);
    // The player reports positions from the start of what it was given. Half a bar, 512, becomes
    // 28800 + 4800 = 33600 in the score because playBar has stored the offset.
    score.PlayPositionChanged(512);
    QCOMPARE(score.playPosition, barThreeStart + Music::NotationTicksPerWhole / 2);

    // Across both parts: the whole bar column, each part its own track.
    score.setPlaybackRange(0, 1, 0);
    score.playBar(1);
    QCOMPARE(noteOns(score.handed),
             QStringList({QStringLiteral("62@0"), QStringLiteral("38@0/2")}));
}

void TestNotationScorePlayback::eventPlaysOnlyItsNotes()
{
    TRecordingScore score;
    fillPartsInTime(score, {QStringLiteral("O5 L1 C D"),
                            QStringLiteral("O5 L1 C L4 C L0 E L4 G L4 E L2 F")});
    score.playMetronome = true;
    // L0 joins E to the G after it, so the event with index 1 is a chord of 64 and 67 that starts
    // a quarter into the second bar.
    TNotationEvent *chord = score.part(1)->measureAt(1)->voiceAt(0)->event(1);
    score.selectionLevel = pmEvent;
    // The hover fields are filled by hand in place of mouse movement. The playback object is a
    // temporary each time, so everything checked afterwards is state kept in the score.
    score.hover.part = score.part(1);
    score.hover.partIndex = 1;
    score.hover.barIndex = 1;
    score.hover.event = chord;
    TNotationScorePlayback(score).playSelectionClick();
    QCOMPARE(noteOns(score.handed), QStringList({QStringLiteral("64@0"), QStringLiteral("67@0")}));
    // The metronome is on, yet a single event is handed over without clicks; the bar played
    // further down does get them.
    QVERIFY(!score.withClicks);
    QCOMPARE(score.playOffset, Music::NotationTicksPerWhole + Music::NotationTicksPerWhole / 4);
    QCOMPARE(score.playFirstPart, 1);
    QCOMPARE(score.playLastPart, 1);

    // The bar under the mouse: its column with one bar of clicks.
    score.selectionLevel = pmBar;
    score.hover.bar = score.barAt(1);
    TNotationScorePlayback(score).playSelectionClick();
    QVERIFY(score.withClicks);
    QCOMPARE(score.playOffset, Music::NotationTicksPerWhole);
    // The column also holds notes of the first part and later ones of the second, so only one note
    // is looked for. Its tick of 0 shows that the bar starts at once, with no count-in ahead of
    // it.
    QVERIFY(noteOns(score.handed).contains(QStringLiteral("60@0/2")));

    // Nothing under the mouse at the level: nothing is handed over.
    const int handOvers = score.handOvers;
    // The bar and event under the mouse are still set from before. Only the field belonging to the
    // selection level counts, and that one is null.
    score.selectionLevel = pmMeasure;
    score.hover.measure = nullptr;
    TNotationScorePlayback(score).playSelectionClick();
    QCOMPARE(score.handOvers, handOvers);
}

void TestNotationScorePlayback::fromPlaybackScoreRebuildsPartsClefsAndBars()
{
    TMidiPlayScore playback;
    playback.key = TKey(TTonalityClass::tonMajor, 2, true);
    playback.tempo = 120;
    playback.timeSig = TTimeSigClass::ts34;
    QList<TMidiPlayNote> melody;
    // Six quarters in 3/4 fill two bars of three events, matching the two dotted halves of the
    // drum part.
    appendMusicString(melody, QStringLiteral("O3 L4 CDEFGA"), true);
    TMidiPlayPart bass(melody, 2, 33, 1);
    bass.setClef(TClefTypeClass::ctBass);
    bass.setName(QStringLiteral("Bass"));
    QList<TMidiPlayNote> drums;
    appendMusicString(drums, QStringLiteral("O5 L2 C. C."), true);
    TMidiPlayPart percussion(drums, 10, 38, 2);
    percussion.setClef(TClefTypeClass::ctPercussion);
    playback.parts << bass << percussion;

    TNotationScore score;
    TNotationScorePlayback(score).setFromMusicTracks(playback);
    QCOMPARE(score.partCount(), 2);
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(score.playTempo, 120);
    QCOMPARE(score.barAt(0)->timeSig, int(TTimeSigClass::ts34));
    const TNotationPart *first = score.parts().part(0);
    QCOMPARE(first->clefType, TClefTypeClass::ctBass);
    QCOMPARE(first->partName, QStringLiteral("Bass"));
    QCOMPARE(first->playChannel, 2);
    QCOMPARE(first->keyCount, 2);
    QCOMPARE(first->measureCount(), 2);
    QCOMPARE(first->measureAt(1)->voiceAt(0)->eventCount(), 3);
    // The score's default clef follows the first part, not the percussion part after it.
    QCOMPARE(score.defaultClef, TClefTypeClass::ctBass);
    const TNotationPart *second = score.parts().part(1);
    QCOMPARE(second->clefType, TClefTypeClass::ctPercussion);
    QCOMPARE(second->staffLines, 1);
    // The score's key has two sharps, but the percussion part carries no key signature.
    QCOMPARE(second->keyCount, 0);
    QCOMPARE(second->playChannel, 10);
    QCOMPARE(second->stemDirections[0], 2);
    QCOMPARE(second->measureCount(), 2);
}

void TestNotationScorePlayback::octaveClefPlaysTheNotesAsTheyAre_data()
{
    // The clef travels as an int and is cast back to its enum where setClef is called.
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("shift");
    QTest::newRow("treble") << int(TClefTypeClass::ctTreble) << 0;
    QTest::newRow("treble, an octave below") << int(TClefTypeClass::ctTreble) << -1;
    QTest::newRow("bass, an octave above") << int(TClefTypeClass::ctBass) << 1;
    QTest::newRow("treble, two octaves above") << int(TClefTypeClass::ctTreble) << 2;
}

// The notes of a part under a clef that moves by octaves are the pitches the
// clef makes of their places: they play as they are, not moved once more.
void TestNotationScorePlayback::octaveClefPlaysTheNotesAsTheyAre()
{
    QFETCH(int, clef);
    QFETCH(int, shift);
    TRecordingScore score;
    fillPartsInTime(score, {QStringLiteral("O5 L1 C D")});
    TNotationPart *part = score.parts().part(0);
    part->instrumentKeyRange = 0;
    // The clef is changed after the notes are in place, and each row expects the same keys, 60 and
    // 62, whatever the shift.
    part->setClef(TClefTypeClass::Type(clef), shift, 0);
    score.playCountIn = 0;
    QVERIFY(score.play());
    QCOMPARE(noteOns(score.handed),
             QStringList({QStringLiteral("60@0"), QStringLiteral("62@%1").arg(FileBarTicks)}));
}

// A playback part moved down an octave when played becomes a part under the
// clef an octave below, holding and playing the notes the part played.
void TestNotationScorePlayback::fromPlaybackScoreKeepsWhatAMovedPartPlays()
{
    TMidiPlayScore playback;
    playback.timeSig = TTimeSigClass::ts44;
    QList<TMidiPlayNote> melody;
    appendMusicString(melody, QStringLiteral("O5 L1 C D"), true);
    TMidiPlayPart tenor(melody, 1, 1, 1);
    tenor.setClef(TClefTypeClass::ctTreble);
    // Played an octave down, 60 and 62 sound as 48 and 50. The new part has to store those lower
    // notes along with the clef shift of -1; applying the shift again on playing would give 36 and
    // 38.
    tenor.setOctaveShift(-1);
    playback.parts << tenor;

    TRecordingScore score;
    TNotationScorePlayback(score).setFromMusicTracks(playback);
    TNotationPart *part = score.parts().part(0);
    QCOMPARE(part->clefShift, -1);
    QCOMPARE(part->measureAt(0)->voiceAt(0)->event(0)->firstNoteOctave(), 4);
    part->instrumentKeyRange = 0;
    score.playCountIn = 0;
    QVERIFY(score.play());
    QCOMPARE(noteOns(score.handed),
             QStringList({QStringLiteral("48@0"), QStringLiteral("50@%1").arg(FileBarTicks)}));
}

// The file the score hands over, rendered by the built-in synthesizer:
// sound while its note sounds, silence at the end of its rest.
void TestNotationScorePlayback::renderedThroughFluidsynth()
{
    initResourceSearchPaths();
    // A missing sound font is a matter of the machine, so the test is skipped instead of failing.
    if (!TMidiOutputFluidsynth::defaultSoundFontsPresent())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    TMidiOutputFluidsynth synth(QStringLiteral("synth"));
    // The synthesizer is opened without an audio driver, so no sound device is needed. An empty
    // text means success.
    QCOMPARE(FluidsynthRendering::openWithoutDriver(synth), QString());

    TRecordingScore score;
    score.playTempo = 60;
    fillPartsInTime(score, {QStringLiteral("O5 L1 A R L1 A")});
    QVERIFY(score.play());
    const QVector<float> samples = FluidsynthRendering::renderFile(synth, score.handed, 0);
    // At 60 crotchets a minute every bar lasts four seconds.
    const int bar = int(4 * FluidsynthRendering::SampleRate);
    QVERIFY(samples.size() >= 3 * bar);
    const int second = int(FluidsynthRendering::SampleRate);
    // The measuring windows assume that the music starts at the first sample. This one covers 0.5
    // to 1.5 seconds, past the attack of the first note.
    const QVector<float> sounding = samples.mid(second / 2, second);
    // From 7.0 to 7.5 seconds, at least three seconds after the note's end at 4, so that its
    // release and reverberation have died away.
    const QVector<float> restEnd = samples.mid(2 * bar - second, second / 2);
    const QVector<float> again = samples.mid(2 * bar + second / 2, second);
    const double soundingLevel = FluidsynthRendering::rms(sounding);
    const double restLevel = FluidsynthRendering::rms(restEnd);
    const QByteArray levels = QByteArray::number(soundingLevel) + " / "
                              + QByteArray::number(restLevel);
    // Both levels are put in the message, because a bare failed comparison would not show how far
    // off they were.
    QVERIFY2(soundingLevel > AudibleLevel, levels.constData());
    QVERIFY2(restLevel < SilentLevel, levels.constData());
    QVERIFY(FluidsynthRendering::rms(again) > AudibleLevel);
    // A in octave 5 is key 69, or 440 Hz. The tolerance of 10 Hz is narrower than a semitone,
    // whose neighbours lie near 415 and 466 Hz, so a wrong key would be noticed.
    QVERIFY(qAbs(FluidsynthRendering::fundamentalHz(sounding) - 440.0) < 10.0);
}

KORVEL_TEST_MAIN(TestNotationScorePlayback)
#include "tst_notationscoreplayback.moc"
