#include "widgets/touchspinner.h"

#include "ui_touchspinner.h"

#include <QTimerEvent>

TTouchSpinner::TTouchSpinner(QWidget *parent) : QFrame(parent), ui(new Ui::TTouchSpinner)
{
    ui->setupUi(this);
    setValue(0);
    stopTimers();
    for (QPushButton *button : {ui->btnMinus, ui->btnPlus}) {
        connect(button, &QPushButton::pressed, this, &TTouchSpinner::step_pressed);
        connect(button, &QPushButton::released, this, &TTouchSpinner::step_released);
    }
}

TTouchSpinner::~TTouchSpinner() = default;

QPushButton *TTouchSpinner::minusButton() const
{
    return ui->btnMinus;
}

QPushButton *TTouchSpinner::plusButton() const
{
    return ui->btnPlus;
}

QLabel *TTouchSpinner::valueLabel() const
{
    return ui->value;
}

void TTouchSpinner::setMinimum(int minimum)
{
    m_minimum = minimum;
    if (m_value < minimum)
        setValue(minimum);
}

void TTouchSpinner::setMaximum(int maximum)
{
    m_maximum = maximum;
    if (m_value > maximum)
        setValue(maximum);
}

void TTouchSpinner::setValue(int value)
{
    m_value = value;
    if (!m_valueHidden)
        ui->value->setText(QStringLiteral("%1").arg(value));
    emit valueChanged(value);
}

void TTouchSpinner::setValueHidden(bool hidden)
{
    m_valueHidden = hidden;
    ui->value->setText(hidden ? QString() : QStringLiteral("%1").arg(m_value));
}

bool TTouchSpinner::stepOnce()
{
    int candidate = m_value;
    if (ui->btnMinus->isDown())
        candidate = m_value - 1;
    else if (ui->btnPlus->isDown())
        candidate = m_value + 1;
    if (candidate < m_minimum || candidate > m_maximum)
        return false;
    setValue(candidate);
    return true;
}

void TTouchSpinner::step_pressed()
{
    if (stepOnce())
        m_delayTimer = startTimer(m_initialDelay);
}

void TTouchSpinner::step_released()
{
    stopTimers();
}

void TTouchSpinner::stopTimers()
{
    if (m_delayTimer != -1)
        killTimer(m_delayTimer);
    if (m_repeatTimer != -1)
        killTimer(m_repeatTimer);
    m_delayTimer = -1;
    m_repeatTimer = -1;
    m_reduction = 0;
}

void TTouchSpinner::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_delayTimer) {
        killTimer(m_delayTimer);
        m_delayTimer = -1;
        m_repeatTimer = startTimer(m_repeatInterval);
    } else if (event->timerId() == m_repeatTimer) {
        if (m_accelerated) {
            m_reduction += int(m_repeatInterval * 0.05);
            // Never faster than every 10 ms.
            if (m_repeatInterval - m_reduction >= 10) {
                killTimer(m_repeatTimer);
                m_repeatTimer = startTimer(m_repeatInterval - m_reduction);
            }
        }
    } else {
        QFrame::timerEvent(event);
        return;
    }
    if (!stepOnce())
        stopTimers();
}
