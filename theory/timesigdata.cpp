#include "theory/timesigdata.h"

#include "data/drillscore.h"

void TTimeSigItem::computeDerived()
{
    beatTicks = beatType > 0 ? 1024 / beatType : 0;
    barTicks = beatTicks * beats;
    compound = beats > 3 && beats % 3 == 0;
    irregular = beats > 3 && beats % 3 != 0 && beats % 2 == 1;
    if (compound) {
        pulseCount = beats / 3;
        pulseTicks = 3 * beatTicks;
        pulseDuration = longerDuration(beatType);
    } else {
        pulseCount = beats;
        pulseTicks = beatTicks;
        pulseDuration = beatType;
    }
    compoundPulse = compound;
    beamUnitsPerBeat = beatType == 4 ? 2 : beatType == 2 ? 4 : 1;
    beamUnitsPerBar = beamUnitsPerBeat * beats;
    if (code == TTimeSigClass::tsCC)
        text = QStringLiteral("CC");
    else if (code == TTimeSigClass::tsC)
        text = QStringLiteral("C");
    else
        text = QStringLiteral("%1/%2").arg(beats).arg(beatType);
}

const TTimeSigItem &TTimeSigData::timeSigItem(int code)
{
    Q_UNUSED(code)
    return defaultItem();
}

const TTimeSigItem &TTimeSigData::defaultItem()
{
    static const TTimeSigItem item = [] {
        TTimeSigItem result;
        result.code = TTimeSigClass::ts44;
        result.beats = 4;
        result.beatType = 4;
        result.timeSigNum = TTimeSigClass::ts44;
        result.meterTypeNum = 4;
        result.computeDerived();
        return result;
    }();
    return item;
}
