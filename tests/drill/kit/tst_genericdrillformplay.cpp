/*
 * Drives a generic drill form through real playback and checks what comes out: the recorded MIDI
 * messages, the scripted audio device, the form's button text and its end signal. init() builds a
 * fixture, drill, engine, question and form for each test, and the test then fills the engine's
 * files or calls setUpTapping() before it starts the form. Nothing may be played before that
 * filling is done, since the form reads its material from the shared engine. The timing tests
 * compare timestamps of recorded messages, while the tapping tests press the submit button or the
 * notation and watch the engine's tapping state. cleanup() stops the player before it takes the
 * objects apart.
 */
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillform.h"
#include "drill/kit/genericdrillinfo.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "support/drillformfixture.h"
#include "support/memorycontentstore.h"
#include "support/notationscores.h"
#include "support/recordingmidioutput.h"
#include "support/samplecontentlibrary.h"
#include "support/sampletopic.h"
#include "support/scriptedwaveoutput.h"
#include "support/soundfixtures.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/catalogues/mididrum.h"
#include "theory/notes/musicstring.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

namespace {

// Lives for the whole program and is handed to the fixture that init() creates anew for each test.
TTestGlobal<SampleTopic> playTopic(__FILE__, 941, "V_SAMPLEGENERICPLAY");

// The pause between a starting pitch and the question, and how much the
// timers of a loaded machine may add to it.
constexpr int kPauseMs = 2000;
// Widens only the upper bounds. With a starting pitch the accepted gap runs from 2000 - 200 = 1800
// ms to 2000 + 600 = 2600 ms.
constexpr int kSlackMs = 600;
// The pause counts from the player's end of the starting file; the test
// output stamps the last note-off when its thread gets to it, which a
// loaded machine can delay by this much.
constexpr int kStampSlackMs = 200;
// The test with two audio files gives its second one this number plus one, so that the two
// extracts stay distinct.
constexpr int kAudioExtract = 801;
// Counted from zero, as in the low four bits of a MIDI status byte; this is the percussion channel
// of General MIDI.
constexpr int kDrumChannel = 9;

// Replaces whatever the file held with the notes of the music string. clear() has to come before
// the settings and notes, so that nothing from an earlier filling is left among them.
void fillFile(TSMF &file, const QString &music)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, music, true);
    file.clear();
    file.setTimeSig(TTimeSigClass::ts44);
    file.setTempo(TNotationScore::defaultTempo);
    file.setNotes(notes, 0);
}

// The first note-on of the file.
int firstNote(const TSMF &file)
{
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // A note-on with velocity zero means note-off in MIDI, so it does not count as a sounding
        // note.
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            return event.firstData();
    }
    // MIDI keys run from 0 to 127, so -1 can't match any recorded note.
    return -1;
}

// Reads a short message packed with the status in the lowest byte, the key in the next and the
// velocity in the third. For example, 0x644890 on channel 0 has status 0x90, key 0x48 and velocity
// 0x64, so it is a note-on; 0x004890 has velocity zero and is not.
bool isNoteOn(quint32 word, int channel)
{
    return (word & 0xF0) == 0x90 && int(word & 0x0F) == channel && ((word >> 16) & 0x7F) > 0;
}

// The times of the note-ons of that note on melodic channels.
QList<std::chrono::steady_clock::time_point> noteOnTimes(const RecordingMidiOutput &output,
                                                          int note)
{
    QList<std::chrono::steady_clock::time_point> times;
    for (const RecordingMidiOutput::ShortMessage &message : output.shortMessages()) {
        const int channel = int(message.word & 0x0F);
        // The message's own channel is passed to isNoteOn(), so that call tests only status and
        // velocity here. Drum messages are left out because their key selects an instrument, and a
        // tap or click with the same number would pass for the pitch.
        if (channel != kDrumChannel && isNoteOn(message.word, channel)
            && int((message.word >> 8) & 0x7F) == note)
            times << message.time;
    }
    return times;
}

// Counts every strike on the drum channel, whether it comes from a tap or from the metronome.
// Tests therefore compare the result with a count taken earlier instead of with a fixed number.
int drumHits(const RecordingMidiOutput &output)
{
    int hits = 0;
    for (quint32 word : output.shortWords()) {
        if (isNoteOn(word, kDrumChannel))
            ++hits;
    }
    return hits;
}

// The form with the operations a runner reaches made public.
class PlayForm : public TGenericDrillForm
{
public:
    using TGenericDrillForm::TGenericDrillForm;
    using TGenericDrillForm::playQuestion;
    using TGenericDrillForm::replayQuestion;

    // Takes the place of the runner: it sets the state of a running question, then shows the
    // question and the form. The form must really be shown, because a child widget's isVisible()
    // is false while its parent is hidden, and the notice test relies on it.
    void ask()
    {
        questionActive = true;
        endReason = Answered;
        showQuestion();
        show();
    }
};

} // namespace

// Playing a library question (starting pitch, pause, question) and the three
// ways of tapping a rhythm, on the form with the MIDI player on the recording
// output.
class TestGenericDrillFormPlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void questionAfterStartingPitch_data();
    void questionAfterStartingPitch();
    void abortedStartingPitchPlaysNothingMore();
    void audioPromptFetchedDuringStartingPitch();
    void audioPromptAfterAudioStartingPitch();
    void tapDuringPlayback();
    void tapDuringPlaybackSubmitsOnce();
    void tapAfterPlaybackIgnoresPressesWhileItPlays();
    void tapWithoutPlaybackEndsByItself();
    void replayKeepsTheChosenTempo();
    void noSoundNoticeForQuestionsToBeHeard_data();
    void noSoundNoticeForQuestionsToBeHeard();

private:
    // A tapping question of the type over two bars of crotchets.
    void setUpTapping(int type, int countInBars);
    QPushButton *submit() const;
    TNotation *display() const;

    std::unique_ptr<DrillFormFixture> m_fixture;
    std::unique_ptr<TDrill> m_drill;
    // A borrowed pointer: init() hands the object to the drill and nothing here deletes it. Don't
    // use it once the drill has been reset.
    TGenericDrillInfo *m_engine = nullptr;
    std::unique_ptr<TContentQuestion> m_question;
    // Built on a raw pointer to the drill, so it has to go before the drill does. Being declared
    // last, it is also the first to be destroyed if cleanup() has not reset it.
    std::unique_ptr<PlayForm> m_form;
};

// Runs before each test and each data row, so no test sees another's engine or form. The order
// follows the pointers: the drill exists before the engine and the form that take it, and the
// question is set on the engine before the form is built.
void TestGenericDrillFormPlay::init()
{
    m_fixture = std::make_unique<DrillFormFixture>(playTopic);
    // Taps have to reach the MIDI output, because drumHits() finds them in the recorded messages.
    TProgramSettings::instance()->midi_output_for_tapping = true;
    m_drill = std::make_unique<TDrill>(nullptr, nullptr);
    m_engine = new TGenericDrillInfo(m_drill.get());
    m_drill->libraryEngine = m_engine;
    m_drill->libraryQuestion = true;
    m_question = std::make_unique<TContentQuestion>(1);
    // The plain default; setUpTapping() changes the type for the tapping tests.
    m_question->QUESTION_TYPE = TContentQuestion::TextEntry;
    m_question->drillTitle = QStringLiteral("Listen");
    m_engine->question = m_question.get();
    m_form = std::make_unique<PlayForm>(m_drill.get(), nullptr);
    m_form->setInputConnected(true);
}

// Playback stops first, so that the player is quiet while the form goes away. Then the objects go
// in the order that keeps raw pointers valid: the form before the drill, the drill before the
// question its engine points to, and the fixture with the output last.
void TestGenericDrillFormPlay::cleanup()
{
    TAudioSystem::instance()->midiPlay.stop();
    m_form.reset();
    m_drill.reset();
    m_question.reset();
    // The drum list is global and setUpTapping() appends to it, so without this its entries would
    // pile up from test to test.
    midiDrums().clear();
    m_fixture.reset();
}

// The same button serves to start and to tap, and its text tells which one the form expects next.
QPushButton *TestGenericDrillFormPlay::submit() const
{
    return m_form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))
        ->button(TDrillButtonBox::Submit);
}

// A mouse press on this view is the second way to tap, next to the space key on the submit button.
TNotation *TestGenericDrillFormPlay::display() const
{
    return m_form->findChild<TNotation *>(QStringLiteral("notationShow"));
}

void TestGenericDrillFormPlay::setUpTapping(int type, int countInBars)
{
    m_question->QUESTION_TYPE = TContentQuestion::Tapping;
    m_question->TAP_DRILL_TYPE = type;
    m_question->TAP_COUNTIN_BARS = countInBars;
    // The two types that tap without music need a metronome to keep time. In the test for tapping
    // after playback its clicks on the drum channel also show that the tapping phase has begun.
    m_question->tapMetronomeMode = type == TContentQuestion::TapDuringPlayback
                                       ? TContentQuestion::NoTapMetronome
                                       : TContentQuestion::AccentedTapMetronome;
    auto *drum = new TMidiDrum;
    // Uses the number held in the drill's tap option, so that the drum chosen for taps has an
    // entry in the list.
    drum->number = m_drill->options.tap;
    drum->sample = "tap sample";
    midiDrums().append(drum);
    // Four crotchets, which fill one bar of four beats; given twice, they make eight notes.
    // Playback, display and assessment get the same rhythm, so what is heard, seen and expected
    // agree.
    const QString quarters = QStringLiteral("L4 CDEF");
    TNotationScore play;
    fillScore(play, {{quarters, quarters}});
    play.toMusicTracks(m_engine->promptPlayback, -1);
    fillScore(m_engine->displayNotation, {{quarters, quarters}});
    fillScore(m_engine->assessmentNotation, {{quarters, quarters}});
    m_engine->assessmentNotation.part(0)->editable = true;
    // Comes last because it works from the question fields and notations set above. An empty
    // string means there was no error.
    QCOMPARE(m_engine->prepareTapping(), QString());
}

// The bounds apply to the time from the end of the starting pitch to the question, or from the
// call to the question when there is no starting pitch. Only the first row expects the pause; the
// other two allow 0 to 600 ms.
void TestGenericDrillFormPlay::questionAfterStartingPitch_data()
{
    QTest::addColumn<bool>("withStart");
    QTest::addColumn<bool>("generated");
    QTest::addColumn<int>("leastGapMs");
    QTest::addColumn<int>("mostGapMs");

    QTest::newRow("starting pitch, then the pause")
        << true << false << kPauseMs - kStampSlackMs << kPauseMs + kSlackMs;
    QTest::newRow("generated starting file goes straight on") << true << true << 0 << kSlackMs;
    QTest::newRow("no starting pitch") << false << false << 0 << kSlackMs;
}

void TestGenericDrillFormPlay::questionAfterStartingPitch()
{
    QFETCH(bool, withStart);
    QFETCH(bool, generated);
    QFETCH(int, leastGapMs);
    QFETCH(int, mostGapMs);

    // The prompt and the starting pitch use different notes, so noteOnTimes() can tell them apart
    // in the one recorded stream.
    fillFile(m_engine->promptMidiFile, QStringLiteral("O5 L8 C"));
    const int prompt = firstNote(m_engine->promptMidiFile);
    int start = -1;
    if (withStart) {
        fillFile(m_engine->startingMidiFile, QStringLiteral("O4 L8 E"));
        m_engine->startingFileGenerated = generated;
        start = firstNote(m_engine->startingMidiFile);
    }
    RecordingMidiOutput &output = *m_fixture->output;
    const auto begun = std::chrono::steady_clock::now();
    m_form->playQuestion();
    // Waits up to 2000 + 3000 = 5000 ms, well past the allowed gap, so that a late question is
    // reported with its measured gap instead of as a timeout.
    QTRY_COMPARE_WITH_TIMEOUT(noteOnTimes(output, prompt).size(), 1, kPauseMs + 3000);
    const auto promptAt = noteOnTimes(output, prompt).first();
    // The end of the starting pitch, or the call when there is none.
    auto from = begun;
    if (withStart) {
        QCOMPARE(noteOnTimes(output, start).size(), 1);
        QVERIFY(noteOnTimes(output, start).first() < promptAt);
        for (const RecordingMidiOutput::ShortMessage &message : output.shortMessages()) {
            // A note ends either with a note-off message or with a note-on of velocity zero, so
            // both forms are accepted. Each match overwrites the time, which leaves the last one.
            const bool off = (message.word & 0xF0) == 0x80
                             || ((message.word & 0xF0) == 0x90 && ((message.word >> 16) & 0x7F) == 0);
            if (off && int((message.word >> 8) & 0x7F) == start)
                from = message.time;
        }
    }
    const auto gap =
        std::chrono::duration_cast<std::chrono::milliseconds>(promptAt - from).count();
    QVERIFY2(gap >= leastGapMs && gap <= mostGapMs, qPrintable(QString::number(gap)));
    // The starting pitch and the question together count as one play.
    QCOMPARE(m_engine->playCount, 1);
}

void TestGenericDrillFormPlay::abortedStartingPitchPlaysNothingMore()
{
    fillFile(m_engine->promptMidiFile, QStringLiteral("O5 L8 C"));
    // A semibreve, long enough to be still sounding when the test stops it; a quaver might have
    // ended by then.
    fillFile(m_engine->startingMidiFile, QStringLiteral("O4 L1 E"));
    const int prompt = firstNote(m_engine->promptMidiFile);
    const int start = firstNote(m_engine->startingMidiFile);
    m_form->playQuestion();
    QTRY_COMPARE(noteOnTimes(*m_fixture->output, start).size(), 1);
    // The student stops the starting pitch.
    TAudioSystem::instance()->midiPlay.stop();
    // 2600 ms, longer than the pause, so a question still waiting on the timer would have sounded
    // by the check below.
    QTest::qWait(kPauseMs + kSlackMs);
    QVERIFY(noteOnTimes(*m_fixture->output, prompt).isEmpty());
}

void TestGenericDrillFormPlay::audioPromptFetchedDuringStartingPitch()
{
    ScriptedWaveOutput *wave = m_fixture->devices.addWaveOutput(QStringLiteral("Scripted"));
    // The device is chosen by name in the settings; only then do played sounds arrive in the list
    // that the test reads.
    TProgramSettings::instance()->waveOutputDeviceInUse = wave->name;
    MemoryContentStore store;
    SampleContentLibrary library;
    TContentFile *file =
        library.addFile(80, TContentFile::KindAudio, QStringLiteral("Prompt"), kAudioExtract, 1);
    const int rate = 8000;
    file->UUID = store.add(pcm16Wave(testtones::sine(440.0f, 0.5f, rate, rate), rate, 1));
    m_engine->promptExtract = file->defaultExtract();
    fillFile(m_engine->startingMidiFile, QStringLiteral("O4 L4 E"));
    const int start = firstNote(m_engine->startingMidiFile);

    // The fetch is checked right after this call, with no event loop run in between, so it must
    // happen inside playQuestion() and not when the pause is over.
    m_form->playQuestion();
    // Fetched before the starting pitch has sounded out.
    QCOMPARE(store.fetched.size(), 1);
    QTRY_COMPARE(noteOnTimes(*m_fixture->output, start).size(), 1);
    QVERIFY(wave->played.isEmpty());
    // 1000 ms after the starting note was seen, the 2000 ms pause can't be over, so the prompt
    // must still be silent.
    QTest::qWait(kPauseMs / 2);
    QVERIFY(wave->played.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(wave->played.size(), 1, kPauseMs + 3000);
    // Played from memory: no second fetch.
    QCOMPARE(store.fetched.size(), 1);
}

void TestGenericDrillFormPlay::audioPromptAfterAudioStartingPitch()
{
    ScriptedWaveOutput *wave = m_fixture->devices.addWaveOutput(QStringLiteral("Scripted"));
    TProgramSettings::instance()->waveOutputDeviceInUse = wave->name;
    MemoryContentStore store;
    SampleContentLibrary library;
    const int rate = 8000;
    TContentFile *prompt =
        library.addFile(80, TContentFile::KindAudio, QStringLiteral("Prompt"), kAudioExtract, 1);
    prompt->UUID = store.add(pcm16Wave(testtones::sine(440.0f, 0.5f, rate, rate), rate, 1));
    TContentFile *start = library.addFile(81, TContentFile::KindAudio, QStringLiteral("Start"),
                                          kAudioExtract + 1, 1);
    start->UUID = store.add(pcm16Wave(testtones::sine(330.0f, 0.5f, rate, rate), rate, 1));
    m_engine->promptExtract = prompt->defaultExtract();
    m_engine->startingExtract = start->defaultExtract();

    // With an audio starting pitch only that file is fetched during the call. The prompt's fetch
    // is expected later, unlike in the test with a MIDI starting pitch.
    m_form->playQuestion();
    QCOMPARE(store.fetched, QList<QUuid>{start->UUID});
    QCOMPARE(wave->played.size(), 1);
    // The starting pitch sounds out; after the pause comes the prompt, not
    // the starting pitch again.
    wave->report(1000, TWaveOutput::Finished);
    // The pause counts from the Finished report made by the test. Half of it, 1000 ms, must pass
    // without a second sound.
    QTest::qWait(kPauseMs / 2);
    QCOMPARE(wave->played.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(wave->played.size(), 2, kPauseMs + 3000);
    // Compares the whole list, so it proves the order and also that neither file was fetched
    // twice.
    QCOMPARE(store.fetched, (QList<QUuid>{start->UUID, prompt->UUID}));
}

void TestGenericDrillFormPlay::tapDuringPlayback()
{
    setUpTapping(TContentQuestion::TapDuringPlayback, 1);
    // The spy is connected before the question is asked, so that no end signal can be missed.
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    m_form->ask();
    QCOMPARE(submit()->text(), QStringLiteral("Start"));
    TDrillTapping *tapping = m_engine->tapping;
    RecordingMidiOutput &output = *m_fixture->output;

    // The first press only starts the music with its count-in.
    QTest::keyClick(submit(), Qt::Key_Space);
    QVERIFY(tapping->started);
    QCOMPARE(submit()->text(), QStringLiteral("Tap"));
    QVERIFY(tapping->recordedTaps.isEmpty());
    // The position has to move first, so that the press below falls within the running count-in.
    QTRY_VERIFY(TAudioSystem::instance()->midiPlay.playPositionTicks(0) > 0);
    // A press early in the count-in sounds but is not recorded.
    const int hitsBefore = drumHits(output);
    QTest::mousePress(display(), Qt::LeftButton);
    QTest::mouseRelease(display(), Qt::LeftButton);
    QTRY_COMPARE(drumHits(output), hitsBefore + 1);
    QVERIFY(tapping->recordedTaps.isEmpty());

    // Presses in the music are taps.
    QTRY_VERIFY_WITH_TIMEOUT(TAudioSystem::instance()->midiPlay.playPositionTicks(0)
                                 > tapping->firstTapTicksAdjust + 128,
                             5000);
    // One tap by key and one by mouse: both ways must add to the same list, which makes two.
    QTest::keyClick(submit(), Qt::Key_Space);
    QTest::mousePress(display(), Qt::LeftButton);
    QTest::mouseRelease(display(), Qt::LeftButton);
    QCOMPARE(tapping->recordedTaps.size(), 2);
    // Tap times are relative to the first expected tap, so a slightly early one is negative. It is
    // accepted down to minus the allowed error.
    QVERIFY(tapping->recordedTaps.first().time >= -tapping->allowedErrorTicks);

    // The answer is taken once, a second after the music.
    QTRY_VERIFY_WITH_TIMEOUT(!TAudioSystem::instance()->midiPlay.isPlaying(), 10000);
    const auto musicEnd = std::chrono::steady_clock::now();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 3000);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - musicEnd)
                            .count();
    // The end of the music is stamped when polling notices it, which may be a little after the
    // real end. The lower bound is therefore 700 ms and not the full second.
    QVERIFY2(waited >= 700, qPrintable(QString::number(waited)));
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
}

void TestGenericDrillFormPlay::tapDuringPlaybackSubmitsOnce()
{
    setUpTapping(TContentQuestion::TapDuringPlayback, 0);
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    m_form->ask();
    QTest::keyClick(submit(), Qt::Key_Space);
    TDrillTapping *tapping = m_engine->tapping;
    // Long into the music without a tap the attempt would be due to stop;
    // the callbacks of the music do not end it.
    QTRY_VERIFY_WITH_TIMEOUT(tapping->stopDue(), 5000);
    // Calls the slot by name, as the form's own metronome callback would. invokeMethod() returns
    // false when no such slot exists, so a renamed slot fails here instead of passing unnoticed.
    QVERIFY(QMetaObject::invokeMethod(m_form.get(), "tapMetronomeSlot"));
    QCOMPARE(ended.count(), 0);
    QVERIFY(TAudioSystem::instance()->midiPlay.isPlaying());

    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    // Later triggers find the attempt submitted.
    QVERIFY(QMetaObject::invokeMethod(m_form.get(), "tapDelayedStop"));
    QVERIFY(QMetaObject::invokeMethod(m_form.get(), "tapMetronomeSlot"));
    QTest::keyClick(submit(), Qt::Key_Space);
    // Gives delayed or queued work time to run, so that a second submission would show up in the
    // count.
    QTest::qWait(300);
    QCOMPARE(ended.count(), 1);
}

void TestGenericDrillFormPlay::tapAfterPlaybackIgnoresPressesWhileItPlays()
{
    setUpTapping(TContentQuestion::TapAfterPlayback, 0);
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    m_form->ask();
    QCOMPARE(submit()->text(), QStringLiteral("Start"));
    TDrillTapping *tapping = m_engine->tapping;
    RecordingMidiOutput &output = *m_fixture->output;
    // Playback starts by itself after the question is shown, without a press, but not necessarily
    // at once.
    QTRY_VERIFY_WITH_TIMEOUT(TAudioSystem::instance()->midiPlay.isPlaying(), 3000);
    const int hitsWhilePlaying = drumHits(output);
    QTest::keyClick(submit(), Qt::Key_Space);
    QTest::mousePress(display(), Qt::LeftButton);
    // Presses during the rhythm must neither sound nor be recorded, so the drum count stays the
    // same.
    QCOMPARE(drumHits(output), hitsWhilePlaying);
    QVERIFY(tapping->recordedTaps.isEmpty());
    QCOMPARE(submit()->text(), QStringLiteral("Start"));

    // After the rhythm the metronome runs and presses are taps.
    QTRY_VERIFY_WITH_TIMEOUT(!tapping->started && tapping->recordedTaps.isEmpty()
                                 && TAudioSystem::instance()->midiPlay.isPlaying()
                                 && drumHits(output) > hitsWhilePlaying,
                             10000);
    // The first press both starts the attempt and counts as a tap, hence one recorded tap. When
    // tapping during playback, the first press only starts the music.
    QTest::keyClick(submit(), Qt::Key_Space);
    QCOMPARE(tapping->recordedTaps.size(), 1);
    QVERIFY(tapping->started);
    QCOMPARE(submit()->text(), QStringLiteral("Tap"));
    // Without further taps the attempt ends by itself, once.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    QVERIFY(QMetaObject::invokeMethod(m_form.get(), "tapMetronomeSlot"));
    QTest::qWait(200);
    QCOMPARE(ended.count(), 1);
}

void TestGenericDrillFormPlay::tapWithoutPlaybackEndsByItself()
{
    setUpTapping(TContentQuestion::TapWithoutPlayback, 0);
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    m_form->ask();
    QCOMPARE(submit()->text(), QStringLiteral("Tap"));
    // The metronome runs from the start; nothing else plays.
    QTRY_VERIFY(TAudioSystem::instance()->midiPlay.isPlaying());
    TDrillTapping *tapping = m_engine->tapping;
    // The metronome is already running, so this press is a tap as well; together with the key
    // press below it makes two. It also sets the position at which the attempt will stop.
    QTest::mousePress(display(), Qt::LeftButton);
    QVERIFY(tapping->started);
    QVERIFY(tapping->stopPosition > 0);
    QTest::keyClick(submit(), Qt::Key_Space);
    QCOMPARE(tapping->recordedTaps.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    // A press after the end must change nothing: the taps stay at two and the question does not
    // end again.
    QTest::keyClick(submit(), Qt::Key_Space);
    QCOMPARE(tapping->recordedTaps.size(), 2);
    QCOMPARE(ended.count(), 1);
}

void TestGenericDrillFormPlay::replayKeepsTheChosenTempo()
{
    setUpTapping(TContentQuestion::TapAfterPlayback, 0);
    m_form->ask();
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 3000);
    QCOMPARE(player.tempo(), m_engine->tappingMidiFile.tempo());
    // Any value other than the file's own tempo will do, since a replay that fell back to the file
    // would then be noticed.
    const int chosen = m_engine->tappingMidiFile.tempo() + 30;
    // The form is told of the choice and the running player is changed separately; the replay must
    // take up the chosen tempo again.
    m_form->userSetTempo(chosen);
    player.setTempo(chosen);

    m_form->replayQuestion();
    QTRY_VERIFY(player.isPlaying());
    // The first play came from asking the question, the second from the replay.
    QCOMPARE(m_engine->playCount, 2);
    QCOMPARE(player.tempo(), chosen);
    QVERIFY(m_engine->tapping->recordedTaps.isEmpty());
    QCOMPARE(submit()->text(), QStringLiteral("Start"));
}

// The first column is a key that the test matches to decide what to set up, so a new row needs a
// branch there. Tapping without playback has nothing to listen to and expects no notice.
void TestGenericDrillFormPlay::noSoundNoticeForQuestionsToBeHeard_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("noticed");

    QTest::newRow("text only") << QStringLiteral("text") << false;
    QTest::newRow("prompt file") << QStringLiteral("prompt file") << true;
    QTest::newRow("starting pitch") << QStringLiteral("starting pitch") << true;
    QTest::newRow("audio prompt") << QStringLiteral("audio prompt") << true;
    QTest::newRow("tap during playback") << QStringLiteral("tap during playback") << true;
    QTest::newRow("tap after playback") << QStringLiteral("tap after playback") << true;
    QTest::newRow("tap without playback") << QStringLiteral("tap without playback") << false;
}

// The output is lost while a question is shown: only a question that is
// heard says so.
void TestGenericDrillFormPlay::noSoundNoticeForQuestionsToBeHeard()
{
    QFETCH(QString, question);
    QFETCH(bool, noticed);

    // Owns the audio file whose extract the engine may point to, so it has to last until that
    // pointer is cleared at the end.
    SampleContentLibrary library;
    // The key "text" matches no branch and leaves the question as init() made it, with nothing to
    // be heard.
    if (question == QLatin1String("prompt file"))
        fillFile(m_engine->promptMidiFile, QStringLiteral("O5 L8 C"));
    else if (question == QLatin1String("starting pitch"))
        fillFile(m_engine->startingMidiFile, QStringLiteral("O4 L8 E"));
    else if (question == QLatin1String("audio prompt"))
        m_engine->promptExtract = library
                                      .addFile(80, TContentFile::KindAudio,
                                               QStringLiteral("Prompt"), kAudioExtract, 1)
                                      ->defaultExtract();
    else if (question == QLatin1String("tap during playback"))
        setUpTapping(TContentQuestion::TapDuringPlayback, 1);
    else if (question == QLatin1String("tap after playback"))
        setUpTapping(TContentQuestion::TapAfterPlayback, 1);
    else if (question == QLatin1String("tap without playback"))
        setUpTapping(TContentQuestion::TapWithoutPlayback, 1);
    m_form->ask();
    QLabel *notice = m_form->noSoundNotice();
    QVERIFY(notice);
    // While the output still works the notice must be hidden, even for a question that is heard.
    QVERIFY(!notice->isVisible());

    // The failure takes effect when the output is next opened, so it is set before the call that
    // opens it again.
    m_fixture->output->failOpenWith(QStringLiteral("No sound output device could be opened."));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    QCOMPARE(notice->isVisible(), noticed);
    m_form->hide();
    // The library is local and is destroyed when this function returns, while the engine lives on
    // until cleanup(). Clearing the pointer keeps the engine from referring to a file that is
    // gone.
    m_engine->promptExtract = nullptr;
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class.
KORVEL_TEST_MAIN(TestGenericDrillFormPlay)
#include "tst_genericdrillformplay.moc"
