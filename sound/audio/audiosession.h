#ifndef SOUND_AUDIO_AUDIOSESSION_H
#define SOUND_AUDIO_AUDIOSESSION_H

#include <QObject>

// Where a platform with an audio session of the operating system (one that
// can interrupt the program's sound, or grant and withdraw recording) tells
// the sound code about it.
class TAudioSession : public QObject
{
    Q_OBJECT

public:
    // The flag of activate that asks to record.
    static constexpr uint kRecordFlag = 8;

    explicit TAudioSession(QObject *parent = nullptr);

    virtual bool activate(uint flags) = 0;
    virtual bool deactivate() = 0;

    bool isRecordingAvailable() const { return m_recordingAvailable; }

signals:
    void interrupted();
    void resumed();
    void recordingAvailableChanged(bool available);

protected:
    bool m_recordingAvailable = false;
};

#endif // SOUND_AUDIO_AUDIOSESSION_H
