#ifndef DATA_TOPICS_SYLLABUSCHORDSYMBOLMAPS_H
#define DATA_TOPICS_SYLLABUSCHORDSYMBOLMAPS_H

#include "theory/catalogues/chordcatalogue.h"

class TSyllabusList;

// The chord-symbol maps of the syllabi's drill options, in list order: the
// chord catalogue's save enables in them the symbols it adds.
TChordSymbolMaps syllabusChordSymbolMaps(const TSyllabusList &syllabi);

#endif // DATA_TOPICS_SYLLABUSCHORDSYMBOLMAPS_H
