/*
 * Keeps the direction check boxes in an array indexed by direction number, through which single
 * flags and whole arrays of flags are read and set. Only the showUpDown property goes to its box
 * directly.
 */
#include "editors/selectors/selectdirections.h"

#include "editors/selectors/selectorsizing.h"

#include "ui_selectdirections.h"

TSelectDirections::TSelectDirections(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::selectDirections)
{
    ui->setupUi(this);
    // The order is the direction number: 0 up, 1 down, 2 up then down.
    m_boxes = {ui->dirUp, ui->dirDown, ui->dirUpDown};
}

TSelectDirections::~TSelectDirections() = default;

bool TSelectDirections::showUpDown() const
{
    // isHidden gives the box's own setting; isVisible would also be false while a parent is not
    // shown.
    return !ui->dirUpDown->isHidden();
}

void TSelectDirections::setShowUpDown(bool show)
{
    ui->dirUpDown->setVisible(show);
    adjustSizeUnlessFixed(this);
}

bool TSelectDirections::isChecked(int direction) const
{
    // at() throws for a direction out of range, a negative one included, whereas directionBox
    // answers null.
    return m_boxes.at(size_t(direction))->isChecked();
}

void TSelectDirections::setChecked(int direction, bool checked)
{
    m_boxes.at(size_t(direction))->setChecked(checked);
}

void TSelectDirections::setDirections(const bool directions[directionCount])
{
    for (int i = 0; i < directionCount; ++i)
        m_boxes[size_t(i)]->setChecked(directions[i]);
}

void TSelectDirections::directions(bool directions[directionCount]) const
{
    for (int i = 0; i < directionCount; ++i)
        directions[i] = m_boxes[size_t(i)]->isChecked();
}

QCheckBox *TSelectDirections::directionBox(int direction) const
{
    return direction >= 0 && direction < directionCount ? m_boxes[size_t(direction)] : nullptr;
}
