/*
 * Checks which two-part singing levels are accepted and how a level is read from and written to
 * its V_COUSIN row. The check() cases work on levels built in memory, where an empty message means
 * that the level is valid. The other tests build a TopicFixture each and compare the level in
 * memory, through summary(), or the stored columns, through storedRow(). The fixtures do not share
 * their changes: the seeded steps are expected as delivered although another test overwrites the
 * row of level 23101.
 */
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "support/databasescripts.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/melody/vcousinlevel.h"
#include "topics/melody/vcousintopic.h"

#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

constexpr int twoPart = TVCouSinTopic::topicNumber;
constexpr int firstLevel = 23101;

// The three messages are compared whole, so their wording and line breaks are part of what is
// tested.
const QString lineMessage = QStringLiteral("You haven't selected to sing either the top or bottom line!");
const QString chordMessage = QStringLiteral("You haven't selected the number of chords!");
const QString rangeMessage =
    QStringLiteral("Your range is not wide enough for the content that you have already "
                   "selected!\n\nYou will need to enlarge your range.");

// "top bottom|chords|range": the line flags as 0 and 1.
QString summary(const TVCouSinLevel &level)
{
    // A level of the top line over three chords with a vocal range gives "10|3|V".
    return QStringLiteral("%1%2|%3|%4")
        .arg(int(level.questionTypes[TVCouSinLevel::TopLine]))
        .arg(int(level.questionTypes[TVCouSinLevel::BottomLine]))
        .arg(level.chordCount)
        .arg(level.startNoteRange.range.typeCode());
}

// Reads the columns straight from the database, so a fault in the level's own reading cannot hide
// one in its writing. The values are joined by "|" and an empty one leaves nothing between the
// bars; without a matching row the result is an empty string, which fails the comparison.
QString storedRow(const TopicFixture &fixture, int levelDefNum)
{
    return queryRows(fixture.seed.database(),
                     QStringLiteral("select QUESTION_1, QUESTION_2, NUM_CHORD, RANGE, RANGE_START, "
                                    "RANGE_FINISH from V_COUSIN where LEVEL_DEF_NUM = %1")
                         .arg(levelDefNum))
        .value(0);
}

} // namespace

// The two-part singing level: a new level (which asks for either line and
// fails on its two chords), the check in its order, the default syllabus's
// six steps, and the row with its range.
class TestVCouSinLevel : public QObject
{
    Q_OBJECT

private slots:
    void newLevelAsksForEitherLine();
    void check_data();
    void check();
    void seededLevelsAreTheSixSteps();
    void rowsReadAndWriteTheirRange();
    void rangeThatDoesNotParseStillLoads();
};

// Both line flags are set, so the custom level's only failure is its chord
// count; written into a row it stores what it holds.
void TestVCouSinLevel::newLevelAsksForEitherLine()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(twoPart));
    QCOMPARE(TVCouSinTopic::instance().registeredTable, QStringLiteral("V_COUSIN"));
    // The caller owns the level that createLevel() returns.
    std::unique_ptr<TTopicLevel> created(TVCouSinTopic::instance().createLevel());
    auto *level = qobject_cast<TVCouSinLevel *>(created.get());
    QVERIFY(level);
    QCOMPARE(summary(*level), QStringLiteral("11|2|V"));
    QCOMPARE(level->check(), chordMessage);

    TopicFixture fixture(twoPart);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    auto *fresh = qobject_cast<TVCouSinLevel *>(fixture.level.get());
    QVERIFY(fresh);
    QCOMPARE(fresh->check(), chordMessage);
    // The new level takes the number of a seeded row, so storedRow() can find what was written
    // under it.
    fresh->levelDefNum = firstLevel;
    fresh->modified = true;
    TTaskResult result;
    // Writing does not depend on check(): the level is stored with the two chords that were
    // refused just above.
    QVERIFY2(fresh->write(result, fixture.seed.database(), QStringLiteral("V_COUSIN")),
             qPrintable(result.fullText()));
    // The two bars at the end stand for the empty RANGE_START and RANGE_FINISH of a vocal range.
    QCOMPARE(storedRow(fixture, firstLevel), QStringLiteral("1|1|2|V||"));
}

void TestVCouSinLevel::check_data()
{
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<int>("chords");
    QTest::addColumn<int>("rangeType");
    // The ends of the range: C4 up to that note of octave 4 or 5.
    QTest::addColumn<int>("topNote");
    QTest::addColumn<int>("topOctave");
    QTest::addColumn<QString>("message");
    // QTest requires a streamed value to have exactly the type of its column, so the enum values
    // are turned into int here and in the rows.
    const int custom = TPitchRange::Custom;
    const int vocal = TPitchRange::Vocal;
    // Both the line and the chord count are wrong here; the message about the line shows that it
    // is checked first.
    QTest::newRow("no line, whatever the chords") << false << false << 2 << vocal << int(N::nnC)
                                                  << 5 << lineMessage;
    QTest::newRow("no line, three chords") << false << false << 3 << vocal << int(N::nnC) << 5
                                           << lineMessage;
    // With the next three rows this fixes the limits of the chord count: 2 and 9 are refused, 3
    // and 8 are accepted.
    QTest::newRow("two chords") << true << false << 2 << vocal << int(N::nnC) << 5 << chordMessage;
    QTest::newRow("nine chords") << false << true << 9 << vocal << int(N::nnC) << 5
                                 << chordMessage;
    QTest::newRow("three chords") << true << true << 3 << vocal << int(N::nnC) << 5 << QString();
    QTest::newRow("eight chords") << true << false << 8 << vocal << int(N::nnC) << 5 << QString();
    // C4 to B4 is 11 semitones and is refused, while C4 to C5 in the next row is 12 and passes, so
    // a custom range needs at least an octave.
    QTest::newRow("custom C4 to B4") << true << false << 3 << custom << int(N::nnB) << 4
                                     << rangeMessage;
    QTest::newRow("custom C4 to C5") << true << false << 3 << custom << int(N::nnC) << 5
                                     << QString();
    // The ends refused for a custom range pass here and in the default row: the width matters only
    // when the range is custom.
    QTest::newRow("vocal C4 to B4") << true << false << 3 << vocal << int(N::nnB) << 4 << QString();
    QTest::newRow("default C4 to B4") << true << false << 3 << int(TPitchRange::Default)
                                      << int(N::nnB) << 4 << QString();
}

void TestVCouSinLevel::check()
{
    QFETCH(bool, top);
    QFETCH(bool, bottom);
    QFETCH(int, chords);
    QFETCH(int, rangeType);
    QFETCH(int, topNote);
    QFETCH(int, topOctave);
    QFETCH(QString, message);
    TVCouSinLevel level;
    level.questionTypes[TVCouSinLevel::TopLine] = top;
    level.questionTypes[TVCouSinLevel::BottomLine] = bottom;
    level.chordCount = chords;
    level.startNoteRange.range.rangeType = rangeType;
    level.startNoteRange.range.bottom = TPitch(N::nnC, 4);
    // The note travels through the data table as an int and is turned back into a note name here.
    level.startNoteRange.range.top = TPitch(TNoteName(topNote), topOctave);
    QCOMPARE(level.check(), message);
}

void TestVCouSinLevel::seededLevelsAreTheSixSteps()
{
    TopicFixture fixture(twoPart);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QStringList steps;
    QList<int> numbers;
    // Follows the order of the seeded list, which both comparisons below depend on.
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVCouSinLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        steps << summary(*level);
        numbers << row->levelDefNum;
    }
    // The steps go from one line over three chords to one line over five, then to either line over
    // five and over eight.
    QCOMPARE(steps, (QStringList{"10|3|V", "01|3|V", "10|5|V", "01|5|V", "11|5|V", "11|8|V"}));
    // The order is that of the syllabus and not of the numbers: 23105 and 23106 come before 23103,
    // so sorting by number would put an either-line level before the single lines over five
    // chords.
    QCOMPARE(numbers, (QList<int>{23101, 23102, 23105, 23106, 23103, 23104}));
}

// A custom range reads and writes its ends; a vocal one takes the singer's
// range in memory and stores none.
void TestVCouSinLevel::rowsReadAndWriteTheirRange()
{
    TopicFixture fixture(twoPart);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The row is changed before the levels are read, since the test is about what reading makes of
    // it. exec() gives back an error text, which is empty on success.
    QCOMPARE(fixture.seed.exec(QStringLiteral("update V_COUSIN set RANGE = 'C', RANGE_START = "
                                              "'O4C', RANGE_FINISH = 'O5G' where LEVEL_DEF_NUM = %1")
                                   .arg(firstLevel)),
             QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *custom = qobject_cast<TVCouSinLevel *>(fixture.seededLevel(firstLevel));
    QVERIFY(custom);
    // The stored form is the letter O, the octave and the note: 'O4C' is C4 and 'O5G' is G5.
    QCOMPARE(custom->startNoteRange.range.bottom, TPitch(N::nnC, 4));
    QCOMPARE(custom->startNoteRange.range.top, TPitch(N::nnG, 5));
    // C4 to G5 is 19 semitones, well over the octave that a custom range needs.
    QCOMPARE(custom->check(), QString());
    custom->chordCount = 4;
    custom->questionTypes[TVCouSinLevel::BottomLine] = true;
    custom->modified = true;
    QVERIFY2(custom->write(result, fixture.seed.database(), QStringLiteral("V_COUSIN")),
             qPrintable(result.fullText()));
    // The changed chord count and line flag are stored, and the ends of the range are written back
    // in the form in which they were read.
    QCOMPARE(storedRow(fixture, firstLevel), QStringLiteral("1|1|4|C|O4C|O5G"));
}

// The row's range is refused with its reason, kept in the range part, and
// the rest of the level reads.
void TestVCouSinLevel::rangeThatDoesNotParseStillLoads()
{
    TopicFixture fixture(twoPart);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // Only the start of the range is unreadable; its end is a valid C5, so the error can name the
    // start alone.
    QCOMPARE(fixture.seed.exec(QStringLiteral("update V_COUSIN set RANGE = 'C', RANGE_START = "
                                              "'---', RANGE_FINISH = 'O5C' where LEVEL_DEF_NUM = %1")
                                   .arg(firstLevel)),
             QString());
    TTaskResult result;
    // Reading succeeds as a whole although one level has a bad range; the reason has to be looked
    // up in the level itself.
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVCouSinLevel *>(fixture.seededLevel(firstLevel));
    QVERIFY(level);
    QCOMPARE(level->startNoteRange.parseError,
             QStringLiteral("Unable to parse custom range_start '---'"));
    // The level passes on the error of its range part unchanged.
    QCOMPARE(level->errorText(), level->startNoteRange.parseError);
    // The line flags, the chord count and the range type are those of the row, even though the
    // start of the range was refused.
    QCOMPARE(summary(*level), QStringLiteral("10|3|C"));
}

KORVEL_TEST_MAIN(TestVCouSinLevel)
#include "tst_vcousinlevel.moc"
