#ifndef DRILL_INSTRUMENTS_CHORDCOMBO_H
#define DRILL_INSTRUMENTS_CHORDCOMBO_H

#include "widgets/combobox.h"

// A combo box whose current item and list items show as chord symbols,
// the list through a chord delegate that the box owns.
class TChordCombo : public TComboBox
{
    Q_OBJECT
    Q_PROPERTY(bool isJazz READ isJazz WRITE setIsJazz)

public:
    explicit TChordCombo(QWidget *parent = nullptr);

    bool isJazz() const { return m_jazz; }
    void setIsJazz(bool jazz);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_jazz = false;
};

#endif // DRILL_INSTRUMENTS_CHORDCOMBO_H
