/*
 * Chooses which attempts count by radio buttons, with a combo box for the number of a single
 * attempt and a check box for detailed use of the best one. The radio ids are the attempt types,
 * so the checked id is the answer of attemptType. User input is announced through radioClicked and
 * the combo's slot, and both stay silent while m_emitChanges is false, as it is while
 * setAttemptCount refills the combo.
 */
#include "editors/selectors/selectcourseattempts.h"

#include "ui_selectcourseattempts.h"

#include <QButtonGroup>

TSelectCourseAttempts::TSelectCourseAttempts(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TSelectCourseAttempts), m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_group->setExclusive(true);
    m_group->addButton(ui->rbAttemptLast, AttemptLast);
    m_group->addButton(ui->rbAttemptAll, AttemptAll);
    m_group->addButton(ui->rbAttemptCombined, AttemptCombined);
    m_group->addButton(ui->rbAttemptSingle, AttemptSingle);
    m_group->addButton(ui->rbAttemptBest, AttemptBest);
    // Only real clicks arrive here, so setAttemptType changes the type without announcing it.
    connect(m_group, &QButtonGroup::idClicked, this, &TSelectCourseAttempts::radioClicked);
    // The type comes first because setAttemptCount reads it when no selection is given.
    setAttemptType(AttemptLast);
    setAttemptCount(1, 0);
}

TSelectCourseAttempts::~TSelectCourseAttempts() = default;

bool TSelectCourseAttempts::attemptBestVisible() const
{
    return !ui->rbAttemptBest->isHidden();
}

void TSelectCourseAttempts::setAttemptBestVisible(bool visible)
{
    ui->rbAttemptBest->setVisible(visible);
    // The detailed group goes with its radio; to show it differently, call
    // setAttemptDetailedVisible afterwards.
    ui->useDetailedGroup->setVisible(visible);
}

bool TSelectCourseAttempts::attemptAllVisible() const
{
    return !ui->rbAttemptAll->isHidden();
}

void TSelectCourseAttempts::setAttemptAllVisible(bool visible)
{
    ui->rbAttemptAll->setVisible(visible);
}

bool TSelectCourseAttempts::attemptCombinedVisible() const
{
    return !ui->rbAttemptCombined->isHidden();
}

void TSelectCourseAttempts::setAttemptCombinedVisible(bool visible)
{
    ui->rbAttemptCombined->setVisible(visible);
}

bool TSelectCourseAttempts::attemptDetailedVisible() const
{
    return !ui->useDetailedGroup->isHidden();
}

void TSelectCourseAttempts::setAttemptDetailedVisible(bool visible)
{
    ui->useDetailedGroup->setVisible(visible);
}

void TSelectCourseAttempts::setAttemptType(int type)
{
    // A type without a button leaves the checked one as it was.
    if (QAbstractButton *button = m_group->button(type))
        button->setChecked(true);
    updateEnabled();
}

int TSelectCourseAttempts::attemptType() const
{
    return m_group->checkedId();
}

void TSelectCourseAttempts::setAttemptCount(int count, int selected)
{
    // There is at least one entry, even for a count of 0. If the number of entries stays the same,
    // the combo is left alone and the selected argument is not used.
    const int n = qMax(1, count);
    if (n == ui->comboAttempts->count())
        return;
    if (selected <= 0) {
        const int current = ui->comboAttempts->currentIndex();
        // A single attempt chosen before is kept; for the other types the combo starts again at
        // attempt 1.
        selected = attemptType() == AttemptSingle && current >= 0 ? current + 1 : 1;
    }
    // Clearing and filling move the combo's current index, and these steps in between must not be
    // announced.
    m_emitChanges = false;
    ui->comboAttempts->clear();
    for (int attempt = 1; attempt <= n; ++attempt)
        ui->comboAttempts->addItem(tr("Attempt %1").arg(attempt));
    // The chosen attempt no longer exists, so the listeners have to hear of the new one. With
    // attempt 5 chosen and the count falling to 3, selected becomes 3 and attemptNumChanged(3)
    // follows.
    if (selected > n) {
        m_emitChanges = true;
        selected = n;
    }
    const int current = ui->comboAttempts->currentIndex();
    // The combo sends no signal when its index stays the same, so the slot is called directly.
    // Going from attempt 4 to a count of 1, index 0 is already current and 1 is still announced.
    if (selected == current + 1)
        on_comboAttempts_currentIndexChanged(current);
    else
        ui->comboAttempts->setCurrentIndex(selected - 1);
    m_emitChanges = true;
}

int TSelectCourseAttempts::attemptNumber() const
{
    if (attemptType() != AttemptSingle)
        return 1;
    // An empty combo has the index -1, which also gives attempt 1.
    return qMax(0, ui->comboAttempts->currentIndex()) + 1;
}

bool TSelectCourseAttempts::useDetailed() const
{
    return ui->cbAttemptBestDetailed->isChecked();
}

void TSelectCourseAttempts::setUseDetailed(bool use)
{
    ui->cbAttemptBestDetailed->setChecked(use);
}

void TSelectCourseAttempts::updateEnabled()
{
    ui->comboAttempts->setEnabled(attemptType() == AttemptSingle);
    ui->cbAttemptBestDetailed->setEnabled(ui->rbAttemptBest->isChecked());
}

void TSelectCourseAttempts::radioClicked(int id)
{
    if (!m_emitChanges)
        return;
    updateEnabled();
    emit attemptTypeChanged(id);
}

void TSelectCourseAttempts::on_comboAttempts_currentIndexChanged(int index)
{
    if (!m_emitChanges)
        return;
    updateEnabled();
    // The combo counts from 0, attempts from 1.
    emit attemptNumChanged(index + 1);
}

void TSelectCourseAttempts::on_cbAttemptBestDetailed_clicked()
{
    // Announced as a change of type although the type is the same, so that listeners hear of the
    // new tick, which they can read from useDetailed.
    radioClicked(attemptType());
}
