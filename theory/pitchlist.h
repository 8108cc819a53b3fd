#ifndef THEORY_PITCHLIST_H
#define THEORY_PITCHLIST_H

#include "theory/pitch.h"

#include <QList>
#include <QMetaType>

// A list of pitches under its own meta-type name, so that signals can carry
// it by that name.
class TPitchList : public QList<TPitch>
{
public:
    using QList<TPitch>::QList;
    TPitchList() = default;
    TPitchList(const QList<TPitch> &pitches) : QList<TPitch>(pitches) {}
};

Q_DECLARE_METATYPE(TPitchList)
Q_DECLARE_METATYPE(const TPitchList *)

#endif // THEORY_PITCHLIST_H
