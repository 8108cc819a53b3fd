#include "drill/kit/genericdrill.h"

TGenericDrill::TGenericDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}
