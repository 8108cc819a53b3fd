/*
 * User edits pass through one slot, which first corrects the case and then restarts the timer for
 * the delayed signal. The on/off state of upper case is held by the input helper alone.
 */
#include "widgets/lineedit.h"

#include "widgets/uppercaseinput.h"

#include <QTimer>

namespace {

const int EditedDelay = 500;

} // namespace

void applyUppercase(QLineEdit *edit, const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == edit->text())
        return;
    // setText moves the cursor to the end, so its position is saved first.
    const int position = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(position);
}

TLineEdit::TLineEdit(QWidget *parent)
    : QLineEdit(parent), m_uppercaseInput(new TUppercaseInput(this, false))
{
    connect(this, &QLineEdit::textEdited, this, &TLineEdit::textEditedSlot);
}

bool TLineEdit::forceUppercase() const
{
    return m_uppercaseInput->isEnabled();
}

void TLineEdit::setForceUppercase(bool on)
{
    m_uppercaseInput->setEnabled(on);
    if (on)
        applyUppercase(this, text());
}

void TLineEdit::focusInEvent(QFocusEvent *event)
{
    // The base handler runs first, so that the selection made here is the last one.
    QLineEdit::focusInEvent(event);
    if (m_selectAllOnFocus)
        selectAll();
}

void TLineEdit::textEditedSlot()
{
    if (forceUppercase())
        applyUppercase(this, text());
    if (!m_delayedEditedSignal)
        return;
    // Restarting makes a burst count once: edits at 0, 200 and 400 ms give one signal at 900 ms.
    if (m_delayTimer) {
        m_delayTimer->stop();
    } else {
        m_delayTimer = new QTimer(this);
        m_delayTimer->setSingleShot(true);
        m_delayTimer->setInterval(EditedDelay);
        connect(m_delayTimer, &QTimer::timeout, this, &TLineEdit::textEditedDelayed);
    }
    m_delayTimer->start();
}
