#ifndef ADMIN_LIBRARY_MEDIAFETCHPROGRESS_H
#define ADMIN_LIBRARY_MEDIAFETCHPROGRESS_H

#include "student/longrunningtask.h"

class QWidget;

// While it lives, the shared progress window shows "Fetching media" over
// the parent (after a short delay) with the content store's transfer
// progress: the library editors' bracket around reading an item's bytes.
class TMediaFetchProgress
{
    Q_DISABLE_COPY(TMediaFetchProgress)

public:
    explicit TMediaFetchProgress(QWidget *parent);

private:
    TLongRunningTask m_task;
};

#endif // ADMIN_LIBRARY_MEDIAFETCHPROGRESS_H
