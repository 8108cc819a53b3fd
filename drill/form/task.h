#ifndef DRILL_FORM_TASK_H
#define DRILL_FORM_TASK_H

#include "core/base/taskresult.h"

// A unit of work that leaves the outcome of its last operation in its
// result. The runners show what is visible in them again through
// retranslate after a change of the interface language.
class TTask
{
public:
    TTask() = default;
    TTask(const TTask &) = delete;
    TTask &operator=(const TTask &) = delete;
    virtual ~TTask();

    virtual void retranslate();

    TTaskResult taskResult;
};

#endif // DRILL_FORM_TASK_H
