#ifndef THEORY_MIDIFILE_SMFREADER_H
#define THEORY_MIDIFILE_SMFREADER_H

#include "theory/midifile/smfevent.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class TSMF;

// Reads one standard MIDI file from a device into a TSMF, chunk by chunk.
// Malformed event data never stops reading: such events are dropped one by
// one and a track ends with its chunk. A file that holds less than its
// header and chunks claim is refused, never read in part as a success.
class TSMFReader
{
    Q_DISABLE_COPY(TSMFReader)

public:
    TSMFReader(TSMF &file, QIODevice *in, int maxBar);

    // Empty on success, else the message (translated in the context TSMF).
    QString read();

private:
    enum class Chunk { Read, Missing, OverLimit, CutShort };

    // Missing: not even a chunk's id and length left.
    Chunk readChunk();
    // Empty when every announced track was read whole, else the message.
    QString readTracks(int trackCount);
    // The file's tempo in the beats of its metre, once every track is read.
    void settleStartTempo();
    bool atChunkEnd() const { return m_pos >= m_body.size(); }
    quint8 nextByte();
    // The next byte as a 7-bit data byte.
    quint8 nextDataByte();
    quint32 readVariableLength();
    void skip(quint32 count);
    void readTrack(int track);
    // False when the event is dropped.
    bool readEvent(TSMFEvent &event, quint32 fileTick);
    bool readSystemEvent(TSMFEvent &event, quint8 status, quint32 fileTick);
    bool readMetaEvent(TSMFEvent &event, quint32 fileTick);

    TSMF &m_file;
    QIODevice *m_in;
    int m_maxBar;
    QByteArray m_chunkId;
    // The length the chunk claims; the body holds what the file had of it.
    quint32 m_chunkLength = 0;
    QByteArray m_body;
    int m_pos = 0;
    quint8 m_runningStatus = 0;
    // Microseconds a crotchet of the last tempo event at file tick 0.
    quint32 m_startMicroseconds = 0;
};

#endif // THEORY_MIDIFILE_SMFREADER_H
