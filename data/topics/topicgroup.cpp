/*
 * Reads, checks, shows and saves a group together with its member topics and links. Saving goes
 * from the group's own row to deleted topics, then the remaining topics, then the links, and stops
 * at the first failure. A topic deleted inside an open transaction stays in the list until
 * transactionEnded reports the outcome, so a rollback finds the members still in place.
 */
#include "data/topics/topicgroup.h"

#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"

#include <iterator>

namespace {

// Colours of the groups at positions 1 to 8.
const char *const groupColours[] = {"#66cc00", "#019775", "#3399ff", "#08b89d",
                                    "#f05a67", "#e24830", "#f7941e", "#edc050"};
const QColor otherGroupColour(0xd0, 0xd0, 0xd0);

} // namespace

int TTopicGroup::nameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("G_GROUPS"), QStringLiteral("GROUP_NAME"));
}

void TTopicGroup::readColumns(const TSqlQuery &query)
{
    appNum = query.valueInt(QStringLiteral("APP_NUM"));
    groupNum = query.valueInt(QStringLiteral("GROUP_NUM"));
    groupName = storedGroupName = query.valueString(QStringLiteral("GROUP_NAME"));
    groupNameFormatted = storedGroupNameFormatted = query.valueString(QStringLiteral("GROUP_NAME_FORMATTED"));
    resourcePrefix = query.valueString(QStringLiteral("RESOURCE_PREFIX"));
    customGroup = query.valueBool(QStringLiteral("CUSTOM_GROUP"));
    groupIndex = query.valueInt(QStringLiteral("GROUP_INDEX"));
}

QString TTopicGroup::check() const
{
    if (groupName.trimmed().isEmpty())
        return tr("Each group must have a name!");
    return QString();
}

QColor TTopicGroup::colour() const
{
    // Positions count from 1 and the array from 0: position 1 takes the first colour and 8 the
    // last, while 0 or 9 falls back to grey.
    if (groupIndex < 1 || groupIndex > int(std::size(groupColours)))
        return otherGroupColour;
    return QColor(QLatin1String(groupColours[groupIndex - 1]));
}

QString TTopicGroup::labelText() const
{
    QString text = groupNameFormatted.toUpper();
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    text.replace(QLatin1Char('^'), QLatin1Char(' '));
    return text;
}

bool TTopicGroup::isDirty() const
{
    // The cheap test of the group's own state comes first; members are searched only until one
    // dirty topic or link is found.
    if (TDataRecord::isDirty())
        return true;
    for (const QSharedPointer<TTopic> &topic : topics) {
        if (topic->isDirty())
            return true;
    }
    for (const TTopicGroupLink *link : links) {
        if (link->isDirty())
            return true;
    }
    return false;
}

bool TTopicGroup::save(TTaskResult &result, TSqlQuery &query)
{
    if (!TDataRecord::save(result, query))
        return false;

    // Going from the back keeps the positions still to be visited valid: removing the topic at 2
    // moves only those from 3 on, which are already done.
    for (int i = topics.size() - 1; i >= 0; --i) {
        const QSharedPointer<TTopic> topic = topics.at(i);
        if (!topic->deleted)
            continue;
        if (!topic->save(result, query))
            return false;
        if (topic->isWaitingForCommit()) {
            // A group may be saved more than once in one transaction; the test keeps a topic from
            // being noted twice.
            if (!m_deletedTopicsAwaitingCommit.contains(topic))
                m_deletedTopicsAwaitingCommit.append(topic);
            // Joining the transaction lets this group hear of its end, which is when the noted
            // topics are taken out.
            joinOpenTransaction(query.database());
        } else {
            topics.removeAt(i);
        }
    }
    for (const QSharedPointer<TTopic> &topic : qAsConst(topics)) {
        // Topics awaiting the commit are still in the list but were saved in the loop above, so
        // they are passed over here.
        if (!m_deletedTopicsAwaitingCommit.contains(topic) && !topic->save(result, query))
            return false;
    }
    return links.save(result, query);
}

QString TTopicGroup::keyText() const
{
    return QStringLiteral("%1,%2").arg(appNum).arg(groupNum);
}

QString TTopicGroup::tableName() const
{
    return QStringLiteral("G_GROUPS");
}

void TTopicGroup::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("APP_NUM"), appNum);
    query.bindInt(QStringLiteral("GROUP_NUM"), groupNum);
    if (keyOnly)
        return;
    // A built-in group keeps its stored names; they are translated when shown.
    query.bindString(QStringLiteral("GROUP_NAME"), customGroup ? groupName : storedGroupName);
    query.bindString(QStringLiteral("GROUP_NAME_FORMATTED"),
                     customGroup ? groupNameFormatted : storedGroupNameFormatted);
    query.bindString(QStringLiteral("RESOURCE_PREFIX"), resourcePrefix);
    query.bindBool(QStringLiteral("CUSTOM_GROUP"), customGroup);
    query.bindInt(QStringLiteral("GROUP_INDEX"), groupIndex);
}

void TTopicGroup::transactionEnded(bool committed)
{
    TDataRecord::transactionEnded(committed);
    // The notes are copied and cleared before the outcome is looked at, so neither a commit nor a
    // rollback leaves entries for the next transaction.
    const TTopicList deletedTopics = m_deletedTopicsAwaitingCommit;
    m_deletedTopicsAwaitingCommit.clear();
    // After a rollback the rows still exist, so the topics stay in the group.
    if (!committed)
        return;
    // Removal goes by object and not by position, since positions noted during save could have
    // changed by now.
    for (const QSharedPointer<TTopic> &topic : deletedTopics)
        topics.removeOne(topic);
}
