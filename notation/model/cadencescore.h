#ifndef NOTATION_MODEL_CADENCESCORE_H
#define NOTATION_MODEL_CADENCESCORE_H

class TNotationScore;
class TSMF;

// The track of a cadence's third part, whose chords follow the chord
// emphasis of the sound settings.
constexpr int cadenceChordTrack = 3;

// Readies a recorded cadence read into score for showing and playing: the
// score without part names, the lower of two parts in two voices with
// shared rests merged, midi rebuilt from all parts with the chord emphasis;
// a piano cadence then shows its lower part in one voice, while the file
// keeps playing both. The cadence drills and the play buttons of lesson
// pages share it.
void prepareCadenceScore(TSMF &midi, TNotationScore &score, bool isPiano);

#endif // NOTATION_MODEL_CADENCESCORE_H
