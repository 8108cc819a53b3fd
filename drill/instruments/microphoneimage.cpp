/*
 * Fills a widget with one frameless label showing the microphone picture, centred by a column
 * layout; the label is a child of the widget and is deleted with it.
 */
#include "drill/instruments/microphoneimage.h"

#include "widgets/labelwidget.h"

#include <QVBoxLayout>

const QString TMicrophoneImage::imageName = QStringLiteral(":/images/microphone.png");

TMicrophoneImage::TMicrophoneImage(QWidget *parent) : QWidget(parent)
{
    m_label = new TLabelWidget(this);
    m_label->setFrameShape(QFrame::NoFrame);
    m_label->setImageName(imageName);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}
