#ifndef ADMIN_FRMADMINSOUNDPIC_H
#define ADMIN_FRMADMINSOUNDPIC_H

#include "admin/adminform.h"

class QTabWidget;
class TSettingsMIDIIn;
class TSettingsMIDIOut;
class TSettingsPictures;
class TSettingsTappingDelay;
class TSettingsWaveOptions;

// The "Sound and Pictures" settings: the sound and MIDI outputs on the
// Playback tab, the MIDI input and the tapping delay on the Input tab and
// the answer pictures on the Pictures tab. The pages are filled from the
// program settings when the form opens and change them at once; when the
// form closes it stops MIDI playback and writes the settings file and the
// settings row. The sub-mode of the administration catalogue picks the tab
// shown first (0 Playback, 1 Input).
class TfrmAdminSoundPic : public TAdminForm
{
    Q_OBJECT

public:
    enum Tab { PlaybackTab = 0, InputTab = 1, PicturesTab = 2 };

    // owner is the application session whose settings row the form writes;
    // without one only the settings file is written.
    TfrmAdminSoundPic(int adminKey, int mode, QObject *owner, QWidget *parent);

    static constexpr int adminKeySoundPic = 21;

    int mode() const { return m_mode; }

    QTabWidget *tabs() const { return m_tabs; }
    TSettingsWaveOptions *waveOptions() const { return m_settingsWaveOptions; }
    TSettingsMIDIOut *midiOut() const { return m_settingsMIDIOut; }
    TSettingsMIDIIn *midiIn() const { return m_settingsMIDIIn; }
    TSettingsTappingDelay *tappingDelay() const { return m_settingsTappingDelay; }
    TSettingsPictures *pictures() const { return m_settingsPictures; }

    // Stops MIDI playback and writes the settings file, then the settings
    // row in one transaction; a failure is shown in a box. The form runs
    // it when it is closed.
    bool saveSettings();

protected:
    void retranslate() override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void tabChanged(int index);
    void midiOutputChanged();
    void midiInputChanged();
    void waveOutDeviceChanged();
    void audioHardwareNameChanged(bool isInput, const QString &oldName, const QString &newName);
    void midiNoteOn();
    void midiNoteOff();

private:
    void setupUi();
    void fillMidiOutput();
    void fillMidiInput();
    void fillWaveOutput();
    void applyRoleVisibility();
    // A student, or nobody known, in cloud mode.
    bool studentOrUnknownUser() const;

    const int m_mode;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_playbackTab = nullptr;
    QWidget *m_inputTab = nullptr;
    QWidget *m_picturesTab = nullptr;
    TSettingsWaveOptions *m_settingsWaveOptions = nullptr;
    TSettingsMIDIOut *m_settingsMIDIOut = nullptr;
    TSettingsMIDIIn *m_settingsMIDIIn = nullptr;
    TSettingsTappingDelay *m_settingsTappingDelay = nullptr;
    TSettingsPictures *m_settingsPictures = nullptr;
};

#endif // ADMIN_FRMADMINSOUNDPIC_H
