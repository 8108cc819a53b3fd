#ifndef CHORDTEXT_H
#define CHORDTEXT_H

// Note names and chord symbols as the build tools' sources write them: a
// note name is a letter A..G with an optional '#' or 'b', a chord symbol a
// note name (the root) and a quality: none (major), m, 7, m7, maj7, 6, m6,
// dim, dim7 or m7b5.

#include "theory/musicconstants.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <climits>

// The semitones of the name above the C of its octave (-1 for Cb, 12 for
// B#); used counts the characters read. INT_MIN when the text starts with
// no note name.
inline int noteNameOffset(const QString &text, int &used)
{
    static const QString letters = QStringLiteral("C.D.EF.G.A.B");
    used = 0;
    if (text.isEmpty() || text.at(0) == QLatin1Char('.') || letters.indexOf(text.at(0)) < 0)
        return INT_MIN;
    const int letter = int(letters.indexOf(text.at(0)));
    used = 1;
    if (text.size() > 1 && (text.at(1) == QLatin1Char('#') || text.at(1) == QLatin1Char('b'))) {
        used = 2;
        return letter + (text.at(1) == QLatin1Char('#') ? 1 : -1);
    }
    return letter;
}

// The pitch class 0..11 of the name; -1 for none.
inline int noteNamePitchClass(const QString &text, int &used)
{
    const int offset = noteNameOffset(text, used);
    return offset == INT_MIN ? -1 : (offset + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
}

// The root's pitch class and the chord's intervals above it, from root
// to top; false for a text that is not a chord symbol.
inline bool parseChordText(const QString &text, int &root, QVector<int> &intervals)
{
    static const QMap<QString, QVector<int>> qualities{
        {QString(), {0, 4, 7}},                   {QStringLiteral("m"), {0, 3, 7}},
        {QStringLiteral("7"), {0, 4, 7, 10}},     {QStringLiteral("m7"), {0, 3, 7, 10}},
        {QStringLiteral("maj7"), {0, 4, 7, 11}},  {QStringLiteral("6"), {0, 4, 7, 9}},
        {QStringLiteral("m6"), {0, 3, 7, 9}},     {QStringLiteral("dim"), {0, 3, 6}},
        {QStringLiteral("dim7"), {0, 3, 6, 9}},   {QStringLiteral("m7b5"), {0, 3, 6, 10}}};
    int used = 0;
    const int pitchClass = noteNamePitchClass(text, used);
    const auto quality = qualities.constFind(text.mid(used));
    if (pitchClass < 0 || quality == qualities.constEnd())
        return false;
    root = pitchClass;
    intervals = *quality;
    return true;
}

#endif // CHORDTEXT_H
