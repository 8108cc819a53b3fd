#ifndef WIDGETS_LINEEDIT_H
#define WIDGETS_LINEEDIT_H

#include <QLineEdit>

class QTimer;
class TUppercaseInput;

// Replaces the edit's text by the upper-case form of text, keeping the
// cursor where it was, unless the edit holds that form already. Replacing
// the text clears the edit's undo history, so it is left for what reaches
// the edit in lower case despite TUppercaseInput (a paste from the context
// menu, a drop). Changing the text by code emits no textEdited, so the rule
// does not run again on its own result.
void applyUppercase(QLineEdit *edit, const QString &text);

// The line edit of search and name fields: it can force upper case, select
// its text on focus, and report a burst of typing through one delayed
// signal once the user pauses.
class TLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool forceUppercase READ forceUppercase WRITE setForceUppercase)
    Q_PROPERTY(bool delayedEditedSignal READ delayedEditedSignal WRITE setDelayedEditedSignal)
    Q_PROPERTY(bool selectAllOnFocus READ selectAllOnFocus WRITE setSelectAllOnFocus)

public:
    explicit TLineEdit(QWidget *parent = nullptr);

    bool forceUppercase() const;
    void setForceUppercase(bool on);
    bool delayedEditedSignal() const { return m_delayedEditedSignal; }
    void setDelayedEditedSignal(bool on) { m_delayedEditedSignal = on; }
    bool selectAllOnFocus() const { return m_selectAllOnFocus; }
    void setSelectAllOnFocus(bool on) { m_selectAllOnFocus = on; }

signals:
    // Once, 500 ms after the last user edit.
    void textEditedDelayed();

protected:
    void focusInEvent(QFocusEvent *event) override;

private slots:
    void textEditedSlot();

private:
    TUppercaseInput *const m_uppercaseInput;
    bool m_delayedEditedSignal = false;
    bool m_selectAllOnFocus = false;
    QTimer *m_delayTimer = nullptr;
};

#endif // WIDGETS_LINEEDIT_H
