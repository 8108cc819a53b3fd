#ifndef TESTS_SUPPORT_STYLEPATTERNS_H
#define TESTS_SUPPORT_STYLEPATTERNS_H

#include <QByteArray>
#include <QList>
#include <QString>

class SeedDatabase;
class TSMF;

// Small stand-ins for the rhythm style recordings of a seed copy: each
// pattern is one 4/4 bar of crotchets on a key that tells its style
// (stylePatternKey), written by the program's MIDI writer.
int stylePatternKey(int style);
QByteArray stylePatternFile(int style);
// The style whose key the file's first note-on plays; -1 without notes.
int patternStyleOf(const TSMF &file);
// Replaces the seed's recordings in C_RHYTHMSTYLE with count patterns of
// each style, named "<style>-<n>.mid" with n from 1; empty on success, else
// the failure.
QString replaceStylePatterns(const SeedDatabase &seed, const QList<int> &styles, int count);

#endif // TESTS_SUPPORT_STYLEPATTERNS_H
