/*
 * Takes the size hints from the current page while the adjusting flag is set and from the base
 * class otherwise, and reports a geometry change when another page becomes current.
 */
#include "widgets/stackedwidget.h"

#include <QLayout>

TStackedWidget::TStackedWidget(QWidget *parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] {
        if (m_adjustSizeToCurrent)
            updateGeometry();
    });
}

void TStackedWidget::setPagesSizePolicy(QSizePolicy::Policy horizontal,
                                        QSizePolicy::Policy vertical)
{
    // Pages are judged by what is current during this call, so a later page change needs another
    // call.
    for (int i = 0; i < count(); ++i) {
        QWidget *page = widget(i);
        const bool current = page == currentWidget();
        QSizePolicy policy = page->sizePolicy();
        if (horizontal != QSizePolicy::Ignored)
            policy.setHorizontalPolicy(current ? horizontal : QSizePolicy::Ignored);
        if (vertical != QSizePolicy::Ignored)
            policy.setVerticalPolicy(current ? vertical : QSizePolicy::Ignored);
        page->setSizePolicy(policy);
    }
    // Drops the sizes the layout cached under the old policies.
    layout()->invalidate();
}

QSize TStackedWidget::sizeHint() const
{
    if (m_adjustSizeToCurrent && currentWidget())
        return currentWidget()->sizeHint();
    return QStackedWidget::sizeHint();
}

QSize TStackedWidget::minimumSizeHint() const
{
    if (m_adjustSizeToCurrent && currentWidget())
        return currentWidget()->minimumSizeHint();
    return QStackedWidget::minimumSizeHint();
}
