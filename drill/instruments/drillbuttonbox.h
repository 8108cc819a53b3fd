#ifndef DRILL_INSTRUMENTS_DRILLBUTTONBOX_H
#define DRILL_INSTRUMENTS_DRILLBUTTONBOX_H

#include <QDialogButtonBox>
#include <QHash>

class QPushButton;

// The row of action buttons at the foot of every drill form. The form
// chooses which of the four it shows through the drillButtons property and
// asks the box which of them was clicked. Every change of the set rebuilds
// the buttons, so pointers, texts and states given to the old ones are gone.
class TDrillButtonBox : public QDialogButtonBox
{
    Q_OBJECT
    Q_PROPERTY(DrillButtons drillButtons READ drillButtons WRITE setDrillButtons)

public:
    enum DrillButton { NoDrillButton = 0, Submit = 1, Replay = 2, PlayAnswer = 4, ClearAnswer = 8 };
    Q_ENUM(DrillButton)
    Q_DECLARE_FLAGS(DrillButtons, DrillButton)
    Q_FLAG(DrillButtons)

    explicit TDrillButtonBox(QWidget *parent = nullptr);

    DrillButtons drillButtons() const { return m_drillButtons; }
    void setDrillButtons(DrillButtons buttons);

    // The push button of one value of the current set, else null.
    QPushButton *button(DrillButton which) const;
    // The value of one of this box's buttons, NoDrillButton for others.
    DrillButton drillButton(QAbstractButton *button) const;

private:
    DrillButtons m_drillButtons;
    QHash<QPushButton *, DrillButton> m_buttons;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TDrillButtonBox::DrillButtons)

#endif // DRILL_INSTRUMENTS_DRILLBUTTONBOX_H
