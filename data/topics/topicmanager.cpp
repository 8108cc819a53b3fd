/*
 * Loads topics, their groups, lesson courses and detail tables from the database into lists in
 * memory, and hands out drills, levels and editors by topic number. A load first drops what
 * earlier loads added, then reads the topic rows before the rest, because groups, courses and
 * detail tables are attached to topic objects found by number. Names are translated and the topic
 * lists sorted at the end. The two topic lists share their objects, so a row read through one
 * shows in the other. The create methods look in the list of topics that can run and give null for
 * a number outside it.
 */
#include "data/topics/topicmanager.h"

#include "core/base/applicationidentity.h"
#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/topics/customtopicfactory.h"
#include "data/topics/drill.h"
#include "data/topics/topiccolumns.h"
#include "data/topics/topicgrouplinkcolumns.h"
#include "data/topics/topiclevel.h"

#include <QSet>
#include <QSqlRecord>

namespace {

// Every topic's levels may hold library questions.
const TTopicLinkTable contentQuestionLinkTable{QStringLiteral("L_CONTENT_QUESTION"), 68};
// The courses that hold a topic's lessons.
const int lessonsCourseType = 2;

} // namespace

// Both lists start with the same shared objects, so registered topics can be looked up before the
// first load.
TTopicManager::TTopicManager()
    : m_registeredTopics(TRegisteredTopic::registry()), m_topics(TRegisteredTopic::registry())
{
}

TTopicManager::~TTopicManager() = default;

// Ends at the first failing read; the steps after it, translation and sorting included, are then
// not run.
bool TTopicManager::load(TTaskResult &result, const QSqlDatabase &database, int appNum,
                         bool customOnly)
{
    m_groups.clear();
    removeUnregisteredTopics();

    // The reads share one transaction: the engine writes the end of every
    // transaction to disk, and one per statement doubles the time this load
    // adds to every login. Inside a transaction the caller opened, the reads
    // run in that one.
    TDbTransaction transaction(database);
    // Collects the topics whose rows this load reads. The course and detail table reads skip other
    // numbers, so a registered topic left out by customOnly keeps its earlier values.
    QSet<int> numbersRead;
    if (!readTopics(result, database, customOnly, numbersRead)
        || !readGroups(result, database, appNum)
        || !readLessonCourses(result, database, appNum, numbersRead))
        return false;

    // The detail tables are read anew at every load, with the library
    // questions first.
    for (const QSharedPointer<TTopic> &topic : qAsConst(m_topics)) {
        // Assigning the list drops the entries of the previous load. Topics not read this time
        // keep theirs, and readLinkTables passes them over, since appending to a list that was not
        // reset would repeat its entries.
        if (numbersRead.contains(topic->topicNum))
            topic->linkTables = {contentQuestionLinkTable};
    }
    if (!readLinkTables(result, database, numbersRead))
        return false;

    refreshNames();
    // Without a transaction of its own, the load has nothing to commit and counts as done.
    return !transaction.hasBegun() || transaction.commit(result);
}

// Calls the same builders as the read methods, so the texts match. A change to the order of the
// reads in load must be repeated here.
QStringList TTopicManager::loadStatements(int appNum, bool customOnly)
{
    return {topicsStatement(customOnly), groupsStatement(appNum), lessonCoursesStatement(appNum),
            linkTablesStatement()};
}

QString TTopicManager::topicsStatement(bool customOnly)
{
    return QStringLiteral("select * from G_TOPICS %1 order by TOPIC_NUM")
        .arg(customOnly ? QStringLiteral("WHERE CUSTOM_TOPIC = 1") : QString());
}

// The left join keeps a group without topics as one row whose TOPIC_NUM is null. The sort puts the
// rows of a group next to each other, which readGroups needs to tell where the next group starts.
QString TTopicManager::groupsStatement(int appNum)
{
    QString sql = QStringLiteral("select G.*, TG.TOPIC_NUM, TG.TOPIC_INDEX from G_GROUPS G "
                                 "left join G_TOPIC_GROUPS TG   on TG.APP_NUM = G.APP_NUM   "
                                 "and TG.GROUP_NUM = G.GROUP_NUM");
    if (!TApplicationIdentity::seesEveryApplication(appNum))
        sql += QStringLiteral(" where G.APP_NUM = %1").arg(appNum);
    sql += QStringLiteral(" order by G.APP_NUM, G.GROUP_INDEX, G.GROUP_NUM, TG.TOPIC_INDEX, "
                          "TG.TOPIC_NUM");
    return sql;
}

QString TTopicManager::lessonCoursesStatement(int appNum)
{
    QString sql = QStringLiteral("select C.COURSE_NUM, C.LESSON_TOPIC_NUM from G_COURSE C "
                                 "where C.COURSE_TYPE = %1")
                      .arg(lessonsCourseType);
    if (!TApplicationIdentity::seesEveryApplication(appNum))
        sql += QStringLiteral(" and C.APP_NUM = %1").arg(appNum);
    return sql;
}

// Within a topic the tables come by link_sequence and then by name; readLinkTables appends them in
// that order behind the library questions.
QString TTopicManager::linkTablesStatement()
{
    return QStringLiteral(
        "SELECT link.topic_num, link_table.link_table_name, link_table.db_version_from "
        "FROM g_topic_link link,  g_topic_link_table link_table "
        "WHERE link_table.link_table_name = link.link_table_name "
        "ORDER BY link.topic_num, link_table.link_sequence, link.link_table_name");
}

void TTopicManager::removeUnregisteredTopics()
{
    // Runs from the end, because a removal shifts only the entries behind it, which have already
    // been visited.
    for (int i = m_registeredTopics.size() - 1; i >= 0; --i) {
        if (!m_registeredTopics.at(i)->isRegistered())
            m_registeredTopics.removeAt(i);
    }
    for (int i = m_topics.size() - 1; i >= 0; --i) {
        if (!m_topics.at(i)->isRegistered())
            m_topics.removeAt(i);
    }
}

bool TTopicManager::readTopics(TTaskResult &result, const QSqlDatabase &database,
                               bool customOnly, QSet<int> &numbersRead)
{
    TSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(result, topicsStatement(customOnly)))
        return false;
    TTopicColumns columns;
    columns.resolve(query.record());
    while (query.next()) {
        const int topicNum = query.valueIntAt(columns.TOPIC_NUM);
        numbersRead.insert(topicNum);
        QSharedPointer<TTopic> topic = findTopic(m_topics, topicNum);
        if (!topic) {
            // A row flagged as custom, or one whose number is not built in, may get an object that
            // can run. When the factory gives none, a plain record holds the row; it goes into
            // m_topics only, so registeredTopic does not find it and no drill or level is made for
            // it.
            const bool canRun = query.valueBoolAt(columns.CUSTOM_TOPIC) || !isBuiltInNumber(topicNum);
            TRegisteredTopic *customTopic = canRun ? createCustomTopic(topicNum) : nullptr;
            if (customTopic) {
                topic.reset(customTopic);
                m_registeredTopics.append(topic);
            } else {
                topic.reset(new TTopic);
                topic->topicNum = topicNum;
            }
            m_topics.append(topic);
        }
        topic->readRow(query, columns);
        // Clears the application that a previous load left in a reused object. readGroups sets it
        // again for custom topics, so it has to run after this.
        topic->appNum = 0;
    }
    return true;
}

// Starts a new group whenever the application or group number changes from one row to the next.
// Rows for application 1 group 5 topic 10, application 1 group 5 topic 11 and application 2 group
// 5 topic 10 make two groups, the first with two members.
bool TTopicManager::readGroups(TTaskResult &result, const QSqlDatabase &database, int appNum)
{
    TSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(result, groupsStatement(appNum)))
        return false;
    TTopicGroupLinkColumns columns;
    columns.resolve(query.record());
    TTopicGroup *group = nullptr;
    while (query.next()) {
        const int rowAppNum = query.valueIntAt(columns.APP_NUM);
        const int rowGroupNum = query.valueIntAt(columns.GROUP_NUM);
        // Groups of different applications may share a number.
        if (!group || group->appNum != rowAppNum || group->groupNum != rowGroupNum) {
            group = new TTopicGroup;
            group->readColumns(query);
            m_groups.append(group);
        }
        if (query.isNull(columns.TOPIC_NUM))
            continue;
        const QSharedPointer<TTopic> topic = findTopic(m_topics, query.valueIntAt(columns.TOPIC_NUM));
        // A link can name a topic that is not held, as after a load with customOnly. It is left
        // out whole, so topics and links stay parallel.
        if (!topic)
            continue;
        if (topic->customTopic)
            topic->appNum = group->appNum;
        // Topic and link are appended together: one position in both lists means one member, and
        // the editing methods rely on that.
        group->topics.append(topic);
        group->links.append(new TTopicGroupLink(rowAppNum, rowGroupNum, topic->topicNum,
                                                query.valueIntAt(columns.TOPIC_INDEX)));
    }
    return true;
}

bool TTopicManager::readLessonCourses(TTaskResult &result, const QSqlDatabase &database,
                                      int appNum, const QSet<int> &numbersRead)
{
    TSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(result, lessonCoursesStatement(appNum)))
        return false;
    const QSqlRecord record = query.record();
    const int courseColumn = record.indexOf(QStringLiteral("COURSE_NUM"));
    const int topicColumn = record.indexOf(QStringLiteral("LESSON_TOPIC_NUM"));
    while (query.next()) {
        const int topicNum = query.valueIntAt(topicColumn);
        if (!numbersRead.contains(topicNum))
            continue;
        if (const QSharedPointer<TTopic> topic = findTopic(m_topics, topicNum))
            topic->lessonCourseNum = query.valueIntAt(courseColumn);
    }
    return true;
}

bool TTopicManager::readLinkTables(TTaskResult &result, const QSqlDatabase &database,
                                   const QSet<int> &numbersRead)
{
    TSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(result, linkTablesStatement()))
        return false;
    const QSqlRecord record = query.record();
    // QSqlRecord finds names without regard to case, so these match the lower case names in the
    // select.
    const int topicColumn = record.indexOf(QStringLiteral("TOPIC_NUM"));
    const int nameColumn = record.indexOf(QStringLiteral("LINK_TABLE_NAME"));
    const int versionColumn = record.indexOf(QStringLiteral("DB_VERSION_FROM"));
    while (query.next()) {
        const int topicNum = query.valueIntAt(topicColumn);
        if (!numbersRead.contains(topicNum))
            continue;
        if (const QSharedPointer<TTopic> topic = findTopic(m_topics, topicNum))
            topic->linkTables.append({query.valueStringAt(nameColumn), query.valueIntAt(versionColumn)});
    }
    return true;
}

// Topics are translated before sorting, because the sort goes by the shown name. Groups are not
// sorted and keep the order of the select.
void TTopicManager::refreshNames()
{
    for (const QSharedPointer<TTopic> &topic : qAsConst(m_topics))
        translateNames(*topic);
    sortTopics();
    for (TTopicGroup *group : qAsConst(m_groups))
        translateNames(*group);
}

// Starts from the stored names, not the shown ones, so it can be repeated after a change of
// language.
void TTopicManager::translateNames(TTopic &topic)
{
    topic.topicName = translateContentText(ccTopicName, topic.storedTopicName);
    topic.topicNameFormatted =
        translateContentText(ccTopicNameFormatted, topic.storedTopicNameFormatted);
}

void TTopicManager::translateNames(TTopicGroup &group)
{
    if (group.customGroup)
        return;
    group.groupName = translateContentText(ccGroupName, group.storedGroupName);
    group.groupNameFormatted =
        translateContentText(ccGroupNameFormatted, group.storedGroupNameFormatted);
}

void TTopicManager::sortTopics()
{
    sortTopicsByName(m_topics);
    sortTopicsByName(m_registeredTopics);
}

// The static cast holds only while m_registeredTopics takes in nothing but TRegisteredTopic
// objects, so a plain record must never be appended there. A number not found gives a null
// pointer, which stays null through the cast.
QSharedPointer<TRegisteredTopic> TTopicManager::registeredTopic(int topicNum) const
{
    return findTopic(m_registeredTopics, topicNum).staticCast<TRegisteredTopic>();
}

TDrill *TTopicManager::createDrill(int topicNum, QObject *parent) const
{
    const QSharedPointer<TRegisteredTopic> topic = registeredTopic(topicNum);
    TDrill *drill = topic ? topic->createDrill(parent) : nullptr;
    if (drill)
        drill->setManager(this);
    return drill;
}

TTopicLevel *TTopicManager::createLevel(int topicNum) const
{
    const QSharedPointer<TRegisteredTopic> topic = registeredTopic(topicNum);
    TTopicLevel *level = topic ? topic->createLevel() : nullptr;
    if (level)
        level->setTopic(topic.data());
    return level;
}

// Goes by the number of the drill's own topic. The drill itself must not be null, as it is read at
// once.
TDrillForm *TTopicManager::createDrillForm(TDrill *drill, QWidget *parent) const
{
    if (!drill->topic)
        return nullptr;
    const QSharedPointer<TRegisteredTopic> topic = registeredTopic(drill->topic->topicNum);
    return topic ? topic->createDrillForm(drill, parent) : nullptr;
}

TLevelEditor *TTopicManager::createLevelEditor(int topicNum, QWidget *parent) const
{
    const QSharedPointer<TRegisteredTopic> topic = registeredTopic(topicNum);
    return topic ? topic->createLevelEditor(parent) : nullptr;
}

TTopicLevel *TTopicManager::customLevel(int topicNum) const
{
    const QSharedPointer<TRegisteredTopic> topic = registeredTopic(topicNum);
    TTopicLevel *level = topic ? topic->customLevel() : nullptr;
    if (level)
        level->setTopic(topic.data());
    return level;
}
