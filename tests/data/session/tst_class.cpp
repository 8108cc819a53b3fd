/*
 * Tests one school class and the list of classes, first in memory (syllabi, flags, levels, topic
 * rules, copying) and then against a seed database that each storing or reading slot opens for
 * itself. Changes made to a class go through saveClass, which puts the save in a transaction.
 * Stored values are mostly checked with plain SQL, so that an error in reading cannot hide one in
 * saving. Reading may itself write, because it repairs a missing default syllabus; separate slots
 * check that this happens and that a whole class is left alone. The program runs under the C
 * locale, on which the built-in course links of a new class depend.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"
#include "data/session/classlevel.h"
#include "data/session/classlist.h"
#include "data/session/countrycode.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QTest>

class TestClass : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setSyllabi_data();
    void setSyllabi();
    void check_data();
    void check();
    void flagsAndControllers();
    void topicRulesCreateNoDefaultRows();
    void copyHoldsItsOwnLevelsAndTopics();
    void courseCountryCode_data();
    void courseCountryCode();
    void newClassLinksTheBuiltInCoursesOfItsCountry();
    void defaultClassIsStoredUnderItsStoredName();
    void schoolClassIsShownInTheLanguageWhileItKeepsItsName();
    void levelAndTopicRowsFollowTheClass();
    void classLevelOfNoLevelIsStoredAsNull();
    void missingDefaultSyllabusIsRepairedOnRead_data();
    void missingDefaultSyllabusIsRepairedOnRead();
    void readOfAWholeClassWritesNothing();
    void filteredReadAndLookUps();
    void copyAndClearResults();

private:
    static bool saveClass(TTaskResult &result, const QSqlDatabase &database, TClass &schoolClass);
};

// The commit is tried only after a successful save; otherwise the transaction goes out of scope
// uncommitted. It is declared before the query, so the query is destroyed while the transaction
// still exists.
bool TestClass::saveClass(TTaskResult &result, const QSqlDatabase &database, TClass &schoolClass)
{
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    return schoolClass.save(result, query) && transaction.commit(result);
}

void TestClass::defaults()
{
    const TClass schoolClass;
    // A new class names 15 as its default but links no syllabus yet. In this state check() refuses
    // it, so setSyllabi has to come first.
    QCOMPARE(schoolClass.SYLLABUS_NUM, 15);
    QCOMPARE(schoolClass.PERC_UP, 80);
    QVERIFY(schoolClass.syllabi.isEmpty());
    QVERIFY(!schoolClass.isDirty());
    QCOMPARE(schoolClass.tableName(), QStringLiteral("G_CLASS"));
}

void TestClass::setSyllabi_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("defaultSyllabus");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("expected");

    // The slot starts each row with syllabi 2 and 9 and default 2. {9, 2} is sorted to {2, 9}
    // before it is compared, so the class counts as unchanged.
    QTest::newRow("same numbers in another order") << QList<int>{9, 2} << 2 << false << QList<int>{2, 9};
    // The same syllabi with default 9 in place of 2: the default alone is enough to mark the class
    // as modified.
    QTest::newRow("another default") << QList<int>{2, 9} << 9 << true << QList<int>{2, 9};
    QTest::newRow("another syllabus") << QList<int>{9, 4, 2} << 2 << true << QList<int>{2, 4, 9};
    // An empty list is accepted here and stored in the record; refusing it is left to check().
    QTest::newRow("none") << QList<int>() << 15 << true << QList<int>();
}

void TestClass::setSyllabi()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, defaultSyllabus);
    QFETCH(bool, modified);
    QFETCH(QList<int>, expected);

    TClass schoolClass;
    schoolClass.CLASS_NUM = 12;
    // Written straight into the fields, which leaves the modified flag unset, so that a flag found
    // below comes from setSyllabi.
    schoolClass.syllabi = {2, 9};
    schoolClass.SYLLABUS_NUM = 2;
    schoolClass.setSyllabi(numbers, defaultSyllabus);
    QCOMPARE(schoolClass.modified, modified);
    QCOMPARE(schoolClass.syllabi, expected);
    QCOMPARE(schoolClass.SYLLABUS_NUM, defaultSyllabus);
    QCOMPARE(schoolClass.keyText(), QStringLiteral("12"));
}

void TestClass::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("defaultSyllabus");
    QTest::addColumn<QList<int>>("syllabi");
    QTest::addColumn<QString>("expected");

    QTest::newRow("complete") << "Choir" << 15 << QList<int>{15} << "";
    // Name and syllabus are both wrong here. The name is looked at first, blanks do not count as a
    // name, and only the one message is returned.
    QTest::newRow("blank name without syllabus") << "  " << 0 << QList<int>()
                                                 << "Each class must have a name!";
    // Default 0 means none. A linked syllabus does not make up for it, just as a default does not
    // make up for an empty list in the next row.
    QTest::newRow("no default") << "Choir" << 0 << QList<int>{15}
                                << "Each class must use at least one syllabus.";
    QTest::newRow("no syllabi") << "Choir" << 15 << QList<int>()
                                << "Each class must use at least one syllabus.";
}

void TestClass::check()
{
    QFETCH(QString, name);
    QFETCH(int, defaultSyllabus);
    QFETCH(QList<int>, syllabi);
    QFETCH(QString, expected);

    TClass schoolClass;
    schoolClass.CLASS_NAME = name;
    schoolClass.SYLLABUS_NUM = defaultSyllabus;
    schoolClass.syllabi = syllabi;
    // An empty text means that nothing is wrong with the class.
    QCOMPARE(schoolClass.check(), expected);
}

void TestClass::flagsAndControllers()
{
    TClass schoolClass;
    QVERIFY(!schoolClass.flag(1));
    // 1 is not a flag the class knows, so setting it changes nothing and gives false.
    QVERIFY(!schoolClass.setFlag(1, true));
    QVERIFY(schoolClass.setFlag(TClass::HiddenFlag, true));
    // Setting a flag to the value it already has reports no change, so callers can use the result
    // to decide whether anything needs saving.
    QVERIFY(!schoolClass.setFlag(TClass::HiddenFlag, true));
    QVERIFY(schoolClass.flag(TClass::HiddenFlag) && schoolClass.HIDDEN && schoolClass.modified);

    // The controllers start switched on, so switching Solfege off is a change, and the others keep
    // their value.
    QVERIFY(schoolClass.setUseController(TClass::Solfege, false));
    QVERIFY(!schoolClass.USE_SOLFEGE && schoolClass.USE_GUITAR);
    QVERIFY(!schoolClass.useController(TClass::Solfege));
    QVERIFY(schoolClass.useController(TClass::MidiKeyboard));
    // 4 is no controller kind. It cannot be set and reads as off, unlike the real kinds, which are
    // on by default.
    QVERIFY(!schoolClass.setUseController(4, false));
    QVERIFY(!schoolClass.useController(4));
}

void TestClass::topicRulesCreateNoDefaultRows()
{
    TClass schoolClass;
    schoolClass.CLASS_NUM = 5;
    // These four calls pass what already holds without a row: the default percentages, an active
    // topic, level 0 for none. No row appears and the class stays clean, so merely confirming
    // defaults stores nothing.
    schoolClass.setTopicProfessorValues(3, 80, 30, 15);
    schoolClass.setTopicRule(3, true, 1);
    schoolClass.setLevel(3, 15, 0);
    schoolClass.topics.setActive(5, 3, true);
    QVERIFY(schoolClass.topics.isEmpty() && schoolClass.levels.isEmpty());
    QVERIFY(!schoolClass.isDirty());

    // Switching the topic off differs from the default, so a row is made now. The values not given
    // start at their defaults, such as 80 for PERC_UP.
    schoolClass.setTopicRule(3, false, 1);
    const TClassTopic *topic = schoolClass.findTopicRule(3);
    QVERIFY(topic && topic->isNew && !topic->TOPIC_ACTIVE && topic->PERC_UP == 80);
    QCOMPARE(schoolClass.inactiveTopicNumbers(), QList<int>{3});
    // Works the other way round as well: 90 in place of 80 creates the row, and the topic stays
    // active because nobody switched it off.
    schoolClass.setTopicProfessorValues(4, 90, 30, 15);
    QCOMPARE(schoolClass.findTopicRule(4)->PERC_UP, 90);
    QVERIFY(schoolClass.findTopicRule(4)->TOPIC_ACTIVE);
    QVERIFY(schoolClass.isDirty());

    schoolClass.setLevel(3, 15, 700);
    QCOMPARE(schoolClass.levelFor(3, 15), 700);
    // A level belongs to a topic and a syllabus together. Topic 3 has one for syllabus 15 and none
    // for 20, which gives 0.
    QCOMPARE(schoolClass.levelFor(3, 20), 0);
    // Looked up by class 5 and syllabus 15 without a topic, this finds the same record, as it is
    // the only level there is.
    QCOMPARE(schoolClass.levels.findSyllabus(5, 15), schoolClass.findLevel(3, 15));
}

void TestClass::copyHoldsItsOwnLevelsAndTopics()
{
    // Every value differs from the defaults, so a value left out shows.
    TClass source;
    source.CLASS_NUM = 7;
    source.EXTERNAL_ID = QStringLiteral("EXT-7");
    source.CLASS_NAME = QStringLiteral("Choir");
    source.USER_NUM = 12;
    source.RETRYWRONG = false;
    source.PERC_UP = 91;
    source.PERC_DOWN = 21;
    source.MIN_ATTEMPTED = 9;
    source.USE_PROFESSOR = false;
    source.USE_GENERAL = false;
    source.IGNORE_PROFESSOR = false;
    // Given out of order on purpose: the copy must hold the sorted {3, 16} with default 3.
    source.setSyllabi({16, 3}, 3);
    source.SYLLABUS_CHANGE = false;
    for (int kind : {TClass::Keyboard, TClass::Guitar, TClass::Solfege, TClass::MidiKeyboard})
        source.setUseController(kind, false);
    source.USE_METRO = false;
    source.USER_CHG_METRO = false;
    source.CAN_DELETE = false;
    source.setFlag(TClass::HiddenFlag, true);
    // Leaves the source with one level and two topic rows, one made by the rule for topic 4 and
    // one by the percentages for topic 5.
    source.setLevel(3, 16, 700);
    source.setTopicRule(4, false, 3);
    source.setTopicProfessorValues(5, 70, 20, 10);

    // What the target held before goes.
    TClass copy;
    // This level is not in the source. If copying only added rows, the count below would be 2 and
    // not 1.
    copy.setLevel(8, 15, 100);
    copy.copyFrom(source);

    QCOMPARE(copy.CLASS_NUM, 7);
    QCOMPARE(copy.EXTERNAL_ID, source.EXTERNAL_ID);
    QCOMPARE(copy.CLASS_NAME, source.CLASS_NAME);
    QCOMPARE(copy.USER_NUM, 12);
    QCOMPARE(copy.RETRYWRONG, false);
    QCOMPARE(copy.PERC_UP, 91);
    QCOMPARE(copy.PERC_DOWN, 21);
    QCOMPARE(copy.MIN_ATTEMPTED, 9);
    QCOMPARE(copy.USE_PROFESSOR, false);
    QCOMPARE(copy.USE_GENERAL, false);
    QCOMPARE(copy.IGNORE_PROFESSOR, false);
    QCOMPARE(copy.SYLLABUS_NUM, 3);
    QCOMPARE(copy.syllabi, QList<int>({3, 16}));
    QCOMPARE(copy.SYLLABUS_CHANGE, false);
    for (int kind : {TClass::Keyboard, TClass::Guitar, TClass::Solfege, TClass::MidiKeyboard})
        QVERIFY(!copy.useController(kind));
    QCOMPARE(copy.USE_METRO, false);
    QCOMPARE(copy.USER_CHG_METRO, false);
    QCOMPARE(copy.CAN_DELETE, false);
    QVERIFY(copy.flag(TClass::HiddenFlag));
    QCOMPARE(copy.modified, source.modified);
    QCOMPARE(copy.isNew, source.isNew);

    QCOMPARE(copy.levels.count(), 1);
    QCOMPARE(copy.levelFor(3, 16), 700);
    // The copy must own records of its own; with shared ones, an edit or the end of one class
    // would reach into the other.
    QVERIFY(copy.levels.first() != source.levels.first());
    QVERIFY(copy.levels.first()->isNew);
    QCOMPARE(copy.topics.count(), 2);
    // Topic 5 has a row too, but only for its percentages, so it is not among the inactive ones.
    QCOMPARE(copy.inactiveTopicNumbers(), QList<int>({4}));
    QCOMPARE(copy.findTopicRule(4)->NUMRETRIES, 3);
    const TClassTopic *topic = copy.findTopicRule(5);
    QVERIFY(topic && topic != source.findTopicRule(5));
    QCOMPARE(topic->PERC_UP, 70);
    QCOMPARE(topic->PERC_DOWN, 20);
    QCOMPARE(topic->MIN_ATTEMPTED, 10);

    // Changing the copy leaves the source as it was.
    copy.setLevel(3, 16, 900);
    copy.setTopicProfessorValues(5, 60, 20, 10);
    QCOMPARE(source.levelFor(3, 16), 700);
    QCOMPARE(source.findTopicRule(5)->PERC_UP, 70);
}

void TestClass::courseCountryCode_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << "en_US" << "US";
    QTest::newRow("en_AU") << "en_AU" << "AU";
    // Neither "C" nor "en" has a country part, and both fall back to the United States.
    QTest::newRow("C") << "C" << "US";
    QTest::newRow("language only") << "en" << "US";
}

void TestClass::courseCountryCode()
{
    QFETCH(QString, localeName);
    QFETCH(QString, expected);
    // The leading colons are needed: inside the class the plain name means this slot, which hides
    // the free function of the same name.
    QCOMPARE(::courseCountryCode(localeName), expected);
}

// The test runs under LANG=C (see main): that counts as the United States.
void TestClass::newClassLinksTheBuiltInCoursesOfItsCountry()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The system's code is passed on as it is, C. The step from there to US is taken when the
    // courses are picked, so course 3 is linked below.
    QCOMPARE(systemCountryCode(), QStringLiteral("C"));
    // 1 and 2 for everyone, 3 for the US, 4 for Germany; 5 the lessons of a
    // topic; 1000001 the school's own course, for its teachers to tick.
    const QStringList setUp{
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE) VALUES (1000001, 0)",
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE) VALUES (1, 0)",
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE) VALUES (2, 1)",
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE) VALUES (3, 0)",
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE) VALUES (4, 0)",
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE) VALUES (5, 2)",
        "INSERT INTO G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) VALUES (3, 'US')",
        "INSERT INTO G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) VALUES (4, 'DE')"};
    for (const QString &sql : setUp)
        QVERIFY(seed.exec(sql).isEmpty());

    TTaskResult result;
    TClass schoolClass;
    // The class needs its number before it is saved, because the links are stored and looked up
    // under it.
    schoolClass.CLASS_NUM = TClass::newClassNumber(result, seed.database());
    schoolClass.CLASS_NAME = QStringLiteral("Choir");
    // Marks the class as one to insert. The built-in courses are linked for a new class only, as
    // the second save shows.
    schoolClass.isNew = true;
    schoolClass.setSyllabi({15}, 15);
    QVERIFY2(saveClass(result, seed.database(), schoolClass), qPrintable(result.fullText()));
    const QString links = QStringLiteral("SELECT COURSE_NUM FROM G_COURSE_CLASS WHERE CLASS_NUM "
                                         "= %1 ORDER BY 1")
                              .arg(schoolClass.CLASS_NUM);
    // Courses 1 and 2 have no country and 3 has the US. Course 4 is for Germany, 5 is of type 2,
    // and 1000001 is the school's own, so these three are not linked.
    QCOMPARE(queryColumn(seed.database(), links), (QStringList{"1", "2", "3"}));

    // Saved again as changed: no new links, the syllabus links rewritten.
    QVERIFY(seed.exec(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES "
                                     "(20, 'Strings')"))
                .isEmpty());
    // Syllabus 20 was inserted just before, so that the class has a real syllabus to link. The
    // save has to keep 15 and add 20.
    schoolClass.setSyllabi({15, 20}, 20);
    QVERIFY2(saveClass(result, seed.database(), schoolClass), qPrintable(result.fullText()));
    QCOMPARE(queryColumn(seed.database(), links), (QStringList{"1", "2", "3"}));
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS_SYLLABUS "
                                                         "WHERE CLASS_NUM = %1 ORDER BY 1")
                                         .arg(schoolClass.CLASS_NUM)),
             (QStringList{"15", "20"}));
}

void TestClass::defaultClassIsStoredUnderItsStoredName()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    TClass schoolClass;
    TSqlQuery query(seed.database());
    QVERIFY2(schoolClass.readByNumber(result, query, 1), qPrintable(result.fullText()));
    QCOMPARE(schoolClass.CLASS_NAME, QStringLiteral("Default Class"));
    QCOMPARE(schoolClass.syllabi, QList<int>{15});
    QVERIFY(!schoolClass.CAN_DELETE);

    // Stands for the name as shown in another language. For class 1 the save puts Default Class in
    // the table whatever the record holds.
    schoolClass.CLASS_NAME = QStringLiteral("Standardklasse");
    // A second change that must arrive in the table: without it, the unchanged name could also
    // mean that nothing was saved.
    schoolClass.PERC_UP = 75;
    // 0 stands for no syllabus and has to become NULL in the row, not the number 0.
    schoolClass.SYLLABUS_NUM = 0;
    schoolClass.modified = true;
    QVERIFY2(saveClass(result, seed.database(), schoolClass), qPrintable(result.fullText()));
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT CLASS_NAME || ' ' || PERC_UP || ' ' "
                                                         "|| COALESCE(SYLLABUS_NUM, 'null') FROM "
                                                         "G_CLASS WHERE CLASS_NUM = 1")),
             QStringList{"Default Class 75 null"});
}

// The class the cloud service makes for a new school reads in the
// program's language and is stored under its own name, until it is renamed;
// another class's name is the teacher's and stays as written.
void TestClass::schoolClassIsShownInTheLanguageWhileItKeepsItsName()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) "
                                      "VALUES (2, 15, 'School Class')")),
             QString());
    QCOMPARE(seed.exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) "
                                      "VALUES (3, 15, 'Chor')")),
             QString());
    // The stored name is the source text and g_class.class_name the context of the lookup. The
    // object is kept in a variable because the translation is needed until the slot ends.
    const InstalledTranslation german(QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"de\">"
        "<context><name>g_class.class_name</name>"
        "<message><source>School Class</source><translation>Schulklasse</translation></message>"
        "</context></TS>"));
    QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
    TTaskResult result;
    TSqlQuery query(seed.database());
    TClass schoolClass;
    QVERIFY2(schoolClass.readByNumber(result, query, 2), qPrintable(result.fullText()));
    // Only the record in memory has the German name; the row still says School Class.
    QCOMPARE(schoolClass.CLASS_NAME, QStringLiteral("Schulklasse"));
    TClass choir;
    QVERIFY2(choir.readByNumber(result, query, 3), qPrintable(result.fullText()));
    QCOMPARE(choir.CLASS_NAME, QStringLiteral("Chor"));

    const QString stored = QStringLiteral("SELECT CLASS_NAME FROM G_CLASS WHERE CLASS_NUM = 2");
    // Saved for another reason while the record holds Schulklasse. The save must recognise the
    // translated name and write School Class, or the row would be tied to one language.
    schoolClass.PERC_UP = 75;
    schoolClass.modified = true;
    QVERIFY2(saveClass(result, seed.database(), schoolClass), qPrintable(result.fullText()));
    QCOMPARE(queryColumn(seed.database(), stored), QStringList{"School Class"});
    // Neither the stored name nor its translation, so this is a real renaming and is stored as
    // typed.
    schoolClass.CLASS_NAME = QStringLiteral("Klasse 5b");
    schoolClass.modified = true;
    QVERIFY2(saveClass(result, seed.database(), schoolClass), qPrintable(result.fullText()));
    QCOMPARE(queryColumn(seed.database(), stored), QStringList{"Klasse 5b"});
}

void TestClass::levelAndTopicRowsFollowTheClass()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    TClass schoolClass;
    TSqlQuery query(seed.database());
    QVERIFY(schoolClass.readByNumber(result, query, 1));
    // Stores two levels and one topic rule, so that the second save has rows to keep, change and
    // delete.
    schoolClass.setLevel(3, 15, 20301);
    schoolClass.setLevel(4, 15, 20201);
    schoolClass.setTopicRule(3, false, 2);
    QVERIFY2(saveClass(result, seed.database(), schoolClass), qPrintable(result.fullText()));
    // A save clears the marks on the level and topic rows as well, since isDirty looks at them
    // too.
    QVERIFY(!schoolClass.isDirty());

    // A row added in memory and taken back never reaches the database.
    schoolClass.setLevel(5, 15, 900);
    schoolClass.setLevel(5, 15, 0);
    // Topic 4 has a row in the table by now, so setting level 0 has to delete it there on the next
    // save. Level 900 of topic 5 was new and just disappears from memory.
    schoolClass.setLevel(4, 15, 0);
    schoolClass.setTopicRule(3, true, 1);
    QVERIFY2(saveClass(result, seed.database(), schoolClass), qPrintable(result.fullText()));
    // Only the level of topic 3 is left; the deleted one is gone from the list once it has been
    // saved.
    QCOMPARE(schoolClass.levels.count(), 1);

    TClass read;
    QVERIFY(read.readByNumber(result, query, 1));
    QCOMPARE(read.levels.count(), 1);
    QCOMPARE(read.levelFor(3, 15), 20301);
    QVERIFY(read.findTopicRule(3));
    // Setting a rule back to its defaults updates the row and does not delete it, so it is still
    // read and found.
    QVERIFY(read.findTopicRule(3)->isDefault());
    // Returns how many rows it marked. They stay in the list with the deleted mark, which is why
    // the rule can still be found below.
    QCOMPARE(read.topics.removeDefaults(), 1);
    QVERIFY(read.findTopicRule(3)->deleted);
}

// Level 0 is none: the row holds NULL, which the level's key accepts, and
// reads back as 0.
void TestClass::classLevelOfNoLevelIsStoredAsNull()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    // Class 1, topic 203, syllabus 15, level 0. The record is built directly because setLevel
    // makes no row for level 0.
    TClassLevel level(1, 203, 15, 0);
    level.isNew = true;
    {
        // The block ends the transaction and its query before the table is checked.
        TDbTransaction transaction(seed.database());
        TSqlQuery query(seed.database());
        QVERIFY2(level.save(result, query) && transaction.commit(result),
                 qPrintable(result.fullText()));
    }
    // The cast turns the number into text, so that COALESCE can return either the level or the
    // word null.
    QCOMPARE(queryColumn(seed.database(),
                         QStringLiteral("SELECT COALESCE(CAST(LEVEL_DEF_NUM AS VARCHAR(11)), "
                                        "'null') FROM G_CLASSLEVELS WHERE CLASS_NUM = 1")),
             QStringList{"null"});
    TClass read;
    TSqlQuery query(seed.database());
    QVERIFY(read.readByNumber(result, query, 1));
    // The row counts as a level record although it names no level, so the count is 1 while
    // levelFor gives 0.
    QCOMPARE(read.levels.count(), 1);
    QCOMPARE(read.levelFor(203, 15), 0);
}

void TestClass::missingDefaultSyllabusIsRepairedOnRead_data()
{
    // The class list, or the one class read into a record of its own.
    QTest::addColumn<bool>("byNumber");
    // Both ways of reading must repair the class, as either may be the first to meet it.
    QTest::newRow("class list") << false;
    QTest::newRow("by number") << true;
}

void TestClass::missingDefaultSyllabusIsRepairedOnRead()
{
    QFETCH(bool, byNumber);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Class 7 lacks a default but is linked to 2 and 20. Class 8 is complete and shows that the
    // list reads whole classes next to a repaired one.
    const QStringList setUp{
        "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (2, 'Winds')",
        "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (20, 'Strings')",
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) VALUES (7, 'Band', NULL)",
        "INSERT INTO G_CLASS_SYLLABUS VALUES (7, 2)", "INSERT INTO G_CLASS_SYLLABUS VALUES (7, 20)",
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) VALUES (8, 'Aria', 20)",
        "INSERT INTO G_CLASS_SYLLABUS VALUES (8, 20)"};
    for (const QString &sql : setUp)
        QVERIFY(seed.exec(sql).isEmpty());

    TTaskResult result;
    // Declared outside the branches because the pointer taken below refers to a record in one of
    // them and is used to the end of the slot.
    TClassList classes;
    TClass byNumberRead;
    if (byNumber) {
        TSqlQuery query(seed.database());
        QVERIFY2(byNumberRead.readByNumber(result, query, 7), qPrintable(result.fullText()));
    } else {
        QVERIFY2(classes.read(result, seed.database(), true, {}, nullptr),
                 qPrintable(result.fullText()));
    }
    const TClass *band = byNumber ? &byNumberRead : classes.findClass(7);
    QVERIFY(band);
    QCOMPARE(band->CLASS_NUM, 7);
    // The default becomes 15, the general one, and not one of the linked 2 and 20. It is added to
    // the links as well, since a default has to be among them.
    QCOMPARE(band->SYLLABUS_NUM, 15);
    QCOMPARE(band->syllabi, (QList<int>{2, 15, 20}));
    // The repair was already written by the read, so the class is not left waiting for a save.
    QVERIFY(!band->isDirty());
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS WHERE "
                                                         "CLASS_NUM = 7")),
             QStringList{"15"});
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS_SYLLABUS "
                                                         "WHERE CLASS_NUM = 7 ORDER BY 1")),
             (QStringList{"2", "15", "20"}));
    // The order of names can be checked only for the list; a single class has none.
    if (byNumber)
        return;
    // Name order, the default class among them.
    QStringList names;
    for (const TClass *schoolClass : classes)
        names << schoolClass->CLASS_NAME;
    // By number this would be 1, 7, 8; by name it is 8, 7, 1.
    QCOMPARE(names, (QStringList{"Aria", "Band", "Default Class"}));
}

// Class 1 is stored whole; the records read into, or copied from, carry an
// edit not yet saved. With the class locked against writes every read still
// succeeds: only a repair is stored, and none is needed.
void TestClass::readOfAWholeClassWritesNothing()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The trigger makes each update of a class row fail, so a read that stored anything there
    // would return false.
    const QStringList lock{"create exception E_NO_CLASS_CHANGE 'Classes are locked.'",
                           "create trigger G_CLASS_LOCKED for G_CLASS before update as "
                           "begin exception E_NO_CLASS_CHANGE; end"};
    for (const QString &sql : lock)
        QVERIFY(seed.exec(sql).isEmpty());

    TTaskResult result;
    TSqlQuery query(seed.database());
    TClass edited;
    // Set before the read, so that a read that mistakes this flag for a needed repair would run
    // into the trigger.
    edited.modified = true;
    QVERIFY2(edited.readByNumber(result, query, TClass::defaultClassNum),
             qPrintable(result.fullText()));
    QCOMPARE(edited.syllabi, QList<int>{TClass::defaultSyllabusNum});
    edited.modified = true;
    TClassList copies;
    // Reads into a list from an existing record and not by number. The flag was set again because
    // the read before may have changed it.
    QVERIFY2(copies.readCopyOf(result, seed.database(), edited), qPrintable(result.fullText()));
    QCOMPARE(copies.size(), 1);
    QCOMPARE(copies.first()->syllabi, QList<int>{TClass::defaultSyllabusNum});
    TClassList classes;
    QVERIFY2(classes.read(result, seed.database(), true, {}, nullptr),
             qPrintable(result.fullText()));
}

void TestClass::filteredReadAndLookUps()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Class 3 is hidden and class 5 starts with a small letter, for the checks on hidden classes
    // and on upper and lower case. The topic row of class 1 matters only to the read without
    // details.
    const QStringList setUp{
        "INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) VALUES (20, 'Strings')",
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM, HIDDEN) VALUES (3, 'Brass', 15, 1)",
        "INSERT INTO G_CLASS_SYLLABUS VALUES (3, 15)",
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) VALUES (5, 'alto', 20)",
        "INSERT INTO G_CLASS_SYLLABUS VALUES (5, 20)",
        "INSERT INTO G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM, TOPIC_ACTIVE) VALUES (1, 9, 0)"};
    for (const QString &sql : setUp)
        QVERIFY(seed.exec(sql).isEmpty());

    TTaskResult result;
    TClassList classes;
    // Limited to two numbers. Names are ordered without regard to case, so alto (5) is at index 0
    // and Brass (3) at 1.
    QVERIFY2(classes.read(result, seed.database(), true, {5, 3}, nullptr),
             qPrintable(result.fullText()));
    QCOMPARE(classes.count(), 2);
    QVERIFY(!classes.findClass(1));
    // Class 3 brings syllabus 15 and class 5 brings 20; 42 is not in the list and is skipped.
    QCOMPARE(classes.syllabusNumbersOf({3, 5, 42}), (QSet<int>{15, 20}));
    // With false the hidden class 3 is left out, with true it is offered in its place by name.
    QCOMPARE(classes.classChoices(false).numbers(), QList<int>{5});
    QCOMPARE(classes.classChoices(true).numbers(), (QList<int>{5, 3}));
    QCOMPARE(classes.indexOfName(QStringLiteral("BRASS")), 1);
    // Asks whether another class than 5 already has this name, ignoring case, and gives its index
    // or -1.
    QCOMPARE(classes.duplicateNameIndex(5, QStringLiteral("brass")), 1);
    classes.at(1)->deleted = true;
    // A class marked as deleted no longer blocks its name, even before it is saved.
    QCOMPARE(classes.duplicateNameIndex(5, QStringLiteral("brass")), -1);
    QCOMPARE(TClass::numberByName(result, seed.database(), QStringLiteral("ALTO")), 5);
    // An unknown name gives the default class 1 and no error, so a caller cannot tell it from a
    // match on that class.
    QCOMPARE(TClass::numberByName(result, seed.database(), QStringLiteral("none")), 1);

    // No numbers means no limit, so the classes 1, 3 and 5 are read. With false the details are
    // skipped: class 1 has a row for topic 9, yet its topics stay empty.
    QVERIFY(classes.read(result, seed.database(), false, {}, nullptr));
    QCOMPARE(classes.count(), 3);
    QVERIFY(classes.findClass(1)->topics.isEmpty());
    // A number without a class is no failure. The read succeeds and replaces the three classes
    // with none.
    QVERIFY(classes.read(result, seed.database(), true, {42}, nullptr));
    QVERIFY(classes.isEmpty());
}

void TestClass::copyAndClearResults()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Gives class 1 a level and a topic rule to copy. Users 10 and 11 have one result each but
    // belong to different classes, which shows whose results are cleared.
    const QStringList setUp{
        "INSERT INTO G_CLASSLEVELS VALUES (1, 3, 15, 20301)",
        "INSERT INTO G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM, NUMRETRIES) VALUES (1, 3, 4)",
        "INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (2, 'Other')",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) VALUES (10, 'IN', 1)",
        "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) VALUES (11, 'OUT', 2)",
        "INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) VALUES (20101, 10, '2024-05-01')",
        "INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) VALUES (20101, 11, '2024-05-01')"};
    for (const QString &sql : setUp)
        QVERIFY(seed.exec(sql).isEmpty());

    TTaskResult result;
    const int copy = TClass::copyClass(result, 1, seed.database());
    // The number of the new class is returned; it must differ from the 1 of the class copied.
    QVERIFY2(copy > 1, qPrintable(result.fullText()));
    TClass read;
    TSqlQuery query(seed.database());
    QVERIFY(read.readByNumber(result, query, copy));
    QCOMPARE(read.CLASS_NAME, QStringLiteral("Copy of Default Class"));
    // The default class itself cannot be deleted, but its copy is an ordinary class and can be.
    QVERIFY(read.CAN_DELETE);
    QCOMPARE(read.syllabi, QList<int>{15});
    // The details are copied too: the level 20301 of topic 3 and its 4 retries are found under the
    // new number.
    QCOMPARE(read.levelFor(3, 15), 20301);
    QCOMPARE(read.findTopicRule(3)->NUMRETRIES, 4);

    QVERIFY2(TClass::clearPracticeResults(result, 1, seed.database()),
             qPrintable(result.fullText()));
    // User 10 is in class 1 and loses the result; user 11 of class 2 keeps it.
    QCOMPARE(queryColumn(seed.database(), QStringLiteral("SELECT USER_NUM FROM G_STATS")),
             QStringList{"11"});
    // No test or course results were inserted here, so these two calls show only that the clearing
    // runs without an error.
    QVERIFY(TClass::clearTestResults(result, 1, seed.database()));
    QVERIFY(TClass::clearCourseResults(result, 1, seed.database()));
}

static int runTest(int argc, char *argv[])
{
    // No country part: the course links must still find the built-in ones.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    // Has to follow the variables above, because Qt takes the system locale from the environment
    // it finds at the start.
    QCoreApplication app(argc, argv);
    TestClass test;
    // QTEST_MAIN normally does this. A main function written by hand must do it itself, so that
    // QFINDTESTDATA can look for files next to this source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_class.moc"
