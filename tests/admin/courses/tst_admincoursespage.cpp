// The courses page over a seed copy with the courses, tests and lesson sets
// each case writes through the course records: the tree of each mode, the
// details panel of each kind and origin, storing and saving the edits when
// the teacher leaves a course, the checks that keep a course selected, and
// the edits that act on several selected courses at once. Driven by real
// clicks and typing, offscreen, and pictured under Xvfb.

#include "admin/adminpagefactory.h"
#include "admin/courses/admincoursespage.h"
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "data/session/timezone.h"
#include "data/session/timezonelist.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/writtencourse.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"
#include "widgets/textedit.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The three page keys must stay consecutive and in this order: pictureOnScreen() takes names[key -
// fullKey], which gives 0, 1 and 2 for 22, 23 and 24.
constexpr int fullKey = 22;
constexpr int coursesKey = 23;
constexpr int testsKey = 24;
// The number decides the origin: courses from 1000001 up are listed as own ones, 500 as an
// included one, with nothing else set differently. Cases that need more courses add to ownCourse,
// and ownCourse + 1 to ownCourse + 4 are the numbers of the constants below. A case can therefore
// use ownCourse + 1 only when it does not write ownTest.
constexpr int ownCourse = 1000001;
constexpr int ownTest = 1000002;
constexpr int ownLessons = 1000003;
constexpr int builtInCourse = 500;
constexpr int otherAppTest = 1000004;
constexpr int secondTest = 1000005;
// init() inserts classes 2 and 3 into the seed copy. Class 1, which write() links by default, is
// not inserted by a case and has to be in the seed.
constexpr int secondClass = 2;
constexpr int thirdClass = 3;
constexpr int intervalComparison = 201;
constexpr int modalWaitMs = 30000;

// "Group/Item" for the items under a group, "Item" for the others.
QStringList treePaths(const QTreeWidget *tree)
{
    QStringList paths;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = tree->topLevelItem(i);
        // A top item without children counts as a course outside a group and gives its bare name.
        // Only two levels are read, so a course in group A comes out as "A/One" and one outside a
        // group as "Alone".
        if (top->childCount() == 0)
            paths << top->text(0);
        for (int c = 0; c < top->childCount(); ++c)
            paths << top->text(0) + QLatin1Char('/') + top->child(c)->text(0);
    }
    return paths;
}

} // namespace

// A case writes its courses first and then builds the page, which lists what is in the database at
// that time. It acts on the widgets and compares three places: the panel and tree, the session's
// course records, and the stored rows. The rows are read by SQL, so an edit that is only in a
// record does not pass as saved. Message boxes go to a recorder, and most cases end by checking
// that none came up.
class TestAdminCoursesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void registeredUnderTheThreeKeys_data();
    void registeredUnderTheThreeKeys();
    void eachModeListsItsKinds_data();
    void eachModeListsItsKinds();
    void typeBoxesFilterTheFullEditor();
    void groupsKeepTheirOrigin();
    void originActionsKeepOneChecked();
    void detailsShowTheRowsOfTheKind_data();
    void detailsShowTheRowsOfTheKind();
    void readOnlyCourses_data();
    void readOnlyCourses();
    void leavingSavesTheEditsOnce();
    void refusedEditsKeepTheCourse_data();
    void refusedEditsKeepTheCourse();
    void typedNameShowsInTheTree();
    void descriptionKeepsItsOrderWhileTheNameSettles();
    void textFieldsTakeWhatTheirColumnsHold();
    void longNameKeepsItsStartAsTheSortKey();
    void refusedSaveCanBeDiscarded();
    void severalSelectedTakeOneAttemptsValue();
    void severalSelectedTakeOneOption();
    void resultsLimitTheAttempts();
    void typeChangeSavesAtOnce();
    void renamedClassKeepsItsMark();
    void emptyListShowsTheBlankCourse();
    void formsReachTheDatabaseThroughThePage();
    void newItemTakesTheListedKind_data();
    void newItemTakesTheListedKind();
    void copyHoldsTheSourcesEntries();
    void singleDeleteIsRefusedOrAskedTwice_data();
    void singleDeleteIsRefusedOrAskedTwice();
    void deleteOfSeveralRefusesReadOnlyFirst();
    void clearResultsLeavesNoResults();
    void withdrawTakesTheClassFromTestsOnly();
    void previewAndEntriesAskTheMainWindow();
    void previewAfterDiscardedEditsShowsTheCourseReadAgain();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    void write(int number, int type, const QString &name,
               const std::function<void(TCourse &)> &adjust = {});
    // Gives the error text of the statement, so callers compare it with an empty string to see
    // that it went through.
    QString exec(const QString &sql) const { return m_seed->main().exec(sql); }
    std::unique_ptr<TAdminCoursesPage> makePage(int key);
    QTreeWidgetItem *itemOf(TAdminCoursesPage &page, int courseNum) const;
    void select(TAdminCoursesPage &page, int courseNum,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QVariant stored(const QString &column, int courseNum) const;

    TProgramSettings m_savedSettings;
    // The page works on the session in here, so a page must be gone before this is reset. The
    // cases hold it in a local variable, which ends before cleanup() runs.
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

// Gives null when there is no child of that name and type. T may be a base of the real class: the
// cases ask for classList as a QWidget, a TListWidget or a TCheckBoxList, depending on what they
// need from it.
template <class T>
T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

TTreeWidget *courseTree(QWidget &page)
{
    return child<TTreeWidget>(page, "courseList");
}

void TestAdminCoursesPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestAdminCoursesPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminCoursesPage::init()
{
    // Set again for every case, because eachModeListsItsKinds() and readOnlyCourses() switch this
    // global setting to other applications.
    TProgramSettings::instance()->setApplication(1);
    // A new copy for every case, so courses, triggers and results written by one do not show up in
    // the next.
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The classes go in before a case builds its page, so that they are listed in its class
    // column.
    for (int classNum : {secondClass, thirdClass})
        QCOMPARE(exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) "
                                     "values (%1, 15, 'Class %1')")
                          .arg(classNum)),
                 QString());
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestAdminCoursesPage::cleanup()
{
    // Taken down in the reverse order of init(): the recorder first, the session last.
    m_boxes.reset();
    m_seed.reset();
}

// Writes straight to the database, so it has to run before makePage() for the page to list the
// course. The course is linked to class 1 unless adjust, which runs after that default, replaces
// the list. A failed write ends only this helper: the case is marked as failed but goes on.
void TestAdminCoursesPage::write(int number, int type, const QString &name,
                                 const std::function<void(TCourse &)> &adjust)
{
    WrittenCourse written(number, type, name);
    written.course.classNums = {1};
    if (adjust)
        adjust(written.course);
    TTaskResult result;
    QVERIFY2(written.write(result, m_seed->main().database()), qPrintable(result.fullText()));
}

// Builds the page the way the program does, through the factory registered for the key. The result
// is null when no factory has the key or when the window is not exposed in time, so callers check
// it before use. The page is created without a parent, and the caller owns it.
std::unique_ptr<TAdminCoursesPage> TestAdminCoursesPage::makePage(int key)
{
    TAdminPageFactory *factory = TAdminPageFactory::find(key);
    if (!factory)
        return nullptr;
    std::unique_ptr<TAdminCoursesPage> page(
        qobject_cast<TAdminCoursesPage *>(factory->create(&m_seed->session(), nullptr)));
    // One size for all cases, so that layouts and pictures do not depend on the size the window
    // would choose.
    page->resize(1300, 800);
    page->show();
    // The cases send real mouse and key events, which need a window that is already on the screen.
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

// Looks for the course number kept with column 0 and not for the text, so it still finds a course
// that was renamed or sorted to another place. The cases call it again after such a change and do
// not keep the pointer.
QTreeWidgetItem *TestAdminCoursesPage::itemOf(TAdminCoursesPage &page, int courseNum) const
{
    return courseTree(page)->findItem(courseNum, 0);
}

// Clicks the course in the tree as the teacher would, which also makes the page leave the course
// shown before and save its edits. Control adds a course to the selection and Shift extends it.
void TestAdminCoursesPage::select(TAdminCoursesPage &page, int courseNum,
                                  Qt::KeyboardModifiers modifiers)
{
    QTreeWidgetItem *item = itemOf(page, courseNum);
    // A course inside a collapsed group has no row on the screen to click, so its group is opened
    // first.
    if (item && item->parent())
        item->parent()->setExpanded(true);
    clickTreeItem(courseTree(page), item, modifiers);
}

// The column is put into the statement as text, so an expression works too, such as
// char_length(COURSE_DESC). Without a row for the course the value is invalid, which the delete
// cases use to see that it is gone.
QVariant TestAdminCoursesPage::stored(const QString &column, int courseNum) const
{
    return m_seed->value(QStringLiteral("select %1 from G_COURSE where COURSE_NUM = %2")
                             .arg(column)
                             .arg(courseNum));
}

void TestAdminCoursesPage::registeredUnderTheThreeKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("helpPath");
    QTest::addColumn<QString>("heading");

    // The internal editor has no help path. Its heading is the same as that of the courses page,
    // so the two are told apart by id and window title.
    QTest::newRow("internal") << fullKey << "courses - internal" << "Courses\nInternal"
                              << "Course Editor" << QString() << "Courses";
    QTest::newRow("courses") << coursesKey << "courses" << "Courses" << "Course Administration"
                             << "/main/courses.html" << "Courses";
    QTest::newRow("tests") << testsKey << "tests" << "Tests" << "Test Administration"
                           << "/main/tests.html" << "Tests";
}

void TestAdminCoursesPage::registeredUnderTheThreeKeys()
{
    QFETCH(int, key);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, windowTitle);
    QFETCH(QString, helpPath);
    QFETCH(QString, heading);
    const TAdminPageFactory *factory = TAdminPageFactory::find(key);
    QVERIFY(factory);
    QCOMPARE(factory->id, id);
    QCOMPARE(QString::fromLatin1(factory->title), title);
    // The factory is checked first, then a page it made, which must report the key it was asked
    // for.
    const auto page = makePage(key);
    QVERIFY(page);
    QCOMPARE(page->adminKey(), key);
    QCOMPARE(page->windowTitle(), windowTitle);
    QCOMPARE(page->helpPath(), helpPath);
    QCOMPARE(child<QLabel>(*page, "labelCourseList")->text(), heading);
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCoursesPage::eachModeListsItsKinds_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("listed");

    // All five courses are written for every row, so a list also proves what is left out. "Other
    // test" has APP_NUM 2 and is in none of the lists of application 1.
    QTest::newRow("internal editor") << 1 << fullKey
                                     << QStringList{"Ear course", "Ear lessons", "Ear test",
                                                    "Stock course"};
    QTest::newRow("courses") << 1 << coursesKey << QStringList{"Ear course", "Stock course"};
    QTest::newRow("tests") << 1 << testsKey << QStringList{"Ear test"};
    // The administration lists the courses of every application.
    QTest::newRow("tests of the administration")
        << 0 << testsKey << QStringList{"Ear test", "Other test"};
}

void TestAdminCoursesPage::eachModeListsItsKinds()
{
    QFETCH(int, app);
    QFETCH(int, key);
    QFETCH(QStringList, listed);
    // Switched before the page is built, since the application decides which courses the page
    // lists.
    TProgramSettings::instance()->setApplication(app);
    write(ownCourse, TCourse::CourseType, "Ear course");
    write(ownTest, TCourse::TestType, "Ear test");
    write(ownLessons, TCourse::LessonsType, "Ear lessons");
    write(builtInCourse, TCourse::CourseType, "Stock course");
    write(otherAppTest, TCourse::TestType, "Other test", [](TCourse &course) {
        course.APP_NUM = 2;
    });
    const auto page = makePage(key);
    QVERIFY(page);
    // Compares the order as well as the names: the included course comes after the own ones.
    QCOMPARE(treePaths(courseTree(*page)), listed);
    // The first course is current, with its details.
    QCOMPARE(courseTree(*page)->currentItem(), courseTree(*page)->topLevelItem(0));
    // No course here has a group, so the first path is a plain name and can be compared with the
    // name field.
    QCOMPARE(child<TLineEdit>(*page, "courseName")->text(), listed.first());
    // The filter boxes and the choice of the type belong to the internal editor alone; the other
    // two pages are bound to one kind.
    QCOMPARE(child<QWidget>(*page, "courseFilterType")->isVisible(), key == fullKey);
    QCOMPARE(child<QWidget>(*page, "groupCourseType")->isVisible(), key == fullKey);
}

void TestAdminCoursesPage::typeBoxesFilterTheFullEditor()
{
    write(ownCourse, TCourse::CourseType, "Ear course");
    write(ownTest, TCourse::TestType, "Ear test");
    write(ownLessons, TCourse::LessonsType, "Ear lessons");
    const auto page = makePage(fullKey);
    QVERIFY(page);
    // The boxes start ticked, so a click takes a kind away. The list goes from three courses to
    // two without the test, then to none once the lessons and course boxes are cleared as well.
    clickIndicator(child<QCheckBox>(*page, "cbFilterTest"));
    QCOMPARE(treePaths(courseTree(*page)), (QStringList{"Ear course", "Ear lessons"}));
    clickIndicator(child<QCheckBox>(*page, "cbFilterLessons"));
    clickIndicator(child<QCheckBox>(*page, "cbFilterCourse"));
    QCOMPARE(courseTree(*page)->topLevelItemCount(), 0);
    // Nothing listed: the blank course, disabled, and no class column.
    QVERIFY(!child<QScrollArea>(*page, "courseDetails")->isEnabled());
    QVERIFY(!child<QWidget>(*page, "classList")->isVisible());
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCoursesPage::groupsKeepTheirOrigin()
{
    // The tree drops the group's name from the start of the course name: "A - One" in group A
    // shows as "One". The name field still shows the whole name, as the end of this case checks.
    write(ownCourse, TCourse::CourseType, "A - One", [](TCourse &c) { c.GROUP_NAME = "A"; });
    write(ownCourse + 5, TCourse::CourseType, "A - Two", [](TCourse &c) { c.GROUP_NAME = "A"; });
    write(builtInCourse, TCourse::CourseType, "Loose");
    write(builtInCourse + 1, TCourse::CourseType, "A - Three",
          [](TCourse &c) { c.GROUP_NAME = "A"; });
    write(ownCourse + 6, TCourse::CourseType, "Alone");
    const auto page = makePage(coursesKey);
    QVERIFY(page);
    // Own courses first, a course without a group before the groups of its
    // origin, and a group of each origin.
    QCOMPARE(treePaths(courseTree(*page)),
             (QStringList{"Alone", "A/One", "A/Two", "Loose", "A/Three"}));
    // The top items are Alone, the own group A, Loose and the included group A. The two groups
    // share a name but are not merged, because they differ in origin.
    QCOMPARE(courseTree(*page)->topLevelItemCount(), 4);
    // A group item is no course: the panel shows none.
    clickTreeItem(courseTree(*page), courseTree(*page)->topLevelItem(1));
    QVERIFY(!child<QScrollArea>(*page, "courseDetails")->isEnabled());
    // Selecting a course inside a group after the group itself fills the panel again.
    select(*page, ownCourse + 5);
    QCOMPARE(child<TLineEdit>(*page, "courseName")->text(), QStringLiteral("A - Two"));
}

void TestAdminCoursesPage::originActionsKeepOneChecked()
{
    write(ownTest, TCourse::TestType, "Own test");
    write(builtInCourse, TCourse::TestType, "Stock test");
    const auto page = makePage(testsKey);
    QVERIFY(page);
    auto *included = child<QAction>(*page, "actionShowKorvelCourses");
    auto *custom = child<QAction>(*page, "actionShowCustomCourses");
    auto *countries = child<QAction>(*page, "actionShowAllCountries");
    QCOMPARE(included->text(), QStringLiteral("Show included tests"));
    QCOMPARE(treePaths(courseTree(*page)), (QStringList{"Own test", "Stock test"}));
    // Both actions start checked, so the first trigger turns the included tests off. Only the own
    // test is left, and the choice of countries, which is for included tests, is disabled.
    included->trigger();
    QCOMPARE(treePaths(courseTree(*page)), QStringList{"Own test"});
    QVERIFY(!countries->isEnabled());
    // Turning off the last checked action would leave nothing to list, so the page checks the
    // other one again. The list changes from the own test to the included one instead of becoming
    // empty.
    custom->trigger();
    QVERIFY(included->isChecked());
    QVERIFY(!custom->isChecked());
    QVERIFY(countries->isEnabled());
    QCOMPARE(treePaths(courseTree(*page)), QStringList{"Stock test"});
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCoursesPage::detailsShowTheRowsOfTheKind_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("resumeText");

    // The rows that only a test shows. The other two kinds expect the same list to be hidden, so a
    // new test row added here is checked for all three.
    const QStringList testRows{"courseFeedback", "testAllowTempoChange", "lockWhenImported",
                               "rbScoreDisplayNone", "groupTimeLimit"};
    // The rows that courses and tests share and a lesson set hides.
    const QStringList common{"groupName", "courseAllowResume", "courseNumAttempts",
                             "groupResults", "groupTimeslots", "classList"};
    // The plus binds tighter than the stream operator, so the joined list fills a single column.
    QTest::newRow("course") << ownCourse << common << testRows + QStringList{"comboLessonTopic"}
                            << "Allow course to be resumed later";
    QTest::newRow("test") << ownTest << common + testRows << QStringList{"comboLessonTopic"}
                          << "Allow test to be resumed later";
    // The resume box is hidden for a lesson set, but its text can still be read and has the
    // wording for a course.
    QTest::newRow("lesson set") << ownLessons << QStringList{"comboLessonTopic", "courseName"}
                                << common + testRows << "Allow course to be resumed later";
}

void TestAdminCoursesPage::detailsShowTheRowsOfTheKind()
{
    QFETCH(int, number);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QString, resumeText);
    write(ownCourse, TCourse::CourseType, "Ear course");
    write(ownTest, TCourse::TestType, "Ear test");
    write(ownLessons, TCourse::LessonsType, "Ear lessons");
    const auto page = makePage(fullKey);
    QVERIFY(page);
    select(*page, number);
    // The expected name is taken from the session's record, so the panel is compared with the data
    // behind it.
    QCOMPARE(child<TLineEdit>(*page, "courseName")->text(),
             m_seed->session().courses()->findCourse(number)->COURSE_NAME);
    for (const QString &name : shown)
        QVERIFY2(page->findChild<QWidget *>(name)->isVisible(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!page->findChild<QWidget *>(name)->isVisible(), qPrintable(name));
    QCOMPARE(child<QCheckBox>(*page, "courseAllowResume")->text(), resumeText);
    // The platform row needs the browser version, which no cloud offers here.
    QVERIFY(!child<QWidget>(*page, "groupPlatform")->isVisible());
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCoursesPage::readOnlyCourses_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("canDelete");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("textsEditable");
    QTest::addColumn<bool>("optionsEditable");

    // Two restrictions with different reach. A test that may not be deleted has its texts disabled
    // but keeps its options, while one locked after import has both disabled. In application 3
    // neither has an effect, although the last row sets both.
    QTest::newRow("own") << 1 << true << false << true << true;
    QTest::newRow("not deletable") << 1 << false << false << false << true;
    QTest::newRow("locked after import") << 1 << true << true << false << false;
    QTest::newRow("locked, all topics") << 3 << false << true << true << true;
}

void TestAdminCoursesPage::readOnlyCourses()
{
    QFETCH(int, app);
    QFETCH(bool, canDelete);
    QFETCH(bool, locked);
    QFETCH(bool, textsEditable);
    QFETCH(bool, optionsEditable);
    TProgramSettings::instance()->setApplication(app);
    write(ownTest, TCourse::TestType, "Fixed test", [&](TCourse &course) {
        // The locked column drives IMPORTED and LOCK_WHEN_IMPORTED together: the lock row is an
        // imported test that also carries the lock flag.
        course.CAN_DELETE = canDelete;
        course.IMPORTED = locked;
        course.LOCK_WHEN_IMPORTED = locked;
    });
    const auto page = makePage(testsKey);
    QVERIFY(page);
    for (const char *name : {"courseName", "courseDesc", "groupName", "courseCopyright",
                             "lockWhenImported"})
        QVERIFY2(child<QWidget>(*page, name)->isEnabled() == textsEditable, name);
    for (const char *name : {"courseAllowResume", "courseFeedback", "courseNumAttempts",
                             "rbScoreDisplayNone", "btnTimeslots", "btnTimeLimit"})
        QVERIFY2(child<QWidget>(*page, name)->isEnabled() == optionsEditable, name);
    // What stays usable on every course.
    for (const char *name : {"btnSettingsCourse", "classList", "courseList"})
        QVERIFY2(child<QWidget>(*page, name)->isEnabled(), name);
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCoursesPage::leavingSavesTheEditsOnce()
{
    write(ownTest, TCourse::TestType, "Ear test");
    write(secondTest, TCourse::TestType, "Rhythm test");
    const auto page = makePage(testsKey);
    QVERIFY(page);
    // Watches from before the first edit, so that a signal sent too early would be counted as
    // well.
    QSignalSpy saved(&m_seed->session(), &TAppSession::courseDetailsChanged);
    select(*page, ownTest);
    typeIntoLineEdit(child<TLineEdit>(*page, "courseName"), QStringLiteral("Interval test"));
    auto *description = child<TTextEdit>(*page, "courseDesc");
    description->setFocus();
    // Control and End put the cursor after the stored text, so the typed words are added to "About
    // Ear test" and do not land in front of it.
    QTest::keyClick(description, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(description, QStringLiteral(" for term 2"));
    auto *classes = child<TCheckBoxList>(*page, "classList");
    // Only the check mark toggles a class; a click on the row selects it.
    clickListRow(classes, classes->rowOfValue(secondClass));
    QCOMPARE(classes->checkedValues(), QList<int>{1});
    // The checked classes go from 1 to 1 and 2, and then to 2 alone. One class is added and one
    // removed, so the save has to delete a row as well as insert one.
    clickListRowCheckMark(classes, classes->rowOfValue(secondClass));
    clickListRowCheckMark(classes, classes->rowOfValue(1));
    QCOMPARE(classes->checkedValues(), QList<int>{secondClass});
    // The typed name is so far only in the page and its record. The stored one changes when the
    // course is left.
    QCOMPARE(stored("COURSE_NAME", ownTest).toString(), QStringLiteral("Ear test"));

    // Leaving the course is what saves it: there is no save button to press, and no question is
    // asked when the edits are in order.
    select(*page, secondTest);
    QCOMPARE(courseTree(*page)->currentItem(), itemOf(*page, secondTest));
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(stored("COURSE_NAME", ownTest).toString(), QStringLiteral("Interval test"));
    QCOMPARE(stored("COURSE_DESC", ownTest).toString(),
             QStringLiteral("About Ear test for term 2"));
    // The classes are read as one joined string, so a leftover row for class 1 would show up next
    // to the 2.
    QCOMPARE(m_seed->value(QStringLiteral("select list(CLASS_NUM) from G_COURSE_CLASS where "
                                          "COURSE_NUM = %1")
                               .arg(ownTest))
                 .toString(),
             QString::number(secondClass));
    // Saved in one go; the session tells the other pages once.
    QTRY_COMPARE(saved.count(), 1);
    // A saved record must not count as changed any more, or the next change of course would save
    // it again.
    for (const TCourse *course : *m_seed->session().courses())
        QVERIFY(!course->isDirty());
    // The tree shows the name once the pause after typing is over; back on
    // the first course, the panel shows the saved name.
    QTRY_COMPARE(itemOf(*page, ownTest)->text(0), QStringLiteral("Interval test"));
    select(*page, ownTest);
    QCOMPARE(child<TLineEdit>(*page, "courseName")->text(), QStringLiteral("Interval test"));
    // Going back to the first course left an unchanged one behind, so nothing was saved and no
    // second signal came.
    QCOMPARE(saved.count(), 1);
}

void TestAdminCoursesPage::refusedEditsKeepTheCourse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("warning");

    // Two spaces count as an empty name. In the next row "RHYTHM test" clashes with the stored
    // "Rhythm test", so names are compared without regard to case.
    QTest::newRow("empty name") << "  " << "Ear work" << "Each test must have a name!";
    QTest::newRow("name of another test") << "RHYTHM test" << "Ear work"
                                          << "You have cannot have two Tests with the same name";
    QTest::newRow("no description") << "Intervals" << "" << "Each test must have a description!";
}

void TestAdminCoursesPage::refusedEditsKeepTheCourse()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, warning);
    write(ownTest, TCourse::TestType, "Ear test");
    write(secondTest, TCourse::TestType, "Rhythm test");
    const auto page = makePage(testsKey);
    QVERIFY(page);
    QSignalSpy saved(&m_seed->session(), &TAppSession::courseDetailsChanged);
    select(*page, ownTest);
    typeIntoLineEdit(child<TLineEdit>(*page, "courseName"), name);
    // Set as a whole, since the content is what matters to the check here. The name above is
    // typed.
    child<TTextEdit>(*page, "courseDesc")->setPlainText(description);

    select(*page, secondTest);
    // The box says what to change and offers to discard the edits; kept,
    // the teacher goes on editing.
    QCOMPARE(m_boxes->texts(),
             QStringList{warning + "\n\nChange the test and try again, or discard your changes "
                                   "to go on."});
    // With No as the default, a quick Enter keeps the edits; throwing them away takes a deliberate
    // choice.
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    // After the refusal the first test is current and selected again, with
    // the edits still in the panel; nothing was written.
    QTRY_COMPARE(courseTree(*page)->currentItem(), itemOf(*page, ownTest));
    // The current item and the selection are separate states in a tree widget. Putting back only
    // the current item would leave the second test highlighted.
    QCOMPARE(courseTree(*page)->selectedItems(), QList<QTreeWidgetItem *>{itemOf(*page, ownTest)});
    // The refused name stays as typed, including the two spaces of the first row, so the teacher
    // can correct it.
    QCOMPARE(child<TLineEdit>(*page, "courseName")->text(), name);
    QCOMPARE(stored("COURSE_NAME", ownTest).toString(), QStringLiteral("Ear test"));
    QCOMPARE(stored("COURSE_DESC", ownTest).toString(), QStringLiteral("About Ear test"));
    QCOMPARE(saved.count(), 0);
}

void TestAdminCoursesPage::typedNameShowsInTheTree()
{
    write(ownCourse, TCourse::CourseType, "Ear course");
    write(ownCourse + 1, TCourse::CourseType, "Melody course");
    const auto page = makePage(coursesKey);
    QVERIFY(page);
    QSignalSpy renamed(&m_seed->session(), &TAppSession::courseNameGroupChanged);
    auto *name = child<TLineEdit>(*page, "courseName");
    name->setFocus();
    // Three characters in, right after "Ear": typing "ly" there gives "Early course" and moves the
    // cursor to 5. A panel filled anew from the record would move it.
    name->setCursorPosition(3);
    QTest::keyClicks(name, QStringLiteral("ly"));
    // After the pause the tree shows the name, sorted anew, and the cursor
    // stays where it was; nothing is written yet.
    QTRY_COMPARE(itemOf(*page, ownCourse)->text(0), QStringLiteral("Early course"));
    // Two keys were typed but one signal came, because the name is passed on after the pause and
    // not with each key.
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(name->cursorPosition(), 5);
    QCOMPARE(courseTree(*page)->currentItem(), itemOf(*page, ownCourse));
    QCOMPARE(stored("COURSE_NAME", ownCourse).toString(), QStringLiteral("Ear course"));
    // The way out of the page as a whole: it saves the current course and returns true when the
    // page may be left.
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(stored("COURSE_NAME", ownCourse).toString(), QStringLiteral("Early course"));
    // The sort key is written along with the name and follows it when it changes.
    QCOMPARE(stored("SORT_KEY", ownCourse).toString(), QStringLiteral("Early course"));
}

// The name's pause ends while the teacher types the description: the
// description keeps its text and its cursor, so that the typing goes on
// where it was.
void TestAdminCoursesPage::descriptionKeepsItsOrderWhileTheNameSettles()
{
    write(ownCourse, TCourse::CourseType, "Ear course");
    const auto page = makePage(coursesKey);
    QVERIFY(page);
    QSignalSpy renamed(&m_seed->session(), &TAppSession::courseNameGroupChanged);
    auto *name = child<TLineEdit>(*page, "courseName");
    name->setFocus();
    name->setCursorPosition(name->text().size());
    // Starts the pause that has to run out while the description is being typed.
    QTest::keyClicks(name, QStringLiteral(" week"));
    auto *description = child<TTextEdit>(*page, "courseDesc");
    // A real click moves the focus from the name to the description. It also puts the cursor
    // wherever it lands, hence the jump to the end that follows.
    QTest::mouseClick(description->viewport(), Qt::LeftButton);
    QTest::keyClick(description, Qt::Key_End, Qt::ControlModifier);
    // Breaks off in the middle of "chord", so that the pause ends between two keys. If the panel
    // set the text anew at that point, the cursor would go back to the start and the remaining "d
    // recognition." would be typed there.
    QTest::keyClicks(description, QStringLiteral(" A lesson, then chor"));
    QTRY_COMPARE(renamed.count(), 1);
    QTest::keyClicks(description, QStringLiteral("d recognition."));
    QCOMPARE(description->toPlainText(),
             QStringLiteral("About Ear course A lesson, then chord recognition."));
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(stored("COURSE_DESC", ownCourse).toString(),
             QStringLiteral("About Ear course A lesson, then chord recognition."));
    QVERIFY(m_boxes->texts().isEmpty());
}

// Each text field takes what its column holds, typed or pasted, and no
// more: the engine's truncation cannot be reached from the form.
void TestAdminCoursesPage::textFieldsTakeWhatTheirColumnsHold()
{
    write(ownTest, TCourse::TestType, "Ear test");
    const auto page = makePage(testsKey);
    QVERIFY(page);
    select(*page, ownTest);
    auto *name = child<TLineEdit>(*page, "courseName");
    QCOMPARE(name->maxLength(), 100);
    QCOMPARE(child<TLineEdit>(*page, "groupName")->maxLength(), 100);
    name->selectAll();
    // Five characters more than the field takes: the first 100 stay and the rest is dropped while
    // typing.
    QTest::keyClicks(name, QString(105, QLatin1Char('n')));
    QCOMPARE(name->text(), QString(100, QLatin1Char('n')));
    // The fields with the number of characters they take.
    const QList<QPair<const char *, int>> fields{{"courseDesc", 2000}, {"courseCopyright", 500}};
    for (const auto &field : fields) {
        auto *edit = child<TTextEdit>(*page, field.first);
        // Filled to two short of the limit, so the end is reached by typing: the description gets
        // 1998 characters, takes "a" and "b" to reach 2000 and drops "c" and "d".
        edit->setPlainText(QString(field.second - 2, QLatin1Char('x')));
        QTest::mouseClick(edit->viewport(), Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("abcd"));
        QCOMPARE(edit->toPlainText(), QString(field.second - 2, QLatin1Char('x')) + "ab");
    }
    // All three fields are exactly full here, and the save must go through without a box.
    QVERIFY(page->saveBeforeLeaving());
    QVERIFY2(m_boxes->texts().isEmpty(), qPrintable(m_boxes->texts().join('|')));
    QCOMPARE(stored("COURSE_NAME", ownTest).toString(), QString(100, QLatin1Char('n')));
    // The length is counted by the database, so a shorter stored text would show.
    QCOMPARE(stored("char_length(COURSE_DESC)", ownTest).toInt(), 2000);
    QCOMPARE(stored("char_length(COPYRIGHT_MESSAGE)", ownTest).toInt(), 500);
}

// A name longer than the sort key's column is saved whole; the key holds
// its start, and the list still sorts by the whole name.
void TestAdminCoursesPage::longNameKeepsItsStartAsTheSortKey()
{
    write(ownCourse, TCourse::CourseType, "Ear course");
    write(ownCourse + 1, TCourse::CourseType, "Melody course");
    const auto page = makePage(coursesKey);
    QVERIFY(page);
    select(*page, ownCourse);
    // The 23 characters of the text and 77 more make 100, the most the name field takes.
    const QString longName = QStringLiteral("Chords and Rhythm Week ") + QString(77, QLatin1Char('z'));
    QCOMPARE(longName.size(), 100);
    auto *name = child<TLineEdit>(*page, "courseName");
    name->selectAll();
    QTest::keyClicks(name, longName);
    QVERIFY(page->saveBeforeLeaving());
    QVERIFY2(m_boxes->texts().isEmpty(), qPrintable(m_boxes->texts().join('|')));
    QCOMPARE(stored("COURSE_NAME", ownCourse).toString(), longName);
    // The key holds the first 20 characters, here "Chords and Rhythm We".
    QCOMPARE(stored("SORT_KEY", ownCourse).toString(), longName.left(20));
    // Reads the courses from the database again, so the whole name compared next is the stored one
    // and not what was left in memory.
    QVERIFY(m_seed->session().reloadCourses(true));
    QCOMPARE(m_seed->session().courses()->findCourse(ownCourse)->COURSE_NAME, longName);
}

// A save the database refuses says so and offers to discard the edits:
// kept, the teacher stays on the test; discarded, the test is read back as
// stored and the page may be left (the program closed).
void TestAdminCoursesPage::refusedSaveCanBeDiscarded()
{
    write(ownTest, TCourse::TestType, "Ear test");
    write(secondTest, TCourse::TestType, "Rhythm test");
    // Created before the trigger, which refers to it by name.
    QCOMPARE(exec(QStringLiteral("CREATE EXCEPTION E_COURSE_REFUSED 'Not today.'")), QString());
    // Refuses only an update that sets this one description. Writing the tests and any other save
    // still work, so the case decides when the database says no.
    QCOMPARE(exec(QStringLiteral("CREATE TRIGGER COURSE_REFUSED FOR G_COURSE BEFORE UPDATE AS "
                                 "BEGIN IF (NEW.COURSE_DESC = 'Refused') THEN EXCEPTION "
                                 "E_COURSE_REFUSED; END")),
             QString());
    const auto page = makePage(testsKey);
    QVERIFY(page);
    select(*page, ownTest);
    auto *description = child<TTextEdit>(*page, "courseDesc");
    description->setPlainText(QStringLiteral("Refused"));

    // No keeps the edits, so the page has to return to the test that could not be saved.
    m_boxes->setAnswers({QMessageBox::No});
    select(*page, secondTest);
    QCOMPARE(m_boxes->count(), 1);
    const TMessageBoxRecorder::Box box = m_boxes->last();
    QCOMPARE(box.text, QStringLiteral("We couldn't save test details.\n\nChange the test and "
                                      "try again, or discard your changes to go on."));
    // The database's own message goes into the details of the box, while its main text stays
    // readable for a teacher.
    QVERIFY(box.detail.contains(QStringLiteral("Not today.")));
    QVERIFY(box.buttonTexts.contains(QStringLiteral("Discard Changes")));
    QVERIFY(box.buttonTexts.contains(QStringLiteral("Keep Editing")));
    QTRY_COMPARE(courseTree(*page)->currentItem(), itemOf(*page, ownTest));
    QCOMPARE(description->toPlainText(), QStringLiteral("Refused"));

    // The description is still the refused one, so the next save fails again and brings the second
    // box. This time Yes discards the edits, and the page may be left although nothing was saved.
    m_boxes->setAnswers({QMessageBox::Yes});
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_seed->session().courses()->findCourse(ownTest)->COURSE_DESC,
             QStringLiteral("About Ear test"));
    // Reading the test back must also clear its changed state; otherwise leaving once more would
    // try to save again.
    QVERIFY(!m_seed->session().courses()->findCourse(ownTest)->isDirty());
    QCOMPARE(description->toPlainText(), QStringLiteral("About Ear test"));
    // Nothing is left to save: leaving again asks nothing.
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(m_boxes->count(), 2);
}

void TestAdminCoursesPage::severalSelectedTakeOneAttemptsValue()
{
    // The two values differ on purpose: only then is there no common value to show, and the spin
    // box shows a dash.
    write(ownTest, TCourse::TestType, "Ear test", [](TCourse &c) { c.RETAKE = 2; });
    write(secondTest, TCourse::TestType, "Rhythm test", [](TCourse &c) { c.RETAKE = 3; });
    const auto page = makePage(testsKey);
    QVERIFY(page);
    select(*page, ownTest);
    select(*page, secondTest, Qt::ControlModifier);
    auto *attempts = child<QSpinBox>(*page, "courseNumAttempts");
    QCOMPARE(attempts->text(), QStringLiteral("-"));
    // The name and the texts belong to one course only.
    QVERIFY(!child<QWidget>(*page, "courseName")->isEnabled());
    attempts->setFocus();
    // The dash takes the place of the lowest value, so one step up from it gives 1, whatever the
    // tests had before. Both are written at once, without the selection being left.
    QTest::keyClick(attempts, Qt::Key_Up);
    QCOMPARE(stored("RETAKE", ownTest).toInt(), 1);
    QCOMPARE(stored("RETAKE", secondTest).toInt(), 1);
    // With a common value the dash is gone and 1 is the lowest value, so the teacher cannot step
    // back to it. The next step up is an ordinary one, from 1 to 2.
    QCOMPARE(attempts->minimum(), 1);
    QVERIFY(attempts->specialValueText().isEmpty());
    QTest::keyClick(attempts, Qt::Key_Up);
    QCOMPARE(stored("RETAKE", ownTest).toInt(), 2);
    QCOMPARE(stored("RETAKE", secondTest).toInt(), 2);
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCoursesPage::severalSelectedTakeOneOption()
{
    write(ownCourse, TCourse::CourseType, "Ear course", [](TCourse &c) { c.RESUME = true; });
    write(ownCourse + 1, TCourse::CourseType, "Melody course",
          [](TCourse &c) { c.RESUME = false; });
    const auto page = makePage(coursesKey);
    QVERIFY(page);
    select(*page, ownCourse);
    // The two courses are neighbours in the list, so Shift selects exactly these two.
    select(*page, ownCourse + 1, Qt::ShiftModifier);
    auto *resume = child<QCheckBox>(*page, "courseAllowResume");
    // One course has the option and the other does not, which the box shows as its third state.
    QCOMPARE(resume->checkState(), Qt::PartiallyChecked);
    // A click on a partly checked box makes it checked. The value goes to both courses at once,
    // and the third state is then switched off so that later clicks only go between on and off.
    clickIndicator(resume);
    QCOMPARE(resume->checkState(), Qt::Checked);
    QVERIFY(!resume->isTristate());
    QCOMPARE(stored("RESUME", ownCourse).toInt(), 1);
    QCOMPARE(stored("RESUME", ownCourse + 1).toInt(), 1);
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCoursesPage::resultsLimitTheAttempts()
{
    // The test allows 3 attempts while only one is recorded below. The lowest value becomes 3 and
    // not 1, so once there are results the number can no longer be reduced.
    write(ownTest, TCourse::TestType, "Ear test", [](TCourse &c) { c.RETAKE = 3; });
    // A student's attempt counts as results.
    QCOMPARE(exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000010, "
                                 "'ANNA')")),
             QString());
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) "
                                 "values (1, 1000010, %1)")
                      .arg(ownTest)),
             QString());
    const auto page = makePage(testsKey);
    QVERIFY(page);
    // The only test in the list is current from the start, so no click is needed.
    auto *attempts = child<QSpinBox>(*page, "courseNumAttempts");
    QCOMPARE(attempts->minimum(), 3);
    QVERIFY(child<QLabel>(*page, "labelAttemptsHelp")->isVisible());
    // The value already is the minimum, so the key changes nothing.
    QTest::keyClick(attempts, Qt::Key_Down);
    QCOMPARE(attempts->value(), 3);
}

void TestAdminCoursesPage::typeChangeSavesAtOnce()
{
    write(ownCourse, TCourse::CourseType, "Ear course");
    const auto page = makePage(fullKey);
    QVERIFY(page);
    // The feedback row is for tests only and must be hidden before the type changes, or its
    // appearance below would prove nothing.
    QVERIFY(!child<QWidget>(*page, "courseFeedback")->isVisible());
    clickIndicator(child<QRadioButton>(*page, "rbTypeTest"));
    // Stored right after the click, unlike a typed name, which waits until the course is left.
    QCOMPARE(stored("COURSE_TYPE", ownCourse).toInt(), int(TCourse::TestType));
    // The panel shows the rows of a test at once.
    QVERIFY(child<QWidget>(*page, "courseFeedback")->isVisible());
    QCOMPARE(m_boxes->count(), 0);
}

void TestAdminCoursesPage::renamedClassKeepsItsMark()
{
    // Replaces the default class 1, so that the mark is on the class that gets renamed.
    write(ownCourse, TCourse::CourseType, "Ear course",
          [](TCourse &c) { c.classNums = {secondClass}; });
    const auto page = makePage(coursesKey);
    QVERIFY(page);
    auto *classes = child<TCheckBoxList>(*page, "classList");
    QCOMPARE(classes->checkedValues(), QList<int>{secondClass});
    // Only the session's notice is sent and no row is changed in the database. The list has to
    // take the new text from the notice and keep the mark of the class with that number.
    m_seed->session().notifyClassRenamed(secondClass, QStringLiteral("Choir"));
    QCOMPARE(classes->valueText(secondClass), QStringLiteral("Choir"));
    QCOMPARE(classes->checkedValues(), QList<int>{secondClass});
}

void TestAdminCoursesPage::emptyListShowsTheBlankCourse()
{
    // No course is written, so the seed itself must not hold a test for this case to work.
    const auto page = makePage(testsKey);
    QVERIFY(page);
    QCOMPARE(courseTree(*page)->topLevelItemCount(), 0);
    QVERIFY(!child<QScrollArea>(*page, "courseDetails")->isEnabled());
    QVERIFY(child<TLineEdit>(*page, "courseName")->text().isEmpty());
    QCOMPARE(child<QLabel>(*page, "labelEntriesStatus")->text(), QString());
    QCOMPARE(child<QLabel>(*page, "labelTimeslotStatus")->text(), QString());
    // The blank course still fills the labels: the two status texts are empty, but a missing time
    // limit reads as unlimited.
    QCOMPARE(child<QLabel>(*page, "labelTimeLimitInfo")->text(), QStringLiteral("Unlimited"));
    // With no course to save, the page can be left without a question.
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(m_boxes->count(), 0);
}

// The three forms change the records; the page writes the entries' limits
// at once and the test's own values, its timeslots in their zones and its
// options with its next save.
void TestAdminCoursesPage::formsReachTheDatabaseThroughThePage()
{
    // Built directly instead of through write(), because the time limit form needs entries to work
    // on.
    WrittenCourse written(ownTest, TCourse::TestType, QStringLiteral("Ear test"));
    written.course.classNums = {1};
    written.entries << WrittenCourse::Entry{0, 10 * 60, 60, 0, 0}
                    << WrittenCourse::Entry{0, 0, 60, 0, 0};
    TTaskResult result;
    QVERIFY2(written.write(result, m_seed->main().database()), qPrintable(result.fullText()));
    // The time zones are kept in one list for the whole program, and the timeslot form offers them
    // from there. They are read before the page is built.
    QVERIFY2(TTimeZoneList::read(result, m_seed->main().database()),
             qPrintable(result.fullText()));
    // Clears the shared list on every way out of the case, also when a check fails and returns
    // early.
    const auto clearZones = qScopeGuard([] { TTimeZoneList::clear(); });
    // The numbers are taken from two places in the list and used again in the expected string, so
    // the case does not depend on particular zone numbers.
    const int firstZone = TTimeZoneList::at(4)->number;
    const int secondZone = TTimeZoneList::at(20)->number;
    const auto page = makePage(testsKey);
    QVERIFY(page);
    select(*page, ownTest);

    // Arranged before the button is clicked, because the click does not return until the modal
    // form has closed.
    onModalWindow(QStringLiteral("CourseTimeLimitEditor"), [](QWidget *form) {
        const auto combo = [form](const char *name) {
            return form->findChild<TComboBox *>(QLatin1String(name));
        };
        // The form works in minutes and the database in seconds: 15 for the entry is stored as
        // 900, and 45 for the whole test as 2700.
        QVERIFY(chooseComboValue(combo("timeLimitEntry"), 15));
        QVERIFY(chooseComboValue(combo("timeLimitWhole"), 45));
    }, modalWaitMs);
    QTest::mouseClick(child<QPushButton>(*page, "btnTimeLimit"), Qt::LeftButton);
    QCOMPARE(m_seed->value(QStringLiteral("select TIME_LIMIT_SECS from G_COURSE_ENTRY where "
                                          "COURSE_NUM = %1 and ENTRY_NUM = 1")
                               .arg(ownTest))
                 .toInt(),
             15 * 60);
    // The entry's limit is already stored, but the limit of the whole test is still only in the
    // record and is written by the save further down.
    QCOMPARE(stored("TIME_LIMIT", ownTest).toInt(), 0);

    const QDate day(2027, 6, 14);
    onModalWindow(QStringLiteral("CourseTimeslotEditor"), [&](QWidget *form) {
        auto *insert = form->findChild<QToolButton *>(QStringLiteral("btnInsertTimeslot"));
        auto *zones = form->findChild<TComboBox *>(QStringLiteral("timeZone"));
        auto *daylight = form->findChild<QCheckBox *>(QStringLiteral("daylightSaving"));
        // Inserts a slot that is then given the date, the first zone and a daylight saving mark.
        QTest::mouseClick(insert, Qt::LeftButton);
        form->findChild<QDateEdit *>(QStringLiteral("specificDate"))->setDate(day);
        QVERIFY(chooseComboValue(zones, firstZone));
        clickIndicator(daylight);
        // The second is a copy of the first, made a daily range in another zone.
        QTest::mouseClick(insert, Qt::LeftButton);
        clickIndicator(form->findChild<QRadioButton *>(QStringLiteral("typeDateRange")));
        form->findChild<QDateEdit *>(QStringLiteral("endDate"))->setDate(day.addDays(4));
        QVERIFY(chooseComboValue(zones, secondZone));
        // The copy came with the mark of the first slot, so this click takes it off. The daylight
        // fields are therefore 1 and 0 in the expected string.
        clickIndicator(daylight);
    }, modalWaitMs);
    QTest::mouseClick(child<QPushButton>(*page, "btnTimeslots"), Qt::LeftButton);
    // The label changes as soon as the form has closed, before anything is saved.
    QCOMPARE(child<QLabel>(*page, "labelTimeslotStatus")->text(),
             QStringLiteral("Times are restricted"));

    onModalWindow(QStringLiteral("CourseSyllabusOptions"), [](QWidget *form) {
        clickIndicator(form->findChild<QCheckBox *>(QStringLiteral("useOptionsForNonFixed")));
    }, modalWaitMs);
    QTest::mouseClick(child<QToolButton>(*page, "btnSettingsCourse"), Qt::LeftButton);

    // One save writes what the forms left in the record: the test's limit, its timeslots and its
    // options.
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(stored("TIME_LIMIT", ownTest).toInt(), 45 * 60);
    QCOMPARE(stored("USE_OPTIONS_FOR_NON_FIXED", ownTest).toInt(), 1);
    // A slot reads as sequence, type, start, end, zone and daylight saving, joined by colons. The
    // first is of type 0 and has today as its end date, which the case did not set. The second is
    // of type 1 and ends on 2027-06-18, four days after its start. The inner query puts the slots
    // in order before they are joined.
    QCOMPARE(m_seed->value(QStringLiteral("select list(TIMESLOT_SEQ || ':' || TIMESLOT_TYPE || ':' "
                                          "|| START_DATE || ':' || coalesce(END_DATE, '-') || ':' "
                                          "|| TIME_ZONE_NUM || ':' || DAYLIGHT_SAVING, ' ') from "
                                          "(select * from G_COURSE_TIMESLOT where COURSE_NUM = "
                                          "%1 order by TIMESLOT_SEQ)")
                               .arg(ownTest))
                 .toString(),
             QStringLiteral("1:0:2027-06-14:%1:%2:1 2:1:2027-06-14:2027-06-18:%3:0")
                 .arg(QDate::currentDate().toString(Qt::ISODate))
                 .arg(firstZone)
                 .arg(secondZone));
}

void TestAdminCoursesPage::newItemTakesTheListedKind_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // The name is compared with its outer spaces, which are part of what is stored.
    QTest::newRow("courses") << coursesKey << 0 << " < NEW COURSE > ";
    QTest::newRow("tests") << testsKey << 1 << " < NEW TEST > ";
    // The internal editor starts with every kind ticked, tests first.
    QTest::newRow("internal") << fullKey << 1 << " < NEW TEST > ";
}

void TestAdminCoursesPage::newItemTakesTheListedKind()
{
    QFETCH(int, key);
    QFETCH(int, type);
    QFETCH(QString, name);
    const auto page = makePage(key);
    QVERIFY(page);
    QTest::mouseClick(child<QToolButton>(*page, "btnInsertCourse"), Qt::LeftButton);
    // The new course is in the database right after the click, before it is named. It has the
    // highest number, which is how the case finds it.
    const int newNum =
        m_seed->value(QStringLiteral("select max(COURSE_NUM) from G_COURSE")).toInt();
    QCOMPARE(stored("COURSE_NAME", newNum).toString(), name);
    QCOMPARE(stored("COURSE_TYPE", newNum).toInt(), type);
    QCOMPARE(courseTree(*page)->currentValue(0), newNum);
    auto *courseName = child<QLineEdit>(*page, "courseName");
    // The name field has the focus and all of its text is selected, so the teacher's first key
    // replaces the placeholder name.
    QCOMPARE(page->focusWidget(), courseName);
    QCOMPARE(courseName->selectedText(), name);
    QVERIFY(m_boxes->texts().isEmpty());
}

void TestAdminCoursesPage::copyHoldsTheSourcesEntries()
{
    write(ownTest, TCourse::TestType, QStringLiteral("Term test"));
    // The entries are inserted by SQL into the database only, so the copy has to take them from
    // there. The second placeholder stands twice in the statement, and arg() fills both places,
    // which gives "Step 1" to "Step 3".
    for (int entryNum = 1; entryNum <= 3; ++entryNum)
        QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                     "ENTRY_TYPE, ENTRY_TITLE) values (%1, %2, 3, 'Step %2')")
                          .arg(ownTest)
                          .arg(entryNum)),
                 QString());
    const auto page = makePage(testsKey);
    select(*page, ownTest);
    QTest::mouseClick(child<QToolButton>(*page, "btnCopyCourse"), Qt::LeftButton);
    QCOMPARE(m_boxes->texts(),
             QStringList{"Are you sure you wish to make a copy of this test?  Copying may take "
                         "some time, depending on your system performance and how complex the "
                         "test is."});
    // The case queues no answer, and the copy goes ahead with Yes as the default. The delete
    // questions have No instead.
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::Yes);
    // The copy is made the current course, so its number can be read from the tree.
    const int copyNum = courseTree(*page)->currentValue(0);
    QVERIFY(copyNum != ownTest);
    QCOMPARE(m_seed->value(QStringLiteral("select count(*) from G_COURSE_ENTRY where "
                                          "COURSE_NUM = %1")
                               .arg(copyNum))
                 .toInt(),
             3);
    QVERIFY(m_seed->session().courses()->findCourse(copyNum) != nullptr);
}

void TestAdminCoursesPage::singleDeleteIsRefusedOrAskedTwice_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");
    const QString refusedResults =
        QStringLiteral("You are not allowed to delete 'Term test', as it has results.\nYou can "
                       "clear the results and try again.");
    // A row gives the statement that puts the test into the wanted state, and the boxes to expect.
    // One text means that the delete is refused, two mean that it is asked twice and done.
    QTest::newRow("included") << QStringLiteral("update G_COURSE set CAN_DELETE = 0")
                              << QStringLiteral("Test Administration")
                              << QStringList{"You are not allowed to delete the test 'Term test'"};
    // Outside a platform launch the platform's name is empty.
    QTest::newRow("attached to a task")
        << QStringLiteral("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, TEST_NUM) values ('L1', "
                          "%1)")
        << QStringLiteral("Test Administration")
        << QStringList{"You are not allowed to delete 'Term test', as it is attached to another  "
                       "task or assessment."};
    QTest::newRow("with results")
        << QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, "
                          "TEST_NUM) values (1, 1, %1, %1)")
        << QString() << QStringList{refusedResults};
    QTest::newRow("deletable")
        << QString() << QStringLiteral("Test Administration")
        << QStringList{"Are you sure you wish to delete this test?\n\nTerm test",
                       "Deleting test 'Term test' will mean that ALL the test entries will also "
                       "be deleted!\n\nAre you REALLY SURE that you wish to delete this test?"};
}

void TestAdminCoursesPage::singleDeleteIsRefusedOrAskedTwice()
{
    QFETCH(QString, setUp);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    setSessionAccess(m_seed->session(), 2);
    write(ownTest, TCourse::TestType, QStringLiteral("Term test"));
    // A recorded attempt needs its user and the entry it belongs to, so both go in before the
    // row's own statement. The result row follows after it, because it refers to the attempt
    // inserted there.
    if (setUp.contains(QLatin1String("G_COURSE_USER"))) {
        QCOMPARE(exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (1, "
                                     "'ANNA')")),
                 QString());
        QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                     "ENTRY_TYPE) values (%1, 1, 0)")
                          .arg(ownTest)),
                 QString());
    }
    // arg() prints a warning when the string has no placeholder left, so it is called only for
    // statements that have one.
    if (!setUp.isEmpty())
        QCOMPARE(exec(setUp.contains(QLatin1String("%1")) ? setUp.arg(ownTest) : setUp),
                 QString());
    if (setUp.contains(QLatin1String("G_COURSE_USER")))
        QCOMPARE(exec(QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, "
                                     "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM) values "
                                     "(1, 1, 1, 1)")),
                 QString());
    const auto page = makePage(testsKey);
    select(*page, ownTest);
    // Two answers are queued for every row. The refused ones show a single box, so agreeing to
    // everything still does not delete the test.
    m_boxes->setAnswers({QMessageBox::Yes, QMessageBox::Yes});
    auto *remove = child<QToolButton>(*page, "btnDeleteCourse");
    // An included test offers no delete button; asked anyway, it says why.
    const bool included = setUp.contains(QLatin1String("CAN_DELETE"));
    QCOMPARE(remove->isEnabled(), !included);
    // A disabled button ignores clicks, so the slot is called by its name to reach the refusal
    // behind it.
    if (included)
        QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnDeleteCourse_clicked"));
    else
        QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(m_boxes->texts(), texts);
    QCOMPARE(m_boxes->last().caption, caption);
    const bool deleted = texts.size() == 2;
    // The row must be gone exactly when two questions were asked, and still be there after a
    // refusal.
    QCOMPARE(!stored("COURSE_NUM", ownTest).isValid(), deleted);
    if (deleted)
        QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
}

void TestAdminCoursesPage::deleteOfSeveralRefusesReadOnlyFirst()
{
    setSessionAccess(m_seed->session(), 2);
    write(ownTest, TCourse::TestType, QStringLiteral("Term test"));
    write(secondTest, TCourse::TestType, QStringLiteral("Unit test"));
    write(builtInCourse, TCourse::TestType, QStringLiteral("Included test"),
          [](TCourse &course) { course.CAN_DELETE = false; });
    // The second test gets an entry, a drill part and a question, so that the count of 0 at the
    // end shows a real deletion. The entry goes in first, as the other two rows carry its number.
    for (const QString &sql :
         {QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) values "
                         "(%1, 1, 4)"),
          QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM) values (%1, 1)"),
          QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (%1, 1, 1, 1)")})
        QCOMPARE(exec(sql.arg(secondTest)), QString());
    const auto page = makePage(testsKey);
    auto *remove = child<QToolButton>(*page, "btnDeleteCourse");
    select(*page, ownTest);
    select(*page, builtInCourse, Qt::ControlModifier);
    // The button is enabled although one of the selected tests may not be deleted; alone, that
    // test would disable it. The refusal then comes with the click and names the test.
    QVERIFY(remove->isEnabled());
    QCOMPARE(remove->toolTip(), QStringLiteral("Delete Tests"));
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(m_boxes->texts(),
             QStringList{"You have selected multiple tests to delete, but you may not delete "
                         "test 'Included test'.\nYou can deselect that test, and try again."});
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Delete multiple tests"));
    // One test that may not be deleted stops the whole request: the other one is still there too.
    QVERIFY(stored("COURSE_NUM", ownTest).isValid());

    // A plain click starts a new selection, which drops the included test.
    select(*page, ownTest);
    select(*page, secondTest, Qt::ControlModifier);
    m_boxes->setAnswers({QMessageBox::Yes, QMessageBox::Yes});
    QTest::mouseClick(remove, Qt::LeftButton);
    // Skips the refusal from the first part, which the recorder still holds.
    QCOMPARE(m_boxes->texts().mid(1),
             (QStringList{"Are you sure you wish to delete 2 tests?\nAll entries for these tests "
                          "will be deleted as well!",
                          "Are you REALLY sure you wish to delete them?\nAll entries for these "
                          "tests will be deleted as well!"}));
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    QVERIFY(!stored("COURSE_NUM", ownTest).isValid());
    QVERIFY(!stored("COURSE_NUM", secondTest).isValid());
    // What belonged to the tests went with them.
    for (const char *table : {"G_COURSE_ENTRY", "G_COURSE_ENTRY_DRILL", "G_COURSE_ENTRY_QUESTION",
                              "G_COURSE_CLASS"})
        QCOMPARE(m_seed->value(QStringLiteral("select count(*) from %1 where COURSE_NUM in "
                                              "(%2, %3)")
                                   .arg(QLatin1String(table))
                                   .arg(ownTest)
                                   .arg(secondTest))
                     .toInt(),
                 0);
    // The session's list has to lose the test as well, or other pages would go on offering it.
    QVERIFY(m_seed->session().courses()->findCourse(ownTest) == nullptr);
    // The tests that were selected are gone, so the one left over becomes the current course.
    QCOMPARE(courseTree(*page)->currentValue(0), builtInCourse);
}

void TestAdminCoursesPage::clearResultsLeavesNoResults()
{
    setSessionAccess(m_seed->session(), 2);
    write(ownTest, TCourse::TestType, QStringLiteral("Term test"));
    // The order matters: the attempt names the user and the result names both the attempt and the
    // entry, so the rows they refer to are inserted first.
    for (const QString &sql :
         {QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) values "
                         "(%1, 1, 0)")
              .arg(ownTest),
          QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000010, 'ANNA')"),
          QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, "
                         "TEST_NUM) values (1, 1000010, %1, %1)")
              .arg(ownTest),
          QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                         "ENTRY_NUM, ENTRY_ATTEMPT_NUM) values (1, 1, 1, 1)")})
        QCOMPARE(exec(sql), QString());
    const auto page = makePage(testsKey);
    select(*page, ownTest);
    TCourse *course = m_seed->session().courses()->findCourse(ownTest);
    TTaskResult result;
    bool results = false;
    // The return value says whether the question could be answered, and the answer itself comes
    // back in results. Both are checked, here and after the clearing.
    QVERIFY(course->hasResults(result, m_seed->main().database(), results, true));
    QVERIFY(results);
    auto *clear = page->findChild<QAction *>(QStringLiteral("actionResClearCourseAll"));
    QVERIFY(clear->isEnabled());
    QSignalSpy cleared(&m_seed->session(), &TAppSession::someResultsCleared);
    m_boxes->setAnswers({QMessageBox::Yes});
    clear->trigger();
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Clearing test results"));
    QVERIFY(m_boxes->last().text.startsWith(
        "Are you sure you wish to clear all the results for this test?\n\nTerm test\n\n"));
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    QCOMPARE(cleared.size(), 1);
    // Looked up again, since the earlier pointer would be left dangling if the clearing read the
    // courses anew.
    course = m_seed->session().courses()->findCourse(ownTest);
    QVERIFY(course->hasResults(result, m_seed->main().database(), results, true));
    QVERIFY(!results);
}

void TestAdminCoursesPage::withdrawTakesTheClassFromTestsOnly()
{
    // All three courses start with classes 1 and 2, so the case can tell the withdrawn class from
    // the other one, and the tests from the course.
    const auto linked = [](TCourse &course) { course.classNums = {1, secondClass}; };
    write(ownTest, TCourse::TestType, QStringLiteral("Term test"), linked);
    write(secondTest, TCourse::TestType, QStringLiteral("Unit test"), linked);
    write(ownCourse, TCourse::CourseType, QStringLiteral("Our course"), linked);
    const auto page = makePage(testsKey);
    select(*page, ownTest);
    auto *classes = child<TListWidget>(*page, "classList");
    auto *withdraw = page->findChild<QAction *>(QStringLiteral("actionDisableClassCourses"));

    // With no current row there is no class to act on, so the action only asks for one.
    classes->setCurrentRow(-1);
    withdraw->trigger();
    QCOMPARE(m_boxes->texts(), QStringList{"You need to select a class first."});

    // The current row names the class, not the check marks: both classes are checked at this
    // point.
    classes->setCurrentRow(classes->rowOfValue(secondClass));
    m_boxes->setAnswers({QMessageBox::Yes});
    withdraw->trigger();
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("If you continue, there will be no tests available for the 'Class 2' "
                            "class - you will have to enable them all again.\n\nAre you sure?"));
    QCOMPARE(m_boxes->last().defaultButton, QMessageBox::No);
    // The first placeholder is the class and the second the course. Class 2 loses its link to both
    // tests, also the one that is not selected, and keeps its link to the course, a kind this page
    // does not list. Class 1 keeps its test.
    const QString links = QStringLiteral("select count(*) from G_COURSE_CLASS where CLASS_NUM = "
                                         "%1 and COURSE_NUM = %2");
    QCOMPARE(m_seed->value(links.arg(secondClass).arg(ownTest)).toInt(), 0);
    QCOMPARE(m_seed->value(links.arg(secondClass).arg(secondTest)).toInt(), 0);
    QCOMPARE(m_seed->value(links.arg(secondClass).arg(ownCourse)).toInt(), 1);
    QCOMPARE(m_seed->value(links.arg(1).arg(ownTest)).toInt(), 1);
    const TCourseList &courses = *m_seed->session().courses();
    QCOMPARE(courses.findCourse(ownTest)->classNums, QList<int>{1});
    QCOMPARE(courses.findCourse(ownCourse)->classNums, (QList<int>{1, secondClass}));
    // The links are removed in the database and the records together, so nothing is left for the
    // next save.
    QVERIFY(!courses.findCourse(ownTest)->isDirty());
    QVERIFY(!classes->isValueChecked(secondClass));
}

void TestAdminCoursesPage::previewAndEntriesAskTheMainWindow()
{
    write(ownTest, TCourse::TestType, QStringLiteral("Term test"));
    write(ownLessons, TCourse::LessonsType, QStringLiteral("Lessons"));
    const auto page = makePage(fullKey);
    QSignalSpy asked(page.get(), &TAdminPage::showAdmin);
    select(*page, ownTest);
    QTest::mouseClick(child<QToolButton>(*page, "btnRunCourse"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(*page, "btnEditEntries"), Qt::LeftButton);
    // A lesson set has nothing to preview, but entries to edit.
    select(*page, ownLessons);
    QTest::mouseClick(child<QToolButton>(*page, "btnRunCourse"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(*page, "btnEditEntries"), Qt::LeftButton);
    // Four clicks but three requests: the preview button does nothing for a lesson set.
    QCOMPARE(asked.size(), 3);
    // The arguments are a page key, a number and the course. The preview names key 80, while the
    // entries are asked for under the page's own key. The number is written as qulonglong so that
    // it has the type the signal carries.
    QCOMPARE(asked.at(0), (QVariantList{80, qulonglong(0), ownTest}));
    QCOMPARE(asked.at(1), (QVariantList{fullKey, qulonglong(1), ownTest}));
    QCOMPARE(asked.at(2), (QVariantList{fullKey, qulonglong(1), ownLessons}));
}

// Discarding the edits reads every course anew: the preview asks for the
// course read back, not for the record the edits were in.
void TestAdminCoursesPage::previewAfterDiscardedEditsShowsTheCourseReadAgain()
{
    write(ownTest, TCourse::TestType, QStringLiteral("Term test"));
    write(secondTest, TCourse::TestType, QStringLiteral("Chord quiz"));
    const auto page = makePage(testsKey);
    QVERIFY(page);
    QSignalSpy asked(page.get(), &TAdminPage::showAdmin);
    select(*page, ownTest);
    // The name of the other test, so that the save before the preview is refused.
    child<TLineEdit>(*page, "courseName")->setText(QStringLiteral("Chord quiz"));
    // Yes discards the edits, after which the preview goes ahead without a second click.
    m_boxes->setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(*page, "btnRunCourse"), Qt::LeftButton);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(m_boxes->last().buttonTexts.contains(QStringLiteral("Discard Changes")));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0), (QVariantList{80, qulonglong(0), ownTest}));
    // The record has its stored name again, so the preview does not show the refused one.
    QCOMPARE(m_seed->session().courses()->findCourse(ownTest)->COURSE_NAME,
             QStringLiteral("Term test"));
}

void TestAdminCoursesPage::pictureOnScreen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shown");
    // Every key is pictured with a different kind of course, so the three pictures cover the rows
    // of all the kinds.
    QTest::newRow("internal") << fullKey << ownLessons;
    QTest::newRow("courses") << coursesKey << ownCourse;
    QTest::newRow("tests") << testsKey << ownTest;
}

void TestAdminCoursesPage::pictureOnScreen()
{
    QFETCH(int, key);
    QFETCH(int, shown);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // In force before the page is built and until the picture is taken, so that sizes are measured
    // under the style sheet.
    const StyleSheetInForce style;
    write(ownCourse, TCourse::CourseType, "Aural - Week 1", [](TCourse &c) {
        c.GROUP_NAME = "Aural";
        c.COPYRIGHT_MESSAGE = "Our school";
    });
    // Seven up, because the numbers right after ownCourse belong to the other courses written
    // here.
    write(ownCourse + 7, TCourse::CourseType, "Aural - Week 2",
          [](TCourse &c) { c.GROUP_NAME = "Aural"; });
    // Values that fill the rows of a test, so the picture shows them in use: a time limit of half
    // an hour, two attempts and two classes.
    write(ownTest, TCourse::TestType, "Term test", [](TCourse &c) {
        c.TIME_LIMIT = 1800;
        c.RETAKE = 2;
        c.classNums = {1, secondClass};
    });
    write(secondTest, TCourse::TestType, "Chord quiz");
    write(ownLessons, TCourse::LessonsType, "Interval lessons",
          [](TCourse &c) { c.LESSON_TOPIC_NUM = intervalComparison; });
    TTaskResult result;
    // The topics are loaded before the page is built, since the lesson set refers to one by its
    // number and the page needs its name for the topic box.
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 1, false),
             qPrintable(result.fullText()));
    const auto page = makePage(key);
    QVERIFY(page);
    select(*page, shown);
    // The rows the course shows are laid out anew.
    QCoreApplication::processEvents();
    // Every label and button the course shows is drawn whole.
    QList<const QWidget *> shownParts{child<QWidget>(*page, "courseListHeading"),
                                      child<QWidget>(*page, "courseDetailsHeading")};
    // The two headings are listed by hand and the text widgets now visible are added, so rows
    // hidden for this kind of course are not measured.
    shownParts << shownTextWidgets(page.get());
    QCOMPARE(widgetNotShownWhole(shownParts), QString());
    // The panel needs no horizontal scroll bar.
    QVERIFY(!child<QScrollArea>(*page, "courseDetails")->horizontalScrollBar()->isVisible());
    // In the order of the page keys, so that the difference from fullKey picks the name of the
    // picture.
    const char *names[] = {"internal", "courses", "tests"};
    QVERIFY(saveScreenshot(page.get(),
                           QStringLiteral("admincoursespage-%1").arg(names[key - fullKey])));
    QCOMPARE(m_boxes->count(), 0);
}

// The class is declared in this source file, so the .moc include below brings in its meta-object
// code; without it the program would not link.
KORVEL_TEST_MAIN(TestAdminCoursesPage)
#include "tst_admincoursespage.moc"
