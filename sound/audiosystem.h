#ifndef SOUND_AUDIOSYSTEM_H
#define SOUND_AUDIOSYSTEM_H

#include "core/base/singleton.h"
#include "sound/audio/waveoutput.h"
#include "sound/media/mediasource.h"
#include "sound/midi/midiplay.h"
#include "sound/midihub.h"

#include <QBuffer>
#include <QByteArray>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcAudioSystem)

class QIODevice;
class QWidget;
class TContentExtract;
class TContentFile;
class TConversionProgress;
class TTaskResult;

// The one object through which the program reaches sound: it owns the MIDI
// player and the note input hub, plays sound data of any kind on the right
// device, chooses, opens and restores the MIDI and audio devices, and
// relays the wave output's progress and volume. Operations that can fail
// answer an error text, empty on success.
class TAudioSystem : public QObject
{
    Q_OBJECT

public:
    // Created on first use; lives until the process ends.
    static TAudioSystem *instance();

    // The screens install the progress a conversion or a fetch shows.
    // While none is installed nothing shows progress.
    using ConversionProgressMaker = std::unique_ptr<TConversionProgress> (*)(
        QWidget *parent, const QString &message);
    static void installConversionProgress(ConversionProgressMaker maker);

    // Opens the media data on in, records its media information in the
    // file's default extract unless skipInfo, and with an output device
    // encodes it there on the thread pool while the progress shows. True
    // when every step succeeded; else the first failure is in result. A
    // file of a playable kind (audio, notation, MIDI) whose data is of
    // another kind fails before anything is recorded.
    bool convertMedia(TTaskResult &result, TContentFile *file, QIODevice *in, QIODevice *out,
                      QWidget *parent, bool skipInfo);

    // Playback

    // Plays bytes of any supported kind; the length goes to durationMs when
    // given. Reaching the end of the data is no error.
    QString playSoundData(const QByteArray &data, int *durationMs = nullptr,
                          bool onSecondary = false, float gain = 1.0f);
    // Fetches and loads a library extract without playing it.
    QString loadContentExtract(const TContentExtract &extract, QWidget *parent);
    // Plays the source last loaded; with onCurrentOutput a sound source
    // plays on the selected wave output as it stands.
    QString playCurrentSource(bool onCurrentOutput, float gain);
    QString playContentExtract(const TContentExtract &extract, QWidget *parent, float gain);
    // Opens, rewinds and plays the source: sound on the wave output, MIDI
    // through the player. A null source plays nothing and succeeds.
    QString playSource(TMediaSource *source, bool onSecondary, float gain);
    // Plays the microphone's last recording; an error box on failure.
    bool replayRecording(QWidget *parent);
    bool isWavePlaying() const;
    // Stops any wave playback and lets the wave device go; MIDI goes on.
    void closeWaveOutput();

    void setWaveOutputVolume(int percent, bool save);
    int waveOutputVolume();

    TWaveOutput *waveOutput() const { return m_waveOutput; }
    TMediaSource *mediaSource() const { return m_mediaSource; }

    // Devices

    // Activates the hub and opens the MIDI output and input, then tests the
    // microphone, whose result it answers. The shell calls it after start-up
    // with the MIDI output opened in the background: nothing waits for that
    // device, what is played meanwhile sounds once it is open, and the box
    // for its failure comes then.
    bool openAudioDevices(QWidget *parent, bool midiOutputInBackground = false);
    // Each chooses and opens one device; boxes tell the user of failures.
    // Sound Settings opens the output for a user already there, whom the
    // box does not send to Settings, Sound; the start-up in the background.
    enum class OutputOpening { AtOnce, InSoundSettings, InBackground };
    bool openMidiOutput(QWidget *parent, OutputOpening how = OutputOpening::AtOnce);
    bool openMidiInput(QWidget *parent);
    // Chooses and tests the microphone, leaving it closed.
    bool openSoundInput(QWidget *parent);
    bool openMicrophone(QWidget *parent, bool closeMidiInput);
    // With record the recorder keeps what is heard for replayRecording.
    void startListening(bool record);
    // afterDelay waits the settings' stop delay, dropping microphone notes,
    // in a nested event loop.
    void stopListening(bool afterDelay);
    // Silences everything and closes the inputs.
    void stopAll();
    // All Notes Off, the MIDI input closed and the hub inactive.
    void suspendDevices();
    // Reactivates the hub and tells the user what could not be reopened.
    void restoreDevices(QWidget *parent);
    void setMidiOutputVolume(int volume, bool save);
    // The player's tempo, time signature and beat grouping as at start.
    void resetPlayerDefaults();

    bool devicesOpened() const { return m_devicesOpened; }
    // False while the MIDI output the settings choose could not be opened,
    // so that nothing is heard: as of its last open or restore.
    bool hasSoundOutput() const { return !m_soundOutputMissing; }

    TMidiPlay midiPlay;
    TMidiHub midiHub;

signals:
    void wavePlayProgress(uint ms, int state);
    // False when the sound played to its end.
    void wavePlayStopped(bool stopped);
    void waveOutVolumeChangedEvent(int percent);
    // The wave output failed while playing (shown in a warning box too);
    // wavePlayStopped with true follows.
    void wavePlayFailed(const QString &message);
    // The MIDI output refused what the player sent (shown in a warning box
    // too): reported once for the same failure among the same devices.
    void midiOutputFailed(const QString &message);
    // The sound output was lost or came back (hasSoundOutput).
    void soundOutputChanged(bool available);

private slots:
    void wavePlayProgressSlot(uint ms, int state);
    void wavePlayFailedSlot(const QString &message);
    void midiOutputFailedSlot(const QString &message);
    void midiOutputOpenEnded(const QString &error);
    void waveOutDeviceChanged(const QString &name, bool added);
    void waveOutVolumeChangedSlot(float level);
    void waveInDeviceChanged(const QString &name, bool added);
    void waveDeviceNameChanged(bool isInput, const QString &oldName, const QString &newName);
    void delayedStopWaveInRecordingSlot();

private:
    friend class TSingleton<TAudioSystem>;
    TAudioSystem();

    bool loadSoundData(TTaskResult &result, const QByteArray &data);
    bool playMediaSource(TMediaSource *source, TTaskResult &result, int *durationMs,
                         bool onSecondary, float gain);
    bool openWaveOutput(TTaskResult &result);
    void playGmSetup();
    // Once the MIDI output has opened: the box for its failure, else the
    // General MIDI setup or, unless it opened in the background, a pause
    // for the device.
    bool midiOutputOpened(QWidget *parent, OutputOpening how);
    // Follows the failures of the MIDI output the player has chosen.
    void watchMidiOutput();
    // The start-up box's text for the hub's MIDI output error, its cause
    // first where it is known.
    QString midiOutputFailureText(bool inSoundSettings) const;
    // Sets hasSoundOutput from the hub's MIDI output state.
    void updateSoundOutput();

    bool m_devicesOpened = false;
    // The owner of a box for a MIDI output opening in the background.
    QPointer<QWidget> m_midiOutputOpeningParent;
    bool m_noInputWarningShown = false;
    bool m_gmSetupPlayed = false;
    bool m_waveInWasOpen = false;
    // The MIDI output failure last reported with the devices there were
    // (see restoreDevices); empty while the output works.
    QString m_reportedOutputFailure;
    // Likewise for the refusals of the open output (midiOutputFailed); kept
    // until the output is chosen and opened again.
    QString m_reportedSendFailure;
    bool m_soundOutputMissing = false;
    QPointer<TMidiOutput> m_watchedMidiOutput;
    QPointer<TWaveOutput> m_waveOutput;
    QByteArray m_soundData;
    QBuffer m_soundBuffer;
    QPointer<TMediaSource> m_mediaSource;
};

#endif // SOUND_AUDIOSYSTEM_H
