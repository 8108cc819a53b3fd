/*
 * Gives the task base its defaulted destructor and a retranslate() that does nothing.
 */
#include "drill/runners/task.h"

TTask::~TTask() = default;

void TTask::retranslate() {}
