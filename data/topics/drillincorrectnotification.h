#ifndef DATA_TOPICS_DRILLINCORRECTNOTIFICATION_H
#define DATA_TOPICS_DRILLINCORRECTNOTIFICATION_H

#include <QObject>

// The answer to an exchange question that may be tried again
// (TDrill::IncorrectNotification): whether it was right; a retry is always
// allowed.
class TDrillIncorrectNotification
{
    Q_GADGET
    Q_PROPERTY(bool correct MEMBER correct)
    Q_PROPERTY(bool mayRetry READ mayRetry CONSTANT)

public:
    bool mayRetry() const { return true; }

    bool correct = false;
};

#endif // DATA_TOPICS_DRILLINCORRECTNOTIFICATION_H
