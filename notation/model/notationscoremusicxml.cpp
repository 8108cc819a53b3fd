// The score's MusicXML reading and writing.

#include "notation/io/musicmxlreader.h"
#include "notation/io/musicxmlreader.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/model/notationscore.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

QString TNotationScore::readMusicXml(QIODevice *device, const TKey &key)
{
    // The target key is set before read(), the call that fills this score. The reader's text is
    // returned unchanged, so a problem met while reading reaches the caller as a message.
    TMusicXmlReader reader(device);
    reader.targetKey = key;
    return reader.read(this);
}

QString TNotationScore::readCompressedMusicXml(QIODevice *device, const TKey &key)
{
    TMusicMxlReader reader(device);
    reader.targetKey = key;
    return reader.read(this);
}

QString TNotationScore::readMusicXmlData(const QByteArray &data, const TKey &key)
{
    QByteArray bytes = data;
    // QBuffer works on the array it is given a pointer to and takes no copy, so bytes has to
    // outlive it; both last until the nested read has returned.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return tr("Unable to open XML blob");
    return readMusicXml(&buffer, key);
}

QString TNotationScore::readCompressedMusicXmlData(const QByteArray &data, const TKey &key)
{
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    return readCompressedMusicXml(&buffer, key);
}

QString TNotationScore::readMusicXmlFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Unable to open XML file %1").arg(path);
    return readMusicXml(&file, TKey(TTonalityClass::tonNone, TKeySignature()));
}

QString TNotationScore::loadCompressedMusicXmlFile(const QString &path, const TKey &key)
{
    QFile file(path);
    return readCompressedMusicXml(&file, key);
}

QString TNotationScore::saveMusicXmlFile(const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // up to then leaves an existing file at path as it was. An empty string means success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("Unable to write the MusicXML file %1: %2").arg(path, file.errorString());
    TMusicXmlWriter writer(&file);
    writer.write(this);
    if (!file.commit())
        return tr("Unable to write the MusicXML file %1: %2").arg(path, file.errorString());
    return QString();
}
