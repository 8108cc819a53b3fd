#ifndef DRILL_INSTRUMENTS_PIANOWIDGET_H
#define DRILL_INSTRUMENTS_PIANOWIDGET_H

#include "drill/instruments/marklist.h"
#include "drill/instruments/soundingnotes.h"
#include "drill/instruments/toolwindow.h"
#include "sound/spelledinstrument.h"
#include "theory/notename.h"
#include "theory/pianokey.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QMap>

// The on-screen piano: the keyboard model, hit-testing, the marked keys
// (drawn pressed), painting and the key signal. The desktop and mobile
// forms size the key images.
class TPianoWidget : public TToolWindow, public TSpelledInstrument
{
    Q_OBJECT
    Q_PROPERTY(bool treatAsSharp READ treatAsSharp WRITE setTreatAsSharp)
    Q_PROPERTY(bool sticky READ isSticky WRITE setSticky)

public:
    static constexpr int LowestKey = TPianoKey::LowestKey;
    static constexpr int HighestKey = TPianoKey::HighestKey;

    explicit TPianoWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    QObject *instrumentObject() override { return this; }
    QMetaObject::Connection connectNotes(QObject *context, NoteHandler handler) override;
    // The hub shows notes played elsewhere as removable marks.
    void showNoteOn(const TPitch &pitch, int state) override;
    void showNoteOff(const TPitch &pitch) override;
    void setNoteLabels(const QMap<int, TNoteName> &spelling) override;
    void setTreatAsSharp(bool sharp) override;

    bool treatAsSharp() const { return m_treatAsSharp; }
    const QMap<int, TNoteName> &noteSpelling() const { return m_noteSpelling; }
    const TSoundingNotes &soundingNotes() const { return m_soundingNotes; }

    bool isSticky() const { return m_sticky; }
    void setSticky(bool sticky) { m_sticky = sticky; }
    bool isOneOctave() const { return m_oneOctave; }
    int lowestKey() const { return m_lowestKey; }
    int highestKey() const { return m_highestKey; }

    TPianoKey keyAt(int x, int y) const;

    // Pitches outside the keyboard are ignored.
    void markNote(const TPitch &pitch, bool removable);
    // Whatever the spelling of the marked key.
    void unmarkNote(const TPitch &pitch);
    void clearMarks();
    // The first pitch takes the flag, every later one is removable.
    void markNotes(const QList<TPitch> &pitches, bool removable);
    // Appends the marked pitches in mark order, skipping equal ones.
    void markedNotes(QList<TPitch> &out) const;
    const QList<TPianoKey> &marks() const { return m_marks.items(); }

    void addMark(const TPianoKey &key);
    void removeMark(const TPianoKey &key);
    int indexOfMark(const TPianoKey &key) const;

    static bool isWhiteKey(int key);
    int blackKeyOffset(int key) const;
    int whiteKeyCount() const;
    int whiteKeyIndex(int key) const;

    int whiteKeyPitch() const { return m_whiteKeyPitch; }
    int whiteKeyHeight() const { return m_whiteKeyHeight; }
    int blackKeyWidth() const { return m_blackKeyWidth; }
    int blackKeyHeight() const { return m_blackKeyHeight; }
    int keyGap() const { return m_keyGap; }
    const QFont &labelFont() const { return m_labelFont; }

signals:
    // A key went down (velocity above 0) or up (velocity 0).
    void pianoEvent(TNoteName noteName, int octave, int velocity);

protected:
    enum KeyImage { BlackPressed = 0, Black = 1, WhitePressed = 2, White = 3, KeyImageCount = 4 };

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    void setKeyRange(bool oneOctave);
    // Takes the key sizes from the display images.
    void setKeyImages(const QImage images[KeyImageCount]);
    void setKeyGap(int gap) { m_keyGap = gap; }
    void setLabelPixelSize(int size) { m_labelFont.setPixelSize(qMax(1, size)); }

private:
    void emitKey(const TPianoKey &key, int velocity);

    int m_highestKey = HighestKey;
    int m_lowestKey = LowestKey;
    QMap<int, TNoteName> m_noteSpelling;
    bool m_oneOctave = false;
    bool m_sticky = false;
    bool m_treatAsSharp = false;
    QImage m_images[KeyImageCount];
    int m_blackKeyWidth = 0;
    int m_blackKeyHeight = 0;
    int m_whiteKeyPitch = 0;
    int m_whiteKeyHeight = 0;
    int m_keyGap = 0;
    QFont m_labelFont;
    struct SameKey
    {
        bool operator()(const TPianoKey &a, const TPianoKey &b) const
        {
            return a.midiNote == b.midiNote;
        }
    };
    TMarkList<TPianoKey, SameKey> m_marks;
    // The key the button went down on, ended by the release wherever the
    // pointer is then; -1 while no key is pressed.
    TPianoKey m_pressedKey;
    TSoundingNotes m_soundingNotes;
};

#endif // DRILL_INSTRUMENTS_PIANOWIDGET_H
