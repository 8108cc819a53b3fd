/*
 * Runs melody comparison questions through the question runner and checks the form's lamps, answer
 * widgets, replay counts and size, and the answer it hands to the drill. Each test builds a
 * MelComFormFixture, sets what it needs on the level or drill, and calls start(), which asks a
 * question and returns the form; a later start() on the same fixture asks the next one in the same
 * form. Playback goes through the process-wide audio system into a recording output, so the
 * fixture changes shared settings and sound state and puts them back when destroyed. Tests that
 * follow the playback wait on the form's callbackCount() instead of sleeping.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/runners/questionrunner.h"
#include "notation/geometry/notationnames.h"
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
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vmelcomdrillform.h"
#include "topics/melody/vmelcomlevel.h"
#include "topics/melody/vmelcomtopic.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

// The melody comparison form driven through the question runner with real
// clicks, playing through the shared MIDI player into a recording output:
// the lamps follow the player's callbacks per melody, each question type
// shows its answer widgets, and the answer reaches the drill.
class TestVMelComDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void lampsLightPerMelody();
    void lampReplaysItsMelodyAlone();
    void submitWithoutAChoiceAsks();
    void chosenAnswerIsStored_data();
    void chosenAnswerIsStored();
    void noAlterationsLevelSoundsDifferent();
    void notateOpensWithTwoEqualStaves();
    void highlightClickReachesTheDrill();
    void instructionsGiveTheNumberAsTheLevelSays_data();
    void instructionsGiveTheNumberAsTheLevelSays();
    void unisonLevelCannotAsk();
    void replayLimitInATest();
    void unlimitedReplaysInATest();
    void compactStripAndBack();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// Short, but not zero: lampsLightPerMelody expects both lamps dark right after start(), before the
// playing begins.
constexpr int playDelayMs = 100;
// One count-in bar and two bars of 2/4 at 240 beats a minute per melody.
constexpr int waitMs = 8000;
// A beat lasts 60000 / 240 = 250 ms, so the three 2/4 bars of one melody take 3 x 2 x 250 = 1500
// ms and both melodies about 3 seconds, well inside waitMs.
constexpr int fastTempo = 240;
// An index into the level's time signature flags, not a time signature code.
constexpr int twoFourFlag = 0;

// The recording MIDI output as the sound facade's output, a shown anchor,
// a session, a drill over a level of one question type with short 2/4
// melodies in C major, and a question runner over them.
class MelComFormFixture
{
    // The runner and the drill hold addresses of other members, so a copy would point into the
    // fixture it was copied from.
    Q_DISABLE_COPY(MelComFormFixture)

public:
    // The initialisers run in the order the members are declared. The settings are therefore
    // copied before the body changes them, and the recording device is in the list before the
    // audio system is asked to open an output.
    explicit MelComFormFixture(int questionType, int alterations = 1)
        : savedSettings(*TProgramSettings::instance()),
          output(devices.addMidiOutput(QStringLiteral("Recording"))),
          session(true),
          drill(&TVMelComTopic::instance(), nullptr),
          runner(&session, nullptr, &anchor, nullptr)
    {
        TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
        TAudioSystem::instance()->openMidiOutput(nullptr);
        // Drops anything that opening the output may have sent, so that what is recorded later
        // comes from the playing.
        output->forget();
        level.questionTypes[questionType] = true;
        level.numAlterations = alterations;
        TLevelMelodyRhythm &part = level.melodyRhythm;
        // Clears the default flags first. With 2/4 as the only metre left, the playing time behind
        // waitMs holds for each question.
        part.timeSigs = {};
        part.timeSigs[twoFourFlag] = true;
        part.numberOfBars = 2;
        part.simpleRhythmLevel = 1;
        part.simpleTempo = fastTempo;
        TLevelMelodyTonality item;
        item.scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
        item.noteSets = {7};
        item.intervalMax = 7;
        // Replaces the list instead of adding to it, so the melodies are drawn from this item
        // alone.
        part.melody.items = {item};
        // The drill works on the fixture's own level object, so a test can still change
        // fixture.level after construction and the next question follows the change.
        drill.setTopicLevel(&level, {});
        anchor.setGeometry(50, 40, 900, 900);
        anchor.show();
        runner.setDrill(&drill);
    }

    // Takes things down in dependency order while all members still exist: the drill leaves the
    // runner, pending deletions are carried out, the sound stops, and the saved settings return
    // last.
    ~MelComFormFixture()
    {
        runner.clearDrill();
        // Objects released with deleteLater would otherwise wait for an event loop and could
        // outlive the drill and the anchor. This delivers their deletion now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TAudioSystem *sound = TAudioSystem::instance();
        sound->stopAll();
        // The shared hub outlives this fixture and its recording device, so it must not keep a
        // pointer to what is about to be destroyed.
        sound->midiHub.setMidiPlay(nullptr);
        TProgramSettings::setInstance(savedSettings);
    }

    // Asks the next question and returns the runner's form, or null when the question could not be
    // made or the form is of another class. The reason for a failed run goes to the log, since the
    // test macros cannot be used in a function that returns a value; callers check the pointer
    // themselves.
    TVMelComDrillForm *start()
    {
        TTaskResult result;
        if (!runner.run(result)) {
            qWarning("%s", qPrintable(result.fullText()));
            return nullptr;
        }
        return qobject_cast<TVMelComDrillForm *>(runner.currentForm());
    }

    // The order of these members matters. The saved settings come first, the device list precedes
    // the output taken from it, and the anchor, session and drill precede the runner that is given
    // their addresses. Destruction runs the other way, so the runner goes first.
    TProgramSettings savedSettings;
    SoundDeviceLists devices;
    // Obtained from the device list and not deleted here.
    RecordingMidiOutput *output;
    QWidget anchor;
    TAppSession session;
    TVMelComLevel level;
    TVMelComDrill drill;
    TQuestionRunner runner;
};

// Reads the lamp's state from its style sheet, where the green text must match exactly, letter
// case included. pictureOnScreen looks for the same colour as 0x32, 0x9E, 0x2F, so the two have to
// change together.
bool lit(const QWidget *indicator)
{
    return indicator->styleSheet().contains(QLatin1String("#329E2F"));
}

// The lamps as "12": 1 or 2 for a lit lamp, - for an unlit one.
QString lamps(const TVMelComDrillForm *form)
{
    return QString(lit(form->indicator1()) ? '1' : '-') + (lit(form->indicator2()) ? '2' : '-');
}

// Gives voice 0 of a part as text, so that two melodies can be compared with QCOMPARE and a
// failure prints both.
QString voiceText(const TNotationPart *part)
{
    QList<TMidiPlayNote> notes;
    part->voiceMusicEvents(notes, 0);
    return notesToMusicString(notes, false);
}

void clickSubmit(TVMelComDrillForm *form)
{
    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
}

// The point of the first event of a measure of the bar, on the pitch given.
QPoint eventPoint(TNotation *notation, int bar, int measure, TNoteName name, int octave)
{
    // Positions are nested: a column lies within its bar, a bar within its system, and a measure,
    // one staff of the bar, below the bar's top. The point is the sum of these offsets.
    const TNotationBar *notationBar = notation->barAt(bar);
    // There may be no column to aim at; the point then falls 4 units right of where the events
    // start.
    const TNotationBarEventDivision *column = notationBar->eventColumn(0);
    const int x = notationBar->system()->position.x + notationBar->position.x
        + (column ? column->position.x : notationBar->eventsStartX + 4);
    // The measure picks the staff and the pitch picks the height on it. The height is worked out
    // for the treble clef, so the melody has to be written in that clef.
    const int y = notationBar->system()->position.y + notationBar->position.y
        + notationBar->measure(measure)->position.y
        + staffPosition(name, octave, false, TClefTypeClass::ctTreble, 0);
    // The sums are in the notation's own units and become widget pixels only here.
    return QPoint(notation->scaled(x), notation->scaled(y));
}

// Sends the events to the content widget, whose coordinates eventPoint gives, and moves the
// pointer there first so that the press does not come at a place the notation has not seen it
// reach.
void clickAt(TNotation *notation, const QPoint &at)
{
    QTest::mouseMove(notation->contentWidget(), at);
    QTest::mousePress(notation->contentWidget(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(notation->contentWidget(), Qt::LeftButton, {}, at);
}

} // namespace

void TestVMelComDrillForm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The loader returns an error text, empty on success, so a failure here prints its reason. The
    // melodies are generated from these tables.
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables), QString());
}

void TestVMelComDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

void TestVMelComDrillForm::init()
{
    // Qt Test calls this before each test function and each data row, so the questions drawn do
    // not depend on which tests ran earlier.
    seedRandom(247);
}

// The player reports the start of the list and the end of each file: the
// first lamp lights during the first melody, the second during the second,
// and neither at the end.
void TestVMelComDrillForm::lampsLightPerMelody()
{
    MelComFormFixture fixture(TVMelComLevel::SameOrDifferent);
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    QCOMPARE(form->indicator1()->text(), QStringLiteral("Melody 1"));
    QCOMPARE(form->indicator2()->text(), QStringLiteral("Melody 2"));
    // Nothing plays yet: the delay before playing has not run out, and the waits below are what
    // keep the event loop turning.
    QCOMPARE(lamps(form), QStringLiteral("--"));
    // The wait polls in steps far shorter than the 1.5 seconds a melody lasts, so each count is
    // seen while its lamp state still holds.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("1-"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("-2"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("--"));
    // The callbacks alone would not prove that anything sounded; this shows that MIDI messages
    // reached the output.
    QVERIFY(!fixture.output->shortWords().isEmpty());
}

void TestVMelComDrillForm::lampReplaysItsMelodyAlone()
{
    MelComFormFixture fixture(TVMelComLevel::Highlight);
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    // Lets the opening playback finish, so that the callbacks counted afterwards belong to the
    // replay.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);
    QTest::mouseClick(form->indicator2(), Qt::LeftButton);
    // The click resets the count at once. The replay list holds one file, so it ends at 2, one for
    // the start and one for the end, where both melodies end at 3.
    QCOMPARE(form->callbackCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    // The second lamp lights although its melody is now the first file in the list: the lamp
    // follows the melody, not the position.
    QCOMPARE(lamps(form), QStringLiteral("-2"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("--"));
    // Outside a test the lamps stay enabled and the replay labels hidden.
    QVERIFY(form->indicator1()->isEnabled() && form->indicator2()->isEnabled());
    QVERIFY(!form->replaysLabel1()->isVisible() && !form->replaysLabel2()->isVisible());
}

void TestVMelComDrillForm::submitWithoutAChoiceAsks()
{
    MelComFormFixture fixture(TVMelComLevel::SameOrDifferent);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(form->sameDiffWidget()->isVisible());
    QVERIFY(!form->notation()->isVisible());
    QVERIFY(!form->notePalette()->isVisible());
    QCOMPARE(form->multiInstructions()->text(),
             QStringLiteral("Are the two melodies the same or different?"));
    QVERIFY(form->instructionsLabel()->text().isEmpty());
    // Neither 0 for same nor 1 for different, so that any value written by the form would show.
    fixture.drill.answer.sameOrDifferent = 7;

    // Must exist before the click, to take the message that Submit raises in place of a user.
    TMessageBoxRecorder boxes;
    clickSubmit(form);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("You should click on SAME or DIFFERENT before pressing OK."));
    QVERIFY(form->isVisible());
    // The refused submit leaves the question open: the form stays, the stored answer keeps its 7
    // and the runner reports no end.
    QVERIFY(form->questionActive);
    QCOMPARE(fixture.drill.answer.sameOrDifferent, 7);
    QCOMPARE(ended.count(), 0);
}

void TestVMelComDrillForm::chosenAnswerIsStored_data()
{
    // The first column is the object name of the radio button, the second the number the drill
    // stores for it.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::newRow("same") << "answerSame" << 0;
    QTest::newRow("different") << "answerDiff" << 1;
}

void TestVMelComDrillForm::chosenAnswerIsStored()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    MelComFormFixture fixture(TVMelComLevel::SameOrDifferent);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    auto *answer = form->findChild<QRadioButton *>(button);
    QVERIFY(answer && answer->isVisible());
    // Aims at the button's indicator near the left edge, as its centre may lie beyond the caption.
    QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
    QVERIFY(answer->isChecked());
    clickSubmit(form);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(fixture.drill.answer.sameOrDifferent, choice);
    fixture.drill.assessAnswer();
    // Right exactly when the choice agrees with the question. Choosing 0 when the melodies differ
    // compares false with true, so the answer is expected to be wrong.
    QCOMPARE(fixture.drill.answerCorrect, (choice == 1) == fixture.drill.melodiesDiffer);

    // The next question starts with neither button checked.
    QVERIFY(fixture.start() == form);
    QVERIFY(!form->answerSame()->isChecked());
    QVERIFY(!form->answerDiff()->isChecked());
}

// A level that stores no alterations: a question drawn as different plays
// two melodies that differ, and "Different" is right.
void TestVMelComDrillForm::noAlterationsLevelSoundsDifferent()
{
    MelComFormFixture fixture(TVMelComLevel::SameOrDifferent, 0);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVMelComDrillForm *form = nullptr;
    // A question is drawn as different about half of the time, so 20 tries are ample; the check
    // after the loop catches the case where none was.
    for (int question = 0; question < 20; ++question) {
        form = fixture.start();
        QVERIFY(form);
        if (fixture.drill.melodiesDiffer)
            break;
    }
    QVERIFY(fixture.drill.melodiesDiffer);
    // Compares both what is played and what is written, since either could be left unaltered
    // without the other showing it.
    QVERIFY(fixture.drill.firstSmf.toMusicString() != fixture.drill.alteredSmf.toMusicString());
    QVERIFY(voiceText(&fixture.drill.firstPart) != voiceText(&fixture.drill.alteredPart));
    QTest::mouseClick(form->answerDiff(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, form->answerDiff()->height() / 2));
    clickSubmit(form);
    QTRY_COMPARE(ended.count(), 1);
    fixture.drill.assessAnswer();
    QVERIFY(fixture.drill.answerCorrect);
    // Altering one pitch for the question does not write the 1 back to the level.
    QCOMPARE(fixture.level.numAlterations, 0);
}

// Two staves, each the first melody: a click on "Original" changes
// nothing, the same click on "Modified" writes the palette's note there,
// and Submit hands in "Modified".
void TestVMelComDrillForm::notateOpensWithTwoEqualStaves()
{
    MelComFormFixture fixture(TVMelComLevel::Notate);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    // The clicks below are aimed at positions in the notation, so the form has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->instructionsLabel()->text(),
             QStringLiteral("Correct the 1 pitch that is altered in the second melody."));
    QVERIFY(form->notation()->isVisible());
    QVERIFY(form->notePalette()->isVisible());
    QVERIFY(!form->sameDiffWidget()->isVisible());
    TNotation *notation = form->notation();
    QCOMPARE(notation->mouseMode, TNotationMouseMode::EditingNotes);
    QCOMPARE(notation->partCount(), 2);
    const TNotationPart *original = notation->part(0);
    const TNotationPart *modified = notation->part(1);
    QCOMPARE(original->partName, QStringLiteral("Original"));
    QCOMPARE(modified->partName, QStringLiteral("Modified"));
    QVERIFY(!original->editable);
    QVERIFY(modified->editable);
    // The second staff too must open as the first melody. If it opened with the altered pitches,
    // it would show the student the answer.
    const QString melody = voiceText(&fixture.drill.firstPart);
    QCOMPARE(voiceText(original), melody);
    QCOMPARE(voiceText(modified), melody);

    // The palette opens on the whole note, and the entry follows the
    // durations of the notes clicked: a click on the top line (F, which
    // the melody has not) gives the first note that pitch and keeps its
    // length.
    QVERIFY(form->notePalette()->findChild<QToolButton *>(QStringLiteral("btnDur1"))->isChecked());
    QVERIFY(notation->promptFollowsDurations);
    // Kept for the comparison below: the palette opens on a whole note, which is longer than a 2/4
    // bar, so taking the palette's length would show.
    const int firstDuration = fixture.drill.notes.first().duration;
    // Measure 0 of the bar is the "Original" staff, which is not editable; measure 1 below is
    // "Modified", at the same column and pitch.
    clickAt(notation, eventPoint(notation, 0, 0, TNoteNameClass::nnF, 6));
    QCOMPARE(voiceText(original), melody);
    clickAt(notation, eventPoint(notation, 0, 1, TNoteNameClass::nnF, 6));
    const QString corrected = voiceText(modified);
    QVERIFY2(corrected != melody, qPrintable(corrected));
    const TNotationEvent *changed = modified->measureAt(0)->voiceAt(0)->event(0);
    QCOMPARE(changed->firstNoteName(), TNoteNameClass::nnF);
    QCOMPARE(changed->duration, firstDuration);

    clickSubmit(form);
    QTRY_COMPARE(ended.count(), 1);
    // Compared with the text taken before Submit, which shows that the edited staff was handed
    // over and not the first melody.
    QCOMPARE(voiceText(&fixture.drill.answerPart), corrected);
}

// A click on a note of the first melody highlights it in the answer.
void TestVMelComDrillForm::highlightClickReachesTheDrill()
{
    MelComFormFixture fixture(TVMelComLevel::Highlight);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    TNotation *notation = form->notation();
    QCOMPARE(notation->partCount(), 1);
    QVERIFY(!form->notePalette()->isVisible());
    QCOMPARE(notation->mouseMode, TNotationMouseMode::HighlightEventFG);
    // The click has to land on the note itself, so it uses the pitch the melody has there. In the
    // notate test the height chose a new pitch instead.
    const TMidiPlayNote first = fixture.drill.notes.first();
    clickAt(notation, eventPoint(notation, 0, 0, first.noteName, first.octave));
    QVERIFY(notation->part(0)->measureAt(0)->voiceAt(0)->event(0)->highlighted);
    clickSubmit(form);
    QTRY_COMPARE(ended.count(), 1);
    // The highlight on the form's staff was checked above; this is the drill's own part, filled on
    // Submit.
    QVERIFY(fixture.drill.answerPart.measureAt(0)->voiceAt(0)->event(0)->highlighted);
}

void TestVMelComDrillForm::instructionsGiveTheNumberAsTheLevelSays_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<int>("alterations");
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("text");

    QTest::newRow("highlight, number shown")
        << int(TVMelComLevel::Highlight) << 2 << true
        << "Select the 2 pitches that are altered in the second melody.";
    QTest::newRow("highlight, number not shown")
        << int(TVMelComLevel::Highlight) << 2 << false
        << "Select the pitches that are altered in the second melody.";
    QTest::newRow("notate, number shown")
        << int(TVMelComLevel::Notate) << 2 << true
        << "Correct the 2 pitches that are altered in the second melody.";
    QTest::newRow("notate, number not shown")
        << int(TVMelComLevel::Notate) << 2 << false
        << "Correct the pitches that are altered in the second melody.";
    // A stored 0 alters one pitch, and the instructions say so in the
    // singular.
    QTest::newRow("highlight, no alterations stored")
        << int(TVMelComLevel::Highlight) << 0 << true
        << "Select the 1 pitch that is altered in the second melody.";
    QTest::newRow("notate, one alteration")
        << int(TVMelComLevel::Notate) << 1 << true
        << "Correct the 1 pitch that is altered in the second melody.";
}

void TestVMelComDrillForm::instructionsGiveTheNumberAsTheLevelSays()
{
    QFETCH(int, questionType);
    QFETCH(int, alterations);
    QFETCH(bool, display);
    QFETCH(QString, text);
    MelComFormFixture fixture(questionType, alterations);
    // Set before start(), because the instructions are written when the question opens.
    fixture.level.displayNumberAlterations = display;
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    QCOMPARE(form->instructionsLabel()->text(), text);
    // This label carries the same-or-different question, and the other two types leave it hidden.
    QVERIFY(!form->multiInstructions()->isVisible());
}

// Pitches that may only move by a unison: the question cannot be made,
// and the runner reports why.
void TestVMelComDrillForm::unisonLevelCannotAsk()
{
    MelComFormFixture fixture(TVMelComLevel::Highlight);
    fixture.level.maxInterval = 0;
    TTaskResult result;
    // Calls the runner directly, because start() would only log the result whose text is checked
    // here.
    QVERIFY(!fixture.runner.run(result));
    QVERIFY2(result.fullText().contains(QStringLiteral(
                 "Too many melody attempts\nCannot create a melody to compare to the original.")),
             qPrintable(result.fullText()));
}

// In a test that allows one replay of each melody, "Melody 2" plays once:
// after the first click no replay is left and the lamp is disabled, so a
// second click does nothing.
void TestVMelComDrillForm::replayLimitInATest()
{
    MelComFormFixture fixture(TVMelComLevel::SameOrDifferent);
    // The test flag and the limits have to be in place before start(), which sets the labels and
    // the Replay button from them.
    fixture.drill.isTest = true;
    // One entry for each melody, the first for "Melody 1".
    fixture.drill.replayLimits = {{1, 1}};
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(form->replaysLabel1()->isVisible() && form->replaysLabel2()->isVisible());
    QCOMPARE(form->replaysLabel2()->text(), QStringLiteral("(1 of 1 replay(s) remaining)"));
    QPushButton *replay = form->drillButtonBox()->button(TDrillButtonBox::Replay);
    QCOMPARE(replay->text(), QStringLiteral("Replay (1)"));
    // The opening playback is not counted as a replay: "Melody 1" still has 1 of 1 afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 3, waitMs);

    QTest::mouseClick(form->indicator2(), Qt::LeftButton);
    QCOMPARE(form->replaysLabel2()->text(), QStringLiteral("(0 of 1 replay(s) remaining)"));
    QCOMPARE(form->replaysLabel1()->text(), QStringLiteral("(1 of 1 replay(s) remaining)"));
    QVERIFY(!form->indicator2()->isEnabled());
    QVERIFY(form->indicator1()->isEnabled());
    // Replay is disabled as soon as one melody has no replay left, although "Melody 1" could still
    // be played alone.
    QCOMPARE(replay->text(), QStringLiteral("Replay"));
    QVERIFY(!replay->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    // The argument is the melody's number, counted from 1.
    QCOMPARE(fixture.drill.replaysRemaining(2), 0);
    QTest::mouseClick(form->indicator2(), Qt::LeftButton);
    // A replay that started would have set the count back to 0, so an unchanged 2 shows that the
    // click did nothing.
    QCOMPARE(form->callbackCount(), 2);
    QCOMPARE(fixture.drill.replaysRemaining(2), 0);
}

// A test without a replay limit shows the labels empty, not their
// placeholder, and leaves the lamps and Replay enabled.
void TestVMelComDrillForm::unlimitedReplaysInATest()
{
    MelComFormFixture fixture(TVMelComLevel::SameOrDifferent);
    // The limits keep their default, which sets none; only the test flag differs from ordinary
    // practice.
    fixture.drill.isTest = true;
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(form->replaysLabel1()->isVisible());
    QCOMPARE(form->replaysLabel1()->text(), QString());
    QCOMPARE(form->replaysLabel2()->text(), QString());
    QVERIFY(form->indicator1()->isEnabled() && form->indicator2()->isEnabled());
    QCOMPARE(form->drillButtonBox()->button(TDrillButtonBox::Replay)->text(),
             QStringLiteral("Replay"));
}

// A same-or-different question between two highlight questions shrinks
// the form to a strip, and the next highlight question has its size back.
void TestVMelComDrillForm::compactStripAndBack()
{
    MelComFormFixture fixture(TVMelComLevel::Highlight);
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    const QSize large = form->size();
    QVERIFY(large.height() >= TVMelComDrillForm::formMinimumHeight);
    // The drill's flag follows the type of the question: set for a highlight question, cleared for
    // the strip.
    QVERIFY(fixture.drill.expandDrillForm);

    // One flag is cleared as the other is set, so the next question can only be of the type
    // wanted.
    fixture.level.questionTypes[TVMelComLevel::Highlight] = false;
    fixture.level.questionTypes[TVMelComLevel::SameOrDifferent] = true;
    QVERIFY(fixture.start() == form);
    QVERIFY(form->height() < TVMelComDrillForm::formMinimumHeight);
    QVERIFY(!fixture.drill.expandDrillForm);

    fixture.level.questionTypes[TVMelComLevel::SameOrDifferent] = false;
    fixture.level.questionTypes[TVMelComLevel::Highlight] = true;
    QVERIFY(fixture.start() == form);
    // The exact earlier size, not merely one above the minimum height.
    QCOMPARE(form->size(), large);
    QVERIFY(fixture.drill.expandDrillForm);
}

void TestVMelComDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<QString>("name");
    QTest::newRow("same or different") << int(TVMelComLevel::SameOrDifferent)
                                       << "vmelcomdrillform-sameordifferent";
    QTest::newRow("highlight") << int(TVMelComLevel::Highlight) << "vmelcomdrillform-highlight";
    QTest::newRow("notate") << int(TVMelComLevel::Notate) << "vmelcomdrillform-notate";
}

void TestVMelComDrillForm::pictureOnScreen()
{
    QFETCH(int, questionType);
    QFETCH(QString, name);
    // Skips before the fixture is built, so that no sound or settings are touched for nothing.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real screen (run under Xvfb)");
    MelComFormFixture fixture(questionType);
    TVMelComDrillForm *form = fixture.start();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The first callback marks the start of "Melody 1", so the picture is taken while its lamp
    // alone is lit.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    const WidgetPicture picture(form, name);
    QVERIFY(!picture.image().isNull());
    // The lit lamp shows in its green.
    QVERIFY(WidgetPicture::shows(picture.part(form->indicator1()), QColor(0x32, 0x9E, 0x2F)));
    QVERIFY(!WidgetPicture::shows(picture.part(form->indicator2()), QColor(0x32, 0x9E, 0x2F)));
    QWidget *submit = form->drillButtonBox()->button(TDrillButtonBox::Submit);
    QList<QWidget *> shown{form->indicator1(), form->indicator2(), submit};
    if (questionType == TVMelComLevel::SameOrDifferent) {
        shown << form->answerSame() << form->answerDiff() << form->multiInstructions();
        // A strip as low as its contents allow.
        QVERIFY(form->height() < TVMelComDrillForm::formMinimumHeight);
    } else {
        shown << form->notation() << form->instructionsLabel();
        // Dark pixels show that staves and notes were drawn; an empty light page would not go
        // below 64.
        QVERIFY(WidgetPicture::darkest(picture.part(form->notation())) < 64);
    }
    if (questionType == TVMelComLevel::Notate)
        shown << form->notePalette();
    for (QWidget *widget : shown) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        // Mapped to the form's coordinates, because a widget's own position is relative to its
        // parent, which need not be the form.
        const QRect inForm(widget->mapTo(form, QPoint(0, 0)), widget->size());
        QVERIFY2(form->rect().contains(inForm), qPrintable(widget->objectName()));
    }
}

// The test class is declared in a source file, so the moc output has to be included below it.
KORVEL_TEST_MAIN(TestVMelComDrillForm)
#include "tst_vmelcomdrillform.moc"
