/*
 * Drives the level object down two paths, one that validates values set straight on it and one
 * that fills it from database rows. A seed database, opened once before the tests, carries an
 * extra level number for this, and the scale catalogue is loaded from it first because scales are
 * given by catalogue number. The validation test builds a new level for each data row and compares
 * the returned message, where an empty string means accepted. The reading test inserts rows for
 * the extra level, queues and executes a batch, and then lets the level read itself from that
 * batch.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/topics/topiclevelcolumn.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/scalelist.h"
#include "topics/melody/vscalevel.h"
#include "topics/melody/vscatopic.h"

#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

// Both topic tables, the scale rows and the controller row use this number, so whatever the batch
// returns for it comes from rows inserted here.
constexpr int freshLevel = 1000001;
constexpr int majorScale = 1;
constexpr int naturalMinor = 2;

// The check is compared with these texts character for character, line breaks and double spaces
// included, so a change of wording in the level has to be made here too.
const QString noDirection = QStringLiteral(
    "You haven't selected a direction for your scales!  Scales must be played either "
    "ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!");
const QString twoScales = QStringLiteral("You must select at least two scales!");
const QString startTooHigh = QStringLiteral(
    "Your starting note is too HIGH - the questions that you've selected won't fit.\nPlease "
    "select a different starting note.");
const QString startTooLow = QStringLiteral(
    "Your starting note is too LOW - the questions that you've selected won't fit.\nPlease "
    "select a different starting note.");

} // namespace

// The settings of a scale-recognition level: its check (a direction
// first, then two scales, then room for a fixed starting note, a random
// one needing none) and its rows read through a batch the same way for the
// classical and the jazz topic.
class TestVScaLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
    void bothTopicsReadTheSameRows();

private:
    // Opened in initTestCase and shared by the later tests. Rows inserted by one test stay there
    // for the tests that run after it.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVScaLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // An empty string means success, here and for exec below, so a failure prints the database's
    // own error text in the comparison.
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    // The catalogue has to be filled before a level is given scale numbers, because a number it
    // does not know is dropped when a level is read. Without this load the scale lists could not
    // be matched.
    TTaskResult result;
    QVERIFY2(TScaleList::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVScaLevel::check_data()
{
    QTest::addColumn<QList<int>>("scales");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("startOctave");
    QTest::addColumn<QString>("expected");

    const QList<int> two{majorScale, naturalMinor};
    // This row breaks two rules at once, no direction and a single scale. Expecting the direction
    // message pins the order in which the check tries its rules.
    QTest::newRow("no direction, before the scales") << QList<int>{majorScale} << false << false
                                                     << false << 5 << noDirection;
    QTest::newRow("one scale") << QList<int>{majorScale} << true << false << false << 5
                               << twoScales;
    // The start octave is 6, which would be refused for a fixed note going up. With a random start
    // the same values pass, so the room rule has to depend on the fixed flag.
    QTest::newRow("two scales, random start") << two << true << true << false << 6 << QString();
    // The range is C4 to C6: an octave up from C5 fits, from C6 it does not.
    QTest::newRow("fixed start with room above") << two << true << false << true << 5
                                                 << QString();
    // An octave up from C6 ends on C7, past the top of C6. The next row keeps the same note but
    // goes down to C5, which fits, so the direction decides the outcome and not the note alone.
    QTest::newRow("fixed start at the top") << two << true << false << true << 6 << startTooHigh;
    QTest::newRow("fixed start at the top, descending") << two << false << true << true << 6
                                                        << QString();
    // From C5 the scales reach exactly C6 and C4. Both limits of the range therefore count as
    // inside it.
    QTest::newRow("fixed start in the middle, both ways") << two << true << true << true << 5
                                                          << QString();
    QTest::newRow("fixed start at the bottom, descending") << two << false << true << true << 4
                                                           << startTooLow;
}

void TestVScaLevel::check()
{
    QFETCH(QList<int>, scales);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, fixed);
    QFETCH(int, startOctave);
    QFETCH(QString, expected);
    // A new level for each row keeps settings from leaking between rows. The upDown flag is left
    // at its default, and the first row relies on that default not counting as a chosen direction.
    TVScaLevel level;
    level.scales.scales.assignByNumbers(scales);
    level.scales.up = up;
    level.scales.down = down;
    level.startNoteRange.range.bottom = TPitch(N::nnC, 4);
    level.startNoteRange.range.top = TPitch(N::nnC, 6);
    level.startNoteRange.fixedStart = fixed;
    level.startNoteRange.startNote = TPitch(N::nnC, startOctave);
    QCOMPARE(level.check(), expected);
}

// Identical rows in V_SCA and V_JAZSCA make identical levels; a scale the
// catalogue lacks leaves a shorter list, not an error.
void TestVScaLevel::bothTopicsReadTheSameRows()
{
    // The two tables get the same values, so a difference between the resulting levels can come
    // only from how each topic is read. The stored text O5E- is expected back as E flat in octave
    // 5.
    for (const char *table : {"V_SCA", "V_JAZSCA"})
        QCOMPARE(m_seed->exec(QStringLiteral("insert into %1 (LEVEL_DEF_NUM, START_FIXED, "
                                             "STARTING_NOTE, SCALE_UP, SCALE_DOWN, SCALE_UP_DOWN) "
                                             "values (%2, 1, 'O5E-', 0, 1, 1)")
                                  .arg(QLatin1String(table))
                                  .arg(freshLevel)),
                 QString());
    // Number 999 is the one the catalogue lacks. It sits between two known scales to show that
    // reading carries on after it.
    for (const int scale : {6, 999, 9})
        QCOMPARE(m_seed->exec(QStringLiteral("insert into L_SCALE values (%1, %2)")
                                  .arg(freshLevel)
                                  .arg(scale)),
                 QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_CONTROLLER (LEVEL_DEF_NUM, "
                                         "DEFAULT_CONTROLLER, DISABLE_OTHER_ENTRY, "
                                         "PIANO_CONTROLLER, GUITAR_CONTROLLER, SOLFEGE_CONTROLLER, "
                                         "MIDI_IN_CONTROLLER) values (%1, 2, 1, 0, 0, 1, 0)")
                              .arg(freshLevel)),
             QString());

    // The voice range is narrower than the topic's range and is handed to read separately from it.
    // The stored start note, E flat in octave 5, lies inside both.
    TPitchRange voice;
    voice.bottom = TPitch(N::nnC, 5);
    voice.top = TPitch(N::nnC, 6);
    QStringList columns;
    for (TVScaTopic *topic : {&TVScaTopic::classical(), &TVScaTopic::jazz()}) {
        TVScaLevel level;
        level.setTopic(topic);
        // The topics' default range, C4 to C7, as the topic manager reads it.
        TPitchRange topicRange;
        topicRange.rangeType = TPitchRange::Default;
        topicRange.bottom = TPitch(N::nnC, 4);
        topicRange.top = TPitch(N::nnC, 7);
        level.startNoteRange.setTopicRange(topicRange);
        level.levelDefNum = freshLevel;
        // The order matters: the level is queued with its topic number and table, execute fetches
        // the rows, and read then picks them out of the batch by the same table name.
        TTopicLevelBatch batch(m_seed->database());
        batch.addLevel(freshLevel, topic->topicNum, topic->registeredTable);
        TTaskResult result;
        QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
        QVERIFY2(level.read(result, batch, topic->registeredTable, voice),
                 qPrintable(result.fullText()));
        // The rows 6, 999, 9 become the list 6, 9, so the known scales keep their order.
        QCOMPARE(level.scales.scales.scaleNumbers(), (QList<int>{6, 9}));
        QVERIFY(level.startNoteRange.fixedStart);
        QCOMPARE(level.startNoteRange.startNote, TPitch(N::nnEfl, 5));
        // The stored 0, 1, 1 are the columns up, down and up-then-down. Mixed values reveal two
        // flags that have been swapped, at least where one of them is up.
        QVERIFY(!level.scales.up && level.scales.down && level.scales.upDown);
        QVERIFY(level.controllers.enabled[TLevelControllers::Solfege]);
        QVERIFY(level.controllers.disableOtherEntry);
        QCOMPARE(level.errorText(), QString());
        // The displayed text of the starting note is collected once per topic and compared after
        // the loop, so the two topics are checked against each other without fixing the wording
        // here.
        columns << TTopicLevelColumn::startingNote().valueText(level);
    }
    QCOMPARE(columns.first(), columns.last());
}

KORVEL_TEST_MAIN(TestVScaLevel)
#include "tst_vscalevel.moc"
