/*
 * Checks single levels and lists of levels against a database that init builds anew for each test
 * function and data row, so a test may change rows freely. Tests of stored levels first call
 * addSyllabusLevels, run one operation of TLevel or TLevelList and then look at the outcome
 * through plain SQL or a second read. The tests of practice order, deletion and names work on
 * lists built in memory with levelOf. Numbers and positions are kept apart throughout: a level
 * number identifies a level, a sequence number orders it within its topic.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/level.h"
#include "data/topics/levellist.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

// The SQL in addSyllabusLevels repeats this number as a literal, so a change here has to be made
// there as well.
const int intervalTopic = 201;
// Also serves as the lower bound for newly drawn level numbers in the tests below. The SQL of
// addSyllabusLevels, sequence and readSyllabus spells it out again.
const int schoolSyllabus = 1000000;

// Builds a level on the heap with the fields the list functions look at, without a database. The
// tests hand the pointer straight to a list.
TLevel *levelOf(int levelDefNum, int levelSeqNum, const QString &name, bool testOnly = false)
{
    auto *level = new TLevel;
    level->levelDefNum = levelDefNum;
    level->levelSeqNum = levelSeqNum;
    level->topicNum = intervalTopic;
    level->levelName = name;
    level->testOnly = testOnly;
    return level;
}

} // namespace

// Level rows and level lists, and the procedures that copy and reorder
// levels, on a copy of the seed.
class TestLevel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function, and around every row of those
    // that have data.
    void init();
    void cleanup();

    void check_data();
    void check();
    void unknownDescriptionLengthIsNoLimit();
    void savesAndReadsBack_data();
    void savesAndReadsBack();
    void missingLevel();
    void copyLevel();
    void copyLevelToSyllabus();
    void move_data();
    void move();
    void readSyllabus();
    void practiceSequence_data();
    void practiceSequence();
    void markDeleted();
    void names();

private:
    // Three levels of the interval topic in the school's syllabus at
    // positions 1, 2 and 5, with settings of their own under 1000011.
    void addSyllabusLevels();
    QStringList sequence();

    // Lives from init to cleanup, so it can be used in the test functions but not in the data
    // functions, which run before init.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevel::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    // A failure here makes Qt Test skip the test function, so the tests need not check the seed
    // again.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The school's two syllabi and the library question a level asks.
    for (const QString &sql :
         {QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) values (%1, "
                         "'Brass')")
              .arg(schoolSyllabus),
          QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) values (%1, "
                         "'Strings')")
              .arg(schoolSyllabus + 1),
          QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM) values (77)")})
        QCOMPARE(m_seed->exec(sql), QString());
}

void TestLevel::cleanup()
{
    // Runs after a failed test as well. The test's own copies of the connection have gone out of
    // scope by then, so nothing still uses the database when it is dropped.
    m_seed.reset();
}

void TestLevel::addSyllabusLevels()
{
    // The levels go in before the settings that refer to them. The gap between positions 2 and 5
    // is there for the move tests, and 1000011 is the one level with settings, which makes it the
    // source for the copy tests.
    for (const QString &sql :
         {QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                         "LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC, USE_CONTENT_PERCENTAGE) values "
                         "(1000011, 1000000, 201, 1, 'Thirds', 'Major and minor thirds', 20)"),
          QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                         "LEVEL_SEQ_NUM, LEVEL_NAME) values (1000012, 1000000, 201, 2, 'Fifths')"),
          QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                         "LEVEL_SEQ_NUM, LEVEL_NAME) values (1000015, 1000000, 201, 5, 'Octave')"),
          QStringLiteral("insert into V_INTCOM (LEVEL_DEF_NUM, STARTNOTE_SAME, STARTNOTE_INTERVAL, "
                         "EITHERUPDOWN) values (1000011, 1, 4, 0)"),
          QStringLiteral("insert into L_INTERVAL values (1000011, 1, 3)"),
          QStringLiteral("insert into L_INTERVAL values (1000011, 1, 4)"),
          QStringLiteral("insert into L_CONTENT_QUESTION values (1000011, 1, 77)")})
        QCOMPARE(m_seed->exec(sql), QString());
}

QStringList TestLevel::sequence()
{
    // Each row comes back as one string with its columns joined by a bar, such as "1|Thirds". The
    // order is by position, so a swap of two levels shows as a swap of their names.
    return queryRows(m_seed->database(),
                     QStringLiteral("select LEVEL_SEQ_NUM, LEVEL_NAME from G_LEVEL where "
                                    "SYLLABUS_NUM = 1000000 order by LEVEL_SEQ_NUM"));
}

void TestLevel::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("descLength");
    QTest::addColumn<QString>("expected");
    // Has to match the length that the seed's schema gives the description: 500 characters pass
    // and 501 are reported as 1 too many.
    const int limit = 500;
    // The name consists of a space and a tab, so a test for an empty string alone would let it
    // through.
    QTest::newRow("blank name") << " \t" << 0 << "Each level must have a name!";
    QTest::newRow("description at the limit") << "Thirds" << limit << "";
    QTest::newRow("one character over")
        << "Thirds" << limit + 1
        << "Your level description is too long - you have 1 characters too many.";
}

void TestLevel::check()
{
    QFETCH(QString, name);
    QFETCH(int, descLength);
    QFETCH(QString, expected);
    TLevel level;
    level.levelName = name;
    // The rows give just a length, and the text is made here, so the limit can be tested without
    // long literals.
    level.levelDesc = QString(descLength, QLatin1Char('x'));
    QCOMPARE(level.check(m_seed->database()), expected);
}

// A database whose schema gives no length for the description limits
// nothing.
void TestLevel::unknownDescriptionLengthIsNoLimit()
{
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    // Zero stands for an unknown length and not for a limit of zero. The 22 characters of the
    // description below would otherwise be refused.
    QCOMPARE(TLevel::maxDescLength(empty.database()), 0);
    TLevel level;
    level.levelName = QStringLiteral("Thirds");
    level.levelDesc = QStringLiteral("Major and minor thirds");
    QCOMPARE(level.check(empty.database()), QString());
}

void TestLevel::savesAndReadsBack_data()
{
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<QString>("storedName");
    // Two flags, 1 for null and 0 for a value: first the syllabus column, then the user column.
    QTest::addColumn<QString>("nulls");
    // A syllabus number of 0 is stored as null, and the read turns the null back into 0.
    QTest::newRow("no syllabus") << 0 << "Stored" << "1|1";
    // Outside the school's own syllabi the row keeps levelNameStored, so the name on show does not
    // replace the stored one. The school's syllabus in the next row takes levelName instead.
    QTest::newRow("built-in syllabus") << 15 << "Stored" << "0|1";
    QTest::newRow("school's syllabus") << schoolSyllabus << "Shown" << "0|1";
}

void TestLevel::savesAndReadsBack()
{
    QFETCH(int, syllabusNum);
    QFETCH(QString, storedName);
    QFETCH(QString, nulls);
    const QSqlDatabase db = m_seed->database();
    TTaskResult result;
    TLevel level;
    QCOMPARE(level.levelDefNum, -1);
    level.levelDefNum = TLevel::newLevelNumber(result, db);
    // A new number must lie in the range from 1000000 up, which also sorts out a failure value
    // such as -1.
    QVERIFY2(level.levelDefNum >= schoolSyllabus, qPrintable(result.fullText()));
    level.isNew = true;
    level.syllabusNum = syllabusNum;
    level.topicNum = intervalTopic;
    level.levelSeqNum = 3;
    // The two names differ on purpose, so that the read tells which of them was written.
    level.levelName = QStringLiteral("Shown");
    level.levelNameStored = QStringLiteral("Stored");
    level.testOnly = true;
    level.useContentPercentage = 40;
    TSqlQuery query(db);
    QVERIFY2(level.save(result, query), qPrintable(result.fullText()));
    // The columns are checked by SQL, since the read gives 0 for a missing syllabus and would hide
    // whether the row holds null or 0.
    QCOMPARE(queryRows(db, QStringLiteral("select iif(SYLLABUS_NUM is null, 1, 0), "
                                          "iif(USER_NUM is null, 1, 0) from G_LEVEL "
                                          "where LEVEL_DEF_NUM = %1")
                               .arg(level.levelDefNum)),
             QStringList({nulls}));

    TLevel read;
    QVERIFY2(read.read(result, db, level.levelDefNum, false), qPrintable(result.fullText()));
    QCOMPARE(read.levelName, storedName);
    // After a read both name fields hold the stored text, whichever of them the save used.
    QCOMPARE(read.levelNameStored, storedName);
    QCOMPARE(read.levelDesc, QString());
    QCOMPARE(read.syllabusNum, syllabusNum);
    QCOMPARE(read.levelSeqNum, 3);
    QVERIFY(read.testOnly);
    QVERIFY(!read.isDeprecated);
    QCOMPARE(read.useContentPercentage, 40);
}

void TestLevel::missingLevel()
{
    TTaskResult result;
    TLevel level;
    QVERIFY(!level.read(result, m_seed->database(), 4711, false));
    // A level that is not there is reported as a general error that names the number, although the
    // query itself ran.
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("Level 4711 not on file"));
}

// The copy has the source's row at the new position and its settings in
// the level table, the detail tables and the library questions.
void TestLevel::copyLevel()
{
    addSyllabusLevels();
    const QSqlDatabase db = m_seed->database();
    TTaskResult result;
    // Position 6 is free, the last level being at 5. The copy is given its place by the caller and
    // does not look for one.
    const int copy = TLevel::copyLevel(result, 1000011, 6, db);
    QVERIFY2(copy >= schoolSyllabus, qPrintable(result.fullText()));
    // Collects the copy from four tables in one row. The inner select orders the intervals so that
    // the list reads 3,4 reliably, and the join yields no row at all if the settings in V_INTCOM
    // were not copied.
    const QString rows = QStringLiteral(
        "select l.SYLLABUS_NUM, l.TOPIC_NUM, l.LEVEL_SEQ_NUM, l.LEVEL_NAME, l.LEVEL_DESC, "
        "l.USE_CONTENT_PERCENTAGE, v.STARTNOTE_INTERVAL, "
        "(select list(INTERVAL_NUM) from (select INTERVAL_NUM from L_INTERVAL i where "
        "i.LEVEL_DEF_NUM = l.LEVEL_DEF_NUM order by INTERVAL_NUM)), "
        "(select list(QUESTION_NUM) from L_CONTENT_QUESTION q where q.LEVEL_DEF_NUM = "
        "l.LEVEL_DEF_NUM) from G_LEVEL l join V_INTCOM v on v.LEVEL_DEF_NUM = l.LEVEL_DEF_NUM "
        "where l.LEVEL_DEF_NUM = %1");
    QCOMPARE(queryRows(db, rows.arg(copy)),
             QStringList({"1000000|201|6|Thirds|Major and minor thirds|20|4|3,4|77"}));

    // A source that does not exist gives -1 and a database error, unlike read, which reports a
    // general error for the same number.
    QCOMPARE(TLevel::copyLevel(result, 4711, 7, db), -1);
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
}

void TestLevel::copyLevelToSyllabus()
{
    addSyllabusLevels();
    const QSqlDatabase db = m_seed->database();
    TTaskResult result;
    // The target is the second syllabus from init, which has no levels of its own yet, so the copy
    // can take position 1 and must be the only level found there.
    const int copy = TLevel::copyLevelToSyllabus(result, 1000011, 1, schoolSyllabus + 1,
                                                 QStringLiteral("Thirds (copy)"), db);
    QVERIFY2(copy >= schoolSyllabus, qPrintable(result.fullText()));
    TLevelList copied;
    QVERIFY(copied.readSyllabus(result, db, schoolSyllabus + 1, false));
    QCOMPARE(copied.count(), 1);
    QCOMPARE(copied.at(0)->levelDefNum, copy);
    QCOMPARE(copied.at(0)->levelName, QStringLiteral("Thirds (copy)"));
    QCOMPARE(copied.at(0)->levelSeqNum, 1);
    // The source has two intervals, 3 and 4, so two detail rows must have followed the level into
    // the other syllabus.
    QCOMPARE(queryRows(db, QStringLiteral("select count(*) from L_INTERVAL where "
                                          "LEVEL_DEF_NUM = %1").arg(copy)),
             QStringList({"2"}));
}

void TestLevel::move_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("levelSeqNum");
    QTest::addColumn<QStringList>("expected");
    const QStringList unchanged = {"1|Thirds", "2|Fifths", "5|Octave"};
    // A move swaps the positions of two neighbours and closes no gap: Octave goes from 5 to 2 and
    // Fifths from 2 to 5.
    QTest::newRow("up over the gap") << true << 5 << QStringList({"1|Thirds", "2|Octave", "5|Fifths"});
    QTest::newRow("down") << false << 1 << QStringList({"1|Fifths", "2|Thirds", "5|Octave"});
    QTest::newRow("down over the gap") << false << 2 << QStringList({"1|Thirds", "2|Octave", "5|Fifths"});
    // The last three rows have no neighbour in that direction or no level at the position. The
    // order stays as it is.
    QTest::newRow("up at the first") << true << 1 << unchanged;
    QTest::newRow("down at the last") << false << 5 << unchanged;
    QTest::newRow("no level there") << true << 3 << unchanged;
}

void TestLevel::move()
{
    QFETCH(bool, up);
    QFETCH(int, levelSeqNum);
    QFETCH(QStringList, expected);
    addSyllabusLevels();
    const QSqlDatabase db = m_seed->database();
    TTaskResult result;
    const bool moved = up ? TLevel::moveUp(result, schoolSyllabus, intervalTopic, levelSeqNum, db)
                          : TLevel::moveDown(result, schoolSyllabus, intervalTopic, levelSeqNum, db);
    // Success is expected in all rows, so a move with nothing to do counts as done and not as an
    // error.
    QVERIFY2(moved, qPrintable(result.fullText()));
    QCOMPARE(sequence(), expected);
}

void TestLevel::readSyllabus()
{
    addSyllabusLevels();
    // A level of another topic at position 1. Sorted by position alone it would come before
    // Fifths, so its place at the end shows that the topic is ordered first.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, "
                                         "TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values "
                                         "(1000020, 1000000, 202, 1, 'Seconds')")),
             QString());
    TLevelList list;
    TTaskResult result;
    QVERIFY2(list.readSyllabus(result, m_seed->database(), schoolSyllabus, false),
             qPrintable(result.fullText()));
    QStringList names;
    for (const TLevel *level : list)
        names << QStringLiteral("%1 %2").arg(level->topicNum).arg(level->levelName);
    QCOMPARE(names, QStringList({"201 Thirds", "201 Fifths", "201 Octave", "202 Seconds"}));
    // The highest position over the whole list, taken from Octave in topic 201, not from the last
    // entry, which is at 1.
    QCOMPARE(list.maxSeqNum(), 5);

    // The copy is deep: it owns new level objects at other addresses, with the contents carried
    // over, so the two lists can be changed and destroyed independently.
    const TLevelList copy(list);
    QVERIFY(copy.owns());
    QCOMPARE(copy.count(), 4);
    QVERIFY(copy.at(0) != list.at(0));
    QCOMPARE(copy.at(0)->levelDesc, QStringLiteral("Major and minor thirds"));
}

void TestLevel::practiceSequence_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("select");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<int>("index");
    // The result starts at level 2 and leaves out 3, which is for tests only. Level 4 is then the
    // second entry, hence index 1.
    QTest::newRow("from the second") << 2 << 4 << QList<int>({2, 4}) << 1;
    // A start that is not in the list falls back to the whole sequence, {1, 2, 4}, where level 4
    // has index 2.
    QTest::newRow("unknown start") << 99 << 4 << QList<int>({1, 2, 4}) << 2;
    // A selection that is not in the result gives index 0, the first level, and not -1. The
    // test-only level in the next row is treated the same way.
    QTest::newRow("selected not in it") << 2 << 1 << QList<int>({2, 4}) << 0;
    QTest::newRow("test-only selected") << 1 << 3 << QList<int>({1, 2, 4}) << 0;
}

void TestLevel::practiceSequence()
{
    QFETCH(int, from);
    QFETCH(int, select);
    QFETCH(QList<int>, levels);
    QFETCH(int, index);
    TLevelList list;
    // Numbers and positions are the same in this list, so the rows can be read either way.
    list.append(levelOf(1, 1, QStringLiteral("One")));
    list.append(levelOf(2, 2, QStringLiteral("Two")));
    list.append(levelOf(3, 3, QStringLiteral("Test"), true));
    list.append(levelOf(4, 4, QStringLiteral("Four")));
    TLevelList out;
    QCOMPARE(list.levelsFrom(out, from, select), index);
    // The result refers to the levels of the first list without owning them. If it owned them too,
    // they would be deleted twice.
    QVERIFY(!out.owns());
    QList<int> numbers;
    for (const TLevel *level : out)
        numbers << level->levelDefNum;
    QCOMPARE(numbers, levels);
}

void TestLevel::markDeleted()
{
    TLevelList list;
    for (int i = 1; i <= 3; ++i)
        list.append(levelOf(i, i, QString::number(i)));
    // The level stays in the list with its flag set, and those behind it move up: positions 2 and
    // 3 become 1 and 2.
    list.markDeleted(0);
    QVERIFY(list.at(0)->deleted);
    QCOMPARE(list.at(1)->levelSeqNum, 1);
    QCOMPARE(list.at(2)->levelSeqNum, 2);
    // The new position alone does not mark a level as modified.
    QVERIFY(!list.at(1)->modified);
    // Nothing follows the last level, so the position of the one before it stays at 1.
    list.markDeleted(2);
    QCOMPARE(list.at(1)->levelSeqNum, 1);
    // An index of 3 is past the end of three levels and is ignored.
    list.markDeleted(3);
    QCOMPARE(list.count(), 3);
}

void TestLevel::names()
{
    TLevelList list;
    list.append(levelOf(1, 1, QStringLiteral("Thirds")));
    list.append(levelOf(2, 2, QStringLiteral("thirds")));
    list.append(levelOf(3, 3, QStringLiteral("Fifths")));
    // Names are compared without regard to case, so "Thirds" and "thirds" clash. The result is the
    // index of the other level, or -1 if there is none.
    QCOMPARE(list.findDuplicateName(0), 1);
    QCOMPARE(list.findDuplicateName(2), -1);
    QCOMPARE(list.indexOfName(QStringLiteral("THIRDS")), 0);
    // Returns the level number 3, not the index 2, and looks within the given topic only, as the
    // next line shows.
    QCOMPARE(list.findLevelNum(intervalTopic, QStringLiteral("fifths")), 3);
    QCOMPARE(list.findLevelNum(202, QStringLiteral("fifths")), -1);
    // A deleted level no longer blocks its name, so the clash found above is gone.
    list.at(1)->deleted = true;
    QCOMPARE(list.findDuplicateName(0), -1);
    list.at(0)->deleted = true;
    QCOMPARE(list.indexOfName(QStringLiteral("Thirds")), -1);
    // This lookup still finds a deleted level, whereas indexOfName passes over it.
    QCOMPARE(list.findLevelNum(intervalTopic, QStringLiteral("Thirds")), 1);
    QCOMPARE(list.find(3)->levelName, QStringLiteral("Fifths"));
    // find goes by level number and gives a null pointer for one that is not in the list.
    QVERIFY(!list.find(9));
}

KORVEL_TEST_GUILESS_MAIN(TestLevel)
#include "tst_level.moc"
