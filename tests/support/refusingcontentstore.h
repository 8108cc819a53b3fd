#ifndef TESTS_SUPPORT_REFUSINGCONTENTSTORE_H
#define TESTS_SUPPORT_REFUSINGCONTENTSTORE_H

#include "support/memorycontentstore.h"

// A content store in memory whose every write fails with "No room for
// media.", as a full disk or a lost network would; reads are answered from
// its items. Installed as the process-wide store while it lives.
class RefusingContentStore : public MemoryContentStore
{
    Q_OBJECT

public:
    bool store(QUuid &uuid, QIODevice *device, const QString &fileName,
               TTaskResult &result) override;
    // The writes refused so far.
    int refused = 0;
};

#endif // TESTS_SUPPORT_REFUSINGCONTENTSTORE_H
