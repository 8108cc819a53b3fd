#ifndef SOUND_MEDIA_MEDIASOURCE_H
#define SOUND_MEDIA_MEDIASOURCE_H

#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>

class TMediaSourceReader;
class TTaskResult;

// Sound data of any kind behind one interface, read from a device that the
// source neither owns nor closes. The content extracts read a source's
// musical details and the waveform envelope reads its frames; concrete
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

    TMediaSource(QIODevice *device, QObject *parent);
    ~TMediaSource() override;

    virtual int durationMs() const = 0;
    virtual bool open(TTaskResult &result) = 0;
    // Makes the next frame current; false at the end of the data.
    virtual bool readFrame(TTaskResult &result) = 0;
    // Back to the first frame of the source's range.
    virtual bool rewind(TTaskResult &result) = 0;
    // The base knows no item: value 0 (empty) and false.
    virtual bool intInfo(int item, int &value) const;
    virtual bool textInfo(int item, QString &text) const;
    // Writes the sound in the media library's format; the base writes
    // nothing and succeeds.
    virtual bool encode(QIODevice *out, TTaskResult &result);

    // The range to play, each subclass in its own unit; 0 and 0 is all.
    void setPositions(int start, int end);
    void setBeats(int start, int afterBeat);

    // The one reader on another thread, or null; the GUI thread sets it.
    void setReader(TMediaSourceReader *reader) { m_reader = reader; }
    TMediaSourceReader *reader() const { return m_reader; }

    QPointer<QIODevice> device;
    int startPos = 0;
    int endPos = 0;
    int startBeat = 0;
    int endAfterBeat = 0;

signals:
    void encodingProgress(int percent);

protected:
    // Lets the reader go. The destructor of every concrete source calls it
    // first, while its data is still whole; the base's destructor calls it
    // again for the sources that do not.
    void detachReader();

private:
    TMediaSourceReader *m_reader = nullptr;
};

#endif // SOUND_MEDIA_MEDIASOURCE_H
