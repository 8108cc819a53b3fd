#ifndef SOUND_MEDIA_MEDIASOURCEREADER_H
#define SOUND_MEDIA_MEDIASOURCEREADER_H

class TMediaSource;

// Whatever reads a media source on a thread of its own (an audio output's
// feeder). The source tells it when it is being destroyed, before any of
// its data goes; when the call returns the reader never touches it again.
class TMediaSourceReader
{
public:
    virtual void sourceDestroyed(TMediaSource *source) = 0;

protected:
    ~TMediaSourceReader() = default;
};

#endif // SOUND_MEDIA_MEDIASOURCEREADER_H
