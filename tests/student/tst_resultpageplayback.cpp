/*
 * Clicks the result page's play buttons and bound scores and checks what reaches a recording MIDI
 * output and scripted wave devices. Before a test runs, init sets up new devices and a new drill;
 * the test then gets the page from TResultForm::instance, which also clears the media of the
 * previous question, hands it media, shows it and clicks. MIDI results are read by decoding the
 * recorded short messages into key numbers, wave results by counting what the speaker was given.
 * The audio system, the program settings and the page outlive a single test, so the tests rely on
 * init, cleanup and the reset in instance to start from a known state.
 */
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/content/contentfile.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audio/waveinput.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/samplecontentlibrary.h"
#include "support/sampledrill.h"
#include "support/sampletopic.h"
#include "support/scriptedwaveinput.h"
#include "support/scriptedwaveoutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesigdata.h"
#include "widgets/labelwidget.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

namespace {

// The topic whose address init passes to the drill of the test about to run.
TTestGlobal<SampleTopic> playbackTopic(__FILE__, 937, nullptr);

// Turns a music string into notes. As the expected keys below show, "L4CG" gives 60 and 67,
// "L4CF#" gives 60 and 66, and "<" drops an octave, so "L1<CD" gives 48 and 50.
QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// The keys the output was told to sound, in order.
QList<int> soundedKeys(const RecordingMidiOutput &output)
{
    QList<int> keys;
    for (quint32 word : output.shortWords()) {
        // A short message is packed with the status in the low byte, then the key, then the
        // velocity. 0x00403C90 has status 0x90, key 0x3C = 60 and velocity 0x40 = 64, so it adds
        // 60 to the list. The mask 0xf0 drops the channel, so notes count whatever channel they
        // are on.
        const int status = int(word & 0xf0);
        const int velocity = int((word >> 16) & 0x7f);
        // In MIDI a note-on with velocity 0 means note-off. Without the velocity check a key
        // released that way would be listed a second time.
        if (status == 0x90 && velocity > 0)
            keys << int((word >> 8) & 0x7f);
    }
    return keys;
}

// The keys sounded after an earlier moment, where first is the size soundedKeys had then. While
// nothing new has sounded the result is empty, so a retrying comparison can start from it at once.
QList<int> keysSince(const RecordingMidiOutput &output, int first)
{
    return soundedKeys(output).mid(first);
}

// The program's own sound of a wrong answer: a real Ogg file.
QByteArray wrongAnswerSound()
{
    // Yields an empty array if the resource can't be opened; a test that depends on real sound
    // data should check for that first.
    QFile file(QStringLiteral(":/wave/rightwrong/wrong1.ogg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sound settings' chord example: 2/4 at 75 crotchets a minute, its
// melody starting 76, 77, 79, 72.
QString readExample(TSMF &file)
{
    // The returned text is the reader's error message; callers compare it with an empty string to
    // be sure the example was loaded before they play it.
    return file.readResource(QStringLiteral("c10am001.mid"));
}

} // namespace

// The result page's play buttons and bound notations: each role plays what
// the topic gave it, through the shared MIDI player, and the replay button
// plays the microphone's recording. Also the topic's own page placed by
// the result form.
class TestResultPagePlayback : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each test function and each of
    // its data rows. The test functions run in the order declared here, which matters for the two
    // replay tests because they share the audio system's recorder.
    void initTestCase();
    void init();
    void cleanup();
    void buttonsShowWhenTheirRoleHasSomethingToPlay();
    void eachButtonPlaysItsOwnList_data();
    void eachButtonPlaysItsOwnList();
    void nullListKeepsTheRolesList();
    void midiFileComesBeforeTheList();
    void clickedNotationPlaysItsRole();
    void replaySingingPlaysTheRecording();
    void replaySingingWithoutRecorderTellsTheUser();
    void formPlacesTheTopicsPageUnderACaption_data();
    void formPlacesTheTopicsPageUnderACaption();
    void wrongTwoScoreAnswerPlaysItsThreeMedia_data();
    void wrongTwoScoreAnswerPlaysItsThreeMedia();
    void questionMediaInTheirOrder_data();
    void questionMediaInTheirOrder();
    void questionLeavesTheWaveSoundAnswersStopIt();
    void boundBarPlaysOnlyThatBar();
    void clickChoosesTheRoleByPartOrBar_data();
    void clickChoosesTheRoleByPartOrBar();
    void metronomeBoxDecidesTheClicks_data();
    void metronomeBoxDecidesTheClicks();

private:
    // Holds the fake sound devices of the current test; replaced in init and released in cleanup,
    // after playback has been stopped.
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Obtained from m_devices and not deleted here. It is valid only between init and cleanup, so
    // nothing may use it once m_devices has been reset.
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<SampleDrill> m_drill;
};

void TestResultPagePlayback::initTestCase()
{
    // The metres come from the reference tables, as after the data load.
    SeedDatabase seed;
    // If a check fails here, Qt Test doesn't run the test functions at all, so the tests that lay
    // out 3/4 and 4/4 scores can count on the metres being loaded.
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestResultPagePlayback::init()
{
    // The devices have to exist before the output is opened below, since the audio system finds
    // the one to open by the name stored in the settings.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    // Chosen by name: the first test finds the built-in synthesizer listed
    // before it.
    TProgramSettings::instance()->midi_output_device = m_output->name;
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    // A fast tempo keeps the waits short: at 480 crotchets a minute an L4 note lasts 125 ms. It
    // also differs from the example file's 75, which the tempo test needs.
    TAudioSystem::instance()->midiPlay.setTempo(480);
    // Drops whatever opening the output may have recorded, so that the tests can compare the
    // complete list of keys and not just its end.
    m_output->forget();
    m_drill = std::make_unique<SampleDrill>(&*playbackTopic, nullptr);
}

// Qt Test calls this after a failed test too, when playback may still be running. The order
// matters: playing stops and the hub lets go of its MIDI player before the devices they work with
// are destroyed.
void TestResultPagePlayback::cleanup()
{
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_drill.reset();
}

void TestResultPagePlayback::buttonsShowWhenTheirRoleHasSomethingToPlay()
{
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    // A child widget reports itself invisible while its window is hidden. Without this call the
    // four checks below would hold whatever the page had decided about its buttons.
    page->show();
    QVERIFY(!page->playQuestionButton()->isVisible());
    QVERIFY(!page->playUserAnswerButton()->isVisible());
    QVERIFY(!page->playCorrectAnswerButton()->isVisible());
    QVERIFY(!page->replaySingingButton()->isVisible());

    const QList<TMidiPlayNote> question = notesOf(QStringLiteral("L4CG"));
    page->setPlayEventLists(nullptr, &question, nullptr);
    QVERIFY(page->playQuestionButton()->isVisible());
    QVERIFY(!page->playUserAnswerButton()->isVisible());
    // A bound score is enough to give a role something to play, even without a list. The part
    // number -1 stands for all parts.
    page->setUserAnswerNotation(page->scoreTwoBottom(), -1);
    QVERIFY(page->playUserAnswerButton()->isVisible());
    page->setReplaySingingVisible(true);
    QVERIFY(page->replaySingingButton()->isVisible());
    QCOMPARE(page->playQuestionButton()->text(), QStringLiteral("Play question"));
    QCOMPARE(page->playUserAnswerButton()->text(), QStringLiteral("Play my answer"));

    // The next question starts without media.
    TResultForm::instance(m_drill.get(), nullptr);
    // The reset call above is made for its effect alone; the pointer taken at the start still
    // refers to the page, and its buttons must have gone without a new show or hide.
    QVERIFY(!page->playQuestionButton()->isVisible());
    QVERIFY(!page->playUserAnswerButton()->isVisible());
    QVERIFY(!page->replaySingingButton()->isVisible());

    // A question play the form enables without media of the page's own.
    page->enableQuestionPlay();
    QVERIFY(page->playQuestionButton()->isVisible());
    page->hide();
}

void TestResultPagePlayback::eachButtonPlaysItsOwnList_data()
{
    // Holds the object name by which the test looks up the button with findChild, so the names in
    // the rows must match those set on the page.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("question") << "btnPlayQuestion" << QList<int>{60, 67};
    QTest::newRow("my answer") << "btnPlayUserAnswer" << QList<int>{60, 66};
    QTest::newRow("correct answer") << "btnPlayCorrectAnswer" << QList<int>{62, 69};
}

void TestResultPagePlayback::eachButtonPlaysItsOwnList()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, keys);
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->show();
    const QList<TMidiPlayNote> answer = notesOf(QStringLiteral("L4CF#"));
    const QList<TMidiPlayNote> question = notesOf(QStringLiteral("L4CG"));
    const QList<TMidiPlayNote> correct = notesOf(QStringLiteral("L4DA"));
    // The arguments go answer, question, correct answer. The three lists give different key pairs,
    // 60 66, 60 67 and 62 69, so a button wired to another role's list would fail its row.
    page->setPlayEventLists(&answer, &question, &correct);
    QTest::mouseClick(page->findChild<QPushButton *>(button), Qt::LeftButton);
    // The notes arrive over time while the event loop runs, so the comparison is retried until the
    // list matches or the wait runs out.
    QTRY_COMPARE(soundedKeys(*m_output), keys);
    page->hide();
}

void TestResultPagePlayback::nullListKeepsTheRolesList()
{
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->show();
    const QList<TMidiPlayNote> first = notesOf(QStringLiteral("L4CE"));
    const QList<TMidiPlayNote> second = notesOf(QStringLiteral("L4DF"));
    page->setPlayEventLists(&first, &first, nullptr);
    // Null means "leave this role alone" and not "clear it". The answer keeps C E, 60 and 64,
    // although the question changes to D F in the same call.
    page->setPlayEventLists(nullptr, &second, nullptr);
    QTest::mouseClick(page->playUserAnswerButton(), Qt::LeftButton);
    QTRY_COMPARE(soundedKeys(*m_output), (QList<int>{60, 64}));
    page->hide();
}

void TestResultPagePlayback::midiFileComesBeforeTheList()
{
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->show();
    const QList<TMidiPlayNote> list = notesOf(QStringLiteral("L4CE"));
    TSMF file;
    file.setNotes(notesOf(QStringLiteral("L4AB")), 0);
    page->setPlayEventLists(nullptr, &list, nullptr);
    // Both media belong to the question, and their keys don't overlap: 69 and 71 come from the
    // file, 60 and 64 would come from the list.
    page->setPlaySmfs(nullptr, &file, nullptr, false);
    QTest::mouseClick(page->playQuestionButton(), Qt::LeftButton);
    QTRY_COMPARE(soundedKeys(*m_output), (QList<int>{69, 71}));
    page->hide();
}

void TestResultPagePlayback::clickedNotationPlaysItsRole()
{
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->resize(700, 600);
    page->show();
    page->showTwoScorePage();
    QList<TMidiPlayNote> question = notesOf(QStringLiteral("L1CE"));
    QList<TMidiPlayNote> sung = notesOf(QStringLiteral("L1CF"));
    // Gives the notes a common start so that each score shows a single chord.
    makeBlockChord(question);
    makeBlockChord(sung);
    page->fillTwoScores(question, sung, TKeySignature(), TClefTypeClass::ctNone,
                        TTimeSigClass::tsNone);
    // The clicks below aim at the middle of the score widgets, so the window has to be on screen
    // and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The upper score plays its own notes, the lower one the answer's list.
    page->setQuestionNotation(page->scoreTwoTop(), -1);
    const QList<TMidiPlayNote> answer = notesOf(QStringLiteral("L4CF"));
    page->setPlayEventLists(&answer, nullptr, nullptr);
    page->setUserAnswerNotation(page->scoreTwoBottom(), -1);

    TNotation *top = page->scoreTwoTop();
    QTest::mouseClick(top->widget(), Qt::LeftButton, Qt::NoModifier,
                      top->widget()->rect().center());
    // The notes of a chord start together, so the test asks only whether both keys came and not in
    // which order. Key 64 tells the upper score from the lower one, which has 65 in its place.
    QTRY_VERIFY(soundedKeys(*m_output).contains(64));
    QVERIFY(soundedKeys(*m_output).contains(60));
    TAudioSystem::instance()->stopAll();
    // Opens the output again after the stop and then empties its record, so that the exact
    // comparison for the lower score doesn't see the first chord.
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    m_output->forget();

    TNotation *bottom = page->scoreTwoBottom();
    QTest::mouseClick(bottom->widget(), Qt::LeftButton, Qt::NoModifier,
                      bottom->widget()->rect().center());
    QTRY_COMPARE(soundedKeys(*m_output), (QList<int>{60, 65}));
    page->hide();
}

void TestResultPagePlayback::replaySingingPlaysTheRecording()
{
    ScriptedWaveInput *microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    ScriptedWaveOutput *speaker = m_devices->addWaveOutput(QStringLiteral("Speaker"));
    TAudioSystem *sound = TAudioSystem::instance();
    // The input is opened first, then the microphone, and only then does listening start; the
    // buffer has to arrive between startListening and stopListening to become part of the
    // recording.
    QVERIFY(sound->openSoundInput(nullptr));
    QVERIFY(sound->openMicrophone(nullptr, false));
    sound->startListening(true);
    TWaveMono sung;
    // 4800 samples at 48000 a second make a tenth of a second of sound.
    sung.samples.fill(1000, 4800);
    sung.sampleRate = 48000;
    // Stands in for the device delivering a buffer: the signal is emitted straight from the
    // scripted microphone.
    emit microphone->bufferIn(sung);
    sound->stopListening(false);

    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->setReplaySingingVisible(true);
    page->show();
    // Has to exist before the click to catch a message box. A count of 0 afterwards shows that the
    // replay didn't end in the error which the next test expects.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(page->replaySingingButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(speaker->played.size(), 1);
    QVERIFY(speaker->played.first());
    page->hide();
}

void TestResultPagePlayback::replaySingingWithoutRecorderTellsTheUser()
{
    // The audio system is shared by the whole run, and the error path tested here can be reached
    // only while its hub has no recorder.
    if (TAudioSystem::instance()->midiHub.recorder())
        QSKIP("A recorder was made by an earlier test of this run.");
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->setReplaySingingVisible(true);
    page->show();
    TMessageBoxRecorder boxes;
    QTest::mouseClick(page->replaySingingButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Unable to play recording"));
    QCOMPARE(boxes.last().text, QStringLiteral("Cannot open recorder"));
    page->hide();
}

void TestResultPagePlayback::formPlacesTheTopicsPageUnderACaption_data()
{
    // The rows spell out how the caption is chosen: a caption passed with the page wins; otherwise
    // a wrong answer's own message is used, unless it is just "Incorrect."; a right answer gets
    // none, even if the drill holds a message.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("own caption") << "Intervals" << false << "Wrong." << "Intervals";
    QTest::newRow("message of a wrong answer") << "" << false << "Wrong note." << "Wrong note.";
    QTest::newRow("plain incorrect") << "" << false << "Incorrect." << "";
    QTest::newRow("right answer") << "" << true << "Wrong note." << "";
}

void TestResultPagePlayback::formPlacesTheTopicsPageUnderACaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, correct);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Set before the page is added, because the caption can depend on them when none is passed in.
    m_drill->answerCorrect = correct;
    m_drill->assessmentText = message;
    TResultForm *form = TResultForm::instance(m_drill.get(), nullptr);
    auto *topicPage = new QLabel(QStringLiteral("topic page"));
    // Becomes null by itself when the label is destroyed, which lets the end of the test prove
    // that the form disposed of a page it was given.
    QPointer<QLabel> guard(topicPage);
    form->addPage(topicPage, caption);
    form->show();
    QVERIFY(topicPage->isVisible());
    QCOMPARE(form->pages()->currentWidget(), form->customPage());
    const auto *label = form->customPage()->findChild<QLabel *>("customWidgetCaption");
    // A missing label and a label without text both count as "no caption", so the rows with an
    // empty expected text accept either.
    QCOMPARE(label ? label->text() : QString(), shown);

    // The next question's reset takes the page away.
    TResultForm::instance(m_drill.get(), nullptr);
    // The form must drop the page at once, while the label's destruction may wait for the event
    // loop; that is why the next check is a retrying one.
    QVERIFY(!form->customPage());
    QTRY_VERIFY(!guard);
    form->hide();
    QCOMPARE(TResultForm::frameExtraHeight(), int(200 * formSizeScale()));
}

void TestResultPagePlayback::wrongTwoScoreAnswerPlaysItsThreeMedia_data()
{
    // The file's tempo, or 0 for the player's own.
    QTest::addColumn<bool>("fileTempo");
    QTest::addColumn<int>("tempo");
    QTest::newRow("the file's tempo") << true << 75;
    QTest::newRow("the player's tempo") << false << 0;
}

void TestResultPagePlayback::wrongTwoScoreAnswerPlaysItsThreeMedia()
{
    // The same page is checked with both values of the tempo flag; the notes played must be the
    // same, only the player's tempo differs.
    QFETCH(bool, fileTempo);
    QFETCH(int, tempo);
    m_drill->answerCorrect = false;
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->setPlayFeedbackSound(false);
    page->showTwoScorePage();
    // The first list goes to the upper score as the correct answer, the second to the lower one as
    // the student's. They differ only in the middle note, 64 against 63, which later shows whose
    // notes were played.
    page->fillTwoScores(notesOf(QStringLiteral("L4CEG")), notesOf(QStringLiteral("L4CD#G")),
                        TKeySignature(0, true), TClefTypeClass::ctNone, TTimeSigClass::ts34);
    // The question a MIDI file, the correct answer a note list, the
    // student's answer the lower score. The lists come first: they clear
    // the files' tempo flag.
    const QList<TMidiPlayNote> correct = notesOf(QStringLiteral("L4CEG"));
    page->setPlayEventLists(nullptr, nullptr, &correct);
    TSMF question;
    QCOMPARE(readExample(question), QString());
    page->setPlaySmfs(nullptr, &question, nullptr, fileTempo);
    page->setUserAnswerNotation(page->scoreTwoBottom(), -1);
    page->present();
    page->resize(800, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));

    QCOMPARE(page->correctText()->text(), QStringLiteral("Incorrect Answer"));
    QCOMPARE(page->imageTickCross()->imageName(), QStringLiteral(":/images/incorrectcross.png"));
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer"));
    QCOMPARE(page->scoreTwoBottomCaption()->text(), QStringLiteral("Your Answer"));
    // The captions' positions are mapped to the page so that they can be compared even if their
    // parent widgets differ.
    QVERIFY(page->scoreTwoTopCaption()->mapTo(page, QPoint()).y()
            < page->scoreTwoBottomCaption()->mapTo(page, QPoint()).y());
    for (QPushButton *button : {page->playQuestionButton(), page->playCorrectAnswerButton(),
                                page->playUserAnswerButton()})
        QVERIFY2(button->isVisible(), qPrintable(button->text()));

    // Read before the click, because playing the file may change it. In the row with tempo 0 the
    // value must still be the same afterwards.
    const int playerTempo = TAudioSystem::instance()->midiPlay.tempo();
    QTest::mouseClick(page->playQuestionButton(), Qt::LeftButton);
    // Only the first two keys are compared, since the file goes on playing beyond them.
    QTRY_COMPARE(soundedKeys(*m_output).mid(0, 2), (QList<int>{76, 77}));
    QCOMPARE(TAudioSystem::instance()->midiPlay.tempo(), tempo ? tempo : playerTempo);
    // Guards the test itself: if the player already ran at 75, the two rows couldn't be told
    // apart.
    QVERIFY(playerTempo != 75);

    // Another button stops the file: only the correct answer's notes follow.
    const int mark = soundedKeys(*m_output).size();
    QTest::mouseClick(page->playCorrectAnswerButton(), Qt::LeftButton);
    QTRY_COMPARE(keysSince(*m_output, mark), (QList<int>{60, 64, 67}));
    QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    // The retrying comparison above passes as soon as the list matches once. Repeating it after
    // playback has ended also rules out extra notes, such as leftovers of the file.
    QCOMPARE(keysSince(*m_output, mark), (QList<int>{60, 64, 67}));

    const int answerMark = soundedKeys(*m_output).size();
    QTest::mouseClick(page->playUserAnswerButton(), Qt::LeftButton);
    QTRY_COMPARE(keysSince(*m_output, answerMark), (QList<int>{60, 63, 67}));

    // Has to be connected before the click, or the signal would be missed.
    QSignalSpy finished(page, &TResultPageMobile::finished);
    QTest::mouseClick(page->continueButton(), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 1);
    // Leaving the page must silence it; the answer's notes may still have been sounding when the
    // button was clicked.
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    page->hide();
}

void TestResultPagePlayback::questionMediaInTheirOrder_data()
{
    // The rows fix the order in which the question's media are chosen: extract, file, sound, list,
    // notation. An empty key list means that a wave sound is expected and the MIDI player stays
    // idle; otherwise the keys name the winner, 76 77 for the file, 62 69 for the list and 65 67
    // for the notation.
    QTest::addColumn<QStringList>("media");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("waveSounds");
    QTest::newRow("extract before file")
        << QStringList{"extract", "file", "list"} << "btnPlayQuestion" << QList<int>{} << 1;
    QTest::newRow("correct answer takes the question's extract")
        << QStringList{"extract", "list"} << "btnPlayCorrectAnswer" << QList<int>{} << 1;
    QTest::newRow("file before sound and list")
        << QStringList{"file", "sound", "list"} << "btnPlayQuestion" << QList<int>{76, 77} << 0;
    QTest::newRow("sound before list")
        << QStringList{"sound", "list", "notation"} << "btnPlayQuestion" << QList<int>{} << 1;
    QTest::newRow("list before notation")
        << QStringList{"list", "notation"} << "btnPlayQuestion" << QList<int>{62, 69} << 0;
    QTest::newRow("notation last") << QStringList{"notation"} << "btnPlayQuestion"
                                   << QList<int>{65, 67} << 0;
    // With no media of its own, the correct answer's button falls back on the question's sound,
    // just as it does on the extract above.
    QTest::newRow("correct answer takes the question's sound")
        << QStringList{"sound"} << "btnPlayCorrectAnswer" << QList<int>{} << 1;
}

void TestResultPagePlayback::questionMediaInTheirOrder()
{
    QFETCH(QStringList, media);
    QFETCH(QString, button);
    QFETCH(QList<int>, keys);
    QFETCH(int, waveSounds);
    ScriptedWaveOutput *speaker = m_devices->addWaveOutput(QStringLiteral("Speaker"));
    TProgramSettings::instance()->waveOutputDeviceInUse = speaker->name;
    // A library recording: the program's own sound of a wrong answer.
    MemoryContentStore store;
    SampleContentLibrary library;
    TContentFile *recording = library.addFile(90, TContentFile::KindAudio,
                                              QStringLiteral("Question"), 501, 1);
    // Ties the library entry to the stored bytes: the id returned by the store is the one under
    // which the extract's content is fetched later.
    recording->UUID = store.add(wrongAnswerSound());
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
    // The score is filled with F G in all rows, but the question may play it only when the row
    // binds it.
    page->addScoreOnePart(QStringLiteral("Question"), notesOf(QStringLiteral("L2FG")),
                          TClefTypeClass::ctTreble, TKeySignature(0, true), 5);
    const QList<TMidiPlayNote> list = notesOf(QStringLiteral("L4DA"));
    TSMF file;
    QCOMPARE(readExample(file), QString());
    // The media are set in this fixed order whatever the order in the row. The extract comes last
    // here and still wins over the others, so the choice can't simply be "the first one set".
    if (media.contains(QLatin1String("list")))
        page->setPlayEventLists(nullptr, &list, nullptr);
    if (media.contains(QLatin1String("file")))
        page->setPlaySmfs(nullptr, &file, nullptr, false);
    if (media.contains(QLatin1String("sound")))
        page->setPlaySoundData(QByteArray(), wrongAnswerSound());
    if (media.contains(QLatin1String("notation")))
        page->setQuestionNotation(page->scoreOne(), -1);
    if (media.contains(QLatin1String("extract")))
        page->setQuestionExtract(recording->defaultExtract());
    page->show();
    QTest::mouseClick(page->findChild<QPushButton *>(button), Qt::LeftButton);
    // Checked without a retry, because the wave has to be handed to the speaker within the click
    // itself.
    QCOMPARE(speaker->played.size(), waveSounds);
    // The content is fetched once when an extract plays; the other media must not touch the store.
    QCOMPARE(store.fetched.size(), media.contains(QLatin1String("extract")) ? 1 : 0);
    if (keys.isEmpty())
        QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    else
        QTRY_COMPARE(soundedKeys(*m_output).mid(0, keys.size()), keys);
    page->hide();
}

void TestResultPagePlayback::questionLeavesTheWaveSoundAnswersStopIt()
{
    ScriptedWaveOutput *speaker = m_devices->addWaveOutput(QStringLiteral("Speaker"));
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    const QByteArray sound = wrongAnswerSound();
    // With empty data the answer would have nothing to play, and the test would fail further on
    // for a less obvious reason.
    QVERIFY(!sound.isEmpty());
    // The first argument is the student's answer, the second the question. Leaving the question
    // without sound makes its button play the note list.
    page->setPlaySoundData(sound, QByteArray());
    const QList<TMidiPlayNote> question = notesOf(QStringLiteral("L4CG"));
    const QList<TMidiPlayNote> correct = notesOf(QStringLiteral("L4DA"));
    page->setPlayEventLists(nullptr, &question, &correct);
    page->show();

    QTest::mouseClick(page->playUserAnswerButton(), Qt::LeftButton);
    QCOMPARE(speaker->played.size(), 1);
    // Created only now, so that stops caused by starting the answer's sound aren't counted.
    QSignalSpy waveStops(TAudioSystem::instance(), &TAudioSystem::wavePlayStopped);
    QTest::mouseClick(page->playQuestionButton(), Qt::LeftButton);
    QTRY_COMPARE(soundedKeys(*m_output), (QList<int>{60, 67}));
    // Looked at only after the question's notes have come, so a stop during its start would have
    // been noticed. The correct answer's click, in contrast, must stop the wave before it returns.
    QCOMPARE(waveStops.count(), 0);
    QTest::mouseClick(page->playCorrectAnswerButton(), Qt::LeftButton);
    QVERIFY(waveStops.count() > 0);
    page->hide();
}

void TestResultPagePlayback::boundBarPlaysOnlyThatBar()
{
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
    // Fills three 4/4 bars: C D E F, G A B A, and the half notes G E. Bars are counted from 0, so
    // bar 2 is the last one, with keys 67 and 64.
    page->addScoreOnePart(QStringLiteral("Question"),
                          notesOf(QStringLiteral("L4CDEFGABAL2GE")), TClefTypeClass::ctTreble,
                          TKeySignature(0, true), 5);
    TNotation *score = page->scoreOne();
    QCOMPARE(score->barCount(), 3);
    // A 4/4 bar is as long as a whole note, so two bars lie before bar 2 and none before bar 0.
    QCOMPARE(TResultPageMobile::barsStartOffset(score, 2), 2 * Music::NotationTicksPerWhole);
    QCOMPARE(TResultPageMobile::barsStartOffset(score, 0), 0);
    page->setQuestionNotationBar(score, 2);
    // Binding a bar also changes the score: it plays by the measure, a click on it selects and
    // plays, and its own play button is hidden.
    QCOMPARE(score->playMode, int(pmMeasure));
    QCOMPARE(int(score->mouseMode), int(TNotationMouseMode::SelectToPlay));
    QVERIFY(!score->isPlayButtonVisible());
    page->show();
    QTest::mouseClick(page->playQuestionButton(), Qt::LeftButton);
    QTRY_COMPARE(soundedKeys(*m_output), (QList<int>{67, 64}));
    QCOMPARE(score->playOffset, 2 * Music::NotationTicksPerWhole);
    QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    // Compared again after the end, as notes of other bars following the right ones would slip
    // past the retrying check.
    QCOMPARE(soundedKeys(*m_output), (QList<int>{67, 64}));
    page->hide();
}

void TestResultPagePlayback::clickChoosesTheRoleByPartOrBar_data()
{
    // In the bound columns -1 means "not restricted": all parts, or no particular bar. The clicked
    // columns are what the hit test is made to report, counted from 0.
    QTest::addColumn<int>("boundPart");
    QTest::addColumn<int>("boundBar");
    QTest::addColumn<int>("clickedPart");
    QTest::addColumn<int>("clickedBar");
    QTest::addColumn<QList<int>>("keys");
    // Part 0 holds E G | A B, part 1 C | D an octave lower; sorted keys.
    QTest::newRow("bound part, click on it") << 1 << -1 << 1 << 0 << QList<int>{48, 50};
    QTest::newRow("bound part, click on another") << 1 << -1 << 0 << 0 << QList<int>{};
    QTest::newRow("all parts, click anywhere")
        << -1 << -1 << 0 << 1 << QList<int>{48, 50, 64, 67, 69, 71};
    QTest::newRow("bound bar, click on it") << -1 << 1 << 0 << 1 << QList<int>{50, 69, 71};
    // Bound to a bar, the role keeps "every part": a click elsewhere still
    // finds it, and it plays its bar.
    QTest::newRow("bound bar, click on another") << -1 << 1 << 1 << 0 << QList<int>{50, 69, 71};
}

// What the notation's hit test found under the click decides whether the
// bound role plays.
void TestResultPagePlayback::clickChoosesTheRoleByPartOrBar()
{
    QFETCH(int, boundPart);
    QFETCH(int, boundBar);
    QFETCH(int, clickedPart);
    QFETCH(int, clickedBar);
    QFETCH(QList<int>, keys);
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->showTwoScorePage();
    // The first two lists become the parts of the upper score, the only one clicked here; the last
    // two fill the lower score.
    page->fillTwoScoresTwoParts(notesOf(QStringLiteral("L2EGAB")), notesOf(QStringLiteral("L1<CD")),
                                notesOf(QStringLiteral("L1C")), notesOf(QStringLiteral("L1<C")),
                                TKeySignature(0, true), TTimeSigClass::ts44);
    TNotation *top = page->scoreTwoTop();
    QCOMPARE(top->barCount(), 2);
    // A bar and a part are bound through different calls; a row with a bar leaves the part at -1.
    if (boundBar >= 0)
        page->setQuestionNotationBar(top, boundBar);
    else
        page->setQuestionNotation(top, boundPart);
    page->show();
    // Set by hand in place of real mouse movement, so the test doesn't depend on where notes are
    // drawn. Both fields must be in place before Clicked is emitted, as the handler reads them.
    top->hover.partIndex = clickedPart;
    top->hover.barIndex = clickedBar;
    emit top->Clicked();
    if (keys.isEmpty()) {
        QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    } else {
        // Waits for the number of keys first and sorts afterwards: notes of the two parts that
        // start together may come in either order.
        QTRY_COMPARE(soundedKeys(*m_output).size(), keys.size());
        QList<int> sounded = soundedKeys(*m_output);
        std::sort(sounded.begin(), sounded.end());
        QCOMPARE(sounded, keys);
    }
    page->hide();
}

void TestResultPagePlayback::metronomeBoxDecidesTheClicks_data()
{
    QTest::addColumn<bool>("metronome");
    QTest::newRow("metronome") << true;
    QTest::newRow("no metronome") << false;
}

void TestResultPagePlayback::metronomeBoxDecidesTheClicks()
{
    QFETCH(bool, metronome);
    // Both click keys lie far below the example's melody, which starts at 76, so finding one of
    // them points to the metronome.
    constexpr int accentClick = 33;
    constexpr int beatClick = 34;
    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    TSMF file;
    QCOMPARE(readExample(file), QString());
    // The clicks are written into the file in both rows. The row without the metronome therefore
    // shows that the page leaves them out, not that they were missing.
    file.addMetronome(2, 0, accentClick, beatClick, false);
    page->setPlaySmfs(nullptr, &file, nullptr, true);
    page->setPlayMetronomeVisible(metronome);
    page->show();
    QTest::mouseClick(page->playQuestionButton(), Qt::LeftButton);
    // The clicks of the first bars sound before the melody's third note.
    QTRY_VERIFY(soundedKeys(*m_output).contains(79));
    // A single snapshot, so both click keys are looked for in the same list while playback goes
    // on.
    const QList<int> keys = soundedKeys(*m_output);
    QCOMPARE(keys.contains(accentClick) || keys.contains(beatClick), metronome);
    page->hide();
}

// The include that follows brings in the meta-object code, which is needed because the Q_OBJECT
// class is declared in a source file and not in a header.
KORVEL_TEST_MAIN(TestResultPagePlayback)
#include "tst_resultpageplayback.moc"
