#ifndef SOUND_AUDIO_AUDIOSESSIONNULL_H
#define SOUND_AUDIO_AUDIOSESSIONNULL_H

#include "sound/audio/audiosession.h"

// The desktop's session: recording is granted whenever it is asked for,
// and nothing ever interrupts.
class TAudioSessionNull : public TAudioSession
{
    Q_OBJECT

public:
    explicit TAudioSessionNull(QObject *parent = nullptr);

    // The process's session, made on first use; lives until the process ends.
    static TAudioSessionNull *instance();

    bool activate(uint flags) override;
    bool deactivate() override;
};

#endif // SOUND_AUDIO_AUDIOSESSIONNULL_H
