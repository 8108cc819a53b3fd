#ifndef STUDENT_SETTINGSWAVEOPTIONS_H
#define STUDENT_SETTINGSWAVEOPTIONS_H

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TButtonGroup;
class TComboBox;

// The sound output preferences: the output device with its volume, whether
// a newly connected device is taken over, and which program sounds play.
// Each change goes at once into the program settings and the audio system;
// nothing is written to disk here.
class TSettingsWaveOptions : public QWidget
{
    Q_OBJECT

public:
    explicit TSettingsWaveOptions(QWidget *parent = nullptr);

    void loadSettings();
    void setDeviceList(const QStringList &names);
    // The entry matching the name without regard to case, else the wave
    // system's default output, else the first; made the device in use.
    int selectDevice(const QString &name);
    void renameDevice(const QString &oldName, const QString &newName);
    void setSoundEffectsVisible(bool visible);
    void setStudentOverrideVisible(bool visible);
    void retranslate();

    TComboBox *comboWaveOut() const { return m_comboWaveOut; }
    QSlider *volumeSlider() const { return m_volumeSlider; }
    QPushButton *playButton() const { return m_btnPlayWaveOut; }
    QGroupBox *soundsGroup() const { return m_waveSoundsGroup; }
    QCheckBox *soundBox(int flag) const;
    QCheckBox *autoSwitchBox() const { return m_autoSwitch; }

private slots:
    void on_btnPlayWaveOut_clicked();
    void on_comboWaveOut_currentIndexChanged(const QString &name);
    void on_cloudCanChangeSounds_clicked();
    void on_autoSwitch_clicked();
    void playSounds_buttonClicked(int id);
    void on_volumeSlider_valueChanged(int value);
    void waveOutVolumeChangedEvent(int percent);

private:
    void setupUi();
    void setSliderQuietly(int value);

    TButtonGroup *m_soundButtons;
    bool m_loading = true;

    QGroupBox *m_groupBoxOuter = nullptr;
    QLabel *m_labelWaveOut = nullptr;
    TComboBox *m_comboWaveOut = nullptr;
    QPushButton *m_btnPlayWaveOut = nullptr;
    QLabel *m_labelVolume = nullptr;
    QSlider *m_volumeSlider = nullptr;
    QLabel *m_labelOptions = nullptr;
    QCheckBox *m_autoSwitch = nullptr;
    QGroupBox *m_waveSoundsGroup = nullptr;
    QCheckBox *m_playStartup = nullptr;
    QCheckBox *m_playClosing = nullptr;
    QCheckBox *m_playCorrect = nullptr;
    QCheckBox *m_playIncorrect = nullptr;
    QFrame *m_playSeparator = nullptr;
    QCheckBox *m_cloudCanChangeSounds = nullptr;
};

#endif // STUDENT_SETTINGSWAVEOPTIONS_H
