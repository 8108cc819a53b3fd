#include "core/base/taskresult.h"
#include "support/notationelement.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/songformdata.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int barsPerSection = 8;
constexpr int shortestSeconds = 30;
constexpr int longestSeconds = 60;
constexpr int sectionChannels = 4;
constexpr int dominantAbove = 7;
constexpr int fewestExtracts = 3;

// The channel of each section of the form, in order: A on 1, B on 2, C on
// 3, the variations on 2 to 4.
const QMap<int, QList<int>> sectionChannelsOfForm{{0, {1, 2}},
                                                  {1, {1, 2, 1}},
                                                  {2, {1, 2, 1, 3, 1}},
                                                  {3, {1, 1, 2, 1}},
                                                  {4, {1, 2, 3, 4}}};

struct Sounding
{
    int tick;
    int key;
    int channel;
    int track;
};

QList<Sounding> noteOns(const TSMF &file)
{
    QList<Sounding> notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            notes.append({int(event.tick), event.firstData(), event.channel(), event.track});
    }
    return notes;
}

// The tick at which the last note ends.
int lastNoteEnd(const TSMF &file)
{
    int end = 0;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOff || (event.type == TSMFEvent::evNoteOn && event.secondData() == 0))
            end = qMax(end, int(event.tick));
    }
    return end;
}

// The lowest note struck last in the section: its bass.
int lastBass(const QList<Sounding> &notes, int start, int end)
{
    int lastTick = -1;
    int bass = -1;
    for (const Sounding &note : notes) {
        if (note.tick < start || note.tick >= end)
            continue;
        if (note.tick > lastTick) {
            lastTick = note.tick;
            bass = note.key;
        } else if (note.tick == lastTick) {
            bass = qMin(bass, note.key);
        }
    }
    return bass;
}

} // namespace

// Every plain song-form extract of the seed as the form drill reads it:
// its form, metre and name, eight-bar sections on the channels the form
// gives them, track n on channel n, 30 to 60 seconds, and the cadences
// that close the sections.
class TestSongFormRecordings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyFormHasExtractsInSeveralMetres();
    void extractKeepsItsForm_data();
    void extractKeepsItsForm();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestSongFormRecordings::initTestCase()
{
    QCOMPARE(loadTimeSigCatalogue(), QString());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(loadSongForms(songForms(), result, m_seed->database()), qPrintable(result.fullText()));
}

void TestSongFormRecordings::cleanupTestCase()
{
    m_seed.reset();
}

void TestSongFormRecordings::everyFormHasExtractsInSeveralMetres()
{
    const TSongFormList &forms = songForms().standardForms;
    for (int form = 0; form < sectionChannelsOfForm.size(); ++form) {
        const TSongForm *songForm = forms.findForm(form);
        QVERIFY(songForm);
        QVERIFY(songForm->files.size() >= fewestExtracts);
        QSet<int> metres;
        for (const TSongFormFile &file : songForm->files)
            metres.insert(file.timeSig);
        QVERIFY(metres.size() >= fewestExtracts);
    }
}

void TestSongFormRecordings::extractKeepsItsForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("file");
    for (const TSongForm *form : songForms().standardForms) {
        for (int file = 0; file < form->files.size(); ++file)
            QTest::newRow(qPrintable(form->files.at(file).midiName)) << form->formNumber << file;
    }
}

void TestSongFormRecordings::extractKeepsItsForm()
{
    QFETCH(int, form);
    QFETCH(int, file);
    const TSongFormFile &extract = songForms().standardForms.findForm(form)->files.at(file);
    QVERIFY(extract.midiName.endsWith(QLatin1String(".mid")));
    TSMF smf;
    QCOMPARE(smf.readBlob(extract.midiData), QString());
    QCOMPARE(smf.timeSig(), extract.timeSig);
    QVERIFY(smf.tempo() > 0);

    const QList<int> channels = sectionChannelsOfForm.value(form);
    const int barTicks = TTimeSigData::timeSigItem(smf.timeSig()).barTicks;
    const int sectionTicks = barsPerSection * barTicks;
    // Whole sections, the last note held to the end of the last bar.
    QCOMPARE(lastNoteEnd(smf), channels.size() * sectionTicks);
    // The tempo counts the metre's beats a minute.
    const double seconds = double(channels.size() * sectionTicks) / Music::PlayTicksPerQuarter * 60.0
        / TSMF::beatsToCrotchets(smf.tempo(), smf.timeSig());
    QVERIFY2(seconds >= shortestSeconds && seconds <= longestSeconds, qPrintable(QString::number(seconds)));

    const QList<Sounding> notes = noteOns(smf);
    for (const Sounding &note : notes) {
        QVERIFY(note.channel >= 1 && note.channel <= sectionChannels);
        QCOMPARE(note.track, note.channel);
        // Each section sounds on its own channel alone.
        QCOMPARE(note.channel, channels.value(note.tick / sectionTicks));
    }
    for (int section = 0; section < channels.size(); ++section) {
        bool sounds = false;
        for (const Sounding &note : notes)
            sounds = sounds || note.tick / sectionTicks == section;
        QVERIFY(sounds);
    }

    // The cadences: the extract ends in the key it began in; a binary A
    // stops on the dominant, ternary and rondo A sections close in the
    // tonic, and their other sections end elsewhere.
    const int tonic = lastBass(notes, 0, 1) % Music::SemitonesPerOctave;
    const int end = lastBass(notes, 0, channels.size() * sectionTicks) % Music::SemitonesPerOctave;
    QCOMPARE(end, tonic);
    for (int section = 0; section < channels.size(); ++section) {
        const int bass = lastBass(notes, section * sectionTicks, (section + 1) * sectionTicks)
            % Music::SemitonesPerOctave;
        if (form == 0 && section == 0)
            QCOMPARE(bass, (tonic + dominantAbove) % Music::SemitonesPerOctave);
        if ((form == 1 || form == 2) && channels.at(section) == 1)
            QCOMPARE(bass, tonic);
        if ((form == 1 || form == 2) && channels.at(section) != 1)
            QVERIFY(bass != tonic);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestSongFormRecordings)
#include "tst_songformrecordings.moc"
