/*
 * Lets the user choose and test the wave output device, set its volume and switch the sound
 * effects. The host fills the device list with setDeviceList, then calls selectDevice, and loads
 * the check boxes with loadSettings. User changes run through the slots into the program settings,
 * except the volume, which goes straight to TAudioSystem and comes back from it through
 * waveOutVolumeChangedEvent. m_loading is shared by these paths: whatever the code itself puts
 * into the controls is done under it, so the slots do not take it for a user's choice.
 */
#include "student/settingswaveoptions.h"

#include "data/settings/programsettings.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>

namespace {
const char *const waveOptionsContext = "formSettingsWaveOptions";
constexpr int waveOptionsVolumeMaximum = 100;

// The texts of the form, filed for translation under its context.
struct TWaveOptionsTexts
{
    Q_DECLARE_TR_FUNCTIONS(formSettingsWaveOptions)
};
}

TSettingsWaveOptions::TSettingsWaveOptions(QWidget *parent)
    : QWidget(parent), m_soundButtons(new TButtonGroup(this))
{
    // The check boxes must exist before they join the group below.
    setupUi();
    // A button group is exclusive by default, and checking one sound would then uncheck the
    // others.
    m_soundButtons->setExclusive(false);
    // The id of each button is its sound flag. soundBox, loadSettings and playSounds_buttonClicked
    // depend on this and pass the id on as the flag, so a new sound needs just its box and a line
    // here.
    m_soundButtons->addButton(m_playStartup, TProgramSettings::SoundStartup);
    m_soundButtons->addButton(m_playClosing, TProgramSettings::SoundClosing);
    m_soundButtons->addButton(m_playCorrect, TProgramSettings::SoundCorrect);
    m_soundButtons->addButton(m_playIncorrect, TProgramSettings::SoundIncorrect);
    connect(m_soundButtons, &QButtonGroup::idClicked, this,
            &TSettingsWaveOptions::playSounds_buttonClicked);
    connect(TAudioSystem::instance(), &TAudioSystem::waveOutVolumeChangedEvent, this,
            &TSettingsWaveOptions::waveOutVolumeChangedEvent);
    connect(m_btnPlayWaveOut, &QPushButton::clicked, this,
            &TSettingsWaveOptions::on_btnPlayWaveOut_clicked);
    // The signal carries an index but the slot wants the device name, so the lambda looks it up.
    // For index -1, when nothing is selected, the name is empty.
    connect(m_comboWaveOut, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                on_comboWaveOut_currentIndexChanged(m_comboWaveOut->itemText(index));
            });
    connect(m_cloudCanChangeSounds, &QCheckBox::clicked, this,
            &TSettingsWaveOptions::on_cloudCanChangeSounds_clicked);
    connect(m_autoSwitch, &QCheckBox::clicked, this, &TSettingsWaveOptions::on_autoSwitch_clicked);
    connect(m_volumeSlider, &QSlider::valueChanged, this,
            &TSettingsWaveOptions::on_volumeSlider_valueChanged);
    // Released last, once the form is built and connected; from here on changes count as the
    // user's.
    m_loading = false;
}

void TSettingsWaveOptions::setupUi()
{
    setObjectName(QLatin1String(waveOptionsContext));
    resize(521, 299);
    setStyleSheet(QStringLiteral("#btnPlayWaveOut {min-width: 120px}"));
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new QGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    outer->addWidget(m_groupBoxOuter, 0, 0);
    auto *grid = new QGridLayout(m_groupBoxOuter);

    auto makeLabel = [this](const char *name) {
        auto *label = new QLabel(m_groupBoxOuter);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    m_labelWaveOut = makeLabel("labelWaveOut");
    m_comboWaveOut = new TComboBox(m_groupBoxOuter);
    m_comboWaveOut->setObjectName(QStringLiteral("comboWaveOut"));
    m_btnPlayWaveOut = new QPushButton(m_groupBoxOuter);
    m_btnPlayWaveOut->setObjectName(QStringLiteral("btnPlayWaveOut"));
    m_btnPlayWaveOut->setProperty("style", QStringLiteral("btnBlankDark"));
    m_labelVolume = makeLabel("label");
    m_volumeSlider = new QSlider(Qt::Horizontal, m_groupBoxOuter);
    m_volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    m_volumeSlider->setRange(0, waveOptionsVolumeMaximum);
    m_labelOptions = makeLabel("label_2");
    m_autoSwitch = new QCheckBox(m_groupBoxOuter);
    m_autoSwitch->setObjectName(QStringLiteral("autoSwitch"));
    grid->addWidget(m_labelWaveOut, 0, 0);
    grid->addWidget(m_comboWaveOut, 0, 1);
    grid->addWidget(m_btnPlayWaveOut, 0, 2);
    grid->addWidget(m_labelVolume, 1, 0);
    grid->addWidget(m_volumeSlider, 1, 1, 1, 2);
    grid->addWidget(m_labelOptions, 2, 0);
    grid->addWidget(m_autoSwitch, 2, 1, 1, 2);

    m_waveSoundsGroup = new QGroupBox(m_groupBoxOuter);
    m_waveSoundsGroup->setObjectName(QStringLiteral("waveSoundsGroup"));
    grid->addWidget(m_waveSoundsGroup, 5, 0, 1, 3);
    auto *sounds = new QGridLayout(m_waveSoundsGroup);
    // The states given here are starting values, which loadSettings replaces. Startup, correct and
    // incorrect begin checked, the other two unchecked.
    auto makeBox = [this](const char *name, bool checked) {
        auto *box = new QCheckBox(m_waveSoundsGroup);
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        return box;
    };
    m_playStartup = makeBox("playStartup", true);
    m_playCorrect = makeBox("playCorrect", true);
    m_playClosing = makeBox("playClosing", false);
    m_playIncorrect = makeBox("playIncorrect", true);
    m_playSeparator = new QFrame(m_waveSoundsGroup);
    m_playSeparator->setObjectName(QStringLiteral("playSeparator"));
    m_playSeparator->setFrameShape(QFrame::HLine);
    m_playSeparator->setFrameShadow(QFrame::Sunken);
    m_cloudCanChangeSounds = makeBox("cloudCanChangeSounds", false);
    sounds->addWidget(m_playStartup, 0, 0);
    sounds->addWidget(m_playCorrect, 0, 1);
    sounds->addWidget(m_playClosing, 1, 0);
    sounds->addWidget(m_playIncorrect, 1, 1);
    sounds->addWidget(m_playSeparator, 3, 0, 1, 2);
    sounds->addWidget(m_cloudCanChangeSounds, 4, 0, 1, 2);
    // The boxes are created row by row, but Tab should go down the columns: startup, closing, then
    // correct, incorrect. The calls form a chain, each continuing from the box where the one
    // before ended.
    setTabOrder(m_playStartup, m_playClosing);
    setTabOrder(m_playClosing, m_playCorrect);
    setTabOrder(m_playCorrect, m_playIncorrect);
    setTabOrder(m_playIncorrect, m_cloudCanChangeSounds);
    retranslate();
}

void TSettingsWaveOptions::retranslate()
{
    setWindowTitle(TWaveOptionsTexts::tr("Form"));
    m_groupBoxOuter->setTitle(TWaveOptionsTexts::tr("Sound Device"));
    m_labelWaveOut->setText(TWaveOptionsTexts::tr("Device:"));
    m_btnPlayWaveOut->setText(TWaveOptionsTexts::tr("Test Speakers"));
    m_labelVolume->setText(TWaveOptionsTexts::tr("Volume:  "));
    m_labelOptions->setText(TWaveOptionsTexts::tr("Options:"));
    m_autoSwitch->setText(TWaveOptionsTexts::tr("Switch when new device connected"));
    m_autoSwitch->setToolTip(
        TWaveOptionsTexts::tr("Automatically switch when a new device is connected eg headphones"));
    m_waveSoundsGroup->setTitle(TWaveOptionsTexts::tr("Sound effects"));
    m_playStartup->setText(TWaveOptionsTexts::tr("Startup sound"));
    m_playClosing->setText(TWaveOptionsTexts::tr("Closing sound"));
    m_playCorrect->setText(TWaveOptionsTexts::tr("Correct answer sound"));
    m_playIncorrect->setText(TWaveOptionsTexts::tr("Incorrect answer sound"));
    m_cloudCanChangeSounds->setText(
        TWaveOptionsTexts::tr("Students are allowed to override these play sound settings"));
}

QCheckBox *TSettingsWaveOptions::soundBox(int flag) const
{
    // Gives null for a flag that has no box in the group, so callers have to test the result if
    // the flag may be unknown.
    return qobject_cast<QCheckBox *>(m_soundButtons->button(flag));
}

void TSettingsWaveOptions::loadSettings()
{
    const QScopedValueRollback<bool> guard(m_loading, true);
    const TProgramSettings *settings = TProgramSettings::instance();
    // Runs over whatever is in the group, so the two boxes outside it are set separately below.
    for (QAbstractButton *button : m_soundButtons->buttons())
        button->setChecked(settings->soundFlag(m_soundButtons->id(button)));
    m_cloudCanChangeSounds->setChecked(settings->CLOUD_CAN_CHANGE_SOUNDS);
    m_autoSwitch->setChecked(settings->wave_auto_switch);
}

void TSettingsWaveOptions::setDeviceList(const QStringList &names)
{
    // Clearing the list and adding the first item both change the current index. Without the guard
    // the handler would store an empty name and then the first device over the user's stored
    // choice. Afterwards the first entry is selected, whatever the settings say, so selectDevice
    // should follow.
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_comboWaveOut->clear();
    m_comboWaveOut->addItems(names);
}

int TSettingsWaveOptions::selectDevice(const QString &name)
{
    const QScopedValueRollback<bool> guard(m_loading, true);
    // MatchFixedString ignores case but needs the whole name. If the name is not in the list, the
    // system's default output is tried, and if that index does not fit either, the first entry.
    // With three devices and a default index of 5, the result is 0.
    int index = m_comboWaveOut->findText(name, Qt::MatchFixedString);
    if (index < 0)
        index = TWaveSystem::instance() ? TWaveSystem::instance()->defaultOutputIndex : -1;
    if (index < 0 || index >= m_comboWaveOut->count())
        index = 0;
    m_comboWaveOut->setCurrentIndex(index);
    // Just the device in use is recorded. wave_output_device keeps the user's own choice, so a
    // device that is unplugged for now is not forgotten when another one stands in for it.
    TProgramSettings::instance()->waveOutputDeviceInUse = m_comboWaveOut->currentText();
    m_volumeSlider->setValue(TAudioSystem::instance()->waveOutputVolume());
    // An empty list also gives 0, though nothing is selected then, so 0 does not prove that there
    // is a device.
    return index;
}

void TSettingsWaveOptions::renameDevice(const QString &oldName, const QString &newName)
{
    // An unknown old name is ignored. Changing the text keeps the current index, so the combo box
    // handler does not run and the names in the settings stay as they were.
    const int index = m_comboWaveOut->findText(oldName, Qt::MatchFixedString);
    if (index >= 0)
        m_comboWaveOut->setItemText(index, newName);
}

void TSettingsWaveOptions::setSoundEffectsVisible(bool visible)
{
    m_waveSoundsGroup->setVisible(visible);
}

void TSettingsWaveOptions::setStudentOverrideVisible(bool visible)
{
    // The line separates the override box from the sounds above, so the two are shown and hidden
    // together.
    m_playSeparator->setVisible(visible);
    m_cloudCanChangeSounds->setVisible(visible);
}

void TSettingsWaveOptions::on_btnPlayWaveOut_clicked()
{
    const QByteArray data = TProgramSettings::instance()->randomRightSoundForTest();
    // Without sound data the button does nothing.
    if (!data.isEmpty())
        TAudioSystem::instance()->playSoundData(data);
}

void TSettingsWaveOptions::on_comboWaveOut_currentIndexChanged(const QString &name)
{
    if (m_loading)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    // The stored choice and the device in use can differ. Suppose "Headset" is stored but
    // selectDevice fell back to "Speakers": picking "Headset" again finds the stored name equal
    // and marks nothing as changed, yet the device in use must still be switched. That is why the
    // line after this block stands outside it.
    if (settings->wave_output_device != name) {
        settings->wave_output_device = name;
        settings->databaseSettingsChanged = true;
    }
    settings->waveOutputDeviceInUse = name;
    // Shows the volume the audio system now reports. Set without the guard, the slider would send
    // that value back as if the user had moved it.
    setSliderQuietly(TAudioSystem::instance()->waveOutputVolume());
}

void TSettingsWaveOptions::on_cloudCanChangeSounds_clicked()
{
    if (m_loading)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    const bool checked = m_cloudCanChangeSounds->isChecked();
    if (settings->CLOUD_CAN_CHANGE_SOUNDS != checked) {
        settings->CLOUD_CAN_CHANGE_SOUNDS = checked;
        settings->databaseSettingsChanged = true;
    }
}

void TSettingsWaveOptions::on_autoSwitch_clicked()
{
    if (m_loading)
        return;
    TProgramSettings *settings = TProgramSettings::instance();
    const bool checked = m_autoSwitch->isChecked();
    if (settings->wave_auto_switch != checked) {
        settings->wave_auto_switch = checked;
        settings->databaseSettingsChanged = true;
    }
}

void TSettingsWaveOptions::playSounds_buttonClicked(int id)
{
    if (m_loading)
        return;
    // The id comes from the group's own signal, so button(id) is not null here. A direct call
    // needs an id that is in the group.
    TProgramSettings::instance()->setSoundFlag(id, m_soundButtons->button(id)->isChecked());
}

void TSettingsWaveOptions::on_volumeSlider_valueChanged(int value)
{
    // This test breaks the circle between slider and audio system. A drag from 40 to 60 sends 60;
    // if the audio system reports 60 back, setSliderQuietly sets it under the guard and nothing is
    // sent a second time.
    if (m_loading)
        return;
    TAudioSystem::instance()->setWaveOutputVolume(value, true);
}

void TSettingsWaveOptions::waveOutVolumeChangedEvent(int percent)
{
    if (m_loading)
        return;
    setSliderQuietly(percent);
}

void TSettingsWaveOptions::setSliderQuietly(int value)
{
    // The rollback restores the earlier value of m_loading, so a call made during a fill does not
    // end that fill's protection. Values outside 0 to 100 are cut to the slider's range.
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_volumeSlider->setValue(value);
}
