#ifndef DATA_TOPICS_DRILLCHOICES_H
#define DATA_TOPICS_DRILLCHOICES_H

#include "data/topics/drill.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The answer choices of an exchange record (TDrill::Choices): their texts,
// how a grid of them fills, how many stay fixed, word wrap and a title.
class TDrillChoices
{
    Q_GADGET
    Q_PROPERTY(QStringList list MEMBER list)
    Q_PROPERTY(GridFillMethod fill MEMBER fill)
    Q_PROPERTY(int fixed MEMBER fixed)
    Q_PROPERTY(bool wordWrap MEMBER wordWrap)
    Q_PROPERTY(QString title MEMBER title)

public:
    enum GridFillMethod { DownThenAcross = 0, AcrossThenDown = 1 };
    Q_ENUM(GridFillMethod)

    bool operator==(const TDrillChoices &other) const;
    bool operator!=(const TDrillChoices &other) const { return !(*this == other); }

    QStringList list;
    GridFillMethod fill = DownThenAcross;
    int fixed = 0;
    bool wordWrap = false;
    QString title;
};

Q_DECLARE_METATYPE(TDrill::Choices)
Q_DECLARE_METATYPE(QSharedPointer<TDrill::Choices>)

#endif // DATA_TOPICS_DRILLCHOICES_H
