#ifndef THEORY_MIDIFILE_SMFWRITER_H
#define THEORY_MIDIFILE_SMFWRITER_H

#include "theory/midifile/smfevent.h"

#include <QByteArray>

class QIODevice;
class TSMF;

// Writes a TSMF to a device as a format 1 standard MIDI file (format 2 when
// it was read from one): the header, a tempo track when track 0 holds no
// key, time signature or tempo, then one track chunk per track number. Every track ends with End of Track;
// no running status is used and callbacks are left out.
class TSMFWriter
{
    Q_DISABLE_COPY(TSMFWriter)

public:
    TSMFWriter(const TSMF &file, QIODevice *out);

    // False when any chunk could not be written whole.
    bool write();

private:
    bool writeHeader(int trackCount);
    bool writeTempoTrack();
    bool writeTrack(int track);
    bool writeChunk(const QByteArray &id, const QByteArray &body);
    void appendEvent(QByteArray &body, const TSMFEvent &event) const;
    void appendChannelEvent(QByteArray &body, const TSMFEvent &event) const;
    static void appendVariableLength(QByteArray &body, quint32 value);
    static void appendMeta(QByteArray &body, quint8 metaType, const QByteArray &data);
    static void appendTimeSignature(QByteArray &body, int timeSig);
    static void appendKeySignature(QByteArray &body, const TKey &key);
    static void appendTempo(QByteArray &body, qint64 microseconds);
    static void appendEndOfTrack(QByteArray &body);

    const TSMF &m_file;
    QIODevice *m_out;
};

#endif // THEORY_MIDIFILE_SMFWRITER_H
