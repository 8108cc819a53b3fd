#include "notation/view/notationduration.h"

#include "notation/layout/notationfonts.h"
#include "notation/view/canvasqt.h"
#include "widgets/popuptempo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// A staff space of 10 pixels at zoom 100.
constexpr int musicPixelSize = 40;
constexpr qreal staffSpace = musicPixelSize / 4.0;

// Metronome-mark notes (stem up) and rests of the standard music font
// layout, by duration code; triplet codes show their written value.
QChar noteCharacter(int duration)
{
    switch (duration) {
    case 5: return QChar(0xECA0);
    case 1: return QChar(0xECA2);
    case 2:
    case 3: return QChar(0xECA3);
    case 4:
    case 6: return QChar(0xECA5);
    case 8:
    case 12: return QChar(0xECA7);
    case 16: return QChar(0xECA9);
    case 32: return QChar(0xECAB);
    case 64: return QChar(0xECAD);
    default: return QChar();
    }
}

QChar restCharacter(int duration)
{
    switch (duration) {
    case 5: return QChar(0xE4E2);
    case 1: return QChar(0xE4E3);
    case 2:
    case 3: return QChar(0xE4E4);
    case 4:
    case 6: return QChar(0xE4E5);
    case 8:
    case 12: return QChar(0xE4E6);
    case 16: return QChar(0xE4E7);
    case 32: return QChar(0xE4E8);
    case 64: return QChar(0xE4E9);
    default: return QChar();
    }
}

const QChar noteDot(0xECB7);
const QChar restDot(0xE1E7);

} // namespace

TNotationDuration::TNotationDuration(QWidget *parent, int glyph, int bottomMargin, int zoom,
                                     int duration, bool centreInParent)
    : QWidget(parent),
      m_glyph(glyph),
      m_zoom(zoom)
{
    setContentsMargins(0, 0, 0, bottomMargin);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    initNotationFonts();
    if (m_glyph != 0) {
        updateSize();
        update();
    } else {
        setDuration(duration, 0, false);
    }
    if (centreInParent && parent)
        parent->installEventFilter(this);
}

void TNotationDuration::setDuration(int duration, int dots, bool rest)
{
    m_glyph = 0;
    m_duration = duration;
    m_dots = qMax(0, dots);
    m_rest = rest;
    updateSize();
    update();
}

void TNotationDuration::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

QList<TNotationDuration::Placed> TNotationDuration::layoutSymbol() const
{
    QList<Placed> placed;
    if (m_glyph != 0)
        return placed;
    const QChar symbol = m_rest ? restCharacter(m_duration) : noteCharacter(m_duration);
    if (symbol.isNull())
        return placed;
    const QFontMetricsF metrics(notationMusicFont(musicPixelSize));
    // Dots of a rest sit in the space above its middle line; the dots of a
    // metronome note are drawn at the height of its head.
    const QChar dot = m_rest ? restDot : noteDot;
    const qreal dotY = m_rest ? -staffSpace / 2 : 0;
    const qreal gap = m_rest ? staffSpace / 2 : staffSpace / 4;
    placed.append({symbol, QPointF(0, 0)});
    qreal x = metrics.horizontalAdvance(symbol) + gap;
    for (int i = 0; i < m_dots; ++i) {
        placed.append({dot, QPointF(x, dotY)});
        x += metrics.horizontalAdvance(dot) + staffSpace / 4;
    }
    return placed;
}

bool TNotationDuration::isLongNote() const
{
    return m_glyph == 0 && (m_duration == 1 || m_duration == 5);
}

void TNotationDuration::updateSize()
{
    if (m_glyph != 0) {
        const TNotationRect rect = notationGlyphRect(m_glyph);
        m_symbolRect = QRect(rect.left, rect.top, rect.width(), rect.height());
    } else {
        const QFontMetricsF metrics(notationMusicFont(musicPixelSize));
        QRectF bounds;
        for (const Placed &item : layoutSymbol())
            bounds |= metrics.boundingRect(item.character).translated(item.position);
        m_symbolRect = bounds.toAlignedRect();
    }

    const QMargins margins = contentsMargins();
    const int zoom = qMax(0, m_zoom);
    int width = (m_symbolRect.width() * zoom + 99) / 100 + margins.left() + margins.right();
    int height = (m_symbolRect.height() * zoom + 99) / 100 + margins.top() + margins.bottom();
    if (isLongNote())
        height += 4;
    setFixedSize(width, height);
}

void TNotationDuration::drawSymbol(QPainter &painter, const QPointF &origin,
                                   const QColor &colour) const
{
    if (m_glyph != 0) {
        TCanvasQt canvas(&painter);
        canvas.drawGlyph(qRound(origin.x()), qRound(origin.y()), m_glyph, colour);
        return;
    }
    painter.setPen(colour);
    for (const Placed &item : layoutSymbol())
        painter.drawText(origin + item.position, QString(item.character));
}

void TNotationDuration::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QMargins margins = contentsMargins();
    painter.translate(margins.left(), margins.top());
    const qreal scale = m_zoom > 0 ? m_zoom / 100.0 : 1.0;
    painter.scale(scale, scale);
    painter.setFont(notationMusicFont(musicPixelSize));

    const QPointF origin(-m_symbolRect.left(), -m_symbolRect.top() + (isLongNote() ? 4 : 0));
    if (isEnabled()) {
        drawSymbol(painter, origin, m_colour.isValid() ? m_colour : QColor(Qt::black));
    } else {
        // Engraved look: a white copy one pixel down and right behind grey.
        drawSymbol(painter, origin + QPointF(1, 1), Qt::white);
        drawSymbol(painter, origin, Qt::darkGray);
    }
}

bool TNotationDuration::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const QRect contents = parentWidget()->contentsRect();
        move((contents.width() - width()) / 2, contents.height() - height());
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// The tempo pop-up shows its beat unit as a crotchet at full size until the
// first tempo report.
QWidget *createTempoBeatUnit(QWidget *parent)
{
    return new TNotationDuration(parent, 0, 0, 100, 4, false);
}

void showTempoBeatUnit(QWidget *unit, int duration, int dots)
{
    static_cast<TNotationDuration *>(unit)->setDuration(duration, dots, false);
}

void installTempoBeatUnit()
{
    TPopUpTempo::BeatUnitHooks hooks;
    hooks.create = createTempoBeatUnit;
    hooks.show = showTempoBeatUnit;
    TPopUpTempo::installBeatUnit(hooks);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTempoBeatUnit)
