/*
 * Copies interval flags to and from an array of check boxes, and lets two buttons check or clear
 * the enabled ones through setEnabledBoxes.
 */
#include "editors/selectors/selectintervals.h"

#include "ui_selectintervals.h"

TSelectIntervals::TSelectIntervals(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::intervals_widget)
{
    ui->setupUi(this);
    // The boxes are found by name, index 0 being checkBox1 and index 11 checkBox12. The form must
    // keep these names: a box not found would be a null pointer that load and store use unchecked.
    for (int i = 0; i < intervalCount; ++i)
        m_boxes[size_t(i)] = findChild<QCheckBox *>(QStringLiteral("checkBox%1").arg(i + 1));
}

TSelectIntervals::~TSelectIntervals() = default;

void TSelectIntervals::load(const bool intervals[intervalCount])
{
    for (int i = 0; i < intervalCount; ++i)
        m_boxes[size_t(i)]->setChecked(intervals[i]);
}

void TSelectIntervals::store(bool intervals[intervalCount]) const
{
    for (int i = 0; i < intervalCount; ++i)
        intervals[i] = m_boxes[size_t(i)]->isChecked();
}

QCheckBox *TSelectIntervals::intervalBox(int index) const
{
    return index >= 0 && index < intervalCount ? m_boxes[size_t(index)] : nullptr;
}

void TSelectIntervals::setEnabledBoxes(bool checked)
{
    for (QCheckBox *box : m_boxes) {
        // A disabled box keeps its state, whichever button is pressed.
        if (box->isEnabled())
            box->setChecked(checked);
    }
}

void TSelectIntervals::on_btnIntervalsSelect_clicked()
{
    setEnabledBoxes(true);
}

void TSelectIntervals::on_btnIntervalsClear_clicked()
{
    setEnabledBoxes(false);
}
