/*
 * Checks the numbered preset ranges, worked out from a given day, and the ranges stored in
 * G_DATE_RANGE. The preset tests need no database; one of them runs from a table of rows. Most
 * other tests create a DateRangeTable, fill it, read it into dateRangeList and then query, save or
 * show that list. No slot declares dateRangeList, so its contents carry over from one slot to the
 * next, in the order Qt Test runs them, which is the order of declaration. Presets have small
 * numbers and stored ranges count from 1000000, so the look-ups can tell them apart by number.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/daterange.h"
#include "data/session/daterangelist.h"
#include "support/daterangetable.h"
#include "support/testregistry.h"

#include <QAction>
#include <QMenu>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// Counts the menu actions that reach it.
class TReceiver : public QObject
{
    Q_OBJECT

public:
    QList<int> ranges;

public slots:
    // sender() is set only while a signal is calling the slot. In a direct call it is null, for
    // which actionType() answers 12.
    void triggered() { ranges << TDateRangeList::actionType(qobject_cast<QAction *>(sender())); }
};

} // namespace

class TestDateRange : public QObject
{
    Q_OBJECT

private slots:
    void presetDates_data();
    void presetDates();
    void standardNames();
    void storedRangesReadByName();
    void lookUps();
    void savedThroughTheRecordList();
    void readFailureLeavesTheListEmpty();
    void menuOfRanges();

private:
    // Not a slot, so Qt Test does not take it for a test.
    void storeThree(DateRangeTable &table);
};

void TestDateRange::presetDates_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");

    const QDate sunday(2024, 3, 10);
    const QDate monday(2024, 3, 11);
    const QDate wednesday(2024, 3, 13);
    // Numbers 0, 12, 13 and 14 have no period of their own and give today for both ends.
    QTest::newRow("all") << 0 << wednesday << wednesday << wednesday;
    QTest::newRow("today") << 1 << wednesday << wednesday << wednesday;
    QTest::newRow("yesterday, over a year end")
        << 2 << QDate(2024, 1, 1) << QDate(2023, 12, 31) << QDate(2023, 12, 31);
    // Weeks begin on Monday and this week ends today: Sunday 10 March still belongs to the week of
    // Monday 4 March, and on a Monday the range is a single day.
    QTest::newRow("this week on a Sunday") << 3 << sunday << QDate(2024, 3, 4) << sunday;
    QTest::newRow("this week on a Monday") << 3 << monday << monday << monday;
    QTest::newRow("prior week from a Monday")
        << 4 << monday << QDate(2024, 3, 4) << QDate(2024, 3, 10);
    QTest::newRow("prior week from a Sunday")
        << 4 << sunday << QDate(2024, 2, 26) << QDate(2024, 3, 3);
    // Whole weeks before the current one: Wednesday 13 March lies in the week of 11 March, so the
    // range is the 14 days from 26 February to 10 March.
    QTest::newRow("prior two weeks")
        << 5 << wednesday << QDate(2024, 2, 26) << QDate(2024, 3, 10);
    // Counted back from today with both ends included: 13 March less 7 days is 6 March, which
    // makes eight days.
    QTest::newRow("last 7 days, eight days") << 6 << wednesday << QDate(2024, 3, 6) << wednesday;
    QTest::newRow("last 14 days") << 7 << wednesday << QDate(2024, 2, 28) << wednesday;
    // This month stops at today, while this year runs on to 31 December.
    QTest::newRow("this month") << 8 << wednesday << QDate(2024, 3, 1) << wednesday;
    QTest::newRow("prior month in January")
        << 9 << QDate(2024, 1, 20) << QDate(2023, 12, 1) << QDate(2023, 12, 31);
    QTest::newRow("prior month in a leap March")
        << 9 << wednesday << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    // February has no day 31, so the range must end on that month's own last day: the 29th here,
    // the 28th in the 2023 row.
    QTest::newRow("prior month on 31 March of a leap year")
        << 9 << QDate(2024, 3, 31) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    QTest::newRow("this year on 1 January ends on 31 December")
        << 10 << QDate(2025, 1, 1) << QDate(2025, 1, 1) << QDate(2025, 12, 31);
    QTest::newRow("prior month in March")
        << 9 << QDate(2023, 3, 31) << QDate(2023, 2, 1) << QDate(2023, 2, 28);
    QTest::newRow("this year") << 10 << wednesday << QDate(2024, 1, 1) << QDate(2024, 12, 31);
    QTest::newRow("prior year") << 11 << wednesday << QDate(2023, 1, 1) << QDate(2023, 12, 31);
    QTest::newRow("custom") << 12 << wednesday << wednesday << wednesday;
    QTest::newRow("add date range") << 13 << wednesday << wednesday << wednesday;
    QTest::newRow("14") << 14 << wednesday << wednesday << wednesday;
    // Must equal the start values in presetDates(), since these numbers are expected to leave both
    // dates as they were.
    const QDate kept(1999, 9, 9);
    QTest::newRow("15 leaves the dates") << 15 << wednesday << kept << kept;
    QTest::newRow("999999 leaves the dates") << 999999 << wednesday << kept << kept;
    QTest::newRow("negative leaves the dates") << -1 << wednesday << kept << kept;
}

void TestDateRange::presetDates()
{
    QFETCH(int, range);
    QFETCH(QDate, today);
    QDate from(1999, 9, 9);
    QDate to(1999, 9, 9);
    TDateRange::presetDates(range, today, from, to);
    QTEST(from, "from");
    QTEST(to, "to");
}

void TestDateRange::standardNames()
{
    const TIntTextList standard = TDateRangeList::presetItems();
    QCOMPARE(standard.size(), 13);
    // Value and position agree, so the list can be indexed by range number, as with PriorTwoWeeks
    // below.
    for (int i = 0; i < standard.size(); ++i) {
        QCOMPARE(standard.at(i).value, i);
        QCOMPARE(standard.at(i).text, TDateRange::standardName(i));
    }
    QCOMPARE(standard.at(TDateRange::PriorTwoWeeks).text, QStringLiteral("Prior Two Weeks"));
    QCOMPARE(standard.first().value, 0);
    QCOMPARE(standard.first().text, QStringLiteral("All"));
    QCOMPARE(standard.last().value, 12);
    QCOMPARE(standard.last().text, QStringLiteral("Custom"));
    QCOMPARE(TDateRange::standardName(3), QStringLiteral("This Week"));
    // 13 has a name but is not among the preset items, which end at 12.
    QCOMPARE(TDateRange::standardName(13), QStringLiteral("Add date range"));
    QCOMPARE(TDateRange::standardName(14), QString());
    QCOMPARE(TDateRange::standardName(-1), QString());
    // The standard numbers reach up to 999, far past the last named one.
    QVERIFY(TDateRange::isStandardRange(999));
    QVERIFY(!TDateRange::isStandardRange(1000));

    // Today's dates for the forms without a day of their own.
    QDate from;
    QDate to;
    TDateRange::presetDates(1, from, to);
    QCOMPARE(from, QDate::currentDate());
    QCOMPARE(to, QDate::currentDate());
}

void TestDateRange::storeThree(DateRangeTable &table)
{
    // The rows go in ordered neither by number nor by name, so a sorted read cannot come out right
    // by chance. insert() gives back an error text, empty on success.
    QCOMPARE(table.insert(1000002, QStringLiteral("summer term"), QDate(2024, 4, 15),
                          QDate(2024, 7, 19)),
             QString());
    QCOMPARE(table.insert(1000001, QStringLiteral("Autumn term"), QDate(2023, 9, 4),
                          QDate(2023, 12, 15)),
             QString());
    QCOMPARE(table.insert(1000003, QStringLiteral("Spring Term"), QDate(2024, 1, 8), QDate()),
             QString());
}

void TestDateRange::storedRangesReadByName()
{
    DateRangeTable table;
    QVERIFY2(table.errorText().isEmpty(), qPrintable(table.errorText()));
    storeThree(table);
    TTaskResult result;
    QVERIFY2(dateRangeList.read(result, table.database()), qPrintable(result.fullText()));
    QCOMPARE(dateRangeList.size(), 3);
    // Inserted as 1000002, 1000001, 1000003, the ranges come back by name as 1000001, 1000003,
    // 1000002.
    QCOMPARE(dateRangeList.at(0)->DATE_RANGE_NAME, QStringLiteral("Autumn term"));
    QCOMPARE(dateRangeList.at(1)->DATE_RANGE_NAME, QStringLiteral("Spring Term"));
    QCOMPARE(dateRangeList.at(2)->DATE_RANGE_NAME, QStringLiteral("summer term"));
    QCOMPARE(dateRangeList.at(0)->DATE_RANGE_NUM, 1000001);
    QCOMPARE(dateRangeList.at(0)->DATE_FROM, QDate(2023, 9, 4));
    QCOMPARE(dateRangeList.at(1)->DATE_TO, QDate());
    QCOMPARE(TDateRange::nameMaxLength(table.database()), 40);

    // Read again, the list is replaced, not added to.
    QVERIFY(dateRangeList.read(result, table.database()));
    QCOMPARE(dateRangeList.size(), 3);
}

void TestDateRange::lookUps()
{
    DateRangeTable table;
    QVERIFY2(table.errorText().isEmpty(), qPrintable(table.errorText()));
    storeThree(table);
    // The same name as 1000001 but for case. Sorted by name, the two land at positions 0 and 1,
    // which the sameNameIndex() checks below depend on.
    QVERIFY(table.insert(1000004, QStringLiteral("AUTUMN TERM"), QDate(2022, 9, 1),
                         QDate(2022, 12, 1))
                .isEmpty());
    TTaskResult result;
    QVERIFY(dateRangeList.read(result, table.database()));

    QCOMPARE(dateRangeList.rangeName(3), QStringLiteral("This Week"));
    QCOMPARE(dateRangeList.rangeName(20), QString());
    QCOMPARE(dateRangeList.rangeName(1000002), QStringLiteral("summer term"));
    QCOMPARE(dateRangeList.rangeName(1000099), QString());
    QVERIFY(!dateRangeList.findDateRange(1000099));
    QCOMPARE(dateRangeList.findDateRange(1000003)->DATE_RANGE_NAME, QStringLiteral("Spring Term"));

    // Marker dates: an unknown number must leave them untouched, not clear them.
    QDate from(2000, 1, 1);
    QDate to(2000, 1, 2);
    dateRangeList.datesOf(1000099, from, to);
    QCOMPARE(from, QDate(2000, 1, 1));
    QCOMPARE(to, QDate(2000, 1, 2));
    dateRangeList.datesOf(1000002, from, to);
    QCOMPARE(from, QDate(2024, 4, 15));
    QCOMPARE(to, QDate(2024, 7, 19));
    dateRangeList.datesOf(1, from, to);
    QCOMPARE(from, QDate::currentDate());
    // A standard number below the stored ones takes the given day; a stored
    // range ignores it.
    const QDate leapMarch31(2024, 3, 31);
    dateRangeList.datesOf(TDateRange::PriorMonth, leapMarch31, from, to);
    QCOMPARE(from, QDate(2024, 2, 1));
    QCOMPARE(to, QDate(2024, 2, 29));
    // 999999 is neither a preset nor a stored range, so from keeps the 1 February of the call
    // before.
    dateRangeList.datesOf(999999, leapMarch31, from, to);
    QCOMPARE(from, QDate(2024, 2, 1));
    // This range has no end date, so to is overwritten with a null date.
    dateRangeList.datesOf(1000003, leapMarch31, from, to);
    QCOMPARE(from, dateRangeList.findDateRange(1000003)->DATE_FROM);
    QCOMPARE(to, dateRangeList.findDateRange(1000003)->DATE_TO);

    // Names that differ only in letter case are the same name.
    QCOMPARE(dateRangeList.sameNameIndex(0), 1);
    QCOMPARE(dateRangeList.sameNameIndex(1), 0);
    QCOMPARE(dateRangeList.sameNameIndex(2), -1);
    // A record marked deleted no longer counts as a namesake, even before it is saved. A position
    // past the end, such as 9 in a list of four, also gives -1.
    dateRangeList.at(1)->deleted = true;
    QCOMPARE(dateRangeList.sameNameIndex(0), -1);
    QCOMPARE(dateRangeList.sameNameIndex(9), -1);
}

void TestDateRange::savedThroughTheRecordList()
{
    DateRangeTable table;
    QVERIFY2(table.errorText().isEmpty(), qPrintable(table.errorText()));
    TTaskResult result;
    TSqlQuery query(table.database());
    const int key = query.getTableKey(result, QStringLiteral("G_DATE_RANGE"));
    QCOMPARE(key, 1000000);

    auto *range = new TDateRange;
    QCOMPARE(range->check(), QStringLiteral("Each date range must have a name!"));
    // A name made of blanks counts as no name.
    range->DATE_RANGE_NAME = QStringLiteral("  ");
    QVERIFY(!range->check().isEmpty());
    range->DATE_RANGE_NUM = key;
    range->DATE_RANGE_NAME = QStringLiteral("Exam week");
    QCOMPARE(range->check(), QString());
    range->DATE_FROM = QDate(2024, 6, 3);
    // isNew marks the record for insertion; the later saves of this record are driven by modified
    // and deleted instead.
    range->isNew = true;
    QCOMPARE(range->keyText(), QStringLiteral("1000000"));
    dateRangeList.append(range);
    {
        TDbTransaction transaction(table.database());
        QVERIFY2(dateRangeList.save(result, query), qPrintable(result.fullText()));
        QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    }
    QCOMPARE(table.storedName(key), QStringLiteral("Exam week"));

    range->DATE_RANGE_NAME = QStringLiteral("Exams");
    range->modified = true;
    QVERIFY(dateRangeList.save(result, query));
    QCOMPARE(table.storedName(key), QStringLiteral("Exams"));

    // Reading replaces the records, so from here on the test goes through first() and no longer
    // uses range.
    QVERIFY(dateRangeList.read(result, table.database()));
    QCOMPARE(dateRangeList.size(), 1);
    QCOMPARE(dateRangeList.first()->DATE_FROM, QDate(2024, 6, 3));
    QVERIFY(!dateRangeList.first()->DATE_TO.isValid());

    // Saving a deleted record removes its row and also takes it out of the list.
    dateRangeList.first()->deleted = true;
    QVERIFY(dateRangeList.save(result, query));
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(dateRangeList.isEmpty());
}

void TestDateRange::readFailureLeavesTheListEmpty()
{
    FirebirdTestDatabase bare;
    QVERIFY2(bare.isValid(), qPrintable(bare.errorText()));
    // Added so that an empty list afterwards proves that the failed read cleared it.
    dateRangeList.append(new TDateRange);
    TTaskResult result;
    QVERIFY(!dateRangeList.read(result, bare.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(result.detail().contains(QStringLiteral("G_DATE_RANGE")));
    QVERIFY(dateRangeList.isEmpty());
}

void TestDateRange::menuOfRanges()
{
    DateRangeTable table;
    QVERIFY2(table.errorText().isEmpty(), qPrintable(table.errorText()));
    QMenu menu;
    TReceiver receiver;
    const auto texts = [&menu] {
        QStringList list;
        for (QAction *action : menu.actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };

    // No stored ranges: both separators all the same.
    dateRangeList.fillMenu(&menu, &receiver, SLOT(triggered()));
    QStringList expected;
    // The menu starts at 1: range 0, "All", is not offered.
    for (int range = 1; range <= 11; ++range)
        expected << TDateRange::standardName(range);
    QCOMPARE(texts(), QStringList(expected) << QStringLiteral("-") << QStringLiteral("-")
                                            << QStringLiteral("Add date range")
                                            << QStringLiteral("Custom"));

    storeThree(table);
    TTaskResult result;
    QVERIFY(dateRangeList.read(result, table.database()));
    // Filling the same menu again replaces its entries, so the standard ranges are still expected
    // once.
    dateRangeList.fillMenu(&menu, &receiver, SLOT(triggered()));
    QCOMPARE(texts(), QStringList(expected)
                          << QStringLiteral("-") << QStringLiteral("Autumn term")
                          << QStringLiteral("Spring Term") << QStringLiteral("summer term")
                          << QStringLiteral("-") << QStringLiteral("Add date range")
                          << QStringLiteral("Custom"));

    for (QAction *action : menu.actions()) {
        if (!action->isSeparator())
            action->trigger();
    }
    // Numbers arrive in menu order: presets, stored ranges by name, then 13 before 12. One entry
    // per action also shows that the second fill left no double connection.
    QCOMPARE(receiver.ranges, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1000001, 1000003,
                                          1000002, 13, 12}));
    QCOMPARE(TDateRangeList::actionType(nullptr), 12);
    for (QAction *action : menu.actions())
        QVERIFY(action->shortcut().isEmpty());
}

// Both Q_OBJECT classes are declared in this source file, so their moc code has to be included
// here, after the declarations.
KORVEL_TEST_MAIN(TestDateRange)
#include "tst_daterange.moc"
