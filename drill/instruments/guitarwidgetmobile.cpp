/*
 * Lays out the guitar for a scroll area and keeps its marks in view. Showing the widget runs
 * updateLayout, which picks the string geometry by device kind, shrinks everything to the viewport
 * height if needed and passes it to applyLayout. A resize then scrolls to the marks, and a skin
 * change repeats the layout. The scroll area is held by a QPointer, which turns null when the area
 * is destroyed, so it is tested before use.
 */
#include "drill/instruments/guitarwidgetmobile.h"

#include "core/skinning.h"

#include <QScrollArea>

namespace {

constexpr int kMobileGuitarSmallDeviceKind = 1;
constexpr float kMobileGuitarSmallStringSpacing = 29.5f;
constexpr int kMobileGuitarSmallStringTop = 15;
// Every other kind lays out as kind 2.
constexpr float kMobileGuitarStringSpacing = 59.0f;
constexpr int kMobileGuitarStringTop = 30;
constexpr int kMobileGuitarVerticalMargin = 50;

QPixmap mobileGuitarScaledToHeightShare(const QPixmap &source, float share)
{
    return source.scaledToHeight(int(source.height() * share), Qt::SmoothTransformation);
}

} // namespace

TGuitarWidgetMobile::TGuitarWidgetMobile(QScrollArea *scrollArea, QWidget *parent,
                                         Qt::WindowFlags flags)
    : TGuitarWidget(parent, flags),
      m_scrollArea(scrollArea)
{
    connect(TSkinning::instance(), &TSkinning::skinChanged, this,
            &TGuitarWidgetMobile::screenSizeChanged);
}

void TGuitarWidgetMobile::screenSizeChanged()
{
    // Before the first layout there is nothing to redo; showEvent does that one.
    if (width() <= 0 || laidOutSize().width() <= 0)
        return;
    // updateLayout returns early while the fretboard is as wide as the laid-out size, so that size
    // has to be dropped first.
    forgetLaidOutSize();
    updateLayout();
}

void TGuitarWidgetMobile::updateLayout()
{
    if (!fretboard().isNull() && fretboard().width() == laidOutSize().width())
        return;
    const bool small = TSkinning::instance()->deviceKind() == kMobileGuitarSmallDeviceKind;
    float spacing = small ? kMobileGuitarSmallStringSpacing : kMobileGuitarStringSpacing;
    int top = small ? kMobileGuitarSmallStringTop : kMobileGuitarStringTop;
    const bool keepMarks = laidOutSize().width() > 0;

    QPixmap board(QStringLiteral(":/images/guitar.png"));
    QPixmap blue(QStringLiteral(":/images/guitar_notebutton_blue.png"));
    QPixmap black(QStringLiteral(":/images/guitar_notebutton_black.png"));
    if (m_scrollArea && !board.isNull() && m_scrollArea->viewport()->height() < board.height()) {
        // The pictures only shrink. A 400 high board in a 200 high viewport gives a share of 0.5,
        // so a spacing of 59 becomes 29.5 and a top of 30 becomes 15.
        const float share = float(m_scrollArea->viewport()->height()) / float(board.height());
        // Scaled to the viewport height itself, as height times share could be truncated to one
        // pixel less.
        board = board.scaledToHeight(m_scrollArea->viewport()->height(), Qt::SmoothTransformation);
        blue = mobileGuitarScaledToHeightShare(blue, share);
        black = mobileGuitarScaledToHeightShare(black, share);
        spacing *= share;
        top = int(top * share);
    }
    applyLayout(board, blue, black, spacing, top, keepMarks);
}

void TGuitarWidgetMobile::scrollToMarks()
{
    if (!m_scrollArea || laidOutSize().width() <= 0)
        return;
    // Without marks the middle of the fretboard is the target; otherwise the midpoint between the
    // outermost buttons, such as 400 for left edges at 200 and 600.
    int x = width() / 2;
    if (!marks().isEmpty()) {
        int low = buttonX(marks().first().fret);
        int high = low;
        for (const TGuitarPosition &mark : marks()) {
            low = qMin(low, buttonX(mark.fret));
            high = qMax(high, buttonX(mark.fret));
        }
        x = (low + high) / 2;
    }
    // A horizontal margin of half the area's width brings x to about the centre, as far as the
    // scroll range allows.
    m_scrollArea->ensureVisible(x, height(), m_scrollArea->width() / 2, kMobileGuitarVerticalMargin);
}

void TGuitarWidgetMobile::showEvent(QShowEvent *event)
{
    updateLayout();
    TGuitarWidget::showEvent(event);
}

void TGuitarWidgetMobile::resizeEvent(QResizeEvent *event)
{
    TGuitarWidget::resizeEvent(event);
    scrollToMarks();
}
