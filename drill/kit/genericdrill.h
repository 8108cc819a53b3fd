#ifndef DRILL_KIT_GENERICDRILL_H
#define DRILL_KIT_GENERICDRILL_H

#include "data/topics/drill.h"

// The drill of a topic made of library questions: it adds nothing to the
// drill base, whose library-question engine poses every question.
class TGenericDrill : public TDrill
{
    Q_OBJECT

public:
    TGenericDrill(TRegisteredTopic *topic, QObject *parent);
};

#endif // DRILL_KIT_GENERICDRILL_H
