#include "theory/catalogues/mididrum.h"

TMidiDrumList &midiDrums()
{
    static TMidiDrumList drums;
    return drums;
}

TMidiDrum *findMidiDrum(const TMidiDrumList &drums, int number)
{
    for (TMidiDrum *drum : drums)
        if (drum->number == number)
            return drum;
    return nullptr;
}
