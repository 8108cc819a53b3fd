#ifndef DRILL_INSTRUMENTS_TOOLBARTEMPO_H
#define DRILL_INSTRUMENTS_TOOLBARTEMPO_H

#include <QWidget>

#include <memory>

class QSlider;
class TNotationDuration;

namespace Ui {
class toolBarTempo;
}

// The tempo slider of the activity toolbar. It follows the MIDI player's
// tempo and beat unit, also when the player changes tempo on its timer
// thread; when the student moves it, it reports the tempo and sets the
// player's tempo itself. The row reads "Tempo:", slider, beat note, "= n".
class TToolBarTempo : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool beatVisible READ beatVisible WRITE setBeatVisible)
    Q_PROPERTY(bool labelVisible READ labelVisible WRITE setLabelVisible)

public:
    static constexpr int minimumTempo = 20;
    static constexpr int maximumTempo = 360;

    explicit TToolBarTempo(QWidget *parent = nullptr);
    ~TToolBarTempo() override;

    bool beatVisible() const;
    void setBeatVisible(bool visible);
    bool labelVisible() const;
    void setLabelVisible(bool visible);

    QSlider *slider() const;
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
    std::unique_ptr<Ui::toolBarTempo> ui;
    TNotationDuration *m_beat = nullptr;
    // Set while the widget moves the slider itself, and while it is built.
    bool m_following = true;
};

#endif // DRILL_INSTRUMENTS_TOOLBARTEMPO_H
