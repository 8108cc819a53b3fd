#include "support/singingformsetup.h"

#include "sound/audiosystem.h"
#include "support/naturalpiano.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"

namespace {

const QRect singingAnchorGeometry(50, 40, 700, 500);
constexpr int singingVelocity = 90;

} // namespace

SingingFormSetup::SingingFormSetup() : savedSettings(*TProgramSettings::instance())
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->delay_before_play_msecs = playDelayMs;
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    output = devices.addMidiOutput(QStringLiteral("Recording"));
    microphone = devices.addWaveInput(QStringLiteral("Microphone"));
    TAudioSystem *sound = TAudioSystem::instance();
    m_valid = sound->openMidiOutput(nullptr) && sound->openSoundInput(nullptr);
    piano = NaturalPiano::make();
    piano->show();
    sound->midiHub.setPianoWidget(piano.get());
    anchor.setGeometry(singingAnchorGeometry);
    anchor.show();
}

SingingFormSetup::~SingingFormSetup()
{
    TAudioSystem *sound = TAudioSystem::instance();
    sound->midiHub.setPianoWidget(nullptr);
    piano.reset();
    sound->stopAll();
    sound->midiHub.setMidiPlay(nullptr);
    TProgramSettings::setInstance(savedSettings);
}

void SingingFormSetup::sing(int midiNumber)
{
    TPitch pitch;
    pitch.setFromMidi(midiNumber, true);
    emit piano->pianoEvent(pitch.noteName, pitch.octave, singingVelocity);
}

QList<int> SingingFormSetup::playedNotes() const
{
    return output->noteOnKeys();
}
