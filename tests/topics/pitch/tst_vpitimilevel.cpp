/*
 * Tests the pitch-imitation level as data, with no window: its validity check, the seeded levels
 * and a row written to the database. The two database tests each build their own TopicFixture,
 * read the seeded levels from it and fetch a typed level by number. What one test changes in a
 * level therefore does not reach the other through the fixture object.
 */
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/pitch/vpitimilevel.h"
#include "topics/pitch/vpitimitopic.h"

#include <QTest>

namespace {

constexpr int pitchImitation = TVPitImiTopic::topicNumber;
// Index into pitchClasses, counted from C as 0.
constexpr int bFlat = 10;

} // namespace

// The pitch-imitation level: its check, the seven seeded steps and the row
// it writes, the note flags under their NOTE_ columns.
class TestVPitImiLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
    void seededLevelsAreTheSevenSteps();
    void writingStoresTheRow();

private:
    TemporaryHome m_home;
};

void TestVPitImiLevel::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestVPitImiLevel::check_data()
{
    QTest::addColumn<int>("allowed");
    QTest::addColumn<QString>("expected");
    const QString none = QStringLiteral("At least one note should be allowed!");
    // The -1 stands for no note and leaves the new level untouched.
    QTest::newRow("a new level allows none") << -1 << none;
    QTest::newRow("B flat alone") << bFlat << QString();
    // C has index 0, which is why check() tests for allowed >= 0; with a plain > 0 this row would
    // set no note.
    QTest::newRow("C alone") << 0 << QString();
}

void TestVPitImiLevel::check()
{
    QFETCH(int, allowed);
    QFETCH(QString, expected);
    TVPitImiLevel level;
    if (allowed >= 0)
        level.notes.pitchClasses[allowed] = true;
    // An empty string means that the level passed.
    QCOMPARE(level.check(), expected);
}

// Read in one batch as a practice reads them: from C, E and G named and
// shown, through the white notes and all twelve, to all twelve by ear in
// the right octave on the flute, every step in the voice range.
void TestVPitImiLevel::seededLevelsAreTheSevenSteps()
{
    TopicFixture fixture(pitchImitation);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QList<int> numbers;
    QList<int> noteCounts;
    QStringList shown;
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVPitImiLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        QVERIFY(level->vocalRange);
        numbers << row->levelDefNum;
        noteCounts << level->notes.count();
        // Only flags that are set add a word, and the instrument number closes the text: a level
        // by ear in any octave with instrument 0 gives just "0".
        shown << QStringLiteral("%1%2%3%4")
                     .arg(level->displayNote ? "name " : "")
                     .arg(level->displayStaff ? "staff " : "")
                     .arg(level->octaves ? "octaves " : "")
                     .arg(level->instrument);
    }
    // The numbers are not ascending, so this pins the order of the steps. The three lists run in
    // parallel: 23504 has 3 notes and "name staff octaves 0", 23507 has 12 and "74".
    QCOMPARE(numbers, (QList<int>{23504, 23501, 23505, 23506, 23502, 23503, 23507}));
    QCOMPARE(noteCounts, (QList<int>{3, 7, 7, 12, 12, 12, 12}));
    QCOMPARE(shown, (QStringList{"name staff octaves 0", "name octaves 0", "staff octaves 0",
                                 "name octaves 0", "octaves 0", "0", "74"}));
}

void TestVPitImiLevel::writingStoresTheRow()
{
    TopicFixture fixture(pitchImitation);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    constexpr int levelDefNum = 23501;
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVPitImiLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    // Clears the seeded notes first, so that B flat is the only one left.
    level->notes.pitchClasses.fill(false);
    level->notes.pitchClasses[bFlat] = true;
    level->displayNote = false;
    level->octaves = false;
    level->displayStaff = true;
    level->vocalRange = false;
    level->instrument = 41;
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_PITIMI")),
             qPrintable(result.fullText()));
    // After the number come twelve note flags from C, with the 1 at index 10 for B flat, then four
    // option flags of which only displayStaff is set, then instrument 41.
    QCOMPARE(fixture.storedRows(levelDefNum),
             QStringList{QStringLiteral("V_PITIMI: %1|0|0|0|0|0|0|0|0|0|0|1|0|0|0|1|0|41")
                             .arg(levelDefNum)});
    // Reads the levels once more, and the pointer is fetched anew, so the last checks look at the
    // level after a round trip through its row.
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    level = qobject_cast<TVPitImiLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->notes.count(), 1);
    QVERIFY(level->notes.pitchClasses.at(bFlat));
    QCOMPARE(level->instrument, 41);
}

KORVEL_TEST_GUILESS_MAIN(TestVPitImiLevel)
#include "tst_vpitimilevel.moc"
