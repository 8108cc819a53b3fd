#ifndef THEORY_TIMESIGOPTIONS_H
#define THEORY_TIMESIGOPTIONS_H

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

// The grouping numbers a syllabus enables, by time-signature code.
class TTimeSigOptions : public QMap<int, QList<int>>
{
    Q_DECLARE_TR_FUNCTIONS(TTimeSigOptions)

public:
    // Empty when the time signature has a grouping enabled (or is tsNone).
    QString validate(int code) const;
    // The first complaint over the codes 2/2 to cut common time, in order.
    QString validateAll() const;
};

#endif // THEORY_TIMESIGOPTIONS_H
