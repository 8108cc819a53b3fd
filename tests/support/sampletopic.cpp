/*
 * Puts a test's topic into the program's topic registry and makes its drill, level, form and
 * editor from fields the test sets. The constructor takes the place of the first registered topic
 * of that number that is not a SampleTopic, and otherwise leaves the adding to registerTopic.
 */
#include "support/sampletopic.h"

#include "support/sampledrill.h"
#include "support/samplelevel.h"

SampleTopic::SampleTopic(int topicNum, const char *levelTableName)
    : TRegisteredTopic(topicNum, nullptr)
{
    registeredTable = QString::fromUtf8(levelTableName);
    // A null or empty table name gives a topic that stays out of the registry.
    if (registeredTable.isEmpty())
        return;
    // The sample stands in for a topic of the program under its number; a
    // second sample under one number is left out as the registry does.
    TTopicList &registry = TRegisteredTopic::registry();
    // The deleter does nothing: the registry must not delete an object that its creator owns, such
    // as a static one.
    const QSharedPointer<TTopic> sample(this, [](TTopic *) {});
    for (QSharedPointer<TTopic> &registered : registry) {
        if (registered->topicNum == topicNum && !dynamic_cast<SampleTopic *>(registered.data())) {
            registered = sample;
            return;
        }
    }
    registerTopic(registry, sample);
}

TDrill *SampleTopic::createDrill(QObject *parent)
{
    auto *drill = new SampleDrill(this, parent);
    drill->fixedTempo = fixedTempoDrills;
    return drill;
}

TTopicLevel *SampleTopic::createLevel()
{
    if (makeLevel)
        return makeLevel();
    return new SampleLevel;
}

TDrillForm *SampleTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    // Noted before makesForms is looked at, so the drill is known even when no form is made.
    formDrill = drill;
    if (!makesForms)
        return nullptr;
    ++formsMade;
    lastForm = new SampleDrillForm(drill, parent);
    return lastForm;
}

TLevelEditor *SampleTopic::createLevelEditor(QWidget *parent)
{
    return makeEditor ? makeEditor(parent) : nullptr;
}
