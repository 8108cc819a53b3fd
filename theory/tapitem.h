#ifndef THEORY_TAPITEM_H
#define THEORY_TAPITEM_H

#include "theory/tapenums.h"

#include <QColor>
#include <QMetaType>
#include <QString>

// One tap, expected by a rhythm or made by the student, with its
// classification and the place where it is drawn. Times are in ticks,
// 1024 to a whole note, from the start of the rhythm to tap.
class TTapItem
{
    Q_GADGET
    Q_PROPERTY(int time MEMBER time)
    Q_PROPERTY(TTapEnums::TTapKey key MEMBER key)
    Q_PROPERTY(bool question MEMBER question)
    Q_PROPERTY(TTapEnums::TTapResult result MEMBER result)
    Q_PROPERTY(int drawBarIndex MEMBER drawBarIndex)
    Q_PROPERTY(int drawBarOffset MEMBER drawBarOffset)

public:
    // The full name of the result.
    QString resultName() const;
    // The skin colour of the result.
    QColor colour() const;

    int time = 0;
    TTapEnums::TTapKey key = TTapEnums::tkLeft;
    bool question = false;
    TTapEnums::TTapResult result = TTapEnums::Tap_Unknown;
    int drawBarIndex = 0;
    int drawBarOffset = 0;
};

// Tap order: by time; at equal time an expected tap before a recorded one;
// then the left key before the right. Sort with std::stable_sort.
bool operator<(const TTapItem &a, const TTapItem &b);

// The translated name of a result (a TTapEnums::TTapResult); the short names
// serve tallies that count correct, missing and extra items of a comparison
// that is not tapping. Empty outside the results.
QString tapResultName(int result, bool shortNames);

// The result colours are skin colours, which live above the theory types:
// the user-interface layer installs their look-up (an index 0-6 to its
// colour). While none is installed every colour is invalid.
using TTapColourLookup = QColor (*)(int index);
void installTapColourLookup(TTapColourLookup lookup);

Q_DECLARE_METATYPE(TTapItem)

#endif // THEORY_TAPITEM_H
