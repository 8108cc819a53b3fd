#ifndef ADMIN_TRACKSLIDER_H
#define ADMIN_TRACKSLIDER_H

#include <QObject>
#include <QPointer>

class QAbstractSlider;

// Tells once, in its whole life, that the watched slider (a text's scroll
// bar) has reached its end: its value equals a maximum above 0.
class TTrackSlider : public QObject
{
    Q_OBJECT

public:
    explicit TTrackSlider(QObject *parent = nullptr);

    // Watches slider instead of the previous one and checks it at once.
    void setSlider(QAbstractSlider *slider);
    bool atEndSignalled() const { return m_atEndSignalled; }

signals:
    void sliderAtEnd();

public slots:
    void rangeChanged();
    void valueChanged(int value);

private:
    QPointer<QAbstractSlider> m_slider;
    bool m_atEndSignalled = false;
};

#endif // ADMIN_TRACKSLIDER_H
