#ifndef TESTS_SUPPORT_MEMORYCONTENTSTORE_H
#define TESTS_SUPPORT_MEMORYCONTENTSTORE_H

#include "data/content/contentfilestore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QUuid>

// A content store holding its items in memory, installed as the
// process-wide store while it lives; it lists every fetch it answers.
class MemoryContentStore : public TContentFileStore
{
    Q_OBJECT

public:
    MemoryContentStore();
    ~MemoryContentStore() override;

    // The item's new UUID.
    QUuid add(const QByteArray &data);

    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override;
    bool store(QUuid &uuid, QIODevice *device, const QString &fileName,
               TTaskResult &result) override;
    bool evict(const QUuid &uuid) override;
    void clearCaches() override;

    QHash<QUuid, QByteArray> items;
    QList<QUuid> fetched;
};

#endif // TESTS_SUPPORT_MEMORYCONTENTSTORE_H
