#ifndef WIDGETS_UPPERCASEINPUT_H
#define WIDGETS_UPPERCASEINPUT_H

#include <QObject>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

// Turns what the user types, composes or pastes with the keyboard into a
// line edit into upper case before the edit takes it. The edit then records
// the upper-case text as the user's own edit, so undo and redo keep working,
// which replacing the text afterwards would prevent.
class TUppercaseInput : public QObject
{
    Q_OBJECT

public:
    // Watches the edit, which becomes its parent.
    TUppercaseInput(QLineEdit *edit, bool enabled);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool upperCaseKey(QKeyEvent *event);
    bool upperCaseComposition(QInputMethodEvent *event);

    QLineEdit *m_edit;
    bool m_enabled;
};

#endif // WIDGETS_UPPERCASEINPUT_H
