#include "widgets/popuptempo.h"

#include "notation/view/notationduration.h"
#include "sound/audiosystem.h"

#include "ui_popuptempo.h"

TPopUpTempo::TPopUpTempo(QWidget *parent) : TPopUpDialog(parent), ui(new Ui::PopUpTempo)
{
    TBusyGuard updating(&m_updating);
    ui->setupUi(this);
    setPopupWidgets(ui->frame, ui->background);
    m_beatUnit = new TNotationDuration(this, 0, 0, 100, 4, false);
    ui->tempoSlider->setRange(20, 360);
    ui->horizontalLayout->insertWidget(ui->horizontalLayout->indexOf(ui->tempoText), m_beatUnit);
    connect(&TAudioSystem::instance()->midiPlay, &TMidiPlay::TempoChanged, this,
            &TPopUpTempo::midi_tempoChanged);
}

TPopUpTempo::~TPopUpTempo() = default;

QSlider *TPopUpTempo::tempoSlider() const
{
    return ui->tempoSlider;
}

QLabel *TPopUpTempo::tempoText() const
{
    return ui->tempoText;
}

void TPopUpTempo::setBeatUnitVisible(bool visible)
{
    m_beatUnit->setVisible(visible);
}

void TPopUpTempo::on_tempoSlider_valueChanged(int value)
{
    if (m_updating.isSet())
        return;
    emit userSetTempo(value);
    TAudioSystem::instance()->midiPlay.setTempo(value);
}

void TPopUpTempo::midi_tempoChanged(int tempo, int beatDuration, int beatDots)
{
    {
        TBusyGuard updating(&m_updating);
        ui->tempoSlider->setValue(tempo);
    }
    ui->tempoText->setText(tr("= %1").arg(tempo));
    m_beatUnit->setDuration(beatDuration, beatDots, false);
}

void TPopUpTempo::adjustPopupSize()
{
    ui->frame->adjustSize();
}

void TPopUpTempo::fitToSpace(const QSize &) {}
