#ifndef NOTATION_MODEL_NOTATIONHIGHLIGHTCOMPARE_H
#define NOTATION_MODEL_NOTATIONHIGHLIGHTCOMPARE_H

// Options in and tallies out of comparing which events or notes of two
// parts are highlighted.
struct TNotationHighlightCompare
{
    bool compareNotes = false;
    bool markDifferences = false;
    int expected = 0;
    int extra = 0;
    int missed = 0;
    // The parts differ in measures, columns, events or notes.
    bool structureMismatch = false;

    // False, so that a comparison can return it at once.
    bool setStructureMismatch()
    {
        structureMismatch = true;
        return false;
    }
};

#endif // NOTATION_MODEL_NOTATIONHIGHLIGHTCOMPARE_H
