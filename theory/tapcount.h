#ifndef THEORY_TAPCOUNT_H
#define THEORY_TAPCOUNT_H

#include "theory/tapenums.h"

#include <QMetaType>
#include <QString>

// One line of the legend under a tapped rhythm: a result kind and its text.
class TTapCount
{
    Q_GADGET
    Q_PROPERTY(TTapEnums::TTapResult result MEMBER result)
    Q_PROPERTY(QString text MEMBER text)

public:
    TTapEnums::TTapResult result = TTapEnums::Tap_Unknown;
    QString text;
};

Q_DECLARE_METATYPE(TTapCount)

#endif // THEORY_TAPCOUNT_H
