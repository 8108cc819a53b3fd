#include "core/base/random.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/notationnotes.h"
#include "support/screenshot.h"
#include "support/smfnoteons.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/modulation.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "topics/modulation/vmoddrill.h"
#include "topics/modulation/vmodlevel.h"
#include "topics/modulation/vmodtopic.h"
#include "widgets/labelwidget.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVModTopic::topicNumber;
constexpr int seededQuestions = 200;
constexpr int fifth = 7;
// The staff's outer lines stand 20 from its middle line, a ledger line 10
// beyond the one before.
constexpr int staffReach = 20 + 2 * 10;

// The pitch classes of the file's first and last note-ons.
QSet<int> chordAt(const TSMF &file, bool last)
{
    QMap<int, QSet<int>> byTick;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            byTick[event.tick].insert(event.firstData() % Music::SemitonesPerOctave);
    }
    if (byTick.isEmpty())
        return {};
    return last ? byTick.last() : byTick.first();
}

QSet<int> tonicTriad(const TKey &key)
{
    const int tonic = (key.tonicPitchClass() + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
    const int third = key.keyTonality == TTonalityClass::tonMajor ? 4 : 3;
    return {tonic, (tonic + third) % Music::SemitonesPerOctave, (tonic + fifth) % Music::SemitonesPerOctave};
}

// The highest and lowest staff positions of the score's notes, taken into
// those given.
void staffExtent(const TNotation &score, int &highest, int &lowest)
{
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart *part = score.part(p);
        for (int m = 0; m < part->measureCount(); ++m) {
            const TNotationVoice *voice = part->measureAt(m)->voiceAt(0);
            for (int e = 0; e < voice->eventCount(); ++e) {
                const TNotationEvent *event = voice->event(e);
                for (int n = 0; !event->rest && n < event->noteCount(); ++n) {
                    highest = qMin(highest, event->note(n)->staffPosition);
                    lowest = qMax(lowest, event->note(n)->staffPosition);
                }
            }
        }
    }
}

} // namespace

// The modulation topic over the seeded recordings: its registration, and
// every seeded level's questions with their choices, keys and passages.
class TestVModDrill : public QObject
{
    Q_OBJECT

private slots:
    void topicMakesItsClasses();
    void seededLevelsAskTheirModulations_data();
    void seededLevelsAskTheirModulations();
    void keyQuestionResultNamesBothKeys();
    void resultPageShowsThePlayedNotes_data();
    void resultPageShowsThePlayedNotes();
};

void TestVModDrill::topicMakesItsClasses()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(topicNum));
    TVModTopic &topic = TVModTopic::instance();
    QCOMPARE(topic.registeredTable, QStringLiteral("V_MOD"));
    QCOMPARE(topic.featureMask(), 0);
    std::unique_ptr<TTopicLevel> level(topic.createLevel());
    QVERIFY(qobject_cast<TVModLevel *>(level.get()));
    // A new level asks nothing until a teacher sets it up.
    level->setDefaults(&topic);
    QCOMPARE(level->check(), QStringLiteral("You must select at least one question type!"));
    std::unique_ptr<TDrill> drill(topic.createDrill(nullptr));
    QVERIFY(qobject_cast<TVModDrill *>(drill.get()));
}

void TestVModDrill::seededLevelsAskTheirModulations_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM = %1").arg(topicNum)),
             5);
}

// Each question plays a recording of an allowed type moved from C into
// a starting key within the level's signatures; the choices are the
// allowed types in type order, or the distinct keys they reach.
void TestVModDrill::seededLevelsAskTheirModulations()
{
    QFETCH(int, levelDefNum);
    auto fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(fixture);
    auto *level = qobject_cast<TVModLevel *>(fixture->drill->currentTopicLevel());
    QVERIFY(level && level->levelDefNum == levelDefNum);
    QCOMPARE(level->check(), QString());
    auto *drill = qobject_cast<TVModDrill *>(fixture->drill.get());
    QVERIFY(drill);
    QList<const TModulation *> allowed;
    for (const TModulation *type : modulations()) {
        if (level->flags[size_t(TLevelModulation::firstModulation + type->number)])
            allowed << type;
    }
    seedRandom(quint32(levelDefNum));
    QSet<int> kinds;
    QSet<int> types;
    for (int question = 0; question < seededQuestions; ++question) {
        QCOMPARE(drill->generateQuestion(), QString());
        const TModulation *type = drill->modulation;
        QVERIFY(allowed.contains(type));
        QVERIFY(level->flags[size_t(TLevelModulation::AskModulationType + drill->questionKind)]);
        kinds.insert(drill->questionKind);
        types.insert(type->number);

        // The starting key in the type's mode, within the level's sharps
        // and flats and the type's recordings.
        const int signature = drill->startKey.getKeySignature().signedAccidentals();
        QVERIFY(signature >= -level->flats && signature <= level->sharps);
        QVERIFY(signature >= type->lowestKeySignature && signature <= type->highestKeySignature);
        QCOMPARE(drill->startKey.getKeyTonality() == TTonalityClass::tonMajor, type->fromMajor);
        QCOMPARE(drill->finalKey.code(), type->toKey(drill->startKey).code());
        QVERIFY(drill->fileNumber >= 1 && drill->fileNumber <= TDrillModulation::recordingsPerType);
        // The passage sounds in the question's keys: it opens on the
        // starting key's tonic triad and closes on the final key's.
        QCOMPARE(chordAt(drill->questionMidi, false), tonicTriad(drill->startKey));
        QCOMPARE(chordAt(drill->questionMidi, true), tonicTriad(drill->finalKey));
        QVERIFY(!drill->upperNotes.isEmpty() && !drill->lowerNotes.isEmpty());

        QStringList expected;
        for (const TModulation *each : qAsConst(allowed)) {
            const QString text = drill->questionKind == TDrillModulation::askModulationType
                ? QCoreApplication::translate("TModulation", each->name)
                : each->toKey(drill->startKey).name();
            if (!expected.contains(text))
                expected << text;
        }
        QCOMPARE(drill->choices, expected);
        const QString right = drill->questionKind == TDrillModulation::askModulationType
            ? QCoreApplication::translate("TModulation", type->name)
            : drill->finalKey.name();
        QCOMPARE(drill->choices.value(drill->correctIndex), right);
        QCOMPARE(drill->chosenIndex, -1);
    }
    QCOMPARE(types.size(), allowed.size());
    const QSet<int> levelKinds{level->flags[TLevelModulation::AskModulationType] ? 0 : -1,
                               level->flags[TLevelModulation::AskFinalKey] ? 1 : -1};
    QCOMPARE(kinds, levelKinds - QSet<int>{-1});
}

// The last step asks the key reached: the result page names both keys.
void TestVModDrill::keyQuestionResultNamesBothKeys()
{
    auto fixture = TopicFixture::onSeededLevel(topicNum, 23705);
    QVERIFY(fixture);
    auto *drill = qobject_cast<TVModDrill *>(fixture->drill.get());
    seedRandom(5);
    QCOMPARE(drill->generateQuestion(), QString());
    QCOMPARE(drill->questionKind, int(TDrillModulation::askFinalKey));
    drill->chosenIndex = (drill->correctIndex + 1) % drill->choices.size();
    drill->assessAnswer();
    QVERIFY(!drill->answerCorrect);
    QCOMPARE(drill->assessmentText,
             QStringLiteral("You chose %1.").arg(drill->choices.at(drill->chosenIndex)));
    std::unique_ptr<QWidget> widget(drill->createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(),
             QStringLiteral("Correct answer - key change from %1 to %2.")
                 .arg(drill->startKey.name(), drill->finalKey.name()));
}

void TestVModDrill::resultPageShowsThePlayedNotes_data()
{
    seededLevelsAskTheirModulations_data();
}

// The result page's staves hold the soprano (track 1) and the bass (track
// 2) note for note as the question plays them, in every key a seeded level
// reaches, and keep every note within two ledger lines of its staff: a bass
// that lies low is drawn under the clef an octave below, which every level
// reaches, the soprano never under an octave sign.
void TestVModDrill::resultPageShowsThePlayedNotes()
{
    QFETCH(int, levelDefNum);
    auto fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(fixture);
    auto *drill = qobject_cast<TVModDrill *>(fixture->drill.get());
    QVERIFY(drill);
    QWidget parent;
    seedRandom(quint32(levelDefNum) + 1);
    int highest = 0;
    int lowest = 0;
    bool lowBassSeen = false;
    for (int question = 0; question < seededQuestions / 2; ++question) {
        QCOMPARE(drill->generateQuestion(), QString());
        drill->assessAnswer();
        auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(&parent));
        QVERIFY(page);
        TNotation *score = page->scoreTwoTop();
        staffExtent(*score, highest, lowest);
        QCOMPARE(score->part(0)->clefShift, 0);
        if (score->part(1)->clefShift != 0 && !lowBassSeen) {
            QCOMPARE(score->part(1)->clefShift, -1);
            lowBassSeen = true;
            page->resize(1000, 640);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page));
            QVERIFY(saveScreenshot(page, QStringLiteral("vmoddrill-lowbass-%1").arg(levelDefNum)));
            page->hide();
        }
        QList<QList<int>> played{{}, {}};
        for (const SmfNoteOn &note : smfNoteOns(drill->questionMidi)) {
            if (note.track == 1 || note.track == 2)
                played[note.track - 1] << note.note;
        }
        const QList<QList<int>> shown = struckPitches(*page->scoreTwoTop());
        QCOMPARE(shown.size(), played.size());
        for (int part = 0; part < played.size(); ++part)
            QCOMPARE(shown.at(part), played.at(part));
    }
    QVERIFY(highest >= -staffReach);
    QVERIFY(lowest <= staffReach);
    QVERIFY(lowBassSeen);
}

KORVEL_TEST_MAIN(TestVModDrill)
#include "tst_vmoddrill.moc"
