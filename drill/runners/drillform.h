#ifndef DRILL_RUNNERS_DRILLFORM_H
#define DRILL_RUNNERS_DRILLFORM_H

#include "core/korvelshowform.h"

class TDrill;

// The window in which the student works on one question of a drill; every
// topic's drill form derives from it and is made by the topic's factory for
// the drill it shows. The drill belongs to the runner that made it.
//
// Shift+Ctrl+F12 shows a teacher the correct answer, once the
// drill-information password was given.
class TDrillForm : public TKorvelShowForm
{
    Q_OBJECT

public:
    TDrillForm(TDrill *drill, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

    TDrill *const drill;
};

#endif // DRILL_RUNNERS_DRILLFORM_H
