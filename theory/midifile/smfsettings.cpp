/*
 * Hands out settings through a provider pointer private to this file; current() calls it afresh
 * each time and keeps no copy.
 */
#include "theory/midifile/smfsettings.h"

namespace {

TSMFSettings::Provider g_smfSettingsProvider = nullptr;

} // namespace

TSMFSettings TSMFSettings::current()
{
    return g_smfSettingsProvider ? g_smfSettingsProvider() : TSMFSettings();
}

TSMFSettings::Provider TSMFSettings::install(Provider provider)
{
    const Provider replaced = g_smfSettingsProvider;
    g_smfSettingsProvider = provider;
    return replaced;
}
