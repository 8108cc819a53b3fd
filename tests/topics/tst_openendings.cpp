/*
 * Runs one data row per seeded level of two topics, generating a batch of questions from a fixed
 * seed and reducing each to its last pitched note and its key. Every question must end on the
 * root, third or fifth, and the row as a whole must reach a minimum share of endings off the root.
 * Rows of one topic share a cached fixture and its drill, so each row selects its level and
 * reseeds before generating.
 */
#include "core/base/random.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/musicconstants.h"
#include "topics/melody/vsigsindrill.h"
#include "topics/melody/vsigsintopic.h"
#include "topics/pitch/vpitdicdrill.h"
#include "topics/pitch/vpitdictopic.h"

#include <QTest>

#include <map>
#include <memory>

namespace {

constexpr int kQuestionsPerLevel = 200;
// A share of the endings a student cannot take for granted: two in five
// are drawn off the tonic, one in five where the level's notes lack the
// third or the fifth.
constexpr int kOffTonicPercent = 10;

struct Ending
{
    int lastMidi = -1;
    TKey key;
};

Ending endingOf(const TDrill &drill)
{
    // Searches backwards so that trailing unpitched entries are skipped. An empty or wholly
    // unpitched list gives -1, which the test rejects.
    const auto lastOf = [](const QList<TMidiPlayNote> &notes) {
        for (int i = notes.size() - 1; i >= 0; --i) {
            if (notes.at(i).isPitched())
                return notes.at(i).noteNum;
        }
        return -1;
    };
    if (const auto *dictation = qobject_cast<const TVPitDicDrill *>(&drill))
        return {lastOf(dictation->questionNotes), dictation->key};
    // This cast is unchecked: whatever is not a dictation drill is read as a singing drill, so
    // another topic in the data rows needs its own branch first.
    const auto &singing = static_cast<const TVSigSinDrill &>(drill);
    return {lastOf(singing.melodyNotes), singing.key};
}

} // namespace

// Pitch dictation and sight singing close every melody on a note of the
// tonic chord, but not always on the tonic: a closing tonic taken for
// granted would give the last note away.
class TestOpenEndings : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void endingsOnTheTonicChord_data();
    void endingsOnTheTonicChord();

private:
    TopicFixture *fixture(int topic);

    std::map<int, std::unique_ptr<TopicFixture>> m_fixtures;
};

TopicFixture *TestOpenEndings::fixture(int topic)
{
    // The reference is to the map's own slot, so the assignment below caches the fixture. The map
    // keeps ownership of the returned pointer.
    std::unique_ptr<TopicFixture> &made = m_fixtures[topic];
    if (!made)
        made = TopicFixture::onSeededLevel(topic, 0);
    return made.get();
}

void TestOpenEndings::cleanupTestCase()
{
    m_fixtures.clear();
}

void TestOpenEndings::endingsOnTheTonicChord_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("levelDefNum");
    for (const int topic : {TVPitDicTopic::topicNumber, TVSigSinTopic::topicNumber}) {
        TopicFixture *topicFixture = fixture(topic);
        QVERIFY(topicFixture);
        for (int i = 0; i < topicFixture->seededLevels.count(); ++i) {
            const int level = topicFixture->seededLevels.at(i)->levelDefNum;
            QTest::addRow("%d", level) << topic << level;
        }
    }
}

void TestOpenEndings::endingsOnTheTonicChord()
{
    QFETCH(int, topic);
    QFETCH(int, levelDefNum);
    TDrill &drill = *fixture(topic)->drill;
    drill.setCurrentLevel(levelDefNum);
    seedRandom(quint32(levelDefNum));
    int offTonic = 0;
    for (int i = 0; i < kQuestionsPerLevel; ++i) {
        const QString error = drill.generateQuestion();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const Ending ending = endingOf(drill);
        QVERIFY(ending.lastMidi > 0);
        const int tonic = ending.key.tonicPitchClass();
        // Adding two octaves keeps the left side of % from going negative. Note 60 over tonic 9
        // gives 75 % 12 = 3, a minor third.
        const int above = (ending.lastMidi - tonic + 2 * Music::SemitonesPerOctave)
                          % Music::SemitonesPerOctave;
        const int third = ending.key.keyTonality == TTonalityClass::tonMajor ? 4 : 3;
        QVERIFY2(above == 0 || above == third || above == 7,
                 qPrintable(QStringLiteral("question %1 ends %2 semitones above the tonic")
                                .arg(i)
                                .arg(above)));
        offTonic += above != 0 ? 1 : 0;
    }
    // Multiplying out avoids integer division: 20 of 200 gives 2000 >= 2000 and passes, 19 gives
    // 1900 and fails.
    QVERIFY2(offTonic * 100 >= kOffTonicPercent * kQuestionsPerLevel,
             qPrintable(QStringLiteral("%1 of %2 endings off the tonic")
                            .arg(offTonic)
                            .arg(kQuestionsPerLevel)));
}

KORVEL_TEST_MAIN(TestOpenEndings)
#include "tst_openendings.moc"
