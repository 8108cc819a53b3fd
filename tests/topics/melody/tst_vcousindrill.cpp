#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/notemidinumbers.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "topics/melody/vcousindrill.h"
#include "topics/melody/vcousinlevel.h"
#include "topics/melody/vcousintopic.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using N = TNoteNameClass;
using Ints = QList<int>;

constexpr int twoPart = TVCouSinTopic::topicNumber;
constexpr int questionsPerLevel = 200;
// The top line over three chords.
constexpr int firstLevel = 23101;
// Either line over five chords.
constexpr int eitherLineLevel = 23103;
// Of the questions that may ask either line, each line is asked at least
// this share.
constexpr int leastLinePercent = 35;

// Why the question breaks its level's rules; empty when it keeps to them.
QString broken(const TVCouSinDrill &drill, const TVCouSinLevel &level, const TPitchRange &range)
{
    if (!level.questionTypes[drill.singLine])
        return QStringLiteral("line %1").arg(drill.singLine);
    const int chords = level.chordCount;
    if (drill.progressionNotes.size() != 2 * chords || drill.expectedCount != chords
        || drill.expectedNotes.size() != chords)
        return QStringLiteral("%1 notes, %2 to sing")
            .arg(drill.progressionNotes.size())
            .arg(drill.expectedNotes.size());
    for (int chord = 0; chord < chords; ++chord) {
        const TMidiPlayNote &upper = drill.progressionNotes.at(2 * chord);
        const TMidiPlayNote &lower = drill.progressionNotes.at(2 * chord + 1);
        // The upper note sounds with the lower one, a quarter note.
        if (upper.duration != 0 || lower.duration != Music::QuarterNote)
            return QStringLiteral("chord %1's values").arg(chord + 1);
        const int low = lower.pitch().midiNumber();
        const int high = upper.pitch().midiNumber();
        if (low > high || low < range.bottom.midiNumber() || high > range.top.midiNumber())
            return QStringLiteral("chord %1: %2 %3").arg(chord + 1).arg(low).arg(high);
        const TMidiPlayNote &sung = drill.expectedNotes.at(chord);
        const int line = drill.singLine == TVCouSinLevel::TopLine ? high : low;
        if (sung.pitch().midiNumber() != line || sung.duration != Music::QuarterNote)
            return QStringLiteral("sung note %1").arg(chord + 1);
    }
    if (drill.clef != chooseClefForNotes(drill.progressionNotes, true, false, false, true))
        return QStringLiteral("clef %1").arg(drill.clef);
    const QString instruction = drill.singLine == TVCouSinLevel::TopLine
        ? QStringLiteral("Sing the TOP line of this progression.")
        : QStringLiteral("Sing the BOTTOM line of this progression.");
    if (drill.instruction != instruction)
        return drill.instruction;
    return QString();
}

} // namespace

// The questions of two-part singing on the seed's harmony data, seeded so
// that every progression is repeatable: every syllabus level asked many
// times, the lines it asks, the progression's length, a range in which no
// progression can be made, the marking and the result page.
class TestVCouSinDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestionsKeepToTheirLevel();
    void threeChordsOfAFiveChordProgression();
    void rangeWithoutAProgression();
    void marking_data();
    void marking();
    void resultPage_data();
    void resultPage();

private:
    TVCouSinLevel *seeded(int levelDefNum) const;

    std::unique_ptr<TopicFixture> m_fixture;
    TVCouSinDrill *m_drill = nullptr;
};

void TestVCouSinDrill::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(twoPart);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    m_drill = qobject_cast<TVCouSinDrill *>(m_fixture->drill.get());
    QVERIFY(m_drill);
}

void TestVCouSinDrill::cleanupTestCase()
{
    m_fixture.reset();
}

void TestVCouSinDrill::init()
{
    m_drill->setCurrentLevel(firstLevel);
    seedRandom(quint32(qHash(QByteArray(QTest::currentTestFunction()))));
}

TVCouSinLevel *TestVCouSinDrill::seeded(int levelDefNum) const
{
    return qobject_cast<TVCouSinLevel *>(m_fixture->seededLevel(levelDefNum));
}

// Each question is the asked line of the level's number of two-note
// chords, the two lowest voices in the singer's range; a level of either
// line asks each about half the time.
void TestVCouSinDrill::seededQuestionsKeepToTheirLevel()
{
    const TPitchRange voice = m_drill->userVoiceRange();
    QCOMPARE(m_fixture->seededLevels.size(), 6);
    for (const TLevel *row : m_fixture->seededLevels) {
        const TVCouSinLevel *level = seeded(row->levelDefNum);
        QVERIFY(level);
        QCOMPARE(level->startNoteRange.range.bottom, voice.bottom);
        m_drill->setCurrentLevel(row->levelDefNum);
        seedRandom(quint32(row->levelDefNum));
        int lines[TVCouSinLevel::LineCount] = {0, 0};
        for (int question = 0; question < questionsPerLevel; ++question) {
            const QString where = QStringLiteral("level %1, question %2: ")
                                      .arg(row->levelDefNum)
                                      .arg(question + 1);
            const QString failure = m_drill->generateQuestion();
            QVERIFY2(failure.isEmpty(), qPrintable(where + failure));
            const QString why = broken(*m_drill, *level, voice);
            QVERIFY2(why.isEmpty(), qPrintable(where + why));
            ++lines[m_drill->singLine];
        }
        for (int line = 0; line < TVCouSinLevel::LineCount; ++line) {
            if (!level->questionTypes[line])
                QCOMPARE(lines[line], 0);
            else if (level->questionTypes[1 - line])
                QVERIFY2(lines[line] * 100 >= leastLinePercent * questionsPerLevel,
                         qPrintable(QStringLiteral("level %1, line %2: %3 of %4")
                                        .arg(row->levelDefNum)
                                        .arg(line)
                                        .arg(lines[line])
                                        .arg(questionsPerLevel)));
        }
    }
}

// The generator writes two chords more than are sung.
void TestVCouSinDrill::threeChordsOfAFiveChordProgression()
{
    QCOMPARE(seeded(firstLevel)->chordCount, 3);
    QCOMPARE(m_drill->generateQuestion(), QString());
    QCOMPARE(m_drill->progressionNotes.size(), 6);
    QCOMPARE(m_drill->expectedCount, 3);
    QCOMPARE(m_drill->singLine, int(TVCouSinLevel::TopLine));
    QVERIFY(m_drill->answerText().contains(QLatin1Char('C')));
}

// A range of a major second leaves the two voices no progression: the
// question is refused and nothing is left to sing.
void TestVCouSinDrill::rangeWithoutAProgression()
{
    TVCouSinLevel level;
    level.chordCount = 3;
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = TPitch(N::nnC, 4);
    level.startNoteRange.range.top = TPitch(N::nnD, 4);
    TVCouSinDrill drill(&TVCouSinTopic::instance(), nullptr);
    drill.setTopicLevel(&level, {});
    QCOMPARE(drill.generateQuestion(), QStringLiteral("Unable to generate progression."));
    QCOMPARE(drill.expectedCount, 0);
    QVERIFY(drill.expectedNotes.isEmpty());
    QVERIFY(drill.progressionNotes.isEmpty());
}

void TestVCouSinDrill::marking_data()
{
    QTest::addColumn<int>("octaves");
    QTest::addColumn<Ints>("changes");
    QTest::addColumn<QString>("assessment");
    // Counts: expected, correct, incorrect.
    QTest::addColumn<Ints>("counts");
    const QString incorrect = QStringLiteral("Incorrect.");
    QTest::newRow("the line") << 0 << Ints{} << QString() << Ints{3, 3, 0};
    QTest::newRow("an octave lower") << -1 << Ints{} << incorrect << Ints{3, 0, 3};
    QTest::newRow("one note a semitone high") << 0 << Ints{1} << incorrect << Ints{3, 2, 1};
    QTest::newRow("a note more") << 0 << Ints{0, 0, 0, 0} << incorrect << Ints{3, 3, 1};
    QTest::newRow("a note fewer") << 0 << Ints{0, 0, -100} << incorrect << Ints{3, 2, 1};
}

// The changes add semitones to the sung notes in turn; a change of -100
// leaves the note out, and changes past the line add a copy of its last
// note.
void TestVCouSinDrill::marking()
{
    QFETCH(int, octaves);
    QFETCH(Ints, changes);
    QFETCH(QString, assessment);
    QFETCH(Ints, counts);
    QCOMPARE(m_drill->generateQuestion(), QString());
    QList<TMidiPlayNote> sung = m_drill->expectedNotes;
    transposeNotesBySemitones(sung, octaves * Music::SemitonesPerOctave);
    for (int i = 0; i < changes.size(); ++i) {
        if (i >= sung.size())
            sung.append(sung.last());
        else if (changes.at(i) == -100)
            sung.removeAt(i);
        else if (changes.at(i) != 0)
            sung[i].setNoteNumber(sung.at(i).noteNum + changes.at(i), true);
    }
    m_drill->sungNotes = sung;
    m_drill->sungCount = sung.size();
    QCOMPARE(m_drill->isAnswerCorrect(), assessment);
    const TDrill::ComplexScore &score = m_drill->questionComplexScore;
    QCOMPARE((Ints{score.expected, score.correct, score.incorrect}), counts);
}

void TestVCouSinDrill::resultPage_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

// One score of the progression and the line, and what was sung after a
// wrong answer; the progression, the line and the singing play.
void TestVCouSinDrill::resultPage()
{
    QFETCH(bool, right);
    m_drill->setCurrentLevel(eitherLineLevel);
    QCOMPARE(m_drill->generateQuestion(), QString());
    m_drill->sungNotes = m_drill->expectedNotes;
    if (!right)
        transposeNotesBySemitones(m_drill->sungNotes, -Music::SemitonesPerOctave);
    m_drill->sungCount = m_drill->sungNotes.size();
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, right);
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    page->show();
    QVERIFY(page->isOneScorePageCurrent());
    TNotation *score = page->scoreOne();
    QCOMPARE(score->partCount(), right ? 2 : 3);
    const QList<QList<TMidiPlayNote>> parts{m_drill->progressionNotes, m_drill->expectedNotes,
                                            m_drill->sungNotes};
    for (int i = 0; i < score->partCount(); ++i) {
        QList<TMidiPlayNote> shown;
        score->part(i)->voiceMusicEvents(shown, 0);
        Ints shownNumbers = noteMidiNumbers(shown);
        Ints partNumbers = noteMidiNumbers(parts.at(i));
        // A chord's notes come back from the bottom up.
        if (i == 0) {
            std::sort(shownNumbers.begin(), shownNumbers.end());
            std::sort(partNumbers.begin(), partNumbers.end());
        }
        QCOMPARE(shownNumbers, partNumbers);
        QCOMPARE(int(score->part(i)->clefType), int(m_drill->clef));
    }
    QVERIFY(page->replaySingingButton()->isVisible());
    QVERIFY(page->playQuestionButton()->isVisible());
    QVERIFY(page->playCorrectAnswerButton()->isVisible());
    QCOMPARE(page->playUserAnswerButton()->isVisible(), !right);
    page->hide();
}

KORVEL_TEST_MAIN(TestVCouSinDrill)
#include "tst_vcousindrill.moc"
