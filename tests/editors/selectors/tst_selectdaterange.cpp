/*
 * Drives a TSelectDateRange from outside, through its setters, its child widgets and real mouse
 * clicks, and checks the preset, dates and signals that come back. The day is handed to
 * showPresets, as a fixed date or as a function, so no expected date depends on the clock. That
 * call must come before setPreset, because until then the list has no rows and a preset cannot be
 * chosen. Signal spies are attached after the set-up calls, so they count just the changes under
 * test.
 */
#include "data/session/daterangelist.h"
#include "editors/selectors/selectdaterange.h"
#include "support/testregistry.h"
#include "widgets/tablewidget.h"

#include <QDateEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The date range selector: the presets and the dates they give on a given
// day, "All" as no limit, the custom dates kept across other presets and
// the "All" row that an owner may forbid.
class TestSelectDateRange : public QObject
{
    Q_OBJECT

private slots:
    void allDatesUntilThePresetsAreShown();
    void presetsShownWithAllCurrent();
    // Qt Test finds the rows of a test by name: the slot ending in _data runs first and fills the
    // table that its partner reads with QFETCH. Rename both together.
    void presetsSetTheDates_data();
    void presetsSetTheDates();
    void presetsFollowTheDay_data();
    void presetsFollowTheDay();
    void clickedPresetAnnouncesTheRange();
    void customDatesSurviveOtherPresets();
    void unknownPresetChoosesAll_data();
    void unknownPresetChoosesAll();
    void allRowCanBeForbidden();
};

namespace {

// 31 March of a leap year, a Sunday.
const QDate leapMarch31(2024, 3, 31);

// findChild matches type and object name together and gives null when nothing fits. Callers use
// the result at once, so the child must keep this name.
TTableWidget *presetList(const TSelectDateRange &selector)
{
    return selector.findChild<TTableWidget *>(QStringLiteral("presetRange"));
}

QDateEdit *dateEdit(const TSelectDateRange &selector, const char *name)
{
    return selector.findChild<QDateEdit *>(QLatin1String(name));
}

// The date fields and their labels accept input.
bool datesEditable(const TSelectDateRange &selector)
{
    // isEnabled also turns false when a parent is disabled. The result is true only if all four
    // widgets are enabled, so a negated check is met by a single disabled one.
    const bool start = dateEdit(selector, "dateStart")->isEnabled();
    const bool labels = selector.findChild<QLabel *>(QStringLiteral("lblDateStart"))->isEnabled()
                        && selector.findChild<QLabel *>(QStringLiteral("lblDateFinish"))
                               ->isEnabled();
    const bool finish = dateEdit(selector, "dateFinish")->isEnabled();
    return start && finish && labels;
}

} // namespace

void TestSelectDateRange::allDatesUntilThePresetsAreShown()
{
    TSelectDateRange selector;
    QCOMPARE(selector.objectName(), QStringLiteral("formSelectDateRange"));
    QCOMPARE(selector.titleGroup(), QStringLiteral("SET THIS"));
    // isHidden rather than isVisible: the selector itself is never shown here, so isVisible would
    // be false for the list in any case.
    QVERIFY(presetList(selector)->isHidden());
    QCOMPARE(presetList(selector)->rowCount(), 0);
    QCOMPARE(selector.preset(), 0);
    QVERIFY(selector.isAll());
    // Nothing to choose: the calls that need the list change nothing.
    selector.setPreset(TDateRange::Today);
    selector.setAllowAll(false);
    QVERIFY(selector.isAll());
}

void TestSelectDateRange::presetsShownWithAllCurrent()
{
    TSelectDateRange selector;
    selector.setTitleGroup(QStringLiteral("Date Range"));
    QCOMPARE(selector.title(), QStringLiteral("Date Range"));
    selector.showPresets(leapMarch31);
    TTableWidget *list = presetList(selector);
    QVERIFY(!list->isHidden());
    QCOMPARE(list->rowCount(), 13);
    QCOMPARE(list->cellText(9, 0), QStringLiteral("Prior Month"));
    QCOMPARE(list->cellValue(12, 0), int(TDateRange::Custom));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(selector.preset(), int(TDateRange::All));
    QVERIFY(selector.isAll());
    // Under All both dates still read as the day itself, so a caller has to ask isAll before using
    // them as limits.
    QCOMPARE(selector.startDate(), leapMarch31);
    QCOMPARE(selector.finishDate(), leapMarch31);
    QVERIFY(!datesEditable(selector));
}

void TestSelectDateRange::presetsSetTheDates_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("finish");
    QTest::newRow("today") << int(TDateRange::Today) << leapMarch31 << leapMarch31;
    QTest::newRow("yesterday") << int(TDateRange::Yesterday) << QDate(2024, 3, 30)
                               << QDate(2024, 3, 30);
    QTest::newRow("this week, from Monday") << int(TDateRange::ThisWeek) << QDate(2024, 3, 25)
                                            << leapMarch31;
    // The current week began on Monday 25 March, so the fourteen days end on Sunday 24 March and
    // start on Monday 11 March.
    QTest::newRow("prior two weeks, 14 days")
        << int(TDateRange::PriorTwoWeeks) << QDate(2024, 3, 11) << QDate(2024, 3, 24);
    // February has no 31st, so the day of the month cannot simply be carried back from 31 March.
    QTest::newRow("prior month in a leap year")
        << int(TDateRange::PriorMonth) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    QTest::newRow("this year ends on 31 December")
        << int(TDateRange::ThisYear) << QDate(2024, 1, 1) << QDate(2024, 12, 31);
    QTest::newRow("prior year") << int(TDateRange::PriorYear) << QDate(2023, 1, 1)
                                << QDate(2023, 12, 31);
}

void TestSelectDateRange::presetsSetTheDates()
{
    QFETCH(int, preset);
    TSelectDateRange selector;
    selector.showPresets(leapMarch31);
    // Attached after showPresets, so the announcement has to come from setPreset. The number of
    // signals is left open; one is enough.
    QSignalSpy changes(&selector, &TSelectDateRange::dateRangeChanged);
    selector.setPreset(preset);
    QCOMPARE(selector.preset(), preset);
    QVERIFY(!selector.isAll());
    QTEST(selector.startDate(), "start");
    QTEST(selector.finishDate(), "finish");
    QVERIFY(!datesEditable(selector));
    QVERIFY(!changes.isEmpty());
}

void TestSelectDateRange::presetsFollowTheDay_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("finish");
    // The Sunday's presets on the Monday after it.
    const QDate april1(2024, 4, 1);
    QTest::newRow("today") << int(TDateRange::Today) << april1 << april1;
    // 1 April is a Monday, so the week both starts and ends on it: this preset stops at the
    // current day, while the year preset runs on to 31 December.
    QTest::newRow("this week starts anew") << int(TDateRange::ThisWeek) << april1 << april1;
    QTest::newRow("prior month is March") << int(TDateRange::PriorMonth) << QDate(2024, 3, 1)
                                          << leapMarch31;
    // Custom dates are the user's, whatever the day.
    QTest::newRow("custom") << int(TDateRange::Custom) << leapMarch31 << leapMarch31;
}

// A page built before midnight and read after it filters by the new day;
// shown again, its fields show that day and its owner hears of it.
void TestSelectDateRange::presetsFollowTheDay()
{
    QFETCH(int, preset);
    QFETCH(QDate, start);
    QFETCH(QDate, finish);
    // The selector reads this variable through the lambda's reference, so it is declared first and
    // outlives the selector.
    QDate day = leapMarch31;
    TSelectDateRange selector;
    selector.showPresets([&day] { return day; });
    selector.setPreset(preset);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    selector.hide();
    day = day.addDays(1);
    // Read while the selector is still hidden: the getters must already give the new day's dates,
    // before showing it again refreshes the fields.
    QCOMPARE(selector.startDate(), start);
    QCOMPARE(selector.finishDate(), finish);

    QSignalSpy changes(&selector, &TSelectDateRange::dateRangeChanged);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QCOMPARE(dateEdit(selector, "dateStart")->date(), start);
    QCOMPARE(dateEdit(selector, "dateFinish")->date(), finish);
    // Silent for Custom alone, whose dates stay at 31 March; the other rows move, as Today does
    // from 31 March to 1 April.
    QCOMPARE(changes.isEmpty(), preset == TDateRange::Custom);
    QCOMPARE(selector.preset(), preset);
}

void TestSelectDateRange::clickedPresetAnnouncesTheRange()
{
    TSelectDateRange selector;
    selector.showPresets(leapMarch31);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    TTableWidget *list = presetList(selector);
    // The owner re-reads the range on every announcement; the last one
    // carries the whole new range.
    QDate lastStart;
    QDate lastFinish;
    connect(&selector, &TSelectDateRange::dateRangeChanged, &selector, [&] {
        lastStart = selector.startDate();
        lastFinish = selector.finishDate();
    });
    const int row = list->rowOfValue(TDateRange::ThisMonth);
    // Scroll before taking the rectangle: visualItemRect is in viewport coordinates, and a row
    // outside the visible part would put the click outside the viewport.
    list->scrollToItem(list->item(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row, 0)).center());
    QCOMPARE(selector.preset(), int(TDateRange::ThisMonth));
    QCOMPARE(lastStart, QDate(2024, 3, 1));
    QCOMPARE(lastFinish, leapMarch31);
}

void TestSelectDateRange::customDatesSurviveOtherPresets()
{
    TSelectDateRange selector;
    selector.showPresets(leapMarch31);
    selector.setPreset(TDateRange::PriorWeek);
    // Custom for the first time keeps the dates shown.
    selector.setPreset(TDateRange::Custom);
    QCOMPARE(selector.startDate(), QDate(2024, 3, 18));
    QCOMPARE(selector.finishDate(), QDate(2024, 3, 24));
    QVERIFY(datesEditable(selector));

    QSignalSpy changes(&selector, &TSelectDateRange::dateRangeChanged);
    // Start goes first to keep the range in order between the edits: 4 September 2023 precedes the
    // finish of 24 March 2024, whereas a finish of 15 December 2023 would precede the start of 18
    // March 2024. Each edit announces once, hence two signals.
    dateEdit(selector, "dateStart")->setDate(QDate(2023, 9, 4));
    dateEdit(selector, "dateFinish")->setDate(QDate(2023, 12, 15));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(selector.preset(), int(TDateRange::Custom));

    // This preset and All both replace the dates shown, so the later return to Custom must bring
    // back remembered dates, not those left in the fields.
    selector.setPreset(TDateRange::ThisMonth);
    QCOMPARE(selector.startDate(), QDate(2024, 3, 1));
    QVERIFY(!datesEditable(selector));
    selector.setPreset(TDateRange::All);
    selector.setPreset(TDateRange::Custom);
    QCOMPARE(selector.startDate(), QDate(2023, 9, 4));
    QCOMPARE(selector.finishDate(), QDate(2023, 12, 15));
    QVERIFY(datesEditable(selector));
}

void TestSelectDateRange::unknownPresetChoosesAll_data()
{
    QTest::addColumn<int>("preset");
    QTest::newRow("add date range") << int(TDateRange::AddDateRange);
    QTest::newRow("stored range") << 1000005;
    QTest::newRow("negative") << -1;
}

void TestSelectDateRange::unknownPresetChoosesAll()
{
    QFETCH(int, preset);
    TSelectDateRange selector;
    selector.showPresets(leapMarch31);
    // Leaves row 0 first; otherwise the checks below would pass even if the unknown preset were
    // ignored.
    selector.setPreset(TDateRange::Yesterday);
    selector.setPreset(preset);
    QCOMPARE(presetList(selector)->currentRow(), 0);
    QVERIFY(selector.isAll());
    QCOMPARE(selector.startDate(), leapMarch31);
}

void TestSelectDateRange::allRowCanBeForbidden()
{
    TSelectDateRange selector;
    selector.showPresets(leapMarch31);
    TTableWidget *list = presetList(selector);
    // All is current here, so forbidding it moves the choice on to Today. Row 0 is disabled, not
    // removed, and the other presets keep their row numbers.
    selector.setAllowAll(false);
    QCOMPARE(selector.preset(), int(TDateRange::Today));
    QVERIFY(!list->cellHasFlag(0, 0, Qt::ItemIsEnabled));
    QVERIFY(list->cellHasFlag(1, 0, Qt::ItemIsEnabled));
    // Forbidding it while another row is current leaves that row.
    selector.setPreset(TDateRange::PriorYear);
    selector.setAllowAll(false);
    QCOMPARE(selector.preset(), int(TDateRange::PriorYear));
    // Allowing All again just enables its row; the current preset stays.
    selector.setAllowAll(true);
    QVERIFY(list->cellHasFlag(0, 0, Qt::ItemIsEnabled));
    QCOMPARE(selector.preset(), int(TDateRange::PriorYear));
}

KORVEL_TEST_MAIN(TestSelectDateRange)
#include "tst_selectdaterange.moc"
