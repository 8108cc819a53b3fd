/*
 * Routes range and value changes into one check that emits sliderAtEnd once, whichever slider is
 * watched.
 */
#include "admin/trackslider.h"

#include <QAbstractSlider>

TTrackSlider::TTrackSlider(QObject *parent) : QObject(parent) {}

void TTrackSlider::setSlider(QAbstractSlider *slider)
{
    if (m_slider)
        disconnect(m_slider, nullptr, this, nullptr);
    m_slider = slider;
    if (m_slider) {
        connect(m_slider, &QAbstractSlider::rangeChanged, this, &TTrackSlider::rangeChanged);
        connect(m_slider, &QAbstractSlider::valueChanged, this, &TTrackSlider::valueChanged);
        // A slider already at its end might never send a change.
        valueChanged(m_slider->value());
    }
}

void TTrackSlider::rangeChanged()
{
    if (m_slider)
        valueChanged(m_slider->value());
}

void TTrackSlider::valueChanged(int value)
{
    if (!m_slider || m_atEndSignalled)
        return;
    const int maximum = m_slider->maximum();
    // With a range of 0 to 0 the value equals the maximum although nothing was scrolled.
    if (maximum > 0 && value == maximum) {
        m_atEndSignalled = true;
        emit sliderAtEnd();
    }
}
