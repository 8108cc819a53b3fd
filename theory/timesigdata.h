#ifndef THEORY_TIMESIGDATA_H
#define THEORY_TIMESIGDATA_H

#include "theory/timesig.h"

#include <QString>

// One time signature with its tick arithmetic (1024 ticks to a whole note).
class TTimeSigItem
{
public:
    void computeDerived();

    int code = TTimeSigClass::tsNone;
    int beats = 0;
    int beatType = 0;
    int timeSigNum = 0;
    int meterTypeNum = 0;
    int beamUnitsPerBar = 0;
    int beamUnitsPerBeat = 1;
    bool irregular = false;
    bool compound = false;
    QString text;
    int pulseCount = 0;
    int pulseDuration = 0;
    bool compoundPulse = false;
    int barTicks = 0;
    int beatTicks = 0;
    int pulseTicks = 0;
};

// The process-wide time-signature catalogue. Until its rows are loaded
// every code answers with the built-in 4/4 item.
class TTimeSigData
{
public:
    static const TTimeSigItem &timeSigItem(int code);

private:
    static const TTimeSigItem &defaultItem();
};

#endif // THEORY_TIMESIGDATA_H
