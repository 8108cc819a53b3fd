#ifndef EDITORS_SELECTORS_SELECTDATERANGE_H
#define EDITORS_SELECTORS_SELECTDATERANGE_H

#include <QDate>
#include <QGroupBox>

#include <memory>

namespace Ui {
class formSelectDateRange;
}

// A period of dates for filtering results: a list of presets (all dates,
// today, this week, prior month ... and "Custom") over a start and a finish
// date. A preset puts its dates, computed on the day the list was shown,
// into the two date fields, which only "Custom" lets the user edit; the
// custom dates are kept while other presets are shown. Until the list is
// shown the selector stands for all dates.
class TSelectDateRange : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString titleGroup READ titleGroup WRITE setTitleGroup)

public:
    explicit TSelectDateRange(QWidget *parent = nullptr);
    ~TSelectDateRange() override;

    QString titleGroup() const { return title(); }
    void setTitleGroup(const QString &text) { setTitle(text); }

    // Shows the list of presets with "All" current; the presets take their
    // dates from the clock's day or from the given day.
    void showPresets();
    void showPresets(const QDate &today);
    // A preset that is not in the list makes the first row current.
    void setPreset(int preset);
    // The current row's preset; 0 ("All") when no row is current.
    int preset() const;
    bool isAll() const;
    QDate startDate() const;
    QDate finishDate() const;
    // Enables or disables the "All" row; disallowing it while it is current
    // makes the row below it current first.
    void setAllowAll(bool allow);
    void scrollToPreset();

signals:
    // Emitted on every change of a preset and of either date field.
    void dateRangeChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_presetRange_currentCellChanged();

private:
    // The list as tall as its rows, or as a few of them where the room is
    // short.
    void fitPresetList();
    std::unique_ptr<Ui::formSelectDateRange> ui;
    QDate m_today;
    QDate m_customStart;
    QDate m_customFinish;
    int m_lastPreset = 0;
};

#endif // EDITORS_SELECTORS_SELECTDATERANGE_H
