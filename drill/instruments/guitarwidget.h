#ifndef DRILL_INSTRUMENTS_GUITARWIDGET_H
#define DRILL_INSTRUMENTS_GUITARWIDGET_H

#include "drill/instruments/guitarposition.h"
#include "drill/instruments/marklist.h"
#include "drill/instruments/soundingnotes.h"
#include "drill/instruments/toolwindow.h"
#include "sound/spelledinstrument.h"
#include "theory/notename.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSize>

class QPainter;

// The on-screen guitar fretboard: the fretboard model, hit-testing, the
// marked positions (blue note buttons), painting and the position signal.
// The desktop and mobile forms size the pictures.
class TGuitarWidget : public TToolWindow, public TSpelledInstrument
{
    Q_OBJECT
    Q_PROPERTY(bool treatAsSharp READ treatAsSharp WRITE setTreatAsSharp)

public:
    // Where each fret's zone ends, on a fretboard 2386 wide.
    static constexpr int ReferenceWidth = 2386;
    static const int FretEnds[TGuitarPosition::FretCount];

    explicit TGuitarWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QObject *instrumentObject() override { return this; }
    QMetaObject::Connection connectNotes(QObject *context, NoteHandler handler) override;
    // The hub shows notes played elsewhere as removable marks.
    void showNoteOn(const TPitch &pitch, int state) override;
    void showNoteOff(const TPitch &pitch) override;
    void setNoteLabels(const QMap<int, TNoteName> &spelling) override;
    void setTreatAsSharp(bool sharp) override;
    virtual void clearMarks();

    bool treatAsSharp() const { return m_treatAsSharp; }
    const QMap<int, TNoteName> &noteSpelling() const { return m_noteSpelling; }
    const TSoundingNotes &soundingNotes() const { return m_soundingNotes; }

    bool isSticky() const { return m_sticky; }
    void setSticky(bool sticky) { m_sticky = sticky; }

    TGuitarPosition positionAt(int x, int y) const;

    // Marks the pitch at its lowest fret; pitches outside 40 to 84 are
    // ignored.
    void markNote(const TPitch &pitch, bool removable);
    // Only the mark at the pitch's lowest fret.
    void unmarkNote(const TPitch &pitch);
    // The first pitch takes the flag, every later one is removable.
    void markNotes(const QList<TPitch> &pitches, bool removable);
    void markedNotes(QList<TPitch> &out) const;
    const QList<TGuitarPosition> &marks() const { return m_marks.items(); }

    void addMark(const TGuitarPosition &position);
    void removeMark(const TGuitarPosition &position);
    int indexOfMark(const TGuitarPosition &position) const;

    // Draws one note button centred on its string in its fret's zone.
    void drawMark(QPainter &painter, const TGuitarPosition &position, bool hover) const;
    // The left edge of the note button of the fret.
    int buttonX(int fret) const;

    int fretRight(int fret) const { return m_fretRight[fret]; }
    float stringSpacing() const { return m_stringSpacing; }
    int stringTop() const { return m_stringTop; }
    QSize buttonSize() const { return m_buttonSize; }

signals:
    // A position went down (noteOn) or up.
    void guitarEvent(TNoteName noteName, int octave, bool noteOn);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // Takes the displayed pictures and the string geometry, fixes the size
    // to the fretboard's and sets the fret zones and the label font; with
    // keepMarks the marked pitches are marked again at their lowest frets.
    void applyLayout(const QPixmap &fretboard, const QPixmap &blueButton,
                     const QPixmap &blackButton, float stringSpacing, int stringTop,
                     bool keepMarks);
    const QPixmap &fretboard() const { return m_fretboard; }
    QSize laidOutSize() const { return m_widgetSize; }
    void forgetLaidOutSize() { m_widgetSize = QSize(-1, -1); }

private:
    void emitPosition(const TGuitarPosition &position, bool on);

    QMap<int, TNoteName> m_noteSpelling;
    bool m_sticky = false;
    bool m_treatAsSharp = false;
    int m_fretRight[TGuitarPosition::FretCount] = {};
    float m_stringSpacing = 0.0f;
    int m_stringTop = 0;
    QPixmap m_fretboard;
    QSize m_widgetSize{-1, -1};
    QPixmap m_blueButton;
    QPixmap m_blackButton;
    QSize m_buttonSize{-1, -1};
    bool m_lastMarkFlag = false;
    struct SamePlace
    {
        bool operator()(const TGuitarPosition &a, const TGuitarPosition &b) const
        {
            return a.samePlace(b);
        }
    };
    TMarkList<TGuitarPosition, SamePlace> m_marks;
    // The position the button went down on, ended by the release wherever
    // the pointer is then; invalid while none is pressed.
    TGuitarPosition m_pressed;
    TSoundingNotes m_soundingNotes;
};

#endif // DRILL_INSTRUMENTS_GUITARWIDGET_H
