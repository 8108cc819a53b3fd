#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/kit/comparisondrill.h"
#include "drill/kit/comparisondrillform.h"
#include "drill/runners/questionrunner.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "support/generatortables.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vmelcomlevel.h"
#include "topics/melody/vmelcomtopic.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhycomlevel.h"
#include "topics/rhythm/vrhycomtopic.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The two-part comparison form over each topic that stands on it, driven
// through the question runner with real clicks: each kind of answer shows
// its own widgets, takes the focus where the student answers, and reaches
// the drill, which marks it against what was played.
class TestComparisonDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void eachKindShowsItsAnswerAndStoresIt_data();
    void eachKindShowsItsAnswerAndStoresIt();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

constexpr int playDelayMs = 100;
constexpr int fastTempo = 240;
constexpr int twoFourFlag = 0;

enum Topic { Melody, Rhythm };

// Two bars of 2/4 at a fast tempo, for questions of one kind.
std::unique_ptr<TTopicLevel> comparisonLevel(Topic topic, int kind)
{
    if (topic == Melody) {
        auto level = std::make_unique<TVMelComLevel>();
        level->questionTypes[kind] = true;
        level->numAlterations = 1;
        TLevelMelodyRhythm &part = level->melodyRhythm;
        part.timeSigs = {};
        part.timeSigs[twoFourFlag] = true;
        part.numberOfBars = 2;
        part.simpleRhythmLevel = 1;
        part.simpleTempo = fastTempo;
        TLevelMelodyTonality item;
        item.scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
        item.noteSets = {7};
        item.intervalMax = 7;
        part.melody.items = {item};
        return level;
    }
    auto level = std::make_unique<TVRhyComLevel>();
    level->questionTypes[kind] = true;
    TLevelRhythmTimeSig entry;
    entry.timeSig = TTimeSigClass::ts24;
    entry.barsMin = 2;
    entry.barsMax = 2;
    entry.tempoMin = fastTempo;
    entry.tempoMax = fastTempo;
    entry.noteValues = {TDuration(4), TDuration(8), TDuration(2)};
    level->rhythm.items << entry;
    return level;
}

std::unique_ptr<TComparisonDrill> comparisonDrill(Topic topic)
{
    if (topic == Melody)
        return std::make_unique<TVMelComDrill>(&TVMelComTopic::instance(), nullptr);
    return std::make_unique<TVRhyComDrill>(&TVRhyComTopic::instance(), nullptr);
}

// The recording MIDI output as the sound facade's output, a shown anchor,
// a session, the topic's drill over a level of one kind of question, and a
// question runner over them.
class ComparisonFixture
{
    Q_DISABLE_COPY(ComparisonFixture)

public:
    ComparisonFixture(Topic topic, int kind)
        : savedSettings(*TProgramSettings::instance()),
          output(devices.addMidiOutput(QStringLiteral("Recording"))),
          session(true),
          level(comparisonLevel(topic, kind)),
          drill(comparisonDrill(topic)),
          runner(&session, nullptr, &anchor, nullptr)
    {
        TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
        TAudioSystem::instance()->openMidiOutput(nullptr);
        drill->setTopicLevel(level.get(), {});
        anchor.setGeometry(50, 40, 900, 900);
        anchor.show();
        runner.setDrill(drill.get());
    }

    ~ComparisonFixture()
    {
        runner.clearDrill();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAudioSystem *sound = TAudioSystem::instance();
        sound->stopAll();
        sound->midiHub.setMidiPlay(nullptr);
        TProgramSettings::setInstance(savedSettings);
    }

    TComparisonDrillForm *start()
    {
        TTaskResult result;
        if (!runner.run(result)) {
            qWarning("%s", qPrintable(result.fullText()));
            return nullptr;
        }
        return qobject_cast<TComparisonDrillForm *>(runner.currentForm());
    }

    TProgramSettings savedSettings;
    SoundDeviceLists devices;
    RecordingMidiOutput *output;
    QWidget anchor;
    TAppSession session;
    std::unique_ptr<TTopicLevel> level;
    std::unique_ptr<TComparisonDrill> drill;
    TQuestionRunner runner;
};

int eventCount(const TNotationPart &part)
{
    int count = 0;
    for (int bar = 0; bar < part.measureCount(); ++bar)
        count += part.measureAt(bar)->voiceAt(0)->eventCount();
    return count;
}

} // namespace

void TestComparisonDrillForm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables | RhythmFragmentTable),
             QString());
}

void TestComparisonDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

void TestComparisonDrillForm::init()
{
    seedRandom(531);
}

void TestComparisonDrillForm::eachKindShowsItsAnswerAndStoresIt_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("kind");
    // The widget that has the focus once the question is shown.
    QTest::addColumn<QString>("focus");
    for (const auto &[topic, name] : {std::pair{Melody, "melody"}, std::pair{Rhythm, "rhythm"}}) {
        QTest::addRow("%s same or different", name)
            << int(topic) << int(TComparisonDrill::SameOrDifferent) << "sameDiffAnswerGroup";
        QTest::addRow("%s highlight", name)
            << int(topic) << int(TComparisonDrill::Highlight) << "btnDrillSubmit";
        QTest::addRow("%s notate", name)
            << int(topic) << int(TComparisonDrill::Notate) << "notation";
    }
}

// A same-or-different question shows the strip and the answer group; a
// highlight question one staff of the first part; a notate question the
// first part and its copy to correct, with the palette. Submitting stores
// what the student gave, and the drill marks it.
void TestComparisonDrillForm::eachKindShowsItsAnswerAndStoresIt()
{
    QFETCH(int, topic);
    QFETCH(int, kind);
    QFETCH(QString, focus);
    ComparisonFixture fixture(Topic(topic), kind);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TComparisonDrillForm *form = fixture.start();
    QVERIFY(form);
    TComparisonDrill &drill = *fixture.drill;

    const bool sameOrDifferent = kind == TComparisonDrill::SameOrDifferent;
    QCOMPARE(form->sameDiffWidget()->isVisible(), sameOrDifferent);
    QCOMPARE(form->multiInstructions()->isVisible(), sameOrDifferent);
    QCOMPARE(form->notation()->isVisible(), !sameOrDifferent);
    QCOMPARE(form->notePalette()->isVisible(), kind == TComparisonDrill::Notate);
    QCOMPARE(form->notation()->partCount(),
             sameOrDifferent ? 0 : kind == TComparisonDrill::Notate ? 2 : 1);
    QVERIFY(form->focusWidget());
    QCOMPARE(form->focusWidget()->objectName(), focus);
    QCOMPARE(form->minimumHeight(), sameOrDifferent ? TComparisonDrillForm::compactHeight
                                                    : TComparisonDrillForm::formMinimumHeight);

    if (sameOrDifferent) {
        // The wrong choice, so that the mark shows the choice arrived.
        QRadioButton *wrong = drill.partsDiffer() ? form->answerSame() : form->answerDiff();
        QTest::mouseClick(wrong, Qt::LeftButton, Qt::NoModifier, QPoint(8, wrong->height() / 2));
        QVERIFY(wrong->isChecked());
    }
    // The first event of the shown part (for notate, of the copy).
    const TNotationPart *answered =
        sameOrDifferent ? nullptr
                        : form->notation()->part(kind == TComparisonDrill::Notate ? 1 : 0);
    if (answered)
        answered->measureAt(0)->voiceAt(0)->event(0)->highlighted = true;
    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
    QTRY_COMPARE(ended.count(), 1);
    drill.assessAnswer();
    if (sameOrDifferent) {
        QVERIFY(!drill.answerCorrect);
        QVERIFY(!drill.feedbackText.isEmpty());
    } else {
        QCOMPARE(eventCount(drill.answerPart), eventCount(*answered));
        QVERIFY(drill.answerPart.measureAt(0)->voiceAt(0)->event(0)->highlighted);
    }
}

KORVEL_TEST_MAIN(TestComparisonDrillForm)
#include "tst_comparisondrillform.moc"
