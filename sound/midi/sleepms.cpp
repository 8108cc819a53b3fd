/*
 * Sleeps through QThread; zero and negative counts return at once, as the unsigned cast would turn
 * -1 into an enormous wait.
 */
#include "sound/midi/sleepms.h"

#include <QThread>

void sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}
