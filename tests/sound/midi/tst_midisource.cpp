/*
 * Builds small MIDI files in memory, opens them through a TMidiSource on a QBuffer, and checks the
 * timing, the musical details and the failures it reports. The expected positions and details are
 * worked out from the bytes in tenSecondFile, so a change to those bytes must be carried into the
 * rows of both tables.
 */
#include "core/base/taskresult.h"
#include "sound/midi/midisource.h"
#include "support/midibytes.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTest>

// A standard MIDI file as a media source: opening, the start and end
// positions in milliseconds, and the file's musical details.
class TestMidiSource : public QObject
{
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
    void infoOfTheFile_data();
    void infoOfTheFile();
    void deviceThatCannotOpen();
    void refusedDivisionFailsWithCode16_data();
    void refusedDivisionFailsWithCode16();
};

namespace {

// 4/4 in E flat major at 120 crotchets a minute, one note of twenty
// crotchets at division 96: 10 000 ms.
QByteArray tenSecondFile()
{
    // 07 a1 20 is 500 000 microseconds a crotchet. The delta 8c 00 is 12 * 128 = 1536 ticks, or 16
    // crotchets, and 83 00 is 384 ticks, or 4. So events 0 to 4 fall at 0 ms, event 5 at 8000 ms
    // and event 6 at 10 000 ms.
    return midiFile(1, 96,
                    {midiTrackChunk("00 ff 58 04 04 02 18 08  00 ff 59 02 fd 00"
                                    "  00 ff 51 03 07 a1 20  00 90 3c 40  00 90 40 40"
                                    "  8c 00 80 40 00  83 00 80 3c 00")});
}

} // namespace

void TestMidiSource::positions_data()
{
    QTest::addColumn<int>("startPos");
    QTest::addColumn<int>("endPos");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("startEvent");
    QTest::addColumn<int>("events");
    QTest::newRow("whole") << 0 << 0 << 10000 << 0 << 7;
    // The first event at or after 2000 ms is event 5, at 8000 ms; the duration is 10 000 - 2000.
    // An end of 0 sets no limit.
    QTest::newRow("from 2000") << 2000 << 0 << 8000 << 5 << 7;
    // The event at 10 000 ms is cut, and the duration runs to the last event kept, at 8000 ms, not
    // to the 9000 asked for.
    QTest::newRow("up to 9000") << 0 << 9000 << 8000 << 0 << 6;
    // A start past the last event is ignored, so the values are those of the whole file.
    QTest::newRow("start beyond the end") << 12000 << 0 << 10000 << 0 << 7;
}

void TestMidiSource::positions()
{
    QFETCH(int, startPos);
    QFETCH(int, endPos);
    QFETCH(int, duration);
    QFETCH(int, startEvent);
    QFETCH(int, events);
    QBuffer buffer;
    buffer.setData(tenSecondFile());
    TMidiSource source(&buffer, nullptr);
    source.setPositions(startPos, endPos);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.fullText()));
    QVERIFY(buffer.isOpen());
    QCOMPARE(source.durationMs(), duration);
    QCOMPARE(source.startEventIndex, startEvent);
    QCOMPARE(source.smf.eventCount(), events);
    QVERIFY(source.readFrame(result));
    QVERIFY(source.rewind(result));
}

void TestMidiSource::infoOfTheFile_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("value");
    QTest::newRow("tonality") << 0 << true << int(TTonalityClass::tonMajor);
    // The key signature byte fd is -3 as a signed byte: three flats.
    QTest::newRow("E flat is -3") << 1 << true << -3;
    QTest::newRow("item 2 unknown") << 2 << false << 0;
    QTest::newRow("tempo") << 3 << true << 120;
    QTest::newRow("time signature") << 4 << true << int(TTimeSigClass::ts44);
    QTest::newRow("title is text only") << 6 << false << 0;
}

void TestMidiSource::infoOfTheFile()
{
    QFETCH(int, item);
    QFETCH(bool, known);
    QFETCH(int, value);
    QBuffer buffer;
    buffer.setData(tenSecondFile());
    TMidiSource source(&buffer, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    // Neither 99 nor the text below may survive: an unknown item must still reset the caller's
    // variable, to 0 or to an empty string.
    int answer = 99;
    QCOMPARE(source.intInfo(item, answer), known);
    QCOMPARE(answer, value);
    QString text = QStringLiteral("left over");
    QVERIFY(!source.textInfo(item, text));
    QVERIFY(text.isEmpty());
}

void TestMidiSource::deviceThatCannotOpen()
{
    TTaskResult result;
    TMidiSource withoutDevice(nullptr, nullptr);
    QVERIFY(!withoutDevice.open(result));
    QCOMPARE(result.message(), QStringLiteral("Unable to open midi source for reading."));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));

    // The device is deleted between construction and open, so the source has to notice that its
    // device has gone instead of using the old pointer.
    auto *buffer = new QBuffer;
    TMidiSource gone(buffer, nullptr);
    delete buffer;
    // Without this, the code left by the first failure would satisfy the check below.
    result.clear();
    QVERIFY(!gone.open(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

void TestMidiSource::refusedDivisionFailsWithCode16_data()
{
    QTest::addColumn<int>("division");
    QTest::newRow("zero") << 0;
    // The set top bit marks SMPTE time: the high byte e7 is -25, for 25 frames a second, and the
    // low byte 28 is 40 ticks a frame.
    QTest::newRow("SMPTE") << 0xE728;
}

void TestMidiSource::refusedDivisionFailsWithCode16()
{
    QFETCH(int, division);
    QBuffer buffer;
    buffer.setData(midiFile(0, division, {midiTrackChunk("00 90 3c 40 60 80 3c 00")}));
    TMidiSource source(&buffer, nullptr);
    TTaskResult result;
    QVERIFY(!source.open(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QVERIFY(result.message().contains(QLatin1String("division")));
}

KORVEL_TEST_GUILESS_MAIN(TestMidiSource)
#include "tst_midisource.moc"
