/*
 * Keeps one routine pointer for the whole process; install swaps it, and open calls it or does
 * nothing while it is null.
 */
#include "drill/form/soundsettingshook.h"

namespace {

TSoundSettingsHook::Open soundSettingsOpen = nullptr;

} // namespace

TSoundSettingsHook::Open TSoundSettingsHook::install(Open routine)
{
    const Open previous = soundSettingsOpen;
    soundSettingsOpen = routine;
    return previous;
}

void TSoundSettingsHook::open(QWidget *parent)
{
    if (soundSettingsOpen)
        soundSettingsOpen(parent);
}
