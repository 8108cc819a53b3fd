/*
 * Builds the MIDI input page of the preferences and ties its controls to the program settings. The
 * constructor creates the widgets, lets Qt connect the slots by object name, and only then clears
 * m_loading, the flag by which the slots tell a change made by code from one made by the user. The
 * device list has to be filled before the stored device is selected, since the selection searches
 * the entries present. The slots write to the settings before they signal the host or call the
 * audio system.
 */
#include "student/settingsmidiin.h"

#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "student/settingsindicator.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpacerItem>

namespace {
const char *const midiInContext = "formSettingsMIDIIn";
// The device row sits under the enable box, indented by this much while
// the box shows.
constexpr int midiInIndentWidth = 18;
constexpr int midiInIndicatorMargin = 4;

// The texts of the form, filed for translation under its context.
struct TMidiInTexts
{
    Q_DECLARE_TR_FUNCTIONS(formSettingsMIDIIn)
};
} // namespace

TSettingsMIDIIn::TSettingsMIDIIn(QWidget *parent) : QWidget(parent)
{
    setupUi();
    // Matches slots such as on_cbUseMidiThrough_clicked to children by object name, so setupUi
    // must have named them already. Renaming an object or a slot breaks the connection without a
    // compile error.
    QMetaObject::connectSlotsByName(this);
    m_loading = false;
}

void TSettingsMIDIIn::setupUi()
{
    setObjectName(QLatin1String(midiInContext));
    resize(473, 139);
    m_outerLayout = new QGridLayout(this);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    m_groupBoxOuter = new QGroupBox(this);
    m_groupBoxOuter->setObjectName(QStringLiteral("groupBoxOuter"));
    m_outerLayout->addWidget(m_groupBoxOuter, 0, 0);
    m_groupLayout = new QGridLayout(m_groupBoxOuter);

    m_cbUseMIDIInput = new QCheckBox(m_groupBoxOuter);
    m_cbUseMIDIInput->setObjectName(QStringLiteral("cbUseMIDIInput"));
    // The grid takes ownership of the spacer in addItem; m_indent stays behind as a plain handle
    // through which setAllowMIDIInVisible resizes it.
    m_indent = new QSpacerItem(midiInIndentWidth, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_midiInputLabel = new QLabel(m_groupBoxOuter);
    m_midiInputLabel->setObjectName(QStringLiteral("midiInputLabel"));
    // Label and list start disabled; on_cbUseMIDIInput_clicked enables them once input is switched
    // on and the list has a device.
    m_midiInputLabel->setEnabled(false);
    m_lbMidiInputDeviceList = new TComboBox(m_groupBoxOuter);
    m_lbMidiInputDeviceList->setObjectName(QStringLiteral("lbMidiInputDeviceList"));
    m_lbMidiInputDeviceList->setEnabled(false);
    m_lbMidiInputDeviceList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_midiInIndicator = new QLabel(m_groupBoxOuter);
    m_midiInIndicator->setObjectName(QStringLiteral("midiInIndicator"));
    m_midiInIndicator->setAlignment(Qt::AlignCenter);
    m_midiInIndicator->setMargin(midiInIndicatorMargin);
    m_cbUseMidiThrough = new QCheckBox(m_groupBoxOuter);
    m_cbUseMidiThrough->setObjectName(QStringLiteral("cbUseMidiThrough"));

    m_groupLayout->addWidget(m_cbUseMIDIInput, 0, 0, 1, 3);
    m_groupLayout->addItem(m_indent, 1, 0);
    m_groupLayout->addWidget(m_midiInputLabel, 1, 1);
    m_groupLayout->addWidget(m_lbMidiInputDeviceList, 1, 2);
    m_groupLayout->addWidget(m_midiInIndicator, 1, 3);
    m_groupLayout->addWidget(m_cbUseMidiThrough, 2, 0, 1, 4);
    setTabOrder(m_cbUseMIDIInput, m_lbMidiInputDeviceList);
    setTabOrder(m_lbMidiInputDeviceList, m_cbUseMidiThrough);
    retranslate();
}

void TSettingsMIDIIn::retranslate()
{
    setWindowTitle(TMidiInTexts::tr("Form"));
    m_groupBoxOuter->setTitle(TMidiInTexts::tr("MIDI Input"));
    m_cbUseMIDIInput->setText(TMidiInTexts::tr("Enable MIDI input"));
    m_midiInputLabel->setText(TMidiInTexts::tr("Device:"));
    m_midiInIndicator->setText(TMidiInTexts::tr("MIDI Input Indicator"));
    m_cbUseMidiThrough->setText(TMidiInTexts::tr("Enable MIDI through during practice"));
}

bool TSettingsMIDIIn::midiThroughVisible() const
{
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // page as a whole is not on screen.
    return !m_cbUseMidiThrough->isHidden();
}

void TSettingsMIDIIn::setMidiThroughVisible(bool visible)
{
    m_cbUseMidiThrough->setVisible(visible);
}

bool TSettingsMIDIIn::allowMIDIInVisible() const
{
    return !m_cbUseMIDIInput->isHidden();
}

void TSettingsMIDIIn::setAllowMIDIInVisible(bool visible)
{
    m_cbUseMIDIInput->setVisible(visible);
    // Without the box above it the device row has nothing to be indented under, so the spacer
    // shrinks from 18 to 0 and the row moves to the left edge. The height is kept.
    m_indent->changeSize(visible ? midiInIndentWidth : 0, m_indent->sizeHint().height(),
                         QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A layout caches its size hints and does not notice changeSize on a spacer; without the
    // invalidation the old indent could remain.
    m_indent->invalidate();
    m_outerLayout->invalidate();
    m_groupLayout->invalidate();
}

int TSettingsMIDIIn::indentWidth() const
{
    return m_indent->sizeHint().width();
}

void TSettingsMIDIIn::setDeviceList(const QStringList &names)
{
    // Clearing the list and adding the first entry both change the current index. Unguarded, the
    // slot would store those passing names and overwrite the device that selectDeviceFromSettings
    // still has to look up.
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_lbMidiInputDeviceList->clear();
    m_lbMidiInputDeviceList->addItems(names);
}

int TSettingsMIDIIn::deviceCount() const
{
    return m_lbMidiInputDeviceList->count();
}

int TSettingsMIDIIn::selectDeviceFromSettings()
{
    const QScopedValueRollback<bool> guard(m_loading, true);
    TProgramSettings *settings = TProgramSettings::instance();
    // findText gives -1 for a name that is not listed, and qMax turns that into 0, the first
    // entry. A stored name at position 2 gives 2.
    const int index =
        qMax(m_lbMidiInputDeviceList->findText(settings->midi_input_device, Qt::MatchFixedString),
             0);
    m_lbMidiInputDeviceList->setCurrentIndex(index);
    // Writes back the spelling used by the list, which may differ in case from the stored one, or
    // the name of the fallback device.
    settings->midi_input_device = m_lbMidiInputDeviceList->itemText(index);
    return index;
}

void TSettingsMIDIIn::setUseMIDIInput(bool use)
{
    {
        // The inner block ends the guard before the slot is called below; with m_loading still set
        // the slot would return at once and store nothing.
        const QScopedValueRollback<bool> guard(m_loading, true);
        m_cbUseMIDIInput->setChecked(use);
    }
    // setChecked emits toggled but not clicked, so the slot has to be called by hand to get the
    // effect of a click.
    on_cbUseMIDIInput_clicked();
}

void TSettingsMIDIIn::setUseMIDIInputEnabled(bool enabled)
{
    m_cbUseMIDIInput->setEnabled(enabled);
}

void TSettingsMIDIIn::setMidiThrough(bool through)
{
    // Only shows the state: neither the setting is written nor the input reopened, unlike a click
    // on the box.
    const QScopedValueRollback<bool> guard(m_loading, true);
    m_cbUseMidiThrough->setChecked(through);
}

void TSettingsMIDIIn::setIndicator(bool lit)
{
    // Unlit, the label loses its own style sheet and falls back to the style it inherits.
    m_midiInIndicator->setStyleSheet(lit ? QLatin1String(settingsIndicatorLitStyle) : QString());
}

void TSettingsMIDIIn::on_cbUseMIDIInput_clicked()
{
    if (m_loading)
        return;
    // With no device in the list, MIDI_INPUT keeps its stored value and the device row stays
    // disabled, whatever the box shows. The signal below still carries the state of the box.
    bool enabled = false;
    if (deviceCount() > 0) {
        TProgramSettings *settings = TProgramSettings::instance();
        settings->MIDI_INPUT = m_cbUseMIDIInput->isChecked();
        enabled = settings->MIDI_INPUT;
    }
    m_midiInputLabel->setEnabled(enabled);
    m_lbMidiInputDeviceList->setEnabled(enabled);
    m_cbUseMidiThrough->setEnabled(true);
    emit useMIDIInput_clicked(m_cbUseMIDIInput->isChecked());
}

void TSettingsMIDIIn::on_lbMidiInputDeviceList_currentIndexChanged(const QString &name)
{
    if (m_loading)
        return;
    // The setting is updated before the signal, so a host that reopens the input in response finds
    // the new name.
    TProgramSettings::instance()->midi_input_device = name;
    emit midiInputDeviceList_currentIndexChanged(name);
}

void TSettingsMIDIIn::on_cbUseMidiThrough_clicked()
{
    if (m_loading)
        return;
    TProgramSettings::instance()->MIDI_THROUGH = m_cbUseMidiThrough->isChecked();
    // This change has no signal of its own; the page reopens the input directly, after the new
    // MIDI_THROUGH value is in place.
    TAudioSystem::instance()->openMidiInput(nullptr);
}
