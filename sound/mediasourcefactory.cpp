#include "sound/mediasourcefactory.h"

#include "core/base/taskresult.h"
#include "core/base/xmlhelpers.h"
#include "sound/media/pcmsource.h"
#include "sound/media/sndfilesource.h"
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

// The source of a recognised PCM format, or the system decoder's when the
// program's own reader refuses the data and that decoder opens it. The
// own reader is tried by opening its source and stands again at the start
// of the data afterwards; when the system decoder refuses the data too,
// the own reader's source stays, to say why on its own opening.
TPcmSource *recognisedPcmSource(TPcmSource *own, QIODevice *device, QObject *parent, qint64 start)
{
    if (qobject_cast<TSndfileSource *>(own))
        return own;
    TTaskResult ownResult;
    const bool opened = own->open(ownResult);
    device->seek(start);
    if (opened)
        return own;
    TPcmSource *decoded = TPcmSource::create(device, parent, true);
    if (!decoded) {
        device->seek(start);
        return own;
    }
    delete own;
    return decoded;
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
        return recognisedPcmSource(pcm, device, parent, start);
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
