/*
 * Puts the pitch-imitation form through whole questions with a recording MIDI output and a
 * scripted microphone standing in for real sound. The tests go through startQuestion, which builds
 * a level, a drill and a form around one MIDI note and starts the question. They then click, sing
 * and compare the widgets, the recorded output and the drill's answer. The sound fixture is
 * created in init before the form, and the form points to the drill, which was given the level, so
 * teardown runs in the opposite order.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclist.h"
#include "drill/instruments/drillbuttonbox.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/shownwhole.h"
#include "support/singingformsound.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/voiceuser.h"
#include "support/widgetpicture.h"
#include "topics/pitch/vpitimidrill.h"
#include "topics/pitch/vpitimidrillform.h"
#include "topics/pitch/vpitimilevel.h"
#include "topics/pitch/vpitimitopic.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

// Counted from 1, as the level stores it; the MIDI message carries one less, 73.
constexpr int flute = 74;

// The topic must be registered under its number, because the cast result is dereferenced at once.
TRegisteredTopic &pitImiTopic()
{
    return *dynamic_cast<TRegisteredTopic *>(
        findTopic(TRegisteredTopic::registry(), TVPitImiTopic::topicNumber).data());
}

// What a question shows.
struct Shown
{
    bool name;
    bool staff;
};

} // namespace

// Lets Shown travel through the QVariant-based test table of addColumn and QFETCH. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Shown)

// The pitch-imitation form: what it shows of the note as the level asks,
// its staff, the singing protocol with the note played on the level's
// instrument, the first note injected into the note input hub ending the
// question, and a microphone that cannot be opened.
class TestVPitImiDrillForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test and each data row, and finds the rows of a
    // test by the _data suffix.
    void initTestCase();
    void init();
    void cleanup();
    void showsWhatTheLevelAsks_data();
    void showsWhatTheLevelAsks();
    void staffClefFollowsTheNote_data();
    void staffClefFollowsTheNote();
    void firstSungNoteEndsTheQuestion();
    void replayPlaysTheNoteAgainAndKeepsListening();
    void microphoneFailurePlaysNothing();
    void pictureOnScreen();

private:
    // A question of the one note in a voice range of that note alone.
    void startQuestion(int midi, Shown shown, int instrument = 0);
    QPushButton *button(TDrillButtonBox::DrillButton which) const;
    // Looks a widget up by object name and type; a mismatch in either gives null.
    template <typename T> T *child(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }

    // Declared from longest lived to shortest, so that implicit destruction also takes the form
    // first and the home last.
    TemporaryHome m_home;
    std::unique_ptr<SingingFormSound> m_sound;
    std::unique_ptr<TVPitImiLevel> m_level;
    std::unique_ptr<TVPitImiDrill> m_drill;
    std::unique_ptr<TVPitImiDrillForm> m_form;
};

void TestVPitImiDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestVPitImiDrillForm::init()
{
    // A new fixture for each row: recorded notes and a scripted microphone failure do not carry
    // over.
    m_sound = std::make_unique<SingingFormSound>();
    QVERIFY(m_sound->isValid());
    // A fixed seed makes random choices repeat from run to run.
    seedRandom(23);
}

void TestVPitImiDrillForm::cleanup()
{
    // The form was created with a raw pointer to the drill, and the drill was given one to the
    // level, so users go before what they use.
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    m_sound.reset();
}

void TestVPitImiDrillForm::startQuestion(int midi, Shown shown, int instrument)
{
    m_level = std::make_unique<TVPitImiLevel>();
    // Pitch classes count from C as 0: MIDI note 64 gives 64 % 12 = 4, which is E.
    m_level->notes.pitchClasses[midi % 12] = true;
    m_level->vocalRange = true;
    m_level->displayNote = shown.name;
    m_level->displayStaff = shown.staff;
    m_level->instrument = instrument;
    m_drill = std::make_unique<TVPitImiDrill>(&pitImiTopic(), nullptr);
    // With vocalRange set, equal lowest and highest notes leave the drill a single candidate, so
    // the random choice is settled; the last check of this helper confirms it.
    m_drill->setUser(userWithVoiceRange(midi, midi));
    m_drill->setTopicLevel(m_level.get(), {});
    m_form.reset(
        qobject_cast<TVPitImiDrillForm *>(pitImiTopic().createDrillForm(m_drill.get(), nullptr)));
    QVERIFY(m_form);
    m_form->setInputConnected(true);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    // The visibility, focus and picture checks of the tests need a form that is really on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_drill->midiNote, midi);
}

QPushButton *TestVPitImiDrillForm::button(TDrillButtonBox::DrillButton which) const
{
    // Found by role and not by caption, since the caption of Submit depends on whether the
    // microphone opened.
    return child<TDrillButtonBox>("drillButtons")->button(which);
}

void TestVPitImiDrillForm::showsWhatTheLevelAsks_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::newRow("name and staff") << Shown{true, true};
    QTest::newRow("staff only") << Shown{false, true};
    QTest::newRow("name only") << Shown{true, false};
    QTest::newRow("by ear alone") << Shown{false, false};
}

void TestVPitImiDrillForm::showsWhatTheLevelAsks()
{
    QFETCH(Shown, shown);
    startQuestion(64, shown);
    QCOMPARE(child<QLabel>("instructions")->text(), QStringLiteral("Sing the played note."));
    QCOMPARE(child<QLabel>("singingInstructions")->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    QVERIFY(child<QWidget>("microphoneImage")->isVisible());
    QCOMPARE(child<QGroupBox>("StaffGroupBox")->isVisible(), shown.staff);
    auto *name = child<QLabel>("noteName");
    QCOMPARE(name->isVisible(), shown.name);
    // Compared in all four rows, so the label must hold its text even when the level hides it.
    QCOMPARE(name->text(), QStringLiteral("The name of the note is E."));
    QCOMPARE(name->sizePolicy().horizontalPolicy(),
             shown.name ? QSizePolicy::MinimumExpanding : QSizePolicy::Preferred);
}

void TestVPitImiDrillForm::staffClefFollowsTheNote_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<int>("clef");
    // The two rows sit on either side of the change of clef: 59 is the highest note checked for
    // bass, 60 the lowest for treble.
    QTest::newRow("B4 on a bass staff") << 59 << int(TClefTypeClass::ctBass);
    QTest::newRow("middle C on a treble staff") << 60 << int(TClefTypeClass::ctTreble);
}

void TestVPitImiDrillForm::staffClefFollowsTheNote()
{
    QFETCH(int, midi);
    QFETCH(int, clef);
    startQuestion(midi, Shown{false, true});
    auto *staff = child<TNotation>("NotationPiece");
    QCOMPARE(staff->partCount(), 1);
    QCOMPARE(int(staff->part(0)->clefType), clef);
    QVERIFY(!staff->timeSigDraw);
    QList<TMidiPlayNote> shown;
    // Reads the staff back as MIDI events of voice 0, so the drawn note is compared by pitch:
    // exactly one event, with the number asked.
    staff->part(0)->voiceMusicEvents(shown, 0);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().noteNum, midi);
}

// The note plays on the level's instrument after the play delay; Start
// listens with recording; of a slide, the first note is the answer and
// ends the question, and later notes change nothing.
void TestVPitImiDrillForm::firstSungNoteEndsTheQuestion()
{
    startQuestion(57, Shown{true, false}, flute);
    QPushButton *start = button(TDrillButtonBox::Submit);
    QCOMPARE(start->text(), QStringLiteral("Start"));
    // The key click below is sent straight to the button, so this focus check is what shows that a
    // user's spacebar would reach it.
    QVERIFY(start->hasFocus());
    QVERIFY(m_sound->microphone->isOpen);
    QVERIFY(!m_sound->microphone->isRecording);
    // Retried because the note sounds only after the play delay.
    QTRY_COMPARE(m_sound->output->noteOnKeys(), QList<int>{57});
    // A program change on the first channel: status 0xC0 in the low byte and the zero-based
    // program in the next, so 73 gives 0x49C0.
    QVERIFY(m_sound->output->shortWords().contains(quint32(0xC0 | ((flute - 1) << 8))));

    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::keyClick(start, Qt::Key_Space);
    QVERIFY(m_sound->microphone->isRecording);
    QCOMPARE(ended.count(), 0);
    // Octaves are numbered so that the MIDI note is 12 * octave + pitch class: A in octave 4 is 48
    // + 9 = 57, and the B after it is 59.
    m_sound->sing(N::nnA, 4);
    m_sound->sing(N::nnB, 4);
    // Still one signal after two notes, so the B neither ended the question again nor replaced the
    // answer.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QCOMPARE(m_drill->answerNote, 57);
    QVERIFY(!m_sound->microphone->isRecording);
    m_sound->sing(N::nnC, 5);
    QCOMPARE(m_drill->answerNote, 57);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
}

void TestVPitImiDrillForm::replayPlaysTheNoteAgainAndKeepsListening()
{
    startQuestion(60, Shown{false, false});
    QTRY_COMPARE(m_sound->output->noteOnKeys(), QList<int>{60});
    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    // Drops the first playing of 60; otherwise the retried comparison below would pass without any
    // replay.
    m_sound->output->forget();
    QTest::mouseClick(button(TDrillButtonBox::Replay), Qt::LeftButton);
    QTRY_COMPARE(m_sound->output->noteOnKeys(), QList<int>{60});
    QVERIFY(m_sound->microphone->isRecording);
    // Zero means no answer yet: the replayed note was not taken for a sung one.
    QCOMPARE(m_drill->answerNote, 0);
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    // C in octave 6 is 72, an octave above the question, so a note other than the one asked ends
    // the question too.
    m_sound->sing(N::nnC, 6);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->answerNote, 72);
}

// Without a microphone the question stays unarmed: the box says why, the
// button is not Start, and no play is waiting to come.
void TestVPitImiDrillForm::microphoneFailurePlaysNothing()
{
    // Has to come before startQuestion, during which the form opens the microphone.
    m_sound->microphone->failOpenWith(QStringLiteral("The device is busy."));
    // The checks inside the helper hold here as well: the question reports success and the form is
    // shown despite the failure.
    startQuestion(60, Shown{true, true});
    QCOMPARE(m_sound->boxes.count(), 1);
    QVERIFY(m_sound->boxes.last().text.contains(QStringLiteral("The device is busy.")));
    QVERIFY(button(TDrillButtonBox::Submit)->text() != QStringLiteral("Start"));
    // With no timer running, the empty list below is final and not merely read too early.
    QVERIFY(!m_form->playDelayTimer.isActive());
    QCOMPARE(m_sound->output->noteOnKeys(), QList<int>());
    QVERIFY(!m_sound->microphone->isOpen);
}

// The form waiting for Start with the note's name and staff, then the
// result page of a wrong answer sung an octave too low: every part and
// every text shows whole.
void TestVPitImiDrillForm::pictureOnScreen()
{
    startQuestion(65, Shown{true, true});
    const WidgetPicture waiting(m_form.get(), QStringLiteral("vpitimidrillform"));
    QVERIFY(!waiting.image().isNull());
    QList<const QWidget *> parts;
    for (const char *name : {"btnHelp", "instructions", "microphoneImage", "noteName",
                             "StaffGroupBox", "NotationPiece", "singingInstructions",
                             "drillButtons"}) {
        auto *part = child<QWidget>(name);
        QVERIFY2(part, name);
        parts << part;
        // Parts may be nested in boxes, so their corners are mapped to the form before the
        // comparison.
        const QRect area(part->mapTo(m_form.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_form->rect().contains(area), name);
    }
    const QString clipped = widgetNotShownWhole(parts);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    // The staff draws its note in ink.
    auto *staff = child<TNotation>("NotationPiece");
    // A null rectangle would mean that the viewport holds nothing but white.
    QVERIFY(!WidgetPicture::inkBounds(waiting.part(staff->viewport()), Qt::white).isNull());

    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    // F in octave 4 is 53, twelve semitones below the 65 asked: the right name in the wrong
    // octave.
    m_sound->sing(N::nnF, 4);
    m_drill->assessAnswer();
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    // Takes the larger of hint and minimum in each direction; a hint of 640 by 400 would give 640
    // by 500.
    page->resize(page->sizeHint().expandedTo(QSize(600, 500)));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const WidgetPicture result(page, QStringLiteral("vpitimiresult"));
    QVERIFY(!result.image().isNull());
    const QString resultClipped = widgetNotShownWhole(
        {page->scoreTwoTopCaption(), page->scoreTwoBottomCaption(), page->replaySingingButton()});
    QVERIFY2(resultClipped.isEmpty(), qPrintable(resultClipped));
    QCOMPARE(page->scoreTwoBottomCaption()->text(),
             QStringLiteral("Your answer - correct note, but in the wrong octave"));
    page->hide();
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
KORVEL_TEST_MAIN(TestVPitImiDrillForm)
#include "tst_vpitimidrillform.moc"
