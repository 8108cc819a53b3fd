/*
 * Ties three radio buttons to the choosers beneath them. The button ids double as indexes into the
 * combo box and list arrays, so a value is read by taking the checked id and then the array of the
 * current chooser style. A click runs radioButton_clicked, which enables the matching chooser
 * before it reports the id. setRadioChecked updates the choosers itself, because checking a button
 * from code does not raise the group's click signal.
 */
#include "editors/selectors/selectallsingle.h"

#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

#include "ui_selectallsingle.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

// The lists size themselves from their least size, not their contents.
const QSize chooserListSize(20, 20);

} // namespace

TSelectAllSingle::TSelectAllSingle(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::formSelectAllSingle), m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    // Slot 0 is null because the first button has no chooser; the readers return before they would
    // index it.
    m_combos = {nullptr, ui->comboBox1, ui->comboBox2};
    m_lists = {nullptr, ui->listWidget1, ui->listWidget2};
    ui->listWidget1->setSizeHint(chooserListSize);
    ui->listWidget2->setSizeHint(chooserListSize);
    m_group->setExclusive(true);
    m_group->addButton(ui->radioButton0, AllChoice);
    m_group->addButton(ui->radioButton1, SingleChoice);
    m_group->addButton(ui->radioButton2, OtherChoice);
    if (m_group->checkedId() < 0)
        ui->radioButton0->setChecked(true);
    setUseListBoxes(false);
    // The direct call sets the enabled state of the choosers; the signal it emits has no receiver
    // yet, as the object is still under construction.
    radioButton_clicked();
    connect(m_group, &QButtonGroup::idClicked, this, &TSelectAllSingle::radioButton_clicked);
}

TSelectAllSingle::~TSelectAllSingle() = default;

QString TSelectAllSingle::titleRadio0() const
{
    return ui->radioButton0->text();
}

void TSelectAllSingle::setTitleRadio0(const QString &text)
{
    ui->radioButton0->setText(text);
}

QString TSelectAllSingle::titleRadio1() const
{
    return ui->radioButton1->text();
}

void TSelectAllSingle::setTitleRadio1(const QString &text)
{
    ui->radioButton1->setText(text);
}

QString TSelectAllSingle::titleRadio2() const
{
    return ui->radioButton2->text();
}

void TSelectAllSingle::setTitleRadio2(const QString &text)
{
    ui->radioButton2->setText(text);
}

bool TSelectAllSingle::radio2Visible() const
{
    // isHidden is asked instead of isVisible, because a button in a window not yet shown is not
    // visible although nobody hid it.
    return !ui->radioButton2->isHidden();
}

void TSelectAllSingle::setRadio2Visible(bool visible)
{
    ui->radioButton2->setVisible(visible);
    // The button has to change first, since setUseListBoxes reads its state to decide on the third
    // button's chooser.
    setUseListBoxes(m_useListBoxes);
}

void TSelectAllSingle::setUseListBoxes(bool use)
{
    m_useListBoxes = use;
    const bool third = radio2Visible();
    ui->comboBox1->setVisible(!use);
    ui->horizontalSpacerCombo1->setVisible(!use);
    ui->verticalSpacer1->setVisible(!use);
    ui->comboBox2->setVisible(!use && third);
    ui->verticalSpacer2->setVisible(!use && third);
    ui->listWidget1->setVisible(use);
    ui->horizontalSpacerList1->setVisible(use);
    ui->listWidget2->setVisible(use && third);
}

int TSelectAllSingle::checkedRadio() const
{
    return m_group->checkedId();
}

int TSelectAllSingle::selectedValue() const
{
    const int id = checkedRadio();
    // This also catches the -1 of a group with no checked button, so the index below is 1 or 2.
    if (id <= AllChoice || id > OtherChoice)
        return 0;
    const size_t index = size_t(id);
    return m_useListBoxes ? m_lists[index]->currentRowValue(0) : m_combos[index]->currentValue(0);
}

QString TSelectAllSingle::selectedText() const
{
    const int id = checkedRadio();
    if (id <= AllChoice || id > OtherChoice)
        return QString();
    const size_t index = size_t(id);
    return m_useListBoxes ? m_lists[index]->currentText() : m_combos[index]->currentText();
}

TComboBox *TSelectAllSingle::comboBox1() const
{
    return ui->comboBox1;
}

TComboBox *TSelectAllSingle::comboBox2() const
{
    return ui->comboBox2;
}

TTableWidget *TSelectAllSingle::listWidget1() const
{
    return ui->listWidget1;
}

TTableWidget *TSelectAllSingle::listWidget2() const
{
    return ui->listWidget2;
}

bool TSelectAllSingle::isRadioEnabled(int id) const
{
    const QAbstractButton *button = m_group->button(id);
    return button && button->isEnabled();
}

void TSelectAllSingle::setRadioEnabled(int id, bool enabled)
{
    if (QAbstractButton *button = m_group->button(id))
        button->setEnabled(enabled);
    updateEnabled();
}

void TSelectAllSingle::setRadioChecked(int id, bool checked)
{
    // The group is exclusive, so clearing its checked button has no effect; the choice moves only
    // by checking another button.
    if (QAbstractButton *button = m_group->button(id))
        button->setChecked(checked);
    updateEnabled();
}

void TSelectAllSingle::updateEnabled()
{
    const bool single = ui->radioButton1->isChecked();
    const bool other = ui->radioButton2->isChecked();
    // Combo boxes and lists are set together, so a later change of chooser style needs no new
    // update.
    ui->comboBox1->setEnabled(single);
    ui->listWidget1->setEnabled(single);
    ui->comboBox2->setEnabled(other);
    ui->listWidget2->setEnabled(other);
}

void TSelectAllSingle::addWidget(QWidget *widget)
{
    // rowCount is the index just past the last row, so added widgets stack in the order of the
    // calls.
    ui->outerLayout->addWidget(widget, ui->outerLayout->rowCount(), 0, 1, 2);
}

void TSelectAllSingle::radioButton_clicked()
{
    updateEnabled();
    emit radioClicked(checkedRadio());
}
