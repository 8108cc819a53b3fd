/*
 * Exercises the interval drill without its form. Levels come either from the seed database, read
 * through a batch, or are filled in by hand inside the test. A question is made by setTopicLevel()
 * followed by generateQuestion(), after which the drill's own fields hold the notes, texts and
 * flags to check. The marking and result page tests skip that path and write the question and the
 * sung notes straight into those fields. notesOf() and pitchesOf() convert between pitches and
 * play notes, so the tables can be written in pitches alone.
 */
#include "cloud/topiclevelbatch.h"
#include "notation/view/notation.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "student/resultform.h"
#include "support/seeddatabase.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/notename.h"
#include "theory/notes/noteoperations.h"
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimilevel.h"
#include "topics/intervals/vintimitopic.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using N = TNoteNameClass;
using Pitches = QList<TPitch>;

// The same name goes to addLevel() and to read(), so the level is asked for under the table it was
// queued with.
const QString levelTable = QStringLiteral("V_INTIMI");
// A complete sentence without the leading dash of the other marking texts, which are made to
// follow a caption such as "Your answer ".
const QString notFullyEntered = QStringLiteral("Answer not fully entered.");

// Octave 5 holds middle C.
TPitch pitch(TNoteName name, int octave)
{
    return TPitch(name, octave);
}

// The order of the pitches is kept, which matters because the first note is the given one: {G5,
// C5} is a question going down, {C5, G5} one going up.
QList<TMidiPlayNote> notesOf(const Pitches &pitches, int duration)
{
    QList<TMidiPlayNote> notes;
    for (const TPitch &each : pitches)
        appendPitchNote(notes, each, duration, 0);
    return notes;
}

Pitches pitchesOf(const QList<TMidiPlayNote> &notes)
{
    Pitches pitches;
    for (const TMidiPlayNote &note : notes)
        pitches << note.pitch();
    return pitches;
}

// C4 to A5 is MIDI 48 to 69, a span of 21 semitones. The widest interval asked for by hand here, a
// major seventh of 11, fits both upwards and downwards within it.
TPitchRange tenorRange()
{
    TPitchRange range;
    range.bottom = pitch(N::nnC, 4);
    range.top = pitch(N::nnA, 5);
    range.rangeType = TPitchRange::Vocal;
    return range;
}

// The result of the cast is dereferenced at once, so the topic must be in the registry under its
// number before a test calls this.
TVIntImiTopic &imitationTopic()
{
    return *dynamic_cast<TVIntImiTopic *>(
        findTopic(TRegisteredTopic::registry(), TVIntImiTopic::topicNumber).data());
}

} // namespace

// Interval imitation's questions and marking: the seed's levels give
// questions whose second note completes the interval from the given note,
// and the sung answer is marked with the reason it is wrong.
class TestVIntImiDrill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row.
    void seedLevelQuestionsAreMusicallyRight_data();
    void seedLevelQuestionsAreMusicallyRight();
    void questionTexts_data();
    void questionTexts();
    void fixedStartingNote();
    void naturalStartsKeepToTheRange();
    void emptySelectionIsAnError();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();
};

void TestVIntImiDrill::seedLevelQuestionsAreMusicallyRight_data()
{
    QTest::addColumn<int>("levelNum");
    for (const int number : {20801, 20802, 20803, 20804, 20805})
        QTest::newRow(qPrintable(QString::number(number))) << number;
}

// Loads one seed level the way the batch reads it, then draws 200 questions from it and holds each
// against the level's own entries and flags.
void TestVIntImiDrill::seedLevelQuestionsAreMusicallyRight()
{
    QFETCH(int, levelNum);

    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TVIntImiLevel level;
    level.levelDefNum = levelNum;
    // The order is fixed: the level is queued, execute() fetches, and only then can read() take
    // its rows from the batch. The voice range is handed to read() here, where the levels made by
    // hand call setVoiceRange().
    TTopicLevelBatch batch(seed.database());
    batch.addLevel(levelNum, TVIntImiTopic::topicNumber, levelTable);
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    QVERIFY2(level.read(result, batch, levelTable, tenorRange()), qPrintable(result.fullText()));
    QVERIFY2(level.errorText().isEmpty(), qPrintable(level.errorText()));

    // The drill is given the address of the level, so the level is declared first and outlives it.
    TVIntImiDrill drill(&imitationTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    // Seeding with the level number gives each row its own sequence of questions, the same on
    // every run, so a failing question number can be found again.
    seedRandom(quint32(levelNum));
    const int low = tenorRange().bottom.midiNumber();
    const int high = tenorRange().top.midiNumber();
    // Gathers the directions met; as a set of bool it ends with one or two members.
    QSet<bool> directions;
    for (int question = 0; question < 200; ++question) {
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.expectedCount, 2);
        QCOMPARE(drill.expectedNotes.size(), 2);
        const TMidiPlayNote &first = drill.expectedNotes.at(0);
        const TMidiPlayNote &second = drill.expectedNotes.at(1);
        const QString where = QStringLiteral("question %1: %2 %3 to %4")
                                  .arg(question)
                                  .arg(intervalName(drill.interval), first.pitch().displayText(),
                                       second.pitch().displayText());

        // The question is one of the level's entries, sung in an order the
        // level allows.
        const int group = drill.melodic ? (drill.descending ? 2 : 1) : 3;
        // The drill has no group field, so the group is worked out from its flags: 1 is melodic
        // upwards, 2 melodic downwards and 3 harmonic. A descending melodic fifth, for instance,
        // has to be in the entries as group 2.
        QVERIFY2(level.intervals.entries.contains(TLevelIntervalItem(group, drill.interval)),
                 qPrintable(where));
        // intUp and intDown are checked for harmonic questions only, since a melodic entry already
        // carries its direction in its group.
        if (!drill.melodic)
            QVERIFY2(drill.descending ? level.intDown : level.intUp, qPrintable(where));
        directions << drill.descending;

        // The second note completes the interval from the given note,
        // spelled as that interval, and both lie in the voice.
        const int semitones = second.noteNum - first.noteNum;
        // Signed on purpose: a perfect fifth down from MIDI 67 must give 60 - 67 = -7, so a fifth
        // up fails even though its size is right.
        QCOMPARE(semitones, (drill.descending ? -1 : 1) * intervalSemitones(drill.interval));
        // Compares the spelling as well as the sound. The semitone count alone would accept G
        // sharp where A flat is the right name.
        QCOMPARE(second.pitch(), pitchAtInterval(first.pitch(), drill.interval,
                                                 drill.descending ? TDirectionClass::dirDown
                                                                  : TDirectionClass::dirUp));
        // A tritone may be written as an augmented fourth, three letters apart, or a diminished
        // fifth, four letters apart. Other intervals have a single letter distance.
        const int letterSteps = qAbs(letterStepsBetween(first.noteName, second.noteName,
                                                        first.octave, second.octave));
        if (drill.interval == I::intTritone)
            QVERIFY2(letterSteps == 3 || letterSteps == 4, qPrintable(where));
        else
            QVERIFY2(letterSteps == intervalSteps(drill.interval), qPrintable(where));
        // The second note is the lower one when the interval descends, so the limits are tested on
        // the lower and the higher note, not on the first and the second.
        QVERIFY2(qMin(first.noteNum, second.noteNum) >= low, qPrintable(where));
        QVERIFY2(qMax(first.noteNum, second.noteNum) <= high, qPrintable(where));

        // Melodic notes one after the other; harmonic ones together.
        QCOMPARE(first.duration, drill.melodic ? 4 : 0);
        // A duration of 0 on the first harmonic note lets the second start at the same moment; the
        // second then carries the length for both.
        QCOMPARE(second.duration, drill.melodic ? 4 : 2);
        QCOMPARE(drill.givenNote, first);
        QCOMPARE(drill.displayIntervalName, level.displayName);
        QVERIFY(drill.answerNotes.isEmpty());
    }
    // Levels asking both orders ask them both.
    const bool bothWays = level.intervals.countInGroup(2) > 0
        || (level.intervals.countInGroup(3) > 0 && level.intDown && level.intUp);
    // Entries in group 2 are enough to expect both directions, which holds as long as a level with
    // descending entries also has a way of going up. With 200 draws from a fixed seed, each
    // direction has ample chance to appear.
    QCOMPARE(directions.size(), bothWays ? 2 : 1);
}

void TestVIntImiDrill::questionTexts_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("intUp");
    QTest::addColumn<bool>("displayName");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("caption");

    const QString name = intervalName(I::intMin6);
    QTest::newRow("ascending") << 1 << true << true << "Sing the played interval."
                               << name + " ASCENDING";
    // intUp is true here and intDown therefore false, yet the caption says DESCENDING: for a
    // melodic entry the group decides and the flags do not count.
    QTest::newRow("descending") << 2 << true << true << "Sing the played interval."
                                << name + " DESCENDING";
    // A harmonic interval has no direction of its own when played, so the singing order goes into
    // the instruction and the caption is the bare name.
    QTest::newRow("harmonic, bottom to top")
        << 3 << true << true << "Sing the played interval from BOTTOM to TOP." << name;
    QTest::newRow("harmonic, top to bottom, name hidden")
        << 3 << false << false << "Sing the played interval from TOP to BOTTOM." << name;
}

void TestVIntImiDrill::questionTexts()
{
    QFETCH(int, group);
    QFETCH(bool, intUp);
    QFETCH(bool, displayName);
    QFETCH(QString, instruction);
    QFETCH(QString, caption);

    TVIntImiLevel level;
    level.intervals.entries = {{group, I::intMin6}};
    level.intUp = intUp;
    level.intDown = !intUp;
    level.displayName = displayName;
    // No batch is read here, so the voice range has to be set by hand before a question can be
    // placed in it.
    level.setVoiceRange(tenorRange());
    TVIntImiDrill drill(&imitationTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    // The starting note is drawn at random, but none of the texts checked below depends on it.
    seedRandom(3);
    QCOMPARE(drill.generateQuestion(), QString());
    QCOMPARE(drill.instructionText, instruction);
    // The caption is made even when the form is to hide it.
    QCOMPARE(drill.captionText, caption);
    QCOMPARE(drill.displayIntervalName, displayName);
    QCOMPARE(drill.answerText(), QString());
}

void TestVIntImiDrill::fixedStartingNote()
{
    TVIntImiLevel level;
    level.intervals.entries = {{2, I::intPer5}};
    level.setVoiceRange(tenorRange());
    level.startNoteRange.fixedStart = true;
    level.startNoteRange.startNote = pitch(N::nnFsh, 5);
    // The fixed note is kept even where natural starts are asked for.
    level.startNoteNatural = true;
    TVIntImiDrill drill(&imitationTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(5);
    QCOMPARE(drill.generateQuestion(), QString());
    // F sharp 5 is MIDI 66, and a perfect fifth down is 66 - 7 = 59, which is B4. Comparing
    // pitches, not numbers, also proves that the fixed note kept its sharp.
    QCOMPARE(pitchesOf(drill.expectedNotes), Pitches({pitch(N::nnFsh, 5), pitch(N::nnB, 4)}));
}

// With natural starts every first note is a natural one, each of the seven
// comes up, no note needs a double sharp or flat, and both notes stay in
// the voice, whichever way the interval goes.
void TestVIntImiDrill::naturalStartsKeepToTheRange()
{
    TVIntImiLevel level;
    // One entry from each group, so the limits are tested with melodic questions both ways and,
    // with both flags set, harmonic ones both ways.
    level.intervals.entries = {{1, I::intMin6}, {2, I::intTritone}, {3, I::intMaj7}};
    level.intUp = true;
    level.intDown = true;
    level.startNoteNatural = true;
    level.setVoiceRange(tenorRange());
    const int low = tenorRange().bottom.midiNumber();
    const int high = tenorRange().top.midiNumber();
    TVIntImiDrill drill(&imitationTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(23);
    QSet<int> letters;
    for (int question = 0; question < 200; ++question) {
        QCOMPARE(drill.generateQuestion(), QString());
        const TMidiPlayNote &first = drill.expectedNotes.at(0);
        const TMidiPlayNote &second = drill.expectedNotes.at(1);
        const QString where = QStringLiteral("question %1: %2 %3 to %4")
                                  .arg(question)
                                  .arg(drill.captionText, first.pitch().displayText(),
                                       second.pitch().displayText());
        // A name that equals its own natural form has no sharp or flat. This also makes the names
        // collected below stand for plain letters.
        QVERIFY2(first.noteName == naturalNoteName(first.noteName), qPrintable(where));
        QVERIFY2(!isDoubleAccidental(second.noteName), qPrintable(where));
        QVERIFY2(qMin(first.noteNum, second.noteNum) >= low
                     && qMax(first.noteNum, second.noteNum) <= high,
                 qPrintable(where));
        letters << first.noteName;
    }
    // Not every entry can give every letter: a major seventh upwards must start at 58 or lower to
    // stay within 69, which rules out B4 at 59. The seven letters are reached over all the entries
    // together.
    QCOMPARE(letters.size(), 7);
}

// The level is left without entries. generateQuestion() reports this through its returned text,
// and the expected notes and count stay empty, so no half-made question is left behind.
void TestVIntImiDrill::emptySelectionIsAnError()
{
    TVIntImiLevel level;
    TVIntImiDrill drill(&imitationTopic(), nullptr);
    drill.setTopicLevel(&level, {});
    QCOMPARE(drill.generateQuestion(),
             QStringLiteral("TVIntImiDrill::generateQuestion: No intervals to select from."));
    QCOMPARE(drill.expectedCount, 0);
    QVERIFY(drill.expectedNotes.isEmpty());
}

// The last column is what the answer notes hold after marking. It differs from the sung column
// where marking has to respell a note to suit the question.
void TestVIntImiDrill::marking_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<Pitches>("expected");
    QTest::addColumn<Pitches>("sung");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Pitches>("shown");

    const TPitch c5 = pitch(N::nnC, 5);
    const TPitch e5 = pitch(N::nnE, 5);
    const Pitches cToE{c5, e5};
    const int maj3 = I::intMaj3;
    QTest::newRow("right") << maj3 << false << cToE << cToE << "" << cToE;
    // These notes also run in the opposite direction, so the row fixes which reason wins: the
    // right notes swapped round are reported as an order mistake.
    QTest::newRow("wrong order") << maj3 << false << cToE << Pitches{e5, c5}
                                 << " - correct notes, but in the wrong order." << Pitches{e5, c5};
    QTest::newRow("an octave low")
        << maj3 << false << cToE << Pitches{pitch(N::nnC, 4), pitch(N::nnE, 4)}
        << " - 1 octave too low" << Pitches{pitch(N::nnC, 4), pitch(N::nnE, 4)};
    // B sharp 5 is 60 + 12 = 72, the same key as C6, and F flat 6 is 76, the same as E6. The
    // octave is judged by sound, and the notes are then shown with the question's letters.
    QTest::newRow("an octave high, spelled otherwise")
        << maj3 << false << cToE << Pitches{pitch(N::nnBsh, 5), pitch(N::nnFfl, 6)}
        << " - 1 octave too high" << Pitches{pitch(N::nnC, 6), pitch(N::nnE, 6)};
    QTest::newRow("two octaves low")
        << maj3 << false << cToE << Pitches{pitch(N::nnC, 3), pitch(N::nnE, 3)}
        << " - 2 octaves too low" << Pitches{pitch(N::nnC, 3), pitch(N::nnE, 3)};
    QTest::newRow("two octaves high")
        << maj3 << false << cToE << Pitches{pitch(N::nnC, 7), pitch(N::nnE, 7)}
        << " - 2 octaves too high" << Pitches{pitch(N::nnC, 7), pitch(N::nnE, 7)};
    // An octave mistake needs both notes shifted alike. Here only the second moves, from 64 to 52,
    // so the line falls from 60 instead of rising and the direction is reported.
    QTest::newRow("only the second note an octave low")
        << maj3 << false << cToE << Pitches{c5, pitch(N::nnE, 4)} << " - opposite direction."
        << Pitches{c5, pitch(N::nnE, 4)};
    QTest::newRow("octaves off by different amounts")
        << maj3 << false << cToE << Pitches{pitch(N::nnC, 6), pitch(N::nnE, 4)}
        << " - opposite direction." << Pitches{pitch(N::nnC, 6), pitch(N::nnE, 4)};
    // From 60 down to 56 is a major third the wrong way. A third below C is spelled with the
    // letter A, so the sung G sharp 4 is shown as A flat 4.
    QTest::newRow("opposite direction")
        << maj3 << false << cToE << Pitches{c5, pitch(N::nnGsh, 4)} << " - opposite direction."
        << Pitches{c5, pitch(N::nnAfl, 4)};
    QTest::newRow("major third for a minor third")
        << int(I::intMin3) << false << Pitches{c5, pitch(N::nnEfl, 5)} << cToE
        << " - " + intervalName(I::intMaj3) << cToE;
    // D5 to G flat 5 is 62 to 66, four semitones like the question, and is respelled D to F sharp
    // to read as a major third.
    QTest::newRow("right interval on other notes")
        << maj3 << false << cToE << Pitches{pitch(N::nnD, 5), pitch(N::nnGfl, 5)}
        << " - correct interval, but on different notes"
        << Pitches{pitch(N::nnD, 5), pitch(N::nnFsh, 5)};
    // For a harmonic question sung downwards the top note comes first in the expected list, so the
    // same two notes sung upwards count as the wrong order.
    const Pitches gDownToC{pitch(N::nnG, 5), c5};
    QTest::newRow("harmonic top to bottom, right") << int(I::intPer5) << true << gDownToC
                                                    << gDownToC << "" << gDownToC;
    QTest::newRow("harmonic top to bottom, sung bottom to top")
        << int(I::intPer5) << true << gDownToC << Pitches{c5, pitch(N::nnG, 5)}
        << " - correct notes, but in the wrong order." << Pitches{c5, pitch(N::nnG, 5)};
    QTest::newRow("one note") << maj3 << false << cToE << Pitches{c5} << notFullyEntered
                              << Pitches{c5};
    QTest::newRow("no note") << maj3 << false << cToE << Pitches() << notFullyEntered
                             << Pitches();
}

void TestVIntImiDrill::marking()
{
    QFETCH(int, interval);
    QFETCH(bool, descending);
    QFETCH(Pitches, expected);
    QFETCH(Pitches, sung);
    QFETCH(QString, text);
    QFETCH(Pitches, shown);

    TVIntImiDrill drill(&imitationTopic(), nullptr);
    // The table holds the interval as an int, so it is cast back to the enumeration here.
    drill.interval = I::Type(interval);
    drill.descending = descending;
    drill.expectedNotes = notesOf(expected, 4);
    drill.expectedCount = expected.size();
    drill.answerNotes = notesOf(sung, 1);
    drill.sungCount = sung.size();
    // Returns a text in spite of its name: empty means right, anything else is the reason. It also
    // rewrites answerNotes, so the shown pitches can be compared only after this call.
    QCOMPARE(drill.isAnswerCorrect(), text);
    QCOMPARE(pitchesOf(drill.answerNotes), shown);
}

void TestVIntImiDrill::resultPage_data()
{
    QTest::addColumn<Pitches>("sung");
    QTest::addColumn<QString>("bottomCaption");

    // The question: a major third down from E4.
    QTest::newRow("right") << Pitches{pitch(N::nnE, 5), pitch(N::nnC, 5)} << "Your answer ";
    QTest::newRow("opposite direction") << Pitches{pitch(N::nnE, 5), pitch(N::nnGsh, 5)}
                                        << "Your answer  - opposite direction.";
}

void TestVIntImiDrill::resultPage()
{
    QFETCH(Pitches, sung);
    QFETCH(QString, bottomCaption);

    const TemporaryHome home;
    TVIntImiDrill drill(&imitationTopic(), nullptr);
    drill.interval = I::intMaj3;
    drill.descending = true;
    drill.expectedNotes = notesOf({pitch(N::nnE, 5), pitch(N::nnC, 5)}, 4);
    drill.expectedCount = 2;
    drill.answerNotes = notesOf(sung, 1);
    drill.sungCount = sung.size();
    // Must come before the page is made, since the lower caption carries the result of the
    // marking. For E5 to G sharp 5 the third rises where it should fall, and the reason follows
    // "Your answer ".
    drill.assessAnswer();

    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(drill.createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(),
             QStringLiteral("Correct answer - ") + intervalName(I::intMaj3));
    QCOMPARE(page->scoreTwoBottomCaption()->text(), bottomCaption);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // isVisible() is false until the page has been shown, hence the wait above. The lower score
    // appears only for a wrong answer; a right one would repeat the upper score.
    QCOMPARE(page->scoreTwoBottom()->isVisible(), !drill.answerCorrect);
    QVERIFY(page->replaySingingButton()->isVisible());
    QVERIFY(page->playQuestionButton()->isVisible());
    // The lists the buttons play: both notes as a chord, then one by one.
    QCOMPARE(drill.expectedNotes, chordPlayNotes(asBlockChord(notesOf({pitch(N::nnE, 5),
                                                                        pitch(N::nnC, 5)}, 4)),
                                                 2));
    page->hide();
}

// The class is declared in a .cpp file, so the generated .moc has to be included after it to
// supply its meta-object code.
KORVEL_TEST_MAIN(TestVIntImiDrill)
#include "tst_vintimidrill.moc"
