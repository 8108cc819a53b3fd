#ifndef TOPICS_MELODY_VSCASINLEVEL_H
#define TOPICS_MELODY_VSCASINLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/levels/levelscale.h"
#include "data/topics/topiclevel.h"

// The settings of one scale-singing level (level tables V_SCASIN and
// V_JAZSCASIN alike): the scales sung (L_SCALE) and their directions, the
// note range (the singer's voice or a custom range) with a random or fixed
// starting note, and the controllers on which the scale's notes are shown
// while the student sings (L_CONTROLLER).
class TVScaSinLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TVScaSinLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The range and fixed starting note, then the directions.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    // The scales, then the controllers; the first failure is the result.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    TLevelControllers controllers;
    TLevelScale scales;
};

#endif // TOPICS_MELODY_VSCASINLEVEL_H
