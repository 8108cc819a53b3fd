/*
 * Gives tasks a retranslate that does nothing unless a subclass overrides it.
 */
#include "drill/form/task.h"

TTask::~TTask() = default;

void TTask::retranslate() {}
