// The microphone set-up as a whole and its device side: the input and
// output device lists, the input volume on the slider, the level meter and
// the saving of the settings when the window closes. The practice exercise
// is in frmmicsetuppractice.cpp.

#include "student/frmmicsetup.h"

#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/chartvolume.h"
#include "sound/audio/waveinput.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"

#include "ui_frmmicsetup.h"

#include <QCloseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString micSetupHelpPage = QStringLiteral("/general/microphone_setup.html");
// The play tempo of the exercise staff: a click plays it briskly.
constexpr int exercisePlayTempo = 340;
// The meter's scale and the good band, in decibels.
constexpr float meterFloor = -40.0f;
constexpr float meterCeiling = 0.0f;
constexpr float meterGoodLow = -30.0f;
constexpr float meterGoodHigh = -9.0f;
constexpr int noVoiceValue = 0;

TMidiHub &micHub()
{
    return TAudioSystem::instance()->midiHub;
}

// The position of the entry that reads name, whatever its letter case; -1
// when there is none.
int indexOfDevice(const QComboBox *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Fills the list with the names and makes current the one the settings
// name (else the system's default), which the settings then hold.
void fillDeviceList(TComboBox *list, const QStringList &names, QString &chosen, int defaultIndex)
{
    list->setTextItems(names, 0, -1);
    if (names.isEmpty())
        return;
    int index = indexOfDevice(list, chosen);
    if (index < 0)
        index = qBound(0, defaultIndex, names.size() - 1);
    list->setCurrentIndex(index);
    chosen = list->currentText();
}

void paintLegendSquare(QWidget *square, const QColor &colour)
{
    QPalette palette = square->palette();
    palette.setBrush(QPalette::All, square->backgroundRole(), colour);
    square->setPalette(palette);
    square->setAutoFillBackground(true);
}

} // namespace

TfrmMicSetup::TfrmMicSetup(int voiceType, QWidget *parent, TPitchRange voiceRange)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      ui(new Ui::frmMicSetup),
      m_voiceRange(voiceRange),
      m_meter(new TChartVolume(this))
{
    ui->setupUi(this);
    addCloseButtonBox(this);
    setWindowTitle(QStringLiteral(" "));
    ui->btnHelp->setVisible(TProgramSettings::instance()->showHelp());
    for (QWidget *hidden : {static_cast<QWidget *>(ui->playDeviceList),
                            static_cast<QWidget *>(ui->labelVoice),
                            static_cast<QWidget *>(ui->comboVoice)})
        hidden->hide();
    ui->btnStart->setText(tr("Start"));

    TNotation *notation = ui->notation;
    notation->playTempo = exercisePlayTempo;
    notation->timeSigDraw = false;
    notation->barRestsDraw = false;

    {
        // The exercise is set up once the dialog is complete.
        const QSignalBlocker quiet(ui->comboPractise);
        ui->comboPractise->clear();
        ui->comboPractise->addItems(
            {tr("Single pitch"), tr("Scale"), tr("Interval"), tr("Chord")});
        ui->comboPractise->setCurrentIndex(SinglePitch);
    }
    connectAudio();

    auto *meterLayout = new QVBoxLayout(ui->Loudness);
    meterLayout->setContentsMargins(0, 0, 0, 0);
    meterLayout->addWidget(m_meter);
    m_meter->setOrientation(TChartVolume::orVertical);
    m_meter->setChartMin(meterFloor);
    m_meter->setChartMax(meterCeiling);
    m_meter->setMinGoodVolume(meterGoodLow);
    m_meter->setMaxGoodVolume(meterGoodHigh);

    ui->comboVoice->setItems(TUser::voiceTypeChoices(true), voiceType, noVoiceValue);

    m_gain = 0;
    showInstructions();
    fillInputDevices();
    fillOutputDevices();
    m_replaying = false;
    m_listening = false;
    m_initialising = false;
    m_singlePitch = true;
    setupExercise();
}

TfrmMicSetup::~TfrmMicSetup() = default;

void TfrmMicSetup::connectAudio()
{
    TMidiHub *hub = &micHub();
    m_audioConnections = {
        connect(hub, &TMidiHub::noteOn, this, &TfrmMicSetup::noteOn),
        connect(hub, &TMidiHub::waveSoundDetected, this, &TfrmMicSetup::soundDetected),
        connect(hub, &TMidiHub::waveInputRecordingHasStopped, this,
                &TfrmMicSetup::waveInputRecordingHasStopped),
        connect(hub, &TMidiHub::waveInputVolumeLevelChanged, this,
                &TfrmMicSetup::volumeLevelChanged),
        connect(TAudioSystem::instance(), &TAudioSystem::wavePlayStopped, this,
                &TfrmMicSetup::replayFinished),
        connect(TWaveSystem::instance(), &TWaveSystem::audioHardwareNameChanged, this,
                &TfrmMicSetup::audioHardwareNameChanged)};
}

void TfrmMicSetup::disconnectAudio()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_audioConnections))
        disconnect(connection);
    m_audioConnections.clear();
}

void TfrmMicSetup::retranslate()
{
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
    showInstructions();
}

void TfrmMicSetup::showInstructions()
{
    ui->labelInstructions->setText(tr("Sing at a moderate level and adjust the slider until the "
                                      "volume level is between the two lines."));
    paintLegendSquare(ui->legendSoftColour, *m_meter->colour(TChartVolume::crTooQuiet));
    paintLegendSquare(ui->legendGoodColour, *m_meter->colour(TChartVolume::crGood));
    paintLegendSquare(ui->legendLoudColour, *m_meter->colour(TChartVolume::crTooLoud));
}

void TfrmMicSetup::fillInputDevices()
{
    m_initialising = true;
    TProgramSettings *settings = TProgramSettings::instance();
    const QStringList &names = TWaveSystem::instance()->inputDeviceNames;
    fillDeviceList(ui->micInputDeviceList, names, settings->mic_input_device,
                   TWaveSystem::instance()->defaultInputIndex);
    m_microphonePresent = !names.isEmpty();
    // Without a device the microphone is off for the whole program.
    settings->mic_input = m_microphonePresent;
    m_initialising = false;
}

void TfrmMicSetup::fillOutputDevices()
{
    m_initialising = true;
    fillDeviceList(ui->playDeviceList, TWaveSystem::instance()->outputDeviceNames,
                   TProgramSettings::instance()->waveOutputDeviceInUse,
                   TWaveSystem::instance()->defaultOutputIndex);
    m_initialising = false;
}

void TfrmMicSetup::showEvent(QShowEvent *event)
{
    TKorvelForm::showEvent(event);
    if (m_devicesQueued)
        return;
    m_devicesQueued = true;
    // Queued, so that a box telling of a device that failed opens over the
    // form on the screen, not over a window not yet shown.
    QTimer::singleShot(0, this, &TfrmMicSetup::openDevices);
}

void TfrmMicSetup::openDevices()
{
    // Gone from the screen before this came: the next showing opens them.
    if (!isVisible()) {
        m_devicesQueued = false;
        return;
    }
    m_devicesOpen = true;
    reopenDevices();
    if (m_singlePitch)
        startListening();
    emit devicesOpened();
}

void TfrmMicSetup::reopenDevices()
{
    if (m_initialising || !m_devicesOpen || !m_microphonePresent)
        return;
    TAudioSystem::instance()->openAudioDevices(this);
    showDeviceVolume();
}

void TfrmMicSetup::showDeviceVolume()
{
    m_gain = int(micHub().waveInputLevel());
    // Only the user's moves store a volume: a device at full volume lies
    // above the slider's top and would otherwise be stored turned down.
    const QSignalBlocker quiet(ui->gain);
    ui->gain->setValue(m_gain);
}

void TfrmMicSetup::on_micInputDeviceList_currentIndexChanged(int index)
{
    if (m_initialising || index < 0 || ui->micInputDeviceList->count() == 0)
        return;
    const bool wasListening = m_listening;
    stopListening();
    TProgramSettings::instance()->mic_input_device = ui->micInputDeviceList->currentText();
    reopenDevices();
    if (wasListening && m_singlePitch)
        startListening();
}

void TfrmMicSetup::on_gain_valueChanged(int value)
{
    if (value == m_gain)
        return;
    m_gain = value;
    micHub().setWaveInputLevel(float(value));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->microphoneVolumes.insert(settings->mic_input_device, value);
}

void TfrmMicSetup::volumeLevelChanged(float percent)
{
    const int level = int(percent);
    if (level == m_gain)
        return;
    m_gain = level;
    ui->gain->setValue(level);
}

void TfrmMicSetup::soundDetected(int, float level, float smoothLevel)
{
    m_meter->setVolume(level);
    m_meter->setSmoothVolume(smoothLevel);
    m_meter->update();
}

void TfrmMicSetup::audioHardwareNameChanged(bool isInput, const QString &oldName,
                                            const QString &newName)
{
    QComboBox *list = isInput ? static_cast<QComboBox *>(ui->micInputDeviceList)
                              : static_cast<QComboBox *>(ui->playDeviceList);
    const int index = indexOfDevice(list, oldName);
    if (index >= 0)
        list->setItemText(index, newName);
}

void TfrmMicSetup::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(micSetupHelpPage);
}

bool TfrmMicSetup::writeSettings()
{
    TProgramSettings *settings = TProgramSettings::instance();
    const bool written = settings->writeIni();
    if (!written)
        showError(tr("%1 can't save your changes.\n\nPlease ensure that you can write to the ini "
                     "file, shown below.  (This generally means having Administrator access on "
                     "your local machine, but only when making changes to settings.)")
                          .arg(settings->appName())
                      + QStringLiteral("\n\n") + settings->userIniFilePath(),
                  false);
    if (settings->userMayChangeSounds())
        settings->writeCloudSettings(true);
    return written;
}

void TfrmMicSetup::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    disconnectAudio();
    m_listening = false;
    m_replaying = false;
    writeSettings();
    TKorvelForm::closeEvent(event);
}
