/*
 * Places a note picture over each section of a horizontal header. The pictures are child widgets,
 * created hidden by the constructor and replaced when the zoom changes. Painting a section moves
 * its picture into place and shows it, so a new set appears only with the next repaint.
 */
#include "editors/selectors/durationsheader.h"

#include "notation/view/notationduration.h"
#include "theory/duration.h"

namespace {

constexpr int defaultZoom = 60;
constexpr int pictureBottomMargin = 4;
// Room between a picture's foot and the section's bottom edge.
constexpr int pictureLift = 5;
constexpr int breveCode = 5;

} // namespace

TDurationsHeader::TDurationsHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), m_zoom(defaultZoom)
{
    createPictures();
}

void TDurationsHeader::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // The old pictures are deleted once control is back in the event loop; createPictures then
    // drops their pointers from the list.
    for (TNotationDuration *picture : qAsConst(m_pictures))
        picture->deleteLater();
    createPictures();
    viewport()->update();
}

TNotationDuration *TDurationsHeader::picture(int section) const
{
    return m_pictures.value(section);
}

void TDurationsHeader::createPictures()
{
    m_pictures.clear();
    int code = breveCode;
    for (int section = 0; section < sectionCount; ++section) {
        auto *picture =
            new TNotationDuration(this, 0, pictureBottomMargin, m_zoom, code, false);
        picture->hide();
        m_pictures.append(picture);
        code = shorterDuration(code);
    }
}

void TDurationsHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    TNotationDuration *shown = picture(logicalIndex);
    if (!shown)
        return;
    // The section's rectangle is in the viewport's coordinates.
    const QPoint origin = viewport()->mapTo(this, QPoint(0, 0));
    // A picture 20 wide in a section 60 wide starts (60 - 20) / 2 = 20 right of the section's left
    // edge.
    const int x = rect.left() + (rect.width() - shown->width()) / 2;
    const int y = rect.y() + rect.height() - pictureLift - shown->height();
    // The pictures are children of the header, not of its viewport, so the viewport's origin has
    // to be added.
    shown->move(origin + QPoint(x, y));
    shown->show();
}
