#ifndef DRILL_INSTRUMENTS_TOOLBARTEMPO_H
#define DRILL_INSTRUMENTS_TOOLBARTEMPO_H

#include <QWidget>

class QLabel;
class QSlider;
class TNotationDuration;

// The tempo slider of the activity toolbar. It follows the MIDI player's
// tempo and beat unit; when the student moves it, it reports the tempo and
// sets the player's tempo itself.
class TToolBarTempo : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool beatVisible READ beatVisible WRITE setBeatVisible)
    Q_PROPERTY(bool labelVisible READ labelVisible WRITE setLabelVisible)

public:
    static constexpr int minimumTempo = 20;
    static constexpr int maximumTempo = 360;

    explicit TToolBarTempo(QWidget *parent = nullptr);

    bool beatVisible() const;
    void setBeatVisible(bool visible);
    bool labelVisible() const;
    void setLabelVisible(bool visible);

    QSlider *slider() const { return m_slider; }
    QString tempoText() const;
    const TNotationDuration *beat() const { return m_beat; }

signals:
    // The student moved the slider to this tempo.
    void userSetTempo(int tempo);

public slots:
    void midi_tempoChanged(int tempo, int duration, int dotCount);

private slots:
    void on_tempoSlider_valueChanged(int value);

private:
    QLabel *m_label;
    QSlider *m_slider;
    TNotationDuration *m_beat;
    QLabel *m_tempoText;
    // Set while the widget moves the slider itself.
    bool m_following = true;
};

#endif // DRILL_INSTRUMENTS_TOOLBARTEMPO_H
