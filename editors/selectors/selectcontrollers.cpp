/*
 * Links each controller's check box with its default radio by giving both the same id in two
 * button groups. The loops run over the ids from 0 to ControllerCount - 1, so each of them needs a
 * button in both groups. A user's click arrives in controller_clicked, which enables the radio and
 * picks or moves the default; setChecked raises no click, so the methods that change boxes by code
 * adjust the radios themselves. Editors set which rows are shown before load, because setRowShown
 * clears the row's tick.
 */
#include "editors/selectors/selectcontrollers.h"

#include "data/levels/levelcontrollers.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxwrap.h"

#include "ui_selectcontrollers.h"

#include <QCheckBox>
#include <QRadioButton>

TSelectControllers::TSelectControllers(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::select_controllers)
{
    ui->setupUi(this);
    m_controllers = new TButtonGroup(this);
    // Several controllers may be on at once; the group serves only for the ids and the common
    // click signal. The defaults exclude one another.
    m_controllers->setExclusive(false);
    m_defaults = new TButtonGroup(this);
    m_defaults->setExclusive(true);
    m_controllers->addButton(ui->piano, TLevelControllers::Piano);
    m_controllers->addButton(ui->guitar, TLevelControllers::Guitar);
    m_controllers->addButton(ui->solfege, TLevelControllers::Solfege);
    m_controllers->addButton(ui->midi_in, TLevelControllers::MidiIn);
    m_defaults->addButton(ui->piano_default, TLevelControllers::Piano);
    m_defaults->addButton(ui->guitar_default, TLevelControllers::Guitar);
    m_defaults->addButton(ui->solfege_default, TLevelControllers::Solfege);
    m_defaults->addButton(ui->midi_in_default, TLevelControllers::MidiIn);
    connect(m_controllers, &QButtonGroup::idClicked, this,
            &TSelectControllers::controller_clicked);
}

TSelectControllers::~TSelectControllers() = default;

QAbstractButton *TSelectControllers::controllerBox(int id) const
{
    return m_controllers->button(id);
}

QAbstractButton *TSelectControllers::defaultRadio(int id) const
{
    return m_defaults->button(id);
}

TCheckBoxWrap *TSelectControllers::disableOtherEntryBox() const
{
    return ui->disable_other_entry;
}

void TSelectControllers::controller_clicked(int id)
{
    QAbstractButton *box = controllerBox(id);
    QAbstractButton *radio = defaultRadio(id);
    // An id without a button gives null; no default is then left checked.
    if (!box || !radio) {
        m_defaults->uncheckAll();
        return;
    }
    if (box->isChecked()) {
        radio->setEnabled(true);
        // checkedId is -1 while no radio is checked, so the first controller ticked becomes the
        // default. Tick piano, then guitar: piano stays the default and guitar's radio is merely
        // enabled.
        if (m_defaults->checkedId() < 0)
            radio->setChecked(true);
    } else {
        radio->setEnabled(false);
        // The box is already unticked at this point, so resetDefault passes over it and finds
        // another controller.
        if (radio->isChecked())
            resetDefault();
    }
    updateDisableEnabled();
}

void TSelectControllers::resetDefault()
{
    // Cleared first, so that no default remains when no controller qualifies.
    m_defaults->uncheckAll();
    for (int id = 0; id < TLevelControllers::ControllerCount; ++id) {
        const QAbstractButton *box = controllerBox(id);
        // The lowest id that qualifies wins. isHidden is asked instead of isVisible because this
        // may run before the form is on screen.
        if (box->isEnabled() && !box->isHidden() && box->isChecked()) {
            defaultRadio(id)->setChecked(true);
            return;
        }
    }
}

void TSelectControllers::load(const TLevelControllers &level)
{
    // Without this the default of the level loaded before would stay when the new one names none,
    // or names a controller that is off.
    m_defaults->uncheckAll();
    for (int id = 0; id < TLevelControllers::ControllerCount; ++id) {
        const bool on = level.enabled[size_t(id)];
        controllerBox(id)->setChecked(on);
        defaultRadio(id)->setEnabled(on);
        if (on && level.defaultController == id)
            defaultRadio(id)->setChecked(true);
    }
    ui->disable_other_entry->setChecked(level.disableOtherEntry);
    updateDisableEnabled();
}

void TSelectControllers::store(TLevelControllers &level) const
{
    // Everything is set to off before the test, so a disabled box leaves a level without
    // controllers instead of its old values. isEnabled is also false when a parent widget is
    // disabled.
    level.enabled.fill(false);
    level.defaultController = TLevelControllers::noController;
    level.disableOtherEntry = false;
    if (!isEnabled())
        return;
    for (int id = 0; id < TLevelControllers::ControllerCount; ++id) {
        const QAbstractButton *box = controllerBox(id);
        // A hidden row keeps the false written by fill above.
        if (box->isHidden())
            continue;
        level.enabled[size_t(id)] = box->isChecked();
        if (box->isChecked() && defaultRadio(id)->isChecked())
            level.defaultController = id;
    }
    level.disableOtherEntry = ui->disable_other_entry->isChecked();
}

bool TSelectControllers::rowShown(int id) const
{
    return !controllerBox(id)->isHidden();
}

void TSelectControllers::setRowShown(int id, bool show)
{
    QAbstractButton *box = controllerBox(id);
    QAbstractButton *radio = defaultRadio(id);
    box->setVisible(show);
    radio->setVisible(show);
    // Cleared on showing as well as on hiding, so a call after load loses the row's choice. It
    // comes before the radio's test so that resetDefault cannot choose this row again.
    box->setChecked(false);
    if (radio->isChecked())
        resetDefault();
}

bool TSelectControllers::showGuitar() const
{
    return rowShown(TLevelControllers::Guitar);
}

void TSelectControllers::setShowGuitar(bool show)
{
    setRowShown(TLevelControllers::Guitar, show);
}

bool TSelectControllers::showPiano() const
{
    return rowShown(TLevelControllers::Piano);
}

void TSelectControllers::setShowPiano(bool show)
{
    setRowShown(TLevelControllers::Piano, show);
}

bool TSelectControllers::showSolfege() const
{
    return rowShown(TLevelControllers::Solfege);
}

void TSelectControllers::setShowSolfege(bool show)
{
    setRowShown(TLevelControllers::Solfege, show);
}

bool TSelectControllers::showMidiIn() const
{
    return rowShown(TLevelControllers::MidiIn);
}

void TSelectControllers::setShowMidiIn(bool show)
{
    setRowShown(TLevelControllers::MidiIn, show);
}

bool TSelectControllers::showDisable() const
{
    return !ui->disable_other_entry->isHidden();
}

void TSelectControllers::setShowDisable(bool show)
{
    ui->disable_other_entry->setVisible(show);
    ui->line->setVisible(show);
    // The tick goes in either case, as in setRowShown; set this before load too.
    ui->disable_other_entry->setChecked(false);
}

void TSelectControllers::setDisableAllowed(bool allowed)
{
    m_disableAllowed = allowed;
    updateDisableEnabled();
}

void TSelectControllers::setControllerEnabled(int id, bool enabled)
{
    QAbstractButton *box = controllerBox(id);
    QAbstractButton *radio = defaultRadio(id);
    // Unlike setRowShown, this accepts an id that has no buttons and ignores it.
    if (!box || !radio)
        return;
    box->setEnabled(enabled);
    if (enabled) {
        // Disabling removed the tick and enabling does not bring it back, so the radio follows
        // whatever the box shows now.
        radio->setEnabled(box->isChecked());
    } else {
        // Unticked before resetDefault runs, which then moves the default to a controller still in
        // use.
        box->setChecked(false);
        radio->setEnabled(false);
        if (radio->isChecked())
            resetDefault();
    }
    updateDisableEnabled();
}

void TSelectControllers::setSolfegeEnabled(bool enabled)
{
    ui->solfege->setEnabled(enabled);
    ui->solfege_default->setEnabled(false);
    // Enabling leaves the tick as it is; disabling removes it and passes on the default if solfege
    // held it.
    if (!enabled) {
        ui->solfege->setChecked(false);
        if (ui->solfege_default->isChecked())
            resetDefault();
    }
}

void TSelectControllers::updateDisableEnabled()
{
    bool anyChecked = false;
    // The group is not exclusive, so checkedId cannot answer for it and the boxes are asked one by
    // one.
    for (const QAbstractButton *box : m_controllers->buttons())
        anyChecked = anyChecked || box->isChecked();
    ui->disable_other_entry->setEnabled(m_disableAllowed && anyChecked);
}
