#ifndef THEORY_CATALOGUES_GUITARSYMBOL_H
#define THEORY_CATALOGUES_GUITARSYMBOL_H

#include <QString>

#include <array>

class QSqlRecord;

// A chord shape for a six-string guitar in standard tuning: the chord's
// name and, per string, the tablature's code for what is played on it.
class TGuitarSymbol
{
public:
    static constexpr int StringCount = 6;
    // The string columns, high E first, the order the tablature takes them in.
    static const std::array<const char *, StringCount> stringColumns;

    // The shape in a C_GUITAR_SYMBOL row; NULL gives 0, an empty text or
    // false. A barre shape's display name carries the translated mark.
    static TGuitarSymbol fromRecord(const QSqlRecord &record);

    int GS_NUM = 0;
    QString CHORD;
    QString displayName;
    bool BARRE = false;
    // High E, B, G, D, A, low E.
    std::array<QString, StringCount> strings;
};

#endif // THEORY_CATALOGUES_GUITARSYMBOL_H
