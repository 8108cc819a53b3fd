/*
 * Checks the level objects of the topics built on TChoProTopic without a user interface: what the
 * registry holds, what setDefaults() gives, what check() answers and what survives write() and
 * read(). The five elements' flags travel through the tests as one flat list of fifteen booleans,
 * which elementFlags() takes from a level and setElementFlags() puts into one. The slots share a
 * single seed database, opened in initTestCase() together with the time signature catalogue, so
 * the row test depends on that slot having run.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/levels/levelharmonytonality.h"
#include "data/topics/registeredtopic.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/pitchrange.h"
#include "theory/timesigdata.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choprotopic.h"

#include <QTest>

#include <memory>

namespace {

constexpr int chordProgressions = TChoProTopic::chordProgressionNumber;
constexpr int advancedChordProgressions = TChoProTopic::advancedChordProgressionNumber;
constexpr int partDictation = TChoProTopic::partDictationNumber;
constexpr int advancedPartDictation = TChoProTopic::advancedPartDictationNumber;
// A level number of no seeded level of the topic.
int scratchLevelOf(int topicNum)
{
    // Multiplying by 100 leaves two digits for the level within the topic, so topic 213 gives
    // 21399. Different topics give different numbers, which lets the data rows of one test share a
    // database.
    return topicNum * 100 + 99;
}

using Flags = QList<bool>;

// The enter, show and hide flags of the five elements, bass first.
Flags elementFlags(const TChoProLevel &level)
{
    // Element e takes positions 3e to 3e + 2 of the list. setElementFlags() reads the same layout,
    // so a change of order here must be made there too, and in the written-out lists of the data
    // functions.
    Flags flags;
    for (const THar_VoiceOption &option : level.elements)
        flags << option.enter << option.show << option.hide;
    return flags;
}

void setElementFlags(TChoProLevel &level, const Flags &flags)
{
    // All fifteen flags are overwritten, so nothing of the level's earlier state is left.
    // QList::value() gives false past the end of the list, which makes an empty list a short way
    // to switch everything off.
    for (int element = 0; element < TChoProLevel::elementCount; ++element) {
        THar_VoiceOption &option = level.elements[size_t(element)];
        // The tenor is element 1, for example, and takes its flags from positions 3, 4 and 5.
        option.enter = flags.value(3 * element);
        option.show = flags.value(3 * element + 1);
        option.hide = flags.value(3 * element + 2);
    }
}

// A harmony part a check accepts: a major tonality of I, IV and V over one
// vocabulary group with a perfect cadence.
void addHarmony(TChoProLevel &level)
{
    // The item belongs to the level's harmony part, and filling it through the pointer changes the
    // level itself. Without a tonality the harmony part answers check() with a message of its own,
    // and no row could expect an empty one.
    TLevelHarmonyTonality *major = level.harmony.tonalityItem(TTonalityClass::tonMajor);
    major->chords = {1, 10, 13};
    major->vocabGroups = {10003};
    major->finalCadences = {0};
}

} // namespace

// The level of the chord-progression and part-dictation topics: the four
// registrations, each topic's defaults, the check of question types and
// element flags before the harmony part's, and a row written and read
// back on a copy of the seed with the advanced topics' extra columns.
class TestChoProLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void topicsRegisterInOrder();
    void elementNames();
    void defaults_data();
    void defaults();
    void check_data();
    void check();
    void writtenRowReadsBack_data();
    void writtenRowReadsBack();

private:
    // Made once for the whole class and not per test, so rows written by one data row are still
    // there for the next.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestChoProLevel::initTestCase()
{
    // A failure in this slot makes Qt Test skip the remaining tests, so they use m_seed without
    // testing it again.
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The time signatures are stored by their catalogue numbers.
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
}

void TestChoProLevel::topicsRegisterInOrder()
{
    QList<int> numbers;
    QStringList tables;
    for (const QSharedPointer<TTopic> &topic : TRegisteredTopic::registry()) {
        // The registry also serves other topic classes. The cast picks out the topics of this
        // class and keeps them in registry order.
        if (dynamic_cast<TChoProTopic *>(topic.data())) {
            numbers << topic->topicNum;
            tables << topic->registeredTable;
        }
    }
    // Comparing whole lists catches a missing topic, an additional one and a changed order alike.
    // The parentheses keep the commas in the braces from being read as macro arguments.
    QCOMPARE(numbers, (QList<int>{chordProgressions, advancedChordProgressions, partDictation,
                                  advancedPartDictation}));
    QCOMPARE(tables, (QStringList{"V_CHOPRO", "V_ADVCHOPRO", "V_PARDIC", "V_ADVPARDIC"}));
}

void TestChoProLevel::elementNames()
{
    QStringList names;
    // The loop runs one step past both ends, from -1 to elementCount, because an index outside the
    // elements must give an empty name.
    for (int element = -1; element <= TChoProLevel::elementCount; ++element)
        names << TChoProLevel::elementName(element);
    QCOMPARE(names, (QStringList{QString(), "Bass", "Tenor", "Alto", "Soprano", "Chord Names",
                                 QString()}));
}

void TestChoProLevel::defaults_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<Flags>("flags");
    // Read in threes: hide for bass, tenor, alto and soprano, then enter for the chord names.
    const Flags names{false, false, true,  false, false, true, false, false,
                      true,  false, false, true,  true,  false, false};
    // Read in threes: enter for bass and soprano, show for tenor, alto and the chord names.
    const Flags outerParts{true,  false, false, false, true, false, false, true,
                           false, true,  false, false, false, true, false};
    QTest::newRow("chord progressions") << chordProgressions << names;
    QTest::newRow("advanced chord progressions") << advancedChordProgressions << names;
    QTest::newRow("part dictation") << partDictation << outerParts;
    QTest::newRow("advanced part dictation") << advancedPartDictation << outerParts;
}

// A new level enters the chord names of hidden voices, or the outer parts
// with the inner ones and the chords shown; everything else keeps its
// starting value.
void TestChoProLevel::defaults()
{
    QFETCH(int, topicNum);
    QFETCH(Flags, flags);
    TChoProTopic *topic = nullptr;
    // An unknown number, or a topic of another class, leaves the pointer null and ends the test at
    // the check below, before it is used.
    for (const QSharedPointer<TTopic> &registered : TRegisteredTopic::registry()) {
        if (registered->topicNum == topicNum)
            topic = dynamic_cast<TChoProTopic *>(registered.data());
    }
    QVERIFY(topic);
    // The caller owns the level that createLevel() returns. The cast pointer below only looks at
    // it and must not outlive it.
    std::unique_ptr<TTopicLevel> made(topic->createLevel());
    auto *level = qobject_cast<TChoProLevel *>(made.get());
    QVERIFY(level);
    level->setTopic(topic);
    level->setDefaults(topic);
    QCOMPARE(elementFlags(*level), flags);
    QVERIFY(level->questionType1 && !level->questionType2 && !level->questionType3);
    QVERIFY(!level->answerPlayback && !level->displayFirstChord && !level->displayFirstNote);
    QCOMPARE(level->harmony.tempo, 60);
    QCOMPARE(level->harmony.timeSig, TTimeSigClass::ts44);
    // The harmony part's own check speaks next: it has no tonality.
    QCOMPARE(level->check(), QStringLiteral("You must select at least one tonality!"));
    // The tonality is still missing here, yet the message changes to the key signature one, so key
    // signatures are checked before tonalities. It also shows that the defaults bring at least one
    // key signature along.
    level->harmony.keySignatures.sharps.fill(false);
    level->harmony.keySignatures.flats.fill(false);
    QCOMPARE(level->check(), QStringLiteral("You must select at least one key signature!"));
}

void TestChoProLevel::check_data()
{
    QTest::addColumn<Flags>("questionTypes");
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<QString>("message");
    // A row varies either the question types or the flags and keeps the rest acceptable, so that
    // its message can have only one cause.
    const Flags first{true, false, false};
    const Flags chordsEntered{false, false, true, false, false, true, false, false,
                              true,  false, false, true, true,  false, false};
    QTest::newRow("valid") << first << chordsEntered << QString();
    QTest::newRow("the third question type alone") << Flags{false, false, true} << chordsEntered
                                                   << QString();
    // The empty list switches all flags off, which would be refused as well. Getting the question
    // type message proves that this check comes first.
    QTest::newRow("no question type, before the flags")
        << Flags{false, false, false} << Flags()
        << "You must select at least one question type!";
    // Positions 3 to 5 are all false, while the other four elements have one flag each.
    QTest::newRow("no flag for the tenor")
        << first
        << Flags{true, false, false, false, false, false, false, true, false, true, false, false,
                 false, true, false}
        << "You must select Enter, Show or Hide for Tenor voice.";
    // The last three positions are all false. The message names the chord names without the word
    // "voice" that the tenor's message carries.
    QTest::newRow("no flag for the chord names")
        << first
        << Flags{true, false, false, false, true, false, false, true, false, true, false, false,
                 false, false, false}
        << "You must select Enter, Show or Hide for Chord Names.";
    // Each element has at least one flag, so the check per element passes and the one for
    // something to enter is reached. Show and hide together on the chord names raise no message of
    // their own.
    QTest::newRow("chords shown and hidden, nothing entered")
        << first
        << Flags{false, true, false, false, true, false, false, false, true, false, true, false,
                 false, true, true}
        << "You must select Enter for at least one voice or Chord Names.";
    // The check asks for at least one flag per element, not for exactly one, so a bass with both
    // enter and hide passes.
    QTest::newRow("enter and hide on one voice")
        << first
        << Flags{true, false, true, false, true, false, false, true, false, false, true, false,
                 false, true, false}
        << QString();
}

void TestChoProLevel::check()
{
    QFETCH(Flags, questionTypes);
    QFETCH(Flags, flags);
    QFETCH(QString, message);
    TChoProLevel level;
    level.topicNum = partDictation;
    // at() needs the index to exist, so a row must always give three question types, unlike the
    // flags, which may be left empty.
    level.questionType1 = questionTypes.at(0);
    level.questionType2 = questionTypes.at(1);
    level.questionType3 = questionTypes.at(2);
    setElementFlags(level, flags);
    // No key signature is set here, so the valid rows rely on those a newly constructed level
    // already has.
    addHarmony(level);
    QCOMPARE(level.check(), message);
}

void TestChoProLevel::writtenRowReadsBack_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("advancedColumns");
    // An empty last column means that the table has no extra columns to query.
    QTest::newRow("part dictation") << partDictation << "V_PARDIC" << QString();
    // The advanced rows mirror the tonalities: minor only here.
    QTest::newRow("advanced chord progressions")
        << advancedChordProgressions << "V_ADVCHOPRO" << "0|1|0|1|1";
}

// Every column the level holds reaches the row and comes back, flags that
// the editor would never set together among them.
void TestChoProLevel::writtenRowReadsBack()
{
    QFETCH(int, topicNum);
    QFETCH(QString, table);
    QFETCH(QString, advancedColumns);
    const int scratchLevel = scratchLevelOf(topicNum);
    // exec() returns an error text, so an empty string means success.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, "
                                         "TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, "
                                         "%2, 99, 'Scratch')")
                              .arg(scratchLevel)
                              .arg(topicNum)),
             QString());
    // Only the key is given here, which leaves the values compared further down to come from
    // write().
    QCOMPARE(m_seed->exec(QStringLiteral("insert into %1 (LEVEL_DEF_NUM) values (%2)")
                              .arg(table)
                              .arg(scratchLevel)),
             QString());
    TChoProLevel level;
    level.levelDefNum = scratchLevel;
    level.topicNum = topicNum;
    // The values from here on differ from those of setDefaults(), such as tempo 84 against 60 and
    // 3/4 against 4/4, so a column left at its default would be noticed.
    level.questionType1 = false;
    level.questionType3 = true;
    level.answerPlayback = true;
    level.displayFirstNote = true;
    // Bass has enter and hide, tenor show and hide, alto show, soprano enter and the chord names
    // hide. Mixed pairs like these reveal columns that were swapped or merged.
    const Flags flags{true,  false, true,  false, true,  true,  false, true,
                      false, true,  false, false, false, false, true};
    setElementFlags(level, flags);
    level.harmony.tempo = 84;
    level.harmony.timeSig = TTimeSigClass::ts34;
    level.harmony.numberOfBars = 6;
    level.harmony.numberOfCadences = 3;
    level.harmony.startingPitch.value = TLevelStartingPitch::PerfectCadence;
    TLevelHarmonyTonality *minor = level.harmony.tonalityItem(TTonalityClass::tonHarmonicMinor);
    minor->chords = {58, 100};
    minor->finalCadences = {0, 2};
    minor->internalCadences = {1};
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), table), qPrintable(result.fullText()));

    if (!advancedColumns.isEmpty()) {
        QCOMPARE(queryRows(m_seed->database(),
                           QStringLiteral("select MAJOR, MINOR, VOCAB_USEALL, "
                                          "CADENCE_INTERNAL_USEANY, CADENCE_FINAL_USEANY from %1 "
                                          "where LEVEL_DEF_NUM = %2")
                               .arg(table)
                               .arg(scratchLevel)),
                 QStringList{advancedColumns});
    }

    // A second object that knows only its numbers, so whatever it holds afterwards was read and
    // not left over from the level written.
    TChoProLevel read;
    read.levelDefNum = scratchLevel;
    read.topicNum = topicNum;
    TTopicLevelBatch batch(m_seed->database());
    // The order matters: the level is added to the batch, the batch is executed, and only then can
    // read() take its rows from it.
    batch.addLevel(scratchLevel, topicNum, table);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    QVERIFY2(read.read(result, batch, table, TPitchRange()), qPrintable(result.fullText()));
    QCOMPARE(elementFlags(read), flags);
    QVERIFY(!read.questionType1 && !read.questionType2 && read.questionType3);
    QVERIFY(read.answerPlayback && read.displayFirstNote && !read.displayFirstChord);
    QCOMPARE(read.harmony.tempo, 84);
    QCOMPARE(read.harmony.timeSig, TTimeSigClass::ts34);
    QCOMPARE(read.harmony.numberOfBars, 6);
    QCOMPARE(read.harmony.numberOfCadences, 3);
    // The value is stored as a plain int, so the enumerator is cast to give QCOMPARE two operands
    // of one type.
    QCOMPARE(read.harmony.startingPitch.value, int(TLevelStartingPitch::PerfectCadence));
    // One tonality alone must come back, which also makes the call of first() below valid.
    QCOMPARE(read.harmony.tonalities().count(), 1);
    const TLevelHarmonyTonality *back = read.harmony.tonalities().first();
    QCOMPARE(back->tonality, int(TTonalityClass::tonHarmonicMinor));
    QCOMPARE(back->chords, (QList<int>{58, 100}));
    QCOMPARE(back->internalCadences, QList<int>{1});
}

// The class with Q_OBJECT is declared in a source file, so the moc file has to be included after
// it, or its meta-object code would be missing at link time.
KORVEL_TEST_MAIN(TestChoProLevel)
#include "tst_choprolevel.moc"
