/*
 * Tests TVChoSinLevel against a seeded database: the messages of its check(), the batched reading
 * of the syllabus levels, and a write followed by fresh reads. The database is opened and the
 * chord catalogue loaded once before the tests, because chord contexts are looked up in that
 * catalogue. Data rows feed the first two tests, while the storage test inserts a level of its own
 * into the same database and reads it back through a one-level batch. Database steps report into a
 * TTaskResult, whose text becomes the failure message.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/pitchrange.h"
#include "topics/chords/vchosinlevel.h"

#include <QTest>

#include <memory>

namespace {

// Topic numbers as they stand in G_LEVEL.TOPIC_NUM; they also select the level table.
constexpr int classical = 212;
constexpr int jazz = 216;
// Inserted by the storage test for itself, so it must not match a level number already in the
// seed.
constexpr int scratchLevel = 21299;

// Catalogue chords: the major triad (a fifth wide), the dominant seventh
// (a minor seventh wide).
constexpr int majorTriad = 17;
constexpr int dominantSeventh = 11;
// Semitones of the widest chord in the check rows. The limits are tried on either side of it: 10
// passes and 9 fails in one direction, 20 passes and 19 fails in both.
constexpr int seventhSpan = 10;
// Chord contexts: I and V of a major key.
constexpr int majorTonic = 1;
constexpr int majorDominant = 5;

TPitch pitchOf(int midiNumber)
{
    return TPitch::fromMidi(midiNumber, {}, true);
}

// Every number other than jazz gets the classical table, so a further topic would need its own
// branch.
QString levelTableOf(int topicNum)
{
    return topicNum == jazz ? QStringLiteral("V_JAZCHOSIN") : QStringLiteral("V_CHOSIN");
}

// Contexts are found by number in the loaded catalogue, so this works only after initTestCase().
void addChord(TVChoSinLevel &level, int chordNum, const QList<int> &contexts)
{
    TChord *chord = level.chords.addChord(chordNum);
    // QVERIFY returns from this helper only: after a failed add the test counts as failed, but its
    // caller carries on without the chord.
    QVERIFY(chord);
    for (const int context : contexts)
        chord->addContext(TChordCatalogue::instance()->chordContexts.findContext(context));
}

} // namespace

class TestVChoSinLevel : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the slots in order of declaration between initTestCase and cleanupTestCase; a
    // slot ending in _data supplies the rows for its namesake.
    void initTestCase();
    void cleanupTestCase();
    void check_data();
    void check();
    void syllabusLevelsReadInOneBatchAndPass_data();
    void syllabusLevelsReadInOneBatchAndPass();
    // Stays behind the syllabus test: its scratch level remains in the default syllabus under
    // topic 212, where the syllabus query would count it as an eighth level.
    void keysAreStoredOnlyInKeysMode();

private:
    bool readLevel(TVChoSinLevel &level, int levelDefNum, int topicNum, TTaskResult &result);

    // Shared by the tests, so rows written by one are visible to those that run later.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVChoSinLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // A failure in initTestCase keeps QTest from running the tests, so they may rely on an open
    // database and a filled catalogue.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoSinLevel::cleanupTestCase()
{
    m_seed.reset();
}

// Registers the level, executes the batch, then lets the level read from it with a default pitch
// range. False means that either the batch or the level's own read failed; callers then print the
// text of result.
bool TestVChoSinLevel::readLevel(TVChoSinLevel &level, int levelDefNum, int topicNum,
                                 TTaskResult &result)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNum, levelTableOf(topicNum));
    if (!batch.execute(result, false))
        return false;
    // These repeat the numbers given to addLevel(), so that level and batch refer to the same row.
    level.levelDefNum = levelDefNum;
    level.topicNum = topicNum;
    return level.read(result, batch, levelTableOf(topicNum), TPitchRange());
}

// The rows fix the order of the rules as well as their texts: a level may break several at once,
// and only the first message is expected.
void TestVChoSinLevel::check_data()
{
    QTest::addColumn<bool>("withChord");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("keysMode");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<int>("rangeType");
    QTest::addColumn<int>("rangeWidth");
    QTest::addColumn<int>("fixedStart");
    QTest::addColumn<QString>("message");
    const QString noChord = QStringLiteral("You must select at least one chord!");
    const QString noDirection =
        QStringLiteral("You haven't selected either direction for your chords!");
    const QString noKey = QStringLiteral("You must select one or more keys!");
    const QString narrow =
        QStringLiteral("The range that you have selected isn't large enough for your largest chord!");
    // The whole text is compared, so even the two spaces after "changed." count.
    const QString badStart = QStringLiteral(
        "The fixed starting note that you have selected needs to be changed.  The spot where you "
        "have placed it won't allow the largest chord to fit within your range.");
    // QTest checks each streamed value against the type of its column, so the enumerators go in as
    // plain ints.
    constexpr int vocal = TPitchRange::Vocal;
    constexpr int custom = TPitchRange::Custom;
    // Custom ranges start on C4 (MIDI 48); a fixed start is a MIDI number,
    // 0 for none.
    QTest::newRow("new level") << false << true << false << false << false << vocal << 0 << 0
                               << noChord;
    // Three rules are broken: no direction, keys mode without a key, and a range of 2 for a span
    // of 10. The direction is reported.
    QTest::newRow("no direction before keys and range")
        << true << false << false << true << false << custom << 2 << 0 << noDirection;
    QTest::newRow("keys mode without keys") << true << true << false << true << false << custom
                                            << 2 << 0 << noKey;
    // The same width of 2 is accepted here, because in keys mode the range plays no part.
    QTest::newRow("keys mode ignores a narrow range")
        << true << true << false << true << true << custom << 2 << 0 << QString();
    // Both directions would need 20 semitones in a custom range, yet a vocal range passes with 2.
    QTest::newRow("vocal range never compared") << true << true << true << false << false << vocal
                                                << 2 << 0 << QString();
    // From 48 to 58 is exactly the span of 10, so the limit is inclusive.
    QTest::newRow("custom range holds the span upward")
        << true << true << false << false << false << custom << seventhSpan << 0 << QString();
    QTest::newRow("custom range narrower than the span")
        << true << true << false << false << false << custom << seventhSpan - 1 << 0 << narrow;
    // Each direction takes 10 semitones, so 19 is one short.
    QTest::newRow("both directions need twice the span")
        << true << true << true << false << false << custom << 2 * seventhSpan - 1 << 0
        << narrow;
    QTest::newRow("both directions in twice the span")
        << true << true << true << false << false << custom << 2 * seventhSpan << 0 << QString();
    // The start lies on the bottom note: 48 + 10 = 58, well under the top of 72.
    QTest::newRow("fixed start leaves room") << true << true << false << false << false << custom
                                             << 24 << 48 << QString();
    // The range of 24 could hold the chord, but 64 + 10 = 74 passes the top of 72, so the start is
    // blamed and not the range.
    QTest::newRow("fixed start too high for the chord, not the range text")
        << true << true << false << false << false << custom << 24 << 64 << badStart;
}

void TestVChoSinLevel::check()
{
    QFETCH(bool, withChord);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, keysMode);
    QFETCH(bool, withKey);
    QFETCH(int, rangeType);
    QFETCH(int, rangeWidth);
    QFETCH(int, fixedStart);
    QFETCH(QString, message);
    TVChoSinLevel level;
    // Two widths are mixed on purpose of the range rows: the limit has to follow the seventh's 10
    // semitones, not the triad's 7.
    if (withChord) {
        addChord(level, majorTriad, {majorTonic, majorDominant});
        addChord(level, dominantSeventh, {majorDominant});
    }
    level.chords.chordUp = up;
    level.chords.chordDown = down;
    level.startKeys = keysMode;
    if (withKey)
        level.keys << TKey::cMajor();
    // The range is set in every row, also for keys mode and vocal ranges, which shows that those
    // ignore it.
    level.startNoteRange.range.rangeType = TPitchRange::RangeType(rangeType);
    level.startNoteRange.range.bottom = pitchOf(48);
    level.startNoteRange.range.top = pitchOf(48 + rangeWidth);
    level.startNoteRange.fixedStart = fixedStart > 0;
    if (fixedStart > 0)
        level.startNoteRange.startNote = pitchOf(fixedStart);
    // An empty string stands for a level that passes.
    QCOMPARE(level.check(), message);
}

void TestVChoSinLevel::syllabusLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QList<int>>("chordCounts");
    QTest::addColumn<QList<int>>("bothWays");
    // The one level in keys mode, or 0 for none; 0 matches no level number, so every jazz level
    // must then be without keys.
    QTest::addColumn<int>("keysLevel");
    // In sequence: the level's chord count; the levels sung up and down.
    QTest::newRow("212") << classical << QList<int>{1, 2, 2, 4, 4, 2, 1}
                         << QList<int>{21202, 21207} << 21207;
    QTest::newRow("216") << jazz << QList<int>{3, 5, 2, 5} << QList<int>{21602} << 0;
}

// The default syllabus's levels of both topics read in one batch, as a
// practice reads them, and pass their check; singing takes no MIDI input
// and never shuts out the other answers.
void TestVChoSinLevel::syllabusLevelsReadInOneBatchAndPass()
{
    QFETCH(int, topicNum);
    QFETCH(QList<int>, chordCounts);
    QFETCH(QList<int>, bothWays);
    QFETCH(int, keysLevel);
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                               "LEVEL_SEQ_NUM")
                                    .arg(kDefaultSyllabus)
                                    .arg(topicNum)),
             qPrintable(result.fullText()));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();
    // Also protects chordCounts.at(i) below from an index past its end if the seed holds more
    // levels than the row lists.
    QCOMPARE(numbers.size(), chordCounts.size());

    TPitchRange voice;
    voice.defaultVoiceRange(0);
    // Every level is registered before the single execute(); the loop afterwards takes each one
    // out of that same batch.
    TTopicLevelBatch batch(m_seed->database());
    for (const int number : numbers)
        batch.addLevel(number, topicNum, levelTableOf(topicNum));
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    for (int i = 0; i < numbers.size(); ++i) {
        const int number = numbers.at(i);
        TVChoSinLevel level;
        level.levelDefNum = number;
        level.topicNum = topicNum;
        QVERIFY2(level.read(result, batch, levelTableOf(topicNum), voice),
                 qPrintable(result.fullText()));
        // The number is put before the message because the row name tells only the topic.
        QVERIFY2(level.check().isEmpty(), qPrintable(QString::number(number) + level.check()));
        QCOMPARE(level.chords.count(), chordCounts.at(i));
        QVERIFY(level.chords.chordUp);
        QCOMPARE(level.chords.chordDown, bothWays.contains(number));
        QCOMPARE(level.startKeys, number == keysLevel);
        QCOMPARE(level.keys.count(), number == keysLevel ? 5 : 0);
        QCOMPARE(level.startNoteRange.range.rangeType, TPitchRange::Vocal);
        QVERIFY(!level.controllers.enabled[TLevelControllers::MidiIn]);
        QVERIFY(level.controllers.otherEntryAllowed());
    }
}

// L_CONTROLLER is written in every mode, L_KEY only in keys mode.
void TestVChoSinLevel::keysAreStoredOnlyInKeysMode()
{
    // exec() answers with a text, and an empty one means that the statement succeeded.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, "
                                         "TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, %2, "
                                         "%3, 99, 'Scratch')")
                              .arg(scratchLevel)
                              .arg(kDefaultSyllabus)
                              .arg(classical)),
             QString());
    // Only the level number is given, so the other columns take the table's defaults and the read
    // below has a row to find.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_CHOSIN (LEVEL_DEF_NUM) values (%1)")
                              .arg(scratchLevel)),
             QString());
    TTaskResult result;
    TVChoSinLevel level;
    QVERIFY2(readLevel(level, scratchLevel, classical, result), qPrintable(result.fullText()));
    addChord(level, majorTriad, {majorTonic, majorDominant});
    level.chords.chordUp = true;
    level.chords.chordDown = true;
    // A key is added while startKeys is left alone: this is the key that must not reach L_KEY.
    level.keys << TKey::cMajor();
    level.controllers.setController(TLevelControllers::Piano, true);
    level.modified = true;
    level.detailsModified = true;
    QVERIFY2(level.write(result, m_seed->database(), levelTableOf(classical)),
             qPrintable(result.fullText()));

    // A fresh object is read, so what it holds comes from the database and not from the level just
    // written.
    TVChoSinLevel unkeyed;
    QVERIFY2(readLevel(unkeyed, scratchLevel, classical, result), qPrintable(result.fullText()));
    QCOMPARE(unkeyed.chords.count(), 1);
    QVERIFY(unkeyed.chords.chordUp && unkeyed.chords.chordDown);
    QVERIFY(unkeyed.controllers.enabled[TLevelControllers::Piano]);
    QVERIFY(unkeyed.keys.isEmpty());
    // Counting the rows directly matters, since an empty keys list could also come from a read
    // that passes over keys outside keys mode.
    const QString keyRows =
        QStringLiteral("select count(*) from L_KEY where LEVEL_DEF_NUM = %1").arg(scratchLevel);
    QCOMPARE(queryColumn(m_seed->database(), keyRows), QStringList{QStringLiteral("0")});

    // The same level is written again in keys mode, and now exactly one key row must appear.
    unkeyed.startKeys = true;
    unkeyed.keys << TKey::cMajor();
    unkeyed.modified = true;
    unkeyed.detailsModified = true;
    QVERIFY2(unkeyed.write(result, m_seed->database(), levelTableOf(classical)),
             qPrintable(result.fullText()));
    TVChoSinLevel keyed;
    QVERIFY2(readLevel(keyed, scratchLevel, classical, result), qPrintable(result.fullText()));
    QVERIFY(keyed.startKeys);
    QCOMPARE(keyed.keys.count(), 1);
    QCOMPARE(queryColumn(m_seed->database(), keyRows), QStringList{QStringLiteral("1")});
}

KORVEL_TEST_GUILESS_MAIN(TestVChoSinLevel)
#include "tst_vchosinlevel.moc"
