#include "support/seededharmony.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/harchordrunvoicing.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/hartonality.h"
#include "theory/generators/harmony/harvoicerules.h"

#include <QTest>

#include <memory>

namespace {

constexpr int kTonic = 1;
constexpr int kDominant = 13;
constexpr int kSubmediant = 16;

} // namespace

// Runs of the seed's tonic, dominant and submediant, searched through in
// full: in keys whose bass range gives the dominant and the submediant one
// pitch each, some short runs have no voicing at all, which the same runs
// have in keys with more room. Asked first about the run as the chord
// filling builds it, a chord at a time, the probe voices each new chord
// after the voicing it found for the chords before, and answers the same.
class TestHarChordRunVoicing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsInTheirKeys_data();
    void runsInTheirKeys();

private:
    std::unique_ptr<SeededHarmony> m_harmony;
};

void TestHarChordRunVoicing::initTestCase()
{
    m_harmony = std::make_unique<SeededHarmony>();
    QVERIFY2(m_harmony->errorText().isEmpty(), qPrintable(m_harmony->errorText()));
}

void TestHarChordRunVoicing::runsInTheirKeys_data()
{
    QTest::addColumn<int>("signature");
    QTest::addColumn<bool>("major");
    QTest::addColumn<QList<int>>("chords");
    QTest::addColumn<bool>("voiceable");
    const int i = kTonic;
    const int v = kDominant;
    const int vi = kSubmediant;
    QTest::newRow("no chords")
        << 0 << true << QList<int>{} << true;
    QTest::newRow("F sharp minor, V i V VI")
        << 3 << false << QList<int>{v, i, v, vi} << true;
    QTest::newRow("F sharp minor, V i V VI V")
        << 3 << false << QList<int>{v, i, v, vi, v} << false;
    QTest::newRow("F sharp minor, VI V VI V")
        << 3 << false << QList<int>{vi, v, vi, v} << false;
    QTest::newRow("G minor, V i V VI V")
        << -2 << false << QList<int>{v, i, v, vi, v} << true;
    QTest::newRow("G minor, V i V VI V i")
        << -2 << false << QList<int>{v, i, v, vi, v, i} << false;
    QTest::newRow("A minor, V i V VI V i")
        << 0 << false << QList<int>{v, i, v, vi, v, i} << true;
    QTest::newRow("A minor, VI V VI V VI")
        << 0 << false << QList<int>{vi, v, vi, v, vi} << false;
    QTest::newRow("G major, V I V vi V I")
        << 1 << true << QList<int>{v, i, v, vi, v, i} << false;
    QTest::newRow("E major, V I V vi V vi")
        << 4 << true << QList<int>{v, i, v, vi, v, vi} << false;
    QTest::newRow("C major, V I V vi V I")
        << 0 << true << QList<int>{v, i, v, vi, v, i} << true;
}

void TestHarChordRunVoicing::runsInTheirKeys()
{
    QFETCH(int, signature);
    QFETCH(bool, major);
    QFETCH(QList<int>, chords);
    QFETCH(bool, voiceable);
    THar_VoiceRules rules;
    rules.key = TKey::fromSignedAccidentals(
        signature, major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor);
    THar_ChordRunVoicing::Run run;
    for (int number : chords) {
        THar_DBChord *chord = findHarChord(THarData::instance().chords, number);
        QVERIFY(chord);
        run.append({chord, chord->groupNums.value(0)});
    }
    const int tonality = major ? THar_Tonality::Major : THar_Tonality::Minor;
    THar_ChordRunVoicing fresh;
    QCOMPARE(fresh.voiceable(run, rules, tonality), voiceable);

    THar_ChordRunVoicing alongTheRun;
    for (int length = 1; length < run.count(); ++length) {
        for (int first = 0; first < length; ++first)
            alongTheRun.voicedAtOnce(run.mid(first, length - first), rules, tonality);
    }
    QCOMPARE(alongTheRun.voicedAtOnce(run, rules, tonality)
                 || alongTheRun.voiceable(run, rules, tonality),
             voiceable);
}

KORVEL_TEST_GUILESS_MAIN(TestHarChordRunVoicing)
#include "tst_harchordrunvoicing.moc"
