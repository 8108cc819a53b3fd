#include "topics/chords/vchorectopic.h"

#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchorecdrillform.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchorecleveleditor.h"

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

TDrillForm *TVChoRecTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TVChoRecDrillForm(drill, parent);
}

TLevelEditor *TVChoRecTopic::createLevelEditor(QWidget *parent)
{
    return new TVChoRecLevelEditor(parent);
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
