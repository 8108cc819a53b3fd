#ifndef EDITORS_SELECTORS_SELECTDATERANGE_H
#define EDITORS_SELECTORS_SELECTDATERANGE_H

#include <QDate>
#include <QGroupBox>

class QDateEdit;
class TComboBox;
class TDateRangeList;

// A period of dates: a from and a to date, and, once filled, a list of
// preset periods above them (the standard periods, the school's stored
// ones, then "Custom"). Choosing a preset puts its dates in; changing a
// date by hand makes the choice "Custom".
class TSelectDateRange : public QGroupBox
{
    Q_OBJECT

public:
    explicit TSelectDateRange(QWidget *parent = nullptr);

    // Shows the preset list filled from the ranges and chooses "All".
    void fillPresets(const TDateRangeList &ranges);
    TComboBox *presets() const { return m_presets; }
    // The chosen preset's number; "Custom" while the list is not filled.
    int currentPreset() const;
    void setCurrentPreset(int number);
    // The "All" preset is chosen: no date limits the period.
    bool isAllDates() const;

    QDate dateFrom() const;
    QDate dateTo() const;
    // Sets both dates; the choice becomes "Custom".
    void setDates(const QDate &from, const QDate &to);

signals:
    void dateRangeChanged();

private:
    void presetChosen();
    void dateEdited();

    const TDateRangeList *m_ranges = nullptr;
    TComboBox *m_presets;
    QDateEdit *m_from;
    QDateEdit *m_to;
    // Dates set by a preset are not a hand edit.
    bool m_settingDates = false;
};

#endif // EDITORS_SELECTORS_SELECTDATERANGE_H
