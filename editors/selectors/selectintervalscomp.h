#ifndef EDITORS_SELECTORS_SELECTINTERVALSCOMP_H
#define EDITORS_SELECTORS_SELECTINTERVALSCOMP_H

#include <QGroupBox>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class intervals_comp;
}

// A box of the intervals by size up to the double octave: the twelve
// simple ones, the twelve compound ones and the unison, with buttons that
// check or clear every enabled box. The compound intervals can be switched
// off as a block, and the unison hidden.
class TSelectIntervalsComp : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool showUnison READ showUnison WRITE setShowUnison)

public:
    static constexpr int intervalCount = 25;
    // Flags 0..23 are the intervals of 1..24 semitones, flag 24 the unison.
    static constexpr int unisonIndex = 24;
    static constexpr int firstCompoundIndex = 12;
    static constexpr int compoundCount = 12;

    explicit TSelectIntervalsComp(QWidget *parent = nullptr);
    ~TSelectIntervalsComp() override;

    // Disabled boxes are set and read too.
    void load(const bool intervals[intervalCount]);
    void store(bool intervals[intervalCount]) const;

    bool showUnison() const;
    void setShowUnison(bool show);
    // Switching off also clears the compound boxes.
    void setCompoundEnabled(bool on);

    QCheckBox *intervalBox(int index) const;

private slots:
    void on_btnIntervalsSelect_clicked();
    void on_btnIntervalsClear_clicked();

private:
    void setEnabledBoxes(bool checked);

    std::unique_ptr<Ui::intervals_comp> ui;
    std::array<QCheckBox *, intervalCount> m_boxes{};
};

#endif // EDITORS_SELECTORS_SELECTINTERVALSCOMP_H
