/*
 * Gathers pointers into the drill options of each syllabus; they dangle once a syllabus is
 * deleted.
 */
#include "data/topics/syllabuschordsymbolmaps.h"

#include "data/topics/syllabuslist.h"

TChordSymbolMaps syllabusChordSymbolMaps(const TSyllabusList &syllabi)
{
    TChordSymbolMaps maps;
    for (TSyllabus *syllabus : syllabi)
        maps.append(&syllabus->drillOptions.chordSymbolsEnabled);
    return maps;
}
