/*
 * Checks the rules, the registration and the storage of a jazz chord-progression level without
 * showing an editor. The rule tests start from a level made valid, break one thing or several, and
 * compare the single message check() returns, where an empty string means the level passes. The
 * storage test changes a seeded level in the fixture's database, writes it, looks at the stored
 * rows and reads the level back before it empties the list.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/jazz/vjazchoprolevel.h"
#include "topics/jazz/vjazchoprotopic.h"

#include <QSet>
#include <QTest>

#include <functional>

namespace {

constexpr int topicNum = TVJazChoProTopic::topicNumber;

// A level that passes: the defaults and one progression.
void makeValid(TVJazChoProLevel &level)
{
    // The progression list is the one thing a new level lacks, so filling it is enough to make
    // check() pass.
    level.progressions = QStringList{QStringLiteral("jazz_251_major_1.mid")};
}

using LevelChange = std::function<void(TVJazChoProLevel &)>;

} // namespace

// Lets a QVariant hold the function, which addColumn() and QFETCH need. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and before its first use.
Q_DECLARE_METATYPE(LevelChange)

// The jazz chord-progression level: its registration, its check in the
// order of its rules, and its progression list written and read back.
class TestVJazChoProLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicRegistersWithItsTable();
    void check_data();
    void check();
    void writtenListReadsBack();
};

void TestVJazChoProLevel::topicRegistersWithItsTable()
{
    // Asks the registry for the number without creating the topic here, so it is the registration
    // itself that is tested.
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(topicNum));
    QCOMPARE(TVJazChoProTopic::instance().registeredTable, QStringLiteral("V_JAZCHOPRO"));
    // A new level is complete but for its progressions.
    TVJazChoProLevel level;
    QCOMPARE(level.check(), QStringLiteral("You must select at least one progression!"));
}

void TestVJazChoProLevel::check_data()
{
    QTest::addColumn<LevelChange>("change");
    QTest::addColumn<QString>("message");
    // Changes nothing, which proves the starting point valid; otherwise the other rows could fail
    // for a reason of their own.
    QTest::newRow("valid") << LevelChange([](TVJazChoProLevel &) {}) << QString();
    QTest::newRow("no question type, everything else wrong too")
        << LevelChange([](TVJazChoProLevel &level) {
               // Breaks several rules at once, yet only the question type message may come back,
               // which fixes that rule as the first.
               level.enterChords = level.chooseProgression = false;
               level.major = level.bassTwo = level.bass = level.drums = level.piano = false;
               level.progressions.clear();
           })
        << "You must select at least one question type!";
    // Clearing major alone is enough because minor is off in a new level.
    QTest::newRow("no tonality")
        << LevelChange([](TVJazChoProLevel &level) { level.major = false; })
        << "You must select at least major or minor for your progressions!";
    QTest::newRow("only the shown key signature")
        << LevelChange([](TVJazChoProLevel &level) {
               // All sharps and flats are cleared while the display option stays on. That option
               // shares the object with the selections but must not count as a selected key
               // signature.
               level.keySignatures.sharps.fill(false);
               level.keySignatures.flats.fill(false);
               level.keySignatures.showKeySignature = true;
           })
        << "You must select at least one key signature.";
    // The bass style bassTwo is left on, so a style without an instrument does not satisfy this
    // rule.
    QTest::newRow("no instrument")
        << LevelChange([](TVJazChoProLevel &level) { level.piano = level.bass = level.drums = false; })
        << "You must select at least one instrument.";
    // Turning the bass off does not lift the rule on styles: one must be chosen even if no bass
    // will play.
    QTest::newRow("no bass style, even without a bass")
        << LevelChange([](TVJazChoProLevel &level) { level.bass = level.bassTwo = false; })
        << "You must select at least one bass style!";
}

void TestVJazChoProLevel::check()
{
    QFETCH(LevelChange, change);
    QFETCH(QString, message);
    TVJazChoProLevel level;
    // The level is made valid before the change, since the other way round would refill a list
    // that the change had emptied.
    makeValid(level);
    change(level);
    QCOMPARE(level.check(), message);
}

// Every column and the list stored; an empty list deletes the old rows.
void TestVJazChoProLevel::writtenListReadsBack()
{
    TopicFixture fixture(topicNum);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    // The first seeded level serves as the row to overwrite; its number is also the key by which
    // its stored rows are found.
    const int levelDefNum = fixture.seededLevels.first()->levelDefNum;
    auto *level = qobject_cast<TVJazChoProLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    level->chooseProgression = true;
    level->variation = 40;
    level->maxLength = 12;
    level->minor = true;
    level->slash = true;
    // Slots count from 0 and groups from 1, so this turns on groups 1, 3 and 8.
    level->groups = {true, false, true, false, false, false, false, true};
    level->drums = false;
    level->bassWalk = true;
    level->startingPitch.value = TLevelStartingPitch::PerfectCadence;
    // Given out of alphabetical order on purpose of the comparison below, where the blues row
    // comes first.
    level->progressions = QStringList{QStringLiteral("jazz_coltrane_2.mid"),
                                      QStringLiteral("jazz_blues_minor.mid")};
    // The test assigns the fields itself, so it also sets the two change flags before it writes.
    level->modified = true;
    level->detailsModified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_JAZCHOPRO")),
             qPrintable(result.fullText()));
    const QStringList rows = fixture.storedRows(levelDefNum);
    // Each stored row reads as the table, the level's number and the file name. Filtering by table
    // leaves out the level's other rows.
    QCOMPARE(rows.filter(QStringLiteral("L_JAZHARMONY_PROG")),
             (QStringList{QStringLiteral("L_JAZHARMONY_PROG: %1|jazz_blues_minor.mid").arg(levelDefNum),
                          QStringLiteral("L_JAZHARMONY_PROG: %1|jazz_coltrane_2.mid").arg(levelDefNum)}));

    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    // The level is looked up again after the second read, so that the values compared come from
    // the database and not from the object that was written.
    level = qobject_cast<TVJazChoProLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    // Compared as sets, because the order of the list is not part of what is kept.
    QCOMPARE(QSet<QString>(level->progressions.cbegin(), level->progressions.cend()),
             (QSet<QString>{QStringLiteral("jazz_coltrane_2.mid"), QStringLiteral("jazz_blues_minor.mid")}));
    QVERIFY(level->chooseProgression && level->minor && level->slash && level->bassWalk);
    QVERIFY(!level->drums);
    QCOMPARE(level->variation, 40);
    QCOMPARE(level->maxLength, 12);
    QCOMPARE(level->groups, (std::array<bool, 8>{true, false, true, false, false, false, false, true}));
    QCOMPARE(level->startingPitch.value, int(TLevelStartingPitch::PerfectCadence));

    // Only the list changes in this second write, and the details flag is set again for it.
    level->progressions.clear();
    level->detailsModified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_JAZCHOPRO")),
             qPrintable(result.fullText()));
    QVERIFY(fixture.storedRows(levelDefNum).filter(QStringLiteral("L_JAZHARMONY_PROG")).isEmpty());
}

// No test here creates a widget, so an application without a GUI is enough.
KORVEL_TEST_GUILESS_MAIN(TestVJazChoProLevel)
#include "tst_vjazchoprolevel.moc"
