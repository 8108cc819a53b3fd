#ifndef DATA_TOPICS_DRILLDUMMYASSESSOR_H
#define DATA_TOPICS_DRILLDUMMYASSESSOR_H

#include "data/topics/drillassessor.h"

// An assessor that marks nothing: every assessment fails with a general
// error. Its text is translated as the assessor base's.
class TDrillDummyAssessor : public TDrillAssessor
{
public:
    TDrillDummyAssessor() = default;

    bool assess(const TDrill::UserAnswer &answer, TDrill::Feedback &feedback,
                TTaskResult &result) override;
};

#endif // DATA_TOPICS_DRILLDUMMYASSESSOR_H
