/*
 * Runs the drum list functions against three kinds of input: the seeded database, a database the
 * load must fail on, and short lists built by hand. The hand-built lists pin down order,
 * duplicates and missing numbers, which the seeded data would not show. Loads go into lists local
 * to a test, so the tests do not depend on each other's order. Where a slot has a _data partner,
 * Qt Test runs the partner first and then the slot once for each row.
 */
#include "core/base/taskresult.h"
#include "support/firebirdtestdatabase.h"
#include "support/oggsound.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/mididrum.h"

#include <QTest>

// The General MIDI drum list: the seed's percussion notes with their
// samples from the program's resources, looking drums up, and checking one.
class TestMidiDrum : public QObject
{
    Q_OBJECT

private slots:
    void processListStartsEmpty();
    void findsTheFirstDrumWithTheNumber();
    void loadsTheGeneralMidiPercussionNotes();
    void drumSamplesDecodeToSound_data();
    void drumSamplesDecodeToSound();
    void choicesLeaveOutDrumsWithoutSample();
    void failedLoadLeavesTheListEmpty();
    void validation_data();
    void validation();
};

namespace {

// Used twice: as the exact set of loaded drums with a sample, and as the rows of the decoding
// test. A number added here therefore needs both a sample on the loaded drum and a matching
// resource file.
const QList<int> drumsWithSamples{36, 37, 38, 39, 42, 44, 49, 50, 56, 59};

void appendDrum(TMidiDrumList &drums, int number, const QString &name)
{
    // The sample stays unset, which makes the drum one without sound until a test assigns some
    // bytes.
    auto *drum = new TMidiDrum;
    drum->number = number;
    drum->name = name;
    drums.append(drum);
}

} // namespace

void TestMidiDrum::processListStartsEmpty()
{
    // This is the shared list, not a local one. The check holds in whatever order the tests run
    // because the loads in this class fill lists of their own.
    QVERIFY(midiDrums().isEmpty());
    QVERIFY(!findMidiDrum(midiDrums(), 38));
}

void TestMidiDrum::findsTheFirstDrumWithTheNumber()
{
    TMidiDrumList drums;
    appendDrum(drums, 39, QStringLiteral("Hand Clap"));
    appendDrum(drums, 38, QStringLiteral("Acoustic Snare"));
    appendDrum(drums, 38, QStringLiteral("Second Snare"));
    // Number 38 sits at positions 1 and 2; the lookup has to stop at the first, so the name is
    // Acoustic Snare and the index 1.
    QCOMPARE(findMidiDrum(drums, 38)->name, QStringLiteral("Acoustic Snare"));
    QCOMPARE(indexOfMidiDrum(drums, 38), 1);
    QCOMPARE(findMidiDrum(drums, 39)->name, QStringLiteral("Hand Clap"));
    // A number not in the list gives a null pointer from one lookup and -1 from the other, so
    // callers must test before using either.
    QVERIFY(!findMidiDrum(drums, 56));
    QCOMPARE(indexOfMidiDrum(drums, 56), -1);
}

void TestMidiDrum::loadsTheGeneralMidiPercussionNotes()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TMidiDrumList drums;
    TTaskResult result;
    QVERIFY2(loadMidiDrums(drums, result, seed.database()), qPrintable(result.fullText()));

    // Both ends count, which makes 47 drums. Together with the loop below, which finds each of the
    // 47 numbers, this rules out duplicates and numbers outside 35 to 81.
    QCOMPARE(drums.count(), 81 - 35 + 1);
    for (int number = 35; number <= 81; ++number)
        QVERIFY2(findMidiDrum(drums, number), qPrintable(QString::number(number)));
    QCOMPARE(findMidiDrum(drums, 35)->name, QStringLiteral("Acoustic Bass Drum"));
    QCOMPARE(findMidiDrum(drums, 38)->name, QStringLiteral("Acoustic Snare"));
    QCOMPARE(findMidiDrum(drums, 42)->name, QStringLiteral("Closed Hi-Hat"));
    QCOMPARE(findMidiDrum(drums, 56)->name, QStringLiteral("Cowbell"));
    QCOMPARE(findMidiDrum(drums, 81)->name, QStringLiteral("Open Triangle"));
    QCOMPARE(findMidiDrum(drums, 81)->untranslatedName, QStringLiteral("Open Triangle"));

    // Sorted by name, whatever order the table gave.
    for (int i = 1; i < drums.count(); ++i)
        QVERIFY(drums.at(i - 1)->name.compare(drums.at(i)->name, Qt::CaseInsensitive) <= 0);
    // Exactly the ten drums of the program's resources have a sample.
    for (const TMidiDrum *drum : drums)
        QCOMPARE(!drum->sample.isEmpty(), drumsWithSamples.contains(drum->number));
}

void TestMidiDrum::drumSamplesDecodeToSound_data()
{
    QTest::addColumn<int>("number");
    for (int number : drumsWithSamples)
        QTest::newRow(qPrintable(QString::number(number))) << number;
}

void TestMidiDrum::drumSamplesDecodeToSound()
{
    QFETCH(int, number);
    // Number 36, for instance, opens :/wave/midi_drum/36-0.ogg.
    QFile file(QStringLiteral(":/wave/midi_drum/%1-0.ogg").arg(number));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const DecodedSound sound = decodeOggSound(file.readAll());
    QVERIFY(sound.valid);
    // A clip that decodes but is nearly silent would pass the check above, so a minimum audible
    // length is asked for too.
    QVERIFY2(sound.audibleSeconds >= 0.3, qPrintable(QString::number(sound.audibleSeconds)));
}

void TestMidiDrum::choicesLeaveOutDrumsWithoutSample()
{
    TMidiDrumList drums;
    appendDrum(drums, 36, QStringLiteral("Bass Drum 1"));
    appendDrum(drums, 35, QStringLiteral("Acoustic Bass Drum"));
    // Four bytes are no playable sound. They are enough here because the filter tells drums apart
    // by whether a sample is there, not by decoding it.
    drums.at(0)->sample = QByteArrayLiteral("OggS");
    // The choices keep the order of the list: 36 was appended first and stays ahead of 35.
    const TIntTextList all = midiDrumChoices(drums, false);
    QCOMPARE(all.numbers(), QList<int>({36, 35}));
    QCOMPARE(all.names(), QStringList({"Bass Drum 1", "Acoustic Bass Drum"}));
    QCOMPARE(midiDrumChoices(drums, true).numbers(), QList<int>{36});
}

void TestMidiDrum::failedLoadLeavesTheListEmpty()
{
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TMidiDrumList drums;
    // One drum is put in beforehand, so that the empty list at the end proves the failed load
    // dropped the old entries.
    appendDrum(drums, 38, QStringLiteral("Acoustic Snare"));
    TTaskResult result;
    QVERIFY(!loadMidiDrums(drums, result, empty.database()));
    QVERIFY(!result.isOk());
    QVERIFY(drums.isEmpty());
}

void TestMidiDrum::validation_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // An empty message means the drum is valid. The comparison takes a null and an empty QString
    // as equal.
    QTest::newRow("complete") << 38 << "Snare" << QString();
    QTest::newRow("no number") << 0 << "Snare" << "Each drum instrument must have a number!";
    // With both faults present the number is reported, so it has to be checked before the name.
    QTest::newRow("no number, no name") << 0 << "" << "Each drum instrument must have a number!";
    // A space and a tab count as no name; a plain test for an empty string would let them through.
    QTest::newRow("blank name") << 38 << " \t" << "Each drum instrument must have a name!";
}

void TestMidiDrum::validation()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, message);
    TMidiDrum drum;
    drum.number = number;
    drum.name = name;
    QCOMPARE(validateMidiDrum(drum), message);
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
KORVEL_TEST_GUILESS_MAIN(TestMidiDrum)
#include "tst_mididrum.moc"
