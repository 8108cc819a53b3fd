/*
 * Checks topic groups without a manager: label and colour, look-ups, reading a stored row, and
 * saving. A group keeps its members in two lists, topics and links, where the same position in
 * both stands for the same member. The saving tests run save() inside a TDbTransaction and then
 * compare the group in memory with the rows; a deleted member leaves the lists only once the
 * transaction is committed. Groups are either built by hand or read from the seed copy that init()
 * creates for each test.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/topics/topicgroup.h"
#include "data/topics/topicgrouplist.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// Topic groups with their parallel member lists, on a copy of the seed.
class TestTopicGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colours_data();
    void colours();
    void labelText();
    void positions();
    void readsItsRow();
    void builtInGroupKeepsItsStoredName();
    void deletedMemberLeavesBothLists();
    void deletionRolledBackKeepsBothLists();
    void newGroupWritesItsRows();
    void lookUps();

private:
    // Group 2 of application 1 (the scales) with topics 204 and 205 as
    // loaded, their links flags clear.
    std::unique_ptr<TTopicGroup> scalesGroup();
    // Looks at topic 205, the member the deletion tests remove: the number of its topic rows, then
    // of its memberships in application 1.
    QStringList memberRows();
    // Reads group 7 of application 1 (melody and sight singing) as stored.
    bool readMelodyGroup(TTopicGroup &group) const;

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// Sets the number and nothing else; a test that needs a new or deleted topic sets the flags
// itself.
QSharedPointer<TTopic> topicOf(int topicNum)
{
    QSharedPointer<TTopic> topic(new TTopic);
    topic->topicNum = topicNum;
    return topic;
}

QList<int> topicNumbers(const TTopicGroup &group)
{
    QList<int> numbers;
    for (const QSharedPointer<TTopic> &topic : group.topics)
        numbers << topic->topicNum;
    return numbers;
}

// Separate from topicNumbers(), so that a member dropped from only one of the two lists is
// noticed.
QList<int> linkNumbers(const TTopicGroup &group)
{
    QList<int> numbers;
    for (const TTopicGroupLink *link : group.links)
        numbers << link->topicNum;
    return numbers;
}

} // namespace

void TestTopicGroup::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestTopicGroup::cleanup()
{
    m_seed.reset();
}

// Built by hand rather than read, but with numbers that match seed rows, so save() has real rows
// to delete.
std::unique_ptr<TTopicGroup> TestTopicGroup::scalesGroup()
{
    auto group = std::make_unique<TTopicGroup>();
    group->appNum = 1;
    group->groupNum = 2;
    group->groupName = group->storedGroupName = QStringLiteral("Scales");
    group->groupIndex = 2;
    for (int topicNum : {204, 205}) {
        group->topics.append(topicOf(topicNum));
        // The indexes run in steps of ten: 204 gives 10 and 205 gives 20.
        group->links.append(new TTopicGroupLink(1, 2, topicNum, (topicNum - 203) * 10));
    }
    return group;
}

QStringList TestTopicGroup::memberRows()
{
    // RDB$DATABASE is Firebird's system table with exactly one row, so the two counts come back as
    // one string: 1|1 while both rows exist, 0|0 when both are gone.
    return queryRows(m_seed->database(),
                     QStringLiteral("select (select count(*) from G_TOPICS where TOPIC_NUM = 205), "
                                    "(select count(*) from G_TOPIC_GROUPS where APP_NUM = 1 "
                                    "and TOPIC_NUM = 205) from RDB$DATABASE"));
}

void TestTopicGroup::colours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("colour");
    QTest::newRow("first") << 1 << "#66cc00";
    QTest::newRow("fifth") << 5 << "#f05a67";
    QTest::newRow("eighth") << 8 << "#edc050";
    // The indexes 0 and 9 lie just outside the range 1 to 8 and share one fallback colour.
    QTest::newRow("none") << 0 << "#d0d0d0";
    QTest::newRow("beyond") << 9 << "#d0d0d0";
}

void TestTopicGroup::colours()
{
    QFETCH(int, index);
    QFETCH(QString, colour);
    TTopicGroup group;
    // Only the index is set, so the colour must come from the group's position and not from its
    // number.
    group.groupIndex = index;
    QCOMPARE(group.colour().name(), colour);
}

void TestTopicGroup::labelText()
{
    TTopicGroup group;
    // For the label, the caret becomes a space, the doubled ampersand a single one, and the text
    // is put in capitals.
    group.groupNameFormatted = QStringLiteral("Pitch^&& Tuning");
    QCOMPARE(group.labelText(), QStringLiteral("PITCH & TUNING"));
    // check() looks at groupName, which is still empty here although the formatted name is set.
    // Blanks alone do not count as a name either, and an empty result means there is no objection.
    QCOMPARE(group.check(), QStringLiteral("Each group must have a name!"));
    group.groupName = QStringLiteral("  ");
    QCOMPARE(group.check(), QStringLiteral("Each group must have a name!"));
    group.groupName = QStringLiteral("Pitch");
    QCOMPARE(group.check(), QString());
}

void TestTopicGroup::positions()
{
    TTopicGroupLinkList links;
    QCOMPARE(links.maxTopicIndex(), 0);
    // The maximum starts from 0, so an empty list and a list with only a negative index both give
    // 0.
    links.append(new TTopicGroupLink(1, 3, 211, -5));
    QCOMPARE(links.maxTopicIndex(), 0);
    links.append(new TTopicGroupLink(1, 3, 212, 70));
    links.append(new TTopicGroupLink(1, 3, 213, 30));
    // The highest index is 70 although the last link has 30: the search covers the whole list and
    // does not rely on its order.
    QCOMPARE(links.maxTopicIndex(), 70);
    QCOMPARE(links.indexOfTopic(213), 2);
    QCOMPARE(links.findTopic(212)->topicIndex, 70);
    QVERIFY(!links.findTopic(214));
}

// Returns false if the query fails or finds no row. next() must have moved to the row before
// readColumns() takes its values.
bool TestTopicGroup::readMelodyGroup(TTopicGroup &group) const
{
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    if (!query.exec(result, QStringLiteral("select * from G_GROUPS where APP_NUM = 1 and GROUP_NUM = 7"))
        || !query.next())
        return false;
    group.readColumns(query);
    return true;
}

void TestTopicGroup::readsItsRow()
{
    TTopicGroup group;
    QVERIFY(readMelodyGroup(group));
    QCOMPARE(group.appNum, 1);
    QCOMPARE(group.groupIndex, 7);
    QCOMPARE(group.storedGroupName, QStringLiteral("Melody & Sight Singing"));
    QCOMPARE(group.labelText(), QStringLiteral("MELODY & SIGHT SINGING"));
    QVERIFY(!group.customGroup);
    QVERIFY(!group.isDirty());
    QCOMPARE(TTopicGroup::nameMaxLength(m_seed->database()), 60);
}

// A built-in group edited under another language writes its stored names,
// not the translation it shows.
void TestTopicGroup::builtInGroupKeepsItsStoredName()
{
    TTopicGroup group;
    QVERIFY(readMelodyGroup(group));
    // Remembered before the edit, because the row is expected to keep these names.
    const QString stored = group.storedGroupName;
    const QString storedFormatted = group.storedGroupNameFormatted;
    group.groupName = QStringLiteral("Melodie & Blattsingen");
    group.groupNameFormatted = QStringLiteral("Melodie^&&^Blattsingen");
    group.groupIndex = 8;
    // Set by hand so that save() writes the group's own row. The new index 8 must arrive there
    // while the translated names must not.
    group.modified = true;

    TSqlQuery query(m_seed->database());
    TTaskResult result;
    TDbTransaction transaction(m_seed->database());
    QVERIFY2(group.save(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select GROUP_NAME, GROUP_NAME_FORMATTED, GROUP_INDEX from "
                                      "G_GROUPS where APP_NUM = 1 and GROUP_NUM = 7")),
             QStringList{stored + QLatin1Char('|') + storedFormatted + QStringLiteral("|8")});
}

// A group whose own row is unchanged is dirty through a member; its save
// deletes the member's topic and link rows and shortens both lists.
void TestTopicGroup::deletedMemberLeavesBothLists()
{
    const std::unique_ptr<TTopicGroup> group = scalesGroup();
    QVERIFY(!group->isDirty());
    // The member is marked in both lists, as topic and link each have a row to be deleted.
    group->topics.at(1)->deleted = true;
    group->links.at(1)->deleted = true;
    QVERIFY(group->isDirty());

    TTaskResult result;
    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    QVERIFY2(group->save(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    QCOMPARE(topicNumbers(*group), QList<int>{204});
    QCOMPARE(linkNumbers(*group), QList<int>{204});
    // With the marked member gone from both lists, nothing is left that would make the group
    // dirty.
    QVERIFY(!group->isDirty());
    QCOMPARE(memberRows(), QStringList{"0|0"});
}

// A deletion that is rolled back leaves the member in both lists, so the
// lists stay parallel and the member can be deleted again.
void TestTopicGroup::deletionRolledBackKeepsBothLists()
{
    const std::unique_ptr<TTopicGroup> group = scalesGroup();
    group->topics.at(1)->deleted = true;
    group->links.at(1)->deleted = true;
    TTaskResult result;
    {
        // The block ends without commit(), so destroying the transaction rolls the deletes back.
        // save() itself succeeds, which means the lists must not be shortened at that point but
        // only after a commit.
        TDbTransaction transaction(m_seed->database());
        TSqlQuery query(m_seed->database());
        QVERIFY2(group->save(result, query), qPrintable(result.fullText()));
    }
    QCOMPARE(topicNumbers(*group), QList<int>({204, 205}));
    QCOMPARE(linkNumbers(*group), QList<int>({204, 205}));
    // The mark survives the rollback, so the second save below repeats the deletion without the
    // member being marked again.
    QVERIFY(group->topics.at(1)->deleted);
    QCOMPARE(memberRows(), QStringList{"1|1"});

    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    QVERIFY2(group->save(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    QCOMPARE(topicNumbers(*group), QList<int>{204});
    QCOMPARE(linkNumbers(*group), QList<int>{204});
}

void TestTopicGroup::newGroupWritesItsRows()
{
    TTopicGroup group;
    group.appNum = 2;
    group.groupNum = 31;
    group.groupName = QStringLiteral("Our Topics");
    group.groupNameFormatted = QStringLiteral("Our^Topics");
    // For a custom group the names shown are the ones written; the stored names are left unset
    // here, in contrast to the built-in group above.
    group.customGroup = true;
    group.groupIndex = 9;
    // Group, topic and link each carry their own isNew flag, and each one stands for a row to be
    // inserted.
    group.isNew = true;
    QSharedPointer<TTopic> topic = topicOf(1000200);
    topic->topicName = QStringLiteral("Hymn Cadences");
    topic->customTopic = true;
    topic->isNew = true;
    group.topics.append(topic);
    // Application, group and topic number must repeat those of the group and the topic; otherwise
    // the joins in the query below find nothing.
    auto *link = new TTopicGroupLink(2, 31, 1000200, 10);
    link->isNew = true;
    group.links.append(link);

    TTaskResult result;
    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    QVERIFY2(group.save(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    // The inner joins return a row only if the group, the membership and the topic were written,
    // so this one string proves the three inserts.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select G.GROUP_NAME, G.GROUP_NAME_FORMATTED, G.CUSTOM_GROUP, "
                                      "G.GROUP_INDEX, T.TOPIC_NAME, TG.TOPIC_INDEX from G_GROUPS G "
                                      "join G_TOPIC_GROUPS TG on TG.APP_NUM = G.APP_NUM and "
                                      "TG.GROUP_NUM = G.GROUP_NUM join G_TOPICS T on "
                                      "T.TOPIC_NUM = TG.TOPIC_NUM where G.APP_NUM = 2")),
             QStringList{"Our Topics|Our^Topics|1|9|Hymn Cadences|10"});
}

void TestTopicGroup::lookUps()
{
    TTopicGroupList groups;
    // The first two groups share number and name but differ in application, so a look-up by number
    // needs both keys.
    for (const auto &[appNum, groupNum, name] :
         {std::make_tuple(1, 1, "Intervals"), std::make_tuple(0, 1, "Intervals"),
          std::make_tuple(1, 7, "Melody &&^Sight Singing")}) {
        auto *group = new TTopicGroup;
        group->appNum = appNum;
        group->groupNum = groupNum;
        // Derives the plain name from the formatted one by dropping carets and halving doubled
        // ampersands.
        group->groupName = QString::fromLatin1(name).remove(QLatin1Char('^')).replace(QLatin1String("&&"), QLatin1String("&"));
        group->groupNameFormatted = QString::fromLatin1(name);
        groups.append(group);
    }
    QCOMPARE(groups.indexOfGroup(0, 1), 1);
    QCOMPARE(groups.findGroup(1, 7), groups.at(2));
    QVERIFY(!groups.findGroup(2, 1));
    // The list pairs each group's number, not its position, with the formatted name. Doubled
    // ampersands are reduced to one, while the caret stays.
    QCOMPARE(groups.formattedNameList(),
             QList<TIntText>({TIntText(1, QStringLiteral("Intervals")),
                              TIntText(1, QStringLiteral("Intervals")),
                              TIntText(7, QStringLiteral("Melody &^Sight Singing"))}));

    // A duplicate name, not counting the group itself or groups marked deleted.
    QCOMPARE(groups.indexOfGroupName(1, 1, QStringLiteral("INTERVALS")), 1);
    groups.at(1)->deleted = true;
    QCOMPARE(groups.indexOfGroupName(1, 1, QStringLiteral("intervals")), -1);
    // No group has application 0 and number 5, so nothing is skipped and the first group is found
    // at position 0.
    QCOMPARE(groups.indexOfGroupName(0, 5, QStringLiteral("intervals")), 0);
}

KORVEL_TEST_GUILESS_MAIN(TestTopicGroup)
#include "tst_topicgroup.moc"
