#include "notation/model/notationscore.h"

TNotationScore::TNotationScore(QObject *playbackReceiver)
    : m_playbackReceiver(playbackReceiver)
{
}

TNotationScore::~TNotationScore() = default;
