#ifndef TESTS_SUPPORT_SAMPLELEVEL_H
#define TESTS_SUPPORT_SAMPLELEVEL_H

#include "data/topics/topiclevel.h"

class TTopicLevelBatch;

// A level that keeps the range ends of its level-table row, when the table
// has them: an end that is no note is its range's parse error, and a level
// with a bottom note but no top note is invalid. It remembers the batch its details came from.
class SampleLevel : public TTopicLevel
{
    Q_OBJECT

public:
    SampleLevel() = default;

    QString check() override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;

    QString rangeStart;
    QString rangeFinish;
    const TTopicLevelBatch *readFrom = nullptr;
};

#endif // TESTS_SUPPORT_SAMPLELEVEL_H
