#ifndef STUDENT_FRMMICSETUP_H
#define STUDENT_FRMMICSETUP_H

#include "core/korvelform.h"
#include "theory/notename.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitchrange.h"

#include <QList>
#include <QMetaObject>

#include <memory>

class TChartVolume;

namespace Ui {
class frmMicSetup;
}

// The microphone set-up before the singing drills: the sound input device,
// its input volume on a slider beside a level meter of what arrives, and a
// practice exercise that tries the pitch recognition. In "Single pitch" it
// listens all the time and shows each note heard alone; in "Scale",
// "Interval" and "Chord" it shows a short exercise moved into the student's
// voice range, records the singing, writes each note heard under it, stops
// once as many notes have come as the exercise has, and plays the
// recording back. Close, Escape or the window's close button ends it: it
// silences all sound and writes the settings file, the devices and the
// volumes chosen staying in force.
class TfrmMicSetup : public TKorvelForm
{
    Q_OBJECT

public:
    // The exercises, as comboPractise offers them.
    enum Exercise { SinglePitch = 0, Scale = 1, Interval = 2, Chord = 3 };

    // voiceType is the user's (0 bass .. 3 soprano); the exercises are
    // moved into voiceRange.
    TfrmMicSetup(int voiceType, QWidget *parent, TPitchRange voiceRange);
    ~TfrmMicSetup() override;

    bool isListening() const { return m_listening; }
    bool isReplaying() const { return m_replaying; }
    const QList<TMidiPlayNote> &exerciseNotes() const { return m_exerciseNotes; }
    const QList<TMidiPlayNote> &sungNotes() const { return m_sungNotes; }
    int gainPercent() const { return m_gain; }
    TChartVolume *meter() const { return m_meter; }

signals:
    // The form is on the screen and its sound devices are open.
    void devicesOpened();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnHelp_clicked();
    void on_btnStart_clicked();
    void on_gain_valueChanged(int value);
    void noteOn(TNoteName name, int octave);
    void on_btnReplay_clicked();
    void on_comboPractise_currentIndexChanged(int index);
    void on_micInputDeviceList_currentIndexChanged(int index);
    void soundDetected(int msec, float level, float smoothLevel);
    void volumeLevelChanged(float percent);
    void replayFinished();
    void waveInputRecordingHasStopped();
    void audioHardwareNameChanged(bool isInput, const QString &oldName, const QString &newName);

private:
    // Devices and level (frmmicsetup.cpp).
    void connectAudio();
    void disconnectAudio();
    void showInstructions();
    void fillInputDevices();
    void fillOutputDevices();
    void reopenDevices();
    // Opens the devices, and in "Single pitch" starts listening, once the
    // form is on the screen.
    void openDevices();
    // The input device's volume on the slider, without storing it.
    void showDeviceVolume();
    bool writeSettings();

    // Practice (frmmicsetuppractice.cpp).
    void setupExercise();
    void startListening();
    void stopListening();
    void startReplay();
    void stopReplay();
    void showSungNotes();

    std::unique_ptr<Ui::frmMicSetup> ui;
    bool m_initialising = true;
    bool m_listening = false;
    bool m_singlePitch = true;
    bool m_microphonePresent = false;
    bool m_replaying = false;
    bool m_devicesQueued = false;
    bool m_devicesOpen = false;
    TPitchRange m_voiceRange;
    QList<TMidiPlayNote> m_exerciseNotes;
    QList<TMidiPlayNote> m_sungNotes;
    TChartVolume *m_meter;
    int m_gain = 0;
    QList<QMetaObject::Connection> m_audioConnections;
};

#endif // STUDENT_FRMMICSETUP_H
