#include "sound/midi/midiplay.h"

#include "theory/timesigdata.h"

#include <QtGlobal>

TMidiPlay::TMidiPlay(QObject *parent) : QObject(parent)
{
    applyTempo(90);
}

void TMidiPlay::setTempo(int bpm)
{
    m_grouping = QStringLiteral("S");
    applyTempo(bpm);
}

void TMidiPlay::setTempoTimeSig(int tempo, int timeSig, const QString &grouping)
{
    m_timeSig = timeSig;
    m_grouping = grouping;
    applyTempo(tempo);
}

void TMidiPlay::countedBeat(int timeSig, int &duration, int &dots)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    duration = item.pulseDuration;
    dots = item.compoundPulse ? 1 : 0;
}

void TMidiPlay::applyTempo(int bpm)
{
    m_tempo = bpm == 0 ? 90 : qBound(20, bpm, 360);
    int duration = 0;
    int dots = 0;
    countedBeat(m_timeSig, duration, dots);
    emit TempoChanged(m_tempo, duration, dots);
}
