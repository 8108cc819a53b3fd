#ifndef THEORY_GROUPINGPAIR_H
#define THEORY_GROUPINGPAIR_H

#include <QMetaType>
#include <QObject>
#include <QString>

class TTimeSigItem;

// The beaming and beat grouping texts of one grouping of a time signature,
// as the drills receive them; both empty when there is no such grouping.
class TGroupingPair
{
    Q_GADGET
    Q_PROPERTY(QString beam MEMBER beam)
    Q_PROPERTY(QString beat MEMBER beat)

public:
    TGroupingPair() = default;
    TGroupingPair(const TTimeSigItem &item, int groupingNum);

    QString beam;
    QString beat;
};

Q_DECLARE_METATYPE(TGroupingPair)

#endif // THEORY_GROUPINGPAIR_H
