/*
 * Asks questions of the pitch-imitation drill and checks the note drawn, the marking of an answer
 * and the result page. init() gives each run a fresh fixture, a voice range and a fixed random
 * seed. A question leaves its note, spelling and window in the drill; a test then sets answerNote,
 * calls assessAnswer and reads the marking, and createResultWidget shows the question and the
 * answer from that same state. The steps must come in this order, since each works on what the one
 * before left in the drill.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/voiceuser.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "topics/pitch/vpitimidrill.h"
#include "topics/pitch/vpitimilevel.h"
#include "topics/pitch/vpitimitopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

// The draws must reach each allowed note at least once, and the widest window in noteWindow_data
// has 34 of them, 48 to 81.
constexpr int questionsPerLevel = 200;
// The voice the seeded questions are sung in: a tenor's C4 to A5 of the
// program's octaves, wide enough for every pitch class twice.
constexpr int tenorLow = 48;
constexpr int tenorHigh = 69;
// Also the divisor that turns a MIDI number into its pitch class, counted from C: 63 % 12 = 3,
// which is E flat or D sharp.
constexpr int octave = Music::SemitonesPerOctave;

// Twelve flags in order from C, as the level keeps them: {0, 4} sets the flags of C and E. The
// order of the list and repeated numbers make no difference, and a number outside 0 to 11 sets
// nothing.
QList<bool> flagsOf(std::initializer_list<int> pitchClasses)
{
    QList<bool> flags;
    for (int pitchClass = 0; pitchClass < octave; ++pitchClass)
        flags << (std::find(pitchClasses.begin(), pitchClasses.end(), pitchClass)
                  != pitchClasses.end());
    return flags;
}

// Reads voice 0 of the first part. An event without a pitch is entered as 0 and not skipped, so it
// still shows in a comparison. A score without parts gives an empty list.
QList<int> midiNumbersOf(const TNotation *score)
{
    QList<int> numbers;
    if (score->partCount() == 0)
        return numbers;
    QList<TMidiPlayNote> notes;
    score->part(0)->voiceMusicEvents(notes, 0);
    for (const TMidiPlayNote &note : notes)
        numbers << (note.isPitched() ? note.noteNum : 0);
    return numbers;
}

} // namespace

// Pitch imitation's questions and marking: every seeded level asks notes
// of its pitch classes in the window of the student's voice range, the
// window's edges, the marking of a sung note and the two staves of the
// result page.
class TestVPitImiDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void seededQuestions();
    void noteWindow_data();
    void noteWindow();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();

private:
    // A question of MIDI number midi spelled so, asked of a level that
    // allows its pitch class in a voice range around it.
    void ask(int midi, TNoteName name, bool octaves);

    // Declared before the fixture, so it is destroyed after it.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    // Both point to objects of m_fixture and are set again by init() whenever the fixture is
    // replaced.
    TVPitImiDrill *m_drill = nullptr;
    TVPitImiLevel *m_level = nullptr;
};

void TestVPitImiDrill::initTestCase()
{
    // A failure in initTestCase keeps Qt Test from running any of the test functions.
    QVERIFY(m_home.isValid());
}

// Runs before each test function and each row, so what one row sets on the level or the user does
// not reach the next.
void TestVPitImiDrill::init()
{
    m_fixture = std::make_unique<TopicFixture>(TVPitImiTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_drill = qobject_cast<TVPitImiDrill *>(m_fixture->drill.get());
    m_level = qobject_cast<TVPitImiLevel *>(m_fixture->level.get());
    QVERIFY(m_drill && m_level);
    m_drill->setUser(userWithVoiceRange(tenorLow, tenorHigh));
    // The seed is the code of the first letter of the test's name, 'm' = 109 for marking, so a
    // test draws the same questions in each run.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

void TestVPitImiDrill::ask(int midi, TNoteName name, bool octaves)
{
    // Takes the place of the range set in init(). With a range of one note and only its pitch
    // class allowed, that note is all that can be drawn: for 63 the window is 63 to 63 and the
    // only class is 3.
    m_drill->setUser(userWithVoiceRange(midi, midi));
    m_level->notes.pitchClasses.fill(false);
    m_level->notes.pitchClasses[midi % octave] = true;
    // Otherwise the window would be widened by an octave each way, and 51 or 75 could be drawn in
    // place of 63.
    m_level->vocalRange = true;
    m_level->octaves = octaves;
    // Generated until the spelling is the one asked for.
    for (int tries = 0; tries < 100 && m_drill->noteName != name; ++tries)
        QCOMPARE(m_drill->generateQuestion(), QString());
    // The tries stop at a hundred. If the spelling has not come up by then, the comparison of the
    // names fails.
    QCOMPARE(m_drill->midiNote, midi);
    QCOMPARE(m_drill->noteName, name);
}

// Every seeded level of the default syllabus, read in one batch with the
// logged-in student's voice range, asks notes of its pitch classes within
// the window: the voice range, an octave wider each way unless the level
// keeps to it, never outside E3 to A6.
void TestVPitImiDrill::seededQuestions()
{
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    QCOMPARE(m_fixture->seededLevels.count(), 7);
    // Expected for the levels that set no instrument of their own, that is, where the value is not
    // above 0.
    const int syllabusInstrument = m_drill->options.questionInstrument();
    for (TTopicLevel *topicLevel : m_drill->topicLevels) {
        auto *level = qobject_cast<TVPitImiLevel *>(topicLevel);
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        m_drill->setCurrentLevel(level->levelDefNum);
        const int widen = level->vocalRange ? 0 : octave;
        // The voice is 48 to 69. Widened it becomes 36 to 81, and the low end is cut to 40, the E3
        // limit, giving 40 to 81. A level that keeps to the voice has 48 to 69.
        const int low = qMax(tenorLow - widen, int(TVPitImiDrill::lowestNote));
        const int high = qMin(tenorHigh + widen, int(TVPitImiDrill::highestNote));
        // Seeded anew for each level, so its questions do not depend on how many were drawn for
        // the levels before it.
        seedRandom(quint32(level->levelDefNum));
        QSet<int> pitchClasses;
        for (int i = 0; i < questionsPerLevel; ++i) {
            QVERIFY2(m_drill->newQuestion(result), qPrintable(result.fullText()));
            const int note = m_drill->midiNote;
            // Names the level, the draw and the note in a failure message, as a loop of this
            // length would otherwise not tell which draw failed.
            const QString where =
                QStringLiteral("level %1 question %2: %3").arg(level->levelDefNum).arg(i).arg(note);
            QVERIFY2(note >= low && note <= high, qPrintable(where));
            QVERIFY2(level->notes.pitchClasses.at(note % octave), qPrintable(where));
            pitchClasses.insert(note % octave);
            QCOMPARE(m_drill->lowNote, low);
            QCOMPARE(m_drill->highNote, high);
            QCOMPARE(m_drill->questionNotes.size(), 1);
            const TMidiPlayNote &asked = m_drill->questionNotes.first();
            QCOMPARE(asked.noteNum, note);
            QCOMPARE(asked.noteName, m_drill->noteName);
            QCOMPARE(asked.duration, 1);
            // The clefs meet at 60: note 59 is shown in the bass clef, 60 in the treble clef.
            QCOMPARE(m_drill->bassClef,
                     int(note < 60 ? TClefTypeClass::ctBass : TClefTypeClass::ctTreble));
            QCOMPARE(m_drill->noteText, QStringLiteral("The name of the note is %1.")
                                            .arg(noteNameDisplayText(m_drill->noteName)));
            QCOMPARE(m_drill->instrument,
                     level->instrument > 0 ? level->instrument : syllabusInstrument);
        }
        // Two hundred draws reach every allowed pitch class.
        QCOMPARE(pitchClasses.size(), level->notes.count());
    }
}

void TestVPitImiDrill::noteWindow_data()
{
    QTest::addColumn<int>("voiceLow");
    QTest::addColumn<int>("voiceHigh");
    QTest::addColumn<bool>("vocalRange");
    QTest::addColumn<QList<bool>>("pitchClasses");
    QTest::addColumn<int>("windowLow");
    QTest::addColumn<int>("windowHigh");
    QTest::addColumn<QList<int>>("notes");

    // The first row allows all twelve pitch classes, so each semitone from 48 to 81 must turn up.
    QList<int> every;
    for (int note = 48; note <= 81; ++note)
        every << note;
    // 60 - 12 = 48 is kept, while 81 + 12 = 93 is cut back to 81.
    QTest::newRow("widened by an octave, cut at A6")
        << 60 << 81 << false << flagsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) << 48 << 81
        << every;
    // The C below 48 is 36 and the one above 60 is 72, both outside 43 to 64.
    QTest::newRow("the voice alone, C only") << 43 << 64 << true << flagsOf({0}) << 43 << 64
                                             << QList<int>{48, 60};
    // The low end rises from 30 to 40, and 40 % 12 = 4 is the only E up to 44.
    QTest::newRow("cut at E3") << 30 << 44 << true << flagsOf({4}) << 40 << 44 << QList<int>{40};
    // 58 % 12 = 10. The neighbours an octave away, 46 and 70, both fall just outside 48 to 69.
    QTest::newRow("B flat only") << 48 << 69 << true << flagsOf({10}) << 48 << 69
                                 << QList<int>{58};
}

void TestVPitImiDrill::noteWindow()
{
    QFETCH(int, voiceLow);
    QFETCH(int, voiceHigh);
    QFETCH(bool, vocalRange);
    QFETCH(QList<bool>, pitchClasses);
    QFETCH(int, windowLow);
    QFETCH(int, windowHigh);
    QFETCH(QList<int>, notes);

    m_drill->setUser(userWithVoiceRange(voiceLow, voiceHigh));
    for (int pitchClass = 0; pitchClass < octave; ++pitchClass)
        m_level->notes.pitchClasses[pitchClass] = pitchClasses.at(pitchClass);
    m_level->vocalRange = vocalRange;
    QSet<int> asked;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        asked.insert(m_drill->midiNote);
    }
    QCOMPARE(m_drill->lowNote, windowLow);
    QCOMPARE(m_drill->highNote, windowHigh);
    // Equal sets prove two things at once: no note outside the expected ones was asked, and none
    // of them was left out.
    QCOMPARE(asked, QSet<int>(notes.cbegin(), notes.cend()));
}

// An empty marking stands for a correct answer. With octaves allowed, a wrong note gets the same
// text whether it is higher or lower.
void TestVPitImiDrill::marking_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("octaves");
    QTest::addColumn<QString>("marking");

    const QString differs = QStringLiteral("a different pitch to the given one");
    QTest::newRow("the note") << 60 << 60 << false << QString();
    QTest::newRow("an octave up") << 60 << 72 << false
                                  << "correct note, but in the wrong octave";
    QTest::newRow("an octave up, octaves allowed") << 60 << 72 << true << QString();
    // 60 - 36 = 24, two whole octaves, so the distance does not matter as long as the pitch class
    // is the same.
    QTest::newRow("two octaves down, octaves allowed") << 60 << 36 << true << QString();
    QTest::newRow("higher") << 60 << 62 << false << "higher than the given note";
    QTest::newRow("lower") << 60 << 58 << false << "lower than the given note";
    QTest::newRow("higher, octaves allowed") << 60 << 62 << true << differs;
    QTest::newRow("lower, octaves allowed") << 60 << 58 << true << differs;
    // 0 stands for no answer and has to be caught before the notes are compared. As a number it
    // has the pitch class of C, like the question 60, so with octaves allowed it would otherwise
    // pass as correct.
    QTest::newRow("nothing sung") << 60 << 0 << false << "Answer not selected.";
    QTest::newRow("nothing sung, octaves allowed") << 60 << 0 << true << "Answer not selected.";
}

void TestVPitImiDrill::marking()
{
    QFETCH(int, question);
    QFETCH(int, answer);
    QFETCH(bool, octaves);
    QFETCH(QString, marking);

    ask(question, N::nnC, octaves);
    // The sung note is entered directly as a MIDI number, so the marking is tested without any
    // recording.
    m_drill->answerNote = answer;
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, marking);
    QCOMPARE(m_drill->answerCorrect, marking.isEmpty());
}

void TestVPitImiDrill::resultPage_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<TNoteName>("spelling");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questionClef");
    QTest::addColumn<int>("answerClef");
    QTest::addColumn<TNoteName>("shownAnswer");

    const int bass = TClefTypeClass::ctBass;
    const int treble = TClefTypeClass::ctTreble;
    QTest::newRow("B4 sung low") << 59 << TNoteName(N::nnB) << 55 << bass << bass
                                 << TNoteName(N::nnG);
    // Question and answer lie on either side of 60, so the two staves need different clefs: 59 the
    // bass, 64 the treble.
    QTest::newRow("B4 sung on E5") << 59 << TNoteName(N::nnB) << 64 << bass << treble
                                   << TNoteName(N::nnE);
    // The same answer, 61, is spelled two ways in these rows: D flat after a question in E flat, C
    // sharp after one in D sharp.
    QTest::newRow("E flat, a flat answer") << 63 << TNoteName(N::nnEfl) << 61 << treble
                                           << treble << TNoteName(N::nnDfl);
    QTest::newRow("D sharp, a sharp answer") << 63 << TNoteName(N::nnDsh) << 61 << treble
                                             << treble << TNoteName(N::nnCsh);
    // A right answer has no second staff, so the clef -1 and the empty name are placeholders that
    // the test does not compare.
    QTest::newRow("right") << 60 << TNoteName(N::nnC) << 60 << treble << -1 << TNoteName(N::nnNone);
}

// The question on the upper staff in its clef; a wrong answer below in
// the clef of its own note, spelled with the question's accidental; the
// replay of the recorded singing offered.
void TestVPitImiDrill::resultPage()
{
    QFETCH(int, question);
    QFETCH(TNoteName, spelling);
    QFETCH(int, answer);
    QFETCH(int, questionClef);
    QFETCH(int, answerClef);
    QFETCH(TNoteName, shownAnswer);

    // Octaves are not allowed, so any number other than the question's is a wrong answer, which is
    // how the test decides what to expect below.
    ask(question, spelling, false);
    m_drill->answerNote = answer;
    m_drill->assessAnswer();
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    TNotation *top = page->scoreTwoTop();
    QCOMPARE(top->justified, TNotationJustification::SingleMiddle);
    QCOMPARE(int(top->part(0)->clefType), questionClef);
    QCOMPARE(midiNumbersOf(top), QList<int>{question});
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Question"));
    const bool wrong = answer != question;
    // The page is never shown here, so isVisible would be false for all its parts. isVisibleTo
    // tells whether the staff would appear once the page does.
    QCOMPARE(page->scoreTwoBottom()->isVisibleTo(page), wrong);
    if (wrong) {
        TNotation *bottom = page->scoreTwoBottom();
        QCOMPARE(int(bottom->part(0)->clefType), answerClef);
        QList<TMidiPlayNote> shown;
        // Read as events and not through midiNumbersOf, because the spelling is checked along with
        // the number.
        bottom->part(0)->voiceMusicEvents(shown, 0);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().noteNum, answer);
        QCOMPARE(shown.first().noteName, shownAnswer);
        QCOMPARE(page->scoreTwoBottomCaption()->text(),
                 QStringLiteral("Your answer - %1").arg(m_drill->assessmentText));
    }
    // Stands outside the branch above, so the replay must be offered after a right answer too.
    QVERIFY(page->replaySingingButton()->isVisibleTo(page));
}

KORVEL_TEST_MAIN(TestVPitImiDrill)
#include "tst_vpitimidrill.moc"
