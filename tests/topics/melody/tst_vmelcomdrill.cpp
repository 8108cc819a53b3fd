#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/midifile/smfevent.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vmelcomlevel.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 247;
constexpr int questionsPerLevel = 200;
constexpr int notesTrack = 1;
constexpr int clickTrack = 10;
constexpr int countInTrack = 11;
const QString tooManyAttempts = QStringLiteral("Too many melody attempts");

int noteOnCount(const TSMF &smf, int track)
{
    int count = 0;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        count += event.type == TSMFEvent::evNoteOn && event.track == track && event.secondData() > 0;
    }
    return count;
}

// The indexes of the notes whose pitch differs, with the bar each lies in.
QList<std::pair<int, int>> alteredNotes(const QList<TMidiPlayNote> &first,
                                        const QList<TMidiPlayNote> &second, int barTicks)
{
    QList<std::pair<int, int>> altered;
    double start = 0;
    for (int i = 0; i < first.size() && i < second.size(); ++i) {
        if (first.at(i).isPitched() && first.at(i).pitch().midiNumber() != second.at(i).pitch().midiNumber())
            altered.append({i, int(start / barTicks)});
        start += first.at(i).exactTicks();
    }
    return altered;
}

int fourFourBar()
{
    return TTimeSigData::timeSigItem(TTimeSigClass::ts44).barTicks;
}

// The events of voice 0 of the part in order, across its measures.
QList<TNotationEvent *> events(const TNotationPart &part)
{
    QList<TNotationEvent *> all;
    for (int m = 0; m < part.measureCount(); ++m) {
        const TNotationVoice *voice = part.measureAt(m)->voiceAt(0);
        for (int e = 0; voice && e < voice->eventCount(); ++e)
            all << voice->event(e);
    }
    return all;
}

QSet<int> levelKeySignatures(const TLevelKeySignatures &keys)
{
    QSet<int> counts;
    for (int n = 0; n <= TLevelKeySignatures::maxAccidentals; ++n) {
        if (keys.sharps[size_t(n)])
            counts << n;
        if (keys.flats[size_t(n)])
            counts << -n;
    }
    return counts;
}

} // namespace

// The questions of melody comparison over the default syllabus and over
// levels made for the case: the melodies keep to the level, a different
// second melody alters exactly the level's number of pitches, one per bar,
// a same one repeats the first, and each question type is marked.
class TestVMelComDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seededLevelsAskTheirQuestions();
    void sameOrDifferentAsksSameAboutHalfTheTime();
    void noAlterationsStillAltersOne();
    void melodiesOpeningOnARestStayOnTheStaff();
    void unisonChangesCannotBeMade_data();
    void unisonChangesCannotBeMade();
    void highlightMarking_data();
    void highlightMarking();
    void sameOrDifferentMarking_data();
    void sameOrDifferentMarking();
    void notateMarking();
    void resultPageParts_data();
    void resultPageParts();

private:
    // A drill on one new level of the question type, the alterations, the
    // bars of 4/4 in C major and the largest change.
    std::unique_ptr<TVMelComDrill> drillFor(int questionType, int alterations, int bars,
                                            int maxInterval = 7);
    // Generates until the question differs as asked.
    bool generateDiffering(TVMelComDrill &drill, bool differ);

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVMelComDrill::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables), QString());
}

void TestVMelComDrill::cleanupTestCase()
{
    m_seed.reset();
}

std::unique_ptr<TVMelComDrill> TestVMelComDrill::drillFor(int questionType, int alterations,
                                                          int bars, int maxInterval)
{
    auto drill = std::make_unique<TVMelComDrill>(nullptr, nullptr);
    auto *level = new TVMelComLevel;
    level->questionTypes[questionType] = true;
    level->numAlterations = alterations;
    level->maxInterval = maxInterval;
    TLevelMelodyRhythm &part = level->melodyRhythm;
    part.numberOfBars = bars;
    part.simpleRhythmLevel = 2;
    TLevelMelodyTonality item;
    item.scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
    item.noteSets = {7};
    item.intervalMax = 7;
    part.melody.items << item;
    drill->topicLevels.append(level);
    drill->currentLevel = 0;
    return drill;
}

bool TestVMelComDrill::generateDiffering(TVMelComDrill &drill, bool differ)
{
    for (int i = 0; i < questionsPerLevel; ++i) {
        if (!drill.generateQuestion().isEmpty())
            return false;
        if (drill.melodiesDiffer == differ)
            return true;
    }
    return false;
}

// The default syllabus's levels: each question keeps to
// its level's question types, time signatures, bars and key signatures; a
// different second melody alters the level's number of pitches, each in a
// bar of its own and by no more than the level allows, a same one repeats
// the first; both files carry the count-in and the clicks at the tempo of
// the metre.
void TestVMelComDrill::seededLevelsAskTheirQuestions()
{
    // The levels as a practice reads them, in one batch.
    const std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(topicNumber, 0);
    QVERIFY(fixture);
    auto &drill = *qobject_cast<TVMelComDrill *>(fixture->drill.get());
    QCOMPARE(drill.topicLevels.size(), 7);
    for (int index = 0; index < drill.topicLevels.size(); ++index) {
        drill.currentLevel = index;
        auto *level = qobject_cast<TVMelComLevel *>(drill.topicLevels.at(index));
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        const TLevelMelodyRhythm &part = level->melodyRhythm;
        const QSet<int> keySignatures = levelKeySignatures(part.keySignatures);
        seedRandom(quint32(level->levelDefNum));
        QSet<int> typesAsked;
        for (int i = 0; i < questionsPerLevel; ++i) {
            const QString where =
                QStringLiteral("level %1 question %2: ").arg(level->levelDefNum).arg(i);
            const QString error = drill.generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(where + error));
            QVERIFY(level->questionTypes[drill.questionType]);
            typesAsked << drill.questionType;
            const TTimeSigClass::Type timeSig = drill.melody.timeSig;
            const int flag = int(std::find(TLevelMelodyRhythm::timeSigCodes.begin(),
                                           TLevelMelodyRhythm::timeSigCodes.end(), timeSig)
                                 - TLevelMelodyRhythm::timeSigCodes.begin());
            QVERIFY2(flag < TLevelMelodyRhythm::timeSigCount && part.timeSigs[size_t(flag)],
                     qPrintable(where));
            const TTimeSigItem &metre = TTimeSigData::timeSigItem(timeSig);
            QCOMPARE(drill.melody.bars.size(), part.numberOfBars);
            QCOMPARE(drill.firstPart.measureCount(), part.numberOfBars);
            QVERIFY(keySignatures.contains(drill.firstPart.keySignature().signedAccidentals()));
            QCOMPARE(drill.alteredPart.keySignature(), drill.firstPart.keySignature());
            QCOMPARE(drill.tempo, metre.compound ? part.compoundTempo : part.simpleTempo);

            const QList<std::pair<int, int>> altered =
                alteredNotes(drill.notes, drill.alteredNotes, metre.barTicks);
            QCOMPARE(drill.alteredNotes.size(), drill.notes.size());
            if (drill.melodiesDiffer) {
                QCOMPARE(altered.size(), level->alterationsForDifferent());
                QSet<int> bars;
                for (const auto &[note, bar] : altered) {
                    bars << bar;
                    const int moved = qAbs(drill.notes.at(note).pitch().midiNumber()
                                           - drill.alteredNotes.at(note).pitch().midiNumber());
                    QVERIFY2(moved >= 1 && moved <= level->maxInterval, qPrintable(where));
                }
                QCOMPARE(bars.size(), altered.size());
                QVERIFY(drill.firstSmf.toMusicString() != drill.alteredSmf.toMusicString());
            } else {
                QCOMPARE(drill.questionType, int(TVMelComLevel::SameOrDifferent));
                QVERIFY(altered.isEmpty());
                QCOMPARE(drill.alteredSmf.toMusicString(), drill.firstSmf.toMusicString());
            }
            for (const TSMF *smf : {&drill.firstSmf, &drill.alteredSmf}) {
                QCOMPARE(smf->tempo(), drill.tempo);
                QVERIFY(noteOnCount(*smf, countInTrack) > 0);
                QVERIFY(noteOnCount(*smf, clickTrack) > 0);
                QVERIFY(noteOnCount(*smf, notesTrack) > 0);
            }
        }
        QCOMPARE(typesAsked.size(),
                 countSetFlags(level->questionTypes, TVMelComLevel::QuestionTypeCount));
    }
}

// A level offering only same-or-different asks "same" about half of the
// time, the second melody then a copy of the first.
void TestVMelComDrill::sameOrDifferentAsksSameAboutHalfTheTime()
{
    auto drill = drillFor(TVMelComLevel::SameOrDifferent, 1, 2);
    seedRandom(31);
    int same = 0;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        same += drill->melodiesDiffer ? 0 : 1;
    }
    QVERIFY2(same > questionsPerLevel * 3 / 10 && same < questionsPerLevel * 7 / 10,
             qPrintable(QString::number(same)));
}

// A stored 0 passes the check of the level, which keeps it; a question
// drawn as different still alters one pitch, so that "Different" is the
// right answer to two melodies that sound different.
void TestVMelComDrill::noAlterationsStillAltersOne()
{
    auto drill = drillFor(TVMelComLevel::SameOrDifferent, 0, 2);
    auto *level = drill->melComLevel();
    QCOMPARE(level->check(), QString());
    seedRandom(13);
    int different = 0;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        if (!drill->melodiesDiffer)
            continue;
        ++different;
        QCOMPARE(alteredNotes(drill->notes, drill->alteredNotes, fourFourBar()).size(), 1);
        drill->answer.sameOrDifferent = 1;
        QCOMPARE(drill->isAnswerCorrect(), QString());
    }
    QVERIFY(different > 0);
    QCOMPARE(level->numAlterations, 0);
}

// Bass-clef melodies with rests, in keys that take the generated melody
// more than an octave above the staff: one that opens on a rest comes down
// onto the staff like any other, and its second melody lies in the same
// octaves with exactly one pitch changed.
void TestVMelComDrill::melodiesOpeningOnARestStayOnTheStaff()
{
    auto drill = drillFor(TVMelComLevel::Notate, 1, 2);
    TLevelMelodyRhythm &part = drill->melComLevel()->melodyRhythm;
    part.clefs.treble = false;
    part.clefs.bass = true;
    part.simpleRests = true;
    // Bars of 2/4 may open on a crotchet rest.
    part.timeSigs = {};
    part.timeSigs[0] = true;
    for (int n = 0; n <= TLevelKeySignatures::maxAccidentals; ++n) {
        part.keySignatures.sharps[size_t(n)] = true;
        part.keySignatures.flats[size_t(n)] = true;
    }
    seedRandom(29);
    int restFirst = 0;
    for (int i = 0; i < questionsPerLevel; ++i) {
        QCOMPARE(drill->generateQuestion(), QString());
        restFirst += drill->notes.first().isRest() ? 1 : 0;
        for (const TMidiPlayNote &note : qAsConst(drill->notes)) {
            if (note.isPitched())
                QVERIFY2(note.noteNum >= 36 && note.noteNum <= 64,
                         qPrintable(notesToMusicString(drill->notes, false)));
        }
        QCOMPARE(alteredNotes(drill->notes, drill->alteredNotes, fourFourBar()).size(), 1);
    }
    QVERIFY(restFirst > 0);
}

void TestVMelComDrill::unisonChangesCannotBeMade_data()
{
    QTest::addColumn<int>("questionType");
    QTest::newRow("highlight") << int(TVMelComLevel::Highlight);
    QTest::newRow("notate") << int(TVMelComLevel::Notate);
}

// No pitch can move by a unison: every attempt fails, and the question
// gives up after the bounded attempts with the reason.
void TestVMelComDrill::unisonChangesCannotBeMade()
{
    QFETCH(int, questionType);
    auto drill = drillFor(questionType, 1, 2, 0);
    seedRandom(2);
    QCOMPARE(drill->generateQuestion(),
             tooManyAttempts + QStringLiteral("\nCannot create a melody to compare to the original."));
}

void TestVMelComDrill::highlightMarking_data()
{
    QTest::addColumn<int>("alteredHighlighted");
    QTest::addColumn<int>("othersHighlighted");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");

    QTest::newRow("both altered pitches") << 2 << 0 << true << 2 << 0;
    QTest::newRow("one of two altered and one unaltered") << 1 << 1 << false << 1 << 2;
    QTest::newRow("nothing highlighted") << 0 << 0 << false << 0 << 2;
    QTest::newRow("both and one more") << 2 << 1 << false << 2 << 1;
}

// The answer is the first melody with the student's highlights; the
// altered pitches are those of the first melody that the second changed.
void TestVMelComDrill::highlightMarking()
{
    QFETCH(int, alteredHighlighted);
    QFETCH(int, othersHighlighted);
    QFETCH(bool, right);
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    auto drill = drillFor(TVMelComLevel::Highlight, 2, 4);
    seedRandom(19);
    QCOMPARE(drill->generateQuestion(), QString());
    const QList<std::pair<int, int>> altered = alteredNotes(drill->notes, drill->alteredNotes, fourFourBar());
    QCOMPARE(altered.size(), 2);
    drill->answerPart.assign(drill->firstPart, true, false, true);
    const QList<TNotationEvent *> answer = events(drill->answerPart);
    QCOMPARE(answer.size(), drill->notes.size());
    for (int i = 0; i < alteredHighlighted; ++i)
        answer.at(altered.at(i).first)->highlighted = true;
    for (int note = 0, left = othersHighlighted; note < answer.size() && left > 0; ++note) {
        if (note == altered.at(0).first || note == altered.at(1).first)
            continue;
        answer.at(note)->highlighted = true;
        --left;
    }
    drill->assessAnswer();
    QCOMPARE(drill->answerCorrect, right);
    QCOMPARE(drill->questionComplexScore.expected, 2);
    QCOMPARE(drill->questionComplexScore.correct, correct);
    QCOMPARE(drill->questionComplexScore.incorrect, incorrect);
    QVERIFY(drill->feedbackText.isEmpty());
    // The altered notes of the first melody are marked for the result page.
    for (const auto &[note, bar] : altered)
        QVERIFY(events(drill->firstPart).at(note)->highlighted);

    // An answer of other notes altogether cannot be compared.
    drill->answerPart.clear();
    drill->assessAnswer();
    QVERIFY(!drill->answerCorrect);
    QCOMPARE(drill->feedbackText, QStringLiteral("Internal mismatch comparing highlights."));
    QCOMPARE(drill->questionComplexScore.expected, 0);
}

void TestVMelComDrill::sameOrDifferentMarking_data()
{
    QTest::addColumn<bool>("differ");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("feedback");

    QTest::newRow("same, chose same") << false << 0 << "";
    QTest::newRow("different, chose different") << true << 1 << "";
    QTest::newRow("different, chose same")
        << true << 0 << "The second melody was DIFFERENT to the first.";
    QTest::newRow("same, chose different")
        << false << 1 << "The second melody was the SAME as the first.";
}

void TestVMelComDrill::sameOrDifferentMarking()
{
    QFETCH(bool, differ);
    QFETCH(int, choice);
    QFETCH(QString, feedback);
    auto drill = drillFor(TVMelComLevel::SameOrDifferent, 1, 2);
    seedRandom(5);
    QVERIFY(generateDiffering(*drill, differ));
    drill->answer.sameOrDifferent = choice;
    drill->assessAnswer();
    QCOMPARE(drill->answerCorrect, feedback.isEmpty());
    QCOMPARE(drill->feedbackText, feedback);
    QCOMPARE(drill->questionComplexScore.expected, 0);
}

// The corrected staff is compared with the second melody: left as the
// first melody it has the altered pitches wrong, written as the second it
// is right.
void TestVMelComDrill::notateMarking()
{
    auto drill = drillFor(TVMelComLevel::Notate, 2, 4);
    seedRandom(3);
    QCOMPARE(drill->generateQuestion(), QString());
    QVERIFY(drill->melodiesDiffer);
    drill->answerPart.assign(drill->firstPart, true, false, true);
    drill->assessAnswer();
    QVERIFY(!drill->answerCorrect);
    const int events = drill->questionComplexScore.expected;
    QCOMPARE(events, drill->notes.size());
    QCOMPARE(drill->questionComplexScore.incorrect, 2);
    QCOMPARE(drill->questionComplexScore.correct, events - 2);

    drill->answerPart.assign(drill->alteredPart, true, false, true);
    drill->assessAnswer();
    QVERIFY(drill->answerCorrect);
    QCOMPARE(drill->questionComplexScore.incorrect, 0);
    QCOMPARE(drill->questionComplexScore.correct, events);

    // A staff emptied to bar rests has every event wrong, not only the
    // altered pitches.
    QList<TMidiPlayNote> rests;
    for (int bar = 0; bar < drill->melody.bars.size(); ++bar)
        rests << TMidiPlayNote(TDuration(1, 0, true));
    drill->answerPart.clear();
    drill->answerPart.setVoiceFromMusicEventsInTime(rests, drill->melody.timeSig, 0, 0, true);
    drill->assessAnswer();
    QVERIFY(!drill->answerCorrect);
    QCOMPARE(drill->questionComplexScore.incorrect, drill->questionComplexScore.expected);
    QCOMPARE(drill->questionComplexScore.correct, 0);
}

void TestVMelComDrill::resultPageParts_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<bool>("differ");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("same, right")
        << int(TVMelComLevel::SameOrDifferent) << false << true << QStringList{"Original"};
    QTest::newRow("different, wrong") << int(TVMelComLevel::SameOrDifferent) << true << false
                                      << QStringList{"Original", "Modified"};
    QTest::newRow("highlight, right")
        << int(TVMelComLevel::Highlight) << true << true << QStringList{"Original", "Modified"};
    QTest::newRow("highlight, wrong") << int(TVMelComLevel::Highlight) << true << false
                                      << QStringList{"Original", "Modified", "Your Answer"};
    QTest::newRow("notate, wrong") << int(TVMelComLevel::Notate) << true << false
                                   << QStringList{"Original", "Modified", "Your Answer"};
}

void TestVMelComDrill::resultPageParts()
{
    QFETCH(int, questionType);
    QFETCH(bool, differ);
    QFETCH(bool, right);
    QFETCH(QStringList, parts);
    auto drill = drillFor(questionType, 1, 2);
    seedRandom(9);
    QVERIFY(generateDiffering(*drill, differ));
    drill->answer.sameOrDifferent = right == differ ? 1 : 0;
    if (questionType == TVMelComLevel::Highlight && right)
        drill->highlightChangedNotes();
    drill->answerPart.assign(drill->firstPart, true, false, true);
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
    QCOMPARE(page->playQuestionButton()->text(), QStringLiteral("Play Original"));
    QCOMPARE(page->playCorrectAnswerButton()->text(), QStringLiteral("Play Modified"));
    // Only a wrong notated answer is played back.
    const bool answerPlayed = questionType == TVMelComLevel::Notate && !right;
    QCOMPARE(page->playUserAnswerButton()->isVisibleTo(page), answerPlayed);
    if (answerPlayed) {
        QCOMPARE(page->playUserAnswerButton()->text(), QStringLiteral("Play Your Answer"));
        QCOMPARE(drill->answerSmf.tempo(), drill->tempo);
        QCOMPARE(noteOnCount(drill->answerSmf, notesTrack), noteOnCount(drill->firstSmf, notesTrack));
        QVERIFY(noteOnCount(drill->answerSmf, countInTrack) > 0);
    }
}

KORVEL_TEST_MAIN(TestVMelComDrill)
#include "tst_vmelcomdrill.moc"
