/*
 * Maps between pixels and MIDI key numbers, keeps the marked keys and paints them pressed. A mouse
 * press goes through keyAt() to a mark and then to pianoEvent; notes played elsewhere arrive in
 * showNoteOn() and showNoteOff() and change the same marks without a signal. Marks are compared by
 * key number, so the spelling of a pitch does not matter. The geometry rests on the sizes taken in
 * setKeyImages(), which are 0 until a derived class calls it, after setKeyGap() because the key
 * pitch includes the gap.
 */
#include "drill/instruments/pianowidget.h"

#include "theory/musicconstants.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSet>

#include <utility>

namespace {

// Pitch classes of the white keys as a bit set.
constexpr int kPianoWhiteKeyBits = 0xAB5;
// How far a black key reaches left of its border, in sixths of its width.
constexpr int kPianoBlackKeyReach[Music::SemitonesPerOctave] = {3, 4, 3, 2, 3, 3, 4, 3, 3, 3, 2, 3};
// C sharp and F sharp stand two pixels further right.
constexpr int kPianoOuterBlackKeyShift = 2;
constexpr int kPianoSixths = 6;
// White-key steps within an octave counted from A (full keyboard) and from
// C (one octave), indexed by semitones above the lowest key.
constexpr int kPianoWhiteStepsFromA[Music::SemitonesPerOctave] = {0, 0, 1, 2, 2, 3,
                                                                  3, 4, 5, 5, 6, 6};
constexpr int kPianoWhiteStepsFromC[Music::SemitonesPerOctave] = {0, 0, 1, 1, 2, 3,
                                                                  3, 4, 4, 5, 5, 6};
// Semitones of the white keys from A and from C.
constexpr int kPianoWhiteSemitonesFromA[Music::LettersPerOctave] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kPianoWhiteSemitonesFromC[Music::LettersPerOctave] = {0, 2, 4, 5, 7, 9, 11};
// The upper C belongs to the range, which gives 13 keys, 8 of them white.
constexpr int kPianoOneOctaveHighest = Music::MiddleC + Music::SemitonesPerOctave;

constexpr int kPianoMinVelocity = 50;
constexpr int kPianoVelocitySpan = 77;
constexpr int kPianoLabelBaselineLift = 10;
const QColor kPianoLabelColour(0xB4, 0xB4, 0xB4);
constexpr int kPianoLabelWeight = 75;

// True for D, E, G, A and B.
bool pianoHasBlackKeyLeft(int pitchClass)
{
    return pitchClass == 2 || pitchClass == 4 || pitchClass == 7 || pitchClass == 9
           || pitchClass == 11;
}

// True for C, D, F, G and A.
bool pianoHasBlackKeyRight(int pitchClass)
{
    return pitchClass == 0 || pitchClass == 2 || pitchClass == 5 || pitchClass == 7
           || pitchClass == 9;
}

} // namespace

TPianoWidget::TPianoWidget(QWidget *parent, Qt::WindowFlags flags)
    : TToolWindow(parent, flags),
      m_labelFont(QStringLiteral("Arial"))
{
    setObjectName(QStringLiteral("PianoWidget"));
    m_labelFont.setWeight(kPianoLabelWeight);
    // The black shows in the gaps between the white keys.
    QPalette black = palette();
    black.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black));
    setPalette(black);
}

void TPianoWidget::showNoteOn(const TPitch &pitch, int state)
{
    // The test does not depend on the current key range. In one-octave mode a note outside the
    // octave can be marked, but paintEvent() walks the current range and does not draw it.
    if (!TPianoKey::isKey(pitch.midiNumber()))
        return;
    m_soundingNotes.show(pitch, state);
    markNote(pitch, true);
}

void TPianoWidget::showNoteOff(const TPitch &pitch)
{
    // The removable flag is not consulted here: the key loses its mark whether a click,
    // markNotes() or showNoteOn() set it.
    m_soundingNotes.clear(pitch);
    unmarkNote(pitch);
}

void TPianoWidget::setNoteLabels(const QMap<int, TNoteName> &spelling)
{
    m_noteSpelling = spelling;
    update();
}

void TPianoWidget::setTreatAsSharp(bool sharp)
{
    if (sharp == m_treatAsSharp)
        return;
    m_treatAsSharp = sharp;
    update();
}

void TPianoWidget::setKeyRange(bool oneOctave)
{
    // Changes the range alone; key sizes, widget size and repainting are left to the caller, and
    // existing marks stay.
    m_oneOctave = oneOctave;
    m_lowestKey = oneOctave ? Music::MiddleC : LowestKey;
    m_highestKey = oneOctave ? kPianoOneOctaveHighest : HighestKey;
}

void TPianoWidget::setKeyImages(const QImage images[KeyImageCount])
{
    for (int i = 0; i < KeyImageCount; ++i)
        m_images[i] = images[i];
    const QImage &black = m_images[Black];
    const QImage &white = m_images[White];
    // Sizes are in logical pixels: an image 46 pixels wide with a device pixel ratio of 2 counts
    // as 23, and with a gap of 1 the white keys stand 24 apart.
    m_blackKeyWidth = int(black.width() / black.devicePixelRatio());
    m_blackKeyHeight = int(black.height() / black.devicePixelRatio());
    m_whiteKeyPitch = m_keyGap + int(white.width() / white.devicePixelRatio());
    m_whiteKeyHeight = int(white.height() / white.devicePixelRatio());
}

// Geometry

bool TPianoWidget::isWhiteKey(int key)
{
    // The second modulo brings negative keys into 0 to 11 as well: -1 gives 11. Key 61 gives 1,
    // whose bit is clear, so it is black; 64 gives 4, whose bit is set, so it is white.
    const int pitchClass =
        ((key % Music::SemitonesPerOctave) + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
    return (kPianoWhiteKeyBits >> pitchClass) & 1;
}

int TPianoWidget::blackKeyOffset(int key) const
{
    // The distance from the left edge of the next white key back to the black key's left edge.
    // With a black width of 12 and a gap of 1, C sharp gets 12 * 4 / 6 + 1 - 2 = 7 and D sharp 12
    // * 2 / 6 + 1 = 5.
    const int pitchClass =
        ((key % Music::SemitonesPerOctave) + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
    int offset = m_blackKeyWidth * kPianoBlackKeyReach[pitchClass] / kPianoSixths + m_keyGap;
    if (pitchClass == 1 || pitchClass == 6)
        offset -= kPianoOuterBlackKeyShift;
    return offset;
}

int TPianoWidget::whiteKeyCount() const
{
    int count = 0;
    for (int key = m_lowestKey; key <= m_highestKey; ++key)
        count += isWhiteKey(key) ? 1 : 0;
    return count;
}

int TPianoWidget::whiteKeyIndex(int key) const
{
    // Expects a key not below m_lowestKey, as a negative remainder would index before the table.
    // On the full keyboard a key 39 semitones up has index 3 * 7 + table[3] = 23.
    const int steps = key - m_lowestKey;
    const int *table = m_oneOctave ? kPianoWhiteStepsFromC : kPianoWhiteStepsFromA;
    return (steps / Music::SemitonesPerOctave) * Music::LettersPerOctave
        + table[steps % Music::SemitonesPerOctave];
}

TPianoKey TPianoWidget::keyAt(int x, int y) const
{
    // Finds the white key of the column first, then lets a black neighbour take the hit in the
    // upper part. A key pitch of 0, before any images are set, counts as column 0.
    const int column = m_whiteKeyPitch < 1 ? 0 : qMax(0, x / m_whiteKeyPitch);
    int octave = 0;
    const int *semitones = nullptr;
    if (m_oneOctave) {
        octave = m_lowestKey / Music::SemitonesPerOctave + column / Music::LettersPerOctave;
        semitones = kPianoWhiteSemitonesFromC;
    } else {
        // The keyboard starts on A but the octave number changes at C, two columns later, hence
        // the 5. Column 1 gives 6 / 7 + 1 = 1 and B, key 23; column 2 gives 7 / 7 + 1 = 2 and C,
        // key 24.
        octave = (column + 5) / Music::LettersPerOctave + 1;
        semitones = kPianoWhiteSemitonesFromA;
    }
    const int inOctave =
        (semitones[column % Music::LettersPerOctave] + m_lowestKey) % Music::SemitonesPerOctave;
    int key = inOctave + Music::SemitonesPerOctave * octave;
    // A click beyond the last key column counts as the nearest key.
    key = qBound(m_lowestKey, key, m_highestKey);
    const int pitchClass = key % Music::SemitonesPerOctave;

    if (y < m_blackKeyHeight) {
        const int xInKey = x - column * m_whiteKeyPitch;
        // The left black key covers its width less its offset. With a width of 12, a pitch of 24
        // and offsets of 7 and 5, a D column yields C sharp for 0 to 4, D sharp for 20 to 23 and D
        // between. The range tests keep the hit on the keyboard at both ends.
        if (xInKey < m_blackKeyWidth - blackKeyOffset(key - 1) && key > m_lowestKey
            && pianoHasBlackKeyLeft(pitchClass))
            key = key - 1;
        else if (m_whiteKeyPitch - blackKeyOffset(key + 1) < xInKey && key < m_highestKey
                 && pianoHasBlackKeyRight(pitchClass))
            key = key + 1;
    }

    const int length = isWhiteKey(key) ? m_whiteKeyHeight : m_blackKeyHeight;
    TPianoKey hit;
    hit.removable = true;
    // The lower the click on the key, the louder: on a key 200 high, y = 0 gives 50 and y = 100
    // gives 38 + 50 = 88. The minimum keeps a press apart from velocity 0, which means key up.
    hit.velocity = length < 1 ? TPianoKey::MarkVelocity : y * kPianoVelocitySpan / length + kPianoMinVelocity;
    hit.setMidiNote(key, m_treatAsSharp, m_noteSpelling);
    return hit;
}

// Marks

void TPianoWidget::markNote(const TPitch &pitch, bool removable)
{
    TPianoKey key;
    key.setPitch(pitch);
    if (!key.namesKey())
        return;
    key.removable = removable;
    key.velocity = TPianoKey::MarkVelocity;
    addMark(key);
}

void TPianoWidget::unmarkNote(const TPitch &pitch)
{
    TPianoKey key;
    key.setPitch(pitch);
    if (key.namesKey())
        removeMark(key);
}

void TPianoWidget::clearMarks()
{
    m_marks.clear();
    update();
}

void TPianoWidget::markNotes(const QList<TPitch> &pitches, bool removable)
{
    clearMarks();
    m_marks.markEach(pitches, removable,
                     [this](const TPitch &pitch, bool flag) { markNote(pitch, flag); });
}

void TPianoWidget::markedNotes(QList<TPitch> &out) const
{
    m_marks.appendPitches(out);
}

void TPianoWidget::addMark(const TPianoKey &key)
{
    // A key marked already keeps its first record, including the removable flag, and nothing is
    // repainted.
    if (m_marks.add(key))
        update();
}

void TPianoWidget::removeMark(const TPianoKey &key)
{
    if (m_marks.remove(key))
        update();
}

int TPianoWidget::indexOfMark(const TPianoKey &key) const
{
    return m_marks.indexOf(key);
}

// Input

void TPianoWidget::emitKey(const TPianoKey &key, int velocity)
{
    emit pianoEvent(key.pitch.noteName, key.pitch.octave, velocity);
}

void TPianoWidget::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    const TPianoKey hit = keyAt(event->pos().x(), event->pos().y());
    if (!hit.namesKey())
        return;
    const int index = indexOfMark(hit);
    // In sticky mode a click toggles the mark. A mark that is not removable swallows the click: no
    // change and no signal.
    if (index >= 0 && m_sticky) {
        if (m_marks.at(index).removable) {
            m_marks.removeAt(index);
            update();
            emitKey(hit, 0);
        }
        return;
    }
    // Without sticky mode a key that is marked already still sounds, and its release takes the
    // mark away.
    addMark(hit);
    if (!m_sticky)
        m_pressedKey = hit;
    emitKey(hit, hit.velocity);
}

void TPianoWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    if (!isEnabled() || m_sticky || !m_pressedKey.namesKey())
        return;
    // The press's key ends, also when the pointer has moved to another key.
    const TPianoKey pressed = m_pressedKey;
    // Reset before the signal goes out, so a slot that runs during emitKey() finds no key pressed;
    // that is why the key is copied first.
    m_pressedKey = TPianoKey();
    removeMark(pressed);
    emitKey(pressed, 0);
}

// Painting

void TPianoWidget::paintEvent(QPaintEvent *event)
{
    TToolWindow::paintEvent(event);
    QPainter painter(this);
    painter.setFont(m_labelFont);
    painter.setPen(kPianoLabelColour);

    const int labelX = (m_whiteKeyPitch - painter.fontMetrics().horizontalAdvance(QStringLiteral("C8"))) / 2;
    const int labelY = m_whiteKeyHeight - kPianoLabelBaselineLift;

    // A set of key numbers saves searching the mark list for each key drawn.
    QSet<int> marked;
    marked.reserve(m_marks.items().size());
    for (const TPianoKey &mark : m_marks.items())
        marked.insert(mark.midiNote);

    int x = m_keyGap / 2;
    for (int key = m_lowestKey; key <= m_highestKey; ++key) {
        if (!isWhiteKey(key))
            continue;
        painter.drawImage(x, 0, m_images[marked.contains(key) ? WhitePressed : White]);
        // MIDI key 60 is labelled C4: 60 / 12 - 1.
        if (key % Music::SemitonesPerOctave == 0)
            painter.drawText(x + labelX, labelY,
                             QStringLiteral("C%1").arg(key / Music::SemitonesPerOctave - 1));
        x += m_whiteKeyPitch;
    }
    // Black keys need a second pass, since they overlap the white keys on both sides and would be
    // partly covered by one drawn later. Here x already stands at the next white key, from which
    // the offset reaches back.
    x = m_keyGap / 2;
    for (int key = m_lowestKey; key <= m_highestKey; ++key) {
        if (isWhiteKey(key)) {
            x += m_whiteKeyPitch;
            continue;
        }
        painter.drawImage(x - blackKeyOffset(key), 0,
                          m_images[marked.contains(key) ? BlackPressed : Black]);
    }
}

QMetaObject::Connection TPianoWidget::connectNotes(QObject *context, NoteHandler handler)
{
    // With context as the receiver, Qt drops the connection when either object is destroyed. The
    // handler gets a flag instead of the velocity: true for down, false for up.
    return connect(this, &TPianoWidget::pianoEvent, context,
                   [handler = std::move(handler)](TNoteName name, int octave, int velocity) {
                       handler(name, octave, velocity > 0);
                   });
}
