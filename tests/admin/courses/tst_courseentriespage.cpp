/*
 * Drives the course entries page through its buttons, tree and detail fields, and checks both the
 * widgets and the rows that reach the database. Each test starts on a new seeded session holding
 * one empty course, writes the entries it needs with SQL, and only then opens the page, which
 * reads them. Courses added after the session was set up need reloadCourses() before the page can
 * find them. Edits to an entry are written when another row is selected, so many tests change a
 * field, click another row and then query the table. Message boxes are recorded instead of shown,
 * which lets a test answer them in advance or prove that none came up. A few tests measure real
 * fonts and run only on an X screen.
 */
#include "admin/adminformgeneric.h"
#include "admin/courses/courseentriespage.h"
#include "admin/library/selectcontentquestionsform.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "student/lessonviewer.h"
#include "support/messageboxrecorder.h"
#include "support/namedchild.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/seededsession.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// The course entries page in the window the main window shows it in: the
// course's name in the caption and the entry buttons in the title row.
class TestCourseEntriesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowIsTitledWithTheCourse_data();
    void windowIsTitledWithTheCourse();
    void unknownCourseGetsABareWindow();
    void sequenceKeepsNumbersWithoutGaps();
    void testShowsMarkSharesAndTotals_data();
    void testShowsMarkSharesAndTotals();
    void testColumnsShareTheTreesWidth_data();
    void testColumnsShareTheTreesWidth();
    void storedResultsRefuseSequenceChanges();
    void builtInCourseOpensReadOnly();
    void libraryChangesRereadEntriesWithQuestions();
    void insertTakesTheCurrentDrillsTopic();
    void copyIsSavedAtOnceWithItsDrill();
    void runPreviewsOrStartsTheEntry();
    void detailsShowEachEntryType_data();
    void detailsShowEachEntryType();
    void detailsAreStoredWhenLeavingTheEntry();
    void invalidEntryKeepsTheSelection();
    void topicChangeResetsMarksLevelAndTitle();
    void randomOrderFollowsQuestionCounts_data();
    void randomOrderFollowsQuestionCounts();
    void warningTimeFollowsTheLimit();
    void pickedQuestionsAreStoredInOrder();
    void questionsOfAnEntryWithResultsAreOnlyShown();
    void percentageBandsAreSetAndStored();
    void browserTestOffersWhatTheBrowserRuns();
    void typeChangeKeepsOrDropsTheDrill();
    void pictureOnScreen_data();
    void pictureOnScreen();
    void testColumnsWholeAtTheFirstSize();

private:
    // Returns the error text of the statement, empty when it succeeded. The tests compare it with
    // an empty string, so a statement that fails shows its own message in the test log.
    QString exec(const QString &sql) const { return m_seed->main().exec(sql); }
    void addCourse(int courseNum, int type, const QString &name, bool canDelete = true);
    void addEntry(int courseNum, int entryNum, int type, const QString &title);
    void addDrill(int courseNum, int entryNum, int questions, int marksPerQuestion);
    void addLevelDrill(int courseNum, int entryNum, int levelDefNum);
    QStringList storedTitles(int courseNum) const;
    void addLibraryQuestions(int count);
    // A student's result for the entry of the course, taken outside a test.
    void addEntryResult(int courseNum, int entryNum);
    void addEntryQuestions(int courseNum, int entryNum, const QList<int> &questionNums);
    std::unique_ptr<TAdminFormGeneric> openEntries(int adminKey, int courseNum);

    // The settings are one object shared by the whole program. This copy is taken before the first
    // test and put back after the last one.
    TProgramSettings m_savedSettings;
    // Made anew by init() and dropped by cleanup(). The forms keep a pointer to its session, and
    // being locals of the test functions they are gone before cleanup() runs.
    std::unique_ptr<SeededSession> m_seed;
};

namespace {

// The course that init() stores for every test. It has no entries until a test adds them.
constexpr int schoolCourseNum = 1000001;
// Not stored by init(): a test that uses this number calls addCourse() first. Some tests also take
// the number after it, 1000003, for a second test.
constexpr int schoolTestNum = 1000002;
constexpr int builtInCourseNum = 5001;
constexpr int firstQuestionNum = 1000101;
constexpr int modalWaitMs = 30000;

// Gives one column of the whole tree as a list, so that a single comparison catches a wrong text,
// a wrong order and a missing or extra row.
QStringList rowTexts(const QTreeWidget &tree, int column)
{
    QStringList texts;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        texts << tree.topLevelItem(row)->text(column);
    return texts;
}

// Selecting a row also leaves the entry selected before it, and that is what makes the page check
// and store the earlier entry. Many tests click a row for this effect alone.
void clickRow(QTreeWidget *tree, int row)
{
    // Wide test columns may reach past the viewport; the row is clicked in
    // its visible part.
    const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
    // The click goes to the middle of the row, but no further right than the middle of the
    // viewport. With a viewport 400 pixels wide and a row 900 wide the middle would be near 450,
    // outside the view, so x becomes 200.
    const QPoint point(qMin(rect.center().x(), tree->viewport()->width() / 2), rect.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

QStringList titleRowNames(const TAdminFormGeneric &form)
{
    const auto *label = form.findChild<QLabel *>(QStringLiteral("windowCaption"));
    // The title row is the first item in the layout of the caption's parent. Putting another item
    // ahead of it would make this helper read the wrong row.
    QLayout *row = label->parentWidget()->layout()->itemAt(0)->layout();
    QStringList names;
    for (int i = 0; i < row->count(); ++i) {
        // A layout item without a widget is listed as a spacer, so the tests also check where the
        // gap between caption and buttons lies.
        QWidget *widget = row->itemAt(i)->widget();
        names << (widget ? widget->objectName() : QStringLiteral("spacer"));
    }
    return names;
}

} // namespace

void TestCourseEntriesPage::initTestCase()
{
    // A copy by value, so that later changes to the shared object do not reach it.
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
}

void TestCourseEntriesPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestCourseEntriesPage::init()
{
    // Assigning a new session destroys any earlier one. Each test therefore adds its rows with the
    // same fixed numbers without meeting those of the test before.
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QVERIFY(m_seed->main()
                .exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                     "COURSE_NAME) values (%1, 0, 1, 'Our course')")
                          .arg(schoolCourseNum))
                .isEmpty());
    // The course was inserted behind the session's back, so the list in memory has to be read
    // again. The last check of this function confirms that the course arrived there.
    QVERIFY(m_seed->session().reloadCourses(true));
    QVERIFY(m_seed->session().reloadSyllabi(true));
    // The seed leaves the built-in topics' names to the translations.
    for (const QSharedPointer<TTopic> &topic : m_seed->session().topicManager()->topics()) {
        // Entry titles are compared with topic names, and two empty strings would match without
        // proving anything. Topic 202, for example, becomes "Topic 202" if it has no name.
        if (topic->topicName.isEmpty())
            topic->topicName = QStringLiteral("Topic %1").arg(topic->topicNum);
    }
    QVERIFY(m_seed->session().courses()->findCourse(schoolCourseNum) != nullptr);
}

void TestCourseEntriesPage::cleanup()
{
    // The library is shared by the whole program and outlives the session. Without clearing it,
    // questions of one test would be found by the next, whose database does not hold them.
    TContentQuestionList::library()->clear();
    m_seed.reset();
}

void TestCourseEntriesPage::addLibraryQuestions(int count)
{
    // Numbers run upwards from the first one: a count of 3 gives 1000101, 1000102 and 1000103.
    // Each question goes both into the library in memory and into its table, because the page
    // works with the list while stored entries refer to the row.
    for (int num = firstQuestionNum; num < firstQuestionNum + count; ++num) {
        auto *question = new TContentQuestion(num);
        question->questionName = QStringLiteral("Question %1").arg(num);
        question->APP_NUM = 1;
        TContentQuestionList::library()->append(question);
        // The entries that ask it name a stored question.
        QCOMPARE(exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, "
                                     "QUESTION_NAME, APP_NUM) values (%1, '%2', 1)")
                          .arg(num)
                          .arg(question->questionName)),
                 QString());
    }
}

void TestCourseEntriesPage::addEntryResult(int courseNum, int entryNum)
{
    // The rows build on each other: a user, that user's place in the course, then the result of
    // one attempt at the entry. The user and course user numbers are fixed, so one call per test
    // is what this helper is made for.
    for (const QString &sql :
         {QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000010, 'ANNA')"),
          QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                         "values (1, 1000010, %1)")
              .arg(courseNum),
          QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                         "ENTRY_NUM, ENTRY_ATTEMPT_NUM) values (1, 1, %1, 1)")
              .arg(entryNum)})
        QCOMPARE(exec(sql), QString());
}

void TestCourseEntriesPage::addEntryQuestions(int courseNum, int entryNum,
                                              const QList<int> &questionNums)
{
    // The row is inserted by position: course, entry, sequence number, question. Sequence numbers
    // start at 1, so the list order given by the caller becomes the stored order of the questions.
    for (int seq = 0; seq < questionNums.size(); ++seq)
        QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (%1, %2, %3, %4)")
                          .arg(courseNum)
                          .arg(entryNum)
                          .arg(seq + 1)
                          .arg(questionNums.at(seq))),
                 QString());
}

std::unique_ptr<TAdminFormGeneric> TestCourseEntriesPage::openEntries(int adminKey, int courseNum)
{
    // The form gets no parent, so the returned pointer is its only owner and closes the window's
    // life at the end of the test. Tests that pass a parent create the form themselves.
    std::unique_ptr<TAdminFormGeneric> form(
        TCourseEntriesPage::createEntriesForm(adminKey, &m_seed->session(), nullptr, courseNum));
    form->show();
    return form;
}

void TestCourseEntriesPage::windowIsTitledWithTheCourse_data()
{
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<QString>("helpPath");
    // The page serves three admin keys. They share caption and buttons and differ in the help
    // page, of which key 22 has none.
    QTest::newRow("internal courses") << 22 << QString();
    QTest::newRow("courses") << 23 << QStringLiteral("/admin/course_entries.html");
    QTest::newRow("tests") << 24 << QStringLiteral("/admin/test_entries.html");
}

void TestCourseEntriesPage::windowIsTitledWithTheCourse()
{
    QFETCH(int, adminKey);
    QFETCH(QString, helpPath);
    // The parent is declared before the form, so the form is destroyed first and takes itself off
    // its parent. In the other order the parent would delete its child and the smart pointer would
    // delete it a second time.
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        adminKey, &m_seed->session(), &parent, schoolCourseNum));
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QVERIFY(page != nullptr);
    QCOMPARE(page->courseNum(), schoolCourseNum);
    QCOMPARE(page->course()->COURSE_NAME, QStringLiteral("Our course"));
    QCOMPARE(page->helpPath(), helpPath);
    QCOMPARE(form->adminKey(), adminKey);
    QCOMPARE(form->owner(), &m_seed->session());
    QCOMPARE(form->parentWidget(), &parent);
    QVERIFY(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->caption(), QStringLiteral("Entries - Our course"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Entries - Our course"));
    // The list is compared as a whole, because the order of the buttons in the title row matters
    // as much as their presence.
    QCOMPARE(titleRowNames(*form),
             (QStringList{QStringLiteral("windowCaption"), QStringLiteral("spacer"),
                          QStringLiteral("btnInsertEntry"), QStringLiteral("btnDeleteEntry"),
                          QStringLiteral("btnUpEntry"), QStringLiteral("btnDownEntry"),
                          QStringLiteral("btnCopyEntry"), QStringLiteral("btnRunEntry"),
                          QStringLiteral("btnHelp")}));
    // The expected width is a third of the screen but at least 1000. A screen 1920 pixels wide
    // gives 640, so 1000 holds; one of 3840 gives 1280.
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(form->preferredSize(), QSize(qMax(1000, screenWidth / 3), 10000));
}

void TestCourseEntriesPage::unknownCourseGetsABareWindow()
{
    QWidget parent;
    // No course has the number 999. The page must still open and close without a course: the
    // caption stays empty, the entry buttons are left out and only help remains.
    std::unique_ptr<TAdminFormGeneric> form(
        TCourseEntriesPage::createEntriesForm(23, &m_seed->session(), &parent, 999));
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QVERIFY(page->course() == nullptr);
    QVERIFY(form->caption().isEmpty());
    QCOMPARE(titleRowNames(*form),
             (QStringList{QStringLiteral("windowCaption"), QStringLiteral("spacer"),
                          QStringLiteral("btnHelp")}));
    // This is the invalid size of Qt, meaning that the page asks for no particular size.
    QCOMPARE(form->preferredSize(), QSize(-1, -1));
    QVERIFY(form->close());
}

// Type 0 makes a course and type 1 a test. With canDelete false the course counts as built in, and
// the page opens it for reading only. The name is placed between SQL quotes as it stands, so it
// must not contain an apostrophe.
void TestCourseEntriesPage::addCourse(int courseNum, int type, const QString &name,
                                      bool canDelete)
{
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                 "COURSE_NAME, CAN_DELETE) values (%1, %2, 1, '%3', %4)")
                      .arg(courseNum)
                      .arg(type)
                      .arg(name)
                      .arg(canDelete ? 1 : 0)),
             QString());
}

// The type numbers are 0 for a level drill, 1 for a lesson, 2 for a test, 3 for a display text and
// 4 for a library drill. The title is stored as typed by hand, so the page does not replace it;
// tests of automatic titles switch that flag on afterwards.
void TestCourseEntriesPage::addEntry(int courseNum, int entryNum, int type, const QString &title)
{
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                                 "ENTRY_TITLE, ENTRY_TITLE_IS_AUTO) values (%1, %2, %3, '%4', 0)")
                      .arg(courseNum)
                      .arg(entryNum)
                      .arg(type)
                      .arg(title)),
             QString());
}

// Adds the drill part of an entry that exists already. No level is named, so a level drill made
// this way has neither topic nor syllabus to show; addLevelDrill() is for tests that need them.
void TestCourseEntriesPage::addDrill(int courseNum, int entryNum, int questions,
                                     int marksPerQuestion)
{
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                                 "QUESTIONS, MARKS_PER_QUESTION) values (%1, %2, %3, %4)")
                      .arg(courseNum)
                      .arg(entryNum)
                      .arg(questions)
                      .arg(marksPerQuestion)),
             QString());
}

// The counterpart of addDrill(): it names the level and leaves questions and marks to the table's
// defaults. A test that needs both kinds of values adds the row with one helper and updates the
// rest.
void TestCourseEntriesPage::addLevelDrill(int courseNum, int entryNum, int levelDefNum)
{
    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                                 "LEVEL_DEF_NUM) values (%1, %2, %3)")
                      .arg(courseNum)
                      .arg(entryNum)
                      .arg(levelDefNum)),
             QString());
}

QStringList TestCourseEntriesPage::storedTitles(int courseNum) const
{
    // The titles in entry-number order, each numbered as stored, so that a
    // gap or a doubled number shows.
    QStringList titles;
    // The rows are counted first and then asked for by the numbers 1 up to that count. With the
    // numbers 1, 2 and 4 stored the count is 3, the query for 3 finds nothing, and an empty title
    // in the list gives the gap away.
    const int count = m_seed->value(QStringLiteral("select count(*) from G_COURSE_ENTRY where "
                                                   "COURSE_NUM = %1")
                                        .arg(courseNum))
                          .toInt();
    for (int num = 1; num <= count; ++num)
        titles << m_seed
                      ->value(QStringLiteral("select ENTRY_TITLE from G_COURSE_ENTRY where "
                                             "COURSE_NUM = %1 and ENTRY_NUM = %2")
                                  .arg(courseNum)
                                  .arg(num))
                      .toString();
    return titles;
}

// Walks one course through insert, move up, move down and delete. After each step the stored
// titles are read by number, so the database must stay numbered from 1 without gaps along with the
// tree.
void TestCourseEntriesPage::sequenceKeepsNumbersWithoutGaps()
{
    for (int num = 1; num <= 3; ++num)
        addEntry(schoolCourseNum, num, 3, QStringLiteral("Text %1").arg(num));
    QSignalSpy changed(&m_seed->session(), &TAppSession::courseEntriesChanged);
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    form->show();
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    QCOMPARE(rowTexts(*tree, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(rowTexts(*tree, 1), (QStringList{"Text 1", "Text 2", "Text 3"}));
    QVERIFY(!child<QWidget>(*form, "entrySummary")->isVisible());
    // The first row is current when the page opens, and it cannot move up.
    QVERIFY(!child<QToolButton>(*form, "btnUpEntry")->isEnabled());

    QTest::mouseClick(child<QToolButton>(*form, "btnInsertEntry"), Qt::LeftButton);
    // The new entry goes to the end as number 4, although the first row was current, and becomes
    // the current one itself.
    QCOMPARE(rowTexts(*tree, 0), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("< NEW ENTRY >"));
    // A new drill waits for its number of questions.
    QCOMPARE(form->focusWidget(), child<QSpinBox>(*form, "questions"));
    // The inserted entry is written when the user leaves it.
    clickRow(tree, 1);
    QCOMPARE(storedTitles(schoolCourseNum),
             (QStringList{"Text 1", "Text 2", "Text 3", "< NEW ENTRY >"}));
    QVERIFY(!changed.isEmpty());

    QVERIFY(child<QToolButton>(*form, "btnUpEntry")->isEnabled());
    // Entry 2 trades places with entry 1 and stays selected, so the button must switch itself off
    // at the top. Both numbers are stored at once, without leaving the entry.
    QTest::mouseClick(child<QToolButton>(*form, "btnUpEntry"), Qt::LeftButton);
    QCOMPARE(storedTitles(schoolCourseNum),
             (QStringList{"Text 2", "Text 1", "Text 3", "< NEW ENTRY >"}));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Text 2"));
    QVERIFY(!child<QToolButton>(*form, "btnUpEntry")->isEnabled());
    QTest::mouseClick(child<QToolButton>(*form, "btnDownEntry"), Qt::LeftButton);
    QCOMPARE(rowTexts(*tree, 1), (QStringList{"Text 1", "Text 2", "Text 3", "< NEW ENTRY >"}));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Text 2"));

    TMessageBoxRecorder boxes;
    // The answers are used in this order. The first click on delete gets No and must leave all
    // four entries; the second gets Yes and removes entry 2.
    boxes.setAnswers({QMessageBox::No, QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(*form, "btnDeleteEntry"), Qt::LeftButton);
    QCOMPARE(storedTitles(schoolCourseNum).size(), 4);
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    QTest::mouseClick(child<QToolButton>(*form, "btnDeleteEntry"), Qt::LeftButton);
    const QString deleteQuestion = QStringLiteral(
        "Are you sure you wish to delete entry #2?\n\nAll results that exist for this entry "
        "will be lost if you proceed!");
    QCOMPARE(boxes.texts(), (QStringList{deleteQuestion, deleteQuestion}));
    QCOMPARE(storedTitles(schoolCourseNum), (QStringList{"Text 1", "Text 3", "< NEW ENTRY >"}));
    QCOMPARE(rowTexts(*tree, 0), (QStringList{"1", "2", "3"}));
    // The following entry took the deleted one's number.
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Text 3"));

    // Deleting the last entry selects the one before it.
    clickRow(tree, 2);
    // After the deletion the tree holds Text 1, Text 3 and the new entry, and the row clicked is
    // the new entry. Nothing follows it, so the selection has to fall back to Text 3.
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(*form, "btnDeleteEntry"), Qt::LeftButton);
    QCOMPARE(rowTexts(*tree, 1), (QStringList{"Text 1", "Text 3"}));
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Text 3"));
    QVERIFY(form->close());
}

void TestCourseEntriesPage::testShowsMarkSharesAndTotals_data()
{
    QTest::addColumn<int>("firstMarks");
    QTest::addColumn<int>("secondMarks");
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QString>("totalMarks");
    // Both entries ask 10 questions, so the marks per question of 1 and 3 give 10 and 30 marks. Of
    // the total of 40 these are 25 and 75 per cent.
    QTest::newRow("10 and 30 marks") << 1 << 3 << QStringList{"25.00", "75.00"}
                                     << QStringLiteral("40");
    QTest::newRow("one without marks") << 1 << 0 << QStringList{"100.00", "0.00"}
                                       << QStringLiteral("10");
    // Stored zero marks leave nothing to divide by.
    QTest::newRow("no marks at all") << 0 << 0 << QStringList{"-", "-"} << QStringLiteral("0");
}

void TestCourseEntriesPage::testShowsMarkSharesAndTotals()
{
    QFETCH(int, firstMarks);
    QFETCH(int, secondMarks);
    QFETCH(QStringList, shares);
    QFETCH(QString, totalMarks);
    addCourse(schoolTestNum, 1, QStringLiteral("Our test"));
    // This drill has no level, which is why the first column shows "< NEW ENTRY >" for it. The
    // library entry shows its title after the word Library instead.
    addEntry(schoolTestNum, 1, 0, QStringLiteral("Intervals"));
    addDrill(schoolTestNum, 1, 10, firstMarks);
    addEntry(schoolTestNum, 2, 4, QStringLiteral("Listening"));
    addDrill(schoolTestNum, 2, 10, secondMarks);
    // The limit is stored in seconds and shown in minutes: 300 becomes "5". The first entry has no
    // limit and leaves its cell empty.
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 300 where "
                                 "COURSE_NUM = %1 and ENTRY_NUM = 2")
                      .arg(schoolTestNum)),
             QString());
    QVERIFY(m_seed->session().reloadCourses(true));
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        24, &m_seed->session(), &parent, schoolTestNum));
    form->show();
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    QCOMPARE(tree->columnCount(), 8);
    QCOMPARE(tree->headerItem()->text(5), QStringLiteral("%"));
    QCOMPARE(rowTexts(*tree, 5), shares);
    QCOMPARE(rowTexts(*tree, 0),
             (QStringList{"< NEW ENTRY >", "Library - Listening"}));
    QCOMPARE(rowTexts(*tree, 7), (QStringList{"", "5"}));
    // The totals stand in the header of a second tree below the first, so they line up with its
    // columns. The 20 questions are 10 from each entry.
    auto *summary = child<QTreeWidget>(*form, "entrySummary");
    QVERIFY(summary->isVisible());
    QCOMPARE(summary->headerItem()->text(0), QStringLiteral("Totals"));
    QCOMPARE(summary->headerItem()->text(3), QStringLiteral("20"));
    QCOMPARE(summary->headerItem()->text(4), totalMarks);
    QCOMPARE(summary->headerItem()->text(7), QStringLiteral("5"));
    // The course in memory keeps the sum in seconds, unlike the column, which shows minutes.
    QCOMPARE(m_seed->session().courses()->findCourse(schoolTestNum)->totalEntryTime, 300);
}

// One result on the second entry blocks every change of order in the whole course, since results
// refer to entries by number. The notice about results appears only while the entry that has them
// is selected.
void TestCourseEntriesPage::storedResultsRefuseSequenceChanges()
{
    addEntry(schoolCourseNum, 1, 3, QStringLiteral("Welcome"));
    // Only drill and test entries keep results.
    addEntry(schoolCourseNum, 2, 0, QStringLiteral("Goodbye"));
    addDrill(schoolCourseNum, 2, 5, 1);
    addEntryResult(schoolCourseNum, 2);
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    form->show();
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    for (const char *name : {"btnInsertEntry", "btnDeleteEntry", "btnUpEntry", "btnDownEntry",
                             "btnCopyEntry"})
        QVERIFY2(!child<QToolButton>(*form, name)->isEnabled(), name);
    // Running an entry changes nothing in the sequence, so it stays possible while the other
    // buttons are off.
    QVERIFY(child<QToolButton>(*form, "btnRunEntry")->isEnabled());
    QVERIFY(!child<QLabel>(*form, "entryHasResults")->isVisible());
    clickRow(tree, 1);
    QVERIFY(child<QLabel>(*form, "entryHasResults")->isVisible());

    // A move asked for anyway is refused with the reason.
    TMessageBoxRecorder boxes;
    // Calls the slot by its name, as a click on the disabled button would never reach it. This
    // proves that the slot itself refuses, not only the button.
    QVERIFY(QMetaObject::invokeMethod(form->page(), "on_btnUpEntry_clicked"));
    QCOMPARE(boxes.texts(),
             QStringList{"This course already has results stored against it!\n\nYou will need "
                         "to clear the results before you can change the sequence of entries."});
    QCOMPARE(storedTitles(schoolCourseNum), (QStringList{"Welcome", "Goodbye"}));

    // Once the results are cleared elsewhere the sequence is free again,
    // with the same entry selected.
    QCOMPARE(exec(QStringLiteral("delete from G_COURSE_RESULT")), QString());
    // Deleting the rows with SQL tells the page nothing. The session's signal is what makes it
    // look again, and it has to keep the selected row while doing so.
    emit m_seed->session().someResultsCleared();
    QVERIFY(child<QToolButton>(*form, "btnUpEntry")->isEnabled());
    QVERIFY(!child<QLabel>(*form, "entryHasResults")->isVisible());
    QCOMPARE(tree->currentItem()->text(1), QStringLiteral("Goodbye"));
    QTest::mouseClick(child<QToolButton>(*form, "btnUpEntry"), Qt::LeftButton);
    QCOMPARE(storedTitles(schoolCourseNum), (QStringList{"Goodbye", "Welcome"}));
}

// The title is changed in the table only, and the tree then shows whether the page has read its
// entries again. The old title proves that it did not, the new one that it did.
void TestCourseEntriesPage::libraryChangesRereadEntriesWithQuestions()
{
    addEntry(schoolCourseNum, 1, 4, QStringLiteral("Listening"));
    addDrill(schoolCourseNum, 1, 5, 1);
    // Entries keep only the questions the library holds.
    TContentQuestionList::library()->append(new TContentQuestion(101));
    QCOMPARE(exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM) values (101)")),
             QString());
    // Declared before the form, so it runs after the form is destroyed. The library is emptied
    // only when no page shows its questions any more.
    const auto emptyLibrary = qScopeGuard([] { TContentQuestionList::library()->clear(); });
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    // arg() fills the lowest marker left, so the course number takes %1 and %2 stays open. Each
    // later use puts its own title there.
    const QString retitle = QStringLiteral("update G_COURSE_ENTRY set ENTRY_TITLE = '%2' where "
                                           "COURSE_NUM = %1")
                                .arg(schoolCourseNum);

    // Without library questions chosen a change of the library reads nothing.
    QCOMPARE(exec(retitle.arg(QStringLiteral("Changed"))), QString());
    emit m_seed->session().questionsChanged(101);
    // The title is already "Changed" in the table. The tree still shows the old one, because a
    // course without library questions has no reason to read its entries on this signal.
    QCOMPARE(rowTexts(*tree, 1), QStringList{"Listening"});

    QCOMPARE(exec(QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (%1, 1, 1, 101)")
                      .arg(schoolCourseNum)),
             QString());
    // The question was added with SQL, so the page does not know of it yet. This signal makes it
    // reread the entries and find the question; from then on a change of the library concerns it.
    emit m_seed->session().someResultsCleared();
    QCOMPARE(exec(retitle.arg(QStringLiteral("Changed again"))), QString());
    emit m_seed->session().questionsChanged(101);
    QCOMPARE(rowTexts(*tree, 1), QStringList{"Changed again"});
}

void TestCourseEntriesPage::insertTakesTheCurrentDrillsTopic()
{
    // Any level of topic 202 will do, since the test is about the topic and syllabus that come
    // with it. "first 1" limits the query to one row in Firebird's SQL.
    const QVariant level = m_seed->value(
        QStringLiteral("select first 1 LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 202"));
    QVERIFY(level.isValid());
    addEntry(schoolCourseNum, 1, 0, QStringLiteral("Intervals"));
    addLevelDrill(schoolCourseNum, 1, level.toInt());
    const auto topic = findTopic(m_seed->session().topicManager()->topics(), 202);
    QVERIFY(topic);
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    // The only entry is current, so the new one copies its topic and syllabus. Title and marks
    // come from the topic, not from the entry.
    QTest::mouseClick(child<QToolButton>(*form, "btnInsertEntry"), Qt::LeftButton);
    QCOMPARE(page->entryList().size(), 2);
    const TCourseEntry *inserted = page->entryList().at(1);
    QCOMPARE(inserted->ENTRY_NUM, 2);
    QCOMPARE(inserted->entryType(), int(LevelDrillEntry));
    QCOMPARE(inserted->ENTRY_TITLE, topic->topicName);
    QCOMPARE(inserted->drill()->topicNum, 202);
    // Makes sure that the syllabus is a real one. Two unset numbers would also be equal in the
    // comparison that follows.
    QVERIFY(inserted->drill()->syllabusNum > 0);
    QCOMPARE(inserted->drill()->syllabusNum, page->entryList().at(0)->drill()->syllabusNum);
    QCOMPARE(inserted->drill()->MARKS_PER_QUESTION, topic->defaultMarks);
}

void TestCourseEntriesPage::builtInCourseOpensReadOnly()
{
    // The last argument stores the course as one that may not be deleted, and that alone makes the
    // page read-only. Its entries can still be seen and run.
    addCourse(builtInCourseNum, 0, QStringLiteral("Built in"), false);
    addEntry(builtInCourseNum, 1, 3, QStringLiteral("Welcome"));
    QVERIFY(m_seed->session().reloadCourses(true));
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, builtInCourseNum));
    QCOMPARE(rowTexts(*child<QTreeWidget>(*form, "entryTree"), 1), QStringList{"Welcome"});
    QVERIFY(!child<QToolButton>(*form, "btnInsertEntry")->isEnabled());
    QVERIFY(!child<QToolButton>(*form, "btnDeleteEntry")->isEnabled());
    QVERIFY(child<QToolButton>(*form, "btnRunEntry")->isEnabled());
}

void TestCourseEntriesPage::copyIsSavedAtOnceWithItsDrill()
{
    addCourse(schoolTestNum, 1, QStringLiteral("Our test"));
    addEntry(schoolTestNum, 1, 0, QStringLiteral("Intervals"));
    addDrill(schoolTestNum, 1, 7, 2);
    QVERIFY(m_seed->session().reloadCourses(true));
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        24, &m_seed->session(), &parent, schoolTestNum));
    form->show();
    QTest::mouseClick(child<QToolButton>(*form, "btnCopyEntry"), Qt::LeftButton);
    // No other row is clicked before this check. Unlike an inserted entry, which waits until the
    // user leaves it, a copy has to be in the table straight after the click.
    QCOMPARE(storedTitles(schoolTestNum), (QStringList{"Intervals", "Intervals"}));
    // Both columns are checked with one number: 7 questions and 2 marks give 7 * 10 + 2 = 72. This
    // works while the marks stay below 10.
    QCOMPARE(m_seed->value(QStringLiteral("select QUESTIONS * 10 + MARKS_PER_QUESTION from "
                                          "G_COURSE_ENTRY_DRILL where COURSE_NUM = %1 and "
                                          "ENTRY_NUM = 2")
                               .arg(schoolTestNum))
                 .toInt(),
             72);
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    QCOMPARE(tree->indexOfTopLevelItem(tree->currentItem()), 1);
    // Original and copy have 14 marks each, so both shares must be worked out anew as half of 28.
    QCOMPARE(rowTexts(*tree, 5), (QStringList{"50.00", "50.00"}));
}

void TestCourseEntriesPage::runPreviewsOrStartsTheEntry()
{
    addEntry(schoolCourseNum, 1, 3, QStringLiteral("Welcome"));
    addEntry(schoolCourseNum, 2, 0, QStringLiteral("Intervals"));
    addDrill(schoolCourseNum, 2, 5, 1);
    addEntry(schoolCourseNum, 3, 1, QStringLiteral("Gone"));
    // As a school held it before the key refused it: the page copes.
    QCOMPARE(exec(QStringLiteral("ALTER TABLE G_COURSE_ENTRY DROP CONSTRAINT "
                                 "FK_G_COURSE_ENTRY_LESSON")),
             QString());
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set LESSON_NUM = 987654 where "
                                 "COURSE_NUM = %1 and ENTRY_NUM = 3")
                      .arg(schoolCourseNum)),
             QString());
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        23, &m_seed->session(), &parent, schoolCourseNum));
    form->show();
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    auto *run = child<QToolButton>(*form, "btnRunEntry");

    // A display text is previewed; a second preview replaces the first.
    QTest::mouseClick(run, Qt::LeftButton);
    QTest::mouseClick(run, Qt::LeftButton);
    // A widget released with deleteLater() goes only when its event is handled, and no event loop
    // runs here. Without this line the replaced viewer could still be among the page's children
    // and be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TLessonViewer *> viewers = page->findChildren<TLessonViewer *>();
    QCOMPARE(viewers.size(), 1);
    QVERIFY(viewers.first()->isVisible());
    viewers.first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page->findChildren<TLessonViewer *>().isEmpty());

    // A drill is run by the main window.
    QSignalSpy asked(page, &TAdminPage::showAdmin);
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    clickRow(tree, 1);
    QTest::mouseClick(run, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().at(0).toInt(), 48);
    // The signal carries the address of the page's own entry as a number, not a copy. The entry
    // must therefore stay in the page's list for as long as a receiver uses it.
    QCOMPARE(asked.first().at(1).toULongLong(),
             reinterpret_cast<qulonglong>(page->entryList().at(1)));
    QCOMPARE(asked.first().at(2).toInt(), 0);

    // A lesson the catalogue lacks is reported.
    TMessageBoxRecorder boxes;
    clickRow(tree, 2);
    QTest::mouseClick(run, Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{"Unable to view lesson"});
    // The catalogue offers no lesson, so the entry now names none.
    QVERIFY(boxes.last().detail.contains("Unable to find lesson with number 0."));
    QVERIFY(page->findChildren<TLessonViewer *>().isEmpty());
}

void TestCourseEntriesPage::pictureOnScreen_data()
{
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<int>("courseType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    // The row is the one to select for the picture. In the course the rows are text, level drill,
    // library drill, lesson and test; a test lacks the text, so its row 0 is the level drill.
    QTest::newRow("course") << 23 << 0 << QStringLiteral("courseentriespage-course") << 0;
    QTest::newRow("level drill") << 23 << 0 << QStringLiteral("courseentriespage-leveldrill")
                                 << 1;
    QTest::newRow("library drill") << 23 << 0
                                   << QStringLiteral("courseentriespage-librarydrill") << 2;
    QTest::newRow("lesson") << 23 << 0 << QStringLiteral("courseentriespage-lesson") << 3;
    QTest::newRow("test entry") << 23 << 0 << QStringLiteral("courseentriespage-testentry") << 4;
    QTest::newRow("test") << 24 << 1 << QStringLiteral("courseentriespage-test") << 0;
}

void TestCourseEntriesPage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, adminKey);
    QFETCH(int, courseType);
    QFETCH(QString, name);
    QFETCH(int, row);
    const StyleSheetInForce style;
    addCourse(schoolTestNum, courseType, QStringLiteral("Ear training, first term"));
    if (courseType == 0)
        addEntry(schoolTestNum, 1, 3, QStringLiteral("Welcome to the course"));
    // In a course the welcome text takes number 1 and the two drills take 2 and 3. In a test,
    // where courseType is 1, the same sums give 1 and 2, so the numbering starts at 1 either way.
    addEntry(schoolTestNum, 2 - courseType, 0, QStringLiteral("Intervals"));
    addDrill(schoolTestNum, 2 - courseType, 10, 2);
    addEntry(schoolTestNum, 3 - courseType, 4, QStringLiteral("Listening to cadences"));
    addDrill(schoolTestNum, 3 - courseType, 5, 4);
    addLibraryQuestions(3);
    // The first and the third of the three library questions are picked, 1000101 and 1000103.
    addEntryQuestions(schoolTestNum, 3 - courseType, {firstQuestionNum, firstQuestionNum + 2});
    if (courseType == 0) {
        addEntry(schoolTestNum, 4, 1, QStringLiteral("Hearing cadences"));
        addCourse(schoolTestNum + 1, 1, QStringLiteral("End of term test"));
        addEntry(schoolTestNum, 5, 2, QStringLiteral("End of term test"));
        // One statement fills both entries: the test number is meant for entry 5 and the text for
        // entry 1. Each entry type shows only the field that belongs to it.
        QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set TEST_NUM = %1, DISPLAY_DESC = "
                                     "'Welcome! This term we listen to intervals and cadences.' "
                                     "where COURSE_NUM = %2 and ENTRY_NUM in (1, 5)")
                          .arg(schoolTestNum + 1)
                          .arg(schoolTestNum)),
                 QString());
    }
    QVERIFY(m_seed->session().reloadCourses(true));
    QWidget parent;
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        adminKey, &m_seed->session(), &parent, schoolTestNum));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(1000, 480);
    // The row is selected after the resize, and the events are handled before anything is
    // measured. Otherwise the check would see the layout of an earlier size.
    clickRow(child<QTreeWidget>(*form, "entryTree"), row);
    QCoreApplication::processEvents();
    // The helper returns a description of a widget whose text is cut, so an empty string means
    // that everything fits.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form.get())), QString());
    // The totals stay under the columns they add up.
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    auto *summary = child<QTreeWidget>(*form, "entrySummary");
    // Only a test shows totals, so in a course there are no columns to compare.
    if (courseType == 1) {
        for (int column = 0; column < tree->columnCount(); ++column)
            QCOMPARE(summary->header()->sectionSize(column), tree->header()->sectionSize(column));
    }
    QVERIFY(saveScreenshot(form.get(), name));
}

// A test's window as it first opens over the main window of a 1280x800
// screen: its syllabus and topic columns show their names whole beside
// every number column, and nothing scrolls sideways.
void TestCourseEntriesPage::testColumnsWholeAtTheFirstSize()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    addCourse(schoolTestNum, 1, QStringLiteral("End of term test"));
    const int chordRecognition = 211;
    // Picks the level with the longest name of this topic, the hardest case for the space that the
    // columns share.
    const QString levelSql = QStringLiteral(
        "select first 1 LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = %1 and SYLLABUS_NUM = 15 "
        "order by char_length(LEVEL_NAME) desc");
    const int level = m_seed->value(levelSql.arg(chordRecognition)).toInt();
    QVERIFY(level > 0);
    findTopic(m_seed->session().topicManager()->topics(), chordRecognition)->topicName =
        QStringLiteral("Chord Recognition");
    addEntry(schoolTestNum, 1, 0, QStringLiteral("Chords"));
    addDrill(schoolTestNum, 1, 10, 2);
    // addDrill() stores questions and marks but no level, so the level is added to the same row
    // here. Syllabus and topic columns get their texts from it.
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set LEVEL_DEF_NUM = %1 where "
                                 "COURSE_NUM = %2 and ENTRY_NUM = 1")
                      .arg(level)
                      .arg(schoolTestNum)),
             QString());
    QVERIFY(m_seed->session().reloadCourses(true));
    // The main window as it first opens on a 1280x800 screen.
    QMainWindow main;
    main.resize(1024, 700);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    std::unique_ptr<TAdminFormGeneric> form(TCourseEntriesPage::createEntriesForm(
        24, &m_seed->session(), &main, schoolTestNum));
    // The form is not resized, unlike in the pictures above. What counts is the size it takes by
    // itself over a main window of 1024 by 700.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Lets pending layout work finish, so that the section sizes read below are the final ones.
    QCoreApplication::processEvents();
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    QCOMPARE(tree->topLevelItemCount(), 1);
    const QTreeWidgetItem *item = tree->topLevelItem(0);
    QCOMPARE(item->text(0), QStringLiteral("Standard Syllabus"));
    QCOMPARE(item->text(1), QStringLiteral("Chord Recognition"));
    QVERIFY(saveScreenshot(form.get(), QStringLiteral("courseentriespage-testcolumns")));
    QVERIFY(!tree->horizontalScrollBar()->isVisible());
    for (int column = 0; column < tree->columnCount(); ++column) {
        // The level's long name may be cut where the window has no room.
        if (column == 2)
            continue;
        const int shown = tree->header()->sectionSize(column);
        // QTreeView declares sizeHintForColumn() protected, while the base class has it public.
        // The call through a base pointer reaches the same virtual function.
        const QAbstractItemView *view = tree;
        // A column must hold its widest cell and its heading, whichever needs more room.
        const int needed = qMax(view->sizeHintForColumn(column),
                                tree->header()->sectionSizeHint(column));
        QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1: %2 of %3 px")
                                                 .arg(item->text(column))
                                                 .arg(shown)
                                                 .arg(needed)));
    }
}

namespace {

// A level of the topic that the seed keeps levels of.
int seededLevel(SeededSession &seed)
{
    // The first level in the topic's own order, so every run gets the same one. Tests that need a
    // drill of another topic look up their own level.
    return seed
        .value(QStringLiteral("select first 1 LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 202 "
                              "order by LEVEL_SEQ_NUM"))
        .toInt();
}

} // namespace

void TestCourseEntriesPage::detailsShowEachEntryType_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("drillParams");
    QTest::addColumn<bool>("titleEditable");
    // The rows follow the order in which the test adds its entries. An empty drill page means that
    // the entry has no drill part, and only the library drill lets its title be typed.
    QTest::newRow("display text") << 0 << "entryTypeDisplay" << "entryParamText" << "" << false;
    QTest::newRow("level drill") << 1 << "entryTypeDrillLevel" << "entryParamDrill"
                                 << "drillParamLevel" << false;
    QTest::newRow("library drill") << 2 << "entryTypeDrillLibrary" << "entryParamDrill"
                                   << "drillParamLibrary" << true;
    QTest::newRow("lesson") << 3 << "entryTypeLesson" << "entryParamLesson" << "" << false;
    QTest::newRow("test") << 4 << "entryTypeTest" << "entryParamTest" << "" << false;
}

void TestCourseEntriesPage::detailsShowEachEntryType()
{
    QFETCH(int, row);
    QFETCH(QString, radio);
    QFETCH(QString, params);
    QFETCH(QString, drillParams);
    QFETCH(bool, titleEditable);
    addEntry(schoolCourseNum, 1, 3, QStringLiteral("Welcome"));
    addEntry(schoolCourseNum, 2, 0, QStringLiteral("Intervals"));
    addDrill(schoolCourseNum, 2, 5, 1);
    addEntry(schoolCourseNum, 3, 4, QStringLiteral("Listening"));
    addDrill(schoolCourseNum, 3, 5, 1);
    addEntry(schoolCourseNum, 4, 1, QStringLiteral("A lesson"));
    addEntry(schoolCourseNum, 5, 2, QStringLiteral("A test"));
    // The courses need no reload here: the course itself is known since init(), and its entries
    // are read when the page opens.
    const auto form = openEntries(23, schoolCourseNum);
    // Recording starts before the row is clicked, because moving between entries checks the one
    // being left. Entries that nobody has edited must raise no message.
    TMessageBoxRecorder boxes;
    clickRow(child<QTreeWidget>(*form, "entryTree"), row);
    QVERIFY(child<QRadioButton>(*form, qPrintable(radio))->isChecked());
    QCOMPARE(child<QStackedWidget>(*form, "entryParamsStack")->currentWidget()->objectName(),
             params);
    if (!drillParams.isEmpty())
        QCOMPARE(child<QStackedWidget>(*form, "drillParamStack")->currentWidget()->objectName(),
                 drillParams);
    QCOMPARE(child<QLineEdit>(*form, "entryTitle")->isEnabled(), titleEditable);
    // A course offers every type and the threshold of its drills.
    for (const char *name : {"entryTypeDisplay", "entryTypeDrillLevel", "entryTypeLesson",
                             "entryTypeTest"})
        QVERIFY2(child<QRadioButton>(*form, name)->isVisible(), name);
    QVERIFY(child<QRadioButton>(*form, "entryTypeDrillLibrary")->isEnabled());
    // Marks belong to tests, so a course hides the field. isVisibleTo() asks whether it would show
    // along with the form.
    QVERIFY(!child<QSpinBox>(*form, "marksPerQuestion")->isVisibleTo(form.get()));
    QVERIFY(boxes.texts().isEmpty());
}

void TestCourseEntriesPage::detailsAreStoredWhenLeavingTheEntry()
{
    // Two tests are stored so that the lookup has a second one to change to. The course refers to
    // them through its third entry.
    addCourse(schoolTestNum, 1, QStringLiteral("Our test"));
    addCourse(schoolTestNum + 1, 1, QStringLiteral("Another test"));
    addEntry(schoolCourseNum, 1, 0, QStringLiteral("Intervals"));
    addLevelDrill(schoolCourseNum, 1, seededLevel(*m_seed));
    addEntry(schoolCourseNum, 2, 3, QStringLiteral("Hello"));
    addEntry(schoolCourseNum, 3, 2, QStringLiteral("A test"));
    // addEntry() stores titles as typed by hand. This entry must have an automatic one, or its
    // title would not follow the test chosen further down.
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set ENTRY_TITLE_IS_AUTO = 1 where "
                                 "ENTRY_NUM = 3")),
             QString());
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set DISPLAY_DESC = 'Hello' where "
                                 "ENTRY_NUM = 2")),
             QString());
    QVERIFY(m_seed->session().reloadCourses(true));
    const auto form = openEntries(23, schoolCourseNum);
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    TMessageBoxRecorder boxes;
    // The two-argument arg() fills the expression and the table suffix together, and the calls
    // after it fill the course and entry numbers. The suffix "_DRILL" leads to the drill table, an
    // empty one to the entry table itself.
    const QString entryValue = QStringLiteral("select %1 from G_COURSE_ENTRY%2 where "
                                              "COURSE_NUM = %3 and ENTRY_NUM = %4");

    // The drill: its questions, its time limit, alert and warning.
    child<QSpinBox>(*form, "questions")->setValue(7);
    auto *limit = child<TComboBox>(*form, "timeLimitEntry");
    // The lookup works in minutes and the table in seconds, so 5 is stored as 300. The index is
    // found by value, which keeps the test independent of the order of the choices.
    limit->setCurrentIndex(limit->indexOfValue(5));
    auto *alert = child<TComboBox>(*form, "alertTypeEntry");
    alert->setCurrentIndex(alert->indexOfValue(1));
    auto *warning = child<TComboBox>(*form, "warningTimeEntry");
    warning->setCurrentIndex(warning->indexOfValue(2));
    clickRow(tree, 1);
    QCOMPARE(m_seed->value(entryValue.arg("QUESTIONS", "_DRILL").arg(schoolCourseNum).arg(1))
                 .toInt(),
             7);
    // Three columns are checked as one number: 300 seconds * 1000, plus alert type 1 * 100, plus
    // the warning of 120 seconds as 2 minutes, makes 300102.
    QCOMPARE(m_seed->value(entryValue.arg("TIME_LIMIT_SECS * 1000 + TIMER_ALERT_TYPE * 100 + "
                                          "WARNING_TIME_SECS / 60",
                                          "")
                               .arg(schoolCourseNum)
                               .arg(1))
                 .toInt(),
             300102);

    // The display text, typed.
    auto *text = child<TTextEdit>(*form, "entryDisplayText");
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello"));
    text->selectAll();
    // Real key strokes are used after selecting everything, so the page sees the edit just as it
    // would from a user.
    QTest::keyClicks(text, QStringLiteral("Goodbye"));
    clickRow(tree, 2);
    QCOMPARE(m_seed->value(entryValue.arg("DISPLAY_DESC", "").arg(schoolCourseNum).arg(2))
                 .toString(),
             QStringLiteral("Goodbye"));

    // The test taken inside the course, titled after the test chosen.
    auto *tests = child<TComboBox>(*form, "entryTestLookup");
    QCOMPARE(tests->count(), 2);
    // Takes the row that is not current. Setting the current row again would emit no change, and
    // the test would pass or fail by the order of the list.
    const int chosenRow = tests->currentIndex() == 0 ? 1 : 0;
    const int chosenTest = tests->valueAt(chosenRow, 0);
    const QString chosenName = tests->itemText(chosenRow);
    tests->setCurrentIndex(chosenRow);
    auto *passRequired = child<QCheckBox>(*form, "entryTestPassRequired");
    QVERIFY(!child<QSpinBox>(*form, "entryTestPassPercentage")->isEnabled());
    // A check box reacts only on its indicator and text, and the widget may be wider than both.
    // The click therefore goes 4 pixels from the left edge, at half height.
    QTest::mouseClick(passRequired, Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, passRequired->height() / 2));
    QVERIFY(child<QSpinBox>(*form, "entryTestPassPercentage")->isEnabled());
    // The limit of attempts depends on a switch of its own, so requiring a pass must not enable it
    // as well.
    QVERIFY(!child<QSpinBox>(*form, "entryTestMaxAttempts")->isEnabled());
    // The third entry is the last to be edited, and going back to the first row stores it.
    clickRow(tree, 0);
    QCOMPARE(m_seed->value(entryValue.arg("TEST_NUM", "").arg(schoolCourseNum).arg(3)).toInt(),
             chosenTest);
    QCOMPARE(m_seed->value(entryValue.arg("TEST_PASS_REQUIRED", "").arg(schoolCourseNum).arg(3))
                 .toInt(),
             1);
    // The chosen name has reached the stored title, although nobody typed it.
    QCOMPARE(storedTitles(schoolCourseNum).last(), chosenName);
    QVERIFY(boxes.texts().isEmpty());
}

void TestCourseEntriesPage::invalidEntryKeepsTheSelection()
{
    addEntry(schoolCourseNum, 1, 4, QStringLiteral("Listening"));
    addDrill(schoolCourseNum, 1, 1, 1);
    addEntry(schoolCourseNum, 2, 3, QStringLiteral("Welcome"));
    const auto form = openEntries(23, schoolCourseNum);
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    TMessageBoxRecorder boxes;
    // Without questions the entry may be edited, but not left.
    child<QSpinBox>(*form, "questions")->setValue(2);
    QVERIFY(boxes.texts().isEmpty());
    clickRow(tree, 1);
    QCOMPARE(boxes.texts(), QStringList{"You must select one or more library questions!"});
    // The selection may return only after the click has been dealt with, so this check lets events
    // run until row 0 is current again. The value typed before must still be there afterwards.
    QTRY_COMPARE(tree->indexOfTopLevelItem(tree->currentItem()), 0);
    QCOMPARE(child<QStackedWidget>(*form, "drillParamStack")->currentWidget()->objectName(),
             QStringLiteral("drillParamLibrary"));
    QCOMPARE(child<QSpinBox>(*form, "questions")->value(), 2);
    // Closing the window also leaves the entry, so it is refused for the same reason and nothing
    // is lost unnoticed.
    QVERIFY(!form->close());
}

void TestCourseEntriesPage::topicChangeResetsMarksLevelAndTitle()
{
    addCourse(schoolTestNum, 1, QStringLiteral("Our test"));
    addEntry(schoolTestNum, 1, 0, QStringLiteral("Topic 202"));
    addLevelDrill(schoolTestNum, 1, seededLevel(*m_seed));
    // Sets marks that the user might have chosen. They are shown as stored when the page opens and
    // are replaced only when another topic is picked.
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set MARKS_PER_QUESTION = 9")),
             QString());
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set ENTRY_TITLE_IS_AUTO = 1")), QString());
    QVERIFY(m_seed->session().reloadCourses(true));
    const auto form = openEntries(24, schoolTestNum);
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    auto *topics = child<TComboBox>(*form, "topicLookup");
    QCOMPARE(topics->currentValue(0), 202);
    QCOMPARE(child<QSpinBox>(*form, "marksPerQuestion")->value(), 9);
    QVERIFY(child<QSpinBox>(*form, "marksPerQuestion")->isVisible());

    // Any topic other than the current one serves; what the test expects of it is then read from
    // the topic itself.
    const int otherRow = topics->currentIndex() == 0 ? 1 : 0;
    const int otherTopic = topics->valueAt(otherRow, 0);
    const auto topic = findTopic(m_seed->session().topicManager()->topics(), otherTopic);
    topics->setCurrentIndex(otherRow);
    // Points to the entry in the page's list. The checks below see the change there at once,
    // before anything is stored.
    const TCourseEntry *entry = page->entryList().at(0);
    QCOMPARE(entry->drill()->topicNum, otherTopic);
    QCOMPARE(entry->drill()->MARKS_PER_QUESTION, topic->defaultMarks);
    QCOMPARE(child<QSpinBox>(*form, "marksPerQuestion")->value(), topic->defaultMarks);
    QCOMPARE(child<TComboBox>(*form, "levelLookup")->currentIndex(), 0);
    // The old level belongs to the old topic, so the drill must take the first level offered for
    // the new one.
    QCOMPARE(entry->drill()->LEVEL_DEF_NUM, child<TComboBox>(*form, "levelLookup")->valueAt(0, 0));
    QCOMPARE(entry->ENTRY_TITLE, topic->topicName);
    QCOMPARE(child<QTreeWidget>(*form, "entryTree")->topLevelItem(0)->text(1), topic->topicName);
    // Plays follow what the topic offers.
    QCOMPARE(child<QSpinBox>(*form, "plays")->isEnabled(), topic->replays);
    QCOMPARE(child<QSpinBox>(*form, "plays2")->isEnabled(), topic->replays2);
}

void TestCourseEntriesPage::randomOrderFollowsQuestionCounts_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("choice");
    QTest::addColumn<QString>("explanation");
    // The user can choose the order only when as many questions are asked as were selected. With 5
    // selected, asking 3 draws some of them at random, and asking 8 has to repeat some.
    QTest::newRow("as many as selected") << 5 << 5 << true << QString();
    QTest::newRow("fewer") << 5 << 3 << false
                           << "Library questions will be selected randomly without duplicates.";
    QTest::newRow("more") << 5 << 8 << false
                          << "Library questions will be selected randomly, possibly with "
                             "duplicates.";
    // The counts are equal here too, but a single question has no order, so neither the choice nor
    // an explanation appears.
    QTest::newRow("one of one") << 1 << 1 << false << QString();
}

void TestCourseEntriesPage::randomOrderFollowsQuestionCounts()
{
    QFETCH(int, selected);
    QFETCH(int, questions);
    QFETCH(bool, choice);
    QFETCH(QString, explanation);
    addLibraryQuestions(5);
    addEntry(schoolCourseNum, 1, 4, QStringLiteral("Listening"));
    addDrill(schoolCourseNum, 1, questions, 1);
    QList<int> nums;
    // The first numbers of the five library questions are taken, so the stored list has exactly as
    // many as the row of test data says.
    for (int i = 0; i < selected; ++i)
        nums << firstQuestionNum + i;
    addEntryQuestions(schoolCourseNum, 1, nums);
    const auto form = openEntries(23, schoolCourseNum);
    QCOMPARE(child<QTreeWidget>(*form, "libraryQuestions")->topLevelItemCount(), selected);
    auto *random = child<QCheckBox>(*form, "contentQuestionsRandom");
    auto *label = child<QLabel>(*form, "labelRandomQuestions");
    QCOMPARE(random->isVisible(), choice);
    QCOMPARE(label->isVisible(), !explanation.isEmpty());
    // Where an explanation replaces the choice, the order is random in any case. The check box is
    // hidden then but still has to be on.
    if (!explanation.isEmpty()) {
        QCOMPARE(label->text(), explanation);
        QVERIFY(random->isChecked());
    }
}

void TestCourseEntriesPage::warningTimeFollowsTheLimit()
{
    addEntry(schoolCourseNum, 1, 0, QStringLiteral("Intervals"));
    addLevelDrill(schoolCourseNum, 1, seededLevel(*m_seed));
    // The limit is 300 seconds, or 5 minutes, and the warning 600 seconds, or 10 minutes. The page
    // has to bring the warning down to 5, which is stored as 300 once the entry is left.
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 300, "
                                 "TIMER_ALERT_TYPE = 2, WARNING_TIME_SECS = 600 where "
                                 "COURSE_NUM = %1")
                      .arg(schoolCourseNum)),
             QString());
    addEntry(schoolCourseNum, 2, 3, QStringLiteral("Welcome"));
    const auto form = openEntries(23, schoolCourseNum);
    auto *limit = child<TComboBox>(*form, "timeLimitEntry");
    auto *alert = child<TComboBox>(*form, "alertTypeEntry");
    auto *warning = child<TComboBox>(*form, "warningTimeEntry");
    // A warning longer than the limit shows and stores as the limit.
    QCOMPARE(limit->currentValue(0), 5);
    QVERIFY(warning->isVisible());
    // Only warnings that fit into the limit are offered: five choices for a limit of five minutes.
    QCOMPARE(warning->count(), 5);
    QCOMPARE(warning->currentValue(0), 5);
    clickRow(child<QTreeWidget>(*form, "entryTree"), 1);
    QCOMPARE(m_seed->value(QStringLiteral("select WARNING_TIME_SECS from G_COURSE_ENTRY where "
                                          "COURSE_NUM = %1 and ENTRY_NUM = 1")
                               .arg(schoolCourseNum))
                 .toInt(),
             300);
    clickRow(child<QTreeWidget>(*form, "entryTree"), 0);

    // The fields depend on each other in a chain. An alert type of 0 hides the warning time, and a
    // limit of 0 hides the alert type as well.
    alert->setCurrentIndex(alert->indexOfValue(0));
    QVERIFY(alert->isVisible());
    QVERIFY(!warning->isVisible());
    limit->setCurrentIndex(limit->indexOfValue(0));
    QVERIFY(!alert->isVisible());
    QVERIFY(!warning->isVisible());
    // The entry in the page's list takes the new limit at once, without another row being clicked.
    QCOMPARE(qobject_cast<TCourseEntriesPage *>(form->page())->entryList().at(0)->TIME_LIMIT_SECS,
             0);
}

void TestCourseEntriesPage::pickedQuestionsAreStoredInOrder()
{
    addLibraryQuestions(3);
    addEntry(schoolCourseNum, 1, 4, QStringLiteral("Listening"));
    addDrill(schoolCourseNum, 1, 2, 1);
    addEntry(schoolCourseNum, 2, 3, QStringLiteral("Welcome"));
    const auto form = openEntries(23, schoolCourseNum);
    auto *page = form->page();
    // The page does not show the picker itself but passes it on with a signal. The test plays the
    // receiver: it takes the form from the spy and shows it.
    QSignalSpy shown(page, &TAdminPage::showAdminForm);
    QTest::mouseClick(child<QPushButton>(*form, "btnSelectQuestions"), Qt::LeftButton);
    QCOMPARE(shown.size(), 1);
    // The flag is true when the picker has just been made and false when the same one is passed
    // again, as the second click shows.
    QVERIFY(shown.first().at(1).toBool());
    auto *picker = qobject_cast<TSelectContentQuestionsForm *>(
        shown.first().at(0).value<TAdminForm *>());
    QVERIFY(picker != nullptr);
    // Nobody else receives the signal, so the test owns the picker. Declared after the form, it is
    // destroyed before the page that made it.
    const std::unique_ptr<TSelectContentQuestionsForm> ownedPicker(picker);
    picker->show();
    QCOMPARE(child<QLabel>(*picker, "windowCaption")->text(),
             QStringLiteral("Select Library Questions"));
    auto *matching = child<QTreeWidget>(*picker, "matching");
    QCOMPARE(matching->topLevelItemCount(), 3);
    // The last question first, then the first.
    matching->clearSelection();
    matching->topLevelItem(2)->setSelected(true);
    QTest::mouseClick(child<QToolButton>(*picker, "btnInclude"), Qt::LeftButton);
    matching->clearSelection();
    matching->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(child<QToolButton>(*picker, "btnInclude"), Qt::LeftButton);
    // Closing the picker hands the choice to the page, whose own list then shows both questions.
    QVERIFY(picker->close());
    QCOMPARE(child<QTreeWidget>(*form, "libraryQuestions")->topLevelItemCount(), 2);

    // A second click shows the same picker again.
    QTest::mouseClick(child<QPushButton>(*form, "btnSelectQuestions"), Qt::LeftButton);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last().at(0).value<TAdminForm *>(), picker);
    QVERIFY(!shown.last().at(1).toBool());
    QVERIFY(picker->close());

    TMessageBoxRecorder boxes;
    // The entry asks two questions and has two selected, so it can be left without a message and
    // is stored.
    clickRow(child<QTreeWidget>(*form, "entryTree"), 1);
    QVERIFY(boxes.texts().isEmpty());
    QList<int> stored;
    // The questions are read by sequence number to prove the order. Question 1000103 was included
    // first and must have number 1, although 1000101 is the lower number.
    for (int seq = 1; seq <= 2; ++seq)
        stored << m_seed
                      ->value(QStringLiteral("select QUESTION_NUM from G_COURSE_ENTRY_QUESTION "
                                             "where COURSE_NUM = %1 and ENTRY_NUM = 1 and "
                                             "QUESTION_SEQ_NUM = %2")
                                  .arg(schoolCourseNum)
                                  .arg(seq))
                      .toInt();
    QCOMPARE(stored, (QList<int>{firstQuestionNum + 2, firstQuestionNum}));
}

void TestCourseEntriesPage::questionsOfAnEntryWithResultsAreOnlyShown()
{
    addLibraryQuestions(2);
    addEntry(schoolCourseNum, 1, 4, QStringLiteral("Listening"));
    addDrill(schoolCourseNum, 1, 1, 1);
    addEntryQuestions(schoolCourseNum, 1, {firstQuestionNum});
    // The result turns the picker into a view: its caption changes, and the list of questions to
    // choose from is hidden.
    addEntryResult(schoolCourseNum, 1);
    const auto form = openEntries(23, schoolCourseNum);
    QSignalSpy shown(form->page(), &TAdminPage::showAdminForm);
    QTest::mouseClick(child<QPushButton>(*form, "btnSelectQuestions"), Qt::LeftButton);
    QCOMPARE(shown.size(), 1);
    const std::unique_ptr<TAdminForm> picker(shown.first().at(0).value<TAdminForm *>());
    picker->show();
    QCOMPARE(child<QLabel>(*picker, "windowCaption")->text(),
             QStringLiteral("View Selected Questions"));
    QVERIFY(!child<QWidget>(*picker, "matchingGroup")->isVisible());
    QCOMPARE(child<QTreeWidget>(*picker, "selected")->topLevelItemCount(), 1);
    // Whatever the picker holds when it closes, the entry keeps its questions.
    qobject_cast<TSelectContentQuestionsForm *>(picker.get())
        ->setSelection({firstQuestionNum + 1}, false, 1);
    QVERIFY(picker->close());
    const auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QCOMPARE(page->entryList().at(0)->drill()->questionNums, QList<int>{firstQuestionNum});
}

void TestCourseEntriesPage::percentageBandsAreSetAndStored()
{
    addEntry(schoolCourseNum, 1, 4, QStringLiteral("Listening"));
    addDrill(schoolCourseNum, 1, 1, 1);
    addLibraryQuestions(1);
    addEntryQuestions(schoolCourseNum, 1, {firstQuestionNum});
    addEntry(schoolCourseNum, 2, 3, QStringLiteral("Welcome"));
    const auto form = openEntries(23, schoolCourseNum);
    auto *set = child<QPushButton>(*form, "setEntryDrillPercentageParams");
    QVERIFY(!set->isEnabled());
    // The button for the percentages is of use only when the assessment goes by percentages, so it
    // is off until this option is chosen.
    clickIndicator(child<QRadioButton>(*form, "useAssessmentPercentagesTrue"));
    QVERIFY(set->isEnabled());
    // The handler is set up before the click, because the click opens a modal form and does not
    // return until that form is closed.
    onModalWindow(QStringLiteral("TAdminCourseDrillPercentageForm"), [](QWidget *percentages) {
        percentages->findChild<QSpinBox *>(QStringLiteral("forwardPercentage"))->setValue(90);
        percentages->findChild<QSpinBox *>(QStringLiteral("backPercentage"))->setValue(40);
    }, modalWaitMs);
    QTest::mouseClick(set, Qt::LeftButton);
    TMessageBoxRecorder boxes;
    clickRow(child<QTreeWidget>(*form, "entryTree"), 1);
    QVERIFY(boxes.texts().isEmpty());
    // Three columns are checked as one number: the option switched on counts 10000, 90 forward
    // counts 9000 and 40 backward counts 40, together 19040.
    QCOMPARE(m_seed->value(QStringLiteral("select USE_ASSESSMENT_PERCENTAGES * 10000 + "
                                          "PERC_FORWARD * 100 + PERC_BACKWARD from "
                                          "G_COURSE_ENTRY_DRILL where COURSE_NUM = %1")
                               .arg(schoolCourseNum))
                 .toInt(),
             19040);
}

void TestCourseEntriesPage::browserTestOffersWhatTheBrowserRuns()
{
    addCourse(schoolTestNum, 1, QStringLiteral("Browser test"));
    // The platform is a property of the course row, so it is set before the courses are read
    // again. The limits tested here come from this value together with the settings below.
    QCOMPARE(exec(QStringLiteral("update G_COURSE set TARGET_PLATFORM = 1 where COURSE_NUM = %1")
                      .arg(schoolTestNum)),
             QString());
    // Finds a level of some topic other than 202, to play the drill that the browser cannot run.
    // The query after it tells which topic that is.
    const int otherLevel =
        m_seed
            ->value(QStringLiteral("select first 1 LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM "
                                   "<> 202 and SYLLABUS_NUM = 15 order by TOPIC_NUM"))
            .toInt();
    const int otherTopic =
        m_seed->value(QStringLiteral("select TOPIC_NUM from G_LEVEL where LEVEL_DEF_NUM = %1")
                          .arg(otherLevel))
            .toInt();
    for (int entryNum : {1, 2}) {
        addEntry(schoolTestNum, entryNum, 0, QStringLiteral("Drill %1").arg(entryNum));
        addLevelDrill(schoolTestNum, entryNum,
                      entryNum == 1 ? seededLevel(*m_seed) : otherLevel);
    }
    QVERIFY(m_seed->session().reloadCourses(true));
    // The cloud login's browser runs topic 202 only, without library content.
    TProgramSettings *settings = TProgramSettings::instance();
    // This test changes the shared settings, and cleanupTestCase() restores them only after the
    // last test. The guard puts them back at once, even if a check fails, so the tests that follow
    // are not limited to one topic.
    const TProgramSettings saved = *settings;
    const auto restore = qScopeGuard([&saved] { TProgramSettings::setInstance(saved); });
    settings->databaseCloud = true;
    settings->cloudBrowserEnabled = true;
    settings->browserTopicSet = {202};
    settings->browserLibrary = false;

    const auto form = openEntries(24, schoolTestNum);
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    const auto topicName = [this](int topicNum) {
        return findTopic(m_seed->session().topicManager()->topics(), topicNum)->topicName;
    };
    // A topic that the browser does not run is marked with a star but keeps its place, so an
    // existing entry stays visible and can be changed.
    QCOMPARE(rowTexts(*tree, 1), (QStringList{topicName(202), "* " + topicName(otherTopic)}));
    auto *topics = child<TComboBox>(*form, "topicLookup");
    // The lookup offers topic 202 alone, so no further entry can be given a topic that the browser
    // lacks.
    QCOMPARE(topics->count(), 1);
    QCOMPARE(topics->valueAt(0, 0), 202);
    QVERIFY(!child<QRadioButton>(*form, "entryTypeDrillLibrary")->isEnabled());
    QVERIFY(!child<QWidget>(*form, "drillTimeLimitGroup")->isEnabled());
    QVERIFY(!child<QLabel>(*form, "platformTopicMissing")->isVisible());
    // The notice concerns the selected entry only. It was hidden for the drill of topic 202 and
    // must appear for the other one.
    clickRow(tree, 1);
    QVERIFY(child<QLabel>(*form, "platformTopicMissing")->isVisible());
}

void TestCourseEntriesPage::typeChangeKeepsOrDropsTheDrill()
{
    addCourse(schoolTestNum, 1, QStringLiteral("Our test"));
    QVERIFY(m_seed->session().reloadCourses(true));
    const auto form = openEntries(23, schoolCourseNum);
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    TMessageBoxRecorder boxes;
    // Two entries are inserted so that the second can be left by clicking the first, which is what
    // stores it.
    QTest::mouseClick(child<QToolButton>(*form, "btnInsertEntry"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(*form, "btnInsertEntry"), Qt::LeftButton);
    // Type changes alter this object in place, so the one pointer is good for all checks to the
    // end of the test.
    const TCourseEntry *entry = page->entryList().at(1);
    QCOMPARE(entry->entryType(), int(LevelDrillEntry));

    // A drill becomes a library drill, titled as one, and keeps its drill part.
    clickIndicator(child<QRadioButton>(*form, "entryTypeDrillLibrary"));
    QCOMPARE(entry->entryType(), int(LibraryDrillEntry));
    // The title was still automatic, so it follows the new type. Typing into the field, as is done
    // next, ends that.
    QCOMPARE(entry->ENTRY_TITLE, QStringLiteral("Library"));
    QCOMPARE(child<QStackedWidget>(*form, "drillParamStack")->currentWidget()->objectName(),
             QStringLiteral("drillParamLibrary"));
    auto *title = child<QLineEdit>(*form, "entryTitle");
    QVERIFY(title->isEnabled());
    // A typed title is kept through later changes.
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("My drill"));
    QVERIFY(!entry->ENTRY_TITLE_IS_AUTO);

    // As a test taken inside the course it has no drill part left.
    clickIndicator(child<QRadioButton>(*form, "entryTypeTest"));
    QCOMPARE(entry->entryType(), int(TestEntry));
    // The only test stored is taken at once. Without it the entry would name no test until the
    // user chose one.
    QCOMPARE(child<TComboBox>(*form, "entryTestLookup")->currentValue(0), schoolTestNum);
    QCOMPARE(child<QStackedWidget>(*form, "entryParamsStack")->currentWidget()->objectName(),
             QStringLiteral("entryParamTest"));
    clickRow(child<QTreeWidget>(*form, "entryTree"), 0);
    QCOMPARE(boxes.texts(), QStringList());
    // The same pattern serves the entry and the drill table: the first call of arg() fills
    // expression and table, the second the course number.
    const QString stored = QStringLiteral("select %1 from %2 where COURSE_NUM = %3 and "
                                          "ENTRY_NUM = 2");
    QCOMPARE(m_seed->value(stored.arg("ENTRY_TYPE", "G_COURSE_ENTRY").arg(schoolCourseNum))
                 .toInt(),
             2);
    QCOMPARE(m_seed->value(stored.arg("TEST_NUM", "G_COURSE_ENTRY").arg(schoolCourseNum))
                 .toInt(),
             schoolTestNum);
    // The drill part was dropped in memory before the entry was stored, so no drill row may remain
    // for a test entry.
    QCOMPARE(m_seed->value(stored.arg("count(*)", "G_COURSE_ENTRY_DRILL").arg(schoolCourseNum))
                 .toInt(),
             0);
    QCOMPARE(storedTitles(schoolCourseNum).last(), QStringLiteral("My drill"));
}

void TestCourseEntriesPage::testColumnsShareTheTreesWidth_data()
{
    QTest::addColumn<QSize>("windowSize");
    // Window sizes a little below those of the screens named. The narrower one leaves less room
    // for names, so the rules for cutting them are tried harder.
    QTest::newRow("1280 pixels screen") << QSize(1240, 720);
    QTest::newRow("1024 pixels screen") << QSize(1000, 620);
}

// The numbers take the width they need and no more while a name is cut;
// the syllabus, topic and level share the rest, the level giving way
// first, a name shorter than its share kept whole, the longer ones cut
// alike.
void TestCourseEntriesPage::testColumnsShareTheTreesWidth()
{
    QFETCH(QSize, windowSize);
    const int otherLevel =
        m_seed
            ->value(QStringLiteral("select first 1 LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM "
                                   "<> 202 and SYLLABUS_NUM = 15 order by TOPIC_NUM"))
            .toInt();
    addCourse(schoolTestNum, 1, QStringLiteral("End of term test"));
    for (int entryNum : {1, 2}) {
        addEntry(schoolTestNum, entryNum, 0, QStringLiteral("Drill %1").arg(entryNum));
        // The two drills belong to different topics, so the name columns hold texts of different
        // lengths.
        addLevelDrill(schoolTestNum, entryNum, entryNum == 1 ? seededLevel(*m_seed) : otherLevel);
    }
    // Sets questions and marks for the two level drills, whose helper leaves them out. It has to
    // come before the library drill is added, or that entry's 5 questions and 4 marks would be
    // overwritten too.
    QCOMPARE(exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 10, "
                                 "MARKS_PER_QUESTION = 2 where COURSE_NUM = %1")
                      .arg(schoolTestNum)),
             QString());
    addEntry(schoolTestNum, 3, 4, QStringLiteral("Listening to cadences"));
    addDrill(schoolTestNum, 3, 5, 4);
    QVERIFY(m_seed->session().reloadCourses(true));
    const auto form = openEntries(24, schoolTestNum);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(windowSize);
    auto *tree = child<QTreeWidget>(*form, "entryTree");
    auto *summary = child<QTreeWidget>(*form, "entrySummary");
    // The columns adapt only once the resize has been handled, so the check repeats while events
    // run. Equal lengths mean that the columns fill the tree exactly and nothing scrolls sideways.
    QTRY_COMPARE(tree->header()->length(), tree->viewport()->width());

    const QList<int> nameColumns{0, 1, 2};
    const QList<int> numberColumns{3, 4, 5, 6, 7};
    // The margin that Qt's standard item drawing leaves on each side of a cell's text. It is added
    // twice to the width of the text below.
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    // The width a column needs for its heading, its total and every cell.
    const auto needed = [&](int column) {
        // Heading and total belong to the same column in two trees, so the wider of them sets the
        // least width.
        int width = qMax(tree->header()->sectionSizeHint(column),
                         summary->header()->sectionSizeHint(column));
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            width =
                qMax(width,
                     tree->fontMetrics().horizontalAdvance(tree->topLevelItem(row)->text(column))
                         + 2 * margin);
        return width;
    };
    // Tells whether any of the three name columns is too narrow. This decides how strictly the
    // number columns are judged.
    bool nameCut = false;
    for (int column : nameColumns)
        nameCut = nameCut || tree->columnWidth(column) < needed(column);
    for (int column : numberColumns) {
        QVERIFY2(tree->columnWidth(column) >= needed(column), qPrintable(QString::number(column)));
        // While a name is cut, a number column must have exactly the width it needs, as a spare
        // pixel would be missing from the names. With all names whole it may be wider.
        if (nameCut)
            QVERIFY2(tree->columnWidth(column) <= needed(column),
                     qPrintable(QString::number(column)));
    }
    // The level's long name gives way first, and the names cut are cut
    // alike.
    const int levelColumn = 2;
    const auto isCut = [&](int column) { return tree->columnWidth(column) < needed(column); };
    for (int cut : nameColumns) {
        if (!isCut(cut))
            continue;
        // If the syllabus or the topic is cut, the level must be cut too, because it is the first
        // to give way.
        QVERIFY2(isCut(levelColumn), qPrintable(QString::number(cut)));
        for (int other : nameColumns) {
            // Both loops visit each pair in both orders, so neither cut column may exceed the
            // other by more than one pixel, the remainder of the division. Widths of 120 and 121
            // pass, 120 and 122 do not.
            if (isCut(other))
                QVERIFY2(tree->columnWidth(cut) + 1 >= tree->columnWidth(other),
                         qPrintable(QStringLiteral("%1 %2").arg(cut).arg(other)));
        }
    }
    // The totals are a tree of their own, so their widths have to be kept equal to those above,
    // column by column.
    for (int column = 0; column < tree->columnCount(); ++column)
        QCOMPARE(summary->columnWidth(column), tree->columnWidth(column));
}

KORVEL_TEST_MAIN(TestCourseEntriesPage)
#include "tst_courseentriespage.moc"
