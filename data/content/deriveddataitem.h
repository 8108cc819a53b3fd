#ifndef DATA_CONTENT_DERIVEDDATAITEM_H
#define DATA_CONTENT_DERIVEDDATAITEM_H

#include <QString>
#include <QUuid>

class QIODevice;
class QXmlStreamReader;
class QXmlStreamWriter;
class TTaskResult;

// Data computed from a media item at some cost (a waveform envelope), kept
// in the derived-data cache as one XML file per item and kind together with
// the UUID and the hash of the bytes it was derived from. Each kind writes
// and reads its own content element.
class TDerivedDataItem
{
public:
    TDerivedDataItem() = default;
    explicit TDerivedDataItem(const QString &contentUuid);
    TDerivedDataItem(const TDerivedDataItem &) = default;
    TDerivedDataItem &operator=(const TDerivedDataItem &) = default;
    virtual ~TDerivedDataItem();

    virtual bool writeContent(QXmlStreamWriter &writer, TTaskResult &result) = 0;
    virtual bool readContent(QXmlStreamReader &reader, TTaskResult &result) = 0;

    void setContentUuid(const QString &uuid) { originalContentUuid = uuid; }
    void setContentUuid(const QUuid &uuid);
    void setContentHash(const QString &hash) { originalContentHash = hash; }

    // The whole cache document.
    bool writeXml(QIODevice *device, TTaskResult &result);
    bool readXml(QIODevice *device, TTaskResult &result);
    bool writeHeader(QXmlStreamWriter &writer, TTaskResult &result);
    bool readHeader(QXmlStreamReader &reader, TTaskResult &result);

    // Names the cache file with typeLabel.
    QString originalContentUuid;
    // SHA-256 text of the bytes the data was derived from.
    QString originalContentHash;
    // The item holds data read from the cache in the form asked for.
    bool loaded = false;
    // The kind, also the cache file's suffix.
    QString typeLabel;
};

#endif // DATA_CONTENT_DERIVEDDATAITEM_H
