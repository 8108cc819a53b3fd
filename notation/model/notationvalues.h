#ifndef NOTATION_MODEL_NOTATIONVALUES_H
#define NOTATION_MODEL_NOTATIONVALUES_H

#include "theory/musicconstants.h"

#include <QColor>
#include <QList>
#include <QString>

// Value parsers of the notation element readers; on failure the target is
// left as it was.

// The content-text context of names and texts read from notation
// documents ("notation_xml").
constexpr int notationXmlContentContext = 73;

// Ranges of the notation elements' attributes.
constexpr int notationMaxClefShift = 2;
constexpr int notationMaxStaffLines = 5;
constexpr int notationMaxKeyCount = 7;
// Ranges of the integers that feed the layout's arithmetic, wide enough for
// every document the program writes.
constexpr int notationMinZoom = 1;
constexpr int notationMaxZoom = 1000;
// Margins, minimum extents and widths, offsets, in pixels either way.
constexpr int notationMaxPixels = 10000;
// Irregular lengths and offsets in a bar: up to four whole notes.
constexpr int notationMaxBarTicks = 4 * Music::NotationTicksPerWhole;
constexpr int notationMaxChordRow = 9;
// How much one document may hold, checked as it is read and before the
// parts are padded to the bars: far above any lesson page, question or score
// the program writes, and low enough that a small hostile file (a compressed
// blob expands a thousandfold) cannot make the model fill gigabytes.
constexpr int notationMaxParts = 64;
constexpr int notationMaxBars = 1000;
constexpr int notationMaxMeasures = 16000;
constexpr int notationMaxEvents = 50000;
// How much one measure may hold: its layout grows with its events, and a
// few bytes of empty voices or labels would otherwise fill the model. A
// bar of 128th notes in four voices holds 512 events; a chord of every key
// of a piano 88 notes.
constexpr int notationMaxMeasureEvents = 1024;
constexpr int notationMaxMeasureVoices = 16;
constexpr int notationMaxMeasureLabels = 64;
constexpr int notationMaxEventNotes = 128;
// A voice's music string; one measure's voice needs a few hundred characters.
// The writer writes a longer voice event by event.
constexpr int notationMaxMusicStringLength = 16 * 1024;
// The stem-direction attributes of parts and measures, one per voice.
constexpr int notationStemDirectionVoices = 4;

// "voice-n-stem-dir" for voice n (1..4).
QString stemDirectionAttribute(int n);
// The voice (1..4) of a stem-direction attribute, 0 for any other name.
int stemDirectionAttributeVoice(const QString &name);

// True exactly for "yes".
bool isYes(const QString &text);
// Whatever QColor takes: #rgb forms, SVG names, transparent.
bool parseColour(const QString &text, QColor &colour);
// Appends the blank-separated colours of an "event-colors" value; at the
// first it cannot read, returns false with its index in badIndex.
bool parseColourList(const QString &text, QList<QColor> &colours, int &badIndex);
// A decimal integer in min..max; min == max accepts any value.
bool parseInt(const QString &text, int &out, int min, int max);

#endif // NOTATION_MODEL_NOTATIONVALUES_H
