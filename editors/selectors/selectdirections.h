#ifndef EDITORS_SELECTORS_SELECTDIRECTIONS_H
#define EDITORS_SELECTORS_SELECTDIRECTIONS_H

#include "theory/direction.h"

#include <QGroupBox>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class selectDirections;
}

// The check boxes of the directions in which a question's notes are played
// or sung: ascending (checked at first), descending, and ascending then
// descending, which the chord editors hide (showUpDown). Hidden boxes are
// set and read as the others.
class TSelectDirections : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool showUpDown READ showUpDown WRITE setShowUpDown)

public:
    static constexpr int directionCount = TDirectionClass::NUM_DIRECTIONS;

    explicit TSelectDirections(QWidget *parent = nullptr);
    ~TSelectDirections() override;

    bool showUpDown() const;
    void setShowUpDown(bool show);

    // By direction 0 up, 1 down, 2 up then down.
    bool isChecked(int direction) const;
    void setChecked(int direction, bool checked);
    void setDirections(const bool directions[directionCount]);
    void directions(bool directions[directionCount]) const;

    QCheckBox *directionBox(int direction) const;

private:
    std::unique_ptr<Ui::selectDirections> ui;
    std::array<QCheckBox *, directionCount> m_boxes{};
};

#endif // EDITORS_SELECTORS_SELECTDIRECTIONS_H
