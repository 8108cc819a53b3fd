/*
 * Reads the rhythm-style recordings straight from the seed's table, parses each as a MIDI file and
 * measures it against what its style requires. One test checks instruments, time signature, tempo
 * and length; another checks that a style has enough different files and that the catalogue serves
 * the same bytes. The groove test turns the note-ons of one channel and key into offsets within
 * each bar and compares them with offsets that must or must not occur. The database and the time
 * signatures are loaded once, before the first test, because the bar arithmetic depends on both.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"

#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include <cstdlib>
#include <memory>

// The rhythm-style recordings the seed ships: every row a playable file
// of its style's metre, tempo and groove.
class TestRhythmStyleRecordings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void recordingFitsItsStyle_data();
    void recordingFitsItsStyle();
    void everyStyleHasThreeDistinctPatterns();
    void grooveMarksEveryBar_data();
    void grooveMarksEveryBar();

private:
    // Opened once and shared by the tests, which only read from it.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

constexpr int DrumChannel = 10;
constexpr int BassChannel = 2;
constexpr int CompChannel = 3;
// MIDI keys run from 0 to 127, so -1 cannot be mistaken for one.
constexpr int AnyKey = -1;
// The lengths below are in play ticks, the unit in which the event positions are compared.
constexpr int Crotchet = Music::PlayTicksPerQuarter;
constexpr int Quaver = Crotchet / 2;
constexpr int Semiquaver = Crotchet / 4;
constexpr int DottedCrotchet = Crotchet * 3 / 2;
// The swung quaver after a beat: two thirds of the beat in.
constexpr int Swung = Crotchet * 2 / 3;
// File ticks convert to play ticks with rounding, and triplets do not
// divide a crotchet of play ticks evenly.
constexpr int Tolerance = 2;

struct Recording
{
    QString name;
    int style = 0;
    QByteArray midi;
};

// A query that fails gives an empty list, not an error. The callers notice, since each of them
// requires a minimum of recordings. The order by name keeps the data rows in the same sequence
// from run to run.
QList<Recording> seedRecordings(const QSqlDatabase &database)
{
    QList<Recording> recordings;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral(
            "SELECT MIDIFILE_NAME, STYLE_TYPE, MIDIFILE_BLOB FROM C_RHYTHMSTYLE ORDER BY MIDIFILE_NAME")))
        return recordings;
    while (query.next())
        recordings.append({query.value(0).toString().trimmed(), query.value(1).toInt(),
                           query.value(2).toByteArray()});
    return recordings;
}

// The usual tempo band of each style in beats of its metre, and the time
// signatures it plays in.
struct StyleShape
{
    // Both ends of the band are allowed.
    int tempoMin;
    int tempoMax;
    QList<int> timeSigs;
};

const QList<int> TwoOrFour{TTimeSigClass::ts24, TTimeSigClass::ts44};

const StyleShape &styleShape(int style)
{
    // The position in the list is the style number, 0 to 16, so the order of the entries matters.
    // There is no answer for a number outside it, and callers must check the range first. The list
    // is static because a reference into it is returned.
    static const QList<StyleShape> shapes{
        {50, 76, {TTimeSigClass::ts128}}, // rock ballad, dotted crotchets
        {100, 140, TwoOrFour},            // rock even 8ths
        {80, 180, {TTimeSigClass::ts34}}, // waltz, slow to Viennese
        {110, 132, TwoOrFour},            // disco / dance
        {60, 90, TwoOrFour},              // reggae
        {90, 140, TwoOrFour},             // rock shuffle
        {140, 220, TwoOrFour},            // early jazz
        {85, 95, TwoOrFour},              // rap / hip-hop
        {110, 200, TwoOrFour},            // swing
        {110, 150, TwoOrFour},            // bossa nova
        {108, 132, TwoOrFour},            // cha-cha
        {110, 135, TwoOrFour},            // tango
        {120, 200, {TTimeSigClass::ts34}}, // jazz waltz
        {88, 132, TwoOrFour},             // samba
        {96, 124, TwoOrFour},             // rhumba
        {100, 130, TwoOrFour},            // Caribbean
        {160, 210, TwoOrFour},            // mambo
    };
    return shapes.at(style);
}

QSet<int> noteOnChannels(const TSMF &file)
{
    QSet<int> channels;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // In MIDI a note-on with velocity 0 ends a note, so it does not count as playing on the
        // channel.
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            channels.insert(event.channel());
    }
    return channels;
}

// The bars the music lasts, up to its last note-off.
int barsPlayed(const TSMF &file)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(file.timeSig());
    // Multiplying before dividing keeps the integer result exact: 12/8 gives one and a half whole
    // notes, while 12 / 8 on its own would be cut to 1.
    const int barTicks = Music::PlayTicksPerWhole * item.beats / item.beatType;
    int end = 0;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // Both ways of ending a note count: a note-off and a note-on with velocity 0.
        if (event.type == TSMFEvent::evNoteOff
            || (event.type == TSMFEvent::evNoteOn && event.secondData() == 0))
            end = qMax(end, event.tick);
    }
    // Rounds up to whole bars. A last note ending halfway through the fourth bar gives 4, and so
    // does one ending exactly at its end, but a single tick more gives 5. A file without notes
    // gives 0.
    return (end + barTicks - 1) / barTicks;
}

// Per bar, the offsets within the bar of the note-ons of the channel and
// key (any key for AnyKey).
QVector<QList<int>> offsetsByBar(const TSMF &file, int channel, int key)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(file.timeSig());
    const int barTicks = Music::PlayTicksPerWhole * item.beats / item.beatType;
    // Each bar starts with an empty list, so a bar in which the instrument is silent is still
    // there to be checked and fails if something was expected in it.
    QVector<QList<int>> bars(barsPlayed(file));
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type != TSMFEvent::evNoteOn || event.secondData() == 0 || event.channel() != channel
            || (key != AnyKey && event.firstData() != key))
            continue;
        // In 4/4, a note on the second beat of the third bar starts at two bars plus a crotchet.
        // The division gives bar 2, counted from 0, and the remainder is one crotchet.
        const int bar = event.tick / barTicks;
        // The number of bars comes from the last note-off, so a note-on beyond them has no list to
        // go into and is left out.
        if (bar < bars.size())
            bars[bar].append(event.tick - bar * barTicks);
    }
    return bars;
}

bool hasOffset(const QList<int> &offsets, int wanted)
{
    // An offset exactly Tolerance ticks away, before or after, still counts as a hit.
    for (const int offset : offsets)
        if (std::abs(offset - wanted) <= Tolerance)
            return true;
    return false;
}

// The end of the bar is left out, as it is the start of the next: quavers in a 4/4 bar give eight
// offsets, from 0 to seven quavers.
QList<int> everyStep(int step, int barTicks)
{
    QList<int> offsets;
    for (int offset = 0; offset < barTicks; offset += step)
        offsets.append(offset);
    return offsets;
}

} // namespace

void TestRhythmStyleRecordings::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // barsPlayed() and offsetsByBar() look up the beats of a file's time signature in this
    // catalogue, so it has to be loaded before either is used.
    QVERIFY(TTimeSigData::load(result, m_seed->database()));
}

void TestRhythmStyleRecordings::cleanupTestCase()
{
    m_seed.reset();
}

void TestRhythmStyleRecordings::recordingFitsItsStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QByteArray>("midi");
    // Qt Test runs initTestCase() before the first data function, so the database is already open
    // here. Each recording becomes a data row under its own name, which a failure then shows.
    const QList<Recording> recordings = seedRecordings(m_seed->database());
    QVERIFY(!recordings.isEmpty());
    for (const Recording &recording : recordings)
        QTest::newRow(qPrintable(recording.name)) << recording.style << recording.midi;
}

void TestRhythmStyleRecordings::recordingFitsItsStyle()
{
    QFETCH(int, style);
    QFETCH(QByteArray, midi);
    // Must come before styleShape(), which takes the style as an index without checking it.
    QVERIFY(style >= 0 && style < TRhythmStyleData::StyleCount);

    TSMF file;
    // The reader returns an error text, empty when the file was read.
    QCOMPARE(file.readBlob(midi), QString());
    const QSet<int> channels = noteOnChannels(file);
    QVERIFY(channels.contains(DrumChannel));
    // A bass and a comping instrument beside the drums.
    QVERIFY2(channels.contains(BassChannel) && channels.contains(CompChannel),
             qPrintable(QStringLiteral("%1 channels").arg(channels.size())));

    const StyleShape &shape = styleShape(style);
    // The tempo below is compared in beats of the metre, so the bands of styleShape() hold only
    // together with the time signatures listed beside them.
    QVERIFY2(shape.timeSigs.contains(file.timeSig()), qPrintable(TTimeSigData::timeSigText(file.timeSig())));
    QVERIFY2(file.tempo() >= shape.tempoMin && file.tempo() <= shape.tempoMax,
             qPrintable(QString::number(file.tempo())));
    const int bars = barsPlayed(file);
    QVERIFY2(bars >= 4 && bars <= 8, qPrintable(QString::number(bars)));
}

void TestRhythmStyleRecordings::everyStyleHasThreeDistinctPatterns()
{
    // One set of raw file contents per style. Comparing bytes means that a copy under another name
    // adds nothing.
    QVector<QSet<QByteArray>> patterns(TRhythmStyleData::StyleCount);
    for (const Recording &recording : seedRecordings(m_seed->database())) {
        // The style is used as an index on the next line, so a number out of range has to stop the
        // test first.
        QVERIFY(recording.style >= 0 && recording.style < TRhythmStyleData::StyleCount);
        patterns[recording.style].insert(recording.midi);
    }
    TTaskResult result;
    TRhythmStyleData catalogue;
    QVERIFY(catalogue.load(result, m_seed->database()));
    for (int style = 0; style < TRhythmStyleData::StyleCount; ++style) {
        // Equal files would count as one: a style's patterns differ.
        QVERIFY2(patterns.at(style).size() >= 3, qPrintable(catalogue.styleName(style)));
        // The table and the catalogue are read by separate paths. A drawn file whose bytes are in
        // the set shows that the catalogue kept the data unchanged and under the right style.
        const TRhythmStyleFile *drawn = catalogue.randomFile(style);
        QVERIFY(drawn);
        QCOMPARE(drawn->style, style);
        QVERIFY(patterns.at(style).contains(drawn->midiData));
    }
}

void TestRhythmStyleRecordings::grooveMarksEveryBar_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("key");
    // Offsets in the first list must be hit in each bar and those in the second must stay free in
    // each bar. Hits at other offsets are not looked at, so a recording may add fills or ornaments
    // there.
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("absent");

    constexpr int Kick = 36;
    constexpr int SideStick = 37;
    constexpr int Snare = 38;
    constexpr int FloorTom = 41;
    constexpr int ClosedHiHat = 42;
    constexpr int PedalHiHat = 44;
    constexpr int OpenHiHat = 46;
    constexpr int Ride = 51;
    constexpr int Cowbell = 56;
    constexpr int OpenConga = 63;
    constexpr int Maracas = 70;
    constexpr int LongGuiro = 74;
    constexpr int Claves = 75;
    const int bar44 = 4 * Crotchet;
    const QList<int> beats44{0, Crotchet, 2 * Crotchet, 3 * Crotchet};
    const QList<int> offBeats44{Quaver, Crotchet + Quaver, 2 * Crotchet + Quaver, 3 * Crotchet + Quaver};
    // The second and fourth beats are followed by a swung quaver, the first and third are not. The
    // shuffle hi-hat adds those two and so swings on all four beats.
    const QList<int> swungRide{0, Crotchet, Crotchet + Swung, 2 * Crotchet, 3 * Crotchet, 3 * Crotchet + Swung};

    // The bar is four dotted crotchets long, so quaver steps give twelve offsets, not the eight of
    // a 4/4 bar.
    QTest::newRow("rock ballad: quaver hi-hat") << 0 << DrumChannel << ClosedHiHat
                                                << everyStep(Quaver, 4 * DottedCrotchet) << QList<int>{};
    // Beats are dotted crotchets here: the second starts after one of them and the fourth after
    // three.
    QTest::newRow("rock ballad: backbeat on dotted beats 2 and 4")
        << 0 << DrumChannel << Snare << QList<int>{DottedCrotchet, 3 * DottedCrotchet}
        << QList<int>{0, 2 * DottedCrotchet};
    QTest::newRow("rock 8ths: straight quaver hi-hat") << 1 << DrumChannel << ClosedHiHat
                                                       << everyStep(Quaver, bar44) << QList<int>{};
    QTest::newRow("rock 8ths: kick on 1 and 3") << 1 << DrumChannel << Kick << QList<int>{0, 2 * Crotchet}
                                                << QList<int>{Crotchet, 3 * Crotchet};
    QTest::newRow("rock 8ths: snare on 2 and 4") << 1 << DrumChannel << Snare
                                                 << QList<int>{Crotchet, 3 * Crotchet} << QList<int>{0, 2 * Crotchet};
    // Bass and chords take turns: what must be present for one is absent for the other in the row
    // that follows.
    QTest::newRow("waltz: bass on 1") << 2 << BassChannel << AnyKey << QList<int>{0}
                                      << QList<int>{Crotchet, 2 * Crotchet};
    QTest::newRow("waltz: chords on 2 and 3") << 2 << CompChannel << AnyKey
                                              << QList<int>{Crotchet, 2 * Crotchet} << QList<int>{0};
    // The next row swaps the two lists, so the kick and the open hi-hat may not fall on each
    // other's places.
    QTest::newRow("disco: kick on every beat") << 3 << DrumChannel << Kick << beats44 << offBeats44;
    QTest::newRow("disco: open hi-hat off the beat") << 3 << DrumChannel << OpenHiHat << offBeats44 << beats44;
    QTest::newRow("disco: octave bass") << 3 << BassChannel << AnyKey << everyStep(Quaver, bar44)
                                        << QList<int>{};
    QTest::newRow("reggae: one-drop kick on 3 only") << 4 << DrumChannel << Kick << QList<int>{2 * Crotchet}
                                                     << QList<int>{0, Crotchet, 3 * Crotchet};
    QTest::newRow("reggae: rim on 3") << 4 << DrumChannel << SideStick << QList<int>{2 * Crotchet}
                                      << QList<int>{0};
    QTest::newRow("reggae: skank off the beat") << 4 << CompChannel << AnyKey << offBeats44 << beats44;
    // The absent offsets are the straight quavers, a sixth of a crotchet before the swung ones.
    // They catch a hi-hat that is played evenly.
    QTest::newRow("shuffle: swung hi-hat")
        << 5 << DrumChannel << ClosedHiHat << swungRide + QList<int>{Swung, 2 * Crotchet + Swung}
        << QList<int>{Quaver, Crotchet + Quaver};
    QTest::newRow("early jazz: two-beat bass") << 6 << BassChannel << AnyKey << QList<int>{0, 2 * Crotchet}
                                               << QList<int>{Crotchet, 3 * Crotchet};
    QTest::newRow("early jazz: chords on all four") << 6 << CompChannel << AnyKey << beats44 << QList<int>{};
    QTest::newRow("hip-hop: semiquaver hi-hat") << 7 << DrumChannel << ClosedHiHat
                                                << everyStep(Semiquaver, bar44) << QList<int>{};
    QTest::newRow("hip-hop: syncopated kick") << 7 << DrumChannel << Kick
                                              << QList<int>{0, Crotchet + Quaver} << QList<int>{Crotchet};
    QTest::newRow("swing: ride pattern") << 8 << DrumChannel << Ride << swungRide
                                         << QList<int>{Quaver, 2 * Crotchet + Quaver};
    QTest::newRow("swing: hi-hat on 2 and 4") << 8 << DrumChannel << PedalHiHat
                                              << QList<int>{Crotchet, 3 * Crotchet} << QList<int>{0, 2 * Crotchet};
    QTest::newRow("swing: walking bass") << 8 << BassChannel << AnyKey << beats44 << QList<int>{};
    QTest::newRow("bossa nova: bass on 1 and the and of 2")
        << 9 << BassChannel << AnyKey << QList<int>{0, Crotchet + Quaver} << QList<int>{Crotchet};
    QTest::newRow("cha-cha: cowbell on the beats") << 10 << DrumChannel << Cowbell << beats44 << offBeats44;
    QTest::newRow("cha-cha: guiro") << 10 << DrumChannel << LongGuiro << QList<int>{0, 2 * Crotchet}
                                    << QList<int>{};
    // The last two hits of a bar, on beat 4 and the quaver after it, lead to the hit at offset 0
    // of the next. As each bar is checked alone, the three appear here in bar order, with 0 first.
    QTest::newRow("cha-cha: cha-cha-cha on 4-and-1")
        << 10 << DrumChannel << OpenConga << QList<int>{0, 3 * Crotchet, 3 * Crotchet + Quaver}
        << QList<int>{Crotchet, 2 * Crotchet};
    QTest::newRow("tango: marcato quavers") << 11 << CompChannel << AnyKey << everyStep(Quaver, bar44)
                                            << QList<int>{};
    // In semiquavers the hits fall at 0, 3, 4 and 6, the first half of a 4/4 bar. The offsets 1
    // and 2 between the first two must stay free.
    QTest::newRow("tango: habanera bass")
        << 11 << BassChannel << AnyKey << QList<int>{0, 3 * Semiquaver, Crotchet, Crotchet + Quaver}
        << QList<int>{Semiquaver, Quaver};
    QTest::newRow("jazz waltz: swung ride") << 12 << DrumChannel << Ride
                                            << QList<int>{0, Crotchet, Crotchet + Swung, 2 * Crotchet}
                                            << QList<int>{Crotchet + Quaver};
    QTest::newRow("jazz waltz: bass on 1") << 12 << BassChannel << AnyKey << QList<int>{0}
                                           << QList<int>{Crotchet, 2 * Crotchet};
    QTest::newRow("samba: surdo on 2") << 13 << DrumChannel << FloorTom << QList<int>{Crotchet}
                                       << QList<int>{Quaver, Crotchet + Quaver};
    // The style may be written in 2/4 or 4/4, so only the first two crotchets are checked: eight
    // semiquavers, which are the whole of a 2/4 bar or half of a 4/4 one.
    QTest::newRow("samba: semiquaver shaker") << 13 << DrumChannel << Maracas
                                              << everyStep(Semiquaver, 2 * Crotchet) << QList<int>{};
    // Counted in semiquavers of a 4/4 bar, three hits fall in the first half, at 0, 3 and 7, and
    // two in the second, at 10 and 12.
    QTest::newRow("rhumba: clave") << 14 << DrumChannel << Claves
                                   << QList<int>{0, 3 * Semiquaver, 7 * Semiquaver, 10 * Semiquaver, 12 * Semiquaver}
                                   << QList<int>{Crotchet};
    // The bass plays ahead of the strong beats: it sounds on the quaver after beat 2 and on beat
    // 4, while beats 1 and 3 stay free.
    QTest::newRow("rhumba: anticipated tumbao bass") << 14 << BassChannel << AnyKey
                                                     << QList<int>{Crotchet + Quaver, 3 * Crotchet}
                                                     << QList<int>{0, 2 * Crotchet};
    // The two-hit side comes first, at semiquavers 2 and 4, followed by three hits at 8, 11 and
    // 14. The start of the bar must be free.
    QTest::newRow("mambo: 2-3 clave") << 16 << DrumChannel << Claves
                                      << QList<int>{2 * Semiquaver, 4 * Semiquaver, 8 * Semiquaver,
                                                    11 * Semiquaver, 14 * Semiquaver}
                                      << QList<int>{0};
    QTest::newRow("mambo: cowbell") << 16 << DrumChannel << Cowbell << QList<int>{0, Crotchet, 2 * Crotchet}
                                    << QList<int>{};
    QTest::newRow("mambo: anticipated tumbao bass") << 16 << BassChannel << AnyKey
                                                    << QList<int>{Crotchet + Quaver, 3 * Crotchet}
                                                    << QList<int>{0};
}

void TestRhythmStyleRecordings::grooveMarksEveryBar()
{
    QFETCH(int, style);
    QFETCH(int, channel);
    QFETCH(int, key);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, absent);

    // Counts the recordings of the style. Without it the test would pass when the table held none
    // of them or could not be read.
    int checked = 0;
    // Goes through all recordings of the style, not a random one, so one pattern that misses its
    // groove is enough to fail.
    for (const Recording &recording : seedRecordings(m_seed->database())) {
        if (recording.style != style)
            continue;
        TSMF file;
        QCOMPARE(file.readBlob(recording.midi), QString());
        const QVector<QList<int>> bars = offsetsByBar(file, channel, key);
        for (int bar = 0; bar < bars.size(); ++bar) {
            // Bars are counted from 1 in the failure text, though the index starts at 0.
            const QString where = QStringLiteral("%1 bar %2").arg(recording.name).arg(bar + 1);
            for (const int offset : present)
                QVERIFY2(hasOffset(bars.at(bar), offset),
                         qPrintable(QStringLiteral("%1: none at %2").arg(where).arg(offset)));
            for (const int offset : absent)
                QVERIFY2(!hasOffset(bars.at(bar), offset),
                         qPrintable(QStringLiteral("%1: one at %2").arg(where).arg(offset)));
        }
        ++checked;
    }
    QVERIFY(checked > 0);
}

KORVEL_TEST_GUILESS_MAIN(TestRhythmStyleRecordings)
#include "tst_rhythmstylerecordings.moc"
