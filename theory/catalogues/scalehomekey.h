#ifndef THEORY_CATALOGUES_SCALEHOMEKEY_H
#define THEORY_CATALOGUES_SCALEHOMEKEY_H

class TScale;

// A scale and the scale it is drawn from, as a mode is drawn from the scale
// on one of whose degrees it starts. Both point into the scale catalogue.
struct TScaleHomeKey
{
    TScale *scale = nullptr;
    TScale *sourceScale = nullptr;
    // The degree of the source scale the scale starts on; 1 is its first note.
    int degree = 0;
    // Semitones from the source scale's first note up to the scale's.
    int transpose = 0;
};

#endif // THEORY_CATALOGUES_SCALEHOMEKEY_H
