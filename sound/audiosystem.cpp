#include "sound/audiosystem.h"
namespace {

TSingleton<TAudioSystem> audioSystem;

} // namespace

#include "widgets/popuptempo.h"

#include <QCoreApplication>

namespace {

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
