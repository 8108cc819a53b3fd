#ifndef WIDGETS_TOUCHSPINNER_H
#define WIDGETS_TOUCHSPINNER_H

#include <QFrame>

#include <memory>

namespace Ui {
class TTouchSpinner;
}

class QLabel;
class QPushButton;

// A spin box for fingers: "-", the value in a box, "+". A press steps the
// value at once; holding a button repeats the step after a pause and, when
// accelerated, ever faster, until the button is released or the range ends.
// The value can be hidden (the box stays empty).
class TTouchSpinner : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(bool valueHidden READ isValueHidden WRITE setValueHidden)
    Q_PROPERTY(bool accelerated READ isAccelerated WRITE setAccelerated)

public:
    explicit TTouchSpinner(QWidget *parent = nullptr);
    ~TTouchSpinner() override;

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int value() const { return m_value; }
    // Not clamped: a value outside the range stays as set.
    void setValue(int value);
    bool isValueHidden() const { return m_valueHidden; }
    void setValueHidden(bool hidden);
    bool isAccelerated() const { return m_accelerated; }
    void setAccelerated(bool accelerated) { m_accelerated = accelerated; }

    // One step in the direction of the button held down; false when the
    // next value lies outside the range.
    bool stepOnce();

    QPushButton *minusButton() const;
    QPushButton *plusButton() const;
    QLabel *valueLabel() const;

signals:
    void valueChanged(int value);

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void step_pressed();
    void step_released();

private:
    void stopTimers();

    std::unique_ptr<Ui::TTouchSpinner> ui;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    bool m_valueHidden = false;
    bool m_accelerated = true;
    int m_delayTimer = -1;
    int m_initialDelay = 300;
    int m_repeatTimer = -1;
    int m_repeatInterval = 100;
    int m_reduction = 0;
};

#endif // WIDGETS_TOUCHSPINNER_H
