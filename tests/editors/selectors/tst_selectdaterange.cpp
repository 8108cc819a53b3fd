#include "data/session/daterangelist.h"
#include "editors/selectors/selectdaterange.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QDateEdit>
#include <QSignalSpy>
#include <QTest>

// The date range selector: the preset list it fills, the dates a preset
// gives, "All" as no limit and a hand edit turning the choice to "Custom".
class TestSelectDateRange : public QObject
{
    Q_OBJECT

private slots:
    void presetsHiddenUntilFilled();
    void presetList();
    void presetsSetTheDates_data();
    void presetsSetTheDates();
    void handEditMakesTheRangeCustom();
};

namespace {

// One stored range of the school.
void addStoredRange(TDateRangeList &ranges)
{
    auto *term = new TDateRange;
    term->DATE_RANGE_NUM = 1000005;
    term->DATE_RANGE_NAME = QStringLiteral("Spring Term");
    term->DATE_FROM = QDate(2026, 1, 12);
    term->DATE_TO = QDate(2026, 3, 27);
    ranges.append(term);
}

} // namespace

void TestSelectDateRange::presetsHiddenUntilFilled()
{
    TSelectDateRange selector;
    QVERIFY(selector.presets()->isHidden());
    QVERIFY(!selector.isAllDates());
    QCOMPARE(selector.currentPreset(), int(TDateRange::Custom));
}

void TestSelectDateRange::presetList()
{
    TDateRangeList ranges;
    addStoredRange(ranges);
    TSelectDateRange selector;
    QSignalSpy changes(&selector, &TSelectDateRange::dateRangeChanged);
    selector.fillPresets(ranges);
    QVERIFY(!selector.presets()->isHidden());
    QList<int> values;
    for (int i = 0; i < selector.presets()->count(); ++i)
        values << selector.presets()->valueAt(i, -1);
    QCOMPARE(values, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1000005, 12}));
    QCOMPARE(selector.presets()->itemText(12), QStringLiteral("Spring Term"));
    QVERIFY(selector.isAllDates());
    QCOMPARE(changes.count(), 1);
}

void TestSelectDateRange::presetsSetTheDates_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    const QDate today = QDate::currentDate();
    QTest::newRow("today") << int(TDateRange::Today) << today << today;
    QTest::newRow("yesterday") << int(TDateRange::Yesterday) << today.addDays(-1)
                               << today.addDays(-1);
    QTest::newRow("stored") << 1000005 << QDate(2026, 1, 12) << QDate(2026, 3, 27);
}

void TestSelectDateRange::presetsSetTheDates()
{
    QFETCH(int, preset);
    QFETCH(QDate, from);
    QFETCH(QDate, to);

    TDateRangeList ranges;
    addStoredRange(ranges);
    TSelectDateRange selector;
    selector.fillPresets(ranges);
    QSignalSpy changes(&selector, &TSelectDateRange::dateRangeChanged);
    selector.setCurrentPreset(preset);
    QCOMPARE(changes.count(), 1);
    QVERIFY(!selector.isAllDates());
    QCOMPARE(selector.currentPreset(), preset);
    QCOMPARE(selector.dateFrom(), from);
    QCOMPARE(selector.dateTo(), to);
}

void TestSelectDateRange::handEditMakesTheRangeCustom()
{
    TDateRangeList ranges;
    TSelectDateRange selector;
    selector.fillPresets(ranges);
    selector.setCurrentPreset(TDateRange::Today);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy changes(&selector, &TSelectDateRange::dateRangeChanged);
    auto *from = selector.findChild<QDateEdit *>(QStringLiteral("dateFrom"));
    from->setFocus();
    from->setCurrentSection(QDateTimeEdit::DaySection);
    // The day section does not step past the month's first day.
    const bool firstOfMonth = QDate::currentDate().day() == 1;
    QTest::keyClick(from, firstOfMonth ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(selector.currentPreset(), int(TDateRange::Custom));
    QCOMPARE(selector.dateFrom(), QDate::currentDate().addDays(firstOfMonth ? 1 : -1));
    QCOMPARE(changes.count(), 1);
}

KORVEL_TEST_MAIN(TestSelectDateRange)
#include "tst_selectdaterange.moc"
