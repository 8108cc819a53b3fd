/*
 * Runs TCourse against the database a SeedDatabase supplies, checking its validation, its texts
 * and flags, how it is saved, and what it reports about results and browser support. QTest calls
 * init() before a test method, and again before each of its data rows, so every run starts with a
 * new SeedDatabase and an empty m_result. Tests that store a course go through save(), which wraps
 * the write in one transaction, and then read the tables back with plain SQL rather than through
 * TCourse. The `_data` methods fill the tables that the methods of the same name fetch row by row.
 */
#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QTest>

#include <memory>

class TestCourse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validate_data();
    void validate();
    void timeLimitText_data();
    void timeLimitText();
    void totalEntryTimeRaisesTheLimit();
    void nameWithoutGroup_data();
    void nameWithoutGroup();
    void optionsAndCountries();
    void dirtiness();
    void saveWritesTheDrillOptionsFirst();
    void lessonsCourseWritesNoOptions();
    void classLinksWrittenWhenRetriedAfterFailure();
    void timeslotsAndLinksWrittenWhenRetriedAfterFailure();
    void untranslatedLooksUpTheStoredName();
    void results();
    void browserUnsupportedEntries_data();
    void browserUnsupportedEntries();

private:
    // Usable only between init() and cleanup(), because m_seed is null outside them. QSqlDatabase
    // copies are handles to one connection, so returning by value opens nothing new.
    QSqlDatabase database() const { return m_seed->database(); }
    bool save(TCourse &course);
    QStringList courseColumn(const QString &sql) const;

    std::unique_ptr<SeedDatabase> m_seed;
    // Gathers the messages of the calls under test; the QVERIFY2 lines print its text when a call
    // fails.
    TTaskResult m_result;
};

namespace {

// The first context is keyed by the course name as stored in the database, the second by the
// pattern for copied courses. Only one course name is listed, so that a name such as "Ритм" has no
// translation to find.
const QByteArray courseNames = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_course.course_name</name>
    <message>
        <source>Гармония и слух</source>
        <translation>Harmonie und Gehör</translation>
    </message>
</context>
<context>
    <name>TCourse</name>
    <message>
        <source>Copy of %1</source>
        <translation>Kopie von %1</translation>
    </message>
</context>
</TS>
)";

// Not owned. It points at a local of the running test, which must set it back to null before that
// local goes away, since currentTestTranslator() stays registered afterwards and would hand out a
// dead pointer.
const QTranslator *testTranslator = nullptr;

const QTranslator *currentTestTranslator()
{
    return testTranslator;
}

} // namespace

// QTest skips the test method when a check in here fails, so the tests may rely on m_seed being
// set and valid.
void TestCourse::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_result.clear();
}

void TestCourse::cleanup()
{
    m_seed.reset();
}

// Returns true only when both the write and the commit succeed. A failed course.save()
// short-circuits past the commit, and the transaction then ends uncommitted, which is why a failed
// attempt leaves no course row. The query is declared after the transaction so that it is
// destroyed first.
bool TestCourse::save(TCourse &course)
{
    TDbTransaction transaction(database());
    TSqlQuery query(database());
    return course.save(m_result, query) && transaction.commit(m_result);
}

QStringList TestCourse::courseColumn(const QString &sql) const
{
    return queryColumn(database(), sql);
}

// An empty expected text means the course is valid. A name or description of one space counts as
// missing, just like an empty one.
void TestCourse::validate_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("retake");
    QTest::addColumn<int>("copyrightExcess");
    QTest::addColumn<QString>("expected");

    QTest::newRow("valid") << 0 << "Ears" << "Daily" << 1 << 0 << "";
    QTest::newRow("blank name") << 1 << " " << "Daily" << 1 << 0 << "Each test must have a name!";
    QTest::newRow("no description") << 0 << "Ears" << " " << 1 << 0
                                    << "Each course must have a description!";
    // Type 2 passes with both an empty description and -1 attempts, while type 1 is refused for
    // the same -1 in the next row.
    QTest::newRow("lessons without description") << 2 << "Ears" << "" << -1 << 0 << "";
    QTest::newRow("test with attempts -1") << 1 << "Ears" << "Daily" << -1 << 0
                                           << "The number of attempts must be 0 or greater";
    QTest::newRow("copyright too long")
        << 1 << "Ears" << "Daily" << 0 << 3
        << "Your test copyright message is too long - you have 3 characters too many.";
}

void TestCourse::validate()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, retake);
    QFETCH(int, copyrightExcess);
    QFETCH(QString, expected);

    TCourse course;
    course.COURSE_TYPE = type;
    course.COURSE_NAME = name;
    course.COURSE_DESC = description;
    course.RETAKE = retake;
    // The length is relative to the limit read from the database, so the rows hold whatever that
    // limit is. An excess of 0 gives a message of exactly the maximum length, which must pass; an
    // excess of 3 must be reported as 3 characters too many.
    course.COPYRIGHT_MESSAGE =
        QString(TCourse::copyrightMaxLength(database()) + copyrightExcess, QLatin1Char('c'));
    QCOMPARE(course.validate(database()), expected);
}

// Limits are in seconds and shown in whole minutes, rounded down: 119 seconds reads as 1 minute.
// Zero means no limit, but 30 seconds is still a limit and reads "0 minutes", not "Unlimited".
void TestCourse::timeLimitText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("entryTime");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << 0 << 0 << 0 << "Unlimited";
    // A limit under the entries' total is left out of the text: with 600 against 900 only the 15
    // minutes of the entries appear. When the two are equal, as in the last row, only the whole
    // limit is named.
    QTest::newRow("limit below the entries") << 0 << 600 << 900 << "Entries 15 minutes";
    QTest::newRow("entries 1 minute") << 0 << 0 << 119 << "Entries 1 minute";
    QTest::newRow("30 seconds") << 0 << 30 << 0 << "Whole course 0 minutes";
    QTest::newRow("90 seconds") << 0 << 90 << 0 << "Whole course 1 minute";
    QTest::newRow("both") << 0 << 1200 << 900 << "Whole course 20 minutes, entries 15 minutes";
    QTest::newRow("both in a test") << 1 << 1200 << 900
                                    << "Whole test 20 minutes, entries 15 minutes";
    QTest::newRow("equal in a test") << 1 << 900 << 900 << "Whole test 15 minutes";
}

void TestCourse::timeLimitText()
{
    QFETCH(int, type);
    QFETCH(int, limit);
    QFETCH(int, entryTime);
    QFETCH(QString, expected);

    TCourse course;
    course.COURSE_TYPE = type;
    course.TIME_LIMIT = limit;
    // Set directly, because setTotalEntryTime() would raise a limit of 600 to 900 and the row with
    // the limit below the entries could not be built.
    course.totalEntryTime = entryTime;
    QCOMPARE(course.timeLimitText(), expected);
}

void TestCourse::totalEntryTimeRaisesTheLimit()
{
    TCourse course;
    course.TIME_LIMIT = 600;
    course.setTotalEntryTime(900);
    QCOMPARE(course.TIME_LIMIT, 900);
    QVERIFY(course.modified);
    QCOMPARE(course.timeLimitText(), QStringLiteral("Whole course 15 minutes"));

    // A limit of 0 stands for unlimited, so it must not be raised to 900: that would turn an
    // unlimited course into a limited one. Nothing changes, so the course must not be marked as
    // modified either.
    TCourse unlimited;
    unlimited.setTotalEntryTime(900);
    QCOMPARE(unlimited.TIME_LIMIT, 0);
    QVERIFY(!unlimited.modified);
}

// The group is cut off together with the dash and the spaces around it, however many there are.
// The name stays whole if nothing would be left of it, as with "Grade 1 -", or if the group
// differs in letter case. With an empty group a leading dash is still removed.
void TestCourse::nameWithoutGroup_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("group, dash and word") << "Grade 1" << "Grade 1 -  Rhythm" << "Rhythm";
    QTest::newRow("nothing after the dash") << "Grade 1" << "Grade 1 -" << "Grade 1 -";
    QTest::newRow("other letter case") << "Grade 1" << "grade 1 - Rhythm" << "grade 1 - Rhythm";
    QTest::newRow("no group") << "" << " - Rhythm" << "Rhythm";
}

void TestCourse::nameWithoutGroup()
{
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    TCourse course;
    course.GROUP_NAME = group;
    course.COURSE_NAME = name;
    QCOMPARE(course.nameWithoutGroup(), expected);
}

void TestCourse::optionsAndCountries()
{
    TCourse course;
    // A refused option returns false and must leave the modified flag alone, otherwise the course
    // would look changed when it is not.
    QVERIFY(!course.setOption(TCourse::ResumeOption, true));
    QVERIFY(!course.modified);
    QVERIFY(course.setOption(TCourse::TempoChangeOption, true));
    QVERIFY(course.option(TCourse::TempoChangeOption) && course.TEST_TEMPO_CHANGE);
    QVERIFY(course.modified);
    // An index that is no option is refused by the setter and reads as false.
    QVERIFY(!course.setOption(6, true));
    QVERIFY(!course.option(6));

    // The country list counts for course 40 but not for 1000001, which is available in "de"
    // although only "US" is listed. Codes are compared without regard to case, so adding "us"
    // after "US" makes no second item.
    course.COURSE_NUM = 40;
    course.addCountry(QStringLiteral("US"));
    course.addCountry(QStringLiteral("us"));
    QCOMPARE(course.countries, QStringList{"US"});
    QVERIFY(course.availableInCountry(QStringLiteral("us")));
    QVERIFY(!course.availableInCountry(QStringLiteral("de")));
    course.COURSE_NUM = 1000001;
    QVERIFY(course.availableInCountry(QStringLiteral("de")));

    // The second argument has to match APP_NUM: 2 leaves the list as it is, while 1 takes out both
    // 3s and keeps the 5. unlinkClass() does not set classLinksModified, so it does not by itself
    // ask for the links to be written.
    course.APP_NUM = 1;
    course.classNums = {3, 5, 3};
    course.unlinkClass(3, 2);
    QCOMPARE(course.classNums, QList<int>({3, 5, 3}));
    course.unlinkClass(3, 1);
    QCOMPARE(course.classNums, QList<int>{5});
    QVERIFY(!course.classLinksModified);
    course.COURSE_NUM = 900000;
    QVERIFY(course.inReservedRange());
}

// A course nobody has touched is dirty unless it is of LessonsType, so the answer depends on the
// type and not just on the modified flags. Changed class links make even a lessons course dirty.
void TestCourse::dirtiness()
{
    TCourse course;
    QVERIFY(course.isDirty());
    course.COURSE_TYPE = TCourse::LessonsType;
    QVERIFY(!course.isDirty());
    course.classLinksModified = true;
    QVERIFY(course.isDirty());
}

// The course row refers to its options by DRILL_OPTIONS_NUM, so the options need their number
// before the course is written. The join finds the value 60 only if that number reached the course
// row.
void TestCourse::saveWritesTheDrillOptionsFirst()
{
    TCourse course;
    course.COURSE_NUM = TCourse::newCourseNumber(m_result, database());
    // Later tests use fixed numbers above this one, which is the first number given out on the
    // seed data.
    QCOMPARE(course.COURSE_NUM, 1000000);
    course.isNew = true;
    course.COURSE_NAME = QStringLiteral("Ears");
    course.drillOptions.metronomeBeat = 60;
    QVERIFY2(save(course), qPrintable(m_result.fullText()));
    QVERIFY(course.drillOptions.number > 0);
    QCOMPARE(courseColumn(QStringLiteral("select o.METRONOME_BEAT from G_COURSE c join "
                                         "G_DRILL_OPTIONS o on o.DRILL_OPTIONS_NUM = "
                                         "c.DRILL_OPTIONS_NUM where c.COURSE_NUM = 1000000")),
             QStringList{"60"});
    QVERIFY(!course.isDirty());
}

void TestCourse::lessonsCourseWritesNoOptions()
{
    // Counted before and after the save, since the table may already hold rows from the seed.
    const QString optionRows = QStringLiteral("select count(*) from G_DRILL_OPTIONS");
    const QStringList before = courseColumn(optionRows);
    TCourse course;
    course.COURSE_NUM = 1000005;
    course.COURSE_TYPE = TCourse::LessonsType;
    course.isNew = true;
    QVERIFY2(save(course), qPrintable(m_result.fullText()));
    QCOMPARE(courseColumn(optionRows), before);
    QCOMPARE(course.drillOptions.number, 0);
    // None is NULL, which the options' key accepts, and reads back as 0.
    QCOMPARE(queryRows(database(),
                       QStringLiteral("select COURSE_TYPE, COALESCE(CAST(DRILL_OPTIONS_NUM AS "
                                      "VARCHAR(11)), 'null') from G_COURSE where COURSE_NUM = "
                                      "1000005")),
             QStringList{"2|null"});
    // loadCourse() hands over the course it creates, so the pointer is owned here; null means the
    // load failed.
    std::unique_ptr<TCourse> read(
        TCourseList::loadCourse(m_result, database(), 1000005, QString()));
    QVERIFY2(read, qPrintable(m_result.fullText()));
    QCOMPARE(read->drillOptions.number, 0);
}

// The first save must fail as a whole: the course row is rolled back along with the links. The
// course object has to keep its flags through that, because the retry sets none of them again; had
// classLinksModified been cleared during the failed attempt, the second save would store the
// course without its links.
void TestCourse::classLinksWrittenWhenRetriedAfterFailure()
{
    TCourse course;
    course.COURSE_NUM = 1000006;
    course.isNew = true;
    course.classNums = {1, 1000042};
    course.classLinksModified = true;
    // Class 1000042 does not exist yet: its link breaks the class key.
    QVERIFY(!save(course));
    QCOMPARE(courseColumn(QStringLiteral("select count(*) from G_COURSE where COURSE_NUM = %1")
                              .arg(course.COURSE_NUM)),
             QStringList{"0"});
    QVERIFY(course.classLinksModified);

    // exec() returns the error text, so an empty string means that the insert worked.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME) values "
                                         "(1000042, 'Choir')")),
             QString());
    QVERIFY2(save(course), qPrintable(m_result.fullText()));
    QCOMPARE(courseColumn(QStringLiteral("select CLASS_NUM from G_COURSE_CLASS where COURSE_NUM "
                                         "= 1000006 order by 1")),
             QStringList({"1", "1000042"}));
    QVERIFY(!course.classLinksModified);
}

// The same retry rule with two modified parts at once: neither the links nor the timeslots may
// count as written when the transaction fails, even if their own statements went through before
// the failing one.
void TestCourse::timeslotsAndLinksWrittenWhenRetriedAfterFailure()
{
    TCourse course;
    course.COURSE_NUM = 1000008;
    course.COURSE_TYPE = TCourse::TestType;
    course.isNew = true;
    course.classNums = {1};
    course.classLinksModified = true;
    TCourseTimeslot monday;
    monday.TIMESLOT_SEQ = 1;
    monday.TIMESLOT_TYPE = TCourseTimeslot::DayOfWeek;
    monday.START_TIME_FROM = QTime(9, 0);
    monday.START_TIME_TO = QTime(11, 30);
    TCourseTimeslot day;
    day.TIMESLOT_SEQ = 1;
    day.START_DATE = QDate(2027, 3, 1);
    day.TIME_ZONE_NUM = 4;
    day.DAYLIGHT_SAVING = true;
    course.timeslots << monday << day;
    course.timeslotsModified = true;
    // Two timeslots under one sequence number break the key.
    QVERIFY(!save(course));
    QVERIFY(course.classLinksModified && course.timeslotsModified);

    // Only the number that clashed is changed. The flags are left as they are, so the retry relies
    // on what the failed save kept.
    course.timeslots[1].TIMESLOT_SEQ = 2;
    QVERIFY2(save(course), qPrintable(m_result.fullText()));
    QCOMPARE(courseColumn(QStringLiteral("select CLASS_NUM from G_COURSE_CLASS where COURSE_NUM "
                                         "= 1000008")),
             QStringList{"1"});
    // Unset fields must come back empty instead of as some default: the first row has no date or
    // time zone, the second no times. The second type was never set and is stored as 0.
    QCOMPARE(queryRows(database(), QStringLiteral("select TIMESLOT_SEQ, TIMESLOT_TYPE, "
                                                  "START_DATE, cast(START_TIME_FROM as time), "
                                                  "cast(START_TIME_TO as time), TIME_ZONE_NUM, "
                                                  "DAYLIGHT_SAVING from G_COURSE_TIMESLOT where "
                                                  "COURSE_NUM = 1000008 order by 1")),
             QStringList({"1|2||09:00:00.000|11:30:00.000||0",
                          "2|0|2027-03-01|||4|1"}));
    QVERIFY(!course.isDirty());
}

// Courses 12 and 13 take the translation of their stored name, or fall back to that name and set
// missingTranslation. Course 1000001 keeps its own COURSE_NAME and is not reported as missing,
// though its stored name has no translation. Course 1000002 has TRANSLATE set and is translated in
// two parts, the "Copy of" pattern and the name inside it.
void TestCourse::untranslatedLooksUpTheStoredName()
{
    // Declared before the translator so that the folder with the .qm file outlives it.
    QTemporaryDir folder;
    QString error;
    const QString path = compileTranslation(folder.path(), "courses.qm", courseNames, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QTranslator translator;
    QVERIFY(translator.load(path));
    QCoreApplication::installTranslator(&translator);
    testTranslator = &translator;
    setProgramTranslatorProvider(currentTestTranslator);

    TCourse translated;
    translated.COURSE_NUM = 12;
    translated.courseNameStored = QStringLiteral("Гармония и слух");
    translated.applyTranslation();
    TCourse notTranslated;
    notTranslated.COURSE_NUM = 13;
    notTranslated.courseNameStored = QStringLiteral("Ритм");
    notTranslated.applyTranslation();
    TCourse copy;
    copy.COURSE_NUM = 1000002;
    copy.TRANSLATE = true;
    copy.courseNameStored = QStringLiteral("Copy of Гармония и слух");
    copy.applyTranslation();
    TCourse own;
    own.COURSE_NUM = 1000001;
    own.COURSE_NAME = QStringLiteral("Ours");
    own.courseNameStored = QStringLiteral("Ritmo");
    own.applyTranslation();

    // Taken down before the comparisons: a failing QCOMPARE returns from the method at once and
    // would leave testTranslator pointing at a destroyed local.
    testTranslator = nullptr;
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated.COURSE_NAME, QStringLiteral("Harmonie und Gehör"));
    QVERIFY(!translated.missingTranslation);
    QCOMPARE(notTranslated.COURSE_NAME, QStringLiteral("Ритм"));
    QVERIFY(notTranslated.missingTranslation);
    QCOMPARE(own.COURSE_NAME, QStringLiteral("Ours"));
    QVERIFY(!own.missingTranslation);
    // A copy of a built-in course reads "Kopie von" and the source's name.
    QCOMPARE(copy.COURSE_NAME, QStringLiteral("Kopie von Harmonie und Gehör"));
}

// The return value says whether the question could be answered; the answer itself is in `exist`.
void TestCourse::results()
{
    bool exist = false;
    TCourse lessons;
    lessons.COURSE_TYPE = TCourse::LessonsType;
    // The invalid database shows that a lessons course is answered without a query.
    QVERIFY(lessons.hasResults(m_result, QSqlDatabase(), exist, true));
    QVERIFY(exist);

    TCourse course;
    course.COURSE_NUM = 1000007;
    // `exist` is still true from the call above, so the method has to write false and not merely
    // leave it alone.
    QVERIFY2(course.hasResults(m_result, database(), exist, false), qPrintable(m_result.fullText()));
    QVERIFY(!exist);
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values "
                                         "(1000001, 'pat')")),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                         "COURSE_NAME) values (1000007, 0, 1, 'Warm-up')")),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                         "COURSE_NUM) values (1, 1000001, 1000007)")),
             QString());
    // The course now has a user but nothing more. The last argument decides whether that counts:
    // false gives no results, true gives results.
    QVERIFY(course.hasResults(m_result, database(), exist, false));
    QVERIFY(!exist);
    QVERIFY(course.hasResults(m_result, database(), exist, true));
    QVERIFY(exist);
}

// Entry 1 asks library questions, entry 2 is a level drill of topic 202 and
// entry 3 a display with a time limit.
void TestCourse::browserUnsupportedEntries_data()
{
    // An empty topic set restricts nothing, so entry 2 is not reported in the first two rows. With
    // {211} it is, because its topic 202 is missing from the set.
    QTest::addColumn<bool>("librarySupported");
    QTest::addColumn<QList<int>>("topics");
    QTest::addColumn<QVector<int>>("expected");

    QTest::newRow("everything supported") << true << QList<int>() << QVector<int>();
    QTest::newRow("no library questions") << false << QList<int>() << QVector<int>{1};
    QTest::newRow("other topics") << true << QList<int>{211} << QVector<int>{2};
    QTest::newRow("neither") << false << QList<int>{211} << QVector<int>({1, 2});
    QTest::newRow("the drill's topic") << false << QList<int>({202, 211}) << QVector<int>{1};
}

void TestCourse::browserUnsupportedEntries()
{
    QFETCH(bool, librarySupported);
    QFETCH(QList<int>, topics);
    QFETCH(QVector<int>, expected);

    // Picks a level without library questions, so that entry 2 can be reported for its topic
    // alone. value(0) yields an empty string when there is no such level, which the next check
    // catches.
    const QString level = courseColumn(QStringLiteral("select first 1 l.LEVEL_DEF_NUM from "
                                                      "G_LEVEL l where l.TOPIC_NUM = 202 and not "
                                                      "exists (select 1 from L_CONTENT_QUESTION q "
                                                      "where q.LEVEL_DEF_NUM = l.LEVEL_DEF_NUM)"))
                              .value(0);
    QVERIFY(!level.isEmpty());
    // The order matters: the course comes before its entries, and the question and the entry
    // before the rows that refer to them. A failing statement ends the test at that point.
    for (const QString &sql :
         {QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                         "values (8, 0, 1, 'Browser course')"),
          QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM) values (101)"),
          QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) values "
                         "(8, 1, 4)"),
          QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (8, 1, 1, 101)"),
          QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) values "
                         "(8, 2, 0)"),
          QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) "
                         "values (8, 2, %1)")
              .arg(level),
          QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                         "TIME_LIMIT_SECS) values (8, 3, 3, 45)")})
        QCOMPARE(m_seed->exec(sql), QString());

    TCourse course;
    course.COURSE_NUM = 8;
    // Starts with an entry number the course does not have, to show that the list is replaced and
    // not appended to.
    QVector<int> entryNums{7};
    bool timeLimits = false;
    QVERIFY2(course.browserUnsupportedEntries(m_result, database(), entryNums, timeLimits,
                                       librarySupported,
                                       QSet<int>(topics.begin(), topics.end())),
             qPrintable(m_result.fullText()));
    QCOMPARE(entryNums, expected);
    // Holds for every row: the 45 seconds of entry 3 are reported through this flag, and entry 3
    // never appears in the list.
    QVERIFY(timeLimits);
}

// The class is declared in a .cpp file, so the moc output has to be included here, after the
// class.
KORVEL_TEST_GUILESS_MAIN(TestCourse)
#include "tst_course.moc"
