#ifndef DRILL_KIT_NOTATIONCONTROLLER_H
#define DRILL_KIT_NOTATIONCONTROLLER_H

#include <QList>
#include <QObject>
#include <QPointer>

class TChoProButtons;
class TJazChoProButtons;
class TNotation;
class TNotationBarChord;

// Links the chord-symbol slots of a notation with the palette the student
// answers them from: a slot selected in the notation shows its chord in the
// palette, a chord chosen in the palette goes into the selected slot and the
// selection moves on to the next slot that may be answered. Figured symbols
// come from the figured palette, jazz symbols from the jazz palette.
class TNotationController : public QObject
{
    Q_OBJECT

public:
    TNotationController(TNotation *notation, QObject *parent);

    void setFiguredPalette(TChoProButtons *palette);
    void setJazzPalette(TJazChoProButtons *palette);

    // No slots and none selected.
    void clear();
    // Makes the notation's answer slots of one kind (the first one given with
    // showFirst) and selects the first that may be answered.
    void setupBarChords(bool jazz, bool showFirst);
    // Selects the next slot after the current one that may be answered; past
    // the last, none.
    void selectNextBarChord();

    bool isJazz() const { return m_jazz; }
    const QList<TNotationBarChord *> &barChords() const { return m_barChords; }
    // -1 when no slot is selected.
    int currentIndex() const { return m_currentIndex; }
    TNotationBarChord *currentBarChord() const;

private slots:
    void notation_BarChordSelected(int barIndex, TNotationBarChord *barChord);
    void figuredPalette_chordClicked(int chordNum);
    void jazzPalette_detailsChanged();

private:
    // A slot whose symbol is given shows an answer widget that is switched off.
    static bool isGiven(const TNotationBarChord *barChord);
    void clearPalette();

    TNotation *const m_notation;
    QPointer<TChoProButtons> m_figuredPalette;
    QPointer<TJazChoProButtons> m_jazzPalette;
    bool m_jazz = false;
    // Owned by the notation's bars.
    QList<TNotationBarChord *> m_barChords;
    int m_currentIndex = 0;
    // Set while the controller itself shows a chord in a palette, whose own
    // signals are then not the student's.
    bool m_busy = false;
};

#endif // DRILL_KIT_NOTATIONCONTROLLER_H
