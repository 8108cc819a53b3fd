#ifndef SOUND_MEDIA_MEDIASOURCE_H
#define SOUND_MEDIA_MEDIASOURCE_H

#include <QObject>
#include <QString>

class TTaskResult;

// Media data behind one interface: the content extracts read a source's
// musical details and the waveform envelope reads its frames. Concrete
// sources (PCM, MIDI, notation) implement the operations.
class TMediaSource : public QObject
{
    Q_OBJECT

public:
    // The items of intInfo and textInfo.
    enum InfoItem {
        InfoTonality = 0,
        // Signed accidental count.
        InfoKeySignature = 1,
        InfoTempo = 3,
        // A TTimeSigClass::Type.
        InfoTimeSignature = 4,
        InfoTitle = 6,
        InfoCopyright = 8
    };
    Q_ENUM(InfoItem)

    using QObject::QObject;

    virtual int durationMs() const = 0;
    // False, the value untouched, for an item the source does not know.
    virtual bool intInfo(int item, int &value) const = 0;
    virtual bool textInfo(int item, QString &text) const = 0;

    virtual bool open(TTaskResult &result) = 0;
    // Makes the next frame current; false at the end of the data.
    virtual bool readFrame(TTaskResult &result) = 0;
    // Back to the first frame of the source's range.
    virtual void rewind(TTaskResult &result) = 0;
};

#endif // SOUND_MEDIA_MEDIASOURCE_H
