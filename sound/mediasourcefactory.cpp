#include "sound/mediasourcefactory.h"

#include "core/base/taskresult.h"
#include "core/base/xmlhelpers.h"
#include "sound/media/pcmsource.h"
#include "sound/midi/midisource.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextCodec>

namespace {

constexpr int HeaderSize = 20;

NotationSourceMaker g_notationSourceMaker = nullptr;

TMediaSource *notationSource(QIODevice *device, QObject *parent)
{
    return g_notationSourceMaker ? g_notationSourceMaker(device, parent) : nullptr;
}

bool isXmlScore(QIODevice *device, const QByteArray &header, qint64 start)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(header, QTextCodec::codecForName("ISO-8859-1"));
    if (!codec->toUnicode(header).contains(QLatin1String("<?xml")))
        return false;
    const QString root = xmlRootName(device, nullptr);
    device->seek(start);
    return root == QLatin1String("notation") || root == QLatin1String("score-partwise");
}

} // namespace

void installNotationSourceMaker(NotationSourceMaker maker)
{
    g_notationSourceMaker = maker;
}

TMediaSource *createMediaSource(TTaskResult &result, QIODevice *device, QObject *parent)
{
    const qint64 start = device->pos();
    const QByteArray header = device->read(HeaderSize);
    device->seek(start);

    if (TPcmSource *pcm = TPcmSource::create(device, parent, false))
        return pcm;
    TMediaSource *source = nullptr;
    if (header.startsWith("KSML") || header.startsWith(QByteArray("PK\x03\x04", 4)))
        source = notationSource(device, parent);
    else if (header.startsWith("MThd"))
        source = new TMidiSource(device, parent);
    if (source)
        return source;
    device->seek(start);
    if (TPcmSource *pcm = TPcmSource::create(device, parent, true))
        return pcm;
    device->seek(start);
    if (isXmlScore(device, header, start)) {
        if (TMediaSource *notation = notationSource(device, parent))
            return notation;
    }
    device->seek(start);
    result.setError(QCoreApplication::translate("TAudioSystem", "Unknown sound data starting with %1.")
                        .arg(QString::fromLatin1(header.toHex())),
                    TTaskResult::GeneralError, QString());
    return nullptr;
}
