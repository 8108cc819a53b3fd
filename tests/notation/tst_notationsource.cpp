/*
 * Scores built in memory are saved as compressed blobs or plain XML, handed to a TNotationSource
 * through a QBuffer, and checked for bar count, MIDI, re-encoded bytes and error texts.
 * buildScore() makes the music, blobOf() and xmlOf() turn it into bytes, and midiOf() takes
 * document bytes through open() to the MIDI file the source holds in smf. The tables that
 * initTestCase() loads are shared by the later tests, including the one that runs midiOf() on pool
 * threads, so they have to exist before anything else runs. A source has to be opened before
 * encode() has bytes to give.
 */
#include "core/base/taskresult.h"
#include "notation/geometry/notationfonts.h"
#include "notation/io/notationdocument.h"
#include "notation/io/notationtree.h"
#include "notation/io/notationxmlwriter.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "notation/notationsource.h"
#include "support/notationelement.h"
#include "support/smfsummary.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"

#include <QBuffer>
#include <QtConcurrent>
#include <QTest>
#include <QThreadPool>

// Notation documents played and stored through the notation media source.
class TestNotationSource : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, and a slot ending in _data fills the
    // table of rows for the slot of the same name.
    void initTestCase();
    void blobEncodesToTheSameBytes();
    void xmlEncodesToItsBlob();
    void barCountLeavesOutThePickup_data();
    void barCountLeavesOutThePickup();
    void openFailures_data();
    void openFailures();
    void encodeReportsAShortWrite_data();
    void encodeReportsAShortWrite();
    void textInfo();
    void poolThreadsGiveTheSameMidi();
};

namespace {

// Picked by part index modulo 2, so a third part repeats the first. Both strings fill four
// quarters: four quarter notes, or two half notes.
const QString twoParts[2] = {QStringLiteral("O5 L4 CDEF"), QStringLiteral("O3 L2 C G")};

// A score of parts × bars with the same music in every bar of a part; with
// a pickup the first bar holds one quarter note.
void buildScore(TNotationScore &score, int parts, int bars, bool pickup)
{
    for (int p = 0; p < parts; ++p) {
        TNotationPart *added = score.addPart(-1);
        for (int b = 0; b < bars; ++b) {
            // Bars belong to the score and are shared by its parts. With 2 parts and 3 bars the
            // first part inserts all three, and the second finds barCount() at 3 and inserts none.
            if (score.barCount() <= b)
                score.insertBar(-1);
            // In a pickup bar the parts all get the same single quarter, so none of them is longer
            // than the irregular length set below.
            const QString music = pickup && b == 0 ? QStringLiteral("L4 G") : twoParts[p % 2];
            added->measure(b)->voice(0)->setMusicString(music, 0);
        }
    }
    if (pickup) {
        // The bar's own length and the score's anacrusis length are set to the same quarter,
        // matching the one L4 note in each part.
        score.barAt(0)->irregularLength = Music::NotationTicksPerQuarter;
        score.anacrusisLength = Music::NotationTicksPerQuarter;
    }
    // Laid out once, after the last edit, so that the layout covers the final bars and lengths.
    score.relayout();
}

QByteArray xmlOf(const TNotationScore &score)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNotationXmlWriter writer(&buffer);
    TNotationTree::write(score, &writer);
    return buffer.data();
}

QByteArray blobOf(int parts, int bars, bool pickup)
{
    TNotationScore score;
    buildScore(score, parts, bars, pickup);
    return TNotationDocument::toBlob(score);
}

// The MIDI file of the document opened as a source, or the error.
QByteArray midiOf(const QByteArray &document)
{
    // The buffer is filled but not opened, because opening the device is left to the source.
    QBuffer in;
    in.setData(document);
    TNotationSource source(&in, nullptr);
    TTaskResult result;
    if (!source.open(result))
        return result.fullText().toUtf8();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    source.smf.write(&out);
    return out.data();
}

// Takes limit bytes, then refuses.
class TShortDevice : public QIODevice
{
public:
    // With a limit of 10, a first write of 200 bytes takes 10 and reports 10; the next has no room
    // left and fails. With a limit of 0 the first write already fails.
    explicit TShortDevice(qint64 limit) : m_limit(limit) {}

    QByteArray taken;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 room = qMin(size, m_limit - taken.size());
        if (room <= 0) {
            // The error string is set only on a refusal, not on a short write that still took some
            // bytes.
            setErrorString(QStringLiteral("disk full"));
            return -1;
        }
        taken.append(data, int(room));
        return room;
    }

private:
    qint64 m_limit;
};

} // namespace

void TestNotationSource::initTestCase()
{
    // The font and glyph tables are made on this thread, as at start-up.
    QCOMPARE(initNotationFonts(), QString());
    // Both loaders return an error text. If either check fails, Qt Test runs none of the test
    // functions.
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotationSource::blobEncodesToTheSameBytes()
{
    const QByteArray blob = blobOf(2, 3, false);
    QVERIFY(TNotationDocument::isCompressedData(blob));
    QBuffer in;
    in.setData(blob);
    TNotationSource source(&in, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.fullText()));
    // Nothing in the test opens the buffer, so this shows that the source opened it and left it
    // open.
    QVERIFY(in.isOpen());
    // For a notation source the duration is a number of bars, not milliseconds: 3 bars give 3.
    QCOMPARE(source.durationMs(), 3);
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    // An old error is planted so that the isOk() check below proves a successful encode() clears
    // the result.
    result.setError(QStringLiteral("stale"), TTaskResult::GeneralError, QString());
    QVERIFY(source.encode(&out, result));
    QVERIFY(result.isOk());
    QCOMPARE(out.data(), blob);
    // Two parts of one voice each, on tracks 1 and 2.
    const QString events = smfSummary(source.smf);
    QVERIFY2(events.contains(QLatin1String("/2")), qPrintable(events));
}

void TestNotationSource::xmlEncodesToItsBlob()
{
    TNotationScore score;
    buildScore(score, 2, 2, false);
    const QByteArray xml = xmlOf(score);
    QVERIFY(xml.contains("<notation"));
    QBuffer in;
    in.setData(xml);
    TNotationSource source(&in, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.fullText()));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(source.encode(&out, result));
    QVERIFY(TNotationDocument::isCompressedData(out.data()));
    // Unpacking the output gives back the very text that was read, and the next line checks that
    // the packed bytes equal a blob made directly from the score.
    QCOMPARE(TNotationDocument::uncompressedData(out.data()), xml);
    QCOMPARE(out.data(), TNotationDocument::toBlob(score));
    // The same music as from the blob.
    QCOMPARE(midiOf(xml), midiOf(TNotationDocument::toBlob(score)));
}

void TestNotationSource::barCountLeavesOutThePickup_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("pickup");
    QTest::addColumn<int>("count");
    QTest::newRow("four bars") << 4 << false << 4;
    QTest::newRow("pickup and three bars") << 4 << true << 3;
    // A pickup is left out only when other bars follow: 4 bars with a pickup count 3, but a single
    // pickup bar counts 1 and not 0.
    QTest::newRow("a pickup alone") << 1 << true << 1;
}

void TestNotationSource::barCountLeavesOutThePickup()
{
    QFETCH(int, bars);
    QFETCH(bool, pickup);
    QFETCH(int, count);
    QBuffer in;
    in.setData(blobOf(1, bars, pickup));
    TNotationSource source(&in, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.fullText()));
    QCOMPARE(source.durationMs(), count);
    QCOMPARE(source.barCount, count);
}

void TestNotationSource::openFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("openable");
    QTest::newRow("empty device") << QByteArray() << true;
    QTest::newRow("unknown top element") << QByteArray("<html/>") << true;
    QTest::newRow("truncated document") << QByteArray("<notation version=\"2\"><parts><part>") << true;
    // The bytes are unused in this row; the test swaps the buffer for a file in a folder that does
    // not exist.
    QTest::newRow("device that cannot open") << QByteArray() << false;
}

void TestNotationSource::openFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, openable);
    QBuffer buffer;
    buffer.setData(bytes);
    QFile missing(QStringLiteral("/nonexistent/folder/notation.korml"));
    // The cast gives both arms of the conditional one type, since QBuffer and QFile pointers do
    // not convert to each other.
    QIODevice *device = openable ? static_cast<QIODevice *>(&buffer) : &missing;
    TNotationSource source(device, nullptr);
    TTaskResult result;
    QVERIFY(!source.open(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    if (openable) {
        TNotationScore score;
        // The expected text comes from loading the same bytes directly, so the test requires the
        // loader's message to be passed on unchanged without fixing its wording.
        QCOMPARE(result.message(), TNotationDocument::loadFromData(score, bytes));
    } else {
        QCOMPARE(result.message(), QStringLiteral("Unable to open notation source for reading."));
    }
    // A failed open() leaves the source empty: no bars, no blob, and an encode() that refuses
    // without writing a byte to a device that would accept it.
    QCOMPARE(source.durationMs(), 0);
    QVERIFY(source.blob.isEmpty());
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(!source.encode(&out, result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QVERIFY(out.data().isEmpty());
}

void TestNotationSource::encodeReportsAShortWrite_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing taken") << 0;
    QTest::newRow("ten bytes taken") << 10;
}

void TestNotationSource::encodeReportsAShortWrite()
{
    QFETCH(int, limit);
    const QByteArray blob = blobOf(1, 2, false);
    QBuffer in;
    in.setData(blob);
    TNotationSource source(&in, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.fullText()));
    TShortDevice out(limit);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(!source.encode(&out, result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    // The message counts what the device took, so the rows expect 0 and 10 bytes out of the blob's
    // size.
    QCOMPARE(result.message(), QStringLiteral("Unable to write the notation: %1 of %2 bytes written.")
                                   .arg(limit)
                                   .arg(blob.size()));
    QCOMPARE(result.detail(), out.errorString());

    // A device open for reading only and a null device are both refused by the return value.
    QBuffer readOnly;
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    QVERIFY(!source.encode(&readOnly, result));
    QVERIFY(!source.encode(nullptr, result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

void TestNotationSource::textInfo()
{
    QBuffer in;
    in.setData(blobOf(1, 1, false));
    TNotationSource source(&in, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.fullText()));
    QString text = QStringLiteral("stale");
    QVERIFY(!source.textInfo(TMediaSource::InfoTitle, text));
    // The test ties entry 2 of infoTexts to InfoCopyright; the kind one past it is refused below.
    source.infoTexts[2] = QStringLiteral("Public domain");
    QVERIFY(source.textInfo(TMediaSource::InfoCopyright, text));
    QCOMPARE(text, QStringLiteral("Public domain"));
    QVERIFY(!source.textInfo(TMediaSource::InfoCopyright + 1, text));
    int tempo = 0;
    QVERIFY(source.intInfo(TMediaSource::InfoTempo, tempo));
    // buildScore() sets no tempo, so 90 is what a score reports by default.
    QCOMPARE(tempo, 90);
}

void TestNotationSource::poolThreadsGiveTheSameMidi()
{
    // The documents differ in parts, bars and pickup, so a result mixed up between threads would
    // not match.
    const QList<QByteArray> documents{blobOf(2, 4, false), blobOf(3, 3, true)};
    QList<QByteArray> expected;
    for (const QByteArray &document : documents) {
        expected.append(midiOf(document));
        // midiOf() returns the error text when opening fails, so the header check makes sure a
        // real MIDI file is used for the comparison.
        QVERIFY(expected.last().startsWith("MThd"));
    }
    QThreadPool *pool = QThreadPool::globalInstance();
    // With a single thread the runs would simply follow one another and show nothing about working
    // in parallel.
    QVERIFY(pool->maxThreadCount() >= 2);
    const int rounds = 3;
    QList<QFuture<QByteArray>> running;
    for (int round = 0; round < rounds; ++round) {
        for (const QByteArray &document : documents)
            running.append(QtConcurrent::run(pool, midiOf, document));
    }
    // Three rounds of two documents were queued in the order 0, 1, 0, 1, 0, 1, so the index modulo
    // 2 finds the expected bytes. result() waits for its run to finish.
    for (int i = 0; i < running.size(); ++i)
        QCOMPARE(running[i].result(), expected.at(i % documents.size()));
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
KORVEL_TEST_MAIN(TestNotationSource)
#include "tst_notationsource.moc"
