#ifndef SOUND_MIDI_MIDIINPUT_H
#define SOUND_MIDI_MIDIINPUT_H

#include <QByteArray>
#include <QObject>
#include <QString>

// One MIDI input device. The platform derives it; the messages it receives
// arrive on the platform's MIDI thread, so receivers connect queued.
class TMidiInput : public QObject
{
    Q_OBJECT

public:
    explicit TMidiInput(const QString &name);

    // Empty on success, else the error text.
    virtual QString open() = 0;
    virtual void close() = 0;
    virtual QString start() = 0;
    virtual void stop() = 0;

    QString name;
    bool isOpen = false;
    bool isStarted = false;

signals:
    void msgShort(uint msg, uint msecSinceStarted);
    void msgLong(const QByteArray &msg, uint msecSinceStarted);
};

#endif // SOUND_MIDI_MIDIINPUT_H
