/*
 * Reads the MIDI files held in the program's resources and compares their events with the values
 * expected of them. The helpers walk the one event list of a TSMF and pull out the control
 * changes, programs, notes or velocities of one channel or track, so that a test can compare whole
 * lists and fail on a missing, extra or misplaced event. Channels count from 1 and tracks from 0
 * here, and times are in program ticks, 256 a crotchet. The metres have to be loaded before the
 * files are read, which initTestCase() does once for all tests.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/timesigdata.h"

#include <QDir>
#include <QTest>

#include <algorithm>

// The program's own MIDI files, written at build time from their listings
// under resources/midi/: each is in the resources and reads as a standard
// MIDI file with the events its listing gives.
class TestMidiResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileReads();
    void gmSetupStartsWithSystemOn();
    void gmSetupResetsEveryChannel_data();
    void gmSetupResetsEveryChannel();
    void chordExampleAsListed();
    void chordEmphasisRaisesOnlyTheBass();
};

namespace {

constexpr int kResetAllControllers = 121;
constexpr int kPanController = 10;
constexpr int kPanCentre = 64;
constexpr int kSetupVolume = 100;
// Both the velocity that notesOfTrack() demands of each note-on and the starting point of the
// emphasis test, which expects 64 + 20 = 84.
constexpr int kExampleVelocity = 64;

// The channel's control changes as (controller, value) in file order.
QList<QPair<int, int>> controlChanges(const TSMF &file, int channel)
{
    QList<QPair<int, int>> out;
    for (int index = 0; index < file.eventCount(); ++index) {
        const TSMFEvent event = file.event(index);
        if (event.type == TSMFEvent::evControlChange && event.channel() == channel)
            out.append({event.firstData(), event.secondData()});
    }
    return out;
}

// The program numbers (1..128) the channel is set to.
QList<int> programChanges(const TSMF &file, int channel)
{
    // The wire carries programs as 0..127, so 1 is added to get the numbering the test rows use.
    QList<int> out;
    for (int index = 0; index < file.eventCount(); ++index) {
        const TSMFEvent event = file.event(index);
        if (event.type == TSMFEvent::evProgramChange && event.channel() == channel)
            out.append(event.firstData() + 1);
    }
    return out;
}

// Every note of the track as (start, note number, length) in program ticks,
// its note-off being the next one of the same note; checks that each note-on
// plays on channel 1 at velocity 64.
QList<QList<int>> notesOfTrack(const TSMF &file, int track)
{
    QList<QList<int>> notes;
    for (int index = 0; index < file.eventCount(); ++index) {
        const TSMFEvent on = file.event(index);
        if (on.type != TSMFEvent::evNoteOn || on.track != track)
            continue;
        // -1 stands for "no note-off found". A listed note has a positive length, so an unclosed
        // note makes the list comparison fail rather than pass unseen.
        int length = -1;
        // The search starts after the note-on and stops at the first match, as a negative length
        // is the loop's condition for going on. Channel is not compared, only track and note
        // number.
        for (int later = index + 1; later < file.eventCount() && length < 0; ++later) {
            const TSMFEvent off = file.event(later);
            if (off.type == TSMFEvent::evNoteOff && off.track == track && off.firstData() == on.firstData())
                length = off.tick - on.tick;
        }
        // A wrong channel or velocity is reported through the same -1, which spoils the comparison
        // in the calling test without a check of its own there.
        if (on.channel() != 1 || on.secondData() != kExampleVelocity)
            length = -1;
        notes.append({on.tick, on.firstData(), length});
    }
    return notes;
}

// Notes as listed, (start, note number, length) at 240 ticks a crotchet,
// in program ticks.
QList<QList<int>> listedNotes(const QList<QList<int>> &fileNotes)
{
    QList<QList<int>> notes;
    for (const QList<int> &note : fileNotes) {
        // Start and end are rounded separately and the length is their difference, just as
        // notesOfTrack() subtracts two event ticks. For {420, 77, 40} the start is 448, the end
        // 460 * 256 / 240 = 490.67, so 491, and the length 43.
        const int start = qRound(note.at(0) * 256.0 / 240);
        const int end = qRound((note.at(0) + note.at(2)) * 256.0 / 240);
        notes.append({start, note.at(1), end - start});
    }
    // Only the start is compared, and the sort is stable, so notes of a chord keep the order in
    // which they are listed. That order has to be the order of the note-ons in the file: 74, 71,
    // 67 for the chord at 1800.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const QList<int> &a, const QList<int> &b) { return a.at(0) < b.at(0); });
    return notes;
}

QList<int> noteOnVelocities(const TSMF &file, int track)
{
    QList<int> out;
    for (int index = 0; index < file.eventCount(); ++index) {
        const TSMFEvent event = file.event(index);
        if (event.type == TSMFEvent::evNoteOn && event.track == track)
            out.append(event.secondData());
    }
    return out;
}

} // namespace

void TestMidiResources::initTestCase()
{
    // The metres come from the reference tables, as after the data load.
    SeedDatabase seed;
    // QTest runs no test function once initTestCase() has failed, so a missing table shows up here
    // and not as wrong metres later.
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestMidiResources::everyFileReads()
{
    const QStringList names = QDir(QStringLiteral(":/midi")).entryList(QDir::Files);
    // These two names also guard the loop below, which would pass without checking anything if the
    // resource directory were empty.
    QVERIFY(names.contains(QStringLiteral("gmsetup.mid")));
    QVERIFY(names.contains(QStringLiteral("c10am001.mid")));
    for (const QString &name : names) {
        TSMF file(true);
        // An empty string means the file was read; otherwise the string is the error message.
        QVERIFY2(file.readResource(name).isEmpty(), qPrintable(name));
        QVERIFY2(file.eventCount() > 0, qPrintable(name));
    }
}

void TestMidiResources::gmSetupStartsWithSystemOn()
{
    // SysEx has to be kept here, since a TSMF made without the flag drops it and event 0 would be
    // something else.
    TSMF file(true);
    QCOMPARE(file.readResource(QStringLiteral("gmsetup.mid")), QString());
    const TSMFEvent first = file.event(0);
    QCOMPARE(first.type, TSMFEvent::evSysEx);
    QCOMPARE(first.data, QByteArray::fromHex("F07E7F0901F7"));
    // Every channel message comes after it, later in time.
    for (int index = 1; index < file.eventCount(); ++index) {
        QVERIFY(file.event(index).type != TSMFEvent::evSysEx);
        // Strictly later, so an event that merely follows in the list at the same tick fails.
        QVERIFY(file.event(index).tick > first.tick);
    }
}

void TestMidiResources::gmSetupResetsEveryChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QList<int>>("programs");
    for (int channel = 1; channel <= 16; ++channel) {
        // The percussion channel must get no program change at all, so an empty list is expected
        // for it; the other fifteen channels get program 1 once.
        const QList<int> programs = channel == TSMFEvent::PercussionChannel ? QList<int>()
                                                                             : QList<int>{1};
        QTest::addRow("channel %d", channel) << channel << programs;
    }
}

void TestMidiResources::gmSetupResetsEveryChannel()
{
    QFETCH(int, channel);
    QFETCH(QList<int>, programs);
    TSMF file(true);
    QCOMPARE(file.readResource(QStringLiteral("gmsetup.mid")), QString());
    // Order and number both count: a second volume or a pan before the reset fails the comparison.
    const QList<QPair<int, int>> expected{{kResetAllControllers, 0},
                                          {TSMFEvent::VolumeController, kSetupVolume},
                                          {kPanController, kPanCentre}};
    QCOMPARE(controlChanges(file, channel), expected);
    QCOMPARE(programChanges(file, channel), programs);
}

void TestMidiResources::chordExampleAsListed()
{
    TSMF file;
    QCOMPARE(file.readResource(QStringLiteral("c10am001.mid")), QString());
    QCOMPARE(file.trackNumbers(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(file.timeSig(), int(TTimeSigClass::ts24));
    // 800000 microseconds a crotchet: 75 a minute.
    QCOMPARE(file.tempo(), 75);
    QList<quint32> tempi;
    for (int index = 0; index < file.eventCount(); ++index) {
        const TSMFEvent event = file.event(index);
        // The example leaves the choice of instrument open, so a program change on any track is an
        // error.
        QVERIFY(event.type != TSMFEvent::evProgramChange);
        if (event.type == TSMFEvent::evTempo)
            tempi.append(event.message);
        // Track 0 carries timing only; the notes are on tracks 1 to 3.
        if (event.track == 0)
            QVERIFY(event.type == TSMFEvent::evTempo || event.type == TSMFEvent::evTimeSignature);
    }
    QCOMPARE(tempi, QList<quint32>{800000});

    // The last six entries are two three-note chords, at 1800 and 1920, and tracks 2 and 3 add one
    // note to each of them.
    QCOMPARE(notesOfTrack(file, 1),
             listedNotes({{360, 76, 40},  {420, 77, 40},  {480, 79, 80},  {600, 72, 40},
                          {660, 71, 40},  {720, 72, 80},  {840, 76, 80},  {960, 74, 120},
                          {1140, 76, 47}, {1200, 77, 80}, {1320, 81, 80}, {1440, 79, 80},
                          {1560, 72, 40}, {1620, 74, 40}, {1680, 76, 80}, {1800, 74, 80},
                          {1800, 71, 80}, {1800, 67, 80}, {1920, 72, 320}, {1920, 67, 320},
                          {1920, 64, 320}}));
    QCOMPARE(notesOfTrack(file, 2), listedNotes({{1800, 55, 80}, {1920, 60, 320}}));
    QCOMPARE(notesOfTrack(file, 3), listedNotes({{1800, 43, 80}, {1920, 48, 320}}));
}

void TestMidiResources::chordEmphasisRaisesOnlyTheBass()
{
    TSMF file;
    QCOMPARE(file.readResource(QStringLiteral("c10am001.mid")), QString());
    file.setChannelProgram(1, 1);
    file.changeVelocity(3, 20);
    // Track 3 has two notes, and each goes from 64 to 84. The other two tracks must stay at 64,
    // which shows that the change is bound to the track number; track 1 has 21 notes.
    QCOMPARE(noteOnVelocities(file, 3), (QList<int>{84, 84}));
    QCOMPARE(noteOnVelocities(file, 2), (QList<int>{64, 64}));
    QCOMPARE(noteOnVelocities(file, 1), QList<int>::fromVector(QVector<int>(21, kExampleVelocity)));
}

KORVEL_TEST_GUILESS_MAIN(TestMidiResources)
#include "tst_midiresources.moc"
