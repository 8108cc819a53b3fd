/*
 * Loads the tip groups that apply to this application and the tips in one language, then draws
 * from them at random. A lookup goes in two steps, from topic to group and from group to texts, so
 * topics that share a group share its tips. load must run before a draw can find a tip.
 */
#include "data/topics/tiplist.h"

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/duration.h"

namespace {

// The topic under which the general tips' group is kept.
const int generalTipsTopic = -1;

// The rows of L_TOPIC_TIPS that apply: NULL in a column applies always.
const char *const applyingTipsCondition =
    "(APP_NUM is NULL or APP_NUM = %1) and (MOBILE is NULL or MOBILE = %2) "
    "and (HAVE_CUSTOM is NULL or HAVE_CUSTOM = %3)";

} // namespace

bool TTipList::load(TTaskResult &result, const QSqlDatabase &database, bool mobile, int appNum,
                    bool haveCustom, const QString &languageCode)
{
    clear();
    // Both queries use this one condition, so the tips are read for the same rows that supply the
    // groups.
    const QString condition = QString::fromLatin1(applyingTipsCondition)
                                  .arg(appNum)
                                  .arg(mobile ? 1 : 0)
                                  .arg(haveCustom ? 1 : 0);

    TSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(result, QStringLiteral("select * from L_TOPIC_TIPS where ") + condition))
        return false;
    while (query.next()) {
        const QVariant topic = query.valueVariant(QStringLiteral("TOPIC_NUM"));
        // insert replaces an earlier entry: if several rows apply to one topic, the last one read
        // decides its group.
        m_topicGroups.insert(topic.isNull() ? generalTipsTopic : topic.toInt(),
                             query.valueInt(QStringLiteral("TIP_GROUP")));
    }

    // The language code comes from the settings and is bound, never put
    // into the statement.
    if (!query.prepare(result, QStringLiteral("select * from G_TIPS where LANGUAGE_CODE = "
                                              ":LANGUAGE_CODE and TIP_GROUP in "
                                              "(select TIP_GROUP from L_TOPIC_TIPS where ")
                                   + condition + QLatin1Char(')')))
        return false;
    query.bindString(QStringLiteral("LANGUAGE_CODE"), languageCode);
    if (!query.exec(result))
        return false;
    while (query.next())
        m_tips[query.valueInt(QStringLiteral("TIP_GROUP"))].append(query.valueString(QStringLiteral("TIP")));
    return true;
}

QString TTipList::randomTip(int topicNum, bool includeGeneral) const
{
    // A topic without a group, or a group without texts in the language, gives an empty list and
    // not an error.
    const QStringList topicTips = m_topicGroups.contains(topicNum)
                                      ? m_tips.value(m_topicGroups.value(topicNum))
                                      : QStringList();
    const QStringList generalTips = includeGeneral
                                        ? m_tips.value(m_topicGroups.value(generalTipsTopic, -1))
                                        : QStringList();
    const int count = topicTips.size() + generalTips.size();
    // Returning here keeps randomInt from being asked to draw from nothing.
    if (count == 0)
        return tr("No tips available.");
    // One draw covers both lists laid end to end, so each tip has the same weight. With 3 topic
    // tips and 2 general ones, 0 to 2 pick a topic tip, and 4 picks the general tip at 4 - 3 = 1.
    const int drawn = randomInt(count);
    const QString tip = drawn < topicTips.size() ? topicTips.at(drawn)
                                                 : generalTips.at(drawn - topicTips.size());
    return expandDurationMarkup(tip, TDuration::settingsNameStyle());
}

QString TTipList::generalTip() const
{
    // The general group is looked up as if it were a topic's; passing true would put the same tips
    // in both lists.
    return randomTip(generalTipsTopic, false);
}

void TTipList::clear()
{
    m_topicGroups.clear();
    m_tips.clear();
}
