/*
 * Maps interval flags to check boxes by index, with the unison kept apart at unisonIndex. The
 * compound intervals form one run of indexes that is switched on and off together, and the two
 * buttons change enabled boxes only.
 */
#include "editors/selectors/selectintervalscomp.h"

#include "ui_selectintervalscomp.h"

TSelectIntervalsComp::TSelectIntervalsComp(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::intervals_comp)
{
    ui->setupUi(this);
    // Index i belongs to the box numbered i + 1, so checkBox0 does not fit the pattern and is
    // placed by hand. Flags passed to load and store must follow the same order.
    for (int i = 0; i < unisonIndex; ++i)
        m_boxes[size_t(i)] = findChild<QCheckBox *>(QStringLiteral("checkBox%1").arg(i + 1));
    m_boxes[unisonIndex] = ui->checkBox0;
}

TSelectIntervalsComp::~TSelectIntervalsComp() = default;

void TSelectIntervalsComp::load(const bool intervals[intervalCount])
{
    for (int i = 0; i < intervalCount; ++i)
        m_boxes[size_t(i)]->setChecked(intervals[i]);
}

void TSelectIntervalsComp::store(bool intervals[intervalCount]) const
{
    for (int i = 0; i < intervalCount; ++i)
        intervals[i] = m_boxes[size_t(i)]->isChecked();
}

bool TSelectIntervalsComp::showUnison() const
{
    return !ui->checkBox0->isHidden();
}

void TSelectIntervalsComp::setShowUnison(bool show)
{
    ui->checkBox0->setHidden(!show);
}

void TSelectIntervalsComp::setCompoundEnabled(bool on)
{
    for (int i = firstCompoundIndex; i < firstCompoundIndex + compoundCount; ++i) {
        QCheckBox *box = m_boxes[size_t(i)];
        // Cleared as well as disabled, because store reads disabled boxes too. Enabling them again
        // does not bring the old checks back.
        if (!on)
            box->setChecked(false);
        box->setEnabled(on);
    }
}

QCheckBox *TSelectIntervalsComp::intervalBox(int index) const
{
    return index >= 0 && index < intervalCount ? m_boxes[size_t(index)] : nullptr;
}

void TSelectIntervalsComp::setEnabledBoxes(bool checked)
{
    for (QCheckBox *box : m_boxes) {
        // Compound boxes that setCompoundEnabled has switched off are passed over, so "select"
        // cannot check them.
        if (box->isEnabled())
            box->setChecked(checked);
    }
}

void TSelectIntervalsComp::on_btnIntervalsSelect_clicked()
{
    setEnabledBoxes(true);
}

void TSelectIntervalsComp::on_btnIntervalsClear_clicked()
{
    setEnabledBoxes(false);
}
