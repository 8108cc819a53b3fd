#ifndef DRILL_GENERICLEVEL_H
#define DRILL_GENERICLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/topics/topiclevel.h"

// The level of a topic made of library questions: no columns of its own,
// always valid; what it asks is its list of library questions.
class TGenericLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TGenericLevel() = default;

    QString check() override;

    // The answer controllers the level allows.
    TLevelControllers controllers;
};

#endif // DRILL_GENERICLEVEL_H
