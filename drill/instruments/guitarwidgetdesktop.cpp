/*
 * Scales the guitar pictures to the screen of the parent's window and draws a note button at the
 * pointer over the marks painted by the base class. Showing the widget runs updateLayout, which
 * loads the source pictures, finds a scale and hands scaled copies to applyLayout. Mouse moves and
 * leaving the widget change m_hover, and the next paint draws it. Each scaling starts from the
 * unscaled sources, so repeated layouts don't add up their losses.
 */
#include "drill/instruments/guitarwidgetdesktop.h"

#include "drill/instruments/instrumentsizing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

namespace {

constexpr int kDesktopGuitarInitialPointSize = 10;
constexpr float kDesktopGuitarNaturalStringSpacing = 59.0f;
constexpr double kDesktopGuitarNaturalStringTop = 30.0;

QPixmap desktopGuitarScaledPixmap(const QPixmap &source, double scale)
{
    return QPixmap::fromImage(scaledInstrumentImage(source.toImage(), scale));
}

} // namespace

TGuitarWidgetDesktop::TGuitarWidgetDesktop(QWidget *parent, Qt::WindowFlags flags)
    : TGuitarWidget(parent, flags)
{
    QFont initial = font();
    initial.setPointSize(kDesktopGuitarInitialPointSize);
    setFont(initial);
}

void TGuitarWidgetDesktop::updateLayout()
{
    // Without a parent's native window the guitar keeps its natural size.
    double ratio = 1.0;
    QSize screenSize(-1, -1);
    QSize handleScreen(-1, -1);
    // An embedded child takes over the ratio but no screen size, so it stays at natural size; only
    // a window of its own, such as a Qt::Tool, is fitted to the screen.
    if (instrumentScreenOf(parentWidget(), ratio, handleScreen) && windowType() != Qt::Widget)
        screenSize = handleScreen;

    if (m_fretboardSource.isNull() || m_fretboardSource.devicePixelRatio() != ratio) {
        m_fretboardSource = QPixmap::fromImage(
            loadInstrumentImage(QStringLiteral(":/images/guitar%1.jpg"), ratio));
        m_blueSource = QPixmap(QStringLiteral(":/images/guitar_notebutton_blue.png"));
        m_blackSource = QPixmap(QStringLiteral(":/images/guitar_notebutton_black.png"));
    }
    // The stored ratio starts at 0, which is never computed above, so the first call gets past
    // this check even without a screen size.
    if (screenSize == m_screenSize && ratio == m_imageRatio)
        return;
    m_screenSize = screenSize;
    m_imageRatio = ratio;

    const bool keepMarks = screenSize.width() >= 1;
    const double sourceRatio = m_fretboardSource.devicePixelRatio();
    // Logical pixels, the unit of the screen size: 4000 image pixels at ratio 2 count as 2000.
    const int naturalWidth = int(m_fretboardSource.width() / sourceRatio);
    const int naturalHeight = int(m_fretboardSource.height() / sourceRatio);
    const double scale = instrumentScale(screenSize, naturalWidth, naturalHeight);
    applyLayout(desktopGuitarScaledPixmap(m_fretboardSource, scale), desktopGuitarScaledPixmap(m_blueSource, scale),
                desktopGuitarScaledPixmap(m_blackSource, scale), float(scale * kDesktopGuitarNaturalStringSpacing),
                int(scale * kDesktopGuitarNaturalStringTop), keepMarks);
}

void TGuitarWidgetDesktop::setNoteLabels(const QMap<int, TNoteName> &spelling)
{
    // Done before the base class gets the spelling, so the new one is passed in rather than read
    // from noteSpelling().
    m_hover.updatePitch(treatAsSharp(), spelling);
    TGuitarWidget::setNoteLabels(spelling);
}

void TGuitarWidgetDesktop::setTreatAsSharp(bool sharp)
{
    m_hover.updatePitch(sharp, noteSpelling());
    TGuitarWidget::setTreatAsSharp(sharp);
}

void TGuitarWidgetDesktop::paintEvent(QPaintEvent *event)
{
    TGuitarWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawMark(painter, m_hover, true);
}

void TGuitarWidgetDesktop::mouseMoveEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    const TGuitarPosition position = positionAt(event->pos().x(), event->pos().y());
    if (position.samePlace(m_hover))
        return;
    m_hover = position;
    update();
}

void TGuitarWidgetDesktop::leaveEvent(QEvent *event)
{
    // Fret -1 stands for no hover; a second leave then causes no repaint.
    if (m_hover.fret != -1) {
        m_hover.fret = -1;
        m_hover.updatePitch(treatAsSharp(), noteSpelling());
        update();
    }
    TGuitarWidget::leaveEvent(event);
}

void TGuitarWidgetDesktop::showEvent(QShowEvent *event)
{
    updateLayout();
    // Placed after the layout, which fixes the size. Spontaneous shows come from the window
    // system, as on restoring, and leave the window where it is.
    if (!event->spontaneous() && isWindow())
        placeAtScreenBottom(this);
    TGuitarWidget::showEvent(event);
}
