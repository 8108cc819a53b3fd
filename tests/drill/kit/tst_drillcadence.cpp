/*
 * Runs prepareCadence() on small cadences whose every note is known. Music strings become a score,
 * the score becomes MusicXML, and the XML goes as a row into a seed database from which the
 * process-wide catalogue is loaded; the drill then picks an entry by its filter and fills the
 * score, the MIDI file and the file name. Each test builds its own CadenceFixture, but the
 * catalogue, the random seed and the program settings are shared, so init() and cleanup() put them
 * back. The catalogue must be loaded before a cadence is prepared.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "drill/kit/drillcadence.h"
#include "notation/geometry/notationfonts.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/io/notationdocument.h"
#include "notation/model/cadencescore.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "support/notationelement.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"

#include <QBuffer>
#include <QMap>
#include <QTest>

// The cadence drill base over cadences the test writes into a seed copy:
// which recordings the filter picks, and the score and MIDI file it
// prepares from them.
class TestDrillCadence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choicesSpreadOverMatchingEntries();
    void filterDecidesTheEntry_data();
    void filterDecidesTheEntry();
    void noMatchTouchesNothing();
    void unreadableNotationNamesTheFile();
    void onlyTheThirdPartFollowsTheChordEmphasis_data();
    void onlyTheThirdPartFollowsTheChordEmphasis();
    void twoPartCadenceSplitsTheLowerStaff();
    void pianoCadenceShowsOneVoiceAndPlaysTwo();
    void onePartCadenceStaysAsWritten();
};

namespace {

// Built by this test only; no topic class serves it.
constexpr int cadenceTestTopicNum = 921;
// Added to the velocities of the chord track; being negative, it makes them softer.
constexpr int emphasis = -30;

// Gives the drill a topic to belong to. The level, form and editor factories return null, as no
// test here asks for one.
class CadenceTestTopic : public TRegisteredTopic
{
public:
    CadenceTestTopic() : TRegisteredTopic(cadenceTestTopicNum, nullptr) {}

    TDrill *createDrill(QObject *parent) override { return new TDrillCadence(this, parent); }
    TTopicLevel *createLevel() override { return nullptr; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    TLevelEditor *createLevelEditor(QWidget *) override { return nullptr; }
};

// Voices of one part, each a list of bars in music strings.
using CadencePart = QList<QStringList>;

// The parts as MusicXML written by the program's writer, the parts named.
QByteArray cadenceXml(const QList<CadencePart> &parts)
{
    // The nesting is part, voice, bar: parts.at(p).at(v).at(b) is the music of one bar in one
    // voice.
    TNotationScore score;
    for (int p = 0; p < parts.size(); ++p) {
        TNotationPart *part = score.addPart(-1);
        part->partName = QStringLiteral("Voice %1").arg(p + 1);
        for (int v = 0; v < parts.at(p).size(); ++v) {
            const QStringList &bars = parts.at(p).at(v);
            for (int b = 0; b < bars.size(); ++b) {
                // Bars belong to the score, not to a part. The first voice that reaches bar b adds
                // it, and later voices and parts find it there. As b grows by one, a single
                // insertion is enough.
                if (score.barCount() <= b)
                    score.insertBar(-1);
                part->measure(b)->voice(v)->setMusicString(bars.at(b), 0);
            }
        }
    }
    score.relayout();
    QByteArray xml;
    // The buffer writes straight into xml, which is therefore complete once write() returns.
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    TMusicXmlWriter writer(&buffer);
    writer.write(&score);
    return xml;
}

// L2 stands for half notes and L1 for a whole one, so two L2 notes fill a bar just as one L1 note
// does, and the parts line up bar by bar.
const CadencePart upperPart{{"L2 D E", "L1 C"}};
const CadencePart middlePart{{"L2 B C", "L1 G"}};
// Two voices whose final half rests coincide.
const CadencePart lowerTwoVoices{{"L2 G G", "L2 E R"}, {"L2 D C", "L2 C R"}};
// The single voice serves the tests that look at tracks and velocities, where no second voice
// should play a part.
const CadencePart lowerOneVoice{{"L2 G C", "L1 C"}};

QByteArray twoPartXml()
{
    return cadenceXml({upperPart, lowerTwoVoices});
}

QByteArray threePartXml()
{
    return cadenceXml({upperPart, middlePart, lowerOneVoice});
}

QByteArray onePartXml()
{
    return cadenceXml({lowerTwoVoices});
}

// A catalogue row: the UK pair, the US performing pair, the US pair and
// the chord numbers.
struct CadenceRow
{
    QString fileName;
    // Must hold eight numbers, in the order of the placeholders in insertCadence(), which reads
    // them by index.
    QList<int> ids;
    bool major;
    bool piano;
    QByteArray xml;
};

// Returns an empty string on success, otherwise the database's message, whether preparing or
// executing the statement failed.
QString insertCadence(const SeedDatabase &seed, const CadenceRow &row)
{
    TTaskResult result;
    TSqlQuery insert(seed.database());
    if (!insert.prepare(result, QStringLiteral(
            "INSERT INTO C_CADENCE_MIDI_FILES (FILENAME, UK_ID_1, UK_ID_2, USA_PERF_AUTH_ID_1, "
            "USA_PERF_AUTH_ID_2, USA_AUTH_ID_1, USA_AUTH_ID_2, CHORD_NUM_ID_1, CHORD_NUM_ID_2, "
            "MAJOR, MELODY, XML_BLOB, IS_PIANO) VALUES (:f, :u1, :u2, :p1, :p2, :a1, :a2, :c1, "
            ":c2, :major, 0, :xml, :piano)")))
        return result.message();
    insert.bindValue(QStringLiteral(":f"), row.fileName);
    // The same order as CadenceRow::ids: ids.at(0) goes to :u1, ids.at(7) to :c2.
    const QStringList names{":u1", ":u2", ":p1", ":p2", ":a1", ":a2", ":c1", ":c2"};
    for (int i = 0; i < names.size(); ++i)
        insert.bindValue(names.at(i), row.ids.at(i));
    insert.bindValue(QStringLiteral(":major"), row.major ? 1 : 0);
    insert.bindValue(QStringLiteral(":xml"), row.xml);
    insert.bindValue(QStringLiteral(":piano"), row.piano ? 1 : 0);
    insert.exec(result);
    return result.message();
}

// The rows in the process-wide catalogue, as the data load reads them.
QString loadCadences(const SeedDatabase &seed, const QList<CadenceRow> &rows)
{
    // All rows go in before the load below, which reads the table once. The first failing row ends
    // the call with its message and leaves the catalogue unloaded.
    for (const CadenceRow &row : rows) {
        const QString error = insertCadence(seed, row);
        if (!error.isEmpty())
            return error;
    }
    TTaskResult result;
    loadCadenceMidiFiles(cadenceMidiFiles(), result, seed.database());
    return result.message();
}

// Both lists have the UK pair 1, 2 and differ in the other three pairs. A filter on UK names
// therefore matches entries of either list, while one on US performing names, US names or chord
// numbers tells them apart.
const QList<int> pairsA{1, 2, 11, 12, 21, 22, 31, 32};
const QList<int> pairsB{1, 2, 13, 14, 23, 24, 33, 34};

// Velocities of the note-ons, by track.
QMap<int, QList<int>> velocitiesByTrack(const TSMF &file)
{
    QMap<int, QList<int>> velocities;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // A note-on with velocity 0 means note-off in MIDI and is skipped. A track gets its key
        // with its first sounding note, so the map's keys are the tracks that really play.
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            velocities[event.track].append(event.secondData());
    }
    return velocities;
}

QList<int> soundingNotes(const TSMF &file, int track)
{
    QList<int> notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0 && event.track == track)
            notes.append(event.firstData());
    }
    // Sorted by pitch, so that two files compare equal whatever the order of their events.
    std::sort(notes.begin(), notes.end());
    return notes;
}

// The order of the members matters: the drill is built with a pointer to the topic and uses the
// seed's database, so both stand before it and are destroyed after it. The score, the MIDI file
// and the file name keep their contents between calls, which lets a test prepare repeatedly into
// the same objects.
struct CadenceFixture
{
    CadenceFixture() : drill(&topic, nullptr) { drill.database = seed.database(); }

    SeedDatabase seed;
    CadenceTestTopic topic;
    TDrillCadence drill;
    TNotationScore score;
    TSMF midi;
    QString fileName;
};

} // namespace

void TestDrillCadence::initTestCase()
{
    // Both loaders return an error text, empty on success; comparing it with QString() prints the
    // text when loading fails.
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestDrillCadence::init()
{
    // A fixed seed makes the random picks, and with them the counts in the spread test, the same
    // in each run.
    seedRandom(66);
    // The settings object outlives a test, and the emphasis test leaves its own value in it.
    TProgramSettings::instance()->midi_emph_cho = 0;
}

void TestDrillCadence::cleanup()
{
    // Qt Test calls this after failed tests too, so entries of one test cannot be picked in the
    // next.
    cadenceMidiFiles().clear();
}

void TestDrillCadence::choicesSpreadOverMatchingEntries()
{
    CadenceFixture f;
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    const QByteArray xml = onePartXml();
    // Three entries fit the UK pair 1, 2 in major. The fourth differs just in being minor and the
    // fifth just in its ids, so each shows one condition of the filter at work.
    QCOMPARE(loadCadences(f.seed, {{"a.xml", pairsA, true, false, xml},
                                   {"b.xml", pairsA, true, false, xml},
                                   {"c.xml", pairsB, true, false, xml},
                                   {"minor.xml", pairsA, false, false, xml},
                                   {"other.xml", {5, 6, 0, 0, 0, 0, 0, 0}, true, false, xml}}),
             QString());
    f.drill.cadenceFilter.cadType1 = 1;
    f.drill.cadenceFilter.cadType2 = 2;

    constexpr int preparations = 150;
    QMap<QString, int> picked;
    for (int i = 0; i < preparations; ++i) {
        QCOMPARE(f.drill.prepareCadence(f.midi, f.score, f.fileName, TKey::cMajor()), QString());
        ++picked[f.fileName];
    }
    // The three major entries of the UK pair, each about a third of the time.
    QCOMPARE(picked.keys(), QStringList({"a.xml", "b.xml", "c.xml"}));
    // Of 150 picks about 50 fall on each entry; a count must be above 30 and below 75.
    for (int count : picked)
        QVERIFY2(count > preparations / 5 && count < preparations / 2, qPrintable(QString::number(count)));
}

void TestDrillCadence::filterDecidesTheEntry_data()
{
    QTest::addColumn<int>("terminology");
    QTest::addColumn<bool>("useNames");
    QTest::addColumn<int>("type1");
    QTest::addColumn<int>("type2");
    // An empty name stands for a filter that matches nothing.
    QTest::addColumn<QString>("fileName");

    // Terminology 0 compares the UK pair, 1 the US performing pair, and other values the US pair.
    // So 13, 14 finds the entry with pairsB.
    QTest::newRow("US performing names") << 1 << true << 13 << 14 << "b.xml";
    QTest::newRow("US names") << 2 << true << 21 << 22 << "a.xml";
    QTest::newRow("any other terminology is US") << 7 << true << 23 << 24 << "b.xml";
    // 11, 12 is the US performing pair of a.xml, but terminology 0 looks at the UK pair, which is
    // 1, 2 in both entries.
    QTest::newRow("UK names of another scheme match nothing") << 0 << true << 11 << 12 << "";
    // The chord numbers decide; the terminology is ignored.
    QTest::newRow("chord numbers") << 1 << false << 33 << 34 << "b.xml";
    // 1, 2 would match both entries by UK name; compared with the chord numbers 31, 32 and 33, 34
    // it matches neither.
    QTest::newRow("names ignored for chord numbers") << 0 << false << 1 << 2 << "";
}

void TestDrillCadence::filterDecidesTheEntry()
{
    QFETCH(int, terminology);
    QFETCH(bool, useNames);
    QFETCH(int, type1);
    QFETCH(int, type2);
    QFETCH(QString, fileName);
    CadenceFixture f;
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    const QByteArray xml = onePartXml();
    QCOMPARE(loadCadences(f.seed, {{"a.xml", pairsA, true, false, xml},
                                   {"b.xml", pairsB, true, false, xml}}),
             QString());
    f.drill.cadenceFilter.terminology = terminology;
    f.drill.cadenceFilter.useNames = useNames;
    f.drill.cadenceFilter.cadType1 = type1;
    f.drill.cadenceFilter.cadType2 = type2;
    // Repeated because the pick is random: a filter that let both entries through could hit the
    // right one by luck in a single call.
    for (int i = 0; i < 5; ++i) {
        const QString error = f.drill.prepareCadence(f.midi, f.score, f.fileName, TKey::cMajor());
        // An error is expected exactly when the row names no file. The fixture's file name starts
        // out empty and has to stay so in that case.
        QCOMPARE(error.isEmpty(), !fileName.isEmpty());
        QCOMPARE(f.fileName, fileName);
    }
}

void TestDrillCadence::noMatchTouchesNothing()
{
    CadenceFixture f;
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    QCOMPARE(loadCadences(f.seed, {{"minor.xml", pairsA, false, false, onePartXml()}}), QString());
    // A new filter asks for a major cadence of the UK pair (0, 0).
    f.drill.resetCadence();
    // Set after resetCadence(), which puts the pair back to 0, 0.
    f.drill.cadenceFilter.cadType1 = 1;
    f.drill.cadenceFilter.cadType2 = 2;
    // The tempo, a note and the file name are given known values first, so that any write by the
    // failing call would show.
    f.midi.setTempo(120);
    f.midi.addNotes({TMidiPlayNote()}, 0, 1, 0);
    const int events = f.midi.eventCount();
    f.fileName = QStringLiteral("kept");
    QCOMPARE(f.drill.prepareCadence(f.midi, f.score, f.fileName, TKey::cMajor()),
             QStringLiteral("Unable to choose a cadence to prepare."));
    QCOMPARE(f.fileName, QStringLiteral("kept"));
    QCOMPARE(f.midi.eventCount(), events);
    QCOMPARE(f.midi.tempo(), 120);
    QCOMPARE(f.score.partCount(), 0);
}

void TestDrillCadence::unreadableNotationNamesTheFile()
{
    CadenceFixture f;
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    // The XML breaks off inside a tag, so the entry is found and picked but its notation cannot be
    // read.
    QCOMPARE(loadCadences(f.seed, {{"broken.xml", pairsA, true, false, "<score-partwise><part"}}),
             QString());
    f.drill.cadenceFilter.cadType1 = 1;
    f.drill.cadenceFilter.cadType2 = 2;
    f.midi.setTempo(120);
    const QString error = f.drill.prepareCadence(f.midi, f.score, f.fileName, TKey::cMajor());
    QVERIFY(error.endsWith(QLatin1String(" in file broken.xml")));
    // Longer than the suffix alone, so the reader's own message must stand in front of the file
    // name.
    QVERIFY(error.size() > QStringLiteral(" in file broken.xml").size());
    // Unlike a filter without a match, this failure comes after the pick, and the name of the
    // chosen file is already set. The tempo set above is still there.
    QCOMPARE(f.fileName, QStringLiteral("broken.xml"));
    QCOMPARE(f.midi.tempo(), 120);
}

void TestDrillCadence::onlyTheThirdPartFollowsTheChordEmphasis_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("tracks");

    QTest::newRow("three parts") << threePartXml() << 3;
    // Covers a cadence that has no third part to emphasise.
    QTest::newRow("two parts") << cadenceXml({upperPart, lowerOneVoice}) << 2;
}

void TestDrillCadence::onlyTheThirdPartFollowsTheChordEmphasis()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, tracks);
    CadenceFixture f;
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    QCOMPARE(loadCadences(f.seed, {{"c.xml", pairsA, true, false, xml}}), QString());
    f.drill.cadenceFilter.cadType1 = 1;
    f.drill.cadenceFilter.cadType2 = 2;

    // Prepared twice from the single matching entry, so the pick cannot differ; what changes
    // between the two files is the setting.
    QCOMPARE(f.drill.prepareCadence(f.midi, f.score, f.fileName, TKey::cMajor()), QString());
    const QMap<int, QList<int>> plain = velocitiesByTrack(f.midi);
    QCOMPARE(plain.keys().size(), tracks);
    TProgramSettings::instance()->midi_emph_cho = emphasis;
    QCOMPARE(f.drill.prepareCadence(f.midi, f.score, f.fileName, TKey::cMajor()), QString());
    const QMap<int, QList<int>> emphasised = velocitiesByTrack(f.midi);

    QCOMPARE(emphasised.keys(), plain.keys());
    for (int track : plain.keys()) {
        QList<int> expected = plain.value(track);
        if (track == cadenceChordTrack) {
            // The sum is held within 5 and 127: with -30 a velocity of 64 becomes 34, and one of
            // 30 becomes 5 instead of 0, which would turn the note off.
            for (int &velocity : expected)
                velocity = qBound(5, velocity + emphasis, 127);
        }
        QCOMPARE(emphasised.value(track), expected);
    }
}

void TestDrillCadence::twoPartCadenceSplitsTheLowerStaff()
{
    CadenceFixture f;
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    QCOMPARE(loadCadences(f.seed, {{"two.xml", pairsA, true, false, twoPartXml()}}), QString());
    f.drill.cadenceFilter.cadType1 = 1;
    f.drill.cadenceFilter.cadType2 = 2;
    // A key other than the C major of the other tests, to show that the score takes the key it is
    // given.
    const TKey g(TTonalityClass::tonMajor, 1, true);
    QCOMPARE(f.drill.prepareCadence(f.midi, f.score, f.fileName, g), QString());

    QCOMPARE(f.score.key(), g);
    QCOMPARE(f.score.partCount(), 2);
    // cadenceXml() names the parts "Voice 1" and "Voice 2"; the prepared score has dropped the
    // names.
    QCOMPARE(f.score.part(0)->partName, QString());
    QCOMPARE(f.score.part(1)->partName, QString());
    TNotationPart *lower = f.score.part(1);
    QCOMPARE(lower->stemDirections[0], int(TNotationStemDirection::Up));
    QCOMPARE(lower->stemDirections[1], int(TNotationStemDirection::Down));
    // The final half rests coincide: the upper voice's stands for both.
    const TNotationMeasure *last = lower->measureAt(1);
    QCOMPARE(last->voiceCount(), 2);
    QVERIFY(last->voiceAt(0)->event(1)->rest);
    // The second voice still has an event in this place, but it is no longer marked as a rest.
    QVERIFY(!last->voiceAt(1)->event(1)->rest);
    QCOMPARE(lower->measureAt(0)->voiceCount(), 2);
    // Three notes from each voice, G G E and D C C; the rests add none.
    QCOMPARE(soundingNotes(f.midi, 2).size(), 6);
}

void TestDrillCadence::pianoCadenceShowsOneVoiceAndPlaysTwo()
{
    CadenceFixture f;
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    // The same notation as in the test before, now with the piano flag set, so the differences
    // below come from that flag.
    QCOMPARE(loadCadences(f.seed, {{"piano.xml", pairsA, true, true, twoPartXml()}}), QString());
    f.drill.cadenceFilter.cadType1 = 1;
    f.drill.cadenceFilter.cadType2 = 2;
    QCOMPARE(f.drill.prepareCadence(f.midi, f.score, f.fileName, TKey::cMajor()), QString());

    TNotationPart *lower = f.score.part(1);
    QCOMPARE(lower->stemDirections[0], int(TNotationStemDirection::Either));
    for (int m = 0; m < lower->measureCount(); ++m)
        QCOMPARE(lower->measureAt(m)->voiceCount(), 1);
    // The first bar's two voices became chords of two notes.
    const TNotationVoice *shown = lower->measureAt(0)->voiceAt(0);
    QCOMPARE(shown->eventCount(), 2);
    // G over D first, then G over C.
    QCOMPARE(shown->event(0)->noteCount(), 2);
    QCOMPARE(shown->event(1)->noteCount(), 2);

    // The file was built before the merge: both voices sound.
    TSMF unmerged;
    TNotationScore plain;
    QCOMPARE(TNotationDocument::readMusicXmlData(plain, twoPartXml(), TKey::cMajor()), QString());
    // A reference made from the same XML without the drill and with the last argument false. The
    // piano file must hold the same pitches on both tracks.
    prepareCadenceScore(unmerged, plain, false);
    QCOMPARE(soundingNotes(f.midi, 2).size(), 6);
    QCOMPARE(soundingNotes(f.midi, 2), soundingNotes(unmerged, 2));
    QCOMPARE(soundingNotes(f.midi, 1), soundingNotes(unmerged, 1));
}

void TestDrillCadence::onePartCadenceStaysAsWritten()
{
    CadenceFixture f;
    QVERIFY2(f.seed.isValid(), qPrintable(f.seed.errorText()));
    // The piano flag is set and the part has two voices, yet with no second part there is no lower
    // staff to merge or split.
    QCOMPARE(loadCadences(f.seed, {{"one.xml", pairsA, true, true, onePartXml()}}), QString());
    f.drill.cadenceFilter.cadType1 = 1;
    f.drill.cadenceFilter.cadType2 = 2;
    QCOMPARE(f.drill.prepareCadence(f.midi, f.score, f.fileName, TKey::cMajor()), QString());

    const TNotationPart *only = f.score.part(0);
    QCOMPARE(f.score.partCount(), 1);
    QCOMPARE(only->stemDirections[0], int(TNotationStemDirection::Either));
    const TNotationMeasure *last = only->measureAt(1);
    QCOMPARE(last->voiceCount(), 2);
    // Both coinciding rests stay, where the two-part cadence keeps the upper voice's alone.
    QVERIFY(last->voiceAt(0)->event(1)->rest);
    QVERIFY(last->voiceAt(1)->event(1)->rest);
    // The single part plays on track 1, with the three notes of each voice.
    QCOMPARE(soundingNotes(f.midi, 1).size(), 6);
}

KORVEL_TEST_MAIN(TestDrillCadence)
#include "tst_drillcadence.moc"
