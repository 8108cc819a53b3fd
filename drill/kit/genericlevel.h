#ifndef DRILL_KIT_GENERICLEVEL_H
#define DRILL_KIT_GENERICLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/topics/topiclevel.h"

// The level of a topic made of library questions: no columns of its own,
// always valid; what it asks is its list of library questions. Its answer
// controllers are its one detail row; a level starts from their defaults.
class TGenericLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TGenericLevel() = default;

    QString check() override;
    // The controllers' L_CONTROLLER row.
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // The answer controllers the level allows.
    TLevelControllers controllers;
};

#endif // DRILL_KIT_GENERICLEVEL_H
