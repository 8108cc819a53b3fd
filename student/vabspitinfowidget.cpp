#include "student/vabspitinfowidget.h"

#include "sound/audio/tonegen.h"
#include "sound/audiosystem.h"
#include "theory/musicconstants.h"
#include "theory/pitch.h"
#include "ui_vabspitinfowidget.h"

namespace {

// The tone of a key: half a second, rising, holding and falling quickly
// to half level, which it keeps for most of its length.
constexpr int kKeyOutputDevice = 0;
constexpr int kKeyToneMs = 500;
constexpr int kKeyToneAttack = 5;
constexpr int kKeyToneHold = 5;
constexpr int kKeyToneDecay = 5;
constexpr int kKeyToneSustain = 50;
constexpr int kKeyToneRelease = 5;
constexpr int kKeyToneLevel = 100;
constexpr int kKeyToneVolume = 40;
// A held key repeats its MIDI note, in half notes, until it is let go.
constexpr int kKeyMidiRepeats = 4;

} // namespace

TVAbsPitInfoWidget::TVAbsPitInfoWidget(QWidget *parent)
    : QGroupBox(parent), m_toneGen(new TToneGen), ui(new Ui::TVAbsPitInfoWidget)
{
    ui->setupUi(this);
    m_toneGen->setDevice(kKeyOutputDevice);
    m_toneGen->setEnvelope(kKeyToneAttack, kKeyToneHold, kKeyToneDecay, kKeyToneSustain,
                           kKeyToneRelease);
    m_toneGen->setEnvelopeEnabled(true);
    m_toneGen->setDuration(kKeyToneMs);
    ui->useMidi->setChecked(true);
    on_useSineWave_toggled(false);
}

TVAbsPitInfoWidget::~TVAbsPitInfoWidget() = default;

void TVAbsPitInfoWidget::on_useSineWave_toggled(bool checked)
{
    ui->lblTuning->setEnabled(checked);
    ui->tuning->setEnabled(checked);
}

void TVAbsPitInfoWidget::on_piano_pianoEvent(TNoteName noteName, int octave, int velocity)
{
    const int note = TPitch(noteName, octave).midiNumber();
    TAudioSystem *audio = TAudioSystem::instance();
    if (velocity == 0) {
        audio->stopAll();
        return;
    }
    if (ui->useMidi->isChecked()) {
        QString music = QStringLiteral("L%1").arg(Music::HalfNote);
        for (int i = 0; i < kKeyMidiRepeats; ++i)
            music += QStringLiteral("N%1").arg(note);
        audio->midiPlay.playMusicString(music);
        return;
    }
    m_toneGen->setReferenceFrequency(float(ui->tuning->value()));
    m_toneGen->setPartial(0, false, kKeyToneLevel, TToneGen::Sine, float(note));
    m_toneGen->setVolume(kKeyToneVolume);
    m_toneGen->generate();
    m_toneGen->play();
}
