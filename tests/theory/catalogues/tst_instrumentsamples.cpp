/*
 * Loads the instrument catalogue from the seed database, then asks its instruments for their
 * sample bytes. The first test watches the bundle go from unregistered to registered; the second
 * decodes the samples one per row. Both share the catalogue that initTestCase loaded.
 */
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "support/oggsound.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/instrumentdata.h"

#include <QFile>
#include <QTest>

// The instrument samples, read through the instruments bundle beside the
// program, which the first real sample request maps in.
class TestInstrumentSamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs the slots in the order they are declared. This one must stay ahead of the
    // decoding test, whose requests would register the bundle and break the check that the piano
    // resource does not exist yet.
    void numbersOutsideTheSamplesLeaveTheBundleAlone();
    void everySampleDecodesToSound_data();
    void everySampleDecodesToSound();

private:
    TInstrumentData m_data;
};

namespace {

const QString pianoSample = QStringLiteral(":/topics/instruments/piano_1.ogg");

} // namespace

void TestInstrumentSamples::initTestCase()
{
    initResourceSearchPaths();
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(m_data.load(result, seed.database()), qPrintable(result.fullText()));
}

// Runs first: nothing has registered the bundle yet.
void TestInstrumentSamples::numbersOutsideTheSamplesLeaveTheBundleAlone()
{
    const TInstrument *piano = m_data.instruments.findInstrument(33);
    QVERIFY(piano);
    QCOMPARE(piano->NUMBER_WAVE_FILES, 1);
    QByteArray out("untouched");
    // Samples are numbered from 1 to NUMBER_WAVE_FILES, so with one sample 0 and 2 are the nearest
    // numbers outside. A refused request must also leave the caller's buffer as it was.
    QVERIFY(!piano->sampleData(0, out));
    QVERIFY(!piano->sampleData(2, out));
    QCOMPARE(out, QByteArray("untouched"));
    QVERIFY(!QFile::exists(pianoSample));

    QVERIFY(piano->sampleData(1, out));
    QVERIFY(QFile::exists(pianoSample));
    QVERIFY(out.startsWith("OggS"));
}

void TestInstrumentSamples::everySampleDecodesToSound_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("sample");
    for (const TInstrument *instrument : m_data.instruments) {
        // Every pitched instrument with a program has a phrase of its own.
        QCOMPARE(instrument->NUMBER_WAVE_FILES > 0,
                 !instrument->UNPITCHED && instrument->MIDI_NUMBER > 0);
        // An instrument without samples adds no row, as the loop starts at 1.
        for (int sample = 1; sample <= instrument->NUMBER_WAVE_FILES; ++sample) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(instrument->name).arg(sample)))
                << instrument->INSTRUMENT_NUM << sample;
        }
    }
}

void TestInstrumentSamples::everySampleDecodesToSound()
{
    QFETCH(int, number);
    QFETCH(int, sample);
    QByteArray bytes;
    QVERIFY(m_data.instruments.findInstrument(number)->sampleData(sample, bytes));
    const DecodedSound sound = decodeOggSound(bytes);
    QVERIFY(sound.valid);
    // A stream can decode without error and still be silent, so the audible length is checked as
    // well as validity.
    QVERIFY2(sound.audibleSeconds >= 0.3, qPrintable(QString::number(sound.audibleSeconds)));
}

KORVEL_TEST_GUILESS_MAIN(TestInstrumentSamples)
#include "tst_instrumentsamples.moc"
