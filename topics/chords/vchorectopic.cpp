#include "topics/chords/vchorectopic.h"

#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchoreclevel.h"

namespace {

constexpr int choRecFeatureMask = 1;

// Built in this order during static initialisation.
TVChoRecTopic classicalTopic(TVChoRecTopic::classicalTopicNumber, "V_CHOREC");
TVChoRecTopic jazzTopic(TVChoRecTopic::jazzTopicNumber, "V_JAZCHO");

} // namespace

TVChoRecTopic::TVChoRecTopic(int topicNum, const char *levelTableName)
    : TRegisteredTopic(topicNum, levelTableName)
{
}

TDrill *TVChoRecTopic::createDrill(QObject *parent)
{
    return new TVChoRecDrill(this, parent);
}

TTopicLevel *TVChoRecTopic::createLevel()
{
    return new TVChoRecLevel;
}

// The drill form and the level editor are built beside this family's
// model; until they join, the topic makes neither.
TDrillForm *TVChoRecTopic::createDrillForm(TDrill *, QWidget *)
{
    return nullptr;
}

TLevelEditor *TVChoRecTopic::createLevelEditor(QWidget *)
{
    return nullptr;
}

int TVChoRecTopic::featureMask() const
{
    return choRecFeatureMask;
}

TVChoRecTopic &TVChoRecTopic::classical()
{
    return classicalTopic;
}

TVChoRecTopic &TVChoRecTopic::jazz()
{
    return jazzTopic;
}
