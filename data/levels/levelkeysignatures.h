#ifndef DATA_LEVELS_LEVELKEYSIGNATURES_H
#define DATA_LEVELS_LEVELKEYSIGNATURES_H

#include "theory/key.h"

#include <QList>

#include <array>

class TSqlQuery;

// The key signatures a level's questions may be set in, by number of sharps
// or flats, and whether the key signature is shown: seventeen bool columns
// of the level row. The signature without accidentals may be chosen on
// either side; both mean the same one. A new one shows the key signature
// and selects only the signature without accidentals.
class TLevelKeySignatures
{
public:
    static constexpr int maxAccidentals = 7;
    using Selection = std::array<bool, maxAccidentals + 1>;

    TLevelKeySignatures() = default;

    void readColumns(const TSqlQuery &query);
    void bindColumns(TSqlQuery &query) const;

    // The number of different key signatures selected.
    int count() const;
    // One key of the tonality per selected key signature: the one without
    // accidentals first, then by number of accidentals, sharps before flats.
    QList<TKey> keys(TTonalityClass::Type tonality) const;
    // A selected key signature; without accidentals always on the sharps
    // side, and so when nothing is selected.
    TKeySignature randomKeySignature() const;

    bool showKeySignature = true;
    // By number of accidentals.
    Selection sharps{{true}};
    Selection flats{{true}};
};

#endif // DATA_LEVELS_LEVELKEYSIGNATURES_H
