// The score's MusicXML reading and writing.

#include "notation/io/musicmxlreader.h"
#include "notation/io/musicxmlreader.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/layout/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

QString TNotationScore::readMusicXml(QIODevice *device, const TKey &key)
{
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

QString TNotationScore::readCompressedMusicXmlFile(const QString &path, const TKey &key)
{
    QFile file(path);
    return readCompressedMusicXml(&file, key);
}

QString TNotationScore::writeMusicXmlFile(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("Unable to write the MusicXML file %1: %2").arg(path, file.errorString());
    TMusicXmlWriter writer(&file);
    writer.write(this);
    if (!file.commit())
        return tr("Unable to write the MusicXML file %1: %2").arg(path, file.errorString());
    return QString();
}

void TNotationScore::finishMusicXmlLoad()
{
    int measures = 0;
    for (int p = 0; p < partCount(); ++p)
        measures = qMax(measures, part(p)->measureCount());
    while (barCount() < measures)
        insertBar(-1);
    for (int p = 0; p < partCount(); ++p) {
        while (part(p)->measureCount() < barCount())
            part(p)->insertMeasure(-1);
    }
    linkMeasuresToBars();
    if (barCount() > 0) {
        TNotationBar *first = barAt(0);
        defaultBeamGrouping = first->beamGrouping;
        defaultBeatGrouping = first->beatGrouping;
        defaultTimeSignature = first->timeSig;
        if (first->irregularLength > 0) {
            for (int p = 0; p < partCount(); ++p) {
                TNotationMeasure *measure = part(p)->measureAt(0);
                if (measure->timeSigCopyBar)
                    measure->copyTimeSignature(*first);
                if (measure->voiceCount() == 0)
                    measure->voice(0)->fillWithRests(first->irregularLength, 1);
            }
            anacrusisLength = first->irregularLength;
            const TNotationBar *last = lastBar();
            const int full = barTicks(first->timeSigOr(TTimeSigClass::ts44));
            anacrusisCompensating = barCount() > 1 && last->timeSig == first->timeSig
                && last->irregularLength == full - anacrusisLength;
        }
    }
    if (partCount() > 0) {
        defaultClef = part(0)->clefType;
        defaultClefShift = part(0)->clefShift;
        defaultKeySignature.count = part(0)->keyCount;
        defaultKeySignature.type = part(0)->keyType;
    }
    if (keyTonality == TTonalityClass::tonNone)
        keyTonality = TTonalityClass::tonMajor;
    updateView();
}
