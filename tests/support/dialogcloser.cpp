/*
 * Watches the whole application's events for windows being shown and queues the handling of each
 * match, so the show event itself goes on undisturbed.
 */
#include "support/dialogcloser.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

DialogCloser::DialogCloser(const char *className, const std::function<void(QWidget *)> &onShow)
    : m_className(className), m_onShow(onShow)
{
    qApp->installEventFilter(this);
}

DialogCloser::~DialogCloser()
{
    qApp->removeEventFilter(this);
}

bool DialogCloser::eventFilter(QObject *watched, QEvent *event)
{
    // Subclasses of the named class match too.
    if (event->type() != QEvent::Show || !watched->isWidgetType()
        || !watched->inherits(m_className.constData()))
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow())
        return false;
    ++m_shown;
    m_last = window;
    // The window may be deleted before the queued call runs or by the function it is handed to,
    // hence the two checks.
    QPointer<QWidget> guarded(window);
    // Once the window is up (its modal loop running, when it has one).
    QMetaObject::invokeMethod(
        this,
        [this, guarded] {
            if (!guarded)
                return;
            if (m_onShow)
                m_onShow(guarded);
            if (guarded)
                guarded->close();
        },
        Qt::QueuedConnection);
    return false;
}
