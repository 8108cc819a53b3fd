// The devices of the sound facade: choosing, opening, suspending and
// restoring the MIDI and audio devices, microphone listening and the
// device changes the wave system reports.

#include "sound/audiosystem.h"

#include "core/messageroutines.h"
#include "data/settings/programsettings.h"
#include "sound/audio/waveinput.h"
#include "sound/audio/wavesystem.h"
#include "sound/midi/midiinput.h"
#include "sound/midi/midioutput.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "sound/midi/midisystem.h"
#include "sound/midi/sleepms.h"
#include "theory/midifile/smf.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// The pause after opening the MIDI output, and before reporting a restore.
constexpr int kSettleMs = 200;
// The longest pass of event processing while a delayed stop waits.
constexpr int kStopWaitPassMs = 100;
constexpr int kGmSetupVolume = 100;
constexpr char kGmSetupFile[] = "gmsetup.mid";

// A failure of the MIDI output together with the devices there were: the
// same failure among the same devices is reported once.
QString outputFailureSituation(const QString &error)
{
    // Joins the error and both device lists into one key, so connecting or removing a device
    // changes the key and the same error counts as news again. Newlines part the names and tabs
    // the three fields.
    return QStringList{error, TMidiSystem::instance()->outputNames().join(QLatin1Char('\n')),
                       TWaveSystem::instance()->outputDeviceNames.join(QLatin1Char('\n'))}
        .join(QLatin1Char('\t'));
}

} // namespace

// Only the microphone's result is answered. Failures of the MIDI output and input reach the user
// through their own boxes and do not stop the later devices from being opened.
bool TAudioSystem::openAudioDevices(QWidget *parent, bool midiOutputInBackground)
{
    // Set before anything is tried and whatever comes of it: restoreDevices does nothing until
    // this is true.
    m_devicesOpened = true;
    midiHub.setActive(true);
    openMidiOutput(parent, midiOutputInBackground ? OutputOpening::InBackground
                                                  : OutputOpening::AtOnce);
    openMidiInput(parent);
    return openSoundInput(parent);
}

// Closes the output, picks a device from the settings, hands the player to the hub and opens it.
// The answer true for a background opening means only that the opening has begun; its outcome
// arrives in midiOutputOpenEnded.
bool TAudioSystem::openMidiOutput(QWidget *parent, OutputOpening how)
{
    midiHub.setMidiOutputOpen(false);
    TProgramSettings *settings = TProgramSettings::instance();
    const QStringList names = TMidiSystem::instance()->outputNames();
    // With the output switched off or no device listed, the hub loses the player, so
    // updateSoundOutput counts nothing as missing: an output nobody asked for is not a lost one.
    if (!settings->MIDI_OUTPUT || names.isEmpty()) {
        midiHub.setMidiPlay(nullptr);
        updateSoundOutput();
        return false;
    }
    // indexOf answers -1 for a name that is not listed, which qMax turns into 0, the first device.
    // With the devices A and B and the saved name C, A is opened.
    const int index = qMax(names.indexOf(settings->midi_output_device), 0);
    midiPlay.selectOutput(index);
    // Must follow selectOutput, since it connects to the output the player has at that moment.
    watchMidiOutput();
    const QString &name = names.at(index);
    // Volumes are remembered by device name, as setMidiOutputVolume stores them. A device without
    // an entry gets no volume set here.
    if (settings->midiMasterVolumes.contains(name))
        midiPlay.setOutputVolume(settings->midiMasterVolumes.value(name));
    if (name != settings->midi_output_device)
        settings->adaptEmphasisToMidiOutput(
            TMidiSystem::instance()->outputs.at(index)->isBuiltInSynth());
    midiHub.setMidiPlay(&midiPlay);
    if (how == OutputOpening::InBackground) {
        // Kept before the opening starts, as midiOutputOpenEnded needs it. The pointer turns null
        // if the widget is destroyed meanwhile, and then no box is shown.
        m_midiOutputOpeningParent = parent;
        midiHub.openMidiOutputInBackground();
        return true;
    }
    midiHub.setMidiOutputOpen(true);
    return midiOutputOpened(parent, how);
}

void TAudioSystem::midiOutputOpenEnded(const QString &error)
{
    // The output was closed again while it was opening, so the late result no longer concerns
    // anyone.
    if (!midiHub.midiOutputOpen())
        return;
    // Stored in the hub because midiOutputOpened and updateSoundOutput read the error there,
    // whichever way the output was opened.
    midiHub.midiOutputError = error;
    midiOutputOpened(m_midiOutputOpeningParent, OutputOpening::InBackground);
}

// The common end of both ways of opening. One of three things follows: a box for a failure not yet
// told, the General MIDI setup, or the settling pause. A failure already told, or one without a
// parent, falls through to the latter two. The answer depends on the error alone.
bool TAudioSystem::midiOutputOpened(QWidget *parent, OutputOpening how)
{
    TProgramSettings *settings = TProgramSettings::instance();
    updateSoundOutput();
    m_reportedSendFailure.clear();
    // A failure is told once for its situation: opening the devices again
    // (Sound Settings opens and closes them) on the same devices with the
    // same error repeats nothing the user was told.
    const QString situation = midiHub.midiOutputError.isEmpty()
        ? QString()
        : outputFailureSituation(midiHub.midiOutputError);
    // After a success the memory is emptied, so the same failure is told again if it returns
    // later.
    if (situation.isEmpty())
        m_reportedOutputFailure.clear();
    // Without a parent the failure is not recorded as told, so a later opening that has one still
    // shows the box.
    if (parent && !situation.isEmpty() && situation != m_reportedOutputFailure) {
        m_reportedOutputFailure = situation;
        IMessageRoutines::showWarning(parent, tr("MIDI output"),
                                      midiOutputFailureText(how == OutputOpening::InSoundSettings));
    } else if (settings->midi_gm_reset && !m_gmSetupPlayed
               && !(how == OutputOpening::InBackground && midiPlay.isPlaying())) {
        // The setup would replace a question asked while the output opened.
        m_gmSetupPlayed = true;
        playGmSetup();
    } else if (how != OutputOpening::InBackground) {
        sleepMs(kSettleMs);
    }
    return midiHub.midiOutputError.isEmpty();
}

// Chooses between four texts by two questions: whether the synthesizer found no sound output, and
// whether the user is already in Sound Settings. The first is settled by comparing texts, so the
// error must stay exactly what noSoundOutputText answers; anything added to it would select the
// general text.
QString TAudioSystem::midiOutputFailureText(bool inSoundSettings) const
{
    const QString &error = midiHub.midiOutputError;
    // Without a sound output the synthesizer has nothing to play on: that
    // is the cause, not the configuration or another application.
    if (error == TMidiOutputFluidsynth::noSoundOutputText() && inSoundSettings)
        return error
               + tr("\n\nQuestions cannot be heard this session.  Connect speakers or "
                    "headphones, or choose another device under MIDI Output on the Playback "
                    "page, and start the program again.");
    // Reached with this error only outside Sound Settings, as the test above has taken the other
    // case.
    if (error == TMidiOutputFluidsynth::noSoundOutputText())
        return error
               + tr("\n\nQuestions cannot be heard this session.  Connect speakers or "
                    "headphones, or choose another sound output under Settings, Sound (or ask "
                    "your teacher or administrator), and start the program again.");
    if (inSoundSettings)
        return tr("An error occurred opening the MIDI output device.  MIDI will be "
                  "unavailable this session.  Choose another device under MIDI Output on the "
                  "Playback page, or close the application that may be using the "
                  "device.\n\nThe error message is:\n\n")
               + error;
    return tr("An error occurred opening the MIDI output device.  MIDI will be unavailable "
              "this session.  This may be due to a setting, which you can correct under "
              "Settings, Sound (or ask your teacher or administrator), or another "
              "application may be using the device.\n\nThe error message "
              "is:\n\n")
           + error;
}

// Moves the failure connection from the previously watched output to the player's present one,
// which may be null.
void TAudioSystem::watchMidiOutput()
{
    TMidiOutput *output = midiPlay.output();
    // Connecting the same output a second time would deliver each of its failures twice.
    if (output == m_watchedMidiOutput)
        return;
    // Null here also when the old output has been destroyed; Qt has then removed the connection
    // itself.
    if (m_watchedMidiOutput)
        disconnect(m_watchedMidiOutput, &TMidiOutput::sendFailed, this,
                   &TAudioSystem::midiOutputFailedSlot);
    m_watchedMidiOutput = output;
    // Queued even from the GUI thread: the failure's box must not open
    // inside the player's send.
    if (output)
        connect(output, &TMidiOutput::sendFailed, this, &TAudioSystem::midiOutputFailedSlot,
                Qt::QueuedConnection);
}

void TAudioSystem::midiOutputFailedSlot(const QString &message)
{
    const QString situation = outputFailureSituation(message);
    // A run of refused notes raises the signal again and again; only the first of the same
    // situation goes further. midiOutputOpened clears the memory.
    if (situation == m_reportedSendFailure)
        return;
    // Recorded before the signal and the box, so that another failure delivered while they are
    // being handled is already known and opens no second box.
    m_reportedSendFailure = situation;
    emit midiOutputFailed(message);
    IMessageRoutines::showWarning(
        nullptr, tr("MIDI output"),
        tr("Notes could not be sent to the MIDI output, so some may not have been heard."
           "\n\nThe error message is:\n\n")
            + message);
}

void TAudioSystem::updateSoundOutput()
{
    // All three must hold: the hub has a player, its output is meant to be open, and opening it
    // left an error. An output that is closed or switched off therefore does not count as missing.
    const bool missing = midiHub.midiPlay() && midiHub.midiOutputOpen()
                         && !midiHub.midiOutputError.isEmpty();
    if (missing == m_soundOutputMissing)
        return;
    // Stored before the signal, so a receiver that asks hasSoundOutput gets the new state. The
    // signal carries the opposite value: missing true is sent as available false.
    m_soundOutputMissing = missing;
    emit soundOutputChanged(!missing);
}

void TAudioSystem::playGmSetup()
{
    TSMF setup(true);
    setup.readResource(QLatin1String(kGmSetupFile));
    setup.setChannelVolumes(kGmSetupVolume);
    midiPlay.playSmf(setup, false, true, 0);
}

// Closes the input, chooses one from the settings and opens it. As with the output, a saved name
// that is not listed leads to the first device.
bool TAudioSystem::openMidiInput(QWidget *parent)
{
    TProgramSettings *settings = TProgramSettings::instance();
    midiHub.setMidiInputOpen(false);
    midiHub.setMidiThrough(settings->MIDI_THROUGH);
    TMidiSystem *midi = TMidiSystem::instance();
    const QStringList names = midi->inputNames();
    if (!settings->MIDI_INPUT || names.isEmpty()) {
        // Reached also when the setting was on but no device is listed. The setting itself is then
        // switched off, so later calls stop here until it is switched on again.
        settings->MIDI_INPUT = false;
        midiHub.setMidiInput(nullptr);
        return false;
    }
    const int index = qMax(names.indexOf(settings->midi_input_device), 0);
    // The index found among the names is used on the inputs, so both lists must keep the same
    // order.
    midiHub.setMidiInput(midi->inputs.at(index));
    midiHub.setMidiInputOpen(true);
    if (midiHub.midiInputOpenError.isEmpty())
        return true;
    IMessageRoutines::showWarning(
        parent, tr("MIDI input"),
        tr("An error occurred opening the MIDI input device.  MIDI input will be "
           "unavailable this session.  This may be due to a setting, which you can correct "
           "under Settings, Sound (or ask your teacher or administrator), or another "
           "application may be using the device.\n\nThe error message is:\n\n")
        + midiHub.midiInputOpenError);
    return false;
}

// A trial run: the chosen microphone is opened to learn whether it works and then closed. Callers
// that want to hear something must open it afterwards, as openMicrophone does.
bool TAudioSystem::openSoundInput(QWidget *parent)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    midiHub.setWaveInputOpen(false);
    TWaveSystem *waves = TWaveSystem::instance();
    const QStringList &names = waves->inputDeviceNames;
    if (!settings->mic_input) {
        midiHub.setWaveInput(nullptr);
        return false;
    }
    if (names.isEmpty() || waves->inputs.isEmpty()) {
        midiHub.setWaveInput(nullptr);
        // Without a parent the warning is neither shown nor marked as shown, so a silent call from
        // waveInDeviceChanged does not use it up.
        if (parent && !m_noInputWarningShown) {
            m_noInputWarningShown = true;
            IMessageRoutines::showWarning(
                parent, tr("Sound input"),
                tr("You don't appear to have any sound recording devices (for microphone "
                   "input) installed on your system.  Some topics will be unavailable this "
                   "session."));
        }
        return false;
    }
    const int index = qMax(names.indexOf(settings->mic_input_device), 0);
    // value answers null for an index beyond the list, should there be more names than inputs;
    // hence the test of input below.
    TWaveInput *input = waves->inputs.value(index);
    midiHub.setWaveInput(input);
    if (input && settings->microphoneVolumes.contains(input->name))
        midiHub.setWaveInputLevel(float(settings->microphoneVolumes.value(input->name)));
    midiHub.setWaveInputOpen(true);
    // Copied before the microphone is closed, so the answer stays that of the opening.
    const QString error = midiHub.waveInputOpenError;
    if (parent && !error.isEmpty())
        IMessageRoutines::showWarning(
            parent, tr("Sound input"),
            tr("An error occurred starting the Pitch Recognition software.  Some topics "
               "will be unavailable this session.  Please ensure that the microphone "
               "device is installed and not in use by another application.\n\nThe error "
               "message is:\n\n")
            + error);
    midiHub.setWaveInputOpen(false);
    return error.isEmpty();
}

bool TAudioSystem::openMicrophone(QWidget *parent, bool closeMidiInput)
{
    if (closeMidiInput)
        midiHub.setMidiInputOpen(false);
    // Listening is off before the device opens: an open microphone is not heard until
    // startListening is called.
    midiHub.setWaveInputListening(false);
    midiHub.setWaveInputOpen(true);
    if (midiHub.waveInputOpenError.isEmpty())
        return true;
    midiHub.setWaveInputOpen(false);
    IMessageRoutines::showError(parent, tr("Unable to open microphone"),
                                midiHub.waveInputOpenError, false);
    return false;
}

void TAudioSystem::startListening(bool record)
{
    // Set first, so that the recording choice already holds when listening begins.
    midiHub.setRecordWhileListening(record);
    midiHub.setWaveInputListening(true);
}

void TAudioSystem::stopListening(bool afterDelay)
{
    if (!afterDelay) {
        midiHub.setWaveInputListening(false);
        return;
    }
    // Closed for the whole wait: the microphone stays on but its notes are dropped.
    midiHub.microphoneGate = false;
    QElapsedTimer waited;
    waited.start();
    const int delayMs = TProgramSettings::instance()->delay_after_stop_msecs;
    // processEvents returns as soon as nothing is pending, so the loop repeats until the time is
    // up. The limit per pass shrinks near the end: with a delay of 250 ms and 180 ms gone it is
    // 70, not 100. Events handled here may call back into this object.
    while (waited.elapsed() < delayMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents,
                                        int(qMin<qint64>(kStopWaitPassMs,
                                                         delayMs - waited.elapsed())));
    // Listening ends before the gate opens again; in the other order a last note could slip
    // through.
    midiHub.setWaveInputListening(false);
    midiHub.microphoneGate = true;
}

void TAudioSystem::delayedStopWaveInRecordingSlot()
{
    midiHub.setWaveInputListening(false);
}

void TAudioSystem::stopAll()
{
    midiHub.stopInputs();
    midiHub.setAnalyserMode(0);
    midiPlay.stop();
    closeWaveOutput();
}

void TAudioSystem::suspendDevices()
{
    // Sounding notes are ended first, before the hub is made inactive.
    midiPlay.allNotesOff();
    midiHub.setMidiInputOpen(false);
    midiHub.setActive(false);
}

void TAudioSystem::restoreDevices(QWidget *parent)
{
    // Before openAudioDevices has run there is nothing to restore, and no warning would make
    // sense.
    if (!m_devicesOpened)
        return;
    midiHub.setActive(true);
    updateSoundOutput();
    if (midiHub.midiOutputOpen() && !midiHub.midiOutputError.isEmpty()) {
        // Shares its memory with midiOutputOpened, so a failure told at the opening is not told
        // again here while the devices are the same.
        const QString situation = outputFailureSituation(midiHub.midiOutputError);
        if (situation != m_reportedOutputFailure) {
            m_reportedOutputFailure = situation;
            IMessageRoutines::showWarning(
                parent, tr("MIDI output"),
                tr("MIDI output could not be restored.\n\nThe error message is:\n\n")
                    + midiHub.midiOutputError);
        }
    } else {
        // Also reached when the output is not meant to be open; a later failure then counts as
        // new.
        m_reportedOutputFailure.clear();
    }
    sleepMs(kSettleMs);
    if (midiHub.waveInputOpen() && !midiHub.waveInputOpenError.isEmpty())
        IMessageRoutines::showWarning(
            parent, tr("Sound input"),
            tr("An error occurred restarting the Pitch Recognition software.  "
               "Some topics will be unavailable this session.  Please ensure "
               "that the microphone device is installed and not in use by "
               "another application.\n\nThe error message is ")
            + midiHub.waveInputOpenError);
    if (midiHub.midiInputOpen() && !midiHub.midiInputOpenError.isEmpty())
        IMessageRoutines::showWarning(
            parent, tr("MIDI input"),
            tr("MIDI input could not be restored.  You must exit the "
               "application which is using the MIDI input device if you wish "
               "to use MIDI input.\n\nThe error message is ")
            + midiHub.midiInputOpenError);
    midiPlay.resume();
}

// Sets the volume of the player's present output. With save it is kept under the device's name,
// and openMidiOutput applies it when it next chooses that device.
void TAudioSystem::setMidiOutputVolume(int volume, bool save)
{
    TMidiOutput *output = midiPlay.output();
    // A chosen output that is not open has no volume to set or remember.
    if (!output || !output->isOpen)
        return;
    output->setMasterVolume(volume);
    if (save)
        TProgramSettings::instance()->midiMasterVolumes.insert(output->name, volume);
}

// Device changes

void TAudioSystem::waveOutDeviceChanged(const QString &name, bool added)
{
    // An empty name stands for no particular device: the wave output is released and no choice is
    // changed.
    if (name.isEmpty()) {
        closeWaveOutput();
        return;
    }
    // Only the device in use changes, not the saved one. With Speakers saved and automatic
    // switching on, adding Headset puts Headset in use, and removing it brings Speakers back.
    // Removing a device that is not in use changes neither.
    TProgramSettings *settings = TProgramSettings::instance();
    if (added && settings->wave_auto_switch)
        settings->waveOutputDeviceInUse = name;
    else if (!added && name == settings->waveOutputDeviceInUse)
        settings->waveOutputDeviceInUse = settings->wave_output_device;
    // The player stops before the list of outputs is refreshed, so nothing is playing through it
    // during the change.
    midiPlay.stop();
    TMidiSystem::instance()->refreshOutputs();
}

void TAudioSystem::waveInDeviceChanged(const QString &name, bool added)
{
    if (name.isEmpty()) {
        // Noted before closing, for the call with a device name to open the microphone again.
        m_waveInWasOpen = midiHub.waveInputOpen();
        midiHub.setWaveInputOpen(false);
        return;
    }
    TProgramSettings *settings = TProgramSettings::instance();
    // Unlike the wave output, a new microphone is taken at once and replaces the saved choice
    // itself. Removing the chosen one returns to the default device.
    if (added)
        settings->mic_input_device = name;
    else if (name == settings->mic_input_device)
        settings->mic_input_device = settings->defaultMicInputDevice;
    // Called without a parent, so no box appears. It leaves the microphone closed even on success,
    // which is why it is opened again below if it was open before the change.
    openSoundInput(nullptr);
    if (m_waveInWasOpen)
        midiHub.setWaveInputOpen(true);
}

void TAudioSystem::waveDeviceNameChanged(bool isInput, const QString &oldName,
                                         const QString &newName)
{
    TProgramSettings *settings = TProgramSettings::instance();
    // Keeps the saved name in step with the renamed device; otherwise openSoundInput would not
    // find it and would take the first microphone.
    if (isInput && oldName == settings->mic_input_device)
        settings->mic_input_device = newName;
}
