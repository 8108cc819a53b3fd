#include "topics/chords/vchoimitopic.h"

#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchoimidrillform.h"
#include "topics/chords/vchoimilevel.h"
#include "topics/chords/vchoimileveleditor.h"

namespace {

// Built in this order during static initialisation.
TVChoImiTopic choImiClassicalTopic(TVChoImiTopic::classicalTopicNumber, "V_CHOIMI");
TVChoImiTopic choImiJazzTopic(TVChoImiTopic::jazzTopicNumber, "V_JAZCHOIMI");

} // namespace

TVChoImiTopic::TVChoImiTopic(int topicNum, const char *levelTableName)
    : TRegisteredTopic(topicNum, levelTableName)
{
}

TDrill *TVChoImiTopic::createDrill(QObject *parent)
{
    return new TVChoImiDrill(this, parent);
}

TTopicLevel *TVChoImiTopic::createLevel()
{
    return new TVChoImiLevel;
}

TDrillForm *TVChoImiTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TVChoImiDrillForm(qobject_cast<TVChoImiDrill *>(drill), parent);
}

TLevelEditor *TVChoImiTopic::createLevelEditor(QWidget *parent)
{
    return new TVChoImiLevelEditor(parent);
}

TVChoImiTopic &TVChoImiTopic::classical()
{
    return choImiClassicalTopic;
}

TVChoImiTopic &TVChoImiTopic::jazz()
{
    return choImiJazzTopic;
}
