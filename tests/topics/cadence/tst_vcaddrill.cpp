#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "notation/geometry/notationnames.h"
#include "notation/io/notationdocument.h"
#include "notation/model/cadencescore.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/cadence/vcadlevel.h"
#include "topics/cadence/vcadtopic.h"

#include <QLabel>
#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

// The cadence drill on a seed copy with its cadence pieces: seeded draws
// of every default level checked against the level's rules, the marking of
// one and two cadences with the piece of a wrong answer, and the MIDI file
// rendered from a piece.
class TestVCadDrill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededLevelsAskTheirCadences_data();
    void seededLevelsAskTheirCadences();
    void seededLevelsNameInTheFirstTerminology_data();
    void seededLevelsNameInTheFirstTerminology();
    void chordNumbersOfAMajorLevel_data();
    void chordNumbersOfAMajorLevel();
    void secondCadenceIsAFinal_data();
    void secondCadenceIsAFinal();
    void levelsWithoutACadenceToAsk_data();
    void levelsWithoutACadenceToAsk();
    void rightAnswerReadsNoAnswerPiece();
    void nothingChosen_data();
    void nothingChosen();
    void twoCadencesHalfRight();
    void wrongAnswerPlaysTheChosenCadence();
    void pianoPieceSoundsItsScoreInTheKey();
    void lowerStaffShowsThePiecesVoices_data();
    void lowerStaffShowsThePiecesVoices();

private:
    // A fixture whose new level is the drill's, set up by the test.
    void openCustom();
    TVCadLevel *customLevel() const;
    TVCadDrill *drill() const;
    // Questions until one of the play mode; the question of the last try
    // when none is.
    void askUntilMode(int mode);

    std::unique_ptr<TopicFixture> m_fixture;
};

namespace {

constexpr int topicNum = TVCadTopic::topicNumber;
constexpr int seededQuestions = 200;
// A crotchet of the MIDI files.
constexpr int crotchetTicks = Music::PlayTicksPerWhole / 4;
constexpr int emphasis = 45;

struct NoteOn
{
    int tick;
    int note;
    int track;
    int channel;
    int velocity;
};

QList<NoteOn> noteOns(const TSMF &file)
{
    QList<NoteOn> notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            notes.append({event.tick, event.firstData(), event.track, event.channel(), event.secondData()});
    }
    return notes;
}

// The pitch classes sounding at the file's first tick.
QSet<int> firstChordClasses(const QList<NoteOn> &notes)
{
    QSet<int> classes;
    for (const NoteOn &note : notes) {
        if (note.tick == notes.first().tick)
            classes.insert(note.note % Music::SemitonesPerOctave);
    }
    return classes;
}

QSet<int> tonicTriadClasses(const TKey &key)
{
    const int tonic = key.tonicPitchClass();
    const int third = key.keyTonality == TTonalityClass::tonMajor ? 4 : 3;
    return {tonic, (tonic + third) % 12, (tonic + 7) % 12};
}

QList<int> values(const TIntTextList &choices)
{
    QList<int> list;
    for (const TIntText &choice : choices)
        list << choice.value;
    return list;
}

QList<int> sortedUnique(QList<int> list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// The sounding notes of the score's parts in order of time and pitch.
QList<int> scoreNotes(const TNotationScore &score)
{
    QList<QPair<int, int>> timed;
    for (int p = 0; p < score.partCount(); ++p) {
        for (int v = 0; v < score.part(p)->maxVoiceCount(); ++v) {
            QList<TMidiPlayNote> notes;
            score.part(p)->voiceMusicEvents(notes, v);
            int tick = 0;
            for (const TMidiPlayNote &note : qAsConst(notes)) {
                if (note.isPitched())
                    timed.append({tick, noteMidiNumber(note.noteName, note.octave)});
                tick += note.ticks();
            }
        }
    }
    std::sort(timed.begin(), timed.end());
    QList<int> notes;
    for (const auto &note : qAsConst(timed))
        notes << note.second;
    return notes;
}

QList<int> fileNotes(const QList<NoteOn> &notes)
{
    QList<QPair<int, int>> timed;
    for (const NoteOn &note : notes)
        timed.append({note.tick, note.note});
    std::sort(timed.begin(), timed.end());
    QList<int> numbers;
    for (const auto &note : qAsConst(timed))
        numbers << note.second;
    return numbers;
}

} // namespace

void TestVCadDrill::init()
{
    m_fixture.reset();
    TProgramSettings::instance()->midi_emph_cho = 0;
}

void TestVCadDrill::openCustom()
{
    m_fixture = std::make_unique<TopicFixture>(topicNum);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QVERIFY(customLevel() && drill());
}

TVCadLevel *TestVCadDrill::customLevel() const
{
    return qobject_cast<TVCadLevel *>(m_fixture->level.get());
}

TVCadDrill *TestVCadDrill::drill() const
{
    return qobject_cast<TVCadDrill *>(m_fixture->drill.get());
}

void TestVCadDrill::askUntilMode(int mode)
{
    for (int tries = 0; tries < 50; ++tries) {
        QCOMPARE(drill()->generateQuestion(), QString());
        if (drill()->playMode == mode)
            return;
    }
    QFAIL("the play mode never came");
}

void TestVCadDrill::seededLevelsAskTheirCadences_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (const int level : {21801, 21802, 21803, 21805, 21806, 21808, 21807, 21804, 21809})
        QTest::newRow(qPrintable(QString::number(level))) << level;
}

void TestVCadDrill::seededLevelsNameInTheFirstTerminology_data()
{
    seededLevelsAskTheirCadences_data();
}

// Every step is stored in the first terminology, from which the set-up and
// the language settings rewrite the names into the school's, so the names
// do not change from step to step and each lies within its list.
void TestVCadDrill::seededLevelsNameInTheFirstTerminology()
{
    QFETCH(int, levelDefNum);
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    const auto *level = qobject_cast<TVCadLevel *>(m_fixture->drill->currentTopicLevel());
    QVERIFY(level && level->levelDefNum == levelDefNum);
    QCOMPARE(level->terminology, int(TVCadLevel::TermUK));
    for (const int name : level->nameList)
        QVERIFY2(name >= 0 && name < TVCadLevel::cadenceCount(true, TVCadLevel::TermUK),
                 qPrintable(QString::number(name)));
}

// Each question plays a piece of the drawn kind in the drawn key, a bare
// cadence after the tonic triad, with the choices in index order.
void TestVCadDrill::seededLevelsAskTheirCadences()
{
    QFETCH(int, levelDefNum);
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVCadLevel *>(m_fixture->drill->currentTopicLevel());
    QVERIFY(level && level->levelDefNum == levelDefNum);
    TVCadDrill *cadences = drill();
    seedRandom(quint32(levelDefNum));
    QSet<int> modes;
    QSet<int> keys;
    for (int question = 0; question < seededQuestions; ++question) {
        QCOMPARE(cadences->generateQuestion(), QString());
        const TCadenceFilter &filter = cadences->cadenceFilter;
        const int mode = cadences->playMode;
        modes.insert(mode);
        QVERIFY(level->playModes[std::size_t(mode)]);
        QVERIFY(filter.useNames ? level->cadenceNames : level->cadenceNums);
        QVERIFY(filter.useMajor ? level->major : level->minor);
        const QList<int> &list = filter.useNames ? level->nameList : level->numberList;
        QVERIFY(list.contains(cadences->firstCadence));
        QVERIFY(!filter.useMajor || TVCadLevel::allowedInMajor(cadences->firstCadence));

        // The piece is of the drawn kind.
        const TCadenceMidiFile *piece = cadenceMidiFiles().findByFileName(cadences->questionFileName);
        QVERIFY2(piece && piece->matches(filter), qPrintable(cadences->questionFileName));
        QCOMPARE(filter.useMelody, mode != TVCadLevel::PlayOne);
        QCOMPARE(filter.cadType1, cadences->firstCadence);
        QCOMPARE(filter.cadType2, cadences->secondCadence);

        // In the drawn key, three flats to three sharps.
        const TKey &key = cadences->key;
        QVERIFY(key.keySignature.accidentals <= TVCadDrill::mostAccidentals);
        QCOMPARE(key.keyTonality, filter.useMajor ? TTonalityClass::tonMajor
                                                  : TTonalityClass::tonHarmonicMinor);
        QCOMPARE(cadences->questionScore.key(), key);
        keys.insert(key.keySignature.signedAccidentals());

        // A bare cadence comes after the tonic triad, a half note and a
        // half rest.
        const QList<NoteOn> notes = noteOns(cadences->questionMidi);
        QVERIFY(!notes.isEmpty());
        if (mode == TVCadLevel::PlayOne) {
            QCOMPARE(firstChordClasses(notes), tonicTriadClasses(key));
            QCOMPARE(notes.at(3).tick, 4 * crotchetTicks);
            QCOMPARE(cadences->extraInstruction,
                     QStringLiteral("A tonic chord will be played before the question begins."));
        } else {
            QVERIFY(cadences->extraInstruction.isEmpty());
        }
        QCOMPARE(cadences->instructions, mode == TVCadLevel::PlayTwoMelody
                                             ? QStringLiteral("Identify both cadences.")
                                             : QStringLiteral("Identify the cadence."));

        // The choices: the level's cadences in index order, the finals
        // added for the second.
        QCOMPARE(values(cadences->firstChoices), sortedUnique(list));
        QCOMPARE(cadences->firstChoices.at(cadences->firstCorrect).value, cadences->firstCadence);
        if (mode == TVCadLevel::PlayTwoMelody) {
            QList<int> withFinals = list;
            for (int final = 0; final < TVCadLevel::finalCadenceCount(filter.useNames, filter.terminology); ++final)
                withFinals << final;
            QCOMPARE(values(cadences->secondChoices), sortedUnique(withFinals));
            QCOMPARE(cadences->secondChoices.at(cadences->secondCorrect).value, cadences->secondCadence);
            QVERIFY(cadences->secondCadence >= 0
                    && cadences->secondCadence < TVCadLevel::finalCadenceCount(filter.useNames, filter.terminology));
        } else {
            QCOMPARE(cadences->secondCadence, -1);
            QVERIFY(cadences->secondChoices.isEmpty());
        }
        QCOMPARE(cadences->questionTimeSig, TTimeSigClass::ts44);
    }
    QCOMPARE(modes.count(), countSetFlags(level->playModes.data(), TVCadLevel::PlayModeCount));
    QVERIFY(keys.count() > 3);
}

void TestVCadDrill::chordNumbersOfAMajorLevel_data()
{
    QTest::addColumn<bool>("minor");
    QTest::newRow("major only") << false;
    QTest::newRow("major and minor") << true;
}

// "IV6 - V" is asked only in minor keys: a major-only level of VI - V and
// IV6 - V asks VI - V alone.
void TestVCadDrill::chordNumbersOfAMajorLevel()
{
    QFETCH(bool, minor);
    openCustom();
    TVCadLevel *level = customLevel();
    level->cadenceNums = true;
    level->numberList = {6, 7};
    level->playModes[TVCadLevel::PlayOne] = true;
    level->major = true;
    level->minor = minor;
    QCOMPARE(level->check(), QString());
    seedRandom(7);
    QSet<int> asked;
    for (int question = 0; question < 60; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        asked.insert(drill()->firstCadence);
        if (drill()->firstCadence == 7)
            QVERIFY(!drill()->cadenceFilter.useMajor);
    }
    QCOMPARE(asked, minor ? QSet<int>({6, 7}) : QSet<int>({6}));
}

void TestVCadDrill::secondCadenceIsAFinal_data()
{
    QTest::addColumn<bool>("useNames");
    QTest::addColumn<int>("terminology");
    QTest::addColumn<QSet<int>>("finals");
    QTest::newRow("perfect authentic names") << true << 1 << QSet<int>({0, 1, 2});
    QTest::newRow("UK names") << true << 0 << QSet<int>({0, 1});
    QTest::newRow("chord numbers") << false << 1 << QSet<int>({0, 1});
}

void TestVCadDrill::secondCadenceIsAFinal()
{
    QFETCH(bool, useNames);
    QFETCH(int, terminology);
    QFETCH(QSet<int>, finals);
    openCustom();
    TVCadLevel *level = customLevel();
    level->cadenceNames = useNames;
    level->cadenceNums = !useNames;
    level->terminology = terminology;
    level->nameList = {2, 3};
    level->numberList = {2, 3};
    level->playModes[TVCadLevel::PlayTwoMelody] = true;
    level->major = true;
    level->minor = true;
    seedRandom(11);
    QSet<int> seconds;
    for (int question = 0; question < 60; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        seconds.insert(drill()->secondCadence);
    }
    QCOMPARE(seconds, finals);
}

void TestVCadDrill::levelsWithoutACadenceToAsk_data()
{
    QTest::addColumn<bool>("useNames");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<QString>("error");
    QTest::newRow("no names") << true << QList<int>() << true
                              << "TVCadDrill.generateQuestion: No cadence_names to choose from";
    QTest::newRow("no numbers") << false << QList<int>() << true
                                << "TVCadDrill.generateQuestion: No cadence_numbers to choose from";
    // Only a minor cadence for a major-only level: no draw can end.
    QTest::newRow("IV6 - V in major") << false << QList<int>({7, 7}) << false
                                      << "TVCadDrill.generateQuestion: No cadence_numbers to choose from";
    // An index past the vocabulary finds no piece.
    QTest::newRow("unknown name") << true << QList<int>({9}) << true
                                  << "TVCadDrill.generateQuestion: Unable to choose a cadence to prepare.";
}

void TestVCadDrill::levelsWithoutACadenceToAsk()
{
    QFETCH(bool, useNames);
    QFETCH(QList<int>, list);
    QFETCH(bool, minor);
    QFETCH(QString, error);
    openCustom();
    TVCadLevel *level = customLevel();
    level->cadenceNames = useNames;
    level->cadenceNums = !useNames;
    (useNames ? level->nameList : level->numberList) = list;
    level->playModes[TVCadLevel::PlayOne] = true;
    level->major = true;
    level->minor = minor;
    QCOMPARE(drill()->generateQuestion(), error);
}

// A right answer: no piece read for it, no answer file in the drill
// information, and only the question's score on the result page.
void TestVCadDrill::rightAnswerReadsNoAnswerPiece()
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, 21803);
    QVERIFY(m_fixture);
    seedRandom(3);
    QCOMPARE(drill()->generateQuestion(), QString());
    QVERIFY(m_fixture->answerRightly());
    drill()->assessAnswer();
    QVERIFY(drill()->answerCorrect);
    QVERIFY(drill()->answerFileName.isEmpty());
    QCOMPARE(noteOns(drill()->answerMidi).count(), 0);
    QCOMPARE(drill()->answerText(),
             QStringLiteral("Question file %1, cadence1 = %2")
                 .arg(drill()->questionFileName, drill()->firstChoices.at(drill()->firstCorrect).text));
    auto *page = qobject_cast<TResultForm *>(drill()->createResultWidget(nullptr));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(),
             QStringLiteral("Correct Answer - %1").arg(drill()->correctText));
    QVERIFY(page->scoreTwoBottom()->isHidden());
    QCOMPARE(page->scoreTwoTop()->partCount(), drill()->questionScore.partCount());
    // A bare cadence keeps the page's usual size; the flag is set again.
    QVERIFY(drill()->expandResultForm);
}

void TestVCadDrill::nothingChosen_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("firstChosen");
    QTest::addColumn<QString>("message");
    QTest::newRow("one cadence") << 21803 << false << "Answer not selected.";
    QTest::newRow("first of two") << 21806 << false << "Answer not selected.";
    QTest::newRow("second of two") << 21806 << true << "Second answer not selected.";
}

void TestVCadDrill::nothingChosen()
{
    QFETCH(int, level);
    QFETCH(bool, firstChosen);
    QFETCH(QString, message);
    m_fixture = TopicFixture::onSeededLevel(topicNum, level);
    QVERIFY(m_fixture);
    seedRandom(5);
    QCOMPARE(drill()->generateQuestion(), QString());
    drill()->firstAnswer = firstChosen ? drill()->firstCorrect : -1;
    drill()->secondAnswer = -1;
    drill()->assessAnswer();
    QVERIFY(!drill()->answerCorrect);
    QCOMPARE(drill()->assessmentText, message);
}

// The first cadence wrong, the second right: "Incorrect.", two parts of
// which one is right, and both captions of two names.
void TestVCadDrill::twoCadencesHalfRight()
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, 21806);
    QVERIFY(m_fixture);
    seedRandom(9);
    QCOMPARE(drill()->generateQuestion(), QString());
    TVCadDrill *cadences = drill();
    const int wrong = cadences->firstCorrect == 0 ? 1 : 0;
    cadences->firstAnswer = wrong;
    cadences->secondAnswer = cadences->secondCorrect;
    QCOMPARE(cadences->isAnswerCorrect(), QStringLiteral("Incorrect."));
    cadences->assessAnswer();
    QVERIFY(!cadences->answerCorrect);
    QVERIFY(cadences->assessmentText.isEmpty());
    QCOMPARE(cadences->questionComplexScore.expected, 2);
    QCOMPARE(cadences->questionComplexScore.correct, 1);
    QCOMPARE(cadences->questionComplexScore.incorrect, 1);
    const QString second = cadences->secondChoices.at(cadences->secondCorrect).text;
    QCOMPARE(cadences->correctText,
             cadences->firstChoices.at(cadences->firstCorrect).text + QStringLiteral(", ") + second);
    QCOMPARE(cadences->chosenText, cadences->firstChoices.at(wrong).text + QStringLiteral(", ") + second);
    QVERIFY(cadences->answerText().contains(QStringLiteral(",  cadence2 = ") + second));
}

// The piece of the chosen cadences in the question's key, named in the
// drill information and shown under the question's on the result page.
void TestVCadDrill::wrongAnswerPlaysTheChosenCadence()
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, 21805);
    QVERIFY(m_fixture);
    seedRandom(13);
    QCOMPARE(drill()->generateQuestion(), QString());
    TVCadDrill *cadences = drill();
    const int wrong = (cadences->firstCorrect + 1) % cadences->firstChoices.count();
    cadences->firstAnswer = wrong;
    cadences->assessAnswer();
    QVERIFY(!cadences->answerCorrect);
    TCadenceFilter chosen = cadences->cadenceFilter;
    QCOMPARE(chosen.cadType1, cadences->firstChoices.at(wrong).value);
    QCOMPARE(chosen.cadType2, -1);
    const TCadenceMidiFile *piece = cadenceMidiFiles().findByFileName(cadences->answerFileName);
    QVERIFY2(piece && piece->matches(chosen), qPrintable(cadences->answerFileName));
    QCOMPARE(cadences->answerScore.key(), cadences->key);
    QVERIFY(!noteOns(cadences->answerMidi).isEmpty());
    QVERIFY(cadences->answerText().endsWith(QStringLiteral("\nAnswer file ") + cadences->answerFileName));

    auto *page = qobject_cast<TResultForm *>(cadences->createResultWidget(nullptr));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoBottomCaption()->text(),
             QStringLiteral("Your Answer - %1").arg(cadences->firstChoices.at(wrong).text));
    QVERIFY(!page->scoreTwoBottom()->isHidden());
    QCOMPARE(scoreNotes(*page->scoreTwoBottom()), scoreNotes(cadences->answerScore));
    QCOMPARE(page->scoreTwoTop()->justified, TNotationJustification::Single);
    // A melody's page takes the expanded size.
    QVERIFY(cadences->expandResultForm);
}

// A piano piece, two staves of two voices: the file sounds the score's
// notes in the drawn key, each track on a channel of its own; with two
// parts there is no third track for the chord emphasis to raise.
void TestVCadDrill::pianoPieceSoundsItsScoreInTheKey()
{
    openCustom();
    TProgramSettings::instance()->midi_emph_cho = emphasis;
    TVCadDrill *cadences = drill();
    cadences->cadenceFilter.cadType1 = 0;
    cadences->cadenceFilter.cadType2 = -1;
    cadences->cadenceFilter.useMelody = true;
    const TKey eFlat(TTonalityClass::tonMajor, 3, false);
    const TCadenceMidiFile *piece = nullptr;
    do {
        QCOMPARE(cadences->prepareCadence(cadences->questionMidi, cadences->questionScore,
                                          cadences->questionFileName, eFlat),
                 QString());
        piece = cadenceMidiFiles().findByFileName(cadences->questionFileName);
        QVERIFY(piece);
    } while (!piece->piano);
    QCOMPARE(cadences->questionScore.partCount(), 2);
    QCOMPARE(cadences->questionScore.key(), eFlat);
    const QList<NoteOn> notes = noteOns(cadences->questionMidi);
    QCOMPARE(fileNotes(notes), scoreNotes(cadences->questionScore));
    QMap<int, QSet<int>> channels;
    for (const NoteOn &note : notes)
        channels[note.track].insert(note.channel);
    QCOMPARE(channels.keys(), QList<int>({1, 2}));
    // The emphasis, set above, leaves every velocity as without it.
    TProgramSettings::instance()->midi_emph_cho = 0;
    TNotationScore plain;
    QCOMPARE(TNotationDocument::readMusicXmlData(plain, piece->xml, eFlat), QString());
    TSMF plainMidi;
    prepareCadenceScore(plainMidi, plain, piece->piano);
    const QList<NoteOn> unemphasised = noteOns(plainMidi);
    QCOMPARE(unemphasised.count(), notes.count());
    for (int i = 0; i < notes.count(); ++i)
        QCOMPARE(notes.at(i).velocity, unemphasised.at(i).velocity);
    QCOMPARE(channels.value(1).count(), 1);
    QCOMPARE(channels.value(2).count(), 1);
    QVERIFY(channels.value(1) != channels.value(2));
    // Every note lies in E flat major and the bass ends on E flat.
    const QSet<int> eFlatScale{3, 5, 7, 8, 10, 0, 2};
    for (const NoteOn &note : notes)
        QVERIFY(eFlatScale.contains(note.note % 12));
    QCOMPARE(scoreNotes(cadences->questionScore).at(notes.count() - 4) % 12, eFlat.tonicPitchClass());
}

// A piece for voices keeps the lower staff in two voices, tenor stems up
// and bass stems down; a piano piece shows it as chords. Both sound all
// four voices.
void TestVCadDrill::lowerStaffShowsThePiecesVoices_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("piano");
    QTest::newRow("voices") << "major_bare_plagal_2.musicxml" << false;
    QTest::newRow("piano") << "major_bare_plagal_1.musicxml" << true;
}

void TestVCadDrill::lowerStaffShowsThePiecesVoices()
{
    QFETCH(QString, fileName);
    QFETCH(bool, piano);
    openCustom();
    TVCadDrill *cadences = drill();
    cadences->cadenceFilter.cadType1 = 1;
    cadences->cadenceFilter.cadType2 = -1;
    QCOMPARE(cadenceMidiFiles().findByFileName(fileName)->piano, piano);
    do {
        QCOMPARE(cadences->prepareCadence(cadences->questionMidi, cadences->questionScore,
                                          cadences->questionFileName, TKey::cMajor()),
                 QString());
    } while (cadences->questionFileName != fileName);
    const TNotationPart *lower = cadences->questionScore.part(1);
    QCOMPARE(lower->maxVoiceCount(), piano ? 1 : 2);
    QCOMPARE(lower->stemDirections[0],
             int(piano ? TNotationStemDirection::Either : TNotationStemDirection::Up));
    QCOMPARE(noteOns(cadences->questionMidi).count(), 3 * 4);
}

KORVEL_TEST_MAIN(TestVCadDrill)
#include "tst_vcaddrill.moc"
