#include "core/base/taskresult.h"
#include "student/leveleditrhythmfragments.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/timesigdata.h"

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
    generator.selectFragments(false);
    for (int k = 0; k < generator.fragmentCount(); ++k)
        candidateNumbers.append(generator.candidate(k)->fragment->rhythmNum);
    return generator;
}

void clickRow(QTableWidget *table, int row)
{
    QTableWidgetItem *item = table->item(row, 0);
    table->scrollToItem(item);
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
    void initTestCase();
    void staleChoicesAreDropped();
    void tupletModeAcceptsNoChoice();
};

void TestLevelEditRhythmFragments::initTestCase()
{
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
    QVERIFY(numbers.size() >= 2);
    const int stale = 9999;
    QVERIFY(!numbers.contains(stale));
    generator.specificFragments = {numbers.at(1), stale};

    TLevelEditRhythmFragments dialog(generator, false, nullptr);
    dialog.show();
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("fragments"));
    QCOMPARE(table->rowCount(), numbers.size());
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" "));

    // Two clicks leave a mark as it was; one checks.
    clickRow(table, 0);
    clickRow(table, 0);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    clickRow(table, 0);
    const TMessageBoxRecorder boxes;
    QVERIFY(dialog.close());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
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
    QVERIFY(dialog.close());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.chosen.isEmpty());
}

KORVEL_TEST_MAIN(TestLevelEditRhythmFragments)
#include "tst_leveleditrhythmfragments.moc"
