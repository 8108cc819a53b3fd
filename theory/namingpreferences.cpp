/*
 * Hands out naming preferences through a provider pointer private to this file; current() asks it
 * at each call and keeps no copy.
 */
#include "theory/namingpreferences.h"

namespace {

TNamingPreferences::Provider g_namingProvider = nullptr;

} // namespace

TNamingPreferences TNamingPreferences::current()
{
    return g_namingProvider ? g_namingProvider() : TNamingPreferences();
}

TNamingPreferences::Provider TNamingPreferences::install(Provider provider)
{
    const Provider replaced = g_namingProvider;
    g_namingProvider = provider;
    return replaced;
}
