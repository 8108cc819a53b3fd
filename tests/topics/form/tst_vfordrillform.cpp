/*
 * Runs the form topic's question window as a student would use it and compares what it shows,
 * plays and stores with the drill behind it. A test calls open() to start a session on a seeded
 * level, then showQuestion(), and only then reads buttons or clicks. Session, output, drill and
 * window are shared through the members, which open() fills and cleanup() empties after each test.
 * A button's id is at the same time the position of its form in the drill's formChoices, which is
 * how clicks and marking are matched.
 */
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/seededformsession.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/songform.h"
#include "theory/midifile/smf.h"
#include "topics/form/vfordrill.h"
#include "topics/form/vfordrillform.h"
#include "topics/form/vfortopic.h"
#include "widgets/buttongroup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

constexpr int topicNum = TVForTopic::topicNumber;
// Binary and ternary; all five forms.
constexpr int twoForms = 23901;
constexpr int allForms = 23903;

// The offscreen platform plugin is the one taken as having no screen. Every other name counts as a
// screen, so xcb under Xvfb does too.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

QList<int> noteOnKeys(const TSMF &file)
{
    QList<int> keys;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // A note-on with velocity 0 ends a note in MIDI. The bytes 90 3C 40 therefore add key 60,
        // and 90 3C 00 adds nothing.
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            keys << event.firstData();
    }
    return keys;
}

QStringList shownChoices(TButtonGroup *group)
{
    QStringList texts;
    for (int id = 0; id < TVForDrillForm::answerCount; ++id) {
        // isHidden() tells the button's own state and not that of its window, so a button in a
        // window that is not yet visible is still listed.
        if (!group->button(id)->isHidden())
            texts << group->button(id)->text();
    }
    return texts;
}

} // namespace

// The form topic's window: the level's forms on the first buttons, the
// rest hidden, answered by real clicks, the extract heard through the
// recording output at its own tempo and metre.
class TestVForDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void buttonsNameTheLevelsForms();
    void languageChangeKeepsTheFormNames();
    void playsTheExtractAtItsTempo();
    void submitNeedsAChoice();
    void wrongChoiceIsNamed();
    void pictureOnScreen();

private:
    void open(int levelDefNum);
    void showQuestion();

    // The three pointers below are taken from this session by open() and are dropped together with
    // it.
    std::unique_ptr<SeededFormSession> m_session;
    RecordingMidiOutput *m_output = nullptr;
    TVForDrill *m_drill = nullptr;
    TVForDrillForm *m_form = nullptr;
};

void TestVForDrillForm::cleanup()
{
    // Qt Test calls cleanup() after a failed test as well, so the next one starts without a
    // session and without pointers into the old one.
    m_session.reset();
    m_form = nullptr;
    m_drill = nullptr;
    m_output = nullptr;
}

void TestVForDrillForm::open(int levelDefNum)
{
    m_session = std::make_unique<SeededFormSession>(topicNum, levelDefNum);
    QVERIFY(m_session->isValid());
    m_output = m_session->output;
    // qobject_cast gives null for an object of another class, so the check below also proves that
    // the topic made its own drill and window.
    m_drill = qobject_cast<TVForDrill *>(m_session->fixture->drill.get());
    m_form = qobject_cast<TVForDrillForm *>(m_session->form);
    QVERIFY(m_drill && m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVForDrillForm"));
}

void TestVForDrillForm::showQuestion()
{
    QVERIFY(m_session->startQuestion());
}

// Two forms show two buttons in form order; a level of five shows all,
// and the next question of two hides the last three again.
void TestVForDrillForm::buttonsNameTheLevelsForms()
{
    open(allForms);
    showQuestion();
    QCOMPARE(shownChoices(m_form->answerGroup()),
             (QStringList{"Binary (AB)", "Ternary (ABA)", "Rondo (ABACA)", "AABA", "Theme and Variations"}));
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("What is the form of the played extract?"));
    QCOMPARE(m_form->extraInstructions()->text(),
             QStringLiteral("Each section of the form will be between 4 and 8 bars in length."));
    QCOMPARE(QApplication::focusWidget(), m_form->submitButton());
    // The level in use is changed in place, and the next question reads it. Forms 0 and 3 remain,
    // so AABA moves from fourth to second among the shown texts.
    auto *level = qobject_cast<TVForLevel *>(m_drill->currentTopicLevel());
    level->forms = {true, false, false, true, false};
    showQuestion();
    QCOMPARE(shownChoices(m_form->answerGroup()), (QStringList{"Binary (AB)", "AABA"}));
    // -1 means that no button is checked, so a new question starts without a choice.
    QCOMPARE(m_form->answerGroup()->checkedId(), -1);
}

// A language change before the first question leaves the placeholders; in
// the middle of one the buttons name the question's forms in the new
// language.
void TestVForDrillForm::languageChangeKeepsTheFormNames()
{
    open(twoForms);
    QCOMPARE(m_form->answerGroup()->button(0)->text(), QStringLiteral("1"));
    // sendEvent() delivers at once and no translator is involved, so the next check sees what the
    // handler did: button 1 keeps its placeholder, the id plus one.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_form, &change);
    QCOMPARE(m_form->answerGroup()->button(1)->text(), QStringLiteral("2"));
    showQuestion();
    {
        // Just one of the two names is translated. The other has no entry and falls back to its
        // source text.
        InstalledTranslation french(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context><name>TSongForm</name>
<message><source>Binary (AB)</source><translation>Binaire (AB)</translation></message>
</context>
</TS>
)");
        QVERIFY2(french.errorText().isEmpty(), qPrintable(french.errorText()));
        // Qt posts the language change to its windows, so the new text may come a turn of the
        // event loop later and is waited for.
        QTRY_COMPARE(m_form->answerGroup()->button(0)->text(), QStringLiteral("Binaire (AB)"));
        QCOMPARE(m_form->answerGroup()->button(1)->text(), QStringLiteral("Ternary (ABA)"));
        QVERIFY(m_form->answerGroup()->button(2)->isHidden());
    }
    // The translation ended with the block, and the name has to return to English within the same
    // question.
    QTRY_COMPARE(m_form->answerGroup()->button(0)->text(), QStringLiteral("Binary (AB)"));
}

// The extract plays once the delay is over, at its tempo and in its
// metre, its first notes as the question file holds them.
void TestVForDrillForm::playsTheExtractAtItsTempo()
{
    open(allForms);
    showQuestion();
    QCOMPARE(m_form->player().tempo(), m_drill->questionSmf.tempo());
    QCOMPARE(m_form->player().timeSig(), m_drill->questionSmf.timeSig());
    // Playing starts after a delay, so this polls until four notes have been recorded.
    QTRY_VERIFY(m_output->noteOnKeys().size() >= 4);
    TAudioSystem::instance()->stopAll();
    const QList<int> expected = noteOnKeys(m_drill->questionSmf);
    // Notes struck together have no set order, so both groups of four are sorted first: 67 64 60
    // 48 and 48 60 64 67 count as equal.
    QList<int> heard = m_output->noteOnKeys().mid(0, 4);
    QList<int> first = expected.mid(0, 4);
    std::sort(heard.begin(), heard.end());
    std::sort(first.begin(), first.end());
    QCOMPARE(heard, first);
}

void TestVForDrillForm::submitNeedsAChoice()
{
    open(twoForms);
    showQuestion();
    // Tells a refused submit from an accepted one: the count stays 0 after the first click and is
    // 1 after the second.
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, QStringLiteral("You must selected an answer!"));
    QCOMPARE(ended.count(), 0);
    // The position of the correct form serves directly as the id of the button to click.
    clickIndicator(m_form->answerGroup()->button(m_drill->correctChoice));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->chosenChoice, m_drill->correctChoice);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
}

void TestVForDrillForm::wrongChoiceIsNamed()
{
    open(allForms);
    showQuestion();
    TMessageBoxRecorder boxes;
    // Takes the next form and wraps round at the end: with five forms and the correct one at 4, (4
    // + 1) % 5 gives 0.
    const int wrong = (m_drill->correctChoice + 1) % m_drill->formChoices.size();
    clickIndicator(m_form->answerGroup()->button(wrong));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    // A wrong choice is still a choice, so it is accepted without a message.
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_drill->chosenChoice, wrong);
    // isAnswerCorrect() returns the text of the mistake and not a yes or no. For a right answer
    // the text is empty.
    QCOMPARE(m_drill->isAnswerCorrect(), QStringLiteral("The correct form was %1.  You chose %2.  ")
                                             .arg(m_drill->formChoices.at(m_drill->correctChoice)->name(),
                                                  m_drill->formChoices.at(wrong)->name()));
}

// Under Xvfb: the form of all five forms with the right one chosen,
// every control whole within it.
void TestVForDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // In force before the window is made, so that the sizes below are those of the styled
    // controls.
    const StyleSheetInForce styleSheet;
    TMessageBoxRecorder boxes;
    open(allForms);
    showQuestion();
    clickIndicator(m_form->answerGroup()->button(m_drill->correctChoice));
    const WidgetPicture picture(m_form, QStringLiteral("vfordrillform"));
    QVERIFY(!picture.image().isNull());
    QList<QWidget *> shown{m_form->submitButton(), m_form->replayButton(), m_form->helpButton(),
                           m_form->instructionsLabel(), m_form->extraInstructions()};
    for (QAbstractButton *button : m_form->answerGroup()->buttons())
        shown << button;
    for (QWidget *widget : qAsConst(shown)) {
        QVERIFY(widget->isVisible());
        // mapTo() gives the control's corner in window coordinates, so controls nested in other
        // containers are measured against the same rectangle.
        QVERIFY(m_form->rect().contains(QRect(widget->mapTo(m_form, QPoint()), widget->size())));
        // A control may be narrower than its hint only when its maximum holds it there: a hint of
        // 120 with a maximum of 100 asks for 100.
        QVERIFY(widget->width() >= qMin(widget->sizeHint().width(), widget->maximumWidth()));
        QVERIFY(widget->height() >= qMin(widget->sizeHint().height(), widget->maximumHeight()));
    }
}

KORVEL_TEST_MAIN(TestVForDrillForm)
#include "tst_vfordrillform.moc"
