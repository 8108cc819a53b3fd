#include "support/singingformsound.h"

#include "sound/audiosystem.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"

namespace {

constexpr int singingPianoVelocity = 90;

} // namespace

SingingFormSound::SingingFormSound()
    : savedSettings(*TProgramSettings::instance()),
      output(devices.addMidiOutput(QStringLiteral("Recording"))),
      microphone(devices.addWaveInput(QStringLiteral("Microphone")))
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->delay_before_play_msecs = playDelayMs;
    settings->delay_after_stop_msecs = 0;
    settings->mic_input = true;
    settings->midi_gm_reset = false;
    TAudioSystem *sound = TAudioSystem::instance();
    m_valid = sound->openMidiOutput(nullptr) && sound->openSoundInput(nullptr);
    sound->midiHub.setActive(true);
    sound->midiHub.setPianoWidget(&piano);
}

SingingFormSound::~SingingFormSound()
{
    TAudioSystem *sound = TAudioSystem::instance();
    sound->stopAll();
    sound->midiHub.setPianoWidget(nullptr);
    sound->midiHub.setWaveInput(nullptr);
    sound->midiHub.setMidiPlay(nullptr);
    TProgramSettings::setInstance(savedSettings);
}

void SingingFormSound::sing(TNoteName name, int octave)
{
    emit piano.pianoEvent(name, octave, singingPianoVelocity);
    emit piano.pianoEvent(name, octave, 0);
}
