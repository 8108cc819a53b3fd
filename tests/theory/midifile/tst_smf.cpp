/*
 * Feeds hand-written MIDI bytes to TSMF::readBlob() and checks what comes out: an error message
 * for a broken file, or an event list with its bars, metre, tempo and key. Track bytes are mostly
 * written as hex text, each event preceded by its delta time, and helpers wrap them in header and
 * track chunks. File ticks are turned into program ticks at 256 a crotchet, so at division 96 a
 * delta of 0x60 becomes 256. The last tests go on from the read file to its music string and to
 * transposing it.
 */
#include "support/midibytes.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/timesig.h"

#include <QTest>

using Ev = TSMFEvent;

class TestSMF : public QObject
{
    Q_OBJECT

private slots:
    void refusedFiles_data();
    void refusedFiles();
    void eventsReadAsProgramTicks_data();
    void eventsReadAsProgramTicks();
    void timeSignatureAndTempo_data();
    void timeSignatureAndTempo();
    void barsAndMaxBar();
    void sysExKeptOnlyWhenAsked();
    void longBodiesSkippedWhole_data();
    void longBodiesSkippedWhole();
    void endOfTrackNotNeeded();
    void dataBytesKeepSevenBits();
    void keySignatureBecomesTheFileKey();
    void musicStringOfChosenTracks_data();
    void musicStringOfChosenTracks();
    void transposeLeavesPercussionAlone();
};

namespace {

// (type, tick, first data byte) of every event, for comparisons.
QList<QList<int>> eventSummary(const TSMF &file)
{
    // Track, channel, bar and second data byte are left out, so tests that care about those look
    // at the events themselves.
    QList<QList<int>> out;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        out.append({event.type, event.tick, event.firstData()});
    }
    return out;
}

} // namespace

void TestSMF::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QByteArray() << "Unable to read MIDI header chunk.";
    // The sizes are passed explicitly because the literals contain zero bytes, at which a
    // QByteArray made from a plain C string would end. The length field here says 4, below the 6
    // bytes a header needs.
    QTest::newRow("short header")
        << QByteArray("MThd\0\0\0\4\0\0\0\0", 12)
        << "Invalid MIDI header chunk - not MThd, or at least 6 bytes.";
    QTest::newRow("not MThd") << QByteArray("RIFF\0\0\0\6\0\0\0\0\0\x60", 14)
                              << "Invalid MIDI header chunk - not MThd, or at least 6 bytes.";
    // Track numbers in the messages count from 0, so the second chunk is track 1.
    QTest::newRow("second track not MTrk")
        << midiHeaderChunk(1, 2, 96) + midiTrackChunk("00 90 3c 40")
               + QByteArray("XTrk\0\0\0\0", 8)
        << "Invalid MIDI track 1 chunk - not MTrk.";
    QTest::newRow("no room for track 0")
        << midiHeaderChunk(0, 1, 96)
        << "MIDI file ends before track 0, but its header announces a track count of 1.";
    QTest::newRow("division 0") << midiFile(0, 0, {midiTrackChunk("00 90 3c 40")})
                                << "Unsupported MIDI division 0.";
    // 0xE728 is 59176. A set top bit marks a division in time-code frames instead of ticks a
    // crotchet, which is refused along with 0.
    QTest::newRow("time-code division") << midiFile(0, 0xE728, {midiTrackChunk("00 90 3c 40")})
                                        << "Unsupported MIDI division 59176.";
    QTest::newRow("three tracks announced, two held")
        << midiHeaderChunk(1, 3, 96) + midiTrackChunk("00 90 3c 40") + midiTrackChunk("00 90 3e 40")
        << "MIDI file ends before track 2, but its header announces a track count of 3.";
    // A chunk head is 8 bytes, a name and a length. With only the name left, the track counts as
    // absent, not as cut short.
    QTest::newRow("room for half a chunk head")
        << midiHeaderChunk(0, 1, 96) + QByteArray("MTrk", 4)
        << "MIDI file ends before track 0, but its header announces a track count of 1.";
    // The length field says 0x10, 16 bytes, and 4 follow the chunk head.
    QTest::newRow("track longer than the file")
        << midiHeaderChunk(0, 1, 96) + QByteArray("MTrk\0\0\0\x10\0\x90\x3c\x40", 12)
        << "MIDI track 0 chunk cut short: 4 of its 16 bytes are in the file.";
    QTest::newRow("header longer than the file")
        << QByteArray("MThd\0\0\0\x08\0\0\0\0\0\x60", 14)
        << "MIDI header chunk cut short: 6 of its 8 bytes are in the file.";
    // The length is 0x04000001, one byte over the limit. Only 6 bytes follow, so this row also
    // shows that the limit is checked before the cut-short test, which would otherwise give its
    // own message.
    QTest::newRow("header over 64 MiB")
        << QByteArray("MThd\x04\0\0\x01\0\0\0\0\0\x60", 14)
        << "MIDI header chunk of 67108865 bytes is over the limit of 67108864 bytes.";
}

void TestSMF::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TSMF file;
    // The whole message is compared, so a change of wording in the reader needs a change in the
    // rows.
    QCOMPARE(file.readBlob(bytes), message);
}

void TestSMF::eventsReadAsProgramTicks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QList<int>>>("events");

    QTest::newRow("division 96: file tick 96 is a crotchet")
        << midiFile(0, 96, {midiTrackChunk("60 90 3c 40")})
        << QList<QList<int>>{{Ev::evNoteOn, 256, 60}};
    // After the first note-on the status byte is left out and 0x90 stays in force. Each 0x30 is 48
    // file ticks, 128 program ticks, and the last event has velocity 0, so it reads as a note-off.
    QTest::newRow("running status")
        << midiFile(0, 96, {midiTrackChunk("00 90 3c 40 30 3e 40 30 3c 00")})
        << QList<QList<int>>{{Ev::evNoteOn, 0, 60}, {Ev::evNoteOn, 128, 62}, {Ev::evNoteOff, 256, 60}};
    // With no earlier status to run on, 3c and 40 are passed over and c0 is taken as the next
    // status, without another delta time before it.
    QTest::newRow("data bytes without status skip to the next status")
        << midiFile(0, 96, {midiTrackChunk("00 3c 40 c0 05")})
        << QList<QList<int>>{{Ev::evProgramChange, 0, 5}};
    // The file has the note-on first. The reader puts the note-off ahead of it, so that a note
    // ending at a tick is closed before the next one starts there.
    QTest::newRow("velocity 0 is a note-off, before a note-on at the same tick")
        << midiFile(0, 96, {midiTrackChunk("60 90 3e 40 00 90 3c 00")})
        << QList<QList<int>>{{Ev::evNoteOff, 256, 60}, {Ev::evNoteOn, 256, 62}};
    // The text event, the escape and the end of track leave nothing in the list; only the control
    // change remains, with controller 7 as its first data byte.
    QTest::newRow("unknown meta events and escapes are dropped")
        << midiFile(0, 96, {midiTrackChunk("00 ff 03 02 41 42 00 f7 02 01 02 00 b0 07 64 00 ff 2f 00")})
        << QList<QList<int>>{{Ev::evControlChange, 0, 7}};
    // The 80 stands where a velocity is due and is not taken as a new status: 0x80 & 0x7F is 0,
    // which makes it a note-off.
    QTest::newRow("a status byte as velocity reads as its 7 bits: 0")
        << midiFile(0, 96, {midiTrackChunk("00 90 3c 80")})
        << QList<QList<int>>{{Ev::evNoteOff, 0, 60}};
    // Two notes at the same tick keep the order of their tracks.
    QTest::newRow("tracks numbered from 0")
        << midiFile(1, 96, {midiTrackChunk("00 90 3c 40"), midiTrackChunk("00 90 3e 40")})
        << QList<QList<int>>{{Ev::evNoteOn, 0, 60}, {Ev::evNoteOn, 0, 62}};
}

void TestSMF::eventsReadAsProgramTicks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QList<int>>, events);
    TSMF file;
    QCOMPARE(file.readBlob(bytes), QString());
    QVERIFY(file.isFromFile());
    QCOMPARE(eventSummary(file), events);
}

void TestSMF::timeSignatureAndTempo_data()
{
    QTest::addColumn<QByteArray>("track");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("tempo");

    // 4/4 and 500000 microseconds a crotchet: 120 beats a minute.
    QTest::newRow("time signature then tempo")
        << midiTrackChunk("00 ff 58 04 04 02 18 08 00 ff 51 03 07 a1 20")
        << int(TTimeSigClass::ts44) << 120;
    QTest::newRow("tempo before the time signature")
        << midiTrackChunk("00 ff 51 03 07 a1 20 00 ff 58 04 04 02 18 08")
        << int(TTimeSigClass::ts44) << 120;
    // Of several metres at tick 0 the last one counts: 2/2 is replaced by 4/4.
    QTest::newRow("second metre at tick 0 in force")
        << midiTrackChunk("00 ff 58 04 02 01 18 08 00 ff 51 03 07 a1 20 00 ff 58 04 04 02 18 08")
        << int(TTimeSigClass::ts44) << 120;
    // 87 40 is 7 * 128 + 64 = 960 file ticks, one 4/4 bar at division 240. Only tick 0 decides the
    // file's metre, so 4/4 remains. The tempo of 0 means that none was given at tick 0.
    QTest::newRow("2/2 at file tick 960 only stays as an event")
        << midiTrackChunk("00 ff 58 04 04 02 18 08 87 40 ff 58 04 02 01 18 08")
        << int(TTimeSigClass::ts44) << 0;
    QTest::newRow("tempo at file tick 1 only stays as an event")
        << midiTrackChunk("00 ff 58 04 04 02 18 08 01 ff 51 03 07 a1 20")
        << int(TTimeSigClass::ts44) << 0;
    // Even one tick is too late: the metre is tsNone although a 3/4 event is in the track.
    QTest::newRow("metre at file tick 1 is not the file's")
        << midiTrackChunk("00 ff 51 03 07 a1 20 01 ff 58 04 03 02 18 08")
        << int(TTimeSigClass::tsNone) << 120;
    // Zero microseconds a crotchet has no rate in beats a minute, so the event is ignored and
    // tempo() answers as if there were none.
    QTest::newRow("tempo of 0 dropped")
        << midiTrackChunk("00 ff 58 04 04 02 18 08 00 ff 51 03 00 00 00")
        << int(TTimeSigClass::ts44) << 0;
}

void TestSMF::timeSignatureAndTempo()
{
    QFETCH(QByteArray, track);
    QFETCH(int, timeSig);
    QFETCH(int, tempo);
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(0, 240, {track})), QString());
    QCOMPARE(file.timeSig(), timeSig);
    QCOMPARE(file.tempo(), tempo);
}

void TestSMF::barsAndMaxBar()
{
    // 4/4 at division 96: a bar is 384 file ticks. The note-off on the bar
    // line ends bar 1, the note-on there starts bar 2.
    const QByteArray bytes = midiFile(
        0, 96, {midiTrackChunk("00 ff 58 04 04 02 18 08 00 90 3c 40 83 00 80 3c 00 00 90 3e 40 83 00 80 3e 00")});
    TSMF whole;
    QCOMPARE(whole.readBlob(bytes), QString());
    // The last note-off falls on tick 2048, the end of bar 2 and the start of bar 3. barCount() is
    // 3 even though no event has a bar above 2.
    QCOMPARE(whole.barCount(), 3);
    QList<QList<int>> bars;
    for (int i = 0; i < whole.eventCount(); ++i)
        bars.append({whole.event(i).type, whole.event(i).bar});
    QCOMPARE(bars, (QList<QList<int>>{{Ev::evTimeSignature, 1},
                                      {Ev::evNoteOn, 1},
                                      {Ev::evNoteOff, 1},
                                      {Ev::evNoteOn, 2},
                                      {Ev::evNoteOff, 2}}));

    TSMF firstBar;
    // With a last bar of 1, the note-off on the bar line at tick 1024 must still be kept, or the
    // first note would never end. The note-on at that same tick belongs to bar 2 and is left out.
    QCOMPARE(firstBar.readBlob(bytes, 1), QString());
    QCOMPARE(eventSummary(firstBar),
             (QList<QList<int>>{{Ev::evTimeSignature, 0, 0}, {Ev::evNoteOn, 0, 60}, {Ev::evNoteOff, 1024, 60}}));
}

void TestSMF::sysExKeptOnlyWhenAsked()
{
    const QByteArray bytes = midiFile(0, 96, {midiTrackChunk("00 f0 03 7e 09 f7 00 90 3c 40")});
    TSMF dropping;
    QCOMPARE(dropping.readBlob(bytes), QString());
    QCOMPARE(dropping.eventCount(), 1);

    TSMF keeping(true);
    QCOMPARE(keeping.readBlob(bytes), QString());
    QCOMPARE(keeping.eventCount(), 2);
    QCOMPARE(keeping.event(0).type, Ev::evSysEx);
    // The 03 after f0 is the length in the file. It is not part of the stored message, which keeps
    // the opening f0 and the closing f7.
    QCOMPARE(keeping.event(0).data, QByteArray::fromHex("f07e09f7"));
}

void TestSMF::longBodiesSkippedWhole_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("length");
    // Lengths as variable-length quantities: 100000 is 86 8d 20, 100001
    // is 86 8d 21.
    QTest::newRow("SysEx of 100000 bytes") << QByteArray::fromHex("00f0868d20") << 100000;
    QTest::newRow("escape of 100001 bytes") << QByteArray::fromHex("00f7868d21") << 100001;
    QTest::newRow("escape of 100000 bytes") << QByteArray::fromHex("00f7868d20") << 100000;
}

void TestSMF::longBodiesSkippedWhole()
{
    QFETCH(QByteArray, head);
    QFETCH(int, length);
    // The body reads as note-ons if it is not skipped whole.
    QByteArray body = QByteArray::fromHex("903c40").repeated(length / 3 + 1).left(length);
    const QByteArray track = head + body + QByteArray::fromHex("00903e40");
    // SysEx is asked for, yet the long message is still missing from the result, so its size alone
    // keeps it out. The note 0x3e (62) after the body, still at tick 0, shows that reading went on
    // at the right byte.
    TSMF file(true);
    QCOMPARE(file.readBlob(midiFile(0, 96, {midiTrackChunkOf(track)})), QString());
    QCOMPARE(eventSummary(file), (QList<QList<int>>{{Ev::evNoteOn, 0, 62}}));
}

void TestSMF::endOfTrackNotNeeded()
{
    const char *events = "00 ff 58 04 04 02 18 08 00 90 3c 40 60 80 3c 00";
    // A second track follows, so the reader also has to find its way from a first track without an
    // end event to the next chunk.
    const QByteArray withEnd = midiFile(1, 96, {midiTrackChunk((QByteArray(events) + " 00 ff 2f 00").constData()),
                                                midiTrackChunk("00 90 3e 40")});
    const QByteArray withoutEnd = midiFile(1, 96, {midiTrackChunk(events), midiTrackChunk("00 90 3e 40")});
    TSMF ended;
    QCOMPARE(ended.readBlob(withEnd), QString());
    TSMF open;
    QCOMPARE(open.readBlob(withoutEnd), QString());
    QCOMPARE(eventSummary(open), eventSummary(ended));
    // Events of both tracks are merged by tick: both note-ons at 0 come before the first track's
    // note-off at 256.
    QCOMPARE(eventSummary(open), (QList<QList<int>>{{Ev::evTimeSignature, 0, 0},
                                                   {Ev::evNoteOn, 0, 60},
                                                   {Ev::evNoteOn, 0, 62},
                                                   {Ev::evNoteOff, 256, 60}}));
    QCOMPARE(open.timeSig(), int(TTimeSigClass::ts44));
}

void TestSMF::dataBytesKeepSevenBits()
{
    TSMF file;
    // The bytes after each status have their top bit set: bc c0 becomes 3c 40, 92 becomes 12, and
    // 81 ff becomes 01 7f. In the words the second data byte is the higher one, hence 0x7f01f2.
    QCOMPARE(file.readBlob(midiFile(0, 96, {midiTrackChunk("00 90 bc c0 00 f1 92 00 f2 81 ff")})), QString());
    QCOMPARE(file.eventCount(), 3);
    QCOMPARE(file.event(0).message, 0x403c90u);
    QCOMPARE(file.event(1).message, 0x12f1u);
    QCOMPARE(file.event(2).message, 0x7f01f2u);
}

void TestSMF::keySignatureBecomesTheFileKey()
{
    TSMF file;
    QCOMPARE(file.key().keyTonality, TTonalityClass::tonNone);
    // Three flats, minor: C minor.
    QCOMPARE(file.readBlob(midiFile(0, 96, {midiTrackChunk("00 ff 59 02 fd 01 00 ff 59 02 09 00")})),
             QString());
    QCOMPARE(file.key(), TKey::cMinor());
    QCOMPARE(file.eventCount(), 1);
    // The event's word holds the key as a code, which fromCode() turns back into the same key.
    QCOMPARE(TKey::fromCode(int(file.event(0).message)), TKey::cMinor());
}

void TestSMF::musicStringOfChosenTracks_data()
{
    QTest::addColumn<bool>("allTracks");
    QTest::addColumn<QList<int>>("tracks");
    QTest::addColumn<bool>("allBars");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("text");

    // Track 0: 4/4. Track 1: crotchet C, quaver rest, quaver D, minim E;
    // dotted minim F in bar 2. Track 2: two minims G, A.
    QTest::newRow("track 1") << false << QList<int>{1} << true << 0
                             << "L4N60 L8RL8N62 L2N64 L2N65. L4R";
    QTest::newRow("track 2") << false << QList<int>{2} << true << 0 << "L2N67 L2N69 ";
    QTest::newRow("bar 2 of track 1") << false << QList<int>{1} << false << 2 << "L2N65. L4R";
    // Events are taken in order of start across the tracks, and N67 at tick 0 simply follows N60.
    // The quaver rest of track 1 is not written, because track 2 still sounds there.
    QTest::newRow("all tracks, chords in sequence")
        << true << QList<int>() << true << 0 << "L4N60 L2N67 L8N62 L2N64 L2N69 L2N65. L4R";
}

void TestSMF::musicStringOfChosenTracks()
{
    QFETCH(bool, allTracks);
    QFETCH(QList<int>, tracks);
    QFETCH(bool, allBars);
    QFETCH(int, bar);
    QFETCH(QString, text);
    // At division 96, 60 is a crotchet, 30 a quaver, 81 40 (192) a minim and 82 20 (288) a dotted
    // minim. Track 1's bar 1 adds up to 96 + 48 + 48 + 192 = 384, one 4/4 bar.
    const QByteArray bytes = midiFile(
        1, 96,
        {midiTrackChunk("00 ff 58 04 04 02 18 08"),
         midiTrackChunk("00 90 3c 40 60 80 3c 00 30 90 3e 40 30 80 3e 00 00 90 40 40 81 40 80 40 00 "
                        "00 90 41 40 82 20 80 41 00"),
         midiTrackChunk("00 90 43 40 81 40 80 43 00 00 90 45 40 81 40 80 45 00")});
    TSMF file;
    QCOMPARE(file.readBlob(bytes), QString());
    QCOMPARE(file.trackNumbers(), (QList<int>{0, 1, 2}));
    QCOMPARE(file.toMusicString(allTracks, tracks, allBars, bar), text);
}

void TestSMF::transposeLeavesPercussionAlone()
{
    TSMF file;
    QCOMPARE(file.readBlob(midiFile(0, 96, {midiTrackChunk("00 90 3c 40 00 99 24 40 00 91 78 40 00 b0 3c 40 60 80 3c 00")})),
             QString());
    // Note-offs have to move with their note-ons, or a moved note would never be ended: the last
    // event goes from 60 to 72 like the note-on it closes.
    file.transposeNonDrums(12);
    QList<int> notes;
    for (int i = 0; i < file.eventCount(); ++i)
        notes.append(file.event(i).firstData());
    // Channel 10's drum stays, 120 + 12 stops at 127, the controller stays.
    QCOMPARE(notes, (QList<int>{60, 72, 36, 127, 72}));
}

KORVEL_TEST_GUILESS_MAIN(TestSMF)
#include "tst_smf.moc"
