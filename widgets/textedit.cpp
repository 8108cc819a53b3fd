#include "widgets/textedit.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

TTextEdit::TTextEdit(QWidget *parent) : QTextEdit(parent)
{
    if (QStyle *barStyle = QStyleFactory::create(QStringLiteral("fusion"))) {
        barStyle->setParent(this);
        verticalScrollBar()->setStyle(barStyle);
    }
}

QSize TTextEdit::sizeHint() const
{
    return QSize(20, 20);
}

QSize TTextEdit::minimumSizeHint() const
{
    return QSize(20, 20);
}
