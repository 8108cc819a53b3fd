/*
 * Tests the chord singing drill without its form: the questions it generates, the names it gives
 * chords, the marking of sung notes and the result page. The chord catalogue is loaded once from a
 * seed database, and a fresh level and drill are built ahead of each test function and data row.
 * Most checks fill the level, have the drill generate a question, write the sung notes straight
 * into the drill's fields and compare what assessment leaves there. The seeded test instead reads
 * stored levels and checks the musical rules on each question.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/registeredtopic.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordcontext.h"
#include "theory/interval.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosinlevel.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int classical = 212;
constexpr int jazz = TVChoSinDrill::jazzTopicNumber;
// Has to be large enough for each chord of a level to come up at least once, which seededQuestions
// demands when a level is done; a lower number can make it fail for levels with many chords.
constexpr int questionsPerLevel = 200;

// Catalogue chords and contexts.
constexpr int majorTriad = 17;
constexpr int dominantSeventh = 11;
constexpr int majorTonic = 1;

// A topic of the number for the drill to name its chords by, kept out of
// the registry.
class ChoSinTestTopic : public TRegisteredTopic
{
public:
    explicit ChoSinTestTopic(int topicNum) : TRegisteredTopic(topicNum, nullptr) {}

    TDrill *createDrill(QObject *parent) override { return new TVChoSinDrill(this, parent); }
    TTopicLevel *createLevel() override { return new TVChoSinLevel; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    TLevelEditor *createLevelEditor(QWidget *) override { return nullptr; }
};

QString levelTableOf(int topicNum)
{
    return topicNum == jazz ? QStringLiteral("V_JAZCHOSIN") : QStringLiteral("V_CHOSIN");
}

// Unpitched entries are skipped, so the result can be shorter than the input.
QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.pitch().midiNumber();
    }
    return numbers;
}

// The distances of the notes from their lowest one, in rising order.
QList<int> shape(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers = midiNumbers(notes);
    std::sort(numbers.begin(), numbers.end());
    // Runs from the top down so that the lowest number is subtracted from itself last: {60, 64,
    // 67} becomes {0, 4, 7}. Going upward, the first step would zero it and leave the others
    // unreduced. An empty list starts at -1, so the body and its first() call are skipped.
    for (int i = numbers.size() - 1; i >= 0; --i)
        numbers[i] -= numbers.first();
    return numbers;
}

QList<TMidiPlayNote> notesOf(const QList<int> &numbers)
{
    QList<TMidiPlayNote> notes;
    for (const int number : numbers)
        appendMidiNumberNote(notes, number, 1, 0, false);
    return notes;
}

int pitchClass(int midiNumber)
{
    // The remainder takes the sign of the dividend in C++, so 12 is added before the second one:
    // -1 gives -1, then 11, and stays 11; 67 gives 7, then 19, then 7.
    return ((midiNumber % 12) + 12) % 12;
}

} // namespace

class TestVChoSinDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void jazzTopicNamesChordsInJazzTerms();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();

private:
    // A question of the major triad, upward from C5.
    void askCMajorUp(TVChoSinDrill &drill);

    std::unique_ptr<SeedDatabase> m_seed;
    ChoSinTestTopic m_classicalTopic{classical};
    ChoSinTestTopic m_jazzTopic{jazz};
    // Owned here; the drill gets the bare pointer, so the level has to live as long as a drill
    // uses it.
    std::unique_ptr<TVChoSinLevel> m_level;
    std::unique_ptr<TVChoSinDrill> m_drill;
};

// A failed check here makes Qt Test skip the test functions, so none of them runs against an empty
// catalogue.
void TestVChoSinDrill::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoSinDrill::cleanupTestCase()
{
    // Released from user to used: the drill points at the level, so it goes first.
    m_drill.reset();
    m_level.reset();
    m_seed.reset();
}

void TestVChoSinDrill::init()
{
    m_level = std::make_unique<TVChoSinLevel>();
    m_drill = std::make_unique<TVChoSinDrill>(&m_classicalTopic, nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    // Seeds by the first letter of the test function's name, such as 109 for the m of marking, so
    // a run repeats its random choices and the rows of one function start from the same state.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

// Leaves the drill no real choice: one chord, one context and a fixed starting note, with
// chordDown at its default. Middle C is MIDI 60, and a major triad adds 4 and 7 semitones, hence
// 60, 64, 67.
void TestVChoSinDrill::askCMajorUp(TVChoSinDrill &drill)
{
    TChord *chord = m_level->chords.addChord(majorTriad);
    QVERIFY(chord);
    chord->addContext(TChordCatalogue::instance()->chordContexts.findContext(majorTonic));
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch::middleC();
    drill.setTopicLevel(m_level.get(), {});
    QCOMPARE(drill.generateQuestion(), QString());
    QCOMPARE(midiNumbers(drill.questionNotes), (QList<int>{60, 64, 67}));
}

void TestVChoSinDrill::seededQuestions_data()
{
    QTest::addColumn<int>("topicNum");
    for (const int topicNum : {classical, jazz})
        QTest::newRow(qPrintable(QString::number(topicNum))) << topicNum;
}

// Every seeded level of the topic, read in one batch, asks two hundred
// questions of its own chords and directions, placed in the range or on
// the context's degree of one of its keys; only the first note is given.
void TestVChoSinDrill::seededQuestions()
{
    QFETCH(int, topicNum);
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                               "LEVEL_SEQ_NUM")
                                    .arg(kDefaultSyllabus)
                                    .arg(topicNum)),
             qPrintable(result.fullText()));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();
    // Without this check a topic with no levels would pass untested, since the loops below would
    // not run.
    QVERIFY(!numbers.isEmpty());
    TTopicLevelBatch batch(m_seed->database());
    for (const int number : numbers)
        batch.addLevel(number, topicNum, levelTableOf(topicNum));
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));

    TVChoSinDrill drill(topicNum == jazz ? &m_jazzTopic : &m_classicalTopic, nullptr);
    const TPitchRange voice = drill.userVoiceRange();
    for (const int number : numbers) {
        TVChoSinLevel level;
        // The read call is passed no level number, so the level has to carry it beforehand.
        level.levelDefNum = number;
        level.topicNum = topicNum;
        QVERIFY2(level.read(result, batch, levelTableOf(topicNum), voice),
                 qPrintable(result.fullText()));
        drill.setTopicLevel(&level, {});
        // Reseeding by level number makes the random sequence of a level independent of how many
        // values the earlier levels drew, so a failure stays tied to its level and question.
        seedRandom(quint32(number));
        QSet<int> asked;
        QSet<bool> directions;
        for (int i = 0; i < questionsPerLevel; ++i) {
            const QString error = drill.generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const TChord *chord = drill.questionChord;
            QVERIFY(chord);
            // Built before the checks so that a failure names its question. Chord name and notes
            // go in through one arg call, which replaces both in a single pass, so a percent sign
            // in the name is not taken for a placeholder.
            const QString where = QStringLiteral("level %1 question %2: %3 %4")
                                      .arg(number)
                                      .arg(i)
                                      .arg(chord->name,
                                           notesToMusicString(drill.questionNotes, false));
            QVERIFY2(level.chords.findChord(chord->CHORD_NUM) == chord, qPrintable(where));
            asked.insert(chord->CHORD_NUM);
            directions.insert(drill.ascending);
            QVERIFY2(drill.ascending || level.chords.chordDown, qPrintable(where));

            QList<TMidiPlayNote> written;
            parseMusicString(written, chord->NOTES_MP, false);
            // Sorting and taking off the lowest note removes direction and transposition: 67, 64,
            // 60 and 60, 64, 67 both give 0, 4, 7. Direction therefore needs the separate loop
            // below.
            QCOMPARE(shape(drill.questionNotes), shape(written));
            const QList<int> sung = midiNumbers(drill.questionNotes);
            QCOMPARE(drill.questionNoteCount, sung.size());
            for (int n = 1; n < sung.size(); ++n)
                QVERIFY2(drill.ascending ? sung.at(n) > sung.at(n - 1)
                                         : sung.at(n) < sung.at(n - 1),
                         qPrintable(where));
            QCOMPARE(drill.startPitch.midiNumber(), sung.first());
            // The arpeggio the form plays the first note of.
            QCOMPARE(midiNumbers(drill.questionPlayNotes), sung);
            QCOMPARE(drill.playStyle, int(TVChoSinDrill::arpeggioStyle));
            QCOMPARE(drill.chordTitle,
                     chord->displayName(drill.terminology)
                         + (drill.ascending ? QStringLiteral(":  ASCENDING")
                                            : QStringLiteral(":  DESCENDING")));

            if (level.startKeys) {
                const TKey &key = drill.questionKey;
                QVERIFY2(level.keys.contains(key), qPrintable(where));
                QCOMPARE(int(key.keyTonality), drill.questionContext->TONALITY);
                QVERIFY(chord->contexts.contains(drill.questionContext));
                // The chord's root lands on the context's degree of the key.
                const int degreeRoot =
                    TPitch(key.tonicNoteName(), 5).midiNumber()
                    + intervalSemitones(key.intervalFromTonic(drill.questionContext->degree));
                // The lowest note stands for the root, since a descending question starts at the
                // top. Comparing pitch classes makes the octave 5 used for the tonic irrelevant:
                // the fifth degree of C major gives 60 + 7 = 67, and a lowest note of 55 agrees,
                // both being class 7.
                const int lowest = *std::min_element(sung.begin(), sung.end());
                QCOMPARE(pitchClass(lowest), pitchClass(degreeRoot));
            } else {
                for (const int note : sung)
                    QVERIFY2(note >= level.startNoteRange.range.bottom.midiNumber()
                                 && note <= level.startNoteRange.range.top.midiNumber(),
                             qPrintable(where));
            }
        }
        // Each asked chord was found in the level above, so equal counts mean that no chord was
        // left out. Likewise both directions must have occurred when chordDown is set, and upward
        // alone when it is not.
        QCOMPARE(asked.count(), level.chords.count());
        QCOMPARE(directions.count(), level.chords.chordDown ? 2 : 1);
    }
}

// Title, failure text and result caption of topic 216 use the jazz names.
void TestVChoSinDrill::jazzTopicNamesChordsInJazzTerms()
{
    TVChoSinDrill drill(&m_jazzTopic, nullptr);
    QCOMPARE(drill.terminology, int(TChord::JazzName));
    QCOMPARE(m_drill->terminology, int(TChord::ClassicalName));
    TChord *chord = m_level->chords.addChord(dominantSeventh);
    QVERIFY(chord);
    const QString jazzName = chord->displayName(TChord::JazzName);
    // If the two names were equal, the checks below would pass with either terminology.
    QVERIFY(jazzName != chord->displayName(TChord::ClassicalName));

    // In keys mode a chord without a selected context has none to use.
    m_level->startKeys = true;
    m_level->keys << TKey::cMajor();
    drill.setTopicLevel(m_level.get(), {});
    QCOMPARE(drill.generateQuestion(),
             QStringLiteral("TVChoSinDrill::generateQuestion: Unable to choose a chord context "
                            "for %1.")
                 .arg(jazzName));

    // The level is changed in place and not handed over again: the drill works through its
    // pointer, so the next question already uses range mode and succeeds, which an empty string
    // reports.
    m_level->startKeys = false;
    QCOMPARE(drill.generateQuestion(), QString());
    QCOMPARE(drill.chordTitle, jazzName + QStringLiteral(":  ASCENDING"));
    drill.sungNotes = drill.questionNotes;
    drill.assessAnswer();
    QVERIFY(drill.answerCorrect);
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(drill.createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer - ") + jazzName);
}

void TestVChoSinDrill::marking_data()
{
    // An empty text stands for a right answer. The two counts come from comparing sung notes with
    // the question position by position.
    QTest::addColumn<QList<int>>("sung");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    const QString incorrect = QStringLiteral("Incorrect.");
    const QString plain = QStringLiteral("Your answer");
    // The question: C major upward from C5 (60, 64, 67).
    QTest::newRow("right") << QList<int>{60, 64, 67} << QString() << plain << 3 << 0;
    QTest::newRow("an octave low throughout")
        << QList<int>{48, 52, 55} << incorrect
        << QStringLiteral("Your answer - 1 octave too low.") << 0 << 3;
    QTest::newRow("two octaves high")
        << QList<int>{84, 88, 91} << incorrect
        << QStringLiteral("Your answer - 2 octaves too high.") << 0 << 3;
    // 67 against 60 and 60 against 67 fail while the middle 64 matches, hence 1 correct and 2
    // incorrect.
    QTest::newRow("reverse order")
        << QList<int>{67, 64, 60} << incorrect
        << QStringLiteral("Your answer - the notes were in the wrong order.") << 1 << 2;
    QTest::newRow("reverse order an octave low")
        << QList<int>{55, 52, 48} << incorrect
        << QStringLiteral("Your answer - 1 octave too low.. You also sang the notes in the wrong "
                          "order.")
        << 0 << 3;
    // Just 52 is off, 12 below 64, and that alone brings the octave caption; the other two notes
    // still count.
    QTest::newRow("one note displaced by an octave")
        << QList<int>{60, 52, 67} << incorrect << QStringLiteral("Your answer - 1 octave too low.")
        << 2 << 1;
    QTest::newRow("a wrong note") << QList<int>{60, 63, 67} << incorrect << plain << 2 << 1;
    QTest::newRow("a note missing") << QList<int>{60, 64} << incorrect << plain << 2 << 1;
    // An extra note adds to the incorrect count without taking from the correct one, so the two
    // sum to 4 although 3 were expected.
    QTest::newRow("an extra note") << QList<int>{60, 64, 67, 72} << incorrect << plain << 3 << 1;
    QTest::newRow("nothing sung") << QList<int>() << incorrect << plain << 0 << 3;
}

void TestVChoSinDrill::marking()
{
    QFETCH(QList<int>, sung);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    askCMajorUp(*m_drill);
    m_drill->sungNotes = notesOf(sung);
    m_drill->sungNoteCount = sung.size();
    // The fault comes back as text, and assessAnswer then has to reach the same verdict:
    // answerCorrect holds exactly when that text is empty.
    QCOMPARE(m_drill->isAnswerCorrect(), text);
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, text.isEmpty());
    QCOMPARE(m_drill->answerCaption, caption);
    QCOMPARE(m_drill->questionComplexScore.expected, 3);
    QCOMPARE(m_drill->questionComplexScore.correct, correct);
    QCOMPARE(m_drill->questionComplexScore.incorrect, incorrect);
}

void TestVChoSinDrill::resultPage_data()
{
    QTest::addColumn<QList<int>>("sung");
    QTest::newRow("right") << QList<int>{60, 64, 67};
    QTest::newRow("reverse order") << QList<int>{67, 64, 60};
}

// The page shows the chord and, for a wrong answer only, the sung notes,
// and offers the replay of the recorded singing.
void TestVChoSinDrill::resultPage()
{
    QFETCH(QList<int>, sung);
    askCMajorUp(*m_drill);
    m_drill->sungNotes = notesOf(sung);
    m_drill->assessAnswer();
    const bool right = m_drill->answerCorrect;
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer - Major triad"));
    // The page is never shown, so isVisible would be false in both rows; isVisibleTo tells whether
    // the part would appear once the page does.
    QCOMPARE(page->scoreTwoBottom()->isVisibleTo(page), !right);
    if (!right)
        QCOMPARE(page->scoreTwoBottomCaption()->text(),
                 QStringLiteral("Your answer - the notes were in the wrong order."));
    QVERIFY(page->replaySingingButton()->isVisibleTo(page));
}

KORVEL_TEST_MAIN(TestVChoSinDrill)
#include "tst_vchosindrill.moc"
