#include "core/base/taskresult.h"
#include "data/content/contentfile.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "sound/audiosystem.h"
#include "student/htmlplayblob.h"
#include "support/memorycontentstore.h"
#include "support/midibytes.h"
#include "support/recordingmidioutput.h"
#include "support/samplecontentlibrary.h"
#include "support/scriptedwaveoutput.h"
#include "support/seeddatabase.h"
#include "support/soundfixtures.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/notes/musicstring.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int testDivision = 96;

// A track of one short note on channel 1.
QByteArray noteTrack(int key)
{
    const QString body =
        QStringLiteral("00 90 %1 40 18 80 %1 00 00 ff 2f 00").arg(key, 2, 16, QLatin1Char('0'));
    return midiTrackChunk(body.toLatin1().constData());
}

// A file whose tracks 1, 2, ... each hold one note of keys; track 0 holds
// the tempo; a key of 0 leaves its track empty.
QByteArray partsFile(const QList<int> &keys)
{
    QList<QByteArray> tracks{midiTrackChunk("00 ff 51 03 07 a1 20 00 ff 2f 00")};
    for (int key : keys)
        tracks.append(key > 0 ? noteTrack(key) : midiTrackChunk("00 ff 2f 00"));
    return midiFile(1, testDivision, tracks);
}

// The two parts of the cadence, one bar each.
const QStringList cadenceParts{QStringLiteral("L2 D E"), QStringLiteral("L2 G C")};

// A two-part cadence written by the program's MusicXML writer.
QByteArray cadenceXml()
{
    TNotationScore score;
    for (const QString &music : cadenceParts) {
        TNotationPart *part = score.addPart(-1);
        if (score.barCount() == 0)
            score.insertBar(-1);
        part->measure(0)->voice(0)->setMusicString(music, 0);
    }
    score.relayout();
    QByteArray xml;
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    TMusicXmlWriter writer(&buffer);
    writer.write(&score);
    return xml;
}

// The cadence's keys in ascending order.
QList<int> cadenceKeys()
{
    QList<int> keys;
    for (const QString &music : cadenceParts) {
        QList<TMidiPlayNote> notes;
        parseMusicString(notes, music, true);
        for (const TMidiPlayNote &note : notes)
            keys.append(note.noteNum);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString insertRow(const SeedDatabase &seed, const QString &sql, const QVariantList &values)
{
    TTaskResult result;
    TSqlQuery insert(seed.database());
    if (!insert.prepare(result, sql))
        return result.message();
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(QStringLiteral(":v%1").arg(i), values.at(i));
    insert.exec(result);
    return result.message();
}

// The recordings of every table the play button reads, as fixture rows.
QString insertRecordings(const SeedDatabase &seed)
{
    const QList<QPair<QString, QVariantList>> rows{
        {"INSERT INTO C_CADENCE_MIDI_FILES (FILENAME, XML_BLOB, IS_PIANO) VALUES (:v0, :v1, 0)",
         {"Perfect1.xml", cadenceXml()}},
        {"INSERT INTO C_DRUMMING (MIDIFILE, MIDIFILE_BLOB) VALUES (:v0, :v1)",
         {"Rock1.mid", partsFile({36, 38})}},
        {"INSERT INTO C_DRUMMING (MIDIFILE, MIDIFILE_BLOB) VALUES (:v0, :v1)",
         {"O'Hara.mid", partsFile({42})}},
        {"INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, MIDI_BLOB) VALUES (:v0, :v1)",
         {"Rondo.MID", partsFile({60, 64})}},
        {"INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, MIDI_BLOB) VALUES (:v0, :v1)",
         {"Variations.mid", partsFile({60, 62, 64, 65, 67})}},
        {"INSERT INTO C_JAZCHOPRO_MIDI (MIDIFILE_NAME, MIDIFILE_BLOB) VALUES (:v0, :v1)",
         {"ii-V-I.mid", partsFile({50, 53, 54})}},
        {"INSERT INTO C_JAZCHOPRO_MIDI (MIDIFILE_NAME, MIDIFILE_BLOB) VALUES (:v0, :v1)",
         {"turnaround.mid", partsFile({50, 53, 0, 55, 57})}},
        {"UPDATE OR INSERT INTO C_MODULATION_MIDI (MODULATION_ID, FILE_ID, MIDIFILE_BLOB) VALUES (2, 15, :v0)",
         {partsFile({62, 66})}},
        {"UPDATE OR INSERT INTO C_MODULATION_MIDI (MODULATION_ID, FILE_ID, MIDIFILE_BLOB) VALUES (1, 4, :v0)",
         {partsFile({61})}},
        {"INSERT INTO C_RHYTHMSTYLE (MIDIFILE_NAME, MIDIFILE_BLOB) VALUES (:v0, :v1)",
         {"Swing.mid", partsFile({50, 53, 0, 55, 57})}},
    };
    for (const auto &row : rows) {
        const QString error = insertRow(seed, row.first, row.second);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

} // namespace

// The play buttons of lesson pages over a seed copy holding one recording
// of each kind, heard through the recording MIDI output.
class TestHtmlPlayBlob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void playsTheRecordingNamed_data();
    void playsTheRecordingNamed();
    void libraryExtracts();
    void eachPressFetchesAfresh();

private:
    HtmlPlayBlob *shownButton(const QString &type, const QString &name);
    bool clickPlay(HtmlPlayBlob *button);
    QList<int> playedKeys() const;

    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<QWidget> m_window;
};

void TestHtmlPlayBlob::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>(mainConnectionName);
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(insertRecordings(*m_seed), QString());
}

void TestHtmlPlayBlob::init()
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    m_output->forget();
    m_window = std::make_unique<QWidget>();
    new QHBoxLayout(m_window.get());
}

void TestHtmlPlayBlob::cleanup()
{
    m_window.reset();
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
}

HtmlPlayBlob *TestHtmlPlayBlob::shownButton(const QString &type, const QString &name)
{
    // Made without a parent and given its properties by name, as a lesson
    // page's objects are.
    auto *button = new HtmlPlayBlob;
    button->setProperty("blobtype", type);
    button->setProperty("blobname", name);
    button->setParent(m_window.get());
    m_window->layout()->addWidget(button);
    m_window->show();
    return button;
}

// Clicks play with a fresh record of the output and waits for the button
// to leave its playing state. The player's notes may still be on their way
// then (a stop of the sound before the click can reach the button late), so
// callers wait for the keys they expect.
bool TestHtmlPlayBlob::clickPlay(HtmlPlayBlob *button)
{
    m_output->forget();
    QTest::mouseClick(button->playButton(), Qt::LeftButton);
    return QTest::qWaitFor([button] { return !button->isPlaying(); });
}

// The keys the output has sounded since the last click, in order of pitch.
QList<int> TestHtmlPlayBlob::playedKeys() const
{
    QList<int> keys = m_output->noteOnKeys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

void TestHtmlPlayBlob::playsTheRecordingNamed_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("cadence, as notation in its key") << "cadence" << "PERFECT1.xml" << cadenceKeys();
    QTest::newRow("drumming") << "drumming" << "rock1.mid" << QList<int>{36, 38};
    QTest::newRow("a name with a quote") << "drumming" << "o'hara.mid" << QList<int>{42};
    QTest::newRow("form, named without .mid") << "form" << "rondo" << QList<int>{60, 64};
    QTest::newRow("form, named with .mid") << "form" << "rondo.mid" << QList<int>{};
    QTest::newRow("jazz progression, as stored") << "jazchopro" << "II-V-I.MID"
                                                 << QList<int>{50, 53, 54};
    // Both bass styles: the walking bass with its drums.
    QTest::newRow("jazz progression, second arrangement") << "jazchopro" << "turnaround.mid"
                                                          << QList<int>{55, 57};
    QTest::newRow("modulation 2, file 15") << "modulation" << "mod2015" << QList<int>{62, 66};
    QTest::newRow("modulation 1, file 4") << "modulation" << "mod1004" << QList<int>{61};
    QTest::newRow("modulation, not numbers") << "modulation" << "modx015" << QList<int>{};
    // Each modulation has 24 recordings.
    QTest::newRow("modulation, no such file") << "modulation" << "mod2025" << QList<int>{};
    // Only a jazz backing has two arrangements: the tracks of any other
    // recording are its music, each of them played.
    QTest::newRow("rhythm style of five tracks") << "rhythmstyle" << "swing.mid"
                                                 << QList<int>{50, 53, 55, 57};
    QTest::newRow("form, a section on each of five tracks")
        << "form" << "variations" << QList<int>{60, 62, 64, 65, 67};
    QTest::newRow("type with a capital") << "Cadence" << "Perfect1.xml" << QList<int>{};
    QTest::newRow("unknown type") << "song" << "Rock1.mid" << QList<int>{};
    QTest::newRow("no such name") << "drumming" << "Rock2.mid" << QList<int>{};
}

void TestHtmlPlayBlob::playsTheRecordingNamed()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QList<int>, keys);
    HtmlPlayBlob *button = shownButton(type, name);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(button->toolTip(), QStringLiteral("Click to play"));
    QVERIFY(!button->skipBackButton()->isVisible());
    QVERIFY(!button->skipForwardButton()->isVisible());
    QVERIFY(clickPlay(button));
    QTRY_COMPARE(playedKeys(), keys);
}

void TestHtmlPlayBlob::libraryExtracts()
{
    TProgramSettings *settings = TProgramSettings::instance();
    const QString outputBefore = settings->waveOutputDeviceInUse;
    ScriptedWaveOutput *wave = m_devices->addWaveOutput(QStringLiteral("Speakers"));
    settings->waveOutputDeviceInUse = wave->name;
    MemoryContentStore store;
    SampleContentLibrary library;
    const int rate = 8000;
    TContentFile *recording =
        library.addFile(71, TContentFile::KindAudio, QStringLiteral("Recording"), 710, 1);
    recording->UUID = store.add(pcm16Wave(testtones::sine(440.0f, 0.5f, rate, rate), rate, 1));
    library.addFile(72, TContentFile::KindImage, QStringLiteral("Picture"), 720, 1);

    HtmlPlayBlob *notANumber = shownButton(QStringLiteral("library"), QStringLiteral("710a"));
    HtmlPlayBlob *picture = shownButton(QStringLiteral("library"), QStringLiteral("720"));
    HtmlPlayBlob *missing = shownButton(QStringLiteral("library"), QStringLiteral("711"));
    HtmlPlayBlob *playable = shownButton(QStringLiteral("library"), QStringLiteral("710"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    for (HtmlPlayBlob *silent : {notANumber, picture, missing}) {
        QTest::mouseClick(silent->playButton(), Qt::LeftButton);
        QVERIFY(!silent->isPlaying());
    }
    QVERIFY(wave->played.isEmpty());

    QTest::mouseClick(playable->playButton(), Qt::LeftButton);
    QCOMPARE(wave->played.size(), 1);
    QVERIFY(playable->isPlaying());
    TAudioSystem::instance()->stopAll();
    settings->waveOutputDeviceInUse = outputBefore;
}

void TestHtmlPlayBlob::eachPressFetchesAfresh()
{
    HtmlPlayBlob *button = shownButton(QStringLiteral("drumming"), QStringLiteral("Rock1.mid"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(clickPlay(button));
    QTRY_COMPARE(playedKeys(), (QList<int>{36, 38}));
    // A new name is read on the next press; one that finds nothing leaves
    // the last recording to play again.
    button->setProperty("blobname", QStringLiteral("O'Hara.mid"));
    QVERIFY(clickPlay(button));
    QTRY_COMPARE(playedKeys(), QList<int>{42});
    button->setProperty("blobname", QStringLiteral("Missing.mid"));
    QVERIFY(clickPlay(button));
    QTRY_COMPARE(playedKeys(), QList<int>{42});
}

KORVEL_TEST_MAIN(TestHtmlPlayBlob)

#include "tst_htmlplayblob.moc"
