#include "topics/chords/vchosintopic.h"

#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosindrillform.h"
#include "topics/chords/vchosinlevel.h"
#include "topics/chords/vchosinleveleditor.h"

namespace {

// Built in this order during static initialisation.
TVChoSinTopic choSinClassicalTopic(TVChoSinTopic::classicalTopicNumber, "V_CHOSIN");
TVChoSinTopic choSinJazzTopic(TVChoSinTopic::jazzTopicNumber, "V_JAZCHOSIN");

} // namespace

TVChoSinTopic::TVChoSinTopic(int topicNum, const char *levelTableName)
    : TRegisteredTopic(topicNum, levelTableName)
{
}

TDrill *TVChoSinTopic::createDrill(QObject *parent)
{
    return new TVChoSinDrill(this, parent);
}

TTopicLevel *TVChoSinTopic::createLevel()
{
    return new TVChoSinLevel;
}

TDrillForm *TVChoSinTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TVChoSinDrillForm(drill, parent);
}

TLevelEditor *TVChoSinTopic::createLevelEditor(QWidget *parent)
{
    return new TVChoSinLevelEditor(parent);
}

TVChoSinTopic &TVChoSinTopic::classical()
{
    return choSinClassicalTopic;
}

TVChoSinTopic &TVChoSinTopic::jazz()
{
    return choSinJazzTopic;
}
