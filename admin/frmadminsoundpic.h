#ifndef ADMIN_FRMADMINSOUNDPIC_H
#define ADMIN_FRMADMINSOUNDPIC_H

#include "admin/adminform.h"

#include <QMetaObject>
#include <QSqlDatabase>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;
class TSettingsMIDIIn;
class TSettingsMIDIOut;
class TSettingsTappingDelay;
class TSettingsWaveOptions;

// The sound settings of this computer: the sound output with its effects,
// the MIDI output with its volume and GM reset and the clearing of the
// library cache on the Playback tab; the MIDI input, the microphone's use,
// whether playback stops when the student plays and the tapping delay on
// the Input tab; how strongly played questions stress their beats on the
// Emphasis tab, each value with an example to hear. The devices are opened
// once the form is on the screen, so that a failure's box opens over it.
// Device choices take effect at once; closing writes the settings file
// and, for an administrator, the settings row (a failed row write keeps
// the form open), and leaves the devices open. The sub-mode of the administration
// catalogue picks the tab shown first (0 Playback, 1 Input, 2 Emphasis).
class TfrmAdminSoundPic : public TAdminForm
{
    Q_OBJECT

public:
    enum Tab { PlaybackTab = 0, InputTab = 1, EmphasisTab = 2 };

    // owner is the application session, whose current user decides what a
    // student sees and whose settings row the form writes; without one
    // only the settings file is written.
    TfrmAdminSoundPic(int adminKey, int mode, QObject *owner, QWidget *parent);

    static constexpr int adminKeySoundPic = 21;

    QTabWidget *tabs() const { return m_adminPage; }
    TSettingsWaveOptions *waveOptions() const { return m_settingsWaveOptions; }
    TSettingsMIDIOut *midiOut() const { return m_settingsMIDIOut; }
    TSettingsMIDIIn *midiIn() const { return m_settingsMIDIIn; }
    TSettingsTappingDelay *tappingDelay() const { return m_settingsTappingDelay; }
    QGroupBox *libraryCacheGroup() const { return m_groupLibraryCache; }
    QGroupBox *questionOptionsGroup() const { return m_groupMIDIQuestionOptions; }
    QCheckBox *useMicInputBox() const { return m_useMicInput; }
    QCheckBox *stopMidiUponInputBox() const { return m_stopMIDIuponInput; }
    QSlider *rhythmSlider() const { return m_rhythmScale; }
    QSlider *metronomeSlider() const { return m_metronomeScale; }
    QSlider *chordSlider() const { return m_chordScale; }
    QSlider *melodySlider() const { return m_melodyScale; }

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_adminPage_currentChanged(int index);
    void on_btnHelp_clicked();
    void on_btnClearLibraryCache_clicked();
    void on_settingsMIDIOut_midiOutputDeviceList_currentIndexChanged();
    void on_settingsMIDIIn_useMIDIInput_clicked(bool checked);
    void on_settingsMIDIIn_midiInputDeviceList_currentIndexChanged();
    void on_stopMIDIuponInput_clicked();
    void noteOff();
    void noteOn();
    void on_rhythmScale_valueChanged(int value);
    void on_metronomeScale_valueChanged(int value);
    void on_btnPlayTestRhythm_clicked();
    void on_chordScale_valueChanged(int value);
    void on_btnPlayTestChord_clicked();
    void on_melodyScale_valueChanged(int value);
    void on_btnPlayTestMelody_clicked();
    void on_useMicInput_clicked();
    void waveDeviceNameChanged(bool isInput, const QString &oldName, const QString &newName);
    void waveOutDeviceChanged();

private:
    void setupUi();
    QWidget *buildPlaybackPage();
    QWidget *buildInputPage();
    QWidget *buildEmphasisPage();
    void fillMidiOutput();
    void fillMidiInput();
    void fillWaveOutput();
    // Sets the four emphasis sliders from the settings, storing nothing.
    void reloadSliders();
    void applyRoleVisibility();
    // A student, or nobody known: the form without an owner.
    bool studentOrNoOwner() const;
    void stopNoteInput();
    void startNoteInput();
    // Writes the settings file, the user's sounds and the settings row;
    // false when the row could not be written.
    bool saveSettings();
    void releaseDevices();
    // Opens the MIDI output, and for the Input tab the inputs, once the
    // form is on the screen.
    void openDevices();

    QSqlDatabase m_database;
    // The object name of the tab page last shown.
    QString m_currentPage;
    QMetaObject::Connection m_noteOnConnection;
    QMetaObject::Connection m_noteOffConnection;
    QMetaObject::Connection m_nameChangeConnection;
    QMetaObject::Connection m_deviceChangeConnection;
    // From the start of construction to its end: the device slots and the
    // tab handler do nothing.
    bool m_starting = true;
    // While controls are filled from the settings: the value slots store
    // nothing.
    bool m_loading = false;
    bool m_devicesOpened = false;

    QLabel *m_windowCaption = nullptr;
    QToolButton *m_btnHelp = nullptr;
    QTabWidget *m_adminPage = nullptr;
    QWidget *m_outputPage = nullptr;
    QWidget *m_inputPage = nullptr;
    QWidget *m_emphasisPage = nullptr;
    TSettingsWaveOptions *m_settingsWaveOptions = nullptr;
    TSettingsMIDIOut *m_settingsMIDIOut = nullptr;
    QGroupBox *m_groupLibraryCache = nullptr;
    QPushButton *m_btnClearLibraryCache = nullptr;
    TSettingsMIDIIn *m_settingsMIDIIn = nullptr;
    QGroupBox *m_groupMIDIQuestionOptions = nullptr;
    QCheckBox *m_useMicInput = nullptr;
    QCheckBox *m_stopMIDIuponInput = nullptr;
    TSettingsTappingDelay *m_settingsTappingDelay = nullptr;
    QLabel *m_rhythmHeading = nullptr;
    QLabel *m_rhythmText = nullptr;
    QLabel *m_metronomeLabel = nullptr;
    QSlider *m_metronomeScale = nullptr;
    QLabel *m_majorBeatsLabel = nullptr;
    QSlider *m_rhythmScale = nullptr;
    QPushButton *m_btnPlayTestRhythm = nullptr;
    QLabel *m_chordsHeading = nullptr;
    QLabel *m_chordsText = nullptr;
    QSlider *m_chordScale = nullptr;
    QPushButton *m_btnPlayTestChord = nullptr;
    QLabel *m_melodiesHeading = nullptr;
    QLabel *m_melodiesText = nullptr;
    QSlider *m_melodyScale = nullptr;
    QPushButton *m_btnPlayTestMelody = nullptr;
};

#endif // ADMIN_FRMADMINSOUNDPIC_H
