// The time limits editor over tests written to a seed copy and read back as
// the courses page reads them: the overall and entry limits in whole
// minutes, what a stored limit the combos cannot offer keeps, the warning
// times that follow their limits, and the entries changed together. The
// combos are worked with the arrow keys, the rows with clicks; the form is
// shown offscreen and closed as a person closes it.

#include "admin/courses/coursetimelimiteditor.h"
#include "core/base/taskresult.h"
#include "data/courses/courseentrylist.h"
#include "data/courses/courselist.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/writtencourse.h"
#include "widgets/combobox.h"
#include "widgets/treewidget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

constexpr int ownTest = 1000002;
// The test that testEntryShowsTheTestsLimit() places as an entry inside the first one.
constexpr int innerTest = 1000003;
// Limits and warnings are stored in seconds while the combos offer minutes, so expected values are
// written as minutes times this.
constexpr int minute = 60;
// The other alert types used here are 0 for none, 2 for a popup and 3 for highlight and popup
// together.
constexpr int highlightTimer = 1;
// The columns of the entry tree. The summary's header uses the same order, so LimitColumn also
// finds the total there.
enum TimerColumn { NumberColumn = 0, EntryColumn, LimitColumn, AlertColumn, WarningColumn };

// Takes minutes and writes seconds: timedEntry(10, 2, 1) gives a limit of 600, a warning of 120
// and the highlight alert. A limit of 0 is an unlimited entry.
WrittenCourse::Entry timedEntry(int limitMinutes, int warningMinutes = 1, int alertType = 0)
{
    WrittenCourse::Entry entry;
    entry.type = 0;
    entry.limitSecs = limitMinutes * minute;
    entry.warningSecs = warningMinutes * minute;
    entry.alertType = alertType;
    return entry;
}

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Both ends are included, so 95 to 180 gives 86 texts. A first above the last gives an empty list.
QStringList minutesTexts(int first, int last)
{
    QStringList texts;
    for (int minutes = first; minutes <= last; ++minutes)
        texts << QString::number(minutes);
    return texts;
}

} // namespace

// Each editor test goes through open(), works the widgets, and ends with closeAndStore(). Changes
// reach the data in two ways: an entry limit chosen in the combo is in m_entries at once, while
// the values of the course are checked after store() has written them. The modified flags show
// whether the editor touched something it should have left alone.
class TestCourseTimeLimitEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void overallLimitsAreKept_data();
    void overallLimitsAreKept();
    void changingAKeptLimitStoresTheChoice();
    void overallLimitCoversTheEntries_data();
    void overallLimitCoversTheEntries();
    void warningFollowsTheOverallLimit();
    void selectedEntriesTakeOneLimit();
    void unlimitedEntryClearsItsColumns();
    void testEntryShowsTheTestsLimit();
    void fillTimeLimitComboKeepsTheShownValue();
    void pictureOnScreen();

private:
    // Writes the test with its entries, reads it back from the session and
    // shows the editor for it.
    void open(const std::function<void(WrittenCourse &)> &adjust);
    void closeAndStore();
    // Gives null when no combo of this type has the name, so the names here must match the
    // editor's object names.
    TComboBox *combo(const char *name) const
    {
        return m_editor->findChild<TComboBox *>(QLatin1String(name));
    }
    TTreeWidget *timerTree() const
    {
        return m_editor->findChild<TTreeWidget *>(QStringLiteral("timerTree"));
    }

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    // Belongs to the session's course list and is only borrowed here, so it is cleared before the
    // session goes.
    TCourse *m_course = nullptr;
    // The editor is loaded with the address of this list, so the list has to outlive it.
    TCourseEntryList m_entries;
    std::unique_ptr<TCourseTimeLimitEditor> m_editor;
};

void TestCourseTimeLimitEditor::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestCourseTimeLimitEditor::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestCourseTimeLimitEditor::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestCourseTimeLimitEditor::cleanup()
{
    // The editor works on the entries, the course and the session, so it is destroyed before all
    // of them.
    m_editor.reset();
    m_entries.clear();
    m_course = nullptr;
    m_seed.reset();
}

void TestCourseTimeLimitEditor::open(const std::function<void(WrittenCourse &)> &adjust)
{
    WrittenCourse written(ownTest, TCourse::TestType, QStringLiteral("Term test"));
    // The caller's changes go in before the write, so they pass through the database like any
    // saved test.
    adjust(written);
    TTaskResult result;
    QVERIFY2(written.write(result, m_seed->main().database()), qPrintable(result.fullText()));
    TAppSession &session = m_seed->session();
    // The session loaded its courses before this test was written, so without a reload
    // findCourse() would not know it.
    QVERIFY(session.reloadCourses(true));
    m_course = session.courses()->findCourse(ownTest);
    QVERIFY(m_course);
    TSqlQuery query(session.database());
    // The entries are read on their own into m_entries; the editor gets them beside the course and
    // not through it.
    QVERIFY2(m_entries.read(result, query, ownTest, false), qPrintable(result.fullText()));
    m_editor = std::make_unique<TCourseTimeLimitEditor>(&session, nullptr);
    m_editor->load(m_course, &m_entries);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestCourseTimeLimitEditor::closeAndStore()
{
    // Closing does not destroy the editor, so it can store afterwards and even be shown again, as
    // warningFollowsTheOverallLimit() does.
    QVERIFY(m_editor->close());
    m_editor->store(m_course);
}

void TestCourseTimeLimitEditor::overallLimitsAreKept_data()
{
    QTest::addColumn<int>("limitSecs");
    QTest::addColumn<int>("alertType");
    QTest::addColumn<int>("warningSecs");
    QTest::addColumn<QString>("limitText");
    QTest::addColumn<QString>("alertText");
    QTest::addColumn<int>("storedWarning");

    QTest::newRow("none") << 0 << 0 << 0 << "Unlimited" << "None" << 0;
    QTest::newRow("1 minute") << minute << highlightTimer << minute << "1" << "Highlight timer"
                              << minute;
    QTest::newRow("180 minutes, popup") << 180 * minute << 2 << 5 * minute << "180"
                                        << "Show popup alert" << 5 * minute;
    // 200 lies above the 180 minutes offered, so the stored limit is kept as an extra item whose
    // text carries the unit.
    QTest::newRow("200 minutes") << 200 * minute << 3 << 10 * minute << "200 minutes"
                                 << "Highlight and popup" << 10 * minute;
    // 90 / 60 is 1.5, which no whole minute can show. It is kept as it is and not rounded on
    // store.
    QTest::newRow("90 seconds") << 90 << highlightTimer << minute << "1.5 minutes"
                                << "Highlight timer" << minute;
    // An unknown alert type is shown with its number and stored back unchanged.
    QTest::newRow("alert type 7") << 30 * minute << 7 << 2 * minute << "30" << "Unknown (7)"
                                  << 2 * minute;
}

void TestCourseTimeLimitEditor::overallLimitsAreKept()
{
    QFETCH(int, limitSecs);
    QFETCH(int, alertType);
    QFETCH(int, warningSecs);
    QFETCH(QString, limitText);
    QFETCH(QString, alertText);
    QFETCH(int, storedWarning);
    open([&](WrittenCourse &written) {
        written.course.TIME_LIMIT = limitSecs;
        written.course.TIMER_ALERT_TYPE = alertType;
        written.course.WARNING_TIME_SECS = warningSecs;
    });
    QCOMPARE(combo("timeLimitWhole")->currentText(), limitText);
    QCOMPARE(combo("alertTypeWhole")->currentText(), alertText);
    // No entries: the entry row cannot be used.
    QVERIFY(!m_editor->findChild<QWidget *>(QStringLiteral("entryDetailsGroup"))->isEnabled());

    closeAndStore();
    QCOMPARE(m_course->TIME_LIMIT, limitSecs);
    QCOMPARE(m_course->TIMER_ALERT_TYPE, alertType);
    QCOMPARE(m_course->WARNING_TIME_SECS, storedWarning);
    // In all rows the expected warning equals the one written, so opening and closing must leave
    // the course unmodified.
    QCOMPARE(m_course->modified, storedWarning != warningSecs);
}

void TestCourseTimeLimitEditor::changingAKeptLimitStoresTheChoice()
{
    open([](WrittenCourse &written) {
        written.course.TIME_LIMIT = 200 * minute;
        written.course.TIMER_ALERT_TYPE = highlightTimer;
        written.course.WARNING_TIME_SECS = 10 * minute;
    });
    // The value is in minutes, as the combo holds it; it arrives in the course as 120 * 60 = 7200
    // seconds.
    QVERIFY(chooseComboValue(combo("timeLimitWhole"), 120));
    closeAndStore();
    QCOMPARE(m_course->TIME_LIMIT, 120 * minute);
    // Ten minutes still fit under the new limit, so the warning is left as it was.
    QCOMPARE(m_course->WARNING_TIME_SECS, 10 * minute);
    QVERIFY(m_course->modified);
}

void TestCourseTimeLimitEditor::overallLimitCoversTheEntries_data()
{
    QTest::addColumn<QList<int>>("entryMinutes");
    QTest::addColumn<int>("limitMinutes");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedSecs");

    // The entries add up to 45 + 50 = 95 minutes, so the offer starts there. The written limit of
    // 60 is too short for them and is raised to 95, stored as 5700 seconds.
    QTest::newRow("95 minutes of entries")
        << QList<int>{45, 50} << 60 << QStringList{"Unlimited"} + minutesTexts(95, 180) << "95"
        << 95 * minute;
    // No limit is not a short limit: 0 stays unlimited and is not raised to the sum.
    QTest::newRow("no overall limit") << QList<int>{45, 50} << 0
                                      << QStringList{"Unlimited"} + minutesTexts(95, 180)
                                      << "Unlimited" << 0;
    // The sum of 200 is past the highest minute offered, which leaves no minute to choose and only
    // Unlimited in the list.
    QTest::newRow("entries above 180 minutes")
        << QList<int>{100, 100} << 0 << QStringList{"Unlimited"} << "Unlimited" << 0;
}

void TestCourseTimeLimitEditor::overallLimitCoversTheEntries()
{
    QFETCH(QList<int>, entryMinutes);
    QFETCH(int, limitMinutes);
    QFETCH(QStringList, offered);
    QFETCH(QString, shown);
    QFETCH(int, storedSecs);
    open([&](WrittenCourse &written) {
        for (int minutes : entryMinutes)
            written.entries << timedEntry(minutes);
        written.course.TIME_LIMIT = limitMinutes * minute;
    });
    QCOMPARE(comboTexts(combo("timeLimitWhole")), offered);
    QCOMPARE(combo("timeLimitWhole")->currentText(), shown);
    int total = 0;
    for (int minutes : entryMinutes)
        total += minutes;
    const auto *summary = m_editor->findChild<QTreeWidget *>(QStringLiteral("timerSummary"));
    // The total is shown in the header of the summary tree, in minutes.
    QCOMPARE(summary->headerItem()->text(LimitColumn), QString::number(total));

    closeAndStore();
    QCOMPARE(m_course->TIME_LIMIT, storedSecs);
    // store() also writes the sum of the entries into the course, in seconds, whatever the overall
    // limit is.
    QCOMPARE(m_course->totalEntryTime, total * minute);
}

void TestCourseTimeLimitEditor::warningFollowsTheOverallLimit()
{
    open([](WrittenCourse &written) {
        written.entries << timedEntry(10);
        written.course.TIME_LIMIT = 60 * minute;
        written.course.TIMER_ALERT_TYPE = highlightTimer;
        written.course.WARNING_TIME_SECS = 30 * minute;
    });
    TComboBox *warning = combo("warningTimeWhole");
    QCOMPARE(warning->currentText(), QStringLiteral("30"));
    // One item for each minute from 1 up to the limit of 60.
    QCOMPARE(warning->count(), 60);
    QVERIFY(warning->isEnabled());

    // 20 can be chosen because the one entry takes 10 minutes, which is where the offer starts.
    QVERIFY(chooseComboValue(combo("timeLimitWhole"), 20));
    // The warning of 30 no longer fits into 20 minutes and drops to the longest that does.
    QCOMPARE(warning->currentText(), QStringLiteral("20"));
    QCOMPARE(comboTexts(warning), minutesTexts(1, 20));
    // An alert type of none leaves nothing to warn of.
    QVERIFY(chooseComboValue(combo("alertTypeWhole"), 0));
    QVERIFY(!warning->isEnabled());
    QVERIFY(chooseComboValue(combo("alertTypeWhole"), highlightTimer));
    QVERIFY(warning->isEnabled());
    closeAndStore();
    QCOMPARE(m_course->TIME_LIMIT, 20 * minute);
    QCOMPARE(m_course->WARNING_TIME_SECS, 20 * minute);

    // Without an overall limit the warning is stored as none.
    m_editor->show();
    QVERIFY(chooseComboValue(combo("timeLimitWhole"), 0));
    QVERIFY(!combo("alertTypeWhole")->isEnabled());
    closeAndStore();
    QCOMPARE(m_course->TIME_LIMIT, 0);
    // The combo last stood at 20 minutes, but without a limit there is nothing to warn of and 0 is
    // stored.
    QCOMPARE(m_course->WARNING_TIME_SECS, 0);
}

void TestCourseTimeLimitEditor::selectedEntriesTakeOneLimit()
{
    open([](WrittenCourse &written) {
        written.entries << timedEntry(5) << timedEntry(0) << timedEntry(7) << timedEntry(3);
    });
    TTreeWidget *tree = timerTree();
    QCOMPARE(tree->topLevelItemCount(), 4);
    clickTreeItem(tree, tree->topLevelItem(0));
    // With Shift the click selects the whole range from row 0 to row 2, so the unlimited row
    // between them is included.
    clickTreeItem(tree, tree->topLevelItem(2), Qt::ShiftModifier);
    QCOMPARE(tree->selectedItems().size(), 3);
    // Choosing shows the current row's values for all of them.
    QVERIFY(chooseComboValue(combo("timeLimitEntry"), 10));
    // The limits 5, 0 and 7 all become 10, in the entries and in the tree, before the editor is
    // closed or stored.
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(m_entries.at(row)->TIME_LIMIT_SECS, 10 * minute);
        QVERIFY(m_entries.at(row)->modified);
        QCOMPARE(tree->topLevelItem(row)->text(LimitColumn), QStringLiteral("10"));
    }
    QCOMPARE(m_entries.at(3)->TIME_LIMIT_SECS, 3 * minute);
    QVERIFY(!m_entries.at(3)->modified);
    const auto *summary = m_editor->findChild<QTreeWidget *>(QStringLiteral("timerSummary"));
    // 3 * 10 for the selected rows and 3 for the last one.
    QCOMPARE(summary->headerItem()->text(LimitColumn), QStringLiteral("33"));
    // Item 0 is Unlimited, so item 1 is the shortest limit offered. It follows the new sum at
    // once.
    QCOMPARE(combo("timeLimitWhole")->itemText(1), QStringLiteral("33"));

    // Moving on to one row writes nothing into the others.
    clickTreeItem(tree, tree->topLevelItem(3));
    QCOMPARE(m_entries.at(3)->TIME_LIMIT_SECS, 3 * minute);
    // The combo is refilled for the new row, and that refill must not be taken for a choice.
    QCOMPARE(combo("timeLimitEntry")->currentText(), QStringLiteral("3"));
    closeAndStore();
    QCOMPARE(m_course->totalEntryTime, 33 * minute);
}

void TestCourseTimeLimitEditor::unlimitedEntryClearsItsColumns()
{
    open([](WrittenCourse &written) {
        written.entries << timedEntry(10, 2, highlightTimer) << timedEntry(200, 5, 2);
    });
    // No click is needed first: the editor opens with the first row current, so the entry combos
    // already act on it.
    QTreeWidgetItem *row = timerTree()->topLevelItem(0);
    QCOMPARE(row->text(LimitColumn), QStringLiteral("10"));
    QCOMPARE(row->text(AlertColumn), QStringLiteral("Highlight timer"));
    QCOMPARE(row->text(WarningColumn), QStringLiteral("2"));
    // A limit above the offered range stands as its own item.
    QCOMPARE(timerTree()->topLevelItem(1)->text(LimitColumn), QStringLiteral("200"));

    QVERIFY(chooseComboValue(combo("timeLimitEntry"), 0));
    QCOMPARE(row->text(LimitColumn), QString());
    QCOMPARE(row->text(AlertColumn), QString());
    QCOMPARE(row->text(WarningColumn), QString());
    QVERIFY(!combo("alertTypeEntry")->isEnabled());
    QVERIFY(!combo("warningTimeEntry")->isEnabled());

    clickTreeItem(timerTree(), timerTree()->topLevelItem(1));
    // The combo names the unit for a limit outside its range, where the tree shows just the
    // number.
    QCOMPARE(combo("timeLimitEntry")->currentText(), QStringLiteral("200 minutes"));
    closeAndStore();
    QCOMPARE(m_entries.at(0)->TIME_LIMIT_SECS, 0);
    QCOMPARE(m_entries.at(0)->WARNING_TIME_SECS, 0);
    // The alert type is kept although its column is now blank; only the limit and the warning are
    // set to 0.
    QCOMPARE(m_entries.at(0)->TIMER_ALERT_TYPE, highlightTimer);
    QCOMPARE(m_entries.at(1)->TIME_LIMIT_SECS, 200 * minute);
    QCOMPARE(m_entries.at(1)->WARNING_TIME_SECS, 5 * minute);
    // Selecting the row and showing its limit out of range must not count as a change.
    QVERIFY(!m_entries.at(1)->modified);
}

void TestCourseTimeLimitEditor::testEntryShowsTheTestsLimit()
{
    WrittenCourse inner(innerTest, TCourse::TestType, QStringLiteral("Inner test"));
    inner.course.TIME_LIMIT = 30 * minute;
    TTaskResult result;
    // Written before open(), whose reload then brings both tests into the session, where the limit
    // of the inner one is looked up.
    QVERIFY2(inner.write(result, m_seed->main().database()), qPrintable(result.fullText()));
    open([](WrittenCourse &written) {
        WrittenCourse::Entry entry;
        entry.type = 2;
        entry.testNum = innerTest;
        entry.warningSecs = 0;
        written.entries << timedEntry(4) << entry;
        // A course without an overall limit stores a warning of 0. Starting from 0 leaves nothing
        // to change, so the check at the end that the course is unmodified can hold.
        written.course.WARNING_TIME_SECS = 0;
    });
    auto *info = m_editor->findChild<QLabel *>(QStringLiteral("labelTestInfo"));
    auto *details = m_editor->findChild<QWidget *>(QStringLiteral("entryDetailsGroup"));
    QVERIFY(details->isEnabled());
    // The first row, an ordinary entry, is current at the start: its details can be edited and
    // there is no inner test to tell about.
    QCOMPARE(info->text(), QString());
    clickTreeItem(timerTree(), timerTree()->topLevelItem(1));
    // The limit of a test used as an entry is its own and cannot be changed from here.
    QVERIFY(!details->isEnabled());
    const TCourse *test = m_seed->session().courses()->findCourse(innerTest);
    QVERIFY(test);
    // Built from the test's own text, so the wording of a limit is not fixed a second time here.
    QCOMPARE(info->text(), QStringLiteral("Test time limit: %1").arg(test->timeLimitText()));
    closeAndStore();
    QVERIFY(!m_entries.at(1)->modified);
    QVERIFY(!m_course->modified);
}

void TestCourseTimeLimitEditor::fillTimeLimitComboKeepsTheShownValue()
{
    TComboBox box(nullptr);
    TCourseTimeLimitEditor::fillTimeLimitCombo(&box, 1, 180, 0, true);
    // The minutes 1 to 180 and the Unlimited item, which the last argument asks for.
    QCOMPARE(box.count(), 181);
    QCOMPARE(box.currentText(), QStringLiteral("Unlimited"));
    TCourseTimeLimitEditor::fillTimeLimitCombo(&box, 1, 180, 45, true);
    QCOMPARE(box.currentValue(-1), 45);
    // 0 keeps what was shown; a value the range lacks falls to the first.
    TCourseTimeLimitEditor::fillTimeLimitCombo(&box, 40, 60, 0, false);
    // 45 was shown before and lies within 40 to 60, so it stays selected through the refill.
    QCOMPARE(box.currentValue(-1), 45);
    TCourseTimeLimitEditor::fillTimeLimitCombo(&box, 50, 60, 0, false);
    // 45 is below the new range of 50 to 60, so the first item is taken.
    QCOMPARE(box.currentValue(-1), 50);
    TCourseTimeLimitEditor::fillTimeLimitCombo(&box, 5, 4, 0, false);
    // A first above the last offers no minutes, and without the Unlimited item the combo ends up
    // empty. Entries above 180 minutes lead to the same kind of range.
    QCOMPARE(box.count(), 0);
}

void TestCourseTimeLimitEditor::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    open([](WrittenCourse &written) {
        written.entries << timedEntry(10, 2, highlightTimer) << timedEntry(5)
                        << timedEntry(15, 3, 3);
        // Gives the second row another entry type, so that the picture does not show three rows of
        // one kind.
        written.entries[1].type = 3;
        // The entries add up to 10 + 5 + 15 = 30 minutes, so the limit of 45 is within the offer
        // and is shown as written.
        written.course.TIME_LIMIT = 45 * minute;
        written.course.TIMER_ALERT_TYPE = 2;
        written.course.WARNING_TIME_SECS = 5 * minute;
    });
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(m_editor.get())), QString());
    QVERIFY(saveScreenshot(m_editor.get(), QStringLiteral("coursetimelimiteditor")));
}

KORVEL_TEST_MAIN(TestCourseTimeLimitEditor)
#include "tst_coursetimelimiteditor.moc"
