/*
 * Generates comparison questions from a fixed random seed and checks them against the level they
 * came from. Most tests build a drill over a level held in memory, adjust that level's fields,
 * generate questions and then read the drill's public fields. The shared checker derives again
 * what a question should contain, from spelling and distance to played notes and answer text, and
 * returns the first mismatch as text. Further tests look at selections that leave no second
 * interval, at how starting notes are chosen and spelled, at marking, and at the result page. A
 * question has to be generated before its fields, its marking or its page mean anything.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/registeredtopic.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/seeddatabase.h"
#include "cloud/topiclevelbatch.h"
#include "support/testregistry.h"
#include "theory/notename.h"
#include "theory/pitchrange.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomtopic.h"
#include "widgets/labelwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

// The edge case table passes lists of these items through a test column, and Qt needs the element
// type declared for that.
Q_DECLARE_METATYPE(TLevelIntervalItem)

// The questions of interval comparison, seeded: what the level allows is
// what is asked, the notes spell the intervals, the answer names the larger.
class TestVIntComDrill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a row draws the same
    // questions whether it runs alone or after others.
    void init();
    void seedLevelsAskMusicallyRightQuestions_data();
    void seedLevelsAskMusicallyRightQuestions();
    void edgeCases_data();
    void edgeCases();
    void melodicFirstNeverPairsWithAHarmonicEntry();
    void startNotesFollowTheDistance_data();
    void startNotesFollowTheDistance();
    void tritoneIsAskedAsAnAugmentedFourth();
    void naturalStartDrawsEveryNaturalNoteAlone();
    void marking_data();
    void marking();
    void resultPageShowsBothIntervals();
};

namespace {

using I = TIntervalNameClass;
using Items = QList<TLevelIntervalItem>;

// Accidentals of the pitches, a double one counting as two.
int accidentalsOf(const QList<TPitch> &pitches)
{
    // Subtracting 2 puts a natural at zero, and the absolute value lets sharps and flats cost the
    // same. A flat beside a double sharp gives 1 + 2 = 3.
    int count = 0;
    for (const TPitch &pitch : pitches)
        count += qAbs(noteNameAccidental(pitch.noteName) - 2);
    return count;
}

constexpr int questionsPerLevel = 200;
// With six levels the rows cover the numbers 20101 to 20106.
constexpr int firstSeedLevel = 20101;
constexpr int seedLevelCount = 6;
const QString levelTable = QStringLiteral("V_INTCOM");

TRegisteredTopic *comparisonTopic()
{
    return dynamic_cast<TRegisteredTopic *>(
        findTopic(TRegisteredTopic::registry(), TVIntComTopic::number).data());
}

// The first number of a pair is the group: 1 for ascending, 2 for descending, 3 for harmonic. So
// {2, I::intPer5} selects the falling fifth, and the same interval may be listed once more under
// another group.
Items items(std::initializer_list<std::pair<int, I::Type>> list)
{
    Items result;
    for (const auto &entry : list)
        result.append(TLevelIntervalItem(entry.first, entry.second));
    return result;
}

// The selected interval behind an asked one.
I::Type selectedInterval(I::Type asked)
{
    // A level stores a tritone, but the question names it an augmented fourth. Looking up the
    // asked name unchanged would miss the entry.
    return asked == I::intAug4 ? I::intTritone : asked;
}

// The pitched notes and the markers of a played list, as MIDI numbers and
// -1 for each marker.
QList<int> noteNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers << (note.callBack ? -1 : note.noteNum);
    return numbers;
}

// Markers are left out, so a complete question yields four values, two for each interval.
QList<int> pitchedDurations(const QList<TMidiPlayNote> &notes)
{
    QList<int> durations;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            durations << note.duration;
    }
    return durations;
}

// Everything a right question holds, checked against the level.
QString questionFault(const TVIntComDrill &drill, const TVIntComLevel &level)
{
    // Compares the interval by name and not by size: an augmented fourth and a diminished fifth
    // both span six semitones, but only the one asked passes. The two results start as no interval
    // and no movement, so they match only what intervalTo reports.
    const auto spelled = [](const TPitch &start, const TPitch &end, I::Type interval,
                            TDirectionClass::Type direction) {
        I::Type found = I::intNone;
        TDirectionClass::Type way = TDirectionClass::dirStationary;
        start.intervalTo(end, found, way);
        return found == interval && way == direction;
    };
    // Group and interval have to match together: a third selected only ascending does not permit a
    // falling third.
    const auto findEntry = [&level](I::Type asked, int group) {
        return level.intervals.entries.contains(TLevelIntervalItem(group, selectedInterval(asked)));
    };
    const auto groupOf = [](TDirectionClass::Type direction) {
        return direction == TDirectionClass::dirUp ? 1 : 2;
    };
    // A first note of duration 0 sounds together with the second, which marks a harmonic question.
    // Reading the first element needs a non-empty list, so this checker is for use after a
    // question was generated successfully.
    const bool harmonic = pitchedDurations(drill.notesBoth).first() == 0;
    // Harmonic questions carry an upward direction as well, so the direction alone would place
    // them in group 1. The duration has to decide first.
    const int group1 = harmonic ? 3 : groupOf(drill.direction1);
    const int group2 = harmonic ? 3 : groupOf(drill.direction2);
    if (!findEntry(drill.interval1, group1))
        return QStringLiteral("first interval not in the level");
    if (!findEntry(drill.interval2, group2))
        return QStringLiteral("second interval not in the level");
    // The names must differ even when the directions do: a fifth up against a fifth down would
    // leave no larger interval to name.
    if (drill.interval1 == drill.interval2)
        return QStringLiteral("equal intervals");
    if (!level.EITHERUPDOWN && group1 != group2)
        return QStringLiteral("second interval of another group");
    if (!spelled(drill.startNote1, drill.endNote1, drill.interval1, drill.direction1)
        || !spelled(drill.startNote2, drill.endNote2, drill.interval2, drill.direction2))
        return QStringLiteral("interval misspelled");
    // Only the first starting note is held to the table and to octave 5. The second one is judged
    // by its distance from the first.
    const auto names = TVIntComDrill::startNoteNames;
    if (drill.startNote1.octave != 5
        || std::find(names.cbegin(), names.cend(), drill.startNote1.noteName) == names.cend())
        return QStringLiteral("first starting note outside the table");
    // The stored distance is an upper limit, brought into 1 to 12 before use. A stored 7 allows 1
    // to 7 semitones either way, a stored 0 allows exactly 1, and a stored 40 allows up to 12.
    // Zero apart is a fault unless the level asks for the same start.
    const int apart = qAbs(drill.startNote2.midiNumber() - drill.startNote1.midiNumber());
    if (level.STARTNOTE_SAME ? drill.startNote2 != drill.startNote1
                             : apart < 1 || apart > qBound(1, level.STARTNOTE_INTERVAL, 12))
        return QStringLiteral("starting notes %1 apart").arg(apart);
    // The markers stand before the first interval, between the two and after the second, so a lost
    // or misplaced one fails here along with a wrong note.
    const QList<int> expected{-1,
                              drill.startNote1.midiNumber(),
                              drill.endNote1.midiNumber(),
                              -1,
                              drill.startNote2.midiNumber(),
                              drill.endNote2.midiNumber(),
                              -1};
    if (noteNumbers(drill.notesBoth) != expected)
        return QStringLiteral("played notes differ from the question");
    // In a melodic interval the first note lasts 4 before the second begins; in a harmonic one it
    // takes no time of its own.
    const QList<int> durations =
        harmonic ? QList<int>{0, 2, 0, 2} : QList<int>{4, 2, 4, 2};
    if (pitchedDurations(drill.notesBoth) != durations)
        return QStringLiteral("durations wrong");
    // Size is counted in semitones. A minor third followed by a fifth gives 3 < 7, so the right
    // choice is 1; in the opposite order it is 0.
    const bool secondLarger = intervalSemitones(drill.interval1) < intervalSemitones(drill.interval2);
    if (drill.correctChoice != (secondLarger ? 1 : 0))
        return QStringLiteral("the answer does not name the larger interval");
    // The question comes in two wordings, but choice 1 means "Second was Larger" in both. Only the
    // label and the message for choice 0 change, so the right index does not depend on the
    // wording.
    const bool largerAsked = drill.questionText == QLatin1String("Which interval was LARGER?");
    const QString message = secondLarger ? QStringLiteral("The second interval was larger than the first.")
        : largerAsked ? QStringLiteral("The first interval was larger than the second.")
                      : QStringLiteral("The second interval was smaller than the first.");
    if (drill.correctMessage != message)
        return QStringLiteral("answer text: ") + drill.correctMessage;
    const QStringList choices = largerAsked
        ? QStringList{"First was Larger", "Second was Larger"}
        : QStringList{"Second was Smaller", "Second was Larger"};
    if (drill.choices != choices)
        return QStringLiteral("choices: ") + drill.choices.join(QLatin1Char(','));
    if (drill.questionSMF.eventCount() == 0)
        return QStringLiteral("no MIDI file");
    // Empty text tells the caller that the question passed all the checks above.
    return QString();
}

// A drill over a level the test holds.
struct DrillOnLevel
{
    // The drill is given the address of the level, and tests change the level's fields afterwards,
    // expecting the next question to follow them.
    explicit DrillOnLevel(const Items &entries = Items())
        : drill(comparisonTopic(), nullptr)
    {
        level.intervals.entries = entries;
        drill.setTopicLevel(&level, {});
    }

    // Declared before the drill, so it is built first and destroyed last: the drill holds no
    // address of a level that is already gone.
    TVIntComLevel level;
    TVIntComDrill drill;
};

} // namespace

void TestVIntComDrill::init()
{
    seedRandom(63);
}

void TestVIntComDrill::seedLevelsAskMusicallyRightQuestions_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (int step = 0; step < seedLevelCount; ++step)
        QTest::addRow("level %d", step + 1) << firstSeedLevel + step;
}

void TestVIntComDrill::seedLevelsAskMusicallyRightQuestions()
{
    QFETCH(int, levelDefNum);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Starts with an empty level. The read below fills that same object, so the drill needs no
    // second call to receive the stored selection.
    DrillOnLevel fixture;
    TVIntComLevel &level = fixture.level;
    level.levelDefNum = levelDefNum;
    // The order matters: the level is added to the batch, the batch is executed, and only then can
    // the level be read from it. The && below skips the reading when the execution failed.
    TTopicLevelBatch batch(seed.database());
    batch.addLevel(levelDefNum, TVIntComTopic::number, levelTable);
    TTaskResult result;
    QVERIFY2(batch.execute(result, false) && level.read(result, batch, levelTable, TPitchRange()),
             qPrintable(result.fullText()));
    // An empty selection would make the comparison of the interval sets at the end meaningless.
    QVERIFY(!level.intervals.entries.isEmpty());

    QSet<int> firstIntervals;
    int secondLarger = 0;
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(fixture.drill.generateQuestion(), QString());
        const QString fault = questionFault(fixture.drill, level);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("question %1: %2").arg(question).arg(fault)));
        firstIntervals << fixture.drill.interval1;
        // The right choice is 0 or 1, so the sum counts the questions whose second interval was
        // larger.
        secondLarger += fixture.drill.correctChoice;
    }
    // Every selected interval comes first some time; both answers occur.
    QSet<int> selected;
    // The drill reports the tritone as an augmented fourth, so the selection is translated the
    // same way before the two sets are compared.
    for (const TLevelIntervalItem &item : level.intervals.entries)
        selected << (item.interval == I::intTritone ? I::intAug4 : item.interval);
    // Equality works in both directions: an interval that did not come first in 200 questions
    // fails, and so does one that was not selected.
    QCOMPARE(firstIntervals, selected);
    QVERIFY(secondLarger > 0 && secondLarger < questionsPerLevel);
}

void TestVIntComDrill::edgeCases_data()
{
    // A row holds the selection, the direction setting and the expected error text, empty when
    // questions can be made. The last two columns list the semitone sizes either interval may have
    // and the groups the second may come from.
    QTest::addColumn<Items>("entries");
    QTest::addColumn<bool>("eitherWay");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<int>>("firstSizes");
    QTest::addColumn<QList<int>>("secondGroups");

    QTest::newRow("nothing selected") << Items() << false << "No intervals to choose from!"
                                      << QList<int>() << QList<int>();
    // There are two entries but just one interval. Staying within the group leaves no partner, and
    // the next row shows that opening the other direction does not help, because the partner would
    // be the same fifth.
    QTest::newRow("P5 up and down, one way")
        << items({{1, I::intPer5}, {2, I::intPer5}}) << false
        << "No second interval to choose from!" << QList<int>() << QList<int>();
    QTest::newRow("P5 up and down, either way")
        << items({{1, I::intPer5}, {2, I::intPer5}}) << true
        << "No second interval to choose from!" << QList<int>() << QList<int>();
    QTest::newRow("thirds up") << items({{1, I::intMin3}, {1, I::intMaj3}}) << false << ""
                               << QList<int>{3, 4} << QList<int>{1};
    // Allowing either direction does not invent descending questions: with nothing selected there,
    // the second interval stays in group 1.
    QTest::newRow("only ascending, either way")
        << items({{1, I::intMin3}, {1, I::intPer5}, {1, I::intPer8}}) << true << ""
        << QList<int>{3, 7, 12} << QList<int>{1};
    QTest::newRow("two harmonic") << items({{3, I::intMaj3}, {3, I::intMaj6}}) << true << ""
                                  << QList<int>{4, 9} << QList<int>{3};
}

void TestVIntComDrill::edgeCases()
{
    QFETCH(Items, entries);
    QFETCH(bool, eitherWay);
    QFETCH(QString, error);
    QFETCH(QList<int>, firstSizes);
    QFETCH(QList<int>, secondGroups);

    DrillOnLevel fixture(entries);
    fixture.level.EITHERUPDOWN = eitherWay;
    TVIntComDrill &drill = fixture.drill;
    for (int question = 0; question < questionsPerLevel / 4; ++question) {
        // An error row expects the same text on every one of the 50 attempts, so a failed attempt
        // must not change the outcome of the next.
        QCOMPARE(drill.generateQuestion(), error);
        // After a failure there is no question to inspect, so the checks on its fields are
        // skipped.
        if (!error.isEmpty())
            continue;
        QVERIFY(firstSizes.contains(intervalSemitones(drill.interval1)));
        QVERIFY(firstSizes.contains(intervalSemitones(drill.interval2)));
        const QString fault = questionFault(drill, fixture.level);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const bool harmonic = pitchedDurations(drill.notesBoth).first() == 0;
        const int group2 = harmonic ? 3 : drill.direction2 == TDirectionClass::dirUp ? 1 : 2;
        QVERIFY(secondGroups.contains(group2));
        if (harmonic) {
            // A harmonic interval has no melodic direction, and the drill records it as upward.
            // Both fields are checked, since the spelling check compares against them.
            QCOMPARE(drill.direction1, TDirectionClass::dirUp);
            QCOMPARE(drill.direction2, TDirectionClass::dirUp);
        }
    }
}

void TestVIntComDrill::melodicFirstNeverPairsWithAHarmonicEntry()
{
    // Two entries in each of the three groups, so whichever comes first has a partner in its own
    // group. The six intervals all differ, so an interval alone tells which group it came from.
    DrillOnLevel fixture(items({{1, I::intMin3}, {1, I::intMaj3}, {2, I::intPer4},
                                {2, I::intPer5}, {3, I::intMin6}, {3, I::intPer8}}));
    fixture.level.EITHERUPDOWN = true;
    TVIntComDrill &drill = fixture.drill;
    int otherWay = 0;
    int harmonicQuestions = 0;
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(drill.generateQuestion(), QString());
        const bool harmonic = pitchedDurations(drill.notesBoth).first() == 0;
        const QList<I::Type> harmonicIntervals{I::intMin6, I::intPer8};
        if (harmonic) {
            ++harmonicQuestions;
            QVERIFY(harmonicIntervals.contains(drill.interval1));
            QVERIFY(harmonicIntervals.contains(drill.interval2));
        } else {
            // Setting either direction joins the ascending and descending groups only. A minor
            // sixth or an octave here would mean that a harmonic entry was played as a melodic
            // one.
            QVERIFY2(!harmonicIntervals.contains(drill.interval2),
                     qPrintable(intervalName(drill.interval2)));
            otherWay += drill.direction1 != drill.direction2 ? 1 : 0;
        }
        QVERIFY(questionFault(drill, fixture.level).isEmpty());
    }
    // Both counters have to move, or one of the branches above was not exercised and the test
    // would prove nothing about it.
    QVERIFY(harmonicQuestions > 0);
    QVERIFY(otherWay > 0);
}

void TestVIntComDrill::startNotesFollowTheDistance_data()
{
    QTest::addColumn<bool>("sameStart");
    QTest::addColumn<int>("distance");
    // The distance of 7 is there to be ignored: with the same start, the two notes stay 0 apart.
    QTest::newRow("same note") << true << 7;
    QTest::newRow("a minor second apart") << false << 1;
    QTest::newRow("up to an octave apart") << false << 12;
    // Stored numbers outside 1 to 12 keep the notes at most an octave apart.
    QTest::newRow("no distance stored") << false << 0;
    QTest::newRow("forty semitones stored") << false << 40;
}

void TestVIntComDrill::startNotesFollowTheDistance()
{
    QFETCH(bool, sameStart);
    QFETCH(int, distance);
    DrillOnLevel fixture(items({{1, I::intMaj2}, {1, I::intPer5}}));
    fixture.level.STARTNOTE_SAME = sameStart;
    fixture.level.STARTNOTE_INTERVAL = distance;
    QSet<int> distances;
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(fixture.drill.generateQuestion(), QString());
        QVERIFY(questionFault(fixture.drill, fixture.level).isEmpty());
        // The sign is kept here, unlike in the shared checker, so that starts above and below the
        // first note are counted separately.
        const int apart =
            fixture.drill.startNote2.midiNumber() - fixture.drill.startNote1.midiNumber();
        distances << apart;
        if (!sameStart) {
            // The second starting note lies the distance drawn away, on
            // the name of its pitch whose interval reads most easily.
            const TVIntComDrill &drill = fixture.drill;
            // Both notes of the interval are counted, because the name of the start fixes the name
            // of the end. A major second up from B flat ends on C and costs 1; from A sharp it
            // ends on B sharp and costs 2.
            const int chosen = accidentalsOf({drill.startNote2, drill.endNote2});
            // Tries each note name as a spelling of the same pitch. The octave is worked out per
            // name, since names near the octave boundary can belong to a neighbouring octave.
            for (int name = 0; name < TNoteNameClass::nnNone; ++name) {
                const TPitch other(TNoteName(name),
                                   octaveForMidi(drill.startNote2.midiNumber(), TNoteName(name)));
                // A name that cannot reach this pitch comes out at another MIDI number and is no
                // rival.
                if (other.midiNumber() != drill.startNote2.midiNumber())
                    continue;
                const TPitch end = pitchAtInterval(other, drill.interval2, drill.direction2);
                // Equal cost is allowed: a fifth up from C sharp or from D flat needs two
                // accidentals either way, and the drill may take either.
                QVERIFY2(chosen <= accidentalsOf({other, end}),
                         qPrintable(drill.startNote2.displayText() + QLatin1String(" against ")
                                    + other.displayText()));
            }
        }
    }
    // The count covers both directions without zero. A limit of 12 gives 24 distances, a limit of
    // 1 gives 2, and the stored 0 and 40 give 2 and 24 once limited. All of them have to turn up
    // within the 200 questions.
    if (sameStart)
        QCOMPARE(distances, QSet<int>{0});
    else
        QCOMPARE(distances.count(), 2 * qBound(1, distance, 12));
}

void TestVIntComDrill::tritoneIsAskedAsAnAugmentedFourth()
{
    // With only two entries, both intervals appear in the question and just their order is random,
    // so the checks below follow whichever place the tritone took.
    DrillOnLevel fixture(items({{1, I::intTritone}, {1, I::intPer8}}));
    TVIntComDrill &drill = fixture.drill;
    QCOMPARE(drill.generateQuestion(), QString());
    const bool tritoneFirst = drill.interval1 == I::intAug4;
    QCOMPARE(tritoneFirst ? drill.interval2 : drill.interval1, I::intPer8);
    const TPitch start = tritoneFirst ? drill.startNote1 : drill.startNote2;
    const TPitch end = tritoneFirst ? drill.endNote1 : drill.endNote2;
    // The notes themselves must spell the augmented fourth. A diminished fifth would sound the
    // same but contradict the caption.
    QCOMPARE(TPitch::intervalBetween(start, end), I::intAug4);
    const QString caption = tritoneFirst ? drill.intMessage1 : drill.intMessage2;
    QVERIFY2(caption.contains(intervalName(I::intAug4)), qPrintable(caption));
    // The octave is the larger whichever comes first.
    QCOMPARE(drill.correctChoice, tritoneFirst ? 1 : 0);
}

void TestVIntComDrill::naturalStartDrawsEveryNaturalNoteAlone()
{
    DrillOnLevel fixture(items({{1, I::intMaj3}, {1, I::intPer5}}));
    fixture.level.STARTNOTE_NATURAL = true;
    const auto naturals = TVIntComDrill::naturalStartNoteNames;
    QSet<int> drawn;
    for (int question = 0; question < questionsPerLevel; ++question) {
        QVERIFY(fixture.drill.generateQuestion().isEmpty());
        const TNoteName start = fixture.drill.startNote1.noteName;
        // This shows that nothing outside the natural table is drawn; the size comparison after
        // the loop shows that nothing in it is left out.
        QVERIFY2(std::find(naturals.cbegin(), naturals.cend(), start) != naturals.cend(),
                 qPrintable(noteNameText(start, false)));
        drawn.insert(start);
    }
    QCOMPARE(drawn.size(), int(naturals.size()));
}

void TestVIntComDrill::marking_data()
{
    QTest::addColumn<int>("choice");
    // The value -1 equals neither possible answer, so leaving the question unanswered is marked as
    // incorrect.
    QTest::newRow("no answer") << -1;
    QTest::newRow("first label") << 0;
    QTest::newRow("second label") << 1;
}

void TestVIntComDrill::marking()
{
    QFETCH(int, choice);
    DrillOnLevel fixture(items({{1, I::intMin2}, {1, I::intPer8}}));
    TVIntComDrill &drill = fixture.drill;
    QCOMPARE(drill.generateQuestion(), QString());
    drill.answer.choice = choice;
    // Despite its name this returns text: empty for a right answer, the verdict for a wrong one.
    QCOMPARE(drill.isAnswerCorrect(),
             choice == drill.correctChoice ? QString() : QStringLiteral("Incorrect."));
    // The explanation is the same whichever choice was made, so it holds for right and wrong
    // answers alike.
    QCOMPARE(drill.answerText(), drill.correctMessage);
}

void TestVIntComDrill::resultPageShowsBothIntervals()
{
    DrillOnLevel fixture(items({{1, I::intMaj3}, {1, I::intPer5}}));
    TVIntComDrill &drill = fixture.drill;
    QWidget parent;
    // Two rounds on one drill, because leftovers from the first question could only show on the
    // second page.
    for (int question = 0; question < 2; ++question) {
        QCOMPARE(drill.generateQuestion(), QString());
        auto *page = qobject_cast<TResultForm *>(drill.createResultWidget(&parent));
        QVERIFY(page);
        const QList<QPair<TNotation *, QList<int>>> scores{
            {page->scoreTwoTop(), {drill.startNote1.midiNumber(), drill.endNote1.midiNumber()}},
            {page->scoreTwoBottom(), {drill.startNote2.midiNumber(), drill.endNote2.midiNumber()}}};
        for (const auto &score : scores) {
            // One part each question, not one more per question.
            QCOMPARE(score.first->partCount(), 1);
            QVERIFY(!score.first->timeSigDraw);
            QCOMPARE(score.first->justified, TNotationJustification::SingleMiddle);
        }
        QCOMPARE(page->scoreTwoTopCaption()->text(), drill.intMessage1);
        QCOMPARE(page->scoreTwoBottomCaption()->text(), drill.intMessage2);
        QVERIFY(drill.intMessage1.startsWith(QLatin1String("First Interval - ")));
        QVERIFY(drill.intMessage2.contains(intervalName(drill.interval2)));
        // The page is not shown in this test, so plain visibility would be false for everything on
        // it. isVisibleTo asks whether the icon would appear once the page does.
        QVERIFY(!page->scoreTwoTopIcon()->isVisibleTo(page));
        QVERIFY(!page->scoreTwoBottomIcon()->isVisibleTo(page));
        // The question button plays the first interval, my answer the second.
        QVERIFY(!page->playQuestionButton()->isHidden());
        QVERIFY(!page->playUserAnswerButton()->isHidden());
        // isHidden tells whether the button itself was hidden, which can be read without showing
        // the page.
        QVERIFY(page->playCorrectAnswerButton()->isHidden());
        QList<int> pitched;
        // The first interval has its own play list, apart from the one for the whole question. Its
        // pitched notes must be the two drawn in the upper score, so that what is heard matches
        // what is seen.
        for (const TMidiPlayNote &note : drill.notesInt1) {
            if (note.isPitched())
                pitched << note.noteNum;
        }
        QCOMPARE(pitched, scores.first().second);
    }
}

KORVEL_TEST_MAIN(TestVIntComDrill)
#include "tst_vintcomdrill.moc"
