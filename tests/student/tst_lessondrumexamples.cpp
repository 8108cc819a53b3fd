#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/htmlobject.h"
#include "student/htmlobjecthandler.h"
#include "student/lessonwidget.h"
#include "support/notationelement.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"

#include <QTest>

#include <algorithm>
#include <memory>

// The rhythm lessons' examples on a one-line drum staff, clicked in their
// lesson page as a student clicks them: each drum part sounds on the
// General MIDI drum channel with its own drum, and a melody above a drum
// part keeps its pitches on a channel of its own.
class TestLessonDrumExamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstBeatSounds_data();
    void firstBeatSounds();

private:
    TMappedResourceFile m_pack;
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
};

namespace {

constexpr int drumChannel = 10;
constexpr int snareDrum = 38;
constexpr int sideStick = 37;
constexpr int bassDrum = 36;
constexpr int closedHiHat = 42;
constexpr int e4 = 64;

QString drum(int key) { return QStringLiteral("drum %1").arg(key); }
QString note(int key) { return QStringLiteral("note %1").arg(key); }

// The first count of the note-ons the output was sent, each as a drum of
// the drum channel or a note of another channel, sorted.
QStringList firstNoteOns(const RecordingMidiOutput &output, int count)
{
    QStringList sounds;
    for (quint32 word : output.shortWords()) {
        if ((word & 0xF0) != 0x90 || ((word >> 16) & 0x7F) == 0)
            continue;
        const int key = int((word >> 8) & 0x7F);
        const int channel = int(word & 0x0F) + 1;
        sounds << (channel == drumChannel ? drum(key) : note(key));
        if (sounds.size() == count)
            break;
    }
    std::sort(sounds.begin(), sounds.end());
    return sounds;
}

} // namespace

void TestLessonDrumExamples::initTestCase()
{
    const QString pack = resourcesFolder() + QStringLiteral("/lessons/lessons-en-US.rcc");
    QVERIFY2(m_pack.registerFile(pack), qPrintable(pack));
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestLessonDrumExamples::init()
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    m_output->forget();
}

void TestLessonDrumExamples::cleanup()
{
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
}

void TestLessonDrumExamples::firstBeatSounds_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QStringList>("firstBeat");

    QTest::newRow("a rhythm on the snare drum")
        << "221_1.html" << "../examples/221/crotchets-minims.xml" << QStringList{drum(snareDrum)};
    // The snare drum rests on the first beat of the rock beat.
    QTest::newRow("three drums")
        << "224_1.html" << "../examples/224/rock-beat.xml"
        << QStringList{drum(bassDrum), drum(closedHiHat)};
    QTest::newRow("a melody over its pulse")
        << "243_1.html" << "../examples/243/melody-with-pulse.xml"
        << QStringList{drum(sideStick), note(e4)};
}

void TestLessonDrumExamples::firstBeatSounds()
{
    QFETCH(QString, page);
    QFETCH(QString, example);
    QFETCH(QStringList, firstBeat);

    TLessonWidget lesson(nullptr);
    lesson.setSource(QStringLiteral("qrc:/lessons/en-US/html/") + page);
    lesson.resize(900, 1400);
    lesson.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lesson));
    TNotation *score = nullptr;
    for (const auto &record : lesson.objectHandler()->objects()) {
        if (record->type == QLatin1String("notation") && record->data == example)
            score = qobject_cast<TNotation *>(record->widget.data());
    }
    QVERIFY2(score, qPrintable(example));
    QTRY_VERIFY(score->isVisible());

    QTest::mouseClick(score->widget(), Qt::LeftButton, Qt::NoModifier,
                      score->widget()->rect().center());
    QTRY_VERIFY(m_output->noteOnKeys().size() >= firstBeat.size());
    QCOMPARE(firstNoteOns(*m_output, firstBeat.size()), firstBeat);
}

KORVEL_TEST_MAIN(TestLessonDrumExamples)
#include "tst_lessondrumexamples.moc"
