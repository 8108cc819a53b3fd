#ifndef SOUND_MEDIA_SOURCEFRAMEREADER_H
#define SOUND_MEDIA_SOURCEFRAMEREADER_H

#include "core/base/taskresult.h"
#include "sound/media/encoderinput.h"

class TPcmSource;

// The frames of an opened PCM source from its current position. The end of
// the data ends the input; any other failed read ends it too and is kept
// in failure.
class TSourceFrameReader : public TEncoderInput
{
public:
    explicit TSourceFrameReader(TPcmSource *source);

    int read(float *buffer, int frames) override;

    bool failed() const { return !m_failure.isOk(); }
    const TTaskResult &failure() const { return m_failure; }

private:
    TPcmSource *m_source;
    TTaskResult m_failure;
};

#endif // SOUND_MEDIA_SOURCEFRAMEREADER_H
