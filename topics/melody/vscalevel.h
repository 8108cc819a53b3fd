#ifndef TOPICS_MELODY_VSCALEVEL_H
#define TOPICS_MELODY_VSCALEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/levels/levelscale.h"
#include "data/topics/topiclevel.h"

// The settings of one scale-recognition level (level tables V_SCA and
// V_JAZSCA alike): the scales asked (L_SCALE) and the directions they are
// played in, a random or fixed starting note, and the answer controllers
// on which the scale may be played back (L_CONTROLLER). The range is not
// stored: a random start lies in the student's voice range.
class TVScaLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // A student names the scale among others, so a level lists two or more.
    static constexpr int minimumScales = 2;

    TVScaLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The fixed starting note, then the directions.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    // The scales, then the controllers; the first failure is the result.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    TLevelControllers controllers;
    TLevelScale scales;
};

#endif // TOPICS_MELODY_VSCALEVEL_H
