#ifndef DATA_TOPICS_DRILLNULLFEEDBACK_H
#define DATA_TOPICS_DRILLNULLFEEDBACK_H

#include <QObject>

// The answer to an exchange question that shows nothing
// (TDrill::NullFeedback); it never allows a retry.
class TDrillNullFeedback
{
    Q_GADGET
    Q_PROPERTY(bool mayRetry READ mayRetry CONSTANT)

public:
    bool mayRetry() const { return false; }
};

#endif // DATA_TOPICS_DRILLNULLFEEDBACK_H
