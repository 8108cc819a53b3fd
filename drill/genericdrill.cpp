/*
 * Hands topic and parent on to TDrill, adding nothing itself.
 */
#include "drill/genericdrill.h"

TGenericDrill::TGenericDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
}
