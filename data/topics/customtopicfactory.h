#ifndef DATA_TOPICS_CUSTOMTOPICFACTORY_H
#define DATA_TOPICS_CUSTOMTOPICFACTORY_H

class TRegisteredTopic;

// Makes the topic object for a topic that no topic class registers but that
// can run all the same: a school's own topic, made of library questions
// only. The library-question kit (drill/kit/) installs its factory during static
// initialisation; the topic manager asks for one object per such topic while
// it loads. With no factory installed there is nothing to run such a topic
// with, and the manager keeps it as a plain topic record.
using TCustomTopicFactory = TRegisteredTopic *(*)(int topicNum);

void installCustomTopicFactory(TCustomTopicFactory factory);
// A new topic object that the caller owns; null with no factory installed.
TRegisteredTopic *createCustomTopic(int topicNum);

#endif // DATA_TOPICS_CUSTOMTOPICFACTORY_H
