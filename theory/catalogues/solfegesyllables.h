#ifndef THEORY_CATALOGUES_SOLFEGESYLLABLES_H
#define THEORY_CATALOGUES_SOLFEGESYLLABLES_H

#include <QString>

// The syllables a drill names scale degrees with: a fixed-do set and a
// movable-do set, each of seven degrees in three forms (natural, raised,
// lowered), and the do style that picks the active set. Copied by value.
class TSolfegeSyllables
{
public:
    enum Set { FixedSet = 0, MovableSet = 1, SetCount = 2 };
    enum Form { NaturalForm = 0, RaisedForm = 1, LoweredForm = 2, FormCount = 3 };
    static const int DegreeCount = 7;

    // Both sets hold the default syllables; the do style is fixed do.
    TSolfegeSyllables();

    void setDefaultSyllables();
    // The 21 texts of the set are equal in both objects.
    bool sameSyllables(const TSolfegeSyllables &other, int set) const;
    bool isMovable() const { return doStyle != 0; }
    // Degree 1..7 and form 0..2 of the active set; the caller keeps them in
    // range.
    QString syllable(int degree, int form) const;

    // [set][degree - 1][form]
    QString syllables[SetCount][DegreeCount][FormCount];
    // 0 fixed do; 1 do on a given degree of the key; 2 do on the tonic of a
    // major key, on the third degree of any other key.
    int doStyle = 0;
};

#endif // THEORY_CATALOGUES_SOLFEGESYLLABLES_H
