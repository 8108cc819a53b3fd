#include "sound/audio/audiosession.h"

TAudioSession::TAudioSession(QObject *parent)
    : QObject(parent)
{
}
