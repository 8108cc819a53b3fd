/*
 * Checks that a chord comparison drill can be turned into a self-contained question and an
 * assessor, and that the assessor then marks answers without the drill. The path is the same in
 * each test: askQuestion generates a drill, askOnCSharp may replace its chords with known ones,
 * fillQuestion fills the question and the assessor together, and assess turns a user answer into
 * feedback. Written answers travel as notation and chosen ones as an index. Scores are compared
 * through MIDI numbers and sound files through note and duration text, so spelling and layout do
 * not affect those comparisons.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchocomassessor.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"

#include <QTest>

#include <memory>

namespace {

using Level = TVChoComLevel;

constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
// The question staff's options: bars of the right length, chords on their
// lowest notes.
constexpr int writtenEditOptions = 33;

QList<TMidiPlayNote> parsed(const QString &text)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, false);
    return notes;
}

QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        // Events without a pitch are skipped, so a bar holding nothing but rests gives an empty
        // list, just as an empty bar does. MIDI numbers also make C sharp and D flat equal.
        if (note.isPitched())
            numbers << note.pitch().midiNumber();
    }
    return numbers;
}

QList<int> barNumbers(const TNotationScore &score, int part, int bar)
{
    QList<TMidiPlayNote> notes;
    // Part and bar both count from 0, and only voice 0 is read. Notes in another voice would not
    // show up in the comparisons.
    score.part(part)->measureAt(bar)->voiceMusicEvents(notes, 0);
    return midiNumbers(notes);
}

// What a file plays, note by note with its duration code, as "60:4".
QStringList played(const TSMF &smf)
{
    QStringList notes;
    // The file is written out as a music string and parsed again, so two files compare equal when
    // their pitched notes and durations agree. Rests and other events are left out of the
    // comparison.
    for (const TMidiPlayNote &note : parsed(smf.toMusicString())) {
        if (note.isPitched())
            notes << QStringLiteral("%1:%2").arg(note.pitch().midiNumber()).arg(note.duration);
    }
    return notes;
}

QStringList played(const QList<TMidiPlayNote> &notes)
{
    // Expected notes take the same trip through a TSMF as the notes under test, so whatever the
    // conversion does to durations happens on both sides.
    TSMF smf;
    smf.setNotes(notes, 0);
    return played(smf);
}

// The staff a written answer comes back on: the question's staff with the
// notes in its second bar.
QSharedPointer<TNotationScore> writtenAnswer(const TNotationScore &question, const QString &notes)
{
    auto answer = QSharedPointer<TNotationScore>::create(nullptr);
    // The answer starts as a copy of the question's staff, so filling in the second bar leaves the
    // question itself as it was.
    answer->assign(question, true, false, true);
    const QList<TMidiPlayNote> chord = asBlockChord(parsed(notes));
    // The arguments after the chord are its first and last event index. Three notes give 0 to 2;
    // an empty chord gives 0 to -1, a range with nothing in it, which leaves the bar without
    // notes.
    answer->part(0)->measure(1)->setVoiceFromMusicEvents(chord, 0, int(chord.size()) - 1, 0,
                                                         int(TNotationStemDirection::Either));
    return answer;
}

} // namespace

// A chord comparison question described as data and its answers marked
// from the data alone.
class TestVChoComAssessor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void questionAndAssessorFromTheDrill_data();
    void questionAndAssessorFromTheDrill();
    void writtenAnswers_data();
    void writtenAnswers();
    void writtenAnswerNotationMustMatchTheStaff_data();
    void writtenAnswerNotationMustMatchTheStaff();
    void chosenAnswers_data();
    void chosenAnswers();

private:
    // A drill whose question, generated on a level of major triads in the
    // given type and style, has the chords the same or not.
    std::unique_ptr<TVChoComDrill> askQuestion(int questionType, bool differ, bool melodic);
    // The drill's question with the written chords: C sharp minor, then C
    // sharp major (or the minor again), as block chords.
    std::unique_ptr<TVChoComDrill> askOnCSharp(int questionType, bool differ);

    std::unique_ptr<SeedDatabase> m_seed;
    // The drill holds a plain pointer to this level, and each askQuestion call replaces it. A
    // drill from an earlier call must therefore not be used once another has been asked for.
    std::unique_ptr<Level> m_level;
};

void TestVChoComAssessor::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoComAssessor::cleanupTestCase()
{
    m_level.reset();
    m_seed.reset();
}

std::unique_ptr<TVChoComDrill> TestVChoComAssessor::askQuestion(int questionType, bool differ,
                                                                bool melodic)
{
    // The new level switches on only the requested question type and major chords, and exactly one
    // of the two playing styles, so the generator is left to vary the chords and whether they
    // differ.
    m_level = std::make_unique<Level>();
    m_level->questionTypes[questionType] = true;
    m_level->chordTypes[Level::Major] = true;
    m_level->playMelodically = melodic;
    m_level->playHarmonically = !melodic;
    m_level->numMutations = 1;
    auto drill = std::make_unique<TVChoComDrill>(nullptr, nullptr);
    drill->setTopicLevel(m_level.get(), {});
    // The fixed seed makes each call draw the same sequence, so a row gives the same question on
    // every run.
    seedRandom(5);
    // Questions are drawn until one has the wanted relation. With differ true, a question whose
    // chordsDiffer is 0 compares as false against true and is thrown away. The loop has no limit
    // on tries; a non-empty text from generateQuestion is taken as an error and ends it with null.
    do {
        if (!drill->generateQuestion().isEmpty())
            return nullptr;
    } while ((drill->chordsDiffer == 1) != differ);
    return drill;
}

std::unique_ptr<TVChoComDrill> TestVChoComAssessor::askOnCSharp(int questionType, bool differ)
{
    // A complete question is generated first so that the texts, style and sound are filled in.
    // Only the chords, the second name and the notes are replaced afterwards; questionSmf still
    // holds the generated chords, which is why tests compare the sound with the drill's own file
    // and not with C sharp.
    auto drill = askQuestion(questionType, differ, false);
    if (!drill)
        return nullptr;
    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    drill->firstChord = catalogue.findChord(minorTriad);
    drill->secondChord = catalogue.findChord(differ ? majorTriad : minorTriad);
    drill->secondChordName = differ ? QStringLiteral("Major") : QStringLiteral("C# minor");
    drill->firstNotes = parsed(QStringLiteral("C#EG#"));
    // The two spellings differ in the middle note alone: E sharp is one semitone above E, which
    // turns the minor triad into the major one.
    drill->secondNotes = parsed(differ ? QStringLiteral("C#E#G#") : QStringLiteral("C#EG#"));
    return drill;
}

void TestVChoComAssessor::questionAndAssessorFromTheDrill_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<bool>("differ");
    QTest::addColumn<bool>("melodic");
    // Four rows are enough for each question type to meet both same and different chords, and both
    // block and broken playing, without running all eight combinations.
    QTest::newRow("same or different, same, block") << int(Level::SameOrDifferent) << false
                                                    << false;
    QTest::newRow("same or different, different, broken")
        << int(Level::SameOrDifferent) << true << true;
    QTest::newRow("written, different, block") << int(Level::EnterChord) << true << false;
    QTest::newRow("written, same, broken") << int(Level::EnterChord) << false << true;
}

void TestVChoComAssessor::questionAndAssessorFromTheDrill()
{
    QFETCH(int, questionType);
    QFETCH(bool, differ);
    QFETCH(bool, melodic);
    const auto drill = askQuestion(questionType, differ, melodic);
    QVERIFY(drill);
    TDrill::Question question;
    TVChoComAssessor assessor;
    // One call fills both objects. The assessor must come from the same call as the question,
    // because it holds the right answer to that very question.
    QVERIFY(drill->fillQuestion(question, &assessor));

    QCOMPARE(question.instructions, drill->questionText);
    QCOMPARE(question.instructions2, drill->instructions2);
    QVERIFY(question.submitEnabled && question.replayEnabled);
    QCOMPARE(question.indicator1Label, QStringLiteral("First chord"));
    QCOMPARE(question.indicator2Label, QStringLiteral("Second chord"));
    QVERIFY(!question.indicatorsEnabled);
    QVERIFY(question.playSMF);
    QCOMPARE(question.playSMF->toMusicString(), drill->questionSmf.toMusicString());
    // The sound has to be an object of its own. A shared pointer to the drill's member would try
    // to delete something it does not own and would dangle once the drill was gone.
    QVERIFY(question.playSMF.data() != &drill->questionSmf);

    const QString firstName = drill->firstChord->displayName(TChord::ClassicalName);
    QCOMPARE(assessor.questionType, questionType);
    QCOMPARE(assessor.originalChordName, firstName);
    QCOMPARE(assessor.questionMelodic, melodic);
    // The duration code follows the style: 4 for a broken chord, 1 for a block chord. The assessor
    // keeps it to play the student's notes in the same way.
    QCOMPARE(assessor.questionDuration, melodic ? 4 : 1);
    QVERIFY(assessor.notation);
    const TNotationScore &data = *assessor.notation;

    if (questionType == Level::EnterChord) {
        QCOMPARE(question.clearLabel, QStringLiteral("Clear My Answer"));
        QCOMPARE(question.playAnswerLabel, QStringLiteral("Play My Answer"));
        QVERIFY(!question.choices);
        // Two bars, the first chord fixed in the first and the second to
        // be written.
        QVERIFY(question.notation);
        const TNotationScore &staff = *question.notation;
        QVERIFY(!staff.barRestsDraw && !staff.timeSigDraw);
        QCOMPARE(staff.editOptions, writtenEditOptions);
        QCOMPARE(staff.justified, TNotationJustification::SingleMiddle);
        QCOMPARE(staff.mouseMode, TNotationMouseMode::EditingChords);
        QCOMPARE(staff.barCount(), 2);
        QCOMPARE(staff.partCount(), 1);
        QVERIFY(staff.part(0)->editable);
        QCOMPARE(staff.part(0)->measureCount(), 2);
        QCOMPARE(barNumbers(staff, 0, 0), midiNumbers(drill->firstNotes));
        // The first chord is locked event by event, because the part as a whole has to stay
        // editable for the student to write in the second bar.
        QVERIFY(!staff.part(0)->measureAt(0)->voiceAt(0)->event(0)->editable);
        QVERIFY(barNumbers(staff, 0, 1).isEmpty());
        // The marking copy holds the right second chord in the second bar.
        QCOMPARE(data.partCount(), 1);
        QCOMPARE(barNumbers(data, 0, 0), midiNumbers(drill->firstNotes));
        // This is the bar that is empty on the student's staff. The two scores have to be separate
        // objects, or showing the question would give away its answer.
        QCOMPARE(barNumbers(data, 0, 1), midiNumbers(drill->secondNotes));
        QVERIFY(assessor.questionSMF);
        QCOMPARE(assessor.questionSMF->toMusicString(), drill->questionSmf.toMusicString());
        // A written question whose chords are the same names one chord.
        QCOMPARE(assessor.modifiedChordName, differ ? drill->secondChordName : QString());
    } else {
        QVERIFY(!question.notation);
        QVERIFY(question.choices);
        QCOMPARE(question.choices->list, (QStringList{"Same", "Different"}));
        QCOMPARE(question.choices->fixed, 1);
        // Shared pointers compare by address, so this asks for the very same list object and not
        // an equal copy.
        QCOMPARE(assessor.choices, question.choices);
        // The right choice is an index into the list above: 0 is Same and 1 is Different, which is
        // also what the bool gives when turned into an int.
        QCOMPARE(assessor.choice, int(differ));
        QVERIFY(!assessor.questionSMF);
        QCOMPARE(assessor.modifiedChordName, drill->secondChordName);
        QCOMPARE(data.mouseMode, TNotationMouseMode::EditingNotes);
        QVERIFY(!data.timeSigDraw);
        // Here the chords lie in two parts of one bar each, whereas a written question puts them
        // in two bars of one part. Code that reads the assessor's notation has to look at the
        // question type first.
        QCOMPARE(data.partCount(), 2);
        QCOMPARE(barNumbers(data, 0, 0), midiNumbers(drill->firstNotes));
        QCOMPARE(barNumbers(data, 1, 0), midiNumbers(drill->secondNotes));
    }
}

void TestVChoComAssessor::writtenAnswers_data()
{
    QTest::addColumn<bool>("differ");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("message");
    const QString wrongCount = QStringLiteral("You entered the wrong number of notes.");
    // The second chord is C sharp major (C sharp, E sharp, G sharp), or C
    // sharp minor again.
    QTest::newRow("right") << true << "C#E#G#" << true << "";
    // Spelling is not marked: D flat, F and A flat are the same keys as C sharp, E sharp and G
    // sharp.
    QTest::newRow("D flat for C sharp") << true << "D-FA-" << true << "";
    // The octave is marked: each note is 12 semitones too high, so the answer is wrong. The count
    // is right, though, so no message is given.
    QTest::newRow("an octave higher") << true << ">C#E#G#" << false << "";
    QTest::newRow("the first chord again") << true << "C#EG#" << false << "";
    // The count is compared with the second chord's three notes. Four, two or no notes bring the
    // message, while three wrong notes leave it empty.
    QTest::newRow("four notes for a triad") << true << "C#E#G#>C#" << false << wrongCount;
    QTest::newRow("two notes") << true << "C#E#" << false << wrongCount;
    QTest::newRow("empty staff") << true << "" << false << wrongCount;
    QTest::newRow("same chords, written right") << false << "C#EG#" << true << "";
}

void TestVChoComAssessor::writtenAnswers()
{
    QFETCH(bool, differ);
    QFETCH(QString, entered);
    QFETCH(bool, correct);
    QFETCH(QString, message);
    const auto drill = askOnCSharp(Level::EnterChord, differ);
    QVERIFY(drill);
    TDrill::Question question;
    TVChoComAssessor assessor;
    QVERIFY(drill->fillQuestion(question, &assessor));

    TDrill::UserAnswer answer;
    answer.notation = writtenAnswer(*question.notation, entered);
    TDrill::Feedback feedback;
    TTaskResult result;
    // True means the answer could be marked, not that it was right. Wrong notes still return true
    // with an ok result, and the verdict is in feedback.correct.
    QVERIFY(assessor.assess(answer, feedback, result));
    QVERIFY(result.isOk());
    QCOMPARE(feedback.correct, correct);
    QCOMPARE(feedback.message, message);

    QCOMPARE(feedback.questionCaption,
             differ ? QStringLiteral("Played chords - Minor triad & Major")
                    : QStringLiteral("Played chords - Minor triad"));
    // The feedback shares the assessor's own score instead of a copy, now switched from editing to
    // playing. The sound is treated differently: it must be a separate object with the same
    // content.
    QCOMPARE(feedback.questionNotation, assessor.notation);
    QCOMPARE(feedback.questionNotation->mouseMode, TNotationMouseMode::SelectToPlay);
    QCOMPARE(feedback.questionPlayCaption, QStringLiteral("Play Chords"));
    QVERIFY(feedback.questionSMF && feedback.questionSMF != assessor.questionSMF);
    QCOMPARE(feedback.questionSMF->toMusicString(), drill->questionSmf.toMusicString());

    // The student's own notes are shown and played back only when they were wrong; after a right
    // answer both pointers stay null.
    QCOMPARE(bool(feedback.answerNotation), !correct);
    QCOMPARE(bool(feedback.answerSMF), !correct);
    if (correct)
        return;
    // The student's notes as a block chord, played as the question was.
    QCOMPARE(feedback.answerCaption, QStringLiteral("Your answer"));
    QCOMPARE(feedback.answerPlayCaption, QStringLiteral("Play Your Answer"));
    QCOMPARE(feedback.answerNotation->partCount(), 1);
    QCOMPARE(feedback.answerNotation->mouseMode, TNotationMouseMode::SelectToPlay);
    // The notes were written in the second bar but come back in the first, since the feedback
    // score holds the student's chord without the given one.
    QCOMPARE(barNumbers(*feedback.answerNotation, 0, 0), midiNumbers(parsed(entered)));
    QList<TMidiPlayNote> expected = parsed(entered);
    // The second argument is false for a block chord. The drill's own duration is used, so the
    // expected sound follows the question's style.
    arrangeNotes(expected, false, true, drill->noteDuration);
    QCOMPARE(played(*feedback.answerSMF), played(expected));
    // Comparing two empty lists would also succeed, so this makes sure that each entered note
    // really appears in what is played. For the empty staff both sizes are 0.
    QCOMPARE(played(expected).size(), expected.size());
}

void TestVChoComAssessor::writtenAnswerNotationMustMatchTheStaff_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("bars");
    // Zero parts stands for an answer whose notation pointer is null. The other rows each miss the
    // required shape of one part with two bars.
    QTest::newRow("no notation") << 0 << 0;
    QTest::newRow("one bar") << 1 << 1;
    QTest::newRow("three bars") << 1 << 3;
    QTest::newRow("two parts") << 2 << 2;
}

void TestVChoComAssessor::writtenAnswerNotationMustMatchTheStaff()
{
    QFETCH(int, parts);
    QFETCH(int, bars);
    const auto drill = askOnCSharp(Level::EnterChord, true);
    QVERIFY(drill);
    TDrill::Question question;
    TVChoComAssessor assessor;
    QVERIFY(drill->fillQuestion(question, &assessor));

    TDrill::UserAnswer answer;
    if (parts > 0) {
        answer.notation = QSharedPointer<TNotationScore>::create(nullptr);
        for (int p = 0; p < parts; ++p) {
            TNotationPart *part = answer.notation->addPart(-1);
            // Each bar gets the right second chord, events 0 to 2 of a triad, so only the number
            // of parts or bars can be the cause of the refusal.
            for (int bar = 0; bar < bars; ++bar)
                part->insertMeasure(-1)->setVoiceFromMusicEvents(
                    asBlockChord(drill->secondNotes), 0, 2, 0,
                    int(TNotationStemDirection::Either));
        }
    }
    TDrill::Feedback feedback;
    TTaskResult result;
    QVERIFY(!assessor.assess(answer, feedback, result));
    QCOMPARE(result.message(), QStringLiteral("Invalid user answer notation"));
    QCOMPARE(result.code(), 6);
    // A refused answer leaves the feedback untouched, so a caller cannot mistake it for one that
    // was marked wrong.
    QVERIFY(!feedback.correct && !feedback.questionNotation && !feedback.answerNotation);
}

void TestVChoComAssessor::chosenAnswers_data()
{
    QTest::addColumn<bool>("differ");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("withChoices");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("message");
    QTest::newRow("same, chose same") << false << 0 << true << 0 << "" << true << "";
    QTest::newRow("different, chose different") << true << 1 << true << 0 << "" << true << "";
    // A wrong choice is an ordinary outcome: the code stays 0 and the message tells both what was
    // played and what was chosen.
    QTest::newRow("different, chose same")
        << true << 0 << true << 0 << "" << false
        << "The chords were DIFFERENT.  You chose SAME.";
    QTest::newRow("same, chose different")
        << false << 1 << true << 0 << "" << false
        << "The chords were the SAME.  You chose DIFFERENT.";
    // The list has two entries, so only 0 and 1 are valid. Both 2 and -1 are reported as a bad
    // user answer with code 6, not marked as wrong.
    QTest::newRow("choice 2") << true << 2 << true << 6 << "Invalid user answer" << false << "";
    QTest::newRow("nothing chosen")
        << true << -1 << true << 6 << "Invalid user answer" << false << "";
    // The choice here would be right, so the error comes from the assessor lacking its list. Its
    // code, 16, sets it apart from a bad user answer.
    QTest::newRow("no choices") << true << 1 << false << 16 << "Invalid answer data" << false
                                << "";
}

void TestVChoComAssessor::chosenAnswers()
{
    QFETCH(bool, differ);
    QFETCH(int, choice);
    QFETCH(bool, withChoices);
    QFETCH(int, code);
    QFETCH(QString, error);
    QFETCH(bool, correct);
    QFETCH(QString, message);
    const auto drill = askOnCSharp(Level::SameOrDifferent, differ);
    QVERIFY(drill);
    // askOnCSharp asks for block chords, so the style and its duration are changed here. It has to
    // happen before fillQuestion, which passes them on to the assessor.
    drill->melodic = true;
    drill->noteDuration = 4;
    TDrill::Question question;
    TVChoComAssessor assessor;
    QVERIFY(drill->fillQuestion(question, &assessor));
    // Only the assessor's pointer is dropped; the question shares the list and keeps it.
    if (!withChoices)
        assessor.choices.reset();

    TDrill::UserAnswer answer;
    answer.choice = choice;
    TDrill::Feedback feedback;
    TTaskResult result;
    QCOMPARE(assessor.assess(answer, feedback, result), code == 0);
    QCOMPARE(result.code(), code);
    QCOMPARE(result.message(), error);
    if (code != 0)
        return;
    QCOMPARE(feedback.correct, correct);
    QCOMPARE(feedback.message, message);

    // Each chord on its own, shown and played broken as the question was.
    QCOMPARE(feedback.questionCaption, QStringLiteral("First Chord - Minor triad"));
    QCOMPARE(feedback.answerCaption, QStringLiteral("Second Chord - ") + drill->secondChordName);
    QCOMPARE(feedback.questionPlayCaption, QStringLiteral("Play First Chord"));
    QCOMPARE(feedback.answerPlayCaption, QStringLiteral("Play Second Chord"));
    const QList<QPair<QSharedPointer<TNotationScore>, QList<TMidiPlayNote>>> shown{
        {feedback.questionNotation, drill->firstNotes},
        {feedback.answerNotation, drill->secondNotes}};
    for (const auto &[score, notes] : shown) {
        // Each score has to be a new one holding a single chord. Handing out the assessor's own
        // score would show both chords at once.
        QVERIFY(score && score != assessor.notation);
        QCOMPARE(score->partCount(), 1);
        QCOMPARE(score->mouseMode, TNotationMouseMode::SelectToPlay);
        QCOMPARE(barNumbers(*score, 0, 0), midiNumbers(notes));
    }
    QList<TMidiPlayNote> first = drill->firstNotes;
    // Here the second argument is true, for a broken chord, and 4 is the duration set on the drill
    // above.
    arrangeNotes(first, true, true, 4);
    QList<TMidiPlayNote> second = drill->secondNotes;
    arrangeNotes(second, true, true, 4);
    QVERIFY(feedback.questionSMF && feedback.answerSMF);
    QCOMPARE(played(*feedback.questionSMF), played(first));
    QCOMPARE(played(*feedback.answerSMF), played(second));
    // Guards the comparisons above against passing on empty lists: a broken triad must play three
    // separate notes.
    QCOMPARE(played(first).size(), 3);
    // The data keeps both chords for the next marking.
    QCOMPARE(assessor.notation->partCount(), 2);
}

KORVEL_TEST_GUILESS_MAIN(TestVChoComAssessor)
#include "tst_vchocomassessor.moc"
