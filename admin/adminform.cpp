#include "admin/adminform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>

namespace {

// The gap kept between an administration window and each edge of the
// screen's work area.
constexpr int adminFormScreenGap = 20;

} // namespace

TAdminForm::TAdminForm(int adminKey, QObject *owner, QWidget *parent, Qt::WindowFlags flags)
    : TKorvelShowForm(parent, flags), m_adminKey(adminKey), m_owner(owner)
{
}

QString TAdminForm::copyright() const
{
    return QString();
}

void TAdminForm::repositionAdmin()
{
    if (layout())
        layout()->activate();
    adjustSize();

    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const int frameExtraWidth = frame.width() - client.width();
    const int frameExtraHeight = frame.height() - client.height();

    QScreen *screen = windowHandle() ? windowHandle()->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();

    const int maxFrameWidth = area.width() - 2 * adminFormScreenGap;
    const int maxFrameHeight = area.height() - 2 * adminFormScreenGap;
    const int clientWidth = client.width() - qMax(0, frame.width() - maxFrameWidth);
    const int clientHeight = client.height() - qMax(0, frame.height() - maxFrameHeight);
    resize(clientWidth, clientHeight);

    const int frameWidth = width() + frameExtraWidth;
    const int frameHeight = height() + frameExtraHeight;
    const int left = area.left() + adminFormScreenGap + (maxFrameWidth - frameWidth) / 2;
    const int top = area.top() + adminFormScreenGap + (maxFrameHeight - frameHeight) / 2;
    move(qMax(left, area.left()), qMax(top, area.top()));
}

bool TAdminForm::event(QEvent *event)
{
    if (event->type() == QEvent::Show && layout())
        layout()->activate();
    return TKorvelShowForm::event(event);
}

void TAdminForm::closeEvent(QCloseEvent *event)
{
    if (m_owner)
        m_owner->disconnect(this);
    TKorvelShowForm::closeEvent(event);
}
