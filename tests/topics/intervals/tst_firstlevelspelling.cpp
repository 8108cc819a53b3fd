/*
 * Draws many random questions from the opening levels of four interval topics and fails on the
 * first note that is spelled with a double accidental or, where the student sings, falls outside
 * the voice. One data row names one topic, and the fixture built from it supplies the drill and
 * the levels read from the seeded syllabus. For each level tried, the level is set on the drill
 * first, then the voice range is read, the random source is seeded and the questions are
 * generated. The helpers find out which concrete drill they were handed and collect its notes, so
 * the test body stays the same for the four topics.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/notename.h"
#include "theory/pitchrange.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomtopic.h"
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimitopic.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintrectopic.h"
#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsintopic.h"

#include <QTest>

// The first levels of the default syllabus in every interval topic spell
// each note of a question without a double sharp or flat: a beginner meets
// none, however the starting notes fall. The sung topics keep every note in
// the singer's voice range as well.
class TestFirstLevelSpelling : public QObject
{
    Q_OBJECT

private slots:
    void noDoubleAccidentals_data();
    void noDoubleAccidentals();

private:
    TemporaryHome m_home;
};

namespace {

constexpr int firstLevels = 3;
// Spellings depend on random starting notes, so a rare one needs many draws to turn up: three
// levels give 3000 questions per topic.
constexpr int questionsPerLevel = 1000;

QList<TNoteName> namesOf(const QList<TMidiPlayNote> &notes)
{
    QList<TNoteName> names;
    for (const TMidiPlayNote &note : notes) {
        // Entries without a pitch have no spelling to judge, so the result can be shorter than the
        // played list, or empty.
        if (note.isPitched())
            names << note.noteName;
    }
    return names;
}

// The notes the student sings in the question in hand; none for a topic
// that is not sung.
QList<TMidiPlayNote> sungNotes(const TDrill *drill)
{
    // The cast gives null for another kind of drill, so the code falls through to the next kind.
    if (const auto *singing = qobject_cast<const TVIntSinDrill *>(drill))
        return singing->expectedNotes;
    if (const auto *imitation = qobject_cast<const TVIntImiDrill *>(drill))
        return imitation->expectedNotes;
    // With an empty list the voice range loop of the test has no turns, so comparison and
    // recognition pass it untouched.
    return {};
}

// The spelled notes of the question in hand.
QList<TNoteName> questionNoteNames(const TDrill *drill)
{
    // A comparison question keeps its four notes in separate fields, while the other drills are
    // read from a list.
    if (const auto *comparison = qobject_cast<const TVIntComDrill *>(drill)) {
        return {comparison->startNote1.noteName, comparison->endNote1.noteName,
                comparison->startNote2.noteName, comparison->endNote2.noteName};
    }
    if (const auto *recognition = qobject_cast<const TVIntRecDrill *>(drill))
        return namesOf(recognition->questionNotes);
    // A drill of none of the known kinds ends here with an empty list, which the test reports as a
    // failure instead of passing unchecked.
    return namesOf(sungNotes(drill));
}

} // namespace

void TestFirstLevelSpelling::noDoubleAccidentals_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::newRow("comparison") << TVIntComTopic::number;
    QTest::newRow("recognition") << TVIntRecTopic::topicNumber;
    QTest::newRow("singing") << TVIntSinTopic::number;
    QTest::newRow("imitation") << TVIntImiTopic::topicNumber;
}

void TestFirstLevelSpelling::noDoubleAccidentals()
{
    QFETCH(int, topicNum);
    TopicFixture fixture(topicNum);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QVERIFY(fixture.seededLevels.count() >= firstLevels);

    for (int step = 0; step < firstLevels; ++step) {
        const int levelDefNum = fixture.seededLevels.at(step)->levelDefNum;
        fixture.drill->setCurrentLevel(levelDefNum);
        const TPitchRange voice = fixture.drill->userVoiceRange();
        QVERIFY(voice.isValid());
        // Seeding with the level number makes a level's questions independent of the levels before
        // it, so the question number in a failure message can be reached again.
        seedRandom(quint32(levelDefNum));
        for (int question = 0; question < questionsPerLevel; ++question) {
            // An empty string means that a question was made; other text is the reason why not.
            const QString failure = fixture.drill->generateQuestion();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            const QList<TNoteName> names = questionNoteNames(fixture.drill.get());
            // Without this check a question that yields no names would pass the loop below with
            // nothing tested.
            QVERIFY(!names.isEmpty());
            for (const TNoteName name : names) {
                QVERIFY2(!isDoubleAccidental(name),
                         qPrintable(QStringLiteral("level %1, question %2: %3")
                                        .arg(levelDefNum)
                                        .arg(question + 1)
                                        .arg(noteNameText(name, false))));
            }
            // Both ends of the range count as inside: the lowest and the highest note of the voice
            // may be sung.
            for (const TMidiPlayNote &note : sungNotes(fixture.drill.get())) {
                QVERIFY2(note.noteNum >= voice.bottom.midiNumber()
                             && note.noteNum <= voice.top.midiNumber(),
                         qPrintable(QStringLiteral("level %1, question %2: %3 outside the voice")
                                        .arg(levelDefNum)
                                        .arg(question + 1)
                                        .arg(note.pitch().displayText())));
            }
        }
    }
}

KORVEL_TEST_MAIN(TestFirstLevelSpelling)
#include "tst_firstlevelspelling.moc"
