/*
 * Tests the interval grid by loading a level's offered intervals, groups and entries, working on
 * the table with real mouse clicks, and storing the ticks into a record again. Small helpers write
 * entries as flat number lists, and a shown window holds the grid so that cell positions can be
 * clicked. A signal spy checks how often the grid reports a change, so it matters whether the spy
 * is made before or after a load, because loading signals too. The last test reads the interval
 * levels of a seed database through a batch and compares what the grid stores with the database
 * rows.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/levels/levelintervalgroup.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintimilevel.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintsinlevel.h"
#include "widgets/tablewidget.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Interval = TIntervalNameClass::Type;

// Entries written flat, group then interval, so that they fit a data row.
using FlatEntries = QList<int>;

// Builds a record from its offers and flat entries. {3, 8, 1, 5} becomes the entries (3, 8) and
// (1, 5), and a single value left over at the end is ignored by the loop condition. Nothing checks
// that an entry is among the offers, which the tests use to load entries the grid can't show.
TLevelIntervalGroup record(const QList<Interval> &intervals, const QList<int> &groups,
                           const FlatEntries &entries)
{
    TLevelIntervalGroup out;
    out.offeredIntervals = intervals;
    out.offeredGroups = groups;
    for (int i = 0; i + 1 < entries.size(); i += 2)
        out.entries.append(TLevelIntervalItem(entries[i], Interval(entries[i + 1])));
    return out;
}

// The reverse of the pairing in record. It keeps the order of the entries, so comparing its result
// also checks the order in which the grid stores them.
FlatEntries flat(const QList<TLevelIntervalItem> &entries)
{
    FlatEntries out;
    for (const TLevelIntervalItem &entry : entries)
        out << entry.group << int(entry.interval);
    return out;
}

// The position in this list is the table row: the unison is row 0, the major third row 2, the
// perfect fifth row 3 and the octave row 4. The tests click by these row numbers, so a change of
// order here changes what they click.
const QList<Interval> simpleIntervals{TIntervalNameClass::intUnison, TIntervalNameClass::intMin2,
                                      TIntervalNameClass::intMaj3, TIntervalNameClass::intPer5,
                                      TIntervalNameClass::intPer8};
// Column 0 holds the interval names, so with these groups the column number equals the group
// number.
const QList<int> threeGroups{1, 2, 3};

// The grid in a shown window of a size where every column is whole.
struct GridWindow
{
    GridWindow()
    {
        grid.resize(400, 400);
        grid.show();
    }

    // Pending events are run after loading, so that the cell positions used for clicks belong to
    // the new table and not to the one before.
    void load(const TLevelIntervalGroup &intervals)
    {
        grid.load(intervals);
        table()->viewport()->update();
        QCoreApplication::processEvents();
    }

    TTableWidget *table() const { return grid.grid(); }

    // A click on the centred check box of a cell.
    void clickCell(int row, int column) const
    {
        // The click goes through the viewport and not through setCheckState, so the item flags
        // decide whether it has an effect. The cell must hold an item.
        const QRect cell = table()->visualItemRect(table()->item(row, column));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    bool isTicked(int row, int column) const
    {
        // checkState also gives Unchecked for an item without any check state, so this can't tell
        // an empty box from a cell that has no box. Tests that need the difference look at
        // Qt::CheckStateRole.
        return table()->item(row, column)->checkState() == Qt::Checked;
    }

    TSelectIntervalsGrid grid;
};

// The interval part of a level of one of the interval topics.
template <typename Level>
std::unique_ptr<TTopicLevel> newLevel(TLevelIntervalGroup *&intervals)
{
    // The pointer handed out leads into the level object, so it is valid only while the returned
    // level lives. Giving the level back as its base type doesn't move the object, so the pointer
    // still holds for the caller.
    auto level = std::make_unique<Level>();
    intervals = &level->intervals;
    return level;
}

// One interval topic as the seed test needs it: the number selects its levels in G_LEVEL, the
// table name goes to the batch and to the level's read, and create makes a matching level.
struct IntervalTopic
{
    int number;
    const char *table;
    std::unique_ptr<TTopicLevel> (*create)(TLevelIntervalGroup *&intervals);
};

const IntervalTopic intervalTopics[] = {
    {201, "V_INTCOM", newLevel<TVIntComLevel>},
    {202, "V_INTREC", newLevel<TVIntRecLevel>},
    {203, "V_INTSIN", newLevel<TVIntSinLevel>},
    {208, "V_INTIMI", newLevel<TVIntImiLevel>},
};

// Writes each entry as "group|interval" to match the text of the rows from queryRows. The sort is
// by text, so "1|10" comes before "1|2". That does no harm, because the database rows are sorted
// the same way.
QStringList sortedPairs(const QList<TLevelIntervalItem> &entries)
{
    QStringList pairs;
    for (const TLevelIntervalItem &entry : entries)
        pairs << QStringLiteral("%1|%2").arg(entry.group).arg(int(entry.interval));
    pairs.sort();
    return pairs;
}

} // namespace

// The interval grid: the table built from a level's offered intervals and
// groups, the ticks read back as entries, the cells a click toggles and the
// columns and rows the editors switch off.
class TestSelectIntervalsGrid : public QObject
{
    Q_OBJECT

private slots:
    void loadThenStoreKeepsWhatTheGridCanShow_data();
    void loadThenStoreKeepsWhatTheGridCanShow();
    void tableShowsIntervalsAndGroupHeadings();
    void unisonHasNoDescendingCell();
    void everyTickSignalsAndIsStored();
    void allNoneAndHeadingDoubleClick();
    void compoundRowsSwitchOffAndUntick();
    void groupColumnSwitchesOffAndUnticks();
    void emptyRecordGivesAnEmptyGrid();
    void storeKeepsTheLoadedRowsAndColumns();
    void seedLevelsStoreTheirRowsBack();
};

void TestSelectIntervalsGrid::loadThenStoreKeepsWhatTheGridCanShow_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<FlatEntries>("loaded");
    QTest::addColumn<FlatEntries>("stored");
    const int unison = TIntervalNameClass::intUnison;
    const int min2 = TIntervalNameClass::intMin2;
    const int maj3 = TIntervalNameClass::intMaj3;
    const int per5 = TIntervalNameClass::intPer5;
    const int per8 = TIntervalNameClass::intPer8;
    const int aug4 = TIntervalNameClass::intAug4;
    QTest::newRow("nothing ticked") << threeGroups << FlatEntries() << FlatEntries();
    // Row by row, then column by column, whatever the loaded order.
    QTest::newRow("stored in table order")
        << threeGroups << FlatEntries{3, per8, 1, per5, 2, min2, 1, min2}
        << FlatEntries{1, min2, 2, min2, 1, per5, 3, per8};
    // Group 2 is the descending column, where the unison has no check box, so that entry is lost
    // on loading. The other two stay, in column order.
    QTest::newRow("descending unison dropped")
        << threeGroups << FlatEntries{2, unison, 1, unison, 3, unison}
        << FlatEntries{1, unison, 3, unison};
    // Without a column for group 3, its entry has nowhere to be ticked, and store reads only
    // ticks.
    QTest::newRow("group not offered dropped")
        << QList<int>{1, 2} << FlatEntries{3, maj3, 1, maj3} << FlatEntries{1, maj3};
    // The augmented fourth is not among the offered intervals, so it has no row and its entry
    // disappears.
    QTest::newRow("interval not offered dropped")
        << threeGroups << FlatEntries{1, aug4, 2, per5} << FlatEntries{2, per5};
    // Group 12 sits in column 2 here, so storing 12 shows that the group number is kept apart from
    // the column position.
    QTest::newRow("group above nine")
        << QList<int>{1, 12} << FlatEntries{12, per5} << FlatEntries{12, per5};
    // A doubled group: loading ticks its first column only.
    QTest::newRow("doubled group") << QList<int>{1, 1} << FlatEntries{1, maj3}
                                   << FlatEntries{1, maj3};
}

void TestSelectIntervalsGrid::loadThenStoreKeepsWhatTheGridCanShow()
{
    QFETCH(QList<int>, groups);
    QFETCH(FlatEntries, loaded);
    QFETCH(FlatEntries, stored);
    GridWindow window;
    // The spy is made before loading, because the single signal expected below comes from the load
    // itself.
    QSignalSpy changed(&window.grid, &TSelectIntervalsGrid::intervalChanged);
    window.load(record(simpleIntervals, groups, loaded));
    QCOMPARE(changed.count(), 1);

    // Storing replaces only the entries, even of another record.
    TLevelIntervalGroup out = record({TIntervalNameClass::intMaj7}, {9},
                                     {9, int(TIntervalNameClass::intMaj7)});
    window.grid.store(out);
    QCOMPARE(flat(out.entries), stored);
    QCOMPARE(out.offeredIntervals, QList<Interval>{TIntervalNameClass::intMaj7});
    QCOMPARE(out.offeredGroups, QList<int>{9});
}

void TestSelectIntervalsGrid::tableShowsIntervalsAndGroupHeadings()
{
    GridWindow window;
    window.load(record(simpleIntervals, threeGroups, {}));
    TTableWidget *table = window.table();
    // Three groups and the name column make four.
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->rowCount(), simpleIntervals.size());
    QStringList headings;
    for (int column = 0; column < table->columnCount(); ++column)
        headings << table->horizontalHeaderItem(column)->text();
    QCOMPARE(headings, (QStringList{"Interval", "Asc.", "Desc.", "Harmonic"}));
    for (int row = 0; row < simpleIntervals.size(); ++row) {
        QCOMPARE(table->item(row, 0)->text(), intervalShortName(simpleIntervals[row]));
        // The name cell carries the interval number next to its text.
        QCOMPARE(table->item(row, 0)->data(Qt::UserRole).toInt(), int(simpleIntervals[row]));
    }
    QCOMPARE(table->horizontalHeader()->sectionSize(3), 72);
    // This column only has a lower bound, while the last one above is checked for an exact width.
    QVERIFY(table->horizontalHeader()->sectionSize(1) >= 50);
    QVERIFY(table->verticalHeader()->isHidden());
}

void TestSelectIntervalsGrid::unisonHasNoDescendingCell()
{
    GridWindow window;
    window.load(record(simpleIntervals, threeGroups, {}));
    const QTableWidgetItem *dead = window.table()->item(0, 2);
    // Masking with both flags and comparing with none demands that neither is set. A plain test
    // for "not both" would pass with one of them left.
    QCOMPARE(dead->flags() & (Qt::ItemIsEnabled | Qt::ItemIsUserCheckable), Qt::ItemFlags());
    // An invalid value means that the cell has no check state at all, which is more than being
    // unticked.
    QVERIFY(!dead->data(Qt::CheckStateRole).isValid());

    // Neither a click nor "All" ticks it.
    window.clickCell(0, 2);
    QTest::mouseClick(window.grid.findChild<QPushButton *>("bSelect"), Qt::LeftButton);
    QVERIFY(!dead->data(Qt::CheckStateRole).isValid());
    // "All" ticks four of the five cells in the descending column, but all five in the ascending
    // one.
    QCOMPARE(window.grid.checkedCount(2), simpleIntervals.size() - 1);
    QCOMPARE(window.grid.checkedCount(1), simpleIntervals.size());
}

void TestSelectIntervalsGrid::everyTickSignalsAndIsStored()
{
    GridWindow window;
    window.load(record(simpleIntervals, threeGroups, {}));
    QSignalSpy changed(&window.grid, &TSelectIntervalsGrid::intervalChanged);
    // Major third ascending is ticked, then perfect fifth harmonic, then the major third is
    // unticked again. Each click adds one signal, unticking included, and only the fifth is left
    // to store.
    window.clickCell(2, 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(window.isTicked(2, 1));
    window.clickCell(3, 3);
    QCOMPARE(changed.count(), 2);
    window.clickCell(2, 1);
    QCOMPARE(changed.count(), 3);
    QVERIFY(!window.isTicked(2, 1));

    TLevelIntervalGroup out;
    window.grid.store(out);
    QCOMPARE(flat(out.entries), (FlatEntries{3, int(TIntervalNameClass::intPer5)}));
    QCOMPARE(window.grid.checkedCount(3), 1);
    QCOMPARE(window.grid.checkedCount(1), 0);
    // Group 7 has no column, and asking for its count gives 0.
    QCOMPARE(window.grid.checkedCount(7), 0);
}

void TestSelectIntervalsGrid::allNoneAndHeadingDoubleClick()
{
    GridWindow window;
    window.load(record(simpleIntervals, threeGroups, {}));
    QSignalSpy changed(&window.grid, &TSelectIntervalsGrid::intervalChanged);
    QTest::mouseClick(window.grid.findChild<QPushButton *>("bSelect"), Qt::LeftButton);
    // "All" ticks 14 cells, five rows by three columns less the dead one, yet signals once. The
    // same holds for "None" below.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window.grid.checkedCount(3), simpleIntervals.size());
    QTest::mouseClick(window.grid.findChild<QPushButton *>("bClear"), Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(window.grid.checkedCount(3), 0);

    // A double click on "Desc." ticks the column, a second one clears it.
    QHeaderView *header = window.table()->horizontalHeader();
    // The middle of the section keeps the click away from the section borders, where a header
    // handles resizing.
    const QPoint descending(header->sectionViewportPosition(2) + header->sectionSize(2) / 2,
                            header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, descending);
    // Four ticks fill the column as far as it can be filled, so the dead unison cell must not stop
    // the second double click from clearing it.
    QCOMPARE(window.grid.checkedCount(2), simpleIntervals.size() - 1);
    QCOMPARE(window.grid.checkedCount(1), 0);
    // Only a rise above the two signals so far is asked for, so the test doesn't depend on how
    // many a double click sends.
    QVERIFY(changed.count() > 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, descending);
    QCOMPARE(window.grid.checkedCount(2), 0);

    // The "Interval" heading does nothing.
    const QPoint names(header->sectionViewportPosition(0) + 5, header->height() / 2);
    // Both columns checked before are empty again, so any stored entry would come from this double
    // click.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, names);
    TLevelIntervalGroup out;
    window.grid.store(out);
    QVERIFY(out.entries.isEmpty());
}

void TestSelectIntervalsGrid::compoundRowsSwitchOffAndUntick()
{
    // Rows 0, 1 and 2 are the octave, the major ninth and the perfect twelfth. Only the last two
    // count as compound, so the ticks of rows 1 and 2 must go and that of row 0 must stay.
    const QList<Interval> compound{TIntervalNameClass::intPer8, TIntervalNameClass::intMaj9,
                                   TIntervalNameClass::intPer12};
    const int per8 = TIntervalNameClass::intPer8;
    const int maj9 = TIntervalNameClass::intMaj9;
    const int per12 = TIntervalNameClass::intPer12;
    GridWindow window;
    window.load(record(compound, threeGroups, {1, per8, 1, maj9, 3, per12}));
    QSignalSpy changed(&window.grid, &TSelectIntervalsGrid::intervalChanged);
    window.grid.setCompoundEnabled(false);
    // Two ticks are lost in one switch, but there is one signal for the whole change.
    QCOMPARE(changed.count(), 1);
    TLevelIntervalGroup out;
    window.grid.store(out);
    // The octave is not compound.
    QCOMPARE(flat(out.entries), (FlatEntries{1, per8}));
    QVERIFY(!(window.table()->item(1, 1)->flags() & Qt::ItemIsEnabled));
    // The disabled cell must ignore the click, and the store above has already shown that its old
    // tick is gone.
    window.clickCell(1, 1);
    QVERIFY(!window.isTicked(1, 1));

    // Enabling brings the cells back, unticked.
    window.grid.setCompoundEnabled(true);
    QCOMPARE(changed.count(), 2);
    QVERIFY(window.table()->item(1, 1)->flags() & Qt::ItemIsEnabled);
    QVERIFY(!window.isTicked(1, 1));
    window.clickCell(1, 1);
    QVERIFY(window.isTicked(1, 1));

    // A grid without compound intervals still signals once.
    window.load(record(simpleIntervals, threeGroups, {1, per8}));
    // Loading signals as well, so the spy is emptied before the switch is counted.
    changed.clear();
    window.grid.setCompoundEnabled(false);
    QCOMPARE(changed.count(), 1);
    // The octave's tick is untouched, since no row of this table is compound.
    QCOMPARE(window.grid.checkedCount(1), 1);
}

void TestSelectIntervalsGrid::groupColumnSwitchesOffAndUnticks()
{
    const int maj3 = TIntervalNameClass::intMaj3;
    const int per5 = TIntervalNameClass::intPer5;
    GridWindow window;
    window.load(record(simpleIntervals, threeGroups, {3, maj3, 3, per5, 1, per5}));
    QSignalSpy changed(&window.grid, &TSelectIntervalsGrid::intervalChanged);
    // Both harmonic ticks, the major third and the perfect fifth, go with a single signal.
    window.grid.setGroupEnabled(3, false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window.grid.checkedCount(3), 0);
    // "All" must pass over the disabled column and still fill the first one with five ticks.
    QTest::mouseClick(window.grid.findChild<QPushButton *>("bSelect"), Qt::LeftButton);
    QCOMPARE(window.grid.checkedCount(3), 0);
    QCOMPARE(window.grid.checkedCount(1), simpleIntervals.size());

    // A group that is no column changes nothing and says nothing.
    changed.clear();
    window.grid.setGroupEnabled(6, false);
    QCOMPARE(changed.count(), 0);

    // The unison's dead descending cell stays dead when its column comes back.
    window.grid.setGroupEnabled(2, false);
    window.grid.setGroupEnabled(2, true);
    QCOMPARE(window.table()->item(0, 2)->flags() & Qt::ItemIsEnabled, Qt::ItemFlags());
}

void TestSelectIntervalsGrid::emptyRecordGivesAnEmptyGrid()
{
    GridWindow window;
    QSignalSpy changed(&window.grid, &TSelectIntervalsGrid::intervalChanged);
    window.load(TLevelIntervalGroup());
    QCOMPARE(changed.count(), 1);
    // The name column is there even without groups.
    QCOMPARE(window.table()->columnCount(), 1);
    QCOMPARE(window.table()->rowCount(), 0);
    // The target starts with one entry, so an empty result proves that store clears the list and
    // doesn't just add nothing to it.
    TLevelIntervalGroup out = record(simpleIntervals, threeGroups, {1, 1});
    window.grid.store(out);
    QVERIFY(out.entries.isEmpty());
    QCOMPARE(window.grid.checkedCount(1), 0);
}

void TestSelectIntervalsGrid::storeKeepsTheLoadedRowsAndColumns()
{
    GridWindow window;
    window.load(record(simpleIntervals, threeGroups,
                       {1, TIntervalNameClass::intMaj3, 3, TIntervalNameClass::intPer8}));
    // A record of other rows and columns gets the loaded grid's entries and
    // keeps its own offers.
    TLevelIntervalGroup other = record({TIntervalNameClass::intMin2}, {2}, {2, 1});
    window.grid.store(other);
    QCOMPARE(flat(other.entries), (FlatEntries{1, TIntervalNameClass::intMaj3, 3,
                                               TIntervalNameClass::intPer8}));
    QCOMPARE(other.offeredGroups, QList<int>{2});
    QCOMPARE(other.offeredIntervals, QList<Interval>{TIntervalNameClass::intMin2});
}

// Every level of the interval topics in the seed, read in one batch as the
// drills read them: the grid shows each level's L_INTERVAL rows and stores
// exactly those rows back.
void TestSelectIntervalsGrid::seedLevelsStoreTheirRowsBack()
{
    // Declared first so that it outlives the batch and everything else that works on its
    // connection.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QSqlDatabase database = seed.database();

    struct LevelRef
    {
        int levelNum;
        // Points into the file's constant array, which outlives the list. The loop that fills the
        // list must therefore go over the topics by reference.
        const IntervalTopic *topic;
    };
    QList<LevelRef> levels;
    TTopicLevelBatch batch(database);
    for (const IntervalTopic &topic : intervalTopics) {
        const QStringList numbers = queryColumn(
            database, QStringLiteral("select distinct LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = %1")
                          .arg(topic.number));
        for (const QString &number : numbers) {
            levels.append({number.toInt(), &topic});
            // Every level is queued before the batch runs, because the levels later read their
            // data from the executed batch.
            batch.addLevel(number.toInt(), topic.number, QLatin1String(topic.table));
        }
    }
    // Guards against a seed without interval levels, with which the loop below would check nothing
    // and still pass.
    QVERIFY(levels.size() > 20);
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));

    GridWindow window;
    int storedRows = 0;
    for (const LevelRef &ref : qAsConst(levels)) {
        TLevelIntervalGroup *intervals = nullptr;
        std::unique_ptr<TTopicLevel> level = ref.topic->create(intervals);
        // The level and topic numbers are set before reading, since they tell the new level which
        // data in the batch is its own.
        level->levelDefNum = ref.levelNum;
        level->topicNum = ref.topic->number;
        QVERIFY2(level->read(result, batch, QLatin1String(ref.topic->table), TPitchRange()),
                 qPrintable(result.fullText()));
        // The expected rows are queried directly, not through the batch, so a mistake in reading
        // the level shows up as well as one in the grid.
        QStringList rows = queryRows(
            database,
            QStringLiteral("select GROUP_NUM, INTERVAL_NUM from L_INTERVAL where LEVEL_DEF_NUM = %1")
                .arg(ref.levelNum));
        rows.sort();
        // The same grid takes one level after another, so ticks left over from the level before
        // would also fail the comparison.
        window.load(*intervals);
        TLevelIntervalGroup out;
        window.grid.store(out);
        const QString label = QStringLiteral("level %1").arg(ref.levelNum);
        // This is an exact match, so a seed row that the grid couldn't show, such as a descending
        // unison, would fail here. The label names the level.
        QVERIFY2(sortedPairs(out.entries) == rows, qPrintable(label));
        storedRows += rows.size();
    }
    // Levels without interval rows would match trivially, so the total must show that enough rows
    // were really compared.
    QVERIFY(storedRows > 100);
}

KORVEL_TEST_MAIN(TestSelectIntervalsGrid)
#include "tst_selectintervalsgrid.moc"
