/*
 * Downloads and uploads media items over HTTP and keeps them in two layers, a memory cache and one
 * file per item. fetch tries memory, then the file, then the server addresses in turn, and can
 * have a server confirm the file by its hash instead of sending the item again. store registers an
 * item through the cloud driver, uploads it and passes it to copyToCache. What is worth keeping
 * goes through remember, which records the hash that later reads of the file are checked against
 * and can mark the file as validated for this object's lifetime.
 */
#include "data/content/cloudcontentfilestore.h"

#include "cloud/httpibase.h"
#include "cloud/mediaserveruploadparams.h"
#include "core/base/taskresult.h"
#include "data/content/mediarequest.h"
#include "data/settings/programsettings.h"

#include <QFile>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSqlDriver>

#include <memory>

Q_LOGGING_CATEGORY(lcCloudContentFileStore, "content_file_store.cloud")

namespace {

constexpr int costUnitBytes = 1024;
constexpr qint64 cacheWritePiece = 16 * 1024 * 1024;
constexpr qint64 copyBlockSize = 16384;
constexpr int notModified = 304;

const QString itemSuffix = QStringLiteral(".item");
const QString itemPattern = QStringLiteral("*.item");
const QString uuidPlaceholder = QStringLiteral("%1");
const QByteArray gzipSuffix = QByteArrayLiteral("-gzip");

int costOf(const QByteArray &data)
{
    // Division rounds down: 2500 bytes cost 2, and an item below 1024 bytes costs nothing.
    return int(data.size() / costUnitBytes);
}

// The token may travel only encrypted or without leaving the machine.
bool mayCarryToken(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    return url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
}

// A file name inside a quoted header parameter: quotes and line breaks
// would end the parameter or the header.
QString headerParameter(const QString &text)
{
    QString safe = text;
    safe.replace(QLatin1Char('"'), QStringLiteral("%22"));
    safe.remove(QLatin1Char('\r'));
    safe.remove(QLatin1Char('\n'));
    return safe;
}

QHttpPart formPart(const QString &disposition)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
    return part;
}

} // namespace

TCloudContentFileStore::TCloudContentFileStore(QSqlDatabase *database, bool revalidate)
    : TContentFileStore(database),
      m_mediaDir(TProgramSettings::cacheDir() + QStringLiteral("/media")),
      m_revalidate(revalidate)
{
    // The limit is in kilobytes because costOf counts in kilobytes; the two units must change
    // together.
    m_itemCache.setMaxCost(CacheLimitKb);
    m_mediaDir.mkpath(QStringLiteral("."));
}

QString TCloudContentFileStore::cacheFilePath(const QUuid &uuid) const
{
    return m_mediaDir.filePath(uuid.toString(QUuid::WithBraces) + itemSuffix);
}

bool TCloudContentFileStore::isValidated(const QUuid &uuid) const
{
    return m_validatedItems.value(uuid, false);
}

void TCloudContentFileStore::remember(const QUuid &uuid, const QByteArray &data,
                                      const QString &hash, bool validated)
{
    // Callers pass true only when the cache file holds these very bytes: after a server confirmed
    // it or after a complete write.
    if (validated)
        m_validatedItems.insert(uuid, true);
    contentHashCache().insert(uuid, hash);
    // The cache owns the new copy and deletes it at once if it costs more than the limit: 40 MiB
    // costs 40960 against 32768. Such an item is served from its file instead.
    m_itemCache.insert(uuid, new QByteArray(data), costOf(data));
}

bool TCloudContentFileStore::readCacheFile(const QUuid &uuid, QByteArray &data,
                                           TTaskResult &result) const
{
    QFile file(cacheFilePath(uuid));
    // A missing file is an ordinary miss, so result gets no error.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    // Empty when no hash is recorded for the item; the length check then decides alone.
    const QString known = contentHashCache().value(uuid);
    // A copy of another length is damaged whatever hash is known: left by
    // an older build, a disk error or a copy by hand.
    if (file.error() == QFileDevice::NoError && hasStatedLength(uuid, data.size())
        && (known.isEmpty() || computeHash(data, result) == known))
        return true;
    // A copy that is not the item's bytes is no copy.
    qCWarning(lcCloudContentFileStore) << "Discarding the damaged cache file of" << uuid;
    file.close();
    file.remove();
    data.clear();
    return false;
}

QString TCloudContentFileStore::entityTagOfHeader(const QByteArray &header)
{
    QByteArray tag = header;
    // The quotes must go first, or the closing one would hide the suffix: "abc-gzip" in quotes
    // becomes abc-gzip and then abc.
    tag.replace('"', QByteArray());
    if (tag.endsWith(gzipSuffix))
        tag.chop(gzipSuffix.size());
    return QString::fromLatin1(tag);
}

bool TCloudContentFileStore::fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result)
{
    data.clear();
    if (const QByteArray *cached = m_itemCache.object(uuid)) {
        data = *cached;
        // The cached paths return the state of result as it came in, so callers must pass one that
        // holds no error.
        return result.isOk();
    }
    QString entityTag;
    if (readCacheFile(uuid, data, result)) {
        if (isValidated(uuid) || !m_revalidate) {
            m_itemCache.insert(uuid, new QByteArray(data), costOf(data));
            return result.isOk();
        }
        // data keeps the file's bytes while the server is asked. With no usable file the tag stays
        // empty and the request is unconditional.
        entityTag = computeHash(data, result);
    }
    const QStringList templates = TProgramSettings::instance()->mediaServerUrls;
    // Besides reporting the problem, this guarantees that the loop below runs at least once, so
    // reply is not null after it.
    if (templates.isEmpty())
        return result.setError(tr("No media servers are available to download the media item."),
                               TTaskResult::GeneralError, QString());

    QNetworkAccessManager network;
    // deleteLater leaves a finished reply alive until control is back in the event loop, as its
    // signals may still be in progress.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        nullptr, [](QNetworkReply *done) { done->deleteLater(); });
    // Each template is copied, since replace changes the string in place. The first address that
    // answers without an error ends the loop; after a failure the next one is tried.
    for (QString address : templates) {
        QNetworkRequest request = TMediaRequest::make(QUrl(address.replace(uuidPlaceholder,
                                                                           uuid.toString(QUuid::WithBraces))));
        if (!entityTag.isEmpty())
            request.setRawHeader(QByteArrayLiteral("If-None-Match"), entityTag.toLatin1());
        reply.reset(network.get(request));
        connect(reply.get(), &QNetworkReply::downloadProgress, this,
                &TContentFileStore::transferProgress);
        TMediaRequest::waitForFinished(reply.get());
        if (reply->error() == QNetworkReply::NoError)
            break;
        result.setError(QStringLiteral("Failed to download media"), TTaskResult::NetworkError,
                        reply->errorString());
    }
    if (reply->error() != QNetworkReply::NoError)
        return false;
    // Drops the errors left by servers that failed before this one answered.
    result.clear();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The reply to a confirmed tag has no body. data still holds the bytes read from the file, so
    // they go into memory and the file counts as validated from now on.
    if (!entityTag.isEmpty() && status == notModified) {
        remember(uuid, data, entityTag, true);
        return true;
    }
    data = reply->readAll();
    const QString bodyTag = computeHash(data, result);
    // A body whose hash differs from the server's tag still reaches the caller but is not kept, so
    // the next fetch asks a server again. When only the file write fails, the item is kept in
    // memory without the validated mark.
    if (result.isOk() && entityTagOfHeader(reply->rawHeader(QByteArrayLiteral("ETag"))) == bodyTag)
        remember(uuid, data, bodyTag, writeCacheFile(uuid, data));
    return result.isOk();
}

// The file appears under its name only when every byte has reached it, so
// a full disk or an ended process leaves no part of an item to trust.
bool TCloudContentFileStore::writeCacheFile(const QUuid &uuid, const QByteArray &data) const
{
    QSaveFile file(cacheFilePath(uuid));
    const auto failed = [&uuid](const QString &cause) {
        qCWarning(lcCloudContentFileStore) << "The cache file of" << uuid
                                           << "was not written:" << cause;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // 40 MiB go out as pieces of 16, 16 and 8 MiB. Empty data skips the loop and commits an empty
    // file.
    for (qint64 offset = 0; offset < data.size(); offset += cacheWritePiece) {
        const qint64 piece = qMin(cacheWritePiece, data.size() - offset);
        if (file.write(data.constData() + offset, piece) != piece) {
            // Cancelling replaces the write's error by its own.
            const QString cause = file.errorString();
            file.cancelWriting();
            return failed(cause);
        }
    }
    // commit gives the finished file its name; if that fails, the cause is logged and the result
    // is false.
    return file.commit() || failed(file.errorString());
}

// The device must be open and seekable, because it is read three times: for the checksum, for the
// upload and for the cache copy.
bool TCloudContentFileStore::store(QUuid &uuid, QIODevice *device, const QString &fileName,
                                   TTaskResult &result)
{
    auto *driver = qobject_cast<THttpIBase::Driver *>(database()->driver());
    if (!driver)
        return result.setError(tr("Media items can only be uploaded on a cloud connection."),
                               TTaskResult::GeneralError, QString());
    const QString checksum = computeHash(device, result);
    if (!result.isOk())
        return false;
    THttpIBase::MediaServerUploadParams params;
    if (!driver->requestMediaUpload(result, uuid, fileName, checksum, &params) || !result.isOk())
        return false;
    if (params.mediaItemUrl.isEmpty())
        return result.setError(tr("No media servers are available to upload the file."),
                               TTaskResult::GeneralError, QString());
    if (params.uuid.isNull())
        return result.setError(tr("The cloud service registered '%1' under no UUID.").arg(fileName),
                               TTaskResult::GeneralError, QString());
    const QUrl uploadUrl(params.mediaItemUrl);
    const QString failed = tr("Upload of '%1' failed").arg(fileName);
    // Checked before the form is built, so the token is not sent to a refused address.
    if (!mayCarryToken(uploadUrl))
        return result.setError(failed, TTaskResult::NetworkError,
                               tr("The upload address is neither encrypted nor on this machine."));

    // Hashing has moved the read position, and the upload must start at the first byte.
    device->seek(0);
    QNetworkAccessManager network;
    // The running upload reads from the form, so the form is declared before reply and is
    // destroyed after it.
    QHttpMultiPart form(QHttpMultiPart::FormDataType);
    QHttpPart auth = formPart(QStringLiteral("form-data; name=\"auth\""));
    auth.setBody(params.mediaItemToken.toUtf8());
    form.append(auth);
    QHttpPart file = formPart(QStringLiteral("form-data; name=\"file\"; filename=\"%1\"")
                                  .arg(headerParameter(fileName)));
    // The part streams from the device without owning it; the device must stay open until the
    // reply has finished.
    file.setBodyDevice(device);
    form.append(file);
    std::unique_ptr<QNetworkReply> reply(network.post(TMediaRequest::make(uploadUrl), &form));
    // Handed on from the event loop, not from within the reply's handling
    // of the bytes sent: a receiver that lets events run there (a progress
    // window repaints) stopped the upload after its first 16 kB block.
    connect(reply.get(), &QNetworkReply::uploadProgress, this,
            &TContentFileStore::transferProgress, Qt::QueuedConnection);
    TMediaRequest::waitForFinished(reply.get());
    if (reply->error() != QNetworkReply::NoError)
        return result.setError(failed, TTaskResult::NetworkError, reply->errorString());

    // Set before the cache copy, so the caller has the identifier even when copyToCache fails for
    // an item that is already on the server.
    uuid = params.uuid;
    return copyToCache(uuid, device, checksum, result);
}

bool TCloudContentFileStore::copyToCache(const QUuid &uuid, QIODevice *device,
                                         const QString &checksum, TTaskResult &result)
{
    device->seek(0);
    QByteArray copy;
    QByteArray block(int(copyBlockSize), Qt::Uninitialized);
    for (;;) {
        // 40000 bytes arrive as 16384, 16384 and 7232; the following read returns 0 and ends the
        // loop.
        const qint64 read = device->read(block.data(), copyBlockSize);
        if (read == 0)
            break;
        if (read < 0)
            return result.setError(tr("An error occurred copying the file to cache"),
                                   TTaskResult::GeneralError, device->errorString());
        copy.append(block.constData(), int(read));
    }
    // Bytes that changed since they were uploaded are not the item.
    if (computeHash(copy, result) != checksum)
        return result.isOk();
    remember(uuid, copy, checksum, writeCacheFile(uuid, copy));
    return true;
}

// The cache file and its validated mark stay, so a later fetch can still be served from disk, with
// the length as its only check until a hash is recorded again.
bool TCloudContentFileStore::evict(const QUuid &uuid)
{
    m_itemCache.remove(uuid);
    contentHashCache().remove(uuid);
    return true;
}

void TCloudContentFileStore::clearCaches()
{
    // As with evict, files and validated marks are untouched.
    m_itemCache.clear();
    contentHashCache().clear();
}

bool TCloudContentFileStore::hasUsableCopy(const QUuid &uuid) const
{
    QFile file(cacheFilePath(uuid));
    // Only the length is compared, which avoids reading the file. fetch also checks a known hash
    // and may still discard a copy accepted here.
    if (!file.open(QIODevice::ReadOnly) || !hasStatedLength(uuid, file.size()))
        return false;
    return isValidated(uuid) || !m_revalidate;
}

void TCloudContentFileStore::clearDiskCache()
{
    if (!m_mediaDir.exists())
        return;
    // The pattern spares other files in the folder. Items held in memory remain available to
    // fetch.
    const QStringList files = m_mediaDir.entryList({itemPattern}, QDir::Files);
    for (const QString &name : files)
        m_mediaDir.remove(name);
}
