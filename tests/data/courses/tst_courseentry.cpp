/*
 * Checks the course entry record against a seeded database: its defaults, the life of its drill
 * part across type changes, its validation messages and the rows it writes and removes. Several
 * slots start from storedLibraryDrill(), change the entry in memory, push it through save() and
 * then compare the tables through plain queries, not through the record. m_result carries the
 * error text from a failed save to the slot that prints it.
 */
#include "core/base/taskresult.h"
#include "data/courses/courseentry.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

class TestCourseEntry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each slot and around each row of a data-driven
    // slot, so no row or entry number carries over from one run to the next.
    void init();
    void cleanup();

    void newEntryAndDrillPart();
    void typeChangeKeepsTheDrillPart();
    void drillCheck_data();
    void drillCheck();
    void displayTextLength();
    void texts();
    void savedQuestionRows_data();
    void savedQuestionRows();
    void saveRetriedAfterRollbackWritesQuestions();
    void duplicateWritesAllItsRows();
    void leavingTheDrillTypesRemovesTheDrillRows();
    void nullColumns();

private:
    QSqlDatabase database() const { return m_seed->database(); }
    // Runs entry.save() in a transaction of its own. With commit false the transaction ends
    // uncommitted, which is how a slot gets a rollback after a save that succeeded.
    bool save(TCourseEntry &entry, bool commit = true);
    QStringList questionRows(int entryNum) const;
    // A library drill, entry 1 of course 7, stored with five questions.
    std::unique_ptr<TCourseEntry> storedLibraryDrill();

    std::unique_ptr<SeedDatabase> m_seed;
    // Cleared only in init(), so the saves of one slot share it.
    TTaskResult m_result;
};

namespace {

const int courseNum = 7;
// Doubles as the "unchanged" list of savedQuestionRows(), so it must stay equal to what
// storedLibraryDrill() stores, and init() must insert each number.
const QList<int> fiveQuestions{101, 102, 103, 104, 105};

} // namespace

void TestCourseEntry::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    // A failed check in init() keeps Qt Test from running the slot, so the slots use m_seed
    // without checking it again.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_result.clear();
    // The course the entries belong to and the library questions they ask.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                         "COURSE_NAME) values (%1, 0, 1, 'Warm-up')")
                              .arg(courseNum)),
             QString());
    // 999 is in no drill; it exists so that savedQuestionRows() can point a stored row at it
    // without breaking the foreign key to the questions.
    for (const int question : {101, 102, 103, 104, 105, 999})
        QCOMPARE(m_seed->exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM) "
                                             "values (%1)")
                                  .arg(question)),
                 QString());
}

void TestCourseEntry::cleanup()
{
    m_seed.reset();
}

bool TestCourseEntry::save(TCourseEntry &entry, bool commit)
{
    TDbTransaction transaction(database());
    // Declared after the transaction and so destroyed before it: the query is gone by the time an
    // uncommitted transaction is ended.
    TSqlQuery query(database());
    if (!entry.save(m_result, query))
        return false;
    // Without a commit, true means only that the entry wrote its rows; with one, the commit must
    // succeed as well.
    return !commit || transaction.commit(m_result);
}

// Gives one "sequence|question" string per row, in sequence order, such as "1|101"; an entry
// without questions gives an empty list.
QStringList TestCourseEntry::questionRows(int entryNum) const
{
    return queryRows(database(), QStringLiteral("select QUESTION_SEQ_NUM, QUESTION_NUM from "
                                                "G_COURSE_ENTRY_QUESTION where COURSE_NUM = %1 "
                                                "and ENTRY_NUM = %2 order by 1")
                                     .arg(courseNum)
                                     .arg(entryNum));
}

// Returns null when the save fails, with the reason left in m_result, so callers must check the
// pointer before they use it.
std::unique_ptr<TCourseEntry> TestCourseEntry::storedLibraryDrill()
{
    auto entry = std::make_unique<TCourseEntry>();
    entry->COURSE_NUM = courseNum;
    entry->ENTRY_NUM = 1;
    // The type has to be set before drill() is used: a new entry is a display entry, and its
    // drill() is null.
    entry->setEntryType(LibraryDrillEntry);
    entry->isNew = true;
    entry->drill()->questionNums = fiveQuestions;
    if (!save(*entry))
        return nullptr;
    return entry;
}

void TestCourseEntry::newEntryAndDrillPart()
{
    const TCourseEntry entry;
    QCOMPARE(entry.entryType(), int(DisplayEntry));
    QVERIFY(!entry.drill());
    QCOMPARE(entry.WARNING_TIME_SECS, 60);
    QCOMPARE(entry.TEST_PASS_PERCENTAGE, 50);
    QCOMPARE(entry.TEST_MAX_ATTEMPTS, 2);
    QVERIFY(entry.ENTRY_TITLE_IS_AUTO);

    const TCourseEntryDrill drill;
    QCOMPARE(QList<int>({drill.PLAYS, drill.PLAYS_2, drill.QUESTIONS, drill.MARKS_PER_QUESTION,
                         drill.PERC_FORWARD, drill.PERC_BACKWARD}),
             QList<int>({1, 0, 1, 1, 80, 50}));
    QVERIFY(drill.CONTENT_QUESTIONS_RANDOM);
    QVERIFY(!drill.USE_ASSESSMENT_PERCENTAGES);
    QList<bool> actions;
    for (int result = 0; result < TCourseEntryDrill::resultCount; ++result) {
        for (int action = 0; action < TCourseEntryDrill::actionCount; ++action)
            actions << drill.action(result, action);
    }
    // The flags run result by result, with the action changing fastest. The sizes are compared
    // too, so adding a result or an action fails here until its defaults are listed.
    QCOMPARE(actions, QList<bool>({true, true, false, true, true, false, true, true, true}));
}

void TestCourseEntry::typeChangeKeepsTheDrillPart()
{
    TCourseEntry entry;
    entry.setEntryType(LevelDrillEntry);
    // Kept to compare addresses later; the entry remains the owner.
    TCourseEntryDrill *part = entry.drill();
    QVERIFY(part && part->isNew);
    part->QUESTIONS = 12;
    // Cleared so that the next type change can be seen to set it again.
    entry.modified = false;

    entry.setEntryType(LessonEntry);
    QVERIFY(!entry.drill());
    QVERIFY(entry.modified);
    entry.setEntryType(LevelDrillEntry);
    // The same address means the part was set aside while the entry was a lesson and not built
    // anew, so a user's settings, here 12 questions, outlive a change of type and back.
    QCOMPARE(entry.drill(), part);
    QVERIFY(!part->deleted);
    QCOMPARE(part->QUESTIONS, 12);

    TCourseEntry lesson;
    lesson.setEntryType(LessonEntry);
    lesson.setEntryType(LibraryDrillEntry);
    QVERIFY(lesson.drill());
    // This entry never had a part, so its first drill type gives it one with the defaults,
    // QUESTIONS being 1.
    QCOMPARE(lesson.drill()->QUESTIONS, 1);
    QVERIFY(lesson.usesLibraryQuestions());
    QVERIFY(!entry.usesLibraryQuestions());
    // For a level drill the answer depends on this share: false with the default, true with 20.
    entry.drill()->levelContentPercentage = 20;
    QVERIFY(entry.usesLibraryQuestions());
}

// Each failing row spoils one value of a drill that would otherwise pass, so the message can only
// come from that value. An empty expected text means the entry is accepted.
void TestCourseEntry::drillCheck_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("levelDefNum");
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<int>("forward");
    QTest::addColumn<int>("backward");
    QTest::addColumn<bool>("backwardRepeat");
    QTest::addColumn<bool>("requireQuestions");
    QTest::addColumn<QString>("expected");

    // 0 is a valid level number and -1 means none chosen, so the check must not treat 0 as unset.
    QTest::newRow("level 0 is a level") << 0 << 0 << 15 << 80 << 50 << true << true << "";
    QTest::newRow("level -1") << 0 << -1 << 15 << 80 << 50 << true << true
                              << "You must select a level for each drill entry!";
    QTest::newRow("no syllabus") << 0 << 3 << 0 << 80 << 50 << true << true
                                 << "You must select a syllabus for each drill entry!";
    // The backward percentage has to be strictly smaller: 50 against 80 passes, 60 against 60 does
    // not.
    QTest::newRow("equal percentages") << 0 << 3 << 15 << 60 << 60 << true << true
                                       << "Your backwards percentage must be smaller than your "
                                          "forward pecentage!";
    QTest::newRow("backward lessons alone") << 0 << 3 << 15 << 80 << 50 << false << true
                                            << "You have not enabled any backward actions!";
    // Level and syllabus are both 0 here, and a level drill would be refused for that syllabus; a
    // library drill is judged by its questions instead.
    QTest::newRow("library drill without questions")
        << 4 << 0 << 0 << 80 << 50 << true << true
        << "You must select one or more library questions!";
    QTest::newRow("questions not required") << 4 << 0 << 0 << 80 << 50 << true << false << "";
}

void TestCourseEntry::drillCheck()
{
    QFETCH(int, type);
    QFETCH(int, levelDefNum);
    QFETCH(int, syllabusNum);
    QFETCH(int, forward);
    QFETCH(int, backward);
    QFETCH(bool, backwardRepeat);
    QFETCH(bool, requireQuestions);
    QFETCH(QString, expected);

    TCourseEntry entry;
    entry.setEntryType(type);
    TCourseEntryDrill *part = entry.drill();
    part->LEVEL_DEF_NUM = levelDefNum;
    // Set by hand because no level is read here; for entries read by the list, syllabus and topic
    // come from the level's row.
    part->syllabusNum = syllabusNum;
    part->topicNum = 202;
    part->USE_ASSESSMENT_PERCENTAGES = true;
    part->PERC_FORWARD = forward;
    part->PERC_BACKWARD = backward;
    // Changes this one flag and leaves the other actions at their defaults.
    part->setAction(TCourseEntryDrill::Backward, TCourseEntryDrill::Repeat, backwardRepeat);
    QCOMPARE(entry.check(database(), requireQuestions), expected);
}

void TestCourseEntry::displayTextLength()
{
    // The limit comes from the database, so the text is built to fit it: exactly that many
    // characters pass, and one more is reported as 1 too many.
    const int limit = TCourseEntry::maxDisplayDescLength(database());
    QVERIFY(limit > 0);
    TCourseEntry entry;
    entry.ENTRY_NUM = 4;
    entry.DISPLAY_DESC = QString(limit, QLatin1Char('x'));
    QCOMPARE(entry.check(database(), true), QString());
    entry.DISPLAY_DESC += QLatin1Char('x');
    QCOMPARE(entry.check(database(), true),
             QStringLiteral("Entry number 4 display text is too long - you have 1 characters "
                            "too many."));
}

void TestCourseEntry::texts()
{
    QCOMPARE(TCourseEntry::typeName(4), QStringLiteral("Library Drill"));
    // Library Drill, 4, is the last type with a name; numbers outside the range give an empty
    // text, as endText() does for -1.
    QCOMPARE(TCourseEntry::typeName(5), QString());
    QCOMPARE(TCourseEntry::endText(3), QStringLiteral("Test expired"));
    QCOMPARE(TCourseEntry::endText(-1), QString());
}

// Question rows after a save of the stored drill with another list;
// "unchanged" keeps a row changed behind the record's back.
void TestCourseEntry::savedQuestionRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<QStringList>("expected");

    // The list equals the one already stored, so the save must leave the rows alone and 999
    // survives. Rewriting them would bring back "1|101".
    QTest::newRow("unchanged") << 4 << fiveQuestions
                               << QStringList({"1|999", "2|102", "3|103", "4|104", "5|105"});
    // Rows are numbered anew from 1 in list order, and the old rows 4 and 5 must go.
    QTest::newRow("five to three") << 4 << QList<int>({103, 101, 102})
                                   << QStringList({"1|103", "2|101", "3|102"});
    QTest::newRow("emptied") << 4 << QList<int>() << QStringList();
    // The part still holds five questions in memory, but a level drill with no library share
    // stores none of them.
    QTest::newRow("level drill") << 0 << fiveQuestions << QStringList();
}

void TestCourseEntry::savedQuestionRows()
{
    QFETCH(int, type);
    QFETCH(QList<int>, questions);
    QFETCH(QStringList, expected);

    std::unique_ptr<TCourseEntry> entry = storedLibraryDrill();
    QVERIFY2(entry, qPrintable(m_result.fullText()));
    QCOMPARE(questionRows(1).size(), 5);
    // Changes the row without the record knowing: it still takes question 1 to be 101.
    QCOMPARE(m_seed->exec(QStringLiteral("update G_COURSE_ENTRY_QUESTION set QUESTION_NUM = 999 "
                                         "where QUESTION_SEQ_NUM = 1")),
             QString());
    entry->setEntryType(type);
    // A plain assignment sets no flag, so the save has to notice the new list by itself;
    // savedQuestionNums holds the one last stored.
    entry->drill()->questionNums = questions;
    QVERIFY2(save(*entry), qPrintable(m_result.fullText()));
    QCOMPARE(questionRows(1), expected);
    QVERIFY(!entry->isDirty());
}

void TestCourseEntry::saveRetriedAfterRollbackWritesQuestions()
{
    TCourseEntry entry;
    entry.COURSE_NUM = courseNum;
    entry.ENTRY_NUM = 1;
    entry.setEntryType(LibraryDrillEntry);
    entry.isNew = true;
    entry.drill()->questionNums = {101, 102, 103};
    QVERIFY2(save(entry, false), qPrintable(m_result.fullText()));
    // The save reported success but was rolled back, so the entry must stay dirty. If it counted
    // as stored, the second save would write nothing and the questions would be lost.
    QVERIFY(entry.isDirty());
    QVERIFY(questionRows(1).isEmpty());

    QVERIFY2(save(entry), qPrintable(m_result.fullText()));
    QCOMPARE(questionRows(1), QStringList({"1|101", "2|102", "3|103"}));
    QCOMPARE(entry.drill()->savedQuestionNums, QList<int>({101, 102, 103}));
}

void TestCourseEntry::duplicateWritesAllItsRows()
{
    std::unique_ptr<TCourseEntry> entry = storedLibraryDrill();
    QVERIFY2(entry, qPrintable(m_result.fullText()));
    // Both flags get the opposite of what a duplicate should have, so the checks below show that
    // duplicate() resets them. The plain copy constructor keeps freshEntry as it is.
    entry->hasResults = true;
    entry->freshEntry = false;
    QVERIFY(!TCourseEntry(*entry).freshEntry);
    // The caller owns the returned entry.
    const std::unique_ptr<TCourseEntry> copy(TCourseEntry::duplicate(*entry, 2));
    QCOMPARE(copy->ENTRY_NUM, 2);
    QVERIFY(copy->isNew);
    QVERIFY(!copy->hasResults);
    QVERIFY(copy->freshEntry);
    // The drill and question rows are keyed by entry number, so the part has to move to number 2
    // along with its entry.
    QCOMPARE(copy->drill()->ENTRY_NUM, 2);
    QVERIFY(copy->drill() != entry->drill());
    QVERIFY2(save(*copy), qPrintable(m_result.fullText()));
    // The copy must not take over the belief that its questions are already stored, or it would
    // write no question rows.
    QCOMPARE(questionRows(2), questionRows(1));
    QCOMPARE(queryColumn(database(), QStringLiteral("select count(*) from G_COURSE_ENTRY_DRILL "
                                                    "where ENTRY_NUM = 2")),
             QStringList{"1"});
}

void TestCourseEntry::leavingTheDrillTypesRemovesTheDrillRows()
{
    std::unique_ptr<TCourseEntry> entry = storedLibraryDrill();
    QVERIFY2(entry, qPrintable(m_result.fullText()));
    entry->setEntryType(DisplayEntry);
    QVERIFY2(save(*entry), qPrintable(m_result.fullText()));
    QVERIFY(questionRows(1).isEmpty());
    // Counts the whole table, which works because the only drill row here is the one stored above.
    const QString drillRows = QStringLiteral("select count(*) from G_COURSE_ENTRY_DRILL");
    QCOMPARE(queryColumn(database(), drillRows), QStringList{"0"});

    // Back to a drill: the part, kept in memory, is inserted again whole.
    entry->setEntryType(LibraryDrillEntry);
    QVERIFY(entry->isDirty());
    QVERIFY2(save(*entry), qPrintable(m_result.fullText()));
    QCOMPARE(queryColumn(database(), drillRows), QStringList{"1"});
    // The list was not set again, so deleting the rows must also have made the part forget that
    // its questions were stored.
    QCOMPARE(questionRows(1).size(), 5);
}

void TestCourseEntry::nullColumns()
{
    TCourseEntry entry;
    entry.COURSE_NUM = courseNum;
    entry.ENTRY_NUM = 3;
    entry.isNew = true;
    // Set on a level drill on purpose: the entry type decides which number is written, so
    // LESSON_NUM must be stored as null while the value stays in memory.
    entry.LESSON_NUM = 20101; // a lesson of the seed
    entry.setEntryType(LevelDrillEntry);
    QVERIFY2(save(entry), qPrintable(m_result.fullText()));
    // Each null is turned into 1, so the first three ones mean null; the last is the plain value
    // of PERC_RESET_QUESTIONS.
    QCOMPARE(queryRows(database(), QStringLiteral("select iif(e.LESSON_NUM is null, 1, 0), "
                                                  "iif(e.TEST_NUM is null, 1, 0), "
                                                  "iif(d.LEVEL_DEF_NUM is null, 1, 0), "
                                                  "d.PERC_RESET_QUESTIONS from G_COURSE_ENTRY e "
                                                  "join G_COURSE_ENTRY_DRILL d on d.COURSE_NUM = "
                                                  "e.COURSE_NUM and d.ENTRY_NUM = e.ENTRY_NUM")),
             QStringList{"1|1|1|1"});
    // Nothing sets the lesson again; the number kept in memory is written once the type calls for
    // it.
    entry.setEntryType(LessonEntry);
    QVERIFY2(save(entry), qPrintable(m_result.fullText()));
    QCOMPARE(queryColumn(database(), QStringLiteral("select LESSON_NUM from G_COURSE_ENTRY "
                                                    "where COURSE_NUM = %1")
                                         .arg(entry.COURSE_NUM)),
             QStringList{"20101"});
    // A lesson entry whose lesson is not chosen yet names none.
    entry.LESSON_NUM = 0;
    // Assigning LESSON_NUM marks nothing, so the flag is set by hand to have the entry written.
    entry.modified = true;
    QVERIFY2(save(entry), qPrintable(m_result.fullText()));
    // Tells null from zero: null reads as -1, while a stored 0 would read as 0.
    QCOMPARE(queryColumn(database(), QStringLiteral("select coalesce(LESSON_NUM, -1) from "
                                                    "G_COURSE_ENTRY where COURSE_NUM = %1")
                                         .arg(entry.COURSE_NUM)),
             QStringList{"-1"});
}

// Q_OBJECT is used in a source file here, so the generated moc code has to be included after the
// class.
KORVEL_TEST_GUILESS_MAIN(TestCourseEntry)
#include "tst_courseentry.moc"
