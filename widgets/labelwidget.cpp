/*
 * A label that reports clicks and keeps hover and selection visible to the style sheet, and that
 * manages an image in device pixels. The unscaled image stays in m_image, while QLabel gets either
 * that or a scaled copy. New images pass through imageChanged, but fitting waits for the first
 * show. That show also picks the file for the window's real pixel ratio and follows later screen
 * changes.
 */
#include "widgets/labelwidget.h"

#include "widgets/pointerinput.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// Fits (w, h) into (availableWidth, availableHeight), width first; true
// when anything had to shrink.
bool fitInto(int availableWidth, int availableHeight, int &w, int &h)
{
    // Fitting 200x100 into 100x40 first gives 100x50, then 80x40. The second step only shrinks, so
    // the width still fits. The checks for sizes above 0 keep the divisions valid.
    bool scaled = false;
    if (w > 0 && availableWidth < w) {
        h = int(double(h) * availableWidth / w);
        w = availableWidth;
        scaled = true;
    }
    if (h > 0 && availableHeight < h) {
        w = int(double(w) * availableHeight / h);
        h = availableHeight;
        scaled = true;
    }
    return scaled;
}

QString doubleSizeName(const QString &file)
{
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return file + QStringLiteral("@2x");
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

} // namespace

TLabelWidget::TLabelWidget(QWidget *parent) : QLabel(parent)
{
    // Forced, because m_hovered is already false and the call would otherwise return before the
    // "hovered" property exists.
    setHovered(false, true);
}

void TLabelWidget::setSelected(bool selected)
{
    m_selected = selected;
    restyle();
}

bool TLabelWidget::toggleSelected()
{
    setSelected(!m_selected);
    return m_selected;
}

void TLabelWidget::setResizeImageToFit(bool fit)
{
    m_resizeImageToFit = fit;
    // The size hints depend on this flag, so the layout has to ask for them again.
    updateGeometry();
    if (m_shown)
        rescaleImage();
}

void TLabelWidget::setImage(const QPixmap &image)
{
    m_image = image;
    imageChanged();
}

void TLabelWidget::setImageName(const QString &file)
{
    m_image = QPixmap();
    m_imageName = file;
    const QWindow *native = window()->windowHandle();
    // Before the window has a native handle, the application's ratio stands in; the first show
    // checks again with the window's own.
    loadImage(true, native ? native->devicePixelRatio() : qApp->devicePixelRatio());
}

void TLabelWidget::loadImage(bool force, qreal devicePixelRatio)
{
    if (m_imageName.isEmpty())
        return;
    if (!m_image.isNull() && m_image.devicePixelRatio() == devicePixelRatio && !force)
        return;
    QString file = m_imageName;
    // The ratio recorded is that of the file found, not of the screen: without an "@2x" file a
    // dense screen gets the plain image at ratio 1.
    qreal fileRatio = 1;
    if (devicePixelRatio >= 2) {
        const QString dense = doubleSizeName(m_imageName);
        if (QFileInfo::exists(dense)) {
            file = dense;
            fileRatio = 2;
        }
    }
    m_image = QPixmap(file);
    m_image.setDevicePixelRatio(fileRatio);
    imageChanged();
}

void TLabelWidget::imageChanged()
{
    QLabel::setPixmap(m_image);
    updateGeometry();
    if (m_shown)
        rescaleImage();
}

QSize TLabelWidget::logicalImageSize() const
{
    // A pixmap 64 pixels wide at ratio 2 takes up 32 logical pixels, the unit in which widget
    // sizes are measured.
    const qreal ratio = m_image.devicePixelRatio();
    return QSize(qRound(m_image.width() / ratio), qRound(m_image.height() / ratio));
}

void TLabelWidget::rescaleImage()
{
    if (m_image.isNull())
        return;
    const QSize logical = logicalImageSize();
    int w = logical.width();
    int h = logical.height();
    if (!m_resizeImageToFit || !fitInto(width(), height(), w, h)) {
        QLabel::setPixmap(m_image);
        return;
    }
    // The fitted size is logical, so it is multiplied by the ratio for scaling and the copy is
    // marked with that ratio again. Scaling starts from m_image, so repeated resizing does not add
    // up losses.
    const qreal ratio = m_image.devicePixelRatio();
    QPixmap scaled = m_image.scaled(qRound(w * ratio), qRound(h * ratio), Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    QLabel::setPixmap(scaled);
}

int TLabelWidget::widthForMinimumHeight() const
{
    const QSize logical = logicalImageSize();
    if (m_resizeImageToFit && !m_image.isNull() && logical.height() > 0)
        return int(double(minimumHeight()) * logical.width() / logical.height());
    return minimumWidth();
}

QSize TLabelWidget::sizeHint() const
{
    // A tiny hint lets the layout make the label smaller than its image; the image then follows
    // the label's size, not the other way round.
    if (m_resizeImageToFit && !m_image.isNull())
        return QSize(1, 1);
    return QLabel::sizeHint();
}

QSize TLabelWidget::minimumSizeHint() const
{
    if (m_resizeImageToFit && !m_image.isNull())
        return QSize(1, 1);
    return QLabel::minimumSizeHint();
}

bool TLabelWidget::event(QEvent *event)
{
    if (!isEnabled() && isPointerInput(event->type())) {
        // A disabled widget would otherwise leave the event unaccepted, and Qt would pass it on to
        // the parent.
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

void TLabelWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    emit clickedValue(m_intValue);
    QLabel::mouseReleaseEvent(event);
    // Accepted after the base handler, which may ignore the event and so let it travel on to the
    // parent.
    event->accept();
}

void TLabelWidget::enterEvent(QEvent *event)
{
    // Hover starts only in an active window and on an enabled label, but leaving clears it in any
    // case.
    if (window()->isActiveWindow() && isEnabled())
        setHovered(true);
    QLabel::enterEvent(event);
}

void TLabelWidget::leaveEvent(QEvent *event)
{
    setHovered(false);
    QLabel::leaveEvent(event);
}

void TLabelWidget::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_resizeImageToFit && !m_image.isNull())
        rescaleImage();
}

void TLabelWidget::showEvent(QShowEvent *event)
{
    if (!m_shown) {
        loadImage(false, window()->devicePixelRatioF());
        if (QWindow *native = window()->windowHandle()) {
            // With the label as context object, the connection ends when the label is destroyed.
            connect(native, &QWindow::screenChanged, this, [this](QScreen *screen) {
                if (screen)
                    loadImage(false, screen->devicePixelRatio());
            });
        }
        // Set after loading, so that loadImage does not fit the image as well; the call below does
        // it once.
        m_shown = true;
        rescaleImage();
    }
    QLabel::showEvent(event);
}

void TLabelWidget::setHovered(bool hovered, bool force)
{
    if (hovered == m_hovered && !force)
        return;
    m_hovered = hovered;
    setProperty("hovered", hovered);
    restyle();
}

void TLabelWidget::restyle()
{
    // A style sheet does not re-evaluate its property selectors when a property changes;
    // unpolishing and polishing again makes it do so.
    style()->unpolish(this);
    style()->polish(this);
}
