/*
 * Drives the fragment chooser with real mouse clicks and compares what it shows and what it hands
 * back on closing with the generator it was given. The time signatures and fragments are loaded
 * once into shared lists, before the tests build generators whose candidates come from them. A
 * dialog takes such a generator, and its table rows carry each candidate's rhythm number, which is
 * how the tests get from a row back to a fragment. The outcome is read from the dialog's result
 * and its chosen list after close(), or from the recorded message box when closing is refused.
 */
#include "core/base/taskresult.h"
#include "student/leveleditrhythmfragments.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/timesigdata.h"

#include <QGuiApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

// A generator set for specific fragments of 2/4 made of quarter and half
// notes, with those candidates; their numbers go to candidateNumbers.
TRhythmGenerator quarterGenerator(QList<int> &candidateNumbers)
{
    TRhythmGenerator generator;
    generator.timeSig = TTimeSigClass::ts24;
    generator.numBars = 1;
    generator.noteValues = {TDuration(4, 0, false), TDuration(2, 0, false)};
    generator.useSpecificFragments = true;
    // The candidates are picked by this call, so the time signature, note values and flag have to
    // be set before it.
    generator.selectFragments(false);
    // The numbers keep the order of the candidates, so numbers.at(1) is the fragment expected in
    // table row 1.
    for (int k = 0; k < generator.fragmentCount(); ++k)
        candidateNumbers.append(generator.candidate(k)->fragment->rhythmNum);
    return generator;
}

// A generator for specific fragments of 4/4 in half, dotted half and
// quarter notes, with the seed's fragments of those values as candidates.
TRhythmGenerator fourFourGenerator()
{
    TRhythmGenerator generator;
    generator.timeSig = TTimeSigClass::ts44;
    generator.numBars = 2;
    generator.noteValues = {TDuration(2, 0, false), TDuration(2, 1, false),
                            TDuration(4, 0, false)};
    generator.useSpecificFragments = true;
    generator.selectFragments(false);
    return generator;
}

// The row of the candidate whose rhythm reads so; -1 when there is none.
int rowOfRhythm(const QTableWidget *table, const TRhythmGenerator &generator,
                const QString &rhythm)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        // The row is matched through the rhythm number stored in its item, so the search does not
        // depend on rows and candidates having the same order.
        const int number = table->item(row, 0)->data(Qt::UserRole).toInt();
        const int index = indexOfCandidate(generator.candidates, number);
        // A number that is no longer among the candidates gives a negative index, which must not
        // reach candidate().
        if (index >= 0 && generator.candidate(index)->fragment->rhythm == rhythm)
            return row;
    }
    return -1;
}

int shownRows(const QTableWidget *table)
{
    // Counts rows that are not hidden by the filter; rows merely scrolled out of sight count as
    // shown.
    int count = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        count += table->isRowHidden(row) ? 0 : 1;
    return count;
}

void clickRow(QTableWidget *table, int row)
{
    QTableWidgetItem *item = table->item(row, 0);
    // The rectangle used for the click is in viewport coordinates, so a row further down must be
    // scrolled into view first or the click would land outside. The row must not be hidden, as a
    // hidden one has no rectangle to click.
    table->scrollToItem(item);
    // The viewport, not the table around it, is the widget that receives clicks on cells.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(item).center());
}

} // namespace

// The fragment chooser: what it shows checked, what a click does and what
// closing hands back.
class TestLevelEditRhythmFragments : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration, with initTestCase first. A slot ending
    // in _data is no test itself but supplies the rows for the test of the same name.
    void initTestCase();
    void staleChoicesAreDropped();
    void tupletModeAcceptsNoChoice();
    void closingProvesARhythmCanBeMade_data();
    void closingProvesARhythmCanBeMade();
    void tupletFilterHidesWithoutUnticking();
    void pictureOnScreen_data();
    void pictureOnScreen();
};

void TestLevelEditRhythmFragments::initTestCase()
{
    // The seed database is needed only in this function; the tests work on what was loaded from
    // it. If a check fails here, Qt Test runs none of the tests.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    QVERIFY2(loadRhythmFragments(rhythmFragments(), result, seed.database()),
             qPrintable(result.fullText()));
}

void TestLevelEditRhythmFragments::staleChoicesAreDropped()
{
    QList<int> numbers;
    TRhythmGenerator generator = quarterGenerator(numbers);
    // Rows 0 and 1 are both used below, one unticked and one ticked at the start.
    QVERIFY(numbers.size() >= 2);
    const int stale = 9999;
    QVERIFY(!numbers.contains(stale));
    generator.specificFragments = {numbers.at(1), stale};

    TLevelEditRhythmFragments dialog(generator, false, nullptr);
    dialog.show();
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("fragments"));
    // The stale number adds no row: the table lists candidates only.
    QCOMPARE(table->rowCount(), numbers.size());
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select rhythm fragments"));

    // Two clicks leave a mark as it was; one checks.
    clickRow(table, 0);
    clickRow(table, 0);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    clickRow(table, 0);
    // The recorder is in place before close(), so that a box raised while closing would be
    // counted.
    const TMessageBoxRecorder boxes;
    QVERIFY(dialog.close());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The numbers come back in row order, not in the order of ticking: row 1 was ticked from the
    // start and row 0 by a later click, yet row 0 comes first. The number 9999 is gone.
    QCOMPARE(dialog.chosen, (QList<int>{numbers.at(0), numbers.at(1)}));
    // The caller's generator is left as it was.
    QCOMPARE(generator.specificFragments, (QList<int>{numbers.at(1), stale}));
}

void TestLevelEditRhythmFragments::tupletModeAcceptsNoChoice()
{
    TRhythmGenerator generator;
    generator.timeSig = TTimeSigClass::ts44;
    generator.listTupletFragments();
    QVERIFY(generator.fragmentCount() > 0);
    TLevelEditRhythmFragments dialog(generator, true, nullptr);
    dialog.show();
    // Nothing is ticked, and the dialog still accepts. Outside tuplet mode the same empty choice
    // is refused, as the row "nothing" of the next test shows.
    QVERIFY(dialog.close());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.chosen.isEmpty());
}

void TestLevelEditRhythmFragments::closingProvesARhythmCanBeMade_data()
{
    QTest::addColumn<QStringList>("ticked");
    // An empty refusal marks a choice with which the first close() must succeed.
    QTest::addColumn<QString>("refusal");
    // One way to fill a bar of 4/4 from these two is C, C and M: 1 + 1 + 2 beats.
    QTest::newRow("quarters and halves") << QStringList{"C", "M"} << QString();
    QTest::newRow("a whole bar of quarters") << QStringList{"CCCC"} << QString();
    // Three beats fill neither a half bar of 4/4 nor a whole one.
    QTest::newRow("dotted halves alone")
        << QStringList{"M."} << QStringLiteral("Cannot generate a rhythm with these selections!");
    // An empty choice has a message of its own, different from that for a choice that makes no
    // rhythm.
    QTest::newRow("nothing") << QStringList{}
                             << QStringLiteral("You must select at least one fragment!");
}

// Over the seed's fragments of 4/4: a choice from which a rhythm can be
// made closes the dialog and comes back; any other keeps it open with the
// reason, until quarters are ticked as well.
void TestLevelEditRhythmFragments::closingProvesARhythmCanBeMade()
{
    QFETCH(QStringList, ticked);
    QFETCH(QString, refusal);
    const TRhythmGenerator generator = fourFourGenerator();
    TLevelEditRhythmFragments dialog(generator, false, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("fragments"));
    QCOMPARE(table->rowCount(), generator.fragmentCount());
    QList<int> expected;
    // Fragments are named by their rhythm text because rows and numbers depend on the contents of
    // the seed.
    for (const QString &rhythm : ticked) {
        const int row = rowOfRhythm(table, generator, rhythm);
        QVERIFY2(row >= 0, qPrintable(rhythm));
        clickRow(table, row);
    }
    TMessageBoxRecorder boxes;
    // close() returns false when the dialog ignores the close event, which is how a refusal shows
    // here.
    const bool closed = dialog.close();
    if (!refusal.isEmpty()) {
        QVERIFY(!closed);
        QVERIFY(dialog.isVisible());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, refusal);
        QCOMPARE(boxes.last().icon, QMessageBox::Warning);
        // A quarter makes both refused choices workable: a dotted half and a quarter fill a bar
        // with 3 + 1 beats, and quarters alone fill it with four. It also joins ticked, so that
        // the expected list below includes it.
        ticked << QStringLiteral("C");
        clickRow(table, rowOfRhythm(table, generator, QStringLiteral("C")));
        QVERIFY(dialog.close());
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The expected numbers are gathered row by row because chosen follows the table, whatever the
    // order of ticking. Each text should fit a single row, since rowOfRhythm() stops at the first
    // match and only that row was clicked.
    for (int row = 0; row < table->rowCount(); ++row) {
        const int index =
            indexOfCandidate(generator.candidates, table->item(row, 0)->data(Qt::UserRole).toInt());
        if (ticked.contains(generator.candidate(index)->fragment->rhythm))
            expected.append(generator.candidate(index)->fragment->rhythmNum);
    }
    QCOMPARE(dialog.chosen, expected);
}

// The tuplet filter shows the rows of one kind; a fragment ticked before
// stays chosen while the filter hides it.
void TestLevelEditRhythmFragments::tupletFilterHidesWithoutUnticking()
{
    TRhythmGenerator generator;
    generator.timeSig = TTimeSigClass::ts44;
    generator.listTupletFragments();
    TLevelEditRhythmFragments dialog(generator, true, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("fragments"));
    auto *filter = dialog.findChild<QCheckBox *>(QStringLiteral("tupletFilter"));
    auto *duplets = dialog.findChild<QRadioButton *>(QStringLiteral("dupletsOnly"));
    QVERIFY(filter->isVisible());
    // The choice between kinds is disabled until the filter itself is ticked.
    QVERIFY(!duplets->isEnabled());
    int triplets = 0;
    int firstTriplet = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        // The item's second user value holds the kind of tuplet, next to the rhythm number in
        // Qt::UserRole.
        if (table->item(row, 0)->data(Qt::UserRole + 1).toInt()
            == TLevelEditRhythmFragments::triplets) {
            ++triplets;
            if (firstTriplet < 0)
                firstTriplet = row;
        }
    }
    QVERIFY(firstTriplet >= 0);
    // The tick has to be set while the row is still shown; what follows hides it.
    clickRow(table, firstTriplet);
    // A check box or radio button reacts only on its mark and label, so a click in the middle of a
    // wide widget could miss; this point near the corner falls on the mark.
    const QPoint inBox(5, 5);
    QTest::mouseClick(filter, Qt::LeftButton, {}, inBox);
    QVERIFY(duplets->isEnabled());
    // The filter starts with triplets, as no radio button has been clicked yet.
    QCOMPARE(shownRows(table), triplets);
    QTest::mouseClick(duplets, Qt::LeftButton, {}, inBox);
    QVERIFY(table->isRowHidden(firstTriplet));
    // Unticking the filter brings back all rows, and ticking it again returns to duplets, the kind
    // picked last, so the triplet row is hidden once more.
    QTest::mouseClick(filter, Qt::LeftButton, {}, inBox);
    QCOMPARE(shownRows(table), table->rowCount());
    QTest::mouseClick(filter, Qt::LeftButton, {}, inBox);
    QVERIFY(table->isRowHidden(firstTriplet));
    QVERIFY(dialog.close());
    // The dialog closed while the ticked row was hidden, and its number is still the one returned.
    QCOMPARE(dialog.chosen, QList<int>{table->item(firstTriplet, 0)->data(Qt::UserRole).toInt()});
}


void TestLevelEditRhythmFragments::pictureOnScreen_data()
{
    QTest::addColumn<bool>("tupletMode");
    QTest::newRow("rhythm fragments") << false;
    QTest::newRow("tuplet fragments") << true;
}

// Under Xvfb, with the program's style sheet: the seed's fragments of 4/4
// as lines of notation, the caption and, for tuplets, the filter whole.
void TestLevelEditRhythmFragments::pictureOnScreen()
{
    QFETCH(bool, tupletMode);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the dialog, so the style sheet stays in force until the dialog is destroyed.
    const StyleSheetInForce style;
    TRhythmGenerator generator = fourFourGenerator();
    if (tupletMode)
        generator.listTupletFragments();
    TLevelEditRhythmFragments dialog(generator, tupletMode, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<const QWidget *> shown = shownTextWidgets(&dialog);
    shown << dialog.findChild<QTableWidget *>(QStringLiteral("fragments"));
    if (tupletMode)
        shown << dialog.findChild<QCheckBox *>(QStringLiteral("tupletFilter"));
    // Comparing with an empty string, rather than testing for emptiness, puts the returned text
    // into the failure message.
    QCOMPARE(widgetNotShownWhole(shown), QString());
    QVERIFY(saveScreenshot(&dialog, tupletMode ? QStringLiteral("leveleditrhythmfragments-tuplets")
                                               : QStringLiteral("leveleditrhythmfragments")));
}

KORVEL_TEST_MAIN(TestLevelEditRhythmFragments)
#include "tst_leveleditrhythmfragments.moc"
