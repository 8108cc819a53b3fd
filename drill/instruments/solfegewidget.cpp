/*
 * Builds a ladder of hexagonal solfege keys, with naturals in the middle, lowered forms on the
 * left and raised forms on the right, and turns clicks into note events. setSyllables() rebuilds
 * the keys; marks, the pressed key and the hovered key are indexes into that list and become void
 * with it. Marks set by code and clicks share holdKey() and releaseKey(), but only the mouse
 * handlers emit solfegeEvent, so marking a note does not report it back as input. Painting reads
 * nothing but the state stored in the keys.
 */
#include "drill/instruments/solfegewidget.h"

#include "core/formutilities.h"
#include "theory/key.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

constexpr int kLadderKeyWidthAtScale1 = 26;
constexpr double kLadderHalfHeightShare = 0.4;
constexpr int kLadderGap = 2;
constexpr int kLadderMargin = 10;
constexpr int kLadderFirstRowLift = 11;
constexpr int kLadderWidthExtra = 26;
constexpr int kLadderDegreeCount = TSolfegeSyllables::DegreeCount;
constexpr int kLadderMi = 3;
constexpr int kLadderTi = 7;
constexpr int kLadderFontPoints = 12;

const QColor kLadderGreen(0x73, 0xC0, 0x5B);
const QColor kLadderMidGrey(0xA2, 0xA8, 0xAF);
const QColor kLadderLightGrey(0xCC, 0xD0, 0xD7);

struct LadderKeyColours
{
    QColor outline;
    QColor fill;
    QColor text;
};

// Held wins over the other states. A hovered natural changes just its text, a hovered altered key
// its outline and text.
LadderKeyColours ladderKeyColours(const TSolfegeWidget::Key &key)
{
    if (key.state == TSolfegeWidget::KeyHeld)
        return {kLadderGreen, kLadderGreen, Qt::white};
    if (key.natural)
        return key.state == TSolfegeWidget::KeyHovered
                   ? LadderKeyColours{kLadderLightGrey, kLadderMidGrey, kLadderLightGrey}
                   : LadderKeyColours{kLadderLightGrey, kLadderMidGrey, Qt::white};
    return key.state == TSolfegeWidget::KeyHovered ? LadderKeyColours{kLadderGreen, Qt::white, kLadderGreen}
                                                   : LadderKeyColours{kLadderMidGrey, Qt::white, kLadderMidGrey};
}

} // namespace

TSolfegeWidget::TSolfegeWidget(QWidget *parent, Qt::WindowFlags flags)
    : TToolWindow(parent, flags)
{
    setObjectName(QStringLiteral("SolfegeWidget"));
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events come only while a button is down and hovering would not show.
    setMouseTracking(true);
    m_keyWidth = int(kLadderKeyWidthAtScale1 * pixelScale());
    // At scale 1 the width unit is 26 and the half height 26 * 0.4 = 10.4, rounded to 10.
    m_keyHalfHeight = int(std::lround(m_keyWidth * kLadderHalfHeightShare));
    m_gap = kLadderGap;
    const int w = m_keyWidth;
    const int h = m_keyHalfHeight;
    // A hexagon 2 * w wide and 2 * h high whose origin is its left corner at mid-height, so the y
    // passed to addKey() is the middle of the key.
    m_keyShape << QPoint(0, 0) << QPoint(w / 2, -h) << QPoint(3 * w / 2, -h) << QPoint(2 * w, 0)
               << QPoint(3 * w / 2, h) << QPoint(w / 2, h);
    buildLadder();
}

// A sounding note is shown as a removable mark; showNoteOff() takes it away again.
void TSolfegeWidget::showNoteOn(const TPitch &pitch, int state)
{
    m_soundingNotes.show(pitch, state);
    markNote(pitch, true);
}

void TSolfegeWidget::showNoteOff(const TPitch &pitch)
{
    m_soundingNotes.clear(pitch);
    unmarkNote(pitch);
}

// The marks go first, while their indexes still fit the old keys. Whoever wants marks on the new
// ladder sets them after this call.
void TSolfegeWidget::setSyllables(const TSolfegeSyllables &syllables)
{
    clearMarks();
    m_syllables = syllables;
    setEnabled(syllables.inputEnabled);
    setShown(syllables.windowShown);
    buildLadder();
}

// The ladder

void TSolfegeWidget::addKey(int degree, int form, int octave, int x, int y)
{
    Key key;
    key.natural = form == TSolfegeSyllables::NaturalForm;
    key.shape = m_keyShape.translated(x, y);
    // Degrees count from 1, the notes table from 0.
    key.pitch = TPitch(m_syllables.notes[degree - 1][form], octave);
    key.text = m_syllables.syllable(degree, form);
    key.rect = key.shape.boundingRect();
    m_keys.append(key);
}

// Lays the rows from the top down. At scale 1 (w = 26, h = 10, g = 2) the columns start at x = 10,
// 54 and 98 and the rows are 24 apart, the first at y = 21.
void TSolfegeWidget::buildLadder()
{
    m_keys.clear();
    m_held.clear();
    m_pressed = -1;
    m_hover = -1;
    const int w = m_keyWidth;
    const int h = m_keyHalfHeight;
    const int g = m_gap;
    const int n = qMax(1, m_syllables.octaveCount);
    const int mainX = (3 * w + 6) / 2 + g + kLadderMargin;
    const int flatX = kLadderMargin;
    const int sharpX = 2 * ((3 * w + 6) / 2) + 2 * g + kLadderMargin;
    const int rowStep = 2 * h + 2 + g;
    int row = h + kLadderFirstRowLift;

    // Begins at the top Do, n octaves above the lowest. Its own row is added only when the ladder
    // spans more than one octave.
    int octave = m_syllables.doOctave + n;
    if (n > 1) {
        addKey(1, TSolfegeSyllables::NaturalForm, octave, mainX, row);
        row += rowStep;
    }
    // The position of Do's letter in C major, 1 to 7; it is counted down along with the degrees to
    // find where the octave number changes.
    int letter = TKey::cMajor().degreeOfNoteName(m_syllables.doNote);
    if (letter < 1)
        letter = 1;
    for (int o = 0; o < n; ++o) {
        for (int u = kLadderDegreeCount; u >= 1; --u) {
            const int upper = u == kLadderDegreeCount ? 1 : u + 1;
            const int octaveAbove = octave;
            // Octave numbers change between C and the B below it. With Do on G in octave 4 and one
            // octave, the count starts at letter 5, octave 5; Fa falls on C5, Mi wraps to B4 and
            // Do ends on G4.
            if (--letter < 1) {
                letter = kLadderDegreeCount;
                --octave;
            }
            // No key lies between Mi and Fa or between Ti and Do, which are semitones.
            if (u != kLadderMi && u != kLadderTi) {
                // Both altered keys sit half a row higher, between two naturals: h + g is 12 of
                // the 24 pixels. The lowered one belongs to the degree above and keeps that
                // degree's octave: with Do on D4, lowered Ti stays in octave 5 while La, on B, is
                // already in 4.
                addKey(upper, TSolfegeSyllables::LoweredForm, octaveAbove, flatX, row - h - g);
                addKey(u, TSolfegeSyllables::RaisedForm, octave, sharpX, row - h - g);
            }
            addKey(u, TSolfegeSyllables::NaturalForm, octave, mainX, row);
            row += rowStep;
        }
    }
    // One octave gives 7 rows, two give 15 with the top Do. At scale 1 the width is 160: the right
    // column ends at 98 + 52 = 150, leaving the same margin of 10 as on the left.
    setFixedSize(5 * w + 2 * g + kLadderWidthExtra, (7 * n + (n > 1 ? 1 : 0)) * rowStep + 21);
    update();
}

// Marks

int TSolfegeWidget::indexOfPitch(const TPitch &pitch) const
{
    // A pitch that is not on the ladder gives -1, and marking or unmarking it does nothing.
    for (int i = 0; i < m_keys.size(); ++i) {
        if (m_keys.at(i).pitch == pitch)
            return i;
    }
    return -1;
}

// An index is in m_held exactly while its key's state is KeyHeld, once and in the order of
// holding. Change the two through holdKey() and releaseKey() so that they stay in step.
void TSolfegeWidget::holdKey(int index)
{
    if (m_held.contains(index))
        return;
    m_keys[index].state = KeyHeld;
    m_held.append(index);
    update();
}

void TSolfegeWidget::releaseKey(int index)
{
    if (!m_held.contains(index))
        return;
    m_keys[index].state = KeyNormal;
    m_held.removeOne(index);
    update();
}

void TSolfegeWidget::markNote(const TPitch &pitch, bool removable)
{
    const int index = indexOfPitch(pitch);
    if (index < 0)
        return;
    // Set before holdKey(), which returns early for a held key, so marking again can still change
    // the flag.
    m_keys[index].removable = removable;
    holdKey(index);
}

void TSolfegeWidget::unmarkNote(const TPitch &pitch)
{
    const int index = indexOfPitch(pitch);
    if (index >= 0)
        releaseKey(index);
}

void TSolfegeWidget::clearMarks()
{
    while (!m_held.isEmpty())
        releaseKey(m_held.last());
    // A mouse button still down then ends no key, and its release emits nothing.
    m_pressed = -1;
    forgetHover();
}

void TSolfegeWidget::markNotes(const QList<TPitch> &pitches, bool removable)
{
    clearMarks();
    bool first = true;
    for (const TPitch &pitch : pitches) {
        markNote(pitch, first ? removable : true);
        first = false;
    }
}

void TSolfegeWidget::markedNotes(QList<TPitch> &out) const
{
    out.clear();
    for (int index : m_held) {
        const TPitch &pitch = m_keys.at(index).pitch;
        if (!out.contains(pitch))
            out.append(pitch);
    }
}

// Input

void TSolfegeWidget::forgetHover()
{
    // A held key keeps its state when the pointer leaves it.
    if (m_hover >= 0 && m_keys.at(m_hover).state == KeyHovered)
        m_keys[m_hover].state = KeyNormal;
    m_hover = -1;
    update();
}

void TSolfegeWidget::hoverAt(const QPoint &point)
{
    int found = -1;
    for (int i = 0; i < m_keys.size(); ++i) {
        if (m_keys.at(i).shape.containsPoint(point, Qt::OddEvenFill)) {
            found = i;
            break;
        }
    }
    // Moves within one key stop here and cause no repaint.
    if (found == m_hover)
        return;
    if (m_hover >= 0 && m_keys.at(m_hover).state == KeyHovered)
        m_keys[m_hover].state = KeyNormal;
    if (found >= 0 && m_keys.at(found).state == KeyNormal)
        m_keys[found].state = KeyHovered;
    m_hover = found;
    update();
}

void TSolfegeWidget::emitKey(int index, bool on)
{
    const TPitch &pitch = m_keys.at(index).pitch;
    emit solfegeEvent(pitch.noteName, pitch.octave, on);
}

void TSolfegeWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (isEnabled())
        hoverAt(event->pos());
}

void TSolfegeWidget::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    // Finds the key afresh, since a press may come without a move before it.
    hoverAt(event->pos());
    if (m_hover < 0)
        return;
    const int index = m_hover;
    // In sticky mode a second click takes a removable mark off and reports it; a click on a fixed
    // mark changes nothing and emits nothing.
    if (m_syllables.sticky && m_held.contains(index)) {
        if (m_keys.at(index).removable) {
            releaseKey(index);
            emitKey(index, false);
        }
        return;
    }
    holdKey(index);
    // Only without sticky mode does the release end the note, so only then is the key remembered.
    if (!m_syllables.sticky)
        m_pressed = index;
    emitKey(index, true);
}

void TSolfegeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    hoverAt(event->pos());
    if (m_syllables.sticky || m_pressed < 0)
        return;
    // The press's key ends, also when the pointer has moved to another key.
    const int index = m_pressed;
    m_pressed = -1;
    releaseKey(index);
    // releaseKey() made the key normal; with the pointer still on it, it goes back to hovered.
    if (index == m_hover)
        m_keys[index].state = KeyHovered;
    emitKey(index, false);
}

void TSolfegeWidget::leaveEvent(QEvent *event)
{
    forgetHover();
    TToolWindow::leaveEvent(event);
}

// Painting

void TSolfegeWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"), kLadderFontPoints);
    font.setBold(true);
    painter.setFont(font);
    for (const Key &key : qAsConst(m_keys)) {
        const LadderKeyColours colours = ladderKeyColours(key);
        painter.setPen(QPen(colours.outline, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(colours.fill);
        painter.drawPolygon(key.shape, Qt::OddEvenFill);
        painter.setPen(colours.text);
        painter.drawText(key.rect, Qt::AlignCenter, key.text);
    }
}

// The connection ends by itself when context is destroyed; the returned handle lets the caller end
// it sooner.
QMetaObject::Connection TSolfegeWidget::connectNotes(QObject *context, NoteHandler handler)
{
    return connect(this, &TSolfegeWidget::solfegeEvent, context, std::move(handler));
}
