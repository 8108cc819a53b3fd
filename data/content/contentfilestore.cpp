/*
 * Provides what all media stores share: the pointer to the current store, two process-wide caches,
 * SHA-256 hashing and fetching in batches. The batch and hash checks rest on the virtual fetch, so
 * they work with any variant. A hash is computed at most when the cache lacks it, and then answers
 * later checks without a fetch.
 */
#include "data/content/contentfilestore.h"

#include "core/base/taskresult.h"

#include <QBuffer>
#include <QList>

#include <openssl/evp.h>

#include <memory>

Q_LOGGING_CATEGORY(lcContentFileStore, "content_file_store")

namespace {

constexpr qint64 hashBlockSize = 16384;
constexpr qint64 lengthUnitBytes = 1024;
constexpr double wholePercent = 100.0;

TContentFileStore *currentStore = nullptr;

} // namespace

TContentFileStore::TContentFileStore(QSqlDatabase *database)
    : m_database(database)
{
}

TContentFileStore::~TContentFileStore() = default;

QHash<QUuid, QString> &TContentFileStore::contentHashCache()
{
    static QHash<QUuid, QString> cache;
    return cache;
}

QHash<QUuid, int> &TContentFileStore::contentLengthCache()
{
    static QHash<QUuid, int> cache;
    return cache;
}

// The length is rounded up to whole kilobytes and may differ by one. With 3 stated, 4096 bytes
// round to 4 and pass, while 4097 round to 5 and fail.
bool TContentFileStore::hasStatedLength(const QUuid &uuid, qint64 bytes)
{
    const int statedKb = contentLengthCache().value(uuid, 0);
    if (statedKb <= 0)
        return true;
    const qint64 roundedUpKb = (bytes + lengthUnitBytes - 1) / lengthUnitBytes;
    return qAbs(roundedUpKb - statedKb) <= 1;
}

bool TContentFileStore::fetchExisting(const QUuid &uuid, QByteArray &data, TTaskResult &result)
{
    if (fetch(uuid, data, result))
        return true;
    // An error set by fetch itself is kept; only an item that is absent without an error gets this
    // message.
    if (result.isOk())
        result.setError(tr("The media item is not in the content store."),
                        TTaskResult::NetworkError, uuid.toString());
    return false;
}

bool TContentFileStore::fetchBatch(const QSet<QUuid> &first, const QSet<QUuid> &second,
                                   TTaskResult &result)
{
    const QList<QUuid> items = (first + second).values();
    const int count = items.count();
    int index = 0;
    // The lambda refers to the local index, so the connection must be cut before the method
    // returns. With 4 items, index 1 and 512 of 1024 bytes received, it reports int(1.5 * 25),
    // which is 37.
    const QMetaObject::Connection link = connect(
        this, &TContentFileStore::transferProgress, this,
        [this, &index, count](qlonglong received, qlonglong total) {
            const int done = int(received);
            const int size = int(total);
            const float fraction = size > 0 ? float(done) / float(size) : 0.0F;
            emit batchTransferProgress(int((index + fraction) * (wholePercent / count)));
        });
    QByteArray scratch;
    for (index = 0; index < count; ++index) {
        // Moves the batch percentage to the start of this item, even if fetch then reports no
        // progress.
        emit transferProgress(0, 0);
        if (!fetchExisting(items.at(index), scratch, result))
            break;
    }
    disconnect(link);
    return result.isOk();
}

bool TContentFileStore::contentHash(const QUuid &uuid, const QString &hash)
{
    QHash<QUuid, QString> &cache = contentHashCache();
    const auto known = cache.constFind(uuid);
    if (known != cache.constEnd())
        return hash == known.value();
    // Errors stay in this local result; the caller just gets false.
    TTaskResult fresh;
    QByteArray data;
    if (!fetch(uuid, data, fresh))
        return false;
    // The fetch may have put the hash into the cache itself, in which case it is not computed
    // again.
    if (!cache.contains(uuid)) {
        const QString computed = computeHash(data, fresh);
        if (fresh.isOk())
            cache.insert(uuid, computed);
    }
    return cache.contains(uuid) && hash == cache.value(uuid);
}

QString TContentFileStore::computeHash(QIODevice *device, TTaskResult &result)
{
    if (!device->isOpen())
        device->open(QIODevice::ReadOnly);
    // A device that was already partly read is hashed from its first byte.
    device->seek(0);
    // The crypto library uses the processor's hashing instructions where it
    // has them, several times as fast as the toolkit's own code.
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> hash(EVP_MD_CTX_new(),
                                                                   EVP_MD_CTX_free);
    EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr);
    QByteArray block(int(hashBlockSize), Qt::Uninitialized);
    while (result.isOk()) {
        const qint64 read = device->read(block.data(), hashBlockSize);
        if (read == 0)
            break;
        if (read < 0) {
            result.setError(tr("An error occurred reading file"), TTaskResult::GeneralError,
                            device->errorString());
            break;
        }
        EVP_DigestUpdate(hash.get(), block.constData(), size_t(read));
    }
    // The buffer has room for the longest digest and is cut to the length written: 32 bytes for
    // SHA-256, so 64 characters of text.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    EVP_DigestFinal_ex(hash.get(), reinterpret_cast<unsigned char *>(digest.data()), &length);
    digest.truncate(int(length));
    return QString::fromLatin1(digest.toHex());
}

QString TContentFileStore::computeHash(const QByteArray &data, TTaskResult &result)
{
    QBuffer buffer;
    buffer.setData(data);
    return computeHash(&buffer, result);
}

TContentFileStore *contentFileStore()
{
    return currentStore;
}

void setContentFileStore(TContentFileStore *store)
{
    currentStore = store;
}
