#ifndef THEORY_CATALOGUES_SOLFEGESYLLABLES_H
#define THEORY_CATALOGUES_SOLFEGESYLLABLES_H

#include "theory/notename.h"

#include <QSqlDatabase>
#include <QString>

class TKey;
class TPitch;
class TScaDeg;

// The syllables a drill names scale degrees with: a fixed-do set and a
// movable-do set, each of seven degrees in three forms (natural, raised,
// lowered), and the do style that picks the active set. It also knows where
// "do" sits for the question at hand and so which note each degree and form
// stands for. Copied by value, every member with it.
class TSolfegeSyllables
{
public:
    enum Set { FixedSet = 0, MovableSet = 1, SetCount = 2 };
    enum Form { NaturalForm = 0, RaisedForm = 1, LoweredForm = 2, FormCount = 3 };
    static const int DegreeCount = 7;
    // The do styles: do is always C; do on a given degree of the key; do on
    // the tonic of a major key and on the third degree of any other key.
    enum DoStyle { FixedDo = 0, DoOnDegree = 1, DoOnMajorTonic = 2 };

    // Both sets hold the default syllables; no note is computed yet.
    TSolfegeSyllables();

    void setDefaultSyllables();
    // The 21 texts of the set are equal in both objects.
    bool sameSyllables(const TSolfegeSyllables &other, int set) const;
    // The set the do style uses: the fixed set for fixed do, else the
    // movable set.
    int syllableSet() const { return isMovable() ? MovableSet : FixedSet; }
    bool isMovable() const { return doStyle != FixedDo; }
    // Degree 1..7 and form 0..2 of the active set; the caller keeps them in
    // range.
    QString syllable(int degree, int form) const;
    // The active set's text of the first cell, degree 1 to 7 and within a
    // degree natural, raised, lowered, whose note is that name; empty when
    // none is. Enharmonic spellings differ.
    QString syllableForNote(TNoteName noteName) const;

    // Places "do" for a question in the key starting at start: the do style
    // chooses the note, the lowest "do" lies at or below the start, and a
    // descending question drops octaveDrop octaves more. Then computes the
    // notes.
    void setKey(const TKey &key, const TPitch &start, bool ascending, int octaveDrop,
                int extraOctaves, const TScaDeg &degree);
    // The same with the note of "do" given; fixed do still puts it on C.
    void setDo(TNoteName note, const TPitch &start, bool ascending, int octaveDrop,
               int extraOctaves);
    // Every cell's note above doNote.
    void computeNotes();
    // Stores in cell (cellDegree, form) the note at the interval of
    // (intervalDegree, form) above doNote; no note where that interval has
    // none.
    void computeNote(int intervalDegree, int cellDegree, int form);

    static int formAccidental(int form);
    // The longest syllable the drill-options table takes; asked of the schema
    // once it answers.
    static int syllableMaxLength(const QSqlDatabase &database);

    TNoteName doNote = TNoteNameClass::nnC;
    // The octave of the lowest "do" shown; octave 5 holds middle C.
    int doOctave = 5;
    int octaveCount = 3;
    // [set][degree - 1][form]
    QString syllables[SetCount][DegreeCount][FormCount];
    // [degree - 1][form]
    TNoteName notes[DegreeCount][FormCount];
    int doStyle = FixedDo;
    // Set by the views while syllables label the notes.
    bool labelsShown = false;
    // The syllables of one chord are joined on one line.
    bool labelsOnOneLine = false;
    // On one line, the lowest note's syllable comes first.
    bool labelsLowestFirst = false;
    bool keyboardOption = true;
    // A key of the solfege keyboard toggles instead of sounding while held.
    bool latchingKeys = false;
    // The direction last given to setKey or setDo.
    bool ascending = false;
    // How the screen devices show the solfege ladder for the question: the
    // window visible, its keys taking clicks, and clicks toggling keys.
    bool windowShown = false;
    bool inputEnabled = true;
    bool sticky = false;

private:
    void placeDo(TNoteName candidate, const TPitch &start, bool ascendingQuestion, int octaveDrop,
                 int extraOctaves);
};

#endif // THEORY_CATALOGUES_SOLFEGESYLLABLES_H
