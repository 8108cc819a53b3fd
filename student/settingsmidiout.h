#ifndef STUDENT_SETTINGSMIDIOUT_H
#define STUDENT_SETTINGSMIDIOUT_H

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TComboBox;
class TMidiOutput;

// The MIDI output preferences: the output device with its master volume,
// whether the General MIDI reset plays at start-up, and a short test. Each
// change goes at once into the program settings; a new device is signalled
// for the host to reopen the output.
class TSettingsMIDIOut : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool gmResetVisible READ gmResetVisible WRITE setGmResetVisible)

public:
    explicit TSettingsMIDIOut(QWidget *parent = nullptr);

    bool gmResetVisible() const;
    void setGmResetVisible(bool visible);

    void setDeviceList(const QStringList &names);
    // Selects the device named (its case ignored, the first device when it
    // is missing) and shows its remembered volume.
    int selectDevice(const QString &name);
    void setVolume(int volume);
    void setGmReset(bool reset);
    void retranslate();

    TComboBox *deviceList() const { return m_midiOutputDeviceList; }
    QSlider *volume() const { return m_volume; }
    QLabel *volumeLabel() const { return m_volumeLabel; }
    QCheckBox *gmResetBox() const { return m_cbPlayGMReset; }
    QPushButton *testButton() const { return m_btnPlayMidiTest; }

signals:
    void midiOutputDeviceList_currentIndexChanged(int index);
    // Declared for hosts that connect by name; the page itself never sends it.
    void useMIDIOutput_clicked(bool checked);

private slots:
    void on_midiOutputDeviceList_currentIndexChanged(int index);
    void on_btnPlayMidiTest_clicked();
    void on_cbPlayGMReset_clicked();
    void on_volume_valueChanged(int value);

private:
    void setupUi();
    // The MIDI system's output at the list index; null when it has none.
    static TMidiOutput *outputAt(int index);
    void showVolumeOf(TMidiOutput *output);

    bool m_loading = true;
    QGroupBox *m_groupBoxOuter = nullptr;
    QLabel *m_midiOutputLabel = nullptr;
    TComboBox *m_midiOutputDeviceList = nullptr;
    QPushButton *m_btnPlayMidiTest = nullptr;
    QLabel *m_volumeLabel = nullptr;
    QSlider *m_volume = nullptr;
    QLabel *m_optionsLabel = nullptr;
    QCheckBox *m_cbPlayGMReset = nullptr;
};

#endif // STUDENT_SETTINGSMIDIOUT_H
