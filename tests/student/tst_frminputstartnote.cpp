#include "data/levels/levelstartnoterange.h"
#include "editors/selectors/selectnotewidget.h"
#include "student/frminputstartnote.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/notepicking.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using N = TNoteNameClass;

namespace {

// C4 to C6 with questions of a fifth upward.
TLevelStartNoteRange fifthsInTwoOctaves(bool fixedStart, const TPitch &start)
{
    TLevelStartNoteRange range;
    range.range.rangeType = TPitchRange::Custom;
    range.range.bottom = TPitch(N::nnC, 4);
    range.range.top = TPitch(N::nnC, 6);
    range.semis = 7;
    range.up = true;
    range.fixedStart = fixedStart;
    range.startNote = start;
    return range;
}

// Picks the note with the keys of the two fields, as a user would.
void click(TfrmInputStartNote *dialog, QDialogButtonBox::StandardButton button)
{
    QTest::mouseClick(dialog->buttons()->button(button), Qt::LeftButton);
}

} // namespace

// The starting-note dialog: OK keeps a suitable note only, Cancel keeps an
// existing fixed note, and the picker colours the note by the range.
class TestFrmInputStartNote : public QObject
{
    Q_OBJECT

private slots:
    void okStoresTheNote();
    void refusedNote_data();
    void refusedNote();
    void cancel_data();
    void cancel();
    void closingTheWindowChecksToo();
};

void TestFrmInputStartNote::okStoresTheNote()
{
    TLevelStartNoteRange range = fifthsInTwoOctaves(false, TPitch());
    bool shownEmpty = false;
    onNextModal<TfrmInputStartNote>([&](TfrmInputStartNote *dialog) {
        shownEmpty = dialog->selectedNote().isNone();
        pickNoteOnStaff(dialog->selectNote(), N::nnEfl, 5);
        click(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(TfrmInputStartNote::execute(range, nullptr));
    QVERIFY(shownEmpty);
    QCOMPARE(range.startNote, TPitch(N::nnEfl, 5));
}

void TestFrmInputStartNote::refusedNote_data()
{
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<TPitch>("picked");
    QTest::addColumn<QString>("warning");
    const QString suffix = "\nPlease select a different starting note.";
    QTest::newRow("empty staff") << TPitch() << TPitch() << "You must select a starting note!";
    QTest::newRow("above the top")
        << TPitch(N::nnC, 5) << TPitch(N::nnD, 6)
        << "Your starting note is too HIGH - it's out of range." + suffix;
    QTest::newRow("below the bottom")
        << TPitch(N::nnC, 5) << TPitch(N::nnB, 3)
        << "Your starting note is too LOW - it's out of range." + suffix;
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
        click(dialog, QDialogButtonBox::Ok);
        stayedOpen = dialog->isVisible();
        click(dialog, QDialogButtonBox::Cancel);
    });
    // Cancel keeps the fixed note the level had, or leaves it random.
    QCOMPARE(TfrmInputStartNote::execute(range, nullptr), !start.isNone());
    QVERIFY(stayedOpen);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, warning);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(range.startNote, start);
    if (!picked.isNone())
        QCOMPARE(colour, QColor(Qt::red));
}

void TestFrmInputStartNote::cancel_data()
{
    QTest::addColumn<bool>("fixedStart");
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<bool>("result");
    QTest::newRow("fixed note kept") << true << TPitch(N::nnD, 5) << true;
    QTest::newRow("first choice") << true << TPitch() << false;
    QTest::newRow("random start") << false << TPitch(N::nnD, 5) << false;
}

void TestFrmInputStartNote::cancel()
{
    QFETCH(bool, fixedStart);
    QFETCH(TPitch, start);
    QFETCH(bool, result);
    TLevelStartNoteRange range = fifthsInTwoOctaves(fixedStart, start);
    onNextModal<TfrmInputStartNote>([](TfrmInputStartNote *dialog) {
        pickNoteOnStaff(dialog->selectNote(), N::nnF, 4);
        click(dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(TfrmInputStartNote::execute(range, nullptr), result);
    QCOMPARE(range.startNote, start);
    QCOMPARE(range.fixedStart, fixedStart);
}

void TestFrmInputStartNote::closingTheWindowChecksToo()
{
    TLevelStartNoteRange range = fifthsInTwoOctaves(true, TPitch(N::nnC, 5));
    TMessageBoxRecorder boxes;
    bool refused = false;
    onNextModal<TfrmInputStartNote>([&](TfrmInputStartNote *dialog) {
        pickNoteOnStaff(dialog->selectNote(), N::nnA, 5);
        refused = !dialog->close();
        pickNoteOnStaff(dialog->selectNote(), N::nnA, 4);
        dialog->close();
    });
    QVERIFY(TfrmInputStartNote::execute(range, nullptr));
    QVERIFY(refused);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(range.startNote, TPitch(N::nnA, 4));
}

KORVEL_TEST_MAIN(TestFrmInputStartNote)
#include "tst_frminputstartnote.moc"
