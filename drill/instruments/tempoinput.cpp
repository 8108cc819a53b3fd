/*
 * Pairs a list of tempos, highest first, with a note that shows the beat unit. setTempo moves
 * both, and a change of the list's index comes back through the slot as tempoChanged, whether the
 * student or setTempo caused it.
 */
#include "drill/instruments/tempoinput.h"

#include "core/base/inttextlist.h"
#include "notation/view/notationduration.h"
#include "sound/midi/midiplay.h"

#include "ui_tempoinput.h"

#include <QSignalBlocker>

namespace {

constexpr int tempoInputLowest = 20;
constexpr int tempoInputHighest = 360;
constexpr int tempoInputBeatZoom = 60;
constexpr int tempoInputStartBeat = 4;
constexpr int tempoInputNone = 0;
constexpr int tempoInputNoIndex = -1;

} // namespace

TTempoInput::TTempoInput(QWidget *parent) : QWidget(parent), ui(new Ui::TempoInput)
{
    ui->setupUi(this);
    m_beat = new TNotationDuration(this, 0, 0, tempoInputBeatZoom, tempoInputStartBeat, false);
    ui->horizontalLayout->insertWidget(0, m_beat);

    TIntTextList tempos;
    tempos.fillNumberedDescending(tempoInputLowest, tempoInputHighest, QStringLiteral("%1"));
    // Filling the list changes its index; unblocked, that would emit tempoChanged while the widget
    // is still being built.
    const QSignalBlocker blocker(ui->tempo);
    ui->tempo->setItems(tempos, tempoInputHighest, tempoInputNone);
}

TTempoInput::~TTempoInput() = default;

int TTempoInput::tempo() const
{
    return ui->tempo->currentValue(tempoInputNone);
}

void TTempoInput::setTempo(int timeSig, int tempo)
{
    ui->tempo->setCurrentValue(tempo);
    int duration = tempoInputStartBeat;
    int dots = 0;
    TMidiPlay::countedBeat(timeSig, duration, dots);
    m_beat->setDuration(duration, dots, false);
}

TComboBox *TTempoInput::tempoList() const
{
    return ui->tempo;
}

void TTempoInput::on_tempo_currentIndexChanged(int index)
{
    // An empty choice gives -1 here, while tempo() answers 0 for it.
    emit tempoChanged(index < 0 ? tempoInputNoIndex : ui->tempo->valueAt(index, tempoInputNoIndex));
}
