#ifndef SOUND_AUDIO_WAVEANALYSISOPTIONS_H
#define SOUND_AUDIO_WAVEANALYSISOPTIONS_H

#include <QtGlobal>

// The settings of the pitch chain, as the wave analyser hands them to its
// parts. Semitone distances are in hundredths; a value outside a part's
// accepted range leaves that part's setting as it is.
struct TWaveAnalysisOptions
{
    bool useDifference = true;
    bool useWindow = true;
    qint32 spread = 150;
    bool doubleDivision = true;
    qint32 initialDivision = 1;
    bool useRefiner = true;
    bool useSmoother = true;
    qint32 silenceLimit = 3;
    qint32 pendingLimit = 3;
    qint32 rejectLimit = 3;
    qint32 maxSpread = 150;
    qint32 jumpThreshold = 50;
    qint32 stability = 50;
    qint32 minNoteFrames = 5;
    qint32 minRestFrames = 3;
    bool followTuning = false;
};

#endif // SOUND_AUDIO_WAVEANALYSISOPTIONS_H
