/*
 * Generates scale-singing questions in bulk and feeds made-up singing into the marking, with no
 * microphone involved. Two fixtures, opened once, supply the seeded levels of both topics, while
 * each test row also gets its own small level and drill over a wide range. Tests set the level's
 * scales, directions and start, then call generateQuestion, which returns an error text or an
 * empty string and leaves the question in the drill's fields. For marking, the sung notes and
 * their count are filled in before assessAnswer, and the result page is created after it. The
 * random generator is seeded, so the draws repeat between runs.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/notemidinumbers.h"
#include "support/screenshot.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/scalelist.h"
#include "theory/notename.h"
#include "topics/melody/vscasindrill.h"
#include "topics/melody/vscasinlevel.h"
#include "topics/melody/vscasintopic.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;
using Ints = QList<int>;

constexpr int classical = TVScaSinTopic::classicalTopicNumber;
constexpr int jazz = TVScaSinTopic::jazzTopicNumber;
// The number of draws has to be large enough to meet each pair of a level at least once. With 20
// equally likely pairs, 200 draws miss a given one about 35 times in a million.
constexpr int questionsPerLevel = 200;

constexpr int majorScale = 1;
constexpr int naturalMinor = 2;
constexpr int melodicMinor = TScale::MelodicMinorNumber;
constexpr int chromaticScale = 19;



// Joins a scale number and a direction into one key for sets and maps, so the major scale
// ascending gives "1 0". The same text serves as the failure message.
QString pairText(int scale, int direction)
{
    return QStringLiteral("%1 %2").arg(scale).arg(direction);
}

} // namespace

// The questions of scale singing: every syllabus level of both topics drawn
// from many times on a copy of the seed, the scale and direction pairs, a
// scale too long for the form's lights, the marking of the sung notes and
// the result page.
class TestVScaSinDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void pairsAreDrawnAlike_data();
    void pairsAreDrawnAlike();
    void scaleTooLongToSing_data();
    void scaleTooLongToSing();
    void scaleWithoutNotes();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();
    void chromaticResultPageReadsAsWritten();

private:
    // A C major question from C5, ascending.
    void askMajorOnMiddleC();

    std::unique_ptr<TopicFixture> m_classical;
    std::unique_ptr<TopicFixture> m_jazz;
    std::unique_ptr<TVScaSinLevel> m_level;
    std::unique_ptr<TVScaSinDrill> m_drill;
};

// The seeded levels are read here, before any test, because seededQuestions_data builds its rows
// from them.
void TestVScaSinDrill::initTestCase()
{
    m_classical = std::make_unique<TopicFixture>(classical);
    QVERIFY2(m_classical->isValid(), qPrintable(m_classical->errorText()));
    m_jazz = std::make_unique<TopicFixture>(jazz);
    QVERIFY2(m_jazz->isValid(), qPrintable(m_jazz->errorText()));
    TTaskResult result;
    QVERIFY2(m_classical->readSeededLevels(result), qPrintable(result.fullText()));
    QVERIFY2(m_jazz->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVScaSinDrill::cleanupTestCase()
{
    // The drill works with a pointer to m_level, which is still alive at this point, so the drill
    // can be released without its level having gone first.
    m_drill.reset();
    m_jazz.reset();
    m_classical.reset();
}

// Runs before each data row, so settings and questions do not carry over from the row before.
void TestVScaSinDrill::init()
{
    m_level = std::make_unique<TVScaSinLevel>();
    m_level->setTopic(&TVScaSinTopic::classical());
    // A custom range takes its limits from the two notes set below, C4 to C7, or MIDI 48 to 84.
    // That leaves room for an octave up or down from many starts, and no singer's voice range is
    // needed.
    m_level->startNoteRange.range.rangeType = TPitchRange::Custom;
    m_level->startNoteRange.range.bottom = TPitch(N::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(N::nnC, 7);
    m_drill = std::make_unique<TVScaSinDrill>(&TVScaSinTopic::classical(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    // The seed comes from the test function's name, so a failing draw can be repeated. The rows of
    // one function share a seed, while adding another test leaves these draws unchanged.
    seedRandom(quint32(qHash(QByteArray(QTest::currentTestFunction()))));
}

void TestVScaSinDrill::askMajorOnMiddleC()
{
    m_level->scales.scales.assignByNumbers({majorScale});
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch::middleC();
    // An empty return text means a question was made. Comparing it first keeps a failed question
    // from showing up as a puzzling difference in the notes.
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(noteMidiNumbers(m_drill->questionNotes), (Ints{60, 62, 64, 65, 67, 69, 71, 72}));
}

void TestVScaSinDrill::seededQuestions_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("levelDefNum");
    // Rows are named by level number, so a single level can be run again from the command line.
    for (const TopicFixture *fixture : {m_classical.get(), m_jazz.get()}) {
        for (const TLevel *level : fixture->seededLevels)
            QTest::newRow(qPrintable(QString::number(level->levelDefNum)))
                << fixture->topic->topicNum << level->levelDefNum;
    }
}

// Every syllabus level: each pair of the level's scales and directions is
// asked and no other, the scale is named with its direction, its notes lie
// in the singer's range, no question has more notes than the form has
// lights, and the singer hears the first note as a half note.
void TestVScaSinDrill::seededQuestions()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    TopicFixture &fixture = topicNum == jazz ? *m_jazz : *m_classical;
    fixture.drill->setCurrentLevel(levelDefNum);
    auto *drill = qobject_cast<TVScaSinDrill *>(fixture.drill.get());
    auto *level = qobject_cast<TVScaSinLevel *>(fixture.drill->currentTopicLevel());
    QVERIFY(drill && level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    QCOMPARE(level->check(), QString());
    // A vocal range takes its limits from the singer, which is why the notes below are compared
    // with the drill's own voice range and not with limits stored in the level.
    QCOMPARE(level->startNoteRange.range.rangeType, int(TPitchRange::Vocal));
    const TPitchRange voice = fixture.drill->userVoiceRange();
    // The allowed pairs are worked out from the level before any question is drawn. Each question
    // is looked up in this set, and the pairs seen are compared with it at the end.
    QSet<QString> pairs;
    for (const QPair<TScale *, int> &pair : level->scales.scaleDirections(true))
        pairs.insert(pairText(pair.first->SCALE_NUM, pair.second));
    // Replaces the seed set in init by one made from the level number, so each level's questions
    // are the same whether it runs alone or after others.
    seedRandom(quint32(levelDefNum));
    QSet<QString> asked;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        const TScale *scale = drill->scale;
        QVERIFY(scale);
        const QString pair = pairText(scale->SCALE_NUM, drill->direction);
        QVERIFY2(pairs.contains(pair), qPrintable(pair));
        asked.insert(pair);
        QCOMPARE(drill->questionText,
                 scale->displayName() + QStringLiteral(": ")
                     + TVScaSinDrill::directionText(drill->direction));

        const Ints notes = noteMidiNumbers(drill->questionNotes);
        QList<TMidiPlayNote> written;
        scale->noteList(written, drill->direction);
        // The question may start on any note that fits, so the two lists are compared by distance
        // from their first note. A major scale from 60 and one from 62 both give 0, 2, 4, 5, 7, 9,
        // 11, 12.
        QCOMPARE(semitonesFromFirst(notes), semitonesFromFirst(noteMidiNumbers(written)));
        QCOMPARE(drill->questionNoteCount, notes.count());
        QVERIFY(notes.count() <= TVScaSinDrill::maxSungNotes);
        // Thirteen notes going up and twelve coming back make 25, because the top note is sung
        // once. That is exactly the most the form can take, so the longest case is known to be
        // asked in full.
        if (scale->SCALE_NUM == chromaticScale
            && drill->direction == TLevelScale::AscendingDescending)
            QCOMPARE(notes.count(), 25);
        for (const int note : notes)
            QVERIFY2(note >= voice.bottom.midiNumber() && note <= voice.top.midiNumber(),
                     qPrintable(pair + QStringLiteral(": ") + QString::number(note)));
        // The note the singer hears has to be the first note to sing, or the whole answer would be
        // given from the wrong place.
        QCOMPARE(drill->startNote.pitch(), drill->questionNotes.first().pitch());
        QCOMPARE(drill->startNote.duration, 2);
    }
    // Equality of the sets adds the other half of the rule: besides nothing foreign being asked,
    // no allowed pair was left out.
    QCOMPARE(asked, pairs);
}

void TestVScaSinDrill::pairsAreDrawnAlike_data()
{
    QTest::addColumn<Ints>("scales");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    QTest::addColumn<QStringList>("pairs");
    // All three directions are switched on, yet two pairs are expected, 0 and 2. The melodic minor
    // is not asked descending on its own, and its share must not make one of the remaining pairs
    // more frequent.
    QTest::newRow("melodic minor, every direction")
        << Ints{melodicMinor} << true << true << true
        << QStringList{pairText(melodicMinor, 0), pairText(melodicMinor, 2)};
    QTest::newRow("two scales, two directions")
        << Ints{majorScale, naturalMinor} << true << true << false
        << QStringList{pairText(majorScale, 0), pairText(majorScale, 1),
                       pairText(naturalMinor, 0), pairText(naturalMinor, 1)};
}

// Each pair of a scale and a direction has the same chance.
void TestVScaSinDrill::pairsAreDrawnAlike()
{
    QFETCH(Ints, scales);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    QFETCH(QStringList, pairs);
    m_level->scales.scales.assignByNumbers(scales);
    m_level->scales.up = up;
    m_level->scales.down = down;
    m_level->scales.upDown = upDown;
    // Scaling by the number of pairs keeps the expected count at 1000 for each, so the same limits
    // serve both rows. One standard deviation is about 22 for two pairs and 27 for four, against
    // an allowed distance of 150.
    const int draws = 1000 * pairs.count();
    QMap<QString, int> counts;
    for (int i = 0; i < draws; ++i) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        ++counts[pairText(m_drill->scale->SCALE_NUM, m_drill->direction)];
    }
    // A QMap returns its keys sorted, so the pairs in the data rows have to be listed in ascending
    // text order. The comparison also shows that no unexpected pair was drawn.
    QCOMPARE(counts.keys(), pairs);
    // Each near its thousand: well within six standard deviations.
    for (const int count : counts)
        QVERIFY2(count > 850 && count < 1150, qPrintable(QString::number(count)));
}

void TestVScaSinDrill::scaleTooLongToSing_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("upDown");
    QTest::addColumn<QString>("error");
    const QString tooLong = QStringLiteral("This scale has too many notes to sing (at most 25).");
    QTest::newRow("up and down only") << false << true << tooLong;
    // With ascending allowed as well, the 14-note form remains after the 27-note one is ruled out,
    // so no error is expected.
    QTest::newRow("ascending too") << true << true << QString();
}

// A teacher's scale of fourteen stored notes is 27 notes up and down, more
// than the form's 25 lights: the level asks it only ascending, and a level
// with no shorter pair says why it asks nothing.
void TestVScaSinDrill::scaleTooLongToSing()
{
    QFETCH(bool, up);
    QFETCH(bool, upDown);
    QFETCH(QString, error);
    // The scale lives on the stack and the level's list keeps its address, so the list has to be
    // emptied before this function ends.
    TScale longScale;
    longScale.SCALE_NUM = 1000001;
    longScale.name = QStringLiteral("Chromatic and a half step");
    // The twelve semitones from C to B are followed by C and C sharp after the > mark, which makes
    // fourteen notes.
    longScale.NOTES_MP = QStringLiteral("CC#DD#EFF#GG#AA#B>CC#");
    m_level->scales.scales.append(&longScale);
    m_level->scales.up = up;
    m_level->scales.upDown = upDown;
    // The direction is drawn at random, so one question could come out ascending by luck. Twenty
    // in a row make it very unlikely that the long form is still among the choices.
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(m_drill->generateQuestion(), error);
        if (!error.isEmpty()) {
            // A refused question leaves no scale and no notes behind, so a caller cannot go on
            // with half a question.
            QVERIFY(!m_drill->scale);
            QCOMPARE(m_drill->questionNoteCount, 0);
            continue;
        }
        QCOMPARE(m_drill->direction, int(TLevelScale::Ascending));
        QCOMPARE(m_drill->questionNoteCount, 14);
    }
    // The level outlives this function until the next init, and the list would otherwise still
    // point at the local scale.
    m_level->scales.scales.clear();
}

// A school's scale whose notes are lost asks nothing, and says why.
void TestVScaSinDrill::scaleWithoutNotes()
{
    // The note text is left empty, which is the case under test. The message has to name the
    // scale, so that a teacher can tell which one of several is at fault.
    TScale empty;
    empty.SCALE_NUM = 1000001;
    empty.name = QStringLiteral("Lost");
    m_level->scales.scales.append(&empty);
    QCOMPARE(m_drill->generateQuestion(), QStringLiteral("The scale Lost has no notes to sing."));
    m_level->scales.scales.clear();
}

void TestVScaSinDrill::marking_data()
{
    QTest::addColumn<Ints>("sung");
    QTest::addColumn<QString>("expected");
    // The three numbers are the notes expected, the notes right and the notes wrong, in that
    // order.
    QTest::addColumn<Ints>("complex");
    const Ints major{60, 62, 64, 65, 67, 69, 71, 72};
    const QString wasMajor = QStringLiteral("The scale was Major.");
    QTest::newRow("right") << major << QString() << Ints{8, 8, 0};
    // Each note is twelve semitones down, so none counts as right and all eight are wrong,
    // although the tune is correct. The message then adds how far off the singing was.
    QTest::newRow("an octave low throughout")
        << Ints{48, 50, 52, 53, 55, 57, 59, 60} << wasMajor + QStringLiteral("  1 octave too low.")
        << Ints{8, 0, 8};
    // Notes that were not sung count as wrong: six right out of eight leaves two.
    QTest::newRow("two notes missing") << major.mid(0, 6) << wasMajor << Ints{8, 6, 2};
    QTest::newRow("one note wrong") << Ints{60, 62, 63, 65, 67, 69, 71, 72} << wasMajor
                                    << Ints{8, 7, 1};
    // All eight expected notes are right and the ninth adds one wrong, so right and wrong together
    // can exceed the number expected. The answer as a whole still fails.
    QTest::newRow("one note more") << major + Ints{74} << wasMajor << Ints{8, 8, 1};
}

// The sung notes are marked in order by pitch, however they are spelled.
void TestVScaSinDrill::marking()
{
    QFETCH(Ints, sung);
    QFETCH(QString, expected);
    QFETCH(Ints, complex);
    askMajorOnMiddleC();
    m_drill->sungNotes.clear();
    for (const int midi : sung) {
        TPitch pitch;
        // The pitch is made from the MIDI number alone, so its spelling need not be that of the
        // question. Marking has to go by the sounding note.
        pitch.setFromMidi(midi, false);
        TMidiPlayNote note;
        note.setPitch(pitch);
        m_drill->sungNotes << note;
    }
    // The drill keeps the count apart from the list, so both must agree before the answer is
    // assessed.
    m_drill->sungCount = m_drill->sungNotes.count();
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, expected);
    // The assessment text is empty exactly when the answer is right, which lets one data column
    // stand for both.
    QCOMPARE(m_drill->answerCorrect, expected.isEmpty());
    const TDrill::ComplexScore &score = m_drill->questionComplexScore;
    QCOMPARE((Ints{score.expected, score.correct, score.incorrect}), complex);
}

// The chromatic scale on a set E, up, shows on the result page with a
// sharp on each letter that needs one, no E sharp or F double sharp.
void TestVScaSinDrill::chromaticResultPageReadsAsWritten()
{
    m_level->scales.scales.assignByNumbers({chromaticScale});
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(N::nnE, 5);
    QCOMPARE(m_drill->generateQuestion(), QString());
    // The question's own notes serve as the singing, so the answer is right and the page has one
    // set of notes worth reading.
    m_drill->sungNotes = m_drill->questionNotes;
    m_drill->sungCount = m_drill->sungNotes.count();
    m_drill->assessAnswer();
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    page->resize(900, 500);
    page->show();
    QList<TMidiPlayNote> shown;
    // The names are read back from the score on the page and not from the question, so any
    // respelling done for the display is included.
    page->scoreTwoTop()->part(0)->voiceMusicEvents(shown, 0);
    QStringList names;
    for (const TMidiPlayNote &note : qAsConst(shown)) {
        // Events without a pitch, such as rests, have no name to compare and are passed over.
        if (note.isPitched())
            names << noteNameText(note.noteName, false);
    }
    const QString up = QStringLiteral("E F F# G G# A A# B C C# D D# E");
    const QString down = QStringLiteral("E Eb D Db C B Bb A Ab G Gb F E");
    // The whole line of thirteen names must equal one of the two texts, the rising one written
    // with sharps or the falling one with flats. A mixture of the two fails.
    QVERIFY2(names.join(QLatin1Char(' ')) == up || names.join(QLatin1Char(' ')) == down,
             qPrintable(names.join(QLatin1Char(' '))));
    // The picture is taken while the page is still shown at the size set above, before it is
    // hidden.
    QVERIFY(saveScreenshot(page, QStringLiteral("scale-singing-chromatic-result")));
    page->hide();
}

void TestVScaSinDrill::resultPage_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

// The scale above; what was sung below under the question's key signature,
// even a scale sung in another key; the recorded singing can be replayed.
void TestVScaSinDrill::resultPage()
{
    QFETCH(bool, right);
    m_level->scales.scales.assignByNumbers({majorScale});
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(N::nnD, 5);
    QCOMPARE(m_drill->generateQuestion(), QString());
    const TKeySignature key = m_drill->questionKey.keySignature;
    // A major scale on D has two sharps. The number is checked here because the page for a wrong
    // answer is later held to the same key.
    QCOMPARE(key.getAccidentals(), 2);
    m_drill->sungNotes = m_drill->questionNotes;
    // The third note of D major is F sharp, and it is replaced by F natural in the sung notes
    // alone. The question stays as asked, and the wrong note would not belong to its key.
    if (!right)
        m_drill->sungNotes[2].setPitch(TPitch(N::nnF, 5));
    m_drill->sungCount = m_drill->sungNotes.count();
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, right);

    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    page->show();
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct answer - Major"));
    // The lower score shows the singer's answer, which adds nothing when it was right, so it
    // appears for a wrong one only.
    QCOMPARE(page->scoreTwoBottom()->isVisible(), !right);
    QVERIFY(page->replaySingingButton()->isVisible());
    if (!right) {
        QCOMPARE(page->scoreTwoBottomCaption()->text(), QStringLiteral("Your answer"));
        QCOMPARE(page->scoreTwoBottom()->part(0)->keySignature().getAccidentals(), 2);
        QList<TMidiPlayNote> shown;
        page->scoreTwoBottom()->part(0)->voiceMusicEvents(shown, 0);
        // The comparison goes by MIDI number, so the F natural must still sound as sung even
        // though it is written under two sharps.
        QCOMPARE(noteMidiNumbers(shown), noteMidiNumbers(m_drill->sungNotes));
    }
    page->hide();
}

KORVEL_TEST_MAIN(TestVScaSinDrill)
#include "tst_vscasindrill.moc"
