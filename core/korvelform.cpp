/*
 * Adds the forms' shared behaviour to QDialog through its event handlers: polishing, the checks on
 * each show, Escape and retranslation, with the texts left to the derived class's retranslate().
 */
#include "core/korvelform.h"

#include "core/formbasehelpers.h"

#include <QEvent>
#include <QKeyEvent>

TKorvelForm::TKorvelForm(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      IMessageRoutines(parent),
      m_windowFlagsHelper(this, flags)
{
    setProperty("mobile", false);
}

void TKorvelForm::setParent(QWidget *parent)
{
    // Without the flags argument Qt would clear the window flags and embed the dialog in its
    // parent.
    QDialog::setParent(parent, windowFlags());
    owner = parent;
}

void TKorvelForm::setPreferredSize(int width, int height)
{
    m_preferredSize = QSize(width, height);
    updateGeometry();
}

void TKorvelForm::setNoAdjustSize()
{
    setProperty("no-adjust-size", true);
}

QSize TKorvelForm::sizeHint() const
{
    return flooredSizeHint(QDialog::sizeHint(), m_preferredSize);
}

bool TKorvelForm::event(QEvent *event)
{
    // QDialog picks its position while handling Show, so keepWindowOnScreen() has to come after
    // it.
    const bool answer = QDialog::event(event);
    if (event->type() == QEvent::Polish)
        polishForm(this);
    if (event->type() == QEvent::Show) {
        titleFromCaption(this);
        keepWindowOnScreen(this);
    }
    return answer;
}

void TKorvelForm::keyPressEvent(QKeyEvent *event)
{
    // Escape closes as the window's close button does, through the form's
    // own close handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TKorvelForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // New texts first, since a blank title is filled from the caption.
        retranslate();
        titleFromCaption(this);
    }
    QDialog::changeEvent(event);
}
