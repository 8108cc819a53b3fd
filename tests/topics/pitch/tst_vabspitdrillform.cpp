/*
 * Drives the absolute pitch form through whole questions and compares what the drill, the staff,
 * the sound devices and the screen hold afterwards. init() builds a fresh fixture, recording
 * devices and a piano widget for a test, and cleanup() takes them down again. A test first shapes
 * the fixture's level with setLevel(), then calls start(), because the question is made from the
 * level as it stands at that moment. Where exact notes are expected, the level is narrowed until
 * just one question can come out of it. Answers then go in by mouse or as signals of the MIDI hub,
 * and a spy on questionEnded tells whether the form took them as final.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/pianowidgetdesktop.h"
#include "editors/selectors/selectnotewidget.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/alsa/waveoutputalsa.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/naturalpiano.h"
#include "support/notepicking.h"
#include "support/recordingmidioutput.h"
#include "support/renderednotes.h"
#include "support/scriptedwaveinput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vabspitdrillform.h"
#include "topics/pitch/vabspitlevel.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using Level = TVAbsPitLevel;
using N = TNoteNameClass;
using Ints = QList<int>;
// Has to be the topic whose level, drill and form are of the absolute pitch classes, or the casts
// in init() give null and its check fails.
constexpr int topicNumber = 242;
constexpr int playDelayMs = 50;
// Upper bound for the waits on sound, which go on as soon as the expected notes or stop signal
// have come.
constexpr int waitMs = 15000;
// White-key columns of the natural piano (A0 is column 0): middle C, E, G.
constexpr int columnC = 23;
// Columns count white keys only, so E is two on from C (C, D, E), although it is four semitones
// higher.
constexpr int columnE = 25;
constexpr int columnG = 27;

// MIDI numbers of the pitched entries, in list order and with duplicates kept. Entries without a
// pitch are skipped, so the result can be shorter than the list; an empty list gives an empty
// result.
Ints numbersOf(const QList<TMidiPlayNote> &notes)
{
    Ints numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.noteNum;
    }
    return numbers;
}

} // namespace

// The absolute pitch form over the drill of a topic fixture: answers from
// the on-screen piano, the note picker and notes injected into the note
// input hub, the singing page of recall questions, and a sine question
// caught by ALSA's file plugin.
class TestVAbsPitDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chordKeyByKeySubmitsOnTheLastRelease();
    void keysPressedTogetherAreAllTaken();
    void incompleteStaffAnswerAsksForEveryNote();
    void wrongAnswerNamesTheNotes();
    void staffHiddenWhenTheLevelAnswersOnScreenOnly();
    void recallTakesTheFirstNoteHeard();
    void sineQuestionSoundsItsTuning();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // The fixture's level with one question type, the pitch classes and a
    // custom range from bottom to top.
    Level &setLevel(int questionType, const QString &pitches, int bottom, int top);
    // Returns false, with the reason logged, when no question could be made, and also when the
    // window is not exposed in time. Callers wrap it in QVERIFY, because a failed check inside a
    // helper would leave only the helper and let the test run on.
    bool start();
    QString rawFile() const { return m_folder->filePath(QStringLiteral("tone.raw")); }
    void press(int column);
    void release(int column);

    // Lives as long as the test object, while the members below are set up anew in init().
    TemporaryHome m_home;
    // Settings as they were before init() changed them; cleanup() writes them back.
    std::unique_ptr<TProgramSettings> m_savedSettings;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // This and the microphone are plain pointers handed out by m_devices, so they must be fetched
    // again when the lists are rebuilt, as the sine test does for the output it goes on using.
    RecordingMidiOutput *m_output = nullptr;
    ScriptedWaveInput *m_microphone = nullptr;
    std::unique_ptr<TPianoWidgetDesktop> m_piano;
    std::unique_ptr<TopicFixture> m_fixture;
    // Level, drill and form are borrowed from m_fixture and may be used only between init() and
    // the reset in cleanup().
    Level *m_level = nullptr;
    TVAbsPitDrill *m_drill = nullptr;
    TVAbsPitDrillForm *m_form = nullptr;
};

void TestVAbsPitDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
}

void TestVAbsPitDrillForm::init()
{
    m_fixture = std::make_unique<TopicFixture>(topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    // The copy has to be taken before the first setting is changed below, or cleanup() would
    // restore the test's own values.
    m_savedSettings = std::make_unique<TProgramSettings>(*TProgramSettings::instance());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->delay_before_play_msecs = playDelayMs;
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    // The file holds the tone as the generator made it.
    settings->wave_play_fadeup_start = false;
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The devices are listed before the two open calls, so that there is something to open.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    TAudioSystem *sound = TAudioSystem::instance();
    QVERIFY(sound->openMidiOutput(nullptr));
    QVERIFY(sound->openSoundInput(nullptr));
    m_piano = NaturalPiano::make();
    m_piano->show();
    sound->midiHub.setPianoWidget(m_piano.get());
    m_level = qobject_cast<Level *>(m_fixture->level.get());
    m_drill = qobject_cast<TVAbsPitDrill *>(m_fixture->drill.get());
    m_form = qobject_cast<TVAbsPitDrillForm *>(m_fixture->form());
    QVERIFY(m_level && m_drill && m_form);
    // Paired with the call with false in cleanup(). The sine test disconnects early, so there the
    // form is disconnected twice.
    m_form->setInputConnected(true);
    // Drops whatever opening and setting up sent to the output, so that noteOnKeys() holds only
    // what the test itself causes.
    m_output->forget();
    // Seeded last, so that random numbers drawn during the setup cannot shift the questions a test
    // gets.
    seedRandom(242);
}

void TestVAbsPitDrillForm::cleanup()
{
    // The form is null when init() stopped before finding it.
    if (m_form)
        m_form->setInputConnected(false);
    TAudioSystem *sound = TAudioSystem::instance();
    sound->stopAll();
    m_fixture.reset();
    // The hub holds a plain pointer to the piano, so it is cleared before the widget is destroyed
    // on the next line. The MIDI player is likewise taken from the hub before the device lists go.
    sound->midiHub.setPianoWidget(nullptr);
    m_piano.reset();
    sound->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_folder.reset();
    TProgramSettings::setInstance(*m_savedSettings);
    // Cleared because the fixture it came from is gone; if the next init() fails early, the check
    // above then sees null and not a stale pointer.
    m_form = nullptr;
}

Level &TestVAbsPitDrillForm::setLevel(int questionType, const QString &pitches, int bottom,
                                      int top)
{
    // With all types off but one, the kind of question no longer depends on chance.
    for (bool &type : m_level->questionTypes)
        type = false;
    m_level->questionTypes[questionType] = true;
    // The string needs at least twelve characters, one per pitch class from C up, and anything but
    // '1' forbids the class. "000000010000" has its 1 at index 7 and so allows only G; in a range
    // of 60 to 71 that leaves the single note 67.
    for (int i = 0; i < 12; ++i)
        m_level->allowedPitches.pitchClasses[size_t(i)] = pitches.at(i) == '1';
    // Defaults that suit most callers: MIDI playback, and answers from both staff and screen. A
    // test that needs otherwise changes them through the returned reference before start().
    m_level->playMethods[Level::PlayMidi] = true;
    m_level->playMethods[Level::PlaySineWave] = false;
    m_level->answerBy[Level::AnswerOnStaff] = true;
    m_level->answerBy[Level::AnswerOnScreen] = true;
    for (bool &chord : m_level->chordTypes)
        chord = false;
    // Matters for chord questions only. Major on C within 60 to 69 can only be 60, 64, 67.
    m_level->chordTypes[Level::Major] = true;
    TPitchRange &range = m_level->startNoteRange.range;
    range.rangeType = TPitchRange::Custom;
    range.bottom.setFromMidi(bottom, true);
    range.top.setFromMidi(top, true);
    return *m_level;
}

bool TestVAbsPitDrillForm::start()
{
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    // Mouse events and visibility checks need a window that is really on screen.
    return QTest::qWaitForWindowExposed(m_form);
}

void TestVAbsPitDrillForm::press(int column)
{
    // Leaves the button down. release() has to follow with the same column, since the form acts on
    // the release as well as on the press.
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, NaturalPiano::whiteColumn(column));
}

void TestVAbsPitDrillForm::release(int column)
{
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, NaturalPiano::whiteColumn(column));
}

// Each press enters one note on the staff; the release of the third key
// submits the chord.
void TestVAbsPitDrillForm::chordKeyByKeySubmitsOnTheLastRelease()
{
    setLevel(Level::Chord, QStringLiteral("100000000000"), 60, 69);
    QVERIFY(start());
    QCOMPARE(m_form->pageStack()->currentWidget(), m_form->staffPage());
    QCOMPARE(m_form->prompt()->text(), QStringLiteral("Enter the notes of the chord."));
    QCOMPARE(numbersOf(m_drill->questionNotes), (Ints{60, 64, 67}));
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("&Submit"));
    QVERIFY(m_form->selectNote()->isVisible() && m_form->selectNote()->allowChords());
    // Waits until the question has been sounded, before any key is pressed, so that the recorded
    // notes are those of the question alone.
    QTRY_COMPARE_WITH_TIMEOUT(m_output->noteOnKeys(), (Ints{60, 64, 67}), waitMs);
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    int entered = 0;
    // Pressed out of pitch order on purpose: the answer must still count as right, so the order of
    // entry does not matter.
    for (const int column : {columnE, columnC, columnG}) {
        press(column);
        QList<TMidiPlayNote> staff;
        m_form->selectNote()->selectedNotes(staff);
        QCOMPARE(staff.size(), ++entered);
        // Checked while the key is down. On the second and third pass it also shows that the
        // earlier releases did not submit the chord.
        QCOMPARE(ended.count(), 0);
        release(column);
    }
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QCOMPARE(numbersOf(m_drill->answerNotes).size(), 3);
    // isAnswerCorrect() returns an empty text for a right answer and a sentence naming the notes
    // for a wrong one.
    QCOMPARE(m_drill->isAnswerCorrect(), QString());
}

// Notes arriving together before any release are all entered, a fourth
// one too; the first release submits them, and the answer is then wrong.
void TestVAbsPitDrillForm::keysPressedTogetherAreAllTaken()
{
    setLevel(Level::Chord, QStringLiteral("100000000000"), 60, 69);
    QVERIFY(start());
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    // Sent through the hub because the mouse can hold just one piano key at a time. Octave 5
    // starts at middle C in this naming, so C5 is MIDI 60 and B5 is 71.
    for (const auto &[name, octave] : QList<QPair<TNoteName, int>>{
             {N::nnC, 5}, {N::nnE, 5}, {N::nnG, 5}, {N::nnB, 5}})
        emit hub.noteOn(name, octave, 0);
    QList<TMidiPlayNote> staff;
    m_form->selectNote()->selectedNotes(staff);
    QCOMPARE(numbersOf(staff), (Ints{60, 64, 67, 71}));
    QCOMPARE(ended.count(), 0);
    // One release is enough here, since the staff already holds at least the three notes of the
    // chord.
    emit hub.noteOff(N::nnC, 5, 0);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(m_drill->isAnswerCorrect(),
             QStringLiteral("The required notes were C5,E5,G5.  You entered C5,E5,G5,B5."));
}

void TestVAbsPitDrillForm::incompleteStaffAnswerAsksForEveryNote()
{
    Level &level = setLevel(Level::TwoPitches, QStringLiteral("100000010000"), 60, 72);
    // With the screen switched off as a way to answer, the notes come from the staff and the
    // Submit button.
    level.answerBy[Level::AnswerOnScreen] = false;
    QVERIFY(start());
    QCOMPARE(m_form->prompt()->text(), QStringLiteral("Enter the two pitches."));
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    // Must exist before the click, so that the box raised by it is recorded.
    TMessageBoxRecorder boxes;
    pickNoteOnStaff(m_form->selectNote(), N::nnC, 5);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, QStringLiteral("You must enter 2 note(s)."));
    QCOMPARE(ended.count(), 0);
    // The refused answer leaves the question open, so the missing note can still be entered.
    QVERIFY(m_form->questionActive);
}

void TestVAbsPitDrillForm::wrongAnswerNamesTheNotes()
{
    setLevel(Level::TwoPitches, QStringLiteral("100000000000"), 60, 72);
    // C is the only class allowed and 60 to 72 holds two of them, so a minimum of 12 semitones
    // leaves 60 and 72 as the only pair.
    m_level->minInterval = 12;
    QVERIFY(start());
    QCOMPARE(numbersOf(m_drill->questionNotes), (Ints{60, 72}));
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    pickNoteOnStaff(m_form->selectNote(), N::nnC, 5);
    pickNoteOnStaff(m_form->selectNote(), N::nnD, 6);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QTRY_COMPARE(ended.count(), 1);
    // Turns the finished answer into answerCorrect and assessmentText, which are read just below.
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->assessmentText,
             QStringLiteral("The required notes were C5,C6.  You entered C5,D6."));
}

void TestVAbsPitDrillForm::staffHiddenWhenTheLevelAnswersOnScreenOnly()
{
    Level &level = setLevel(Level::OnePitch, QStringLiteral("100000000000"), 60, 71);
    level.answerBy[Level::AnswerOnStaff] = false;
    QVERIFY(start());
    QVERIFY(m_form->selectNote()->isHidden());
    QVERIFY(m_drill->controllers.enabled[TLevelControllers::Piano]);
    // The piano's note is the answer, sent at its release.
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    press(columnC);
    release(columnC);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(m_drill->isAnswerCorrect(), QString());
}

// Start and Stop listen and stop; the first note heard is the answer and
// ends the question. The next identify question is back on the staff
// with Submit.
void TestVAbsPitDrillForm::recallTakesTheFirstNoteHeard()
{
    setLevel(Level::PitchRecall, QStringLiteral("000000010000"), 60, 71);
    QVERIFY(start());
    QCOMPARE(m_form->pageStack()->currentWidget(), m_form->singPage());
    QCOMPARE(m_form->singingPrompt()->text(), QStringLiteral("Sing G5 into the microphone."));
    QCOMPARE(m_form->singingInstructions()->text(), TDrill::singInstructions());
    // There is nothing to replay, since a recall question makes no sound of its own.
    QVERIFY(!m_form->replayButton()->isEnabled());
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("&Start"));
    // The device is already open when the question appears, but records only between Start and
    // Stop.
    QVERIFY(m_microphone->isOpen && !m_microphone->isRecording);
    // The target stands on its staff.
    QList<TMidiPlayNote> target;
    m_form->targetNoteStaff()->part(0)->voiceMusicEvents(target, 0);
    QCOMPARE(numbersOf(target), Ints{67});

    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("&Stop"));
    QVERIFY(m_microphone->isRecording);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("&Start"));
    QVERIFY(!m_microphone->isRecording);
    // Started a second time to show that stopping did not end the question, and so that the form
    // is listening when the notes arrive.
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QVERIFY(m_microphone->isRecording);

    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    // The wrong note comes first and the wanted G5 straight after it. Had the later note replaced
    // the first, the answer would be 67 and count as right.
    emit hub.noteOn(N::nnA, 5, 0);
    emit hub.noteOn(N::nnG, 5, 0);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(numbersOf(m_drill->answerNotes), Ints{69});
    QCOMPARE(m_drill->answerNotes.first().duration, 1);
    QCOMPARE(m_drill->isAnswerCorrect(),
             QStringLiteral("The required note was G5.  You entered A5."));
    // Ending the question stops the recording too, without a click on Stop.
    QVERIFY(!m_microphone->isRecording);
    // Nothing of a recall question is played.
    QVERIFY(m_output->noteOnKeys().isEmpty());

    // The same form is used again without a new init(), so whatever the singing page changed has
    // to be put back by the next question.
    setLevel(Level::OnePitch, QStringLiteral("100000000000"), 60, 71);
    QVERIFY(start());
    QCOMPARE(m_form->pageStack()->currentWidget(), m_form->staffPage());
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("&Submit"));
    QVERIFY(m_form->replayButton()->isEnabled());
}

// A sine question at MIDI 57 with A tuned to 442 Hz: half a second of
// 221 Hz through ALSA's file plugin, and no MIDI note.
void TestVAbsPitDrillForm::sineQuestionSoundsItsTuning()
{
    m_fixture->form()->setInputConnected(false);
    // The lists from init() are dropped and built anew, so that the ALSA output is the wave device
    // the settings name. The form is disconnected first.
    m_devices.reset();
    m_devices = std::make_unique<SoundDeviceLists>();
    TWaveOutputAlsa *wave = m_devices->addAlsaWaveOutput(
        QStringLiteral("File"), QStringLiteral("file:FILE=%1,FORMAT=raw").arg(rawFile()));
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    TProgramSettings::instance()->waveOutputDeviceInUse = wave->name;
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // Of 57 and 58 only 57 is an A, so the pitch is certain. It lies an octave below the tuning
    // note 69, hence 442 / 2 = 221 Hz.
    Level &level = setLevel(Level::OnePitch, QStringLiteral("000000000100"), 57, 58);
    level.playMethods[Level::PlayMidi] = false;
    level.playMethods[Level::PlaySineWave] = true;
    level.tuningA = 442;
    // Set up before start(), so that the stop signal cannot be missed however early it comes.
    QSignalSpy stops(TAudioSystem::instance(), &TAudioSystem::wavePlayStopped);
    TMessageBoxRecorder boxes;
    QVERIFY(start());
    QVERIFY(m_drill->useSineWave);
    QCOMPARE(numbersOf(m_drill->questionNotes), Ints{57});
    QTRY_VERIFY_WITH_TIMEOUT(stops.contains(QVariantList{false}), waitMs);
    // A failure to play would be reported in a message box, so none may have appeared.
    QCOMPARE(boxes.count(), 0);
    QVERIFY(m_output->noteOnKeys().isEmpty());
    // The file PCM writes out what it holds when it closes.
    wave->close();

    const QVector<float> written = renderednotes::readRawFloats(rawFile());
    const int toneSamples = TToneGen::kSampleRate * TVAbsPitDrillForm::sineDurationMs / 1000;
    // A shorter file would mean that the tone was cut off, and the ranges read below would run
    // past its end.
    QVERIFY2(written.size() >= toneSamples, qPrintable(QString::number(written.size())));
    const double found = renderednotes::fundamentalHz(written, toneSamples / 5,
                                                      TToneGen::kSampleRate, 100.0, 1000.0);
    // The tolerance is tight enough to tell the tunings apart: with A at 440 Hz the tone would be
    // 220 Hz, exactly 1.0 off, and would fail.
    QVERIFY2(std::abs(found - 221.0) < 1.0, qPrintable(QStringLiteral("%1 Hz").arg(found)));
    // Sounding through the half second, silent after it.
    QVERIFY(renderednotes::peakBetween(written, toneSamples / 5, toneSamples * 9 / 10) > 0.1F);
    QCOMPARE(renderednotes::peakBetween(written, toneSamples, written.size()), 0.0F);
}

void TestVAbsPitDrillForm::pictureOnScreen_data()
{
    // init() and cleanup() run around each row, so the two pictures do not share a form.
    QTest::addColumn<int>("questionType");
    QTest::newRow("staff") << int(Level::TwoPitches);
    QTest::newRow("singing") << int(Level::PitchRecall);
}

void TestVAbsPitDrillForm::pictureOnScreen()
{
    QFETCH(int, questionType);
    setLevel(questionType, QStringLiteral("100000010000"), 55, 76);
    QVERIFY(start());
    const bool singing = questionType == Level::PitchRecall;
    // An empty staff would fail the ink check at the end; on the singing page the target note is
    // already there.
    if (!singing)
        pickNoteOnStaff(m_form->selectNote(), N::nnG, 5);
    const WidgetPicture picture(m_form, singing ? QStringLiteral("vabspitdrillform-singing")
                                                : QStringLiteral("vabspitdrillform-staff"));
    QVERIFY(!picture.image().isNull());
    QVERIFY(m_form->width() >= TVAbsPitDrillForm::formWidth);
    QList<QWidget *> shown{m_form->submitButton(), m_form->replayButton()};
    QList<QLabel *> labels;
    if (singing) {
        // The microphone image is looked up by object name, so renaming it in the form breaks this
        // row.
        shown << m_form->targetNoteStaff() << m_form->findChild<QWidget *>("microphoneImage");
        labels << m_form->singingPrompt() << m_form->singingInstructions();
    } else {
        shown << m_form->selectNote();
        labels << m_form->prompt();
    }
    for (QWidget *widget : shown) {
        QVERIFY2(widget && widget->isVisible(), qPrintable(widget->objectName()));
        // The widget's rectangle in the form's own coordinates. It must lie wholly inside the
        // form, so a widget cut off at an edge fails although it counts as visible.
        const QRect inForm(widget->mapTo(m_form, QPoint(0, 0)), widget->size());
        QVERIFY2(m_form->rect().contains(inForm), qPrintable(widget->objectName()));
    }
    for (QLabel *label : labels) {
        // Space the text needs when wrapped to the label's width. If it is higher or wider than
        // the label, part of the text would be cut off on screen.
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(),
                                                             Qt::TextWordWrap, label->text());
        QVERIFY2(text.height() <= label->contentsRect().height()
                     && text.width() <= label->contentsRect().width(),
                 qPrintable(label->objectName()));
    }
    // Ink on the staff: the target note, or the note entered.
    QWidget *staff = singing ? static_cast<QWidget *>(m_form->targetNoteStaff())
                             : m_form->selectNote()->notation();
    const QImage part = picture.part(staff);
    // The pixel near the staff's corner serves as the background colour; a null rectangle means
    // that nothing on the staff differs from it.
    QVERIFY(!WidgetPicture::inkBounds(part, picture.colourAt(staff, QPoint(2, 2))).isNull());
}

// The test class is declared in a .cpp file, so the output of moc has to be included here for its
// signals and slots to link.
KORVEL_TEST_MAIN(TestVAbsPitDrillForm)
#include "tst_vabspitdrillform.moc"
