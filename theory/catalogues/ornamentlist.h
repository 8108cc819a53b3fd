#ifndef THEORY_CATALOGUES_ORNAMENTLIST_H
#define THEORY_CATALOGUES_ORNAMENTLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/ornament.h"

#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// The ornament catalogue, read-only, sorted by question text.
class TOrnamentList : public TOwnedPointerList<TOrnament>
{
public:
    using TOwnedPointerList<TOrnament>::TOwnedPointerList;

    // Empties the catalogue and reads C_ORNAMENT; false with the error when
    // the statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    void retranslate();
    void sortByQuestion();

    TOrnament *findOrnament(int number) const;
    TOrnament *findByType(int type) const;
    QList<int> ornamentNumbers() const;
    // Each fills out, which does not own them: with the ornaments of those
    // numbers, with the others of a group, or with those outside a group.
    void ornamentsByNumbers(TOrnamentList &out, const QList<int> &numbers) const;
    void othersInGroup(TOrnamentList &out, int group, int number) const;
    void outsideGroup(TOrnamentList &out, int group) const;
};

// The process-wide catalogue; empty until the start-up data load fills it.
TOrnamentList &ornamentList();

#endif // THEORY_CATALOGUES_ORNAMENTLIST_H
