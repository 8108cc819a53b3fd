#ifndef TESTS_SUPPORT_HARMONYLEVEL_H
#define TESTS_SUPPORT_HARMONYLEVEL_H

#include "data/levels/levelharmony.h"
#include "data/topics/topiclevel.h"

// A level of a harmony topic holding nothing but the harmony part, which
// takes the level's topic number for every operation.
class HarmonyLevel : public TTopicLevel
{
    Q_OBJECT

public:
    explicit HarmonyLevel(int topic = 0);

    QString check() override;
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    TLevelHarmony part;
};

#endif // TESTS_SUPPORT_HARMONYLEVEL_H
