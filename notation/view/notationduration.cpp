/*
 * Builds a division holding one event and has the notation model lay it out and draw it, or draws
 * a single glyph instead. A changed value passes through layoutEvent, updateSize and update in
 * that order, because the size comes from the bounds that the layout leaves in the division.
 * paintEvent reads the same symbolRect to bring the symbol to the widget's corner. When the
 * application starts, the tempo pop-up is given two hooks, one to create such a widget and one to
 * change its value.
 */
#include "notation/view/notationduration.h"

#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationglyphtable.h"
#include "notation/layout/notationeventlayout.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventdivision.h"
#include "notation/view/canvasqt.h"
#include "widgets/popuptempo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace {

// B5 lies on the middle line of a treble staff.
constexpr TNoteName shownNoteName = TNoteNameClass::nnB;
constexpr int shownOctave = 5;

// The codes of the values the widget shows: breve to thirty-second.
bool isNoteValue(int duration)
{
    switch (duration) {
    case 5:
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 32: return true;
    default: return false;
    }
}

} // namespace

TNotationDuration::TNotationDuration(QWidget *parent, int glyph, int bottomMargin, int zoom,
                                     int duration, bool centreInParent)
    : QWidget(parent),
      m_glyph(glyph),
      m_division(std::make_unique<TNotationEventDivision>()),
      m_event(std::make_unique<TNotationEvent>()),
      m_zoom(zoom)
{
    // The margins must be set before the first updateSize, which adds them to the symbol's size.
    setContentsMargins(0, 0, 0, bottomMargin);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    initNotationFonts();
    m_event->addNote(shownNoteName, shownOctave);
    m_event->division = m_division.get();
    m_division->addEvent(m_event.get());
    // An invalid colour means that none was chosen, and paintEvent then draws in black.
    m_event->currentColour = QColor();
    if (m_glyph != 0) {
        updateSize();
        update();
    } else {
        setDuration(duration, 0, false);
    }
    if (centreInParent && parent)
        parent->installEventFilter(this);
}

// The division only refers to the event; both go with the widget.
TNotationDuration::~TNotationDuration() = default;

int TNotationDuration::duration() const
{
    return m_event->duration;
}

int TNotationDuration::dots() const
{
    return m_event->dotCount;
}

bool TNotationDuration::isRest() const
{
    return m_event->rest;
}

void TNotationDuration::setDuration(int duration, int dots, bool rest)
{
    // Choosing a duration ends glyph mode for good, since nothing sets m_glyph to another value
    // after construction.
    m_glyph = 0;
    m_event->duration = duration;
    m_event->dotCount = qMax(0, dots);
    m_event->rest = rest;
    layoutEvent();
    updateSize();
    update();
}

void TNotationDuration::setColour(const QColor &colour)
{
    m_event->currentColour = colour;
    update();
}

void TNotationDuration::layoutEvent()
{
    // The event's own parts and bounds come first, then the division around it, whose bounds
    // symbolRect reads.
    TNotationEventLayout layout(*m_event);
    layout.prepareLayout(false, true, true, false);
    layout.placeParts();
    layout.updateBounds();
    m_division->layoutDivision(false);
}

QRect TNotationDuration::symbolRect() const
{
    if (m_glyph != 0) {
        const TNotationRect rect = notationGlyphRect(m_glyph);
        return QRect(rect.left, rect.top, rect.width(), rect.height());
    }
    const TNotationRect &bounds = m_division->bounds;
    // A code outside the known values gives an empty rectangle, so the symbol adds nothing to the
    // size and drawSymbol leaves the event undrawn.
    if (!bounds.isValid() || !isNoteValue(m_event->duration))
        return QRect();
    return QRect(bounds.left, bounds.top, bounds.width(), bounds.height());
}

bool TNotationDuration::isLongNote() const
{
    return m_glyph == 0 && (m_event->duration == 1 || m_event->duration == 5);
}

void TNotationDuration::updateSize()
{
    const QRect symbol = symbolRect();
    const QMargins margins = contentsMargins();
    const int zoom = qMax(0, m_zoom);
    // Adding 99 before dividing rounds up, so a fraction of a pixel still gets room: a symbol 11
    // wide at zoom 75 needs 8.25 and gets (825 + 99) / 100 = 9. The margins are added afterwards
    // and do not scale.
    const int width = (symbol.width() * zoom + 99) / 100 + margins.left() + margins.right();
    int height = (symbol.height() * zoom + 99) / 100 + margins.top() + margins.bottom();
    if (isLongNote())
        height += longNoteDrop;
    setFixedSize(width, height);
}

void TNotationDuration::drawSymbol(QPainter &painter, const QPoint &origin, const QColor &colour)
{
    TCanvasQt canvas(&painter);
    if (m_glyph != 0) {
        canvas.drawGlyph(origin.x(), origin.y(), m_glyph, colour);
        return;
    }
    if (symbolRect().isEmpty())
        return;
    m_event->overrideColour = colour;
    m_division->draw(&canvas, origin.x(), origin.y());
}

void TNotationDuration::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QMargins margins = contentsMargins();
    // Moving before scaling keeps the margins in widget pixels, as updateSize counts them.
    painter.translate(margins.left(), margins.top());
    const qreal scale = m_zoom > 0 ? m_zoom / 100.0 : 1.0;
    painter.scale(scale, scale);

    const QRect symbol = symbolRect();
    // Cancels the symbol's own offset: bounds that start at -3, -20 give the origin 3, 20, so
    // their corner lands on 0, 0 before any drop for a long note.
    const QPoint origin(-symbol.left(), -symbol.top() + (isLongNote() ? longNoteDrop : 0));
    if (isEnabled()) {
        const QColor colour = m_event->currentColour;
        drawSymbol(painter, origin, colour.isValid() ? colour : QColor(Qt::black));
    } else {
        // Engraved look: a white copy one pixel down and right behind grey.
        drawSymbol(painter, origin + QPoint(1, 1), Qt::white);
        drawSymbol(painter, origin, Qt::darkGray);
    }
}

bool TNotationDuration::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const QRect contents = parentWidget()->contentsRect();
        // Centred across and resting on the bottom: a widget of 20 by 30 in contents of 100 by 50
        // moves to 40, 20.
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
    // The cast relies on the unit being one that createTempoBeatUnit made.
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

// Qt runs the function when the application object is constructed, so nothing has to call it.
Q_COREAPP_STARTUP_FUNCTION(installTempoBeatUnit)
