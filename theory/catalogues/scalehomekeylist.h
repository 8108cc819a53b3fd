#ifndef THEORY_CATALOGUES_SCALEHOMEKEYLIST_H
#define THEORY_CATALOGUES_SCALEHOMEKEYLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/scalehomekey.h"

#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// The home keys of the scales, by source scale and degree. Every record
// points at two scales of the catalogue, so the list is loaded again after
// each load of the catalogue.
class TScaleHomeKeyList : public TOwnedPointerList<TScaleHomeKey>
{
public:
    explicit TScaleHomeKeyList(bool owns = true) : TOwnedPointerList<TScaleHomeKey>(owns) {}

    // The process-wide list, created empty on first use.
    static TScaleHomeKeyList *instance();

    // Empties the list and reads c_scale_homekeys; a row naming a scale the
    // catalogue lacks is logged and left out. False with the error when the
    // statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    // The first record of the scale with that number; null when none.
    TScaleHomeKey *findHomeKey(int scaleNumber) const;
    QList<int> scaleNumbers() const;
    // Empties out, makes it a non-owning list and fills it with the first
    // record of each number's scale, in the order of numbers.
    void homeKeysByNumbers(TOwnedPointerList<TScaleHomeKey> &out, const QList<int> &numbers) const;
};

#endif // THEORY_CATALOGUES_SCALEHOMEKEYLIST_H
