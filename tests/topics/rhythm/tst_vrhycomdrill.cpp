/*
 * Drives the rhythm comparison drill without its form: questions are generated under fixed random
 * seeds, answers are written straight into the drill's fields, and the drill then marks them. The
 * generator tables are loaded once into a seed database shared by the whole run. One test reads
 * the default syllabus's levels from it; the others that generate questions build one small level
 * through drillFor. Marking tests need a question whose rhythms are known to differ or match, so
 * generateDiffering draws until one turns up, and the answer is set after that.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/midifile/smfevent.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhycomlevel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Has to agree in three places of the seeded test: the syllabus query, the batch and the topicNum
// of the level objects.
constexpr int topicNumber = 246;
// Also the limit on draws in generateDiffering, so lowering it shortens that search as well as the
// coverage of the levels.
constexpr int questionsPerLevel = 200;
const QString levelTable = QStringLiteral("V_RHYCOM");
// Track numbers within the generated file. The 10 of clickTrack is unrelated to the 10 in texts
// such as "10:%1", which is a MIDI channel.
constexpr int rhythmTrack = 1;
constexpr int clickTrack = 10;
constexpr int countInTrack = 11;

// The sum stays a double so that fractional tick lengths are not cut off note by note; QCOMPARE
// then compares doubles with a small relative tolerance.
double totalTicks(const QList<TMidiPlayNote> &notes)
{
    double ticks = 0;
    for (const TMidiPlayNote &note : notes)
        ticks += note.exactTicks();
    return ticks;
}

// The note-ons of one track as "channel:note" texts.
QSet<QString> trackNotes(const TSMF &smf, int track)
{
    // A set merges repeated strikes, so a drum rhythm of any length comes out as a single entry,
    // the drum's note on channel 10.
    QSet<QString> notes;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        // A MIDI note-on with velocity 0 means note-off, so counting it would report the ends of
        // notes as notes.
        if (event.type == TSMFEvent::evNoteOn && event.track == track && event.secondData() > 0)
            notes.insert(QStringLiteral("%1:%2").arg(event.channel()).arg(event.firstData()));
    }
    return notes;
}

// A 4/4 entry of crotchets, quavers and minims on the drum.
TLevelRhythmTimeSig drumEntry(int bars)
{
    TLevelRhythmTimeSig entry;
    entry.timeSig = TTimeSigClass::ts44;
    entry.playPercussive = true;
    entry.playMelodic = false;
    // Equal limits fix the length of the question, which lets the tests work out altered bars and
    // rest counts from the number they pass in.
    entry.barsMin = bars;
    entry.barsMax = bars;
    entry.noteValues = {TDuration(4), TDuration(8), TDuration(2)};
    return entry;
}

// Looks at the first voice of the measures alone, which is where the drill's rhythms are written.
int highlightedEvents(const TNotationPart &part)
{
    int count = 0;
    for (int m = 0; m < part.measureCount(); ++m) {
        const TNotationVoice *voice = part.measureAt(m)->voiceAt(0);
        // The null check sits in the loop condition, so a measure without a first voice adds
        // nothing instead of being dereferenced.
        for (int e = 0; voice && e < voice->eventCount(); ++e)
            count += voice->event(e)->highlighted ? 1 : 0;
    }
    return count;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. A row name shows up in the failure message, so it should say which case
// it is.
class TestVRhyComDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seededLevelsAskTheirQuestions();
    void differentAltersTheLevelsBars_data();
    void differentAltersTheLevelsBars();
    void levelWithoutTimeSignatures();
    void highlightFeedback_data();
    void highlightFeedback();
    void highlightMarking_data();
    void highlightMarking();
    void sameOrDifferentMarking_data();
    void sameOrDifferentMarking();
    void notateMarking();
    void notateMarkingCountsRests_data();
    void notateMarkingCountsRests();
    void melodyKeepsItsPitchesInUnalteredBars();
    void resultPageParts_data();
    void resultPageParts();

private:
    // A drill on one new level of the question type, the alterations and
    // 4/4 drum rhythms of the bars.
    std::unique_ptr<TVRhyComDrill> drillFor(int questionType, int alterations, int bars);
    // Generates until the question differs as asked.
    bool generateDiffering(TVRhyComDrill &drill, int differ);

    // Created in initTestCase instead of with the test object, so a database that cannot be opened
    // is reported as a test failure with its error text.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVRhyComDrill::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // An empty text means the tables loaded; comparing with an empty string prints the error
    // otherwise. A failure in initTestCase makes Qt Test skip the remaining tests, so none of them
    // runs on half-loaded tables.
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables | RhythmFragmentTable),
             QString());
}

void TestVRhyComDrill::cleanupTestCase()
{
    m_seed.reset();
}

// Builds a drill that is ready to generate but has no question yet. Tests that need another setup,
// such as a melody or no time signatures, fetch the level back through topicLevels.at(0) and
// change it before the first question.
std::unique_ptr<TVRhyComDrill> TestVRhyComDrill::drillFor(int questionType, int alterations,
                                                          int bars)
{
    auto drill = std::make_unique<TVRhyComDrill>(nullptr, nullptr);
    auto *level = new TVRhyComLevel;
    level->questionTypes[questionType] = true;
    level->numAlterations = alterations;
    level->rhythm.items << drumEntry(bars);
    drill->topicLevels.append(level);
    // An index into topicLevels, not a syllabus level number.
    drill->currentLevel = 0;
    return drill;
}

// Whether the rhythms differ is left to the drill's random draw, so the wanted outcome is reached
// by repeating. On true the drill still holds the matching question. False means either a
// generation error or that no draw matched; asking for 0 on a highlight or notate level ends that
// way, since those questions differ.
bool TestVRhyComDrill::generateDiffering(TVRhyComDrill &drill, int differ)
{
    for (int i = 0; i < questionsPerLevel; ++i) {
        // A non-empty text is an error from the generator, and drawing again would hide it.
        if (!drill.generateQuestion().isEmpty())
            return false;
        if (drill.rhythmsDiffer == differ)
            return true;
    }
    return false;
}

// The default syllabus's levels, read in one batch: each question keeps to
// the level's question types, time signatures and note values and fills
// its bars; a different second rhythm alters the level's number of bars, a
// same one repeats the first; drum rhythms sit on track 1 with the drum
// note, and both files carry the count-in and the clicks.
void TestVRhyComDrill::seededLevelsAskTheirQuestions()
{
    const QList<QPair<int, int>> rows =
        syllabusLevels(m_seed->database(), kDefaultSyllabus,
                       QStringLiteral("TOPIC_NUM = %1").arg(topicNumber));
    // Guards the loops below: with an empty or shortened list they would pass while checking
    // little or nothing.
    QCOMPARE(rows.size(), 7);
    TTaskResult result;
    // The order matters: all levels are queued first, one execute fetches their rows, and then the
    // levels read their share from the batch.
    TTopicLevelBatch batch(m_seed->database());
    for (const auto &row : rows)
        batch.addLevel(row.first, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TVRhyComDrill drill(nullptr, nullptr);
    for (const auto &row : rows) {
        auto *level = new TVRhyComLevel;
        // The level gets its numbers before read, which is not passed a level number of its own.
        level->levelDefNum = row.first;
        level->topicNum = topicNumber;
        QVERIFY2(level->read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        drill.topicLevels.append(level);
    }
    const QString drum = QStringLiteral("10:%1").arg(drill.options.drum);
    for (int index = 0; index < drill.topicLevels.size(); ++index) {
        drill.currentLevel = index;
        const auto *level = qobject_cast<TVRhyComLevel *>(drill.topicLevels.at(index));
        // Seeding with the level's own number makes its questions independent of the levels before
        // it, so a failure at a given level and question can be repeated alone.
        seedRandom(quint32(level->levelDefNum));
        // Collects the values of rhythmsDiffer that occur, 0 for same and 1 for different, to
        // check after the loop that the draw reached both where both are allowed.
        QSet<int> differences;
        for (int i = 0; i < questionsPerLevel; ++i) {
            const QString error = drill.generateQuestion();
            const QString where = QStringLiteral("level %1 question %2: ")
                                      .arg(level->levelDefNum)
                                      .arg(i);
            QVERIFY2(error.isEmpty(), qPrintable(where + error));
            QVERIFY(level->questionTypes[drill.questionType]);
            // The limits on bars, tempo and melody belong to the entry of the question's time
            // signature, so that entry is looked up first; a negative index means the question
            // used a signature the level does not have.
            const int entry = level->rhythm.indexOfTimeSig(drill.generator.timeSig);
            QVERIFY(entry >= 0);
            const TLevelRhythmTimeSig &item = level->rhythm.items.at(entry);
            const int bars = drill.generator.bars.size();
            QVERIFY(bars >= item.barsMin && bars <= item.barsMax);
            QVERIFY(drill.tempo >= item.tempoMin && drill.tempo <= item.tempoMax);
            // Checked in one direction only: an entry that allows melodies may also allow the
            // drum, so a drum question under it is no error.
            if (!item.playMelodic)
                QVERIFY(!drill.melodic);
            // Both rhythms have to fill their bars exactly. A three-bar question must add up to
            // three times barTicks, so a dropped note or one running past the last bar shows up
            // here.
            const double barTicks = TTimeSigData::timeSigItem(drill.generator.timeSig).barTicks;
            QCOMPARE(totalTicks(drill.firstDisplayNotes), bars * barTicks);
            QCOMPARE(totalTicks(drill.secondDisplayNotes), bars * barTicks);
            QVERIFY2(drill.generator.notesAllowed(drill.firstDisplayNotes), qPrintable(where));
            QVERIFY2(drill.generator.notesAllowed(drill.secondDisplayNotes), qPrintable(where));
            // Asks the generator to check its own bars as well, after the notes taken from them
            // have been checked from outside.
            QVERIFY(drill.generator.checkBars());

            const QString first = notesToRhythmText(drill.firstDisplayNotes);
            const QString second = notesToRhythmText(drill.secondDisplayNotes);
            differences.insert(drill.rhythmsDiffer);
            if (drill.rhythmsDiffer == 1) {
                QVERIFY2(first != second, qPrintable(where + first));
                QVERIFY(drill.alteredBars >= 1);
                // Alterations are limited by the bars there are: 10 alterations in 3 bars give at
                // most 3. Together with the check above this also requires the seeded levels to
                // ask for at least one alteration, as a stored 0 would fail on the first differing
                // question.
                QVERIFY(drill.alteredBars <= qMin(level->numAlterations, bars));
            } else {
                // Highlight and notate questions ask for the changes, so an unchanged second
                // rhythm would leave them nothing to answer.
                QVERIFY2(drill.questionType == TVRhyComLevel::SameOrDifferent,
                         qPrintable(where + first + QStringLiteral(" / ") + drill.generator.barsText()));
                QCOMPARE(second, first);
            }
            // Both files are checked alike, because they are played one after the other and the
            // student compares them at the same tempo.
            for (const TSMF *smf : {&drill.firstSmf, &drill.secondSmf}) {
                QCOMPARE(smf->tempo(), drill.tempo);
                QVERIFY(!trackNotes(*smf, countInTrack).isEmpty());
                QVERIFY(!trackNotes(*smf, clickTrack).isEmpty());
                const QSet<QString> played = trackNotes(*smf, rhythmTrack);
                // A drum rhythm must consist of the drum's note and nothing else. A melody may use
                // any notes except that one on channel 10.
                if (!drill.melodic)
                    QCOMPARE(played, QSet<QString>{drum});
                else
                    QVERIFY(!played.contains(drum));
            }
        }
        // Only same-or-different questions may repeat the first rhythm.
        if (level->questionTypes[TVRhyComLevel::SameOrDifferent])
            QVERIFY(differences.contains(0));
        // Applies to all levels, including same-or-different ones: a draw stuck on "same" for 200
        // questions fails here.
        QVERIFY(differences.contains(1));
    }
}

void TestVRhyComDrill::differentAltersTheLevelsBars_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<int>("alterations");
    QTest::addColumn<int>("bars");
    // The bars expected to change, which need not equal the alterations asked for.
    QTest::addColumn<int>("altered");

    // A stored 0 passes the check of a same-or-different level; its
    // "different" questions still alter a bar.
    QTest::newRow("same or different, no alterations")
        << int(TVRhyComLevel::SameOrDifferent) << 0 << 2 << 1;
    QTest::newRow("same or different, one of four")
        << int(TVRhyComLevel::SameOrDifferent) << 1 << 4 << 1;
    QTest::newRow("highlight, two of four") << int(TVRhyComLevel::Highlight) << 2 << 4 << 2;
    // Ten alterations asked of three bars are held to three, so the whole rhythm changes.
    QTest::newRow("notate, more than the bars") << int(TVRhyComLevel::Notate) << 10 << 3 << 3;
}

void TestVRhyComDrill::differentAltersTheLevelsBars()
{
    QFETCH(int, questionType);
    QFETCH(int, alterations);
    QFETCH(int, bars);
    QFETCH(int, altered);
    auto drill = drillFor(questionType, alterations, bars);
    seedRandom(7);
    int different = 0;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        // A repeated rhythm has no altered bars to count, so such questions are passed over; this
        // happens in the same-or-different rows.
        if (drill->rhythmsDiffer == 0)
            continue;
        ++different;
        QCOMPARE(drill->alteredBars, altered);
        QVERIFY(notesToRhythmText(drill->firstDisplayNotes)
                != notesToRhythmText(drill->secondDisplayNotes));
        // The files are compared as music texts. Requiring the first to be non-empty keeps the
        // next check from passing just because one conversion gave nothing.
        QVERIFY(!drill->firstSmf.toMusicString().isEmpty());
        QVERIFY(drill->firstSmf.toMusicString() != drill->secondSmf.toMusicString());
    }
    // Without this the test could pass with the loop having skipped all its questions.
    QVERIFY(different > 0);
}

void TestVRhyComDrill::levelWithoutTimeSignatures()
{
    auto drill = drillFor(TVRhyComLevel::SameOrDifferent, 1, 2);
    qobject_cast<TVRhyComLevel *>(drill->topicLevels.at(0))->rhythm.items.clear();
    // The drill reports a level it cannot use through the returned text, so a caller has to look
    // at that text before using the question.
    QCOMPARE(drill->generateQuestion(), QStringLiteral("No time signatures selected."));
}

void TestVRhyComDrill::highlightFeedback_data()
{
    // The changed notes in total; missed is the part of them left unmarked and extra counts marks
    // on unchanged notes. Missed therefore stays within expected, while extra may exceed it, as in
    // the row with 3 expected and 4 extra.
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("missed");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("text");

    // The two spaces at the end are part of the compared text, since the second sentence is joined
    // on directly.
    const QString one = QStringLiteral("You needed to highlight 1 note as having changed.  ");
    const QString three = QStringLiteral("You needed to highlight 3 notes as having changed.  ");
    QTest::newRow("one extra") << 1 << 0 << 1
                               << one + "You highlighted 1 extra note that hadn't changed.";
    QTest::newRow("extras") << 3 << 0 << 2
                            << three + "You highlighted 2 extra notes that hadn't changed.";
    QTest::newRow("one missed") << 1 << 1 << 0 << one + "You missed 1 note that had changed.";
    QTest::newRow("nothing highlighted")
        << 3 << 3 << 0 << three + "You missed 3 notes that had changed.";
    // With both kinds of mistake the sentences merge, and the ending shortens from "that had
    // changed" to "that had". Singular and plural are chosen separately for the two counts, which
    // the next rows mix.
    QTest::newRow("one of each")
        << 3 << 1 << 1
        << three + "You highlighted 1 extra note that hadn't changed and missed 1 note that had.";
    QTest::newRow("extras, one missed")
        << 3 << 1 << 4
        << three + "You highlighted 4 extra notes that hadn't changed and missed 1 note that had.";
    QTest::newRow("one extra, several missed")
        << 3 << 2 << 1
        << three + "You highlighted 1 extra note that hadn't changed and missed 2 notes that had.";
    QTest::newRow("several of each")
        << 3 << 3 << 2
        << three + "You highlighted 2 extra notes that hadn't changed and missed 3 notes that had.";
}

void TestVRhyComDrill::highlightFeedback()
{
    QFETCH(int, expected);
    QFETCH(int, missed);
    QFETCH(int, extra);
    QFETCH(QString, text);
    // Called on the class, so the wording is tested without a drill or a question.
    QCOMPARE(TVRhyComDrill::highlightFeedback(expected, missed, extra), text);
}

void TestVRhyComDrill::highlightMarking_data()
{
    QTest::addColumn<bool>("highlightChanged");
    QTest::addColumn<bool>("right");

    QTest::newRow("nothing highlighted") << false << false;
    QTest::newRow("the changed notes highlighted") << true << true;
}

// The answer is the first rhythm with the student's highlights; the changed
// notes are those of the first rhythm that differ from the second.
void TestVRhyComDrill::highlightMarking()
{
    QFETCH(bool, highlightChanged);
    QFETCH(bool, right);
    // One altered bar out of two, so the first rhythm also has notes that must stay unmarked.
    auto drill = drillFor(TVRhyComLevel::Highlight, 1, 2);
    seedRandom(11);
    QVERIFY(generateDiffering(*drill, 1));
    // Marking highlights the changed notes of the first rhythm.
    drill->answerPart.assign(drill->firstPart, true, false, true);
    // The copy is taken before any marking and has to start without highlights; otherwise the
    // "nothing highlighted" row would not test an empty answer.
    QCOMPARE(highlightedEvents(drill->answerPart), 0);
    // Called for its side effect on firstPart; the result is not needed yet.
    drill->isAnswerCorrect();
    const int changed = highlightedEvents(drill->firstPart);
    QVERIFY(changed > 0);

    // Copying firstPart a second time now brings the highlights along and so makes the perfect
    // answer. In the other row answerPart keeps the earlier, unmarked copy.
    if (highlightChanged)
        drill->answerPart.assign(drill->firstPart, true, false, true);
    drill->assessAnswer();
    QCOMPARE(drill->answerCorrect, right);
    // The score counts changed notes. With three of them, the full answer gives expected 3,
    // correct 3, incorrect 0, and the empty one gives 3, 0, 3.
    QCOMPARE(drill->questionComplexScore.expected, changed);
    QCOMPARE(drill->questionComplexScore.correct, right ? changed : 0);
    QCOMPARE(drill->questionComplexScore.incorrect, right ? 0 : changed);
    if (right) {
        QVERIFY(drill->feedbackText.isEmpty());
    } else {
        QCOMPARE(drill->feedbackText, TVRhyComDrill::highlightFeedback(changed, changed, 0));
        // Spells the ending out again, so the drill's text is not judged solely by the function
        // that also produced it.
        QVERIFY(drill->feedbackText.endsWith(
            changed == 1 ? QStringLiteral("You missed 1 note that had changed.")
                         : QStringLiteral("You missed %1 notes that had changed.").arg(changed)));
    }
}

void TestVRhyComDrill::sameOrDifferentMarking_data()
{
    // Both columns use the same coding, 0 for same and 1 for different, so an answer is right when
    // they are equal. An empty feedback text marks the right rows.
    QTest::addColumn<int>("differ");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("feedback");

    QTest::newRow("same, chose same") << 0 << 0 << "";
    QTest::newRow("different, chose different") << 1 << 1 << "";
    QTest::newRow("different, chose same")
        << 1 << 0 << "The second rhythm was DIFFERENT to the first.";
    QTest::newRow("same, chose different")
        << 0 << 1 << "The second rhythm was the SAME as the first.";
}

void TestVRhyComDrill::sameOrDifferentMarking()
{
    QFETCH(int, differ);
    QFETCH(int, choice);
    QFETCH(QString, feedback);
    auto drill = drillFor(TVRhyComLevel::SameOrDifferent, 1, 2);
    seedRandom(5);
    QVERIFY(generateDiffering(*drill, differ));
    drill->answer.sameOrDifferent = choice;
    drill->assessAnswer();
    QCOMPARE(drill->answerCorrect, feedback.isEmpty());
    QCOMPARE(drill->feedbackText, feedback);
    // This question type is marked right or wrong as a whole; the detailed score stays at zero
    // even for a wrong answer.
    QCOMPARE(drill->questionComplexScore.expected, 0);
    QCOMPARE(drill->questionComplexScore.correct, 0);
    QCOMPARE(drill->questionComplexScore.incorrect, 0);
}

// The corrected staff is compared with the second rhythm by rhythm alone:
// a melodic question's pitches do not count.
void TestVRhyComDrill::notateMarking()
{
    auto drill = drillFor(TVRhyComLevel::Notate, 1, 2);
    auto *level = qobject_cast<TVRhyComLevel *>(drill->topicLevels.at(0));
    // Switched before generating, because the entry decides whether the question is a melody or on
    // the drum.
    level->rhythm.items[0].playPercussive = false;
    level->rhythm.items[0].playMelodic = true;
    seedRandom(3);
    QVERIFY(generateDiffering(*drill, 1));
    QVERIFY(drill->melodic);

    // Unchanged: the first rhythm on the one-line staff.
    drill->answerPart.clear();
    drill->answerPart.makePercussion();
    // The melody's notes are written to a percussion staff, which is how a notated answer arrives:
    // lengths kept, pitches not meant to count.
    drill->answerPart.setVoiceFromMusicEventsInTime(drill->firstDisplayNotes,
                                                    drill->generator.timeSig, 0, 0, true);
    drill->assessAnswer();
    QVERIFY(!drill->answerCorrect);
    QVERIFY2(drill->feedbackText.startsWith(QStringLiteral("You needed to notate ")),
             qPrintable(drill->feedbackText));
    QVERIFY(drill->questionComplexScore.incorrect > 0);
    // Right and wrong events share out the expected ones: with 8 expected and 2 wrong, 6 are
    // correct.
    QCOMPARE(drill->questionComplexScore.correct, drill->questionComplexScore.expected - drill->questionComplexScore.incorrect);

    // The same question is marked a second time. The staff is cleared first, and the tallies of
    // the wrong answer must not carry over into this one.
    drill->answerPart.clear();
    drill->answerPart.makePercussion();
    drill->answerPart.setVoiceFromMusicEventsInTime(drill->secondDisplayNotes,
                                                    drill->generator.timeSig, 0, 0, true);
    drill->assessAnswer();
    QVERIFY2(drill->answerCorrect, qPrintable(drill->feedbackText));
    QCOMPARE(drill->questionComplexScore.incorrect, 0);
    QVERIFY(drill->questionComplexScore.expected > 0);
}

void TestVRhyComDrill::notateMarkingCountsRests_data()
{
    // The note value of the rests that replace the answer; 0 stands for no replacement, so the
    // second rhythm itself is handed in.
    QTest::addColumn<int>("restValue");
    QTest::addColumn<bool>("right");

    // Two bars of 4/4 on the staff, every event of them wrong; a run of
    // rests is compared as one event but tallied rest by rest.
    QTest::newRow("four minim rests") << 2 << false;
    QTest::newRow("eight crotchet rests") << 4 << false;
    QTest::newRow("two semibreve rests") << 1 << false;
    QTest::newRow("the changed rhythm") << 0 << true;
}

// The palette offers rests: whatever the answer, the right events never go
// below 0 and the wrong ones never above the events compared.
void TestVRhyComDrill::notateMarkingCountsRests()
{
    QFETCH(int, restValue);
    QFETCH(bool, right);
    auto drill = drillFor(TVRhyComLevel::Notate, 1, 2);
    seedRandom(11);
    QVERIFY(generateDiffering(*drill, 1));
    QList<TMidiPlayNote> answer = drill->secondDisplayNotes;
    if (restValue > 0) {
        answer.clear();
        // Twice the note value fills two bars of 4/4: value 2 gives 4 minims, 4 gives 8 crotchets,
        // 1 gives 2 semibreves.
        for (int i = 0; i < 2 * restValue; ++i)
            answer << TMidiPlayNote(TDuration(restValue, 0, true));
    }
    drill->answerPart.clear();
    drill->answerPart.makePercussion();
    drill->answerPart.setVoiceFromMusicEventsInTime(answer, drill->generator.timeSig, 0, 0, true);
    drill->assessAnswer();
    QCOMPARE(drill->answerCorrect, right);
    const auto &score = drill->questionComplexScore;
    QVERIFY(score.expected > 0);
    // The tally is held to the events compared. If 6 are expected, eight wrong crotchet rests give
    // incorrect 6 and correct 0, not 8 and -2.
    QCOMPARE(score.incorrect, right ? 0 : score.expected);
    QCOMPARE(score.correct, right ? score.expected : 0);
}

// A melodic second rhythm is the first melody with some bars altered: the
// bars left alone keep every pitch, and the altered ones are still pitched.
void TestVRhyComDrill::melodyKeepsItsPitchesInUnalteredBars()
{
    // Two altered bars out of four leave two untouched bars per question to compare.
    auto drill = drillFor(TVRhyComLevel::Highlight, 2, 4);
    auto *level = qobject_cast<TVRhyComLevel *>(drill->topicLevels.at(0));
    level->rhythm.items[0].playPercussive = false;
    level->rhythm.items[0].playMelodic = true;
    const auto barNotes = [](const TNotationPart &part, int bar) {
        QList<TMidiPlayNote> notes;
        part.measureAt(bar)->appendVoiceMusicEvents(notes, 0);
        return notes;
    };
    // Entries that report no pitch are left out, so two lists are equal when the tunes are.
    const auto pitches = [](const QList<TMidiPlayNote> &notes) {
        QList<int> numbers;
        for (const TMidiPlayNote &note : notes) {
            if (note.isPitched())
                numbers << note.pitch().midiNumber();
        }
        return numbers;
    };
    seedRandom(21);
    for (int question = 0; question < 50; ++question) {
        QCOMPARE(drill->generateQuestion(), QString());
        QVERIFY(drill->melodic);
        // A highlight level yields a differing rhythm on each draw, so the questions can be used
        // as they come, without generateDiffering.
        QCOMPARE(drill->rhythmsDiffer, 1);
        QCOMPARE(drill->secondPart.measureCount(), drill->firstPart.measureCount());
        int unaltered = 0;
        for (int bar = 0; bar < drill->firstPart.measureCount(); ++bar) {
            const QList<TMidiPlayNote> first = barNotes(drill->firstPart, bar);
            const QList<TMidiPlayNote> second = barNotes(drill->secondPart, bar);
            // Stands before the skip below so that the altered bars are checked for real pitches
            // too.
            for (const int number : pitches(second))
                QVERIFY(number > 0);
            if (notesToRhythmText(first) != notesToRhythmText(second))
                continue;
            ++unaltered;
            QCOMPARE(pitches(second), pitches(first));
        }
        // With four bars and two altered, exactly two must read the same. An altered bar that came
        // out with its old rhythm would make it three.
        QCOMPARE(unaltered, drill->firstPart.measureCount() - drill->alteredBars);
    }
}

void TestVRhyComDrill::resultPageParts_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<int>("differ");
    QTest::addColumn<bool>("right");
    // Staff names in the order shown. The second rhythm appears when it differs from the first,
    // and the student's staff when a highlight or notate answer was wrong.
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("same, right")
        << int(TVRhyComLevel::SameOrDifferent) << 0 << true << QStringList{"Original"};
    // A wrong choice between same and different adds no staff of its own, as there is no written
    // answer to show.
    QTest::newRow("different, wrong") << int(TVRhyComLevel::SameOrDifferent) << 1 << false
                                      << QStringList{"Original", "Modified"};
    QTest::newRow("highlight, right")
        << int(TVRhyComLevel::Highlight) << 1 << true << QStringList{"Original", "Modified"};
    QTest::newRow("notate, wrong") << int(TVRhyComLevel::Notate) << 1 << false
                                   << QStringList{"Original", "Modified", "Your Answer"};
    QTest::newRow("highlight, wrong") << int(TVRhyComLevel::Highlight) << 1 << false
                                      << QStringList{"Original", "Modified", "Your Answer"};
}

void TestVRhyComDrill::resultPageParts()
{
    QFETCH(int, questionType);
    QFETCH(int, differ);
    QFETCH(bool, right);
    QFETCH(QStringList, parts);
    auto drill = drillFor(questionType, 1, 2);
    seedRandom(9);
    QVERIFY(generateDiffering(*drill, differ));
    // 1 - differ turns the right choice into the wrong one, 1 into 0 and 0 into 1. Highlight and
    // notate rows are decided by answerPart instead.
    drill->answer.sameOrDifferent = right ? differ : 1 - differ;
    // The unmarked first rhythm is a wrong answer for both written types: nothing is highlighted,
    // and the notation lacks the change.
    drill->answerPart.assign(drill->firstPart, true, false, true);
    // The same two steps as in highlightMarking: marking puts the highlights on firstPart, and the
    // second copy takes them over.
    if (questionType == TVRhyComLevel::Highlight && right) {
        drill->isAnswerCorrect();
        drill->answerPart.assign(drill->firstPart, true, false, true);
    }
    // Has to come before the page is made, since the page shows the feedback text and picks its
    // staves by the result.
    drill->assessAnswer();
    QCOMPARE(drill->answerCorrect, right);
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(&parent));
    QVERIFY(page);
    QStringList shown;
    for (int i = 0; i < page->scoreOne()->partCount(); ++i)
        shown << page->scoreOne()->part(i)->partName;
    QCOMPARE(shown, parts);
    QCOMPARE(page->scoreOneMessage()->text(), drill->feedbackText);
    // Only a wrong notated answer is played back, on the drum.
    const bool answerPlayed = questionType == TVRhyComLevel::Notate && !right;
    // The page is not shown on screen, so isVisible would be false for any button. isVisibleTo
    // asks whether the button would appear once the page does.
    QCOMPARE(page->playUserAnswerButton()->isVisibleTo(page), answerPlayed);
    QCOMPARE(page->playQuestionButton()->text(), QStringLiteral("Play Original"));
    if (answerPlayed) {
        QCOMPARE(page->playUserAnswerButton()->text(), QStringLiteral("Play Your Answer"));
        QCOMPARE(trackNotes(drill->answerSmf, rhythmTrack),
                 QSet<QString>{QStringLiteral("10:%1").arg(drill->options.drum)});
        QCOMPARE(drill->answerSmf.tempo(), drill->tempo);
    }
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
KORVEL_TEST_MAIN(TestVRhyComDrill)
#include "tst_vrhycomdrill.moc"
