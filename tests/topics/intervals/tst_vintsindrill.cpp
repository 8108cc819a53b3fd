/*
 * Tests the drill that gives a note and names an interval for the singer to complete; the sung
 * notes are appended by the tests, so no sound input is needed. A level is passed in by
 * setTopicLevel, and generateQuestion then puts the given note at index 0 of expectedNotes and the
 * target at index 1. The answer already starts with the given note. To mark a question, a test
 * appends the sung pitch, sets sungCount to the new size and only then asks for the verdict. Tests
 * that draw many questions seed the random source first, so a failure can be repeated.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/intsinlevels.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/notename.h"
#include "theory/notes/noteoperations.h"
#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsinlevel.h"
#include "topics/intervals/vintsintopic.h"

#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using N = TNoteNameClass;

// Must be large enough for each selected interval, and each of the seven natural notes, to turn up
// at least once; with too few draws those checks could fail by chance.
constexpr int questionsPerLevel = 200;

// Looks the topic up by number in the registry, which keeps ownership, so callers must not delete
// the result. Null means that the number is not registered or belongs to a topic of another class.
TRegisteredTopic *singingTopic()
{
    for (const QSharedPointer<TTopic> &registered : TRegisteredTopic::registry())
        if (registered->topicNum == TVIntSinTopic::number)
            return dynamic_cast<TRegisteredTopic *>(registered.data());
    return nullptr;
}

TPitch sung(TNoteName name, int octave)
{
    return TPitch(name, octave);
}

} // namespace

// The interval-singing drill: seeded questions of every graded level, the
// fixed starting note, and the marking of sung notes with its texts.
class TestVIntSinDrill : public QObject
{
    Q_OBJECT

private slots:
    void seededQuestionsCompleteTheInterval_data();
    void seededQuestionsCompleteTheInterval();
    void fixedStartingNoteStartsEveryQuestion();
    void naturalStartsKeepToTheRange();
    void emptySelectionMakesNoQuestion();
    void marking_data();
    void marking();
    void answerOfTheGivenNoteOnly();
    void sungAnswerCountsItsQuestion();
};

void TestVIntSinDrill::seededQuestionsCompleteTheInterval_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("voice");
    // Twelve rows: each of the six graded levels is sung in two different voice ranges.
    for (int step = 1; step <= 6; ++step)
        for (int voice : {0, 3})
            QTest::addRow("level %d, voice %d", step, voice) << step << voice;
}

void TestVIntSinDrill::seededQuestionsCompleteTheInterval()
{
    QFETCH(int, step);
    QFETCH(int, voice);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    const TPitchRange voiceRange(voice);
    // The level number is 20300 plus the step, so step 4 reads level 20304.
    const auto levels = IntSinLevels::read(result, seed.database(), {20300 + step}, voiceRange);
    QVERIFY2(levels.size() == 1, qPrintable(result.fullText()));
    // A reference into levels, which must therefore outlive the drill; being declared earlier, it
    // is destroyed later.
    TVIntSinLevel &level = *levels.front();

    TVIntSinDrill drill(singingTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    // Both voices are below 10, so no two rows share a seed: step 2 with voice 3 gets 23.
    seedRandom(quint32(step * 10 + voice));
    QSet<int> askedIntervals;
    for (int question = 0; question < questionsPerLevel; ++question) {
        // generateQuestion returns an error text, and an empty one means that a question was made.
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.expectedCount, 2);
        QCOMPARE(drill.expectedNotes.size(), 2);
        const TPitch given = drill.expectedNotes.at(0).pitch();
        const TPitch target = drill.expectedNotes.at(1).pitch();
        const QString where = QStringLiteral("question %1: %2 %3 %4")
                                  .arg(question)
                                  .arg(given.displayText(), drill.captionText, target.displayText());
        // The drill keeps the direction as a flag and the level keeps it as a group, so the flag
        // is turned back into a group to look up the entry.
        const int group = drill.descending ? TLevelIntervalGroup::Descending
                                           : TLevelIntervalGroup::Ascending;
        QVERIFY2(level.intervals.entries.contains(TLevelIntervalItem(group, drill.interval)),
                 qPrintable(where));
        // Spelled as the named interval, in its direction.
        I::Type between = I::intNone;
        TDirectionClass::Type direction = TDirectionClass::dirStationary;
        // The interval is named from the spelling and not just from the distance: C to E is a
        // major third, while C to F flat, the same four semitones, is a diminished fourth.
        given.intervalTo(target, between, direction);
        // The tritone is spelled as an augmented fourth or a diminished fifth.
        const bool spelled = drill.interval == I::intTritone
            ? between == I::intAug4 || between == I::intDim5
            : between == drill.interval;
        QVERIFY2(spelled, qPrintable(where));
        QVERIFY2(direction == (drill.descending ? TDirectionClass::dirDown : TDirectionClass::dirUp),
                 qPrintable(where));
        // Checks the size apart from the spelling. A tritone, accepted above under two names, must
        // be six semitones in either case.
        QCOMPARE(qAbs(target.midiNumber() - given.midiNumber()), intervalSemitones(drill.interval));
        // The whole interval lies in the singer's range.
        for (const TPitch &pitch : {given, target})
            QVERIFY2(pitch.midiNumber() >= voiceRange.bottom.midiNumber()
                         && pitch.midiNumber() <= voiceRange.top.midiNumber(),
                     qPrintable(where));
        QCOMPARE(drill.givenNote, drill.expectedNotes.first());
        QCOMPARE(drill.answerNotes, QList<TMidiPlayNote>{drill.givenNote});
        QCOMPARE(drill.instructionText, QStringLiteral("Sing the interval."));
        QCOMPARE(drill.captionText,
                 intervalName(drill.interval)
                     + (drill.descending ? QStringLiteral(", descending")
                                         : QStringLiteral(", ascending")));
        QCOMPARE(drill.showSolfege, false);
        // Packs group and interval into one number, so the same interval upwards and downwards
        // counts as two. This works as long as interval values stay below 1000.
        askedIntervals << group * 1000 + drill.interval;
    }
    // Two hundred draws reach every selected interval.
    QCOMPARE(askedIntervals.size(), level.intervals.entries.size());
}

// A fixed start is taken whatever the direction; an ascending fifteenth in
// C4..C6 (middle C is C4) has only one place: the bottom, so that the whole
// interval stays in the range.
void TestVIntSinDrill::fixedStartingNoteStartsEveryQuestion()
{
    TVIntSinLevel level;
    // A fifth up from F sharp 5 (66) would end at 73, one above the top note C6 (72). The start is
    // expected to stay where it is whichever entry is drawn.
    level.intervals.entries = {TLevelIntervalItem(1, I::intPer5), TLevelIntervalItem(2, I::intMaj6)};
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = TPitch(N::nnC, 4);
    level.startNoteRange.range.top = TPitch(N::nnC, 6);
    level.startNoteRange.fixedStart = true;
    // F sharp is not a natural note, so a drill that applied the natural-start setting to it would
    // have to move it and fail here.
    level.startNoteRange.startNote = TPitch(N::nnFsh, 5);
    // The fixed note is kept even where natural starts are asked for.
    level.startNoteNatural = true;
    TVIntSinDrill drill(singingTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(7);
    for (int question = 0; question < 50; ++question) {
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.givenNote.pitch(), TPitch(N::nnFsh, 5));
    }

    TVIntSinLevel wide;
    wide.intervals.entries = {TLevelIntervalItem(1, I::intPer15)};
    wide.startNoteRange.range.rangeType = TPitchRange::Custom;
    // In these octave numbers C5 is 60 and C7 is 84. A fifteenth is 24 semitones, so 60 is the
    // only start whose upper note stays inside.
    wide.startNoteRange.range.bottom = TPitch(N::nnC, 5);
    wide.startNoteRange.range.top = TPitch(N::nnC, 7);
    // The same drill takes a second level. The random sequence simply runs on, which does not
    // matter because only one start is possible.
    drill.setTopicLevel(&wide, {});
    for (int question = 0; question < 20; ++question) {
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.givenNote.pitch().midiNumber(), TPitch(N::nnC, 5).midiNumber());
        QCOMPARE(drill.expectedNotes.at(1).pitch().midiNumber(), TPitch(N::nnC, 7).midiNumber());
    }
}

// With natural starts every given note is a natural one, each of the seven
// comes up, no note of a question needs a double sharp or flat, and the
// whole interval stays in the range.
void TestVIntSinDrill::naturalStartsKeepToTheRange()
{
    TVIntSinLevel level;
    level.intervals.entries = {TLevelIntervalItem(1, I::intMaj7), TLevelIntervalItem(1, I::intTritone),
                               TLevelIntervalItem(2, I::intMin6), TLevelIntervalItem(2, I::intMaj2)};
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    // Neither bound is a natural note: the range runs from 44 to 66, so the outermost natural
    // starts are A3 (45) and F5 (65).
    level.startNoteRange.range.bottom = TPitch(N::nnAfl, 3);
    level.startNoteRange.range.top = TPitch(N::nnFsh, 5);
    level.startNoteNatural = true;
    const int low = level.startNoteRange.range.bottom.midiNumber();
    const int high = level.startNoteRange.range.top.midiNumber();
    TVIntSinDrill drill(singingTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(17);
    QSet<int> letters;
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(drill.generateQuestion(), QString());
        const TMidiPlayNote &given = drill.expectedNotes.at(0);
        const TMidiPlayNote &target = drill.expectedNotes.at(1);
        const QString where = QStringLiteral("question %1: %2 %3 %4")
                                  .arg(question)
                                  .arg(given.pitch().displayText(), drill.captionText,
                                       target.pitch().displayText());
        // A name equal to its own natural form carries no accidental.
        QVERIFY2(given.noteName == naturalNoteName(given.noteName), qPrintable(where));
        // From a natural start these four intervals need one accidental at most: a major seventh
        // above B is A sharp, a major second below C is B flat.
        QVERIFY2(!isDoubleAccidental(target.noteName), qPrintable(where));
        // The target may lie on either side of the given note, so the lower and the higher of the
        // two are worked out before comparing with the bounds.
        QVERIFY2(qMin(given.noteNum, target.noteNum) >= low
                     && qMax(given.noteNum, target.noteNum) <= high,
                 qPrintable(where));
        letters << given.noteName;
    }
    // Only natural names get this far, so seven different ones are the whole scale.
    QCOMPARE(letters.size(), 7);
}

void TestVIntSinDrill::emptySelectionMakesNoQuestion()
{
    TVIntSinLevel level;
    TVIntSinDrill drill(singingTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    // With nothing selected the drill reports an error text instead of drawing from an empty list,
    // and leaves no expected notes behind.
    QCOMPARE(drill.generateQuestion(),
             QStringLiteral("TVIntSinDrill::generateQuestion: No intervals to select from."));
    QVERIFY(drill.expectedNotes.isEmpty());
    QCOMPARE(drill.expectedCount, 0);
}

// Each row gives the direction of the question, the sung pitch, the text and caption that marking
// must produce, and the pitch that must stand in the answer afterwards. Empty texts mean a correct
// answer.
void TestVIntSinDrill::marking_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<TPitch>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TPitch>("shown");

    // Questions: a major third from E4 (given E, octave 5 holds middle C).
    const QString above = QStringLiteral("The interval was a Major 3rd above the given note.");
    const QString below = QStringLiteral("The interval was a Major 3rd below the given note.");
    QTest::newRow("exact") << false << sung(N::nnGsh, 5) << QString() << QString()
                           << TPitch(N::nnGsh, 5);
    // A flat 5 and G sharp 5 are both 68, and a correct answer keeps the spelling in which it was
    // sung.
    QTest::newRow("exact, other spelling") << false << sung(N::nnAfl, 5) << QString() << QString()
                                           << TPitch(N::nnAfl, 5);
    // 80 against the target 68 is off by exactly 12. A whole number of octaves adds a sentence to
    // the text and also decides the caption.
    QTest::newRow("one octave too high")
        << false << sung(N::nnGsh, 6)
        << above + QStringLiteral("  You sang a Major 10th above the given note.  You were 1 octave too high!")
        << QStringLiteral("Your answer - 1 octave too high") << TPitch(N::nnGsh, 6);
    // The interval is named from the given note and the octave error is counted from the target:
    // 56 is 8 below E5 (64), a minor sixth, and 12 below the target 68.
    QTest::newRow("one octave too low, below the given note")
        << false << sung(N::nnGsh, 4)
        << above + QStringLiteral("  You sang a Minor 6th below the given note.  You were 1 octave too low!")
        << QStringLiteral("Your answer - 1 octave too low") << TPitch(N::nnGsh, 4);
    // Beyond two octaves the sung interval is named within the octave.
    QTest::newRow("two octaves too high")
        << false << sung(N::nnAfl, 7)
        << above + QStringLiteral("  You sang a Major 3rd above the given note.  You were 2 octaves too high!")
        << QStringLiteral("Your answer - 2 octaves too high") << TPitch(N::nnGsh, 7);
    // A5 is 69, five semitones above the given note. It is one semitone off the target and not
    // whole octaves, so the caption names the interval instead.
    QTest::newRow("wrong note above")
        << false << sung(N::nnA, 5)
        << above + QStringLiteral("  You sang a Perfect 4th above the given note.")
        << QStringLiteral("Your answer - Perfect 4th above the given note") << TPitch(N::nnA, 5);
    // The right size in the wrong direction: 60 is four below 64. From the target 68 that is eight
    // semitones, so no octave is mentioned.
    QTest::newRow("opposite direction")
        << false << sung(N::nnC, 5)
        << above + QStringLiteral("  You sang a Major 3rd below the given note.")
        << QStringLiteral("Your answer - Major 3rd below the given note") << TPitch(N::nnC, 5);
    // F flat 5 is the same key as E5, so the distance is zero. The expected wording for this is a
    // unison below, and the answer is shown in the spelling of the given note.
    QTest::newRow("given note respelled")
        << false << sung(N::nnFfl, 5)
        << above + QStringLiteral("  You sang a Perfect Unison below the given note.")
        << QStringLiteral("Your answer - Perfect Unison below the given note") << TPitch(N::nnE, 5);
    // F8 is 101, which is 37 above E5; without three octaves 1 is left, a minor second. The shown
    // note moves down to F5 as well, whereas an answer that is whole octaves off stays in the
    // octave where it was sung.
    QTest::newRow("three octaves up reduced")
        << false << sung(N::nnF, 8)
        << above + QStringLiteral("  You sang a Minor 2nd above the given note.")
        << QStringLiteral("Your answer - Minor 2nd above the given note") << TPitch(N::nnF, 5);
    QTest::newRow("descending, wrong note")
        << true << sung(N::nnD, 5)
        << below + QStringLiteral("  You sang a Major 2nd below the given note.")
        << QStringLiteral("Your answer - Major 2nd below the given note") << TPitch(N::nnD, 5);
    // 48 is 16 below the given 64, a major tenth, and 12 below the target 60.
    QTest::newRow("descending, octave too low")
        << true << sung(N::nnC, 4)
        << below + QStringLiteral("  You sang a Major 10th below the given note.  You were 1 octave too low!")
        << QStringLiteral("Your answer - 1 octave too low") << TPitch(N::nnC, 4);
}

void TestVIntSinDrill::marking()
{
    QFETCH(bool, descending);
    QFETCH(TPitch, answer);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(TPitch, shown);
    TVIntSinLevel level;
    level.intervals.entries = {TLevelIntervalItem(descending ? 2 : 1, I::intMaj3)};
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = TPitch(N::nnC, 3);
    level.startNoteRange.range.top = TPitch(N::nnC, 7);
    // With one entry and a fixed start there is just one possible question, so this test needs no
    // seed.
    level.startNoteRange.fixedStart = true;
    level.startNoteRange.startNote = TPitch(N::nnE, 5);
    TVIntSinDrill drill(singingTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    QCOMPARE(drill.generateQuestion(), QString());
    // E5 is 64, so the target is 60 downwards and 68 upwards.
    QCOMPARE(drill.expectedNotes.at(1).pitch(),
             descending ? TPitch(N::nnC, 5) : TPitch(N::nnGsh, 5));

    appendPitchNote(drill.answerNotes, answer, 1, 0);
    // The count includes the given note, so one sung note makes it 2.
    drill.sungCount = drill.answerNotes.size();
    // Returns the explanation of a mistake, or an empty text for a correct answer. The call also
    // fills answerCaption and may rewrite the sung note, so the checks below must come after it.
    QCOMPARE(drill.isAnswerCorrect(), text);
    QCOMPARE(drill.answerCaption, caption);
    QCOMPARE(drill.answerNotes.size(), 2);
    QCOMPARE(drill.answerNotes.at(0).pitch(), TPitch(N::nnE, 5));
    // A wrong note can come back respelled: a sung A flat 7 is shown as G sharp 7, matching the
    // spelling of the target.
    QCOMPARE(drill.answerNotes.at(1).pitch(), shown);
    // The note number must follow any change of name or octave, or the stored note would
    // contradict itself.
    QCOMPARE(drill.answerNotes.at(1).noteNum, shown.midiNumber());
}

// A question that ended before anything was sung: wrong, and nothing past
// the given note is read.
void TestVIntSinDrill::answerOfTheGivenNoteOnly()
{
    TVIntSinLevel level;
    level.intervals.entries = {TLevelIntervalItem(1, I::intPer5)};
    TVIntSinDrill drill(singingTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    QCOMPARE(drill.generateQuestion(), QString());
    // One counts just the given note, so nothing has been sung yet.
    drill.sungCount = 1;
    QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("Answer not fully entered."));
    QCOMPARE(drill.answerNotes, QList<TMidiPlayNote>{drill.givenNote});
    QCOMPARE(drill.sungInterval, I::intNone);
}

// The notes sung are not the answers given: a question answered with its
// interval sung counts once among the questions, and its retry not again.
void TestVIntSinDrill::sungAnswerCountsItsQuestion()
{
    TVIntSinLevel level;
    level.intervals.entries = {TLevelIntervalItem(1, I::intPer5)};
    TVIntSinDrill drill(singingTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    TTaskResult result;
    // Takes the whole round of newQuestion, assessAnswer and recordAnswer instead of calling the
    // generating and marking steps directly, as the score is what matters here.
    QVERIFY(drill.newQuestion(result));
    appendPitchNote(drill.answerNotes, drill.expectedNotes.at(1).pitch(), 1, 0);
    drill.sungCount = drill.answerNotes.size();
    // Sets answerCorrect from the notes in the answer, so it has to follow the sung note and come
    // before the result is recorded.
    drill.assessAnswer();
    QVERIFY(drill.answerCorrect);
    drill.recordAnswer();
    QCOMPARE(drill.score.questions, 1);
    QCOMPARE(drill.score.attempted, 1);
    QCOMPARE(drill.score.correct, 1);
    // Recorded again without a new question, as on a retry: attempted rises to 2 while questions
    // stays at 1.
    drill.recordAnswer();
    QCOMPARE(drill.score.questions, 1);
    QCOMPARE(drill.score.attempted, 2);
}

KORVEL_TEST_GUILESS_MAIN(TestVIntSinDrill)
#include "tst_vintsindrill.moc"
