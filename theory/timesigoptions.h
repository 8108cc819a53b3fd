#ifndef THEORY_TIMESIGOPTIONS_H
#define THEORY_TIMESIGOPTIONS_H

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

// The check of a grouping map (time-signature code -> enabled grouping
// numbers): every time signature must keep a grouping the drills can use.
class TTimeSigOptions
{
    Q_DECLARE_TR_FUNCTIONS(TTimeSigOptions)

public:
    // Empty when the time signature has a grouping enabled (or is tsNone).
    static QString checkTimeSig(const QMap<int, QList<int>> &groupings, int code);
    // The first complaint over the codes 2/2 to cut common time, in order.
    static QString checkAll(const QMap<int, QList<int>> &groupings);
};

#endif // THEORY_TIMESIGOPTIONS_H
