#ifndef THEORY_MIDIFILE_SMF_H
#define THEORY_MIDIFILE_SMF_H

#include "theory/key.h"
#include "theory/midifile/smfevent.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QIODevice;

// One piece of MIDI music: a standard MIDI file held in memory as a list of
// timed events with its file-level values. Positions are in the program's
// ticks, 256 to a crotchet; the file's own division only converts ticks
// while reading. Held by shared pointer where several owners keep one file.
class TSMF
{
    Q_DECLARE_TR_FUNCTIONS(TSMF)
    Q_DISABLE_COPY(TSMF)

public:
    static constexpr int DefaultDivision = 240;
    static constexpr int AllBars = -1;

    // keepSysEx: SysEx events stay in the list when a file is read.
    explicit TSMF(bool keepSysEx = false);

    // Empties the events and resets every value but keepSysEx.
    void clear();

    // Reads a whole format 0 or 1 file; empty on success, else the message.
    // maxBar AllBars keeps every event, otherwise those of bars up to maxBar.
    QString read(QIODevice *in, int maxBar = AllBars);
    QString readBlob(const QByteArray &bytes, int maxBar = AllBars);

    // Stable, by tick and then by event kind.
    void sortEvents();
    QList<int> trackNumbers() const;

    // Note-ons and note-offs of every channel but percussion move by the
    // semitones, kept within 0..127.
    void transpose(int semitones);

    // The note-ons as music string: each note "L<value>N<number>[.] ", the
    // gaps as rests "L<value>R[.]"; lengths outside the note-value windows
    // write value 0 for notes and nothing for rests. Without allTracks only
    // the listed tracks; without allBars only the given bar.
    QString toMusicString(bool allTracks, const QList<int> &tracks, bool allBars, int bar) const;
    QString toMusicString() const { return toMusicString(true, QList<int>(), true, 0); }
    // The note value (0 outside the windows) and dot of a length in ticks.
    static void classifyLength(int ticks, int &noteValue, bool &dotted);

    static int crotchetsToBeats(int crotchets, int timeSig);
    static int tempoFromMicroseconds(quint32 microseconds);

    int tempo() const { return m_tempo; }
    int timeSig() const { return m_timeSig; }
    const TKey &key() const { return m_key; }
    int barCount() const { return m_barCount; }
    bool isFromFile() const { return m_fromFile; }
    int division() const { return m_division; }
    int eventCount() const { return m_events.count(); }
    TSMFEvent event(int index) const { return m_events.at(index); }

private:
    friend class TSMFReader;

    int m_barCount = 0;
    // The bar length in file ticks, from the time signature read.
    quint32 m_ticksPerBar = 0;
    bool m_fromFile = false;
    TKey m_key;
    QList<TSMFEvent> m_events;
    int m_tempo = 0;
    int m_timeSig = TTimeSigClass::tsNone;
    int m_division = DefaultDivision;
    bool m_keepSysEx;
};

#endif // THEORY_MIDIFILE_SMF_H
