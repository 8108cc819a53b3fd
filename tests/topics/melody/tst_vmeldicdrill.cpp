#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "notation/geometry/notationnames.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melrhythmfragment.h"
#include "theory/midifile/smfevent.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "topics/melody/vmeldicdrill.h"
#include "topics/melody/vmeldiclevel.h"

#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 234;
constexpr int questionsPerLevel = 200;
constexpr int notesTrack = 1;
constexpr int countInTrack = 11;
constexpr int clickTrack = 10;

double totalTicks(const QList<TMidiPlayNote> &notes)
{
    double ticks = 0;
    for (const TMidiPlayNote &note : notes)
        ticks += note.exactTicks();
    return ticks;
}

int pitchClass(int midiNumber)
{
    return midiNumber % Music::SemitonesPerOctave;
}

// The note-ons of a track by tick, each tick's notes lowest first.
QMap<int, QList<int>> noteOnsByTick(const TSMF &smf, int track)
{
    QMap<int, QList<int>> ticks;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.track == track && event.secondData() > 0)
            ticks[event.tick] << event.firstData();
    }
    for (QList<int> &notes : ticks)
        std::sort(notes.begin(), notes.end());
    return ticks;
}

int firstTick(const TSMF &smf, int track)
{
    const QMap<int, QList<int>> ticks = noteOnsByTick(smf, track);
    return ticks.isEmpty() ? -1 : ticks.firstKey();
}

// The key signatures the level selects, as signed counts (flats negative).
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

bool clefSelected(const TLevelClefs &clefs, TClefTypeClass::Type clef)
{
    switch (clef) {
    case TClefTypeClass::ctTreble: return clefs.treble;
    case TClefTypeClass::ctBass: return clefs.bass;
    case TClefTypeClass::ctAlto: return clefs.alto;
    case TClefTypeClass::ctTenor: return clefs.tenor;
    default: return false;
    }
}

// The degrees of the note sets of a tonality item.
QSet<int> noteSetDegrees(const TLevelMelodyTonality &item)
{
    QSet<int> degrees;
    for (int number : item.noteSets) {
        const TMel_NoteSet *set = findNoteSet(melodyNoteSets(), number);
        for (const TMel_ScaDeg *degree : set->degrees)
            degrees << degree->scaleDegree;
    }
    return degrees;
}

// One fixed question of a drill: the melody in 4/4 in the clef, with the
// key signature shown or not and the first note given or not.
void setQuestion(TVMelDicDrill &drill, const QString &melody, bool showKey, bool firstNoteGiven)
{
    drill.resetQuestion();
    parseMusicString(drill.notes, melody, true);
    drill.showKeySignature = showKey;
    drill.displayFirstNote = firstNoteGiven;
    drill.timeSignature = TTimeSigClass::ts44;
    drill.clef = TClefTypeClass::ctTreble;
    drill.questionPart.setClefType(drill.clef);
    drill.questionPart.setVoiceFromMusicEventsInTime(drill.notes, drill.timeSignature, 0,
                                                     int(TNotationStemDirection::Either), true);
}

void setAnswer(TVMelDicDrill &drill, const QString &answer)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, answer, true);
    drill.answerPart.clear();
    drill.answerPart.setVoiceFromMusicEventsInTime(notes, drill.timeSignature, 0,
                                                   int(TNotationStemDirection::Either), true);
}

} // namespace

// The questions of melodic dictation over the default syllabus and over
// levels made for the case: the melodies keep to the level, the question
// file sets the key, counts in and plays the melody, and the notated answer
// is marked note by note.
class TestVMelDicDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seededLevelsAskTheirQuestions();
    void keyContextBeforeTheCountIn_data();
    void keyContextBeforeTheCountIn();
    void tempoFollowsTheMetre_data();
    void tempoFollowsTheMetre();
    void shownFirstNoteIsNeverARest();
    void melodiesThatAlwaysStartWithARest();
    void levelWithoutMelodies();
    void marking_data();
    void marking();
    void resultPageShowsQuestionAndAnswer();

private:
    // A drill over one new level in C major, degrees 1 to 5, four bars of
    // 4/4 or the given time signature.
    std::unique_ptr<TVMelDicDrill> drillFor(int timeSigIndex = 2);
    TVMelDicLevel *levelOf(TVMelDicDrill &drill) const;

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVMelDicDrill::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables), QString());
}

void TestVMelDicDrill::cleanupTestCase()
{
    m_seed.reset();
}

std::unique_ptr<TVMelDicDrill> TestVMelDicDrill::drillFor(int timeSigIndex)
{
    auto drill = std::make_unique<TVMelDicDrill>(nullptr, nullptr);
    auto *level = new TVMelDicLevel;
    TLevelMelodyRhythm &part = level->melodyRhythm;
    part.timeSigs = {};
    part.timeSigs[size_t(timeSigIndex)] = true;
    part.numberOfBars = 4;
    part.simpleRhythmLevel = 2;
    part.compoundRhythmLevel = 1;
    part.simpleTempo = 66;
    part.compoundTempo = 44;
    TLevelMelodyTonality item;
    item.scaleDegrees = {1, 2, 3, 4, 5};
    item.noteSets = {3};
    item.intervalMax = 4;
    part.melody.items << item;
    drill->topicLevels.append(level);
    drill->currentLevel = 0;
    return drill;
}

TVMelDicLevel *TestVMelDicDrill::levelOf(TVMelDicDrill &drill) const
{
    return qobject_cast<TVMelDicLevel *>(drill.topicLevels.at(0));
}

// The default syllabus's levels: every melody keeps to
// its level's key signatures, tonalities, degrees and note sets, time
// signatures and bars, and starts with a note when the first note is
// shown; the file plays the key context, a count-in bar and the melody at
// the level's tempo of the metre, and the melody ends on the context's
// tonic.
void TestVMelDicDrill::seededLevelsAskTheirQuestions()
{
    // The levels as a practice reads them, in one batch.
    const std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(topicNumber, 0);
    QVERIFY(fixture);
    auto &drill = *qobject_cast<TVMelDicDrill *>(fixture->drill.get());
    QCOMPARE(drill.topicLevels.size(), 9);
    for (int index = 0; index < drill.topicLevels.size(); ++index) {
        drill.currentLevel = index;
        auto *level = qobject_cast<TVMelDicLevel *>(drill.topicLevels.at(index));
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        const TLevelMelodyRhythm &part = level->melodyRhythm;
        const QSet<int> keySignatures = levelKeySignatures(part.keySignatures);
        seedRandom(quint32(level->levelDefNum));
        QSet<int> timeSigsAsked;
        for (int i = 0; i < questionsPerLevel; ++i) {
            const QString where =
                QStringLiteral("level %1 question %2: ").arg(level->levelDefNum).arg(i);
            const QString error = drill.generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(where + error));

            const int flag = int(std::find(TLevelMelodyRhythm::timeSigCodes.begin(),
                                           TLevelMelodyRhythm::timeSigCodes.end(),
                                           drill.timeSignature)
                                 - TLevelMelodyRhythm::timeSigCodes.begin());
            QVERIFY2(flag < TLevelMelodyRhythm::timeSigCount && part.timeSigs[size_t(flag)],
                     qPrintable(where));
            timeSigsAsked << drill.timeSignature;
            const TTimeSigItem &metre = TTimeSigData::timeSigItem(drill.timeSignature);
            QCOMPARE(drill.barCount, part.numberOfBars);
            QCOMPARE(totalTicks(drill.notes), part.numberOfBars * metre.barTicks);
            QVERIFY(clefSelected(part.clefs, drill.clef));
            QVERIFY2(drill.notes.first().isPitched(), qPrintable(where));
            QCOMPARE(drill.studentPlayback, part.studentPlayback);
            QVERIFY(keySignatures.contains(drill.keySignature.signedAccidentals()));
            QCOMPARE(drill.questionPart.keySignature(), drill.keySignature);

            // The melody ends on the tonic the context plays.
            const int contextEnd = firstTick(drill.questionSmf, countInTrack);
            QVERIFY(contextEnd > 0);
            const QMap<int, QList<int>> context = noteOnsByTick(drill.questionSmf, notesTrack);
            const QList<int> lastContext = std::prev(context.lowerBound(contextEnd)).value();
            int last = drill.notes.size() - 1;
            while (!drill.notes.at(last).isPitched())
                --last;
            const int tonic = pitchClass(drill.notes.at(last).pitch().midiNumber());
            QCOMPARE(pitchClass(lastContext.first()), tonic);
            QVERIFY(context.lastKey() >= contextEnd + metre.barTicks);

            // Its notes are degrees of its key that the level offers.
            const TKey major(TTonalityClass::tonMajor, drill.keySignature);
            const TKey minor(TTonalityClass::tonHarmonicMinor, drill.keySignature);
            const bool isMajor = pitchClass(major.tonicPitchClass()) == tonic;
            QVERIFY2(isMajor || pitchClass(minor.tonicPitchClass()) == tonic, qPrintable(where));
            const TKey &key = isMajor ? major : minor;
            const int item = part.melody.indexOfTonality(key.keyTonality);
            QVERIFY2(item >= 0, qPrintable(where));
            const TLevelMelodyTonality &tonality = part.melody.items.at(item);
            const QSet<int> setDegrees = noteSetDegrees(tonality);
            for (const TMidiPlayNote &note : qAsConst(drill.notes)) {
                if (!note.isPitched())
                    continue;
                const int degree = key.degreeOfNoteName(note.noteName);
                QVERIFY2(degree >= 1 && key.degreeNoteName(degree) == note.noteName,
                         qPrintable(where + drill.answerText()));
                QVERIFY(tonality.scaleDegrees.contains(degree));
                QVERIFY(setDegrees.contains(degree));
            }

            QCOMPARE(drill.tempo, metre.compound ? part.compoundTempo : part.simpleTempo);
            QCOMPARE(drill.questionSmf.tempo(), drill.tempo);
            QVERIFY(firstTick(drill.questionSmf, clickTrack) >= contextEnd + metre.barTicks);
        }
        QCOMPARE(timeSigsAsked.size(), countSetFlags(part.timeSigs.data(), part.timeSigs.size()));
    }
}

void TestVMelDicDrill::keyContextBeforeTheCountIn_data()
{
    QTest::addColumn<int>("startingPitch");
    QTest::addColumn<QList<int>>("chordSizes");
    QTest::addColumn<QList<int>>("rootsAboveTonic");

    // Each chord or note a minim, then a minim's rest.
    QTest::newRow("tonic chord") << 0 << QList<int>{3} << QList<int>{0};
    QTest::newRow("tonic note") << 1 << QList<int>{1} << QList<int>{0};
    // Four voices, the root in the bass: the dominant, then the tonic.
    QTest::newRow("perfect cadence") << 2 << QList<int>{4, 4} << QList<int>{7, 0};
    QTest::newRow("none stored: the tonic chord") << -1 << QList<int>{3} << QList<int>{0};
}

void TestVMelDicDrill::keyContextBeforeTheCountIn()
{
    QFETCH(int, startingPitch);
    QFETCH(QList<int>, chordSizes);
    QFETCH(QList<int>, rootsAboveTonic);
    auto drill = drillFor();
    levelOf(*drill)->melodyRhythm.startingPitch.value = startingPitch;
    seedRandom(3);
    QCOMPARE(drill->generateQuestion(), QString());
    const int countIn = firstTick(drill->questionSmf, countInTrack);
    QCOMPARE(countIn, (chordSizes.size() + 1) * 2 * Music::PlayTicksPerQuarter);
    const QMap<int, QList<int>> notes = noteOnsByTick(drill->questionSmf, notesTrack);
    QList<int> sizes;
    QList<int> roots;
    for (auto it = notes.begin(); it != notes.end() && it.key() < countIn; ++it) {
        sizes << it.value().size();
        roots << pitchClass(it.value().first());
    }
    QCOMPARE(sizes, chordSizes);
    // C major: the roots from the tonic C.
    QCOMPARE(roots, rootsAboveTonic);
    // The melody starts once the count-in bar is over.
    QVERIFY(notes.upperBound(countIn - 1).key() >= countIn + 4 * Music::PlayTicksPerQuarter);
}

void TestVMelDicDrill::tempoFollowsTheMetre_data()
{
    QTest::addColumn<int>("timeSigIndex");
    QTest::addColumn<int>("tempo");
    QTest::newRow("3/4 takes the simple tempo") << 1 << 66;
    QTest::newRow("6/8 takes the compound tempo") << 3 << 44;
}

void TestVMelDicDrill::tempoFollowsTheMetre()
{
    QFETCH(int, timeSigIndex);
    QFETCH(int, tempo);
    auto drill = drillFor(timeSigIndex);
    seedRandom(5);
    QCOMPARE(drill->generateQuestion(), QString());
    QCOMPARE(drill->timeSignature, TLevelMelodyRhythm::timeSigCodes[size_t(timeSigIndex)]);
    QCOMPARE(drill->tempo, tempo);
    QCOMPARE(drill->questionSmf.tempo(), tempo);
}

// With rests in the rhythm some melodies open on one; a shown first note
// is always a note, and without it the rest stays.
void TestVMelDicDrill::shownFirstNoteIsNeverARest()
{
    auto drill = drillFor();
    TLevelMelodyRhythm &part = levelOf(*drill)->melodyRhythm;
    part.simpleRests = true;
    part.simpleRhythmLevel = 1;
    int restFirst = 0;
    for (const bool shown : {true, false}) {
        part.displayFirstNote = shown;
        seedRandom(17);
        for (int i = 0; i < questionsPerLevel; ++i) {
            QCOMPARE(drill->generateQuestion(), QString());
            if (shown)
                QVERIFY(drill->notes.first().isPitched());
            else
                restFirst += drill->notes.first().isRest() ? 1 : 0;
        }
    }
    QVERIFY(restFirst > 0);
}

// Every bar of this catalogue opens on a rest: with the first note shown
// the drill gives up after its bounded attempts instead of trying for ever.
void TestVMelDicDrill::melodiesThatAlwaysStartWithARest()
{
    TMel_RhythmFragmentList &fragments = melodyRhythmFragments();
    fragments.clear();
    int number = 0;
    for (const int type : {TMel_RhythmFragment::Regular, TMel_RhythmFragment::RegularEnd}) {
        auto *fragment = new TMel_RhythmFragment;
        fragment->number = ++number;
        fragment->type = type;
        fragment->level = 2;
        fragment->rhythm = QStringLiteral("cCM");
        fragment->timeSig = TTimeSigClass::ts44;
        fragment->rest = true;
        fragments.append(fragment);
    }
    auto drill = drillFor();
    TLevelMelodyRhythm &part = levelOf(*drill)->melodyRhythm;
    part.simpleRests = true;
    part.displayFirstNote = false;
    seedRandom(1);
    QCOMPARE(drill->generateQuestion(), QString());
    QVERIFY(drill->notes.first().isRest());
    part.displayFirstNote = true;
    QCOMPARE(drill->generateQuestion(), QStringLiteral("Too many melody attempts"));
    QVERIFY(drill->notes.isEmpty());
    // The seed's catalogue again, for the tests after this one.
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables), QString());
}

void TestVMelDicDrill::levelWithoutMelodies()
{
    auto drill = drillFor();
    levelOf(*drill)->melodyRhythm.melody.items.clear();
    // The generator's own words, unchanged.
    QCOMPARE(drill->generateQuestion(), QStringLiteral("melody.generate_rhythm: Time signature not set."));
    TVMelDicDrill noLevel(nullptr, nullptr);
    QCOMPARE(noLevel.generateQuestion(),
             QStringLiteral("There is no melodic dictation level to ask from."));
}

void TestVMelDicDrill::marking_data()
{
    QTest::addColumn<QString>("melody");
    QTest::addColumn<bool>("showKey");
    QTest::addColumn<bool>("firstNoteGiven");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("incorrect");

    const QString melody = QStringLiteral("O5 L4 C D E G- | L2 F L4 E D | L1 C");
    const QString respelled = QStringLiteral("O5 L4 C D E F# | L2 F L4 E D | L1 C");
    QTest::newRow("the melody") << melody << true << false << melody << true << 8 << 0;
    QTest::newRow("F sharp for G flat, key signature hidden")
        << melody << false << false << respelled << true << 8 << 0;
    QTest::newRow("F sharp for G flat, key signature shown")
        << melody << true << false << respelled << false << 8 << 1;
    QTest::newRow("a wrong pitch") << melody << false << false
                                   << "O5 L4 C D E G- | L2 F L4 E E | L1 C" << false << 8 << 1;
    QTest::newRow("a wrong rhythm") << melody << false << false
                                    << "O5 L4 C D E G- | L4 F F E D | L1 C" << false << 9 << 2;
    // The given first note is neither counted nor tallied.
    QTest::newRow("first note given") << melody << true << true << melody << true << 7 << 0;
    QTest::newRow("first note given, a wrong pitch")
        << melody << true << true << "O5 L4 C D D G- | L2 F L4 E D | L1 C" << false << 7 << 1;
    // The form hands in an empty bar as a bar's rest: each of the melody's
    // events there is wrong.
    QTest::newRow("the second bar empty")
        << melody << true << false << "O5 L4 C D E G- | L1 R | L1 C" << false << 8 << 3;
    QTest::newRow("an empty staff")
        << melody << true << false << "L1 R | L1 R | L1 R" << false << 8 << 8;
}

void TestVMelDicDrill::marking()
{
    QFETCH(QString, melody);
    QFETCH(bool, showKey);
    QFETCH(bool, firstNoteGiven);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    QFETCH(int, expected);
    QFETCH(int, incorrect);
    TVMelDicDrill drill(nullptr, nullptr);
    setQuestion(drill, melody.remove(QLatin1Char('|')), showKey, firstNoteGiven);
    setAnswer(drill, answer.remove(QLatin1Char('|')));
    QCOMPARE(drill.isAnswerCorrect(), right ? QString() : QStringLiteral("Incorrect."));
    drill.assessAnswer();
    QCOMPARE(drill.answerCorrect, right);
    QCOMPARE(drill.questionComplexScore.expected, expected);
    QCOMPARE(drill.questionComplexScore.incorrect, incorrect);
    QCOMPARE(drill.questionComplexScore.correct, expected - incorrect);
}

// The melody above the answer, the answer's wrong notes red; the question
// plays its file and the answer its notes.
void TestVMelDicDrill::resultPageShowsQuestionAndAnswer()
{
    auto drill = drillFor();
    seedRandom(23);
    QCOMPARE(drill->generateQuestion(), QString());
    drill->answerPart.assign(drill->questionPart, true, false, true);
    drill->assessAnswer();
    QVERIFY(drill->answerCorrect);
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(&parent));
    QVERIFY(page);
    QVERIFY(page->isOneScorePageCurrent());
    QCOMPARE(page->scoreOne()->partCount(), 2);
    QCOMPARE(page->scoreOne()->part(0)->partName, QStringLiteral("Question"));
    QCOMPARE(page->scoreOne()->part(1)->partName, QStringLiteral("Your answer"));
    QVERIFY(page->playQuestionButton()->isVisibleTo(page));
    QVERIFY(page->playUserAnswerButton()->isVisibleTo(page));
    QVERIFY(!page->playCorrectAnswerButton()->isVisibleTo(page));
}

KORVEL_TEST_MAIN(TestVMelDicDrill)
#include "tst_vmeldicdrill.moc"
