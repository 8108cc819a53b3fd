#include "editors/selectors/selectnotewidget.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using N = TNoteNameClass;
using C = TClefTypeClass;


namespace {

TStartNoteRange rangeOf(const TPitch &bottom, const TPitch &top, const TPitch &start)
{
    TStartNoteRange range;
    range.range.bottom = bottom;
    range.range.top = top;
    range.startNote = start;
    return range;
}

} // namespace

// The note picker of the range dialogs: the note it shows, the clef it
// chooses, its colour by the range check, and the user's changes.
class TestSelectNoteWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheStartingNote_data();
    void showsTheStartingNote();
    void automaticClef_data();
    void automaticClef();
    void autoColourFollowsTheRange();
    void unchangedEndDoesNotRecolour();
    void userChangeEmitsTheNote();
};

void TestSelectNoteWidget::initTestCase()
{
    qRegisterMetaType<TNoteName>("TNoteName");
}

void TestSelectNoteWidget::showsTheStartingNote_data()
{
    QTest::addColumn<TPitch>("start");
    QTest::newRow("no note") << TPitch();
    QTest::newRow("middle C") << TPitch(N::nnC, 5);
    QTest::newRow("double sharp") << TPitch(N::nnFshsh, 3);
    QTest::newRow("flat") << TPitch(N::nnBfl, 7);
}

void TestSelectNoteWidget::showsTheStartingNote()
{
    QFETCH(TPitch, start);
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(TPitch(N::nnC, 4), TPitch(N::nnC, 6), start), C::ctNone);
    QCOMPARE(picker.selectedNote(), start);
    QCOMPARE(picker.noteNames()->currentIndex() < 0, start.isNone());
    QCOMPARE(picker.octaves()->isEnabled(), !start.isNone());
}

void TestSelectNoteWidget::automaticClef_data()
{
    QTest::addColumn<TPitch>("bottom");
    QTest::addColumn<TPitch>("top");
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("expected");
    const TPitch c4(N::nnC, 4);
    const TPitch c6(N::nnC, 6);
    QTest::newRow("both clefs, start above middle C")
        << c4 << c6 << TPitch(N::nnE, 5) << int(C::ctNone) << int(C::ctTreble);
    QTest::newRow("both clefs, start below middle C")
        << c4 << c6 << TPitch(N::nnA, 4) << int(C::ctNone) << int(C::ctBass);
    QTest::newRow("top below middle C")
        << TPitch(N::nnC, 3) << TPitch(N::nnB, 4) << TPitch() << int(C::ctNone) << int(C::ctBass);
    QTest::newRow("bottom at middle C")
        << TPitch(N::nnC, 5) << c6 << TPitch(N::nnA, 5) << int(C::ctNone) << int(C::ctTreble);
    QTest::newRow("no start in a wide range") << c4 << c6 << TPitch() << int(C::ctNone)
                                              << int(C::ctTreble);
    QTest::newRow("clef given") << TPitch(N::nnC, 5) << c6 << TPitch(N::nnA, 5) << int(C::ctBass)
                                << int(C::ctBass);
}

void TestSelectNoteWidget::automaticClef()
{
    QFETCH(TPitch, bottom);
    QFETCH(TPitch, top);
    QFETCH(TPitch, start);
    QFETCH(int, clef);
    QFETCH(int, expected);
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(bottom, top, start), C::Type(clef));
    QCOMPARE(int(picker.clef()), expected);
}

void TestSelectNoteWidget::autoColourFollowsTheRange()
{
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(TPitch(N::nnC, 4), TPitch(N::nnC, 6), TPitch(N::nnD, 6)),
                             C::ctNone);
    QCOMPARE(picker.noteColour(), QColor(Qt::black));
    picker.setAutoColor(true);
    QCOMPARE(picker.noteColour(), QColor(Qt::red));
    QVERIFY(picker.checkStartNote().startsWith("Your starting note is too HIGH - it's out of range."));
    picker.setRangeTop(TPitch(N::nnE, 6));
    QCOMPARE(picker.noteColour(), QColor(Qt::black));
    QVERIFY(picker.checkStartNote().isEmpty());
}

void TestSelectNoteWidget::unchangedEndDoesNotRecolour()
{
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(TPitch(N::nnC, 4), TPitch(N::nnC, 6), TPitch(N::nnD, 6)),
                             C::ctNone);
    picker.setAutoColor(true);
    picker.setNoteColour(Qt::blue);
    picker.setRangeTop(TPitch(N::nnC, 6));
    picker.setRangeBottom(TPitch(N::nnC, 4));
    QCOMPARE(picker.noteColour(), QColor(Qt::blue));
}

void TestSelectNoteWidget::userChangeEmitsTheNote()
{
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(TPitch(N::nnC, 4), TPitch(N::nnC, 6), TPitch(N::nnC, 5)),
                             C::ctNone);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy clicked(&picker, &TSelectNoteWidget::noteClicked);

    picker.noteNames()->setFocus();
    QTest::keyClick(picker.noteNames(), Qt::Key_Down);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).value<TNoteName>(), N::nnCsh);
    QCOMPARE(clicked.last().at(1).toInt(), 5);

    picker.octaves()->setFocus();
    QTest::keyClick(picker.octaves(), Qt::Key_Up);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.last().at(1).toInt(), 6);
    QCOMPARE(picker.selectedNote(), TPitch(N::nnCsh, 6));
}

KORVEL_TEST_MAIN(TestSelectNoteWidget)
#include "tst_selectnotewidget.moc"
