/*
 * Runs the end-of-test results form on rows written into a seed database and compares what its
 * labels, frames and entry grid show. The form is modal, so a test first registers a callback with
 * onNextModal and then opens the form; the callback reads or clicks while the form is open and
 * closes it, which lets the opening call return. The showResults helper does this for most figures
 * and hands back a Shown copy, so the comparisons run after the form is gone. Tests that click a
 * button or measure the layout register a callback of their own.
 */
#include "data/db/databaseconstants.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "drill/runners/testresultshook.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/reportparams.h"
#include "reports/reporttypelist.h"
#include "reports/singletestresultsform.h"
#include "reports/testentrygrid.h"
#include "support/loadedreportcatalogue.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/schoollanguage.h"
#include "support/screenshot.h"
#include "support/seeddatabase.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

#include <memory>

// The end-of-test results on a copy of the seed database holding a student's
// attempts at a test of two entries (5 questions of 2 marks, 3 of 1): two
// attempts of the test taken on its own and one taken as entry 2 of a
// course. The form runs modally and is closed as its window's close button
// closes it.
class TestSingleTestResultsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each data row as well, so the rows a test inserts or
    // the catalogue entries it clears do not reach the next run.
    void init();
    void cleanup();

    void percentagesOfTheLatestAttempt_data();
    void percentagesOfTheLatestAttempt();
    void totalsRoundToTheNearest_data();
    void totalsRoundToTheNearest();
    void percentagesInTheLanguage_data();
    void percentagesInTheLanguage();
    void failedReportShowsNoFigures();
    void testRunnersShowTheirResultsHere();
    void entryGridOfTheAttempt_data();
    void entryGridOfTheAttempt();
    void viewReportPreviewsTheAttempt();
    void viewReportFailureKeepsTheForm();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // The texts of the form as it shows them, read while it is open.
    struct Shown
    {
        QString title;
        QString caption;
        // The flags start as false and the texts empty, so a form that never opened cannot pass
        // for one that was read.
        bool questionFrame = false;
        QString questionPercent;
        QString questionTitle;
        bool detailedFrame = false;
        QString detailedPercent;
        bool detailedTitleShown = false;
        QString detailedTitle;
        // The entry grid: its rows' first cells, its totals and the tests
        // whose names it translates.
        QStringList entries;
        QStringList totals;
        QList<int> translatedCourses;
        // Taken as soon as the modal call returns and before deferred deletions run, so it is true
        // only if the callback met a form that still exists then.
        bool opened = false;
        // Once the form's deferred deletion ran.
        bool deleted = false;
    };

    // Runs showResults for the student and the test, reads the open form and
    // closes it; the form is gone afterwards.
    Shown showResults(int testNum, int scoreDisplay, int courseNum = 0, int courseEntryNum = 0,
                      bool translate = false);
    void exec(const QString &sql);
    // Every question of the entry attempted, one detailed part a question.
    void insertAttempt(int courseUserNum, int attemptNum, int entryNum, int questions,
                       int correct, int complexCorrect);

    // Declared before the catalogue, which is built from its database, so that it is also
    // destroyed after it.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
    TUser m_user;
    TClass m_class;
};

namespace {

// The showResults helper has parameters named testNum and courseNum, which hide these constants
// inside it; there the caller's values count.
const int testNum = 1000002;
const int courseNum = 1000001;
const int student = 1000010;
const int studentClass = 1;

} // namespace

void TestSingleTestResultsForm::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    m_user.USER_NUM = student;
    m_user.LOGIN_NAME = QStringLiteral("pat");
    m_class.CLASS_NUM = studentClass;
    m_class.CLASS_NAME = QStringLiteral("Year 9");
}

// QVERIFY2 returns only from this helper. A failing statement marks the test as failed, with the
// SQL in the message, but the calling method goes on with its next line.
void TestSingleTestResultsForm::exec(const QString &sql)
{
    const QString error = m_seed->exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
}

// The number of questions fills both DRILL_ATTEMPTED and COMPLEX_EXPECTED, which is why %4 stands
// twice. Arguments 5, 4 and 3 store 5 attempted, 4 correct, 5 parts expected and 3 parts correct.
// No time is stored, so the grid's minutes stay empty.
void TestSingleTestResultsForm::insertAttempt(int courseUserNum, int attemptNum, int entryNum,
                                              int questions, int correct, int complexCorrect)
{
    exec(QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                        "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, "
                        "COMPLEX_EXPECTED, COMPLEX_CORRECT) values (%1, %2, %3, 1, %4, %5, %4, "
                        "%6)")
             .arg(courseUserNum)
             .arg(attemptNum)
             .arg(entryNum)
             .arg(questions)
             .arg(correct)
             .arg(complexCorrect));
}

void TestSingleTestResultsForm::init()
{
    // The seed takes the name of the main connection because the form's report runs on that
    // connection; failedReportShowsNoFigures depends on the difference.
    m_seed = std::make_unique<SeedDatabase>(mainConnectionName);
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Needs the open database, so it comes after the seed.
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seed->database());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    // The test and the course that holds it are both rows of G_COURSE, told apart here by
    // COURSE_TYPE: 1 for the test, 0 for the course.
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "values (%1, 1, 1, 'Quiz')")
             .arg(testNum));
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "values (%1, 0, 1, 'Ears')")
             .arg(courseNum));
    // Pairs of entry number and question count. With 2 marks a question in entry 1 and 1 in entry
    // 2, the test is worth 5 x 2 + 3 x 1 = 13 marks, the divisor behind the expected percentages.
    for (const auto &entry : {qMakePair(1, 5), qMakePair(2, 3)}) {
        exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                            "ENTRY_TITLE) values (%1, %2, 0, 'Part %2')")
                 .arg(testNum)
                 .arg(entry.first));
        // The first two levels of the seed's interval comparison.
        exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, "
                            "MARKS_PER_QUESTION, LEVEL_DEF_NUM) select %1, %2, %3, %4, "
                            "LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = 15 and TOPIC_NUM = "
                            "201 order by LEVEL_SEQ_NUM, LEVEL_DEF_NUM rows %2 to %2")
                 .arg(testNum)
                 .arg(entry.first)
                 .arg(entry.second)
                 .arg(entry.first == 1 ? 2 : 1));
    }
    exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) values (%1, 'pat', "
                        "%2)")
             .arg(student)
             .arg(studentClass));
    // Enrolment 1 is the test taken on its own: COURSE_NUM is left out and the last attempt is 2.
    // Its COURSE_USER_NUM is the first argument of the insertAttempt calls below.
    exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, "
                        "LAST_ATTEMPT_NUM) values (1, %1, %2, 2)")
             .arg(student)
             .arg(testNum));
    // Enrolment 2 is the same test as entry 2 of the course, so a caller that passes courseNum
    // must pass 2 as the entry number to reach it.
    exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, "
                        "COURSE_ENTRY_NUM, TEST_NUM, LAST_ATTEMPT_NUM) values (2, %1, %2, 2, %3, "
                        "1)")
             .arg(student)
             .arg(courseNum)
             .arg(testNum));
    // On its own: a weak first attempt, then 4 and 2 right (10 of 13 marks)
    // with detailed scores of 3 and 2 (8 of 13 marks).
    insertAttempt(1, 1, 1, 5, 1, 1);
    // Attempt 1 earns 1 x 2 + 0 = 2 of 13 marks, or 15%, far enough from attempt 2 for a mix-up of
    // attempts to show.
    insertAttempt(1, 1, 2, 3, 0, 0);
    // Question marks are 4 x 2 + 2 x 1 = 10 of 13, 76.92%. Detailed marks are 3/5 of 10 plus 2/3
    // of 3, so 6 + 2 = 8 of 13, 61.54%.
    insertAttempt(1, 2, 1, 5, 4, 3);
    insertAttempt(1, 2, 2, 3, 2, 2);
    // In the course: all right, detailed 5 and 1 (11 of 13 marks).
    insertAttempt(2, 1, 1, 5, 5, 5);
    // Detailed marks here are 5/5 of 10 plus 1/3 of 3, so 10 + 1 = 11 of 13, 84.62%, while the
    // question score is full.
    insertAttempt(2, 1, 2, 3, 3, 1);
}

void TestSingleTestResultsForm::cleanup()
{
    // The catalogue was built on the seed's database, so it goes first.
    m_catalogue.reset();
    m_seed.reset();
}

TestSingleTestResultsForm::Shown TestSingleTestResultsForm::showResults(int testNum,
                                                                        int scoreDisplay,
                                                                        int courseNum,
                                                                        int courseEntryNum,
                                                                        bool translate)
{
    Shown shown;
    // A guarded pointer: it turns null when the form is destroyed, which is how the deletion is
    // noticed below.
    QPointer<TSingleTestResultsForm> opened;
    // Registered before the form is opened, because showResults does not return until the form has
    // closed. The callback writes into locals of this method, which are still alive while the
    // modal call runs.
    onNextModal<TSingleTestResultsForm>([&](TSingleTestResultsForm *form) {
        opened = form;
        const auto label = [form](const char *name) {
            return form->findChild<QLabel *>(QLatin1String(name));
        };
        shown.title = form->windowTitle();
        shown.caption = label("windowCaption")->text();
        // Visibility has to be read here, while the form is open; once the window is closed its
        // children no longer count as visible.
        shown.questionFrame = form->findChild<QFrame *>(QStringLiteral("frameQuestion"))->isVisible();
        shown.questionPercent = label("lblPercQuestions")->text();
        shown.questionTitle = label("lblQuestionTitle")->text();
        shown.detailedFrame = form->findChild<QFrame *>(QStringLiteral("frameDetailed"))->isVisible();
        shown.detailedPercent = label("lblPercDetailed")->text();
        shown.detailedTitleShown = label("lblDetailedTitle")->isVisible();
        shown.detailedTitle = label("lblDetailedTitle")->text();
        const auto *grid = form->findChild<TTestEntryGrid *>(QStringLiteral("testEntries"));
        for (int row = 0; row < grid->body()->rowCount(); ++row)
            shown.entries << grid->body()->item(row, 0)->text();
        // The summary table holds the totals as its header texts, not as cells.
        for (int column = 0; column < grid->summary()->columnCount(); ++column)
            shown.totals << grid->summary()->horizontalHeaderItem(column)->text();
        shown.translatedCourses = grid->translatedCourses;
        // The title bar's close button.
        form->windowHandle()->close();
    });
    QWidget parent;
    TSingleTestResultsForm::showResults(&m_class, &m_user, QSharedPointer<TSyllabusList>::create(),
                                        QStringLiteral("US"), testNum, QStringLiteral("Quiz"),
                                        translate, courseNum, courseEntryNum,
                                        courseNum ? QStringLiteral("Ears") : QString(),
                                        scoreDisplay, &parent);
    // The conversion to bool asks whether the form still exists at this point.
    shown.opened = opened;
    // Deferred deletions otherwise wait for an event loop, and none runs here any more. Without
    // this call the form would still exist and deleted would be false.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A form that never opened leaves a null pointer too, so a null pointer alone is no proof of
    // deletion.
    shown.deleted = shown.opened && !opened;
    return shown;
}

void TestSingleTestResultsForm::percentagesOfTheLatestAttempt_data()
{
    QTest::addColumn<int>("scoreDisplay");
    QTest::addColumn<int>("course");
    QTest::addColumn<QString>("questionPercent");
    QTest::addColumn<QString>("detailedPercent");

    // 76.92% and 61.54% rounded to the nearest, as the reports round.
    QTest::newRow("on its own, both scores") << 1 << 0 << "77%" << "62%";
    // The empty question percentage is a filler: the test compares that figure only for display 1.
    QTest::newRow("on its own, detailed score") << 2 << 0 << QString() << "62%";
    QTest::newRow("scores not shown") << 3 << 0 << QString() << "62%";
    // The course's run alone, not the attempts on its own as well: 84.62%.
    QTest::newRow("inside a course") << 1 << courseNum << "100%" << "85%";
}

void TestSingleTestResultsForm::percentagesOfTheLatestAttempt()
{
    QFETCH(int, scoreDisplay);
    QFETCH(int, course);
    QFETCH(QString, questionPercent);
    QFETCH(QString, detailedPercent);

    TMessageBoxRecorder boxes;
    // Entry 2 goes with the course because enrolment 2 was stored with COURSE_ENTRY_NUM 2; on its
    // own, both numbers are 0.
    const Shown shown = showResults(testNum, scoreDisplay, course, course ? 2 : 0);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(shown.deleted);
    // The title bar names the window as its caption does.
    QCOMPARE(shown.title, QStringLiteral("Test Results - Quiz"));
    QCOMPARE(shown.caption, QStringLiteral("Test Results - Quiz"));
    QVERIFY(shown.detailedFrame);
    QCOMPARE(shown.detailedPercent, detailedPercent);
    // Displays 2 and 3 look alike here: the question frame is hidden and the detailed percentage
    // stands without its title, as there is no second figure to tell it from.
    const bool both = scoreDisplay == 1;
    QCOMPARE(shown.questionFrame, both);
    QCOMPARE(shown.detailedTitleShown, both);
    if (both) {
        QCOMPARE(shown.questionPercent, questionPercent);
        QCOMPARE(shown.questionTitle, QStringLiteral("Question Score"));
        QCOMPARE(shown.detailedTitle, QStringLiteral("Detailed Score"));
    }
}

void TestSingleTestResultsForm::totalsRoundToTheNearest_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("percent");

    // Rounded to the nearest, halves up, as the reports round.
    QTest::newRow("two of three") << 3 << 2 << "67%";
    // 1 of 8 is 12.5%, exactly a half. Rounding halves to the even number would give 12%, so this
    // row pins the direction.
    QTest::newRow("one of eight") << 8 << 1 << "13%";
    QTest::newRow("one of three") << 3 << 1 << "33%";
    // A test worth 0 marks must read 0% and not fail on a division by zero.
    QTest::newRow("no marks to earn") << 0 << 0 << "0%";
    // 99.996 reads 100.00 with two decimals.
    QTest::newRow("just below all") << 25000 << 24999 << "100%";
}

void TestSingleTestResultsForm::percentagesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("questionPercent");
    QTest::addColumn<QString>("detailedPercent");
    QTest::addColumn<QString>("detailedTotal");
    // German sets a no-break space (U+00A0) before the percent sign and French a narrow no-break
    // space (U+202F). A plain space looks much the same in a failure message but does not compare
    // equal.
    QTest::newRow("German") << "de_DE" << "77\u00a0%" << "62\u00a0%" << "61,54";
    QTest::newRow("French") << "fr_FR" << "77\u202f%" << "62\u202f%" << "61,54";
}

// The window's percentages and the grid's totals as the language writes
// numbers.
void TestSingleTestResultsForm::percentagesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, questionPercent);
    QFETCH(QString, detailedPercent);
    QFETCH(QString, detailedTotal);
    // Set up before the switch, so English returns even when a failed check leaves the method
    // early; the other tests compare English texts and decimal points.
    const auto english = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    QVERIFY(switchSchoolLanguage(language));
    TMessageBoxRecorder boxes;
    const Shown shown = showResults(testNum, 1, 0, 0);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(shown.questionPercent, questionPercent);
    QCOMPARE(shown.detailedPercent, detailedPercent);
    // Looks for the total in whatever column it stands, and prints the whole row if it is missing.
    QVERIFY2(shown.totals.contains(detailedTotal), qPrintable(shown.totals.join('|')));
}

// A test of one entry, one mark a question.
void TestSingleTestResultsForm::totalsRoundToTheNearest()
{
    QFETCH(int, questions);
    QFETCH(int, correct);
    QFETCH(QString, percent);

    // A number of its own, so the entries init stored for testNum do not add to the totals.
    const int single = testNum + 10;
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "values (%1, 1, 1, 'Quiz')")
             .arg(single));
    exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                        "ENTRY_TITLE) values (%1, 1, 0, 'All')")
             .arg(single));
    exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, "
                        "MARKS_PER_QUESTION) values (%1, 1, %2, 1)")
             .arg(single)
             .arg(questions));
    // Enrolment 3, since init has used 1 and 2. LAST_ATTEMPT_NUM is left out, and the expected
    // figures still need attempt 1 to be found.
    exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) values "
                        "(3, %1, %2)")
             .arg(student)
             .arg(single));
    // The same number goes in as questions right and as parts right, so both percentages must
    // agree and one expected column serves for both. For 2 of 3 each is 66.67%, shown as 67%.
    insertAttempt(3, 1, 1, questions, correct, correct);
    const Shown shown = showResults(single, 1);
    QVERIFY(shown.opened);
    QCOMPARE(shown.questionPercent, percent);
    QCOMPARE(shown.detailedPercent, percent);
}

// Without the main connection the report cannot run: the error is shown
// and the form opens without the layout's sample figures.
void TestSingleTestResultsForm::failedReportShowsNoFigures()
{
    // The new seed is built without the main connection's name, and the assignment then destroys
    // the seed init made under that name. The form is left with no main connection to run its
    // report on.
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY(m_seed->isValid());
    TMessageBoxRecorder boxes;
    const Shown shown = showResults(testNum, 1);
    QVERIFY(shown.opened);
    // The report feeds both percentages and the grid, but its failure is told once only.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Error running test entries"));
    // The detail must be there, but its wording is left open.
    QVERIFY(!boxes.last().detail.isEmpty());
    QCOMPARE(shown.caption, QStringLiteral("Test Results - Quiz"));
    // With both frames hidden, no percentage is on view, neither a real one nor a sample.
    QVERIFY(!shown.questionFrame);
    QVERIFY(!shown.detailedFrame);
}

// The test runners show a test's results through the hook installed at
// start-up: this form, with the figures of the latest attempt.
void TestSingleTestResultsForm::testRunnersShowTheirResultsHere()
{
    QString caption;
    QString detailedPercent;
    // The callback waits for this form class. If the hook opened no such form, both strings would
    // stay empty and the comparisons below would fail.
    onNextModal<TSingleTestResultsForm>([&](TSingleTestResultsForm *form) {
        caption = form->findChild<QLabel *>(QStringLiteral("windowCaption"))->text();
        detailedPercent = form->findChild<QLabel *>(QStringLiteral("lblPercDetailed"))->text();
        form->windowHandle()->close();
    });
    QWidget parent;
    TTestResultsHook::showResults(&m_class, &m_user, QSharedPointer<TSyllabusList>::create(),
                                  QStringLiteral("US"), testNum, QStringLiteral("Quiz"), false, 0,
                                  0, QString(), TSingleTestResultsForm::QuestionAndDetailedScores,
                                  &parent);
    QCOMPARE(caption, QStringLiteral("Test Results - Quiz"));
    // 62% is attempt 2 of the test on its own: 8 of 13 detailed marks.
    QCOMPARE(detailedPercent, QStringLiteral("62%"));
}

void TestSingleTestResultsForm::entryGridOfTheAttempt_data()
{
    QTest::addColumn<int>("scoreDisplay");
    QTest::addColumn<int>("course");
    QTest::addColumn<bool>("translate");
    QTest::addColumn<QStringList>("totals");
    // Summed over both entries: 4 + 2 of 8 questions right and 8 + 2 of 13 marks, then 3 + 2 of 8
    // parts and 6 + 2 of 13 marks. The minutes are empty because the attempts hold no time. In the
    // course row the marks still follow the detailed score, 11 of 13, next to a score of 8 / 8.
    QTest::newRow("on its own, both scores")
        << 1 << 0 << true
        << QStringList{"Total", "", "8", "", "6 / 8", "10 / 13", "76.92", "5 / 8", "8 / 13",
                       "61.54"};
    // Headed "Score" alone, the score counts the 8 questions right of 8.
    QTest::newRow("inside a course, detailed score")
        << 2 << courseNum << false
        << QStringList{"Total", "", "8", "", "8 / 8", "11 / 13", "84.62"};
}

// The grid under the percentages holds the attempt's entries and the
// totals the percentages come from; a test marked for translation has its
// names translated.
void TestSingleTestResultsForm::entryGridOfTheAttempt()
{
    QFETCH(int, scoreDisplay);
    QFETCH(int, course);
    QFETCH(bool, translate);
    const Shown shown = showResults(testNum, scoreDisplay, course, course ? 2 : 0, translate);
    QCOMPARE(shown.entries.size(), 2);
    // The first cell holds the topic and, on a second line, the syllabus.
    QCOMPARE(shown.entries.at(0), QStringLiteral("Interval Comparison\nStandard Syllabus"));
    QTEST(shown.totals, "totals");
    // A marked test puts its own number in the list; an unmarked one must leave the list empty.
    QCOMPARE(shown.translatedCourses, translate ? QList<int>{testNum} : QList<int>());
}

// View Report opens the preview of the same attempt, with its entries and
// marks, and the form stays open behind it.
void TestSingleTestResultsForm::viewReportPreviewsTheAttempt()
{
    QStringList previewed;
    bool formOpenAfter = false;
    TMessageBoxRecorder boxes;
    onNextModal<TSingleTestResultsForm>([&](TSingleTestResultsForm *form) {
        // Registered from inside the form's callback, when the form is already open, so that it
        // meets the preview the click brings up.
        onNextModal<NCReportPreviewWindowKS>([&previewed](NCReportPreviewWindowKS *window) {
            NCReportPreviewOutput *output = window->pageContainer()->output();
            // Without an output the loop does not start, previewed stays empty and the checks at
            // the end fail instead of the test crashing.
            for (int page = 0; output && page < output->pageCount(); ++page) {
                for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
                    previewed << text.text;
            }
            window->close();
        });
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnViewReport")),
                          Qt::LeftButton);
        // The click returns once the preview has been closed, so this tells whether the form
        // outlived it.
        formOpenAfter = form->isVisible();
        form->windowHandle()->close();
    });
    QWidget parent;
    TSingleTestResultsForm::showResults(&m_class, &m_user, QSharedPointer<TSyllabusList>::create(),
                                        QStringLiteral("US"), testNum, QStringLiteral("Quiz"),
                                        false, 0, 0, QString(), 1, &parent);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(formOpenAfter);
    // The marks are those of attempt 2: 4 x 2 = 8 of 10 for entry 1 and 2 of 3 for entry 2. Each
    // text must match a whole text item of the preview; a longer item that merely contains it does
    // not count.
    for (const char *text : {"Quiz", "Part 1", "Part 2", "8 / 10", "2 / 3", "2 - COMPLETED"})
        QVERIFY2(previewed.contains(QLatin1String(text)),
                 qPrintable(QLatin1String(text) + QStringLiteral(" in ") + previewed.join('|')));
    // The weaker first attempt is not in it.
    QVERIFY(!previewed.contains(QStringLiteral("1 - COMPLETED")));
}

// A report that cannot be shown says so and leaves the form open.
void TestSingleTestResultsForm::viewReportFailureKeepsTheForm()
{
    bool formOpenAfter = false;
    TMessageBoxRecorder boxes;
    onNextModal<TSingleTestResultsForm>([&](TSingleTestResultsForm *form) {
        // The catalogue loses the layout after the form has its figures.
        reportTypeList().find(TReportParams::TestEntryResultsReport)->definitions.clear();
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnViewReport")),
                          Qt::LeftButton);
        formOpenAfter = form->isVisible();
        form->windowHandle()->close();
    });
    QWidget parent;
    TSingleTestResultsForm::showResults(&m_class, &m_user, QSharedPointer<TSyllabusList>::create(),
                                        QStringLiteral("US"), testNum, QStringLiteral("Quiz"),
                                        false, 0, 0, QString(), 1, &parent);
    QVERIFY(formOpenAfter);
    // One box in all means that the form itself opened without an error and the only message came
    // from the click.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Report Error"));
    QCOMPARE(boxes.last().detail, QStringLiteral("Report definition is empty."));
}

void TestSingleTestResultsForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("scoreDisplay");
    QTest::newRow("both scores") << 1;
    QTest::newRow("detailed score") << 2;
}

// The form in real fonts: the big percentages, their titles and the
// caption are shown whole, the grid's rows below them and the button at
// the top right.
void TestSingleTestResultsForm::pictureOnScreen()
{
    // Text sizes depend on the platform's fonts, so the widths are measured on the X11 platform
    // only and the test is skipped elsewhere.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, scoreDisplay);
    // Lives until the end of the method, so it spans the whole time the form is open.
    const StyleSheetInForce style;
    bool checked = false;
    onNextModal<TSingleTestResultsForm>([&](TSingleTestResultsForm *form) {
        // A hidden label passes, as the question labels are not shown for display 2. A visible one
        // must be at least as large as its size hint, or its text would be cut.
        const auto whole = [form](const char *name) {
            const auto *label = form->findChild<QLabel *>(QLatin1String(name));
            return !label->isVisible()
                   || (label->width() >= label->sizeHint().width()
                       && label->height() >= label->sizeHint().height());
        };
        const auto *button = form->findChild<QPushButton *>(QStringLiteral("btnViewReport"));
        const auto *grid = form->findChild<TTestEntryGrid *>(QStringLiteral("testEntries"));
        // The second row must end above the lower edge of the viewport, so both entries show
        // without scrolling. The screenshot stands last in the chain and is saved only when every
        // check before it held.
        checked = whole("windowCaption") && whole("lblPercQuestions") && whole("lblPercDetailed")
                  && whole("lblQuestionTitle") && whole("lblDetailedTitle")
                  && button->isVisible() && form->rect().contains(button->geometry())
                  && grid->body()->rowCount() == 2
                  && grid->body()->visualItemRect(grid->body()->item(1, 0)).bottom()
                         < grid->body()->viewport()->height()
                  && saveScreenshot(form, QStringLiteral("singletestresults-%1").arg(scoreDisplay));
        form->windowHandle()->close();
    });
    QWidget parent;
    TSingleTestResultsForm::showResults(&m_class, &m_user, QSharedPointer<TSyllabusList>::create(),
                                        QStringLiteral("US"), testNum, QStringLiteral("Quiz"),
                                        false, 0, 0, QString(), scoreDisplay, &parent);
    // Also fails when the form never opened, since checked is then still false.
    QVERIFY(checked);
}

KORVEL_TEST_MAIN(TestSingleTestResultsForm)
#include "tst_singletestresultsform.moc"
