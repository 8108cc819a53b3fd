/*
 * Runs the topic manager's editing calls against a fresh copy of the seed database and compares
 * two views of a group: the member list in memory and the rows of G_TOPIC_GROUPS. init() stores
 * one custom topic at the end of group 4 and then loads the manager and the syllabus list;
 * cleanup() releases them and restores the settings. Both views are written as strings of the form
 * topic@index, so one QCOMPARE covers members, order and positions. The failure tests take a
 * snapshot, provoke a refusal by a trigger, a static or used topic, or arguments outside the list,
 * and expect the snapshot back.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "drill/kit/generictopic.h"
#include "support/databasescripts.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// Adding and deleting the school's topics and reordering groups and topics
// on a copy of the seed: the database and the manager's lists change
// together, and a failed write leaves both as they were.
class TestTopicEditing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and also around each data row,
    // so rows cannot influence one another through the database.
    void init();
    void cleanup();

    void addTopic();
    void failedAddTopicLeavesTheManagerAsItWas();
    void deletingIsRefused_data();
    void deletingIsRefused();
    void deleteCustomTopic();
    void failedDeleteLeavesTheManagerAsItWas();
    void moveTopic();
    void swapTopicsAndGroups();
    void outsideTheListChangesNothing_data();
    void outsideTheListChangesNothing();

private:
    void exec(const QString &sql) const;
    void addCustomTopic(int topicNum, const QString &name, int groupNum) const;
    bool loadManager();
    QStringList memberNumbers(int groupNum) const;
    QStringList storedMembers(int groupNum) const;

    // Holds the database the manager and the syllabus list are loaded from, which is why cleanup()
    // releases it after both.
    std::unique_ptr<SeedDatabase> m_seed;
    QSharedPointer<TTopicManager> m_manager;
    QSharedPointer<TSyllabusList> m_syllabi;
    // Copy of the shared settings taken in init() before they are changed, and put back in
    // cleanup().
    TProgramSettings m_savedSettings;
};

namespace {

// Constructed at namespace scope, thus before main() and before any manager is loaded. The first
// row of deletingIsRefused_data() relies on 202 being reported as a static topic.
TTestGlobal<SampleTopic> intervalRecognition(__FILE__, 202, "V_INTREC");

// A custom topic of the seed, stored by the tests below.
const int hymnTopic = 1000005;

// Keeps the order of the list, so comparing two results reveals a reordering as well as a missing
// or extra topic.
QStringList topicNumbers(const TTopicList &topics)
{
    QStringList numbers;
    for (const QSharedPointer<TTopic> &topic : topics)
        numbers << QString::number(topic->topicNum);
    return numbers;
}

} // namespace

void TestTopicEditing::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The settings object is reached through instance() and outlives a single test, so it is
    // copied by value before the next two lines change it.
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
    TProgramSettings::instance()->databaseCloud = false;
    // The rows must be in the tables before loadManager() reads them; a manager that is already
    // loaded does not learn of direct inserts.
    addCustomTopic(hymnTopic, "Hymn Cadences", 4);
    QVERIFY(loadManager());
}

void TestTopicEditing::cleanup()
{
    // Released in the reverse order of use: the syllabus list was loaded with the manager, and
    // both were loaded from the seed database.
    m_syllabi.reset();
    m_manager.reset();
    TProgramSettings::setInstance(m_savedSettings);
    m_seed.reset();
}

// QFAIL records the failure for the running test but returns only from this helper, so the caller
// continues with its next statement.
void TestTopicEditing::exec(const QString &sql) const
{
    const QString error = m_seed->exec(sql);
    if (!error.isEmpty())
        QFAIL(qPrintable(error));
}

// Writes straight to the tables, past the manager: a topic row flagged as custom and its
// membership in a group of application 1. The name goes between single quotes as it is, so it must
// not contain an apostrophe. The second arg() fills both %2 places, which makes the plain and the
// formatted name equal.
void TestTopicEditing::addCustomTopic(int topicNum, const QString &name, int groupNum) const
{
    exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, TOPIC_NAME_FORMATTED, "
                        "CUSTOM_TOPIC) values (%1, '%2', '%2', 1)")
             .arg(topicNum)
             .arg(name));
    // Index 900 puts the topic behind the group's seed members. Several tests depend on it being
    // the last member of group 4, and addTopic() on the next free index being 910.
    exec(QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) "
                        "values (1, %1, %2, 900)")
             .arg(groupNum)
             .arg(topicNum));
}

// Replaces both objects, so a group pointer taken from the previous manager must not be used after
// this call. On failure the collected text is printed here, because the caller's QVERIFY would
// show only the bare expression.
bool TestTopicEditing::loadManager()
{
    TTaskResult result;
    m_manager.reset(new TTopicManager);
    m_syllabi.reset(new TSyllabusList);
    // The syllabus list is given the manager, so it is read only when the manager has loaded; &&
    // skips it otherwise.
    const bool ok = m_manager->load(result, m_seed->database(), 1, false)
        && m_syllabi->reload(result, m_seed->database(), m_manager, false);
    if (!ok)
        qWarning("%s", qPrintable(result.fullText()));
    return ok;
}

// Builds the strings from the links and uses the topics only as a cross-check. If the two lists
// disagree in content or order, an extra entry is appended, so a comparison with storedMembers()
// fails: links 201@10 and 202@20 beside topics 202, 201 give three entries instead of two.
// groupNum must name an existing group of application 1.
QStringList TestTopicEditing::memberNumbers(int groupNum) const
{
    const TTopicGroup *group = m_manager->groups().findGroup(1, groupNum);
    QStringList numbers;
    for (int i = 0; i < group->links.count(); ++i)
        numbers << QStringLiteral("%1@%2").arg(group->links.at(i)->topicNum).arg(
            group->links.at(i)->topicIndex);
    // The lambda cuts the index off again, turning 1000005@900 into 1000005, to get numbers
    // comparable with topicNumbers().
    if (topicNumbers(group->topics) != [&numbers] {
            QStringList plain;
            for (const QString &member : numbers)
                plain << member.section('@', 0, 0);
            return plain;
        }())
        numbers << QStringLiteral("topics and links differ");
    return numbers;
}

// Gives the database's view in the same form as memberNumbers(). The rows are sorted by index, so
// the two agree only if the manager also keeps its members in index order.
QStringList TestTopicEditing::storedMembers(int groupNum) const
{
    return queryRows(m_seed->database(),
                     QStringLiteral("select TOPIC_NUM || '@' || TOPIC_INDEX from G_TOPIC_GROUPS "
                                    "where APP_NUM = 1 and GROUP_NUM = %1 order by TOPIC_INDEX, "
                                    "TOPIC_NUM")
                         .arg(groupNum));
}

void TestTopicEditing::addTopic()
{
    const QStringList before = memberNumbers(4);
    TTaskResult result;
    int newTopicNum = 0;
    QVERIFY2(m_manager->addTopic(result, m_seed->database(), 1, 4, newTopicNum),
             qPrintable(result.fullText()));
    QVERIFY(newTopicNum >= 1000000);
    // The new member goes to the end, ten above the highest index: the custom topic from init()
    // stands at 900, so 910 is expected.
    QCOMPARE(memberNumbers(4), before + QStringList{QStringLiteral("%1@910").arg(newTopicNum)});
    QCOMPARE(storedMembers(4), memberNumbers(4));

    // The topic has to be reachable both through registeredTopic() and in topics(), since these
    // are separate look-ups of the manager.
    const QSharedPointer<TRegisteredTopic> topic = m_manager->registeredTopic(newTopicNum);
    QVERIFY(dynamic_cast<TGenericTopic *>(topic.data()));
    QVERIFY(findTopic(m_manager->topics(), newTopicNum));
    QCOMPARE(topic->topicName, QStringLiteral("< New Topic >"));
    QVERIFY(topic->replays);
    // The topic has its row by now, so it must no longer be marked as new.
    QVERIFY(!topic->isNew);
    // The inner join yields a row only if the call wrote a link table entry beside the topic
    // itself. queryRows() separates the columns with a bar.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select t.CUSTOM_TOPIC, l.LINK_TABLE_NAME from G_TOPICS t "
                                      "join G_TOPIC_LINK l on l.TOPIC_NUM = t.TOPIC_NUM where "
                                      "t.TOPIC_NUM = %1")
                           .arg(newTopicNum)),
             QStringList{"1|L_CONTROLLER"});
}

// The refused write must not leave a topic in the manager that the
// database does not hold.
void TestTopicEditing::failedAddTopicLeavesTheManagerAsItWas()
{
    // The exception has to exist before the trigger that raises it. The trigger refuses only the
    // membership row, so a topic row written in the same call must be undone too, which the query
    // on G_TOPICS checks.
    exec("create exception E_REFUSED 'refused'");
    exec("create trigger T_REFUSE_MEMBER for G_TOPIC_GROUPS before insert as begin exception "
         "E_REFUSED; end");
    const QStringList before = memberNumbers(4);
    const QStringList topicsBefore = topicNumbers(m_manager->topics());
    const QStringList registeredBefore = topicNumbers(m_manager->registeredTopics());

    TTaskResult result;
    int newTopicNum = 0;
    QVERIFY(!m_manager->addTopic(result, m_seed->database(), 1, 4, newTopicNum));
    QCOMPARE(result.message(), QStringLiteral("Unable to write new topic"));
    QCOMPARE(memberNumbers(4), before);
    QCOMPARE(topicNumbers(m_manager->topics()), topicsBefore);
    QCOMPARE(topicNumbers(m_manager->registeredTopics()), registeredBefore);
    QVERIFY(queryRows(m_seed->database(), QStringLiteral("select TOPIC_NUM from G_TOPICS where "
                                                         "TOPIC_NUM = %1")
                                              .arg(newTopicNum))
                .isEmpty());

    // The retry uses the same manager on purpose of the check: a member left behind by the refused
    // call would raise the count by two or break the match with the stored rows.
    exec("drop trigger T_REFUSE_MEMBER");
    TTaskResult retry;
    QVERIFY2(m_manager->addTopic(retry, m_seed->database(), 1, 4, newTopicNum),
             qPrintable(retry.fullText()));
    QCOMPARE(memberNumbers(4).count(), before.count() + 1);
    QCOMPARE(storedMembers(4), memberNumbers(4));
}

void TestTopicEditing::deletingIsRefused_data()
{
    QTest::addColumn<QList<int>>("topicNums");
    QTest::addColumn<QString>("message");
    QTest::newRow("registered topic")
        << QList<int>{202} << "Internal error: Attempt to delete static topic number 202.";
    // 1000006 could be deleted by itself, but the topic after it is in use. The list is refused as
    // a whole, so a deletion carried out while walking through it would show up as a missing
    // member.
    QTest::newRow("topic of a syllabus, after one that could go")
        << QList<int>{1000006, hymnTopic}
        << "Internal error: Attempt to delete topic 'Hymn Cadences' used by syllabus 'Standard "
           "Syllabus'.";
}

void TestTopicEditing::deletingIsRefused()
{
    QFETCH(QList<int>, topicNums);
    QFETCH(QString, message);
    addCustomTopic(1000006, "Chorales", 1);
    // Moves the topic into group 4 at 950, behind the hymn topic. Passing group 4 to
    // addCustomTopic() would have placed both at 900.
    exec(QStringLiteral("update G_TOPIC_GROUPS set GROUP_NUM = 4, TOPIC_INDEX = 950 where "
                        "TOPIC_NUM = 1000006"));
    // This level is what makes syllabus 15 use the hymn topic and gives the second row its
    // message.
    exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                        "LEVEL_NAME) values (901, 15, %1, 'Four-part cadences')")
             .arg(hymnTopic));
    // The rows above were written past the manager, so both the manager and the syllabus list have
    // to be read again before the snapshot is taken.
    QVERIFY(loadManager());
    const QStringList before = memberNumbers(4);
    const int topicCount = m_manager->topics().count();

    TTaskResult result;
    QVERIFY(!m_manager->deleteTopics(result, m_seed->database(), 1, 4, topicNums, m_syllabi));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(memberNumbers(4), before);
    QCOMPARE(m_manager->topics().count(), topicCount);
    QCOMPARE(storedMembers(4), before);
}

void TestTopicEditing::deleteCustomTopic()
{
    const QStringList before = memberNumbers(4);
    TTaskResult result;
    QVERIFY2(m_manager->deleteTopics(result, m_seed->database(), 1, 4, {hymnTopic}, m_syllabi),
             qPrintable(result.fullText()));
    QVERIFY(!findTopic(m_manager->topics(), hymnTopic));
    QVERIFY(!m_manager->registeredTopic(hymnTopic));
    // The deleted topic was the last member, so the expected list is the old one without its final
    // entry; the other indexes stay as they were.
    QCOMPARE(memberNumbers(4), before.mid(0, before.count() - 1));
    QCOMPARE(storedMembers(4), memberNumbers(4));
    QVERIFY(queryRows(m_seed->database(),
                      QStringLiteral("select TOPIC_NUM from G_TOPICS where TOPIC_NUM = %1")
                          .arg(hymnTopic))
                .isEmpty());
}

void TestTopicEditing::failedDeleteLeavesTheManagerAsItWas()
{
    // Here the topic row itself cannot be deleted, so a membership row removed in the same call
    // has to come back with the rollback.
    exec("create exception E_REFUSED 'refused'");
    exec("create trigger T_REFUSE_TOPIC for G_TOPICS before delete as begin exception "
         "E_REFUSED; end");
    const QStringList before = memberNumbers(4);
    TTaskResult result;
    QVERIFY(!m_manager->deleteTopics(result, m_seed->database(), 1, 4, {hymnTopic}, m_syllabi));
    QCOMPARE(result.message(), QStringLiteral("Unable to remove topics."));
    QCOMPARE(memberNumbers(4), before);
    QVERIFY(m_manager->registeredTopic(hymnTopic));
    const TTopicGroup *group = m_manager->groups().findGroup(1, 4);
    // last() is the hymn topic. A deleted flag left set would keep the group dirty, and a later
    // save of the group would carry out the deletion that was refused.
    QVERIFY(!group->topics.last()->deleted);
    QVERIFY(!group->links.last()->deleted);
    QVERIFY(!group->isDirty());

    exec("drop trigger T_REFUSE_TOPIC");
    TTaskResult retry;
    QVERIFY2(m_manager->deleteTopics(retry, m_seed->database(), 1, 4, {hymnTopic}, m_syllabi),
             qPrintable(retry.fullText()));
    QVERIFY(!m_manager->registeredTopic(hymnTopic));
    QCOMPARE(storedMembers(4), before.mid(0, before.count() - 1));
}

void TestTopicEditing::moveTopic()
{
    const QStringList source = memberNumbers(4);
    const QStringList target = memberNumbers(1);
    // The members are in index order, so the last one holds the highest index. With a last entry
    // of 213@70 this gives 70, and the moved topic is expected at 80.
    const int targetMax = target.last().section('@', 1).toInt();
    TTaskResult result;
    // The last two arguments are the source and the target group. Moving a topic into the group it
    // is already in counts as success and must leave it there for the real move that follows.
    QVERIFY(m_manager->MoveTopic(result, m_seed->database(), hymnTopic, 1, 4, 4));
    QVERIFY2(m_manager->MoveTopic(result, m_seed->database(), hymnTopic, 1, 4, 1),
             qPrintable(result.fullText()));
    QCOMPARE(memberNumbers(4), source.mid(0, source.count() - 1));
    // The topic does not bring its old index 900 along; it gets the target group's highest index
    // plus ten.
    QCOMPARE(memberNumbers(1),
             target + QStringList{QStringLiteral("%1@%2").arg(hymnTopic).arg(targetMax + 10)});
    QCOMPARE(storedMembers(1), memberNumbers(1));
    QCOMPARE(storedMembers(4), memberNumbers(4));
}

void TestTopicEditing::swapTopicsAndGroups()
{
    const QStringList before = memberNumbers(1);
    TTaskResult result;
    const int first = before.at(0).section('@', 0, 0).toInt();
    QVERIFY2(m_manager->swapTopics(result, m_seed->database(), 1, 1, first, 1),
             qPrintable(result.fullText()));
    // The indexes belong to the positions and only the topics change places: a@10, b@20 becomes
    // b@10, a@20.
    QStringList expected = before;
    expected[0] = QStringLiteral("%1@%2").arg(before.at(1).section('@', 0, 0),
                                              before.at(0).section('@', 1));
    expected[1] = QStringLiteral("%1@%2").arg(before.at(0).section('@', 0, 0),
                                              before.at(1).section('@', 1));
    QCOMPARE(memberNumbers(1), expected);
    QCOMPARE(storedMembers(1), expected);

    QVERIFY2(m_manager->swapGroups(result, m_seed->database(), 1, 1, 1),
             qPrintable(result.fullText()));
    // Groups follow the same rule as topics: group 2 moves to the front of the list and takes over
    // index 1.
    QCOMPARE(m_manager->groups().at(0)->groupNum, 2);
    QCOMPARE(m_manager->groups().at(0)->groupIndex, 1);
    QCOMPARE(m_manager->groups().at(1)->groupNum, 1);
    QCOMPARE(queryRows(m_seed->database(), "select GROUP_NUM from G_GROUPS where APP_NUM = 1 "
                                           "order by GROUP_INDEX")
                 .mid(0, 2),
             QStringList({"2", "1"}));
}

void TestTopicEditing::outsideTheListChangesNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("groupNum");
    QTest::addColumn<int>("offset");
    // Columns an operation does not need hold a filler: offset is unused for a move, and topicNum
    // is 0 for groups.
    QTest::newRow("move a topic of another group") << "move" << 202 << 4 << 0;
    QTest::newRow("swap a topic of another group") << "swapTopics" << 202 << 4 << 1;
    QTest::newRow("swap the last topic down") << "swapTopics" << hymnTopic << 4 << 1;
    // From position 0 an offset of -2 leads to -2, before the start of the list; the row above
    // goes one past its end.
    QTest::newRow("swap the first topic two up") << "swapTopics" << 201 << 1 << -2;
    QTest::newRow("swap the first group up") << "swapGroups" << 0 << 1 << -1;
    QTest::newRow("swap a group of no application") << "swapGroups" << 0 << 77 << 1;
}

void TestTopicEditing::outsideTheListChangesNothing()
{
    QFETCH(QString, operation);
    QFETCH(int, topicNum);
    QFETCH(int, groupNum);
    QFETCH(int, offset);
    QStringList before;
    QStringList stored;
    // Covers the groups 1 to 8 and not just the one named in the row, because a wrong write could
    // land in another group, such as the target of a move.
    for (int group = 1; group <= 8; ++group) {
        before << memberNumbers(group);
        stored << storedMembers(group);
    }
    // Sorting by the combined text keeps the row order independent of GROUP_INDEX, so a changed
    // index appears as a changed string. The query spans the groups of every application.
    const QStringList groupOrder = queryRows(
        m_seed->database(), "select GROUP_NUM || '@' || GROUP_INDEX from G_GROUPS order by 1");

    TTaskResult result;
    bool ok = true;
    // A move takes groupNum as its source and always aims at group 1. Any operation name other
    // than the two tested here runs swapGroups().
    if (operation == QLatin1String("move"))
        ok = m_manager->MoveTopic(result, m_seed->database(), topicNum, 1, groupNum, 1);
    else if (operation == QLatin1String("swapTopics"))
        ok = m_manager->swapTopics(result, m_seed->database(), 1, groupNum, topicNum, offset);
    else
        ok = m_manager->swapGroups(result, m_seed->database(), 1, groupNum, offset);
    QVERIFY(!ok);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QVERIFY(!result.message().isEmpty());

    QStringList after;
    QStringList storedAfter;
    for (int group = 1; group <= 8; ++group) {
        after << memberNumbers(group);
        storedAfter << storedMembers(group);
    }
    QCOMPARE(after, before);
    QCOMPARE(storedAfter, stored);
    QCOMPARE(queryRows(m_seed->database(),
                       "select GROUP_NUM || '@' || GROUP_INDEX from G_GROUPS order by 1"),
             groupOrder);
}

// Q_OBJECT in a .cpp file needs the generated moc file included after the class; without it the
// meta-object code is missing and the program does not link.
KORVEL_TEST_GUILESS_MAIN(TestTopicEditing)
#include "tst_topicediting.moc"
