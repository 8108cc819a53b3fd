/*
 * Keeps the process-wide list of topics and, for each topic, a custom level made on demand. Topics
 * enter the list from their own constructor, and registerTopic keeps their numbers unique.
 */
#include "data/topics/registeredtopic.h"

#include "data/topics/topiclevel.h"

#include <QtDebug>

TRegisteredTopic::TRegisteredTopic(int topicNum, const char *levelTableName)
{
    this->topicNum = topicNum;
    registeredTable = QString::fromUtf8(levelTableName);
    if (registeredTable.isEmpty())
        return;
    // The registry holds the static objects without deleting them.
    registerTopic(registry(), QSharedPointer<TTopic>(this, [](TTopic *) {}));
}

TRegisteredTopic::~TRegisteredTopic() = default;

TTopicList &TRegisteredTopic::registry()
{
    // A static inside the function is built on the first call, so topics in any source file can
    // register whatever the order of static initialisation.
    static TTopicList topics;
    return topics;
}

TTopicLevel *TRegisteredTopic::customLevel()
{
    if (m_customLevel)
        return m_customLevel.get();
    // createLevel is virtual and cannot be reached from this class's constructor, so the level
    // waits for its first use.
    m_customLevel.reset(createLevel());
    if (m_customLevel) {
        m_customLevel->levelName = tr("Custom Level");
        m_customLevel->setTopic(this);
        m_customLevel->setDefaults(this);
    }
    return m_customLevel.get();
}

int TRegisteredTopic::featureMask() const
{
    return 0;
}

int TRegisteredTopic::featureLevel() const
{
    return 0;
}

void registerTopic(TTopicList &registry, const QSharedPointer<TTopic> &topic)
{
    const QSharedPointer<TTopic> registered = findTopic(registry, topic->topicNum);
    if (!registered) {
        registry.append(topic);
    } else if (registered != topic) {
        qCritical() << "Topic" << topic->topicNum << topic->registeredTable << "already registered.";
    }
}
