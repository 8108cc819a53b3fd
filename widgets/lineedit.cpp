#include "widgets/lineedit.h"

#include <QTimer>

namespace {

const int EditedDelay = 500;

} // namespace

void applyUppercase(QLineEdit *edit, const QString &text)
{
    const int position = edit->cursorPosition();
    edit->setText(text.toUpper());
    edit->setCursorPosition(position);
}

TLineEdit::TLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TLineEdit::textEditedSlot);
}

void TLineEdit::setForceUppercase(bool on)
{
    m_forceUppercase = on;
    if (on)
        applyUppercase(this, text());
}

void TLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_selectAllOnFocus)
        selectAll();
}

void TLineEdit::textEditedSlot()
{
    if (m_forceUppercase)
        applyUppercase(this, text());
    if (!m_delayedEditedSignal)
        return;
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
