#ifndef THEORY_CATALOGUES_SCALELIST_H
#define THEORY_CATALOGUES_SCALELIST_H

#include "data/db/datarecordlist.h"
#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/scale.h"

#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// Scales: the process-wide catalogue owns them, sorted by shown name; the
// lists built from catalogue scales (a level's scales, a chord's related
// scales) do not own theirs.
class TScaleList : public TDataRecordList<TScale>
{
public:
    explicit TScaleList(bool owns = true) : TDataRecordList<TScale>(owns) {}

    // The process-wide catalogue, created empty on first use.
    static TScaleList *instance();

    // Empties the list and reads C_SCALE; false with the error when the
    // statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    // The select load runs, for a connection to read it ahead with others.
    static QString loadStatement();
    // Built-in names and descriptions in the interface language, then sorted.
    void retranslate();

    // The first scale with that number; null when none.
    TScale *findScale(int number) const;
    // The first other scale, not marked deleted, with the same shown name
    // (case-insensitive) as the scale at position; -1 when none.
    int duplicateNameIndex(int position) const;
    // By shown name, ignoring case.
    void sort();
    using TDataRecordList<TScale>::sort;
    QList<int> scaleNumbers() const;
    // Empties the list, makes it borrow its scales and fills it with the
    // catalogue's scales of those numbers, in their order; numbers the
    // catalogue lacks add nothing.
    void assignByNumbers(const QList<int> &numbers);
    // How many scales of this list have a number no scale of other has.
    int countMissingFrom(const TOwnedPointerList<TScale> &other) const;
    // A fresh key for a new scale; -1 with the error when none can be drawn.
    int newScaleNumber(TTaskResult &result, const QSqlDatabase &database) const;
};

#endif // THEORY_CATALOGUES_SCALELIST_H
