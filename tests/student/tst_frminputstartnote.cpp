/*
 * Checks the dialog that asks for a starting note within a given range. The tests that run it
 * modally register a callback with onNextModal, which picks a note on the staff and then closes or
 * rejects the dialog, and compare the result and the caller's data once the static call has
 * returned. Two such calls are covered: execute, which writes the note into the range, and
 * executeWithText, which hands it back as a music string. The help and picture tests construct the
 * dialog with a range and show it directly.
 */
#include "core/helpsystem.h"
#include "data/levels/levelstartnoterange.h"
#include "data/settings/programsettings.h"
#include "editors/selectors/selectnotewidget.h"
#include "student/frminputstartnote.h"
#include "support/messageboxrecorder.h"
#include "support/formhelpbutton.h"
#include "support/helpviewerstandin.h"
#include "support/modalwidget.h"
#include "support/notepicking.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"

#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

using N = TNoteNameClass;

namespace {

// C4 to C6 with questions of a fifth upward.
TLevelStartNoteRange fifthsInTwoOctaves(bool fixedStart, const TPitch &start)
{
    TLevelStartNoteRange range;
    range.range.rangeType = TPitchRange::Custom;
    range.range.bottom = TPitch(N::nnC, 4);
    range.range.top = TPitch(N::nnC, 6);
    // With the top at C6 and seven semitones upward, the highest start that still fits is F5.
    range.semis = 7;
    range.up = true;
    range.fixedStart = fixedStart;
    range.startNote = start;
    return range;
}

} // namespace

// The starting-note dialog: closing its window keeps a suitable note only,
// a dialog ended otherwise keeps an existing fixed note, the picker colours
// the note by the range, and the help button shows the dialog's page.
class TestFrmInputStartNote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void closingStoresTheNote();
    void refusedNote_data();
    void refusedNote();
    void endedUnaccepted_data();
    void endedUnaccepted();
    void withTextGivesTheMusicString_data();
    void withTextGivesTheMusicString();
    void helpShowsTheDialogsPage();
    void pictureOnScreen();

private:
    HelpViewerStandIn m_helpViewer;
};

void TestFrmInputStartNote::initTestCase()
{
    QVERIFY(m_helpViewer.install());
}

void TestFrmInputStartNote::cleanupTestCase()
{
    THelpSystem::destroyInstance();
}

// A range without a starting note opens on an empty staff. E flat 5 is then accepted, since seven
// semitones up from it is B flat 5, still below the top C6.
void TestFrmInputStartNote::closingStoresTheNote()
{
    TLevelStartNoteRange range = fifthsInTwoOctaves(false, TPitch());
    bool shownEmpty = false;
    onNextModal<TfrmInputStartNote>([&](TfrmInputStartNote *dialog) {
        shownEmpty = dialog->selectedNote().isNone();
        pickNoteOnStaff(dialog->selectNote(), N::nnEfl, 5);
        dialog->close();
    });
    QVERIFY(TfrmInputStartNote::execute(range, nullptr));
    QVERIFY(shownEmpty);
    QCOMPARE(range.startNote, TPitch(N::nnEfl, 5));
}

// The first column is the note the level already has, the second the one put on the staff; an
// empty second one means that nothing is picked.
void TestFrmInputStartNote::refusedNote_data()
{
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<TPitch>("picked");
    QTest::addColumn<QString>("warning");
    const QString suffix = "\nPlease select a different starting note.";
    QTest::newRow("empty staff") << TPitch() << TPitch() << "You must select a starting note!";
    // D6 is two semitones above the top C6, and the B3 of the next row one below the bottom C4.
    QTest::newRow("above the top")
        << TPitch(N::nnC, 5) << TPitch(N::nnD, 6)
        << "Your starting note is too HIGH - it's out of range." + suffix;
    QTest::newRow("below the bottom")
        << TPitch(N::nnC, 5) << TPitch(N::nnB, 3)
        << "Your starting note is too LOW - it's out of range." + suffix;
    // G5 lies inside the range, but seven semitones up from it is D6, two above the top. It is
    // refused for the questions and not for its own position.
    QTest::newRow("no room for the fifth")
        << TPitch(N::nnC, 5) << TPitch(N::nnG, 5)
        << "Your starting note is too HIGH - the questions that you've selected won't fit."
               + suffix;
}

void TestFrmInputStartNote::refusedNote()
{
    QFETCH(TPitch, start);
    QFETCH(TPitch, picked);
    QFETCH(QString, warning);
    TLevelStartNoteRange range = fifthsInTwoOctaves(true, start);
    TMessageBoxRecorder boxes;
    bool stayedOpen = false;
    QColor colour;
    onNextModal<TfrmInputStartNote>([&](TfrmInputStartNote *dialog) {
        if (!picked.isNone())
            pickNoteOnStaff(dialog->selectNote(), picked.noteName, picked.octave);
        colour = dialog->selectNote()->noteColour();
        // QWidget::close returns false when the window refuses to close, so the result is turned
        // round here. The reject that follows ends the modal run.
        stayedOpen = !dialog->close();
        dialog->reject();
    });
    // Ended unaccepted, it keeps the fixed note the level had, or leaves it
    // random.
    QCOMPARE(TfrmInputStartNote::execute(range, nullptr), !start.isNone());
    QVERIFY(stayedOpen);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, warning);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    // The refused note must not reach the range, whichever result execute gave.
    QCOMPARE(range.startNote, start);
    // On the empty staff there is no note whose colour could be judged.
    if (!picked.isNone())
        QCOMPARE(colour, QColor(Qt::red));
}

// Ending unaccepted gives true only if the start is fixed and a note exists. The other two rows
// each lack one of these conditions.
void TestFrmInputStartNote::endedUnaccepted_data()
{
    QTest::addColumn<bool>("fixedStart");
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<bool>("result");
    QTest::newRow("fixed note kept") << true << TPitch(N::nnD, 5) << true;
    QTest::newRow("first choice") << true << TPitch() << false;
    QTest::newRow("random start") << false << TPitch(N::nnD, 5) << false;
}

void TestFrmInputStartNote::endedUnaccepted()
{
    QFETCH(bool, fixedStart);
    QFETCH(TPitch, start);
    QFETCH(bool, result);
    TLevelStartNoteRange range = fifthsInTwoOctaves(fixedStart, start);
    onNextModal<TfrmInputStartNote>([](TfrmInputStartNote *dialog) {
        // F4 would be accepted on a close, as seven semitones up from it is C5. It is lost because
        // of the reject, not because of the check.
        pickNoteOnStaff(dialog->selectNote(), N::nnF, 4);
        dialog->reject();
    });
    QCOMPARE(TfrmInputStartNote::execute(range, nullptr), result);
    QCOMPARE(range.startNote, start);
    QCOMPARE(range.fixedStart, fixedStart);
}

void TestFrmInputStartNote::withTextGivesTheMusicString_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("text");
    // O4F is the string for the F4 that the test picks.
    QTest::newRow("accepted") << true << true << QStringLiteral("O4F");
    QTest::newRow("ended unaccepted") << false << false << QStringLiteral("untouched");
}

// The range handed over is a copy: only the text comes back.
void TestFrmInputStartNote::withTextGivesTheMusicString()
{
    QFETCH(bool, accept);
    const TLevelStartNoteRange range = fifthsInTwoOctaves(false, TPitch());
    // A marker value: the row that ends unaccepted expects it back, which shows that the text is
    // written only on acceptance.
    QString text = QStringLiteral("untouched");
    onNextModal<TfrmInputStartNote>([accept](TfrmInputStartNote *dialog) {
        pickNoteOnStaff(dialog->selectNote(), N::nnF, 4);
        if (accept)
            dialog->close();
        else
            dialog->reject();
    });
    // QTEST compares with the named column of the current data row, so result and text need no
    // QFETCH.
    QTEST(TfrmInputStartNote::executeWithText(range, text, nullptr), "result");
    QTEST(text, "text");
}

void TestFrmInputStartNote::helpShowsTheDialogsPage()
{
    // Set before the constructor runs, which is where the help button is hidden if the flag is
    // off.
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TfrmInputStartNote dialog(fifthsInTwoOctaves(false, TPitch()), nullptr);
    dialog.show();
    QCOMPARE(clickHelpFor(&dialog, m_helpViewer, "/doc/general/input_startnote.html"), QString());
    TProgramSettings::instance()->helpCollectionInstalled = false;
    const TfrmInputStartNote without(fifthsInTwoOctaves(false, TPitch()), nullptr);
    QVERIFY(without.findChild<QToolButton *>(QStringLiteral("btnHelp"))->isHidden());
}


// Under Xvfb, with the program's style sheet: the staff with its note and
// every text whole.
void TestFrmInputStartNote::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    // Starts with a fixed G4 so that the staff has a note to draw; seven semitones up from it is
    // D5, well inside the range.
    TfrmInputStartNote dialog(fifthsInTwoOctaves(true, TPitch(N::nnG, 4)), nullptr);
    dialog.show();
    // The widgets are measured only after the window has been exposed, when their layout is final.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<const QWidget *> shown = shownTextWidgets(&dialog);
    shown << dialog.selectNote();
    QCOMPARE(widgetNotShownWhole(shown), QString());
    QVERIFY(saveScreenshot(&dialog, QStringLiteral("frminputstartnote")));
}

KORVEL_TEST_MAIN(TestFrmInputStartNote)
#include "tst_frminputstartnote.moc"
