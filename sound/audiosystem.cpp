/*
 * Connects sound data with the players and converts media. Data to be played goes through
 * loadSoundData, which keeps the bytes, their buffer and the source together as the current sound,
 * and then playMediaSource, which prepares the source and sends PCM to the wave output and MIDI to
 * midiPlay. openWaveOutput selects that output by the settings and closeWaveOutput lets it go; in
 * between, its reports are passed on as signals of this class. Errors collect in a TTaskResult,
 * which the play methods return as text, empty on success. convertMedia works on a source of its
 * own and leaves the current sound alone.
 */
#include "sound/audiosystem.h"

#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/settings/programsettings.h"
#include "sound/audio/volumecontrol.h"
#include "sound/audio/waveoutput.h"
#include "sound/audio/waverecorder.h"
#include "sound/audio/wavesystem.h"
#include "sound/conversionprogress.h"
#include "sound/media/mediasource.h"
#include "sound/media/pcmsource.h"
#include "sound/mediasourcefactory.h"
#include "sound/midi/midisource.h"
#include "widgets/popuptempo.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcAudioSystem, "sound")

namespace {

TSingleton<TAudioSystem> audioSystem;

constexpr int kStartTempo = 90;
// Between the volume controls' fractions and the percentages used in settings and signals: 0.75 is
// 75.
constexpr float kPercentScale = 100.0f;

// Reaching the end of the data is no failure of playback.
void forgiveEndOfData(TTaskResult &result)
{
    if (result.code() == TTaskResult::EndOfSoundData)
        result.clear();
}

TAudioSystem::ConversionProgressMaker g_conversionProgressMaker = nullptr;

// Runs the encoding on the global thread pool and processes the events of
// the calling thread, without user input, until it has finished; the
// watcher's finished signal wakes the wait.
void encodeOnPool(TMediaSource *source, QIODevice *out, TTaskResult &result)
{
    QFutureWatcher<bool> watcher;
    bool finished = false;
    // Connected before the future is set, so that even an encoding that ends at once is noticed.
    QObject::connect(&watcher, &QFutureWatcher<bool>::finished, [&finished] { finished = true; });
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [source, out, &result] {
        return source->encode(out, result);
    }));
    // The pool's thread uses the caller's source, device and result by address, so this must not
    // return before the encoding has ended. Other events still run here, and code they reach can
    // call into the audio system.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::WaitForMoreEvents);
}

// The kind of library item a source's data is: recordings by the PCM
// sources, MIDI files by the MIDI source itself; the notation engine's
// source, which plays as MIDI, derives from it.
int sourceContentType(const TMediaSource *source)
{
    if (qobject_cast<const TPcmSource *>(source))
        return TContentFile::KindAudio;
    // The exact class is compared because a cast would accept the derived notation source as well.
    if (source->metaObject() == &TMidiSource::staticMetaObject)
        return TContentFile::KindMidi;
    return TContentFile::KindNotation;
}

// A file named as one playable kind must hold that kind of data: a MIDI
// file named ".wav" would otherwise become an audio item.
bool fitsFileKind(TTaskResult &result, const TMediaSource *source, const TContentFile *file)
{
    // Without a file, or with one of another kind, there is nothing to contradict and any source
    // passes.
    const int kind = file ? file->CONTENT_TYPE : int(TContentFile::KindUnknown);
    if (kind != TContentFile::KindAudio && kind != TContentFile::KindNotation
        && kind != TContentFile::KindMidi)
        return true;
    const int found = sourceContentType(source);
    if (found == kind)
        return true;
    return result.setError(TAudioSystem::tr("The file holds %1 data, not %2 data.")
                               .arg(TContentFileList::kindName(found),
                                    TContentFileList::kindName(kind)),
                           TTaskResult::GeneralError, QString());
}

// The tempo pop-up sets and follows the tempo of this MIDI player.
void connectTempoReports(TPopUpTempo *popup)
{
    QObject::connect(&TAudioSystem::instance()->midiPlay, &TMidiPlay::TempoChanged, popup,
                     &TPopUpTempo::midi_tempoChanged);
}

void setPlayerTempo(int bpm)
{
    TAudioSystem::instance()->midiPlay.setTempo(bpm);
}

void installTempoPlayer()
{
    TPopUpTempo::PlayerHooks hooks;
    hooks.connectReports = connectTempoReports;
    hooks.setTempo = setPlayerTempo;
    TPopUpTempo::installPlayer(hooks);
}

} // namespace

// Runs when the application object is constructed. The hooks look up the audio system only when
// they are called, so installing them does not create it.
Q_COREAPP_STARTUP_FUNCTION(installTempoPlayer)

TAudioSystem *TAudioSystem::instance()
{
    return audioSystem.instance();
}

TAudioSystem::TAudioSystem()
{
    midiPlay.setObjectName(QStringLiteral("midiplay"));
    midiHub.setObjectName(QStringLiteral("MidiHub"));
    // This creates the wave system if nothing has yet, so its factory must be installed before the
    // audio system is first used.
    TWaveSystem *waves = TWaveSystem::instance();
    if (connect(waves, &TWaveSystem::waveOutDeviceChanged, this,
                &TAudioSystem::waveOutDeviceChanged)
        && connect(waves, &TWaveSystem::waveInDeviceChanged, this,
                   &TAudioSystem::waveInDeviceChanged))
        connect(waves, &TWaveSystem::audioHardwareNameChanged, this,
                &TAudioSystem::waveDeviceNameChanged);
    connect(&midiPlay, &TMidiPlay::outputOpenEnded, this, &TAudioSystem::midiOutputOpenEnded);
    resetPlayerDefaults();
}

void TAudioSystem::resetPlayerDefaults()
{
    midiPlay.setTempoTimeSig(kStartTempo, TTimeSigClass::ts44, QStringLiteral("S"));
}

void TAudioSystem::installConversionProgress(ConversionProgressMaker maker)
{
    // With a null maker, conversions and fetches run without a progress display.
    g_conversionProgressMaker = maker;
}

// Opens the data of one device and encodes it to another. Without an output device it only checks
// the data and reads the media information into the file's default extract; without a file it
// skips the check of the kind and the information.
bool TAudioSystem::convertMedia(TTaskResult &result, TContentFile *file, QIODevice *in,
                                QIODevice *out, QWidget *parent, bool skipInfo)
{
    TMediaSource *source = createMediaSource(result, in, this);
    if (!source)
        return false;
    if (fitsFileKind(result, source, file) && source->open(result)) {
        if (!skipInfo && file) {
            if (TContentExtract *extract = file->defaultExtract())
                extract->readMediaInfo(source);
        }
        if (out) {
            std::unique_ptr<TConversionProgress> progress;
            if (g_conversionProgressMaker)
                progress = g_conversionProgressMaker(parent, tr("Converting media"));
            // The source reports from the pool's thread; the relay, on this
            // one, passes the percentages on and goes before the progress,
            // taking any still queued with it.
            QObject relay;
            if (TConversionProgress *shown = progress.get())
                connect(source, &TMediaSource::encodingProgress, &relay,
                        [shown](int percent) { shown->setProgressPercent(percent); });
            encodeOnPool(source, out, result);
        }
    }
    // The source is freed by the event loop, after this function has returned.
    source->deleteLater();
    return result.isOk();
}

// Playback. Every playback of new data first closes the wave output, so
// that each new sound reselects the output the settings name.

bool TAudioSystem::loadSoundData(TTaskResult &result, const QByteArray &data)
{
    // The old source reads from the buffer, so it goes first. The buffer must then be closed,
    // since QBuffer ignores setBuffer while open. It refers to the byte array without copying it,
    // which is why the data is kept in a member for as long as the source may read it.
    delete m_mediaSource;
    if (m_soundBuffer.isOpen())
        m_soundBuffer.close();
    m_soundData = data;
    m_soundBuffer.setBuffer(&m_soundData);
    m_soundBuffer.open(QIODevice::ReadOnly);
    m_mediaSource = createMediaSource(result, &m_soundBuffer, this);
    return m_mediaSource;
}

// Prepares a source and hands it to the player for its type. The duration is filled in as soon as
// the source is open, so it can be set even when playing then fails. The callers here ignore the
// returned value and judge by the result object.
bool TAudioSystem::playMediaSource(TMediaSource *source, TTaskResult &result, int *durationMs,
                                   bool onSecondary, float gain)
{
    if (!source->open(result))
        return false;
    if (durationMs)
        *durationMs = source->durationMs();
    // A source may have been played before, as a recording replayed twice is; this takes it back
    // to its start.
    if (!source->rewind(result))
        return false;
    if (auto *pcm = qobject_cast<TPcmSource *>(source)) {
        if (!openWaveOutput(result))
            return false;
        const TProgramSettings *settings = TProgramSettings::instance();
        // Set at each play, so a changed fade setting holds from the next sound on.
        m_waveOutput->setFadeIn(settings->wave_play_fadeup_start, settings->wave_play_fadeup_ms);
        if (onSecondary)
            return m_waveOutput->playOnSecondary(pcm, result, gain);
        return m_waveOutput->play(pcm, result, false, gain);
    }
    // The secondary output and the gain apply to PCM only; a MIDI source plays without them.
    if (auto *midi = qobject_cast<TMidiSource *>(source))
        midiPlay.playMidiSource(midi, result, true);
    return true;
}

QString TAudioSystem::playSoundData(const QByteArray &data, int *durationMs, bool onSecondary,
                                    float gain)
{
    if (data.isEmpty())
        return tr("Sound data is empty.");
    // The output has to stop before loadSoundData deletes the source it may still be playing.
    closeWaveOutput();
    TTaskResult result;
    if (loadSoundData(result, data))
        playMediaSource(m_mediaSource, result, durationMs, onSecondary, gain);
    forgiveEndOfData(result);
    return result.fullText();
}

QString TAudioSystem::playSource(TMediaSource *source, bool onSecondary, float gain)
{
    TTaskResult result;
    // A null source, such as a recorder's before its first stop, is nothing to play and gives an
    // empty text.
    if (source)
        playMediaSource(source, result, nullptr, onSecondary, gain);
    forgiveEndOfData(result);
    return result.fullText();
}

bool TAudioSystem::replayRecording(QWidget *parent)
{
    const QString caption = tr("Unable to play recording");
    TWaveRecorder *recorder = midiHub.recorder();
    if (!recorder) {
        IMessageRoutines::showError(parent, caption, tr("Cannot open recorder"), false);
        return false;
    }
    const QString error = playSource(recorder->source(), false, 1.0f);
    if (!error.isEmpty())
        IMessageRoutines::showError(parent, caption, error, false);
    return error.isEmpty();
}

QString TAudioSystem::loadContentExtract(const TContentExtract &extract, QWidget *parent)
{
    // Done before the fetch, so the previous sound is silent while the new data is on its way.
    closeWaveOutput();
    TTaskResult result;
    QByteArray data;
    {
        // The block ends the progress display once the data is there, before the source is made.
        // Without a file store the display is shown but gets no values.
        std::unique_ptr<TConversionProgress> progress;
        if (g_conversionProgressMaker)
            progress = g_conversionProgressMaker(parent, tr("Fetching media"));
        // Ends, with its connection, before the progress does.
        QObject relay;
        TConversionProgress *shown = progress.get();
        if (shown && contentFileStore())
            connect(contentFileStore(), &TContentFileStore::transferProgress, &relay,
                    [shown](qlonglong done, qlonglong total) {
                        shown->setProgressValueMaximum(int(done), int(total));
                    });
        data = extract.fileData(result);
    }
    // After a failed fetch the previous source is still the current one; after failed loading
    // there is none. The range and the beats belong to the extract, not to the data, so each load
    // has to set them on the new source.
    if (result.isOk() && loadSoundData(result, data)) {
        m_mediaSource->setPositions(extract.START_POS, extract.END_POS);
        m_mediaSource->setBeats(extract.START_BEAT, extract.END_AFTER_BEAT);
    }
    return result.fullText();
}

QString TAudioSystem::playCurrentSource(bool onCurrentOutput, float gain)
{
    if (!m_mediaSource)
        return QString();
    TTaskResult result;
    auto *pcm = qobject_cast<TPcmSource *>(m_mediaSource.data());
    // The direct way hands the source to the selected output as it stands, without the opening,
    // rewinding, output selection and fade settings of playMediaSource. MIDI, or having no output
    // selected, takes the full way.
    if (onCurrentOutput && pcm && m_waveOutput)
        m_waveOutput->play(pcm, result, false, gain);
    else
        playMediaSource(m_mediaSource, result, nullptr, false, gain);
    return result.fullText();
}

QString TAudioSystem::playContentExtract(const TContentExtract &extract, QWidget *parent,
                                         float gain)
{
    const QString error = loadContentExtract(extract, parent);
    // Stops here because the current source may still be the one loaded before.
    if (!error.isEmpty())
        return error;
    return playCurrentSource(false, gain);
}

bool TAudioSystem::isWavePlaying() const
{
    return m_waveOutput && m_waveOutput->isPlaying;
}

// Selects the output the settings name and connects its reports. The device itself is not opened
// here; a play does that when needed.
bool TAudioSystem::openWaveOutput(TTaskResult &result)
{
    const QString &wanted = TProgramSettings::instance()->waveOutputDeviceInUse;
    if (m_waveOutput) {
        // After a fallback the names differ, so the next call lets the substitute go and searches
        // again, which finds the wanted device once it is back.
        if (m_waveOutput->name == wanted)
            return true;
        closeWaveOutput();
    }
    TWaveSystem *waves = TWaveSystem::instance();
    if (!waves)
        return result.setError(tr("Unable to initialise wave system."),
                               TTaskResult::GeneralError, QString());
    if (waves->outputs.isEmpty())
        return result.setError(tr("Error: No output devices."), TTaskResult::GeneralError,
                               QString());
    int index = waves->outputDeviceNames.indexOf(wanted);
    if (index < 0) {
        // A default index of -1, meaning none, becomes 0, the first device; the list is known not
        // to be empty.
        index = qMax(waves->defaultOutputIndex, 0);
        qCWarning(lcAudioSystem, "The sound output device \"%s\" is not available; \"%s\" plays instead.",
                  qUtf8Printable(wanted), qUtf8Printable(waves->outputDeviceNames.value(index)));
    }
    // An index beyond the list gives null instead of failing, and the check below turns that into
    // an error.
    TWaveOutput *output = waves->outputs.value(index);
    if (!output)
        return result.setError(tr("Internal error: Wave output device is NULL."),
                               TTaskResult::GeneralError, QString());
    m_waveOutput = output;
    connect(output, &TWaveOutput::playProgress, this, &TAudioSystem::wavePlayProgressSlot);
    connect(output, &TWaveOutput::playFailed, this, &TAudioSystem::wavePlayFailedSlot);
    if (output->volumeControl)
        connect(output->volumeControl, &TVolumeControl::volumeLevelChanged, this,
                &TAudioSystem::waveOutVolumeChangedSlot);
    return true;
}

void TAudioSystem::closeWaveOutput()
{
    if (!m_waveOutput)
        return;
    // Stopped while still connected, so the device's own Stopped report gets through. The signal
    // after it is sent even if nothing was playing, so listeners can get wavePlayStopped(true)
    // twice for one close.
    m_waveOutput->stop(true);
    emit wavePlayStopped(true);
    // Without these disconnects, selecting the same output again would deliver each report twice.
    disconnect(m_waveOutput, &TWaveOutput::playProgress, this,
               &TAudioSystem::wavePlayProgressSlot);
    disconnect(m_waveOutput, &TWaveOutput::playFailed, this, &TAudioSystem::wavePlayFailedSlot);
    if (m_waveOutput->volumeControl)
        disconnect(m_waveOutput->volumeControl, &TVolumeControl::volumeLevelChanged, this,
                   &TAudioSystem::waveOutVolumeChangedSlot);
    // Only let go, not deleted: the wave system owns the device.
    m_waveOutput = nullptr;
}

void TAudioSystem::waveOutVolumeChangedSlot(float level)
{
    // The fraction is cut, not rounded: a level of 0.755 is reported as 75.
    emit waveOutVolumeChangedEvent(int(level * kPercentScale));
}

void TAudioSystem::wavePlayProgressSlot(uint ms, int state)
{
    emit wavePlayProgress(ms, state);
    // The flag of wavePlayStopped tells a broken-off play (true) from one that reached its end
    // (false). Other states go out as progress only.
    if (state == TWaveOutput::Finished)
        emit wavePlayStopped(false);
    else if (state == TWaveOutput::Stopped)
        emit wavePlayStopped(true);
}

void TAudioSystem::wavePlayFailedSlot(const QString &message)
{
    // Listeners are told before the warning is shown; the Stopped report comes separately, through
    // wavePlayProgressSlot.
    emit wavePlayFailed(message);
    IMessageRoutines::showWarning(nullptr, tr("Sound output"), message);
}

void TAudioSystem::setWaveOutputVolume(int percent, bool save)
{
    if (!m_waveOutput)
        return;
    m_waveOutput->setVolume(float(percent) / kPercentScale);
    // Stored under the name of the output in use, which after a fallback is not the one the
    // settings name. With no output selected, nothing is set or stored.
    if (save)
        TProgramSettings::instance()->soundOutputVolumes.insert(m_waveOutput->name, percent);
}

// Asking for the volume can change the output: if none is selected or its name is not the wanted
// one, the selection runs first and closes the old one, ending its play. A failure is not reported
// and shows as 0, while an output without a volume control gives 100.
int TAudioSystem::waveOutputVolume()
{
    if (!m_waveOutput
        || m_waveOutput->name != TProgramSettings::instance()->waveOutputDeviceInUse) {
        TTaskResult ignored;
        openWaveOutput(ignored);
    }
    if (!m_waveOutput)
        return 0;
    return int(m_waveOutput->volume() * kPercentScale);
}
