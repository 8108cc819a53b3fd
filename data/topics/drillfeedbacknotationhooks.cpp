/*
 * Keeps one set of hooks for the whole program, which install replaces as a whole.
 */
#include "data/topics/drillfeedbacknotationhooks.h"

namespace {

TDrillFeedbackNotationHooks &installedHooks()
{
    static TDrillFeedbackNotationHooks hooks;
    return hooks;
}

} // namespace

const TDrillFeedbackNotationHooks &TDrillFeedbackNotationHooks::installed()
{
    return installedHooks();
}

TDrillFeedbackNotationHooks
TDrillFeedbackNotationHooks::install(const TDrillFeedbackNotationHooks &hooks)
{
    // Must be a copy: a reference would show the new hooks after the assignment.
    const TDrillFeedbackNotationHooks replaced = installedHooks();
    installedHooks() = hooks;
    return replaced;
}
