#ifndef SOUND_MEDIA_OPUSENCODER_H
#define SOUND_MEDIA_OPUSENCODER_H

#include <QObject>

class QIODevice;
class TPcmSource;
class TTaskResult;

// Turns the frames of an opened PCM source, from its current position to
// its end, into an Ogg Opus stream of 20 ms packets on the output device
// (opened for writing when it is not open, left open). Sources at other
// rates than the coding rate are resampled; the last page's granule gives
// the exact length.
class TOpusEncoder : public QObject
{
    Q_OBJECT

public:
    TOpusEncoder(QIODevice *output, TPcmSource *source);

    // Encodes the whole source. A failing read of the source fails the run
    // with the source's message; what was written stays on the output.
    // progress reports 100 at the end of every run.
    bool run(TTaskResult &result);
    bool isFinished() const { return m_finished; }

signals:
    void complete(const TTaskResult &result);
    void progress(int percentComplete);

private:
    bool encodeStream(TTaskResult &result);

    QIODevice *m_output;
    TPcmSource *m_source;
    bool m_finished = false;
};

#endif // SOUND_MEDIA_OPUSENCODER_H
