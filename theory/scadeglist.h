#ifndef THEORY_SCADEGLIST_H
#define THEORY_SCADEGLIST_H

#include "theory/scadeg.h"

#include <QList>

// A list of scale-degree pointers that deletes its items when it owns them.
// A copy shares the pointers and never owns them.
class TScaDegList : public QList<TScaDeg *>
{
public:
    TScaDegList() = default;
    TScaDegList(const TScaDegList &other) : QList<TScaDeg *>(other) {}
    TScaDegList &operator=(const TScaDegList &other);
    ~TScaDegList();

    void clear();
    QString text() const;

    bool owns = false;
};

#endif // THEORY_SCADEGLIST_H
