/*
 * A push button that joins the box it is given and copies a stored text when clicked. It is a
 * child of that box, which deletes it, so callers need not keep the pointer.
 */
#include "core/messageboxcopybutton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

TMessageBoxCopyButton::TMessageBoxCopyButton(const QString &copyText, const QString &caption,
                                             QMessageBox *box)
    : QPushButton(caption, box),
      m_copyText(copyText)
{
    box->addButton(this, QMessageBox::ActionRole);
    // The box connects every button to closing itself; this one must not.
    disconnect(this, &QAbstractButton::clicked, nullptr, nullptr);
    // This must follow the disconnect, which removes every connection of the signal.
    connect(this, &QAbstractButton::clicked, this, &TMessageBoxCopyButton::clicked);
}

void TMessageBoxCopyButton::clicked()
{
    QGuiApplication::clipboard()->setText(m_copyText, QClipboard::Clipboard);
}
