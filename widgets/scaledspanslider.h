#ifndef WIDGETS_SCALEDSPANSLIDER_H
#define WIDGETS_SCALEDSPANSLIDER_H

class QxtSpanSlider;

// Lets a caller speak to a span slider in its own units (milliseconds,
// ticks) while the slider works in units of the scale: the slider holds the
// caller's values divided by the scale. Does nothing without a slider.
class TScaledSpanSlider
{
public:
    TScaledSpanSlider() = default;
    TScaledSpanSlider(QxtSpanSlider *slider, int scale);

    void setSlider(QxtSpanSlider *slider) { m_slider = slider; }
    QxtSpanSlider *slider() const { return m_slider; }
    int scale() const { return m_scale; }
    // Re-expresses the slider's range and span in the new scale.
    void setScale(int scale);

    void setRange(int minimum, int maximum);
    void setSpan(int lower, int upper);
    void setLowerPosition(int lower);
    void setUpperPosition(int upper);
    int lowerValue() const;
    int upperValue() const;

private:
    QxtSpanSlider *m_slider = nullptr;
    int m_scale = 1;
};

#endif // WIDGETS_SCALEDSPANSLIDER_H
