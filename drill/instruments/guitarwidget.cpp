/*
 * Shows a fretboard picture with note buttons on it and turns mouse clicks into guitarEvent
 * signals. applyLayout supplies the pixmaps and string spacing and derives the fret edges and
 * button size from them; hit testing and drawing both depend on these values, so it has to run
 * before either is useful. Sounding notes, marks set by the program and clicked positions all end
 * in m_marks, which paintEvent draws over the board.
 */
#include "drill/instruments/guitarwidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

constexpr int kFretboardOpenZoneInset = 4;
constexpr int kFretboardFretWireWidth = 2;
constexpr double kFretboardLabelShare = 0.6;

} // namespace

// Right edge of each fret zone at ReferenceWidth, with entry 0 for the open strings. The values
// must ascend, since positionAt takes the first edge that is not left of the point.
const int TGuitarWidget::FretEnds[TGuitarPosition::FretCount] = {
    94, 279, 456, 626, 778, 926, 1072, 1204, 1328, 1440, 1552,
    1664, 1762, 1862, 1950, 2034, 2113, 2187, 2259, 2323, 2386};

TGuitarWidget::TGuitarWidget(QWidget *parent, Qt::WindowFlags flags)
    : TToolWindow(parent, flags)
{
    setObjectName(QStringLiteral("GuitarWidget"));
    // The desktop hover follows the mouse without a button held.
    setMouseTracking(true);
    QPalette black = palette();
    black.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black));
    setPalette(black);
}

void TGuitarWidget::showNoteOn(const TPitch &pitch, int state)
{
    m_soundingNotes.show(pitch, state);
    // Marked as removable, so in sticky mode a click on the note can take it away again.
    markNote(pitch, true);
}

void TGuitarWidget::showNoteOff(const TPitch &pitch)
{
    m_soundingNotes.clear(pitch);
    unmarkNote(pitch);
}

void TGuitarWidget::setNoteLabels(const QMap<int, TNoteName> &spelling)
{
    // The spelling is applied when positionAt names a hit; marks already stored keep the name they
    // were given.
    m_noteSpelling = spelling;
    update();
}

void TGuitarWidget::setTreatAsSharp(bool sharp)
{
    if (sharp == m_treatAsSharp)
        return;
    m_treatAsSharp = sharp;
    update();
}

// Geometry

TGuitarPosition TGuitarWidget::positionAt(int x, int y) const
{
    TGuitarPosition position;
    position.removable = true;
    // Before a layout the spacing may be 0; the test avoids the division and the string stays -1,
    // which makes the position invalid. A point below the last string gets an index of 6 or more,
    // which isValid rejects too.
    if (m_stringSpacing > 0.0f)
        position.stringIndex = int((y - m_stringTop) / m_stringSpacing);
    position.fret = -1;
    for (int f = 0; f < TGuitarPosition::FretCount; ++f) {
        if (x <= m_fretRight[f]) {
            position.fret = f;
            break;
        }
    }
    // Fills in pitch and name, or empties both when the point lies off the strings or past the
    // last fret, so callers check isValid before using the result.
    position.updatePitch(m_treatAsSharp, m_noteSpelling, TGuitarPosition::FretCount);
    return position;
}

int TGuitarWidget::buttonX(int fret) const
{
    // The open zone has no wire on its left and is centred with its own inset; the others leave
    // out the wire at their right edge. With edges 94 and 279, fret 0 is centred at 45 and fret 1
    // at 94 + 183 / 2 = 185.
    const int centre = fret == 0 ? (m_fretRight[0] - kFretboardOpenZoneInset) / 2
                                 : m_fretRight[fret - 1]
                                       + (m_fretRight[fret] - m_fretRight[fret - 1] - kFretboardFretWireWidth) / 2;
    return centre - m_buttonSize.width() / 2;
}

void TGuitarWidget::applyLayout(const QPixmap &fretboard, const QPixmap &blueButton,
                                const QPixmap &blackButton, float stringSpacing, int stringTop,
                                bool keepMarks)
{
    // The pitches must be copied out before clearMarks empties the list further down.
    QList<TPitch> kept;
    if (keepMarks)
        markedNotes(kept);
    m_fretboard = fretboard;
    m_blueButton = blueButton;
    m_blackButton = blackButton;
    m_stringSpacing = stringSpacing;
    m_stringTop = stringTop;
    // Pixmap sizes are in device pixels and widget sizes in logical ones: 2000 pixels at a ratio
    // of 2 make a widget 1000 wide.
    m_widgetSize = QSize(int(std::lround(fretboard.width() / fretboard.devicePixelRatio())),
                         int(std::lround(fretboard.height() / fretboard.devicePixelRatio())));
    m_buttonSize = QSize(int(std::lround(blueButton.width() / blueButton.devicePixelRatio())),
                         int(std::lround(blueButton.height() / blueButton.devicePixelRatio())));
    // Scales the table to the real width and drops the fraction: at half the reference width, edge
    // 279 becomes 139.
    for (int f = 0; f < TGuitarPosition::FretCount; ++f)
        m_fretRight[f] = int(m_widgetSize.width() / double(ReferenceWidth) * FretEnds[f]);
    setFixedSize(m_widgetSize);
    if (!kept.isEmpty()) {
        const bool firstFlag = m_lastMarkFlag;
        clearMarks();
        m_marks.markEach(kept, firstFlag,
                         [this](const TPitch &pitch, bool flag) { markNote(pitch, flag); });
    }
    QFont labelFont(QStringLiteral("Open Sans"));
    // A font's pixel size must be above 0, hence the lower bound. A button 24 high gives 14.
    labelFont.setPixelSize(qMax(1, int(m_buttonSize.height() * kFretboardLabelShare)));
    setFont(labelFont);
}

// Marks

void TGuitarWidget::clearMarks()
{
    m_marks.clear();
    update();
}

void TGuitarWidget::markNote(const TPitch &pitch, bool removable)
{
    TGuitarPosition position;
    position.setPitch(pitch);
    if (!position.isValid())
        return;
    position.removable = removable;
    addMark(position);
}

// setPitch finds the same place for the same pitch as it did in markNote, so a mark set there is
// found again without remembering its position.
void TGuitarWidget::unmarkNote(const TPitch &pitch)
{
    TGuitarPosition position;
    position.setPitch(pitch);
    if (position.isValid())
        removeMark(position);
}

void TGuitarWidget::markNotes(const QList<TPitch> &pitches, bool removable)
{
    clearMarks();
    m_lastMarkFlag = removable;
    m_marks.markEach(pitches, removable,
                     [this](const TPitch &pitch, bool flag) { markNote(pitch, flag); });
}

void TGuitarWidget::markedNotes(QList<TPitch> &out) const
{
    m_marks.appendPitches(out);
}

void TGuitarWidget::addMark(const TGuitarPosition &position)
{
    if (m_marks.add(position))
        update();
}

void TGuitarWidget::removeMark(const TGuitarPosition &position)
{
    if (m_marks.remove(position))
        update();
}

int TGuitarWidget::indexOfMark(const TGuitarPosition &position) const
{
    return m_marks.indexOf(position);
}

// Input

void TGuitarWidget::emitPosition(const TGuitarPosition &position, bool on)
{
    emit guitarEvent(position.pitch.noteName, position.pitch.octave, on);
}

void TGuitarWidget::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    mouseMoveEvent(event);
    const TGuitarPosition hit = positionAt(event->pos().x(), event->pos().y());
    if (!hit.isValid())
        return;
    const int index = indexOfMark(hit);
    // In sticky mode a click on a marked place toggles it off. A mark that is not removable
    // swallows the click: it stays and no event goes out. Otherwise the press goes on to add a
    // mark and report the note.
    if (index >= 0 && m_sticky) {
        if (m_marks.at(index).removable) {
            m_marks.removeAt(index);
            update();
            emitPosition(hit, false);
        }
        return;
    }
    addMark(hit);
    // Only a press outside sticky mode is remembered, because there the note lasts until the
    // release.
    if (!m_sticky)
        m_pressed = hit;
    emitPosition(hit, true);
}

void TGuitarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    mouseMoveEvent(event);
    if (m_sticky || !m_pressed.isValid())
        return;
    // The press's position ends, also when the pointer has moved on.
    const TGuitarPosition pressed = m_pressed;
    // Cleared before the signal goes out, so a further release without a new press finds no valid
    // position and reports nothing.
    m_pressed = TGuitarPosition();
    removeMark(pressed);
    emitPosition(pressed, false);
}

// Painting

void TGuitarWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_fretboard);
    for (const TGuitarPosition &mark : m_marks.items())
        drawMark(painter, mark, false);
}

void TGuitarWidget::drawMark(QPainter &painter, const TGuitarPosition &position, bool hover) const
{
    if (!position.isValid())
        return;
    // Centres the button on its string: with top 10, spacing 20, string 2 and a button 16 high, y
    // is 10 + 20 * 2.5 - 8 = 52.
    const int y = int(m_stringTop + m_stringSpacing * (position.stringIndex + 0.5)
                      - m_buttonSize.height() / 2);
    const int x = buttonX(position.fret);
    painter.drawPixmap(x, y, hover ? m_blackButton : m_blueButton);
    if (position.name.isEmpty())
        return;
    painter.setPen(QPen(Qt::white, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    painter.drawText(QRect(x, y, m_buttonSize.width(), m_buttonSize.height()), Qt::AlignCenter,
                     position.name);
}

QMetaObject::Connection TGuitarWidget::connectNotes(QObject *context, NoteHandler handler)
{
    // The context object bounds the connection: Qt drops it when either the context or this widget
    // is destroyed. The returned handle allows an earlier disconnect.
    return connect(this, &TGuitarWidget::guitarEvent, context, std::move(handler));
}
