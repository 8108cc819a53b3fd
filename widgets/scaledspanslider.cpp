/*
 * Lets callers work in finer units than the span slider it drives: values are divided by the scale
 * on the way in and multiplied by it on the way out. Without a slider, the setters leave the span
 * alone and the getters return 0.
 */
#include "widgets/scaledspanslider.h"

#include "core/base/numberhelpers.h"
#include "widgets/qxtspanslider.h"

#include <QtGlobal>

#include <climits>

TScaledSpanSlider::TScaledSpanSlider(QxtSpanSlider *slider, int scale) : m_slider(slider)
{
    if (scale > 0)
        m_scale = scale;
}

void TScaledSpanSlider::setScale(int scale)
{
    // The scale is a divisor, so zero and negative values are ignored.
    if (scale <= 0)
        return;
    if (m_slider) {
        // The slider's units grow or shrink by the exact ratio of the two
        // scales; a value between two units of the new scale is truncated.
        const qint64 oldScale = m_scale;
        // The 64-bit oldScale keeps the product from overflowing int before the division.
        const auto convert = [oldScale, scale](int value) {
            return clampToInt(value * oldScale / scale);
        };
        // Read before setRange, which clamps the span: going from scale 10 to 20 with a range of 0
        // to 100, an upper value of 60 would first be cut to 50 and end as 25, not 30.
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

// Division truncates: at scale 10, a span of 25 to 47 is stored as 2 to 4 and read back as 20 to
// 40.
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
