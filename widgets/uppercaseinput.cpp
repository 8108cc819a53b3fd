/*
 * An event filter catches key presses and input-method commits bound for the line edit; those
 * whose text changes under toUpper() are swallowed and sent again in upper case. The copy passes
 * the same filter, has nothing left to change and so reaches the edit, which ends the recursion.
 */
#include "widgets/uppercaseinput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

TUppercaseInput::TUppercaseInput(QLineEdit *edit, bool enabled)
    : QObject(edit), m_edit(edit), m_enabled(enabled)
{
    edit->installEventFilter(this);
}

bool TUppercaseInput::eventFilter(QObject *watched, QEvent *event)
{
    // A read-only edit is left out here because insert() in the paste branch would change its text
    // regardless.
    if (!m_enabled || watched != m_edit || m_edit->isReadOnly())
        return false;
    if (event->type() == QEvent::KeyPress)
        return upperCaseKey(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::InputMethod)
        return upperCaseComposition(static_cast<QInputMethodEvent *>(event));
    return false;
}

bool TUppercaseInput::upperCaseKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        m_edit->insert(QGuiApplication::clipboard()->text().toUpper());
        event->accept();
        return true;
    }
    const QString upper = event->text().toUpper();
    if (upper == event->text())
        return false;
    QKeyEvent upperEvent(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                         event->nativeVirtualKey(), event->nativeModifiers(), upper,
                         event->isAutoRepeat(), ushort(event->count()));
    QCoreApplication::sendEvent(m_edit, &upperEvent);
    // A key the edit ignores must still look ignored to the sender, or it would not go on to the
    // parent widget.
    event->setAccepted(upperEvent.isAccepted());
    return true;
}

bool TUppercaseInput::upperCaseComposition(QInputMethodEvent *event)
{
    const QString upper = event->commitString().toUpper();
    if (upper == event->commitString())
        return false;
    QInputMethodEvent upperEvent(event->preeditString(), event->attributes());
    // The replacement range counts characters already in the edit, so it stays valid when
    // upper-casing lengthens the commit.
    upperEvent.setCommitString(upper, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(m_edit, &upperEvent);
    event->setAccepted(upperEvent.isAccepted());
    return true;
}
