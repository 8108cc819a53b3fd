/*
 * Reduces the enter, show and hide flags to one mode: enter wins, and with none set the result is
 * Hide.
 */
#include "theory/generators/harmony/harpartoptions.h"

#include "core/base/random.h"

int THar_PartOptions::count() const
{
    return int(enter) + int(show) + int(hide);
}

int THar_PartOptions::chooseMode() const
{
    if (enter)
        return Enter;
    if (!show)
        return Hide;
    if (!hide)
        return Show;
    return randomBool() ? Show : Hide;
}
