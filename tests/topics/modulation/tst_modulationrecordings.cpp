#include "support/notationelement.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/modulation.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int recordingsPerType = 24;
constexpr int bassTrack = 2;
constexpr int fewestBars = 4;
constexpr int mostBars = 8;
constexpr int dominantAbove = 7;
constexpr int leadingNoteAbove = 11;

int pitchClass(int key)
{
    return key % Music::SemitonesPerOctave;
}

// The major or minor triad on a pitch class.
QSet<int> triad(int root, bool major)
{
    return {root, (root + (major ? 4 : 3)) % Music::SemitonesPerOctave,
            (root + dominantAbove) % Music::SemitonesPerOctave};
}

struct Onset
{
    QSet<int> classes;
    int bass = -1; // the bass track's key, -1 when it does not strike
};

// The note-ons of the file by tick: the pitch classes struck and the bass.
QMap<int, Onset> onsets(const TSMF &file)
{
    QMap<int, Onset> out;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type != TSMFEvent::evNoteOn || event.secondData() == 0)
            continue;
        Onset &onset = out[event.tick];
        onset.classes.insert(pitchClass(event.firstData()));
        if (event.track == bassTrack)
            onset.bass = event.firstData();
    }
    return out;
}

// The number of bars up to the end of the last note.
int barsSounding(const TSMF &file)
{
    int end = 0;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOff || (event.type == TSMFEvent::evNoteOn && event.secondData() == 0))
            end = qMax(end, int(event.tick));
    }
    const int barTicks = TTimeSigData::timeSigItem(file.timeSig()).barTicks;
    return (end + barTicks - 1) / barTicks;
}

} // namespace

// Every seeded modulation recording, as the drill reads it: in C major or
// C minor with its metre and tempo, four to eight bars, the home key set
// by its tonic and dominant, the new key's leading note brought in after
// the home key's last tonic chord, and a perfect cadence on the new tonic
// at the end.
class TestModulationRecordings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordingModulates_data();
    void recordingModulates();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestModulationRecordings::initTestCase()
{
    QCOMPARE(loadTimeSigCatalogue(), QString());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestModulationRecordings::cleanupTestCase()
{
    m_seed.reset();
}

void TestModulationRecordings::recordingModulates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("fileId");
    for (const TModulation *type : modulations()) {
        for (int file = 1; file <= recordingsPerType; ++file)
            QTest::addRow("%d %s %d", type->number, type->name, file) << type->number << file;
    }
}

void TestModulationRecordings::recordingModulates()
{
    QFETCH(int, type);
    QFETCH(int, fileId);
    const TModulation *modulation = modulations().at(type);
    TSMF file;
    QCOMPARE(modulation->readMidi(file, m_seed->database(), fileId), QString());
    QVERIFY(file.timeSig() != TTimeSigClass::tsNone);
    QVERIFY(file.tempo() > 0);
    const int bars = barsSounding(file);
    QVERIFY2(bars >= fewestBars && bars <= mostBars, qPrintable(QString::number(bars)));
    // The two parts the result page shows.
    QVERIFY(!file.toMusicString(false, {1}, true, 0).isEmpty());
    QVERIFY(!file.toMusicString(false, {bassTrack}, true, 0).isEmpty());

    const TKey home = modulation->fromMajor ? TKey::cMajor() : TKey::cMinor();
    const TKey target = modulation->toKey(home);
    const int homeTonic = home.tonicPitchClass();
    const int targetTonic = (target.tonicPitchClass() + Music::SemitonesPerOctave) % Music::SemitonesPerOctave;
    const bool targetMajor = modulation->toMajor;
    const QMap<int, Onset> chords = onsets(file);
    const QList<Onset> inOrder = chords.values();
    QVERIFY(inOrder.size() > 2);

    // The home key: its tonic triad first, its dominant before its last
    // tonic chord.
    const QSet<int> homeTriad = triad(homeTonic, modulation->fromMajor);
    QCOMPARE(inOrder.first().classes, homeTriad);
    QCOMPARE(pitchClass(inOrder.first().bass), homeTonic);
    int lastHomeTonic = -1;
    int firstHomeDominant = -1;
    for (int i = 0; i < inOrder.size(); ++i) {
        if (inOrder.at(i).classes == homeTriad)
            lastHomeTonic = i;
        if (firstHomeDominant < 0 && inOrder.at(i).classes == triad((homeTonic + dominantAbove) % Music::SemitonesPerOctave, true))
            firstHomeDominant = i;
    }
    QVERIFY(firstHomeDominant > 0 && firstHomeDominant < lastHomeTonic);

    // The new key's leading note after the turn, before the last chord.
    const int leadingNote = (targetTonic + leadingNoteAbove) % Music::SemitonesPerOctave;
    bool leading = false;
    for (int i = lastHomeTonic + 1; i < inOrder.size() - 1; ++i)
        leading = leading || inOrder.at(i).classes.contains(leadingNote);
    QVERIFY(leading);

    // A perfect cadence: the bass from the dominant to the tonic under the
    // new key's tonic triad.
    const Onset &last = inOrder.last();
    QCOMPARE(last.classes, triad(targetTonic, targetMajor));
    QCOMPARE(pitchClass(last.bass), targetTonic);
    int dominant = inOrder.size() - 2;
    while (dominant > 0 && inOrder.at(dominant).bass < 0)
        --dominant;
    QCOMPARE(pitchClass(inOrder.at(dominant).bass), (targetTonic + dominantAbove) % Music::SemitonesPerOctave);
    QVERIFY(inOrder.at(dominant).classes.contains(leadingNote));
}

KORVEL_TEST_GUILESS_MAIN(TestModulationRecordings)
#include "tst_modulationrecordings.moc"
