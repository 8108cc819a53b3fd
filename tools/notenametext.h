#ifndef NOTENAMETEXT_H
#define NOTENAMETEXT_H

// Note names as the build tools' sources write them: a letter A..G with an
// optional '#' or 'b', at the start of a text.

#include <QString>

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
    constexpr int semitonesPerOctave = 12;
    const int offset = noteNameOffset(text, used);
    return offset == INT_MIN ? -1 : (offset + semitonesPerOctave) % semitonesPerOctave;
}

#endif // NOTENAMETEXT_H
