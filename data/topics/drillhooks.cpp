/*
 * Keeps the current drill hooks in one function-local static, built on first use, so asking before
 * any install finds null hooks.
 */
#include "data/topics/drillhooks.h"

namespace {

TDrillHooks &installedDrillHooks()
{
    static TDrillHooks hooks;
    return hooks;
}

} // namespace

const TDrillHooks &TDrillHooks::installed()
{
    return installedDrillHooks();
}

TDrillHooks TDrillHooks::install(const TDrillHooks &hooks)
{
    const TDrillHooks replaced = installedDrillHooks();
    installedDrillHooks() = hooks;
    return replaced;
}
