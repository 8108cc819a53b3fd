#include "student/resultpagewidgets.h"

#include "notation/view/notation.h"
#include "widgets/labelwidget.h"

#include <QLabel>

TLabelWidget *makeResultIcon(const char *objectName, QWidget *parent)
{
    auto *icon = new TLabelWidget(parent);
    icon->setObjectName(QLatin1String(objectName));
    icon->setFrameShape(QFrame::NoFrame);
    icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return icon;
}

QLabel *makeResultLabel(const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    // Results name the school's own chords, scales and forms from its
    // dictionaries: shown as typed, never as rich text that loads files.
    label->setTextFormat(Qt::PlainText);
    return label;
}

TNotation *makeResultNotation(const char *objectName, QWidget *parent)
{
    auto *notation = new TNotation(parent);
    notation->setObjectName(QLatin1String(objectName));
    notation->setFrameShape(QFrame::NoFrame);
    return notation;
}
