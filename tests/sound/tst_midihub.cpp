/*
 * Drives a TMidiHub from its inputs and checks what comes out. Notes enter as signals emitted by
 * hand on the instrument widgets and the analyser, or as MIDI words given to a scripted input. The
 * hub's noteOn and noteOff signals are written as text into m_notes, while the recording output
 * keeps the echoed messages. init() builds new devices, a player and a hub for each test row; a
 * test that needs the devices calls attachDevices(), and changes single settings after it, because
 * attachDevices() switches opening and listening on.
 */
#include "core/base/taskresult.h"
#include "drill/instruments/guitarwidget.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/solfegewidget.h"
#include "sound/audio/waveanalyser.h"
#include "sound/midi/midiplay.h"
#include "sound/midihub.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedmidiinput.h"
#include "support/scriptedwaveinput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

// The note input hub: every source's notes as noteOn and noteOff, the echo
// to the MIDI output, the mirroring on the instruments, the spelling after
// the expected notes, and the device states kept across suspend and resume.
class TestMidiHub : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void midiInputMessages_data();
    void midiInputMessages();
    void echoToTheMidiOutput_data();
    void echoToTheMidiOutput();
    void inputWithoutPlayerNeitherStopsNorEchoes();
    void onlyTheAttachedInstrumentReachesTheHub();
    void notesAreMirroredOnTheOtherInstruments();
    void clapIsMiddleCWithItsTimeAndNoNoteOff();
    void microphoneNotesNeedListeningAndTheGate_data();
    void microphoneNotesNeedListeningAndTheGate();
    void expectedNotesDecideTheSpelling_data();
    void expectedNotesDecideTheSpelling();
    void expectedNoteTellsTheAnalyser_data();
    void expectedNoteTellsTheAnalyser();
    void lastNoteOffSourceIsNoneAtFirst();
    void suspendAndResumeKeepTheMidiInput_data();
    void suspendAndResumeKeepTheMidiInput();

private:
    // The pointers are the ones that lists handed out in init(). Nothing here deletes them, and
    // they must not be used once cleanup() has reset the struct.
    struct Devices
    {
        SoundDeviceLists lists;
        RecordingMidiOutput *output = nullptr;
        ScriptedMidiInput *input = nullptr;
        ScriptedWaveInput *microphone = nullptr;
    };

    // The hub with a player on the recording output, the MIDI input open
    // and listening and the microphone open and listening.
    void attachDevices();

    std::unique_ptr<Devices> m_devices;
    std::unique_ptr<TMidiPlay> m_player;
    std::unique_ptr<TMidiHub> m_hub;
    // "on C#5 12" for each note the hub gave.
    QStringList m_notes;
};

namespace {

// Octaves count so that MIDI number = 12 * octave + step: 60 is C5, 63 is E flat 5 and 70 is A
// sharp or B flat 5.
constexpr int kMiddleC = 60;
constexpr quint32 kBflat = 70;

// Packs a short MIDI message with the status in the lowest byte: word(0x90, 60, 100) gives
// 0x643C90. Nothing is masked, so each argument has to fit in a byte.
quint32 word(int status, int data1, int data2)
{
    return quint32(status) | quint32(data1) << 8 | quint32(data2) << 16;
}

// The first arg() fills %1 and %2 together, the next two fill the lowest place left, octave and
// then time. The octave follows the name directly, without a space.
QString noteText(bool on, TNoteName name, int octave, uint msec)
{
    return QStringLiteral("%1 %2%3 %4")
        .arg(on ? QStringLiteral("on") : QStringLiteral("off"), noteNameCode(name))
        .arg(octave)
        .arg(msec);
}

// The duration is the note value's denominator: 4 is a crotchet, 2 a minim.
TMidiPlayNote note(TNoteName name, int octave, int duration)
{
    return TMidiPlayNote(name, octave, duration, false, 0, -1, 0, 0, 0);
}

} // namespace

// Runs once, before the first init(). The seed database is a local and closes with this function,
// so the tests work with what load() took from it.
void TestMidiHub::initTestCase()
{
    // The metres come from the reference tables, as after the data load.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

// Qt Test calls this before each data row as well as each plain test, so no setting of the hub
// carries over from one row to the next.
void TestMidiHub::init()
{
    m_devices = std::make_unique<Devices>();
    m_devices->output = m_devices->lists.addMidiOutput(QStringLiteral("Synth"));
    m_devices->input = m_devices->lists.addMidiInput(QStringLiteral("Keys"));
    m_devices->microphone = m_devices->lists.addWaveInput(QStringLiteral("Microphone"));
    m_player = std::make_unique<TMidiPlay>();
    m_hub = std::make_unique<TMidiHub>();
    // The list belongs to the test object, which outlives the hub, so it has to be emptied by
    // hand.
    m_notes.clear();
    // Hub and test live in one thread, so the slot runs inside the emit. The tests can therefore
    // compare m_notes right after a signal, without an event loop.
    connect(m_hub.get(), &TMidiHub::noteOn, this, [this](TNoteName name, int octave, uint msec) {
        m_notes.append(noteText(true, name, octave, msec));
    });
    connect(m_hub.get(), &TMidiHub::noteOff, this, [this](TNoteName name, int octave, uint msec) {
        m_notes.append(noteText(false, name, octave, msec));
    });
}

void TestMidiHub::cleanup()
{
    // The hub goes first because attachDevices() gave it pointers to the player and the devices.
    m_hub.reset();
    m_player.reset();
    m_devices.reset();
}

void TestMidiHub::attachDevices()
{
    m_hub->setMidiPlay(m_player.get());
    m_hub->setMidiOutputOpen(true);
    m_hub->setMidiInput(m_devices->input);
    m_hub->setMidiInputOpen(true);
    m_hub->setMidiInputListening(true);
    m_hub->setWaveInput(m_devices->microphone);
    m_hub->setWaveInputOpen(true);
    m_hub->setWaveInputListening(true);
    // Drops what the output recorded during the set-up, so that shortWords() later holds just what
    // the test caused.
    m_devices->output->forget();
}

void TestMidiHub::midiInputMessages_data()
{
    QTest::addColumn<quint32>("message");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QStringList>("notes");
    // The 7 in the expected texts is the time that midiInputMessages() passes to receive().
    QTest::newRow("note-on") << word(0x90, kMiddleC, 100) << true << QStringList{"on C5 7"};
    // The low half of the status counts channels from 0, so 0x94 is channel 5. The channel leaves
    // the note unchanged: 61 is C sharp 5.
    QTest::newRow("note-on on channel 5") << word(0x94, 61, 100) << true
                                          << QStringList{"on C#5 7"};
    // MIDI lets a note-on with velocity 0 stand for a note-off, so the status alone does not
    // decide.
    QTest::newRow("note-on with velocity 0 ends the note")
        << word(0x90, kMiddleC, 0) << true << QStringList{"off C5 7"};
    QTest::newRow("note-off") << word(0x80, kMiddleC, 64) << true << QStringList{"off C5 7"};
    QTest::newRow("controller") << word(0xB0, 7, 100) << true << QStringList();
    QTest::newRow("pitch bend") << word(0xE0, 0, 64) << true << QStringList();
    // The same word as in the first row, so the listening flag alone makes the difference.
    QTest::newRow("not listening") << word(0x90, kMiddleC, 100) << false << QStringList();
}

void TestMidiHub::midiInputMessages()
{
    QFETCH(quint32, message);
    QFETCH(bool, listening);
    QFETCH(QStringList, notes);
    attachDevices();
    // Has to follow attachDevices(), which switches listening on.
    m_hub->setMidiInputListening(listening);
    m_devices->input->receive(message, 7);
    QCOMPARE(m_notes, notes);
}

void TestMidiHub::echoToTheMidiOutput_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("midiThrough");
    QTest::addColumn<bool>("echoMidiInputOnly");
    QTest::addColumn<bool>("echoed");
    QTest::newRow("piano") << int(TMidiHub::PianoSource) << true << false << true;
    QTest::newRow("guitar") << int(TMidiHub::GuitarSource) << true << false << true;
    QTest::newRow("solfege") << int(TMidiHub::SolfegeSource) << true << false << true;
    QTest::newRow("MIDI keys") << int(TMidiHub::MidiInputSource) << true << false << true;
    // Microphone notes are not echoed even with MIDI through on.
    QTest::newRow("microphone") << int(TMidiHub::MicrophoneSource) << true << false << false;
    QTest::newRow("piano without through") << int(TMidiHub::PianoSource) << false << false
                                           << false;
    // The second flag narrows MIDI through: the piano falls silent on the output, while the MIDI
    // keys in the next row still echo.
    QTest::newRow("piano, MIDI input only") << int(TMidiHub::PianoSource) << true << true
                                            << false;
    QTest::newRow("MIDI keys, MIDI input only") << int(TMidiHub::MidiInputSource) << true
                                                << true << true;
}

void TestMidiHub::echoToTheMidiOutput()
{
    QFETCH(int, source);
    QFETCH(bool, midiThrough);
    QFETCH(bool, echoMidiInputOnly);
    QFETCH(bool, echoed);
    // The widgets are locals and are destroyed before cleanup() resets the hub, so the hub
    // outlives them.
    TPianoWidget piano;
    TGuitarWidget guitar;
    TSolfegeWidget solfege;
    m_hub->setPianoWidget(&piano);
    m_hub->setGuitarWidget(&guitar);
    m_hub->setSolfegeWidget(&solfege);
    attachDevices();
    m_hub->setMidiThrough(midiThrough);
    m_hub->setEchoMidiInputOnly(echoMidiInputOnly);
    // A note on and off again, from the source. The note is E flat 5
    // (MIDI 63) from every source.
    const TNoteName name = TNoteNameClass::nnEfl;
    switch (source) {
    case TMidiHub::PianoSource:
        // The piano's third argument is a strength, where 0 means release; guitar and solfege pass
        // a bool instead.
        emit piano.pianoEvent(name, 5, 90);
        emit piano.pianoEvent(name, 5, 0);
        break;
    case TMidiHub::GuitarSource:
        emit guitar.guitarEvent(name, 5, true);
        emit guitar.guitarEvent(name, 5, false);
        break;
    case TMidiHub::SolfegeSource:
        emit solfege.solfegeEvent(name, 5, true);
        emit solfege.solfegeEvent(name, 5, false);
        break;
    case TMidiHub::MidiInputSource:
        m_devices->input->receive(word(0x90, 63, 100), 0);
        m_devices->input->receive(word(0x80, 63, 0), 0);
        break;
    default:
        // The analyser's signals are emitted directly, so no sound has to be analysed. The clap is
        // added because it gives a note of its own, which must not be echoed either.
        emit m_hub->analyser()->noteChanged(63, true);
        emit m_hub->analyser()->noteChanged(63, false);
        emit m_hub->analyser()->clapEvent(12, 0.5f);
        break;
    }
    // Makes sure the note reached the hub: otherwise the rows without an echo would pass for a
    // note that was simply lost.
    QVERIFY(!m_notes.isEmpty());
    // The echo has its own velocity of 80, whatever came in: the piano sends 90 here and the MIDI
    // keys 100.
    const QList<quint32> expected = echoed ? QList<quint32>{noteOnMessage(1, 63, 80),
                                                            noteOffMessage(1, 63, 80)}
                                           : QList<quint32>();
    QCOMPARE(m_devices->output->shortWords(), expected);
}

void TestMidiHub::onlyTheAttachedInstrumentReachesTheHub()
{
    TPianoWidget first;
    TPianoWidget second;
    QVERIFY(m_hub->setPianoWidget(&first));
    // The same widget again keeps one connection: one note, not two.
    QVERIFY(m_hub->setPianoWidget(&first));
    emit first.pianoEvent(TNoteNameClass::nnC, 5, 90);
    QCOMPARE(m_notes.size(), 1);
    // Attaching another widget lets go of the first, whose release below adds nothing to the list.
    QVERIFY(m_hub->setPianoWidget(&second));
    emit first.pianoEvent(TNoteNameClass::nnC, 5, 0);
    QCOMPARE(m_notes.size(), 1);
    emit second.pianoEvent(TNoteNameClass::nnD, 5, 0);
    QCOMPARE(m_notes.size(), 2);
    QVERIFY(m_notes.last().startsWith(QStringLiteral("off")));
    // A null pointer detaches the instrument without attaching another.
    QVERIFY(m_hub->setPianoWidget(nullptr));
    emit second.pianoEvent(TNoteNameClass::nnD, 5, 90);
    QCOMPARE(m_notes.size(), 2);
}

void TestMidiHub::inputWithoutPlayerNeitherStopsNorEchoes()
{
    // The facade detaches the player when MIDI output is off.
    m_hub->setMidiThrough(true);
    // Both settings concern the player, and this test does not call attachDevices(), so the hub
    // has none. The note must still come through.
    m_hub->stopPlaybackOnInput = true;
    TPianoWidget piano;
    m_hub->setPianoWidget(&piano);
    emit piano.pianoEvent(TNoteNameClass::nnC, 5, 90);
    QCOMPARE(m_notes, QStringList{"on C5 0"});
}

void TestMidiHub::notesAreMirroredOnTheOtherInstruments()
{
    TPianoWidget piano;
    TGuitarWidget guitar;
    TSolfegeWidget solfege;
    m_hub->setPianoWidget(&piano);
    m_hub->setGuitarWidget(&guitar);
    m_hub->setSolfegeWidget(&solfege);
    const TPitch g5(TNoteNameClass::nnG, 5);
    emit piano.pianoEvent(g5.noteName, g5.octave, 90);
    // Emitting the signal by hand presses no key on the piano, so an entry here could only come
    // from the hub mirroring a note back to its source.
    QCOMPARE(piano.soundingNotes().pitches(), QList<TPitch>());
    QCOMPARE(guitar.soundingNotes().pitches(), QList<TPitch>{g5});
    QCOMPARE(solfege.soundingNotes().pitches(), QList<TPitch>{g5});
    QCOMPARE(guitar.soundingNotes().state(g5.midiNumber()), 1);

    // A mirror flag off leaves its instrument alone; a note-off clears.
    m_hub->mirrorOnSolfege = false;
    emit piano.pianoEvent(g5.noteName, g5.octave, 0);
    QCOMPARE(guitar.soundingNotes().pitches(), QList<TPitch>());
    // The G stays on from before: with the flag off the solfege widget is not told about the
    // release either.
    QCOMPARE(solfege.soundingNotes().pitches(), QList<TPitch>{g5});

    // The guitar's notes show on the piano.
    emit guitar.guitarEvent(g5.noteName, g5.octave, true);
    QCOMPARE(piano.soundingNotes().pitches(), QList<TPitch>{g5});
    // The inner parentheses are needed because the preprocessor would split the braced list at its
    // commas into further macro arguments.
    QCOMPARE(m_notes, (QStringList{"on G5 0", "off G5 0", "on G5 0"}));
}

void TestMidiHub::clapIsMiddleCWithItsTimeAndNoNoteOff()
{
    attachDevices();
    emit m_hub->analyser()->clapEvent(1234, 0.8f);
    // The clap's first argument becomes the note's time; the second, 0.8, does not show in the
    // note.
    QCOMPARE(m_notes, QStringList{"on C5 1234"});
    QCOMPARE(m_hub->lastNoteOnSource, int(TMidiHub::MicrophoneSource));
    // No note-off follows a clap, so the source of the last one is still unset.
    QCOMPARE(m_hub->lastNoteOffSource, int(TMidiHub::NoSource));
}

void TestMidiHub::microphoneNotesNeedListeningAndTheGate_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<bool>("gate");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("notes");
    // The first two texts come from noteChanged(), which carries no time and gives 0; the third is
    // the clap at 40 ms. Each later row turns off one of the three conditions, and that alone
    // silences notes and clap.
    QTest::newRow("listening") << true << true << true
                               << QStringList{"on A#5 0", "off A#5 0", "on C5 40"};
    QTest::newRow("not listening") << false << true << true << QStringList();
    QTest::newRow("gate closed") << true << false << true << QStringList();
    QTest::newRow("not accepted") << true << true << false << QStringList();
}

void TestMidiHub::microphoneNotesNeedListeningAndTheGate()
{
    QFETCH(bool, listening);
    QFETCH(bool, gate);
    QFETCH(bool, accept);
    QFETCH(QStringList, notes);
    attachDevices();
    // These three come after attachDevices(), which would switch listening on again.
    m_hub->setWaveInputListening(listening);
    m_hub->microphoneGate = gate;
    m_hub->acceptMicrophone = accept;
    emit m_hub->analyser()->noteChanged(int(kBflat), true);
    emit m_hub->analyser()->noteChanged(int(kBflat), false);
    emit m_hub->analyser()->clapEvent(40, 0.5f);
    QCOMPARE(m_notes, notes);
}

void TestMidiHub::expectedNotesDecideTheSpelling_data()
{
    // The names of crotchets in octave 5.
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("sharps");
    QTest::addColumn<QString>("heard");
    // In the first two rows the flag asks for the opposite of the spelling heard: an expected note
    // on the same key outweighs it, and of two such notes the later one wins.
    QTest::newRow("B flat then A sharp")
        << QList<int>{TNoteNameClass::nnBfl, TNoteNameClass::nnAsh} << false << "on A#5 0";
    // "B-" is the code of B flat and the 5 its octave; the text does not mean minus five.
    QTest::newRow("A sharp then B flat")
        << QList<int>{TNoteNameClass::nnAsh, TNoteNameClass::nnBfl} << true << "on B-5 0";
    // No expected note lies on the black key here, so the flag decides.
    QTest::newRow("naturals, flats asked") << QList<int>{TNoteNameClass::nnC} << false
                                           << "on B-5 0";
    QTest::newRow("naturals, sharps asked") << QList<int>{TNoteNameClass::nnC} << true
                                            << "on A#5 0";
}

void TestMidiHub::expectedNotesDecideTheSpelling()
{
    QFETCH(QList<int>, expected);
    QFETCH(bool, sharps);
    QFETCH(QString, heard);
    QList<TMidiPlayNote> notes;
    for (const int name : expected)
        notes.append(note(TNoteName(name), 5, 4));
    TPianoWidget piano;
    m_hub->setPianoWidget(&piano);
    attachDevices();
    m_hub->setExpectedNotes(notes, sharps);
    // The piano was attached before the expected notes were set, so this shows that the hub passes
    // a new spelling on to it.
    QCOMPARE(piano.noteSpelling(), m_hub->spellingMap());
    m_devices->input->receive(word(0x90, int(kBflat), 100), 0);
    QCOMPARE(m_notes, QStringList{heard});
}

void TestMidiHub::expectedNoteTellsTheAnalyser_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("midiNumber");
    QTest::addColumn<int>("lengthMs");
    QTest::addColumn<bool>("treatAsSharp");
    // A crotchet G sharp and a minim D flat in 4/4.
    QTest::newRow("first at 120") << 120 << 0 << 68 << 500 << true;
    // At 120 a crotchet lasts 60000 / 120 = 500 ms, so the minim lasts 1000 ms. D flat 5 is 12 * 5
    // + 1 = 61.
    QTest::newRow("second at 120") << 120 << 1 << 61 << 1000 << false;
    QTest::newRow("first at 60") << 60 << 0 << 68 << 1000 << true;
    // 60000 / 90 is 666.67, and the fraction is cut off, not rounded.
    QTest::newRow("tempo 0 counts as 90") << 0 << 0 << 68 << 666 << true;
    // An index outside the two notes gives note 0 and length 0, and sharps, although
    // setExpectedNotes() was called with false.
    QTest::newRow("beyond the list") << 120 << 2 << 0 << 0 << true;
    QTest::newRow("before the list") << 120 << -1 << 0 << 0 << true;
}

void TestMidiHub::expectedNoteTellsTheAnalyser()
{
    QFETCH(int, tempo);
    QFETCH(int, index);
    QFETCH(int, midiNumber);
    QFETCH(int, lengthMs);
    QFETCH(bool, treatAsSharp);
    TGuitarWidget guitar;
    m_hub->setGuitarWidget(&guitar);
    attachDevices();
    m_hub->setTempo(tempo);
    m_hub->setExpectedNotes({note(TNoteNameClass::nnGsh, 5, 4), note(TNoteNameClass::nnDfl, 5, 2)},
                            false);
    // Comes last, since it picks from the list set just before.
    m_hub->setExpectedNoteIndex(index);
    QCOMPARE(m_hub->analyser()->expectedNote(), midiNumber);
    QCOMPARE(m_hub->analyser()->expectedLengthMs(), lengthMs);
    QCOMPARE(guitar.treatAsSharp(), treatAsSharp);
    QCOMPARE(m_hub->useSharps(), treatAsSharp);
}

void TestMidiHub::lastNoteOffSourceIsNoneAtFirst()
{
    // Compared with the bare number, so renumbering the sources fails here, where a comparison
    // with the enumerator would still pass.
    QCOMPARE(m_hub->lastNoteOffSource, 5);
    TSolfegeWidget solfege;
    m_hub->setSolfegeWidget(&solfege);
    // A release counts as the last note-off even though no note-on came before it.
    emit solfege.solfegeEvent(TNoteNameClass::nnD, 5, false);
    QCOMPARE(m_hub->lastNoteOffSource, int(TMidiHub::SolfegeSource));
}

void TestMidiHub::suspendAndResumeKeepTheMidiInput_data()
{
    QTest::addColumn<QString>("openError");
    QTest::newRow("open") << QString();
    QTest::newRow("failing") << QStringLiteral("Device busy");
}

void TestMidiHub::suspendAndResumeKeepTheMidiInput()
{
    QFETCH(QString, openError);
    attachDevices();
    // attachDevices() has already opened the input successfully, so the error takes effect with
    // the next opening, the one below.
    m_devices->input->failOpenWith(openError);
    m_hub->setMidiInputOpen(true);
    QCOMPARE(m_hub->midiInputOpenError, openError);

    m_hub->setActive(false);
    QVERIFY(!m_devices->input->isOpen);
    QVERIFY(!m_devices->input->isStarted);
    QVERIFY(!m_devices->output->isOpen);
    QVERIFY(!m_devices->microphone->isOpen);
    QVERIFY(m_hub->midiInputOpenError.isEmpty());
    // A key pressed while the hub is suspended is dropped; it does not turn up after the resume.
    m_devices->input->receive(word(0x90, kMiddleC, 100), 0);
    QCOMPARE(m_notes, QStringList());

    m_hub->setActive(true);
    // Resuming tries to open the input again, so the error cleared by the suspend comes back in
    // the failing row.
    QCOMPARE(m_hub->midiInputOpenError, openError);
    QCOMPARE(m_devices->input->isOpen, openError.isEmpty());
    QCOMPARE(m_devices->input->isStarted, openError.isEmpty());
    QVERIFY(m_devices->output->isOpen);
    QVERIFY(m_devices->microphone->isRecording);
    // Both stay true even when the device failed to open: they tell what was asked of the hub,
    // while isOpen and isStarted tell the device's state.
    QVERIFY(m_hub->midiInputOpen());
    QVERIFY(m_hub->midiInputListening());
}

KORVEL_TEST_MAIN(TestMidiHub)
#include "tst_midihub.moc"
