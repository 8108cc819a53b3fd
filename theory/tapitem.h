#ifndef THEORY_TAPITEM_H
#define THEORY_TAPITEM_H

#include "theory/tapenums.h"

#include <QMetaType>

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

Q_DECLARE_METATYPE(TTapItem)

#endif // THEORY_TAPITEM_H
