#ifndef SOUND_MIDI_MIDIPLAY_H
#define SOUND_MIDI_MIDIPLAY_H

#include "theory/timesig.h"

#include <QObject>
#include <QString>

// The MIDI player of the sound facade. For now it keeps the playback tempo
// and metre and reports every tempo change with the beat unit that the
// metre counts; playback itself comes with the sound subsystem.
class TMidiPlay : public QObject
{
    Q_OBJECT

public:
    explicit TMidiPlay(QObject *parent = nullptr);

    int tempo() const { return m_tempo; }
    int timeSig() const { return m_timeSig; }
    const QString &grouping() const { return m_grouping; }

    // 0 stands for 90; any other value is clamped to 20..360. The beat
    // grouping goes back to the standard one.
    void setTempo(int bpm);
    void setTempoTimeSig(int tempo, int timeSig, const QString &grouping);

    // The beat unit that the metre counts: its duration code and dots (a
    // dotted crotchet in 6/8, a crotchet in 4/4).
    static void countedBeat(int timeSig, int &duration, int &dots);

signals:
    void TempoChanged(int tempo, int duration, int dotCount);

private:
    void applyTempo(int bpm);

    int m_tempo = 90;
    int m_timeSig = TTimeSigClass::ts44;
    QString m_grouping = QStringLiteral("S");
};

#endif // SOUND_MIDI_MIDIPLAY_H
