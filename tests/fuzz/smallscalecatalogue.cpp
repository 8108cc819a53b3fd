/*
 * Appends a handful of scales to the shared TScaleList and sorts it, once a process through a
 * function-local static.
 */
#include "smallscalecatalogue.h"

#include "theory/catalogues/scalelist.h"
#include "theory/tonality.h"

namespace {

void addScale(TScaleList &catalogue, int number, const char *name, const char *notes,
              int solfegeDegree, int tonality)
{
    auto *scale = new TScale;
    scale->SCALE_NUM = number;
    scale->name = QString::fromLatin1(name);
    scale->NOTES_MP = QString::fromLatin1(notes);
    scale->SOLFEGE_BASE_DEGREE = solfegeDegree;
    scale->TONALITY = tonality;
    catalogue.append(scale);
}

bool fill()
{
    using T = TTonalityClass;
    TScaleList &catalogue = *TScaleList::instance();
    addScale(catalogue, 1, "Major", "CDEFGAB>C", 1, T::tonMajor);
    // The number after the notes is the degree that do falls on: 3 puts it on E flat here, the
    // tonic of the relative major.
    addScale(catalogue, 2, "Natural Minor", "CDE-FGA-B->C", 3, T::tonMinor);
    addScale(catalogue, TScale::MelodicMinorNumber, "Melodic Minor", "<AB>CDEF#G#A", 3,
             T::tonMelodicMinor);
    addScale(catalogue, 4, "Harmonic Minor", "CDE-FGA-B>C", 3, T::tonHarmonicMinor);
    addScale(catalogue, 6, "Dorian", "CDE-FGAB->C", 7, T::tonDorian);
    addScale(catalogue, 19, "Chromatic", "CC#DD#EFF#GG#AA#B>C", 1, T::tonMajor);
    addScale(catalogue, 40, "Long", "CC#DD#EFF#GG#AA#B>CC#", 1, T::tonMajor);
    // Sorted after the last append, so the order of the rows above does not matter.
    catalogue.sort();
    return true;
}

} // namespace

bool fillSmallScaleCatalogue()
{
    static const bool filled = fill();
    return filled;
}
