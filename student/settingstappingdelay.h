#ifndef STUDENT_SETTINGSTAPPINGDELAY_H
#define STUDENT_SETTINGSTAPPINGDELAY_H

#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

// Calibrates the delay that tapping drills add for the time a MIDI sound
// takes to be heard: a metronome plays and an indicator flashes the chosen
// delay after each click is sent, until the user sees the flash with the
// click. The slider shows the whole delay, the settings keep it relative
// to the output's own latency.
class TSettingsTappingDelay : public QWidget
{
    Q_OBJECT

public:
    explicit TSettingsTappingDelay(QWidget *parent = nullptr);

    void loadSettings();
    void stopMetronome();
    bool isMetronomeRunning() const;

    QSlider *delay() const { return m_delay; }
    QCheckBox *useMIDITappingBox() const { return m_useMIDITapping; }
    QPushButton *startStopButton() const { return m_btnStartStop; }
    QPushButton *resetButton() const { return m_btnReset; }
    QFrame *indicator() const { return m_indicator; }

public slots:
    void on_btnStartStop_clicked();
    void on_btnReset_clicked();
    void on_delay_valueChanged();
    void on_useMIDITapping_clicked();
    void metronomeSlot();
    void flashOn();
    void flashOff();

private:
    void setupUi();
    void retranslate();
    // The open MIDI output's latency; 0 while none is open.
    static int currentLatencyMs();

    bool m_loading = false;
    QString m_startText;
    QString m_stopText;

    QGroupBox *m_groupBoxOuter = nullptr;
    QLabel *m_introLabel = nullptr;
    QLabel *m_howToLabel = nullptr;
    QLabel *m_indicatorLabel = nullptr;
    QFrame *m_indicator = nullptr;
    QLabel *m_delayLabel = nullptr;
    QSlider *m_delay = nullptr;
    QLabel *m_optionsLabel = nullptr;
    QCheckBox *m_useMIDITapping = nullptr;
    QPushButton *m_btnReset = nullptr;
    QPushButton *m_btnStartStop = nullptr;
};

#endif // STUDENT_SETTINGSTAPPINGDELAY_H
