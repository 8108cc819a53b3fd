/*
 * Gives a plain frame the manners of a dialog: a result with accept() and reject(), a default
 * button, Escape, and a place over its parent's window. closeEvent() reports m_result through the
 * signals, so done() stores the result before it closes. On a show, event() lets showPlacement()
 * decide about placing, then hands the event to QFrame and last brings the window back onto its
 * screen.
 */
#include "core/korvelshowform.h"

#include "core/formbasehelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

TKorvelShowForm::TKorvelShowForm(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags),
      IMessageRoutines(parent),
      m_windowFlagsHelper(this, flags)
{
    setProperty("mobile", false);
}

void TKorvelShowForm::setParent(QWidget *parent)
{
    QFrame::setParent(parent, windowFlags());
    owner = parent;
}

void TKorvelShowForm::setPreferredSize(int width, int height)
{
    m_preferredSize = QSize(width, height);
    updateGeometry();
}

void TKorvelShowForm::setNoAdjustSize()
{
    setProperty("no-adjust-size", true);
}

TKorvelShowForm::ShowPlacement TKorvelShowForm::showPlacement() const
{
    return property("no-adjust-size").toBool() ? ShowPlacement::Never : ShowPlacement::EveryShow;
}

void TKorvelShowForm::followMinimised(bool minimised)
{
    if (minimised) {
        // Only a form hidden here gets the flag, so one that was already hidden before minimising
        // stays hidden afterwards.
        if (!isHidden()) {
            m_hiddenByMinimise = true;
            hide();
        }
    } else if (m_hiddenByMinimise) {
        m_hiddenByMinimise = false;
        show();
    }
}

QSize TKorvelShowForm::sizeHint() const
{
    return flooredSizeHint(QFrame::sizeHint(), m_preferredSize);
}

void TKorvelShowForm::accept()
{
    done(1);
}

void TKorvelShowForm::done(int result)
{
    m_result = result;
    // Hidden first, so handlers of finished() run with the form already off the screen.
    hide();
    close();
}

void TKorvelShowForm::reject()
{
    done(0);
}

bool TKorvelShowForm::event(QEvent *event)
{
    if (event->type() == QEvent::Show) {
        ++m_showCount;
        const ShowPlacement placement = showPlacement();
        if (placement == ShowPlacement::EveryShow
            || (placement == ShowPlacement::FirstShow && m_showCount == 1))
            placeOverParent();
    }
    const bool answer = QFrame::event(event);
    if (event->type() == QEvent::Polish)
        polishForm(this);
    if (event->type() == QEvent::Show) {
        titleFromCaption(this);
        keepWindowOnScreen(this);
    }
    return answer;
}

void TKorvelShowForm::keyPressEvent(QKeyEvent *event)
{
    const bool plain = event->modifiers() == Qt::NoModifier;
    // Escape closes a window as its close button does.
    if (event->key() == Qt::Key_Escape && plain) {
        event->accept();
        // An embedded form stays open but still swallows the key.
        if (isWindow())
            close();
        return;
    }
    // The keypad's Enter arrives with KeypadModifier, the main Return with none.
    if ((event->key() == Qt::Key_Return && plain)
        || (event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier)) {
        for (QPushButton *button : findChildren<QPushButton *>()) {
            if (button->isDefault() && button->isVisible()) {
                // A disabled default button still takes the key, without a click.
                if (button->isEnabled())
                    button->click();
                event->accept();
                return;
            }
        }
    }
    QFrame::keyPressEvent(event);
}

void TKorvelShowForm::closeEvent(QCloseEvent *event)
{
    QFrame::closeEvent(event);
    // finished() comes for every result; one other than 1 or 0 emits nothing further.
    emit finished(m_result);
    if (m_result == 1)
        emit accepted();
    else if (m_result == 0)
        emit rejected();
}

void TKorvelShowForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        titleFromCaption(this);
    }
    QFrame::changeEvent(event);
}

void TKorvelShowForm::placeOverParent()
{
    // A form embedded in another widget keeps its place in the layout.
    if (!isWindow())
        return;
    const QWidget *reference = parentWidget() ? parentWidget()->window() : nullptr;

    QScreen *screen = nullptr;
    // In order of preference: the parent window's screen, with several screens the one under the
    // cursor, the form's own, the primary one.
    if (reference && reference->windowHandle())
        screen = reference->windowHandle()->screen();
    if (!screen && QGuiApplication::primaryScreen()
        && QGuiApplication::primaryScreen()->virtualSiblings().size() > 1)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen && windowHandle())
        screen = windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();

    // The window frame of the visible top-level windows, measured on one.
    int extraWidth = 0;
    int extraHeight = 0;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (extraWidth != 0 && extraHeight != 0)
            break;
        if (!top->isVisible())
            continue;
        // geometry() leaves the frame out and x() counts it in: 108 against 100 is a border of 8.
        extraWidth = qMax(extraWidth, top->geometry().x() - top->x());
        extraHeight = qMax(extraHeight, top->geometry().y() - top->y());
    }
    // Both values are replaced together: 8 and 31 stay, 8 and 0 become 10 and 40.
    if (extraWidth == 0 || extraHeight == 0 || extraWidth >= 10 || extraHeight >= 40) {
        extraWidth = 10;
        extraHeight = 40;
    }

    const QPoint centre = reference
        ? reference->mapToGlobal(QPoint(0, 0)) + QPoint(reference->width() / 2, reference->height() / 2)
        : QPoint(area.x() + area.width() / 2, area.y() + area.height() / 2);
    // move() sets the frame's corner, hence the extra: a centre of 960, a width of 400 and a
    // border of 8 give 752, and the content starts at 760.
    int x = centre.x() - width() / 2 - extraWidth;
    int y = centre.y() - height() / 2 - extraHeight;
    if (x + extraWidth + width() > area.x() + area.width())
        x = area.x() + area.width() - width() - extraWidth;
    // The left and top edges are checked after the right and bottom ones, so a form larger than
    // the area runs over on the right or below and keeps its title bar in reach.
    if (x < area.x())
        x = area.x();
    if (y + extraHeight + height() > area.y() + area.height())
        y = area.y() + area.height() - height() - extraHeight;
    if (y < area.y())
        y = area.y();
    move(x, y);
}
