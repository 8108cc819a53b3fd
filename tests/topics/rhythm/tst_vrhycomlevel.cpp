/*
 * Checks how a TVRhyComLevel judges its own settings and whether its values survive a trip through
 * the database. One seeded database, held in m_seed, is set up before the first test and shared by
 * the run. The tests that read from it queue level numbers in a TTopicLevelBatch, execute the
 * batch once and then let each level fill itself from the result. The tests of new levels and of
 * check() build their levels in memory instead.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/rhythm/vrhycomlevel.h"

#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 246;
const QString levelTable = QStringLiteral("V_RHYCOM");
// Lies outside the numbers 24601 to 24607 that the syllabus test expects, so the rows inserted
// under it belong to no level named there.
constexpr int scratchLevel = 24699;

// The question types as "hsn" flags: highlight, same-or-different, notate.
QString typeText(const TVRhyComLevel &level)
{
    QString text;
    for (const bool flag : level.questionTypes)
        text += flag ? '1' : '0';
    return text;
}

// The inverse of typeText: "101" sets the first and third flags and clears the second. The text
// needs a character for every question type, because at() does not accept an index past the end;
// any character other than '1' clears its flag.
void setTypes(TVRhyComLevel &level, const QString &text)
{
    for (int i = 0; i < TVRhyComLevel::QuestionTypeCount; ++i)
        level.questionTypes[i] = text.at(i) == '1';
}

// A 4/4 entry of crotchets and quavers, or of crotchets only.
TLevelRhythmTimeSig entry(bool twoValues)
{
    TLevelRhythmTimeSig made;
    made.timeSig = TTimeSigClass::ts44;
    made.playPercussive = true;
    made.playMelodic = false;
    made.noteValues = {TDuration(4)};
    if (twoValues)
        made.noteValues << TDuration(8);
    return made;
}

} // namespace

class TestVRhyComLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevel();
    void check_data();
    void check();
    void syllabusLevelsReadInOneBatchAndPass();
    void writtenLevelReadsBackUnchanged();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVRhyComLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The loader returns its error text, so an empty string means success, and comparing with
    // QString() prints the message on failure. When initTestCase fails, Qt Test runs none of the
    // test functions, so they can rely on m_seed.
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables | RhythmFragmentTable),
             QString());
}

void TestVRhyComLevel::cleanupTestCase()
{
    m_seed.reset();
}

void TestVRhyComLevel::newLevel()
{
    TVRhyComLevel level;
    QCOMPARE(typeText(level), QStringLiteral("000"));
    QVERIFY(level.displayNumberAlterations);
    QCOMPARE(level.numAlterations, 1);
    QVERIFY(level.rhythm.items.isEmpty());
    // Setting the defaults still leaves all question types off, so a new level is not valid until
    // one is chosen.
    level.setDefaults(nullptr);
    QCOMPARE(level.check(), QStringLiteral("You must select at least one question type!"));
}

void TestVRhyComLevel::check_data()
{
    QTest::addColumn<QString>("types");
    QTest::addColumn<int>("alterations");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("twoValues");
    QTest::addColumn<QString>("expected");

    const QString alterationText = QStringLiteral(
        "You must select at least one alteration for highlight or notate question types.");
    // Two settings are missing here, and the expected text fixes which one is reported first: the
    // question type comes before the time signature.
    QTest::newRow("no type, no time signature")
        << "000" << 1 << 0 << true << "You must select at least one question type!";
    // Zero alterations are refused as soon as highlight or notate is among the types. "011" fails
    // because of its last flag, although same-or-different is on too, while "010" passes with
    // none.
    QTest::newRow("highlight without alterations") << "100" << 0 << 1 << true << alterationText;
    QTest::newRow("notate without alterations") << "011" << 0 << 1 << true << alterationText;
    QTest::newRow("same or different alone without alterations") << "010" << 0 << 1 << true << "";
    QTest::newRow("no time signature")
        << "010" << 1 << 0 << true << "You must select at least one time signature!";
    QTest::newRow("all types, two alterations") << "111" << 2 << 1 << true << "";
}

void TestVRhyComLevel::check()
{
    QFETCH(QString, types);
    QFETCH(int, alterations);
    QFETCH(int, entries);
    QFETCH(bool, twoValues);
    QFETCH(QString, expected);
    TVRhyComLevel level;
    setTypes(level, types);
    level.numAlterations = alterations;
    for (int i = 0; i < entries; ++i)
        level.rhythm.items << entry(twoValues);
    QCOMPARE(level.check(), expected);
}

// The default syllabus's levels read in one batch, in their sequence, as a
// practice reads them; each passes its check.
void TestVRhyComLevel::syllabusLevelsReadInOneBatchAndPass()
{
    struct Expected {
        int levelDefNum;
        const char *types;
        int alterations;
        QList<int> timeSigs;
        bool melodic;
    };
    // Listed in LEVEL_SEQ_NUM order, not by number, which is why 24603 comes last, after 24607.
    // The time signatures are compared by position as well, so their order within a row matters.
    const QVector<Expected> expected{
        {24601, "010", 1, {TTimeSigClass::ts44}, false},
        {24602, "010", 1, {TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44}, true},
        {24604, "100", 1, {TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44}, false},
        {24605, "100", 2, {TTimeSigClass::ts34, TTimeSigClass::ts44}, false},
        {24606, "110", 1, {TTimeSigClass::ts68}, false},
        {24607, "001", 1, {TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44}, false},
        {24603, "111", 2, {TTimeSigClass::ts34, TTimeSigClass::ts44, TTimeSigClass::ts68}, true},
    };
    TTaskResult result;
    TSqlQuery query(m_seed->database());
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                               "LEVEL_SEQ_NUM")
                                    .arg(kDefaultSyllabus)
                                    .arg(topicNumber)),
             qPrintable(result.fullText()));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();

    // All levels are queued before the single execute; the reads below take their rows from the
    // batch.
    TTopicLevelBatch batch(m_seed->database());
    for (const int number : numbers)
        batch.addLevel(number, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // Compared before the loop because expected.at(i) needs an entry for each number read, and
    // because a missing level would otherwise shorten the loop without failing.
    QCOMPARE(numbers.size(), expected.size());
    for (int i = 0; i < numbers.size(); ++i) {
        const Expected &want = expected.at(i);
        QCOMPARE(numbers.at(i), want.levelDefNum);
        TVRhyComLevel level;
        // The read call is not given a level number, so the level must carry its own before it
        // reads.
        level.levelDefNum = numbers.at(i);
        level.topicNum = topicNumber;
        QVERIFY2(level.read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level.check().isEmpty(),
                 qPrintable(QString::number(level.levelDefNum) + level.check()));
        QCOMPARE(typeText(level), QString::fromLatin1(want.types));
        QCOMPARE(level.numAlterations, want.alterations);
        QVERIFY(level.displayNumberAlterations);
        QList<int> timeSigs;
        level.rhythm.timeSigs(timeSigs);
        QCOMPARE(timeSigs, want.timeSigs);
        for (const TLevelRhythmTimeSig &item : level.rhythm.items) {
            QCOMPARE(item.playMelodic, want.melodic);
            // Simple time counts crotchets, compound time dotted crotchets.
            const bool compound = item.timeSig == TTimeSigClass::ts68;
            // The bounds describe the same pace in both metres: a dotted crotchet lasts one and a
            // half crotchets, so 40 to 60 dotted crotchets a minute equal 60 to 90 crotchets. They
            // are chosen per entry because level 24603 mixes 3/4 and 4/4 with 6/8.
            QVERIFY(item.tempoMin >= (compound ? 40 : 60));
            QVERIFY(item.tempoMax <= (compound ? 60 : 90));
            // Even the shortest rhythm must have a bar for each alteration: level 24605, with 2
            // alterations, needs at least 2 bars in its entries.
            QVERIFY(item.barsMin >= level.numAlterations);
        }
    }
}

void TestVRhyComLevel::writtenLevelReadsBackUnchanged()
{
    // The rows are left in the shared database. Qt Test runs the slots in the order they are
    // declared, so the syllabus test has already counted its levels by now.
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 246, 99, 'Scratch')")
                             .arg(scratchLevel)),
             QString());
    // The row holds just its key, so the values compared at the end have to come from write().
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_RHYCOM (LEVEL_DEF_NUM) values (%1)")
                             .arg(scratchLevel)),
             QString());
    TTaskResult result;
    TVRhyComLevel written;
    written.levelDefNum = scratchLevel;
    written.topicNum = topicNumber;
    setTypes(written, QStringLiteral("101"));
    // A new level starts with "000", true and 1, so "101", false and 3 all differ from it. A read
    // that left a field untouched would therefore show up.
    written.displayNumberAlterations = false;
    written.numAlterations = 3;
    TLevelRhythmTimeSig item = entry(true);
    item.timeSig = TTimeSigClass::ts34;
    item.barsMin = 3;
    item.barsMax = 4;
    written.rhythm.items << item;
    written.modified = true;
    written.detailsModified = true;
    QVERIFY2(written.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));

    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(scratchLevel, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // A second object, so the comparisons see what came back from the database and not what was
    // set in memory.
    TVRhyComLevel read;
    read.levelDefNum = scratchLevel;
    read.topicNum = topicNumber;
    QVERIFY2(read.read(result, batch, levelTable, TPitchRange()), qPrintable(result.fullText()));
    QCOMPARE(typeText(read), QStringLiteral("101"));
    QVERIFY(!read.displayNumberAlterations);
    QCOMPARE(read.numAlterations, 3);
    QCOMPARE(read.rhythm.items.size(), 1);
    QCOMPARE(int(read.rhythm.items.at(0).timeSig), int(TTimeSigClass::ts34));
    QCOMPARE(read.rhythm.items.at(0).barsMax, 4);
    // The crotchet and the quaver that entry(true) put in.
    QCOMPARE(read.rhythm.items.at(0).noteValues.size(), 2);
}

KORVEL_TEST_GUILESS_MAIN(TestVRhyComLevel)
#include "tst_vrhycomlevel.moc"
