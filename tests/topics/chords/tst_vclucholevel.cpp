/*
 * Checks the level behind the cluster chord topic: its default, the texts its check returns, the
 * four seeded levels and the row it writes back. The check needs only a level object, while the
 * seeded cases go through a fixture whose levels must be read before they can be looked up by
 * number. The write test prepares its row in the database first, then reads, changes and writes
 * the level and compares the stored row.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/chords/vclucholevel.h"
#include "topics/chords/vcluchotopic.h"

#include <QTest>

#include <memory>

namespace {

constexpr int cluster = TVCluChoTopic::topicNumber;

} // namespace

class TestVCluChoLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicRegistersWithItsTable();
    void check_data();
    void check();
    void seededLevelsAreTheFourSteps();
    void writingStoresTheCountAndClearsFirstNoteGone();
};

void TestVCluChoLevel::topicRegistersWithItsTable()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(cluster));
    QCOMPARE(TVCluChoTopic::instance().registeredTable, QStringLiteral("V_CLUCHO"));
    // The caller owns the level that createLevel returns, so the smart pointer deletes it even
    // when a later check ends the test.
    std::unique_ptr<TTopicLevel> level(TVCluChoTopic::instance().createLevel());
    auto *cluChoLevel = qobject_cast<TVCluChoLevel *>(level.get());
    QVERIFY(cluChoLevel);
    // Set to a value other than the default, so the 3 below can only come from setDefaults.
    cluChoLevel->chordCount = 0;
    cluChoLevel->setDefaults(&TVCluChoTopic::instance());
    QCOMPARE(cluChoLevel->chordCount, 3);
}

void TestVCluChoLevel::check_data()
{
    QTest::addColumn<int>("chords");
    QTest::addColumn<QString>("expected");
    const QString range = QStringLiteral("The number of chords must be from 1 to 4.");
    // Zero means nothing was chosen and has its own text; a negative count gets the range text,
    // like one above four.
    QTest::newRow("none") << 0 << "You haven't selected the number of chords!";
    QTest::newRow("one") << 1 << "";
    QTest::newRow("four") << 4 << "";
    QTest::newRow("five") << 5 << range;
    QTest::newRow("negative") << -1 << range;
}

void TestVCluChoLevel::check()
{
    QFETCH(int, chords);
    QFETCH(QString, expected);
    TVCluChoLevel level;
    level.chordCount = chords;
    QCOMPARE(level.check(), expected);
}

// The default syllabus's levels, read in one batch as a practice reads
// them: one to four chords in sequence, each passing its check.
void TestVCluChoLevel::seededLevelsAreTheFourSteps()
{
    TopicFixture fixture(cluster);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QList<int> counts;
    QList<int> numbers;
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVCluChoLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        counts << level->chordCount;
        numbers << row->levelDefNum;
    }
    QCOMPARE(counts, (QList<int>{1, 2, 3, 4}));
    // The order of the steps isn't that of the numbers: 21404 has three chords and 21403 has four,
    // so sorting by number would swap the last two.
    QCOMPARE(numbers, (QList<int>{21401, 21402, 21404, 21403}));
}

void TestVCluChoLevel::writingStoresTheCountAndClearsFirstNoteGone()
{
    TopicFixture fixture(cluster);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    constexpr int levelDefNum = 21402;
    // Sets the flag to 1 before the level is read, so the 0 found at the end shows that writing
    // cleared it. The call returns an error text, empty on success.
    QCOMPARE(fixture.seed.exec(QStringLiteral("update V_CLUCHO set FIRST_NOTE_GONE = 1 where "
                                              "LEVEL_DEF_NUM = %1")
                                   .arg(levelDefNum)),
             QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVCluChoLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->chordCount, 2);
    level->chordCount = 4;
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_CLUCHO")),
             qPrintable(result.fullText()));
    // The stored row reads number, chord count, flag: 21402|4|0.
    QCOMPARE(fixture.storedRows(levelDefNum),
             QStringList{QStringLiteral("V_CLUCHO: %1|4|0").arg(levelDefNum)});
}

KORVEL_TEST_GUILESS_MAIN(TestVCluChoLevel)
#include "tst_vclucholevel.moc"
