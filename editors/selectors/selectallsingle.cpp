#include "editors/selectors/selectallsingle.h"

#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QRadioButton>
#include <QVBoxLayout>

TSelectAllSingle::TSelectAllSingle(QWidget *parent)
    : QGroupBox(parent), m_group(new TButtonGroup(this)), m_combo(new TComboBox(this))
{
    auto *layout = new QVBoxLayout(this);
    for (int id = AllChoice; id <= OtherChoice; ++id) {
        m_radios[id] = new QRadioButton(this);
        m_radios[id]->setObjectName(QStringLiteral("radio%1").arg(id));
        m_group->addButton(m_radios[id], id);
        layout->addWidget(m_radios[id]);
        if (id == SingleChoice)
            layout->addWidget(m_combo);
    }
    m_combo->setObjectName(QStringLiteral("comboBox"));
    layout->addStretch(1);
    m_radios[AllChoice]->setChecked(true);
    updateComboEnabled();
    connect(m_group, &QButtonGroup::idClicked, this, &TSelectAllSingle::radioButtonClicked);
}

QString TSelectAllSingle::titleRadio0() const
{
    return m_radios[AllChoice]->text();
}

void TSelectAllSingle::setTitleRadio0(const QString &text)
{
    m_radios[AllChoice]->setText(text);
}

QString TSelectAllSingle::titleRadio1() const
{
    return m_radios[SingleChoice]->text();
}

void TSelectAllSingle::setTitleRadio1(const QString &text)
{
    m_radios[SingleChoice]->setText(text);
}

QString TSelectAllSingle::titleRadio2() const
{
    return m_radios[OtherChoice]->text();
}

void TSelectAllSingle::setTitleRadio2(const QString &text)
{
    m_radios[OtherChoice]->setText(text);
}

void TSelectAllSingle::setRadio2Visible(bool visible)
{
    m_radio2Visible = visible;
    m_radios[OtherChoice]->setVisible(visible);
}

int TSelectAllSingle::checkedId() const
{
    return m_group->checkedId();
}

void TSelectAllSingle::setCheckedId(int id)
{
    m_group->setCheckedId(id);
    updateComboEnabled();
}

int TSelectAllSingle::selectedValue() const
{
    return m_combo->currentValue(0);
}

void TSelectAllSingle::radioButtonClicked(int id)
{
    updateComboEnabled();
    emit radioClicked(id);
}

void TSelectAllSingle::updateComboEnabled()
{
    m_combo->setEnabled(checkedId() == SingleChoice);
}
