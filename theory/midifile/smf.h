#ifndef THEORY_MIDIFILE_SMF_H
#define THEORY_MIDIFILE_SMF_H

#include "theory/key.h"
#include "theory/midifile/smfevent.h"
#include "theory/midifile/smfformat.h"
#include "theory/midifile/smfnotestats.h"
#include "theory/tapenums.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QIODevice;
class TMidiPlayNote;
class TMidiPlayPart;
class TMidiPlayScore;
class TTapItem;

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
    // The tracks a built file puts its music, its metronome clicks and its
    // count-in clicks in.
    static constexpr int MusicTrack = 1;
    static constexpr int ClickTrack = 10;
    static constexpr int CountInTrack = 11;

    // keepSysEx: SysEx events stay in the list when a file is read.
    explicit TSMF(bool keepSysEx = false);

    // Empties the events and resets every value but keepSysEx.
    void clear();
    // Empties the events and the lengths before the music; key, tempo,
    // time signature and division stay.
    void clearEvents();
    // Makes the target an equal copy: values, events and keepSysEx.
    void copyTo(TSMF &target) const;

    // Reads a whole file; empty on success, else the message. Format 2
    // reads as format 1, every sequence a track from tick 0.
    // maxBar AllBars keeps every event, otherwise those of bars up to maxBar.
    QString read(QIODevice *in, int maxBar = AllBars);
    QString readBlob(const QByteArray &bytes, int maxBar = AllBars);
    QString loadFile(const QString &path, int maxBar = AllBars);
    // Reads ":/midi/" followed by the name.
    QString readResource(const QString &name, int maxBar = AllBars);

    // Writes a format 1 file, or format 2 when the file read was one; false
    // when any part could not be written.
    bool write(QIODevice *out) const;
    // The written file's bytes; empty when it could not be written.
    QByteArray writeBlob() const;
    bool saveFile(const QString &path) const;

    // Building from notes and scores. Notes go on track 1, the metronome on
    // track 10 and the count-in on track 11.
    // The events of the notes from startTick on; answers the tick after
    // the last. Duration-0 entries sound with the next timed one; tied
    // notes sound on; a rest marks its extent with note-offs of note 0.
    int addNotes(const QList<TMidiPlayNote> &notes, int startTick, int track, int transpose);
    // Replaces the events by the notes, after a pickup of that many ticks.
    void setNotes(const QList<TMidiPlayNote> &notes, int pickupTicks);
    // Replaces the events by the score's parts and takes its key, tempo and
    // time signature; answers the end tick.
    int setParts(const TMidiPlayScore &score);
    int addPart(const TMidiPlayPart &part, int startTick);
    // Every part from startTick, then sorted; answers the latest end.
    int addParts(const QList<TMidiPlayPart> &parts, int startTick);
    // The other file plays first: this file's events move later by the
    // other's length, which becomes the prefix.
    void insertBefore(const TSMF &other);
    // The notes play first, as a file of their own inserted before.
    void mergeNotes(const QList<TMidiPlayNote> &notes);
    // Clicks over clickBars bars (negative: one per pulse) and a count-in
    // of countInBars bars before the music, which moves later.
    void addMetronome(int clickBars, int countInBars, int accentNote, int beatNote, bool accent);
    // Raises the note-ons of the track at the starts of the beat groups.
    void accentBeats(int track, int accent, int timeSig, const QString &grouping);
    void addProgramChange(int tick, int track, int channel, int program);
    void addCallback(int tick, int track);
    void addSongSelect(int tick, int track, int song);
    // cents off the pitch, kept within the 14-bit range.
    void addPitchBend(int tick, int track, int channel, int cents);
    // At tick 0, appended; a volume or value outside 1..127 adds nothing.
    void addVolume(int track, int channel, int volume);
    void addExpression(int track, int channel, int value);
    // At tick 0, first in the list.
    void insertVolume(int track, int channel, int volume);
    void insertProgramChange(int track, int channel, int program);
    // The universal master volume as SysEx on track 0, which the file then
    // keeps; a volume outside 1..127 adds nothing.
    void insertMasterVolume(int volume);
    // Song selects that mark the beats every interval ticks from the start
    // of the music (song 1), the middle (song 2) and the end (song 3).
    void addBeatMarkers(int interval);
    // Every callback becomes a song select numbered 1, 2, 3 ... in turn.
    void numberCallbacks();
    // Copies of the other file's events, offset, without the click track
    // unless asked; answers the highest tick reached, at least the offset.
    int mergeEvents(const TSMF &other, int tickOffset, bool withClickTrack);
    // Moves every event by ticks and bars (the player loops this way).
    void shiftEvents(int ticks, int bars);

    // Editing and measuring; none of these sorts.
    // Velocities of the track's note-ons, kept within 5..127.
    void changeVelocity(int track, int delta);
    void setChannelVolumes(int volume);
    // The program changes of the channel select the wire value program.
    void setChannelProgram(int channel, int program);
    // Note-ons and note-offs of the channel, kept within 0..127.
    void transposeChannel(int channel, int semitones);
    // Moves the channel's notes by whole octaves into lowest..highest when
    // they fit there; a part wider than the range stays.
    void fitChannelRange(int channel, int highest, int lowest);
    TSMFNoteStats noteStatistics(int channel, int high, int low) const;
    // Keeps the two-beat (tracks 1 and 2) or the walking (tracks 4 and 5)
    // bass and drums of a jazz progression backing, the drums only when
    // asked; without the bass its channel's program changes select the
    // piano.
    void selectJazzTracks(bool twoBeat, bool bass, bool drums);
    // True when tracks 4 or 5 hold events: the file carries the walking
    // tracks that selectJazzTracks chooses between.
    bool holdsSecondArrangement() const;
    // The expected taps of the track's note-ons (every track for 0), with
    // their bar index and offset counted from the start of the music.
    void tapItems(QList<TTapItem> &out, int track, TTapEnums::TTapKey key) const;
    // The playing time, 500 ms a crotchet until the first tempo event.
    int durationMs() const;
    // Drops the events after endMs (when above 0); answers the index of the
    // first event after startMs (0 when startMs is 0 or below).
    int trimMs(int startMs, int endMs);

    // Stable, by tick and then by event kind.
    void sortEvents();
    QList<int> trackNumbers() const;
    // Whether track 0 holds a key, time signature or tempo event.
    bool hasTempoMapTrack() const;
    void removeTrack(int track);
    // An index outside the list does nothing.
    void removeEvent(int index);

    // Note-ons and note-offs of every channel but percussion move by the
    // semitones, kept within 0..127.
    void transposeNonDrums(int semitones);

    // The note-ons as music string: each note "L<value>N<number>[.] ", the
    // gaps as rests "L<value>R[.]"; lengths outside the note-value windows
    // write value 0 for notes and nothing for rests. Without allTracks only
    // the listed tracks; without allBars only the given bar.
    QString toMusicString(bool allTracks, const QList<int> &tracks, bool allBars, int bar) const;
    QString toMusicString() const { return toMusicString(true, QList<int>(), true, 0); }
    // One part per track with note-ons, with the file's key, tempo and
    // time signature.
    void toPlayScore(TMidiPlayScore &score) const;
    // The note value (0 outside the windows) and dot of a length in ticks.
    static void classifyLength(int ticks, int &noteValue, bool &dotted);

    static int crotchetsToBeats(int crotchets, int timeSig);
    static int beatsToCrotchets(int beats, int timeSig);
    static int tempoFromMicroseconds(quint32 microseconds);

    int tempo() const { return m_tempo; }
    // 0 leaves the tempo as it is.
    void setTempo(int value);
    int timeSig() const { return m_timeSig; }
    void setTimeSig(int value) { m_timeSig = value; }
    const TKey &key() const { return m_key; }
    int barCount() const { return m_barCount; }
    bool isFromFile() const { return m_fromFile; }
    int division() const { return m_division; }
    // The header's format of the file read; 1 for a file built here.
    int format() const { return m_format; }
    int eventCount() const { return m_events.count(); }
    TSMFEvent event(int index) const { return m_events.at(index); }
    // The tick of the last event in list order; 0 for none.
    int endTick() const;
    int pickup() const { return m_pickup; }
    int countIn() const { return m_countIn; }
    int prefix() const { return m_prefix; }
    int startOffset() const { return m_startOffset; }
    // Where the music starts after the material before it, the count-in or
    // the pickup.
    int musicStartTick() const;
    // What the player subtracts from a tick to get the score position.
    int notationOffset() const;

private:
    friend class TSMFReader;

    int m_barCount = 0;
    // The bar length in file ticks, from the time signature read.
    quint32 m_ticksPerBar = 0;
    bool m_fromFile = false;
    // Start tick of the pickup region that accents leave out.
    int m_pickupStart = 0;
    int m_pickup = 0;
    int m_countIn = 0;
    // Score position of tick 0.
    int m_startOffset = 0;
    // Length of the material placed before the music.
    int m_prefix = 0;
    TKey m_key;
    QList<TSMFEvent> m_events;
    int m_tempo = 0;
    int m_timeSig = TTimeSigClass::tsNone;
    int m_division = DefaultDivision;
    int m_format = SmfFormat::SimultaneousTracksFormat;
    bool m_keepSysEx;
};

#endif // THEORY_MIDIFILE_SMF_H
