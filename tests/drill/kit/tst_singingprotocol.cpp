/*
 * Drives the singing protocol through two small forms, with events of a piano widget standing in
 * for the notes a microphone would hear. A sung note goes from the piano to the hub, whose noteOn
 * signal reaches the form; the form asks the protocol whether to take it, and a yes to the closing
 * note calls the base class's submitAnswer, which ends the question. The scripted microphone only
 * shows whether the protocol opens, starts and stops the input. Hub, audio system and settings are
 * shared by the whole program, so init sets them up and cleanup detaches them around every test
 * row.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/form/drillform.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/pianowidget.h"
#include "drill/kit/singingprotocol.h"
#include "sound/audiosystem.h"
#include "support/sampledrill.h"
#include "support/sampletopic.h"
#include "support/scriptedwaveinput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "theory/musicconstants.h"
#include "theory/pitch.h"
#include "widgets/ledwidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int pianoVelocity = 90;
constexpr int sampleTopicNumber = 900;
// Above zero, so that the protocol's stop waits and lets queued events run; the two tests of a
// late note need that gap.
constexpr int stopDelayMs = 50;

TMidiHub &hub()
{
    return TAudioSystem::instance()->midiHub;
}

// The form of a chord sung note by note, as the chord forms use the
// protocol: nine lights, notes taken from the hub under the rule that a
// pitch counts once (a scale form's rule when given), the last expected
// note ending the question.
class ChordSingingForm : public TDrillForm
{
public:
    // The callback is how the protocol empties this form's answer: it owns neither the sung notes
    // nor their count, and calls back when Start is pressed again.
    ChordSingingForm(TDrill *drill, const QList<int> &chord,
                     TSingingProtocol::RepeatRule repeatRule)
        : TDrillForm(drill, nullptr, drillFormFlags),
          singing(this, [this] { clearSungNotes(); }),
          rule(repeatRule)
    {
        // Order and repeats are kept, so {60, 62, 62} gives three expected notes; later counts are
        // of places to fill, not of different pitches.
        for (const int midi : chord) {
            TPitch pitch;
            pitch.setFromMidi(midi, true);
            TMidiPlayNote note;
            note.setPitch(pitch);
            chordNotes.append(note);
        }
        auto *progress = new QGroupBox(this);
        progress->setObjectName(QStringLiteral("progressBox"));
        // All nine lights are made here, whatever the chord; showQuestion then sets how many of
        // them are in use.
        singing.addLights(progress, new QHBoxLayout(progress), TSingingProtocol::chordLightCount);
        auto *column = new QVBoxLayout(this);
        column->addWidget(progress);
        column->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));
    }

    // Numbers start at 1, and a number without a light gives null, which lightsOfTheChordsNotes
    // relies on for number 10.
    TLedWidget *light(int number) const
    {
        return findChild<TLedWidget *>(QStringLiteral("progress%1").arg(number));
    }

    QList<int> sungMidi() const
    {
        QList<int> midi;
        for (const TMidiPlayNote &note : sungNotes)
            midi << note.pitch().midiNumber();
        return midi;
    }

    QList<TMidiPlayNote> chordNotes;
    QList<TMidiPlayNote> sungNotes;
    // Handed to takeNote together with sungNotes and expected to equal its size after each
    // sequence, so the two must be cleared together.
    int sungCount = 0;
    TSingingProtocol singing;
    const TSingingProtocol::RepeatRule rule;

protected:
    void retranslate() override {}
    void showQuestion() override
    {
        singing.showLights(chordNotes.size());
        startAnswer();
    }
    void startAnswer() override
    {
        // The hub is told the expected notes before the protocol starts the answer, so its
        // analyser knows the first one when listening begins.
        noteHub().setExpectedNotes(chordNotes, true);
        singing.startAnswer();
    }
    QString checkAnswerComplete() override { return QString(); }
    // A press of the button goes to the protocol and means Start or Start again; it does not end
    // the question.
    void submitAnswer() override { singing.submitPressed(); }
    void connectInput() override
    {
        // takeNote gives true just for the note that fills the last place: with {60, 64, 67} sung
        // in order, the first two return false and 67 returns true. The base class's submitAnswer
        // is named outright because the override above would count as another press of Start.
        m_noteOn = connect(&noteHub(), &TMidiHub::noteOn, this, [this](TNoteName name, int octave) {
            if (singing.takeNote(sungNotes, sungCount, chordNotes.size(), name, octave, rule))
                TDrillForm::submitAnswer();
        });
    }
    // The handle stands for one connection, so connectInput and this must be called in turn; other
    // listeners of the hub are left alone.
    void disconnectInput() override { disconnect(m_noteOn); }

private:
    void clearSungNotes()
    {
        sungNotes.clear();
        sungCount = 0;
        // Without this the hub would go on listening for a later note: after 60 and 64 of {60, 64,
        // 67} it expects 67, and a fresh start needs 60.
        noteHub().setExpectedNoteIndex(0);
    }

    QMetaObject::Connection m_noteOn;
};

// A form whose answer is one sung note, as the pitch forms use the
// protocol: the first note heard ends the question.
class SingleNoteForm : public TDrillForm
{
public:
    explicit SingleNoteForm(TDrill *drill)
        : TDrillForm(drill, nullptr, drillFormFlags), singing(this, [this] { answers.clear(); })
    {
        auto *column = new QVBoxLayout(this);
        column->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));
    }

    // A list rather than a single number, so that a second note taken by mistake would show up in
    // the comparison.
    QList<int> answers;
    TSingingProtocol singing;

protected:
    void retranslate() override {}
    void showQuestion() override { startAnswer(); }
    void startAnswer() override { singing.startAnswer(); }
    void submitAnswer() override { singing.submitPressed(); }
    void connectInput() override
    {
        // Later notes are turned away by takeFirstNote, which needs just the name; the octave is
        // used only for the number that is stored. The answer is stored before the question ends,
        // so whoever hears questionEnded finds it there.
        m_noteOn = connect(&noteHub(), &TMidiHub::noteOn, this, [this](TNoteName name, int octave) {
            if (!singing.takeFirstNote(name))
                return;
            answers << TPitch(name, octave).midiNumber();
            TDrillForm::submitAnswer();
        });
    }
    void disconnectInput() override { disconnect(m_noteOn); }

private:
    QMetaObject::Connection m_noteOn;
};

} // namespace

// The singing protocol as the chord forms use it: the lights of a chord's
// notes, the notes it takes (a pitch once, wherever it comes again; the
// same name in another octave is another note), the last expected note
// ending the question, and Start while listening beginning afresh; the
// scale forms' rule, under which only a note sung again at once is left
// out, unless it is the last one missing; and as the single-note forms use
// it, the first note heard being the answer.
class TestSingingProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lightsOfTheChordsNotes_data();
    void lightsOfTheChordsNotes();
    void sungNotes_data();
    void sungNotes();
    void sungNotesKeepTheAnswersValue();
    void startWhileListeningStartsAfresh();
    void noteDuringTheStopDelayIsIgnored();
    void firstNoteIsASingleNoteAnswer_data();
    void firstNoteIsASingleNoteAnswer();

private:
    void startQuestion(const QList<int> &chord,
                       TSingingProtocol::RepeatRule rule = TSingingProtocol::SameMidiNumber);
    void sing(int midi);
    QPushButton *submit() const;

    // A copy taken once, before a test has changed anything; init puts it back, so a stop delay
    // set by one row doesn't reach the next.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    ScriptedWaveInput *m_microphone = nullptr;
    std::unique_ptr<TPianoWidget> m_piano;
    std::unique_ptr<SampleTopic> m_topic;
    std::unique_ptr<SampleDrill> m_drill;
    std::unique_ptr<ChordSingingForm> m_form;
};

void TestSingingProtocol::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestSingingProtocol::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    // Stopping doesn't wait by default; the tests that need a delay set it after init has run.
    settings->delay_after_stop_msecs = 0;
    settings->mic_input = true;
    m_devices = std::make_unique<SoundDeviceLists>();
    // The device has to be in the list before openSoundInput is called, or there would be no
    // scripted input to open.
    m_microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    QVERIFY(TAudioSystem::instance()->openSoundInput(nullptr));
    hub().setActive(true);
    m_piano = std::make_unique<TPianoWidget>();
    hub().setPianoWidget(m_piano.get());
    m_topic = std::make_unique<SampleTopic>(sampleTopicNumber, nullptr);
    m_drill = std::make_unique<SampleDrill>(m_topic.get(), nullptr);
}

// Takes things down in reverse: the form before the drill it was given, the drill before its
// topic. The hub holds plain pointers to the piano and the wave input, so both are set to null
// before their owners are reset.
void TestSingingProtocol::cleanup()
{
    m_form.reset();
    m_drill.reset();
    m_topic.reset();
    TAudioSystem::instance()->stopAll();
    hub().setPianoWidget(nullptr);
    hub().setWaveInput(nullptr);
    m_piano.reset();
    m_devices.reset();
}

void TestSingingProtocol::startQuestion(const QList<int> &chord,
                                        TSingingProtocol::RepeatRule rule)
{
    // The new form is fully built before the assignment destroys the previous one, so a test that
    // calls this twice has two forms alive for a moment.
    m_form = std::make_unique<ChordSingingForm>(m_drill.get(), chord, rule);
    m_form->setInputConnected(true);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    // The tests click and press keys on this window and one checks its focus, so it has to be on
    // the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Presses and releases one key; velocity 0 is the release. The emits call their receivers
// directly, so on return the note has been taken or refused and, if it was the last, the question
// has ended.
void TestSingingProtocol::sing(int midi)
{
    TPitch pitch;
    pitch.setFromMidi(midi, true);
    emit m_piano->pianoEvent(pitch.noteName, pitch.octave, pianoVelocity);
    emit m_piano->pianoEvent(pitch.noteName, pitch.octave, 0);
}

QPushButton *TestSingingProtocol::submit() const
{
    return m_form->submitButton();
}

void TestSingingProtocol::lightsOfTheChordsNotes_data()
{
    QTest::addColumn<QList<int>>("chord");
    QTest::newRow("triad") << QList<int>{60, 64, 67};
    QTest::newRow("seventh chord") << QList<int>{55, 59, 62, 65};
    QTest::newRow("nine notes") << QList<int>{48, 52, 55, 58, 62, 65, 69, 72, 76};
}

void TestSingingProtocol::lightsOfTheChordsNotes()
{
    QFETCH(QList<int>, chord);
    startQuestion(chord);
    // For the triad, lights 1 to 3 are enabled and 4 to 9 are not, but all nine are blue and unlit
    // before a note is sung.
    for (int number = 1; number <= TSingingProtocol::chordLightCount; ++number) {
        TLedWidget *light = m_form->light(number);
        QVERIFY(light);
        QCOMPARE(light->isEnabled(), number <= chord.size());
        QCOMPARE(light->colorOn(), QColor(Qt::darkBlue));
        QVERIFY(!light->value());
    }
    QVERIFY(!m_form->light(TSingingProtocol::chordLightCount + 1));
}

void TestSingingProtocol::sungNotes_data()
{
    QTest::addColumn<QList<int>>("chord");
    QTest::addColumn<QList<int>>("sung");
    QTest::addColumn<QList<int>>("taken");
    // The rule travels as a plain int, which needs no metatype for the enum; sungNotes casts it
    // back.
    QTest::addColumn<int>("rule");

    const int chord = TSingingProtocol::SameMidiNumber;
    const QList<int> cMajor{60, 64, 67};
    QTest::newRow("in order") << cMajor << QList<int>{60, 64, 67} << QList<int>{60, 64, 67}
                              << chord;
    QTest::newRow("the same name an octave higher is new")
        << cMajor << QList<int>{60, 72, 64} << QList<int>{60, 72, 64} << chord;
    // 60 and 64 are taken, their repeats dropped because both pitches are already in the list, and
    // 67 fills the third place.
    QTest::newRow("a pitch sung again later is ignored")
        << cMajor << QList<int>{60, 64, 60, 64, 67} << QList<int>{60, 64, 67} << chord;
    QTest::newRow("the last expected note ends, later notes are ignored")
        << cMajor << QList<int>{60, 64, 67, 72, 76} << QList<int>{60, 64, 67} << chord;
    // Places are counted, not right notes: 63 lights the second light and 67 then ends the
    // question.
    QTest::newRow("a wrong note takes its place")
        << cMajor << QList<int>{60, 63, 67} << QList<int>{60, 63, 67} << chord;
    QTest::newRow("too few notes leave the question open")
        << cMajor << QList<int>{60, 64, 64} << QList<int>{60, 64} << chord;
    // Each note is 12 below the expected one and is stored as sung, not moved up to the chord's
    // octave.
    QTest::newRow("an octave low throughout")
        << QList<int>{55, 59, 62, 65} << QList<int>{43, 47, 50, 53} << QList<int>{43, 47, 50, 53}
        << chord;

    // Under this rule a note is compared with the one taken just before it, not with the whole
    // list, and the comparison is dropped when one place is left.
    const int scale = TSingingProtocol::SameAsLastButTheFinal;
    const QList<int> upAndDown{60, 62, 64, 62, 60};
    // The second 60 and the second 64 follow themselves and are dropped; the later 62 and 60 have
    // other notes before them and count, which makes five.
    QTest::newRow("scale: held notes count once")
        << upAndDown << QList<int>{60, 60, 62, 64, 64, 62, 60} << upAndDown << scale;
    QTest::newRow("scale: a pitch comes again after others")
        << upAndDown << upAndDown << upAndDown << scale;
    // When the second 62 comes, two of three places are filled, so it is the last one missing and
    // is taken.
    QTest::newRow("scale: the last note may repeat the one before")
        << QList<int>{60, 62, 62} << QList<int>{60, 62, 62} << QList<int>{60, 62, 62} << scale;
    // The same three notes as in the row above, but with four places: two are still open at the
    // second 62, so it is dropped and the question stays open.
    QTest::newRow("scale: a repeat before the last is left out")
        << QList<int>{60, 62, 62, 64} << QList<int>{60, 62, 62} << QList<int>{60, 62} << scale;

    const int line = TSingingProtocol::EveryNote;
    QTest::newRow("line: every note is the next, a repeat too")
        << QList<int>{60, 62, 62, 64} << QList<int>{60, 62, 62, 64} << QList<int>{60, 62, 62, 64}
        << line;
    QTest::newRow("line: a wrong note sung again is two notes")
        << QList<int>{60, 62, 64} << QList<int>{61, 61, 64} << QList<int>{61, 61, 64} << line;
    QTest::newRow("line: notes after the last are ignored")
        << QList<int>{60, 62} << QList<int>{60, 62, 64} << QList<int>{60, 62} << line;
}

void TestSingingProtocol::sungNotes()
{
    QFETCH(QList<int>, chord);
    QFETCH(QList<int>, sung);
    QFETCH(QList<int>, taken);
    QFETCH(int, rule);

    startQuestion(chord, TSingingProtocol::RepeatRule(rule));
    // Made before the first note, since the signal may come from inside sing().
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submit(), Qt::LeftButton);
    QVERIFY(m_microphone->isRecording);
    for (const int midi : sung)
        sing(midi);

    QCOMPARE(m_form->sungMidi(), taken);
    QCOMPARE(m_form->sungCount, taken.size());
    for (int number = 1; number <= chord.size(); ++number)
        QCOMPARE(m_form->light(number)->value(), number <= taken.size());
    // Decides the three checks that follow. With two of three notes taken there is no end signal,
    // recording goes on and the hub expects the note at index 2; with all three taken that index
    // would lie past the end of the chord, so it is not looked up.
    const bool complete = taken.size() == chord.size();
    QCOMPARE(ended.count(), complete ? 1 : 0);
    QCOMPARE(m_microphone->isRecording, !complete);
    // The hub listens for the chord's next note.
    if (!complete)
        QCOMPARE(hub().analyser()->expectedNote(), chord.at(taken.size()));
}

// Whole notes unless the form asks for another value.
void TestSingingProtocol::sungNotesKeepTheAnswersValue()
{
    // Each pass gets a new form and with it a new protocol. The first never sets a duration and so
    // tests the default; the second sets the quarter note before Start.
    for (const int value : {int(Music::WholeNote), int(Music::QuarterNote)}) {
        startQuestion({60, 62}, TSingingProtocol::EveryNote);
        if (value != Music::WholeNote)
            m_form->singing.setAnswerDuration(value);
        QTest::mouseClick(submit(), Qt::LeftButton);
        sing(60);
        sing(62);
        QCOMPARE(m_form->sungNotes.size(), 2);
        for (const TMidiPlayNote &note : qAsConst(m_form->sungNotes))
            QCOMPARE(note.duration, value);
    }
}

void TestSingingProtocol::startWhileListeningStartsAfresh()
{
    const QList<int> chord{60, 64, 67};
    startQuestion(chord);
    QCOMPARE(submit()->text(), QStringLiteral("Start"));
    // The space key below goes to the button, and the instructions promise the spacebar works, so
    // the focus must already be there.
    QVERIFY(submit()->hasFocus());
    QVERIFY(m_microphone->isOpen);
    QVERIFY(!m_microphone->isRecording);

    QTest::keyClick(submit(), Qt::Key_Space);
    QCOMPARE(submit()->text(), QStringLiteral("Start again"));
    // The button widens to its longer text.
    QVERIFY(submit()->minimumWidth() >= submit()->sizeHint().width());
    QVERIFY(m_microphone->isRecording);
    sing(60);
    sing(64);
    QVERIFY(m_form->light(2)->value());
    // Two notes are taken, so the hub has moved to index 2 of the chord.
    QCOMPARE(hub().analyser()->expectedNote(), 67);

    // The same button pressed while recording: the input keeps running, but notes, count, lights
    // and the hub's place all go back to the beginning.
    QTest::mouseClick(submit(), Qt::LeftButton);
    QCOMPARE(submit()->text(), QStringLiteral("Start again"));
    QVERIFY(m_microphone->isRecording);
    QVERIFY(m_form->sungNotes.isEmpty());
    QCOMPARE(m_form->sungCount, 0);
    for (int number = 1; number <= TSingingProtocol::chordLightCount; ++number)
        QVERIFY(!m_form->light(number)->value());
    QCOMPARE(hub().analyser()->expectedNote(), 60);

    // The notes sung before count again from the first.
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    for (const int midi : chord)
        sing(midi);
    QCOMPARE(m_form->sungMidi(), chord);
    QCOMPARE(ended.count(), 1);
}

// Stopping after the last note waits the stop delay with the events
// running: a note that comes meanwhile finds the answer complete.
void TestSingingProtocol::noteDuringTheStopDelayIsIgnored()
{
    TProgramSettings::instance()->delay_after_stop_msecs = stopDelayMs;
    startQuestion({60, 64, 67});
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submit(), Qt::LeftButton);
    sing(60);
    sing(64);
    bool sungMeanwhile = false;
    // Queued, so it runs when events are next handled, which happens inside sing(67) during the
    // stop delay. 72 is a pitch not sung before, so it is refused because the answer is complete
    // and not as a repeat.
    QMetaObject::invokeMethod(
        this,
        [this, &sungMeanwhile] {
            sungMeanwhile = true;
            sing(72);
        },
        Qt::QueuedConnection);
    sing(67);
    // Shows that the late note really came during the wait; otherwise the checks below would pass
    // without having tested it.
    QVERIFY(sungMeanwhile);
    QCOMPARE(m_form->sungMidi(), QList<int>({60, 64, 67}));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_microphone->isRecording);
}

void TestSingingProtocol::firstNoteIsASingleNoteAnswer_data()
{
    QTest::addColumn<int>("stopDelay");
    // A slide: the second note follows at once.
    QTest::newRow("a slide") << 0;
    QTest::newRow("a note during the stop delay") << stopDelayMs;
}

void TestSingingProtocol::firstNoteIsASingleNoteAnswer()
{
    QFETCH(int, stopDelay);
    TProgramSettings::instance()->delay_after_stop_msecs = stopDelay;
    // A local form, gone before cleanup resets the drill it uses. m_form stays empty in this test,
    // so the submit() helper can't be used and the button is taken from the form itself.
    SingleNoteForm form(m_drill.get());
    form.setInputConnected(true);
    TTaskResult result;
    QVERIFY2(form.startQuestion(result), qPrintable(result.fullText()));
    QCOMPARE(form.submitButton()->text(), QStringLiteral("Start"));
    QSignalSpy ended(&form, &TDrillForm::questionEnded);
    QTest::mouseClick(form.submitButton(), Qt::LeftButton);
    // With a delay, 62 is queued and arrives while sing(60) is still waiting; without one, it
    // follows after sing(60) has returned and the question is over.
    if (stopDelay > 0) {
        bool sungMeanwhile = false;
        QMetaObject::invokeMethod(
            this,
            [this, &sungMeanwhile] {
                sungMeanwhile = true;
                sing(62);
            },
            Qt::QueuedConnection);
        sing(60);
        QVERIFY(sungMeanwhile);
    } else {
        sing(60);
        sing(62);
    }
    QCOMPARE(form.answers, QList<int>{60});
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_microphone->isRecording);
}

KORVEL_TEST_MAIN(TestSingingProtocol)
#include "tst_singingprotocol.moc"
