/*
 * Loads a notation document through a temporary score and keeps what later calls need: the bar
 * count, the compressed blob and the parts as MIDI tracks. At application start it registers a
 * maker function, through which this kind of source is created for a device. Opening has to come
 * before encoding, because encode writes the blob that open stored and fails when there is none.
 */
#include "notation/notationsource.h"

#include "core/base/taskresult.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "sound/mediasourcefactory.h"
#include "theory/notes/midiplayscore.h"

#include <QCoreApplication>

namespace {

TMediaSource *makeNotationSource(QIODevice *device, QObject *parent)
{
    return new TNotationSource(device, parent);
}

void installNotationSources()
{
    installNotationSourceMaker(makeNotationSource);
}

// The defaults of the song before the score fills it: C major, no
// accidentals, tempo 90, 4/4, no pickup.
constexpr int songTempo = 90;

} // namespace

// Qt runs the function while the QCoreApplication object is being constructed, so the maker is in
// place before the application opens its first source.
Q_COREAPP_STARTUP_FUNCTION(installNotationSources)

bool TNotationSource::open(TTaskResult &result)
{
    // Results of an earlier open go first, so after a failure the blob is empty and encode refuses
    // to write.
    smf.clear();
    barCount = 0;
    blob.clear();
    QIODevice *in = device;
    if (!in || (!in->isOpen() && !in->open(QIODevice::ReadOnly)))
        return result.setError(tr("Unable to open notation source for reading."),
                               TTaskResult::GeneralError, QString());
    const QByteArray bytes = in->readAll();
    // A bare score: no playback receiver, no window, nothing shared.
    TNotationScore score;
    const QString error = TNotationDocument::loadFromData(score, bytes, nullptr);
    if (!error.isEmpty())
        return result.setError(error, TTaskResult::GeneralError, QString());
    score.extractBars(startPos, endPos, startBeat, endAfterBeat);
    barCount = score.playableBarCount();
    // Compressed input is kept byte for byte; any other form is written anew from the loaded
    // score.
    blob = TNotationDocument::isCompressedData(bytes) ? bytes : TNotationDocument::toBlob(score);

    TMidiPlayScore song;
    song.key = TKey::cMajor();
    song.tempo = songTempo;
    song.timeSig = TTimeSigClass::ts44;
    song.pickup = 0;
    score.toMusicTracks(song, -1);
    smf.setParts(song);
    result.clear();
    return true;
}

bool TNotationSource::textInfo(int item, QString &text) const
{
    if (TMidiSource::textInfo(item, text))
        return true;
    // Kinds count from InfoTitle: kind 7 gives index 1, and a kind outside the three texts gives
    // false.
    const int index = item - InfoTitle;
    if (index < 0 || index >= infoTextCount)
        return false;
    text = infoTexts[index];
    return !text.isEmpty();
}

bool TNotationSource::encode(QIODevice *out, TTaskResult &result)
{
    if (blob.isEmpty())
        return result.setError(tr("There is no notation to write: the source is not open."),
                               TTaskResult::GeneralError, QString());
    // A null device counts as -1 bytes, which fails the size check just as a short write does; the
    // message then shows 0.
    const qint64 written = out ? out->write(blob) : -1;
    if (written != blob.size()) {
        const QString reason = out ? out->errorString() : QString();
        return result.setError(tr("Unable to write the notation: %1 of %2 bytes written.")
                                   .arg(qMax<qint64>(written, 0))
                                   .arg(blob.size()),
                               TTaskResult::GeneralError, reason);
    }
    result.clear();
    return true;
}
