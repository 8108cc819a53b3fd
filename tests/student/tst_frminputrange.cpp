#include "core/helpsystem.h"
#include "data/levels/levelstartnoterange.h"
#include "data/settings/programsettings.h"
#include "editors/selectors/selectnotewidget.h"
#include "student/frminputrange.h"
#include "support/formhelpbutton.h"
#include "support/helpviewerstandin.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/notepicking.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using N = TNoteNameClass;

namespace {

// Sets the kind and the two ends only; the span and its directions keep the defaults of the type
// until a test sets them. Either end may be an empty TPitch.
TLevelStartNoteRange customRange(const TPitch &bottom, const TPitch &top)
{
    TLevelStartNoteRange range;
    range.range.rangeType = TPitchRange::Custom;
    range.range.bottom = bottom;
    range.range.top = top;
    return range;
}

// Clicks near the left edge, where the indicator is. A radio button reacts only within its
// indicator and text, so the centre of a button stretched wider than its text would miss.
void clickRadio(QRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
}

} // namespace

// The range dialog of the level editors: the vocal and custom kinds, the
// checks that refuse a close and their colours, and what an accepted close
// gives back.
class TestFrmInputRange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyCustomRangeOpensOnTwoOctaves();
    void vocalRangeClosesWithoutACheck();
    void refusedCloses_data();
    void refusedCloses();
    void withoutTheVocalRangeEveryCloseIsChecked();
    void endedUnacceptedGivesNothingBack();
    void helpShowsTheDialogsPage();
    void pictureOnScreen();

private:
    HelpViewerStandIn m_helpViewer;
};

void TestFrmInputRange::initTestCase()
{
    // Makes the type known to Qt's meta-object system by name, which queued connections and signal
    // spies need to copy such an argument.
    qRegisterMetaType<TNoteName>("TNoteName");
    // A failure here keeps QTest from running the test functions at all.
    QVERIFY(m_helpViewer.install());
}

void TestFrmInputRange::cleanupTestCase()
{
    THelpSystem::destroyInstance();
}

// The range comes in as custom but without ends, so the C4 and C6 read from the pickers are the
// dialog's own choice. A plain close then writes them into the range.
void TestFrmInputRange::emptyCustomRangeOpensOnTwoOctaves()
{
    TLevelStartNoteRange range = customRange(TPitch(), TPitch());
    // Seven semitones upward fit easily into the 24 between C4 and C6, so the first close is
    // accepted.
    range.semis = 7;
    range.up = true;
    TPitch bottom;
    TPitch top;
    QString instructions;
    // The callback captures the locals by reference and runs while execute is still on the stack,
    // so they hold their values once execute has returned.
    onNextModal<TfrmInputRange>([&](TfrmInputRange *dialog) {
        bottom = dialog->bottomNote()->selectedNote();
        top = dialog->topNote()->selectedNote();
        instructions = dialog->rangeInstructions()->text();
        dialog->close();
    });
    QVERIFY(TfrmInputRange::execute(range, nullptr, true));
    QCOMPARE(bottom, TPitch(N::nnC, 4));
    QCOMPARE(top, TPitch(N::nnC, 6));
    QVERIFY(instructions.startsWith(QStringLiteral("If a single note turns red")));
    QCOMPARE(range.range.bottom, TPitch(N::nnC, 4));
    QCOMPARE(range.range.top, TPitch(N::nnC, 6));
    // The span and the starting note are carried through.
    QCOMPARE(range.semis, 7);
    QVERIFY(range.up);
}

// Vocal disables both pickers but keeps their notes; closing accepts at
// once, even with the two ends the same.
void TestFrmInputRange::vocalRangeClosesWithoutACheck()
{
    // As a custom range these equal ends would be refused with a box, so the count of zero below
    // shows that the vocal kind skips the check.
    TLevelStartNoteRange range = customRange(TPitch(N::nnE, 5), TPitch(N::nnE, 5));
    TMessageBoxRecorder boxes;
    bool disabled = false;
    onNextModal<TfrmInputRange>([&](TfrmInputRange *dialog) {
        clickRadio(dialog->rangeVocal());
        disabled = !dialog->bottomNote()->isEnabled() && !dialog->topNote()->isEnabled();
        dialog->close();
    });
    QVERIFY(TfrmInputRange::execute(range, nullptr, true));
    QVERIFY(disabled);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(range.range.rangeType, int(TPitchRange::Vocal));
    QCOMPARE(range.range.bottom, TPitch(N::nnE, 5));
}

// Each row picks only the top; the test keeps the bottom at E5. From there C6 is 8 semitones up:
// less than the 10 of one row, and less than the 14 that 7 down and 7 up need in the other.
void TestFrmInputRange::refusedCloses_data()
{
    QTest::addColumn<int>("topName");
    QTest::addColumn<int>("topOctave");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("bothWays");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("bottomRed");
    QTest::newRow("bottom equals top") << int(N::nnE) << 5 << 0 << false
                                       << "Your bottom note is the same as your top note!"
                                       << false;
    QTest::newRow("top below bottom") << int(N::nnE) << 4 << 0 << false
                                      << "Your bottom note is higher than your top note!" << false;
    // E up to C, a minor sixth, holds neither a minor seventh upward nor a
    // fifth both ways.
    QTest::newRow("narrower than a minor seventh")
        << int(N::nnC) << 6 << 10 << false
        << "Your range is not wide enough for the content that you have already selected!\n\n"
           "You will need to enlarge your range."
        << true;
    QTest::newRow("narrower than a fifth both ways")
        << int(N::nnC) << 6 << 7 << true
        << "Your range is not wide enough for the content that you have already selected!\n\n"
           "You will need to enlarge your range."
        << true;
}

// A failing range keeps the dialog open with the check's text: the top
// note red for a wrong order, both notes red for a narrow range. Moving
// the top note up to a valid range then closes it.
void TestFrmInputRange::refusedCloses()
{
    QFETCH(int, topName);
    QFETCH(int, topOctave);
    QFETCH(int, span);
    QFETCH(bool, bothWays);
    QFETCH(QString, warning);
    QFETCH(bool, bottomRed);
    // Opens with the top at E6, so the equal or lower top of the first rows comes from the pick
    // made in the dialog.
    TLevelStartNoteRange range = customRange(TPitch(N::nnE, 5), TPitch(N::nnE, 6));
    range.semis = span;
    range.up = true;
    range.down = bothWays;
    TMessageBoxRecorder boxes;
    QColor bottom;
    QColor top;
    bool stayedOpen = false;
    onNextModal<TfrmInputRange>([&](TfrmInputRange *dialog) {
        pickNoteOnStaff(dialog->topNote(), TNoteName(topName), topOctave);
        // The colours are read before the close, so the check must already have run when the note
        // was picked.
        bottom = dialog->bottomNote()->noteColour();
        top = dialog->topNote()->noteColour();
        dialog->close();
        stayedOpen = dialog->isVisible();
        // E7 lies 24 semitones above E5, more than the 14 of the most demanding row. Without an
        // accepted close execute would not return.
        pickNoteOnStaff(dialog->topNote(), N::nnE, 7);
        dialog->close();
    });
    QVERIFY(TfrmInputRange::execute(range, nullptr, true));
    QVERIFY(stayedOpen);
    // One box in all: the first close raises it and the second passes silently.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, warning);
    QCOMPARE(top, QColor(Qt::red));
    QCOMPARE(bottom, bottomRed ? QColor(Qt::red) : QColor(Qt::black));
    QCOMPARE(range.range.top, TPitch(N::nnE, 7));
}

// With false as the last argument the dialog offers no choice of kind, and a range that came in as
// vocal leaves as custom.
void TestFrmInputRange::withoutTheVocalRangeEveryCloseIsChecked()
{
    TLevelStartNoteRange range;
    range.range.rangeType = TPitchRange::Vocal;
    TMessageBoxRecorder boxes;
    bool hidden = false;
    onNextModal<TfrmInputRange>([&](TfrmInputRange *dialog) {
        hidden = dialog->rangeVocal()->isHidden() && dialog->rangeCustom()->isHidden();
        // C4 equals the bottom that the dialog shows, so this first close is refused. G5 lies
        // above it and lets the second one through.
        pickNoteOnStaff(dialog->topNote(), N::nnC, 4);
        dialog->close();
        pickNoteOnStaff(dialog->topNote(), N::nnG, 5);
        dialog->close();
    });
    QVERIFY(TfrmInputRange::execute(range, nullptr, false));
    QVERIFY(hidden);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(range.range.rangeType, int(TPitchRange::Custom));
    QCOMPARE(range.range.bottom, TPitch(N::nnC, 4));
    QCOMPARE(range.range.top, TPitch(N::nnG, 5));
}

// A dialog ended without its window's close leaves the caller's range as it
// was, however the pickers were moved.
void TestFrmInputRange::endedUnacceptedGivesNothingBack()
{
    TLevelStartNoteRange range = customRange(TPitch(N::nnE, 4), TPitch(N::nnE, 6));
    onNextModal<TfrmInputRange>([](TfrmInputRange *dialog) {
        pickNoteOnStaff(dialog->bottomNote(), N::nnG, 4);
        pickNoteOnStaff(dialog->topNote(), N::nnG, 5);
        // The kind is changed as well as both notes, so the comparisons below cover every field
        // the callback touched.
        clickRadio(dialog->rangeVocal());
        dialog->reject();
    });
    QVERIFY(!TfrmInputRange::execute(range, nullptr, true));
    QCOMPARE(range.range.rangeType, int(TPitchRange::Custom));
    QCOMPARE(range.range.bottom, TPitch(N::nnE, 4));
    QCOMPARE(range.range.top, TPitch(N::nnE, 6));
}

void TestFrmInputRange::helpShowsTheDialogsPage()
{
    // The flag is set before the dialog is constructed, because the constructor already decides
    // whether the help button is hidden.
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TfrmInputRange dialog(nullptr);
    dialog.show();
    QCOMPARE(clickHelpFor(&dialog, m_helpViewer, "/doc/general/input_range.html"), QString());
    TProgramSettings::instance()->helpCollectionInstalled = false;
    const TfrmInputRange without(nullptr);
    // isHidden reports an explicit hide, so it can be asked of a dialog that was never shown;
    // isVisible would be false there in either case.
    QVERIFY(without.findChild<QToolButton *>(QStringLiteral("btnHelp"))->isHidden());
}


// Under Xvfb, with the program's style sheet: a custom range shows its two
// staves and every text whole.
void TestFrmInputRange::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the dialog, so that it exists while the dialog is built, laid out and
    // destroyed.
    const StyleSheetInForce style;
    TfrmInputRange dialog(nullptr);
    // Fills the dialog directly; execute would block until the dialog ended and leave no chance to
    // take the picture.
    dialog.loadRange(customRange(TPitch(N::nnC, 4), TPitch(N::nnC, 6)), true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<const QWidget *> shown = shownTextWidgets(&dialog);
    shown << dialog.bottomNote() << dialog.topNote();
    QCOMPARE(widgetNotShownWhole(shown), QString());
    QVERIFY(saveScreenshot(&dialog, QStringLiteral("frminputrange")));
}

// The moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
KORVEL_TEST_MAIN(TestFrmInputRange)
#include "tst_frminputrange.moc"
