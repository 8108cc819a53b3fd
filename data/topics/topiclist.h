#ifndef DATA_TOPICS_TOPICLIST_H
#define DATA_TOPICS_TOPICLIST_H

#include "core/base/inttext.h"
#include "data/topics/topic.h"

#include <QList>
#include <QSharedPointer>

// The lists of shared topics that the registry, the topic manager and the
// groups keep, and what the choosers and editors ask of them. Look-ups are
// linear and find the first match in list order.
using TTopicList = QList<QSharedPointer<TTopic>>;

QSharedPointer<TTopic> findTopic(const TTopicList &topics, int topicNum);
int indexOfTopic(const TTopicList &topics, int topicNum);

// (number, name) for every topic the running application may show: a school's
// own topic only in its own application, every topic in the administration
// (0), all-topics (3) and web (4) applications. With tablePrefix the first
// two letters of the level table come before the name ("V_Intervals").
QList<TIntText> topicIntTextList(const TTopicList &topics, bool tablePrefix);
// The same for the topics whose numbers are listed, in the order of topics.
QList<TIntText> topicIntTextListFor(const TTopicList &topics, const QList<int> &topicNums,
                                   bool tablePrefix);
// (number, label form as shown) for every topic, unfiltered.
QList<TIntText> topicNameList(const TTopicList &topics);

// The first topic other than exceptTopicNum, not marked deleted, whose name
// equals name ignoring case; -1 when none. Editors refuse duplicate names.
int indexOfTopicName(const TTopicList &topics, int exceptTopicNum, const QString &name);
// By shown name, ignoring case.
void sortTopicsByName(TTopicList &topics);

#endif // DATA_TOPICS_TOPICLIST_H
