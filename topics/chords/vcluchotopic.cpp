#include "topics/chords/vcluchotopic.h"

#include "topics/chords/vcluchodrill.h"
#include "topics/chords/vcluchodrillform.h"
#include "topics/chords/vclucholevel.h"
#include "topics/chords/vclucholeveleditor.h"

namespace {

// Built during static initialisation.
TVCluChoTopic cluChoTopic;

} // namespace

TVCluChoTopic::TVCluChoTopic() : TRegisteredTopic(topicNumber, "V_CLUCHO")
{
}

TDrill *TVCluChoTopic::createDrill(QObject *parent)
{
    return new TVCluChoDrill(this, parent);
}

TTopicLevel *TVCluChoTopic::createLevel()
{
    return new TVCluChoLevel;
}

TDrillForm *TVCluChoTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TVCluChoDrillForm(drill, parent);
}

TLevelEditor *TVCluChoTopic::createLevelEditor(QWidget *parent)
{
    return new TVCluChoLevelEditor(parent);
}

TVCluChoTopic &TVCluChoTopic::instance()
{
    return cluChoTopic;
}
