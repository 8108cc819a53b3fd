#ifndef EDITORS_SELECTORS_SELECTNOTEWIDGET_H
#define EDITORS_SELECTORS_SELECTNOTEWIDGET_H

#include "theory/cleftype.h"
#include "theory/pitch.h"
#include "theory/startnoterange.h"

#include <QColor>
#include <QGroupBox>

class QComboBox;
class QSpinBox;

// A group box in which the user picks one note by name and octave, checked
// against a start-note range: the range dialogs pick a range's ends and its
// starting note with it and colour the chosen note by their checks. The note
// shown is the range's starting note; with none the name stays blank.
class TSelectNoteWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool autoColor READ autoColor WRITE setAutoColor)

public:
    // The lowest and highest octave offered; octave 5 holds middle C.
    static constexpr int lowestOctave = 1;
    static constexpr int highestOctave = 9;

    explicit TSelectNoteWidget(QWidget *parent = nullptr);

    // Adopts the range for later checks and shows its starting note. ctNone
    // chooses treble or bass from the range.
    void setStartNoteRange(const TStartNoteRange &range, TClefTypeClass::Type clef);
    // Replace one end of the adopted range; a change recolours.
    void setRangeBottom(const TPitch &bottom);
    void setRangeTop(const TPitch &top);

    // The note shown, nnNone when there is none; kept as the range's
    // starting note.
    TPitch selectedNote();
    // Keeps the note shown as the starting note and checks it.
    QString checkStartNote();

    void setNoteColour(const QColor &colour);
    QColor noteColour() const { return m_noteColour; }
    TClefTypeClass::Type clef() const { return m_clef; }
    const TStartNoteRange &range() const { return m_range; }

    bool autoColor() const { return m_autoColor; }
    // Stores the flag, then recolours.
    void setAutoColor(bool on);

    QComboBox *noteNames() const { return m_noteNames; }
    QSpinBox *octaves() const { return m_octaves; }

signals:
    // The note after the user changed it (nnNone when there is none).
    void noteClicked(TNoteName noteName, int octave);

private:
    void showNote(const TPitch &pitch);
    void recolour();
    void userChanged();

    TStartNoteRange m_range;
    QComboBox *m_noteNames;
    QSpinBox *m_octaves;
    QColor m_noteColour = Qt::black;
    TClefTypeClass::Type m_clef = TClefTypeClass::ctTreble;
    bool m_autoColor = false;
    bool m_showing = false;
};

#endif // EDITORS_SELECTORS_SELECTNOTEWIDGET_H
