/*
 * Gives the button a dynamic property named "style", which selectors in a style sheet can match;
 * it does not change the widget's QStyle.
 */
#include "admin/library/librarytoolbutton.h"

#include <QString>
#include <QVariant>
#include <QToolButton>

QToolButton *newLibraryToolButton(QWidget *parent, const char *name, bool instantPopup)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("style", QStringLiteral("btnTool"));
    if (instantPopup)
        button->setPopupMode(QToolButton::InstantPopup);
    return button;
}
