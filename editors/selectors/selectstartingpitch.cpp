/*
 * Ties the box's radios to the level's starting-pitch values by using those values as ids in the
 * button group, so that reading and setting go through the group and need no mapping of their own.
 */
#include "editors/selectors/selectstartingpitch.h"

#include "data/levels/levelstartingpitch.h"
#include "editors/selectors/selectorsizing.h"

#include "ui_selectstartingpitch.h"

#include <QButtonGroup>

TSelectStartingPitch::TSelectStartingPitch(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::select_starting_pitch), m_buttons(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_buttons->addButton(ui->chord, TLevelStartingPitch::TonicChord);
    m_buttons->addButton(ui->note, TLevelStartingPitch::TonicNote);
    m_buttons->addButton(ui->cadence, TLevelStartingPitch::PerfectCadence);
}

TSelectStartingPitch::~TSelectStartingPitch() = default;

void TSelectStartingPitch::setStartingPitch(const int &value)
{
    QAbstractButton *button = m_buttons->button(value);
    // isHidden() is asked rather than isVisible(), which is false for a radio as long as its
    // window isn't shown.
    if (button && !button->isHidden())
        button->setChecked(true);
}

void TSelectStartingPitch::startingPitch(int &value) const
{
    // checkedId() is -1 when nothing is checked; qMax lifts that to 0.
    value = qMax(m_buttons->checkedId(), int(TLevelStartingPitch::TonicChord));
}

bool TSelectStartingPitch::showNote() const
{
    return !ui->note->isHidden();
}

void TSelectStartingPitch::setShowNote(bool show)
{
    ui->note->setVisible(show);
    adjustSizeUnlessFixed(this);
}
