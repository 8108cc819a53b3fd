/*
 * Edits groups and their member topics in the database and carries each change over to the loaded
 * lists; readGroupAgain goes the other way and refreshes a group from its rows. Groups are looked
 * up in the loaded list, so a load has to come first. Adding and deleting change the group in
 * memory, let it save itself, and take the change back on failure. Moving and swapping run one
 * update statement and touch the lists only after the commit. All of this rests on a group's
 * topics and links being parallel: the same position in both lists stands for the same member.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/topics/customtopicfactory.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiccolumns.h"
#include "data/topics/topicmanager.h"

#include <QSqlRecord>
#include <QStringList>

namespace {

// The application whose topics replay their questions.
const int replaysAppNum = 1;
// Positions in a group step by this.
const int topicIndexStep = 10;
// The detail table every new custom topic keeps rows in.
const TTopicLinkTable newTopicLinkTable{QStringLiteral("L_CONTROLLER"), 100};

} // namespace

// Returns the loaded group itself, so changes made through the pointer show in groups(). On null
// the reason is already in result, and callers just return false.
TTopicGroup *TTopicManager::findGroupOrFail(TTaskResult &result, int appNum, int groupNum) const
{
    TTopicGroup *group = m_groups.findGroup(appNum, groupNum);
    if (!group)
        result.wrap(tr("Cannot find group %1 for application %2.").arg(groupNum).arg(appNum),
                    TTaskResult::GeneralError);
    return group;
}

// Shared by addTopic and deleteTopics, which differ only in the texts for a failed save and a
// failed commit. It does not know what the caller changed in the group beforehand, so on false the
// caller has to undo that itself.
bool TTopicManager::saveGroupAndCommit(TTaskResult &result, const QSqlDatabase &database,
                                       TTopicGroup &group, const QString &saveFailure,
                                       const QString &commitFailure)
{
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (!group.save(result, query)) {
        result.wrap(saveFailure);
        return false;
    }
    if (!transaction.commit(result)) {
        result.wrap(commitFailure);
        return false;
    }
    return true;
}

// Prepares the topic and its link, lets the group write them, and enters the topic in the
// manager's lists only after the commit. newTopicNum is set before the later steps, so it means
// something to the caller only when the result is true.
bool TTopicManager::addTopic(TTaskResult &result, const QSqlDatabase &database, int appNum,
                             int groupNum, int &newTopicNum)
{
    newTopicNum = TTopic::nextTopicNumber(result, database);
    // The call returns a number, not a success flag, so failure shows only in result.
    if (!result.isOk()) {
        result.wrap(tr("Unable to get new topic number."));
        return false;
    }
    TTopicGroup *group = findGroupOrFail(result, appNum, groupNum);
    if (!group)
        return false;

    // A topic already held under this number is used again, because a second object with the same
    // number would make lookups by number ambiguous.
    QSharedPointer<TTopic> topic = findTopic(m_topics, newTopicNum);
    const bool known = !topic.isNull();
    bool canRun = known && findTopic(m_registeredTopics, newTopicNum);
    if (!known) {
        // When the factory has no object for the number, a plain record takes its place. Such a
        // topic can be listed and saved with its group, but it is kept out of m_registeredTopics
        // and so gets no drills or levels.
        TRegisteredTopic *custom = createCustomTopic(newTopicNum);
        canRun = custom != nullptr;
        topic.reset(custom ? custom : new TTopic);
        topic->topicNum = newTopicNum;
    }
    topic->topicName = tr("< New Topic >");
    topic->replays = appNum == replaysAppNum;
    topic->customTopic = true;
    topic->appNum = appNum;
    topic->isNew = true;
    topic->linkTables = {newTopicLinkTable};
    // Places the topic behind the present members: with a largest index of 40 the new one gets 50.
    auto *link = new TTopicGroupLink(appNum, groupNum, newTopicNum,
                                     group->links.maxTopicIndex() + topicIndexStep);
    link->isNew = true;

    // The group writes its members; they stay only when the write stands.
    group->topics.append(topic);
    group->links.append(link);
    if (!saveGroupAndCommit(result, database, *group, tr("Unable to write new topic"),
                            tr("Unable to commit new topic"))) {
        // Takes both halves of the new member out again, so topics and links stay parallel. Each
        // is found by itself and not by a remembered position.
        group->links.removeAt(group->links.indexOf(link));
        group->topics.removeOne(topic);
        return false;
    }
    // A topic that was known is in the lists already, and appending it again would show it twice.
    // A new one goes to the end; the lists are not sorted here, so it stays there until the next
    // sortTopics.
    if (!known) {
        m_topics.append(topic);
        if (canRun)
            m_registeredTopics.append(topic);
    }
    return true;
}

// Runs over all the numbers before deleteTopics marks anything, so one refused topic stops the
// whole deletion with the group unchanged.
bool TTopicManager::checkTopicsDeletable(TTaskResult &result, const TTopicGroup &group,
                                         const QList<int> &topicNums,
                                         const TSyllabusList *syllabi) const
{
    for (int topicNum : topicNums) {
        const int position = indexOfTopic(group.topics, topicNum);
        // deleteTopics uses one position for both lists, so a topic third among the topics but
        // fourth among the links is refused. A number in neither list gives -1 twice and passes;
        // it is skipped when the members are marked.
        if (position != group.links.indexOfTopic(topicNum))
            return result.setError(tr("Internal error: Group topics and links not in parallel "
                                      "for topic number %1.")
                                       .arg(topicNum),
                                   TTaskResult::GeneralError, QString());
        const QSharedPointer<TTopic> topic = findTopic(m_topics, topicNum);
        if (topic && topic->isRegistered())
            return result.setError(
                tr("Internal error: Attempt to delete static topic number %1.").arg(topicNum),
                TTaskResult::GeneralError, QString());
        // Without a syllabus list this check is left out. An empty name means that no syllabus
        // uses the topic.
        const QString syllabusName = syllabi ? syllabi->syllabusUsingTopic(topicNum) : QString();
        if (!syllabusName.isEmpty())
            return result.setError(tr("Internal error: Attempt to delete topic '%1' used by "
                                      "syllabus '%2'.")
                                       .arg(topic ? topic->topicName : QString::number(topicNum),
                                            syllabusName),
                                   TTaskResult::GeneralError, QString());
    }
    return true;
}

// Works in three steps: check all topics, mark the members as deleted and save the group, then
// drop the topics from the manager's lists. The marks are set before the save because the group
// gets no other word of what to remove.
bool TTopicManager::deleteTopics(TTaskResult &result, const QSqlDatabase &database, int appNum,
                                 int groupNum, const QList<int> &topicNums,
                                 const QSharedPointer<TSyllabusList> &syllabi)
{
    TTopicGroup *group = findGroupOrFail(result, appNum, groupNum);
    if (!group || !checkTopicsDeletable(result, *group, topicNums, syllabi.data()))
        return false;

    for (int topicNum : topicNums) {
        const int position = indexOfTopic(group->topics, topicNum);
        // Numbers that are not in this group have nothing to mark.
        if (position < 0)
            continue;
        group->topics.at(position)->deleted = true;
        group->links.at(position)->deleted = true;
    }
    if (!saveGroupAndCommit(result, database, *group, tr("Unable to remove topics."),
                            tr("Unable to commit removing topics."))) {
        // The members stay in the group, as the database still holds them.
        for (int topicNum : topicNums) {
            const int position = indexOfTopic(group->topics, topicNum);
            if (position < 0)
                continue;
            group->topics.at(position)->deleted = false;
            group->links.at(position)->deleted = false;
        }
        return false;
    }
    for (int topicNum : topicNums) {
        // The position is looked up in each list separately: the lists are sorted on their own,
        // and a plain record is only in m_topics. For a number given twice, the second round finds
        // nothing and removes nothing.
        const int registeredPosition = indexOfTopic(m_registeredTopics, topicNum);
        if (registeredPosition >= 0)
            m_registeredTopics.removeAt(registeredPosition);
        const int position = indexOfTopic(m_topics, topicNum);
        if (position >= 0)
            m_topics.removeAt(position);
    }
    return true;
}

// Moves the link row to the other group and puts the topic behind that group's members. Both
// groups belong to the same application. A move within one group succeeds at once, without looking
// the group up or writing anything.
bool TTopicManager::MoveTopic(TTaskResult &result, const QSqlDatabase &database, int topicNum,
                              int appNum, int fromGroupNum, int toGroupNum)
{
    if (fromGroupNum == toGroupNum)
        return true;
    TTopicGroup *from = m_groups.findGroup(appNum, fromGroupNum);
    // Null when either group is missing, so one test covers both. The message then takes the
    // number of the group that was not found.
    TTopicGroup *to = from ? m_groups.findGroup(appNum, toGroupNum) : nullptr;
    if (!to) {
        result.wrap(tr("MoveTopic: Cannot find from group %1 for application %2.")
                        .arg(from ? toGroupNum : fromGroupNum)
                        .arg(appNum),
                    TTaskResult::GeneralError);
        return false;
    }
    // The position is used further down to take an entry out of each list, so it must name the
    // same topic in both.
    const int position = from->links.indexOfTopic(topicNum);
    if (position < 0 || indexOfTopic(from->topics, topicNum) != position)
        return result.setError(
            tr("Topic %1 is not in group %2.").arg(topicNum).arg(fromGroupNum),
            TTaskResult::GeneralError, QString());
    // Worked out once, so the database and the link get the same value. If the largest index in
    // the target group is 30, the moved topic gets 40.
    const int toIndex = to->links.maxTopicIndex() + topicIndexStep;

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("update G_TOPIC_GROUPS set  GROUP_NUM = "
                                              ":toGroupNum ,TOPIC_INDEX = :toIndex where "
                                              "GROUP_NUM = :fromGroupNum and APP_NUM = :appNum "
                                              "and TOPIC_NUM = :topicNum")))
        return false;
    query.bindInt(QStringLiteral(":appNum"), appNum);
    query.bindInt(QStringLiteral(":fromGroupNum"), fromGroupNum);
    query.bindInt(QStringLiteral(":toGroupNum"), toGroupNum);
    query.bindInt(QStringLiteral(":topicNum"), topicNum);
    query.bindInt(QStringLiteral(":toIndex"), toIndex);
    // Up to here neither group has been touched, so a failure needs no undoing.
    if (!query.exec(result) || !transaction.commit(result))
        return false;

    // The link and topic objects themselves pass from one group to the other. Appending them at
    // the end agrees with the index, which is larger than that of the members already there.
    TTopicGroupLink *link = from->links.takeAt(position);
    const QSharedPointer<TTopic> topic = from->topics.takeAt(position);
    link->groupNum = toGroupNum;
    link->topicIndex = toIndex;
    to->links.append(link);
    to->topics.append(topic);
    return true;
}

// Exchanges the stored indexes of two groups and then their places in the list. offset counts
// places in the loaded list and may be negative: from position 2, an offset of -1 means the group
// at position 1.
bool TTopicManager::swapGroups(TTaskResult &result, const QSqlDatabase &database, int appNum,
                               int groupNum, int offset)
{
    const int position = m_groups.indexOfGroup(appNum, groupNum);
    if (position < 0) {
        result.wrap(tr("Cannot find group %1 for application %2.").arg(groupNum).arg(appNum),
                    TTaskResult::GeneralError);
        return false;
    }
    const int otherPosition = position + offset;
    // An offset of 0 would swap the group with itself. With four groups, position 3 and offset 1
    // give 4, which is past the end and is refused.
    if (offset == 0 || otherPosition < 0 || otherPosition >= m_groups.count())
        return result.setError(tr("Group %1 has no neighbour %2 places on.")
                                   .arg(groupNum)
                                   .arg(offset),
                               TTaskResult::GeneralError, QString());
    TTopicGroup *group = m_groups.at(position);
    TTopicGroup *other = m_groups.at(otherPosition);

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // One statement sets both rows, each from the values held in memory. If group 5 has index 10
    // and the other group 7 has index 20, the row of group 5 meets the condition and gets :index2,
    // 20, while the row of group 7 gets :index1, 10. The group number stands at two places in the
    // text and is bound under a name for each.
    if (!query.prepare(result, QStringLiteral("update G_GROUPS set GROUP_INDEX = case when "
                                              "GROUP_NUM = :num1a  then cast(:index2 as "
                                              "integer)  else cast(:index1 as integer) end where "
                                              "GROUP_NUM in (:num1b, :num2) and APP_NUM = "
                                              ":appNum")))
        return false;
    query.bindInt(QStringLiteral(":appNum"), appNum);
    query.bindInt(QStringLiteral(":num1a"), groupNum);
    query.bindInt(QStringLiteral(":num1b"), groupNum);
    query.bindInt(QStringLiteral(":num2"), other->groupNum);
    query.bindInt(QStringLiteral(":index1"), group->groupIndex);
    query.bindInt(QStringLiteral(":index2"), other->groupIndex);
    if (!query.exec(result) || !transaction.commit(result))
        return false;

    // Index and place change together, so the list keeps the order that the next load would give.
    // In the example above, group 5 now holds 20 and stands where group 7 stood.
    std::swap(group->groupIndex, other->groupIndex);
    m_groups.swapItemsAt(position, otherPosition);
    return true;
}

// Works as swapGroups does, on the members of one group. offset counts places among the group's
// links.
bool TTopicManager::swapTopics(TTaskResult &result, const QSqlDatabase &database, int appNum,
                               int groupNum, int topicNum, int offset)
{
    TTopicGroup *group = findGroupOrFail(result, appNum, groupNum);
    if (!group)
        return false;
    const int position = group->links.indexOfTopic(topicNum);
    if (position < 0 || indexOfTopic(group->topics, topicNum) != position)
        return result.setError(tr("Topic %1 is not in group %2.").arg(topicNum).arg(groupNum),
                               TTaskResult::GeneralError, QString());
    const int otherPosition = position + offset;
    if (offset == 0 || otherPosition < 0 || otherPosition >= group->links.count())
        return result.setError(tr("Topic %1 has no neighbour %2 places on in group %3.")
                                   .arg(topicNum)
                                   .arg(offset)
                                   .arg(groupNum),
                               TTaskResult::GeneralError, QString());
    TTopicGroupLink *link = group->links.at(position);
    TTopicGroupLink *other = group->links.at(otherPosition);

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // The condition names application and group too, because a topic can be a member of several
    // groups and its index there must not change.
    if (!query.prepare(result, QStringLiteral("update G_TOPIC_GROUPS set TOPIC_INDEX = case "
                                              "when TOPIC_NUM = :num1a  then cast(:index2 as "
                                              "integer)  else cast(:index1 as integer) end where "
                                              "TOPIC_NUM in (:num1b, :num2) and APP_NUM = :appNum "
                                              "and GROUP_NUM = :groupNum")))
        return false;
    query.bindInt(QStringLiteral(":appNum"), link->appNum);
    query.bindInt(QStringLiteral(":groupNum"), link->groupNum);
    query.bindInt(QStringLiteral(":num1a"), topicNum);
    query.bindInt(QStringLiteral(":num1b"), topicNum);
    query.bindInt(QStringLiteral(":num2"), other->topicNum);
    query.bindInt(QStringLiteral(":index1"), link->topicIndex);
    query.bindInt(QStringLiteral(":index2"), other->topicIndex);
    if (!query.exec(result) || !transaction.commit(result))
        return false;

    // All three swaps belong together. Leaving out the one for the topics would break the match
    // between the lists, and later calls for these topics would be refused.
    std::swap(link->topicIndex, other->topicIndex);
    group->links.swapItemsAt(position, otherPosition);
    group->topics.swapItemsAt(position, otherPosition);
    return true;
}

// Refreshes the objects in place, so pointers to the group and its topics stay valid. The links
// are not read again: membership and order remain as they are in memory.
bool TTopicManager::readGroupAgain(TTaskResult &result, const QSqlDatabase &database, int appNum,
                                   int groupNum)
{
    TTopicGroup *group = findGroupOrFail(result, appNum, groupNum);
    if (!group)
        return false;
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * from G_GROUPS where APP_NUM = %1 and "
                                           "GROUP_NUM = %2")
                                .arg(appNum)
                                .arg(groupNum)))
        return false;
    if (query.next())
        group->readColumns(query);
    group->modified = false;
    translateNames(*group);
    // A group without topics ends here, since an empty list in the next select would not be valid
    // SQL.
    if (group->topics.isEmpty())
        return true;

    QStringList numbers;
    for (const QSharedPointer<TTopic> &topic : qAsConst(group->topics))
        numbers << QString::number(topic->topicNum);
    // The numbers are integers, so they can go into the text directly: topics 10 and 11 give "in
    // (10,11)".
    if (!query.exec(result, QStringLiteral("select * from G_TOPICS where TOPIC_NUM in (%1)")
                                .arg(numbers.join(QLatin1Char(',')))))
        return false;
    TTopicColumns columns;
    columns.resolve(query.record());
    while (query.next()) {
        const QSharedPointer<TTopic> topic =
            findTopic(group->topics, query.valueIntAt(columns.TOPIC_NUM));
        if (!topic)
            continue;
        // The object is shared with the manager's lists and any other group that holds the topic,
        // so the values read here show there as well.
        topic->readRow(query, columns);
        topic->modified = false;
        translateNames(*topic);
    }
    // The shown names may have changed, and the manager's lists are sorted by them. The group's
    // own topics are not sorted, as they must stay in step with its links.
    sortTopics();
    return true;
}
