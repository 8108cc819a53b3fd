/*
 * Checks how the entries of a course are read into one list, with their drill parts, library
 * questions, result marks and totals. For each slot, init() builds a new database, drops four
 * foreign keys and writes five entries of course 7, some of them pointing at rows that do not
 * exist. A slot may add rows of its own with addRows(), and must do so before read(). The library
 * questions live outside the database in a shared list, filled once for the whole run.
 */
#include "core/base/taskresult.h"
#include "data/content/contentquestionlist.h"
#include "data/courses/courseentrylist.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

class TestCourseEntryList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void courseWithoutEntries();
    void readsEntriesWithTheirDrillParts();
    void readsOnlyTheLibraryQuestionsOfDrills();
    void entriesWithResults();
    void totalsAndLookUps();

private:
    QSqlDatabase database() const { return m_seed->database(); }
    bool read(TCourseEntryList &list, int course);
    // A failing statement ends only this helper; the slot is recorded as failed, but its code
    // after the call still runs.
    void addRows(const QStringList &statements);

    std::unique_ptr<SeedDatabase> m_seed;
    TTaskResult m_result;
    // The lowest-numbered level of the seed that has a syllabus, looked up in init() so that no
    // level number is fixed here.
    int m_levelDefNum = 0;
    // That level's syllabus and topic as one "syllabus|topic" text, ready to compare.
    QString m_levelSyllabusTopic;
};

namespace {

const int courseNum = 7;

} // namespace

void TestCourseEntryList::initTestCase()
{
    // Runs before the first init(), when there is no database yet. 999 is left out so that a
    // stored row can name a question the library does not have.
    for (int questionNum : {101, 102, 103})
        TContentQuestionList::library()->append(new TContentQuestion(questionNum));
}

void TestCourseEntryList::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_result.clear();
    const QStringList level = queryRows(database(), QStringLiteral("select first 1 LEVEL_DEF_NUM, "
                                                                   "SYLLABUS_NUM, TOPIC_NUM from "
                                                                   "G_LEVEL where SYLLABUS_NUM is "
                                                                   "not null order by 1"));
    QCOMPARE(level.size(), 1);
    // A row such as "12|15|202" splits into level 12 and the rest, "15|202".
    m_levelDefNum = level.first().section(QLatin1Char('|'), 0, 0).toInt();
    m_levelSyllabusTopic = level.first().section(QLatin1Char('|'), 1);
    // The reader keeps its footing on the rows a school held before the
    // keys refused them: questions of an entry that is gone or of a
    // question the library lacks, a lesson and a level that are gone.
    addRows({"alter table G_COURSE_ENTRY_QUESTION drop constraint FK_G_COURSE_ENTRY_QUEST_ENTRY",
             "alter table G_COURSE_ENTRY_QUESTION drop constraint FK_G_COURSE_ENTRY_QUEST_QUEST",
             "alter table G_COURSE_ENTRY drop constraint FK_G_COURSE_ENTRY_LESSON",
             "alter table G_COURSE_ENTRY_DRILL drop constraint FK_G_COURSE_ENTRY_DRILL_LEVEL",
             "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (7, 0, "
             "1, 'Warm-up')",
             "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (40, 1, "
             "1, 'Unit test')"});
    // Written out of order: a lesson, a level drill, a library drill, a
    // level drill without its drill row and one whose level is gone.
    addRows({"insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, "
             "LESSON_NUM, TIME_LIMIT_SECS) values (7, 3, 1, 'Listen', 5, 60)",
             QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                            "ENTRY_TITLE, TIME_LIMIT_SECS) values (7, 1, 0, 'Intervals', -1)"),
             QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, "
                            "MARKS_PER_QUESTION, LEVEL_DEF_NUM) values (7, 1, 10, 2, %1)")
                 .arg(m_levelDefNum),
             "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, "
             "TIME_LIMIT_SECS) values (7, 2, 4, 'Library', 30)",
             "insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) values (7, 2, 3)",
             "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) values (7, 5, 0)",
             "insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) "
             "values (7, 5, 424242)",
             "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) values (7, 4, 0)"});
}

void TestCourseEntryList::cleanup()
{
    m_seed.reset();
}

bool TestCourseEntryList::read(TCourseEntryList &list, int course)
{
    TSqlQuery query(database());
    return list.read(m_result, query, course, true);
}

void TestCourseEntryList::addRows(const QStringList &statements)
{
    for (const QString &sql : statements)
        QCOMPARE(m_seed->exec(sql), QString());
}

void TestCourseEntryList::courseWithoutEntries()
{
    TCourseEntryList list;
    // A new list owns nothing; reading makes it the owner, even when it finds no entries.
    QVERIFY(!list.owns());
    QVERIFY2(read(list, 8), qPrintable(m_result.fullText()));
    QVERIFY(list.isEmpty());
    // Tells a course that was read and is empty from one that was never read.
    QVERIFY(list.isLoaded());
    QVERIFY(list.owns());
}

void TestCourseEntryList::readsEntriesWithTheirDrillParts()
{
    TCourseEntryList list;
    QVERIFY2(read(list, courseNum), qPrintable(m_result.fullText()));
    // Entry 4 has no drill row and entry 5 no level, yet both must be in the list: a lookup that
    // finds nothing may not drop the entry.
    QCOMPARE(list.size(), 5);
    QList<int> numbers;
    QList<int> types;
    for (const TCourseEntry *entry : list) {
        numbers << entry->ENTRY_NUM;
        types << entry->entryType();
        QCOMPARE(entry->COURSE_NUM, courseNum);
        QCOMPARE(entry->ENTRY_TITLE, entry->storedTitle);
        // Setting a type marks an entry as modified elsewhere, so the reader has to leave the
        // entries clean, or each one would look edited after loading.
        QVERIFY(!entry->isDirty());
    }
    // The rows were inserted as 3, 1, 2, 5, 4, so this order comes from the reader.
    QCOMPARE(numbers, QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(types, QList<int>({0, 4, 1, 0, 0}));
    QCOMPARE(list.at(0)->ENTRY_TITLE, QStringLiteral("Intervals"));

    const TCourseEntryDrill *levelDrill = list.at(0)->drill();
    QCOMPARE(levelDrill->LEVEL_DEF_NUM, m_levelDefNum);
    // The drill row holds only the level number; syllabus and topic are taken from the level
    // itself.
    QCOMPARE(QStringLiteral("%1|%2").arg(levelDrill->syllabusNum).arg(levelDrill->topicNum),
             m_levelSyllabusTopic);
    QVERIFY(!list.at(2)->drill());
    // The number is kept as stored, whether or not such a lesson exists.
    QCOMPARE(list.at(2)->LESSON_NUM, 5);

    // Without its drill row the part reads the empty columns, not defaults.
    const TCourseEntryDrill *withoutRow = list.at(3)->drill();
    QVERIFY(withoutRow);
    // A newly made part would have 1, 80 and 50 here, and seven of its action flags on.
    QCOMPARE(QList<int>({withoutRow->QUESTIONS, withoutRow->PERC_FORWARD,
                         withoutRow->PERC_BACKWARD}),
             QList<int>({0, 0, 0}));
    for (int result = 0; result < TCourseEntryDrill::resultCount; ++result) {
        for (int action = 0; action < TCourseEntryDrill::actionCount; ++action)
            QVERIFY(!withoutRow->action(result, action));
    }
    const TCourseEntryDrill *levelGone = list.at(4)->drill();
    QCOMPARE(levelGone->syllabusNum, 0);
    QCOMPARE(levelGone->topicNum, 0);
    // The level number 424242 passes as a chosen level; the entry is refused because no syllabus
    // could be found for it.
    QCOMPARE(list.at(4)->check(database(), true),
             QStringLiteral("You must select a syllabus for each drill entry!"));
}

void TestCourseEntryList::readsOnlyTheLibraryQuestionsOfDrills()
{
    // The values are course, entry, sequence and question, in table order. By sequence entry 2
    // holds 103, 999 and 101; the other two rows belong to a lesson and to an entry that does not
    // exist.
    addRows({"insert into G_COURSE_ENTRY_QUESTION values (7, 2, 2, 999)",
             "insert into G_COURSE_ENTRY_QUESTION values (7, 2, 3, 101)",
             "insert into G_COURSE_ENTRY_QUESTION values (7, 2, 1, 103)",
             "insert into G_COURSE_ENTRY_QUESTION values (7, 3, 1, 102)",
             "insert into G_COURSE_ENTRY_QUESTION values (7, 9, 1, 102)"});
    TCourseEntryList list;
    QVERIFY2(read(list, courseNum), qPrintable(m_result.fullText()));
    const TCourseEntryDrill *library = list.at(1)->drill();
    // Sequence order with 999 dropped, since the library list does not hold it.
    QCOMPARE(library->questionNums, QList<int>({103, 101}));
    // The saved list is the reduced one too. If it still held 999, the two lists would differ and
    // the entry would be dirty as soon as it was read.
    QCOMPARE(library->savedQuestionNums, library->questionNums);
    QVERIFY(list.at(0)->drill()->questionNums.isEmpty());
    QVERIFY(list.hasSelectedQuestions());
    QVERIFY(!list.at(1)->isDirty());
}

void TestCourseEntryList::entriesWithResults()
{
    const QString user = QStringLiteral("1000001");
    addRows({QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'pat')")
                 .arg(user),
             QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                            "values (1, %1, 7)")
                 .arg(user),
             QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, "
                            "TEST_NUM) values (2, %1, 7, 40)")
                 .arg(user)});
    // Pairs of course user and entry. Only (1, 1) should leave a mark: entry 3 is a lesson, and
    // course user 2 carries a TEST_NUM.
    for (const auto &userAndEntry : {qMakePair(1, 1), qMakePair(1, 3), qMakePair(2, 2)})
        addRows({QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, "
                                "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM) values (%1, "
                                "1, %2, 1)")
                     .arg(userAndEntry.first)
                     .arg(userAndEntry.second)});

    TCourseEntryList list;
    QVERIFY2(read(list, courseNum), qPrintable(m_result.fullText()));
    // A mark with no result row behind it, to show which call below clears the marks.
    list.at(4)->hasResults = true;
    TSqlQuery query(database());
    // With 2 as the last argument the call succeeds and leaves the marks as they are; with 0 it
    // sets them anew, and the one made by hand goes.
    QVERIFY(list.readEntriesWithResults(m_result, query, courseNum, 2));
    QVERIFY(list.at(4)->hasResults);
    QVERIFY2(list.readEntriesWithResults(m_result, query, courseNum, 0),
             qPrintable(m_result.fullText()));
    QList<bool> marks;
    for (const TCourseEntry *entry : list)
        marks << entry->hasResults;
    // The lesson's result and the course test's row do not count.
    QCOMPARE(marks, QList<bool>({true, false, false, false, false}));
    QVERIFY(list.hasResults());
}

void TestCourseEntryList::totalsAndLookUps()
{
    TCourseEntryList list;
    QVERIFY2(read(list, courseNum), qPrintable(m_result.fullText()));
    // 30 of the library drill and 60 of the lesson. The -1 of entry 1 is not added, or the sum
    // would be 89.
    QCOMPARE(list.totalTimeLimit(), 90);
    // 10 questions of 2 marks, 3 of 1, the column defaults of entry 5 (one
    // question of 1 mark); the drill part without a row counts nothing.
    QCOMPARE(list.totalMarks(), 24);
    // Gives the number 2 to two entries, at positions 1 and 4; the look-up returns the first.
    list.at(4)->ENTRY_NUM = 2;
    QCOMPARE(list.indexOfEntry(2), 1);
    QCOMPARE(list.indexOfEntry(6), -1);
    list.clear();
    // Clearing takes the entries out but does not turn the list back into an unread one.
    QVERIFY(list.isLoaded());
}

KORVEL_TEST_GUILESS_MAIN(TestCourseEntryList)
#include "tst_courseentrylist.moc"
