#include "widgets/scaledspanslider.h"

#include "widgets/qxtspanslider.h"

#include <climits>

namespace {

int clampedToInt(double value)
{
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

} // namespace

TScaledSpanSlider::TScaledSpanSlider(QxtSpanSlider *slider, int scale) : m_slider(slider)
{
    if (scale > 0)
        m_scale = scale;
}

void TScaledSpanSlider::setScale(int scale)
{
    if (scale <= 0)
        return;
    if (m_slider) {
        // A larger scale divides by the whole factor between the scales (in
        // single precision); a smaller one, whose whole factor would be 0,
        // multiplies by the ratio of the old scale to the new.
        const int factor = scale / m_scale;
        const int oldScale = m_scale;
        const auto convert = [factor, oldScale, scale](int value) {
            if (factor > 0)
                return int(float(value) / float(factor));
            return clampedToInt(double(value) * oldScale / scale);
        };
        const int lower = m_slider->lowerValue();
        const int upper = m_slider->upperValue();
        m_slider->setRange(convert(m_slider->minimum()), convert(m_slider->maximum()));
        m_slider->setSpan(convert(lower), convert(upper));
    }
    m_scale = scale;
}

void TScaledSpanSlider::setRange(int minimum, int maximum)
{
    if (m_slider)
        m_slider->setRange(minimum / m_scale, maximum / m_scale);
}

void TScaledSpanSlider::setSpan(int lower, int upper)
{
    if (m_slider)
        m_slider->setSpan(lower / m_scale, upper / m_scale);
}

void TScaledSpanSlider::setLowerPosition(int lower)
{
    if (m_slider)
        m_slider->setLowerPosition(lower / m_scale);
}

void TScaledSpanSlider::setUpperPosition(int upper)
{
    if (m_slider)
        m_slider->setUpperPosition(upper / m_scale);
}

int TScaledSpanSlider::lowerValue() const
{
    return m_slider ? m_slider->lowerValue() * m_scale : 0;
}

int TScaledSpanSlider::upperValue() const
{
    return m_slider ? m_slider->upperValue() * m_scale : 0;
}
