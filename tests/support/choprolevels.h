#ifndef TESTS_SUPPORT_CHOPROLEVELS_H
#define TESTS_SUPPORT_CHOPROLEVELS_H

#include <QString>

class TChoProLevel;

// Small chord-progression and part-dictation levels the tests set up in
// place of a seeded one.
namespace ChoProLevels {

// The Neapolitan sixths of major and minor, each the other's equivalent.
constexpr int neapolitanMajor = 61;
constexpr int neapolitanMinor = 58;

// The enter, show and hide flags of the five elements, bass first, one
// letter each: E enter, S show, H hide, B enter and hide, R show and hide.
void setElementModes(TChoProLevel &level, const QString &modes);
// Four bars of 4/4 in C major or A minor ending with V-I: on I, IV and V,
// or for the advanced topics on the key's Neapolitan sixth.
void setPlainHarmony(TChoProLevel &level, int tonality);

} // namespace ChoProLevels

#endif // TESTS_SUPPORT_CHOPROLEVELS_H
