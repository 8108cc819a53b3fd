/*
 * Fills the pages of a TResultPageMobile as a topic does and checks what they show: captions,
 * notation parts, taps, pictures, guitar chords, zoom and keys. Before each test init makes a new
 * drill and a new page that points to it, and cleanup drops them in the opposite order. A typical
 * slot picks a page with one of the show calls, fills it, presents it and reads the widgets back,
 * so the order of calls within a slot matters. The last slot lends the page to a dialog and saves
 * a picture of each page for a right and a wrong answer, on an X screen only.
 */
#include "core/base/taskresult.h"
#include "data/topics/drillhooks.h"
#include "drill/instruments/guitartab.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultdesktopform.h"
#include "student/resultpagemobile.h"
#include "support/outsiderichtext.h"
#include "support/sampledrill.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/widgetpicture.h"
#include "support/sampletopic.h"
#include "support/schoollanguage.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "theory/tapitem.h"
#include "theory/taptally.h"
#include "theory/timesigdata.h"
#include "widgets/labelwidget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The drills made by init share this one topic, so a change made to it in one test would still be
// there in the next.
TTestGlobal<SampleTopic> pagesTopic(__FILE__, 938, nullptr);

// Parses a music string into a new list. L4 and L2 set quarter and half notes, and < goes down an
// octave: "L2EG" gives the note numbers 64 and 67, and "L2<CF" gives 48 and 53.
QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// Reads the notes back out of the notation, from voice 0 alone, so that a test can compare them
// with what it put in. The part index must be below the score's part count.
QList<int> noteNumbers(const TNotation *score, int part)
{
    QList<TMidiPlayNote> events;
    score->part(part)->voiceMusicEvents(events, 0);
    QList<int> numbers;
    for (const TMidiPlayNote &event : events)
        numbers << event.noteNum;
    return numbers;
}

// The items of the pictures frame's layout, in order: "text:<text>",
// "image:<w>x<h>", "spacer:h" or "spacer:v"; "none" without a layout.
QStringList imageItems(const QFrame *frame)
{
    QLayout *layout = frame->layout();
    // A frame without a layout and a frame with an empty one give different results: "none" for
    // the first and an empty list for the second.
    if (!layout)
        return {QStringLiteral("none")};
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // A spacer has no widget. The cast passes the null pointer through, so spacers fall to the
        // last branch.
        if (auto *image = qobject_cast<TLabelWidget *>(item->widget())) {
            items << QStringLiteral("image:%1x%2")
                         .arg(image->minimumWidth())
                         .arg(image->minimumHeight());
        } else if (auto *label = qobject_cast<QLabel *>(item->widget())) {
            items << QStringLiteral("text:") + label->text();
        } else if (QSpacerItem *spacer = item->spacerItem()) {
            // Only a spacer that expands sideways and in no other direction counts as horizontal;
            // any other one is reported as vertical.
            items << (spacer->expandingDirections() == Qt::Horizontal ? QStringLiteral("spacer:h")
                                                                      : QStringLiteral("spacer:v"));
        }
    }
    return items;
}

} // namespace

// The result page's pages as a topic fills them: the title row after each
// kind of answer, the message, one-score, two-score, pictures and guitar
// chord pages, the zoom buttons and the keys that press Continue.
class TestResultPagePages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. If one of its checks fails, Qt Test runs none of them.
    void initTestCase();
    void init();
    void cleanup();
    void titleRowFollowsTheAnswer_data();
    void titleRowFollowsTheAnswer();
    void messagePageShowsTheTextAlone();
    void resultTextsShowAsTyped_data();
    void resultTextsShowAsTyped();
    void oneScorePageTakesPartsAndTaps();
    void twoScorePageParts();
    void twoScoreStretch_data();
    void twoScoreStretch();
    void smallCaptionsShrinkTheCaptionsAndIcons();
    void imagesPageOperations_data();
    void imagesPageOperations();
    void guitarSymbolsPageShowsTheAnswerOnlyWhenWrong_data();
    void guitarSymbolsPageShowsTheAnswerOnlyWhenWrong();
    void zoomOneStepWithinTheLimits_data();
    void zoomOneStepWithinTheLimits();
    void continueKeys_data();
    void continueKeys();
    void drillInformationBehindItsPassword_data();
    void drillInformationBehindItsPassword();
    void buttonsFollowALiveSwitch();
    void pictureOnScreen();

private:
    // The page is given the drill as a plain pointer, so the drill must outlive it. Members are
    // destroyed in reverse order, which is why the drill is declared first.
    std::unique_ptr<SampleDrill> m_drill;
    std::unique_ptr<TResultPageMobile> m_page;
    // Not renewed by init, so it stays the same from the data slot that takes rows from it to the
    // runs that use them.
    TOutsideRichText m_outside;
};

void TestResultPagePages::initTestCase()
{
    // Bars take their lengths from the metres of the reference tables.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    // The seed database is a local and goes when this slot ends, so the later tests rely on what
    // the load keeps in memory.
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

// Runs before each test and again before each data row, so no row sees the page another row has
// filled.
void TestResultPagePages::init()
{
    // The holder is dereferenced and its address taken, which turns it into the plain topic
    // pointer the drill expects.
    m_drill = std::make_unique<SampleDrill>(&*pagesTopic, nullptr);
    m_page = std::make_unique<TResultPageMobile>(nullptr);
    m_page->reset(m_drill.get());
    // Comes after the reset, which turns the sound back on.
    m_page->setPlayFeedbackSound(false);
    // A fixed size keeps the width checks independent of the size the page would ask for by
    // itself.
    m_page->resize(900, 700);
}

void TestResultPagePages::cleanup()
{
    // The page goes first, while the drill it points to still exists.
    m_page.reset();
    m_drill.reset();
}

void TestResultPagePages::titleRowFollowsTheAnswer_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("correct") << true << false << "Correct!" << ":/images/correcttick.png"
                             << QColor(0x66, 0xcc, 0x00);
    // The answer itself counts as not correct here, yet the row expects the same tick and the same
    // green as a correct one.
    QTest::newRow("teacher will evaluate")
        << false << true << "Teacher will evaluate" << ":/images/correcttick.png"
        << QColor(0x66, 0xcc, 0x00);
    QTest::newRow("incorrect") << false << false << "Incorrect Answer"
                               << ":/images/incorrectcross.png" << QColor(Qt::red);
}

void TestResultPagePages::titleRowFollowsTheAnswer()
{
    QFETCH(bool, correct);
    QFETCH(bool, teacher);
    QFETCH(QString, text);
    QFETCH(QString, image);
    QFETCH(QColor, colour);
    // A page presented after the opposite answer first, so that the
    // colour has to change.
    m_drill->answerCorrect = !(correct || teacher);
    // In the two green rows this first pass shows a wrong answer, and in the red row a correct
    // one. The teacher's flag is set only afterwards.
    m_page->present();
    m_drill->answerCorrect = correct;
    m_drill->evaluateAnswerLater = teacher;
    // Chosen so that the icons of the two-score page, checked further down, belong to the page on
    // show.
    m_page->showTwoScorePage();
    m_page->present();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QCOMPARE(m_page->correctText()->text(), text);
    QCOMPARE(m_page->imageTickCross()->imageName(), image);
    QVERIFY(!m_page->imageTickCross()->image().isNull());
    QCOMPARE(m_page->correctText()->palette().color(QPalette::WindowText), colour);
    // A font set in points reports a pixel size of -1, so this also checks that the size was given
    // in pixels.
    QCOMPARE(m_page->correctText()->font().pixelSize(), 36);
    QVERIFY(m_page->correctText()->font().bold());
    QCOMPARE(m_page->scoreTwoTopIcon()->imageName(), QStringLiteral(":/images/tick.png"));
    QCOMPARE(m_page->scoreTwoBottomIcon()->imageName(), QStringLiteral(":/images/cross.png"));
    // focusWidget gives the child that would take the focus within the page, so the check does not
    // need the window to be the active one.
    QCOMPARE(m_page->focusWidget(), m_page->continueButton());
}

void TestResultPagePages::messagePageShowsTheTextAlone()
{
    // A score page comes first, so that the hidden row at the bottom is the work of
    // showMessagePage and not merely the starting state.
    m_page->showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
    m_page->showMessagePage(QStringLiteral("Listen to the cadence again."), Qt::AlignCenter);
    m_page->present();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QCOMPARE(m_page->pages()->currentWidget()->objectName(), QStringLiteral("pageMessage"));
    QCOMPARE(m_page->messageText()->text(), QStringLiteral("Listen to the cadence again."));
    QCOMPARE(m_page->messageText()->alignment(), Qt::AlignCenter);
    QVERIFY(m_page->messageText()->isVisible());
    QVERIFY(m_page->pages()->currentWidget()->width() >= 500);
    // No zoom, feedback or metronome row on a page without a score.
    QVERIFY(!m_page->bottomWidget()->isVisible());
    // Hides the label only; the message page stays the current one.
    m_page->setMessageVisible(false);
    QVERIFY(!m_page->messageText()->isVisible());

    // The next question's reset empties the text.
    m_page->reset(m_drill.get());
    // The label was only hidden above and still held its text, so it is the reset that empties it.
    QVERIFY(m_page->messageText()->text().isEmpty());
}

// A result names what a school may have named in its dictionaries (a form,
// a chord, a scale): every text of the pages shows it as typed, and no
// picture it names.
void TestResultPagePages::resultTextsShowAsTyped_data()
{
    // The helper adds the rows, each with a name for the column that the test fetches.
    m_outside.addNameRows("name");
}

void TestResultPagePages::resultTextsShowAsTyped()
{
    QFETCH(QString, name);
    const QString result = QStringLiteral("The form was ") + name;
    m_page->showMessagePage(result, Qt::AlignCenter);
    m_page->present();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // A label returns its source text even when it draws it as rich text, so this comparison alone
    // would not tell the two apart. The pixels grabbed below show how the text was drawn.
    QCOMPARE(m_page->messageText()->text(), result);
    QVERIFY(!TOutsideRichText::showsRed(m_page->messageText()->grab().toImage()));

    // The same name now goes through the labels of the two-score page, in captions and in
    // messages.
    m_page->showTwoScorePage();
    m_page->setScoreTwoCaptions(name, name);
    m_page->setDrillMessage(result);
    m_page->setScoreTwoMessageBottom(result);
    m_page->present();
    // The labels are looked up by object name, and the name doubles as the failure message, so a
    // failed check tells which label it was.
    for (const char *label :
         {"scoreTwoMessage", "scoreTwoTopCaption", "scoreTwoBottomCaption", "scoreTwoMessageBottom"}) {
        auto *shown = m_page->findChild<QLabel *>(QLatin1String(label));
        QVERIFY2(shown, label);
        // By default a QLabel guesses whether its text is rich. Plain text turns the guess off,
        // and tags in a name are drawn letter for letter.
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QVERIFY2(!TOutsideRichText::showsRed(shown->grab().toImage()), label);
    }
}

void TestResultPagePages::oneScorePageTakesPartsAndTaps()
{
    // Has to be set before the page is chosen, because the page already shows this message right
    // after showOneScorePage.
    m_drill->assessmentText = QStringLiteral("Two taps were late.");
    // Shown first, since isVisible is false for any child of a hidden page and the checks on
    // hidden labels would then prove nothing.
    m_page->show();
    m_page->showOneScorePage(TTimeSigClass::ts24, 0, QStringLiteral("2"), QStringLiteral("2"));
    QVERIFY(m_page->isOneScorePageCurrent());
    QVERIFY(m_page->bottomWidget()->isVisible());
    QCOMPARE(m_page->scoreOneMessage()->text(), QStringLiteral("Two taps were late."));
    QVERIFY(!m_page->scoreOneTapCounts()->isVisible());

    TNotation *score = m_page->scoreOne();
    // Two quarters fill the first 2/4 bar and a half note the second, which is where the two
    // measures checked below come from.
    m_page->addScoreOnePart(QStringLiteral("Rhythm"), notesOf(QStringLiteral("L4CCL2C")),
                            TClefTypeClass::ctPercussion, TKeySignature(0, true), 1);
    QCOMPARE(score->partCount(), 1);
    QCOMPARE(score->part(0)->partName, QStringLiteral("Rhythm"));
    QCOMPARE(score->part(0)->staffLines, 1);
    QCOMPARE(score->part(0)->clefType, TClefTypeClass::ctPercussion);
    // Three notes in 2/4 fill two bars.
    QCOMPARE(noteNumbers(score, 0), (QList<int>{60, 60, 60}));
    QCOMPARE(score->part(0)->measureCount(), 2);

    // A copy brings the bars but not the editing.
    score->part(0)->editable = true;
    m_page->addScoreOnePartCopy(QStringLiteral("Your taps"), score->part(0));
    QCOMPARE(score->partCount(), 2);
    QCOMPARE(score->part(1)->partName, QStringLiteral("Your taps"));
    QCOMPARE(score->part(1)->measureCount(), 2);
    // The extra parentheses keep the commas of the list from splitting the arguments of the macro.
    QCOMPARE(noteNumbers(score, 1), (QList<int>{60, 60, 60}));
    QVERIFY(!score->part(1)->editable);

    TTapItem late;
    late.time = 256;
    late.result = TTapEnums::Tap_Late;
    TTapTally tally;
    // The counts are indexed by the kind of result. The test fills the tally by hand beside the
    // list of taps, so the two have to be kept in step here.
    tally.counts[TTapEnums::Tap_Late] = 1;
    // One list of taps goes to the first part; the second part stays without any.
    m_page->setScoreOneTaps({late}, tally);
    QVERIFY(m_page->scoreOneTapCounts()->isVisible());
    // The score refers to the page's own label for the counts and not to a copy of it.
    QCOMPARE(score->tapCountLabel(), m_page->scoreOneTapCounts());
    QCOMPARE(score->part(0)->taps.size(), 1);
    QVERIFY(score->part(1)->taps.isEmpty());
    // The first list goes to the part with index 1 and the second to index 0. Two taps and none
    // therefore leave two in part 1 and clear the one that part 0 held.
    m_page->setScoreOneTapsTwoParts({late, late}, {}, tally);
    QCOMPARE(score->part(1)->taps.size(), 2);
    QVERIFY(score->part(0)->taps.isEmpty());

    QVERIFY(!m_page->scoreOneMessageBottom()->isVisible());
    // The lower message shows or hides its label as soon as it is set, with no call to present in
    // between. The upper one further down is checked only after present.
    m_page->setScoreOneMessageBottom(QStringLiteral("Keep a steady beat."));
    QVERIFY(m_page->scoreOneMessageBottom()->isVisible());
    m_page->setScoreOneMessageBottom(QString());
    QVERIFY(!m_page->scoreOneMessageBottom()->isVisible());

    // An empty message takes no room once presented.
    m_page->setScoreOneMessage(QString());
    m_page->present();
    QVERIFY(!m_page->scoreOneMessage()->isVisible());
    m_page->showTwoScorePage();
    QVERIFY(!m_page->isOneScorePageCurrent());
}

void TestResultPagePages::twoScorePageParts()
{
    m_page->show();
    m_page->showTwoScorePage();
    QVERIFY(m_page->bottomWidget()->isVisible());
    // The pointers stay in use to the end of this test, since showing the page again empties the
    // two scores but does not replace them.
    TNotation *top = m_page->scoreTwoTop();
    TNotation *bottom = m_page->scoreTwoBottom();
    // The notes come in the order upper treble, upper bass, lower treble, lower bass. Hence part 0
    // of the upper score reads 64 and 67, and part 1 of the lower one 48 and 53.
    m_page->fillTwoScoresTwoParts(notesOf(QStringLiteral("L2EG")), notesOf(QStringLiteral("L2<CC")),
                                  notesOf(QStringLiteral("L2EA")), notesOf(QStringLiteral("L2<CF")),
                                  TKeySignature(0, true), TTimeSigClass::ts44);
    for (TNotation *score : {top, bottom}) {
        QCOMPARE(score->partCount(), 2);
        QCOMPARE(score->part(0)->clefType, TClefTypeClass::ctTreble);
        QCOMPARE(score->part(1)->clefType, TClefTypeClass::ctBass);
        // The cast lets QCOMPARE print both values as numbers if they differ.
        QCOMPARE(int(score->justified), int(TNotationJustification::SingleMiddle));
    }
    QCOMPARE(noteNumbers(top, 0), (QList<int>{64, 67}));
    QCOMPARE(noteNumbers(bottom, 1), (QList<int>{48, 53}));

    // A further part: its clef from the notes, or one line for percussion.
    m_page->addTwoScorePart(true, notesOf(QStringLiteral("L4<<CDEF")), TClefTypeClass::ctNone,
                            TKeySignature(0, true));
    // True stands for the upper score. The notes lie two octaves down and begin at 60 - 24 = 36,
    // so with no clef given the part gets the bass clef.
    QCOMPARE(top->partCount(), 3);
    QCOMPARE(top->part(2)->clefType, TClefTypeClass::ctBass);
    QCOMPARE(top->part(2)->staffLines, 5);
    QVERIFY(!top->part(2)->timeSigDraw);
    // The further part also moves the score from the SingleMiddle layout to Single.
    QCOMPARE(int(top->justified), int(TNotationJustification::Single));
    // False stands for the lower score, which still has two parts at this point, so the new one
    // gets index 2 here as well.
    m_page->addTwoScorePart(false, notesOf(QStringLiteral("L4CCCC")), TClefTypeClass::ctPercussion,
                            TKeySignature(0, true));
    QCOMPARE(bottom->part(2)->staffLines, 1);
    QCOMPARE(bottom->partCount(), 3);

    // Showing the page again starts from empty scores.
    m_page->showTwoScorePage();
    QCOMPARE(top->partCount(), 0);
    QCOMPARE(bottom->partCount(), 0);
}

void TestResultPagePages::twoScoreStretch_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // Kind 1 gives the upper score twice the share of the lower one, and kind 2 the other way
    // round.
    QTest::newRow("upper larger") << 1 << 2 << 1;
    QTest::newRow("lower larger") << 2 << 1 << 2;
    QTest::newRow("as they need") << 0 << 0 << 0;
    // A number outside the known kinds is treated as 0: neither score is stretched.
    QTest::newRow("unknown kind") << 7 << 0 << 0;
}

void TestResultPagePages::twoScoreStretch()
{
    QFETCH(int, kind);
    QFETCH(int, top);
    QFETCH(int, bottom);
    // From a stretch already set, so that every kind has to change it.
    m_page->setScoreTwoStretch(kind == 1 ? 2 : 1);
    // Kind 1 starts from the 1 to 2 shares of kind 2, and the others start from 2 to 1. A call
    // that did nothing would therefore fail in every row.
    m_page->setScoreTwoStretch(kind);
    // Both scores have to sit directly in one box layout of their parent, since the stretch
    // belongs to the layout and not to the score.
    auto *layout = qobject_cast<QBoxLayout *>(m_page->scoreTwoTop()->parentWidget()->layout());
    QVERIFY(layout);
    // indexOf gives -1 for a widget that is not directly in the layout, and the stretch at -1 is
    // -1, which no row expects.
    QCOMPARE(layout->stretch(layout->indexOf(m_page->scoreTwoTop())), top);
    QCOMPARE(layout->stretch(layout->indexOf(m_page->scoreTwoBottom())), bottom);
}

void TestResultPagePages::smallCaptionsShrinkTheCaptionsAndIcons()
{
    m_page->show();
    m_page->showTwoScorePage();
    // Records the large size first, so that the 16 below is known to be a change.
    QCOMPARE(m_page->scoreTwoTopCaption()->font().pixelSize(), 24);
    // The flag is followed by present before anything is read, and the fonts and icons are checked
    // only after that.
    m_page->setScoreTwoCaptionsSmall(true);
    m_page->present();
    QCOMPARE(m_page->property("scoreTwoCaptionSmall").toBool(), true);
    QCOMPARE(m_page->scoreTwoTopCaption()->font().pixelSize(), 16);
    QCOMPARE(m_page->scoreTwoTopIcon()->imageName(), QStringLiteral(":/images/tick_small.png"));
    QCOMPARE(m_page->scoreTwoBottomIcon()->imageName(),
             QStringLiteral(":/images/cross_small.png"));
    QVERIFY(!m_page->scoreTwoBottomIcon()->image().isNull());

    // Showing the page again, or the next question, brings the large ones.
    m_page->showTwoScorePage();
    // showTwoScorePage takes the small setting back; the size and the icon are read after the page
    // has been presented again.
    m_page->present();
    QCOMPARE(m_page->scoreTwoTopCaption()->font().pixelSize(), 24);
    QCOMPARE(m_page->scoreTwoTopIcon()->imageName(), QStringLiteral(":/images/tick.png"));
    m_page->setScoreTwoCaptionsVisible(false);
    QVERIFY(!m_page->scoreTwoTopCaption()->isVisible());
    QVERIFY(!m_page->scoreTwoBottomCaption()->isVisible());
    // One reset undoes both settings: the captions that were just hidden are visible again, and
    // the small flag is off.
    m_page->reset(m_drill.get());
    QVERIFY(m_page->scoreTwoTopCaption()->isVisible());
    QCOMPARE(m_page->property("scoreTwoCaptionSmall").toBool(), false);
}

void TestResultPagePages::imagesPageOperations_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("direction");

    // Operations: "h" and "v" layouts, "t:<text>", "i:<caption>" a 40 x 30
    // picture of device pixel ratio 2, "sh" and "sv" spacers, "clear" the
    // page shown again.
    QTest::newRow("nothing laid out yet") << QStringList{"t:Cadence"} << QStringList{"none"} << -1;
    // The picture has 40 x 30 device pixels at ratio 2, which makes 20 x 15 in the layout. A
    // caption becomes a text item of its own before the picture.
    QTest::newRow("vertical: captioned picture")
        << QStringList{"v", "i:Perfect cadence"}
        << QStringList{"text:Perfect cadence", "image:20x15"} << int(QBoxLayout::TopToBottom);
    // The pictures have empty captions, which add no text items, so three operations give three
    // items and not five.
    QTest::newRow("horizontal: pictures side by side")
        << QStringList{"h", "i:", "sh", "i:"}
        << QStringList{"image:20x15", "spacer:h", "image:20x15"} << int(QBoxLayout::LeftToRight);
    QTest::newRow("empty text adds nothing")
        << QStringList{"v", "t:", "t:Bar 3", "sv"} << QStringList{"text:Bar 3", "spacer:v"}
        << int(QBoxLayout::TopToBottom);
    // The expected list is empty and not "none", because the second layout exists but holds
    // nothing. The text went with the first layout.
    QTest::newRow("a new layout starts empty")
        << QStringList{"v", "t:Bar 3", "h"} << QStringList{} << int(QBoxLayout::LeftToRight);
    // Showing the page again removes the layout itself and not just its items, so the result is
    // "none".
    QTest::newRow("showing the page empties it")
        << QStringList{"v", "i:Perfect cadence", "clear"} << QStringList{"none"} << -1;
}

void TestResultPagePages::imagesPageOperations()
{
    QFETCH(QStringList, operations);
    QFETCH(QStringList, items);
    QFETCH(int, direction);
    QPixmap picture(40, 30);
    picture.fill(Qt::darkBlue);
    // Sets only how the pixels are to be read. The pixmap keeps its 40 x 30 pixels, while its size
    // in the layout is halved.
    picture.setDevicePixelRatio(2);
    m_page->show();
    // The score page shows the row at the bottom, so the check near the end proves that the
    // pictures page hides it.
    m_page->showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
    m_page->showImagesPage();
    for (const QString &operation : operations) {
        // The whole names are matched exactly and the other operations by a prefix of two
        // characters, which mid(2) drops. "i:" alone therefore passes an empty caption.
        if (operation == QLatin1String("h"))
            m_page->setImagesLayoutHorizontal();
        else if (operation == QLatin1String("v"))
            m_page->setImagesLayoutVertical();
        else if (operation.startsWith(QLatin1String("t:")))
            m_page->addImageText(operation.mid(2), Qt::AlignLeft);
        else if (operation.startsWith(QLatin1String("i:")))
            m_page->addImage(picture, operation.mid(2));
        else if (operation == QLatin1String("sh"))
            m_page->addImagesSpacerHorizontal();
        else if (operation == QLatin1String("sv"))
            m_page->addImagesSpacerVertical();
        else if (operation == QLatin1String("clear"))
            m_page->showImagesPage();
    }
    QFrame *frame = m_page->imagesFrame();
    QCOMPARE(frame->objectName(), QStringLiteral("pageImagesFrame"));
    QCOMPARE(m_page->pages()->currentWidget()->objectName(), QStringLiteral("pageImages"));
    QCOMPARE(imageItems(frame), items);
    // Without a layout there is no direction to compare, so the -1 in the rows that expect "none"
    // is never read.
    if (auto *layout = qobject_cast<QBoxLayout *>(frame->layout()))
        QCOMPARE(int(layout->direction()), direction);
    QVERIFY(!m_page->bottomWidget()->isVisible());
    // Nothing but the layout's own items stays in the frame.
    int widgets = 0;
    // A widget left over from an earlier layout would still be a child of the frame without being
    // in the current layout, so the two counts are compared. After "v", "t:Bar 3", "h" both must
    // be 0. A frame without a layout ends the loop at once.
    for (int i = 0; frame->layout() && i < frame->layout()->count(); ++i)
        widgets += frame->layout()->itemAt(i)->widget() ? 1 : 0;
    QCOMPARE(frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(),
             widgets);
}

void TestResultPagePages::guitarSymbolsPageShowsTheAnswerOnlyWhenWrong_data()
{
    QTest::addColumn<bool>("correct");
    QTest::newRow("correct") << true;
    QTest::newRow("wrong") << false;
}

void TestResultPagePages::guitarSymbolsPageShowsTheAnswerOnlyWhenWrong()
{
    QFETCH(bool, correct);
    m_drill->answerCorrect = correct;
    // The lists run from the first string onwards: index 1 is the B string and index 2 the G
    // string, as the checks below show. C major thus has P1 on the B string, and A minor has P2 on
    // the G string.
    const QStringList cMajor{"O", "P1", "O", "P2", "P3", "U"};
    const QStringList aMinor{"O", "P1", "P2", "P2", "O", "U"};
    m_page->show();
    // A page with a visible row at the bottom comes first, so that hiding the row is the work of
    // the guitar page.
    m_page->showTwoScorePage();
    m_page->showGuitarSymbolsPage(QStringLiteral("C major"), cMajor, QStringLiteral("A minor"),
                                  aMinor);
    m_page->present();
    QCOMPARE(m_page->pages()->currentWidget()->objectName(), QStringLiteral("pageGuiSym"));
    const auto *correctLabel = m_page->findChild<QLabel *>(QStringLiteral("guitabCorrectLabel"));
    const auto *answerLabel = m_page->findChild<QLabel *>(QStringLiteral("guitabYourAnswerLabel"));
    QVERIFY(correctLabel && answerLabel);
    QCOMPARE(correctLabel->text(), QStringLiteral("C major"));
    QCOMPARE(m_page->guitabCorrect()->string2B(), QStringLiteral("P1"));
    QVERIFY(m_page->guitabCorrect()->isVisible());
    // The second diagram is there to show where an answer went wrong, so it is visible only when
    // the answer was.
    QCOMPARE(m_page->guitabYourAnswer()->isVisible(), !correct);
    QCOMPARE(answerLabel->isVisible(), !correct);
    QCOMPARE(answerLabel->text(), correct ? QString() : QStringLiteral("A minor"));
    // After a correct answer the second diagram is left empty as well as hidden, although the call
    // passed in its label and its strings.
    QCOMPARE(m_page->guitabYourAnswer()->string3G(), correct ? QString() : QStringLiteral("P2"));
    QVERIFY(!m_page->bottomWidget()->isVisible());
}

void TestResultPagePages::zoomOneStepWithinTheLimits_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The steps are uneven: from 100 one step in leads to 110 and one step out to 88, while 250
    // goes straight to 310. At 310 and at 32 a further step changes nothing.
    QTest::newRow("one score in") << "one" << true << 100 << 110;
    QTest::newRow("one score out") << "one" << false << 100 << 88;
    QTest::newRow("one score at the top") << "one" << true << 310 << 310;
    QTest::newRow("one score at the bottom") << "one" << false << 32 << 32;
    QTest::newRow("two scores in") << "two" << true << 250 << 310;
    QTest::newRow("two scores out") << "two" << false << 37 << 32;
    // The pages without a score expect the zoom to stay as it was, whichever button is pressed.
    QTest::newRow("message page") << "message" << true << 100 << 100;
    QTest::newRow("pictures page") << "images" << false << 100 << 100;
    QTest::newRow("guitar page") << "guitar" << true << 100 << 100;
    QTest::newRow("custom page") << "custom" << true << 100 << 100;
}

void TestResultPagePages::zoomOneStepWithinTheLimits()
{
    QFETCH(QString, page);
    QFETCH(bool, in);
    QFETCH(int, from);
    QFETCH(int, to);
    m_page->show();
    // Pages other than the one-score page start from the two-score page, which shows the zoom
    // buttons, so those without a score have to hide them again.
    if (page == QLatin1String("one"))
        m_page->showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
    else
        m_page->showTwoScorePage();
    if (page == QLatin1String("message"))
        m_page->showMessagePage(QStringLiteral("Well done."), Qt::AlignLeft);
    else if (page == QLatin1String("images"))
        m_page->showImagesPage();
    else if (page == QLatin1String("guitar"))
        m_page->showGuitarSymbolsPage(QString(), {}, QString(), {});
    else if (page == QLatin1String("custom"))
        m_page->showCustomPage(new QLabel(QStringLiteral("topic page")), QString());
    // All three scores start from the same zoom and all three are compared, so a button that also
    // moved the score of a page not on show would fail the test.
    const QList<TNotation *> scores{m_page->scoreOne(), m_page->scoreTwoTop(),
                                    m_page->scoreTwoBottom()};
    for (TNotation *score : scores)
        score->setZoom(from);
    const char *button = in ? "btnZoomInNotation" : "btnZoomOutNotation";
    // click() works on a hidden button too, so the rows without a score still reach whatever the
    // button does.
    m_page->findChild<QToolButton *>(QLatin1String(button))->click();
    const bool one = page == QLatin1String("one");
    const bool two = page == QLatin1String("two");
    QCOMPARE(scores[0]->zoomPercent(), one ? to : from);
    QCOMPARE(scores[1]->zoomPercent(), two ? to : from);
    QCOMPARE(scores[2]->zoomPercent(), two ? to : from);
    // The buttons may be seen only where they have a score to act on.
    QCOMPARE(m_page->findChild<QToolButton *>(QLatin1String(button))->isVisible(), one || two);
}

void TestResultPagePages::continueKeys_data()
{
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("finishes");
    QTest::newRow("space") << false << int(Qt::Key_Space) << 1;
    // Only the space bar is held back when it is reserved; the two rows below expect Return and Y
    // to go on pressing Continue.
    QTest::newRow("space reserved") << true << int(Qt::Key_Space) << 0;
    QTest::newRow("return, space reserved") << true << int(Qt::Key_Return) << 1;
    QTest::newRow("Y, space reserved") << true << int(Qt::Key_Y) << 1;
}

void TestResultPagePages::continueKeys()
{
    QFETCH(bool, reserved);
    QFETCH(int, key);
    QFETCH(int, finishes);
    // Set after the reset in init, because a reset clears it, as the end of this test checks.
    m_page->setSpaceBarReserved(reserved);
    m_page->showMessagePage(QStringLiteral("Well done."), Qt::AlignLeft);
    m_page->present();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Qt matches the shortcuts of a window only while that window is active, so being exposed is
    // not enough here.
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    // Created before the key is typed, so that no signal can slip by.
    QSignalSpy finished(m_page.get(), &TResultPageMobile::finished);
    // Typed on the window, with Continue in focus, as the keyboard does.
    m_page->continueButton()->setFocus();
    QTest::keyClick(m_page->windowHandle(), Qt::Key(key));
    // A shortcut presses the button a moment later, as the eye can see.
    QTRY_COMPARE(finished.count(), finishes);
    // The argument is read only in the rows that expect a signal, since an empty spy has no first
    // entry. It is 1 when the page ends through Continue.
    if (finishes)
        QCOMPARE(finished.first().first().toInt(), 1);
    // The next question's reset gives the space bar back.
    m_page->reset(m_drill.get());
    QVERIFY(!m_page->spaceBarReserved());
}

void TestResultPagePages::drillInformationBehindItsPassword_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("shown");
    // The column holds an int, so the modifiers are cast here and turned back into flags when the
    // key is sent.
    const int both = int(Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("right password") << true << both << QStringList{"C major"};
    QTest::newRow("wrong password") << false << both << QStringList{};
    // The password would be right, yet Control and F12 without Shift must not bring up the text.
    QTest::newRow("without shift") << true << int(Qt::ControlModifier) << QStringList{};
}

void TestResultPagePages::drillInformationBehindItsPassword()
{
    QFETCH(bool, password);
    QFETCH(int, modifiers);
    QFETCH(QStringList, shown);
    // Lambdas can use static locals without a capture, which is how the hooks reach these two.
    // Statics keep their values from one row to the next, so both are set again for each row.
    static bool passwordRight = false;
    static QStringList texts;
    passwordRight = password;
    texts.clear();
    // Starts from the hooks already installed, so that those not replaced here stay as they are.
    TDrillHooks hooks = TDrillHooks::installed();
    hooks.askDrillInformationPassword = [](QWidget *) { return passwordRight; };
    hooks.showInformation = [](QWidget *, const QString &, const QString &text) {
        texts << text;
    };
    // Gives back the hooks that were in force before, to be installed again below.
    const TDrillHooks before = TDrillHooks::install(hooks);
    // This is the text the information hook is expected to receive.
    m_drill->correctAnswer = QStringLiteral("C major");
    m_page->show();
    QTest::keyClick(m_page.get(), Qt::Key_F12, Qt::KeyboardModifiers(modifiers));
    // The hooks are put back before the comparison, because a failed QCOMPARE leaves the slot at
    // once and would skip anything after it.
    TDrillHooks::install(before);
    QCOMPARE(texts, shown);
}

// The page lives on from one result to the next: a switch of language
// reaches its own buttons and boxes.
void TestResultPagePages::buttonsFollowALiveSwitch()
{
    auto *playQuestion = m_page->findChild<QPushButton *>(QStringLiteral("btnPlayQuestion"));
    auto *showMessage = m_page->findChild<QCheckBox *>(QStringLiteral("showMessageForCorrect"));
    QVERIFY(playQuestion && showMessage);
    QCOMPARE(playQuestion->text(), QStringLiteral("Play question"));
    // The guard brings English back on every way out of the slot, a failed check included. The
    // other tests compare English captions.
    const auto english = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    // Runs the event loop until the caption has changed, which gives a queued change of language
    // time to arrive. The two checks that follow rely on that wait.
    QTRY_COMPARE(playQuestion->text(), QStringLiteral("Frage abspielen"));
    QCOMPARE(showMessage->text(), QStringLiteral("Meldung bei richtigen Antworten anzeigen"));
    // The ampersand is part of the button's text and marks the W as its shortcut key.
    QCOMPARE(m_page->continueButton()->text(), QStringLiteral("&Weiter"));
}

void TestResultPagePages::pictureOnScreen()
{
    // The window is kept inside its screen, which offscreen is smaller
    // than the result window of a score.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    StyleSheetInForce style;
    QDir folder(QCoreApplication::applicationDirPath());
    // The pictures go into a folder beside the one that holds the executable, not into it.
    folder.cdUp();
    // Succeeds as well when the folder is already there from an earlier run.
    QVERIFY(folder.mkpath(QStringLiteral("screenshots")));
    // The page as the question runner shows it: in its dialog, whose polish
    // gives the page's buttons their images. The page leaves the dialog
    // before the dialog goes.
    TResultDesktopForm dialog(m_page.get(), false, nullptr);
    // Declared after the dialog, so it runs before the dialog is destroyed. A page that was still
    // a child would be deleted by the dialog and then a second time by m_page.
    const auto leaveDialog = qScopeGuard([this] {
        m_page->hide();
        m_page->setParent(nullptr);
    });
    // Polishing would otherwise wait until the dialog is first shown.
    dialog.ensurePolished();
    // Lightness below which a pixel counts as ink.
    constexpr int darkInk = 100;
    // Each name picks a branch below and goes into the file name. The last one has no test of its
    // own and falls to the final branch.
    const QStringList pageNames{"message", "onescore", "twoscore", "images", "guitar", "custom"};
    for (const QString &name : pageNames) {
        // Six pages with two outcomes each make twelve pictures.
        for (const bool correct : {true, false}) {
            m_drill->answerCorrect = correct;
            m_drill->assessmentText = correct ? QString() : QStringLiteral("The third is minor.");
            // One page serves all the rounds, so the reset has to clear what the last round put
            // in. It also turns the sound back on, which is why the next line follows it.
            m_page->reset(m_drill.get());
            m_page->setPlayFeedbackSound(false);
            // Collects the widgets that must be fully visible. The title and Continue belong to
            // every page; each branch adds its own and leaves out what a correct answer hides.
            QList<const QWidget *> whole{m_page->correctText(), m_page->continueButton()};
            if (name == QLatin1String("message")) {
                m_page->showMessagePage(correct ? QStringLiteral("Every chord was right.")
                                                : QStringLiteral("The second chord was a "
                                                                 "dominant seventh."),
                                        Qt::AlignLeft | Qt::AlignVCenter);
                whole << m_page->messageText();
            } else if (name == QLatin1String("onescore")) {
                m_page->showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
                // Seven notes fill two 4/4 bars: two quarters and a half, then four quarters. The
                // tally below counts 7 to match, though only one tap is handed to the score.
                m_page->addScoreOnePart(QString(), notesOf(QStringLiteral("L4CCL2CL4CCCC")),
                                        TClefTypeClass::ctPercussion, TKeySignature(0, true), 1);
                TTapTally tally;
                TTapItem tap;
                tap.result = correct ? TTapEnums::Tap_OnTime : TTapEnums::Tap_Late;
                tally.counts[tap.result] = 7;
                m_page->setScoreOneTaps({tap}, tally);
                whole << m_page->scoreOne() << m_page->scoreOneTapCounts();
            } else if (name == QLatin1String("twoscore")) {
                // In a wrong answer the lower score holds C, D# and G, whose minor third fits the
                // assessment text set above.
                m_page->showTwoScorePage();
                // As the drills fill it: one block chord a score, which the
                // page's one-bar layout centres in the bar.
                m_page->fillTwoScores(asBlockChord(notesOf(QStringLiteral("L4CEG"))),
                                      asBlockChord(notesOf(correct ? QStringLiteral("L4CEG")
                                                                   : QStringLiteral("L4CD#G"))),
                                      TKeySignature(0, true), TClefTypeClass::ctNone,
                                      TTimeSigClass::ts44);
                // After a correct answer the lower score is hidden, so it joins the list of
                // widgets to check only when the answer was wrong.
                m_page->setScoreTwoBottomVisible(!correct);
                const QList<TMidiPlayNote> notes = notesOf(QStringLiteral("L4CEG"));
                m_page->setPlayEventLists(&notes, &notes, &notes);
                whole << m_page->scoreTwoTop() << m_page->scoreTwoTopCaption();
                if (!correct)
                    whole << m_page->scoreTwoBottom() << m_page->scoreTwoBottomCaption();
            } else if (name == QLatin1String("images")) {
                m_page->showImagesPage();
                // The layout has to be set before anything is added: without one, an added text
                // has nowhere to go, as the first row of the pictures test shows.
                m_page->setImagesLayoutVertical();
                m_page->addImageText(correct ? QStringLiteral("You heard a perfect cadence.")
                                             : QStringLiteral("You answered: plagal cadence."),
                                     Qt::AlignCenter);
                m_page->addImage(QPixmap(QStringLiteral(":/images/correcttick.png")),
                                 QStringLiteral("Perfect cadence"));
                // The spacer at the end takes up the spare height, so that the text and the
                // picture stay together at the top.
                m_page->addImagesSpacerVertical();
                whole << m_page->imagesFrame();
            } else if (name == QLatin1String("guitar")) {
                m_page->showGuitarSymbolsPage(
                    QStringLiteral("Correct answer: C major"), {"O", "P1", "O", "P2", "P3", "U"},
                    QStringLiteral("Your answer: A minor"), {"O", "P1", "P2", "P2", "O", "U"});
                whole << m_page->guitabCorrect();
                if (!correct)
                    whole << m_page->guitabYourAnswer();
            } else {
                // Kept in a variable because the same label is added to the list of widgets to
                // check.
                auto *topicPage = new QLabel(QStringLiteral("The topic's own page of results."));
                m_page->showCustomPage(topicPage, QString());
                whole << topicPage;
            }
            m_page->present();
            // Sized only now, since the hint depends on what the page holds. expandedTo takes the
            // larger value in each direction: a hint of 700 x 800 would give 900 x 800.
            dialog.resize(dialog.sizeHint().expandedTo(QSize(900, 640)));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QString file = QStringLiteral("resultpage-%1-%2")
                                     .arg(name, correct ? QStringLiteral("correct")
                                                        : QStringLiteral("wrong"));
            // Pictures the page alone, without the dialog around it.
            WidgetPicture picture(m_page.get(), file);
            // Saved before the checks on the picture, so that a round that fails there still
            // leaves its file to look at.
            QVERIFY(picture.image().save(folder.filePath(QStringLiteral("screenshots/") + file
                                                         + QStringLiteral(".png"))));
            const QString notWhole = widgetNotShownWhole(whole);
            // The file name in the message tells which of the twelve rounds failed.
            QVERIFY2(notWhole.isEmpty(), qPrintable(file + QStringLiteral(": ") + notWhole));
            // The title's tick or cross is drawn in its colour.
            const QImage mark = picture.part(m_page->imageTickCross());
            // The red of the cross is 0xe0, 0, 0 and not the pure red that the title text has, so
            // the two colours cannot stand in for each other.
            QVERIFY2(WidgetPicture::shows(mark, correct ? QColor(0x66, 0xcc, 0x00)
                                                        : QColor(0xe0, 0x00, 0x00)),
                     qPrintable(file));
            // The score pages' zoom buttons show their images: dark ink
            // inside the button, where a blank one is all light face.
            for (const char *zoom : {"btnZoomInNotation", "btnZoomOutNotation"}) {
                const auto *button = m_page->findChild<QToolButton *>(QLatin1String(zoom));
                QVERIFY(button);
                // Passes over pages without a score, which hide these buttons. isVisibleTo asks
                // about the button within the page and leaves the state of the window aside.
                if (!button->isVisibleTo(m_page.get()))
                    continue;
                // Takes three pixels off each side, so that a dark frame around the button does
                // not count as ink: a button of 24 x 24 is measured over 18 x 18.
                const QRect inside = button->rect().adjusted(3, 3, -3, -3);
                QVERIFY2(WidgetPicture::darkest(picture.part(button, inside)) < darkInk,
                         qPrintable(file + QLatin1Char(' ') + QLatin1String(zoom)));
            }
            // Hidden so that the next round shows the dialog anew and waits for it to be exposed
            // with its new content.
            dialog.hide();
        }
    }
}

KORVEL_TEST_MAIN(TestResultPagePages)
#include "tst_resultpagepages.moc"
