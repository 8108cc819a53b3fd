/*
 * An option without a widget falls back to the application-wide style.
 */
#include "core/delegatestyle.h"

#include <QApplication>
#include <QStyleOptionViewItem>
#include <QWidget>

QStyle *delegateStyle(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}
