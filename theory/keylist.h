/*
 * Declares free functions that change the caller's list in place or answer a count, an index or a
 * key from it. A search without a match answers -1, and a draw from nothing answers a key without
 * tonality.
 */
#ifndef THEORY_KEYLIST_H
#define THEORY_KEYLIST_H

#include "theory/key.h"

#include <QList>

// Helpers for the lists of keys that levels and selectors keep.
void appendKey(QList<TKey> &keys, TTonalityClass::Type tonality, int accidentals, bool sharps);
void clearKeyList(QList<TKey> &keys);
int countKeysOfTonality(const QList<TKey> &keys, TTonalityClass::Type tonality);
void keysOfTonality(const QList<TKey> &keys, TTonalityClass::Type tonality, QList<TKey> &out);
void removeKeysOfTonality(QList<TKey> &keys, TTonalityClass::Type tonality);
int indexOfKeySignature(const QList<TKey> &keys, int signedCount);
void sortKeys(QList<TKey> &keys);
TKey randomKeyFromList(const QList<TKey> &keys, TTonalityClass::Type tonality);

#endif // THEORY_KEYLIST_H
