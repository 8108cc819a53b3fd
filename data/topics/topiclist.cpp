/*
 * Searches, filters, labels and sorts lists of shared topics. The chooser lists get the running
 * application's number from the program settings, drop the topics it may not show and label the
 * rest; topicNameList skips that filter. The lists hold shared pointers that are followed without
 * a test, so none of them may be null.
 */
#include "data/topics/topiclist.h"

#include "core/base/applicationidentity.h"
#include "data/settings/programsettings.h"

#include <algorithm>

namespace {

bool isShownIn(const TTopic &topic, int appNum)
{
    // A custom topic of application 7 is shown in 7 but not in 8, unless 8 sees every application;
    // a topic that is not custom is shown in both.
    return TApplicationIdentity::seesEveryApplication(appNum) || !topic.customTopic
           || topic.appNum == appNum;
}

TIntText intTextOf(const TTopic &topic, bool tablePrefix)
{
    // A topic without a level table name keeps its plain name even when prefixes are asked for.
    if (tablePrefix && !topic.databaseName.isEmpty())
        return TIntText(topic.topicNum, topic.databaseName.left(2) + topic.topicName);
    return TIntText(topic.topicNum, topic.topicName);
}

} // namespace

QSharedPointer<TTopic> findTopic(const TTopicList &topics, int topicNum)
{
    const int index = indexOfTopic(topics, topicNum);
    // The result shares ownership of the topic, and is a null pointer when the number is not
    // found.
    return index < 0 ? QSharedPointer<TTopic>() : topics.at(index);
}

int indexOfTopic(const TTopicList &topics, int topicNum)
{
    for (int i = 0; i < topics.size(); ++i) {
        if (topics.at(i)->topicNum == topicNum)
            return i;
    }
    return -1;
}

QList<TIntText> topicIntTextList(const TTopicList &topics, bool tablePrefix)
{
    const int appNum = TProgramSettings::instance()->appNum();
    QList<TIntText> items;
    for (const QSharedPointer<TTopic> &topic : topics) {
        if (isShownIn(*topic, appNum))
            items.append(intTextOf(*topic, tablePrefix));
    }
    return items;
}

QList<TIntText> topicIntTextListFor(const TTopicList &topics, const QList<int> &topicNums,
                                   bool tablePrefix)
{
    const int appNum = TProgramSettings::instance()->appNum();
    QList<TIntText> items;
    for (const QSharedPointer<TTopic> &topic : topics) {
        // The loop runs over topics, so a number listed twice still gives one entry and an unknown
        // number gives none.
        if (topicNums.contains(topic->topicNum) && isShownIn(*topic, appNum))
            items.append(intTextOf(*topic, tablePrefix));
    }
    return items;
}

QList<TIntText> topicNameList(const TTopicList &topics)
{
    QList<TIntText> items;
    items.reserve(topics.size());
    for (const QSharedPointer<TTopic> &topic : topics)
        items.append(TIntText(topic->topicNum, topic->topicNameFormatted));
    return items;
}

int indexOfTopicName(const TTopicList &topics, int exceptTopicNum, const QString &name)
{
    for (int i = 0; i < topics.size(); ++i) {
        const TTopic &topic = *topics.at(i);
        // Skipping the topic itself lets it keep its name when edited, and a deleted topic's name
        // can be used again.
        if (topic.topicNum != exceptTopicNum && !topic.deleted
            && topic.topicName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void sortTopicsByName(TTopicList &topics)
{
    // The sort is not stable, so names that differ only in case may end up in either order.
    // Indexes found earlier no longer hold afterwards.
    std::sort(topics.begin(), topics.end(),
              [](const QSharedPointer<TTopic> &a, const QSharedPointer<TTopic> &b) {
                  return a->topicName.compare(b->topicName, Qt::CaseInsensitive) < 0;
              });
}
