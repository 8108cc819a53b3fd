#include "sound/audiosystem.h"

#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "sound/media/mediasource.h"
#include "sound/mediasourcefactory.h"
#include "widgets/popuptempo.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

TSingleton<TAudioSystem> audioSystem;

TAudioSystem::ConversionProgressMaker g_conversionProgressMaker = nullptr;

// Runs the encoding on the global thread pool and processes the events of
// the calling thread, without user input, until it has finished; the
// watcher's finished signal wakes the wait.
void encodeOnPool(TMediaSource *source, QIODevice *out, TTaskResult &result)
{
    QFutureWatcher<bool> watcher;
    bool finished = false;
    QObject::connect(&watcher, &QFutureWatcher<bool>::finished, [&finished] { finished = true; });
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [source, out, &result] {
        return source->encode(out, result);
    }));
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::WaitForMoreEvents);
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

Q_COREAPP_STARTUP_FUNCTION(installTempoPlayer)

TAudioSystem *TAudioSystem::instance()
{
    return audioSystem.instance();
}

TAudioSystem::TAudioSystem()
{
    midiPlay.setObjectName(QStringLiteral("midiplay"));
    midiPlay.setTempoTimeSig(90, TTimeSigClass::ts44, QStringLiteral("S"));
}

void TAudioSystem::installConversionProgress(ConversionProgressMaker maker)
{
    g_conversionProgressMaker = maker;
}

bool TAudioSystem::convertMedia(TTaskResult &result, TContentFile *file, QIODevice *in,
                                QIODevice *out, QWidget *parent, bool skipInfo)
{
    TMediaSource *source = createMediaSource(result, in, this);
    if (!source)
        return false;
    if (source->open(result)) {
        if (!skipInfo && file) {
            if (TContentExtract *extract = file->defaultExtract())
                extract->readMediaInfo(source);
        }
        if (out) {
            std::unique_ptr<QObject> progress;
            if (g_conversionProgressMaker)
                progress = g_conversionProgressMaker(parent, tr("Converting media"));
            if (progress)
                connect(source, SIGNAL(encodingProgress(int)), progress.get(),
                        SLOT(setProgressPercent(int)));
            encodeOnPool(source, out, result);
        }
    }
    source->deleteLater();
    return result.isOk();
}
