#include "admin/frmadminsoundpic.h"

#include "admin/adminformkorvel.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/form/soundsettingshook.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/midi/midisystem.h"
#include "student/settingsmidiin.h"
#include "student/settingsmidiout.h"
#include "student/settingspictures.h"
#include "student/settingstappingdelay.h"
#include "student/settingswaveoptions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHideEvent>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int adminSoundPicRegistration = 0;

class TfrmAdminSoundPicADMIN_SOUND_PIC : public TRegisteredAdmin
{
public:
    TfrmAdminSoundPicADMIN_SOUND_PIC()
        : TRegisteredAdmin(TfrmAdminSoundPic::adminKeySoundPic, adminSoundPicRegistration)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        Q_UNUSED(courseNum)
        return new TfrmAdminSoundPic(adminKey, subMode, owner, parent);
    }
};

TfrmAdminSoundPicADMIN_SOUND_PIC adminSoundPicRegistrationObject;

// A fixed-size dialog with a title bar and only a close button.
constexpr Qt::WindowFlags drillSoundSettingsFlags = Qt::Dialog
    | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
    | Qt::WindowCloseButtonHint;

// The sound settings of a drill form: this form in a dialog of its own.
void openDrillSoundSettings(QWidget *parent)
{
    auto *page = new TfrmAdminSoundPic(0, 0, nullptr, nullptr);
    // The parent may go while the dialog is up and take it along.
    QPointer<TAdminFormKorvel> dialog = new TAdminFormKorvel(page, parent, drillSoundSettingsFlags);
    dialog->exec();
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
    }
}

void installDrillSoundSettings()
{
    TSoundSettingsHook::install(openDrillSoundSettings);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installDrillSoundSettings)

TfrmAdminSoundPic::TfrmAdminSoundPic(int adminKey, int mode, QObject *owner, QWidget *parent)
    : TAdminForm(adminKey, owner, parent), m_mode(mode)
{
    setupUi();
    if (mode == InputTab)
        m_tabs->setCurrentIndex(InputTab);
    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopAll();
    fillWaveOutput();
    fillMidiOutput();
    fillMidiInput();
    m_settingsTappingDelay->loadSettings();
    m_settingsPictures->loadSettings();
    applyRoleVisibility();

    connect(m_tabs, &QTabWidget::currentChanged, this, &TfrmAdminSoundPic::tabChanged);
    connect(m_settingsMIDIOut, &TSettingsMIDIOut::midiOutputDeviceList_currentIndexChanged, this,
            &TfrmAdminSoundPic::midiOutputChanged);
    connect(m_settingsMIDIIn, &TSettingsMIDIIn::midiInputDeviceList_currentIndexChanged, this,
            &TfrmAdminSoundPic::midiInputChanged);
    connect(m_settingsMIDIIn, &TSettingsMIDIIn::useMIDIInput_clicked, this,
            &TfrmAdminSoundPic::midiInputChanged);
    TWaveSystem *waves = TWaveSystem::instance();
    connect(waves, &TWaveSystem::waveOutDeviceChanged, this,
            &TfrmAdminSoundPic::waveOutDeviceChanged);
    connect(waves, &TWaveSystem::audioHardwareNameChanged, this,
            &TfrmAdminSoundPic::audioHardwareNameChanged);
    connect(&audio->midiHub, &TMidiHub::noteOn, this, &TfrmAdminSoundPic::midiNoteOn);
    connect(&audio->midiHub, &TMidiHub::noteOff, this, &TfrmAdminSoundPic::midiNoteOff);
}

void TfrmAdminSoundPic::setupUi()
{
    setObjectName(QStringLiteral("frmAdminSoundPic"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);

    m_playbackTab = new QWidget(m_tabs);
    m_playbackTab->setObjectName(QStringLiteral("tabPlayback"));
    auto *playback = new QVBoxLayout(m_playbackTab);
    m_settingsWaveOptions = new TSettingsWaveOptions(m_playbackTab);
    m_settingsWaveOptions->setObjectName(QStringLiteral("settingsWaveOptions"));
    m_settingsMIDIOut = new TSettingsMIDIOut(m_playbackTab);
    m_settingsMIDIOut->setObjectName(QStringLiteral("settingsMIDIOut"));
    playback->addWidget(m_settingsWaveOptions);
    playback->addWidget(m_settingsMIDIOut);
    playback->addStretch();

    m_inputTab = new QWidget(m_tabs);
    m_inputTab->setObjectName(QStringLiteral("tabInput"));
    auto *input = new QVBoxLayout(m_inputTab);
    m_settingsMIDIIn = new TSettingsMIDIIn(m_inputTab);
    m_settingsMIDIIn->setObjectName(QStringLiteral("settingsMIDIIn"));
    m_settingsTappingDelay = new TSettingsTappingDelay(m_inputTab);
    m_settingsTappingDelay->setObjectName(QStringLiteral("settingsTappingDelay"));
    input->addWidget(m_settingsMIDIIn);
    input->addWidget(m_settingsTappingDelay);
    input->addStretch();

    m_picturesTab = new QWidget(m_tabs);
    m_picturesTab->setObjectName(QStringLiteral("tabPictures"));
    auto *pictures = new QVBoxLayout(m_picturesTab);
    m_settingsPictures = new TSettingsPictures(m_picturesTab);
    m_settingsPictures->setObjectName(QStringLiteral("settingsPictures"));
    pictures->addWidget(m_settingsPictures);
    pictures->addStretch();

    m_tabs->addTab(m_playbackTab, QString());
    m_tabs->addTab(m_inputTab, QString());
    m_tabs->addTab(m_picturesTab, QString());
    retranslate();
}

void TfrmAdminSoundPic::retranslate()
{
    setWindowTitle(tr("Sound and Pictures"));
    m_tabs->setTabText(PlaybackTab, tr("Playback"));
    m_tabs->setTabText(InputTab, tr("Input"));
    m_tabs->setTabText(PicturesTab, tr("Pictures"));
    m_settingsWaveOptions->retranslate();
    m_settingsMIDIOut->retranslate();
    m_settingsMIDIIn->retranslate();
}


void TfrmAdminSoundPic::hideEvent(QHideEvent *event)
{
    // Minimising hides the window too, but only closing hides it from the
    // program's side.
    if (!event->spontaneous())
        saveSettings();
    TAdminForm::hideEvent(event);
}

void TfrmAdminSoundPic::fillWaveOutput()
{
    TWaveSystem *waves = TWaveSystem::instance();
    waves->refreshOutputDevices();
    m_settingsWaveOptions->loadSettings();
    m_settingsWaveOptions->setDeviceList(waves->outputDeviceNames);
    m_settingsWaveOptions->selectDevice(TProgramSettings::instance()->waveOutputDeviceInUse);
}

void TfrmAdminSoundPic::fillMidiOutput()
{
    TProgramSettings *settings = TProgramSettings::instance();
    TMidiSystem *midi = TMidiSystem::instance();
    midi->refreshOutputs();
    m_settingsMIDIOut->setDeviceList(midi->outputNames());
    m_settingsMIDIOut->setEnabled(settings->MIDI_OUTPUT);
    m_settingsMIDIOut->setVolume(settings->midi_default_volume);
    m_settingsMIDIOut->selectDevice(settings->midi_output_device);
    m_settingsMIDIOut->setGmReset(settings->midi_gm_reset);
    TAudioSystem::instance()->openMidiOutput(this);
}

void TfrmAdminSoundPic::fillMidiInput()
{
    TProgramSettings *settings = TProgramSettings::instance();
    TMidiSystem *midi = TMidiSystem::instance();
    midi->refreshInputs();
    m_settingsMIDIIn->setDeviceList(midi->inputNames());
    const bool hasDevices = m_settingsMIDIIn->deviceCount() > 0;
    if (hasDevices)
        m_settingsMIDIIn->selectDeviceFromSettings();
    else
        settings->MIDI_INPUT = false;
    m_settingsMIDIIn->setUseMIDIInputEnabled(hasDevices);
    m_settingsMIDIIn->setUseMIDIInput(settings->MIDI_INPUT);
    m_settingsMIDIIn->setMidiThrough(settings->MIDI_THROUGH);
}

bool TfrmAdminSoundPic::studentOrUnknownUser() const
{
    const auto *session = qobject_cast<const TAppSession *>(owner());
    if (!session)
        return true;
    const QSharedPointer<TUser> user = session->currentUser();
    return !user || user->USER_NUM < 1 || user->USER_ACCESS == TUser::Student;
}

void TfrmAdminSoundPic::applyRoleVisibility()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->cloudMode()) {
        m_settingsWaveOptions->setSoundEffectsVisible(true);
        m_settingsWaveOptions->setStudentOverrideVisible(false);
        return;
    }
    const bool student = studentOrUnknownUser();
    m_settingsWaveOptions->setSoundEffectsVisible(!student || settings->CLOUD_CAN_CHANGE_SOUNDS);
    m_settingsWaveOptions->setStudentOverrideVisible(!student);
    if (student)
        m_settingsMIDIIn->setMidiThroughVisible(false);
}

void TfrmAdminSoundPic::tabChanged(int index)
{
    m_settingsTappingDelay->stopMetronome();
    if (index == InputTab)
        m_settingsTappingDelay->loadSettings();
    else
        m_settingsMIDIIn->setIndicator(false);
}

void TfrmAdminSoundPic::midiOutputChanged()
{
    TAudioSystem::instance()->openMidiOutput(this);
}

void TfrmAdminSoundPic::midiInputChanged()
{
    TAudioSystem::instance()->openMidiInput(this);
}

void TfrmAdminSoundPic::waveOutDeviceChanged()
{
    m_settingsWaveOptions->setDeviceList(TWaveSystem::instance()->outputDeviceNames);
    m_settingsWaveOptions->selectDevice(TProgramSettings::instance()->waveOutputDeviceInUse);
}

void TfrmAdminSoundPic::audioHardwareNameChanged(bool isInput, const QString &oldName,
                                                 const QString &newName)
{
    if (!isInput)
        m_settingsWaveOptions->renameDevice(oldName, newName);
}

void TfrmAdminSoundPic::midiNoteOn()
{
    if (m_tabs->currentIndex() == InputTab)
        m_settingsMIDIIn->setIndicator(true);
}

void TfrmAdminSoundPic::midiNoteOff()
{
    if (m_tabs->currentIndex() == InputTab)
        m_settingsMIDIIn->setIndicator(false);
}

bool TfrmAdminSoundPic::saveSettings()
{
    TAudioSystem::instance()->midiPlay.stop();
    TProgramSettings *settings = TProgramSettings::instance();
    const QString caption = tr("Save changes");
    if (!settings->writeIni()) {
        IMessageRoutines::showError(this, caption, tr("Unable to save sound details."), false);
        return false;
    }
    auto *session = qobject_cast<TAppSession *>(owner());
    if (!session)
        return true;
    QSqlDatabase &database = session->database();
    TTaskResult result;
    TDbTransaction transaction(database);
    if (!settings->writeDatabaseSettings(result, database)) {
        IMessageRoutines::showError(this, caption, tr("Unable to save sound details."), result,
                                    false);
        return false;
    }
    if (!transaction.commit(result)) {
        IMessageRoutines::showError(this, caption, tr("Unable to commit sound details."), result,
                                    false);
        return false;
    }
    return true;
}
