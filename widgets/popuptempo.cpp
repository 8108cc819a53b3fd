/*
 * Keeps a tempo slider, its label and an optional beat-unit widget in step with a player reached
 * through function pointers shared by all pop-ups. A slider move by the user is emitted and then
 * passed to the player. A tempo reported by the player moves the slider while m_updating is set,
 * so it is not sent back as a new request.
 */
#include "widgets/popuptempo.h"

#include "ui_popuptempo.h"

namespace {

const int lowestTempo = 20;
const int highestTempo = 360;

TPopUpTempo::BeatUnitHooks g_beatUnitHooks;
TPopUpTempo::PlayerHooks g_tempoPlayerHooks;

} // namespace

TPopUpTempo::BeatUnitHooks TPopUpTempo::installBeatUnit(const BeatUnitHooks &hooks)
{
    const BeatUnitHooks replaced = g_beatUnitHooks;
    g_beatUnitHooks = hooks;
    return replaced;
}

TPopUpTempo::PlayerHooks TPopUpTempo::installPlayer(const PlayerHooks &hooks)
{
    const PlayerHooks replaced = g_tempoPlayerHooks;
    g_tempoPlayerHooks = hooks;
    return replaced;
}

// The copied beat-unit hooks keep show paired with the create that made the widget, even if other
// hooks are installed later.
TPopUpTempo::TPopUpTempo(QWidget *parent)
    : TPopUpDialog(parent), ui(new Ui::PopUpTempo), m_beatUnitHooks(g_beatUnitHooks)
{
    // Held until the constructor ends, so a value change caused by setRange, such as from 0 up to
    // 20, is not taken for the user's choice.
    TBusyGuard updating(&m_updating);
    ui->setupUi(this);
    setPopupWidgets(ui->frame, ui->background);
    if (m_beatUnitHooks.create && m_beatUnitHooks.show)
        m_beatUnit = m_beatUnitHooks.create(this);
    ui->tempoSlider->setRange(lowestTempo, highestTempo);
    if (m_beatUnit) {
        ui->horizontalLayout->insertWidget(ui->horizontalLayout->indexOf(ui->tempoText),
                                           m_beatUnit);
    }
    if (g_tempoPlayerHooks.connectReports)
        g_tempoPlayerHooks.connectReports(this);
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
    if (m_beatUnit)
        m_beatUnit->setVisible(visible);
}

void TPopUpTempo::on_tempoSlider_valueChanged(int value)
{
    if (m_updating.isSet())
        return;
    emit userSetTempo(value);
    if (g_tempoPlayerHooks.setTempo)
        g_tempoPlayerHooks.setTempo(value);
}

void TPopUpTempo::midi_tempoChanged(int tempo, int beatDuration, int beatDots)
{
    {
        TBusyGuard updating(&m_updating);
        ui->tempoSlider->setValue(tempo);
    }
    // The slider clamps the tempo but the label does not: a reported 400 leaves the slider at 360
    // and reads "= 400".
    ui->tempoText->setText(tr("= %1").arg(tempo));
    if (m_beatUnit)
        m_beatUnitHooks.show(m_beatUnit, beatDuration, beatDots);
}

void TPopUpTempo::adjustPopupSize()
{
    ui->frame->adjustSize();
}

void TPopUpTempo::fitToSpace(const QSize &) {}
