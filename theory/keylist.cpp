/*
 * Builds, filters, searches and sorts plain lists of keys, and draws a random key from one. The
 * functions hold no state of their own and work on the list the caller passes in. The random draw
 * uses the tonality filter first, then picks from what is left.
 */
#include "theory/keylist.h"

#include "core/base/random.h"

#include <algorithm>

void appendKey(QList<TKey> &keys, TTonalityClass::Type tonality, int accidentals, bool sharps)
{
    keys.append(TKey(tonality, accidentals, sharps));
}

void clearKeyList(QList<TKey> &keys)
{
    keys.clear();
}

int countKeysOfTonality(const QList<TKey> &keys, TTonalityClass::Type tonality)
{
    return int(std::count_if(keys.cbegin(), keys.cend(),
                             [tonality](const TKey &key) { return key.keyTonality == tonality; }));
}

void keysOfTonality(const QList<TKey> &keys, TTonalityClass::Type tonality, QList<TKey> &out)
{
    // Clearing comes first, so out must be a different list from keys, or the source would be
    // emptied before it is read.
    out.clear();
    for (const TKey &key : keys) {
        if (key.keyTonality == tonality)
            out.append(key);
    }
}

void removeKeysOfTonality(QList<TKey> &keys, TTonalityClass::Type tonality)
{
    // Runs from the back because a removal shifts later entries down; the indexes still to visit
    // stay right.
    for (int i = keys.size() - 1; i >= 0; --i) {
        if (keys.at(i).keyTonality == tonality)
            keys.removeAt(i);
    }
}

int indexOfKeySignature(const QList<TKey> &keys, int signedCount)
{
    for (int i = 0; i < keys.size(); ++i) {
        const TKeySignature &signature = keys.at(i).keySignature;
        // A count of 0 matches an empty signature whatever its sharps flag. Otherwise the sign
        // picks the side: -3 finds three flats. Tonality plays no part.
        if (signedCount == 0 ? signature.accidentals == 0
                             : signature.signedAccidentals() == signedCount
                                   && signature.accidentals > 0)
            return i;
    }
    return -1;
}

void sortKeys(QList<TKey> &keys)
{
    std::stable_sort(keys.begin(), keys.end(), [](const TKey &a, const TKey &b) {
        if (a.keyTonality != b.keyTonality)
            return a.keyTonality < b.keyTonality;
        if (a.keySignature.accidentals != b.keySignature.accidentals)
            return a.keySignature.accidentals < b.keySignature.accidentals;
        // With equal counts flats come first, so two flats stand before two sharps.
        return !a.keySignature.sharps && b.keySignature.sharps;
    });
}

TKey randomKeyFromList(const QList<TKey> &keys, TTonalityClass::Type tonality)
{
    QList<TKey> selection;
    if (tonality == TTonalityClass::tonNone)
        selection = keys;
    else
        keysOfTonality(keys, tonality, selection);
    // An empty selection has no valid index, so it answers a key of tonality tonNone before any
    // draw.
    if (selection.isEmpty())
        return TKey(TTonalityClass::tonNone, 0, false);
    return selection.at(randomInt(selection.size()));
}
