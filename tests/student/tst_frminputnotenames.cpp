/*
 * Drives the note-names dialog with real mouse clicks and key presses and checks the list it hands
 * back. The tests of its answers queue a handler with onNextModal and then call execute, which
 * blocks while the handler ticks boxes and presses buttons. The list passed to execute is both
 * input and output: it sets the boxes ticked on opening and is replaced only when OK is accepted.
 * Layout and appearance are checked on dialogs built directly, without a modal loop.
 */
#include "student/frminputnotenames.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"

#include <QGuiApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTest>

using N = TNoteNameClass;

// Lets the test rows carry note lists through addColumn, QFETCH and QTEST.
Q_DECLARE_METATYPE(QList<TNoteName>)

namespace {

// Clicks near the left edge, on the indicator, since a box stretched by its grid cell may not
// react at its centre. The click toggles: a box that is already ticked becomes unticked.
void tick(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
}

// Looks the button up by its standard role, so its text and position do not matter.
void clickButton(TfrmInputNoteNames *dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog->buttonBox()->button(which), Qt::LeftButton);
}

} // namespace

// The note-names dialog: which names it offers and where, what OK hands
// back in which order, and that nothing comes back unless OK accepts.
class TestFrmInputNoteNames : public QObject
{
    Q_OBJECT

private slots:
    void eachLetterHasItsColumn();
    void okGivesTheTickedNamesInOrder_data();
    void okGivesTheTickedNamesInOrder();
    void okWithNothingTickedIsRefused();
    void onlyCancelEndsWithoutAnAnswer();
    void pictureOnScreen();
};

void TestFrmInputNoteNames::eachLetterHasItsColumn()
{
    const TfrmInputNoteNames dialog({}, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Starting Note - Note Names"));
    // Without a close button in the title bar, the dialog is left through its own buttons or
    // Escape.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    // The cast gives null if the group box has another kind of layout, and the next check stops
    // the test before the grid is used.
    const auto *grid = qobject_cast<QGridLayout *>(
        dialog.findChild<QGroupBox *>(QStringLiteral("LMDGroupBox1"))->layout());
    QVERIFY(grid);
    // Text, row and column of every offered name, by value.
    const QList<std::tuple<TNoteName, QString, int, int>> offered{
        {N::nnC, "C", 0, 0},     {N::nnCsh, "C#", 1, 0}, {N::nnDfl, "Db", 1, 1},
        {N::nnD, "D", 0, 1},     {N::nnDsh, "D#", 2, 1}, {N::nnEfl, "Eb", 1, 2},
        {N::nnE, "E", 0, 2},     {N::nnF, "F", 0, 3},    {N::nnFsh, "F#", 1, 3},
        {N::nnGfl, "Gb", 1, 4},  {N::nnG, "G", 0, 4},    {N::nnGsh, "G#", 2, 4},
        {N::nnAfl, "Ab", 1, 5},  {N::nnA, "A", 0, 5},    {N::nnAsh, "A#", 2, 5},
        {N::nnBfl, "Bb", 1, 6},  {N::nnB, "B", 0, 6}};
    // Catches a box too many, which the loop would miss because it only looks up the 17 expected
    // names. Columns follow the letters from C to B, with naturals in row 0 and flats in row 1. A
    // sharp takes row 1 if its letter has no flat, as C# does, and otherwise row 2, as D# does
    // below Db.
    QCOMPARE(dialog.findChildren<QCheckBox *>().size(), offered.size());
    for (const auto &[name, text, row, column] : offered) {
        const QCheckBox *box = dialog.noteBox(name);
        QVERIFY2(box, qPrintable(text));
        QCOMPARE(box->text(), text);
        int at = grid->indexOf(const_cast<QCheckBox *>(box));
        int shownRow = -1, shownColumn = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(at, &shownRow, &shownColumn, &rowSpan, &columnSpan);
        QCOMPARE(shownRow, row);
        QCOMPARE(shownColumn, column);
    }
}

void TestFrmInputNoteNames::okGivesTheTickedNamesInOrder_data()
{
    // "given" is the list on opening, "ticked" the boxes clicked in that order, and "answer" the
    // list after OK. In the last row F and A open ticked, the click on F clears it and the click
    // on E adds it, leaving E and A.
    QTest::addColumn<QList<TNoteName>>("given");
    QTest::addColumn<QList<TNoteName>>("ticked");
    QTest::addColumn<QList<TNoteName>>("answer");
    // The answer follows the order of the names and not of the clicks: B is clicked first but
    // comes last. C# and Db are one key on a piano yet come back as two names.
    QTest::newRow("B, then C#, then Db") << QList<TNoteName>{}
                                         << QList<TNoteName>{N::nnB, N::nnCsh, N::nnDfl}
                                         << QList<TNoteName>{N::nnCsh, N::nnDfl, N::nnB};
    // E# and Cb are not offered: they open unticked and are dropped.
    QTest::newRow("names not offered") << QList<TNoteName>{N::nnEsh, N::nnG, N::nnCfl}
                                       << QList<TNoteName>{N::nnAsh}
                                       << QList<TNoteName>{N::nnG, N::nnAsh};
    // A second click unticks.
    QTest::newRow("ticked twice") << QList<TNoteName>{N::nnF, N::nnA}
                                  << QList<TNoteName>{N::nnF, N::nnE}
                                  << QList<TNoteName>{N::nnE, N::nnA};
}

void TestFrmInputNoteNames::okGivesTheTickedNamesInOrder()
{
    QFETCH(QList<TNoteName>, given);
    QFETCH(QList<TNoteName>, ticked);
    // A copy, because execute overwrites its argument and the given list is still needed for the
    // count below.
    QList<TNoteName> names = given;
    int tickedOnOpening = 0;
    onNextModal<TfrmInputNoteNames>([&](TfrmInputNoteNames *dialog) {
        // Counts before the first click, so the number reflects only what the given list ticked.
        for (const QCheckBox *box : dialog->findChildren<QCheckBox *>())
            tickedOnOpening += box->isChecked() ? 1 : 0;
        for (const TNoteName name : ticked)
            tick(dialog->noteBox(name));
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(TfrmInputNoteNames::execute(names, nullptr));
    // Names without a box cannot open ticked, so they are left out of the expected count: E#, G
    // and Cb give 1.
    QCOMPARE(tickedOnOpening, int(std::count_if(given.cbegin(), given.cend(), [](TNoteName name) {
                 return name != N::nnEsh && name != N::nnCfl;
             })));
    // Compares with the "answer" column of the current row directly, so that column needs no
    // QFETCH.
    QTEST(names, "answer");
}

void TestFrmInputNoteNames::okWithNothingTickedIsRefused()
{
    QList<TNoteName> names{N::nnD};
    TMessageBoxRecorder boxes;
    bool stayedOpen = false;
    onNextModal<TfrmInputNoteNames>([&](TfrmInputNoteNames *dialog) {
        // D opens ticked, so this click clears it and leaves nothing chosen for the first OK.
        tick(dialog->noteBox(N::nnD));
        clickButton(dialog, QDialogButtonBox::Ok);
        // Has to be read before the second OK, which ends the dialog.
        stayedOpen = dialog->isVisible();
        tick(dialog->noteBox(N::nnGfl));
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(TfrmInputNoteNames::execute(names, nullptr));
    QVERIFY(stayedOpen);
    // One warning for two presses of OK: the second press, with Gb ticked, passes silently.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You must pick some notes!"));
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    // The answer replaces the old list and does not add to it, so D is gone.
    QCOMPARE(names, QList<TNoteName>{N::nnGfl});
}

// Help leaves the dialog open; Cancel, and Escape as Cancel, end it and
// the list is left as it was.
void TestFrmInputNoteNames::onlyCancelEndsWithoutAnAnswer()
{
    QList<TNoteName> names{N::nnC, N::nnE};
    bool closedByEscape = false;
    bool openAfterHelp = false;
    onNextModal<TfrmInputNoteNames>([&](TfrmInputNoteNames *dialog) {
        // Clears C and ticks Bb, so the boxes now stand for E and Bb. Had Cancel passed them on,
        // the comparison with C and E would fail.
        tick(dialog->noteBox(N::nnC));
        tick(dialog->noteBox(N::nnBfl));
        clickButton(dialog, QDialogButtonBox::Help);
        // Read between Help and Cancel, as the dialog is gone afterwards.
        openAfterHelp = dialog->isVisible();
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!TfrmInputNoteNames::execute(names, nullptr));
    QVERIFY(openAfterHelp);
    QCOMPARE(names, (QList<TNoteName>{N::nnC, N::nnE}));
    // The list is unchanged, so this second dialog opens with C and E ticked again. Ticking Bb
    // gives Escape a change to discard.
    onNextModal<TfrmInputNoteNames>([&](TfrmInputNoteNames *dialog) {
        tick(dialog->noteBox(N::nnBfl));
        QTest::keyClick(dialog, Qt::Key_Escape);
        closedByEscape = !dialog->isVisible();
    });
    QVERIFY(!TfrmInputNoteNames::execute(names, nullptr));
    QVERIFY(closedByEscape);
    QCOMPARE(names, (QList<TNoteName>{N::nnC, N::nnE}));
}


// Under Xvfb, with the program's style sheet: every name and button whole.
void TestFrmInputNoteNames::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Created before the dialog, so that the widgets are measured with the style applied.
    const StyleSheetInForce style;
    TfrmInputNoteNames dialog({N::nnC, N::nnFsh, N::nnBfl}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Collects the widgets from the shown dialog instead of naming them, so the list need not be
    // kept up by hand.
    QList<const QWidget *> shown = shownTextWidgets(&dialog);
    QCOMPARE(widgetNotShownWhole(shown), QString());
    QVERIFY(saveScreenshot(&dialog, QStringLiteral("frminputnotenames")));
}

// The moc output is included below because the Q_OBJECT class is declared in this .cpp file.
KORVEL_TEST_MAIN(TestFrmInputNoteNames)
#include "tst_frminputnotenames.moc"
