#ifndef WIDGETS_LINEEDIT_H
#define WIDGETS_LINEEDIT_H

#include <QLineEdit>

class QTimer;

// Replaces the edit's text by the upper-case form of text, keeping the
// cursor where it was. Changing the text by code emits no textEdited, so
// the rule does not run again on its own result.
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

    bool forceUppercase() const { return m_forceUppercase; }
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
    bool m_forceUppercase = false;
    bool m_delayedEditedSignal = false;
    bool m_selectAllOnFocus = false;
    QTimer *m_delayTimer = nullptr;
};

#endif // WIDGETS_LINEEDIT_H
