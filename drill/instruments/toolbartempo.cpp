#include "drill/instruments/toolbartempo.h"

#include "notation/view/notationduration.h"
#include "sound/audiosystem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int startTempo = 90;
constexpr int rowMinimumHeight = 24;
constexpr int beatZoomPercent = 40;
constexpr int crotchet = 4;

} // namespace

TToolBarTempo::TToolBarTempo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("toolBarTempo"));
    setMinimumHeight(rowMinimumHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    m_label = new QLabel(QCoreApplication::translate("toolBarTempo", "Tempo:"), this);
    m_label->setObjectName(QStringLiteral("label"));
    row->addWidget(m_label);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("tempoSlider"));
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_slider->setRange(minimumTempo, maximumTempo);
    m_slider->setValue(startTempo);
    row->addWidget(m_slider);

    m_beat = new TNotationDuration(this, 0, 0, beatZoomPercent, crotchet, false);
    m_beat->setColour(Qt::white);
    row->addWidget(m_beat);

    m_tempoText = new QLabel(QStringLiteral("= %1").arg(startTempo), this);
    m_tempoText->setObjectName(QStringLiteral("tempoText"));
    row->addWidget(m_tempoText);

    connect(m_slider, &QSlider::valueChanged, this, &TToolBarTempo::on_tempoSlider_valueChanged);
    connect(&TAudioSystem::instance()->midiPlay, &TMidiPlay::TempoChanged, this,
            &TToolBarTempo::midi_tempoChanged);
    m_following = false;
}

bool TToolBarTempo::beatVisible() const
{
    return !m_beat->isHidden();
}

void TToolBarTempo::setBeatVisible(bool visible)
{
    m_beat->setVisible(visible);
}

bool TToolBarTempo::labelVisible() const
{
    return !m_label->isHidden();
}

void TToolBarTempo::setLabelVisible(bool visible)
{
    m_label->setVisible(visible);
}

QString TToolBarTempo::tempoText() const
{
    return m_tempoText->text();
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
    m_slider->setValue(tempo);
    m_following = false;
    m_tempoText->setText(tr("= %1").arg(tempo));
    m_beat->setDuration(duration, dotCount, false);
}
