// The library pages through the loopback cloud service, each user of the
// role school in its own session: a teacher creates, renames and copies
// questions and adds, renames and deletes categories, which a fresh login
// reads back, but may not delete questions or media; an administrator
// deletes a question; no role changes what came with the program; a
// student writes none of the library, also not through its procedures.

#include "admin/adminpagefactory.h"
#include "admin/library/admincontentcategorypage.h"
#include "admin/library/admincontentquestionlistpage.h"
#include "core/base/taskresult.h"
#include "data/content/contentcategory.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "student/contentquestionswidget.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The key has to fit the static_cast to TAdminContentCategoryPage in
// teacherWritesQuestionsAndCategories: the factory hands out a plain TAdminPage, and nothing
// checks the type at run time.
constexpr int categoryKey = 32;
constexpr int questionListKey = 46;
// No statement here inserts this category. The tests rely on the school's database holding it
// already, under the name Intervals.
constexpr int builtInCategory = 1;
// A question and a file as the program's own content updates write them.
constexpr int builtInQuestion = 900001;
// Both built-in numbers lie below 1000000, so the student rows that pick a question with
// QUESTION_NUM >= 1000000 cannot land on the built-in one.
constexpr int builtInFile = 900002;
// The INSERT statements that set APP_NUM write it as a literal 1. Changing this constant alone
// would put those questions in another application than the one login() reads.
constexpr int application = 1;

// Finds a widget by object name and type, at any depth below parent. The result is null when
// either does not match, and the callers use it unchecked, so a renamed widget shows up as a crash
// and not as a failed comparison.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The database's refusal; empty when the statement ran.
QString run(TAppSession &session, const QString &sql)
{
    // A new result for each call keeps the text of an earlier refusal out of this one. Tests that
    // expect a refusal check for a non-empty text, those that expect success compare with
    // QString().
    TTaskResult result;
    TSqlQuery query(session.database());
    return query.exec(result, sql) ? QString() : result.fullText();
}

// Returns the first column of the first row, or -1 when the statement fails or yields no row. That
// keeps a failed query apart from a true count of 0.
int count(TAppSession &session, const QString &sql)
{
    QSqlQuery query(session.database());
    // A query stands before its first row after exec(), so next() is needed before value() can be
    // read.
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Like count(), but for a name. The marker "(none)" equals none of the expected names, so a
// vanished row fails the comparison in the same way as a changed one.
QString text(TAppSession &session, const QString &sql)
{
    QSqlQuery query(session.database());
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("(none)");
    return query.value(0).toString();
}

} // namespace

// One school and its database serve the whole run, while each test logs in again. Rows written by
// one test stay for the later ones, and Qt Test runs the slots in the order they are declared
// here. The student test depends on that: it hangs its links on a question left behind by the
// teacher tests.
class TestLibraryCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after each test function and also after each data row, so the next row
    // starts without the session of the one before.
    void cleanup();

    void teacherWritesQuestionsAndCategories();
    void teacherDeletesNoQuestionOrMedia();
    void administratorDeletesAQuestion();
    void builtInRowsStayForEveryRole_data();
    void builtInRowsStayForEveryRole();
    void studentWritesNoLibraryTable_data();
    void studentWritesNoLibraryTable();

private:
    // Opens a session for the role and reads the library through it. Null means that either step
    // failed, so callers check it before use. The library lands in the one TContentQuestionData
    // instance, which means the latest login decides what the lists contain.
    std::unique_ptr<TAppSession> login(const QString &who);

    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    // The settings are one shared object, so initTestCase copies them here and cleanupTestCase
    // puts the copy back.
    TProgramSettings m_savedSettings;
    int m_teacherQuestion = 0;
};

void TestLibraryCloud::initTestCase()
{
    // Copied before the first check, because Qt Test runs cleanupTestCase even when this function
    // fails, and that would otherwise restore an empty set of settings.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(application);
    settings->databaseCloud = true;
    settings->SECURITY_LEVEL = 2;
    // Built-in rows reach a school through the program's own connection
    // (content updates), which no session's role may stand in for.
    const QString written = m_school.writeAsProgram(
        {QStringLiteral("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, "
                        "EDITABLE) VALUES (%1, 'Built in', 1, 0)")
             .arg(builtInQuestion),
         QStringLiteral("INSERT INTO C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, "
                        "CHOICE_TEXT) VALUES (%1, 1, 'Yes')")
             .arg(builtInQuestion),
         QStringLiteral("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, "
                        "EDITABLE) VALUES (%1, 'Built-in score', 3, 0)")
             .arg(builtInFile)});
    // builtInRowsStayForEveryRole compares with 'Built in', 'Yes' and 'Built-in score', so the
    // texts written above and those expected there have to change together.
    QVERIFY2(written.isEmpty(), qPrintable(written));
}

void TestLibraryCloud::cleanupTestCase()
{
    closeRoleSession();
    // The question data belongs to the process and not to this class, so the lists are emptied by
    // hand.
    TContentQuestionData::instance()->questions.clear();
    TContentQuestionData::instance()->categories.clear();
    TProgramSettings::setInstance(m_savedSettings);
    // The service may not be running if start() failed in initTestCase. Stopping is then skipped,
    // and the first failure stays the only one reported.
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestLibraryCloud::cleanup()
{
    closeRoleSession();
}

std::unique_ptr<TAppSession> TestLibraryCloud::login(const QString &who)
{
    // The name is a role of the school such as teacher, student or admin, and not a user's login
    // name.
    auto session = roleSession(m_school, who);
    if (!session)
        return nullptr;
    TTaskResult result;
    if (!TContentQuestionData::instance()->read(result, session->database(), application, 0)) {
        // The caller sees only a null pointer and would fail with no reason given, so the
        // database's text goes to the log here.
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    return session;
}

// Works in two halves: the block drives the pages by mouse and keyboard in one session, then a
// second login reads the library anew. Only the numbers copy, kept and m_teacherQuestion pass from
// one half to the other, so the final checks look at what reached the database and not at objects
// still in memory.
void TestLibraryCloud::teacherWritesQuestionsAndCategories()
{
    int copy = 0;
    int kept = 0;
    {
        const auto session = login(QStringLiteral("teacher"));
        QVERIFY(session);
        // Set up before the first click, since a message box opened by a page would otherwise wait
        // for a person.
        TMessageBoxRecorder boxes;
        // The page keeps working on the raw session pointer. Declared after session, it is
        // destroyed before it at the end of the block.
        TAdminContentQuestionListPage list(questionListKey, session.get(), nullptr);
        list.setQuestions(QString(), {});
        list.show();
        // The spy has to exist before the click, as it records only signals sent after its
        // construction.
        QSignalSpy asked(&list, &TAdminPage::showAdmin);
        QTest::mouseClick(child<QToolButton>(&list, "btnNew"), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        // The third argument of showAdmin carries the number of the question just created. The
        // page asks for an editor this way, and no editor opens here.
        m_teacherQuestion = asked.first().at(2).toInt();
        TContentQuestion *question =
            TContentQuestionList::library()->findQuestion(m_teacherQuestion);
        QVERIFY(question);
        question->questionName = QStringLiteral("Cadence heard");
        // The name is set on the object without an editor, so the flag that marks it as changed is
        // set by hand as well.
        question->modified = true;
        QVERIFY(list.saveBeforeLeaving());
        // The copy is made after the rename is saved. The second login expects its name to build
        // on the new one: 'Cadence heard' becomes 'Copy of Cadence heard'.
        QTest::mouseClick(child<QToolButton>(&list, "btnCopy"), Qt::LeftButton);
        // After copying, the page shows the copy, which is how its number is learnt. The same
        // number as before would mean that nothing was copied.
        copy = list.shownQuestion();
        QVERIFY(copy != m_teacherQuestion);
        // A teacher's delete button stays off.
        QVERIFY(!child<QToolButton>(&list, "btnDelete")->isEnabled());

        // The page is created without a parent, so this pointer is its only owner and deletes it
        // before the session goes.
        std::unique_ptr<TAdminPage> categories(
            TAdminPageFactory::find(categoryKey)->create(session.get(), nullptr));
        categories->show();
        auto *page = static_cast<TAdminContentCategoryPage *>(categories.get());
        auto *insert = child<QPushButton>(page, "btnInsert");
        QTest::mouseClick(insert, Qt::LeftButton);
        // Inserting shows the new category at once, so its number is taken here and the typing
        // that follows goes into its name.
        const int gone = page->shownCategory();
        QTest::keyClicks(child<QLineEdit>(page, "edtName"), QStringLiteral("Going"));
        QTest::mouseClick(insert, Qt::LeftButton);
        kept = page->shownCategory();
        QTest::keyClicks(child<QLineEdit>(page, "edtName"), QStringLiteral("Kept"));
        // The row is looked up by category number, since the position in the list need not follow
        // the order of insertion.
        clickListRow(child<TListWidget>(page, "list"),
                     child<TListWidget>(page, "list")->rowOfValue(gone));
        typeIntoLineEdit(child<QLineEdit>(page, "edtName"), QStringLiteral("Renamed"));
        // The answer is queued before the click, because the question box opens and is answered
        // while mouseClick is still running.
        boxes.setAnswers({QMessageBox::Yes});
        QTest::mouseClick(child<QPushButton>(page, "btnDelete"), Qt::LeftButton);
        QVERIFY(page->saveBeforeLeaving());
        // The box names 'Renamed' and not 'Going', which shows that the typed name had reached the
        // category before it was deleted. A single text in the list also means that saving raised
        // no further box.
        QCOMPARE(boxes.texts(),
                 QStringList{"Are you sure you wish to delete the 'Renamed' category?"});
    }
    // This login reads the library again, so the lookups below find objects made from the
    // database.
    const auto again = login(QStringLiteral("teacher"));
    QVERIFY(again);
    const TContentQuestion *question =
        TContentQuestionList::library()->findQuestion(m_teacherQuestion);
    QVERIFY(question);
    QCOMPARE(question->questionName, QStringLiteral("Cadence heard"));
    const TContentQuestion *copied = TContentQuestionList::library()->findQuestion(copy);
    QVERIFY(copied);
    QCOMPARE(copied->questionName, QStringLiteral("Copy of Cadence heard"));
    TContentCategoryList &categories = TContentQuestionData::instance()->categories;
    QVERIFY(categories.findCategory(kept));
    QCOMPARE(categories.findCategory(kept)->CATEGORY_NAME, QStringLiteral("Kept"));
    // The deleted category is looked for under both names it had, so neither the insert nor the
    // rename may have left a row behind.
    QCOMPARE(categories.indexOfName(0, QStringLiteral("Going")), -1);
    QCOMPARE(categories.indexOfName(0, QStringLiteral("Renamed")), -1);
}

// Sends plain SQL through the teacher's session and so tests the database's own rule, which holds
// whatever the pages offer. The inserts have to succeed first, otherwise the refused deletes would
// prove nothing. Question 1500001 stays in the database and later serves the student rows.
void TestLibraryCloud::teacherDeletesNoQuestionOrMedia()
{
    const auto session = login(QStringLiteral("teacher"));
    QVERIFY(session);
    const int question = 1500001;
    const int file = 1500002;
    QCOMPARE(run(*session, QStringLiteral("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, "
                                          "QUESTION_NAME, APP_NUM) VALUES (%1, 'Mine', 1)")
                               .arg(question)),
             QString());
    QCOMPARE(run(*session, QStringLiteral("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, "
                                          "CONTENT_TYPE) VALUES (%1, 'Mine', 3)")
                               .arg(file)),
             QString());
    QVERIFY(!run(*session, QStringLiteral("DELETE FROM C_CONTENT_QUESTION WHERE QUESTION_NUM "
                                          "= %1")
                               .arg(question))
                 .isEmpty());
    QVERIFY(!run(*session, QStringLiteral("DELETE FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                               .arg(file))
                 .isEmpty());
    // The refusal text alone does not show that the row survived, so both rows are counted as
    // well.
    QCOMPARE(count(*session, QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_QUESTION WHERE "
                                            "QUESTION_NUM = %1")
                                 .arg(question)),
             1);
    QCOMPARE(count(*session, QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE WHERE "
                                            "FILE_NUM = %1")
                                 .arg(file)),
             1);
}

void TestLibraryCloud::administratorDeletesAQuestion()
{
    const auto session = login(QStringLiteral("admin"));
    QVERIFY(session);
    const int question = 1500011;
    QCOMPARE(run(*session, QStringLiteral("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, "
                                          "QUESTION_NAME, APP_NUM) VALUES (%1, 'Old one', 1)")
                               .arg(question)),
             QString());
    // The question was inserted by SQL after login() had read the library, so the list in memory
    // lacks it until this second read.
    TTaskResult result;
    QVERIFY(TContentQuestionData::instance()->read(result, session->database(), application, 0));
    TAdminContentQuestionListPage list(questionListKey, session.get(), nullptr);
    // Only this question is given to the list, which makes the top-level item 0 clicked below the
    // right one.
    list.setQuestions(QString(), {question});
    list.show();
    // The click on the item goes to a position on the screen, which is settled only once the
    // window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *rows = child<TContentQuestionsWidget>(&list, "questions");
    clickTreeItem(rows, rows->topLevelItem(0));
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(&list, "btnDelete"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{"Are you sure you wish to delete the 'Old one' question?"});
    QCOMPARE(count(*session, QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_QUESTION WHERE "
                                            "QUESTION_NUM = %1")
                                 .arg(question)),
             0);
}

// Each row is one login. The text in the column goes to login(), so the row called administrator
// passes "admin".
void TestLibraryCloud::builtInRowsStayForEveryRole_data()
{
    QTest::addColumn<QString>("who");
    QTest::newRow("student") << "student";
    QTest::newRow("teacher") << "teacher";
    QTest::newRow("administrator") << "admin";
}

void TestLibraryCloud::builtInRowsStayForEveryRole()
{
    QFETCH(QString, who);
    const auto session = login(who);
    QVERIFY(session);
    // The statements go past the built-in rows themselves: a changed choice and an added category
    // link would alter the built-in question too, so they have to be refused as well. The SQL is
    // the failure message, which tells which of them got through.
    for (const QString &sql :
         {QStringLiteral("UPDATE C_CONTENT_CATEGORY SET CATEGORY_NAME = 'Mine' WHERE "
                         "CATEGORY_NUM = %1")
              .arg(builtInCategory),
          QStringLiteral("DELETE FROM C_CONTENT_CATEGORY WHERE CATEGORY_NUM = %1")
              .arg(builtInCategory),
          QStringLiteral("UPDATE C_CONTENT_QUESTION SET QUESTION_NAME = 'Mine' WHERE "
                         "QUESTION_NUM = %1")
              .arg(builtInQuestion),
          QStringLiteral("DELETE FROM C_CONTENT_QUESTION WHERE QUESTION_NUM = %1")
              .arg(builtInQuestion),
          QStringLiteral("UPDATE C_QUESTION_CHOICE SET CHOICE_TEXT = 'No' WHERE QUESTION_NUM = "
                         "%1")
              .arg(builtInQuestion),
          QStringLiteral("INSERT INTO C_QUESTION_CATEGORY (QUESTION_NUM, CATEGORY_NUM) VALUES "
                         "(%1, %2)")
              .arg(builtInQuestion)
              .arg(builtInCategory),
          QStringLiteral("UPDATE C_CONTENT_FILE SET FILE_NAME = 'Mine' WHERE FILE_NUM = %1")
              .arg(builtInFile)})
        QVERIFY2(!run(*session, sql).isEmpty(), qPrintable(sql));
    QCOMPARE(text(*session, QStringLiteral("SELECT CATEGORY_NAME FROM C_CONTENT_CATEGORY WHERE "
                                           "CATEGORY_NUM = %1")
                                .arg(builtInCategory)),
             QStringLiteral("Intervals"));
    QCOMPARE(text(*session, QStringLiteral("SELECT QUESTION_NAME FROM C_CONTENT_QUESTION WHERE "
                                           "QUESTION_NUM = %1")
                                .arg(builtInQuestion)),
             QStringLiteral("Built in"));
    // The built-in question was given a single choice, so the first row that text() reads is the
    // right one.
    QCOMPARE(text(*session, QStringLiteral("SELECT CHOICE_TEXT FROM C_QUESTION_CHOICE WHERE "
                                           "QUESTION_NUM = %1")
                                .arg(builtInQuestion)),
             QStringLiteral("Yes"));
    QCOMPARE(text(*session, QStringLiteral("SELECT FILE_NAME FROM C_CONTENT_FILE WHERE FILE_NUM "
                                           "= %1")
                                .arg(builtInFile)),
             QStringLiteral("Built-in score"));
}

// Pairs each forbidden statement with a count that would change if it went through. The test
// compares that count before and after.
void TestLibraryCloud::studentWritesNoLibraryTable_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("check");
    const QString question = QStringLiteral("1600001");
    QTest::newRow("file") << "INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME) VALUES (1600002, "
                             "'Mine')"
                          << "SELECT COUNT(*) FROM C_CONTENT_FILE WHERE FILE_NUM = 1600002";
    // The extract names a file that exists, so a missing file cannot be the reason for the
    // refusal.
    QTest::newRow("extract")
        << QStringLiteral("INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM) VALUES (%1, "
                          "1600003)")
               .arg(builtInFile)
        << "SELECT COUNT(*) FROM C_CONTENT_EXTRACT WHERE EXTRACT_NUM = 1600003";
    QTest::newRow("question") << "INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) "
                                 "VALUES (1600001, 'Mine')"
                              << "SELECT COUNT(*) FROM C_CONTENT_QUESTION WHERE QUESTION_NUM = "
                                 "1600001";
    QTest::newRow("category") << "INSERT INTO C_CONTENT_CATEGORY (CATEGORY_NUM, CATEGORY_NAME) "
                                 "VALUES (1600004, 'Mine')"
                              << "SELECT COUNT(*) FROM C_CONTENT_CATEGORY WHERE CATEGORY_NUM = "
                                 "1600004";
    // MAX picks a question that did not come with the program, for example 1500001, so the
    // protection of built-in rows is not what refuses the insert. Without a question left by an
    // earlier test MAX gives null. The sequence number 9 marks the row for the count.
    QTest::newRow("choice of the teacher's question")
        << "INSERT INTO C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, CHOICE_TEXT) SELECT "
           "MAX(QUESTION_NUM), 9, 'Mine' FROM C_CONTENT_QUESTION WHERE QUESTION_NUM >= 1000000"
        << "SELECT COUNT(*) FROM C_QUESTION_CHOICE WHERE CHOICE_SEQ_NUM = 9";
    QTest::newRow("media link")
        << "INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
           "EXTRACT_NUM) SELECT MAX(QUESTION_NUM), 25, 0, 0 FROM C_CONTENT_QUESTION WHERE "
           "QUESTION_NUM >= 1000000"
        << "SELECT COUNT(*) FROM C_QUESTION_EXTRACT WHERE EXTRACT_USAGE = 25";
    // The link has no value that would mark it as the student's, so the whole table is counted.
    // Links written by others do no harm, since only a difference matters.
    QTest::newRow("category link")
        << "INSERT INTO C_QUESTION_CATEGORY (QUESTION_NUM, CATEGORY_NUM) SELECT "
           "MAX(QUESTION_NUM), 1 FROM C_CONTENT_QUESTION WHERE QUESTION_NUM >= 1000000"
        << "SELECT COUNT(*) FROM C_QUESTION_CATEGORY";
    QTest::newRow("rating link")
        << "INSERT INTO C_QUESTION_RATING (QUESTION_NUM, RATING_NUM) SELECT MAX(QUESTION_NUM), "
           "1 FROM C_CONTENT_QUESTION WHERE QUESTION_NUM >= 1000000"
        << "SELECT COUNT(*) FROM C_QUESTION_RATING";
    // Source is 900001 and target 1600001, so the check looks for the copy under the target
    // number. The plain insert of the question row uses the same number, and neither may leave it
    // behind.
    QTest::newRow("copy procedure")
        << "EXECUTE PROCEDURE PROC_CONTENT_QUESTION_COPY(" + QString::number(builtInQuestion)
               + ", " + question + ")"
        << "SELECT COUNT(*) FROM C_CONTENT_QUESTION WHERE QUESTION_NUM = " + question;
    QTest::newRow("choice swap procedure")
        << "EXECUTE PROCEDURE PROC_QUESTION_CHOICE_SWAP(" + QString::number(builtInQuestion)
               + ", 1, 2)"
        << "SELECT COUNT(*) FROM C_QUESTION_CHOICE WHERE CHOICE_SEQ_NUM = 2";
}

void TestLibraryCloud::studentWritesNoLibraryTable()
{
    QFETCH(QString, sql);
    QFETCH(QString, check);
    const auto session = login(QStringLiteral("student"));
    QVERIFY(session);
    const int before = count(*session, check);
    // A check that cannot be read would give -1 both before and after and pass as unchanged, so a
    // failed count ends the test here.
    QVERIFY(before >= 0);
    QVERIFY2(!run(*session, sql).isEmpty(), qPrintable(sql));
    QCOMPARE(count(*session, check), before);
}

// The class with Q_OBJECT is declared in a .cpp, so the moc file included below has to follow it
// for its meta-object code to be compiled.
KORVEL_TEST_MAIN(TestLibraryCloud)
#include "tst_librarycloud.moc"
