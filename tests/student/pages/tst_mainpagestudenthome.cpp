/*
 * Creates the student's Home page through its registered factory over a database prepared with
 * SQL, then compares what the task tree, the stacked page on the right and the grids show. init()
 * sets up settings, seed, catalogue, user and topics before a case starts, and cleanup() releases
 * the owned objects in reverse. The page reads the database while it is constructed, so a case
 * inserts its rows before makePage(); rows added later show only after another reload, which
 * reloadCount() makes countable. Message boxes go to a recorder that counts them and keeps their
 * texts. The language is shared by all cases, so those that switch it put English back through a
 * scope guard.
 */
#include "admin/adminpagefactory.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "student/lessonwidget.h"
#include "student/pages/courseinfohome.h"
#include "student/pages/mainpagestudenthome.h"
#include "student/pages/schoolmessagewidget.h"
#include "student/pages/studenthomegrid.h"
#include "support/loadedreportcatalogue.h"
#include "support/messageboxrecorder.h"
#include "support/schoollanguage.h"
#include "support/seededsession.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <memory>

// The student's Home page over a seed copy with the courses, tests,
// timeslots, results, practice and school messages each case inserts; its
// tree and grids are read back item by item and cell by cell, and it is
// driven by real clicks.
class TestMainPageStudentHome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredAsTheHomePage();
    void sectionsFollowTheRights_data();
    void sectionsFollowTheRights();
    void tasksPlacedByTheirWindows_data();
    void tasksPlacedByTheirWindows();
    void taskDatesFollowTheLanguage_data();
    void taskDatesFollowTheLanguage();
    void courseFollowsALiveLanguageSwitch_data();
    void courseFollowsALiveLanguageSwitch();
    void practicePercentagesFollowTheLanguage_data();
    void practicePercentagesFollowTheLanguage();
    void groupItemsShared();
    void defaultSelectionOrder_data();
    void defaultSelectionOrder();
    void itemsShowTheirPages_data();
    void itemsShowTheirPages();
    void pageTheLanguageLacksShowsInEnglish();
    void startAndResumeAskTheMainWindow_data();
    void startAndResumeAskTheMainWindow();
    void finishedTestReloadsOnlyItsFlags();
    void popupMessageShownOnce();
    void noMessagesHideTheirHeading();
    void activityMinutesRoundUp_data();
    void activityMinutesRoundUp();
    void recentActivityListsThePractice();
    void firstReloadTime();
    void pictureOnScreen();

private:
    // Returns the error text, empty on success, which is why the callers compare it with
    // QString(): a failing statement then prints its own reason.
    QString exec(const QString &sql) const { return m_seed->main().exec(sql); }
    // A course (type 0) or test (1) of the student's class with one drill
    // entry of five questions.
    void addCourse(int number, int type, const QString &name, const QString &group = QString(),
                   int retake = 1);
    // A whole-day window from today + fromDays to today + toDays.
    void addWindow(int number, int fromDays, int toDays);
    // A result of entry 1 in attempt 1 of a course (test false) or test;
    // with entries below the course's count the attempt stays open.
    void addResult(int courseUserNum, int number, bool test, int entries = 1);
    // A practice of a registered topic of syllabus 15 today; its topic.
    int addPractice(int msecs);
    std::unique_ptr<TMainPageStudentHome> makePage();

    // The catalogue is built on the seed's database, so the seed has to outlive it. Members are
    // destroyed in reverse order of declaration, which keeps to this even when cleanup() has not
    // reset them.
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

namespace {

constexpr int homeKey = 60;
constexpr int student = 1000010;
constexpr int studentClass = 1;

// Item texts are rich text, so the markup is stripped before comparing. A null item gives an empty
// list, and hidden children are included.
QStringList childTexts(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << QTextDocumentFragment::fromHtml(item->child(i)->text(0)).toPlainText();
    return texts;
}

TTreeWidget *tree(QWidget &page)
{
    return page.findChild<TTreeWidget *>(QStringLiteral("homeTasks"));
}

// The value is the course or test number for a task item; sections are looked up with 0. The
// result is null when the tree holds no such item, and several cases test for exactly that.
QTreeWidgetItem *itemOfType(QWidget &page, int type, int value = 0)
{
    return tree(page)->findItem(value, type);
}

// Goes by the object name and not by the index, so reordering the stacked pages does not disturb
// the cases.
QString currentPageName(QWidget &page)
{
    return page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))
        ->currentWidget()
        ->objectName();
}

// The item is scrolled into view first, since a click outside the visible area would not reach it.
// visualItemRect() is in viewport coordinates, so the click goes to the viewport. The rectangle
// depends on the layout, so callers show the page beforehand.
void clickItem(QWidget &page, QTreeWidgetItem *item)
{
    TTreeWidget *homeTasks = tree(page);
    homeTasks->scrollToItem(item);
    QTest::mouseClick(homeTasks->viewport(), Qt::LeftButton, Qt::NoModifier,
                      homeTasks->visualItemRect(item).center());
}

// The body's cells of a grid, row by row, joined by "|".
QStringList gridRows(QWidget &page, const char *name)
{
    const auto *grid = page.findChild<TStudentHomeGrid *>(QLatin1String(name));
    QStringList rows;
    for (int row = 0; row < grid->body()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->body()->columnCount(); ++column) {
            const QTableWidgetItem *cell = grid->body()->item(row, column);
            // A position without an item counts as an empty cell and is not skipped, so later
            // cells keep their column index in the joined row.
            cells << (cell ? cell->text() : QString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

void TestMainPageStudentHome::initTestCase()
{
    // The lesson pack built beside the tests holds the explanation pages.
    initResourceSearchPaths();
    // Runs once for all cases, which then rely on English texts; a case that switches the language
    // therefore has to come back to en_US before it ends.
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true,
                                                 QStringLiteral("Velmora")));
}

// A logged-in student of class 1 with every right of the program entry.
void TestMainPageStudentHome::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->SECURITY_LEVEL = 2;
    // Gives every case a new program entry, because sectionsFollowTheRights() switches single
    // permission flags off in it.
    settings->currentCloudProgram = TCloudProgramEntry();
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seed->main().database());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    // The student exists twice, as a row in G_USER and as the session's current user. Both carry
    // the same number and class, so the courses assigned to class 1 and the results stored under
    // the number belong to the logged-in user.
    QCOMPARE(exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) values "
                                 "(%1, 'pat', %2)")
                      .arg(student)
                      .arg(studentClass)),
             QString());
    TAppSession &session = m_seed->session();
    TUser user;
    user.USER_NUM = student;
    user.CLASS_NUM = studentClass;
    user.USER_ACCESS = TUser::Student;
    session.setCurrentUser(user, false, false);
    QVERIFY(session.reloadSyllabi(true));
    TTaskResult result;
    // addPractice() depends on this load, because it accepts only topics that the session's topic
    // manager knows.
    QVERIFY2(session.topicManager()->load(result, session.database(), 1, false),
             qPrintable(result.fullText()));
    // Created last, so its count starts after the preparation and covers only the boxes raised
    // during the case.
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestMainPageStudentHome::cleanup()
{
    // In reverse order of creation: the catalogue works on the seed's database and must go before
    // it.
    m_boxes.reset();
    m_catalogue.reset();
    m_seed.reset();
}

void TestMainPageStudentHome::addCourse(int number, int type, const QString &name,
                                        const QString &group, int retake)
{
    // A usable course takes four rows: the course, its entry, the entry's drill and the link to
    // the class through which the student gets it. The notice text contains the number, so course
    // 1000001 carries "Notice 1000001" and a case can tell whose notice is on show. A failed check
    // returns from this helper only; the case goes on but counts as failed.
    for (const QString &row :
         {QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, "
                         "GROUP_NAME, RETAKE, COPYRIGHT_MESSAGE) values (%1, %2, 1, '%3', '%4', "
                         "%5, 'Notice %1')")
              .arg(number)
              .arg(type)
              .arg(name, group)
              .arg(retake),
          QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                         "ENTRY_TITLE) values (%1, 1, 0, 'Thirds')")
              .arg(number),
          QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, "
                         "MARKS_PER_QUESTION) values (%1, 1, 5, 1)")
              .arg(number),
          QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, %2)")
              .arg(number)
              .arg(studentClass)})
        QVERIFY2(exec(row).isEmpty(), qPrintable(exec(row) + row));
}

void TestMainPageStudentHome::addWindow(int number, int fromDays, int toDays)
{
    // The database adds the days to its own current date: -1 and 3 give a window that opened
    // yesterday and closes in three days. Each window gets sequence number 1, and no case adds
    // more than one per course.
    const QString row =
        QStringLiteral("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, "
                       "START_DATE, END_DATE) values (%1, 1, 1, current_date + %2, "
                       "current_date + %3)")
            .arg(number)
            .arg(fromDays)
            .arg(toDays);
    QCOMPARE(exec(row), QString());
}

void TestMainPageStudentHome::addResult(int courseUserNum, int number, bool test, int entries)
{
    // The same table serves courses and tests; the column filled here, TEST_NUM or COURSE_NUM,
    // decides which of them the attempt belongs to.
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, %1) "
                                 "values (%2, %3, %4)")
                      .arg(test ? QStringLiteral("TEST_NUM") : QStringLiteral("COURSE_NUM"))
                      .arg(courseUserNum)
                      .arg(student)
                      .arg(number)),
             QString());
    for (int entry = 1; entry <= entries; ++entry) {
        // All rows belong to attempt 1, one per entry, each with 4 of 5 right in 90 seconds. The
        // times are current, so the results also count as recent activity.
        QCOMPARE(exec(QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, "
                                     "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, "
                                     "RESULT_DATE, DRILL_ATTEMPTED, DRILL_CORRECT, "
                                     "TIME_SPENT_MSECS) values (%1, 1, %2, 1, "
                                     "current_timestamp, 5, 4, 90000)")
                          .arg(courseUserNum)
                          .arg(entry)),
                 QString());
    }
}

// Stores one practice row for the first level whose topic the session knows, and returns the
// topic's number. 0 means failure: the query did not run, no topic fitted or the insert was
// refused. Callers that need the row therefore check for a value above 0.
int TestMainPageStudentHome::addPractice(int msecs)
{
    QSqlQuery query(m_seed->main().database());
    const bool ran = query.exec(QStringLiteral(
        "select l.LEVEL_DEF_NUM, l.TOPIC_NUM from G_LEVEL l where l.SYLLABUS_NUM = 15 and "
        "exists (select 1 from G_TOPIC_GROUPS tg where tg.APP_NUM = 1 and tg.TOPIC_NUM = "
        "l.TOPIC_NUM) order by l.TOPIC_NUM, l.LEVEL_SEQ_NUM"));
    if (!ran)
        return 0;
    const QSharedPointer<TTopicManager> topics = m_seed->session().topicManager();
    while (query.next()) {
        const int topicNum = query.value(1).toInt();
        // Having a level in the database is not enough. recentActivityListsThePractice()
        // dereferences what registeredTopic() gives for the returned number, so unknown topics are
        // passed over.
        if (!topics->registeredTopic(topicNum))
            continue;
        // 7 right out of 10 is the source of the 70.00 that practicePercentagesFollowTheLanguage()
        // looks for; only the time spent varies between the cases.
        const QString row = QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, "
                                           "STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
                                           "TIME_SPENT_MSECS) values (%1, %2, current_date, "
                                           "10, 7, %3)")
                                .arg(query.value(0).toInt())
                                .arg(student)
                                .arg(msecs);
        return exec(row).isEmpty() ? topicNum : 0;
    }
    return 0;
}

// Takes the page from the registry, so every case also exercises the registration. The result is
// null when no factory has the key or the created page is of another class. The page works on the
// session inside m_seed, so it must not outlive the case; callers keep it in a local variable.
std::unique_ptr<TMainPageStudentHome> TestMainPageStudentHome::makePage()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(homeKey);
    if (!factory)
        return nullptr;
    return std::unique_ptr<TMainPageStudentHome>(
        qobject_cast<TMainPageStudentHome *>(factory->create(&m_seed->session(), nullptr)));
}

void TestMainPageStudentHome::registeredAsTheHomePage()
{
    const TAdminPageFactory *factory = TAdminPageFactory::find(homeKey);
    QVERIFY(factory);
    QCOMPARE(factory->id, QStringLiteral("student"));
    QCOMPARE(QString::fromLatin1(factory->title), QStringLiteral("Home"));
    const auto page = makePage();
    QVERIFY(page);
    QCOMPARE(page->adminKey(), homeKey);
    QCOMPARE(page->helpPath(), QStringLiteral("/main/home_student.html"));
    // The first reload ran at construction and selected the default item.
    QCOMPARE(page->reloadCount(), 1);
    QCOMPARE(m_boxes->count(), 0);
}

void TestMainPageStudentHome::sectionsFollowTheRights_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QStringList>("topLevel");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("results");

    const QStringList all{"Activity & Messages", "Tasks", "Results"};
    QTest::newRow("every right") << QString() << all << QStringList{"Courses", "Tests"}
                                 << QStringList{"Courses", "Practice", "Tests"};
    // Losing the right to start courses removes "Courses" under Tasks but not under Results, so
    // earlier results can still be looked up.
    QTest::newRow("no starting courses") << "user_start_course" << all << QStringList{"Tests"}
                                         << QStringList{"Courses", "Practice", "Tests"};
    QTest::newRow("no tests shown") << "show_tests" << all << QStringList{"Courses"}
                                    << QStringList{"Courses", "Practice", "Tests"};
    QTest::newRow("no practice results") << "checkres_practise" << all
                                         << QStringList{"Courses", "Tests"}
                                         << QStringList{"Courses", "Tests"};
    QTest::newRow("no test results") << "checkres_test" << all
                                     << QStringList{"Courses", "Tests"}
                                     << QStringList{"Courses", "Practice"};
}

// Priority and upcoming sections stay hidden without tasks; the rights
// hide the sections the student may not use.
void TestMainPageStudentHome::sectionsFollowTheRights()
{
    QFETCH(QString, right);
    QFETCH(QStringList, topLevel);
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, results);
    // Has to happen before makePage(), because the page reads the rights when it first fills the
    // tree.
    if (!right.isEmpty())
        *TProgramSettings::instance()->currentCloudProgram.permissionFlag(right) = false;
    const auto page = makePage();
    QVERIFY(page);
    // Unlike childTexts(), this leaves hidden items out: a section without rights or tasks may
    // still exist in the tree. The invisible root item allows the top level to be read in the same
    // way.
    const auto shownChildren = [](const QTreeWidgetItem *parent) {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i) {
            if (!parent->child(i)->isHidden())
                texts << QTextDocumentFragment::fromHtml(parent->child(i)->text(0)).toPlainText();
        }
        return texts;
    };
    QCOMPARE(shownChildren(tree(*page)->invisibleRootItem()), topLevel);
    QCOMPARE(shownChildren(itemOfType(*page, TMainPageStudentHome::TasksSection)), tasks);
    QCOMPARE(shownChildren(itemOfType(*page, TMainPageStudentHome::ResultsSection)), results);
}

void TestMainPageStudentHome::tasksPlacedByTheirWindows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fromDays");
    QTest::addColumn<int>("toDays");
    QTest::addColumn<int>("retake");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<bool>("alarm");

    using Page = TMainPageStudentHome;
    // The days count from today: -1 and 3 is a window already open, 0 and 0 one that covers today
    // only, and 1 and 4 one that opens tomorrow.
    QTest::newRow("course open now") << 0 << -1 << 3 << 1 << int(Page::PriorityCoursesSection)
                                     << "Due: " << true;
    QTest::newRow("test open now") << 1 << 0 << 0 << 1 << int(Page::PriorityTestsSection)
                                   << "Due: " << true;
    QTest::newRow("course opening tomorrow") << 0 << 1 << 4 << 1
                                             << int(Page::UpcomingCoursesSection) << "Starts: "
                                             << false;
    QTest::newRow("test opening tomorrow") << 1 << 1 << 4 << 1
                                           << int(Page::UpcomingTestsSection) << "Starts: "
                                           << false;
    // With no attempts allowed the open course keeps its place among the priority courses and its
    // alarm icon; only the second line changes, from the due date to the note about the attempts.
    QTest::newRow("no attempts allowed") << 0 << -1 << 3 << 0 << int(Page::PriorityCoursesSection)
                                         << "All attempts completed." << true;
    // 99 is not a day here: the case reads it as a sign to insert no window at all, which puts the
    // task in a plain section.
    QTest::newRow("course without a window") << 0 << 99 << 99 << 1
                                             << int(Page::TasksCustomCoursesSection) << QString()
                                             << false;
    QTest::newRow("test without a window") << 1 << 99 << 99 << 1
                                           << int(Page::TasksCustomTestsSection) << QString()
                                           << false;
}

// A task sits in exactly one of the priority, upcoming and plain sections.
void TestMainPageStudentHome::tasksPlacedByTheirWindows()
{
    QFETCH(int, type);
    QFETCH(int, fromDays);
    QFETCH(int, toDays);
    QFETCH(int, retake);
    QFETCH(int, section);
    QFETCH(QString, secondLine);
    QFETCH(bool, alarm);
    const int number = 1000001;
    addCourse(number, type, QStringLiteral("Ears"), QString(), retake);
    if (fromDays != 99)
        addWindow(number, fromDays, toDays);
    const auto page = makePage();
    QVERIFY(page);
    QCOMPARE(m_boxes->count(), 0);

    // The number is looked up under all three item types of its kind. Counting the matches catches
    // a task that is missing as well as one that appears in two sections.
    const QList<int> taskTypes =
        type == 0 ? QList<int>{TMainPageStudentHome::PriorityCourse,
                               TMainPageStudentHome::UpcomingCourse,
                               TMainPageStudentHome::CourseToDo}
                  : QList<int>{TMainPageStudentHome::PriorityTest,
                               TMainPageStudentHome::UpcomingTest,
                               TMainPageStudentHome::TestToDo};
    int found = 0;
    for (int taskType : taskTypes) {
        if (QTreeWidgetItem *item = itemOfType(*page, taskType, number)) {
            ++found;
            QCOMPARE(item->parent()->type(), section);
            QVERIFY(!item->parent()->isHidden());
            const QStringList lines =
                QTextDocumentFragment::fromHtml(item->text(0)).toPlainText().split('\n');
            QCOMPARE(lines.first(), QStringLiteral("Ears"));
            // A task without a window has its name and nothing else, so the number of lines is
            // checked. The other texts are searched for as a part, because a changing date follows
            // "Due: " and "Starts: ".
            if (secondLine.isEmpty())
                QCOMPARE(lines.size(), 1);
            else
                QVERIFY2(lines.join('\n').contains(secondLine), qPrintable(lines.join('\n')));
            // The alarm is an icon in column 1; upcoming and plain tasks must leave that column
            // without one.
            QCOMPARE(!item->icon(1).isNull(), alarm);
            // Upcoming tasks are drawn dimmed.
            QCOMPARE(item->data(0, TMainPageStudentHome::dimmedRole).toBool(),
                     secondLine.startsWith(QStringLiteral("Starts")));
        }
    }
    QCOMPARE(found, 1);
}

void TestMainPageStudentHome::taskDatesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("dateFormat");
    QTest::newRow("German") << "de_DE" << "Fällig: " << "ddd dd.MM.yy";
    QTest::newRow("French") << "fr_FR" << "À rendre : " << "ddd dd/MM/yyyy";
}

// A change of language writes an open course's due date as the language
// writes dates.
void TestMainPageStudentHome::taskDatesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, due);
    QFETCH(QString, dateFormat);
    // Set up before the first switch: a failing check returns from the function at once, and the
    // guard still restores English for the cases that follow.
    const auto english = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    addCourse(1000001, 0, QStringLiteral("Ears"));
    addWindow(1000001, -1, 2);
    const auto page = makePage();
    QVERIFY(page);
    QVERIFY(switchSchoolLanguage(language));
    // As the main window hands a language change to its pages.
    page->retranslate();
    const QTreeWidgetItem *item =
        itemOfType(*page, TMainPageStudentHome::PriorityCourse, 1000001);
    QVERIFY(item);
    const QString lines = QTextDocumentFragment::fromHtml(item->text(0)).toPlainText();
    // The window added above ends two days from today, so the same day is written here with the
    // format expected for the language.
    const QString day = QLocale(language).toString(QDate::currentDate().addDays(2), dateFormat);
    // The name, a line break, the due text with its day and then a time of any value, with one or
    // two digits for the hour. The escape is needed because the dots in a date such as "dd.MM.yy"
    // would otherwise match any character.
    const QRegularExpression dueLine(QStringLiteral("^Ears\\n%1 \\d\\d?:\\d\\d$")
                                         .arg(QRegularExpression::escape(due + day)));
    QVERIFY2(dueLine.match(lines).hasMatch(), qPrintable(lines));
}

void TestMainPageStudentHome::courseFollowsALiveLanguageSwitch_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeslots");
    QTest::addColumn<QString>("entries");
    // %1 and %2 receive the first and last day. The times are fixed because a window covers whole
    // days, from 00:00 on the first to 23:59 on the last.
    QTest::newRow("German") << "de_DE" << "Verfügbar zwischen %1 00:00 und %2 23:59."
                            << "ddd dd.MM.yy" << "Zeitfenster:" << "1 Eintrag";
    QTest::newRow("French") << "fr_FR" << "Sera disponible entre le %1 00:00 et le %2 23:59."
                            << "ddd dd/MM/yyyy" << "Créneaux :" << "1 élément";
}

// The course on show is written again in the new language at once, its
// labels and its availability sentence, without being chosen again.
void TestMainPageStudentHome::courseFollowsALiveLanguageSwitch()
{
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeslots);
    QFETCH(QString, entries);
    const auto english = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    const StyleSheetInForce styleSheet;
    addCourse(1000001, 0, QStringLiteral("Ears"));
    // Starting tomorrow makes this the only upcoming task, with no priority task before it, so the
    // page selects it by itself and the course shows without a click.
    addWindow(1000001, 1, 2);
    const auto page = makePage();
    QVERIFY(page);
    page->resize(1100, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(currentPageName(*page), QStringLiteral("pageCourse"));
    const auto *info = page->findChild<TCourseInfoHome *>(QStringLiteral("courseInfo"));
    const auto *sentenceLabel = info->findChild<QLabel *>(QStringLiteral("timeslotInfo"));
    // Checks the English sentence first, so the comparison after the switch proves that a label
    // already on show was rewritten.
    QVERIFY(sentenceLabel->text().startsWith(QStringLiteral("Will be available between")));

    QVERIFY(switchSchoolLanguage(language));
    // As the main window hands a language change to its pages before its
    // children see the event.
    page->retranslate();
    // A null receiver delivers the pending language events of all objects. Doing it after
    // retranslate() keeps the order of the running program, and doing it before the checks ensures
    // that no label still waits for its event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QLocale locale(language);
    const QDate today = QDate::currentDate();
    // The window was added with days 1 and 2, so tomorrow and the day after fill the sentence.
    QCOMPARE(sentenceLabel->text(), sentence.arg(locale.toString(today.addDays(1), dateFormat),
                                                  locale.toString(today.addDays(2), dateFormat)));
    QCOMPARE(info->findChild<QLabel *>(QStringLiteral("labelTimeslot"))->text(), timeslots);
    QCOMPARE(info->findChild<QLabel *>(QStringLiteral("taskHeading"))->text(),
             QStringLiteral("Ears"));
    // addCourse() gives the course a single entry, so the total must use the singular form of the
    // language.
    QCOMPARE(page->findChild<TStudentHomeGrid *>(QStringLiteral("courseGrid"))->totalText(1),
             entries);
    const WidgetPicture picture(page.get(), QStringLiteral("home-course-") + language);
    QVERIFY(!picture.image().isNull());
}

void TestMainPageStudentHome::practicePercentagesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("percent");
    // Both languages write the decimal separator as a comma, where English has 70.00.
    QTest::newRow("German") << "de_DE" << "70,00";
    QTest::newRow("French") << "fr_FR" << "70,00";
}

// A change of language writes the practice grid's percentages, shown
// already, as the language writes numbers.
void TestMainPageStudentHome::practicePercentagesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, percent);
    const auto english = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    QVERIFY(addPractice(150000) > 0);
    const auto page = makePage();
    QVERIFY(page);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // 7 of 10 right.
    const auto percentShown = [&page](const QString &text) {
        // Compares whole cells, so the number inside a longer text does not count. The case stores
        // a single practice, so the first row is the one to look at, and an empty grid gives
        // false.
        const QStringList rows = gridRows(*page, "pracTopics");
        return !rows.isEmpty() && rows.first().split(QLatin1Char('|')).contains(text);
    };
    // Makes sure that the grid was already filled in English; otherwise the later check could pass
    // on a grid filled for the first time after the switch.
    QVERIFY2(percentShown(QStringLiteral("70.00")), qPrintable(gridRows(*page, "pracTopics").join('\n')));
    QVERIFY(switchSchoolLanguage(language));
    // As the main window hands a language change to its pages.
    page->retranslate();
    // Retried, so the grid may also be rewritten from the event loop after retranslate() has
    // returned. On failure the message shows all rows of the grid.
    QTRY_VERIFY2(percentShown(percent), qPrintable(gridRows(*page, "pracTopics").join('\n')));
}

// Consecutive own courses with one group name share a group item; the same
// name on a built-in course makes a new one under the built-in section.
void TestMainPageStudentHome::groupItemsShared()
{
    // The name repeats its group in front of a dash. Inside the group item that part is dropped,
    // so "Aural - Week 1" is expected as "Week 1".
    addCourse(1000001, 0, QStringLiteral("Aural - Week 1"), QStringLiteral("Aural"));
    addCourse(1000002, 0, QStringLiteral("Aural - Week 2"), QStringLiteral("Aural"));
    addCourse(1000003, 0, QStringLiteral("Rhythm basics"));
    // Number 901 is listed under the built-in section, while the courses numbered from 1000001 up
    // are the own ones. The equal group name must not join the two.
    addCourse(901, 0, QStringLiteral("Aural - Stock"), QStringLiteral("Aural"));
    const auto page = makePage();
    QVERIFY(page);
    const QTreeWidgetItem *own = itemOfType(*page, TMainPageStudentHome::TasksCustomCoursesSection);
    QVERIFY(!own->isHidden());
    // Courses without a group sort first.
    QCOMPARE(childTexts(own), QStringList({"Rhythm basics", "Aural"}));
    // Position 1 relies on the order just compared, with the course without a group at 0; a failed
    // comparison would already have left the function.
    const QTreeWidgetItem *group = own->child(1);
    QCOMPARE(group->type(), int(TMainPageStudentHome::CourseGroup));
    QCOMPARE(childTexts(group), QStringList({"Week 1", "Week 2"}));
    // A group item shows its section's explanation page.
    QCOMPARE(group->data(0, TMainPageStudentHome::pageNameRole).toString(),
             QStringLiteral("home_page_custom_courses"));
    const QTreeWidgetItem *builtIn = itemOfType(*page, TMainPageStudentHome::TasksCoursesSection);
    QCOMPARE(childTexts(builtIn), QStringList({"Aural"}));
    QCOMPARE(builtIn->child(0)->type(), int(TMainPageStudentHome::CourseGroup));
    QCOMPARE(childTexts(builtIn->child(0)), QStringList({"Stock"}));
}

void TestMainPageStudentHome::defaultSelectionOrder_data()
{
    QTest::addColumn<QList<int>>("openCourses");
    QTest::addColumn<QList<int>>("openTests");
    QTest::addColumn<QList<int>>("laterCourses");
    QTest::addColumn<QList<int>>("laterTests");
    QTest::addColumn<int>("selectedType");
    QTest::addColumn<int>("selectedValue");
    QTest::addColumn<QString>("rightPage");

    using Page = TMainPageStudentHome;
    const QList<int> none;
    // Tasks of all four kinds are present here and the open test wins. The following rows take
    // winners away to show the rest of the order: open course, later test, later course, and
    // finally the activity and messages.
    QTest::newRow("priority test first") << QList<int>{1000001} << QList<int>{1000002}
                                         << QList<int>{1000003} << QList<int>{1000004}
                                         << int(Page::PriorityTest) << 1000002 << "pageCourse";
    QTest::newRow("priority course") << QList<int>{1000001} << none << none
                                     << QList<int>{1000004} << int(Page::PriorityCourse)
                                     << 1000001 << "pageCourse";
    QTest::newRow("upcoming test") << none << none << QList<int>{1000003}
                                   << QList<int>{1000004} << int(Page::UpcomingTest) << 1000004
                                   << "pageCourse";
    QTest::newRow("upcoming course") << none << none << QList<int>{1000003} << none
                                     << int(Page::UpcomingCourse) << 1000003 << "pageCourse";
    // Nothing is left to do, so a section is selected, and its value is 0 in place of a course
    // number.
    QTest::newRow("activity and messages") << none << none << none << none
                                           << int(Page::ActivityMessagesSection) << 0
                                           << "pageMessages";
}

// The right side follows the default item from the first reload on; a
// refresh from the menu forgets a selection made since.
void TestMainPageStudentHome::defaultSelectionOrder()
{
    QFETCH(QList<int>, openCourses);
    QFETCH(QList<int>, openTests);
    QFETCH(QList<int>, laterCourses);
    QFETCH(QList<int>, laterTests);
    QFETCH(int, selectedType);
    QFETCH(int, selectedValue);
    QFETCH(QString, rightPage);
    for (int number : openCourses) {
        addCourse(number, 0, QStringLiteral("Open course"));
        // Days 0 to 2 include today, which makes the task a priority; the later ones use 2 to 4
        // and are upcoming.
        addWindow(number, 0, 2);
    }
    for (int number : openTests) {
        addCourse(number, 1, QStringLiteral("Open test"));
        addWindow(number, 0, 2);
    }
    for (int number : laterCourses) {
        addCourse(number, 0, QStringLiteral("Later course"));
        addWindow(number, 2, 4);
    }
    for (int number : laterTests) {
        addCourse(number, 1, QStringLiteral("Later test"));
        addWindow(number, 2, 4);
    }
    const auto page = makePage();
    QVERIFY(page);
    page->resize(1000, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Used twice, after the first load and after the refresh. A failing check inside returns from
    // the lambda only, so the case runs on to its end but is reported as failed.
    const auto checkSelection = [&] {
        const QTreeWidgetItem *current = tree(*page)->currentItem();
        QVERIFY(current);
        QCOMPARE(current->type(), selectedType);
        // The user role of column 0 holds the course or test number, which tells two tasks of the
        // same type apart.
        QCOMPARE(current->data(0, Qt::UserRole).toInt(), selectedValue);
        QCOMPARE(currentPageName(*page), rightPage);
    };
    checkSelection();

    // Moves the selection away from the default first, because otherwise the refresh could not be
    // seen to bring it back.
    clickItem(*page, itemOfType(*page, TMainPageStudentHome::ResultsPractiseSection));
    QCOMPARE(currentPageName(*page), QStringLiteral("pagePractise"));
    page->findChild<QAction *>(QStringLiteral("actionRefresh"))->trigger();
    checkSelection();
    QCOMPARE(m_boxes->count(), 0);
}

void TestMainPageStudentHome::itemsShowTheirPages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("rightPage");
    QTest::addColumn<QString>("lessonPage");

    using Page = TMainPageStudentHome;
    QTest::newRow("practice results") << int(Page::ResultsPractiseSection) << "pagePractise"
                                      << QString();
    QTest::newRow("activity and messages") << int(Page::ActivityMessagesSection) << "pageMessages"
                                           << QString();
    QTest::newRow("priority header") << int(Page::PrioritySection) << "pageNull"
                                     << "home_page_priority_tasks.html";
    QTest::newRow("results header") << int(Page::ResultsSection) << "pageNull"
                                    << "home_page_results.html";
    QTest::newRow("plain courses") << int(Page::TasksCoursesSection) << "pageNull"
                                   << "home_page_courses.html";
}

void TestMainPageStudentHome::itemsShowTheirPages()
{
    QFETCH(int, type);
    QFETCH(QString, rightPage);
    QFETCH(QString, lessonPage);
    // A priority course makes its section show; the default item is that
    // course, so every row below changes the page.
    addCourse(1000001, 0, QStringLiteral("Open course"));
    addWindow(1000001, 0, 2);
    const auto page = makePage();
    QVERIFY(page);
    page->resize(1000, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(currentPageName(*page), QStringLiteral("pageCourse"));
    // The notice comes from the course row written by addCourse(), so it confirms that this very
    // course is selected before the click.
    QCOMPARE(page->copyright(), QStringLiteral("Notice 1000001"));

    clickItem(*page, itemOfType(*page, type));
    QCOMPARE(currentPageName(*page), rightPage);
    // Pages with content of their own show no lesson text, so those rows end here; the section
    // headers go on to the address of their explanation page.
    if (lessonPage.isEmpty())
        return;
    const auto *lesson = page->findChild<TLessonWidget *>(QStringLiteral("lessonNull"));
    // The section's own page from the lesson pack, not the fallback.
    QCOMPARE(lesson->browser()->document()->baseUrl().toString(),
             Ti18nSystem::instance()->lessonRootUrl() + QStringLiteral("html-display/")
                 + lessonPage);
    // The address alone would also be right for a page that failed to load; a title shows that its
    // content arrived.
    QVERIFY(!lesson->browser()->documentTitle().isEmpty());
    // Only course and test items change the notice.
    QCOMPARE(page->copyright(), QStringLiteral("Notice 1000001"));
}

// The pseudo-language has no lesson pack: the section's page comes from the
// English pack, not an empty page under the language's own lesson root.
void TestMainPageStudentHome::pageTheLanguageLacksShowsInEnglish()
{
    Ti18nSystem *languages = Ti18nSystem::instance();
    QVERIFY(languages->setLanguage(QStringLiteral("en_IV"), false, QStringLiteral("Velmora")));
    const auto restore = qScopeGuard([languages] {
        languages->setLanguage(QStringLiteral("en_US"), false, QStringLiteral("Velmora"));
    });
    const QString page = QStringLiteral("html-display/home_page_priority_tasks.html");
    // Confirms the precondition: if the pseudo-language had this page, the English address
    // expected below would say nothing about the fallback.
    QVERIFY(!QFile::exists(languages->lessonRoot() + page));
    addCourse(1000001, 0, QStringLiteral("Open course"));
    addWindow(1000001, 0, 2);
    const auto home = makePage();
    QVERIFY(home);
    home->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.get()));
    clickItem(*home, itemOfType(*home, TMainPageStudentHome::PrioritySection));
    const auto *lesson = home->findChild<TLessonWidget *>(QStringLiteral("lessonNull"));
    // The address must lead into the built-in English pack, although the session's language is
    // still the pseudo-language.
    QCOMPARE(lesson->browser()->document()->baseUrl().toString(),
             QStringLiteral("qrc:/lessons/en-US/") + page);
    // An address can be set on an empty document, so the text itself has to be there too.
    QVERIFY(!lesson->browser()->toPlainText().trimmed().isEmpty());
}

void TestMainPageStudentHome::startAndResumeAskTheMainWindow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("openAttempt");
    QTest::addColumn<bool>("resume");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("attempt");

    // The key depends on the kind, 73 for a course and 74 for a test. The attempt is 0 for a new
    // start and the number of the open attempt for a resume, which is 1 because addResult() writes
    // attempt 1.
    QTest::newRow("start a course") << 0 << false << false << 73 << 0;
    QTest::newRow("start a test") << 1 << false << false << 74 << 0;
    QTest::newRow("resume a course") << 0 << true << true << 73 << 1;
}

void TestMainPageStudentHome::startAndResumeAskTheMainWindow()
{
    QFETCH(int, type);
    QFETCH(bool, openAttempt);
    QFETCH(bool, resume);
    QFETCH(int, key);
    QFETCH(int, attempt);
    const int number = 1000001;
    addCourse(number, type, QStringLiteral("Ears"), QString(), 2);
    // A second entry keeps an attempt with one result open.
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                                 "ENTRY_TITLE) values (%1, 2, 1, 'Listening')")
                      .arg(number)),
             QString());
    // Open today and the only task, so it becomes the default item and its page shows without a
    // click.
    addWindow(number, 0, 2);
    // Fills entry 1 of the two, so attempt 1 is unfinished and can be resumed.
    if (openAttempt)
        addResult(1, number, type == 1);
    const auto page = makePage();
    QVERIFY(page);
    page->resize(1000, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(currentPageName(*page), QStringLiteral("pageCourse"));
    const auto *info = page->findChild<TCourseInfoHome *>(QStringLiteral("courseInfo"));
    // The button must be both visible and enabled before it is clicked, because a click on a
    // disabled button would emit nothing and fail further down with a less telling message.
    QPushButton *button = resume ? info->resumeButton() : info->startButton();
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QSignalSpy asked(page.get(), &TAdminPage::showAdmin);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), key);
    QCOMPARE(asked.at(0).at(1).toULongLong(), qulonglong(attempt));
    // The three arguments are the key, the attempt and the number of the course or test, in this
    // order.
    QCOMPARE(asked.at(0).at(2).toInt(), number);
}

// A test finished while another page shows marks only the test results:
// showing the page reloads them, the test items and the recent activity,
// and leaves the practice grids as they were.
void TestMainPageStudentHome::finishedTestReloadsOnlyItsFlags()
{
    const int test = 1000002;
    addCourse(test, 1, QStringLiteral("Quiz"));
    const auto page = makePage();
    QVERIFY(page);
    QCOMPARE(page->reloadCount(), 1);
    // The test has no result yet, so its item under the results can only come from the later
    // reload.
    QVERIFY(!itemOfType(*page, TMainPageStudentHome::TestWithResults, test));
    const QStringList practiceBefore = gridRows(*page, "pracTopics");

    addResult(1, test, true);
    // Stored but deliberately not announced: only the end of the test is signalled. If the reload
    // read everything, this practice would appear in the practice grid and the comparison with the
    // earlier rows would fail.
    addPractice(120000);
    // Hidden: the flags are collected, nothing is read.
    emit m_seed->session().activityEnded(THomeActivity::Test, test);
    QCOMPARE(page->reloadCount(), 1);

    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Showing the page starts the reload, which may come through the event loop, hence the retry;
    // the count of 2 means that one reload covered all collected flags.
    QTRY_COMPARE(page->reloadCount(), 2);
    QVERIFY(itemOfType(*page, TMainPageStudentHome::TestWithResults, test));
    QCOMPARE(gridRows(*page, "pracTopics"), practiceBefore);
    QStringList activities;
    for (const THomeActivity *activity : page->recentActivity())
        activities << QString::number(activity->kind);
    // Two activities, because the recent activity is read again as a whole and so includes the
    // practice that the practice grid does not show yet.
    QCOMPARE(activities, QStringList({"2", "1"}));
    // Everything is read now: a later show finds nothing to do.
    page->hide();
    page->show();
    // A check that nothing happens needs a fixed wait: a retrying comparison would already succeed
    // at its first look, before a wrong reload had its chance to run.
    QTest::qWait(200);
    QCOMPARE(page->reloadCount(), 2);
    QCOMPARE(m_boxes->count(), 0);
}

// A pop-up message is shown once in a box captioned "Message" and marked as
// shown; it does not pop up again.
void TestMainPageStudentHome::popupMessageShownOnce()
{
    // The message needs three rows: its text, the program it is meant for and the user who
    // receives it. The title and text contain angle brackets and ampersands on purpose, to check
    // how they are put into the box.
    for (const QString &row :
         {QStringLiteral("insert into G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, "
                         "MESSAGE_TITLE, MESSAGE_TEXT, DELIVER_TYPE, SHOW_POPUP) values (1000001, "
                         "'Concert', 'Concert <Friday>', 'Bring your ears & your voice.', 0, 1)"),
          QStringLiteral("insert into G_SCHOOL_MESSAGE_APP (MESSAGE_NUM, APP_NUM) values "
                         "(1000001, 1)"),
          QStringLiteral("insert into G_USER_MESSAGE (USER_NUM, MESSAGE_NUM) values (%1, "
                         "1000001)")
              .arg(student)})
        QCOMPARE(exec(row), QString());
    const auto page = makePage();
    QVERIFY(page);
    // The box has already come up by now, because the page looks for new messages during its first
    // reload.
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Message"));
    // Title and text are placed in HTML, so their special characters must be escaped; "<Friday>"
    // would otherwise be taken for a tag and vanish.
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("<h2>Concert &lt;Friday&gt;</h2><p>Bring your ears &amp; your "
                            "voice.</p>"));
    QVERIFY(!m_seed->value(QStringLiteral("select MESSAGE_VIEWED_UTC from G_USER_MESSAGE"))
                 .isNull());
    // Asks for the hidden flag because the page is never shown here, and isVisible() would be
    // false for every child of a page that is not on screen.
    QVERIFY(!page->findChild<QLabel *>(QStringLiteral("labelMessages"))->isHidden());
    QCOMPARE(
        page->findChild<TSchoolMessageWidget *>(QStringLiteral("messages"))->body()->rowCount(),
        1);

    page->findChild<QAction *>(QStringLiteral("actionRefresh"))->trigger();
    QCOMPARE(page->reloadCount(), 2);
    // The reload count has gone up to 2 while the boxes stay at 1, so the messages were read again
    // without popping up.
    QCOMPARE(m_boxes->count(), 1);
    // A new page over the same data: the message was marked in the database.
    const auto second = makePage();
    QCOMPARE(m_boxes->count(), 1);
}

void TestMainPageStudentHome::noMessagesHideTheirHeading()
{
    const auto page = makePage();
    QVERIFY(page);
    QVERIFY(page->findChild<QLabel *>(QStringLiteral("labelMessages"))->isHidden());
    QVERIFY(page->findChild<TSchoolMessageWidget *>(QStringLiteral("messages"))->isHidden());
    // The counterpart to the two checks above: the heading of the tasks stays, so only the message
    // part was hidden.
    QVERIFY(!page->findChild<QLabel *>(QStringLiteral("homeTaskHeading"))->isHidden());
    QVERIFY(page->saveBeforeLeaving());
}

void TestMainPageStudentHome::activityMinutesRoundUp_data()
{
    QTest::addColumn<int>("msecs");
    QTest::addColumn<int>("minutes");

    // The time is rounded up to whole minutes: 59000 ms gives 1, exactly 60000 ms still gives 1,
    // and one second more gives 2. No time at all stays 0 and is not lifted to 1.
    QTest::newRow("59 seconds") << 59000 << 1;
    QTest::newRow("60 seconds") << 60000 << 1;
    QTest::newRow("61 seconds") << 61000 << 2;
    QTest::newRow("none") << 0 << 0;
}

void TestMainPageStudentHome::activityMinutesRoundUp()
{
    QFETCH(int, msecs);
    QFETCH(int, minutes);
    QVERIFY(addPractice(msecs) > 0);
    const auto page = makePage();
    QVERIFY(page);
    // Even a practice of 0 ms counts as an activity, so the list has one element in every row and
    // its minutes can be read.
    QCOMPARE(page->recentActivity().size(), 1);
    QCOMPARE(page->recentActivity().at(0)->minutes, minutes);
}

// After a practice, "Recent Activity" lists it under the topic's name, and
// the practice page lists the topic.
void TestMainPageStudentHome::recentActivityListsThePractice()
{
    const int topicNum = addPractice(150000);
    QVERIFY(topicNum > 0);
    // Trimmed because the name is compared below with whole grid cells, which show it without
    // surrounding spaces.
    const QString topicName =
        m_seed->session().topicManager()->registeredTopic(topicNum)->topicName.trimmed();
    const auto page = makePage();
    QVERIFY(page);
    // Without any course or test the page falls back to the activity and messages, so the grid is
    // on show without a click.
    QCOMPARE(currentPageName(*page), QStringLiteral("pageMessages"));
    const QStringList rows = gridRows(*page, "latestActivity");
    QCOMPARE(rows.size(), 1);
    const QStringList cells = rows.first().split('|');
    // The first cell is left out of the comparison. The time follows the rounding to whole
    // minutes: 150000 ms are 2.5 minutes, shown as "0:03".
    QCOMPARE(cells.mid(1), QStringList({"Practice", topicName, "0:03"}));
    const QStringList practice = gridRows(*page, "pracTopics");
    // The separator after the name makes the whole first cell match; a topic whose name merely
    // begins in the same way would not pass.
    QVERIFY2(!practice.isEmpty() && practice.first().startsWith(topicName + '|'),
             qPrintable(practice.join('\n')));
    QCOMPARE(m_boxes->count(), 0);
}

// The page's first reload, as the page stack makes it after a login: a
// student with a course, a test, practice and a message.
void TestMainPageStudentHome::firstReloadTime()
{
    addCourse(1000001, 0, QStringLiteral("Open course"));
    addWindow(1000001, 0, 2);
    addCourse(1000002, 1, QStringLiteral("Quiz"));
    addResult(1, 1000002, true);
    QVERIFY(addPractice(90000) > 0);
    // The rows are inserted outside the measured part, so the time covers building the page, its
    // first reload and its destruction. The body may run several times, and each new page counts
    // its own reloads from the start. No limit is set; the result is only reported.
    QBENCHMARK {
        const auto page = makePage();
        QCOMPARE(page->reloadCount(), 1);
    }
}

void TestMainPageStudentHome::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    // The tasks fill different parts of the tree: an open course, an upcoming test, two courses
    // sharing a group and a test with a result.
    addCourse(1000001, 0, QStringLiteral("Intervals in context"));
    addWindow(1000001, -1, 3);
    addCourse(1000002, 1, QStringLiteral("Term test"));
    addWindow(1000002, 2, 4);
    addCourse(1000003, 0, QStringLiteral("Aural - Week 1"), QStringLiteral("Aural"));
    addCourse(1000004, 0, QStringLiteral("Aural - Week 2"), QStringLiteral("Aural"));
    addCourse(1000005, 1, QStringLiteral("Chord quiz"));
    addResult(1, 1000005, true);
    QVERIFY(addPractice(240000) > 0);
    const auto page = makePage();
    QVERIFY(page);
    page->resize(1100, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // The open course would be selected by default, so the click brings the messages and the
    // activity grid into the picture.
    clickItem(*page, itemOfType(*page, TMainPageStudentHome::ActivityMessagesSection));
    QCOMPARE(currentPageName(*page), QStringLiteral("pageMessages"));
    // Gives the layout and painting after the click time to settle before sizes are measured and
    // the picture is taken.
    QTest::qWait(150);
    // The tree and the activity grid share the width; the task's two lines
    // are not cut.
    const TTreeWidget *homeTasks = tree(*page);
    QVERIFY(homeTasks->width() >= 300);
    const QTreeWidgetItem *priority =
        itemOfType(*page, TMainPageStudentHome::PriorityCourse, 1000001);
    // The item shows its name and its due date on separate lines, so its row must be at least
    // twice the font's line height.
    QVERIFY(homeTasks->visualItemRect(priority).height()
            >= 2 * homeTasks->fontMetrics().height());
    // One row for the result of test 1000005 and one for the practice; tasks that are only open or
    // upcoming do not count as activity.
    QCOMPARE(gridRows(*page, "latestActivity").size(), 2);
    // Starts from the program's own folder, so the pictures land in the same place whatever the
    // working directory is.
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots";
    QVERIFY(QDir().mkpath(folder));
    // The platform's name in the file name keeps pictures from different Qt platforms from
    // overwriting each other. save() returns false when the file cannot be written, which fails
    // the case.
    QVERIFY(page->grab().toImage().save(folder + "/mainpagestudenthome-"
                                        + QGuiApplication::platformName() + ".png"));
}

KORVEL_TEST_MAIN(TestMainPageStudentHome)
#include "tst_mainpagestudenthome.moc"
