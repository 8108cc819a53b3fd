/*
 * Holds texts and pictures in a frame whose layout is swapped for each new set. Choosing a row or
 * a column clears the frame and installs an empty layout; the add calls append to it in the order
 * they are made. After clear() the frame has no layout, and the add calls do nothing until one is
 * chosen again.
 */
#include "student/resultimagespage.h"

#include "widgets/labelwidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int spacerSize = 10;

} // namespace

TResultImagesPage::TResultImagesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageImages"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("pageImagesFrame"));
    auto *frameLayout = new QHBoxLayout(m_frame);
    frameLayout->setContentsMargins(0, 0, frameLayout->contentsMargins().right(), 0);
    auto *label = new QLabel(QStringLiteral("TextLabel"), m_frame);
    label->setObjectName(QStringLiteral("label"));
    frameLayout->addWidget(label);
    layout->addWidget(m_frame);
}

void TResultImagesPage::clear()
{
    // A copy, because each delete takes the child out of the frame's own list while the loop runs.
    const QList<QObject *> children = m_frame->children();
    for (QObject *child : children)
        delete child;
}

// setLayout() does not replace a layout that is already installed, so clear() has to come first.
// The frame then owns the new layout.
void TResultImagesPage::setFrameLayout(QBoxLayout *layout)
{
    // The pictures of the layout it replaces go with it.
    clear();
    m_frame->setLayout(layout);
}

void TResultImagesPage::setLayoutHorizontal()
{
    setFrameLayout(new QHBoxLayout);
}

void TResultImagesPage::setLayoutVertical()
{
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    setFrameLayout(layout);
}

void TResultImagesPage::addText(const QString &text, Qt::Alignment alignment)
{
    if (text.isEmpty() || !m_frame->layout())
        return;
    auto *label = new QLabel(text, m_frame);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    // The fixed height leaves spare room to the pictures, which may grow.
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_frame->layout()->addWidget(label);
}

void TResultImagesPage::addImage(const QPixmap &pixmap, const QString &caption)
{
    if (!m_frame->layout())
        return;
    addText(caption, Qt::AlignCenter);
    auto *image = new TLabelWidget(m_frame);
    image->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    image->setAlignment(Qt::AlignCenter);
    // Size in logical pixels: 400 x 200 at a device pixel ratio of 2 gives 200 x 100.
    image->setMinimumSize(pixmap.size() / pixmap.devicePixelRatio());
    image->setPixmap(pixmap);
    m_frame->layout()->addWidget(image);
    m_frame->adjustSize();
}

void TResultImagesPage::addSpacerVertical()
{
    if (m_frame->layout())
        m_frame->layout()->addItem(
            new QSpacerItem(spacerSize, spacerSize, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void TResultImagesPage::addSpacerHorizontal()
{
    if (m_frame->layout())
        m_frame->layout()->addItem(
            new QSpacerItem(spacerSize, spacerSize, QSizePolicy::Expanding, QSizePolicy::Minimum));
}
