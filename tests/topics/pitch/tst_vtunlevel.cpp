/*
 * Checks the tuning level without any widget: what it holds when created, which settings it
 * rejects, and how it travels to and from its table. Most comparisons go through summary(), which
 * folds a level's flags and two variations into one string, so that a single compare covers all
 * its fields. The database tests each build their own TopicFixture, read the seeded levels through
 * it and look them up by number. The last test parses the music string of an interval into notes
 * and compares these as text.
 */
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/notes/musicstring.h"
#include "topics/pitch/vtunlevel.h"
#include "topics/pitch/vtuntopic.h"

#include <QTest>

#include <memory>

namespace {

// The topic's number, not an amount of mistuning; the fixtures and the registration test take it
// to pick the topic.
constexpr int tuning = TVTunTopic::topicNumber;

// "questions|intervals|tuning/answer", flags as 0 and 1.
QString summary(const TVTunLevel &level)
{
    // Flags are written in array order: question types as sharp-or-flat, tune; intervals as
    // unison, fourth, fifth, octave. A level asking both questions on the fifth and octave, 25
    // cents out with answers within 8, gives "11|0011|25/8".
    QString text;
    for (bool flag : level.questionTypes)
        text += flag ? QLatin1Char('1') : QLatin1Char('0');
    text += QLatin1Char('|');
    for (bool flag : level.intervals)
        text += flag ? QLatin1Char('1') : QLatin1Char('0');
    return text + QStringLiteral("|%1/%2").arg(level.tuningVariation).arg(level.answerVariation);
}

} // namespace

// The tuning level: its registration, its check, the column values it
// writes and reads, the default syllabus's seven steps and the four
// intervals' notes.
class TestVTunLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicRegistersWithItsTable();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two names must change together.
    void check_data();
    void check();
    void setDefaultsAddsTheFirstQuestionAndTheUnison();
    void seededLevelsAreTheSevenSteps();
    void writtenValuesReadBackWithoutNulls();
    void intervalsPlayLowerAloneUpperAloneThenBoth_data();
    void intervalsPlayLowerAloneUpperAloneThenBoth();
};

void TestVTunLevel::topicRegistersWithItsTable()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(tuning));
    TVTunTopic &topic = TVTunTopic::instance();
    QCOMPARE(topic.registeredTable, QStringLiteral("V_TUN"));
    QCOMPARE(topic.featureMask(), 1);
    QCOMPARE(topic.featureLevel(), 0);
    // The unique_ptr takes over the created level; tunLevel is a second view of the same object
    // and must not outlive it.
    std::unique_ptr<TTopicLevel> level(topic.createLevel());
    auto *tunLevel = qobject_cast<TVTunLevel *>(level.get());
    QVERIFY(tunLevel);
    // Sharp-or-flat questions on unisons, 25 cents out, answers within 10.
    QCOMPARE(summary(*tunLevel), QStringLiteral("10|1000|25/10"));
    QCOMPARE(tunLevel->check(), QString());
}

void TestVTunLevel::check_data()
{
    QTest::addColumn<bool>("sharpOrFlat");
    QTest::addColumn<bool>("tune");
    QTest::addColumn<bool>("unison");
    QTest::addColumn<bool>("octave");
    QTest::addColumn<QString>("message");
    const QString noType = QStringLiteral("You must select at least one question type!");
    const QString noInterval = QStringLiteral("You haven't selected any intervals!");
    QTest::newRow("no question type, intervals") << false << false << true << true << noType;
    // Both faults are present here, which pins the order of the checks: the missing question type
    // is reported ahead of the missing interval.
    QTest::newRow("no question type before no interval") << false << false << false << false
                                                         << noType;
    QTest::newRow("a question, no interval") << true << false << false << false << noInterval;
    QTest::newRow("tune the octave") << false << true << false << true << QString();
    QTest::newRow("both on the unison") << true << true << true << false << QString();
}

void TestVTunLevel::check()
{
    QFETCH(bool, sharpOrFlat);
    QFETCH(bool, tune);
    QFETCH(bool, unison);
    QFETCH(bool, octave);
    QFETCH(QString, message);
    TVTunLevel level;
    // These four flags are assigned in both directions, so a row does not depend on how they
    // start. Fourth and fifth keep their constructed values, and the row expecting the interval
    // message holds only while those start out false.
    level.questionTypes[TVTunLevel::SharpOrFlat] = sharpOrFlat;
    level.questionTypes[TVTunLevel::TuneInterval] = tune;
    level.intervals[TVTunLevel::Unison] = unison;
    level.intervals[TVTunLevel::Octave] = octave;
    QCOMPARE(level.check(), message);
}

// A new custom level takes 40 cents; flags already set stay set.
void TestVTunLevel::setDefaultsAddsTheFirstQuestionAndTheUnison()
{
    TVTunLevel fresh;
    fresh.setDefaults(&TVTunTopic::instance());
    QCOMPARE(summary(fresh), QStringLiteral("10|1000|40/10"));

    // Starts from "01|0001" with an answer variation of 3. The defaults add the first question and
    // the unison beside the flags already set, but the variations are replaced, so 3 becomes 10.
    TVTunLevel tuned;
    tuned.questionTypes[TVTunLevel::SharpOrFlat] = false;
    tuned.questionTypes[TVTunLevel::TuneInterval] = true;
    tuned.intervals[TVTunLevel::Unison] = false;
    tuned.intervals[TVTunLevel::Octave] = true;
    tuned.answerVariation = 3;
    tuned.setDefaults(&TVTunTopic::instance());
    QCOMPARE(summary(tuned), QStringLiteral("11|1001|40/10"));
}

// The steps of the default syllabus, read in one batch as a practice reads
// them; the levels that were there keep their numbers.
void TestVTunLevel::seededLevelsAreTheSevenSteps()
{
    TopicFixture fixture(tuning);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QStringList steps;
    QList<int> numbers;
    for (const TLevel *row : fixture.seededLevels) {
        // The cast yields null for a level of another class, so the check after it also proves
        // that the topic's own level type was built.
        auto *level = qobject_cast<TVTunLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        steps << summary(*level);
        numbers << row->levelDefNum;
    }
    QCOMPARE(steps, (QStringList{"10|1000|40/10", "10|1000|25/10", "10|0011|25/10",
                                 "10|1111|15/10", "01|1000|30/10", "01|0011|25/8",
                                 "11|1111|10/5"}));
    // The numbers do not rise along the list: 23205 and 23206 stand second and third, 23204 last.
    // Steps sorted by level number would therefore fail here, and each number belongs to the step
    // at the same position above.
    QCOMPARE(numbers, (QList<int>{23201, 23205, 23206, 23202, 23203, 23207, 23204}));
}

void TestVTunLevel::writtenValuesReadBackWithoutNulls()
{
    TopicFixture fixture(tuning);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    constexpr int levelDefNum = 23201;
    auto *level = qobject_cast<TVTunLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    // Level 23201 begins as "10|1000|40/10"; both question flags, the unison, fourth and fifth,
    // and both variations are changed, so that a column left unwritten or swapped shows up.
    level->questionTypes[TVTunLevel::SharpOrFlat] = false;
    level->questionTypes[TVTunLevel::TuneInterval] = true;
    level->intervals[TVTunLevel::Unison] = false;
    level->intervals[TVTunLevel::Fourth] = true;
    level->intervals[TVTunLevel::Fifth] = true;
    level->tuningVariation = 33;
    level->answerVariation = 7;
    // The fields are assigned directly, so the change flag is raised by hand before the write.
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_TUN")),
             qPrintable(result.fullText()));
    // The row reads level number, two question flags, four interval flags, mistuning, answer
    // variation. Cleared flags must be stored as 0, not left empty, and the one-element list also
    // demands a single row for the level.
    QCOMPARE(fixture.storedRows(levelDefNum),
             QStringList{QStringLiteral("V_TUN: %1|0|1|0|1|1|0|33|7").arg(levelDefNum)});
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    // Looked up again after the second read, so that the summary describes the level as that read
    // left it.
    level = qobject_cast<TVTunLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(summary(*level), QStringLiteral("01|0110|33/7"));
}

void TestVTunLevel::intervalsPlayLowerAloneUpperAloneThenBoth_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("upper");
    // The upper keys are 60 plus 0, 5, 7 and 12 semitones. In the unison both notes have key 60,
    // and the channel alone tells them apart.
    QTest::newRow("unison") << int(TVTunLevel::Unison) << 60;
    QTest::newRow("perfect fourth") << int(TVTunLevel::Fourth) << 65;
    QTest::newRow("perfect fifth") << int(TVTunLevel::Fifth) << 67;
    QTest::newRow("octave") << int(TVTunLevel::Octave) << 72;
}

// Markers before each sound and at the end; the upper note on channel 2
// alone, so that bending it detunes the second note only.
void TestVTunLevel::intervalsPlayLowerAloneUpperAloneThenBoth()
{
    QFETCH(int, interval);
    QFETCH(int, upper);
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, TVTunLevel::intervalMusicString(interval), false);
    QStringList played;
    for (const TMidiPlayNote &note : qAsConst(notes)) {
        // A note with its callback flag set is a marker and becomes "Z"; the others become
        // key/channel/duration.
        played << (note.callBack ? QStringLiteral("Z")
                                 : QStringLiteral("%1/%2/%3")
                                       .arg(note.noteNum)
                                       .arg(note.channel)
                                       .arg(note.duration));
    }
    const QString up = QString::number(upper);
    // For the fifth this is Z, 60/1/2, Z, 67/2/2, Z, 67/2/0, 60/1/2, Z. The upper note of the last
    // pair has duration 0, so the lower one follows it without delay and the two sound together.
    QCOMPARE(played, (QStringList{"Z", "60/1/2", "Z", up + "/2/2", "Z", up + "/2/0", "60/1/2",
                                  "Z"}));
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
KORVEL_TEST_GUILESS_MAIN(TestVTunLevel)
#include "tst_vtunlevel.moc"
