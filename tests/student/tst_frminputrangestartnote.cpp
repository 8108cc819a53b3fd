/*
 * Works the dialog that edits a note range together with its starting note, and checks both what
 * it shows while open and what it hands back. In the tests that call execute, a callback
 * registered with onNextModal clicks, picks notes, records state and ends the dialog, and the
 * assertions follow once execute has returned. Closing the window asks for acceptance and may be
 * refused; reject ends the dialog and leaves the caller's range alone. Warnings are looked for in
 * two places, the dialog's own error label and the recorded message boxes.
 */
#include "core/helpsystem.h"
#include "data/levels/levelstartnoterange.h"
#include "data/settings/programsettings.h"
#include "editors/selectors/selectnotewidget.h"
#include "student/frminputrangestartnote.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using N = TNoteNameClass;

namespace {

// Begins with the line break, so it can be appended directly to the first sentence of a
// starting-note warning.
const QString kSuffix = QStringLiteral("\nPlease select a different starting note.");

// Clears the starting note explicitly, so a range made here has none until the test sets one
// together with fixedStart.
TLevelStartNoteRange customRange(const TPitch &bottom, const TPitch &top)
{
    TLevelStartNoteRange range;
    range.range.rangeType = TPitchRange::Custom;
    range.range.bottom = bottom;
    range.range.top = top;
    range.startNote = TPitch();
    return range;
}

// Closing the window is the one way to accept the dialog.
void closeWindow(TfrmInputRangeStartNote *dialog)
{
    dialog->close();
}

// Aims at the indicator near the left edge, because a stretched radio button ignores clicks beyond
// its indicator and text.
void clickRadio(QRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
}

} // namespace

// The range and starting-note dialog: the range kinds, the live check and
// its colours, what a close gives back and that a dialog ended otherwise
// gives nothing back.
class TestFrmInputRangeStartNote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void vocalRangeAcceptsAtOnce_data();
    void vocalRangeAcceptsAtOnce();
    void customThenFixed();
    void fixedStartBelowTheBottom();
    void randomStartDropsTheNote();
    void rangeTooNarrow_data();
    void rangeTooNarrow();
    void cancelKeepsTheRange();
    void otherKindsPassThrough_data();
    void otherKindsPassThrough();
    void helpShowsTheDialogsPage();
    void pictureOnScreen();

private:
    HelpViewerStandIn m_helpViewer;
};

void TestFrmInputRangeStartNote::initTestCase()
{
    qRegisterMetaType<TNoteName>("TNoteName");
    QVERIFY(m_helpViewer.install());
}

void TestFrmInputRangeStartNote::cleanupTestCase()
{
    THelpSystem::destroyInstance();
}

// Reaches the vocal kind in two ways. The first row opens a default-constructed range and touches
// nothing, so it also fixes that such a range opens as vocal.
void TestFrmInputRangeStartNote::vocalRangeAcceptsAtOnce_data()
{
    QTest::addColumn<bool>("clickVocal");
    QTest::newRow("opened as vocal") << false;
    QTest::newRow("custom switched to vocal") << true;
}

void TestFrmInputRangeStartNote::vocalRangeAcceptsAtOnce()
{
    QFETCH(bool, clickVocal);
    TLevelStartNoteRange range;
    if (clickVocal) {
        // Gives the switch something to discard: both ends and a fixed start are set, and the
        // pickers must nevertheless come out empty.
        range = customRange(TPitch(N::nnC, 4), TPitch(N::nnC, 4));
        range.fixedStart = true;
        range.startNote = TPitch(N::nnC, 4);
    }
    TMessageBoxRecorder boxes;
    bool disabled = false;
    bool empty = false;
    QString error;
    onNextModal<TfrmInputRangeStartNote>([&](TfrmInputRangeStartNote *dialog) {
        if (clickVocal)
            clickRadio(dialog->rangeVocal());
        // The random choice has to be set by the dialog itself, since the disabled group leaves
        // the user no way to leave the fixed start that the second row came in with.
        disabled = !dialog->rangeBottom()->isEnabled() && !dialog->rangeTop()->isEnabled()
            && !dialog->startGroup()->isEnabled() && dialog->startRandom()->isChecked()
            && dialog->rangeVocal()->isChecked();
        // The vocal kind empties the pickers here, whereas the dialog for the range alone keeps
        // its notes.
        empty = dialog->rangeBottom()->selectedNote().isNone()
            && dialog->rangeTop()->selectedNote().isNone()
            && dialog->startNote()->selectedNote().isNone();
        error = dialog->errorMessage()->text();
        closeWindow(dialog);
    });
    QVERIFY(TfrmInputRangeStartNote::execute(range, nullptr));
    QVERIFY(disabled);
    QVERIFY(empty);
    QVERIFY(error.isEmpty());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(range.range.rangeType, int(TPitchRange::Vocal));
    // The emptied state is also what is stored: no fixed start, no starting note and no ends, even
    // if the range came in with them.
    QVERIFY(!range.fixedStart);
    QVERIFY(range.startNote.isNone());
    QVERIFY(range.range.bottom.isNone());
    QVERIFY(range.range.top.isNone());
}

// Goes from the default vocal range to a custom one and then to a fixed start, checking what the
// dialog fills in at each step before the user picks anything.
void TestFrmInputRangeStartNote::customThenFixed()
{
    TLevelStartNoteRange range;
    range.semis = 7;
    range.up = true;
    TPitch shownStart;
    bool randomFirst = false;
    onNextModal<TfrmInputRangeStartNote>([&](TfrmInputRangeStartNote *dialog) {
        clickRadio(dialog->rangeCustom());
        randomFirst = dialog->startRandom()->isChecked()
            && dialog->startNote()->selectedNote().isNone() && dialog->rangeBottom()->isEnabled()
            && !dialog->startNote()->isEnabled();
        clickRadio(dialog->startFixed());
        // Read before the pick, so this is the dialog's own suggestion: C5, the middle of C4 to C6
        // with 12 semitones on either side.
        shownStart = dialog->startNote()->selectedNote();
        // F5 is the highest start that still holds the seven semitones upward: F5 plus 7 is C6,
        // exactly the top.
        pickNoteOnStaff(dialog->startNote(), N::nnF, 5);
        closeWindow(dialog);
    });
    QVERIFY(TfrmInputRangeStartNote::execute(range, nullptr));
    QVERIFY(randomFirst);
    QCOMPARE(shownStart, TPitch(N::nnC, 5));
    QCOMPARE(range.range.rangeType, int(TPitchRange::Custom));
    // The callback never touches the two range pickers, so both ends are those that the dialog put
    // in when Custom was clicked.
    QCOMPARE(range.range.bottom, TPitch(N::nnC, 4));
    QCOMPARE(range.range.top, TPitch(N::nnC, 6));
    QVERIFY(range.fixedStart);
    QCOMPARE(range.startNote, TPitch(N::nnF, 5));
    // The content span passes through.
    QCOMPARE(range.semis, 7);
}

// A3 is three semitones below the bottom C4. The dialog has to report this as soon as the note is
// picked, refuse the close with the same text in a box, and leave the caller's C5 alone when it is
// ended.
void TestFrmInputRangeStartNote::fixedStartBelowTheBottom()
{
    TLevelStartNoteRange range = customRange(TPitch(N::nnC, 4), TPitch(N::nnC, 6));
    range.fixedStart = true;
    range.startNote = TPitch(N::nnC, 5);
    TMessageBoxRecorder boxes;
    QString error;
    QColor startColour;
    bool stayedOpen = false;
    onNextModal<TfrmInputRangeStartNote>([&](TfrmInputRangeStartNote *dialog) {
        pickNoteOnStaff(dialog->startNote(), N::nnA, 3);
        // Label and colour are taken before the close, so they show the live check and not the one
        // made on closing.
        error = dialog->errorMessage()->text();
        startColour = dialog->startNote()->noteColour();
        closeWindow(dialog);
        stayedOpen = dialog->isVisible();
        // The refused close leaves the modal dialog running; without this call execute would not
        // return.
        dialog->reject();
    });
    QVERIFY(!TfrmInputRangeStartNote::execute(range, nullptr));
    const QString tooLow = "Your starting note is too LOW - it's out of range." + kSuffix;
    QCOMPARE(error, tooLow);
    QCOMPARE(startColour, QColor(Qt::red));
    QVERIFY(stayedOpen);
    // One box in all, for the pick and the refused close together.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, tooLow);
    QCOMPARE(range.startNote, TPitch(N::nnC, 5));
}

// Neither the D5 the range came in with nor the E5 picked in the dialog may survive the switch to
// a random start.
void TestFrmInputRangeStartNote::randomStartDropsTheNote()
{
    TLevelStartNoteRange range = customRange(TPitch(N::nnC, 4), TPitch(N::nnC, 6));
    range.fixedStart = true;
    range.startNote = TPitch(N::nnD, 5);
    onNextModal<TfrmInputRangeStartNote>([&](TfrmInputRangeStartNote *dialog) {
        pickNoteOnStaff(dialog->startNote(), N::nnE, 5);
        clickRadio(dialog->startRandom());
        // Moves an end after the switch, so that a further change to the range must not bring the
        // starting note back. The new top is also what shows that the close was accepted.
        pickNoteOnStaff(dialog->rangeTop(), N::nnG, 6);
        closeWindow(dialog);
    });
    QVERIFY(TfrmInputRangeStartNote::execute(range, nullptr));
    QVERIFY(!range.fixedStart);
    QVERIFY(range.startNote.isNone());
    QCOMPARE(range.range.top, TPitch(N::nnG, 6));
}

// The two rows state the required content in different ways, and the dialog answers each with its
// own instructions and warning. The texts are compared whole, so double spaces and line breaks
// count.
void TestFrmInputRangeStartNote::rangeTooNarrow_data()
{
    QTest::addColumn<bool>("intervalLimits");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("startRed");
    QTest::newRow("content span up and down")
        << false
        << "If a single note turns red, your notes are either the same, or overlapping.  If both "
           "notes go red, your range is too small for the content you have specified."
        << "Your range is not wide enough for the content that you have already selected!\nYou "
           "will need to enlarge your range, or select Vocal Range."
        << false;
    QTest::newRow("room below and above")
        << true << "If notes turn red,  your range is too small for the smallest interval required."
        << "The range is not wide enough to hold the required content." << true;
}

// Both rows open on C4 to C6, 24 semitones, which just holds 12 down and 12 up from C5. Lowering
// the top to B4 leaves 11, too few for even one of the two directions.
void TestFrmInputRangeStartNote::rangeTooNarrow()
{
    QFETCH(bool, intervalLimits);
    QFETCH(QString, instructions);
    QFETCH(QString, warning);
    QFETCH(bool, startRed);
    TLevelStartNoteRange range = customRange(TPitch(N::nnC, 4), TPitch(N::nnC, 6));
    // One row sets a limit for each direction, the other a single span with two direction flags;
    // the fields of the other way keep their defaults.
    if (intervalLimits) {
        range.intUp = 12;
        range.intDown = 12;
    } else {
        range.semis = 12;
        range.up = true;
        range.down = true;
    }
    TMessageBoxRecorder boxes;
    QString shownInstructions;
    QString error;
    QColor bottom, top, start;
    onNextModal<TfrmInputRangeStartNote>([&](TfrmInputRangeStartNote *dialog) {
        shownInstructions = dialog->rangeInstructions()->text();
        pickNoteOnStaff(dialog->rangeTop(), N::nnB, 4);
        error = dialog->errorMessage()->text();
        bottom = dialog->rangeBottom()->noteColour();
        top = dialog->rangeTop()->noteColour();
        clickRadio(dialog->startFixed());
        // G4 has 7 semitones below it and 4 above, so neither limit of 12 fits and the start must
        // turn red. The other row keeps the note the dialog chose on switching to a fixed start,
        // which must not be red.
        if (intervalLimits)
            pickNoteOnStaff(dialog->startNote(), N::nnG, 4);
        start = dialog->startNote()->noteColour();
        // This close is refused and raises the one box counted below; the reject then lets execute
        // return.
        dialog->close();
        dialog->reject();
    });
    QVERIFY(!TfrmInputRangeStartNote::execute(range, nullptr));
    QCOMPARE(shownInstructions, instructions);
    QCOMPARE(error, warning);
    QCOMPARE(bottom, QColor(Qt::red));
    QCOMPARE(top, QColor(Qt::red));
    // Compares two truth values, so one line serves both rows: red where the row expects it, any
    // other colour where it does not.
    QCOMPARE(start == QColor(Qt::red), startRed);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(range.range.top, TPitch(N::nnC, 6));
}

// Clicking Vocal empties the pickers inside the dialog, so this shows that the dialog edits its
// own state and writes to the caller's range only on acceptance.
void TestFrmInputRangeStartNote::cancelKeepsTheRange()
{
    TLevelStartNoteRange range = customRange(TPitch(N::nnC, 4), TPitch(N::nnC, 6));
    const TLevelStartNoteRange before = range;
    onNextModal<TfrmInputRangeStartNote>([](TfrmInputRangeStartNote *dialog) {
        clickRadio(dialog->rangeVocal());
        dialog->reject();
    });
    QVERIFY(!TfrmInputRangeStartNote::execute(range, nullptr));
    QCOMPARE(range.range, before.range);
    QCOMPARE(range.startNote, before.startNote);
}

// The second row comes in without ends, so what the pickers show has to be given separately from
// what the range holds.
void TestFrmInputRangeStartNote::otherKindsPassThrough_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<TPitch>("bottom");
    QTest::addColumn<TPitch>("top");
    QTest::addColumn<TPitch>("shownBottom");
    QTest::addColumn<TPitch>("shownTop");
    QTest::newRow("default range of the topic")
        << int(TPitchRange::Default) << TPitch(N::nnG, 3) << TPitch(N::nnE, 6)
        << TPitch(N::nnG, 3) << TPitch(N::nnE, 6);
    QTest::newRow("unused range without ends")
        << int(TPitchRange::Unused) << TPitch() << TPitch() << TStartNoteRange::defaultBottom()
        << TStartNoteRange::defaultTop();
}

// A range that is neither vocal nor custom keeps its kind and ends through
// OK; its start becomes random.
void TestFrmInputRangeStartNote::otherKindsPassThrough()
{
    QFETCH(int, kind);
    QFETCH(TPitch, bottom);
    QFETCH(TPitch, top);
    QFETCH(TPitch, shownBottom);
    QFETCH(TPitch, shownTop);
    TLevelStartNoteRange range;
    range.range.rangeType = kind;
    range.range.bottom = bottom;
    range.range.top = top;
    range.fixedStart = true;
    // A4 lies inside the G3 to E6 of the first row, so it is the kind of the range that drops it
    // there and not its position.
    range.startNote = TPitch(N::nnA, 4);
    TPitch bottomShown, topShown;
    bool pickersDisabled = false;
    onNextModal<TfrmInputRangeStartNote>([&](TfrmInputRangeStartNote *dialog) {
        bottomShown = dialog->rangeBottom()->selectedNote();
        topShown = dialog->rangeTop()->selectedNote();
        pickersDisabled = !dialog->rangeBottom()->isEnabled() && !dialog->startGroup()->isEnabled();
        closeWindow(dialog);
    });
    QVERIFY(TfrmInputRangeStartNote::execute(range, nullptr));
    QCOMPARE(bottomShown, shownBottom);
    QCOMPARE(topShown, shownTop);
    QVERIFY(pickersDisabled);
    QCOMPARE(range.range.rangeType, kind);
    // Compared with the ends shown, not with those passed in: a range without ends comes back with
    // the default ends filled in.
    QCOMPARE(range.range.bottom, shownBottom);
    QCOMPARE(range.range.top, shownTop);
    QVERIFY(!range.fixedStart);
    QVERIFY(range.startNote.isNone());
}

void TestFrmInputRangeStartNote::helpShowsTheDialogsPage()
{
    // Has to be set before the dialog is constructed; the second dialog below, built with the flag
    // off, already has its button hidden without having been shown.
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TfrmInputRangeStartNote dialog(nullptr);
    dialog.show();
    QCOMPARE(clickHelpFor(&dialog, m_helpViewer, "/doc/general/input_range_startnote.html"),
             QString());
    TProgramSettings::instance()->helpCollectionInstalled = false;
    const TfrmInputRangeStartNote without(nullptr);
    QVERIFY(without.findChild<QToolButton *>(QStringLiteral("btnHelp"))->isHidden());
}


// Under Xvfb, with the program's style sheet: a custom range with a fixed
// starting note shows its three staves and every text whole.
void TestFrmInputRangeStartNote::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    TLevelStartNoteRange range = customRange(TPitch(N::nnC, 4), TPitch(N::nnC, 6));
    range.fixedStart = true;
    // A fixed start puts a note on the third staff as well, which a random start would leave
    // empty.
    range.startNote = TPitch(N::nnG, 4);
    TfrmInputRangeStartNote dialog(nullptr);
    // Loads the range without execute, which would hold the test until the dialog ended.
    dialog.loadRange(range);
    dialog.show();
    // Geometry and painting are settled only once the window is exposed, so the measuring waits
    // for it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<const QWidget *> shown = shownTextWidgets(&dialog);
    shown << dialog.rangeBottom() << dialog.rangeTop() << dialog.startNote();
    QCOMPARE(widgetNotShownWhole(shown), QString());
    QVERIFY(saveScreenshot(&dialog, QStringLiteral("frminputrangestartnote")));
}

KORVEL_TEST_MAIN(TestFrmInputRangeStartNote)
#include "tst_frminputrangestartnote.moc"
