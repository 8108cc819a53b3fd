#ifndef EDITORS_SELECTORS_SELECTDATERANGE_H
#define EDITORS_SELECTORS_SELECTDATERANGE_H

#include <QDate>
#include <QGroupBox>

#include <functional>
#include <memory>

namespace Ui {
class formSelectDateRange;
}

// A period of dates for filtering results: a list of presets (all dates,
// today, this week, prior month ... and "Custom") over a start and a finish
// date. A preset puts its dates into the two date fields, which only
// "Custom" lets the user edit; the custom dates are kept while other
// presets are shown. A preset's dates follow the clock's day: read after
// midnight they are the new day's, and the fields take them when the
// selector is shown again. Until the list is shown the selector stands for
// all dates.
class TSelectDateRange : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString titleGroup READ titleGroup WRITE setTitleGroup)

public:
    explicit TSelectDateRange(QWidget *parent = nullptr);
    ~TSelectDateRange() override;

    QString titleGroup() const { return title(); }
    void setTitleGroup(const QString &text) { setTitle(text); }

    using Clock = std::function<QDate()>;

    // Shows the list of presets with "All" current; the presets take their
    // dates from the system clock's day, from the given clock's or from a
    // fixed day.
    void showPresets();
    void showPresets(Clock today);
    void showPresets(const QDate &today);
    // A preset that is not in the list makes the first row current.
    void setPreset(int preset);
    // The current row's preset; 0 ("All") when no row is current.
    int preset() const;
    bool isAll() const;
    // The fields' dates; a preset's as of the clock's day now.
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
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_presetRange_currentCellChanged();

private:
    // Whether the current preset's dates come from the day.
    bool presetFollowsTheDay() const;
    void presetDates(QDate &start, QDate &finish) const;
    // The start or finish date: the fields', or the preset's of today.
    QDate currentDate(bool start) const;

    // The list as tall as its rows, or as a few of them where the room is
    // short.
    void fitPresetList();
    // The date fields in the interface language's date format.
    void applyDateFormat();
    std::unique_ptr<Ui::formSelectDateRange> ui;
    Clock m_clock;
    // The day the fields' preset dates were computed on.
    QDate m_today;
    QDate m_customStart;
    QDate m_customFinish;
    int m_lastPreset = 0;
};

#endif // EDITORS_SELECTORS_SELECTDATERANGE_H
