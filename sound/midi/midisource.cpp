/*
 * Reads a whole MIDI file into smf at open() and leaves it there for the player, so reading frames
 * and rewinding have nothing to do. The positions held by the base class trim the events, and the
 * duration and start event come from the same read. intInfo() answers from the loaded file, so it
 * needs a successful open() first.
 */
#include "sound/midi/midisource.h"

#include "core/base/taskresult.h"

TMidiSource::TMidiSource(QIODevice *device, QObject *parent)
    : TMediaSource(device, parent)
{
}

bool TMidiSource::open(TTaskResult &result)
{
    QIODevice *in = device;
    if (!in || (!in->isOpen() && !in->open(QIODevice::ReadOnly)))
        return result.setError(tr("Unable to open midi source for reading."),
                               TTaskResult::GeneralError, QString());
    durationMsValue = 0;
    startEventIndex = 0;
    const QString error = smf.read(in, TSMF::AllBars);
    if (!error.isEmpty())
        return result.setError(error, TTaskResult::GeneralError, QString());
    if (startPos > 0 || endPos > 0)
        startEventIndex = smf.trimMs(startPos, endPos);
    durationMsValue = smf.durationMs();
    // The start is taken off only where it lies inside the file: a length of 10000 ms with a start
    // at 2000 gives 8000, while a start at or past the end leaves the length unchanged.
    if (startPos > 0 && startPos < durationMsValue)
        durationMsValue -= startPos;
    result.clear();
    return true;
}

bool TMidiSource::readFrame(TTaskResult &result)
{
    Q_UNUSED(result)
    return true;
}

bool TMidiSource::rewind(TTaskResult &result)
{
    Q_UNUSED(result)
    return true;
}

bool TMidiSource::intInfo(int item, int &value) const
{
    TMediaSource::intInfo(item, value);
    const TKey &key = smf.key();
    switch (item) {
    case InfoTonality:
        value = key.keyTonality;
        return true;
    case InfoKeySignature:
        // The sign tells the kind: three sharps give 3, three flats -3.
        value = key.keySignature.sharps ? key.keySignature.accidentals
                                        : -key.keySignature.accidentals;
        return true;
    case InfoTempo:
        value = smf.tempo();
        return true;
    case InfoTimeSignature:
        value = smf.timeSig();
        return true;
    default:
        return false;
    }
}
