/*
 * Builds TAdminReportsPage over a seeded database and checks what it shows, what it asks a report
 * for and what it stores. Qt Test runs init, the test and cleanup for each data row; openPage
 * makes the session, the school's rows, the report catalogue and the page, in that order, and
 * chooseReport and chooseUser then click in its trees. Results are read from child widgets found
 * by object name, from reportParams, from the database, from recorded message boxes and from a
 * saved PDF. The program settings and the report type list are reached through global functions,
 * so tests change them before the page that reads them is built. Handlers for modal windows are
 * set before the click that opens the window.
 */
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/session/daterange.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "editors/selectors/selectdaterange.h"
#include "reports/adminreportspage.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/reporttypelist.h"
#include "student/settingspapersize.h"
#include "support/filedialoganswer.h"
#include "support/loadedreportcatalogue.h"
#include "support/messageboxrecorder.h"
#include "support/pdfwords.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/reportseedschool.h"
#include "support/schoollanguage.h"
#include "support/screenshot.h"
#include "support/stylesheetinforce.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "widgets/checkboxwrap.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <memory>

namespace {

constexpr int loginDialogSecurity = 2;
// The width of the smallest screen a school shows the page on.
constexpr int schoolScreenWidth = 1280;

// Whether a group's title, in the group's own font where the style draws
// it, ends inside the group (a group's least size can leave out the
// title's indent).
bool titleShownWhole(const QGroupBox *group)
{
    // initFrom copies just the general widget state, such as rectangle, palette and font metrics.
    // Text, alignment and sub-controls are filled in by hand, since the style computes the place
    // of the title from them.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    // The style says where the title starts, and the font says how long it is. A title that starts
    // at 9 and is 91 pixels long ends at 100, so the group has to be at least 101 pixels wide.
    return label.left() + group->fontMetrics().horizontalAdvance(group->title())
        < group->width();
}

// Flags are passed here too: true converts to 1 and gives "1", false gives "0". The expected
// fields of requestFilled, such as "dates=1", are written that way.
QString num(int value)
{
    return QString::number(value);
}

} // namespace

// The reports page on a session over a seed copy with the report seed
// school, driven by mouse clicks: the report tree, the selectors that
// follow the chosen report, the request View Report fills and runs, and
// the paper settings stored on leaving.
class TestAdminReportsPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by their names and calls them around each test function, and
    // around each row where a function has data. A slot ending in _data is no test of its own: it
    // fills the table for the slot of the same name without the ending.
    void init();
    void cleanup();
    void filledFromTheSettings();
    void changesReachTheSettingsRowOnLeaving();
    void failedSaveKeepsTheUserOnThePage();
    void untouchedPaperWritesNothing();
    void reportTreeByGroup();
    void firstReportWithoutTheDefault();
    void selectorsFollowTheReport_data();
    void selectorsFollowTheReport();
    void datePresetRestoredPerReport();
    void activitySummaryMovesTestChoices();
    void allTestsFollowTheUserChoice();
    void retakeOffersItsAttempts();
    void sameGroupOfOtherOriginHeadsApart();
    void renamesFollowedWithoutReload();
    void languageChangeKeepsTheLists();
    void liveLanguageChangeRenamesTheDatesAndUsers_data();
    void liveLanguageChangeRenamesTheDatesAndUsers();
    void requestFilled_data();
    void requestFilled();
    void incompleteChoicesWarned_data();
    void incompleteChoicesWarned();
    void viewReportPreviews();
    void everyReportPreviews();
    void previewSavesPdf_data();
    void previewSavesPdf();
    void pictureOnScreen_data();
    void pictureOnScreen();
    void datePresetsGetTheirRoom_data();
    void datePresetsGetTheirRoom();
    void studentGetsNoLists();
    void failedLoadStopsTheLists();

private:
    // A page on a session over the seed school with its catalogue, shown.
    bool openPage(int access = TUser::Teacher);
    // Null when the tree has no item for the report, for example when the catalogue lacks it.
    // chooseReport tests for that before it clicks.
    QTreeWidgetItem *reportItem(int report) const;
    void chooseReport(int report);
    void chooseUser(int type, int value);
    template <class T>
    T *child(const char *name) const
    {
        // Searches all descendants of the page by object name and type, and gives null when none
        // fits. The object names of the page's widgets are therefore part of what these tests rely
        // on: renaming one makes the callers here work on a null pointer.
        return m_page->findChild<T *>(QLatin1String(name));
    }
    TTreeWidget *tree(const char *name) const { return child<TTreeWidget>(name); }

    // The order of these three matters: members are destroyed from the last to the first, so the
    // page goes before the catalogue and the session it was built on. cleanup resets them in the
    // same sequence.
    std::unique_ptr<SeededSession> m_seeded;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
    std::unique_ptr<TAdminReportsPage> m_page;
};

void TestAdminReportsPage::init()
{
    // The settings object is shared by the whole process, and tests change its paper, cloud and
    // security fields. A new object for each run keeps such a change from reaching the next test
    // or data row.
    TProgramSettings::setInstance(TProgramSettings());
    // The settings queries below read the G_SETTINGS row with APP_NUM = 1, the same number as
    // here.
    TProgramSettings::instance()->setApplication(1);
}

void TestAdminReportsPage::cleanup()
{
    // The page goes first because it was given a pointer to the session inside m_seeded. Resetting
    // m_seeded first would leave the page with a dangling pointer while it is being destroyed.
    m_page.reset();
    m_catalogue.reset();
    m_seeded.reset();
}

// Returns false at the first step that fails, after writing the reason as a warning, because the
// caller's QVERIFY(openPage()) can report no more than that the call gave false. What was built up
// to then stays in the members until cleanup.
bool TestAdminReportsPage::openPage(int access)
{
    m_seeded = std::make_unique<SeededSession>();
    if (!m_seeded->isValid()) {
        qWarning("%s", qPrintable(m_seeded->errorText()));
        return false;
    }
    // The rows of the school run first and the rows of results after them, as the two lists are
    // joined in that order. The first statement with an error ends the set-up, and the warning
    // carries the statement as well as the error.
    for (const QString &statement :
         ReportSeedSchool::statements() + ReportSeedSchool::resultStatements()) {
        const QString error = m_seeded->main().exec(statement);
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(statement + QLatin1Char('\n') + error));
            return false;
        }
    }
    // The access is set before the page exists. studentGetsNoLists depends on this order: the page
    // has already warned the student and left its lists empty when openPage returns.
    m_seeded->setCurrentAccess(access);
    TTaskResult result;
    if (!m_seeded->session().topicManager()->load(result, m_seeded->session().database(), 1,
                                                  false)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    // Loaded before the page, because the page's constructor fills the report tree:
    // reportTreeByGroup reads the finished tree from a page that was not shown. A change to the
    // catalogue has to come between this step and the making of the page.
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seeded->main().database());
    if (!m_catalogue->isValid()) {
        qWarning("%s", qPrintable(m_catalogue->errorText()));
        return false;
    }
    m_page = std::make_unique<TAdminReportsPage>(TAdminReportsPage::reportsAdminKey,
                                                 &m_seeded->session());
    // Gives the page its size before it is shown, then waits until the window is exposed. The
    // tests need both: clicks are aimed at laid out widgets, and isVisible is true for a child
    // only when its window is shown too. A test of another screen size resizes the page
    // afterwards.
    m_page->resize(1464, 1006);
    m_page->show();
    return QTest::qWaitForWindowExposed(m_page.get());
}

QTreeWidgetItem *TestAdminReportsPage::reportItem(int report) const
{
    return tree("reportTree")->findItem(report, TAdminReportsPage::ReportItem);
}

// The checks in this helper leave the helper, not the test that called it: after a failure here
// the caller goes on, though Qt Test has already recorded the test as failed. The last check makes
// sure that the page took up the click, not just the tree.
void TestAdminReportsPage::chooseReport(int report)
{
    QTreeWidgetItem *item = reportItem(report);
    QVERIFY2(item, qPrintable(num(report)));
    TTreeWidget *reports = tree("reportTree");
    // An item in a closed group has no place on the screen to click. The tree opens with some
    // groups closed, as reportTreeByGroup checks for the fifth one, so the parents are opened
    // first.
    reports->expandParents(item);
    clickTreeItem(reports, item);
    QCOMPARE(m_page->currentReport().number, report);
}

// Clicks a class or a student, or with value 0 the heading of that type. For example (ClassItem,
// brassClass) finds the class itself, while (UserItem, 0) takes the top-level item whose type is
// UserItem, the one shown as "Single user".
void TestAdminReportsPage::chooseUser(int type, int value)
{
    TTreeWidget *users = tree("selectUsers");
    QTreeWidgetItem *item = users->findItem(value, type);
    // For value 0 the result of the search by number above is replaced by the top-level item of
    // the type, as a heading is told by its type and not by a number.
    if (value == 0) {
        for (int top = 0; top < users->topLevelItemCount(); ++top) {
            if (users->topLevelItem(top)->type() == type)
                item = users->topLevelItem(top);
        }
    }
    QVERIFY(item);
    clickTreeItem(users, item);
    QCOMPARE(users->currentItem(), item);
}

void TestAdminReportsPage::filledFromTheSettings()
{
    TProgramSettings *settings = TProgramSettings::instance();
    // One text carries two choices: the checks below expect "A4~" to set both the A4 button and
    // the endless page box. The next test clicks A4 alone and finds plain "A4" stored.
    settings->REPORT_PAPER = QStringLiteral("A4~");
    settings->REPORTS_ONLY_LOGIN_NAME = true;
    TAdminReportsPage page(TAdminReportsPage::reportsAdminKey, nullptr);
    auto *paper = page.findChild<TSettingsPaperSize *>(QStringLiteral("settingsPaperSize"));
    QVERIFY(paper);
    QCOMPARE(page.settingsPaperSize(), paper);
    QCOMPARE(page.adminKey(), 17);
    QCOMPARE(page.helpPath(), QStringLiteral("/main/reports.html"));
    QVERIFY(paper->a4Button()->isChecked());
    QVERIFY(paper->endlessPageBox()->isChecked());
    QVERIFY(paper->isOnlyLoginName());
    // Filling wrote nothing back.
    QVERIFY(!settings->databaseSettingsChanged);
    // Leaving succeeds here though the page has no session to save through, because nothing was
    // changed. failedSaveKeepsTheUserOnThePage shows the opposite case, a change without a
    // session, where the same call gives false.
    QVERIFY(page.saveBeforeLeaving());
}

// A changed option is in the settings at once and in the settings row once
// the user leaves the page.
void TestAdminReportsPage::changesReachTheSettingsRowOnLeaving()
{
    QVERIFY(openPage(TUser::Administrator));
    clickIndicator(m_page->settingsPaperSize()->a4Button());
    // The point is given because a click without one goes to the middle of the widget, while a
    // check box reacts only on its indicator and text. This box has no text of its own, so the
    // click has to land near its left edge.
    QTest::mouseClick(m_page->settingsPaperSize()->onlyLoginNameBox()->checkBox(),
                      Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m_page->settingsPaperSize()->isOnlyLoginName());
    // The flag means changed but not yet stored: a click sets it, and the successful save below
    // clears it.
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);

    QVERIFY(m_page->saveBeforeLeaving());
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
    // Asks the database and not the settings object, which already held the new values before the
    // save. Only the stored row shows that leaving the page wrote them.
    QCOMPARE(m_seeded->value(QStringLiteral("select REPORT_PAPER from G_SETTINGS where APP_NUM = 1"))
                 .toString(),
             QStringLiteral("A4"));
    QCOMPARE(m_seeded
                 ->value(QStringLiteral("select REPORTS_ONLY_LOGIN_NAME from G_SETTINGS where "
                                        "APP_NUM = 1"))
                 .toInt(),
             1);
}

void TestAdminReportsPage::failedSaveKeepsTheUserOnThePage()
{
    TMessageBoxRecorder boxes;
    // Without a session the page has nowhere to write, which makes the save fail without harming a
    // database.
    TAdminReportsPage page(TAdminReportsPage::reportsAdminKey, nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    clickIndicator(page.settingsPaperSize()->endlessPageBox());
    QVERIFY(!page.saveBeforeLeaving());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("We couldn't save page size details.")});
    // The flag stays set after the failed save, so the change still counts as unsaved while the
    // user remains on the page.
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
}

void TestAdminReportsPage::untouchedPaperWritesNothing()
{
    QVERIFY(openPage(TUser::Administrator));
    // Counting rows shows whether leaving added a settings row. The flag checked below covers the
    // other way, a change noted although the user touched no paper option.
    const QString rows = QStringLiteral("select count(*) from G_SETTINGS where APP_NUM = 1");
    const int before = m_seeded->value(rows).toInt();
    TMessageBoxRecorder boxes;
    chooseReport(TReportParams::PracticeTopicReport);
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
    QVERIFY(m_page->saveBeforeLeaving());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_seeded->value(rows).toInt(), before);
}

// The catalogue by its nine groups, the first four open, with report 23
// chosen to begin with; a report of an unknown group stands at the top.
void TestAdminReportsPage::reportTreeByGroup()
{
    // Builds the parts itself instead of calling openPage, because an entry of the catalogue has
    // to be changed after it is loaded and before the page reads it into its tree.
    m_seeded = std::make_unique<SeededSession>();
    QVERIFY(m_seeded->isValid());
    m_seeded->setCurrentAccess(TUser::Teacher);
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seeded->main().database());
    QVERIFY(m_catalogue->isValid());
    TReportType *listing = reportTypeList().find(TReportParams::TestsReport);
    QVERIFY(listing);
    // A group that none of the nine headings stands for. The report must still be offered, so it
    // is expected as a top-level item without a parent.
    listing->group = 12;
    m_page = std::make_unique<TAdminReportsPage>(TAdminReportsPage::reportsAdminKey,
                                                 &m_seeded->session());
    TTreeWidget *reports = tree("reportTree");
    QStringList headings;
    for (int top = 0; top < reports->topLevelItemCount(); ++top) {
        const QTreeWidgetItem *item = reports->topLevelItem(top);
        if (item->type() == TAdminReportsPage::ReportGroupItem) {
            headings << item->text(0);
            // Each heading keeps its number as user data, and it has to equal the heading's place
            // among the top-level items. The index counts every top-level item, the report without
            // a group included.
            QCOMPARE(item->data(0, Qt::UserRole).toInt(), top);
        }
    }
    // The second pair of parentheses around the list is needed: without it the preprocessor would
    // take the commas between the braces as separators of the macro's arguments.
    QCOMPARE(headings, (QStringList{"Student Information", "Practice Results", "Test Results",
                                    "Course Results", "Curriculum", "Course Information",
                                    "Test Information", "Practice Settings", "Miscellaneous"}));
    QVERIFY(reports->topLevelItem(0)->isExpanded());
    QVERIFY(!reports->topLevelItem(4)->isExpanded());
    QTreeWidgetItem *orphan = reportItem(TReportParams::TestsReport);
    QVERIFY(orphan);
    QVERIFY(!orphan->parent());
    QCOMPARE(m_page->currentReport().number, TAdminReportsPage::defaultReport);
    QCOMPARE(reports->currentItem(), reportItem(TAdminReportsPage::defaultReport));
    QVERIFY(reports->currentItem()->parent()->isExpanded());
    QCOMPARE(child<QTextEdit>("reportDesc")->toPlainText(), m_page->currentReport().description);
    QVERIFY(!m_page->currentReport().description.isEmpty());
}

void TestAdminReportsPage::firstReportWithoutTheDefault()
{
    m_seeded = std::make_unique<SeededSession>();
    QVERIFY(m_seeded->isValid());
    m_seeded->setCurrentAccess(TUser::Teacher);
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seeded->main().database());
    QVERIFY(m_catalogue->isValid());
    TReportTypeList &catalogue = reportTypeList();
    // Goes from the end to the start because removeAt moves the later entries down by one. Going
    // upwards, the entry after a removed one would be skipped.
    for (int index = catalogue.count() - 1; index >= 0; --index) {
        if (catalogue.at(index)->number == TAdminReportsPage::defaultReport)
            catalogue.removeAt(index);
    }
    m_page = std::make_unique<TAdminReportsPage>(TAdminReportsPage::reportsAdminKey,
                                                 &m_seeded->session());
    QCOMPARE(m_page->currentReport().number, catalogue.at(0)->number);
}

void TestAdminReportsPage::selectorsFollowTheReport_data()
{
    QTest::addColumn<int>("report");
    // Shown groups of the selectors, in a fixed order.
    QTest::addColumn<QStringList>("shown");
    // An empty title, as in the row for report 21, means that the users are not shown: the test
    // then checks neither the title nor the user items.
    QTest::addColumn<QString>("usersTitle");
    // The texts of the fixed user items, a hidden one left out.
    QTest::addColumn<QStringList>("fixedItems");
    // Compared even where the date range is hidden. Reports 1, 17 and 21 show no dates, and their
    // rows still fix the preset that the selector holds.
    QTest::addColumn<int>("datePreset");
    QTest::addRow("1 class students")
        << 1 << QStringList{"selectUsersGroup"} << "Classes"
        << QStringList{"All classes", "Single class"} << 6;
    QTest::addRow("9 practice by topic")
        << 9
        << QStringList{"selectUsersGroup", "selectSyllabiGroup", "selectDateRange",
                       "selectTopicsGroup", "selectPercentage"}
        << "Users" << QStringList{"All", "Class", "Single user"} << 7;
    QTest::addRow("11 test entries")
        << 11
        << QStringList{"courseTestOptions", "groupTestAttempts", "groupTestIncompleteUse",
                       "groupTestDetail", "selectUsersGroup", "cbTestResultsCompletedOnly",
                       "selectDateRange", "selectPercentage"}
        << "Users" << QStringList{"All", "Class", "Single user"} << 0;
    // Differs from the row for report 11 by one entry: the overall report also offers to include
    // students who have not attempted the test.
    QTest::addRow("13 test overall")
        << 13
        << QStringList{"courseTestOptions", "groupTestAttempts", "groupTestIncompleteUse",
                       "groupTestDetail", "selectUsersGroup", "cbTestIncludeNotAttempted",
                       "cbTestResultsCompletedOnly", "selectDateRange", "selectPercentage"}
        << "Users" << QStringList{"All", "Class", "Single user"} << 0;
    // A course report takes no date range.
    QTest::addRow("17 course entries")
        << 17
        << QStringList{"courseTestOptions", "groupCourseAttempts", "groupCourseEntries",
                       "selectUsersGroup"}
        << "Users" << QStringList{"All", "Class", "Single user"} << 6;
    QTest::addRow("20 inactive")
        << 20 << QStringList{"selectUsersGroup", "selectDateRange", "groupInactive"} << "Classes"
        << QStringList{"All classes", "Single class"} << 0;
    QTest::addRow("21 syllabus levels")
        << 21 << QStringList{"selectSyllabiGroup"} << "" << QStringList{} << 6;
    QTest::addRow("23 activity summary")
        << 23
        << QStringList{"groupTestIncompleteUse", "cbTestResultsCompletedOnly",
                       "selectUsersGroup", "selectDateRange"}
        << "Users" << QStringList{"All", "Class", "Single user"} << 7;
}

// Each report shows only the selectors it needs, with its date preset.
void TestAdminReportsPage::selectorsFollowTheReport()
{
    QFETCH(int, report);
    QFETCH(QStringList, shown);
    QFETCH(QString, usersTitle);
    QFETCH(QStringList, fixedItems);
    QFETCH(int, datePreset);
    QVERIFY(openPage());
    chooseReport(report);
    // The names that the test knows. Both the widgets found visible and the row's expected names
    // are put in this order, so a row may list its names in any order. A name missing here is left
    // out of both lists, so a new selector must be added here to be checked at all.
    const QStringList candidates{
        "courseTestOptions", "groupTestAttempts", "groupTestIncompleteUse", "groupTestDetail",
        "groupCourseAttempts", "groupCourseEntries", "selectUsersGroup",
        "cbTestIncludeNotAttempted", "cbTestResultsCompletedOnly", "selectSyllabiGroup",
        "selectDateRange", "groupInactive", "selectTopicsGroup", "selectPercentage"};
    QStringList visible;
    for (const QString &name : candidates) {
        auto *widget = m_page->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        if (widget->isVisible())
            visible << name;
    }
    QStringList expected;
    for (const QString &name : candidates) {
        if (shown.contains(name))
            expected << name;
    }
    QCOMPARE(visible, expected);
    if (!usersTitle.isEmpty()) {
        QCOMPARE(child<QGroupBox>("selectUsersGroup")->title(), usersTitle);
        QStringList texts;
        TTreeWidget *users = tree("selectUsers");
        for (int top = 0; top < users->topLevelItemCount(); ++top) {
            if (!users->topLevelItem(top)->isHidden())
                texts << users->topLevelItem(top)->text(0);
        }
        QCOMPARE(texts, fixedItems);
    }
    QCOMPARE(child<TSelectDateRange>("selectDateRange")->preset(), datePreset);
    // The page shows nothing of the empty columns.
    QCOMPARE(child<QWidget>("userSyllabusDatePercentageGroup")->isVisible(),
             !expected.isEmpty()
                 && !(expected.size() == 1 && expected.first() == "courseTestOptions"));
}

void TestAdminReportsPage::datePresetRestoredPerReport()
{
    QVERIFY(openPage());
    chooseReport(TReportParams::PracticeTopicReport);
    auto *dates = child<TSelectDateRange>("selectDateRange");
    auto *presets = dates->findChild<QTableWidget *>(QStringLiteral("presetRange"));
    QVERIFY(presets);
    constexpr int thisMonth = 8;
    // The row clicked and the preset number are the same here: clicking row 8 is expected to give
    // preset 8.
    clickTableRow(presets, thisMonth);
    QCOMPARE(dates->preset(), thisMonth);
    chooseReport(TReportParams::TestEntryResultsReport);
    // The month chosen for report 9 must not carry over: report 11 comes up with its own preset 0.
    // Going back to report 9 then has to bring preset 8 again, so the page keeps a choice for each
    // report.
    QCOMPARE(dates->preset(), 0);
    chooseReport(TReportParams::PracticeTopicReport);
    QCOMPARE(dates->preset(), thisMonth);
    // 23 allows no "All": its default is the fourteen days.
    chooseReport(TReportParams::ActivitySummaryReport);
    QVERIFY(!(presets->item(0, 0)->flags() & Qt::ItemIsEnabled));
}

// The check box and the grading group exist once and change their parent with the report. For
// report 23 they stand in the date column, and for report 11 they return to the test options. The
// test goes there and back, because a wrong return would show just on the second choice.
void TestAdminReportsPage::activitySummaryMovesTestChoices()
{
    QVERIFY(openPage());
    auto *completed = child<QCheckBox>("cbTestResultsCompletedOnly");
    auto *grading = child<QGroupBox>("groupTestIncompleteUse");
    auto *dateColumn = child<QWidget>("dateGroup");
    chooseReport(TReportParams::ActivitySummaryReport);
    QCOMPARE(completed->parentWidget(), dateColumn);
    QCOMPARE(grading->parentWidget(), dateColumn);
    QVERIFY(completed->isVisible() && grading->isVisible());
    chooseReport(TReportParams::TestEntryResultsReport);
    QCOMPARE(completed->parentWidget(), child<QWidget>("groupTestAttempts"));
    QCOMPARE(grading->parentWidget(), child<QWidget>("testOptionsPage"));
    auto *options = qobject_cast<QBoxLayout *>(child<QWidget>("testOptionsPage")->layout());
    // The group must come back to its old place and not to the end of the layout: one item follows
    // it, so with a count of 6 its index has to be 4.
    QCOMPARE(options->indexOf(grading), options->count() - 2);
    QVERIFY(grading->isVisible());
}

// Report 11 lists all tests only for one student: a class moves the choice
// to the first test, a student allows "All" again.
void TestAdminReportsPage::allTestsFollowTheUserChoice()
{
    QVERIFY(openPage());
    chooseReport(TReportParams::TestEntryResultsReport);
    chooseUser(TAdminReportsPage::UserItem, ReportSeedSchool::ann);
    TTreeWidget *tests = tree("testSelect");
    QTreeWidgetItem *all = tests->topLevelItem(0);
    QVERIFY(!all->isDisabled());
    clickTreeItem(tests, all);
    QCOMPARE(tests->currentItem(), all);
    chooseUser(TAdminReportsPage::ClassItem, ReportSeedSchool::brassClass);
    QVERIFY(all->isDisabled());
    // The item after "All" can be a test or the heading of a group. A heading is no test to
    // choose, so the first test is then the heading's first child.
    QTreeWidgetItem *first = tests->topLevelItem(1);
    if (first->type() == TAdminReportsPage::CourseGroupItem)
        first = first->child(0);
    QCOMPARE(tests->currentItem(), first);
    chooseUser(TAdminReportsPage::UserItem, ReportSeedSchool::bjorn);
    QVERIFY(!all->isDisabled());
}

void TestAdminReportsPage::retakeOffersItsAttempts()
{
    QVERIFY(openPage());
    // The attempts on offer depend on the test: the winter test gives three, while "All" leaves
    // one. Including students without an attempt makes sense for a single test, so for "All" the
    // box has to be both disabled and unchecked, or a tick set earlier would remain in the
    // request.
    chooseReport(TReportParams::TestOverallReport);
    TTreeWidget *tests = tree("testSelect");
    QTreeWidgetItem *winter = tests->findItem(ReportSeedSchool::winterTest,
                                              TAdminReportsPage::TestItem);
    QVERIFY(winter);
    tests->expandParents(winter);
    clickTreeItem(tests, winter);
    auto *attempts = child<TComboBox>("comboTestAttempts");
    QStringList texts;
    for (int index = 0; index < attempts->count(); ++index)
        texts << attempts->itemText(index);
    QCOMPARE(texts, (QStringList{"Attempt 1", "Attempt 2", "Attempt 3"}));
    auto *notAttempted = child<QCheckBox>("cbTestIncludeNotAttempted");
    QVERIFY(notAttempted->isEnabled() && notAttempted->isChecked());
    clickTreeItem(tests, tests->topLevelItem(0));
    QCOMPARE(attempts->count(), 1);
    QCOMPARE(attempts->itemText(0), QStringLiteral("Attempt 1"));
    QVERIFY(!notAttempted->isEnabled());
    QVERIFY(!notAttempted->isChecked());
}

// A group of the product's and a same-named group of the school's own,
// one after the other, are two headings.
void TestAdminReportsPage::sameGroupOfOtherOriginHeadsApart()
{
    QVERIFY(openPage());
    constexpr int productTest = 500;
    const QString group = QStringLiteral("Winter");
    TCourseList &courses = *m_seeded->session().courses();
    TCourse *own = courses.findCourse(ReportSeedSchool::winterTest);
    QVERIFY(own);
    own->GROUP_NAME = group;
    own->COURSE_NAME = group + QStringLiteral(" - School");
    auto *product = new TCourse;
    product->COURSE_NUM = productTest;
    product->COURSE_TYPE = TCourse::TestType;
    product->APP_NUM = own->APP_NUM;
    product->GROUP_NAME = group;
    product->COURSE_NAME = group + QStringLiteral(" - Product");
    // The new course goes directly before the school's own one, so two groups named "Winter" stand
    // next to each other. Headings made by comparing the name alone would merge them, and this is
    // the case the test is after.
    courses.insert(courses.indexOf(own), product);
    // The list inside the session was changed directly, which tells the page nothing. This signal
    // makes it build its test list again, so the items are looked up after it.
    emit m_seeded->session().courseNameGroupChanged();

    TTreeWidget *list = tree("testSelect");
    QTreeWidgetItem *ownItem = list->findItem(own->COURSE_NUM, TAdminReportsPage::TestItem);
    QTreeWidgetItem *productItem = list->findItem(productTest, TAdminReportsPage::TestItem);
    QVERIFY(ownItem && productItem);
    QVERIFY(ownItem->parent() && productItem->parent());
    QVERIFY(ownItem->parent() != productItem->parent());
    QCOMPARE(ownItem->parent()->text(0), group);
    QCOMPARE(productItem->parent()->text(0), group);
    // Under a group the item shows the rest of the name: "Winter - School" reads "School" below
    // "Winter". The full name stays available in the item's data.
    QCOMPARE(ownItem->text(0), QStringLiteral("School"));
    QCOMPARE(ownItem->data(0, TAdminReportsPage::fullNameRole).toString(), own->COURSE_NAME);
}

void TestAdminReportsPage::renamesFollowedWithoutReload()
{
    QVERIFY(openPage());
    // The test itself stores none of the new names in the database, so the texts checked below
    // have to come from the notifications.
    m_seeded->session().notifyClassRenamed(ReportSeedSchool::brassClass,
                                           QStringLiteral("Brass Band"));
    m_seeded->session().notifyUserRenamed(ReportSeedSchool::ann, QStringLiteral("Lee, Annie"));
    m_seeded->session().notifySyllabusRenamed(ReportSeedSchool::brassSyllabus,
                                              QStringLiteral("Brass Two"));
    TTreeWidget *users = tree("selectUsers");
    QCOMPARE(users->findItem(ReportSeedSchool::brassClass, TAdminReportsPage::ClassItem)->text(0),
             QStringLiteral("Brass Band"));
    QCOMPARE(users->findItem(ReportSeedSchool::ann, TAdminReportsPage::UserItem)->text(0),
             QStringLiteral("Lee, Annie"));
    auto *syllabi = child<TTableWidget>("selectSyllabi");
    QCOMPARE(syllabi->textOfValue(ReportSeedSchool::brassSyllabus), QStringLiteral("Brass Two"));
}

// A language change reads the lists and the tree again and keeps the chosen
// report and its choices; "never logged in" is offered only on the cloud,
// where logins are recorded.
void TestAdminReportsPage::languageChangeKeepsTheLists()
{
    QVERIFY(openPage(TUser::Teacher));
    QVERIFY(TProgramSettings::instance()->databaseCloud);
    chooseReport(TReportParams::InactiveStudentsReport);
    // Takes the page as an argument because the test asks the same of two pages. The callers use
    // isHidden and not isVisible: the second page is not shown, so isVisible would be false for
    // its button in either case.
    const auto neverLoggedIn = [](const QWidget &page) {
        return page.findChild<QRadioButton *>(QStringLiteral("inactiveLogIn"));
    };
    QVERIFY(!neverLoggedIn(*m_page)->isHidden());
    const auto itemTexts = [this](const char *name) {
        QStringList texts;
        for (QTreeWidgetItemIterator item(tree(name)); *item; ++item)
            texts << (*item)->text(0);
        return texts;
    };
    const QStringList users = itemTexts("selectUsers");
    const QStringList reports = itemTexts("reportTree");
    // Guards the comparison after the change: two empty lists would also be equal.
    QVERIFY(users.contains(QStringLiteral("Brass d'Or")));
    // The language stays the same here, so a page that reads everything again has to arrive at the
    // same texts, in the same order, with the same report chosen.
    m_page->retranslate();
    QCOMPARE(itemTexts("selectUsers"), users);
    QCOMPARE(itemTexts("reportTree"), reports);
    QCOMPARE(m_page->currentReport().number, int(TReportParams::InactiveStudentsReport));
    QVERIFY(!neverLoggedIn(*m_page)->isHidden());

    TProgramSettings::instance()->databaseCloud = false;
    // A second page is made because the first one was built while the cloud setting was on. With
    // the setting off, the new page has to hide the button.
    const TAdminReportsPage local(TAdminReportsPage::reportsAdminKey, &m_seeded->session());
    QVERIFY(neverLoggedIn(local)->isHidden());
}

void TestAdminReportsPage::liveLanguageChangeRenamesTheDatesAndUsers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("thisWeek");
    QTest::addColumn<QString>("singleUser");
    QTest::addColumn<QString>("customStart");
    QTest::newRow("German") << "de_DE" << "Diese Woche" << "Einzelner Benutzer" << "14.12.26";
    // Both rows stand for 14 December 2026. German writes the year with two digits and points,
    // French with four digits and slashes.
    QTest::newRow("French") << "fr_FR" << "Cette semaine" << "Un utilisateur" << "14/12/2026";
}

// A language chosen while the page is open names every date preset and the
// single user in it and writes the dates as the language does; the chosen
// custom dates stay.
void TestAdminReportsPage::liveLanguageChangeRenamesTheDatesAndUsers()
{
    QFETCH(QString, language);
    QFETCH(QString, thisWeek);
    QFETCH(QString, singleUser);
    QFETCH(QString, customStart);
    QVERIFY(openPage());
    chooseReport(TReportParams::PracticeTopicReport);
    auto *dates = child<TSelectDateRange>("selectDateRange");
    auto *presets = child<TTableWidget>("presetRange");
    auto *start = dates->findChild<QDateEdit *>(QStringLiteral("dateStart"));
    QVERIFY(start);
    QStringList english;
    for (int row = 0; row < presets->rowCount(); ++row)
        english << presets->cellText(row, 0);
    dates->setPreset(TDateRange::Custom);
    const QDate custom(2026, 12, 14);
    start->setDate(custom);
    // Looks the item up anew on each call, since a language change may fill the tree again and an
    // item kept from before could be gone.
    const auto singleUserText = [this] {
        const TTreeWidget *users = tree("selectUsers");
        for (int top = 0; top < users->topLevelItemCount(); ++top) {
            if (users->topLevelItem(top)->type() == TAdminReportsPage::UserItem)
                return users->topLevelItem(top)->text(0);
        }
        return QString();
    };
    QCOMPARE(singleUserText(), QStringLiteral("Single user"));

    // A failed check leaves the function at once, and the language holds for the whole program.
    // The guard switches back to English on every way out, and it stands before the switch so that
    // a switch that fails halfway is undone as well.
    const auto restore = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    QVERIFY(switchSchoolLanguage(language));
    // The main pages pass the change on to their pages.
    m_page->retranslate();
    // Tries again while events are handled, as the new names may arrive after the call has
    // returned. The checks after it can then compare directly.
    QTRY_COMPARE(presets->textOfValue(TDateRange::ThisWeek), thisWeek);
    for (int row = 0; row < presets->rowCount(); ++row)
        QVERIFY2(presets->cellText(row, 0) != english.at(row), qPrintable(english.at(row)));
    QCOMPARE(singleUserText(), singleUser);
    QCOMPARE(dates->preset(), int(TDateRange::Custom));
    QCOMPARE(start->date(), custom);
    QCOMPARE(start->text(), customStart);
}

void TestAdminReportsPage::requestFilled_data()
{
    QTest::addColumn<int>("report");
    // The user tree's item (type, value), the test or course and the
    // attempt radio to click; 0 for none.
    QTest::addColumn<int>("userType");
    QTest::addColumn<int>("userValue");
    // Besides 0 for none, -1 asks for the first item of the list, the "All" entry. Other values
    // are the number of a test or course.
    QTest::addColumn<int>("course");
    QTest::addColumn<QString>("attemptRadio");
    // The fields as "name=value" pairs.
    QTest::addColumn<QStringList>("fields");
    // Plain int copies of the enum values: the column is declared as int, and Qt Test refuses a
    // value of another type in a row.
    const int user = TAdminReportsPage::UserItem;
    const int schoolClass = TAdminReportsPage::ClassItem;
    QTest::addRow("user report")
        << 9 << user << ReportSeedSchool::ann << 0 << ""
        << QStringList{"userNum=" + num(ReportSeedSchool::ann), "userText=Lee, Ann (ann)",
                       "classNum=0", "classText=All", "syllabusNum=0", "topicNum=0",
                       "dates=1", "reportIndex=0"};
    QTest::addRow("class report")
        << 1 << schoolClass << ReportSeedSchool::brassClass << 0 << ""
        << QStringList{"userNum=0", "userText=All",
                       "classNum=" + num(ReportSeedSchool::brassClass),
                       "classText=Brass d'Or", "dates=0"};
    // The same report as in the next row, with one test chosen instead of all. That choice alone
    // turns reportIndex from 0 to 1 and allows includeNotAttempted.
    QTest::addRow("13 one test")
        << 13 << schoolClass << ReportSeedSchool::choirClass << ReportSeedSchool::winterTest
        << "" << QStringList{"reportIndex=1", "testNum=" + num(ReportSeedSchool::winterTest),
                             "classNum=" + num(ReportSeedSchool::choirClass),
                             "includeNotAttempted=1", "testAttemptLatest=1"};
    QTest::addRow("13 all tests")
        << 13 << schoolClass << ReportSeedSchool::choirClass << -1 << ""
        << QStringList{"reportIndex=0", "testNum=0", "testText=All", "includeNotAttempted=0"};
    QTest::addRow("21 levels")
        << 21 << 0 << 0 << 0 << ""
        << QStringList{"listSyllabusLevels=1", "syllabusNumAbove0=1", "userNum=0",
                       "classNum=0"};
    QTest::addRow("17 single attempt")
        << 17 << user << ReportSeedSchool::eve << ReportSeedSchool::earCourse
        << "rbCourseAttemptSingle"
        << QStringList{"courseNum=" + num(ReportSeedSchool::earCourse),
                       "courseAttemptSingle=1", "courseAttemptLatest=0", "courseAttemptNum=1",
                       "userNum=" + num(ReportSeedSchool::eve), "hideLessons=1"};
}

// View Report's request holds the page's choices, field by field.
void TestAdminReportsPage::requestFilled()
{
    QFETCH(int, report);
    QFETCH(int, userType);
    QFETCH(int, userValue);
    QFETCH(int, course);
    QFETCH(QString, attemptRadio);
    QFETCH(QStringList, fields);
    QVERIFY(openPage());
    chooseReport(report);
    if (userType)
        chooseUser(userType, userValue);
    if (course) {
        // Test reports take their item from the test list and later ones from the course list:
        // report 13 searches testSelect, report 17 courseSelect. Report 9 also lies below the
        // limit, but its row has no course and does not get here.
        const bool isTest = report <= TReportParams::TestOverallReport;
        TTreeWidget *list = tree(isTest ? "testSelect" : "courseSelect");
        QTreeWidgetItem *item =
            course > 0 ? list->findItem(course, isTest ? TAdminReportsPage::TestItem
                                                       : TAdminReportsPage::CourseItem)
                       : list->topLevelItem(0);
        QVERIFY(item);
        list->expandParents(item);
        clickTreeItem(list, item);
    }
    if (!attemptRadio.isEmpty())
        clickIndicator(child<QRadioButton>(qPrintable(attemptRadio)));
    // An empty text means that the request is complete; otherwise the call returns the warning for
    // the user. The parameters read below are filled by this call.
    QCOMPARE(m_page->fillReportParams(), QString());
    const TReportParams &params = m_page->reportParams();
    QCOMPARE(params.reportType, report);
    QCOMPARE(params.userAccess, int(TUser::Teacher));
    // Applies to report 13 alone, and there just when the session lists the reserved test: its
    // number must then be among the contents to translate. In the other cases one of the two
    // alternatives is true and the check passes.
    QVERIFY(params.translations.contentNums.contains(ReportSeedSchool::reservedTest)
            || report != TReportParams::TestOverallReport
            || !m_seeded->session().courses()->findCourse(ReportSeedSchool::reservedTest));
    // Turns numbers, flags and texts alike into strings, so a row can name just the fields it is
    // about. Validity of both dates becomes the single field "dates", as the dates themselves
    // depend on the day of the run.
    const QMap<QString, QString> actual{
        {"userNum", num(params.userNum)},
        {"userText", params.texts.user},
        {"classNum", num(params.classNum)},
        {"classText", params.texts.schoolClass},
        {"syllabusNum", num(params.syllabusNum)},
        {"syllabusNumAbove0", num(params.syllabusNum > 0)},
        {"topicNum", num(params.topicNum)},
        {"dates", num(params.dateFrom.isValid() && params.dateTo.isValid())},
        {"reportIndex", num(params.reportIndex)},
        {"testNum", num(params.testNum)},
        {"testText", params.texts.test},
        {"includeNotAttempted", num(params.includeNotAttempted)},
        {"testAttemptLatest", num(params.testAttempts.latest)},
        {"listSyllabusLevels", num(params.listSyllabusLevels)},
        {"courseNum", num(params.courseNum)},
        {"courseAttemptSingle", num(params.courseAttempts.single)},
        {"courseAttemptLatest", num(params.courseAttempts.latest)},
        {"courseAttemptNum", num(params.courseAttempts.num)},
        {"hideLessons", num(params.hideLessons)}};
    for (const QString &field : qAsConst(fields)) {
        const QString name = field.section(QLatin1Char('='), 0, 0);
        // A name that the map does not have would give an empty value and a puzzling difference.
        // This check names the misspelt field instead.
        QVERIFY2(actual.contains(name), qPrintable(name));
        // Compares the whole pair, so that a failure shows which field was wrong: "testNum=0"
        // against the expected pair and not a bare 0.
        QCOMPARE(name + QLatin1Char('=') + actual.value(name), field);
    }
}

void TestAdminReportsPage::incompleteChoicesWarned_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("userType");
    QTest::addColumn<int>("userValue");
    QTest::addColumn<QString>("warning");
    QTest::addRow("class report, a student")
        << 1 << int(TAdminReportsPage::UserItem) << ReportSeedSchool::ann
        << "Please select a class!";
    QTest::addRow("class report, the class heading")
        << 1 << int(TAdminReportsPage::ClassItem) << 0 << "Please select a class!";
    QTest::addRow("user report, the class heading")
        << 9 << int(TAdminReportsPage::ClassItem) << 0 << "Please select a class or user!";
    QTest::addRow("user report, the student heading")
        << 9 << int(TAdminReportsPage::UserItem) << 0 << "Please select a class or user!";
}

// A report whose users are not chosen well is refused with a warning, and
// runs nothing.
void TestAdminReportsPage::incompleteChoicesWarned()
{
    QFETCH(int, report);
    QFETCH(int, userType);
    QFETCH(int, userValue);
    QFETCH(QString, warning);
    QVERIFY(openPage());
    chooseReport(report);
    TTreeWidget *users = tree("selectUsers");
    // The item is set from code and not clicked, because the page does not offer all of these
    // choices: for report 1 the heading of the single users is hidden, so a student could not be
    // reached with the mouse. Clearing the current item first makes the next call a real change.
    users->setCurrentItem(nullptr);
    QTreeWidgetItem *item = nullptr;
    if (userValue) {
        item = users->findItem(userValue, userType);
    } else {
        for (int top = 0; top < users->topLevelItemCount(); ++top) {
            if (users->topLevelItem(top)->type() == userType)
                item = users->topLevelItem(top);
        }
    }
    QVERIFY(item);
    users->setCurrentItem(item);
    // Starts recording after the choices are made, so the one box counted belongs to the button.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QPushButton>("btnViewReport"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Report"));
    QCOMPARE(boxes.last().text, warning);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
}

// View Report previews the chosen report through the report runner; with no
// report to choose it asks for one.
void TestAdminReportsPage::viewReportPreviews()
{
    QVERIFY(openPage());
    chooseReport(TReportParams::ClassUsersReport);
    chooseUser(TAdminReportsPage::ClassItem, ReportSeedSchool::choirClass);
    QStringList shown;
    // Set before the click, because the preview is modal and the click returns after it has
    // closed. The handler notes the title and closes the window; without it the test would hang in
    // the preview.
    onNextModal<NCReportPreviewWindowKS>([&shown](NCReportPreviewWindowKS *window) {
        shown << window->windowTitle();
        window->close();
    });
    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QPushButton>("btnViewReport"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().endsWith(QStringLiteral("Report Preview")), qPrintable(shown.first()));

    // A catalogue without reports leaves nothing to choose.
    reportTypeList().clear();
    // The page above keeps the tree it built from the full catalogue. A new page is needed to see
    // the emptied one.
    TAdminReportsPage empty(TAdminReportsPage::reportsAdminKey, &m_seeded->session());
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    auto *view = empty.findChild<QPushButton *>(QStringLiteral("btnViewReport"));
    QVERIFY(!view->isEnabled());
    QCOMPARE(empty.fillReportParams(), QStringLiteral("Please select a report!"));
}

// Every report of the catalogue, chosen on the page for everyone or the
// first class, previews without an error.
void TestAdminReportsPage::everyReportPreviews()
{
    QVERIFY(openPage());
    QList<int> numbers;
    for (const TReportType *report : reportTypeList())
        numbers << report->number;
    // Keeps the loop below from passing on a catalogue that loaded few reports or none.
    QVERIFY(numbers.size() > 20);
    TTreeWidget *users = tree("selectUsers");
    for (int report : qAsConst(numbers)) {
        chooseReport(report);
        // Everyone, or the first class where the report wants one.
        QTreeWidgetItem *all = users->topLevelItem(0);
        // The second top-level item is the heading of the classes, and its first child is the
        // first class. It is used where "All" is disabled, because the report wants one class.
        QTreeWidgetItem *firstClass = users->topLevelItem(1)->child(0);
        if (child<QWidget>("selectUsersGroup")->isVisible())
            clickTreeItem(users, all->isDisabled() ? firstClass : all);
        bool previewed = false;
        // Serves one modal window, so it is set again for each report. The flag tells a report
        // that opened no preview from one that did, even when no message box appeared.
        onNextModal<NCReportPreviewWindowKS>([&previewed](NCReportPreviewWindowKS *window) {
            previewed = true;
            window->close();
        });
        TMessageBoxRecorder boxes;
        QTest::mouseClick(child<QPushButton>("btnViewReport"), Qt::LeftButton);
        QVERIFY2(boxes.count() == 0, qPrintable(num(report) + ": " + boxes.texts().join('|')));
        QVERIFY2(previewed, qPrintable(num(report)));
    }
}

void TestAdminReportsPage::previewSavesPdf_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("schoolClass");
    QTest::addColumn<int>("test");
    // Single words, since the test looks for each as a whole word of the PDF: "Lee, Ann" is given
    // as "Lee," with its comma and "Ann".
    QTest::addColumn<QStringList>("words");
    // The choir's students, as the class listing prints them.
    QTest::addRow("1 class students")
        << 1 << ReportSeedSchool::choirClass << 0 << QStringList{"Dupré,", "Ève", "Chœur", "Ærø"};
    // Brass: ann's topic 201 (65%, detailed 63%), cara's 90% and 85%.
    QTest::addRow("9 practice by topic")
        << 9 << ReportSeedSchool::brassClass << 0
        << QStringList{"Lee,", "Ann", "65%", "63%", "O'Neil,", "Cara", "90%", "85%"};
    // The choir's overall winter test results, cara not attempted.
    QTest::addRow("13 test overall")
        << 13 << ReportSeedSchool::choirClass << ReportSeedSchool::winterTest
        << QStringList{"Dupré,", "Ève", "NOT", "ATTEMPTED", "93.33%"};
}

// The preview's PDF button writes the report that the page chose, with the
// school's rows in it as pdftotext reads them.
void TestAdminReportsPage::previewSavesPdf()
{
    QFETCH(int, report);
    QFETCH(int, schoolClass);
    QFETCH(int, test);
    QFETCH(QStringList, words);
    QVERIFY(openPage());
    chooseReport(report);
    chooseUser(TAdminReportsPage::ClassItem, schoolClass);
    if (test) {
        TTreeWidget *tests = tree("testSelect");
        QTreeWidgetItem *item = tests->findItem(test, TAdminReportsPage::TestItem);
        QVERIFY(item);
        tests->expandParents(item);
        clickTreeItem(tests, item);
    }
    // Where dates are offered, the first preset, "All", is clicked. The seeded results are then
    // printed on whatever day the test runs, while a preset such as the last days could leave them
    // out.
    if (auto *dates = child<TSelectDateRange>("selectDateRange"); dates->isVisible())
        clickTableRow(dates->findChild<QTableWidget *>(QStringLiteral("presetRange")), 0);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    onNextModal<NCReportPreviewWindowKS>([file](NCReportPreviewWindowKS *window) {
        // The file dialog opens while the preview is still running, so its handler is set inside
        // the preview's handler, before the PDF button is clicked. The path is captured by value
        // in both.
        onNextModal<QFileDialog>([file](QFileDialog *dialog) {
            chooseFile(dialog, file);
        });
        QToolBar *bar = window->findChild<QToolBar *>();
        for (QAction *action : bar->actions()) {
            // The tool bar's button is found by the action's icon text, and the click goes to the
            // widget that the bar made for that action. The window is closed after the loop, when
            // the save dialog is done.
            if (action->iconText() == QLatin1String("PDF"))
                QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
        }
        window->close();
    });
    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QPushButton>("btnViewReport"), Qt::LeftButton);
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.texts().join('|')));
    QString errorText;
    // No words at all means that the file is missing, unreadable or blank. The error text is shown
    // then, before the search for single words would fail with less to say.
    const QVector<PdfWord> found = pdfWords(file, &errorText);
    QVERIFY2(!found.isEmpty(), qPrintable(errorText));
    QStringList printed;
    for (int page = 1; page <= pdfPageCount(file); ++page)
        printed += pdfPageWords(found, page);
    for (const QString &word : qAsConst(words))
        QVERIFY2(printed.contains(word), qPrintable(word + QStringLiteral(" in ") + printed.join(' ')));
}

void TestAdminReportsPage::pictureOnScreen_data()
{
    QTest::addColumn<int>("report");
    for (int report : {9, 11, 17, 20, 23})
        QTest::addRow("%d", report) << report;
}

// The page as a teacher sees it for a practice, a test, a course, the
// inactive students and the activity report, in real fonts, on a school's
// 1280 pixels wide screen: the page fits it without growing, every shown
// group lies inside the page with its title drawn whole, and every text is
// shown whole.
void TestAdminReportsPage::pictureOnScreen()
{
    // Decided before anything is built: on other platforms the fonts differ from those of a real
    // screen, and measured widths would mean nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, report);
    // Kept as a variable for the whole test, so that the style sheet is in force while the page is
    // built, measured and drawn.
    const StyleSheetInForce style;
    QVERIFY(openPage());
    m_page->resize(schoolScreenWidth, 860);
    chooseReport(report);
    // Choosing a report shows and hides groups, and their layouts are worked out in posted events.
    // They are delivered here, or the sizes below would be those of the report before.
    QCoreApplication::sendPostedEvents();
    QVERIFY2(m_page->minimumSizeHint().width() <= schoolScreenWidth,
             qPrintable(num(m_page->minimumSizeHint().width())));
    // A window cannot be narrower than its layout allows and would have grown when resized. An
    // unchanged width of 1280 shows that the page did fit.
    QCOMPARE(m_page->width(), schoolScreenWidth);
    const QRect page = m_page->rect();
    for (QGroupBox *group : m_page->findChildren<QGroupBox *>()) {
        if (!group->isVisible())
            continue;
        // Groups lie inside other widgets, so the corner is mapped to the page first. Positions in
        // their direct parents could not be compared with the page's rectangle.
        const QRect shown(group->mapTo(m_page.get(), QPoint(0, 0)), group->size());
        QVERIFY2(page.contains(shown), qPrintable(group->objectName()));
        QVERIFY2(group->height() >= group->minimumSizeHint().height(),
                 qPrintable(group->objectName()));
        QVERIFY2(titleShownWhole(group), qPrintable(group->objectName()));
    }
    // A wrapped check box's own box has no text: its least width counts a
    // text gap it does not draw.
    QList<const QWidget *> texts = shownTextWidgets(m_page.get());
    texts.removeAll(child<TCheckBoxWrap>("onlyLoginName")->checkBox());
    const QString notWhole = widgetNotShownWhole(texts);
    QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole));
    QVERIFY(saveScreenshot(m_page.get(), QStringLiteral("adminreportspage%1").arg(report)));
}

void TestAdminReportsPage::datePresetsGetTheirRoom_data()
{
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<int>("leastShown");
    // The page as the main window holds it on the two screens.
    QTest::newRow("1280x800") << QSize(1280, 680) << 13;
    QTest::newRow("1024x700") << QSize(1024, 580) << 10;
}

// A practice report's date presets have a column of their own, the topics
// standing under the syllabi they belong to: on the larger screen every
// preset is in view, on the small one all but a few, and those in view are
// whole.
void TestAdminReportsPage::datePresetsGetTheirRoom()
{
    QFETCH(QSize, pageSize);
    QFETCH(int, leastShown);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    QVERIFY(openPage());
    m_page->resize(pageSize);
    chooseReport(TReportParams::PracticeTopicReport);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    auto *presets = child<TTableWidget>("presetRange");
    QVERIFY(presets->isVisible());
    QCOMPARE(presets->rowCount(), 13);
    // Whole rows only, by integer division: a view 250 pixels high with rows of 24 shows 10, and
    // the rest of 10 pixels does not count.
    const int shownRows = presets->viewport()->height() / presets->rowHeight(0);
    QVERIFY2(shownRows >= leastShown, qPrintable(num(shownRows)));
    // The scroll bar has to appear exactly when some of the 13 presets do not fit, and to stay
    // away otherwise. It is tried again for a while, since the table updates its bars in later
    // events.
    QTRY_COMPARE(presets->verticalScrollBar()->isVisible(), shownRows < presets->rowCount());
    const auto *topics = child<QGroupBox>("selectTopicsGroup");
    QVERIFY(topics->isVisible());
    QCOMPARE(topics->parentWidget(), child<QWidget>("userSyllabusGroup"));
    QVERIFY(saveScreenshot(m_page.get(),
                           QStringLiteral("adminreportspage-dates-%1x%2")
                               .arg(pageSize.width())
                               .arg(pageSize.height())));
}

// The page lists the whole school: a student gets a warning and no lists.
void TestAdminReportsPage::studentGetsNoLists()
{
    // Set on the new settings object from init and before openPage, because the page's reaction to
    // the student comes while it is opened.
    TProgramSettings::instance()->SECURITY_LEVEL = loginDialogSecurity;
    TMessageBoxRecorder boxes;
    QVERIFY(openPage(TUser::Student));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(tree("selectUsers")->topLevelItemCount(), 0);
    QCOMPARE(tree("reportTree")->topLevelItemCount(), 0);
    QCOMPARE(tree("testSelect")->topLevelItemCount(), 0);
    QCOMPARE(m_page->fillReportParams(), QStringLiteral("Please select a report!"));
}

// A list the session cannot read is said once, and the page offers no
// report to view.
void TestAdminReportsPage::failedLoadStopsTheLists()
{
    m_seeded = std::make_unique<SeededSession>();
    QVERIFY(m_seeded->isValid());
    m_seeded->setCurrentAccess(TUser::Teacher);
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seeded->main().database());
    QVERIFY(m_catalogue->isValid());
    // Closed after the catalogue was read and before the page is built, so the page's own first
    // read is the one that fails.
    m_seeded->session().database().close();
    TMessageBoxRecorder boxes;
    m_page = std::make_unique<TAdminReportsPage>(TAdminReportsPage::reportsAdminKey,
                                                 &m_seeded->session());
    // Several lists need the database, and one box is expected: after the classes could not be
    // read, the page must stop and not report each further list.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't read class details."));
    QCOMPARE(tree("reportTree")->topLevelItemCount(), 0);
    QCOMPARE(m_page->fillReportParams(), QStringLiteral("Please select a report!"));
}

// The included moc file holds the meta-object code of the test class. It is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
KORVEL_TEST_MAIN(TestAdminReportsPage)
#include "tst_adminreportspage.moc"
