/*
 * Plays through single questions on the drill form and checks what is shown, what is sounded and
 * how a sung note is judged. Each test calls startQuestion(), which builds the level, the drill
 * and the form in that order, and then acts through the form's buttons and through m_sound. The
 * level leaves a single chord to ask, so exact MIDI keys can be compared: 60, 63 and 68. Played
 * notes are read back from the recorded output, sung ones go in through sing(), and the microphone
 * object tells whether the form is listening.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclist.h"
#include "drill/instruments/drillbuttonbox.h"
#include "student/resultform.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/shownwhole.h"
#include "support/singingformsound.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/voiceuser.h"
#include "support/widgetpicture.h"
#include "topics/pitch/vnotrecdrill.h"
#include "topics/pitch/vnotrecdrillform.h"
#include "topics/pitch/vnotreclevel.h"
#include "topics/pitch/vnotrectopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using L = TVNotRecLevel;
using N = TNoteNameClass;


// The topic must be in the registry before the first call, because the lookup result is
// dereferenced at once.
TRegisteredTopic &notRecTopic()
{
    return *dynamic_cast<TRegisteredTopic *>(
        findTopic(TRegisteredTopic::registry(), TVNotRecTopic::topicNumber).data());
}

} // namespace

// The note-recognition form on the one first-inversion triad a range of a
// minor sixth holds, C, E flat and A flat, asking its tonic: the question
// shown, the chord heard as one block, the singing protocol, the first
// note injected into the note input hub ending the question, and a
// microphone that cannot be opened.
class TestVNotRecDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest runs init() before and cleanup() after every test function, so no test sees the form
    // or the recorded notes of another.
    void init();
    void cleanup();
    void namesTheNoteAndPlaysTheBlockChord();
    void firstSungNoteEndsTheQuestion();
    void replayPlaysTheChordAgainAndKeepsListening();
    void microphoneFailurePlaysNothing();
    void pictureOnScreen();

private:
    void startQuestion();
    QPushButton *button(TDrillButtonBox::DrillButton which) const;
    template <typename T> T *child(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }

    TemporaryHome m_home;
    // The drill is handed a raw pointer to the level, and the form one to the drill. Members are
    // destroyed from the last to the first, so this order keeps each pointer valid for as long as
    // its user lives.
    std::unique_ptr<SingingFormSound> m_sound;
    std::unique_ptr<TVNotRecLevel> m_level;
    std::unique_ptr<TVNotRecDrill> m_drill;
    std::unique_ptr<TVNotRecDrillForm> m_form;
};

void TestVNotRecDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestVNotRecDrillForm::init()
{
    // Made here and not in startQuestion(), so that a test can prepare the sound side before the
    // form opens it, as microphoneFailurePlaysNothing() does.
    m_sound = std::make_unique<SingingFormSound>();
    QVERIFY(m_sound->isValid());
    // A fixed seed makes random choices repeat from run to run.
    seedRandom(29);
}

void TestVNotRecDrillForm::cleanup()
{
    // Goes from user to used: the form before its drill, the drill before its level. After a test
    // that stopped early some pointers are still null, and reset() then does nothing.
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    m_sound.reset();
}

void TestVNotRecDrillForm::startQuestion()
{
    m_level = std::make_unique<TVNotRecLevel>();
    m_level->questionTypes[L::ThreeNoteChords] = true;
    m_level->chordTypes[L::MajorFirstInversion] = true;
    m_level->threeNoteTargets[L::TonicNote] = true;
    m_level->startNoteRange.range.rangeType = TPitchRange::Custom;
    // C in octave 5 is MIDI 60 and A flat is 68, eight semitones apart. The first inversion 60,
    // 63, 68 fills that exactly, so it cannot start on any other note.
    m_level->startNoteRange.range.bottom = TPitch(N::nnC, 5);
    m_level->startNoteRange.range.top = TPitch(N::nnAfl, 5);
    m_drill = std::make_unique<TVNotRecDrill>(&notRecTopic(), nullptr);
    // The voice range 55 to 76 encloses the chord's 60 to 68.
    m_drill->setUser(userWithVoiceRange(55, 76));
    m_drill->setTopicLevel(m_level.get(), {});
    // A form of another class casts to null, which the check below reports.
    m_form.reset(
        qobject_cast<TVNotRecDrillForm *>(notRecTopic().createDrillForm(m_drill.get(), nullptr)));
    QVERIFY(m_form);
    m_form->setInputConnected(true);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    // Visibility, focus and clicks depend on a window that is really on screen, so the tests go on
    // only after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

QPushButton *TestVNotRecDrillForm::button(TDrillButtonBox::DrillButton which) const
{
    return child<TDrillButtonBox>("drillButtons")->button(which);
}

void TestVNotRecDrillForm::namesTheNoteAndPlaysTheBlockChord()
{
    startQuestion();
    QCOMPARE(child<QLabel>("question")->text(), QStringLiteral("The TONIC note."));
    QCOMPARE(child<QLabel>("instructions")->text(),
             QStringLiteral("Sing this note from the played chord."));
    QCOMPARE(child<QLabel>("singingInstructions")->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    QVERIFY(child<QWidget>("microphoneImage")->isVisible());
    QCOMPARE(button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
    QVERIFY(button(TDrillButtonBox::Submit)->hasFocus());
    // Before Start the microphone is already open but not yet recording; pressing the button
    // begins the recording.
    QVERIFY(m_sound->microphone->isOpen);
    QVERIFY(!m_sound->microphone->isRecording);
    // In a first inversion the tonic lies on top: of 60, 63 and 68 it is 68.
    QCOMPARE(m_drill->targetNote.noteNum, 68);

    // The three notes start before any of them ends.
    QTRY_COMPARE(m_sound->output->noteOnKeys(), (QList<int>{60, 63, 68}));
    // A short message holds the status in its lowest byte, then the key, then the velocity. By
    // MIDI convention a note-on with velocity 0 is a release too: 0x00003C90 releases key 60.
    const auto isNoteOff = [](quint32 word) {
        return (word & 0xF0) == 0x80 || ((word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) == 0);
    };
    // Fetches the recorded words anew on each call, since QTRY_VERIFY repeats its expression until
    // it holds or time runs out.
    const auto noteOffs = [this, isNoteOff] {
        const QList<quint32> words = m_sound->output->shortWords();
        return int(std::count_if(words.cbegin(), words.cend(), isNoteOff));
    };
    QTRY_VERIFY(noteOffs() >= 3);
    // Walks the messages in the order they were sent. A release met after only one or two starts
    // would find started below 3 and fail; starts with velocity 0 never reach the count, as
    // isNoteOff takes them first.
    int started = 0;
    for (const quint32 word : m_sound->output->shortWords()) {
        if (isNoteOff(word))
            QCOMPARE(started, 3);
        else if ((word & 0xF0) == 0x90)
            ++started;
    }
}

// Of two notes in quick succession, the first is the answer and ends the
// question; notes after it change nothing.
void TestVNotRecDrillForm::firstSungNoteEndsTheQuestion()
{
    startQuestion();
    // The spy has to be connected before the first note, or the signal it counts would be missed.
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::keyClick(button(TDrillButtonBox::Submit), Qt::Key_Space);
    QVERIFY(m_sound->microphone->isRecording);
    m_sound->sing(N::nnAfl, 5);
    m_sound->sing(N::nnG, 5);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!m_sound->microphone->isRecording);
    QCOMPARE(m_drill->answerNote.noteNum, 68);
    QCOMPARE(m_drill->answerNote.duration, 1);
    m_sound->sing(N::nnC, 5);
    QCOMPARE(m_drill->answerNote.noteNum, 68);
    // The sung 68 equals the target 68, so the assessment must call it correct.
    m_drill->assessAnswer();
    QVERIFY2(m_drill->answerCorrect, qPrintable(m_drill->assessmentText));
}

void TestVNotRecDrillForm::replayPlaysTheChordAgainAndKeepsListening()
{
    startQuestion();
    // The whole first chord must be in before forget(), or a late key of it would mix with those
    // of the replay.
    QTRY_COMPARE(m_sound->output->noteOnKeys(), (QList<int>{60, 63, 68}));
    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    // Without this the comparison below could pass on the keys of the first playing alone.
    m_sound->output->forget();
    QTest::mouseClick(button(TDrillButtonBox::Replay), Qt::LeftButton);
    QTRY_COMPARE(m_sound->output->noteOnKeys(), (QList<int>{60, 63, 68}));
    QVERIFY(m_sound->microphone->isRecording);
    // Nothing was sung, so the answer still has note number 0.
    QCOMPARE(m_drill->answerNote.noteNum, 0);
}

void TestVNotRecDrillForm::microphoneFailurePlaysNothing()
{
    // Must come before startQuestion(), which is when the form opens the microphone. The question
    // still starts; the failure shows only as a message box and a changed button.
    m_sound->microphone->failOpenWith(QStringLiteral("The device is busy."));
    startQuestion();
    QCOMPARE(m_sound->boxes.count(), 1);
    QVERIFY(m_sound->boxes.last().text.contains(QStringLiteral("The device is busy.")));
    QVERIFY(button(TDrillButtonBox::Submit)->text() != QStringLiteral("Start"));
    // With the timer idle no playing is pending, so the empty key list below is not merely read
    // too early.
    QVERIFY(!m_form->playDelayTimer.isActive());
    QCOMPARE(m_sound->output->noteOnKeys(), QList<int>());
}

// The form waiting for Start, then the result page of the middle note sung
// for the tonic: every part and every text shows whole.
void TestVNotRecDrillForm::pictureOnScreen()
{
    startQuestion();
    const WidgetPicture waiting(m_form.get(), QStringLiteral("vnotrecdrillform"));
    QVERIFY(!waiting.image().isNull());
    QList<const QWidget *> parts;
    for (const char *name : {"btnHelp", "instructions", "frame", "question", "singingInstructions",
                             "microphoneImage", "drillButtons"}) {
        auto *part = child<QWidget>(name);
        QVERIFY2(part, name);
        parts << part;
        // The part's corner is mapped into the form's coordinates first, as contains() compares
        // both rectangles in one system.
        const QRect area(part->mapTo(m_form.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_form->rect().contains(area), name);
    }
    const QString clipped = widgetNotShownWhole(parts);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));

    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    // E flat is 63, the middle of 60, 63, 68, so this is a wrong answer and the text below must
    // name that note.
    m_sound->sing(N::nnEfl, 5);
    m_drill->assessAnswer();
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    // The larger value wins in each direction: at least 600 by 500, and never less than the size
    // hint.
    page->resize(page->sizeHint().expandedTo(QSize(600, 500)));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const WidgetPicture result(page, QStringLiteral("vnotrecresult"));
    QVERIFY(!result.image().isNull());
    const QString resultClipped = widgetNotShownWhole(
        {page->scoreTwoTopCaption(), page->scoreTwoBottomCaption(), page->replaySingingButton()});
    QVERIFY2(resultClipped.isEmpty(), qPrintable(resultClipped));
    QVERIFY(m_drill->assessmentText.startsWith(QStringLiteral("You sang the middle note.")));
    page->hide();
}

KORVEL_TEST_MAIN(TestVNotRecDrillForm)
#include "tst_vnotrecdrillform.moc"
