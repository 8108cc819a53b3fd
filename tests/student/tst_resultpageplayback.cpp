#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audio/waveinput.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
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
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesigdata.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

TTestGlobal<SampleTopic> playbackTopic(__FILE__, 937, nullptr);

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
        const int status = int(word & 0xf0);
        const int velocity = int((word >> 16) & 0x7f);
        if (status == 0x90 && velocity > 0)
            keys << int((word >> 8) & 0x7f);
    }
    return keys;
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

private:
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<SampleDrill> m_drill;
};

void TestResultPagePlayback::initTestCase()
{
    // The metres come from the reference tables, as after the data load.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestResultPagePlayback::init()
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    TAudioSystem::instance()->midiPlay.setTempo(480);
    m_output->forget();
    m_drill = std::make_unique<SampleDrill>(&*playbackTopic, nullptr);
}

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
    page->show();
    QVERIFY(!page->playQuestionButton()->isVisible());
    QVERIFY(!page->playUserAnswerButton()->isVisible());
    QVERIFY(!page->playCorrectAnswerButton()->isVisible());
    QVERIFY(!page->replaySingingButton()->isVisible());

    const QList<TMidiPlayNote> question = notesOf(QStringLiteral("L4CG"));
    page->setPlayEventLists(nullptr, &question, nullptr);
    QVERIFY(page->playQuestionButton()->isVisible());
    QVERIFY(!page->playUserAnswerButton()->isVisible());
    page->setUserAnswerNotation(page->scoreTwoBottom(), -1);
    QVERIFY(page->playUserAnswerButton()->isVisible());
    page->setReplaySingingVisible(true);
    QVERIFY(page->replaySingingButton()->isVisible());
    QCOMPARE(page->playQuestionButton()->text(), QStringLiteral("Play question"));
    QCOMPARE(page->playUserAnswerButton()->text(), QStringLiteral("Play my answer"));

    // The next question starts without media.
    TResultForm::instance(m_drill.get(), nullptr);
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
    page->setPlayEventLists(&answer, &question, &correct);
    QTest::mouseClick(page->findChild<QPushButton *>(button), Qt::LeftButton);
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
    makeBlockChord(question);
    makeBlockChord(sung);
    page->fillTwoScores(question, sung, TKeySignature(), TClefTypeClass::ctNone,
                        TTimeSigClass::tsNone);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The upper score plays its own notes, the lower one the answer's list.
    page->setQuestionNotation(page->scoreTwoTop(), -1);
    const QList<TMidiPlayNote> answer = notesOf(QStringLiteral("L4CF"));
    page->setPlayEventLists(&answer, nullptr, nullptr);
    page->setUserAnswerNotation(page->scoreTwoBottom(), -1);

    TNotation *top = page->scoreTwoTop();
    QTest::mouseClick(top->widget(), Qt::LeftButton, Qt::NoModifier,
                      top->widget()->rect().center());
    QTRY_VERIFY(soundedKeys(*m_output).contains(64));
    QVERIFY(soundedKeys(*m_output).contains(60));
    TAudioSystem::instance()->stopAll();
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
    QVERIFY(sound->openSoundInput(nullptr));
    QVERIFY(sound->openMicrophone(nullptr, false));
    sound->startListening(true);
    TWaveMono sung;
    sung.samples.fill(1000, 4800);
    sung.sampleRate = 48000;
    emit microphone->bufferIn(sung);
    sound->stopListening(false);

    TResultForm *page = TResultForm::instance(m_drill.get(), nullptr);
    page->setReplaySingingVisible(true);
    page->show();
    TMessageBoxRecorder boxes;
    QTest::mouseClick(page->replaySingingButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(speaker->played.size(), 1);
    QVERIFY(speaker->played.first());
    page->hide();
}

void TestResultPagePlayback::replaySingingWithoutRecorderTellsTheUser()
{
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
    m_drill->answerCorrect = correct;
    m_drill->assessmentText = message;
    TResultForm *form = TResultForm::instance(m_drill.get(), nullptr);
    auto *topicPage = new QLabel(QStringLiteral("topic page"));
    QPointer<QLabel> guard(topicPage);
    form->addPage(topicPage, caption);
    form->show();
    QVERIFY(topicPage->isVisible());
    QCOMPARE(form->pages()->currentWidget(), form->customPage());
    const auto *label = form->customPage()->findChild<QLabel *>("customWidgetCaption");
    QCOMPARE(label ? label->text() : QString(), shown);

    // The next question's reset takes the page away.
    TResultForm::instance(m_drill.get(), nullptr);
    QVERIFY(!form->customPage());
    QTRY_VERIFY(!guard);
    form->hide();
    QCOMPARE(TResultForm::frameExtraHeight(), int(200 * formSizeScale()));
}

KORVEL_TEST_MAIN(TestResultPagePlayback)
#include "tst_resultpageplayback.moc"
