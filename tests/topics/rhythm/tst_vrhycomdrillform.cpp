/*
 * Checks the path from a question on screen to the answer stored in the drill. RhyComFormFixture
 * sets up sound, settings, level and drill, and its start() has the runner show a question and
 * returns the form; calling it again puts the next question on the same form. Playback runs in
 * real time, so tests wait on the form's callback count, which reaches 3 once both rhythms have
 * ended. After Submit the runner signals the end of the question, the drill holds the answer, and
 * tests that need a mark call assessAnswer themselves.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/runners/questionrunner.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "support/generatortables.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/notes/musicstring.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhycomdrillform.h"
#include "topics/rhythm/vrhycomlevel.h"
#include "topics/rhythm/vrhycomtopic.h"

#include <QLabel>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The rhythm comparison form driven through the question runner with real
// clicks, playing through the shared MIDI player into a recording output:
// the lamps follow the player's callbacks per rhythm, each question type
// shows its answer widgets, and the answer reaches the drill.
class TestVRhyComDrillForm : public QObject
{
    Q_OBJECT

private slots:
    // Needed before any form can start: the fixture's drill generates its rhythms from these
    // tables.
    void initTestCase();
    void cleanupTestCase();
    // Unlike initTestCase, this runs before each test and each data row.
    void init();
    void lampsLightPerRhythm();
    void lampReplaysItsRhythmAlone();
    void submitWithoutAChoiceAsks();
    void chosenAnswerIsStored_data();
    void chosenAnswerIsStored();
    void notateStartsFromTheFirstRhythm_data();
    void notateStartsFromTheFirstRhythm();
    void paletteEntryChangesTheModifiedStaff();
    void highlightsReachTheDrill();
    void compactStripAndBack();
    void alteredBarsSentence_data();
    void alteredBarsSentence();
    void replayLabelsInATest_data();
    void replayLabelsInATest();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // Shared by all tests and kept until cleanupTestCase; the fixtures are built and torn down
    // within it.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// A short pause before playing, but long enough that a test can look at the form while both lamps
// are still dark.
constexpr int playDelayMs = 100;
// One count-in bar and one bar of 2/4 at 240 beats a minute per rhythm.
constexpr int waitMs = 8000;
// A beat lasts 250 ms, so a 2/4 bar takes half a second. Count-in and rhythm make one second, and
// both rhythms about two, well within waitMs.
constexpr int fastTempo = 240;

TRegisteredTopic *comparisonTopic()
{
    return &TVRhyComTopic::instance();
}

// The recording MIDI output as the sound facade's output, a shown anchor,
// a session, a drill over a level of one question type with short 2/4
// rhythms, and a question runner over them.
class RhyComFormFixture
{
    // A copy would hold a runner pointing at the other fixture's drill and anchor, and the
    // settings would be restored twice.
    Q_DISABLE_COPY(RhyComFormFixture)

public:
    // Members are initialised in the order they are declared, not the order written here. The body
    // then changes the settings, fills the level and hands the drill to the runner last, when it
    // is complete.
    explicit RhyComFormFixture(int questionType, bool melodic = false, int bars = 1)
        : savedSettings(*TProgramSettings::instance()),
          output(devices.addMidiOutput(QStringLiteral("Recording"))),
          session(true),
          drill(comparisonTopic(), nullptr),
          runner(&session, nullptr, &anchor, nullptr)
    {
        // Changes the settings shared by the whole program, so it must come after savedSettings
        // has taken its copy.
        TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
        TAudioSystem::instance()->openMidiOutput(nullptr);
        // Drops anything recorded while the output was opened, so that what is found later comes
        // from playing.
        output->forget();
        level.questionTypes[questionType] = true;
        TLevelRhythmTimeSig entry;
        entry.timeSig = TTimeSigClass::ts24;
        // Equal limits for bars and for tempo leave nothing to chance in the length of a question,
        // and so in the time a test waits.
        entry.barsMin = bars;
        entry.barsMax = bars;
        entry.tempoMin = fastTempo;
        entry.tempoMax = fastTempo;
        // Exactly one of the two is on, which makes drill.melodic follow the constructor's
        // argument.
        entry.playPercussive = !melodic;
        entry.playMelodic = melodic;
        entry.noteValues = {TDuration(4), TDuration(8), TDuration(2)};
        level.rhythm.items << entry;
        // Tests change fixture.level after this point and expect the next start() to follow, so
        // the drill has to keep working with this object and not a copy of its values.
        drill.setTopicLevel(&level, {});
        anchor.setGeometry(50, 40, 900, 900);
        anchor.show();
        runner.setDrill(&drill);
    }

    // Takes things apart in the reverse sense of the constructor, while all members still exist;
    // what is shared with the rest of the program is put back.
    ~RhyComFormFixture()
    {
        runner.clearDrill();
        // Objects released with deleteLater would otherwise wait for the next event loop and be
        // destroyed after the drill and session they may refer to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAudioSystem *sound = TAudioSystem::instance();
        // The sound system outlives the fixture, so playing is stopped and the hub's player is
        // cleared before the recording device goes.
        sound->stopAll();
        sound->midiHub.setMidiPlay(nullptr);
        TProgramSettings::setInstance(savedSettings);
    }

    // Returns null when the question cannot be run, after printing the reason, or when the runner
    // shows another kind of form. Callers check the pointer before using it.
    TVRhyComDrillForm *start()
    {
        TTaskResult result;
        if (!runner.run(result)) {
            qWarning("%s", qPrintable(result.fullText()));
            return nullptr;
        }
        return qobject_cast<TVRhyComDrillForm *>(runner.currentForm());
    }

    // The order of the members is significant. The settings are saved before anything changes
    // them, devices exists before output is taken from it, and the runner, which points at
    // session, anchor and drill, comes last and is destroyed first. The level stands before the
    // drill and so outlives it.
    TProgramSettings savedSettings;
    SoundDeviceLists devices;
    // Borrowed from devices, so it must not be deleted here.
    RecordingMidiOutput *output;
    QWidget anchor;
    TAppSession session;
    TVRhyComLevel level;
    TVRhyComDrill drill;
    TQuestionRunner runner;
};

// Reads the lamp's state from its style sheet. The search is case-sensitive, so the colour has to
// be written there in just this form; pictureOnScreen checks the same green in the painted pixels.
bool lit(const QWidget *indicator)
{
    return indicator->styleSheet().contains(QLatin1String("#329E2F"));
}

// The lamps as "12": 1 or 2 for a lit lamp, - for an unlit one.
QString lamps(const TVRhyComDrillForm *form)
{
    return QString(lit(form->indicator1()) ? '1' : '-') + (lit(form->indicator2()) ? '2' : '-');
}

// Turns a staff's first voice into rhythm text. Pitches play no part, which allows a one-line
// percussion staff to be compared with a melody's notes.
QString voiceRhythm(const TNotationPart *part)
{
    QList<TMidiPlayNote> notes;
    part->voiceMusicEvents(notes, 0);
    return notesToRhythmText(notes);
}

void clickSubmit(TVRhyComDrillForm *form)
{
    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
}

} // namespace

void TestVRhyComDrillForm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables | RhythmFragmentTable),
             QString());
}

void TestVRhyComDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

void TestVRhyComDrillForm::init()
{
    // A fresh start of the random numbers keeps the questions of a test the same whether it runs
    // alone or after others.
    seedRandom(246);
}

// The player reports the start of the list and the end of each file: the
// first lamp lights during the first rhythm, the second during the second,
// and neither at the end.
void TestVRhyComDrillForm::lampsLightPerRhythm()
{
    RhyComFormFixture fixture(TVRhyComLevel::SameOrDifferent);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    // Looked at right after the start, while the delay before playing is still running.
    QCOMPARE(lamps(form), QStringLiteral("--"));
    // Callback 1 is the start of the list, 2 the end of the first rhythm and 3 the end of the
    // second. The waiting macro keeps the event loop going, which lets the callbacks arrive.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("1-"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("-2"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("--"));
    // The lamps could follow callbacks with nothing sounding, so this confirms that MIDI messages
    // reached the output.
    QVERIFY(!fixture.output->shortWords().isEmpty());
}

void TestVRhyComDrillForm::lampReplaysItsRhythmAlone()
{
    RhyComFormFixture fixture(TVRhyComLevel::Highlight);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    // Lets the first playing run out, so the callbacks counted below belong to the replay.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
    QTest::mouseClick(form->indicator2(), Qt::LeftButton);
    // The click resets the count at once. A single rhythm then gives two callbacks, its start and
    // its end, instead of three.
    QCOMPARE(form->callbackCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("-2"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("--"));
    // Outside a test the lamps stay enabled and the replay labels hidden.
    QVERIFY(form->indicator1()->isEnabled() && form->indicator2()->isEnabled());
    QVERIFY(!form->replaysLabel1()->isVisible() && !form->replaysLabel2()->isVisible());
}

void TestVRhyComDrillForm::submitWithoutAChoiceAsks()
{
    RhyComFormFixture fixture(TVRhyComLevel::SameOrDifferent);
    // Connected before the question starts, so an early end would be counted too.
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(form->sameDiffWidget()->isVisible());
    QVERIFY(!form->notation()->isVisible());
    QVERIFY(!form->notePalette()->isVisible());
    QCOMPARE(form->multiInstructions()->text(),
             QStringLiteral("Are the two rhythms the same or different?"));
    // A value neither button can give. If Submit wrote anything to the drill, the 7 would be gone;
    // leaving 0 or 1 here could hide that.
    fixture.drill.answer.sameOrDifferent = 7;

    // Has to exist before the click, as it catches the message box raised by Submit, whose text is
    // read below.
    TMessageBoxRecorder boxes;
    clickSubmit(form);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("You should click on SAME or DIFFERENT before pressing OK."));
    QVERIFY(form->isVisible());
    // The refused Submit leaves the question open: the form stays, the drill's answer is untouched
    // and no end is signalled.
    QVERIFY(form->questionActive);
    QCOMPARE(fixture.drill.answer.sameOrDifferent, 7);
    QCOMPARE(ended.count(), 0);
}

void TestVRhyComDrillForm::chosenAnswerIsStored_data()
{
    // The object name of the radio button, by which findChild looks it up.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::newRow("same") << "answerSame" << 0;
    QTest::newRow("different") << "answerDiff" << 1;
}

void TestVRhyComDrillForm::chosenAnswerIsStored()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    RhyComFormFixture fixture(TVRhyComLevel::SameOrDifferent);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    auto *answer = form->findChild<QRadioButton *>(button);
    QVERIFY(answer && answer->isVisible());
    // A radio button reacts on its circle and label, not on the empty space to their right. A
    // click near the left edge hits even when the layout has made the widget wide.
    QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
    QVERIFY(answer->isChecked());
    clickSubmit(form);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(fixture.drill.answer.sameOrDifferent, choice);
    fixture.drill.assessAnswer();
    // The seed, not the test, decides whether the rhythms differ, so the expected mark is worked
    // out from the question.
    QCOMPARE(fixture.drill.answerCorrect, choice == fixture.drill.rhythmsDiffer);

    // The next question starts with neither button checked.
    QVERIFY(fixture.start() == form);
    QVERIFY(!form->answerSame()->isChecked());
    QVERIFY(!form->answerDiff()->isChecked());
}

void TestVRhyComDrillForm::notateStartsFromTheFirstRhythm_data()
{
    QTest::addColumn<bool>("melodic");
    QTest::newRow("drum") << false;
    QTest::newRow("melody") << true;
}

// The corrected staff starts as the first rhythm on one line, also under a
// melody; storing it unchanged is marked wrong, as the second rhythm
// differs.
void TestVRhyComDrillForm::notateStartsFromTheFirstRhythm()
{
    QFETCH(bool, melodic);
    RhyComFormFixture fixture(TVRhyComLevel::Notate, melodic, 2);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    QCOMPARE(fixture.drill.melodic, melodic);
    QCOMPARE(form->notationInstructions()->text(),
             QStringLiteral("Correct the modified part to match the second rhythm."));
    QVERIFY(form->notation()->isVisible());
    QVERIFY(form->notePalette()->isVisible());
    QVERIFY(!form->sameDiffWidget()->isVisible());
    QCOMPARE(form->notation()->partCount(), 2);
    const TNotationPart *original = form->notation()->part(0);
    const TNotationPart *modified = form->notation()->part(1);
    QCOMPARE(original->partName, QStringLiteral("Original"));
    // A melody needs the five-line staff and a drum rhythm takes one line, while the staff to
    // correct has one line in both rows.
    QCOMPARE(original->staffLines, melodic ? 5 : 1);
    QCOMPARE(modified->partName, QStringLiteral("Modified"));
    QVERIFY(modified->isSingleLine());
    QCOMPARE(modified->clefType, TClefTypeClass::ctPercussion);
    QVERIFY(modified->editable);
    // Compared as rhythm text, since the one-line staff does not keep the melody's pitches.
    QCOMPARE(voiceRhythm(modified), notesToRhythmText(fixture.drill.firstDisplayNotes));
    // Rests, dots and tuplets are offered, accidentals not.
    const TNotePaletteOptions offered = form->notePalette()->enabledOptions();
    QVERIFY(offered.isEnabled(TNotePaletteOptions::Rest));
    QVERIFY(offered.isEnabled(TNotePaletteOptions::Tuplet));
    QVERIFY(!offered.isEnabled(TNotePaletteOptions::Sharp));

    clickSubmit(form);
    QTRY_COMPARE(ended.count(), 1);
    // Shows that Submit stored the staff as it stood, before the marking below is trusted to be
    // about that staff.
    QCOMPARE(voiceRhythm(&fixture.drill.answerPart), voiceRhythm(modified));
    fixture.drill.assessAnswer();
    QVERIFY(!fixture.drill.answerCorrect);
    QVERIFY(fixture.drill.feedbackText.startsWith(QStringLiteral("You needed to notate ")));
}

// With the minim chosen on the palette, a click on the first note of the
// corrected staff writes a minim there, and Submit stores that staff.
void TestVRhyComDrillForm::paletteEntryChangesTheModifiedStaff()
{
    RhyComFormFixture fixture(TVRhyComLevel::Notate, false, 2);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    // The click position below is computed from the laid-out notation, so the window has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto *minim = form->notePalette()->findChild<QToolButton *>(QStringLiteral("btnDur2"));
    QVERIFY(minim && minim->isEnabled());
    QTest::mouseClick(minim, Qt::LeftButton);
    QVERIFY(minim->isChecked());

    TNotation *notation = form->notation();
    const TNotationBar *bar = notation->barAt(0);
    QVERIFY(bar);
    // Index 1 is the corrected staff; index 0 is the original above it, which must not change.
    const TNotationMeasure *modified = bar->measure(1);
    const TNotationBarEventDivision *column = bar->eventColumn(0);
    // Positions are nested, so they are added up: system in the notation, bar in the system,
    // column in the bar. Without a column for the first event, a point just past the start of the
    // bar's events serves instead.
    const int x = bar->system()->position.x + bar->position.x
                  + (column ? column->position.x : bar->eventsStartX + 4);
    // The height adds the staff's own offset within the bar, as both staves share that bar, and
    // then the place of the note on the one-line staff.
    const int y = bar->system()->position.y + bar->position.y + modified->position.y
                  + staffPosition(TNoteNameClass::nnC, 5, true, TClefTypeClass::ctPercussion, 0);
    // Layout units become widget pixels here; without the scaling the click would miss at any zoom
    // other than 1.
    const QPoint at(notation->scaled(x), notation->scaled(y));
    // The move tells the notation where the pointer is, and the release writes the note; no press
    // is needed for the entry.
    QTest::mouseMove(notation->contentWidget(), at);
    QTest::mouseRelease(notation->contentWidget(), Qt::LeftButton, {}, at);
    const TNotationEvent *first = notation->part(1)->measureAt(0)->voiceAt(0)->event(0);
    QCOMPARE(first->duration, 2);
    // The original staff must still read as the first rhythm, which shows that the click landed on
    // the lower one.
    QCOMPARE(voiceRhythm(notation->part(0)), notesToRhythmText(fixture.drill.firstDisplayNotes));

    clickSubmit(form);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(voiceRhythm(&fixture.drill.answerPart), voiceRhythm(notation->part(1)));
    // M is the letter for a minim in the rhythm text, so the stored answer begins with the note
    // just entered.
    QVERIFY(voiceRhythm(&fixture.drill.answerPart).startsWith(QLatin1Char('M')));
}

// A highlight answer is the first staff with the student's highlights.
void TestVRhyComDrillForm::highlightsReachTheDrill()
{
    RhyComFormFixture fixture(TVRhyComLevel::Highlight, false, 2);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    // Highlighting is done on the first rhythm itself, so there is no second staff, in contrast to
    // a notate question.
    QCOMPARE(form->notation()->partCount(), 1);
    QVERIFY(!form->notePalette()->isVisible());
    QCOMPARE(form->notation()->mouseMode, TNotationMouseMode::HighlightEventFG);
    TNotationEvent *first = form->notation()->part(0)->measureAt(0)->voiceAt(0)->event(0);
    // Set in the model, not by a mouse click: this test covers the storing of highlights, and the
    // check of mouseMode above covers the way they are entered.
    first->highlighted = true;
    clickSubmit(form);
    QTRY_COMPARE(ended.count(), 1);
    const TNotationEvent *stored = fixture.drill.answerPart.measureAt(0)->voiceAt(0)->event(0);
    QVERIFY(stored->highlighted);
}

// A same-or-different question between two highlight questions shrinks
// the form to a strip, and the next highlight question has its size back.
void TestVRhyComDrillForm::compactStripAndBack()
{
    RhyComFormFixture fixture(TVRhyComLevel::Highlight, false, 2);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    // Taken before the strip appears and compared exactly at the end, so a size that is merely
    // large enough does not pass.
    const QSize large = form->size();
    QVERIFY(large.height() >= TVRhyComDrillForm::formMinimumHeight);
    QVERIFY(fixture.drill.expandDrillForm);

    // One type is switched off as the other is switched on, so the next draw has a single type to
    // choose from. The form is kept between the questions, which is why its size has to be changed
    // and restored.
    fixture.level.questionTypes[TVRhyComLevel::Highlight] = false;
    fixture.level.questionTypes[TVRhyComLevel::SameOrDifferent] = true;
    QVERIFY(fixture.start() == form);
    QVERIFY(form->height() < TVRhyComDrillForm::formMinimumHeight);
    QVERIFY(!fixture.drill.expandDrillForm);

    fixture.level.questionTypes[TVRhyComLevel::SameOrDifferent] = false;
    fixture.level.questionTypes[TVRhyComLevel::Highlight] = true;
    QVERIFY(fixture.start() == form);
    QCOMPARE(form->size(), large);
    QVERIFY(fixture.drill.expandDrillForm);
}

void TestVRhyComDrillForm::alteredBarsSentence_data()
{
    QTest::addColumn<int>("questionType");
    // Set as the level's displayNumberAlterations, which adds the count of changed bars to the
    // general sentence.
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("extra");

    const QString each = QStringLiteral("Each alteration may involve more than one note.");
    const QString altered = QStringLiteral("  2 bar(s) have been changed.");
    QTest::newRow("highlight, shown") << int(TVRhyComLevel::Highlight) << true << each + altered;
    QTest::newRow("highlight, not shown") << int(TVRhyComLevel::Highlight) << false << each;
    QTest::newRow("notate, shown") << int(TVRhyComLevel::Notate) << true << each + altered;
}

void TestVRhyComDrillForm::alteredBarsSentence()
{
    QFETCH(int, questionType);
    QFETCH(bool, display);
    QFETCH(QString, extra);
    RhyComFormFixture fixture(questionType, false, 3);
    // The level is changed after the fixture was built but before the question is generated. Two
    // alterations fit in three bars, so alteredBars is 2 and the text says "2 bar(s)".
    fixture.level.numAlterations = 2;
    fixture.level.displayNumberAlterations = display;
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    QCOMPARE(fixture.drill.alteredBars, 2);
    QCOMPARE(form->extraInstructions()->text(), extra);
    QVERIFY(form->extraInstructions()->isVisible());
}

void TestVRhyComDrillForm::replayLabelsInATest_data()
{
    // -1 stands for unlimited and 0 for no replay at all. In both cases the label is empty, and
    // the Replay button's state tells them apart.
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("replay");
    QTest::addColumn<bool>("replayEnabled");

    QTest::newRow("unlimited") << -1 << "" << "Replay" << true;
    QTest::newRow("none allowed") << 0 << "" << "Replay" << false;
    QTest::newRow("two") << 2 << "(2 of 2 replay(s) remaining)" << "Replay (2)" << true;
}

void TestVRhyComDrillForm::replayLabelsInATest()
{
    QFETCH(int, limit);
    QFETCH(QString, label);
    QFETCH(QString, replay);
    QFETCH(bool, replayEnabled);
    RhyComFormFixture fixture(TVRhyComLevel::SameOrDifferent);
    // Both settings go in before start(), because the labels and the button are checked on the
    // first question.
    fixture.drill.isTest = true;
    fixture.drill.replayLimits = {{limit, limit}};
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    // The labels are visible in a test even when their text is empty, in contrast to practice,
    // where they are hidden.
    QVERIFY(form->replaysLabel1()->isVisible() && form->replaysLabel2()->isVisible());
    QCOMPARE(form->replaysLabel1()->text(), label);
    QCOMPARE(form->replaysLabel2()->text(), label);
    QPushButton *replayButton = form->drillButtonBox()->button(TDrillButtonBox::Replay);
    QCOMPARE(replayButton->text(), replay);
    QCOMPARE(replayButton->isEnabled(), replayEnabled);
    if (limit > 0) {
        // A lamp's replay counts for its rhythm alone.
        QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
        QTest::mouseClick(form->indicator1(), Qt::LeftButton);
        // Still two before the click and one after it, so the first playing of the question did
        // not count as a replay.
        QCOMPARE(form->replaysLabel1()->text(), QStringLiteral("(1 of 2 replay(s) remaining)"));
        QCOMPARE(form->replaysLabel2()->text(), label);
        // The button follows the lower of the two counts: with 1 left for the first rhythm and 2
        // for the second it reads "Replay (1)".
        QCOMPARE(form->drillButtonBox()->button(TDrillButtonBox::Replay)->text(),
                 QStringLiteral("Replay (1)"));
    }
}

void TestVRhyComDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<QString>("name");
    QTest::newRow("same or different") << int(TVRhyComLevel::SameOrDifferent)
                                       << "vrhycomdrillform-sameordifferent";
    QTest::newRow("highlight") << int(TVRhyComLevel::Highlight) << "vrhycomdrillform-highlight";
    QTest::newRow("notate") << int(TVRhyComLevel::Notate) << "vrhycomdrillform-notate";
}

void TestVRhyComDrillForm::pictureOnScreen()
{
    QFETCH(int, questionType);
    QFETCH(QString, name);
    RhyComFormFixture fixture(questionType, false, 2);
    TVRhyComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The picture must be taken during the first rhythm, when exactly the first lamp is lit.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    const WidgetPicture picture(form, name);
    QVERIFY(!picture.image().isNull());
    // The lit lamp shows in its green.
    QVERIFY(WidgetPicture::shows(picture.part(form->indicator1()), QColor(0x32, 0x9E, 0x2F)));
    QVERIFY(!WidgetPicture::shows(picture.part(form->indicator2()), QColor(0x32, 0x9E, 0x2F)));
    QWidget *submit = form->drillButtonBox()->button(TDrillButtonBox::Submit);
    // The widgets common to all question types; the branches below add those of the type being
    // shown.
    QList<QWidget *> shown{form->indicator1(), form->indicator2(), submit};
    if (questionType == TVRhyComLevel::SameOrDifferent) {
        shown << form->answerSame() << form->answerDiff() << form->multiInstructions();
        // A strip as low as its contents allow.
        QVERIFY(form->height() < TVRhyComDrillForm::formMinimumHeight);
    } else {
        shown << form->notation() << form->notationInstructions() << form->extraInstructions();
    }
    for (QWidget *widget : shown) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        // Mapped to the form's coordinates, because the widgets sit in nested containers. A widget
        // cut off at the edge still counts as visible to Qt, so its whole rectangle has to lie
        // within the form.
        const QRect inForm(widget->mapTo(form, QPoint(0, 0)), widget->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(widget->objectName()));
    }
}

KORVEL_TEST_MAIN(TestVRhyComDrillForm)
#include "tst_vrhycomdrillform.moc"
