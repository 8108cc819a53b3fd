/*
 * Works the interval drill's form as a student would, pressing keys on a piano widget and clicking
 * buttons, then checks the stored answer, the end-of-question signal, the message boxes and the
 * result page. The piano and seed data are shared by all tests, while init() builds a new drill,
 * form and signal spy for each. startQuestion() must come before any key press, since it draws the
 * question and connects the input. Two tests need a real screen and are skipped on the offscreen
 * platform.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "drill/instruments/drillbuttonbox.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/naturalpiano.h"
#include "support/schoollanguage.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/generators/melody/melinterval.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/melody/melodyintervalloader.h"
#include "theory/timesigdata.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintrecdrillform.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrectopic.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using Entries = QList<TLevelIntervalItem>;

// White keys of the natural piano, counted from its lowest key.
constexpr int columnC5 = 23;
// Two white keys above C, with D between them. As MIDI numbers the keys are 60 and 64, a major
// third.
constexpr int columnE5 = 25;
// Bounds the redrawing in startQuestion(), so a level that never yields the wanted interval fails
// the test and does not hang it.
constexpr int maxDraws = 50;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// Needed for the column of entries in onlyTheLevelsIntervalsAreOffered_data(); the macro must
// stand at global scope.
Q_DECLARE_METATYPE(TLevelIntervalItem)

class TestVIntRecDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void onlyTheLevelsIntervalsAreOffered_data();
    void onlyTheLevelsIntervalsAreOffered();
    void givenNoteIgnoredAnotherCountsAndItsReleaseSubmits();
    void resultStavesShowEveryNote();
    void unisonNeedsTheSecondPress();
    void chosenButtonGoesWhenANoteCounts();
    void submitWithoutAnswerAsksForOne();
    void melodyQuestionAnnouncesItsEnd();
    void pictureOnScreen();
    void formAndResultInTheLanguage_data();
    void formAndResultInTheLanguage();

private:
    // Starts a question of the level until its interval is the wanted one
    // (any interval for intNone).
    void startQuestion(const Entries &entries, TIntervalNameClass::Type wanted = I::intNone);
    void pressKey(int column);
    void releaseKey(int column);
    // The texts of a question's form and of its wrong answer's result page,
    // each shown on the screen and pictured under the language's name;
    // faults gets every one not shown whole.
    QStringList formAndResultTexts(const QString &language, QStringList &faults);

    std::unique_ptr<SeedDatabase> m_seed;
    // The MIDI hub is given the bare pointer, so the piano has to live until cleanupTestCase() has
    // taken it out of the hub.
    std::unique_ptr<TPianoWidgetDesktop> m_piano;
    std::unique_ptr<TVIntRecDrill> m_drill;
    // Works on the drill through a bare pointer, so it is declared after m_drill and destroyed
    // before it.
    std::unique_ptr<TVIntRecDrillForm> m_form;
    std::unique_ptr<QSignalSpy> m_ended;
    TVIntRecLevel m_level;
};

void TestVIntRecDrillForm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
    int count = 0;
    QCOMPARE(loadMelodyData(m_seed->database(), count), QStringList());
    QCOMPARE(loadMelodyIntervals(melodicIntervals(), m_seed->database(), count), QString());
    m_piano = NaturalPiano::make();
    TAudioSystem::instance()->midiHub.setPianoWidget(m_piano.get());
}

void TestVIntRecDrillForm::cleanupTestCase()
{
    TAudioSystem::instance()->midiHub.setPianoWidget(nullptr);
    m_piano.reset();
    m_seed.reset();
}

void TestVIntRecDrillForm::init()
{
    m_drill = std::make_unique<TVIntRecDrill>(&TVIntRecTopic::instance(), nullptr);
    m_level.intervals.entries.clear();
    m_level.melody = m_level.melodyStart = m_level.melodyEnd = false;
    m_level.controllers = TLevelControllers();
    // With the start fixed, C5 is the given note of each question and the key columns have a known
    // meaning. melodyQuestionAnnouncesItsEnd() turns this off again.
    m_level.startNoteRange.fixedStart = true;
    m_level.startNoteRange.startNote = TPitch(TNoteNameClass::nnC, 5);
    // The level has no entries yet. The drill is given its address, so the entries that
    // startQuestion() fills in later need no second call.
    m_drill->setTopicLevel(&m_level, {});
    m_form = std::make_unique<TVIntRecDrillForm>(m_drill.get(), nullptr);
    m_ended = std::make_unique<QSignalSpy>(m_form.get(), &TDrillForm::questionEnded);
    // Seeded anew for each test, so the draws do not depend on which tests ran before.
    seedRandom(17);
}

void TestVIntRecDrillForm::cleanup()
{
    // The order matters: the input is cut off first, so no note reaches a form that is being taken
    // down, and the sound is stopped. Then the spy goes before the form it watches, and the form
    // before its drill.
    m_form->setInputConnected(false);
    TAudioSystem::instance()->stopAll();
    m_ended.reset();
    m_form.reset();
    m_drill.reset();
}

// An interval cannot be asked for directly, so questions are started over until chance brings the
// wanted one. With intNone the first question is kept, which melodyQuestionAnnouncesItsEnd() needs
// when it expects exactly one message box.
void TestVIntRecDrillForm::startQuestion(const Entries &entries, TIntervalNameClass::Type wanted)
{
    m_level.intervals.entries = entries;
    TTaskResult result;
    for (int i = 0; i < maxDraws; ++i) {
        QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
        if (wanted == I::intNone || m_drill->questionInterval == wanted)
            break;
    }
    QVERIFY(wanted == I::intNone || m_drill->questionInterval == wanted);
    m_form->setInputConnected(true);
}

// Press and release are separate helpers because the form reacts to each: the press enters a note
// and the release submits it.
void TestVIntRecDrillForm::pressKey(int column)
{
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, NaturalPiano::whiteColumn(column));
}

void TestVIntRecDrillForm::releaseKey(int column)
{
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, NaturalPiano::whiteColumn(column));
}

void TestVIntRecDrillForm::onlyTheLevelsIntervalsAreOffered_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("disableOther");
    QTest::addColumn<QList<int>>("enabled");
    QTest::newRow("minor third up, harmonic fifth")
        << Entries{{1, I::intMin3}, {3, I::intPer5}} << false
        << QList<int>{I::intMin3, I::intPer5};
    // The major second is in the level in both directions but has one button, so it is expected
    // once. The expected lists follow the order of offeredIntervals().
    QTest::newRow("piano only") << Entries{{2, I::intMaj2}, {1, I::intMaj2}, {1, I::intPer8}}
                                << true << QList<int>{I::intMaj2, I::intPer8};
}

void TestVIntRecDrillForm::onlyTheLevelsIntervalsAreOffered()
{
    QFETCH(Entries, entries);
    QFETCH(bool, disableOther);
    QFETCH(QList<int>, enabled);
    m_level.controllers.setController(TLevelControllers::Piano, disableOther);
    m_level.controllers.disableOtherEntry = disableOther;
    startQuestion(entries);
    QList<int> offered;
    for (int interval : TVIntRecLevel::offeredIntervals()) {
        QRadioButton *button = m_form->answerButton(interval);
        QVERIFY(button && !button->isChecked());
        // isEnabledTo() leaves out the state of the frame itself. With the piano alone allowed the
        // frame is disabled and isEnabled() would be false for every button, although the level's
        // intervals must still be told apart from the others.
        if (button->isEnabledTo(m_form->intervalFrame()))
            offered << interval;
    }
    QCOMPARE(offered, enabled);
    QCOMPARE(m_form->answerButton(I::intMin3)->text(), QStringLiteral("minor 3rd"));
    QCOMPARE(m_form->answerButton(I::intCompTritone)->objectName(), QStringLiteral("answer17"));
    QCOMPARE(m_form->answerButton(I::intUnison)->objectName(), QStringLiteral("answer24"));
    // With the piano alone allowed the buttons cannot be reached.
    QCOMPARE(m_form->intervalFrame()->isEnabled(), !disableOther);
    if (disableOther)
        QCOMPARE(m_drill->instructionText,
                 QStringLiteral("Identify the interval and play the second note on the keyboard."));
}

void TestVIntRecDrillForm::givenNoteIgnoredAnotherCountsAndItsReleaseSubmits()
{
    // The question is C5 up to G5. C5 is the given note, so playing it first neither enters an
    // answer nor ends the question.
    startQuestion({{1, I::intMin3}, {1, I::intPer5}}, I::intPer5);
    QCOMPARE(m_drill->questionNotes.first().pitch().midiNumber(), 60);
    pressKey(columnC5);
    releaseKey(columnC5);
    QVERIFY(m_drill->answer.notes.isEmpty());
    QCOMPARE(m_ended->count(), 0);

    // The note is entered on the press, but the question ends on the release, so the signal count
    // is still 0 between the two. C5 to E5 is 4 semitones, a major third where 7 were asked for.
    pressKey(columnE5);
    QCOMPARE(m_drill->answer.notes.size(), 1);
    QCOMPARE(m_ended->count(), 0);
    releaseKey(columnE5);
    QCOMPARE(m_ended->count(), 1);
    QCOMPARE(m_ended->first().first().toInt(), int(TDrillForm::Answered));

    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->assessmentText,
             QStringLiteral("The interval was Perfect 5th.  You entered Major 3rd."));
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct answer - Perfect 5th"));
    QCOMPARE(page->scoreTwoBottomCaption()->text(), QStringLiteral("Your answer - Major 3rd"));
    QVERIFY(page->scoreTwoTop()->part(0) && page->scoreTwoBottom()->part(0));
}

// A wrong answer's page, shown: each staff holds its whole laid-out score,
// both notes of each interval, with no scroll bar of its own.
void TestVIntRecDrillForm::resultStavesShowEveryNote()
{
    startQuestion({{1, I::intMin3}, {1, I::intPer5}}, I::intPer5);
    pressKey(columnE5);
    releaseKey(columnE5);
    QCOMPARE(m_ended->count(), 1);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    for (TNotation *score : {page->scoreTwoTop(), page->scoreTwoBottom()}) {
        // The layout may still be settling after the window is exposed, so the vertical bar is
        // given time to go. The horizontal bar is checked only after that, without a wait.
        QTRY_VERIFY(!score->verticalScrollBar()->isVisible());
        QVERIFY(!score->horizontalScrollBar()->isVisible());
        // The score's rectangle in the viewport's own coordinates. A score that is scrolled or too
        // large reaches past the viewport, and contains() finds this even where no scroll bar
        // shows.
        const QRect laidOut(score->contentWidget()->mapTo(score->viewport(), QPoint(0, 0)),
                            score->contentWidget()->size());
        QVERIFY2(score->viewport()->rect().contains(laidOut),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(laidOut.width())
                                .arg(laidOut.height())
                                .arg(score->viewport()->width())
                                .arg(score->viewport()->height())));
    }
    const WidgetPicture picture(page, QStringLiteral("vintrec-result-wrong"));
    page->hide();
}

void TestVIntRecDrillForm::unisonNeedsTheSecondPress()
{
    // In a unison the given note is also the answer, so one press of C5 could mean either. The
    // first press is passed over as in other questions, and the second is taken as the answer.
    startQuestion({{1, I::intUnison}, {1, I::intMaj2}}, I::intUnison);
    pressKey(columnC5);
    releaseKey(columnC5);
    QVERIFY(m_drill->answer.notes.isEmpty());
    pressKey(columnC5);
    releaseKey(columnC5);
    QCOMPARE(m_ended->count(), 1);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
}

void TestVIntRecDrillForm::chosenButtonGoesWhenANoteCounts()
{
    startQuestion({{1, I::intMin3}, {1, I::intPer5}});
    QRadioButton *minorThird = m_form->answerButton(I::intMin3);
    // Clicks near the left end, where the button's round mark is. The default position is the
    // centre of the widget, and a radio button that is wider than its text need not react there.
    QTest::mouseClick(minorThird, Qt::LeftButton, {}, QPoint(5, minorThird->height() / 2));
    QVERIFY(minorThird->isChecked());
    pressKey(columnE5);
    // The press alone clears the button, before any release, so a chosen interval and a played
    // note do not stand as answers side by side.
    QVERIFY(!minorThird->isChecked());
    releaseKey(columnE5);
    QCOMPARE(m_ended->count(), 1);
    QCOMPARE(I::Type(m_drill->answer.choice), I::intNone);
    QCOMPARE(m_drill->answer.notes.size(), 1);
}

void TestVIntRecDrillForm::submitWithoutAnswerAsksForOne()
{
    startQuestion({{1, I::intMin3}, {1, I::intPer5}});
    // Has to exist before Submit is clicked, so that the box is recorded and does not wait for a
    // user.
    TMessageBoxRecorder boxes;
    QPushButton *submit = m_form->drillButtonBox()->button(TDrillButtonBox::Submit);
    QVERIFY(submit);
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("You have not selected an answer, or entered enough notes!"));
    // A refused Submit leaves the question open, so the same question can be answered below.
    QCOMPARE(m_ended->count(), 0);

    QRadioButton *fifth = m_form->answerButton(I::intPer5);
    QTest::mouseClick(fifth, Qt::LeftButton, {}, QPoint(5, fifth->height() / 2));
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(m_ended->count(), 1);
    QCOMPARE(I::Type(m_drill->answer.choice), I::intPer5);
}

void TestVIntRecDrillForm::melodyQuestionAnnouncesItsEnd()
{
    m_level.startNoteRange.fixedStart = false;
    m_level.melody = true;
    m_level.melodyEnd = true;
    TMessageBoxRecorder boxes;
    startQuestion({{1, I::intMin3}, {2, I::intPer5}});
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Identify the interval between the LAST two notes of the melody."));
    // The box speaks of "the melody" and the label of "this melody". These are two separate texts,
    // and both must name the end that is asked.
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Identify the interval between the LAST two notes of this melody."));
    QCOMPARE(m_form->instructionsLabel()->palette().color(QPalette::WindowText),
             QColor(Qt::red));

    // The same form goes on with the other end of the melody, so the label has to change its text
    // and its colour, red for the last two notes and dark green for the first two. The recorder
    // still holds the earlier box, so only the newest is read.
    m_level.melodyEnd = false;
    m_level.melodyStart = true;
    startQuestion({{1, I::intMin3}, {2, I::intPer5}});
    QCOMPARE(boxes.last().text,
             QStringLiteral("Identify the interval between the FIRST two notes of the melody."));
    QCOMPARE(m_form->instructionsLabel()->palette().color(QPalette::WindowText),
             QColor(Qt::darkGreen));
}

// Under Xvfb: the form as the student sees it, every button's text whole.
void TestVIntRecDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // Answers the player's box about the missing MIDI output.
    TMessageBoxRecorder boxes;
    startQuestion({{1, I::intMin3}, {1, I::intPer5}, {2, I::intMaj10}});
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    WidgetPicture picture(m_form.get(), QStringLiteral("vintrecdrillform"));
    QVERIFY(!picture.image().isNull());
    for (int interval : TVIntRecLevel::offeredIntervals()) {
        QRadioButton *button = m_form->answerButton(interval);
        QVERIFY(button->isVisible());
        QVERIFY2(button->width() >= button->sizeHint().width(),
                 qPrintable(button->text()));
        // The button's lower right corner is mapped into the form, since a button pushed past the
        // edge can still count as visible.
        QVERIFY(m_form->rect().contains(button->mapTo(m_form.get(), button->rect().bottomRight())));
    }
    for (QLabel *label : {m_form->instructionsLabel(),
                          m_form->findChild<QLabel *>(QStringLiteral("extraInstructions"))}) {
        QVERIFY(label->isVisible());
        // heightForWidth() gives the height the wrapped text takes at the label's present width,
        // so a label too low for its last line fails.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(label->text()));
    }
    QPushButton *submit = m_form->drillButtonBox()->button(TDrillButtonBox::Submit);
    QVERIFY(submit->isVisible() && submit->width() >= submit->sizeHint().width());
    // The instruction is drawn: ink lies in its label.
    QVERIFY(!WidgetPicture::inkBounds(picture.part(m_form->instructionsLabel()),
                                      m_form->palette().color(QPalette::Window))
                 .isNull());
}

QStringList TestVIntRecDrillForm::formAndResultTexts(const QString &language,
                                                     QStringList &faults)
{
    startQuestion({{1, I::intMin3}, {1, I::intPer5}}, I::intPer5);
    // QVERIFY returns without a value and cannot be used in a function that returns a list. An
    // empty list tells the caller that the form or the page did not come up.
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        return {};
    QStringList texts = shownTexts(*m_form);
    const WidgetPicture formPicture(m_form.get(), QStringLiteral("vintrecdrillform-") + language);
    const QString formClipped = widgetNotShownWhole(shownTextWidgets(m_form.get()));
    if (!formClipped.isEmpty())
        faults << QStringLiteral("form: ") + formClipped;
    pressKey(columnE5);
    releaseKey(columnE5);
    m_drill->assessAnswer();
    // The page has no parent, so this pointer deletes it on return, before the caller's cleanup()
    // drops the drill.
    std::unique_ptr<QWidget> page(m_drill->createResultWidget(nullptr));
    if (!page)
        return {};
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return {};
    texts << shownTexts(*page);
    const WidgetPicture pagePicture(page.get(), QStringLiteral("vintrec-result-") + language);
    const QString pageClipped = widgetNotShownWhole(shownTextWidgets(page.get()));
    if (!pageClipped.isEmpty())
        faults << QStringLiteral("result page: ") + pageClipped;
    return texts;
}

// The form and a wrong answer's result page in German and in French, with
// the program's translations: no text the English pages show is left, but
// for the few the languages share, and every label and button is shown
// whole with the longer texts.
void TestVIntRecDrillForm::formAndResultInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shared");
    // No text may be the same as in English for either language while these lists are empty.
    QTest::newRow("German") << "de_DE" << QStringList{};
    QTest::newRow("French") << "fr_FR" << QStringList{};
}

void TestVIntRecDrillForm::formAndResultInTheLanguage()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    QFETCH(QString, language);
    QFETCH(QStringList, shared);
    TMessageBoxRecorder boxes;
    QStringList faults;
    // The English pass supplies the texts to compare with. It must also be free of faults, so that
    // faults found later belong to the translated pass.
    const QStringList english = formAndResultTexts(QStringLiteral("en_US"), faults);
    QVERIFY(!english.isEmpty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The form and drill are dropped before the switch and built anew after it, so no text made in
    // the old language stays. init() also seeds again, so both passes draw the same question.
    cleanup();
    QVERIFY(switchSchoolLanguage(language));
    init();
    const QStringList translated = formAndResultTexts(language, faults);
    // English is restored before the checks below, because a failing check returns at once and
    // would leave later tests in this language. The last init() is needed too: Qt Test calls
    // cleanup() after the test, and that uses m_form.
    cleanup();
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    init();
    QVERIFY(!translated.isEmpty());
    for (const QString &text : translated) {
        if (english.contains(text) && !shared.contains(text))
            faults << QStringLiteral("in English: ") + text;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestVIntRecDrillForm)
#include "tst_vintrecdrillform.moc"
