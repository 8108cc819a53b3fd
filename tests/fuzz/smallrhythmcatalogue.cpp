/*
 * Appends a fragment for each row of a small table to the shared rhythm fragment list, and leaves
 * that list alone when it already holds something, so repeated calls add no duplicates.
 */
#include "smallrhythmcatalogue.h"

#include "theory/generators/rhythm/rhythmfragment.h"

#include <QList>
#include <QPair>
#include <QString>

void fillSmallRhythmCatalogue()
{
    if (!rhythmFragments().isEmpty())
        return;
    const QList<QPair<int, QString>> rows{{kCrotchetFragment, QStringLiteral("C")},
                                          {kTripletFragment, QStringLiteral("TTT")}};
    for (const auto &row : rows) {
        auto *fragment = new TRhythmFragment;
        fragment->rhythmNum = row.first;
        fragment->lengths.fill(1);
        fragment->setRhythm(row.second);
        rhythmFragments().append(fragment);
    }
}
