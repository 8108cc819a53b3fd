/*
 * Pulls frames one by one from a PCM source into an interleaved float buffer, ending early on a
 * failed read and keeping the first failure that is not the end of the data.
 */
#include "sound/media/sourceframereader.h"

#include "sound/media/pcmsource.h"

#include <algorithm>

TSourceFrameReader::TSourceFrameReader(TPcmSource *source)
    : TEncoderInput(source->channels, source->samplingRate), m_source(source)
{
}

int TSourceFrameReader::read(float *buffer, int frames)
{
    const int width = channels();
    for (int index = 0; index < frames; ++index) {
        TTaskResult result;
        if (!m_source->readFrame(result)) {
            if (result.code() != TTaskResult::EndOfSoundData && m_failure.isOk())
                m_failure = result;
            return index;
        }
        // Copying the smaller width keeps within both the source frame and this frame's slot in
        // the buffer.
        std::copy_n(m_source->frame.constData(), std::min(width, int(m_source->frame.size())),
                    buffer + qint64(index) * width);
    }
    return frames;
}
