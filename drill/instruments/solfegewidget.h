#ifndef DRILL_INSTRUMENTS_SOLFEGEWIDGET_H
#define DRILL_INSTRUMENTS_SOLFEGEWIDGET_H

#include "drill/instruments/soundingnotes.h"
#include "drill/instruments/toolwindow.h"
#include "sound/noteinstrument.h"
#include "theory/catalogues/solfegesyllables.h"
#include "theory/notename.h"
#include "theory/pitch.h"

#include <QList>
#include <QPolygon>
#include <QRect>
#include <QString>

// The on-screen solfege ladder: hexagonal keys, one per scale degree over
// the syllable set's octaves, with the chromatic syllables beside them.
// A click sends the key's pitch; the drills mark given notes on it.
class TSolfegeWidget : public TToolWindow, public TNoteInstrument
{
    Q_OBJECT

public:
    enum KeyState { KeyNormal = 0, KeyHovered = 1, KeyHeld = 2 };

    struct Key
    {
        // A key of the base form (the middle column).
        bool natural = true;
        // Whether a click in sticky mode may release the key while held.
        bool removable = true;
        QPolygon shape;
        int state = KeyNormal;
        TPitch pitch;
        QString text;
        QRect rect;
    };

    explicit TSolfegeWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QObject *instrumentObject() override { return this; }
    QMetaObject::Connection connectNotes(QObject *context, NoteHandler handler) override;
    // The hub shows notes played elsewhere as removable marks.
    void showNoteOn(const TPitch &pitch, int state) override;
    void showNoteOff(const TPitch &pitch) override;

    const TSoundingNotes &soundingNotes() const { return m_soundingNotes; }

    // Releases every key, then builds the ladder of the set and takes its
    // window, input and sticky flags.
    void setSyllables(const TSolfegeSyllables &syllables);
    const TSolfegeSyllables &syllables() const { return m_syllables; }

    // The first key of the pitch; nothing when no key carries it.
    void markNote(const TPitch &pitch, bool removable);
    void unmarkNote(const TPitch &pitch);
    void clearMarks();
    // The first pitch takes the flag, every later one is removable.
    void markNotes(const QList<TPitch> &pitches, bool removable);
    // Empties the list, then the held pitches in the order they were held.
    void markedNotes(QList<TPitch> &out) const;

    // From the top of the ladder.
    const QList<Key> &keys() const { return m_keys; }
    const QList<int> &heldKeys() const { return m_held; }
    int hoverIndex() const { return m_hover; }

signals:
    // A key went down (on) or up.
    void solfegeEvent(TNoteName note, int octave, bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void buildLadder();
    void addKey(int degree, int form, int octave, int x, int y);
    void holdKey(int index);
    void releaseKey(int index);
    void forgetHover();
    void hoverAt(const QPoint &point);
    int indexOfPitch(const TPitch &pitch) const;
    void emitKey(int index, bool on);

    int m_hover = -1;
    TSolfegeSyllables m_syllables;
    int m_keyWidth = 0;
    int m_keyHalfHeight = 0;
    int m_gap = 0;
    QPolygon m_keyShape;
    QList<Key> m_keys;
    QList<int> m_held;
    // The key a press held, released by the release wherever the pointer
    // is then; -1 while none is pressed.
    int m_pressed = -1;
    TSoundingNotes m_soundingNotes;
};

#endif // DRILL_INSTRUMENTS_SOLFEGEWIDGET_H
