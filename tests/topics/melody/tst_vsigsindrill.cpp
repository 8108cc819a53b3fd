/*
 * Checks the questions a sight-singing drill generates, the marking of sung notes and the result
 * page built from them. One fixture, set up before the first test, holds the seeded levels and the
 * drill, and the tests share both. Before each data row the drill goes back to no user, the first
 * level and a fixed random seed, so the rows do not depend on their order. Some tests draw
 * questions with generateQuestion, while the marking test puts a fixed melody into the drill by
 * hand. The sung notes are written straight into the drill's answerNotes, so no sound input is
 * involved.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "data/topics/level.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/notemidinumbers.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/midifile/smfevent.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "topics/melody/vsigsindrill.h"
#include "topics/melody/vsigsinlevel.h"
#include "topics/melody/vsigsintopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSharedPointer>
#include <QTest>

#include <memory>

namespace {

using Ints = QList<int>;

constexpr int sightSinging = TVSigSinTopic::topicNumber;
// With the eight seeded levels this makes 8 x 200 = 1600 questions in one run of the level test.
constexpr int questionsPerLevel = 200;
// C major, do, re and mi.
constexpr int firstLevel = 24501;
// The last step: no first note, no feedback, the voice clef.
constexpr int lastLevel = 24504;

// The note numbers of the file's note-ons, in order.
Ints noteOns(const TSMF &file)
{
    // A chord adds one entry per note, so a triad followed by a single note gives four numbers.
    // Events of other types are passed over.
    Ints notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn)
            notes << event.firstData();
    }
    return notes;
}

// Why the question breaks the level's rules; empty when it keeps to them.
QString broken(const TVSigSinDrill &drill, const TVSigSinLevel &level)
{
    // The checks run in order and the first one that fails is reported. The note count comes first
    // because the later checks work through the melody.
    const TLevelMelodyRhythm &part = level.melodyRhythm;
    if (drill.noteCount != level.numPitches || drill.melodyNotes.size() != level.numPitches)
        return QStringLiteral("%1 notes").arg(drill.melodyNotes.size());
    const TKeySignature signature = drill.key.keySignature;
    // The number of accidentals is the index into the sharps or the flats table, so a key with two
    // sharps is looked up in sharps[2].
    const int accidentals = signature.getAccidentals();
    const bool keyAllowed = signature.getSharps()
        ? part.keySignatures.sharps[size_t(accidentals)]
        : part.keySignatures.flats[size_t(accidentals)];
    if (!keyAllowed)
        return QStringLiteral("key signature %1").arg(signature.signedAccidentals());
    // The level lists its scale degrees per tonality, so the key's own tonality has to be found
    // before the notes can be judged. A negative index means the level does not offer that
    // tonality.
    const int item = part.melody.indexOfTonality(drill.key.keyTonality);
    if (item < 0)
        return QStringLiteral("tonality %1").arg(drill.key.keyTonality);
    const QList<int> &degrees = part.melody.items.at(item).scaleDegrees;
    for (const TMidiPlayNote &note : drill.melodyNotes) {
        if (!note.isPitched() || note.duration != Music::WholeNote || note.dotted != 0)
            return QStringLiteral("not a whole note: %1").arg(note.musicStringText());
        // The name is turned into a degree and back again. A note that maps to an allowed degree
        // but is spelled differently from the key's own name for it fails on the second half of
        // the test.
        const int degree = drill.key.degreeOfNoteName(note.noteName);
        if (!degrees.contains(degree) || drill.key.degreeNoteName(degree) != note.noteName)
            return QStringLiteral("degree %1 of %2").arg(degree).arg(note.musicStringText());
    }
    // The voice clef is the treble clef without a user.
    if ((drill.clef == TClefTypeClass::ctTreble) != (part.clefs.treble || part.clefs.voice))
        return QStringLiteral("clef %1").arg(drill.clef);
    const TNotationMeasure *measure = drill.questionPart.measureAt(0);
    if (drill.questionPart.measureCount() != 1 || measure->voiceAt(0)->eventCount() != level.numPitches)
        return QStringLiteral("the question's measure");
    // The tonic chord, then the first note when it is played.
    const Ints melody = noteMidiNumbers(drill.melodyNotes);
    // With the first note played the start file holds 3 + 1 = 4 note-ons, and without it 3. Taking
    // off the played note must leave the three notes of the chord in both cases.
    const Ints start = noteOns(drill.startFile);
    const int context = part.playFirstNote ? start.size() - 1 : start.size();
    if (context != 3 || (part.playFirstNote && start.last() != melody.first()))
        return QStringLiteral("start file %1").arg(start.size());
    // The melody file is the same chord followed by the whole melody, with no extra first note
    // between them. A melody of three notes therefore gives 3 + 3 = 6 note-ons, whether or not the
    // start file plays the first note.
    if (noteOns(drill.melodyFile) != start.mid(0, context) + melody)
        return QStringLiteral("melody file");
    // An empty string means that no rule was broken, the same convention generateQuestion follows
    // for its failure text.
    return QString();
}

// A question whose melody is the notes, as the drill builds it.
void askMelody(TVSigSinDrill &drill, const QString &notes, bool differentOctaveOk)
{
    // The reset comes first so that nothing of an earlier question is mixed with the new one. The
    // count, the note list and the voice in the question's part must then describe the same
    // melody. The string needs at least one note, since the last index passed on is the size less
    // one.
    drill.resetQuestion();
    parseMusicString(drill.melodyNotes, notes, true);
    drill.noteCount = drill.melodyNotes.size();
    drill.differentOctaveOk = differentOctaveOk;
    drill.questionPart.measure(0)->setVoiceFromMusicEvents(
        drill.melodyNotes, 0, drill.melodyNotes.size() - 1, 0, 0);
}

} // namespace

// The questions of sight singing: every syllabus level drawn from many
// times on a copy of the seed, the clef of the singer's voice, the
// instruction the level adds, the marking of the sung notes and the result
// page.
class TestVSigSinDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestionsKeepToTheirLevel();
    void voiceClefFollowsTheVoiceType_data();
    void voiceClefFollowsTheVoiceType();
    void instructionFollowsTheLevel_data();
    void instructionFollowsTheLevel();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();

private:
    TVSigSinLevel *seeded(int levelDefNum) const;

    std::unique_ptr<TopicFixture> m_fixture;
    // Borrowed from the fixture, which owns the drill, so it is valid only while m_fixture is.
    TVSigSinDrill *m_drill = nullptr;
};

// Runs once, and a failure here makes Qt Test skip the test functions, so they can use m_drill
// without checking it.
void TestVSigSinDrill::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(sightSinging);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    m_drill = qobject_cast<TVSigSinDrill *>(m_fixture->drill.get());
    QVERIFY(m_drill);
}

void TestVSigSinDrill::cleanupTestCase()
{
    m_fixture.reset();
}

// Runs before each data row, not just before each function. The user has to be cleared because the
// voice clef test leaves one in the shared drill. Seeding from the function's name gives the rows
// of one function the same random sequence, whichever tests ran earlier.
void TestVSigSinDrill::init()
{
    m_drill->setUser({});
    m_drill->setCurrentLevel(firstLevel);
    seedRandom(quint32(qHash(QByteArray(QTest::currentTestFunction()))));
}

// Gives null when the level is not of the sight-singing type, because qobject_cast checks the
// class.
TVSigSinLevel *TestVSigSinDrill::seeded(int levelDefNum) const
{
    return qobject_cast<TVSigSinLevel *>(m_fixture->seededLevel(levelDefNum));
}

// Each question has the level's number of whole notes, every one a degree
// of the level in one of its keys, with the key set by the tonic chord
// before it.
void TestVSigSinDrill::seededQuestionsKeepToTheirLevel()
{
    QCOMPARE(m_fixture->seededLevels.size(), 8);
    for (const TLevel *row : m_fixture->seededLevels) {
        const TVSigSinLevel *level = seeded(row->levelDefNum);
        QVERIFY(level);
        m_drill->setCurrentLevel(row->levelDefNum);
        // Seeding again per level keeps a level's questions the same when the levels before it
        // draw more or fewer random numbers. The level and question number in a failure message
        // are then enough to reach that question again.
        seedRandom(quint32(row->levelDefNum));
        for (int question = 0; question < questionsPerLevel; ++question) {
            const QString where = QStringLiteral("level %1, question %2: ")
                                      .arg(row->levelDefNum)
                                      .arg(question + 1);
            const QString failure = m_drill->generateQuestion();
            QVERIFY2(failure.isEmpty(), qPrintable(where + failure));
            const QString why = broken(*m_drill, *level);
            QVERIFY2(why.isEmpty(), qPrintable(where + why + QStringLiteral(" in ")
                                               + m_drill->answerText()));
        }
    }
}

void TestVSigSinDrill::voiceClefFollowsTheVoiceType_data()
{
    QTest::addColumn<int>("voice");
    QTest::addColumn<int>("clef");
    // A voice of -1 stands for no user: the test sets a user only for values from 0 up.
    QTest::newRow("no user") << -1 << int(TClefTypeClass::ctTreble);
    QTest::newRow("soprano") << int(TUser::Soprano) << int(TClefTypeClass::ctTreble);
    QTest::newRow("alto") << int(TUser::Alto) << int(TClefTypeClass::ctTreble);
    QTest::newRow("tenor") << int(TUser::Tenor) << int(TClefTypeClass::ctBass);
    QTest::newRow("bass") << int(TUser::Bass) << int(TClefTypeClass::ctBass);
}

// The last step offers the voice clef alone.
void TestVSigSinDrill::voiceClefFollowsTheVoiceType()
{
    QFETCH(int, voice);
    QFETCH(int, clef);
    const TLevelClefs &clefs = seeded(lastLevel)->melodyRhythm.clefs;
    // If the level also offered the treble or bass clef by name, the clef drawn would no longer
    // have to come from the voice type.
    QVERIFY(clefs.voice && !clefs.treble && !clefs.bass);
    if (voice >= 0) {
        auto user = QSharedPointer<TUser>::create();
        user->VOICETYPE = voice;
        m_drill->setUser(user);
    }
    m_drill->setCurrentLevel(lastLevel);
    for (int question = 0; question < 10; ++question) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        QCOMPARE(int(m_drill->clef), clef);
        // The clef is kept twice, in the drill and in the part that is drawn, and the two must
        // agree.
        QCOMPARE(int(m_drill->questionPart.clefType), clef);
    }
}

void TestVSigSinDrill::instructionFollowsTheLevel_data()
{
    QTest::addColumn<bool>("playFirstNote");
    QTest::addColumn<bool>("differentOctaveOk");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("both") << true << true
                          << "The first note will be played after the tonic and you may sing "
                             "the notes in a different octave.";
    QTest::newRow("first note") << true << false
                                << "The first note will be played after the tonic.";
    QTest::newRow("octave") << false << true << "You may sing the notes in a different octave.";
    QTest::newRow("neither") << false << false << QString();
}

// Asked after a question of the first step, which has the first note
// played and another octave allowed, the instruction is the level's own.
void TestVSigSinDrill::instructionFollowsTheLevel()
{
    QFETCH(bool, playFirstNote);
    QFETCH(bool, differentOctaveOk);
    QFETCH(QString, instruction);
    // This first question leaves a non-empty instruction in the drill. Without it the "neither"
    // row could not tell an instruction that was cleared from one that was never set.
    QCOMPARE(m_drill->generateQuestion(), QString());
    QVERIFY(!m_drill->extraInstruction.isEmpty());
    TVSigSinLevel *level = seeded(lastLevel);
    // The row changes the fixture's level in place, and other tests use the same object, so both
    // values are kept to be put back.
    const bool savedOctave = level->differentOctaveOk;
    const bool savedFirstNote = level->melodyRhythm.playFirstNote;
    level->melodyRhythm.playFirstNote = playFirstNote;
    level->differentOctaveOk = differentOctaveOk;
    m_drill->setCurrentLevel(lastLevel);
    QCOMPARE(m_drill->generateQuestion(), QString());
    level->melodyRhythm.playFirstNote = savedFirstNote;
    level->differentOctaveOk = savedOctave;
    QCOMPARE(m_drill->extraInstruction, instruction);
    QCOMPARE(m_drill->playFirstNote, playFirstNote);
}

void TestVSigSinDrill::marking_data()
{
    QTest::addColumn<QString>("sung");
    QTest::addColumn<bool>("differentOctaveOk");
    QTest::addColumn<QString>("assessment");
    // In each row correct and incorrect add up to expected, so a note that was not sung counts as
    // incorrect.
    QTest::addColumn<Ints>("counts");
    const QString incorrect = QStringLiteral("Incorrect.");
    // The melody is "L1 D F# A >C#": counts are expected, correct, incorrect.
    QTest::newRow("right") << "L1 D F# A >C#" << false << QString() << Ints{4, 4, 0};
    // G flat and F sharp are the same pitch, as are D flat and C sharp, so marking goes by the
    // sound and not by the spelling.
    QTest::newRow("spelled otherwise") << "L1 D G- A >D-" << false << QString() << Ints{4, 4, 0};
    QTest::newRow("an octave low, other octaves allowed")
        << "O4 L1 D F# A >C#" << true << QString() << Ints{4, 4, 0};
    QTest::newRow("an octave low, same octave asked")
        << "O4 L1 D F# A >C#" << false << incorrect << Ints{4, 0, 4};
    // B flat is one semitone above A. Allowing other octaves does not excuse it, as the distance
    // is not a whole number of octaves.
    QTest::newRow("a semitone off") << "L1 D F# B- >C#" << true << incorrect << Ints{4, 3, 1};
    QTest::newRow("a note missing") << "L1 D F# A" << false << incorrect << Ints{4, 3, 1};
}

void TestVSigSinDrill::marking()
{
    QFETCH(QString, sung);
    QFETCH(bool, differentOctaveOk);
    QFETCH(QString, assessment);
    QFETCH(Ints, counts);
    askMelody(*m_drill, QStringLiteral("L1 D F# A >C#"), differentOctaveOk);
    parseMusicString(m_drill->answerNotes, sung, true);
    QCOMPARE(m_drill->isAnswerCorrect(), assessment);
    // The score is read after isAnswerCorrect, the call that does the marking here.
    const TDrill::ComplexScore &score = m_drill->questionComplexScore;
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE((Ints{score.expected, score.correct, score.incorrect}), counts);
}

void TestVSigSinDrill::resultPage_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

// The first step shows the solfege syllables: under the question alone
// after a right answer, under both scores after a wrong one, with the sung
// notes below and the recorded singing to replay.
void TestVSigSinDrill::resultPage()
{
    QFETCH(bool, right);
    QCOMPARE(m_drill->generateQuestion(), QString());
    QVERIFY(m_drill->showSolfege);
    m_drill->answerNotes = m_drill->melodyNotes;
    // Raising only the last note by one is enough to make the whole answer wrong.
    if (!right)
        m_drill->answerNotes.last().setNoteNumber(m_drill->answerNotes.last().noteNum + 1, true);
    // The answer is assessed before the page is made, because what the page shows depends on
    // whether it was right.
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, right);
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    // A widget reports itself visible only once it is really shown, so this has to come before the
    // isVisible checks.
    page->show();
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Question"));
    QVERIFY(page->scoreTwoTop()->part(0)->solfege.labelsShown);
    QList<TMidiPlayNote> shown;
    page->scoreTwoTop()->part(0)->voiceMusicEvents(shown, 0);
    QCOMPARE(noteMidiNumbers(shown), noteMidiNumbers(m_drill->melodyNotes));
    QCOMPARE(page->scoreTwoBottom()->isVisible(), !right);
    if (!right) {
        QCOMPARE(page->scoreTwoBottomCaption()->text(), QStringLiteral("Your answer"));
        QVERIFY(page->scoreTwoBottom()->part(0)->solfege.labelsShown);
        // The list still holds the question's notes at this point, so the comparison passes only
        // if the call replaces them instead of adding to them.
        page->scoreTwoBottom()->part(0)->voiceMusicEvents(shown, 0);
        QCOMPARE(noteMidiNumbers(shown), noteMidiNumbers(m_drill->answerNotes));
    }
    QVERIFY(page->replaySingingButton()->isVisible());
    page->hide();
}

// The moc file is included at the end because the Q_OBJECT class is declared in this source file
// and not in a header.
KORVEL_TEST_MAIN(TestVSigSinDrill)
#include "tst_vsigsindrill.moc"
