/*
 * Ties a slider, a beat note and a text to the shared MIDI player in both directions. A move by
 * the student goes out as userSetTempo and then to the player; a report from the player moves the
 * slider with m_following set, which keeps it from being sent back as a new tempo.
 */
#include "drill/instruments/toolbartempo.h"

#include "notation/view/notationduration.h"
#include "sound/audiosystem.h"

#include "ui_toolbartempo.h"

namespace {

constexpr int toolBarBeatZoom = 40;
constexpr int toolBarStartBeat = 4;

} // namespace

TToolBarTempo::TToolBarTempo(QWidget *parent) : QWidget(parent), ui(new Ui::toolBarTempo)
{
    ui->setupUi(this);
    m_beat = new TNotationDuration(this, 0, 0, toolBarBeatZoom, toolBarStartBeat, false);
    m_beat->setColour(Qt::white);
    ui->horizontalLayout->insertWidget(ui->horizontalLayout->indexOf(ui->tempoText), m_beat);
    // The form's range is narrower than the player's; the value stays.
    ui->tempoSlider->setRange(minimumTempo, maximumTempo);
    // Automatic: a tempo change met while playing arrives from the player's
    // timer thread and is then queued to this thread.
    connect(&TAudioSystem::instance()->midiPlay, &TMidiPlay::TempoChanged, this,
            &TToolBarTempo::midi_tempoChanged);
    // Until here the flag is true, so a value clamped by setRange is not taken for a student's
    // move.
    m_following = false;
}

TToolBarTempo::~TToolBarTempo() = default;

bool TToolBarTempo::beatVisible() const
{
    // isHidden reads the note's own flag, so the answer holds even before the toolbar is on
    // screen.
    return !m_beat->isHidden();
}

void TToolBarTempo::setBeatVisible(bool visible)
{
    m_beat->setVisible(visible);
}

bool TToolBarTempo::labelVisible() const
{
    return !ui->label->isHidden();
}

void TToolBarTempo::setLabelVisible(bool visible)
{
    ui->label->setVisible(visible);
}

QSlider *TToolBarTempo::slider() const
{
    return ui->tempoSlider;
}

QString TToolBarTempo::tempoText() const
{
    return ui->tempoText->text();
}

void TToolBarTempo::on_tempoSlider_valueChanged(int value)
{
    if (m_following)
        return;
    emit userSetTempo(value);
    TAudioSystem::instance()->midiPlay.setTempo(value);
}

void TToolBarTempo::midi_tempoChanged(int tempo, int duration, int dotCount)
{
    m_following = true;
    ui->tempoSlider->setValue(tempo);
    m_following = false;
    // The text takes the player's tempo unclamped: at 400 the slider stands at 360 and the text
    // reads = 400.
    ui->tempoText->setText(tr("= %1").arg(tempo));
    m_beat->setDuration(duration, dotCount, false);
}
