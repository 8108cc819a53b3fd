#ifndef SOUND_MIDI_MILLISECONDSTOPWATCH_H
#define SOUND_MIDI_MILLISECONDSTOPWATCH_H

#include <QElapsedTimer>
#include <QObject>

// A millisecond stopwatch on the monotonic clock, stopped until started.
// It does no locking: a user on several threads guards it.
class TMillisecondStopwatch : public QObject
{
    Q_OBJECT

public:
    explicit TMillisecondStopwatch(QObject *parent = nullptr);

    // Starts, or restarts, from zero.
    void start();
    void stop();
    bool isStopped() const;
    qint64 elapsedMs() const;
    // The same, to the nanosecond.
    qint64 elapsedNs() const;

private:
    QElapsedTimer m_clock;
};

#endif // SOUND_MIDI_MILLISECONDSTOPWATCH_H
