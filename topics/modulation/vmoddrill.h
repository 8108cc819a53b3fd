#ifndef TOPICS_MODULATION_VMODDRILL_H
#define TOPICS_MODULATION_VMODDRILL_H

#include "drill/kit/drillmodulation.h"

// The modulation topic's questions: those of the drill kit's modulation
// drill, nothing of its own.
class TVModDrill : public TDrillModulation
{
    Q_OBJECT

public:
    TVModDrill(TRegisteredTopic *topic, QObject *parent) : TDrillModulation(topic, parent) {}
};

#endif // TOPICS_MODULATION_VMODDRILL_H
