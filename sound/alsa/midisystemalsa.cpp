#include "sound/alsa/midisystemalsa.h"

#include "core/base/taskresult.h"

void TMidiSystemAlsa::refreshInputs()
{
}

void TMidiSystemAlsa::refreshOutputs()
{
}

bool TMidiSystemAlsa::loadSounds(TTaskResult &result)
{
    result.clear();
    return true;
}
