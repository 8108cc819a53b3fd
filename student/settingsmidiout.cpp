/*
 * Builds the MIDI output page of the preferences and keeps the chosen device, its volume slider
 * and the reset option in step with the program settings and the audio system. List positions
 * double as indexes into the outputs of the MIDI system, which decide whether a volume can be
 * shown at all. Setters called by the host raise m_loading so that the slots ignore the resulting
 * widget signals; changes by the user pass through the slots. The device list has to be filled
 * before a device is selected.
 */
#include "student/settingsmidiout.h"

#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutput.h"
#include "sound/midi/midisystem.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>

namespace {
const char *const midiOutContext = "formSettingsMIDIOut";
constexpr int midiOutVolumeMinimum = 50;
// Together with the minimum this bounds what the slider can show: QSlider clamps, so
// setVolume(120) shows 110 and setVolume(30) shows 50.
constexpr int midiOutVolumeMaximum = 110;
constexpr int midiOutVolumePageStep = 5;
constexpr int midiOutVolumeInitial = 90;
// C, E and G as crotchets in octave 5.
const char *const midiOutTestTune = "O5L4CEG";

// The texts of the form, filed for translation under its context.
struct TMidiOutTexts
{
    Q_DECLARE_TR_FUNCTIONS(formSettingsMIDIOut)
};
} // namespace

TSettingsMIDIOut::TSettingsMIDIOut(QWidget *parent) : QWidget(parent)
{
    setupUi();
    // Runs after setupUi because it looks the children up by object name. It also means that the
    // initial slider value set there reaches no slot and so is not sent to the audio system.
    QMetaObject::connectSlotsByName(this);
    m_loading = false;
}

void TSettingsMIDIOut::setupUi()
{
    setObjectName(QLatin1String(midiOutContext));
    resize(610, 141);
    // The selector goes by object name, so it has to match the name given to the test button
    // below.
    setStyleSheet(QStringLiteral("#btnPlayMidiTest {min-width: 120px }"));
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new QGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    outer->addWidget(m_groupBoxOuter, 0, 0);
    auto *grid = new QGridLayout(m_groupBoxOuter);

    m_midiOutputLabel = new QLabel(m_groupBoxOuter);
    m_midiOutputLabel->setObjectName(QStringLiteral("midiOutputLabel"));
    m_midiOutputDeviceList = new TComboBox(m_groupBoxOuter);
    m_midiOutputDeviceList->setObjectName(QStringLiteral("midiOutputDeviceList"));
    m_midiOutputDeviceList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_btnPlayMidiTest = new QPushButton(m_groupBoxOuter);
    m_btnPlayMidiTest->setObjectName(QStringLiteral("btnPlayMidiTest"));
    m_btnPlayMidiTest->setFocusPolicy(Qt::NoFocus);
    // A dynamic property that style sheet selectors can match; it is not the QStyle of the button.
    m_btnPlayMidiTest->setProperty("style", QStringLiteral("btnBlankDark"));
    m_volumeLabel = new QLabel(m_groupBoxOuter);
    m_volumeLabel->setObjectName(QStringLiteral("volumeLabel"));
    m_volume = new QSlider(Qt::Horizontal, m_groupBoxOuter);
    m_volume->setObjectName(QStringLiteral("volume"));
    m_volume->setTickPosition(QSlider::NoTicks);
    m_volume->setRange(midiOutVolumeMinimum, midiOutVolumeMaximum);
    m_volume->setSingleStep(1);
    m_volume->setPageStep(midiOutVolumePageStep);
    m_volume->setValue(midiOutVolumeInitial);
    m_optionsLabel = new QLabel(m_groupBoxOuter);
    m_optionsLabel->setObjectName(QStringLiteral("label"));
    m_cbPlayGMReset = new QCheckBox(m_groupBoxOuter);
    m_cbPlayGMReset->setObjectName(QStringLiteral("cbPlayGMReset"));
    m_cbPlayGMReset->setChecked(true);

    grid->addWidget(m_midiOutputLabel, 0, 0);
    grid->addWidget(m_midiOutputDeviceList, 0, 1);
    grid->addWidget(m_btnPlayMidiTest, 0, 2);
    grid->addWidget(m_volumeLabel, 1, 0);
    grid->addWidget(m_volume, 1, 1, 1, 2);
    grid->addWidget(m_optionsLabel, 2, 0);
    grid->addWidget(m_cbPlayGMReset, 2, 1);
    retranslate();
}

void TSettingsMIDIOut::retranslate()
{
    setWindowTitle(TMidiOutTexts::tr("Form"));
    m_groupBoxOuter->setTitle(TMidiOutTexts::tr("MIDI Output"));
    m_midiOutputLabel->setText(TMidiOutTexts::tr("Device:"));
    m_btnPlayMidiTest->setText(TMidiOutTexts::tr("Test MIDI Playback"));
    m_volumeLabel->setText(TMidiOutTexts::tr("Volume:"));
    m_optionsLabel->setText(TMidiOutTexts::tr("Options:"));
    m_cbPlayGMReset->setText(TMidiOutTexts::tr("Play GM reset on startup"));
}

bool TSettingsMIDIOut::gmResetVisible() const
{
    // Asks for the explicit hidden state, which stays meaningful while the page itself is not
    // shown.
    return !m_cbPlayGMReset->isHidden();
}

void TSettingsMIDIOut::setGmResetVisible(bool visible)
{
    m_cbPlayGMReset->setVisible(visible);
}

void TSettingsMIDIOut::setDeviceList(const QStringList &names)
{
    // Filling the list moves the current index. Without the guard the slot would store the first
    // entry as the chosen device before selectDevice could restore the wanted one.
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_midiOutputDeviceList->clear();
    m_midiOutputDeviceList->addItems(names);
}

TMidiOutput *TSettingsMIDIOut::outputAt(int index)
{
    const QList<TMidiOutput *> &outputs = TMidiSystem::instance()->outputs;
    // The names given to setDeviceList must therefore be in the same order as the outputs. An
    // index of -1, which a combo box reports for no selection, gives null, as does index 2 with
    // two outputs.
    return index >= 0 && index < outputs.size() ? outputs.at(index) : nullptr;
}

void TSettingsMIDIOut::showVolumeOf(TMidiOutput *output)
{
    // A null output counts as one without a master volume, so slider and label are both hidden.
    const bool visible = output && output->hasMasterVolume();
    m_volume->setVisible(visible);
    m_volumeLabel->setVisible(visible);
}

int TSettingsMIDIOut::selectDevice(const QString &name)
{
    // Holds for the whole method: neither the device signal nor the volume slot acts on a
    // selection made here.
    const QScopedValueRollback<bool> guard(m_loading, true);
    // A name that is not found gives -1, which becomes 0, the first entry.
    const int index = qMax(m_midiOutputDeviceList->findText(name, Qt::MatchFixedString), 0);
    m_midiOutputDeviceList->setCurrentIndex(index);
    TMidiOutput *output = outputAt(m_midiOutputDeviceList->currentIndex());
    showVolumeOf(output);
    // Without a device behind the entry there is nothing to choose.
    if (!output)
        return m_midiOutputDeviceList->currentIndex();
    TProgramSettings *settings = TProgramSettings::instance();
    // name may be the setting itself: compare before it is overwritten.
    const QString chosen = m_midiOutputDeviceList->currentText();
    // The search ignores case but this comparison does not. A name "synth" that finds the entry
    // "Synth" counts as changed, so the emphasis is adapted and the setting takes the spelling of
    // the list.
    const bool changed = chosen != name;
    settings->midi_output_device = chosen;
    if (changed)
        settings->adaptEmphasisToMidiOutput(output->isBuiltInSynth());
    // A device without a remembered volume leaves the slider where it was.
    if (settings->midiMasterVolumes.contains(chosen))
        m_volume->setValue(settings->midiMasterVolumes.value(chosen));
    return index;
}

void TSettingsMIDIOut::setVolume(int volume)
{
    // Unlike clicked, valueChanged is also emitted for changes made by code; the guard keeps a
    // volume that is merely shown from being sent to the audio system.
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_volume->setValue(volume);
}

void TSettingsMIDIOut::setGmReset(bool reset)
{
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_cbPlayGMReset->setChecked(reset);
}

void TSettingsMIDIOut::on_midiOutputDeviceList_currentIndexChanged(int index)
{
    if (m_loading)
        return;
    TMidiOutput *output = outputAt(index);
    showVolumeOf(output);
    // Without an output behind the entry, neither the settings change nor is the host told; only
    // the volume controls have been hidden.
    if (!output)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_device = m_midiOutputDeviceList->itemText(index);
    // Adapted on each choice by the user, whereas selectDevice does so only when the name differs
    // from the one asked for. The position of the slider is left alone here.
    settings->adaptEmphasisToMidiOutput(output->isBuiltInSynth());
    emit midiOutputDeviceList_currentIndexChanged(index);
}

void TSettingsMIDIOut::on_volume_valueChanged(int value)
{
    if (m_loading)
        return;
    // The page does not write midiMasterVolumes itself, although selectDevice reads it; the value
    // is handed to the audio system.
    TAudioSystem::instance()->setMidiOutputVolume(value, true);
}

void TSettingsMIDIOut::on_cbPlayGMReset_clicked()
{
    if (m_loading)
        return;
    TProgramSettings::instance()->midi_gm_reset = m_cbPlayGMReset->isChecked();
}

void TSettingsMIDIOut::on_btnPlayMidiTest_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // Playback is stopped before the output is opened again, so the test does not start on top of
    // a tune still playing.
    audio->midiPlay.stop();
    // The tune is played only if opening succeeds; otherwise the click ends in silence on this
    // page's side.
    if (audio->openMidiOutput(this))
        audio->midiPlay.playMusicString(QLatin1String(midiOutTestTune));
}
