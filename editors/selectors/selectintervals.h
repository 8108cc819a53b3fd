#ifndef EDITORS_SELECTORS_SELECTINTERVALS_H
#define EDITORS_SELECTORS_SELECTINTERVALS_H

#include <QGroupBox>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class intervals_widget;
}

// A box of the twelve simple intervals by size, minor second to octave,
// with "All" and "None" buttons that touch enabled boxes only.
class TSelectIntervals : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int intervalCount = 12;

    explicit TSelectIntervals(QWidget *parent = nullptr);
    ~TSelectIntervals() override;

    // Flag i is the interval of i + 1 semitones; disabled boxes too.
    void load(const bool intervals[intervalCount]);
    void store(bool intervals[intervalCount]) const;

    QCheckBox *intervalBox(int index) const;

private slots:
    void on_btnIntervalsSelect_clicked();
    void on_btnIntervalsClear_clicked();

private:
    void setEnabledBoxes(bool checked);

    std::unique_ptr<Ui::intervals_widget> ui;
    std::array<QCheckBox *, intervalCount> m_boxes{};
};

#endif // EDITORS_SELECTORS_SELECTINTERVALS_H
