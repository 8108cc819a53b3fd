#ifndef SOUND_MEDIA_OGGVORBISSOURCE_H
#define SOUND_MEDIA_OGGVORBISSOURCE_H

#include "sound/media/pcmsource.h"

#include <vorbis/vorbisfile.h>

// Ogg Vorbis decoded with vorbisfile in blocks of up to 4096 frames;
// samples are clamped to full scale. The device must be able to seek.
class TOggVorbisSource : public TPcmSource
{
    Q_OBJECT

public:
    TOggVorbisSource(QIODevice *device, QObject *parent);
    ~TOggVorbisSource() override;

    bool open(TTaskResult &result) override;
    // Delivers the frames up to and including endFrame; code 26 after them
    // and at the end of the stream.
    bool readFrame(TTaskResult &result) override;
    bool rewind(TTaskResult &result) override;

private:
    bool decodeBlock(TTaskResult &result);

    OggVorbis_File m_vorbisFile{};
    bool m_opened = false;
    int m_currentSection = 0;
    float **m_pcm = nullptr;
    long m_pcmFrames = 0;
    long m_pcmIndex = 0;
};

#endif // SOUND_MEDIA_OGGVORBISSOURCE_H
