#ifndef TESTS_SUPPORT_SMFSUMMARY_H
#define TESTS_SUPPORT_SMFSUMMARY_H

#include <QString>

class TSMF;

// The events of a MIDI file in one line for comparisons:
// "type@tick:first data byte" of each ("7@0:60"), and "/track" when the
// track is not 1.
QString smfSummary(const TSMF &file);

#endif // TESTS_SUPPORT_SMFSUMMARY_H
