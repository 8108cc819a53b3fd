/*
 * Compares the bytes TSMF writes with bytes spelled out by hand, then checks that written files
 * read back the same and that a refused write is reported. For the byte tests a row's name selects
 * the steps in build(), and writeBlob() turns the result into the file to compare. The read-back
 * tests compare smfSummary() of both sides instead. The time signature table loaded in
 * initTestCase has to be there before the tests run. Deltas are variable-length numbers, so at
 * division 240 a crotchet appears as 81 70.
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
#include <QTest>

using Ev = TSMFEvent;

// Writing MIDI files byte for byte: the tempo track, the event forms, the
// End of Track of every chunk, and failed writes.
class TestSMFWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writtenBytes_data();
    void writtenBytes();
    void sysExBetweenNotesKeepsTheLaterNotes();
    void failedWrites_data();
    void failedWrites();
    void writeFileAndCopy();
};

namespace {

// Takes the first `capacity` bytes written and refuses the rest.
class TLimitedDevice : public QIODevice
{
public:
    // Opens itself, since QIODevice refuses writes to a device that is not open.
    explicit TLimitedDevice(qint64 capacity)
        : m_capacity(capacity)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    // QIODevice leaves this pure virtual, so it must exist even for a device that is only written
    // to.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        // A write that crosses the limit is taken in part and returns the smaller count. With
        // capacity 20 and 14 bytes held, a write of 12 returns 6 and the next one returns -1. A
        // writer therefore has to compare the count with what it asked for, not just look for -1.
        const qint64 taken = qMin(length, m_capacity - m_bytes.size());
        if (taken <= 0)
            return -1;
        m_bytes.append(data, int(taken));
        return taken;
    }

private:
    qint64 m_capacity;
    QByteArray m_bytes;
};

QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// The file each row names, built through the public operations.
void build(const QString &name, TSMF &file)
{
    // The names must match the rows of writtenBytes_data letter for letter. A name with no branch
    // leaves the file untouched, which is how the "empty" row gets its file.
    if (name == QLatin1String("values")) {
        TMidiPlayScore score;
        score.timeSig = TTimeSigClass::ts34;
        score.tempo = 120;
        score.key = TKey(TTonalityClass::tonMajor, 1, true);
        TMidiPlayPart part(notesOf(QStringLiteral("L4C")), 1, 0, 1);
        part.setVolume(100);
        score.parts = {part};
        file.setParts(score);
    } else if (name == QLatin1String("minor key, flats, 6/8")) {
        TMidiPlayScore score;
        score.timeSig = TTimeSigClass::ts68;
        score.tempo = 60;
        score.key = TKey(TTonalityClass::tonHarmonicMinor, 3, false);
        file.setParts(score);
    } else if (name == QLatin1String("every event form")) {
        // The events all stand at tick 0 and arrive in a different order from the one expected in
        // the output, so the row also fixes the order of events that share a tick.
        file.readBlob(midiFile(0, 240, {midiTrackChunk(
                          "00 c0 05 00 d1 22 00 e2 00 40 00 a3 3c 10 00 f1 12 00 f2 01 02 00 f8"
                          " 00 f0 02 43 f7")}));
        file.addSongSelect(0, 0, 7);
        file.addCallback(0, 0);
    } else if (name == QLatin1String("out of order")) {
        // The later note is added first, so the tick order of the output cannot come from the
        // order of the calls. The callback must leave no bytes behind.
        file.addCallback(0, 1);
        file.addNotes(notesOf(QStringLiteral("L4E")), 256, 1, 0);
        file.addNotes(notesOf(QStringLiteral("L4C")), 0, 1, 0);
    } else if (name == QLatin1String("quaver triplet")) {
        file.addNotes(notesOf(QStringLiteral("T8:3:2 L8CDE")), 0, 1, 0);
    } else if (name == QLatin1String("tempo map on track 0")) {
        file.readBlob(midiFile(1, 240, {midiTrackChunk("00 ff 51 03 07 a1 20"),
                                        midiTrackChunk("00 90 3c 40 81 70 80 3c 00")}));
    } else if (name == QLatin1String("1 beat a minute in 3/16")) {
        // One crotchet a minute would already be 60000000 microseconds, far over the 16777215 that
        // three bytes hold, and this tempo is slower still.
        file.setTimeSig(TTimeSigClass::ts316);
        file.setTempo(1);
    } else if (name == QLatin1String("3 crotchets a minute")) {
        // 60000000 / 3 = 20000000 microseconds, also over three bytes; 4 crotchets a minute, at
        // 15000000, would still fit.
        file.setTimeSig(TTimeSigClass::ts44);
        file.setTempo(3);
    } else if (name == QLatin1String("triplets at division 96")) {
        file.readBlob(midiFile(1, 96, {midiTrackChunk("00 ff 58 04 02 02 18 08"),
                                       midiTrackChunk("00 90 3c 40 20 90 3c 00 00 90 3e 40 20 90 3e 00"
                                                      " 00 90 40 40 20 90 40 00")}));
    } else if (name == QLatin1String("format 2")) {
        file.readBlob(midiFile(2, 96, {midiTrackChunk("00 ff 58 04 02 02 18 08 00 90 3c 40 60 90 3c 00"),
                                       midiTrackChunk("00 90 3e 40 60 90 3e 00")}));
    } else if (name == QLatin1String("format 0")) {
        file.readBlob(midiFile(0, 96, {midiTrackChunk("00 ff 58 04 02 02 18 08 00 90 3c 40 60 90 3c 00")}));
    } else if (name == QLatin1String("tempo event over three bytes")) {
        // Four bytes of microseconds: 0x01000000.
        file.readBlob(midiFile(1, 240, {midiTrackChunk("00 ff 51 04 01 00 00 00")}));
    }
}

} // namespace

// The rows with a metre need the time signature table. If this fails, QTest runs none of the
// tests.
void TestSMFWrite::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

// The tracks that build() reads in have no End of Track, yet each chunk expected here closes with
// 00 ff 2f 00. A file without tempo or metre events on track 0 gets a tempo track of its own as
// the first chunk, even when that chunk holds nothing else. Notes built from music strings end in
// a note-on with velocity 0, while a note-off that was read in keeps its status 80.
void TestSMFWrite::writtenBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // With nothing in it the file still has one chunk, the tempo track with its End of Track.
    QTest::newRow("empty") << "empty" << midiFile(1, 240, {midiTrackChunk("00 ff 2f 00")});
    // 120 crotchets in 3/4: 500000 microseconds; G major: one sharp.
    QTest::newRow("values") << "values"
                            << midiFile(1, 240,
                                        {midiTrackChunk("00 ff 59 02 01 00 00 ff 58 04 03 02 18 08"
                                                        " 00 ff 51 03 07 a1 20 00 ff 2f 00"),
                                         midiTrackChunk("00 b0 07 64 00 90 3c 50 81 70 90 3c 00 00 ff 2f 00")});
    // 60 dotted crotchets: 90 crotchets, 666667 microseconds.
    QTest::newRow("minor key, flats, 6/8")
        << "minor key, flats, 6/8"
        << midiFile(1, 240, {midiTrackChunk("00 ff 59 02 fd 01 00 ff 58 04 06 03 18 08"
                                            " 00 ff 51 03 0a 2c 2b 00 ff 2f 00")});
    // Program change, channel pressure, song select and F1 take two bytes,
    // F8 one, pitch bend, poly pressure and F2 three; the callback is left
    // out and SysEx keeps its bytes after F0.
    QTest::newRow("every event form")
        << "every event form"
        << midiFile(1, 240, {midiTrackChunk("00 ff 2f 00"),
                             midiTrackChunk("00 f0 02 43 f7 00 c0 05 00 e2 00 40 00 a3 3c 10 00 d1 22"
                                            " 00 f8 00 f1 12 00 f2 01 02 00 f3 07 00 ff 2f 00")});
    // At tick 256 the later note starts before the earlier one ends, as
    // in the list.
    QTest::newRow("out of order events in tick order")
        << "out of order"
        << midiFile(1, 240, {midiTrackChunk("00 ff 2f 00"),
                             midiTrackChunk("00 90 3c 50 81 70 90 40 50 00 90 3c 00 81 70 90 40 00"
                                            " 00 ff 2f 00")});
    // Three quavers of 80 file ticks each.
    QTest::newRow("quaver triplet in equal file ticks")
        << "quaver triplet"
        << midiFile(1, 240, {midiTrackChunk("00 ff 2f 00"),
                             midiTrackChunk("00 90 3c 50 50 90 3c 00 00 90 3e 50 50 90 3e 00"
                                            " 00 90 40 50 50 90 40 00 00 ff 2f 00")});
    QTest::newRow("tempo map on track 0: no tempo track of its own")
        << "tempo map on track 0"
        << midiFile(1, 240, {midiTrackChunk("00 ff 51 03 07 a1 20 00 ff 2f 00"),
                             midiTrackChunk("00 90 3c 40 81 70 80 3c 00 00 ff 2f 00")});
    // 32 file ticks read as 85 ticks, which go back to 32, not 31.
    QTest::newRow("triplets at division 96 keep their file ticks")
        << "triplets at division 96"
        << midiFile(1, 96, {midiTrackChunk("00 ff 58 04 02 02 18 08 00 ff 2f 00"),
                            midiTrackChunk("00 90 3c 40 20 90 3c 00 00 90 3e 40 20 90 3e 00"
                                           " 00 90 40 40 20 90 40 00 00 ff 2f 00")});
    // The second chunk's note starts at tick 0 of its own track, and both tracks keep their
    // places.
    QTest::newRow("format 2 stays format 2")
        << "format 2"
        << midiFile(2, 96, {midiTrackChunk("00 ff 58 04 02 02 18 08 00 90 3c 40 60 90 3c 00 00 ff 2f 00"),
                            midiTrackChunk("00 90 3e 40 60 90 3e 00 00 ff 2f 00")});
    // The track already holds the metre, so it serves as the tempo track and no chunk is added;
    // only the format number in the header changes.
    QTest::newRow("format 0 becomes format 1")
        << "format 0"
        << midiFile(1, 96, {midiTrackChunk("00 ff 58 04 02 02 18 08 00 90 3c 40 60 90 3c 00 00 ff 2f 00")});
    QTest::newRow("under a crotchet a minute: the slowest tempo")
        << "1 beat a minute in 3/16"
        << midiFile(1, 240, {midiTrackChunk("00 ff 58 04 03 04 18 08 00 ff 51 03 ff ff ff 00 ff 2f 00")});
    QTest::newRow("microseconds over three bytes: the slowest tempo")
        << "3 crotchets a minute"
        << midiFile(1, 240, {midiTrackChunk("00 ff 58 04 04 02 18 08 00 ff 51 03 ff ff ff 00 ff 2f 00")});
    // 0x01000000 is 16777216, one more than three bytes can hold, so it becomes ff ff ff.
    QTest::newRow("tempo event over three bytes: the slowest tempo")
        << "tempo event over three bytes"
        << midiFile(1, 240, {midiTrackChunk("00 ff 51 03 ff ff ff 00 ff 2f 00")});
}

void TestSMFWrite::writtenBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TSMF file(true);
    build(name, file);
    // Both sides are compared as spaced hex, so a failure can be read byte by byte.
    QCOMPARE(file.writeBlob().toHex(' '), bytes.toHex(' '));
}

// A SysEx carries its own length in the file. If the written length did not fit its data, the
// reader would lose its place and the notes after it would come back wrong or not at all.
void TestSMFWrite::sysExBetweenNotesKeepsTheLaterNotes()
{
    TSMF file(true);
    // Track 0 empty: the notes stay on track 1 after the tempo track.
    QCOMPARE(file.readBlob(midiFile(
                 1, 96, {midiTrackChunk(""), midiTrackChunk("00 90 3c 40 60 80 3c 00 00 f0 03 7e 09 f7 00 90 3e 40 60 80 3e 00"
                                        " 00 f0 02 01 f7 00 90 40 40 60 80 40 00")})),
             QString());
    const QString events = smfSummary(file);
    TSMF readBack(true);
    QCOMPARE(readBack.readBlob(file.writeBlob()), QString());
    QCOMPARE(smfSummary(readBack), events);
    // The stored data starts with F0 and leaves out the length byte 03. The SysEx is event 1,
    // ahead of the note-off at the same tick, although the bytes read have the note-off first.
    QCOMPARE(readBack.event(1).data, QByteArray::fromHex("f07e09f7"));
}

// The capacities fall in different chunks: 20 ends six bytes into the tempo track, and 46 lacks
// just the final byte of the file, so even the last write has to be checked.
void TestSMFWrite::failedWrites_data()
{
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<bool>("result");
    // The file: header 14 bytes, tempo track 12, note track 21.
    QTest::newRow("header refused") << qint64(0) << false;
    QTest::newRow("tempo track cut short") << qint64(20) << false;
    QTest::newRow("last track cut short") << qint64(46) << false;
    QTest::newRow("room for all") << qint64(47) << true;
}

void TestSMFWrite::failedWrites()
{
    QFETCH(qint64, capacity);
    QFETCH(bool, result);
    // One crotchet without metre or tempo gives the shortest file that still has a tempo track and
    // a note track. A change to these notes shifts the sizes in failedWrites_data.
    TSMF file;
    file.setNotes(notesOf(QStringLiteral("L4C")), 0);
    TLimitedDevice device(capacity);
    QCOMPARE(file.write(&device), result);
}

void TestSMFWrite::writeFileAndCopy()
{
    TSMF file;
    // The folder does not exist, so the file cannot be opened and saveFile has to return false.
    QVERIFY(!file.saveFile(QStringLiteral("/nonexistent/folder/file.mid")));

    // A track of 111112 crotchets takes 9 bytes a note: a chunk over
    // 1,000,000 bytes, written whole and read back.
    TSMF huge;
    // Four bytes for the note-on and five for its end, whose delta takes two: 111112 * 9 =
    // 1000008.
    huge.setNotes(notesOf(QStringLiteral("L4") + QString(111112, QLatin1Char('C'))), 0);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(huge.write(&buffer));
    TSMF hugeReadBack;
    QCOMPARE(hugeReadBack.readBlob(buffer.data()), QString());
    QCOMPARE(hugeReadBack.eventCount(), huge.eventCount());

    // The second argument is the pickup in ticks, here one crotchet, which the copy must carry
    // along with the notes and the metre.
    file.setNotes(notesOf(QStringLiteral("L4CD")), 256);
    file.setTimeSig(TTimeSigClass::ts24);
    file.setTempo(72);
    TSMF copy;
    file.copyTo(copy);
    QCOMPARE(smfSummary(copy), smfSummary(file));
    QCOMPARE(copy.pickup(), 256);
    QCOMPARE(copy.timeSig(), int(TTimeSigClass::ts24));

    // The folder and the saved file are removed when this object goes out of scope, also when a
    // check below returns early.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy.mid"));
    QVERIFY(copy.saveFile(path));
    TSMF readBack;
    QCOMPARE(readBack.loadFile(path), QString());
    QCOMPARE(readBack.timeSig(), int(TTimeSigClass::ts24));
    // The file stores whole microseconds, 60000000 / 72 = 833333, so reading has to round back to
    // 72.
    QCOMPARE(readBack.tempo(), 72);
    // The tempo track comes back as track 0.
    QCOMPARE(readBack.trackNumbers(), (QList<int>{0, 1}));
    // The built file has its notes on track 1 only, so the summaries match once track 0 is gone.
    // The check of the track numbers has to come before this.
    readBack.removeTrack(0);
    QCOMPARE(smfSummary(readBack), smfSummary(file));
}

KORVEL_TEST_GUILESS_MAIN(TestSMFWrite)
#include "tst_smfwrite.moc"
