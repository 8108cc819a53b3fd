#ifndef THEORY_CATALOGUES_JAZZPROGRESSIONLIST_H
#define THEORY_CATALOGUES_JAZZPROGRESSIONLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/jazzprogression.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TTaskResult;

// Jazz progressions; the process-wide list owns them.
class TJazzProgressionList : public TOwnedPointerList<TJazzProgression>
{
public:
    explicit TJazzProgressionList(bool owns = true) : TOwnedPointerList<TJazzProgression>(owns) {}

    // Names compare ignoring case; null or -1 when none matches.
    TJazzProgression *findProgression(const QString &name) const;
    int indexOfProgression(const QString &name) const;
    int maxSymbolLength() const;
};

// The recorded progressions, filled after the chord catalogue, whose chords
// they point at.
extern TJazzProgressionList jazzProgressions;

// Empties the list and reads every progression with its chords; those with
// a chord missing from the catalogue or without a root degree are dropped.
bool loadJazzProgressions(TJazzProgressionList &list, TTaskResult &result,
                          const QSqlDatabase &database);
// The selects loadJazzProgressions runs, in its order, for a connection to
// read them ahead in one request.
QStringList jazzProgressionStatements();

#endif // THEORY_CATALOGUES_JAZZPROGRESSIONLIST_H
