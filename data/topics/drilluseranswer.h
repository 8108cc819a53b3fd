#ifndef DATA_TOPICS_DRILLUSERANSWER_H
#define DATA_TOPICS_DRILLUSERANSWER_H

#include "data/topics/drill.h"
#include "theory/tapitem.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include <limits>

class TNotationScore;

// The student's answer to an exchange question (TDrill::UserAnswer): the
// chosen entries of up to two choice sets, a value, written notation and
// taps. Nothing chosen is -1; no value is the smallest int.
class TDrillUserAnswer
{
    Q_GADGET
    Q_PROPERTY(int choice MEMBER choice)
    Q_PROPERTY(int choice2 MEMBER choice2)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(QSharedPointer<TNotationScore> notation MEMBER notation)
    Q_PROPERTY(QList<TTapItem> tapping READ getTapping WRITE setTapping)

public:
    static constexpr int noChoice = -1;
    static constexpr int noValue = std::numeric_limits<int>::min();

    // Taps have no equality, so the list is written as it comes.
    QList<TTapItem> getTapping() const { return tapping; }
    void setTapping(const QList<TTapItem> &taps) { tapping = taps; }

    int choice = noChoice;
    int choice2 = noChoice;
    int value = noValue;
    QSharedPointer<TNotationScore> notation;
    QList<TTapItem> tapping;
};

Q_DECLARE_METATYPE(TDrill::UserAnswer)

#endif // DATA_TOPICS_DRILLUSERANSWER_H
