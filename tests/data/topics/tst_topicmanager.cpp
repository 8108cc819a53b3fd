/*
 * Loads copies of the seed through TTopicManager and checks which topics, groups, link tables and
 * lessons courses come out. The sample topics 202, 211 and 218 are global objects that all
 * managers here share, so what a load or a test writes into them outlasts the test, while the
 * database is new each time. The loading tests change rows with plain SQL where they need to, call
 * load() and then look at the manager's lists and at the shared topics. Custom levels and drill
 * forms are tested without a load.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/topics/topicmanager.h"
#include "drill/kit/genericdrill.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/generictopic.h"
#include "support/databasescripts.h"
#include "support/sampledrill.h"
#include "support/samplelevel.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QMap>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

#include <memory>

// The topic manager loading a copy of the seed, with three topic classes of
// this executable standing in for the product's: its topic lists, its
// groups and the topics' detail tables.
class TestTopicManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsFromTheRegistry();
    void loadForThisProduct();
    void loadForEveryApplication_data();
    void loadForEveryApplication();
    void secondFullLoadKeepsTheDetailTables();
    void customOnlyLoadKeepsRegisteredTopics();
    void customTopicIsGeneric();
    void unregisteredBuiltInTopicIsAPlainRecord();
    void emptyGroupAndSharedTopic();
    void laterLessonsCourseWins();
    void failedQueryKeepsWhatWasRead();
    void loadInsideAnOpenTransaction();
    void customLevelIsMadeOnceAndKept();
    void customLevelTakesTheCurrentDefaultRange();
    void drillFormComesFromTheDrillsTopic();
    void loadBenchmark();

private:
    // The application number decides whose groups and lessons courses are loaded: 1 is this
    // product, and 0 takes those of all applications.
    bool load(TTopicManager &manager, int appNum, bool customOnly = false);

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// A topic number that no class of the program or of this test serves.
constexpr int unservedTopicNum = 990;

// A load fills these objects from the seed's rows of the same numbers, which is how the third one
// comes to be called Cadences in a later test.
TTestGlobal<SampleTopic> intervalRecognition(__FILE__, 202, "V_INTREC");
TTestGlobal<SampleTopic> chordRecognition(__FILE__, 211, "V_CHOREC");
TTestGlobal<SampleTopic> cadences(__FILE__, 218, "V_CAD");

const QList<int> groupIndexes{1, 2, 3, 4, 5, 6, 7, 8};

// Gives each link table as its name and version number, such as "L_INTERVAL 60", in list order.
// One comparison thus covers content, order and duplicates.
QStringList linkTableNames(const TTopic &topic)
{
    QStringList names;
    for (const TTopicLinkTable &link : topic.linkTables)
        names << QStringLiteral("%1 %2").arg(link.linkTableName).arg(link.dbVersionFrom);
    return names;
}

// The numbers of the topics in list order, leaving out the program's own
// registered topics: the library registers them before this executable's
// sample topics, which the cases follow.
QList<int> numbersOf(const TTopicList &topics)
{
    QList<int> numbers;
    for (const QSharedPointer<TTopic> &topic : topics) {
        // Generic and plain topics are not registered, so numbers such as 1000001 stay in the
        // result. Of the registered topics only the samples pass.
        const bool programTopic =
            topic->isRegistered() && !dynamic_cast<SampleTopic *>(topic.data());
        if (!programTopic)
            numbers << topic->topicNum;
    }
    return numbers;
}

// Drops the table after the foreign keys that name it and the views,
// procedures and triggers that read it, directly or through one another,
// which would keep it: each one once none of the others depends on it any
// more. (The keys' own triggers go with the keys.)
QString dropTableWithProcedures(const SeedDatabase &seed, const QString &table)
{
    // Builds one finished statement for each foreign key by going from the key to the unique
    // constraint it refers to, and from there to the table that owns it. The keys go first because
    // Firebird does not drop a table that another one still refers to. TRIM is needed because the
    // system tables pad names with blanks.
    const QStringList keys = queryColumn(
        seed.database(),
        QStringLiteral("SELECT 'alter table ' || TRIM(k.RDB$RELATION_NAME) || ' drop constraint ' "
                       "|| TRIM(k.RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS k JOIN "
                       "RDB$REF_CONSTRAINTS r ON r.RDB$CONSTRAINT_NAME = k.RDB$CONSTRAINT_NAME "
                       "JOIN RDB$RELATION_CONSTRAINTS u ON u.RDB$CONSTRAINT_NAME = "
                       "r.RDB$CONST_NAME_UQ WHERE u.RDB$RELATION_NAME = '%1'")
            .arg(table));
    // exec() answers with an error text that is empty on success. This function passes the first
    // such text on, so an empty result means that the table is gone.
    for (const QString &dropKey : keys) {
        const QString error = seed.exec(dropKey);
        if (!error.isEmpty())
            return error;
    }
    // A reader can have one dependency row for each column it uses, hence the DISTINCT. Triggers
    // with a system flag are left out because the database made them itself and they go with what
    // they belong to.
    const auto dependentsOf = [&seed](const QString &name, int kind) {
        return queryColumn(seed.database(),
                           QStringLiteral("SELECT DISTINCT TRIM(d.RDB$DEPENDENT_NAME) FROM "
                                          "RDB$DEPENDENCIES d WHERE d.RDB$DEPENDED_ON_NAME = '%1' "
                                          "AND d.RDB$DEPENDENT_TYPE = %2 AND NOT EXISTS (SELECT 1 "
                                          "FROM RDB$TRIGGERS t WHERE t.RDB$TRIGGER_NAME = "
                                          "d.RDB$DEPENDENT_NAME AND t.RDB$SYSTEM_FLAG <> 0)")
                               .arg(name)
                               .arg(kind));
    };
    // These are the codes by which Firebird's RDB$DEPENDENCIES tells the kinds of dependent
    // objects apart.
    constexpr int view = 1;
    constexpr int trigger = 2;
    constexpr int procedure = 5;
    // Each reader with the readers that read it.
    QMap<QString, QString> kinds;
    QMap<QString, QStringList> readers;
    // Walks outward from the table. If view V reads the table and procedure P reads V, the first
    // round finds V, the second finds P and notes it as a reader of V, and the third finds nothing
    // more.
    QStringList pending{table};
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        for (const int kind : {view, trigger, procedure}) {
            for (const QString &dependent : dependentsOf(name, kind)) {
                // The table itself needs no entry, as it is dropped last, when all of its readers
                // are gone.
                if (name != table)
                    readers[name] << dependent;
                // A reader reached by two paths is queued once, so the walk ends even when readers
                // form a ring. Both links are still noted above, since the order of the drops
                // depends on them.
                if (!kinds.contains(dependent)) {
                    kinds.insert(dependent, kind == view      ? QStringLiteral("view")
                                            : kind == trigger ? QStringLiteral("trigger")
                                                              : QStringLiteral("procedure"));
                    pending << dependent;
                }
            }
        }
    }
    // Each round drops one reader that no remaining object reads. In the example V has to wait for
    // P: P goes first and leaves the map, and then V is free.
    while (!kinds.isEmpty()) {
        const auto unread = std::find_if(kinds.keyBegin(), kinds.keyEnd(), [&](const QString &name) {
            const QStringList &of = readers.value(name);
            return std::none_of(of.cbegin(), of.cend(),
                                [&](const QString &reader) { return kinds.contains(reader); });
        });
        // Readers are left but each is read by another one, so no order of drops can work. The
        // text ends a loop that would otherwise never finish.
        if (unread == kinds.keyEnd())
            return QStringLiteral("the readers of %1 read one another").arg(table);
        // A copy of the name, because the iterator is no longer valid once remove() has taken the
        // entry out.
        const QString name = *unread;
        const QString error = seed.exec(QStringLiteral("drop %1 %2").arg(kinds.value(name), name));
        if (!error.isEmpty())
            return error;
        kinds.remove(name);
    }
    return seed.exec(QStringLiteral("drop table %1").arg(table));
}

} // namespace

void TestTopicManager::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestTopicManager::cleanup()
{
    m_seed.reset();
}

// Logs the full error text here because the callers test only the returned bool. A test that
// expects a failure calls the manager's own load() to see the result.
bool TestTopicManager::load(TTopicManager &manager, int appNum, bool customOnly)
{
    TTaskResult result;
    const bool ok = manager.load(result, m_seed->database(), appNum, customOnly);
    if (!ok)
        qWarning("%s", qPrintable(result.fullText()));
    return ok;
}

void TestTopicManager::startsFromTheRegistry()
{
    // The samples stand in the places of the program's topics they replace.
    // Until a load sorts them, the topics stand in the order their static
    // objects were made, which the build decides (a unity batch makes them
    // in another order than single sources): only the set is promised.
    const TTopicManager manager;
    QList<int> topics = numbersOf(manager.topics());
    QList<int> registered = numbersOf(manager.registeredTopics());
    std::sort(topics.begin(), topics.end());
    std::sort(registered.begin(), registered.end());
    QCOMPARE(topics, QList<int>({202, 211, 218}));
    QCOMPARE(registered, QList<int>({202, 211, 218}));
    // Groups have no counterpart in the registry; they appear with a load.
    QVERIFY(manager.groups().isEmpty());
    // Comparing addresses shows that the manager hands out the registered object itself and not a
    // copy. The tests below rely on this when they look at the sample topics after a load.
    QVERIFY(manager.registeredTopic(211) == &*chordRecognition);
    QVERIFY(!manager.registeredTopic(unservedTopicNum));
}

// The eight groups in their order, each with parallel member lists, and
// every topic read with the library questions as its first detail table.
void TestTopicManager::loadForThisProduct()
{
    TTopicManager manager;
    QVERIFY(load(manager, 1));
    QCOMPARE(manager.topics().size(), 43);
    // After a load the order is fixed, so the list is compared unsorted, unlike in the test
    // before.
    QCOMPARE(numbersOf(manager.registeredTopics()), QList<int>({218, 211, 202}));
    QCOMPARE(manager.topics().first()->topicName, QStringLiteral("Absolute Pitch"));

    QList<int> indexes;
    int members = 0;
    for (const TTopicGroup *group : manager.groups()) {
        QCOMPARE(group->appNum, 1);
        indexes << group->groupIndex;
        // Entry i of one list belongs to entry i of the other. Code that looks up a link and takes
        // the topic at the same index depends on this.
        QCOMPARE(group->links.size(), group->topics.size());
        int previousIndex = 0;
        for (int i = 0; i < group->links.size(); ++i) {
            QCOMPARE(group->links.at(i)->topicNum, group->topics.at(i)->topicNum);
            // Strictly greater rules out equal indexes as well as a wrong order, and with the
            // start at 0 the first index must be at least 1.
            QVERIFY(group->links.at(i)->topicIndex > previousIndex);
            previousIndex = group->links.at(i)->topicIndex;
        }
        members += group->topics.size();
    }
    QCOMPARE(indexes, groupIndexes);
    // The group sizes 4, 4, 8, 7, 8, 5, 5 and 2 add up to 43, the number of topics.
    QCOMPARE(members, 43);
    QCOMPARE(manager.groups().first()->groupName, QStringLiteral("Intervals"));
    QCOMPARE(manager.groups().at(6)->labelText(), QStringLiteral("MELODY & SIGHT SINGING"));

    // value(0) gives an empty text for a topic without link tables, so such a topic fails the
    // comparison instead of reading past the end of the list.
    for (const QSharedPointer<TTopic> &topic : manager.topics())
        QCOMPARE(linkTableNames(*topic).value(0), QStringLiteral("L_CONTENT_QUESTION 68"));
    // Behind the library questions the link tables stand in alphabetical order, here and in the
    // two lists below.
    QCOMPARE(linkTableNames(intervalRecognition),
             QStringList({"L_CONTENT_QUESTION 68", "L_CONTROLLER 100", "L_INTERVAL 60"}));
    QCOMPARE(linkTableNames(chordRecognition),
             QStringList({"L_CONTENT_QUESTION 68", "L_CHORD 60", "L_CHORD_CONTEXT 60",
                          "L_CONTROLLER 100", "L_KEY 60"}));
    QCOMPARE(linkTableNames(cadences),
             QStringList({"L_CONTENT_QUESTION 68", "L_CAD_NAME 86", "L_CAD_NUMBER 86"}));
    QCOMPARE(intervalRecognition->databaseName, QStringLiteral("V_INTREC"));
    QCOMPARE(intervalRecognition->defaultRange.bottom.midiNumber(), 48);
}

// Each row gives the expected application number and the expected size of each group, in list
// order. The sibling product has no groups in the seed, so its load succeeds with empty lists.
void TestTopicManager::loadForEveryApplication_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QList<int>>("applications");
    QTest::addColumn<QList<int>>("memberCounts");
    const QList<int> productCounts{4, 4, 8, 7, 8, 5, 5, 2};
    // Nine zeros: the eight groups that the seed has for application 0 and the one that the test
    // inserts. With the eight of application 1 that makes 17 groups, and the counts have the
    // single topic of the inserted group in ninth place.
    const QList<int> administration{0, 0, 0, 0, 0, 0, 0, 0, 0};
    const QList<int> product{1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("this product") << 1 << product << productCounts;
    QTest::newRow("sibling product") << 2 << QList<int>() << QList<int>();
    QTest::newRow("administration") << 0 << administration + product
                                    << productCounts + QList<int>{1} + productCounts;
}

// Loading for the administration keeps the applications' groups apart, also
// where a group of one ends and a group of the same number of the next
// begins.
void TestTopicManager::loadForEveryApplication()
{
    QFETCH(int, appNum);
    QFETCH(QList<int>, applications);
    QFETCH(QList<int>, memberCounts);
    // Index 9 makes the new group the last of application 0, and it has number 1, so the groups of
    // application 1 follow directly behind it. Code that looked at the group number alone could
    // take the two for one group.
    for (const QString &sql :
         {QStringLiteral("insert into G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, "
                         "CUSTOM_GROUP, GROUP_INDEX) values (0, 1, 'Extra', 'Extra', 1, 9)"),
          QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) "
                         "values (0, 1, 202, 10)")})
        QCOMPARE(m_seed->exec(sql), QString());
    TTopicManager manager;
    QVERIFY(load(manager, appNum));
    QList<int> loaded;
    QList<int> counts;
    for (const TTopicGroup *group : manager.groups()) {
        loaded << group->appNum;
        counts << group->topics.size();
        QCOMPARE(group->links.size(), group->topics.size());
        // A link that slipped into the neighbouring group would show here by its application
        // number, even if the counts came out right.
        for (const TTopicGroupLink *link : group->links)
            QCOMPARE(link->appNum, group->appNum);
    }
    QCOMPARE(loaded, applications);
    QCOMPARE(counts, memberCounts);
}

// The fault this guards against: a second full load appended every
// registered topic's detail tables again.
void TestTopicManager::secondFullLoadKeepsTheDetailTables()
{
    TTopicManager manager;
    QVERIFY(load(manager, 1));
    // The topic is shared, so its list is where a repeated load would pile up entries; a list held
    // by the manager would not show it.
    const QStringList first = linkTableNames(chordRecognition);
    QVERIFY(load(manager, 1));
    QCOMPARE(linkTableNames(chordRecognition), first);
    // Another manager, loading for another application, still writes to the same registered topic.
    TTopicManager another;
    QVERIFY(load(another, 0));
    QCOMPARE(linkTableNames(chordRecognition), first);
}

void TestTopicManager::customOnlyLoadKeepsRegisteredTopics()
{
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) "
                                         "values (1000001, 'Our Questions', 1)")),
             QString());
    TTopicManager manager;
    QVERIFY(load(manager, 1));
    const QStringList detailTables = linkTableNames(cadences);
    // Changes a built-in topic behind the manager's back, so that the next load reveals whether it
    // reads built-in rows again.
    QCOMPARE(m_seed->exec(QStringLiteral("update G_TOPICS set TOPIC_NAME = 'Renamed' "
                                         "where TOPIC_NUM = 218")),
             QString());

    // With customOnly set, the old name Cadences must survive, along with the detail tables and
    // the groups of the full load.
    QVERIFY(load(manager, 1, true));
    // Both loads met topic 1000001, yet it is listed once, behind the built-in ones.
    QCOMPARE(numbersOf(manager.topics()), QList<int>({218, 211, 202, 1000001}));
    // A custom topic can be found among registeredTopics() although its own isRegistered() is
    // false.
    QCOMPARE(numbersOf(manager.registeredTopics()), QList<int>({218, 211, 202, 1000001}));
    QCOMPARE(cadences->topicName, QStringLiteral("Cadences"));
    QCOMPARE(linkTableNames(cadences), detailTables);
    QCOMPARE(linkTableNames(*manager.registeredTopic(1000001)),
             QStringList{"L_CONTENT_QUESTION 68"});
    QCOMPARE(manager.groups().size(), 8);
}

void TestTopicManager::customTopicIsGeneric()
{
    // The link row names L_CONTROLLER without a version, yet the topic reports version 100 for it,
    // the same as the built-in topics do. The index 80 puts the topic at the end of group 4, where
    // it is looked for below.
    for (const QString &sql :
         {QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, TOPIC_NAME_FORMATTED, "
                         "CUSTOM_TOPIC) values (1000005, 'Hymn Cadences', 'Hymn^Cadences', 1)"),
          QStringLiteral("insert into G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) values (1000005, "
                         "'L_CONTROLLER')"),
          QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) "
                         "values (1, 4, 1000005, 80)")})
        QCOMPARE(m_seed->exec(sql), QString());
    TTopicManager manager;
    QVERIFY(load(manager, 1));
    const QSharedPointer<TRegisteredTopic> topic = manager.registeredTopic(1000005);
    QVERIFY(topic);
    QVERIFY(dynamic_cast<TGenericTopic *>(topic.data()));
    QVERIFY(!topic->isRegistered());
    QVERIFY(topic->customTopic);
    QCOMPARE(topic->appNum, 1);
    QCOMPARE(topic->labelText(), QStringLiteral("Hymn Cadences"));
    QCOMPARE(linkTableNames(*topic), QStringList({"L_CONTENT_QUESTION 68", "L_CONTROLLER 100"}));
    QCOMPARE(manager.groups().at(3)->topics.last(), topic);
    // The drill is made without a parent, so the test has to delete it itself.
    const std::unique_ptr<TDrill> drill(manager.createDrill(1000005, nullptr));
    QVERIFY(qobject_cast<TGenericDrill *>(drill.get()));
    // The drill gets plain pointers to its topic and its manager, so both must outlive it. The
    // manager is declared earlier and is therefore destroyed later.
    QCOMPARE(drill->topic, topic.data());
    QCOMPARE(drill->manager, &manager);
    const std::unique_ptr<TTopicLevel> level(manager.createLevel(1000005));
    QVERIFY(qobject_cast<TGenericLevel *>(level.get()));
    QCOMPARE(level->topicNum, 1000005);
}

// Number 250 is neither a school's own number nor served by a class. It still appears in the topic
// list, but it cannot run: asking for a drill or a level gives null.
void TestTopicManager::unregisteredBuiltInTopicIsAPlainRecord()
{
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, DATABASE_NAME) "
                                         "values (250, 'Sibling Topic', 'd_sibling')")),
             QString());
    TTopicManager manager;
    QVERIFY(load(manager, 1));
    const QSharedPointer<TTopic> topic = findTopic(manager.topics(), 250);
    QVERIFY(topic);
    QVERIFY(!dynamic_cast<TRegisteredTopic *>(topic.data()));
    // The row was inserted with the name in lower case, and the topic has it in upper case.
    QCOMPARE(topic->databaseName, QStringLiteral("D_SIBLING"));
    QVERIFY(!manager.registeredTopic(250));
    QVERIFY(!manager.createDrill(250, nullptr));
    QVERIFY(!manager.createLevel(250));

    // A school's own number runs, marked custom or not.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME) "
                                         "values (1000009, 'Unmarked')")),
             QString());
    QVERIFY(load(manager, 1));
    // Neither 250 nor 1000009 is marked custom, so it is the number that makes the second one
    // generic. Should the topic be missing, the cast gives null and the check fails as well.
    QVERIFY(dynamic_cast<TGenericTopic *>(manager.registeredTopic(1000009).data()));
}

void TestTopicManager::emptyGroupAndSharedTopic()
{
    for (const QString &sql :
         {QStringLiteral("insert into G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, "
                         "CUSTOM_GROUP, GROUP_INDEX) values (1, 9, 'Favourites', 'Favourites', 1, 9)"),
          QStringLiteral("insert into G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, "
                         "CUSTOM_GROUP, GROUP_INDEX) values (1, 10, 'Empty', 'Empty', 1, 10)"),
          QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) "
                         "values (1, 9, 211, 10)")})
        QCOMPARE(m_seed->exec(sql), QString());
    TTopicManager manager;
    QVERIFY(load(manager, 1));
    // The eight groups of the seed and the two new ones; a group without topics is not left out.
    QCOMPARE(manager.groups().size(), 10);
    const TTopicGroup *favourites = manager.groups().findGroup(1, 9);
    const TTopicGroup *empty = manager.groups().findGroup(1, 10);
    QVERIFY(favourites && empty);
    QVERIFY(empty->topics.isEmpty());
    QVERIFY(empty->links.isEmpty());
    QCOMPARE(favourites->topics.size(), 1);
    const TTopicGroup *chords = manager.groups().findGroup(1, 3);
    // Topic 211 is in two groups, and both lists lead to the same object, so a change made through
    // one is seen through the other.
    QVERIFY(favourites->topics.first() == &*chordRecognition);
    // Finds the place in the links and uses it in the topics, which works because the two lists
    // run parallel.
    QVERIFY(chords->topics.at(chords->links.indexOfTopic(211)) == &*chordRecognition);
}

void TestTopicManager::laterLessonsCourseWins()
{
    // The rows below come after the seed's own lessons courses.
    const auto seeded = [this](int topicNum) {
        QSqlQuery query(m_seed->database());
        query.exec(QStringLiteral("select COURSE_NUM from G_COURSE where COURSE_TYPE = 2 "
                                  "and APP_NUM = 1 and LESSON_TOPIC_NUM = %1")
                       .arg(topicNum));
        // Without a course in the seed this gives 0, the same value to which the topics are reset
        // below, so the comparison holds in either case.
        return query.next() ? query.value(0).toInt() : 0;
    };
    const int seededChords = seeded(211);
    const int seededCadences = seeded(218);
    // Courses 10 and 11 compete for topic 202. Course 12 has another type and course 13 another
    // application, so a load for application 1 must pass over both.
    for (const QString &sql :
         {QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM) "
                         "values (10, 2, 1, 202)"),
          QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM) "
                         "values (11, 2, 1, 202)"),
          QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM) "
                         "values (12, 0, 1, 211)"),
          QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM) "
                         "values (13, 2, 2, 218)")})
        QCOMPARE(m_seed->exec(sql), QString());
    // The topics are shared with the tests that ran before, so a number left by an earlier load
    // could otherwise pass for the result of this one.
    intervalRecognition->lessonCourseNum = 0;
    chordRecognition->lessonCourseNum = 0;
    cadences->lessonCourseNum = 0;
    TTopicManager manager;
    QVERIFY(load(manager, 1));
    QCOMPARE(intervalRecognition->lessonCourseNum, 11);
    // A course of another kind or of another application is not taken.
    QCOMPARE(chordRecognition->lessonCourseNum, seededChords);
    QCOMPARE(cadences->lessonCourseNum, seededCadences);
    QVERIFY(load(manager, 0));
    // Application 0 takes the courses of all applications, so course 13 now counts and, coming
    // last, replaces the number from the load before.
    QCOMPARE(cadences->lessonCourseNum, 13);
}

void TestTopicManager::failedQueryKeepsWhatWasRead()
{
    // Makes the load fail at its query for the lessons courses. By then topics and groups have
    // been read, and they must stay in the manager although load() returns false.
    QCOMPARE(dropTableWithProcedures(*m_seed, QStringLiteral("G_COURSE")), QString());
    TTopicManager manager;
    TTaskResult result;
    QVERIFY(!manager.load(result, m_seed->database(), 1, false));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    // The detail has to name the table, so that a reader of the error can tell which query failed.
    QVERIFY(result.detail().contains(QLatin1String("G_COURSE")));
    QCOMPARE(manager.topics().size(), 43);
    QCOMPARE(manager.groups().size(), 8);
}

void TestTopicManager::loadInsideAnOpenTransaction()
{
    // The load must manage without beginning a transaction of its own on this connection.
    TDbTransaction outer(m_seed->database());
    QVERIFY(outer.hasBegun());
    TTopicManager manager;
    QVERIFY(load(manager, 1));
    QCOMPARE(manager.topics().size(), 43);
    TTaskResult result;
    // The commit succeeds only if the load has left the outer transaction open.
    QVERIFY2(outer.commit(result), qPrintable(result.fullText()));
}

// Runs at every login.
// Made on first use under the name of the running language, with the
// topic's number, range and defaults; the topic keeps it and deletes it.
void TestTopicManager::customLevelIsMadeOnceAndKept()
{
    // Must be in place before the first call of customLevel(), because the name is set when the
    // level is made and the level is then kept.
    const InstalledTranslation french(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TRegisteredTopic</name>
    <message><source>Custom Level</source><translation>Niveau libre</translation></message>
</context>
</TS>
)");
    QVERIFY2(french.errorText().isEmpty(), qPrintable(french.errorText()));
    // A topic of this test alone, so the level it makes is deleted with it and the shared samples
    // stay as they are.
    SampleTopic topic(299, nullptr);
    topic.defaultRange.rangeType = TPitchRange::Vocal;
    TTopicLevel *level = topic.customLevel();
    const auto *sample = qobject_cast<SampleLevel *>(level);
    QVERIFY(sample);
    QCOMPARE(sample->levelName, QStringLiteral("Niveau libre"));
    QCOMPARE(sample->levelDefNum, -1);
    QCOMPARE(sample->topicNum, 299);
    QCOMPARE(sample->startNoteRange.range, topic.defaultRange);
    QCOMPARE(sample->defaultsFrom, &topic);
    QCOMPARE(topic.customLevel(), level);
}

// The manager hands out the topic's own custom level, set back to the
// topic's number and default range as they are now.
void TestTopicManager::customLevelTakesTheCurrentDefaultRange()
{
    const TTopicManager manager;
    // A number without a topic gives null, so callers have to check before they use the level.
    QVERIFY(!manager.customLevel(unservedTopicNum));
    TTopicLevel *level = manager.customLevel(211);
    QVERIFY(level);
    QCOMPARE(level, chordRecognition->customLevel());

    // Kept to be put back at the end, because the topic is shared with the other tests.
    const TPitchRange savedRange = chordRecognition->defaultRange;
    chordRecognition->defaultRange.rangeType = TPitchRange::Default;
    chordRecognition->defaultRange.bottom = TPitch::fromMusicString(QStringLiteral("N48"), false);
    chordRecognition->defaultRange.top = TPitch::fromMusicString(QStringLiteral("N84"), false);
    // Spoils the range and the number in the level, so that the right values below can only come
    // from the next customLevel() call.
    level->startNoteRange.range = TPitchRange();
    level->topicNum = 0;
    // The level is set right in place: a caller that already holds the pointer sees its fields
    // change with this call.
    QCOMPARE(manager.customLevel(211), level);
    QCOMPARE(level->startNoteRange.range, chordRecognition->defaultRange);
    QCOMPARE(level->topicNum, 211);
    chordRecognition->defaultRange = savedRange;
}

// createDrillForm() gives null in all three cases here, so the returned form cannot tell them
// apart. The topic's formDrill shows whether the topic was asked for a form at all.
void TestTopicManager::drillFormComesFromTheDrillsTopic()
{
    const TTopicManager manager;
    SampleDrill topicless(nullptr, nullptr);
    QVERIFY(!manager.createDrillForm(&topicless, nullptr));

    SampleTopic unknown(299, nullptr);
    SampleDrill unknownTopic(&unknown, nullptr);
    QVERIFY(!manager.createDrillForm(&unknownTopic, nullptr));
    // Topic 299 is not known to the manager, so it is never asked, even though the drill points to
    // it.
    QVERIFY(!unknown.formDrill);

    SampleDrill cadenceDrill(&*cadences, nullptr);
    QVERIFY(!manager.createDrillForm(&cadenceDrill, nullptr));
    // The sample topic makes no form but notes the drill it was asked for, which proves that the
    // call reached it.
    QCOMPARE(cadences->formDrill, &cadenceDrill);
}

void TestTopicManager::loadBenchmark()
{
    TTopicManager manager;
    TTaskResult result;
    // Qt may run this body many times on the same manager and topics. The checks stand outside so
    // that they are not timed, and the count of 43 also shows that repeated loads do not pile up
    // topics.
    QBENCHMARK {
        manager.load(result, m_seed->database(), 1, false);
    }
    QVERIFY2(result.isOk(), qPrintable(result.fullText()));
    QCOMPARE(manager.topics().size(), 43);
}

KORVEL_TEST_GUILESS_MAIN(TestTopicManager)
#include "tst_topicmanager.moc"
