/*
 * Builds syllabus objects in memory, checks or saves them, and reads the stored rows back with
 * plain SQL, so that a test compares what reached the database with what the object holds. init()
 * opens a new database for each test and cleanup() drops it, so rows written by one test never
 * reach the next. Where a save runs inside a TDbTransaction it counts only after commit(); one
 * test lets the transaction end without it and expects the object to be as unsaved as before. The
 * last test uses no rows and works on the topics of the two globals below.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/topics/level.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QTest>

#include <memory>

// A syllabus record on a copy of the seed: its validation, how its save
// writes the drill options before the row, which texts it stores, and its
// per-topic level lists.
class TestSyllabus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void check_data();
    void check();
    void unknownColumnLengthIsNoLimit();
    void newSyllabusWritesItsOptionsFirst();
    void longNameKeepsItsStartAsTheSortKey();
    void rolledBackSaveWritesEverythingNextTime();
    void storedTexts_data();
    void storedTexts();
    void topicLists();

private:
    QStringList syllabusRow(int syllabusNum) const;

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// topicLists() can get level lists for 202 and 211 because of these two globals; it uses 999 as a
// number without a topic.
TTestGlobal<SampleTopic> intervalRecognition(__FILE__, 202, "V_INTREC");
TTestGlobal<SampleTopic> chordRecognition(__FILE__, 211, "V_CHOREC");

TLevel *levelOf(int levelDefNum, int topicNum)
{
    auto *level = new TLevel;
    level->levelDefNum = levelDefNum;
    level->topicNum = topicNum;
    return level;
}

} // namespace

void TestSyllabus::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    // When a check fails in init(), QTest skips the test function itself, so the tests can use
    // m_seed without testing it for null.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestSyllabus::cleanup()
{
    m_seed.reset();
}

QStringList TestSyllabus::syllabusRow(int syllabusNum) const
{
    return queryRows(m_seed->database(),
                     QStringLiteral("select s.SYLLABUS_NAME, s.SYLLABUS_DESC, s.COPYRIGHT_MESSAGE, "
                                    "s.DRILL_OPTIONS_NUM, s.CREATED_BY from G_SYLLABUS s where "
                                    "s.SYLLABUS_NUM = %1")
                         .arg(syllabusNum));
}

// The two excess columns are added to the column lengths read from the database, so the rows hold
// for whatever lengths the schema has. An empty message means that the syllabus is valid.
void TestSyllabus::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rhythmUs");
    QTest::addColumn<int>("descExcess");
    QTest::addColumn<int>("copyrightExcess");
    QTest::addColumn<QString>("message");
    QTest::newRow("valid at both limits") << "Grade 1" << true << 0 << 0 << "";
    // Two blanks count as no name, so a test for an empty string alone would let this row through.
    QTest::newRow("blank name") << "  " << true << 0 << 0 << "Each syllabus must have a name!";
    QTest::newRow("no rhythm terminology")
        << "Grade 1" << false << 0 << 0 << "You must choose at least one rhythm terminology!";
    QTest::newRow("description one too long")
        << "Grade 1" << true << 1 << 0
        << "Your syllabus description is too long - you have 1 characters too many.";
    QTest::newRow("copyright three too long")
        << "Grade 1" << true << 0 << 3
        << "Your syllabus copyright message is too long - you have 3 characters too many.";
}

void TestSyllabus::check()
{
    QFETCH(QString, name);
    QFETCH(bool, rhythmUs);
    QFETCH(int, descExcess);
    QFETCH(int, copyrightExcess);
    QFETCH(QString, message);
    const QSqlDatabase database = m_seed->database();
    // A length of 0 means no limit. Without these two checks a lost column length would show up
    // only as missing messages in the "too long" rows.
    QVERIFY(TSyllabus::maxDescLength(database) > 0);
    QVERIFY(TSyllabus::maxCopyrightLength(database) > 0);
    TSyllabus syllabus;
    syllabus.syllabusName = name;
    syllabus.drillOptions.rhythmUs = rhythmUs;
    // fill() also resizes the text: with an excess of 1 it becomes one character longer than its
    // column.
    syllabus.syllabusDesc.fill('d', TSyllabus::maxDescLength(database) + descExcess);
    syllabus.copyrightMessage.fill('c', TSyllabus::maxCopyrightLength(database) + copyrightExcess);
    QCOMPARE(syllabus.check(database), message);
}

// A schema that reports no length for the texts sets no limit.
void TestSyllabus::unknownColumnLengthIsNoLimit()
{
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    // check() must read this 0 as "unknown". Taken as a limit, it would reject the 28 characters
    // of the description and the 23 of the notice below.
    QCOMPARE(TSyllabus::maxDescLength(empty.database()), 0);
    TSyllabus syllabus;
    syllabus.syllabusName = QStringLiteral("Grade 1");
    syllabus.syllabusDesc = QStringLiteral("A description of any length.");
    syllabus.copyrightMessage = QStringLiteral("A notice of any length.");
    QCOMPARE(syllabus.check(empty.database()), QString());
}

void TestSyllabus::newSyllabusWritesItsOptionsFirst()
{
    const QSqlDatabase database = m_seed->database();
    TTaskResult result;
    TSyllabus syllabus;
    syllabus.syllabusNum = TSyllabusList::newSyllabusNumber(result, database);
    // Numbers from 1000000 up belong to a school's own syllabi, lower ones to the built-in
    // syllabi.
    QVERIFY(syllabus.syllabusNum >= 1000000);
    syllabus.isNew = true;
    syllabus.syllabusName = QStringLiteral("Choir");
    // Creator 0 is stored as null, which is why the expected row below ends with an empty column.
    syllabus.createdBy = 0;
    QVERIFY(syllabus.isDirty());

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    QVERIFY2(syllabus.save(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    // The options had no number until save() gave them one. They have to be written before the
    // syllabus, whose row carries that number in DRILL_OPTIONS_NUM.
    QVERIFY(syllabus.drillOptions.number >= 1000000);
    QVERIFY(!syllabus.isDirty());
    QCOMPARE(syllabusRow(syllabus.syllabusNum),
             QStringList{QStringLiteral("Choir|||%1|").arg(syllabus.drillOptions.number)});

    // Stored options that lost their row number are written again, and the
    // row takes the new number.
    syllabus.drillOptions.number = 0;
    // The missing options number alone makes the syllabus dirty; neither isNew nor modified is set
    // here.
    QVERIFY(syllabus.isDirty());
    TDbTransaction second(database);
    QVERIFY2(syllabus.save(result, query), qPrintable(result.fullText()));
    QVERIFY2(second.commit(result), qPrintable(result.fullText()));
    // The expected number is taken from the object after the second save, so a row still pointing
    // to the first options would fail here.
    QCOMPARE(syllabusRow(syllabus.syllabusNum),
             QStringList{QStringLiteral("Choir|||%1|").arg(syllabus.drillOptions.number)});
}

// A name as long as its column is stored whole; the sort key, whose
// column is narrower, holds the name's start, never half of a character of
// two units.
void TestSyllabus::longNameKeepsItsStartAsTheSortKey()
{
    const QSqlDatabase database = m_seed->database();
    const QString note = QString::fromUtf8("\xf0\x9f\x8e\xb5");
    // The name has 19 + 2 + 79 = 100 UTF-16 units, the note taking the 20th and 21st. A sort key
    // cut after 20 units would end in half of the note, so it has to stop after 19.
    const QString name = QString(19, QLatin1Char('s')) + note + QString(79, QLatin1Char('t'));
    TTaskResult result;
    TSyllabus syllabus;
    syllabus.syllabusNum = TSyllabusList::newSyllabusNumber(result, database);
    syllabus.isNew = true;
    syllabus.syllabusName = name;
    syllabus.sortKey = name;
    syllabus.createdBy = 0;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    QVERIFY2(syllabus.save(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    QCOMPARE(queryRows(database, QStringLiteral("select SYLLABUS_NAME, SORT_KEY from G_SYLLABUS "
                                                "where SYLLABUS_NUM = %1")
                                     .arg(syllabus.syllabusNum)),
             QStringList{name + QLatin1Char('|') + QString(19, QLatin1Char('s'))});
}

void TestSyllabus::rolledBackSaveWritesEverythingNextTime()
{
    const QSqlDatabase database = m_seed->database();
    TTaskResult result;
    TSyllabus syllabus;
    syllabus.syllabusNum = TSyllabusList::newSyllabusNumber(result, database);
    syllabus.isNew = true;
    syllabus.syllabusName = QStringLiteral("Strings");
    {
        // This transaction leaves its block without commit(), which rolls the save back. The query
        // is declared after it and is therefore destroyed first.
        TDbTransaction transaction(database);
        TSqlQuery query(database);
        QVERIFY2(syllabus.save(result, query), qPrintable(result.fullText()));
    }
    // The object may take over the saved state only at the commit. If save() had already cleared
    // isNew or kept the options number, the next save would rely on rows that no longer exist.
    QVERIFY(syllabus.isNew);
    QCOMPARE(syllabus.drillOptions.number, 0);
    QVERIFY(syllabusRow(syllabus.syllabusNum).isEmpty());

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    QVERIFY2(syllabus.save(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    QCOMPARE(syllabusRow(syllabus.syllabusNum),
             QStringList{QStringLiteral("Strings|||%1|").arg(syllabus.drillOptions.number)});
    // The rows that hang on the options were rolled back as well, so the second save must write
    // both of them again and not take them for stored.
    QCOMPARE(queryRows(database, QStringLiteral("select count(*) from G_DRILL_SOLFEGE where "
                                                "DRILL_OPTIONS_NUM = %1")
                                     .arg(syllabus.drillOptions.number)),
             QStringList{"2"});
}

void TestSyllabus::storedTexts_data()
{
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<bool>("translateTexts");
    QTest::addColumn<QString>("row");
    // Number 15 is below 1000000 and so built-in: what is shown may be a translation, which must
    // not overwrite the stored text.
    QTest::newRow("built-in keeps its stored texts") << 15 << false << "stored|stored desc|stored note|15|";
    QTest::newRow("own translated stores what it shows")
        << 1000000 << true << "shown|shown desc|shown note|15|7";
}

void TestSyllabus::storedTexts()
{
    QFETCH(int, syllabusNum);
    QFETCH(bool, translateTexts);
    QFETCH(QString, row);
    TSyllabus syllabus;
    syllabus.syllabusNum = syllabusNum;
    // Syllabus 15 is already in the seed and has to be updated, while 1000000 has no row yet and
    // has to be inserted.
    syllabus.isNew = syllabusNum != 15;
    syllabus.modified = true;
    syllabus.translateTexts = translateTexts;
    // The options of the seed are reused by both data rows, which is why 15 stands in the fourth
    // column of each expected row.
    syllabus.drillOptions.number = 15;
    syllabus.syllabusName = QStringLiteral("shown");
    syllabus.syllabusNameStored = QStringLiteral("stored");
    syllabus.syllabusDesc = QStringLiteral("shown desc");
    syllabus.syllabusDescStored = QStringLiteral("stored desc");
    syllabus.copyrightMessage = QStringLiteral("shown note");
    syllabus.copyrightMessageStored = QStringLiteral("stored note");
    syllabus.createdBy = syllabusNum == 15 ? 0 : 7;
    // Holds for 15 even with translateTexts off, so both data rows start from a syllabus whose
    // shown and stored texts can differ.
    QVERIFY(syllabus.translatesTexts());

    TTaskResult result;
    TSqlQuery query(m_seed->database());
    // The creator is a user of the school.
    if (syllabus.createdBy != 0)
        QVERIFY2(query.exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (7, 'tessa')")),
                 qPrintable(query.lastError().text()));
    QVERIFY2(syllabus.save(result, query), qPrintable(result.fullText()));
    QCOMPARE(syllabusRow(syllabusNum), QStringList{row});
}

void TestSyllabus::topicLists()
{
    const QSharedPointer<TTopicManager> manager(new TTopicManager);
    TSyllabus syllabus;
    syllabus.syllabusNum = 1000004;
    // An unknown topic gives null and must not leave an empty list behind.
    QVERIFY(!syllabus.topicLevels(999, manager));
    QVERIFY(syllabus.topics.isEmpty());

    TSyllabusTopic *intervals = syllabus.topicLevels(202, manager);
    QVERIFY(intervals);
    QCOMPARE(intervals->syllabusNum, 1000004);
    // The first call creates the list and later calls return the same one, so pointers to it stay
    // usable while other topics are added.
    QCOMPARE(syllabus.topicLevels(202, manager), intervals);
    QVERIFY(syllabus.topicLevels(211, manager));
    QCOMPARE(syllabus.topics.count(), 2);

    intervals->append(levelOf(50, 202));
    intervals->append(levelOf(51, 202));
    // Topic 211 has a list but no level in it, so it is not reported.
    QCOMPARE(syllabus.topicNumbersExcept({}), QList<int>{202});
    QCOMPARE(syllabus.topicNumbersExcept({202}), QList<int>());
    QCOMPARE(syllabus.findLevel(202, 51), intervals->at(1));
    QVERIFY(!syllabus.findLevel(211, 51));

    QList<TSyllabusTopic *> lists;
    // Topic 0 stands for all topics. The result counts levels, here two, while the lists handed
    // over include the empty one of 211.
    QCOMPARE(syllabus.collectTopicLists(lists, 0), 2);
    QCOMPARE(lists.count(), 2);
    lists.clear();
    // Asking for 211 finds its one list, which holds no level.
    QCOMPARE(syllabus.collectTopicLists(lists, 211), 0);
    QCOMPARE(lists.count(), 1);

    QVERIFY(!syllabus.levelsDirty());
    // One modified level in one topic is enough to make the levels dirty.
    intervals->at(1)->modified = true;
    QVERIFY(syllabus.levelsDirty());
}

KORVEL_TEST_GUILESS_MAIN(TestSyllabus)
#include "tst_syllabus.moc"
