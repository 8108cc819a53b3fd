#include "support/shownwhole.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

QString widgetNotShownWhole(const QList<const QWidget *> &widgets)
{
    for (const QWidget *widget : widgets) {
        const QSize least(widget->minimumSizeHint().width(),
                          widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                      : widget->minimumSizeHint().height());
        if (!widget->isVisible())
            return widget->objectName() + QStringLiteral(" hidden");
        if (widget->width() < least.width() || widget->height() < least.height())
            return QStringLiteral("%1 %2x%3, least %4x%5")
                .arg(widget->objectName())
                .arg(widget->width())
                .arg(widget->height())
                .arg(least.width())
                .arg(least.height());
    }
    return QString();
}

QList<const QWidget *> visibleTextWidgets(const QWidget *root)
{
    QList<const QWidget *> widgets;
    for (const QWidget *child : root->findChildren<QWidget *>()) {
        if (!child->isVisible())
            continue;
        if (qobject_cast<const QLabel *>(child) || qobject_cast<const QAbstractButton *>(child)
            || qobject_cast<const QLineEdit *>(child)
            || qobject_cast<const QAbstractSpinBox *>(child)
            || qobject_cast<const QComboBox *>(child) || qobject_cast<const QGroupBox *>(child))
            widgets.append(child);
    }
    return widgets;
}
