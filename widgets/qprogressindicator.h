#ifndef WIDGETS_QPROGRESSINDICATOR_H
#define WIDGETS_QPROGRESSINDICATOR_H

#include <QColor>
#include <QWidget>

// A small busy sign: twelve rounded spokes in a circle, fading in twelfths
// behind the brightest one, which advances by 30 degrees on every step of
// the animation. When stopped it vanishes, or stays still on its last frame
// when it is to be displayed when stopped.
class QProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped
                   WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit QProgressIndicator(QWidget *parent = nullptr);

    bool isAnimated() const { return m_timer != -1; }
    int animationDelay() const { return m_delay; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    const QColor &color() const { return m_color; }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool displayed);
    void setColor(const QColor &color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_timer = -1;
    int m_delay = 40;
    bool m_displayedWhenStopped = false;
    QColor m_color = Qt::black;
};

#endif // WIDGETS_QPROGRESSINDICATOR_H
