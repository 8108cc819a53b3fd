/*
 * Builds small MIDI files in memory, edits or queries them through TSMF and compares the resulting
 * events with expected ones. Bytes go through readBlob into one event list, which noteNumbers or
 * smfSummary then turns into something comparable; the tap test fills its file from music strings
 * instead. The tests share no file, only the time signature table, which has to be loaded before
 * they run. Expected positions are in the program's ticks, 256 to a crotchet, while the bytes are
 * written at 96 to a crotchet.
 */
#include "core/base/taskresult.h"
#include "support/midibytes.h"
#include "support/seeddatabase.h"
#include "support/smfsummary.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/tapitem.h"
#include "theory/timesigdata.h"

#include <QTest>

using Ev = TSMFEvent;

// Editing a MIDI file's events in place: programs, transposition into a
// range, note statistics, the jazz arrangements, removals and the taps a
// file expects.
class TestSMFEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others. A slot ending in _data runs before its
    // namesake, which is then called once for each row, so the two names must stay in step.
    void initTestCase();
    void setChannelProgramTouchesOnlyItsProgramChanges();
    void transposeChannel();
    void fitChannelRange_data();
    void fitChannelRange();
    void noteStatistics_data();
    void noteStatistics();
    void selectJazzTracks_data();
    void selectJazzTracks();
    void holdsSecondArrangement_data();
    void holdsSecondArrangement();
    void removals();
    void hasTempoMapTrack_data();
    void hasTempoMapTrack();
    void tapItems_data();
    void tapItems();
};

namespace {

// A track of note-ons of velocity 64 on a channel 1..16, each ended a
// quaver later.
QByteArray notesTrack(int channel, const QList<int> &notes)
{
    QByteArray body;
    for (const int note : notes) {
        // The sum starts with a QByteArray so that + appends; chars alone would be added up as
        // integers. The delta of 0 starts a note at the moment the one before it ends.
        body += QByteArray::fromHex("00") + char(0x90 + channel - 1) + char(note) + char(0x40);
        // 0x30 is 48 of 96 ticks to the crotchet, which reads back as 128 program ticks: note n of
        // the list, counted from 0, starts at n × 128.
        body += QByteArray::fromHex("30") + char(0x80 + channel - 1) + char(note) + char(0);
    }
    return midiTrackChunkOf(body);
}

// The note numbers of the events of that type, of one channel or of all
// for channel 0.
QList<int> noteNumbers(const TSMF &file, int type, int channel = 0)
{
    // Numbers come out in the file's event order, by tick across tracks, so notes of parallel
    // tracks are interleaved rather than grouped by track.
    QList<int> notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == type && (channel == 0 || event.channel() == channel))
            notes.append(event.firstData());
    }
    return notes;
}

QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

} // namespace

void TestSMFEdit::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestSMFEdit::setChannelProgramTouchesOnlyItsProgramChanges()
{
    // Programs on channels 1 and 2, and a tempo of 0x07a1c0 microseconds,
    // whose low byte is the program change status of channel 1.
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(0, 96, {midiTrackChunk("00 c0 00 00 c1 00 00 ff 51 03 07 a1 c0 00 c0 40")})),
             QString());
    file.setChannelProgram(1, 1);
    // A message holds its status in the low byte and the first data byte above it, so 0x01c0 is
    // program 1 on channel 1.
    QCOMPARE(file.event(0).message, 0x01c0u);
    QCOMPARE(file.event(1).message, 0x00c1u);
    // The last program change in the bytes, 0x40, stands here ahead of the tempo: events of one
    // tick are ordered by type, not as they were written. Both program changes of channel 1 are
    // replaced, not just the first.
    QCOMPARE(file.event(2).message, 0x01c0u);
    QCOMPARE(file.event(3).message, 0x07a1c0u);
}

void TestSMFEdit::transposeChannel()
{
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(1, 96, {notesTrack(2, {60, 120, 3}), notesTrack(3, {60})})), QString());
    file.transposeChannel(2, 12);
    // Notes stop at the ends of 0..127: 120 + 12 gives 127 and not 132. The second number is
    // channel 3's 60, untouched at tick 0. The extra parentheses keep the commas of the list from
    // splitting the macro's arguments.
    QCOMPARE(noteNumbers(file, Ev::evNoteOn), (QList<int>{72, 60, 127, 15}));
    file.transposeChannel(2, -20);
    // The second shift starts from the clamped notes, so 120 ends at 127 - 20 = 107 and not at
    // 112, and 15 - 20 stops at 0. Reading the note-offs here shows that both calls moved them
    // along with their note-ons.
    QCOMPARE(noteNumbers(file, Ev::evNoteOff), (QList<int>{52, 60, 107, 0}));
}

void TestSMFEdit::fitChannelRange_data()
{
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<QList<int>>("fitted");
    QTest::newRow("too high: one octave down") << QList<int>{55, 60} << 52 << 27 << QList<int>{43, 48};
    QTest::newRow("too low: one octave up") << QList<int>{20, 30} << 52 << 27 << QList<int>{32, 42};
    // Both ends are outside here, 60 over 52 and 20 under 27, and that is what blocks the shift.
    // The last row is also wider than its range, but only its top is outside, so it moves.
    QTest::newRow("wider than the range stays") << QList<int>{20, 60} << 52 << 27 << QList<int>{20, 60};
    QTest::newRow("inside stays") << QList<int>{30, 50} << 52 << 27 << QList<int>{30, 50};
    // The shift is the smallest number of whole octaves that brings the outlying end back: 65 - 52
    // = 13 needs 24 semitones, as 12 would leave the top at 53.
    QTest::newRow("13 over: two octaves down") << QList<int>{60, 65} << 52 << 27 << QList<int>{36, 41};
    QTest::newRow("the other end may leave the range")
        << QList<int>{40, 70} << 60 << 39 << QList<int>{28, 58};
}

void TestSMFEdit::fitChannelRange()
{
    QFETCH(QList<int>, notes);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(QList<int>, fitted);
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(1, 96, {notesTrack(2, notes), notesTrack(3, notes)})), QString());
    file.fitChannelRange(2, high, low);
    QCOMPARE(noteNumbers(file, Ev::evNoteOn, 2), fitted);
    // Note-offs must move by the same amount, or the shifted notes would never be ended.
    QCOMPARE(noteNumbers(file, Ev::evNoteOff, 2), fitted);
    QCOMPARE(noteNumbers(file, Ev::evNoteOn, 3), notes);
}

void TestSMFEdit::noteStatistics_data()
{
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<QList<int>>("stats");
    // average, highest, lowest, count, above 65, below 62
    QTest::newRow("three notes") << QList<int>{60, 64, 67} << QList<int>{64, 67, 60, 3, 1, 1};
    // The mean of 60.5 goes up to 61; in the row above 191 / 3 = 63.67 gives 64.
    QTest::newRow("average rounded") << QList<int>{60, 61} << QList<int>{61, 61, 60, 2, 0, 2};
    // Note 0 is left out of every figure: counted, it would pull the average to 35 and make the
    // below count 1.
    QTest::newRow("note 0 not counted") << QList<int>{0, 70} << QList<int>{70, 70, 70, 1, 1, 0};
    // With no notes there is nothing to divide by, and all the figures are 0.
    QTest::newRow("none") << QList<int>{} << QList<int>{0, 0, 0, 0, 0, 0};
}

void TestSMFEdit::noteStatistics()
{
    QFETCH(QList<int>, notes);
    QFETCH(QList<int>, stats);
    TSMF file;
    // The second track is on channel 2, and its 10 and 100 would change the lowest and highest if
    // the channel were ignored.
    QCOMPARE(file.readBlob(midiFile(1, 96, {notesTrack(1, notes), notesTrack(2, {10, 100})})), QString());
    const TSMFNoteStats found = file.noteStatistics(1, 65, 62);
    QCOMPARE((QList<int>{found.average, found.highest, found.lowest, found.count, found.aboveCount,
                         found.belowCount}),
             stats);
}

void TestSMFEdit::selectJazzTracks_data()
{
    QTest::addColumn<bool>("twoBeat");
    QTest::addColumn<bool>("bass");
    QTest::addColumn<bool>("drums");
    QTest::addColumn<QString>("events");
    // Track 0: a channel-2 program 5 and a tempo whose low byte is that
    // program change's status. Tracks 1, 2, 4, 5: one note each, velocity 64.
    QTest::newRow("two-beat with drums, no bass")
        << true << false << true << "1@0:1/0 5@0:33/0 7@0:60 7@0:62/2 6@128:60 6@128:62/2";
    // An event reads type@tick:data/track, with the track left out when it is 1. Two-beat keeps
    // track 1 and walking keeps track 4; drums add the next track, 2 or 5. Kept tracks are not
    // renumbered. With bass the channel-2 program stays 5, without it becomes 1.
    QTest::newRow("two-beat bass without drums") << true << true << false
                                                 << "1@0:5/0 5@0:33/0 7@0:60 6@128:60";
    QTest::newRow("walking with drums, no bass")
        << false << false << true << "1@0:1/0 5@0:33/0 7@0:64/4 7@0:65/5 6@128:64/4 6@128:65/5";
    QTest::newRow("walking, neither") << false << false << false << "1@0:1/0 5@0:33/0 7@0:64/4 6@128:64/4";
}

void TestSMFEdit::selectJazzTracks()
{
    QFETCH(bool, twoBeat);
    QFETCH(bool, bass);
    QFETCH(bool, drums);
    QFETCH(QString, events);
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(1, 96, {midiTrackChunk("00 c1 05 00 ff 51 03 07 a1 c1"),
                                            notesTrack(1, {60}), notesTrack(1, {62}),
                                            midiTrackChunk(""), notesTrack(1, {64}),
                                            notesTrack(1, {65})})),
             QString());
    file.selectJazzTracks(twoBeat, bass, drums);
    QCOMPARE(smfSummary(file), events);
    // The tempo is compared whole because its low byte, 0xc1, equals the status of the program
    // change that is being rewritten.
    QCOMPARE(file.event(1).message, 0x07a1c1u);
    QList<int> velocities;
    for (int i = 0; i < file.eventCount(); ++i) {
        if (file.event(i).type == Ev::evNoteOn)
            velocities.append(file.event(i).secondData());
    }
    // The first kept track goes from velocity 64 to 44 in two-beat or 34 in walking, and the drums
    // track ends 15 lower still, at 29 or 19.
    const QList<int> softened = twoBeat ? QList<int>{44, 29} : QList<int>{34, 19};
    // Without drums there is one note-on, so only the first value is compared. The summary above
    // has already fixed how many there should be.
    QCOMPARE(velocities, softened.mid(0, velocities.size()));
}

void TestSMFEdit::holdsSecondArrangement_data()
{
    QTest::addColumn<int>("lastTrack");
    QTest::addColumn<bool>("holds");
    // Notes on every track from 1 to the last; track 3 is no arrangement's.
    QTest::newRow("two parts") << 2 << false;
    // Rows 3 and 4 mark the border: a third part alone does not count, and a note on track 4 does.
    QTest::newRow("three parts") << 3 << false;
    QTest::newRow("second arrangement's chords") << 4 << true;
    QTest::newRow("both arrangements") << 5 << true;
}

void TestSMFEdit::holdsSecondArrangement()
{
    QFETCH(int, lastTrack);
    QFETCH(bool, holds);
    // The tempo track takes index 0, so that each track appended below gets its loop value as its
    // number.
    QList<QByteArray> tracks{midiTrackChunk("00 ff 51 03 07 a1 20")};
    for (int track = 1; track <= lastTrack; ++track)
        tracks.append(notesTrack(1, {59 + track}));
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(1, 96, tracks)), QString());
    QCOMPARE(file.holdsSecondArrangement(), holds);
}

void TestSMFEdit::removals()
{
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(1, 96, {notesTrack(1, {60}), notesTrack(1, {62}), notesTrack(1, {64})})),
             QString());
    file.removeTrack(1);
    // Track 2 keeps its number after track 1 is gone.
    QCOMPARE(smfSummary(file), QStringLiteral("7@0:60/0 7@0:64/2 6@128:60/0 6@128:64/2"));
    // A track that does not exist, or an event index outside 0..3 as below, leaves the four events
    // as they are.
    file.removeTrack(7);
    QCOMPARE(file.eventCount(), 4);
    file.removeEvent(-1);
    file.removeEvent(4);
    QCOMPARE(file.eventCount(), 4);
    // Index 1 is the note-on of 64. Only that event goes; its note-off at 128 remains.
    file.removeEvent(1);
    QCOMPARE(smfSummary(file), QStringLiteral("7@0:60/0 6@128:60/0 6@128:64/2"));
}

void TestSMFEdit::hasTempoMapTrack_data()
{
    QTest::addColumn<QByteArray>("track0");
    QTest::addColumn<bool>("tempoMap");
    QTest::newRow("key") << QByteArray("00 ff 59 02 00 00") << true;
    QTest::newRow("time signature") << QByteArray("00 ff 58 04 04 02 18 08") << true;
    QTest::newRow("tempo") << QByteArray("00 ff 51 03 07 a1 20") << true;
    QTest::newRow("notes only") << QByteArray("00 90 3c 40") << false;
}

void TestSMFEdit::hasTempoMapTrack()
{
    QFETCH(QByteArray, track0);
    QFETCH(bool, tempoMap);
    TSMF file;
    // Track 1 holds a tempo in every row, so the notes-only row shows that just track 0 is looked
    // at.
    QCOMPARE(file.readBlob(midiFile(1, 96, {midiTrackChunk(track0.constData()), midiTrackChunk("00 ff 51 03 07 a1 20")})),
             QString());
    QCOMPARE(file.hasTempoMapTrack(), tempoMap);
}

void TestSMFEdit::tapItems_data()
{
    QTest::addColumn<int>("pickup");
    QTest::addColumn<int>("track");
    QTest::addColumn<QList<QList<int>>>("taps");
    // (time, bar index, offset); 4/4, a bar is 1024. Track 1 holds note-ons
    // at 0, 256 and 1536, track 2 one at 512.
    QTest::newRow("no pickup") << 0 << 1 << QList<QList<int>>{{0, 0, 0}, {256, 0, 256}, {1536, 1, 512}};
    // The pickup is bar 0 and full bars count from its end: 1536 - 256 = 1280 is one bar and 256
    // more, hence bar 2, offset 256. The times themselves do not shift.
    QTest::newRow("crotchet pickup")
        << 256 << 1 << QList<QList<int>>{{0, 0, 0}, {256, 1, 0}, {1536, 2, 256}};
    QTest::newRow("every track") << 0 << 0
                                 << QList<QList<int>>{{0, 0, 0}, {256, 0, 256}, {512, 0, 512}, {1536, 1, 512}};
}

void TestSMFEdit::tapItems()
{
    QFETCH(int, pickup);
    QFETCH(int, track);
    QFETCH(QList<QList<int>>, taps);
    TSMF file;
    file.setTimeSig(TTimeSigClass::ts44);
    // C and D are crotchets at 0 and 256, the semibreve rest runs from 512 to 1536, and E follows
    // it.
    file.setNotes(notesOf(QStringLiteral("L4CDL1RL4E")), pickup);
    file.addNotes(notesOf(QStringLiteral("L2RL4G")), 0, 2, 0);
    // Track 2's G at 512 is added after track 1's E at 1536, and the row for every track expects
    // the taps in time order.
    file.sortEvents();

    // The list starts with a leftover item, so the comparison fails if tapItems appends to it
    // instead of replacing its contents.
    QList<TTapItem> out{TTapItem()};
    file.tapItems(out, track, TTapEnums::tkRight);
    QList<QList<int>> found;
    for (const TTapItem &item : qAsConst(out)) {
        QCOMPARE(item.key, TTapEnums::tkRight);
        QCOMPARE(item.question, false);
        found.append({item.time, item.drawBarIndex, item.drawBarOffset});
    }
    QCOMPARE(found, taps);
}

// The class with Q_OBJECT is defined in this .cpp, so its moc file has to be included here, after
// the definition.
KORVEL_TEST_GUILESS_MAIN(TestSMFEdit)
#include "tst_smfedit.moc"
