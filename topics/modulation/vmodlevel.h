#ifndef TOPICS_MODULATION_VMODLEVEL_H
#define TOPICS_MODULATION_VMODLEVEL_H

#include "data/levels/levelmodulation.h"

// A modulation level (level table V_MOD): the question kinds, the
// modulation types and the starting key signatures of the level part,
// nothing of its own.
class TVModLevel : public TLevelModulation
{
    Q_OBJECT

public:
    TVModLevel() = default;
};

#endif // TOPICS_MODULATION_VMODLEVEL_H
