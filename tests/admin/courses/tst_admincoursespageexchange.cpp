// The courses page's exchange files and browser platform over seed copies:
// a course and a test exported to files and imported into a fresh database
// with their entries, the refusals of export, the tests page that takes
// test files only, and a test made fit for the browser version, which
// loses its library drills, the drills of topics the browser does not run
// and every time limit; the details as a learning-platform launch shapes
// them. Real
// clicks, offscreen.

#include "admin/adminpagefactory.h"
#include "admin/courses/admincoursespage.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topicmanager.h"
#include "support/filedialoganswer.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/seededsession.h"
#include "support/testregistry.h"
#include "support/writtencourse.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Keys for TAdminPageFactory::find(), handed to makePage(). exportIsRefused() passes 22 instead,
// because its two rows select a test and a course and the same page has to list both.
constexpr int coursesKey = 23;
constexpr int testsKey = 24;
// The numbers lie on both sides of 1000000. The import tests expect a new item at 1000000 or
// above, where these three also lie, while 500 is refused for export as a course provided with the
// software.
constexpr int ownCourse = 2000001;
constexpr int ownTest = 2000002;
constexpr int secondTest = 2000003;
constexpr int builtInCourse = 500;
// A topic the browser version offers, other than that of the drill level.
constexpr int browserTopic = 202;

// Looks up a descendant of the page by object name and type. It also finds actions, which are
// objects but not widgets. findChild() gives null unless both the name and the type match, so the
// names used in the tests must stay equal to the object names on the page.
template <class T>
T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so each row starts with the saved
// settings, a new seed session and an empty message box record. A test then writes its courses,
// builds a page, selects an item and triggers an action, and reads the result from the widgets,
// the recorded boxes and the database. Only the temporary folder carries over from one row to the
// next.
class TestAdminCoursesPageExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void exportedItemImportsIntoAFreshDatabase_data();
    void exportedItemImportsIntoAFreshDatabase();
    void exportIsRefused_data();
    void exportIsRefused();
    void exportAfterDiscardedEditsWritesTheCourseReadAgain();
    void testsPageImportsTestFilesOnly();
    void browserConversionRemovesWhatItCannotRun_data();
    void browserConversionRemovesWhatItCannotRun();
    void platformInformationListsTheOffer();
    void launchFitsTheDetails_data();
    void launchFitsTheDetails();

private:
    void startSeed();
    void write(int number, int type, const QString &name, const QList<WrittenCourse::Entry> &entries,
               int timeLimit = 0);
    std::unique_ptr<TAdminCoursesPage> makePage(int key);
    void select(TAdminCoursesPage &page, int courseNum);
    void exportTo(TAdminCoursesPage &page, const QString &path);
    void importFrom(TAdminCoursesPage &page, const QString &path);
    // The entries of the course by number: "type:title:limit", one a row.
    QStringList entriesOf(int courseNum) const;

    // A copy of the process-wide settings as they were before the first test. The tests change the
    // shared instance directly, so this copy is what undoes their changes.
    TProgramSettings m_savedSettings;
    // Owns the session and the database that the pages work on. A page is built on a pointer to
    // this session, so the page has to be destroyed before the seed is reset.
    std::unique_ptr<SeededSession> m_seed;
    // Holds the answers for the next message boxes and the boxes shown so far. Making a new
    // recorder sets the count back to zero.
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    // One folder for all tests. It outlives a change of the seed, which lets a file exported from
    // one database be imported into the next. Files also stay from earlier rows, so a test cannot
    // assume that the folder is empty.
    QTemporaryDir m_folder;
};

void TestAdminCoursesPageExchange::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY(m_folder.isValid());
}

void TestAdminCoursesPageExchange::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminCoursesPageExchange::init()
{
    // Puts back every setting before each row. Otherwise the cloud switches, the browser topics or
    // the launch data set by one row would still hold in the next.
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings::instance()->setApplication(1);
    // A school's own database: the cloud keeps its exchange files to itself.
    TProgramSettings::instance()->databaseCloud = false;
    startSeed();
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestAdminCoursesPageExchange::startSeed()
{
    // The old session goes first. With the assignment alone, the new session would be constructed
    // while the old one still existed.
    m_seed.reset();
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_seed->setCurrentAccess(2);
}

void TestAdminCoursesPageExchange::cleanup()
{
    // The page is a local of the test function and is already gone here, so nothing built on the
    // session is left when the seed is reset.
    m_boxes.reset();
    m_seed.reset();
}

// Stores a course or test together with its entries, assigned to class 1. An entry is given as its
// type and its time limit in seconds, so {0, 120} is an entry of type 0 with two minutes. The
// tests call this before makePage(), so that the item exists when the page is built.
void TestAdminCoursesPageExchange::write(int number, int type, const QString &name,
                                         const QList<WrittenCourse::Entry> &entries,
                                         int timeLimit)
{
    WrittenCourse written(number, type, name);
    written.course.classNums = {1};
    written.course.TIME_LIMIT = timeLimit;
    written.entries = entries;
    TTaskResult result;
    QVERIFY2(written.write(result, m_seed->main().database()), qPrintable(result.fullText()));
}

// Builds the page for the key and shows it. The QVERIFY macros return without a value and cannot
// be used here, so a failure is reported as null, which the callers check. The page has no parent
// and belongs to the returned pointer.
std::unique_ptr<TAdminCoursesPage> TestAdminCoursesPageExchange::makePage(int key)
{
    TAdminPageFactory *factory = TAdminPageFactory::find(key);
    if (!factory)
        return nullptr;
    std::unique_ptr<TAdminCoursesPage> page(
        qobject_cast<TAdminCoursesPage *>(factory->create(&m_seed->session(), nullptr)));
    page->resize(1300, 800);
    page->show();
    // Clicks and the isVisible() checks need a page that is really shown: a child counts as
    // visible only when its parents are.
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

void TestAdminCoursesPageExchange::select(TAdminCoursesPage &page, int courseNum)
{
    auto *tree = child<TTreeWidget>(page, "courseList");
    QTreeWidgetItem *item = tree->findItem(courseNum, 0);
    QVERIFY2(item, qPrintable(QString::number(courseNum)));
    // An item under a collapsed parent has no place on the screen to click, so the parent is
    // opened first.
    if (item->parent())
        item->parent()->setExpanded(true);
    clickTreeItem(tree, item);
    // Proves that the click landed on the item, because the actions triggered afterwards work on
    // the selection.
    QCOMPARE(tree->currentValue(0), courseNum);
}

void TestAdminCoursesPageExchange::exportTo(TAdminCoursesPage &page, const QString &path)
{
    // The handler must be registered before the action is triggered. The file dialog is modal, so
    // trigger() comes back only once the dialog has been answered.
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        chooseFile(dialog, path);
    });
    child<QAction>(page, "actionExportCourse")->trigger();
}

void TestAdminCoursesPageExchange::importFrom(TAdminCoursesPage &page, const QString &path)
{
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        chooseFile(dialog, path);
    });
    child<QAction>(page, "actionImportCourse")->trigger();
}

// The rows leave out the course number, so the entries of an exported item can be compared with
// those of its import under another number. A second entry of type 3 without a limit reads
// "3:Entry 2:0". A query that fails gives an empty list.
QStringList TestAdminCoursesPageExchange::entriesOf(int courseNum) const
{
    QSqlQuery query(m_seed->main().database());
    query.exec(QStringLiteral("select ENTRY_TYPE, ENTRY_TITLE, TIME_LIMIT_SECS from "
                              "G_COURSE_ENTRY where COURSE_NUM = %1 order by ENTRY_NUM")
                   .arg(courseNum));
    QStringList rows;
    while (query.next())
        rows << QStringLiteral("%1:%2:%3")
                    .arg(query.value(0).toInt())
                    .arg(query.value(1).toString())
                    .arg(query.value(2).toInt());
    return rows;
}

void TestAdminCoursesPageExchange::exportedItemImportsIntoAFreshDatabase_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fileStart");
    QTest::newRow("course") << coursesKey << int(TCourse::CourseType) << "course_";
    QTest::newRow("test") << testsKey << int(TCourse::TestType) << "test_";
}

void TestAdminCoursesPageExchange::exportedItemImportsIntoAFreshDatabase()
{
    QFETCH(int, key);
    QFETCH(int, type);
    QFETCH(QString, fileStart);
    const int number = type == TCourse::TestType ? ownTest : ownCourse;
    // The name holds a colon and a closing dot to test the proposed file name, and the first entry
    // has a limit so that the comparison after the import covers limits too.
    write(number, type, QStringLiteral("Term: one."),
          {{0, 120}, {3, 0}, {0, 0}});
    const QStringList entries = entriesOf(number);
    // Makes sure that there is something to compare. Two empty lists would also be equal at the
    // end of the test.
    QCOMPARE(entries.count(), 3);
    const QString path = m_folder.filePath(fileStart + QStringLiteral("term.xml"));
    {
        // The page lives in this block only, so it is destroyed before startSeed() replaces the
        // session under it.
        const auto page = makePage(key);
        QVERIFY(page);
        select(*page, number);
        QString proposed;
        // The handler runs inside trigger() below, while the proposed name it writes to is still
        // alive. It reads the proposal before giving its own path as the answer.
        onNextModal<QFileDialog>([path, &proposed](QFileDialog *dialog) {
            proposed = dialog->selectedFiles().value(0);
            chooseFile(dialog, path);
        });
        child<QAction>(*page, "actionExportCourse")->trigger();
        QCOMPARE(m_boxes->texts(), QStringList());
        // The proposed name drops the colon and the closing dot: "Term: one." becomes "course_Term
        // one.xml" on the courses page and "test_Term one.xml" on the tests page.
        QCOMPARE(QFileInfo(proposed).fileName(), fileStart + QStringLiteral("Term one.xml"));
        QVERIFY(QFileInfo::exists(path));
    }

    // Another installation takes the file as a new item under its own key.
    m_boxes.reset();
    startSeed();
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    const auto page = makePage(key);
    QVERIFY(page);
    importFrom(*page, path);
    // The importer offers the default class as well.
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_boxes->boxes().first().text,
             QStringLiteral("Are you sure you wish to import this file?\n\n")
                 + QDir::toNativeSeparators(path));
    QCOMPARE(m_boxes->boxes().first().defaultButton, QMessageBox::Yes);
    QVERIFY(m_boxes->last().text.startsWith(QStringLiteral("Would you like to assign")));
    auto *tree = child<TTreeWidget>(*page, "courseList");
    // The import leaves the new item current in the tree. That is how the test learns its number,
    // which the database chooses afresh.
    const int imported = tree->currentValue(0);
    QVERIFY(imported >= 1000000);
    QCOMPARE(m_seed->value(QStringLiteral("select COURSE_NAME from G_COURSE where COURSE_NUM = %1")
                               .arg(imported))
                 .toString(),
             QStringLiteral("Term: one."));
    QCOMPARE(m_seed->value(QStringLiteral("select COURSE_TYPE from G_COURSE where COURSE_NUM = %1")
                               .arg(imported))
                 .toInt(),
             type);
    QCOMPARE(entriesOf(imported), entries);
}

void TestAdminCoursesPageExchange::exportIsRefused_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The cloud row selects an own test, which could be exported without the cloud. The built-in
    // row has the cloud off, so there the number of the course is the only ground for refusal.
    QTest::newRow("cloud") << true << ownTest << "Export"
                           << "Unfortunately you cannot currently export Tests from Velmora.  "
                              "This feature will be enabled in a future update.";
    QTest::newRow("built-in") << false << builtInCourse << "Export course"
                              << "You cannot export any of the courses that are provided with "
                                 "the software, or by Korvel Software via an update.";
}

void TestAdminCoursesPageExchange::exportIsRefused()
{
    QFETCH(bool, cloud);
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    write(ownTest, TCourse::TestType, QStringLiteral("Term"), {{3, 0}});
    write(builtInCourse, TCourse::CourseType, QStringLiteral("Included"), {{3, 0}});
    // Taken before the attempt because earlier tests may have left files in the folder. The same
    // list afterwards shows that nothing was written.
    const QStringList filesBefore = QDir(m_folder.path()).entryList(QDir::Files);
    const auto page = makePage(22);
    QVERIFY(page);
    // Switched on only after the page was built with the cloud off, so the refusal must follow the
    // setting as it is when the action runs.
    TProgramSettings::instance()->databaseCloud = cloud;
    select(*page, number);
    // No file dialog is expected here, so no handler is registered for one. The refusal has to
    // come before the page asks for a path.
    child<QAction>(*page, "actionExportCourse")->trigger();
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, caption);
    QCOMPARE(m_boxes->last().text, text);
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), filesBefore);
}

// Discarding the edits reads every course anew: the export writes the
// test read back, not the record the edits were in.
void TestAdminCoursesPageExchange::exportAfterDiscardedEditsWritesTheCourseReadAgain()
{
    write(ownTest, TCourse::TestType, QStringLiteral("Term test"), {{0, 0}});
    // This test already has the name that is typed into the first one below. The save refuses it,
    // and so the page offers to discard the edits.
    write(secondTest, TCourse::TestType, QStringLiteral("Chord quiz"), {{0, 0}});
    const QString path = m_folder.filePath(QStringLiteral("discarded.xml"));
    {
        const auto page = makePage(testsKey);
        QVERIFY(page);
        select(*page, ownTest);
        child<TLineEdit>(*page, "courseName")->setText(QStringLiteral("Chord quiz"));
        // Yes accepts the discarding, after which the export goes on and opens the file dialog
        // answered in exportTo().
        m_boxes->setAnswers({QMessageBox::Yes});
        exportTo(*page, path);
        QCOMPARE(m_boxes->count(), 1);
        QVERIFY(m_boxes->last().buttonTexts.contains(QStringLiteral("Discard Changes")));
    }

    // The file holds the test as stored.
    m_boxes.reset();
    startSeed();
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    const auto page = makePage(testsKey);
    QVERIFY(page);
    importFrom(*page, path);
    const int imported = child<TTreeWidget>(*page, "courseList")->currentValue(0);
    QVERIFY(imported >= 1000000);
    QCOMPARE(m_seed->value(QStringLiteral("select COURSE_NAME from G_COURSE where COURSE_NUM = %1")
                               .arg(imported))
                 .toString(),
             QStringLiteral("Term test"));
}

void TestAdminCoursesPageExchange::testsPageImportsTestFilesOnly()
{
    // The file comes from a real export on the courses page. It is therefore well formed, and the
    // tests page can only object to its being a course.
    write(ownCourse, TCourse::CourseType, QStringLiteral("Term"), {{3, 0}});
    const QString path = m_folder.filePath(QStringLiteral("only-course.xml"));
    {
        const auto page = makePage(coursesKey);
        QVERIFY(page);
        select(*page, ownCourse);
        exportTo(*page, path);
        QVERIFY(QFileInfo::exists(path));
    }
    const int courses = m_seed->value(QStringLiteral("select count(*) from G_COURSE")).toInt();
    const auto page = makePage(testsKey);
    QVERIFY(page);
    importFrom(*page, path);
    // The first box asks whether to import the file and the second refuses it, so the type is
    // checked after the confirmation.
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Import test"));
    QVERIFY2(m_boxes->last().text.startsWith(
                 QStringLiteral("The file that you are trying to import is not a valid")),
             qPrintable(m_boxes->last().text));
    QCOMPARE(m_seed->value(QStringLiteral("select count(*) from G_COURSE")).toInt(), courses);
}

void TestAdminCoursesPageExchange::browserConversionRemovesWhatItCannotRun_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("converted");
    // A name typed before the click that the save refuses; empty for none.
    QTest::addColumn<QString>("typedName");
    using Answers = QList<int>;
    QTest::newRow("yes twice") << Answers{QMessageBox::Yes, QMessageBox::Yes} << 2 << true
                               << QString();
    QTest::newRow("no second") << Answers{QMessageBox::Yes, QMessageBox::No} << 2 << false
                               << QString();
    // Without given answers the boxes take their default button. That is No, so the first question
    // ends the matter and nothing is converted.
    QTest::newRow("defaults") << Answers{} << 1 << false << QString();
    // Discarding the edits reads every course anew: the test read back is
    // converted.
    QTest::newRow("after discarded edits")
        << Answers{QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes} << 3 << true
        << QStringLiteral("Chord quiz");
}

void TestAdminCoursesPageExchange::browserConversionRemovesWhatItCannotRun()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, questions);
    QFETCH(bool, converted);
    QFETCH(QString, typedName);
    // The cloud offers a browser version with one topic and without the
    // library; the drill entries run another topic.
    TProgramSettings *settings = TProgramSettings::instance();
    // These settings come before makePage(), since the test expects the platform choice to be
    // visible and enabled on the page.
    settings->databaseCloud = true;
    settings->cloudBrowserEnabled = true;
    settings->browserLibrary = false;
    settings->browserTopicSet = {browserTopic};
    // Entries 1 and 3 go because their drill topic is not in the browser set, and entry 4 because
    // of the library question added below. Entry 2 stays but loses its 90 seconds, and the test
    // loses its 600. What is left reads "3:Entry 2:0", with the title unchanged although it is now
    // the only entry.
    write(ownTest, TCourse::TestType, QStringLiteral("Term"), {{0, 0}, {3, 90}, {0, 0}, {3, 0}},
          600);
    // The last entry asks library questions.
    QCOMPARE(m_seed->main().exec(QStringLiteral("insert into G_COURSE_ENTRY_QUESTION (COURSE_NUM, "
                                                "ENTRY_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
                                                "values (%1, 4, 1, 1)")
                                     .arg(ownTest)),
             QString());
    write(secondTest, TCourse::TestType, QStringLiteral("Chord quiz"), {{0, 0}});
    const QStringList before = entriesOf(ownTest);
    const auto page = makePage(testsKey);
    QVERIFY(page);
    select(*page, ownTest);
    if (!typedName.isEmpty())
        child<TLineEdit>(*page, "courseName")->setText(typedName);
    auto *browser = child<QRadioButton>(*page, "platformBrowser");
    QVERIFY(browser->isVisible() && browser->isEnabled());
    QList<QMessageBox::StandardButton> buttons;
    // The data column holds plain integers, which are turned back into buttons for the recorder.
    for (int answer : answers)
        buttons << QMessageBox::StandardButton(answer);
    m_boxes->setAnswers(buttons);
    clickIndicator(browser);
    QCOMPARE(m_boxes->count(), questions);
    QVERIFY(m_boxes->boxes().first().text.startsWith(
        QStringLiteral("The browser version of Velmora currently has a limited selection of "
                       "topics")));
    // No must be the default of each box, because the conversion deletes entries and a stray Enter
    // key should not start it.
    for (const auto &box : m_boxes->boxes())
        QCOMPARE(box.defaultButton, QMessageBox::No);
    const QString platformOf =
        QStringLiteral("select TARGET_PLATFORM from G_COURSE where COURSE_NUM = %1").arg(ownTest);
    const QString limitOf =
        QStringLiteral("select TIME_LIMIT from G_COURSE where COURSE_NUM = %1").arg(ownTest);
    // The name remains "Term" in all rows. In the row with a typed name this shows that the edit
    // was dropped and not saved along with the conversion.
    QCOMPARE(m_seed->value(QStringLiteral("select COURSE_NAME from G_COURSE where COURSE_NUM = %1")
                               .arg(ownTest))
                 .toString(),
             QStringLiteral("Term"));
    if (converted) {
        QCOMPARE(entriesOf(ownTest), QStringList{QStringLiteral("3:Entry 2:0")});
        QCOMPARE(m_seed->value(platformOf).toInt(), 1);
        QCOMPARE(m_seed->value(limitOf).toInt(), 0);
        // The button may be set only after further events have run, so the check is repeated for a
        // while instead of being made once.
        QTRY_VERIFY(browser->isChecked());
    } else {
        QCOMPARE(entriesOf(ownTest), before);
        QCOMPARE(m_seed->value(platformOf).toInt(), 0);
        QCOMPARE(m_seed->value(limitOf).toInt(), 600);
        // A refused conversion has to move the choice back, since the click itself was on the
        // browser button.
        QVERIFY(child<QRadioButton>(*page, "platformDesktop")->isChecked());
    }
}

void TestAdminCoursesPageExchange::platformInformationListsTheOffer()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->databaseCloud = true;
    settings->cloudBrowserEnabled = true;
    settings->browserLibrary = false;
    settings->browserTopicSet = {browserTopic};
    TTaskResult result;
    // The topics must be loaded before the page is asked for its list. The expected text below
    // takes the topic name from this same manager, so it does not depend on how the topic is
    // called.
    QVERIFY2(m_seed->session().topicManager()->load(result, m_seed->main().database(), 1, false),
             qPrintable(result.fullText()));
    write(ownTest, TCourse::TestType, QStringLiteral("Term"), {{3, 0}});
    const auto page = makePage(testsKey);
    QVERIFY(page);
    select(*page, ownTest);
    QTest::mouseClick(child<QToolButton>(*page, "btnInfoPlatform"), Qt::LeftButton);
    QCOMPARE(m_boxes->count(), 1);
    const QString topicName =
        m_seed->session().topicManager()->registeredTopic(browserTopic)->topicName;
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("Only the following Velmora topics are available in the Browser "
                            "interface:\n    %1\n\nThe library questions have not been "
                            "implemented in the Browser interface.")
                 .arg(topicName));
}

void TestAdminCoursesPageExchange::launchFitsTheDetails_data()
{
    QTest::addColumn<QString>("launch");
    QTest::addColumn<bool>("attachShown");
    QTest::addColumn<QString>("attemptsText");
    // The start is shared by all rows, and each row closes the element with its own two
    // attributes. A global resource hides the attach button. An attempt limit of "0" leaves the
    // attempts to the platform, whose name "Campus" then appears in the label.
    const QString start = QStringLiteral("<lti resource_link_id=\"L\" resource_link_title=\"Week 3\" "
                                         "custom_lms_name=\"Campus\" ");
    QTest::newRow("task") << start + "custom_resource_global=\"0\" custom_attempt_limits=\"1\"/>"
                          << true << "";
    QTest::newRow("global") << start + "custom_resource_global=\"1\" custom_attempt_limits=\"1\"/>"
                            << false << "";
    QTest::newRow("platform's attempts")
        << start + "custom_resource_global=\"0\" custom_attempt_limits=\"0\"/>" << true
        << "Attempts are limited by Campus.";
}

void TestAdminCoursesPageExchange::launchFitsTheDetails()
{
    QFETCH(QString, launch);
    QFETCH(bool, attachShown);
    QFETCH(QString, attemptsText);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->cloudHasLtiData = true;
    settings->cloudLtiLaunch.readXml(launch);
    write(ownTest, TCourse::TestType, QStringLiteral("Term"), {{3, 0}});
    // Written as a test in spite of the constant's name, so that the tests page lists it and two
    // items can be selected together.
    write(ownCourse, TCourse::TestType, QStringLiteral("Other term"), {{3, 0}});
    const auto page = makePage(testsKey);
    QVERIFY(page);
    select(*page, ownTest);
    // The launch decides the classes.
    QVERIFY(!child<QWidget>(*page, "classList")->isVisible());
    QVERIFY(!child<QWidget>(*page, "groupTimeslots")->isVisible());
    auto *attach = child<QPushButton>(*page, "btnAttachLti");
    QCOMPARE(attach->isVisible(), attachShown);
    if (attachShown) {
        QVERIFY(attach->isEnabled());
        // "Week 3" is the resource_link_title of the launch text.
        QCOMPARE(attach->toolTip(), QStringLiteral("Attach the selected test to Week 3"));
    }
    auto *attempts = child<QLabel>(*page, "labelAttemptsLti");
    QCOMPARE(attempts->isVisible(), !attemptsText.isEmpty());
    if (!attemptsText.isEmpty()) {
        QCOMPARE(attempts->text(), attemptsText);
        QVERIFY(!child<QWidget>(*page, "courseNumAttempts")->isVisible());
    }

    // Two tests selected cannot go to one task.
    auto *tree = child<TTreeWidget>(*page, "courseList");
    // The Ctrl key adds the second test to the selection instead of replacing the first.
    clickTreeItem(tree, tree->findItem(ownCourse, 0), Qt::ControlModifier);
    QCOMPARE(tree->selectedItems().count(), 2);
    if (attachShown)
        QVERIFY(!attach->isEnabled());
    // A disabled or hidden button would swallow a click, so the slot is called by name. It must
    // refuse two tests by itself: no question appears and no task row is written. The QVERIFY also
    // fails if the page has no slot of that name.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnAttachLti_clicked"));
    QCOMPARE(m_boxes->count(), 0);
    QCOMPARE(m_seed->value(QStringLiteral("select count(*) from G_LTI_TASK")).toInt(), 0);
}

KORVEL_TEST_MAIN(TestAdminCoursesPageExchange)
#include "tst_admincoursespageexchange.moc"
