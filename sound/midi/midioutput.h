#ifndef SOUND_MIDI_MIDIOUTPUT_H
#define SOUND_MIDI_MIDIOUTPUT_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>

// One MIDI output device. The platform derives it and passes every short
// message it sends through trackMessage, so the output knows which notes
// sound. Messages come from the player's timer thread and from the GUI
// thread; the sounding-note flags are atomic for that reason.
class TMidiOutput : public QObject
{
    Q_OBJECT

public:
    static constexpr int ChannelCount = 16;
    static constexpr int NoteCount = 128;

    explicit TMidiOutput(const QString &name);

    // Empty on success, else the error text.
    virtual QString open() = 0;
    // Opens without keeping the caller waiting; openEnded tells the result
    // on the output's thread. This one opens at once.
    virtual void openInBackground();
    virtual void close() = 0;
    virtual void reset() = 0;
    virtual void sendShort(quint32 message) = 0;
    virtual void sendLong(const QByteArray &data) = 0;
    virtual bool hasMasterVolume() = 0;
    // The General MIDI master volume, 0 to 127; other values are ignored.
    virtual void setMasterVolume(int volume);
    virtual int latencyMs() = 0;
    virtual bool isBuiltInSynth();

    void clearSoundingNotes();
    // Notes a note-on (velocity above 0) or note-off while the output is open.
    void trackMessage(quint32 message);
    // While open: a note-off for every sounding note and All Sound Off on
    // every channel, then a short pause.
    void silenceSoundingNotes();
    void sendMessage(int status, int data1, int data2);
    // Channel 0 to 15, note 0 to 127.
    bool isNoteSounding(int channel, int note) const;

    QString name;
    bool isOpen = false;

signals:
    // Empty on success, else the error text.
    void openEnded(const QString &error);
    // The device refused a message: once, until a send succeeds again.
    // Comes from the thread that sent.
    void sendFailed(const QString &message);

private:
    std::array<std::atomic<bool>, ChannelCount * NoteCount> m_soundingNotes{};
};

#endif // SOUND_MIDI_MIDIOUTPUT_H
