/*
 * Builds event lists in a TSMF from music strings, scores and the metronome, changes them in
 * place, and compares the result with a one-line summary. In smfSummary() each event reads as
 * type@tick:first data byte, with /track added when the track is not 1. The types that occur are 1
 * program change, 2 control change, 3 key, 4 metre, 5 tempo, 6 note-off, 7 note-on, 8 callback and
 * 9 song select. A crotchet is 256 ticks, and notes have velocity 80 unless a test sets another.
 * The metres are loaded once before the first test.
 */
#include "core/base/taskresult.h"
#include "support/midibytes.h"
#include "support/seeddatabase.h"
#include "support/smfsummary.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QTest>

using Ev = TSMFEvent;

// Building MIDI events from note lists, scores and the metronome, merging
// and moving them, and editing and timing them in place.
class TestSMFBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addNotes_data();
    void addNotes();
    void setNotesStartsAfresh();
    void setPartsWritesVolumeProgramAndShift();
    void metronomeClicks_data();
    void metronomeClicks();
    void countInMovesTheMusic();
    void accentBeatsOfTheGroups();
    void mergedFileKeepsTempoTimeSignatureAndKey();
    void shiftEventsMovesTheBar();
    void velocityAndVolumes();
    void durationMs_data();
    void durationMs();
    void trimMs_data();
    void trimMs();
    void readFileMessages();
    void eventAdders_data();
    void eventAdders();
    void pitchBend_data();
    void pitchBend();
    void masterVolumeGoesFirstAsSysEx();
    void mergeNotesPlaysTheNotesFirst();
    void addPartsSortsAndAnswersTheLatestEnd();
    void beatMarkers_data();
    void beatMarkers();
    void callbacksBecomeNumberedSongSelects();
    void notationOffset_data();
    void notationOffset();
};

namespace {

QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// Follows list order, not time, so the result matches the order of adding unless the events have
// been sorted.
QList<int> velocities(const TSMF &file, int track)
{
    QList<int> result;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == Ev::evNoteOn && event.track == track)
            result.append(event.secondData());
    }
    return result;
}

// A file of events at the ticks, each a note-on on track 1.
void addOnsAt(TSMF &file, const QList<int> &ticks)
{
    for (const int tick : ticks) {
        // Each note also adds its note-off, 256 ticks later, and notes may overlap; velocities()
        // looks at the note-ons only.
        QList<TMidiPlayNote> one = notesOf(QStringLiteral("L4C"));
        file.addNotes(one, tick, 1, 0);
    }
}

} // namespace

void TestSMFBuild::initTestCase()
{
    // The metres come from the reference tables, as after the data load.
    SeedDatabase seed;
    // The seed database lives only for this function, so the tests rely on what load() keeps of
    // the tables.
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestSMFBuild::addNotes_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("end");
    // At tick 256 the first note is closed before the second one starts.
    QTest::newRow("two crotchets") << "L4CD" << "7@0:60 6@256:60 7@256:62 6@512:62" << 512;
    // L0 gives C and E no length of their own, so they start together with G and are held until it
    // ends at 256.
    QTest::newRow("chord") << "L0CEL4G" << "7@0:60 7@0:64 7@0:67 6@256:67 6@256:60 6@256:64"
                           << 256;
    // A tie joins two notes of the same pitch and spelling into one, with one note-on and the
    // note-off at the end of the second.
    QTest::newRow("tied crotchets") << "L4C_C" << "7@0:60 6@512:60" << 512;
    // Both are note 61, but a different spelling is not joined: the second sounds again at 256.
    // The first is still held by its tie, so both note-offs come at 512.
    QTest::newRow("tie to another spelling sounds anew")
        << "L4C#_D-" << "7@0:61 7@256:61 6@512:61 6@512:61" << 512;
    // The tie has nothing to join, so the note is closed where the rest begins.
    QTest::newRow("tie released at a rest") << "L4C_R" << "7@0:60 6@256:60 6@256:0 6@512:0"
                                            << 512;
    // A rest leaves two note-offs of note 0, at its start and at its end, so its time is in the
    // list without any sound.
    QTest::newRow("crotchet rest") << "L4R" << "6@0:0 6@256:0" << 256;
    // A tuplet's notes end at the nearest tick to their exact ends
    // (85 1/3 ticks a quaver triplet), the last where the tuplet does.
    QTest::newRow("quaver triplet") << "T8:3:2 L8CDE"
                                    << "7@0:60 6@85:60 7@85:62 6@171:62 7@171:64 6@256:64"
                                    << 256;
    QTest::newRow("triplet starting with a rest")
        << "T8:3:2 L8RDE" << "6@0:0 6@85:0 7@85:62 6@171:62 7@171:64 6@256:64" << 256;
    // Rounding is done on exact positions, so errors do not add up: 256 + 170.67 gives 427, 256 +
    // 341.33 gives 597, and the last note ends on 768.
    QTest::newRow("crotchet triplet after a crotchet")
        << "L4C T4:3:2 L4DEF" << "7@0:60 6@256:60 7@256:62 6@427:62 7@427:64 6@597:64 7@597:65 6@768:65"
        << 768;
    QTest::newRow("semiquaver triplet") << "T16:3:2 L16CDE"
                                        << "7@0:60 6@43:60 7@43:62 6@85:62 7@85:64 6@128:64" << 128;
    // Z takes no time: its callback lies at tick 256, between the end of C and the start of D.
    QTest::newRow("callback marker") << "L4CZD" << "7@0:60 6@256:60 8@256:0 7@256:62 6@512:62"
                                     << 512;
    QTest::newRow("empty") << "" << "" << 100;
}

void TestSMFBuild::addNotes()
{
    QFETCH(QString, music);
    QFETCH(QString, events);
    QFETCH(int, end);
    TSMF file;
    // Starting the empty list at 100 shows that addNotes() answers the start it was given, not 0,
    // when there is nothing to add.
    const int start = music.isEmpty() ? 100 : 0;
    QCOMPARE(file.addNotes(notesOf(music), start, 1, 0), end);
    QCOMPARE(smfSummary(file), events);
}

void TestSMFBuild::setNotesStartsAfresh()
{
    TSMF file;
    file.addNotes(notesOf(QStringLiteral("L1C")), 0, 3, 0);
    file.setNotes(notesOf(QStringLiteral("L8C")), 256);
    // The semibreve on track 3 is gone. The pickup does not move the notes, which still begin at
    // tick 0; it only says that the first full bar starts at 256.
    QCOMPARE(smfSummary(file), QStringLiteral("7@0:60 6@128:60"));
    QCOMPARE(file.pickup(), 256);
    QCOMPARE(file.musicStartTick(), 256);
}

void TestSMFBuild::setPartsWritesVolumeProgramAndShift()
{
    TMidiPlayScore score;
    score.timeSig = TTimeSigClass::ts34;
    score.tempo = 72;
    score.key = TKey(TTonalityClass::tonMajor, 2, true);
    score.pickup = 2400;
    // The arguments after the notes are channel, program and track, as the expected events show:
    // program 41 goes out as 40, and the second part lands on track 2.
    TMidiPlayPart melody(notesOf(QStringLiteral("L4CD")), 1, 41, 1);
    melody.octaveShift = 1;
    TMidiPlayPart drums(notesOf(QStringLiteral("L2C")), 10, 38, 2);
    drums.volume = 90;
    score.parts = {melody, drums};

    TSMF file;
    QCOMPARE(file.setParts(score), 512);
    // An octave shift of 1 raises C and D to 72 and 74. On channel 10 the program is the drum to
    // play: the written C becomes note 38, and no program change is sent for that part.
    QCOMPARE(smfSummary(file), QStringLiteral("1@0:40 2@0:7 2@0:7/2 7@0:72 7@0:38/2 6@256:72 "
                                           "7@256:74 6@512:74 6@512:38/2"));
    // The melody sets no volume and gets 100; the drums use their own 90.
    QCOMPARE(file.event(1).secondData(), 100);
    QCOMPARE(file.event(2).secondData(), 90);
    QCOMPARE(file.event(4).channel(), 10);
    QCOMPARE(file.timeSig(), int(TTimeSigClass::ts34));
    QCOMPARE(file.tempo(), 72);
    QCOMPARE(file.key(), score.key);
    // Score positions count 9600 a whole note, so a pickup of 2400 is a crotchet, 256 ticks.
    QCOMPARE(file.pickup(), 256);
}

void TestSMFBuild::metronomeClicks_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("accent");
    QTest::addColumn<QList<int>>("clickVelocities");
    QTest::newRow("two bars of 3/4") << int(TTimeSigClass::ts34) << 2 << false
                                     << QList<int>{80, 80, 80, 80, 80, 80};
    QTest::newRow("accented groups, downbeats most") << int(TTimeSigClass::ts34) << 2 << true
                                        << QList<int>{112, 105, 105, 112, 105, 105};
}

void TestSMFBuild::metronomeClicks()
{
    QFETCH(int, timeSig);
    QFETCH(int, bars);
    QFETCH(bool, accent);
    QFETCH(QList<int>, clickVelocities);
    TSMF file;
    file.setTimeSig(timeSig);
    // The arguments are bars, count-in bars, the note for the downbeat, the note for the other
    // beats, and whether to accent.
    file.addMetronome(bars, 0, 76, 77, accent);
    // Both rows give the same events, as accenting changes velocities only. The clicks are on
    // track 10, with note 76 at the bar starts 0 and 768 and note 77 on the other beats.
    QCOMPARE(smfSummary(file), QStringLiteral("7@0:76/10 6@256:76/10 7@256:77/10 6@512:77/10 "
                                           "7@512:77/10 6@768:77/10 7@768:76/10 6@1024:76/10 "
                                           "7@1024:77/10 6@1280:77/10 7@1280:77/10 6@1536:77/10"));
    QCOMPARE(velocities(file, 10), clickVelocities);
}

void TestSMFBuild::countInMovesTheMusic()
{
    TSMF file;
    file.setTimeSig(TTimeSigClass::ts44);
    file.setNotes(notesOf(QStringLiteral("L4GL1C")), 256);
    file.addMetronome(0, 1, 76, 77, false);
    // One 4/4 bar of count-in is 4 * 256 ticks. The pickup G sounds inside it, at 1024 - 256 =
    // 768, together with the last click, so the semibreve falls on the downbeat at 1024.
    QCOMPARE(file.countIn(), 1024);
    QCOMPARE(file.musicStartTick(), 1024);
    // Count-in clicks go on track 11, apart from the ordinary metronome on track 10.
    QCOMPARE(smfSummary(file), QStringLiteral("7@0:76/11 6@256:76/11 7@256:77/11 6@512:77/11 "
                                           "7@512:77/11 6@768:77/11 7@768:67 7@768:77/11 "
                                           "6@1024:67 6@1024:77/11 7@1024:60 6@2048:60"));
    // Event 6 is the pickup note, whose bar number moves up by the one bar of count-in.
    QCOMPARE(file.event(6).bar, 2);
}

void TestSMFBuild::accentBeatsOfTheGroups()
{
    TSMF file;
    file.setTimeSig(TTimeSigClass::ts68);
    addOnsAt(file, {0, 128, 384, 768, 1152});
    // A 6/8 bar is 768 ticks and each group of three quavers 384. Bar starts at 0 and 768 get the
    // full 23 (103), the second groups at 384 and 1152 get 18 (98), and the quaver at 128, inside
    // a group, stays at 80.
    file.accentBeats(1, 23, TTimeSigClass::ts68, QStringLiteral("3,3"));
    QCOMPARE(velocities(file, 1), QList<int>({103, 80, 98, 103, 98}));

    TSMF loud;
    QList<TMidiPlayNote> note = notesOf(QStringLiteral("L4C"));
    note.first().velocity = 120;
    loud.addNotes(note, 0, 1, 0);
    loud.accentBeats(1, 20, TTimeSigClass::ts44, QString());
    // 120 + 20 would be 140, over the largest data byte, so the velocity stops at 127.
    QCOMPARE(velocities(loud, 1), QList<int>({127}));
}

void TestSMFBuild::mergedFileKeepsTempoTimeSignatureAndKey()
{
    TSMF read;
    QCOMPARE(read.readBlob(midiFile(1, 96,
                                    {midiTrackChunk("00 ff 58 04 03 02 18 08  00 ff 59 02 02 00"
                                                    "  00 ff 51 03 07 a1 20  00 90 3c 40"
                                                    "  60 80 3c 00"),
                                     midiTrackChunk("00 99 24 50 60 89 24 00")})),
             QString());

    TSMF merged;
    merged.addNotes(notesOf(QStringLiteral("L4E")), 0, 1, 0);
    // The answer is the end of the merged events, 512 + 256. The last argument says whether
    // metronome clicks come along.
    QCOMPARE(merged.mergeEvents(read, 512, false), 768);
    merged.sortEvents();
    // Read files number their tracks from 0.
    QCOMPARE(smfSummary(merged), QStringLiteral("7@0:64 6@256:64 3@512:%1/0 4@512:%2/0 5@512:%3/0 "
                                             "7@512:60/0 7@512:36 6@768:60/0 6@768:36")
                                  .arg(read.event(0).firstData())
                                  .arg(read.event(1).firstData())
                                  .arg(read.event(2).firstData()));
    QCOMPARE(merged.event(2).key(), TKey(TTonalityClass::tonMajor, 2, true));
    QCOMPARE(int(merged.event(3).message), int(TTimeSigClass::ts34));
    // The event keeps microseconds a crotchet, as in the file, not beats a minute.
    QCOMPARE(merged.event(4).message, 500000u);

    TSMF withoutClicks;
    TSMF clicks;
    clicks.addNotes(notesOf(QStringLiteral("L4C")), 0, 10, 0);
    // Every event is a click and none is copied, so the end is just the offset. With clicks
    // allowed it is 50 + 256 = 306.
    QCOMPARE(withoutClicks.mergeEvents(clicks, 50, false), 50);
    QCOMPARE(withoutClicks.eventCount(), 0);
    QCOMPARE(withoutClicks.mergeEvents(clicks, 50, true), 306);
}

void TestSMFBuild::shiftEventsMovesTheBar()
{
    TSMF file;
    file.addNotes(notesOf(QStringLiteral("L4C")), 0, 1, 0);
    file.addCallback(256, 2);
    // The arguments are tick, track, channel and program; program 128 goes out as 127.
    file.addProgramChange(0, 1, 3, 128);
    file.shiftEvents(1024, 1);
    // The list is not sorted by a shift, so the program change stays last although its tick is the
    // earliest.
    QCOMPARE(smfSummary(file), QStringLiteral("7@1024:60 6@1280:60 8@1280:0/2 1@1024:127"));
    // The second argument of shiftEvents() is added to the bar number, which was 1; it is not
    // worked out from the ticks.
    QCOMPARE(file.event(0).bar, 2);
    QCOMPARE(file.event(3).channel(), 3);
}

void TestSMFBuild::velocityAndVolumes()
{
    TSMF file;
    file.addNotes(notesOf(QStringLiteral("L4CD")), 0, 1, 0);
    file.addNotes(notesOf(QStringLiteral("L4E")), 0, 2, 0);
    file.changeVelocity(1, -100);
    // 80 - 100 stops at 5, not at 0, because a note-on with velocity 0 reads as a note-off and the
    // note would vanish.
    QCOMPARE(velocities(file, 1), QList<int>({5, 5}));
    QCOMPARE(velocities(file, 2), QList<int>({80}));
    file.changeVelocity(2, 100);
    QCOMPARE(velocities(file, 2), QList<int>({127}));

    TMidiPlayScore score;
    // Program 0 writes no program change, so the first two events are the volumes of the two
    // parts.
    score.parts = {TMidiPlayPart(notesOf(QStringLiteral("C")), 1, 0, 1),
                   TMidiPlayPart(notesOf(QStringLiteral("C")), 2, 0, 2)};
    file.setParts(score);
    file.setChannelVolumes(64);
    QCOMPARE(file.event(0).secondData(), 64);
    QCOMPARE(file.event(1).secondData(), 64);
}

void TestSMFBuild::durationMs_data()
{
    QTest::addColumn<int>("tempoMicroseconds");
    QTest::addColumn<int>("duration");
    QTest::newRow("no tempo event: 500 ms a crotchet") << 0 << 2000;
    QTest::newRow("one second a crotchet") << 1000000 << 4000;
}

void TestSMFBuild::durationMs()
{
    QFETCH(int, tempoMicroseconds);
    QFETCH(int, duration);
    TSMF file;
    // 0f 42 40 is 1000000 microseconds. The note lasts 83 00, 384 file ticks, which is four
    // crotchets at division 96: 4 * 500 or 4 * 1000 ms.
    QByteArray track = tempoMicroseconds == 0 ? QByteArray() : QByteArray("00 ff 51 03 0f 42 40 ");
    track += "00 90 3c 40 83 00 80 3c 00";
    QCOMPARE(file.readBlob(midiFile(0, 96, {midiTrackChunk(track.constData())})), QString());
    QCOMPARE(file.durationMs(), duration);
    // A file without events must answer 0 as well.
    QCOMPARE(TSMF().durationMs(), 0);
}

void TestSMFBuild::trimMs_data()
{
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<int>("startMs");
    QTest::addColumn<int>("endMs");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<int>("kept");
    // Without a tempo event 256 ticks are 500 ms, so the events lie at 0, 500, 1000 and 1500 ms.
    // The end counts as inside, which keeps three of them.
    QTest::newRow("first 1000 ms") << QList<int>{0, 256, 512, 768} << 0 << 1000 << 0 << 3;
    // The index is that of the first event later than the start: the one at 500 ms is passed over
    // and the one at 1000 ms, index 2, is answered. Events before it stay in the list, and an end
    // of 0 cuts nothing off.
    QTest::newRow("from 500") << QList<int>{0, 256, 512} << 500 << 0 << 2 << 3;
    QTest::newRow("first event after the start") << QList<int>{256, 512} << 100 << 0 << 0 << 2;
    // If no event is later than the start, the answer is 0, the beginning of the list.
    QTest::newRow("nothing after the start") << QList<int>{0, 256} << 5000 << 0 << 0 << 2;
    // The event lies at 1500 ms, past the end, but the first event is never cut, so the list does
    // not become empty.
    QTest::newRow("first event already late is kept") << QList<int>{768} << 0 << 100 << 0 << 1;
}

void TestSMFBuild::trimMs()
{
    QFETCH(QList<int>, ticks);
    QFETCH(int, startMs);
    QFETCH(int, endMs);
    QFETCH(int, startIndex);
    QFETCH(int, kept);
    TSMF file;
    for (const int tick : ticks)
        file.addCallback(tick, 1);
    QCOMPARE(file.trimMs(startMs, endMs), startIndex);
    QCOMPARE(file.eventCount(), kept);
}

void TestSMFBuild::readFileMessages()
{
    TSMF file;
    QCOMPARE(file.loadFile(QStringLiteral("/nonexistent/file.mid")),
             QStringLiteral("Unable to open MIDI file /nonexistent/file.mid"));
    QTemporaryFile broken;
    QVERIFY(broken.open());
    // Four bytes are less than the eight of a chunk head. Closing writes them out, and the file
    // stays on disk until the QTemporaryFile is destroyed, so loadFile() can open it by name.
    broken.write("MThd");
    broken.close();
    // The reader's own message is placed on a second line below the file name.
    QCOMPARE(file.loadFile(broken.fileName()),
             QStringLiteral("Unable to load MIDI file %1\nUnable to read MIDI header chunk.")
                 .arg(broken.fileName()));
    QVERIFY(!file.readResource(QStringLiteral("missing.mid")).isEmpty());
}

void TestSMFBuild::eventAdders_data()
{
    QTest::addColumn<QString>("adder");
    QTest::addColumn<QString>("events");
    QTest::addColumn<quint32>("firstMessage");
    // A note at tick 0 is there before each adder runs.
    QTest::newRow("song select") << "songSelect" << "7@0:60 6@256:60 9@128:5/2" << 0x503c90u;
    QTest::newRow("program change") << "programChange" << "7@0:60 6@256:60 1@64:40/3" << 0x503c90u;
    QTest::newRow("volume") << "volume" << "7@0:60 6@256:60 2@0:7/2" << 0x503c90u;
    // Volumes and expressions outside 1..127 are ignored without an error; the row for expression
    // 1 shows the lowest value that is accepted.
    QTest::newRow("volume 0 adds nothing") << "volume0" << "7@0:60 6@256:60" << 0x503c90u;
    QTest::newRow("volume 128 adds nothing") << "volume128" << "7@0:60 6@256:60" << 0x503c90u;
    QTest::newRow("expression") << "expression" << "7@0:60 6@256:60 2@0:11/2" << 0x503c90u;
    QTest::newRow("expression 0 adds nothing") << "expression0" << "7@0:60 6@256:60" << 0x503c90u;
    // Channel 3 volume 100 stored as 99, first in the list.
    QTest::newRow("insert volume") << "insertVolume" << "2@0:7/4 7@0:60 6@256:60" << 0x6307b2u;
    // Program 41 on channel 3 goes on the wire as 40.
    QTest::newRow("insert program") << "insertProgram" << "1@0:40/4 7@0:60 6@256:60" << 0x28c2u;
}

void TestSMFBuild::eventAdders()
{
    QFETCH(QString, adder);
    QFETCH(QString, events);
    QFETCH(quint32, firstMessage);
    TSMF file;
    file.addNotes(notesOf(QStringLiteral("L4C")), 0, 1, 0);
    if (adder == QLatin1String("songSelect"))
        file.addSongSelect(128, 2, 133);
    else if (adder == QLatin1String("programChange"))
        file.addProgramChange(64, 3, 3, 41);
    else if (adder == QLatin1String("volume"))
        file.addVolume(2, 1, 90);
    else if (adder == QLatin1String("volume0"))
        file.addVolume(2, 1, 0);
    else if (adder == QLatin1String("volume128"))
        file.addVolume(2, 1, 128);
    else if (adder == QLatin1String("expression"))
        file.addExpression(2, 1, 1);
    else if (adder == QLatin1String("expression0"))
        file.addExpression(2, 1, 0);
    else if (adder == QLatin1String("insertVolume"))
        file.insertVolume(4, 3, 100);
    else if (adder == QLatin1String("insertProgram"))
        file.insertProgramChange(4, 3, 41);
    QCOMPARE(smfSummary(file), events);
    QCOMPARE(file.event(0).message, firstMessage);
    // An inserted program change belongs to bar 0, before the first bar of the music.
    if (adder == QLatin1String("insertProgram"))
        QCOMPARE(file.event(0).bar, 0);
    if (adder == QLatin1String("songSelect"))
        QCOMPARE(file.event(2).message, 0x05f3u);
}

void TestSMFBuild::pitchBend_data()
{
    QTest::addColumn<int>("cents");
    QTest::addColumn<int>("value");
    // The range is 200 cents either way around the centre 8192, so 100 cents are 4096 steps.
    QTest::newRow("+100 cents") << 100 << 12288;
    QTest::newRow("-100 cents") << -100 << 4096;
    QTest::newRow("none") << 0 << 8192;
    // -1 cent is -40.96 steps; the fraction is cut off, giving 8192 - 40.
    QTest::newRow("truncated toward the centre") << -1 << 8152;
    QTest::newRow("+199 cents") << 199 << 16343;
    // 8192 + 8192 would be 16384, one more than 14 bits hold. The bottom needs no such limit at
    // exactly -200, which is 0.
    QTest::newRow("+200 cents clamps to the top") << 200 << 16383;
    QTest::newRow("-200 cents is the bottom") << -200 << 0;
    QTest::newRow("-1000 cents clamps to the bottom") << -1000 << 0;
    // 2000000000 * 8192 does not fit in 32 bits, so this row fails if the product wraps before the
    // value is limited.
    QTest::newRow("huge bend clamps") << 2000000000 << 16383;
}

void TestSMFBuild::pitchBend()
{
    QFETCH(int, cents);
    QFETCH(int, value);
    TSMF file;
    file.addPitchBend(32, 2, 5, cents);
    QCOMPARE(file.eventCount(), 1);
    const TSMFEvent bend = file.event(0);
    QCOMPARE(bend.type, Ev::evPitchBend);
    QCOMPARE(bend.tick, 32);
    QCOMPARE(bend.track, 2);
    // Channel 5 is 4 in the low half of the status byte.
    QCOMPARE(bend.status(), 0xE4);
    // Puts the 14-bit value together again, with the low seven bits in the first data byte.
    QCOMPARE(bend.firstData() | bend.secondData() << 7, value);
}

void TestSMFBuild::masterVolumeGoesFirstAsSysEx()
{
    TSMF file;
    file.addNotes(notesOf(QStringLiteral("L4C")), 0, 1, 0);
    // 0 and 128 are outside the accepted range and must leave the note's two events as they are.
    file.insertMasterVolume(0);
    file.insertMasterVolume(128);
    QCOMPARE(file.eventCount(), 2);

    file.insertMasterVolume(100);
    QCOMPARE(file.eventCount(), 3);
    const TSMFEvent volume = file.event(0);
    QCOMPARE(volume.type, Ev::evSysEx);
    QCOMPARE(volume.track, 0);
    QCOMPARE(volume.tick, 0);
    // The volume is the byte before the closing f7: 0x64 is 100.
    QCOMPARE(volume.data, QByteArray::fromHex("f07f7f04017f64f7"));

    // The file now keeps SysEx, so it survives a write and a read.
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    QVERIFY(file.write(&buffer));
    TSMF copy;
    // copyTo() hands on the setting that keeps SysEx. A newly made TSMF without it would drop the
    // message in readBlob().
    file.copyTo(copy);
    QCOMPARE(copy.readBlob(buffer.data()), QString());
    QCOMPARE(copy.event(0).data, volume.data);
}

void TestSMFBuild::mergeNotesPlaysTheNotesFirst()
{
    TSMF file;
    file.setTimeSig(TTimeSigClass::ts44);
    file.setNotes(notesOf(QStringLiteral("L4E")), 0);
    file.mergeNotes(notesOf(QStringLiteral("L4CD")));
    // The two crotchets put in front last 512 ticks, and the E that was at 0 moves by that much.
    // The prefix is remembered, so musicStartTick() still points at the E.
    QCOMPARE(file.prefix(), 512);
    QCOMPARE(file.musicStartTick(), 512);
    QCOMPARE(smfSummary(file), QStringLiteral("7@0:60 6@256:60 7@256:62 6@512:62 7@512:64 6@768:64"));

    TSMF nothingBefore;
    nothingBefore.setNotes(notesOf(QStringLiteral("L4E")), 0);
    // An empty file in front must move nothing and leave the prefix at 0.
    nothingBefore.insertBefore(TSMF());
    QCOMPARE(nothingBefore.prefix(), 0);
    QCOMPARE(smfSummary(nothingBefore), QStringLiteral("7@0:64 6@256:64"));
}

void TestSMFBuild::addPartsSortsAndAnswersTheLatestEnd()
{
    TSMF file;
    TMidiPlayPart upper(notesOf(QStringLiteral("L2C")), 1, 0, 1);
    upper.setVolume(90);
    TMidiPlayPart lower(notesOf(QStringLiteral("L4N36")), 2, 0, 2);
    lower.setVolume(70);
    // The first part ends at 256 + 512 = 768 and the second at 512, so the answer is the latest
    // end, not that of the last part.
    QCOMPARE(file.addParts({upper, lower}, 256), 768);
    QCOMPARE(smfSummary(file), QStringLiteral("2@256:7 2@256:7/2 7@256:60 7@256:36/2 6@512:36/2 6@768:60"));
    // With no parts there is no end to report: the answer is 0, not the start of 256.
    QCOMPARE(TSMF().addParts({}, 256), 0);
}

void TestSMFBuild::beatMarkers_data()
{
    QTest::addColumn<int>("pickup");
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("events");
    QTest::newRow("empty list: only the end") << 0 << "" << 256 << "9@0:3";
    // The song number tells the markers apart: 1 is a beat, 2 the middle, 3 the end. At 1024 there
    // is only the end marker, since beats stop before it.
    QTest::newRow("beats, middle and end")
        << 0 << "L2CD" << 256
        << "7@0:60 9@0:1 9@256:1 9@512:2 6@512:60 7@512:62 9@512:1 9@768:1 6@1024:62 9@1024:3";
    // The music proper runs from 256 to 768, so its middle is 512 and the first beat is at 256.
    // The pickup has no marker.
    QTest::newRow("from the end of the pickup")
        << 256 << "L4CL2D" << 512 << "7@0:60 6@256:60 7@256:62 9@256:1 9@512:2 6@768:62 9@768:3";
    // An interval of 0 gives no step to advance by, so beats are left out while middle and end
    // stay.
    QTest::newRow("no beats for interval 0") << 0 << "L2CD" << 0
                                             << "7@0:60 9@512:2 6@512:60 7@512:62 6@1024:62 9@1024:3";
}

void TestSMFBuild::beatMarkers()
{
    QFETCH(int, pickup);
    QFETCH(QString, music);
    QFETCH(int, interval);
    QFETCH(QString, events);
    TSMF file;
    file.setNotes(notesOf(music), pickup);
    file.addBeatMarkers(interval);
    QCOMPARE(smfSummary(file), events);
}

void TestSMFBuild::callbacksBecomeNumberedSongSelects()
{
    TSMF file;
    file.addNotes(notesOf(QStringLiteral("L4CZDZE")), 0, 2, 0);
    file.addCallback(900, 3);
    file.numberCallbacks();
    // Numbers run on from 1 through the whole list and do not restart for a track: the callback on
    // track 3 gets 3. Each marker keeps its tick, its track and its place.
    QCOMPARE(smfSummary(file), QStringLiteral("7@0:60/2 6@256:60/2 9@256:1/2 7@256:62/2 6@512:62/2 "
                                              "9@512:2/2 7@512:64/2 6@768:64/2 9@900:3/3"));
    QCOMPARE(file.event(2).message, 0x01f3u);
}

void TestSMFBuild::notationOffset_data()
{
    QTest::addColumn<int>("startPosition");
    QTest::addColumn<int>("pickup");
    QTest::addColumn<int>("countInBars");
    QTest::addColumn<int>("offset");
    // Score positions count 9600 a whole note: 2400 is a crotchet.
    QTest::newRow("start position wins") << 2400 << 2400 << 0 << -256;
    QTest::newRow("nothing before the music") << 0 << 0 << 0 << 0;
    QTest::newRow("a pickup is its own place") << 0 << 2400 << 0 << 0;
    // The count-in takes 1024 ticks and the pickup sounds in its last 256, so the notation begins
    // 768 ticks in.
    QTest::newRow("a count-in less the pickup") << 0 << 2400 << 1 << 768;
}

void TestSMFBuild::notationOffset()
{
    QFETCH(int, startPosition);
    QFETCH(int, pickup);
    QFETCH(int, countInBars);
    QFETCH(int, offset);
    TMidiPlayScore score;
    score.timeSig = TTimeSigClass::ts44;
    score.pickup = pickup;
    score.startPosition = startPosition;
    score.parts = {TMidiPlayPart(notesOf(QStringLiteral("L4C")), 1, 0, 1)};
    TSMF file;
    // The parts come first because setParts() gives the file its metre, from which the length of
    // the count-in bar follows.
    file.setParts(score);
    file.addMetronome(0, countInBars, 76, 77, false);
    QCOMPARE(file.notationOffset(), offset);
}

KORVEL_TEST_GUILESS_MAIN(TestSMFBuild)
#include "tst_smfbuild.moc"
