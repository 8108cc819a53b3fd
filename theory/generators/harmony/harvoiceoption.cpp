/*
 * Counts the set flags and picks one mode, at random only when show and hide are set without
 * enter.
 */
#include "theory/generators/harmony/harvoiceoption.h"

#include "core/base/random.h"

int THar_VoiceOption::anySet() const
{
    return int(enter) + int(show) + int(hide);
}

int THar_VoiceOption::chooseMode() const
{
    if (enter)
        return Enter;
    if (!show)
        return Hide;
    if (!hide)
        return Show;
    return randomBool() ? Show : Hide;
}
