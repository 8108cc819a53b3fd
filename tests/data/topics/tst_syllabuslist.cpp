/*
 * Fills a database with syllabi and levels by plain SQL, reads them into a TSyllabusList through
 * reload() and compares the list, or the rows after a change, with what was inserted. init() gives
 * each test its own database and topic manager and keeps a copy of the program settings; cleanup()
 * puts that copy back, since the settings are one shared instance that several tests change.
 * Numbers from 1000000 up stand for the school's own syllabi and lower ones for built-in syllabi,
 * a border on which reading, offering, translating and copying all depend.
 */
#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/dbtransaction.h"
#include "data/settings/programsettings.h"
#include "data/topics/level.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "support/databasescripts.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

// The syllabus list on a copy of the seed: reading every syllabus with its
// options, levels and countries, choosing the syllabi to offer, copying one
// through the database and carrying terminology changes into the syllabi
// that follow the settings.
class TestSyllabusList : public QObject
{
    Q_OBJECT

private slots:
    void listFilter_data();
    void listFilter();
    void init();
    void cleanup();

    void reloadReadsTheDefaultSyllabus();
    void syllabus3OnlyWhenAsked();
    void localStockTakesBuiltInRowsFromTheLocalFile();
    void levelsOncePerTopicOfTheApplication();
    void levelsLeftForLaterAreReadAtTheFirstNeed();
    void failedLevelReadIsTriedAgain();
    void availability_data();
    void availability();
    void ownSyllabiAsCopyTargets();
    void untranslatedBuiltInSyllabiSkipped();
    void copyReadsBackAsOneSchoolSyllabus();
    void terminology_data();
    void terminology();
    void failedTerminologyLeavesTheListAlone();
    void reloadBenchmark();

private:
    void exec(const QString &sql) const;
    void addSyllabus(int syllabusNum, const QString &name, const QString &sortKey,
                     bool followsSettings, const QStringList &countries, bool hidden = false) const;
    void addLevel(int levelDefNum, int syllabusNum, int topicNum, int seqNum) const;
    void clearStandardLevels() const;
    bool reload(TSyllabusList &list, bool includeSyllabus3 = false) const;
    QStringList cadenceNames(int levelDefNum) const;

    std::unique_ptr<SeedDatabase> m_seed;
    QSharedPointer<TTopicManager> m_manager;
    // A full copy of the settings and not a pointer, so changes made by a test cannot reach it.
    TProgramSettings m_savedSettings;
};

namespace {

// The default syllabus of the seed.
const int standardSyllabusNum = 15;

// Only these three topics have a class in most tests here, so levels of other topics get no list
// unless the manager is loaded from the database.
TTestGlobal<SampleTopic> intervalRecognition(__FILE__, 202, "V_INTREC");
TTestGlobal<SampleTopic> chordRecognition(__FILE__, 211, "V_CHOREC");
TTestGlobal<SampleTopic> cadences(__FILE__, 218, "V_CAD");

// The program translator the tests hand to the content translation.
const QTranslator *testTranslator = nullptr;

// The content translation asks for its translator through a plain function, which can carry no
// state of its own; hence the variable above. It returns null outside the one test that sets it.
const QTranslator *currentTestTranslator()
{
    return testTranslator;
}

// Translates the name of syllabus 15 and nothing else, so any other built-in name stays
// untranslated. The context is the table and column of the text.
const QByteArray syllabusNames = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_syllabus.syllabus_name</name>
    <message>
        <source>Standard Syllabus</source>
        <translation>Standardlehrplan</translation>
    </message>
</context>
</TS>
)";

// Keeps the order of the items, so comparing the numbers also checks the order in which the
// syllabi are offered.
QList<int> numbersOf(const QList<TIntText> &items)
{
    QList<int> numbers;
    for (const TIntText &item : items)
        numbers << item.value;
    return numbers;
}

} // namespace

void TestSyllabusList::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The copy has to be taken before the two settings below are changed, or cleanup() would
    // restore the changed values.
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
    // With the cloud database off, built-in syllabi are read from the main database too. Only the
    // test of the local file turns it on.
    TProgramSettings::instance()->databaseCloud = false;
    m_manager.reset(new TTopicManager);
}

void TestSyllabusList::cleanup()
{
    m_manager.reset();
    TProgramSettings::setInstance(m_savedSettings);
    m_seed.reset();
}

// QFAIL returns from this method only. The test is marked as failed, but its function runs on with
// the next line.
void TestSyllabusList::exec(const QString &sql) const
{
    const QString error = m_seed->exec(sql);
    if (!error.isEmpty())
        QFAIL(qPrintable(error));
}

// Gives the syllabus drill options of the same number. The options row goes in first because the
// syllabus row refers to it.
void TestSyllabusList::addSyllabus(int syllabusNum, const QString &name, const QString &sortKey,
                                   bool followsSettings, const QStringList &countries,
                                   bool hidden) const
{
    exec(QStringLiteral("insert into G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) values (%1)")
             .arg(syllabusNum));
    // The number fills both places marked %1. Name and sort key are put in by one call, so a
    // percent sign in the name cannot be taken for the place of the sort key.
    exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SORT_KEY, "
                        "ALLOW_TERMINOLOGY_CHANGE, HIDDEN, DRILL_OPTIONS_NUM) values (%1, '%2', "
                        "'%3', %4, %5, %1)")
             .arg(syllabusNum)
             .arg(name, sortKey)
             .arg(followsSettings ? 1 : 0)
             .arg(hidden ? 1 : 0));
    for (const QString &country : countries)
        exec(QStringLiteral("insert into G_SYLLABUS_COUNTRY values (%1, '%2')")
                 .arg(syllabusNum)
                 .arg(country));
}

// The level is named after its sequence number: seqNum 2 gives "Level 2". USER_NUM stays null,
// which makes it a level of the syllabus and not of one user.
void TestSyllabusList::addLevel(int levelDefNum, int syllabusNum, int topicNum, int seqNum) const
{
    exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                        "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, %2, %3, %4, 'Level %4')")
             .arg(levelDefNum)
             .arg(syllabusNum)
             .arg(topicNum)
             .arg(seqNum));
}

// Leaves the default syllabus with only the levels a test adds.
void TestSyllabusList::clearStandardLevels() const
{
    exec(QStringLiteral("delete from G_LEVEL where SYLLABUS_NUM = %1").arg(standardSyllabusNum));
}

bool TestSyllabusList::reload(TSyllabusList &list, bool includeSyllabus3) const
{
    TTaskResult result;
    const bool ok = list.reload(result, m_seed->database(), m_manager, includeSyllabus3);
    // The message of the failure is printed here because the calling QVERIFY(reload(...)) can only
    // say that the result was false.
    if (!ok)
        qWarning("%s", qPrintable(result.fullText()));
    return ok;
}

QStringList TestSyllabusList::cadenceNames(int levelDefNum) const
{
    return queryRows(m_seed->database(),
                     QStringLiteral("select NAME_INDEX from L_CAD_NAME where LEVEL_DEF_NUM = %1 "
                                    "order by NAME_INDEX")
                         .arg(levelDefNum));
}

void TestSyllabusList::reloadReadsTheDefaultSyllabus()
{
    TSyllabusList list;
    QVERIFY(reload(list));
    const TSyllabus *standard = list.findSyllabus(15);
    QVERIFY(standard);
    QCOMPARE(list.syllabusName(15), QStringLiteral("Standard Syllabus"));
    QVERIFY(standard->allowTerminologyChange);
    QVERIFY(standard->translatesTexts());
    QVERIFY(!standard->nameUntranslated);
    QCOMPARE(standard->drillOptions.number, 15);
    // British note names, as its level names have.
    QVERIFY(!standard->drillOptions.rhythmUS());
    QCOMPARE(standard->drillOptions.drum, 38);
    // Both syllable sets are compared with a default object, so the seed has to hold the same
    // syllables as the program's own defaults.
    QVERIFY(standard->drillOptions.syllables.sameSyllables(TSolfegeSyllables(),
                                                           TSolfegeSyllables::FixedSet));
    QVERIFY(standard->drillOptions.syllables.sameSyllables(TSolfegeSyllables(),
                                                           TSolfegeSyllables::MovableSet));
    // Offered in every country of the list.
    const QStringList countries =
        queryRows(m_seed->database(), QStringLiteral("select ISO from G_COUNTRY order by ISO"));
    QCOMPARE(countries.count(), 249);
    // The lists are compared in order, so the countries must also be read sorted by ISO code.
    QCOMPARE(standard->countries, countries);
    // Reading must leave nothing marked as changed, or an untouched syllabus would count as one to
    // be saved.
    QVERIFY(!standard->isDirty());
}

void TestSyllabusList::syllabus3OnlyWhenAsked()
{
    addSyllabus(3, "Hidden three", "B", false, {"US"});
    TSyllabusList list;
    QVERIFY(reload(list));
    QVERIFY(!list.findSyllabus(3));
    // Reading again into the same list replaces its content; the flag takes effect with each read.
    QVERIFY(reload(list, true));
    QVERIFY(list.findSyllabus(3));
    QCOMPARE(list.findSyllabus(3)->countries, QStringList{"US"});
}

// Built-in syllabi come from the local file with their levels and
// countries, the school's own from the main database, and the drill options
// of both from the main database.
void TestSyllabusList::localStockTakesBuiltInRowsFromTheLocalFile()
{
    SeedDatabase localSeed;
    QVERIFY2(localSeed.isValid(), qPrintable(localSeed.errorText()));
    // Without its options row in the local file, syllabus 15 can get its options only from the
    // main database. The drum number 40 set there below shows that it does.
    for (const char *sql : {"delete from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = 15",
                            "insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SORT_KEY) "
                            "values (20, 'Britain', 'B')",
                            "insert into G_SYLLABUS_COUNTRY values (20, 'GB')",
                            "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                            "LEVEL_NAME) values (901, 20, 202, 'Thirds')"})
        QCOMPARE(localSeed.exec(QString::fromLatin1(sql)), QString());
    exec("update G_DRILL_OPTIONS set DRUM_NUMBER = 40 where DRILL_OPTIONS_NUM = 15");
    // A built-in number that exists only in the main database, so it must be missing from the
    // names expected below.
    addSyllabus(21, "Main only", "C", false, {"US"});
    addSyllabus(1000001, "Our school", "E", false, {});

    TProgramSettings::instance()->databaseCloud = true;
    TProgramSettings::instance()->load_korvel_data_from_cloud = false;
    QVERIFY(TProgramSettings::instance()->useLocalStockData());
    bool ok = false;
    TSyllabusList list;
    {
        // reload() finds the local file by this connection name, so the clone must be open under
        // it during the read.
        QSqlDatabase local = QSqlDatabase::cloneDatabase(localSeed.database(), localConnectionName);
        QVERIFY(local.open());
        ok = reload(list);
        local.close();
    }
    // Qt wants no QSqlDatabase object in use when its connection is removed, which is why the
    // clone lives in a block of its own. The result is checked only afterwards, since a failing
    // QVERIFY would return and leave the connection registered.
    QSqlDatabase::removeDatabase(localConnectionName);
    QVERIFY(ok);

    QStringList names;
    for (const TSyllabus *syllabus : list)
        names << syllabus->syllabusName;
    // The merged list is expected in the order of the names, with syllabus 15 last. Read from one
    // database, 15 comes first by its sort key.
    QCOMPARE(names, QStringList({"Britain", "Our school", "Standard Syllabus"}));
    QCOMPARE(list.findSyllabus(15)->drillOptions.drum, 40);
    QCOMPARE(list.findSyllabus(20)->countries, QStringList{"GB"});
    QCOMPARE(list.findSyllabus(20)->findTopic(202)->count(), 1);
    QVERIFY(list.findSyllabus(1000001));
}

// A level is held once even when its topic sits in two groups of the
// application, and a level of a topic the manager does not know creates
// no list.
void TestSyllabusList::levelsOncePerTopicOfTheApplication()
{
    // A topic row that no class of the program serves.
    const int unservedTopic = 990;
    exec("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME) values (990, 'Unserved')");
    // Topic 202 now belongs to a second group of application 1. Joining the levels with the groups
    // without care would return each of its levels twice.
    exec("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) values (1, 2, "
         "202, 990)");
    clearStandardLevels();
    // The levels are inserted against their sequence: 901 is second and 902 first. The list must
    // therefore start with 902.
    addLevel(901, 15, 202, 2);
    addLevel(902, 15, 202, 1);
    addLevel(903, 15, unservedTopic, 1);
    exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1, 'pupil')");
    // A level that belongs to a user is not part of the syllabus, so topic 202 still counts two
    // levels below.
    exec("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_NAME) "
         "values (904, 15, 1, 202, 'Private')");
    TSyllabusList list;
    QVERIFY(reload(list));
    const TSyllabus *standard = list.findSyllabus(15);
    QCOMPARE(standard->topics.count(), 1);
    const TSyllabusTopic *intervals = standard->findTopic(202);
    QCOMPARE(intervals->count(), 2);
    QCOMPARE(intervals->at(0)->levelDefNum, 902);
    QCOMPARE(intervals->at(1)->levelDefNum, 901);
    QVERIFY(!standard->findTopic(unservedTopic));
    QCOMPARE(list.syllabusUsingTopic(202), QStringLiteral("Standard Syllabus"));
    // The row of level 903 exists, but without a list for its topic the syllabus does not count as
    // using it.
    QCOMPARE(list.syllabusUsingTopic(unservedTopic), QString());
}

// A read that leaves the levels for later sends no select of them; each
// syllabus reads its own at its first need, as stored then, and the other
// syllabi wait for theirs.
void TestSyllabusList::levelsLeftForLaterAreReadAtTheFirstNeed()
{
    clearStandardLevels();
    addSyllabus(20, "Britain", "B", false, {"US"});
    addLevel(901, 15, 202, 2);
    addLevel(902, 15, 202, 1);
    addLevel(905, 20, 211, 1);
    const QStringList now = TSyllabusList::readStatements(false, TSyllabusList::AllSyllabi, 0);
    const QStringList later = TSyllabusList::readStatements(
        false, TSyllabusList::AllSyllabi, 0, TSyllabusList::LevelsWhenNeeded);
    // Leaving the levels out saves exactly one statement; options and countries are still read at
    // once.
    QCOMPARE(later.size(), now.size() - 1);
    for (const QString &statement : later)
        QVERIFY2(!statement.contains(QStringLiteral("G_LEVEL")), qPrintable(statement));

    TSyllabusList list;
    TTaskResult result;
    QVERIFY2(list.reload(result, m_seed->database(), m_manager, false,
                         TSyllabusList::LevelsWhenNeeded),
             qPrintable(result.fullText()));
    TSyllabus *standard = list.findSyllabus(15);
    TSyllabus *britain = list.findSyllabus(20);
    QVERIFY(standard && britain);
    QVERIFY(standard->levelsPending() && britain->levelsPending());
    // Looking at the member itself does not start the read. The methods used below, such as
    // findTopic(), do.
    QVERIFY(standard->topics.isEmpty());
    QCOMPARE(standard->drillOptions.number, 15);
    QCOMPARE(britain->countries, QStringList{"US"});
    // Nothing to write while unread.
    QVERIFY(!standard->levelsDirty());

    // Added after the list was read but before the first need, so it has to be among the three
    // levels found next.
    addLevel(903, 15, 202, 3);
    const TSyllabusTopic *intervals = standard->findTopic(202);
    QVERIFY(intervals);
    QCOMPARE(intervals->count(), 3);
    QCOMPARE(intervals->at(0)->levelDefNum, 902);
    QCOMPARE(intervals->at(2)->levelDefNum, 903);
    QVERIFY(!standard->levelsPending());
    // The read belongs to one syllabus: using the levels of 15 must not fetch those of 20.
    QVERIFY(britain->levelsPending());
    // Read once: a level added now waits for the next read of the list.
    addLevel(904, 15, 202, 4);
    QCOMPARE(standard->findTopic(202)->count(), 3);

    // topicNumbersExcept() is the first need of syllabus 20, so it has to read the levels before
    // it can answer.
    QCOMPARE(britain->topicNumbersExcept({}), QList<int>{211});
    QCOMPARE(britain->findLevel(211, 905)->levelName, QStringLiteral("Level 1"));
    QCOMPARE(list.syllabusUsingTopic(211), QStringLiteral("Britain"));
}

// A level read that fails, its connection gone, warns and leaves the
// levels pending: the next need reads them.
void TestSyllabusList::failedLevelReadIsTriedAgain()
{
    clearStandardLevels();
    addLevel(901, 15, 202, 1);
    TSyllabusList list;
    TTaskResult result;
    QVERIFY(list.reload(result, m_seed->database(), m_manager, false,
                        TSyllabusList::LevelsWhenNeeded));
    TSyllabus *standard = list.findSyllabus(15);
    // Points the pending read at a connection that does not exist, which makes the next need fail
    // without harming the database.
    standard->setPendingLevels(QStringLiteral("no such connection"), m_manager);
    // Has to be announced before the call that warns. QTest also fails the test if the warning
    // does not come.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("levels of syllabus 15 could not")));
    QVERIFY(!standard->findTopic(202));
    QVERIFY(standard->levelsPending());
    // With the right connection name the same call succeeds, which it could not if the failed read
    // had counted as done.
    standard->setPendingLevels(m_seed->database().connectionName(), m_manager);
    QVERIFY(standard->findTopic(202));
    QCOMPARE(standard->findTopic(202)->count(), 1);
}

// In the column "which", 0 offers both kinds, 1 the built-in and 2 the school's own syllabi. A
// topic number of 0 asks for no topic in particular.
void TestSyllabusList::availability_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("appNum");
    QTest::addColumn<bool>("customGranted");
    QTest::addColumn<QList<int>>("offered");
    // Order of the list: 15 "A", 20 "B", 21 "C", 22 "D", 1000001 "E".
    QTest::newRow("US, any topic") << "US" << 0 << 0 << 1 << true << QList<int>{15, 1000001};
    QTest::newRow("US, topic of 15") << "US" << 0 << 202 << 1 << true << QList<int>{15};
    // Syllabus 22 lists GB as well, but it is hidden and application 1 does not offer it.
    QTest::newRow("GB") << "GB" << 0 << 0 << 1 << true << QList<int>{15, 20, 1000001};
    // The lower-case code matches no country, which removes the built-in syllabi. The own syllabus
    // stays because its country is not asked for.
    QTest::newRow("country is exact") << "gb" << 0 << 0 << 1 << true << QList<int>{1000001};
    QTest::newRow("hidden offered to administration")
        << "US" << 0 << 0 << 0 << true << QList<int>{15, 22, 1000001};
    QTest::newRow("hidden offered to all topics")
        << "US" << 0 << 0 << 3 << true << QList<int>{15, 22, 1000001};
    QTest::newRow("built-in only") << "US" << 1 << 0 << 1 << true << QList<int>{15};
    QTest::newRow("own only") << "US" << 2 << 0 << 1 << true << QList<int>{1000001};
    QTest::newRow("own syllabi not granted") << "US" << 0 << 0 << 1 << false << QList<int>{15};
    // Syllabus 15 is offered in AU but has levels of topic 202 only, and 20 has none at all. That
    // leaves 1000001 with its level of 211.
    QTest::newRow("topic of the own syllabus") << "AU" << 0 << 211 << 1 << true << QList<int>{1000001};
}

void TestSyllabusList::availability()
{
    QFETCH(QString, country);
    QFETCH(int, which);
    QFETCH(int, topicNum);
    QFETCH(int, appNum);
    QFETCH(bool, customGranted);
    QFETCH(QList<int>, offered);
    addSyllabus(20, "Britain", "B", false, {"GB", "AU"});
    addSyllabus(21, "Nowhere", "C", false, {});
    addSyllabus(22, "Staff room", "D", false, {"US", "GB"}, true);
    addSyllabus(1000001, "Our school", "E", false, {});
    clearStandardLevels();
    addLevel(901, 15, 202, 1);
    addLevel(902, 1000001, 211, 1);
    TSyllabusList list;
    QVERIFY(reload(list));

    // Both settings are changed after the read, so availableSyllabi() has to look at them when it
    // is called and cannot rely on what reload() saw.
    TProgramSettings::instance()->setApplication(appNum);
    TProgramSettings::instance()->currentCloudProgram.custom_syllabi = customGranted;
    QCOMPARE(numbersOf(list.availableSyllabi(country, which, topicNum, false)), offered);
}

// The school's own syllabi, offered whatever the country: their countries,
// copied with them from a built-in one, are not read.
void TestSyllabusList::ownSyllabiAsCopyTargets()
{
    addSyllabus(1000001, "Winds", "E", false, {"US", "GB"});
    addSyllabus(1000002, "Brass", "F", false, {});
    // Picks the select of the countries out of the statements and runs it directly, to see which
    // rows the database sends and not only what the list keeps.
    const QString countries = TSyllabusList::readStatements(false, TSyllabusList::AllSyllabi, 0)
                                  .filter(QStringLiteral("G_SYLLABUS_COUNTRY"))
                                  .value(0);
    const QStringList rows = queryRows(m_seed->database(), countries);
    // Columns are joined by '|', so the pattern finds rows whose first column is exactly 15 and
    // not 150.
    QCOMPARE(rows.filter(QRegularExpression(QStringLiteral("^15\\|"))).size(), 249);
    QCOMPARE(rows.filter(QStringLiteral("1000001")), QStringList());
    TSyllabusList list;
    QVERIFY(reload(list));
    QVERIFY(list.findSyllabus(1000001)->countries.isEmpty());
    QCOMPARE(list.findSyllabus(15)->countries.count(), 249);
    QCOMPARE(numbersOf(list.availableSyllabi("FR", 0, 0, false)), QList<int>({15, 1000001, 1000002}));
    // Neither the source itself nor a built-in syllabus is a target for a copy, which leaves
    // 1000002.
    QCOMPARE(numbersOf(list.copyTargets(1000001)), QList<int>{1000002});
    QCOMPARE(numbersOf(list.allSyllabusChoices(0, false)), QList<int>({15, 1000001, 1000002}));
    TProgramSettings::instance()->currentCloudProgram.custom_syllabi = false;
    QVERIFY(list.copyTargets(1000001).isEmpty());
    // Names are compared without regard to case: "brass" finds "Brass" at position 2, after 15 and
    // 1000001.
    QCOMPARE(list.indexOfName(1000001, "brass"), 2);
    // The syllabus whose number is given is passed over, so keeping its own name is no clash.
    QCOMPARE(list.indexOfName(1000002, "brass"), -1);
}

// A built-in syllabus that the current language does not translate is
// left out when asked; an own syllabus is never translated.
void TestSyllabusList::untranslatedBuiltInSyllabiSkipped()
{
    addSyllabus(20, "Britain", "B", false, {"US"});
    addSyllabus(1000001, "Our school", "E", false, {});
    // Declared before the translator and so destroyed after it; the file stays in place as long as
    // the translator lives.
    QTemporaryDir folder;
    QString error;
    const QString path = compileTranslation(folder.path(), "names.qm", syllabusNames, &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QTranslator translator;
    QVERIFY(translator.load(path));
    QCoreApplication::installTranslator(&translator);
    testTranslator = &translator;
    setProgramTranslatorProvider(currentTestTranslator);

    TSyllabusList list;
    const bool ok = reload(list);
    // The translator is a local object, so the pointer to it is cleared before the first check
    // that could leave the function. The names were translated during the read, so the checks
    // below no longer need it.
    testTranslator = nullptr;
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(ok);
    QCOMPARE(list.syllabusName(15), QStringLiteral("Standardlehrplan"));
    QCOMPARE(list.findSyllabus(15)->syllabusNameStored, QStringLiteral("Standard Syllabus"));
    QVERIFY(!list.findSyllabus(15)->nameUntranslated);
    QVERIFY(list.findSyllabus(20)->nameUntranslated);
    // An own syllabus has no translation either, but it must not be marked, or the first offer
    // below would lose it.
    QVERIFY(!list.findSyllabus(1000001)->nameUntranslated);
    QCOMPARE(numbersOf(list.availableSyllabi("US", 0, 0, true)), QList<int>({15, 1000001}));
    QCOMPARE(numbersOf(list.availableSyllabi("US", 0, 0, false)), QList<int>({15, 20, 1000001}));
}

void TestSyllabusList::copyReadsBackAsOneSchoolSyllabus()
{
    clearStandardLevels();
    addLevel(901, 15, 202, 1);
    addLevel(902, 15, 202, 2);
    // Gives level 901 a row in the table of its topic. The copy must bring it along under the new
    // level number.
    exec("insert into V_INTREC (LEVEL_DEF_NUM) values (901)");
    exec("insert into G_DRILL_TIME_SIG_GROUPING values (15, 1, 2)");
    TSyllabusList list;
    QVERIFY(reload(list));
    TTaskResult result;
    // Returns the number of the new syllabus, or 0 when copying fails.
    const int copyNum = list.copySyllabus(result, m_seed->database(), m_manager, 15);
    QVERIFY2(copyNum >= 1000000, qPrintable(result.fullText() + result.detail()));
    QCOMPARE(list.count(), 2);
    const TSyllabus *copy = list.findSyllabus(copyNum);
    QVERIFY(copy);
    QVERIFY(copy->editable);
    // The copy needs options of its own, since sharing row 15 would let a change in one syllabus
    // alter the other.
    QVERIFY(copy->drillOptions.number != 15);
    QVERIFY(copy->drillOptions.syllables.sameSyllables(TSolfegeSyllables(),
                                                       TSolfegeSyllables::MovableSet));
    QCOMPARE(copy->drillOptions.timeSigGroupings.count(), 1);
    const TSyllabusTopic *levels = copy->findTopic(202);
    QVERIFY(levels);
    QCOMPARE(levels->count(), 2);
    QVERIFY(levels->at(0)->levelDefNum >= 1000000);
    QCOMPARE(levels->at(1)->levelSeqNum, 2);
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select count(*) from V_INTREC where LEVEL_DEF_NUM = %1")
                           .arg(levels->at(0)->levelDefNum)),
             QStringList{"1"});

    // The first list got its copy in memory. A second list read from the database shows that the
    // copy was stored too.
    TSyllabusList reread;
    QVERIFY(reload(reread));
    QCOMPARE(reread.count(), 2);
    QCOMPARE(reread.findSyllabus(copyNum)->findTopic(202)->count(), 2);

    // There is no syllabus 77: the call returns 0, reports an error and leaves the list at two
    // syllabi.
    QCOMPARE(list.copySyllabus(result, m_seed->database(), m_manager, 77), 0);
    QVERIFY(!result.isOk());
    QCOMPARE(list.count(), 2);
}

// The names are the NAME_INDEX values expected for level 901, which starts with 0, 1 and 2.
void TestSyllabusList::terminology_data()
{
    QTest::addColumn<int>("oldCadence");
    QTest::addColumn<int>("newCadence");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("0 to 2 keeps the names") << 0 << 2 << QStringList{"0", "1", "2"};
    // The names from position 1 on move up by one, 1 to 2 and 2 to 3, and a new 1 fills the gap.
    QTest::newRow("0 to 1 adds position 1") << 0 << 1 << QStringList{"0", "1", "2", "3"};
    // Name 1 is deleted and 2 moves down into its place, which leaves 0 and 1.
    QTest::newRow("1 to 2 removes position 1") << 1 << 2 << QStringList{"0", "1"};
}

void TestSyllabusList::terminology()
{
    QFETCH(int, oldCadence);
    QFETCH(int, newCadence);
    QFETCH(QStringList, names);
    // This syllabus does not follow the settings, so its level 902 serves as the control that must
    // keep its names and terminology.
    addSyllabus(1000001, "Fixed terms", "E", false, {});
    addLevel(901, 15, 218, 1);
    addLevel(902, 1000001, 218, 1);
    addLevel(903, 15, 218, 2);
    for (int level : {901, 902, 903})
        exec(QStringLiteral("insert into V_CAD (LEVEL_DEF_NUM, TERMINOLOGY) values (%1, %2)")
                 .arg(level)
                 .arg(oldCadence));
    for (int level : {901, 902})
        for (int index : {0, 1, 2})
            exec(QStringLiteral("insert into L_CAD_NAME values (%1, %2)").arg(level).arg(index));
    // A level without the first name gains no name.
    exec("insert into L_CAD_NAME values (903, 2)");
    // Starts with both flags opposite to the values expected after the change, so a skipped update
    // would be seen.
    exec("insert into V_CHOPRO (LEVEL_DEF_NUM, CS_ROMAN, CS_FIGURED_BASS) values (901, 0, 1)");
    // The terminology here starts at 0 even in the data row that changes from 1. It is expected to
    // end at the new value, so its update must not depend on the old one.
    exec("insert into D_CAD (LEVEL_DEF_NUM, TERMINOLOGY) values (901, 0)");
    TSyllabusList list;
    QVERIFY(reload(list));

    TTaskResult result;
    TDbTransaction transaction(m_seed->database());
    // The 0 selects the UK rhythm names, and true turns CS_ROMAN on and CS_FIGURED_BASS off.
    QVERIFY2(list.changeTerminology(result, m_seed->database(), 0, true, oldCadence, newCadence),
             qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));

    QCOMPARE(cadenceNames(901), names);
    QCOMPARE(cadenceNames(902), QStringList({"0", "1", "2"}));
    // Level 903 starts with name 2 alone. It moves to 3 when position 1 is added, to 1 when
    // position 1 is removed, and otherwise stays.
    QCOMPARE(cadenceNames(903), newCadence == 1 ? QStringList{"3"} : oldCadence == 1 ? QStringList{"1"} : QStringList{"2"});
    QCOMPARE(queryRows(m_seed->database(),
                       "select LEVEL_DEF_NUM, TERMINOLOGY from V_CAD where LEVEL_DEF_NUM in "
                       "(901, 902, 903) order by LEVEL_DEF_NUM"),
             QStringList({QStringLiteral("901|%1").arg(newCadence),
                          QStringLiteral("902|%1").arg(oldCadence),
                          QStringLiteral("903|%1").arg(newCadence)}));
    QCOMPARE(queryRows(m_seed->database(), "select TERMINOLOGY from D_CAD"),
             QStringList{QString::number(newCadence)});
    // Every chord-progression level of the default syllabus, seeded or added.
    QCOMPARE(queryRows(m_seed->database(),
                       "select distinct CS_ROMAN, CS_FIGURED_BASS from V_CHOPRO"),
             QStringList{"1|0"});
    // The options of 1000001 still hold the defaults of their columns, US on and UK off.
    QCOMPARE(queryRows(m_seed->database(),
                       "select DRILL_OPTIONS_NUM, RHYTHM_US, RHYTHM_UK from G_DRILL_OPTIONS "
                       "order by DRILL_OPTIONS_NUM"),
             QStringList({"15|0|1", "1000001|1|0"}));
    // The objects in memory must follow the rows, or the list would show the old terminology until
    // it is read again.
    QVERIFY(!list.findSyllabus(15)->drillOptions.rhythmUs);
    QVERIFY(list.findSyllabus(15)->drillOptions.rhythmUk);
    QVERIFY(list.findSyllabus(1000001)->drillOptions.rhythmUs);
    QVERIFY(!list.findSyllabus(1000001)->drillOptions.rhythmUk);
}

void TestSyllabusList::failedTerminologyLeavesTheListAlone()
{
    TSyllabusList list;
    QVERIFY(reload(list));
    // Without this table one of the statements fails, which makes the whole change fail.
    exec("drop table D_DIACHO");
    TTaskResult result;
    TDbTransaction transaction(m_seed->database());
    // The 1 asks for the US rhythm names, while syllabus 15 has the UK ones. The list may change
    // only after the database has accepted everything, so the two flags below must be as they were
    // read.
    QVERIFY(!list.changeTerminology(result, m_seed->database(), 1, false, 0, 0));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(!list.findSyllabus(15)->drillOptions.rhythmUs);
    QVERIFY(list.findSyllabus(15)->drillOptions.rhythmUk);
}

// The login's reload on the seed plus ten school syllabi with six levels of
// every topic.
void TestSyllabusList::reloadBenchmark()
{
    const QList<int> topicNums = [this] {
        QList<int> numbers;
        for (const QString &row :
             queryRows(m_seed->database(), "select TOPIC_NUM from G_TOPICS order by TOPIC_NUM"))
            numbers << row.toInt();
        return numbers;
    }();
    // The count is fixed here because the last checks expect a list for each of the 43 topics.
    QCOMPARE(topicNums.count(), 43);
    TTaskResult result;
    m_manager.reset(new TTopicManager);
    // Loads the topics from the database. The manager made by init() knows only the registered
    // ones, and levels of the others would get no list.
    QVERIFY2(m_manager->load(result, m_seed->database(), 1, false), qPrintable(result.fullText()));

    // Runs on the server as one statement instead of thousands of single inserts: 10 syllabi with
    // 43 topics and 6 levels make 2580 levels, numbered 2000000 to 2002579.
    QString block = QStringLiteral("execute block as declare s integer; declare t integer; "
                                   "declare q integer; declare n integer = 2000000; begin "
                                   "s = 1000001; while (s <= 1000010) do begin "
                                   "insert into G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) values (:s); "
                                   "insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, "
                                   "DRILL_OPTIONS_NUM) values (:s, 'School ' || :s, :s); "
                                   "for select TOPIC_NUM from G_TOPICS into :t do begin q = 1; "
                                   "while (q <= 6) do begin insert into G_LEVEL (LEVEL_DEF_NUM, "
                                   "SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values "
                                   "(:n, :s, :t, :q, 'Step ' || :q); n = n + 1; q = q + 1; end "
                                   "end s = s + 1; end end");
    exec(block);
    TSyllabusList list;
    // QBENCHMARK may run its body several times. That does not disturb the count below, as each
    // reload starts the list anew.
    QBENCHMARK {
        QVERIFY(reload(list));
    }
    // The ten school syllabi and syllabus 15.
    QCOMPARE(list.count(), 11);
    QCOMPARE(list.findSyllabus(1000010)->topics.count(), 43);
    QCOMPARE(list.findSyllabus(1000010)->findTopic(249)->count(), 6);
}

// Kind 1 keeps the built-in and kind 2 the own syllabi; 0 and 5 add no condition. The conditions
// come in a fixed order: the number, the exclusion of 3, then the kind.
void TestSyllabusList::listFilter_data()
{
    QTest::addColumn<QString>("joiner");
    QTest::addColumn<bool>("includeSyllabus3");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<QString>("filter");
    QTest::newRow("all but 3") << "and" << false << 0 << 0 << " and (s.SYLLABUS_NUM <> 3) ";
    // Without a condition the joiner must go as well, since a lone "and" would break the statement
    // the filter is added to.
    QTest::newRow("nothing") << "and" << true << 0 << 0 << "";
    QTest::newRow("one, built-in")
        << "and" << true << 1 << 15
        << " and (s.SYLLABUS_NUM = 15) and (s.SYLLABUS_NUM < 1000000) ";
    QTest::newRow("own, no joiner")
        << "" << false << 2 << 0 << " (s.SYLLABUS_NUM <> 3) and (s.SYLLABUS_NUM >= 1000000) ";
    QTest::newRow("other kind") << "where" << true << 5 << 0 << "";
    QTest::newRow("where, without 3") << "where" << false << 0 << 0 << " where (s.SYLLABUS_NUM <> 3) ";
    // All three conditions together. The exclusion of 3 stays even though the number already rules
    // it out.
    QTest::newRow("one own syllabus")
        << "and" << false << 2 << 1000001
        << " and (s.SYLLABUS_NUM = 1000001) and (s.SYLLABUS_NUM <> 3) and (s.SYLLABUS_NUM >= "
           "1000000) ";
    QTest::newRow("built-in, no joiner") << "" << true << 1 << 0 << " (s.SYLLABUS_NUM < 1000000) ";
}

void TestSyllabusList::listFilter()
{
    QFETCH(QString, joiner);
    QFETCH(bool, includeSyllabus3);
    QFETCH(int, kind);
    QFETCH(int, syllabusNum);
    // QTEST compares with the "filter" column of the current data row, so that column is not
    // fetched above.
    QTEST(TSyllabusList::syllabusListFilter(joiner, includeSyllabus3, kind, syllabusNum), "filter");
}

KORVEL_TEST_GUILESS_MAIN(TestSyllabusList)
#include "tst_syllabuslist.moc"
