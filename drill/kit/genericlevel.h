#ifndef DRILL_KIT_GENERICLEVEL_H
#define DRILL_KIT_GENERICLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/topics/topiclevel.h"

// The level of a topic made of library questions: no columns of its own,
// always valid; what it asks is its list of library questions. Its answer
// controllers are its one detail row, read back with the level so that a
// save keeps the teacher's choice; a level without a row starts from the
// defaults.
class TGenericLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TGenericLevel() = default;

    QString check() override;
    // The controllers' L_CONTROLLER row, when the batch fetched the table.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    // The controllers' L_CONTROLLER row.
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // The answer controllers the level allows.
    TLevelControllers controllers;
};

#endif // DRILL_KIT_GENERICLEVEL_H
