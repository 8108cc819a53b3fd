/*
 * Tests the chord-imitation level apart from the drill: what its check() accepts, how it draws a
 * style and a direction, and how it is stored. The first tests fill levels in memory; the others
 * go through the seed database, where levels are queued in a batch, fetched by one execute() and
 * then pick out their own rows with read(). The database is shared by the whole class, and the
 * write test works on a scratch level of its own, so the syllabus levels keep their rows. No
 * widget is made, so it runs without a GUI application.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topics/chords/vchoimilevel.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int classical = 220;
constexpr int jazz = 240;
// The default syllabus's levels of topic 220 are numbered 22001 to 22006, so the scratch level
// stays clear of them.
constexpr int scratchLevel = 22099;

// Catalogue chords: the major and minor triads, the dominant seventh.
constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
constexpr int dominantSeventh = 11;

// Chord contexts: I and V of a major key, i of a minor key.
constexpr int majorTonic = 1;
constexpr int majorDominant = 5;
constexpr int minorTonic = 13;

QString levelTableOf(int topicNum)
{
    return topicNum == jazz ? QStringLiteral("V_JAZCHOIMI") : QStringLiteral("V_CHOIMI");
}

// Contexts are looked up by number in the shared catalogue, so initTestCase() must have loaded it
// first. An empty list would add the chord without contexts.
void addChord(TVChoImiLevel &level, int chordNum, const QList<int> &contexts)
{
    TChord *chord = level.chords.addChord(chordNum);
    QVERIFY(chord);
    for (const int context : contexts)
        chord->addContext(TChordCatalogue::instance()->chordContexts.findContext(context));
}

// Styles of a level: arpeggio up, arpeggio down, block chord, then the
// block chord's directions up and down.
struct Styles {
    bool melodyUp;
    bool melodyDown;
    bool chord;
    bool chordUp;
    bool chordDown;
};

// The last two flags go to the chord list and not to the level itself, because that is where the
// block chord directions are kept.
void setStyles(TVChoImiLevel &level, const Styles &styles)
{
    level.asMelodyUp = styles.melodyUp;
    level.asMelodyDown = styles.melodyDown;
    level.asChord = styles.chord;
    level.chords.chordUp = styles.chordUp;
    level.chords.chordDown = styles.chordDown;
}

} // namespace

// Lets Styles travel through QTest columns and QFETCH. The macro specializes a Qt template and
// therefore has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Styles)

class TestVChoImiLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevelIsInvalid();
    void check_data();
    void check();
    void styleDirectionAndRangeSpan_data();
    void styleDirectionAndRangeSpan();
    void syllabusLevelsReadInOneBatchAndPass_data();
    void syllabusLevelsReadInOneBatchAndPass();
    // Comes last: test functions run in the order declared here, and this one adds a level row of
    // topic 220 that stays in the database, after the test that counts that topic's levels.
    void writeAndReadBackKeepsKeysOutOfKeysMode();

private:
    bool readLevel(TVChoImiLevel &level, int levelDefNum, int topicNum, TTaskResult &result);

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVChoImiLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoImiLevel::cleanupTestCase()
{
    m_seed.reset();
}

// Reads one level through a batch of its own and returns false, with the reason in result, when
// the batch or the level fails. The number and topic are set before read(), which is not passed
// them, and a default voice range will do because the callers do not look at the start range.
bool TestVChoImiLevel::readLevel(TVChoImiLevel &level, int levelDefNum, int topicNum,
                                 TTaskResult &result)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNum, levelTableOf(topicNum));
    if (!batch.execute(result, false))
        return false;
    level.levelDefNum = levelDefNum;
    level.topicNum = topicNum;
    return level.read(result, batch, levelTableOf(topicNum), TPitchRange());
}

void TestVChoImiLevel::newLevelIsInvalid()
{
    TVChoImiLevel level;
    QVERIFY(!level.asMelodyUp && !level.asMelodyDown && !level.asChord);
    QVERIFY(!level.displayName && !level.startKeys);
    // Upward block chords are on by default, so switching on asChord alone already gives a level
    // with a direction.
    QVERIFY(level.chords.chordUp && !level.chords.chordDown);
    // The new level has no style either, so this also shows that the missing chord is reported
    // first.
    QCOMPARE(level.check(), QStringLiteral("You must select at least one chord!"));
}

void TestVChoImiLevel::check_data()
{
    // Rows with an expected text break one setting of the level that check() builds; rows with an
    // empty text show a setting that has to pass.
    QTest::addColumn<Styles>("styles");
    QTest::addColumn<bool>("startKeys");
    QTest::addColumn<QList<TKey>>("keys");
    // A range whose bottom lies above its top.
    QTest::addColumn<bool>("reversedRange");
    // 0 no fixed start, else the fixed start's MIDI number.
    QTest::addColumn<int>("fixedStart");
    QTest::addColumn<QString>("expected");

    const QString noStyle = "You must select at least one style for playing chords.";
    const QString noDirection =
        "You must select at least one direction for singing back harmonic chords.";
    const QString reversed = "Your bottom note is higher than your top note!";
    const QList<TKey> major{TKey::cMajor()};
    QTest::newRow("no style") << Styles{false, false, false, true, false} << false
                              << QList<TKey>() << false << 0 << noStyle;
    // The arpeggio directions do not make up for the block chord's: asChord is on with neither
    // chordUp nor chordDown, so the check fails.
    QTest::newRow("harmonic without direction, melodic on")
        << Styles{true, true, true, false, false} << false << QList<TKey>() << false << 0
        << noDirection;
    // The block directions are missing here too, but asChord is off, so they do not matter.
    QTest::newRow("melodic only, no harmonic direction")
        << Styles{false, true, false, false, false} << false << QList<TKey>() << false << 0
        << "";
    QTest::newRow("harmonic down only") << Styles{false, false, true, false, true} << false
                                        << QList<TKey>() << false << 0 << "";
    QTest::newRow("keys mode without keys") << Styles{true, false, false, true, false} << true
                                            << QList<TKey>() << false << 0
                                            << "You must select one or more keys!";
    // C major suits the major triad's context, but the minor triad's context is left without a
    // minor key. The message uses the chord's short name, "Minor".
    QTest::newRow("keys mode, minor context in major keys")
        << Styles{true, false, false, true, false} << true << major << false << 0
        << "Chord 'Minor' has a minor context selected, but there are no minor keys "
           "selected.\n\nYou can either unselect the minor context, or add some minor keys.";
    // Combines a reversed range with a start of 90, which the rows below show to be refused
    // outside keys mode. Here both pass, because the keys cover the two tonalities in use.
    QTest::newRow("keys mode ignores the range")
        << Styles{true, false, false, true, false} << true
        << QList<TKey>{TKey::cMajor(), TKey(TTonalityClass::tonMinor, 0, true)} << true << 90
        << "";
    QTest::newRow("range bottom above top") << Styles{true, false, false, true, false} << false
                                            << QList<TKey>() << true << 0 << reversed;
    // 90 lies above the default top note, while 60 in the last row lies inside the default range.
    QTest::newRow("fixed start above the range")
        << Styles{true, false, false, true, false} << false << QList<TKey>() << false << 90
        << "Your starting note is too HIGH - it's out of range.\nPlease select a different "
           "starting note.";
    QTest::newRow("fixed start at middle C") << Styles{true, false, false, true, false} << false
                                             << QList<TKey>() << false << 60 << "";
}

void TestVChoImiLevel::check()
{
    QFETCH(Styles, styles);
    QFETCH(bool, startKeys);
    QFETCH(QList<TKey>, keys);
    QFETCH(bool, reversedRange);
    QFETCH(int, fixedStart);
    QFETCH(QString, expected);
    TVChoImiLevel level;
    // One major and one minor context, so that the rows in keys mode need keys of both tonalities
    // to pass.
    addChord(level, majorTriad, {majorTonic});
    addChord(level, minorTriad, {minorTonic});
    setStyles(level, styles);
    level.startKeys = startKeys;
    level.keys = keys;
    // Sets known bounds, so that a row depends on its own columns alone; the reversed rows then
    // swap these two ends.
    level.startNoteRange.range.bottom = TStartNoteRange::defaultBottom();
    level.startNoteRange.range.top = TStartNoteRange::defaultTop();
    if (reversedRange)
        std::swap(level.startNoteRange.range.bottom, level.startNoteRange.range.top);
    if (fixedStart > 0) {
        level.startNoteRange.fixedStart = true;
        level.startNoteRange.startNote.setFromMidi(fixedStart, true);
    }
    QCOMPARE(level.check(), expected);
}

void TestVChoImiLevel::styleDirectionAndRangeSpan_data()
{
    QTest::addColumn<Styles>("styles");
    QTest::addColumn<bool>("rangeUp");
    QTest::addColumn<bool>("rangeDown");
    // Every draw's style: 1 always an arpeggio, 0 always a block chord, -1
    // both seen.
    QTest::addColumn<int>("melodic");
    // Every draw's direction likewise: 1 always up, 0 always down, -1 both.
    QTest::addColumn<int>("up");

    // Both block directions are on but asChord is off, so they must neither stretch the range
    // downward nor turn a draw down.
    QTest::newRow("arpeggio up") << Styles{true, false, false, true, true} << true << false << 1
                                 << 1;
    QTest::newRow("arpeggio down") << Styles{false, true, false, true, false} << false << true
                                   << 1 << 0;
    QTest::newRow("arpeggio both ways") << Styles{true, true, false, false, false} << true
                                        << true << 1 << -1;
    QTest::newRow("block up") << Styles{false, false, true, true, false} << true << false << 0
                              << 1;
    QTest::newRow("block down") << Styles{false, false, true, false, true} << false << true << 0
                                << 0;
    // chooseUp() still has to give an answer when no direction is set, and that answer is up,
    // while the range is stretched neither way.
    QTest::newRow("block, no direction") << Styles{false, false, true, false, false} << false
                                         << false << 0 << 1;
    // Arpeggios go down and block chords up, so the range needs both ways and the direction of a
    // draw follows from its style.
    QTest::newRow("arpeggio down and block up") << Styles{false, true, true, true, false}
                                                << true << true << -1 << -1;
}

void TestVChoImiLevel::styleDirectionAndRangeSpan()
{
    QFETCH(Styles, styles);
    QFETCH(bool, rangeUp);
    QFETCH(bool, rangeDown);
    QFETCH(int, melodic);
    QFETCH(int, up);
    TVChoImiLevel level;
    addChord(level, majorTriad, {majorTonic});
    addChord(level, dominantSeventh, {majorDominant});
    setStyles(level, styles);
    // Works from the chords and styles as they stand, so it is called after both are set. The
    // widest chord decides: the dominant seventh spans 70 - 60 = 10 semitones, the major triad
    // just 7.
    level.updateRangeSpan();
    // C to B flat: ten semitones.
    QCOMPARE(level.startNoteRange.semis, 10);
    QCOMPARE(level.startNoteRange.up, rangeUp);
    QCOMPARE(level.startNoteRange.down, rangeDown);

    // The fixed seed makes the outcome the same in each run, and 100 draws leave ample room for
    // both values to turn up where both are allowed.
    seedRandom(7);
    QSet<bool> styleSeen;
    QSet<bool> upSeen;
    for (int i = 0; i < 100; ++i) {
        const bool isMelodic = level.chooseMelodic();
        styleSeen.insert(isMelodic);
        // The style is drawn first and passed on, because arpeggios and block chords take their
        // directions from different flags.
        const bool isUp = level.chooseUp(isMelodic);
        upSeen.insert(isUp);
        // An arpeggio goes only the ways the melodic flags allow.
        if (isMelodic)
            QVERIFY(isUp ? styles.melodyUp : styles.melodyDown);
    }
    const QSet<bool> both{true, false};
    // A set of bools holds at most two values. A column of -1 expects both; 1 or 0 expects that
    // single value, so one stray draw among the 100 fails the test.
    QCOMPARE(styleSeen, melodic < 0 ? both : QSet<bool>({melodic == 1}));
    QCOMPARE(upSeen, up < 0 ? both : QSet<bool>({up == 1}));
}

void TestVChoImiLevel::syllabusLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<int>("topicNum");
    // In sequence: the level numbers; the level's styles; its chords.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<Styles>>("styles");
    QTest::addColumn<QList<QList<int>>>("chords");
    QTest::addColumn<QList<bool>>("nameShown");
    // The order within these chord lists is free, because the test sorts both sides before it
    // compares them.
    const QList<int> majorMinor{majorTriad, minorTriad};
    const QList<int> fourTriads{majorTriad, minorTriad, 4, 7};
    const QList<int> basicSevenths{5, 14, dominantSeventh};
    const Styles up{true, false, false, true, false};
    const Styles upDown{true, true, false, true, false};
    const Styles block{false, false, true, true, false};
    // The lists run in parallel: entry i of each describes the same level. 22004 stands second
    // because the levels follow LEVEL_SEQ_NUM and not their numbers.
    QTest::newRow("220") << classical << QList<int>{22001, 22004, 22002, 22003, 22005, 22006}
                         << QList<Styles>{up, upDown, block, upDown, block,
                                          Styles{true, true, true, true, false}}
                         << QList<QList<int>>{majorMinor, majorMinor, majorMinor, fourTriads,
                                              fourTriads, {dominantSeventh}}
                         << QList<bool>{true, true, true, true, true, false};
    QTest::newRow("240") << jazz << QList<int>{24001, 24002, 24003}
                         << QList<Styles>{up, block, Styles{false, false, true, true, true}}
                         << QList<QList<int>>{basicSevenths, basicSevenths,
                                              basicSevenths + QList<int>{28, 8}}
                         << QList<bool>{true, true, true};
}

// The default syllabus's levels of both topics read in one batch, as a
// practice reads them, and pass their check.
void TestVChoImiLevel::syllabusLevelsReadInOneBatchAndPass()
{
    QFETCH(int, topicNum);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<Styles>, styles);
    QFETCH(QList<QList<int>>, chords);
    QFETCH(QList<bool>, nameShown);
    // Compares the count through the shared helper, so a level added to the syllabus calls for a
    // new entry in the lists above.
    QCOMPARE(syllabusLevels(m_seed->database(), kDefaultSyllabus,
                            QStringLiteral("TOPIC_NUM = %1").arg(topicNum))
                 .size(),
             numbers.size());
    // Reads the sequence straight from the table, so the order of the levels is tested apart from
    // the level class.
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                               "LEVEL_SEQ_NUM")
                                    .arg(kDefaultSyllabus)
                                    .arg(topicNum)),
             qPrintable(result.fullText()));
    QList<int> inSequence;
    while (query.next())
        inSequence << query.value(0).toInt();
    QCOMPARE(inSequence, numbers);

    // Queues all the levels before the one execute(), so each read() has to find its own rows
    // among those of the others, which a batch of one could not show.
    TTopicLevelBatch batch(m_seed->database());
    for (const int number : numbers)
        batch.addLevel(number, topicNum, levelTableOf(topicNum));
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    for (int i = 0; i < numbers.size(); ++i) {
        const int number = numbers.at(i);
        TVChoImiLevel level;
        level.levelDefNum = number;
        level.topicNum = topicNum;
        QVERIFY2(level.read(result, batch, levelTableOf(topicNum), TPitchRange()),
                 qPrintable(result.fullText()));
        // The level number is put before the error text to tell which pass of the loop failed.
        QVERIFY2(level.check().isEmpty(), qPrintable(QString::number(number) + level.check()));
        const Styles &expected = styles.at(i);
        QCOMPARE(level.asMelodyUp, expected.melodyUp);
        QCOMPARE(level.asMelodyDown, expected.melodyDown);
        QCOMPARE(level.asChord, expected.chord);
        QCOMPARE(level.chords.chordUp, expected.chordUp);
        QCOMPARE(level.chords.chordDown, expected.chordDown);
        QCOMPARE(level.displayName, nameShown.at(i));
        QVERIFY(!level.startKeys);
        // Sorted copies are compared, since the order in which the chords were read is not part of
        // the test.
        QList<int> chordNumbers = level.chords.chordNumbers();
        QList<int> expectedChords = chords.at(i);
        std::sort(chordNumbers.begin(), chordNumbers.end());
        std::sort(expectedChords.begin(), expectedChords.end());
        QCOMPARE(chordNumbers, expectedChords);
        // These levels are out of keys mode, yet each chord must still bring at least one context
        // with it.
        for (const TChord *chord : level.chords)
            QVERIFY2(!chord->contexts.isEmpty(), qPrintable(chord->name));
    }
}

void TestVChoImiLevel::writeAndReadBackKeepsKeysOutOfKeysMode()
{
    // Both rows exist before write() is called, the second one with nothing but its number. exec()
    // returns its error text, so an empty string means that the statement worked.
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 220, 99, 'Scratch')")
                             .arg(scratchLevel)),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_CHOIMI (LEVEL_DEF_NUM) values (%1)")
                             .arg(scratchLevel)),
             QString());
    TVChoImiLevel level;
    level.levelDefNum = scratchLevel;
    level.topicNum = classical;
    addChord(level, majorTriad, {majorTonic, majorDominant});
    addChord(level, dominantSeventh, {majorDominant});
    // The block directions are the reverse of a new level's defaults, up off and down on, so a
    // flag that was not stored or not read back would show.
    setStyles(level, Styles{false, true, true, false, true});
    level.displayName = true;
    level.startKeys = true;
    level.keys = {TKey::cMajor(), TKey(TTonalityClass::tonMajor, 2, false)};
    // The fields were assigned directly, so the level and its details are marked as changed by
    // hand before write().
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), levelTableOf(classical)),
             qPrintable(result.fullText()));

    // A fresh object, so what it holds can come only from the database or from the defaults.
    TVChoImiLevel back;
    QVERIFY2(readLevel(back, scratchLevel, classical, result), qPrintable(result.fullText()));
    QVERIFY(!back.asMelodyUp && back.asMelodyDown && back.asChord && back.displayName);
    QVERIFY(!back.chords.chordUp && back.chords.chordDown);
    QCOMPARE(back.chords.count(), 2);
    QCOMPARE(back.chords.findChord(majorTriad)->contexts.count(), 2);
    QVERIFY(back.startKeys);
    QCOMPARE(back.keys.count(), 2);

    // Out of keys mode the keys are neither read nor written; back in keys
    // mode they read again.
    back.startKeys = false;
    // Emptied on purpose: if write() saved the keys out of keys mode, the two stored ones would be
    // lost and the last count of this test would fail.
    back.keys.clear();
    back.modified = true;
    back.detailsModified = true;
    QVERIFY2(back.write(result, m_seed->database(), levelTableOf(classical)),
             qPrintable(result.fullText()));
    TVChoImiLevel unkeyed;
    QVERIFY2(readLevel(unkeyed, scratchLevel, classical, result), qPrintable(result.fullText()));
    QVERIFY(!unkeyed.startKeys);
    QVERIFY(unkeyed.keys.isEmpty());
    // Switches keys mode on in the row itself and not through write(), so that the keys read next
    // are those the first write stored.
    QCOMPARE(m_seed->exec(QStringLiteral("update V_CHOIMI set START_KEYS = 1 where "
                                         "LEVEL_DEF_NUM = %1")
                              .arg(scratchLevel)),
             QString());
    TVChoImiLevel keyed;
    QVERIFY2(readLevel(keyed, scratchLevel, classical, result), qPrintable(result.fullText()));
    QCOMPARE(keyed.keys.count(), 2);
}

KORVEL_TEST_GUILESS_MAIN(TestVChoImiLevel)
#include "tst_vchoimilevel.moc"
