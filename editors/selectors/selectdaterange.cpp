#include "editors/selectors/selectdaterange.h"

#include "data/session/daterangelist.h"
#include "widgets/combobox.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

TSelectDateRange::TSelectDateRange(QWidget *parent)
    : QGroupBox(parent),
      m_presets(new TComboBox(this)),
      m_from(new QDateEdit(QDate::currentDate(), this)),
      m_to(new QDateEdit(QDate::currentDate(), this))
{
    m_presets->setObjectName(QStringLiteral("presets"));
    m_from->setObjectName(QStringLiteral("dateFrom"));
    m_to->setObjectName(QStringLiteral("dateTo"));
    m_from->setCalendarPopup(true);
    m_to->setCalendarPopup(true);
    m_presets->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_presets);
    auto *dates = new QFormLayout;
    dates->addRow(tr("From"), m_from);
    dates->addRow(tr("To"), m_to);
    layout->addLayout(dates);
    layout->addStretch(1);

    connect(m_presets, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TSelectDateRange::presetChosen);
    connect(m_from, &QDateEdit::dateChanged, this, &TSelectDateRange::dateEdited);
    connect(m_to, &QDateEdit::dateChanged, this, &TSelectDateRange::dateEdited);
}

void TSelectDateRange::fillPresets(const TDateRangeList &ranges)
{
    m_ranges = &ranges;
    QList<TIntText> items;
    for (const TIntText &standard : TDateRange::standardRanges()) {
        if (standard.value != TDateRange::Custom)
            items.append(standard);
    }
    for (const TDateRange *range : ranges) {
        if (!range->deleted)
            items.append(TIntText(range->DATE_RANGE_NUM, range->DATE_RANGE_NAME));
    }
    items.append(TIntText(TDateRange::Custom, TDateRange::standardName(TDateRange::Custom)));
    m_presets->setItems(items, TDateRange::All, -1);
    m_presets->show();
    presetChosen();
}

int TSelectDateRange::currentPreset() const
{
    return m_presets->currentValue(TDateRange::Custom);
}

void TSelectDateRange::setCurrentPreset(int number)
{
    m_presets->setCurrentValue(number);
}

bool TSelectDateRange::isAllDates() const
{
    return m_presets->count() > 0 && currentPreset() == TDateRange::All;
}

QDate TSelectDateRange::dateFrom() const
{
    return m_from->date();
}

QDate TSelectDateRange::dateTo() const
{
    return m_to->date();
}

void TSelectDateRange::setDates(const QDate &from, const QDate &to)
{
    {
        const QSignalBlocker fromBlocker(m_from);
        const QSignalBlocker toBlocker(m_to);
        m_from->setDate(from);
        m_to->setDate(to);
    }
    dateEdited();
}

void TSelectDateRange::presetChosen()
{
    const int number = currentPreset();
    if (m_ranges && number != TDateRange::Custom && number != TDateRange::All) {
        QDate from = dateFrom();
        QDate to = dateTo();
        m_ranges->dates(number, from, to);
        m_settingDates = true;
        m_from->setDate(from);
        m_to->setDate(to);
        m_settingDates = false;
    }
    m_from->setEnabled(number != TDateRange::All);
    m_to->setEnabled(number != TDateRange::All);
    emit dateRangeChanged();
}

void TSelectDateRange::dateEdited()
{
    if (m_settingDates)
        return;
    if (m_presets->count() > 0 && currentPreset() != TDateRange::Custom) {
        const QSignalBlocker blocker(m_presets);
        m_presets->setCurrentValue(TDateRange::Custom);
        m_from->setEnabled(true);
        m_to->setEnabled(true);
    }
    emit dateRangeChanged();
}
