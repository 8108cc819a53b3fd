/*
 * Drives the pitch-dictation question form through its inputs and checks what lands on the staff,
 * in the degree boxes and in the drill's answer. A test builds a level, may adjust it, and then
 * opens the form, which hands that level to the one drill shared by the whole run and starts a
 * question. Where the expected result depends on the question, its notes are replaced by known
 * ones after opening. Entries then arrive as piano signals, MIDI words, staff clicks, digits or
 * degree buttons, and the results are read back from the form as lists indexed by bar. The audio
 * system and the drill outlive each test, so the per-test set-up and clean-up must install and
 * withdraw devices, piano and level in matching order.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/pianowidget.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedmidiinput.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "topics/pitch/vpitdicdrill.h"
#include "topics/pitch/vpitdicdrillform.h"
#include "topics/pitch/vpitdiclevel.h"
#include "topics/pitch/vpitdictopic.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using N = TNoteNameClass;

// Short on purpose: the setting is in milliseconds, and a test that listens to playback should not
// sit through a long lead-in.
constexpr int playDelayMs = 50;
constexpr int pianoVelocity = 90;
// Number of bars in the answer. The literal lists of four notes and the four-note question strings
// in the tests depend on it, so changing it means changing them too.
constexpr int pitches = 4;
// Compared for exact equality with a bar's background and searched for in the screen picture, so
// it has to follow the form's own highlight colour.
const QColor currentBarColour(109, 189, 69);
// Major and its whole scale; major pentatonic.
constexpr int majorTonality = 1;
constexpr int majorScaleSet = 7;
constexpr int pentatonicTonality = 5;

// One instance serves the whole process, so anything a test installs in it stays there until
// cleanup() takes it out.
TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

// The form with its question shown again, after the test changed it.
class ReshownForm : public TVPitDicDrillForm
{
public:
    using TVPitDicDrillForm::TVPitDicDrillForm;
    using TVPitDicDrillForm::showQuestion;
};

// Packs a MIDI note-on for the first channel: status in the lowest byte, then the note, then the
// velocity. Note 62 (0x3E) at velocity 90 (0x5A) gives 0x5A3E90.
quint32 noteOnWord(int note)
{
    return 0x90 | quint32(note) << 8 | quint32(pianoVelocity) << 16;
}

} // namespace

// The pitch-dictation form with real clicks, key presses, notes from the
// on-screen piano and the scripted MIDI input: the current bar moves on
// and wraps, a given first bar is never current, the staff is clicked to
// reposition or to write, degrees are written as the nearest note of the
// key, and the staff is marked and checked for empty bars.
class TestVPitDicDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void entriesMoveOnAndWrap_data();
    void entriesMoveOnAndWrap();
    void staffClickRepositionsOrWrites_data();
    void staffClickRepositionsOrWrites();
    void midiNotesWriteNotatedAnswersOnly_data();
    void midiNotesWriteNotatedAnswersOnly();
    void degreeWritesTheNearestNoteOfTheKey_data();
    void degreeWritesTheNearestNoteOfTheKey();
    void boxesTakeOneDegreeDigit();
    void givenFirstNoteShowsItsDegree();
    void pentatonicOffersItsFiveDegrees();
    void spellingCountsOnlyWithTheKeySignature_data();
    void spellingCountsOnlyWithTheKeySignature();
    void emptyBarIsMadeCurrentAndReported_data();
    void emptyBarIsMadeCurrentAndReported();
    void otherEntryCanBeDisabled_data();
    void otherEntryCanBeDisabled();
    void playbackFollowsTheLevel();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // The type is one of TVPitDicLevel's question types; exactly that one is switched on. Must run
    // before open(), which uses the level built here.
    void setLevel(int type, bool firstGiven, bool keySigShown);
    void open();
    // The question's notes and staff replaced by these, for a known answer.
    void setQuestion(const QString &music);
    void press(TNoteName name, int octave);
    // The note of each bar of the staff, -1 for an empty bar.
    QList<int> staffNotes() const;
    QList<int> currentBars() const;
    // A click in the bar at the note's height over the staff, as the user
    // makes it.
    void clickStaff(int bar, TNoteName name, int octave);
    QLineEdit *box(int bar) const;
    // The cast is not checked at run time. It holds because initTestCase() builds the fixture with
    // this topic's number.
    TVPitDicDrill &drill() const { return static_cast<TVPitDicDrill &>(*m_fixture->drill); }

    // Declared first and therefore destroyed last, after everything that may still use the home
    // directory.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Plain pointers obtained from m_devices, usable between init() and cleanup() only.
    RecordingMidiOutput *m_output = nullptr;
    ScriptedMidiInput *m_input = nullptr;
    std::unique_ptr<TPianoWidget> m_piano;
    // The drill is given this level as a raw pointer, so it must stay alive until cleanup() has
    // given the drill another one.
    std::unique_ptr<TVPitDicLevel> m_level;
    std::unique_ptr<TVPitDicDrillForm> m_form;
};

// The fixture is built once and shared by all the tests, which is why each of them has to leave
// its drill with a level that still exists.
void TestVPitDicDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_fixture = std::make_unique<TopicFixture>(TVPitDicTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
}

// Frees the fixture while the temporary home still exists, instead of leaving it to the destructor
// of the test object.
void TestVPitDicDrillForm::cleanupTestCase()
{
    m_fixture.reset();
}

// Gives each test, and each data row, fresh devices and a fresh piano. The devices have to be
// added before the MIDI output is opened, and the piano has to exist before the hub is pointed at
// it.
void TestVPitDicDrillForm::init()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->delay_before_play_msecs = playDelayMs;
    settings->MIDI_INPUT = true;
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_input = m_devices->addMidiInput(QStringLiteral("Keyboard"));
    QVERIFY(sound()->openMidiOutput(nullptr));
    sound()->midiHub.setActive(true);
    m_piano = std::make_unique<TPianoWidget>();
    sound()->midiHub.setPianoWidget(m_piano.get());
    // A fixed seed makes the generated questions repeatable; tests such as the one for the given
    // first note use the generated melody as it comes.
    seedRandom(19);
}

// Tears down users before what they use. The form goes first because it was built on the drill;
// the drill gets the fixture's level back before m_level is freed; the hub drops its piano, input
// and output before those objects are destroyed. Freeing any of them earlier would leave a
// dangling pointer in an object that lives on into the next test.
void TestVPitDicDrillForm::cleanup()
{
    m_form.reset();
    m_fixture->drill->setTopicLevel(m_fixture->level.get(), {});
    m_level.reset();
    sound()->stopAll();
    sound()->midiHub.setPianoWidget(nullptr);
    sound()->midiHub.setMidiInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    m_piano.reset();
    m_devices.reset();
}

// Builds a C major level of four pitches with one question type, and with the piano and MIDI input
// allowed as controllers. Tests that need another option change m_level after this call and before
// open(), so those changes come after the check() below.
void TestVPitDicDrillForm::setLevel(int type, bool firstGiven, bool keySigShown)
{
    m_level = std::make_unique<TVPitDicLevel>();
    m_level->numPitches = pitches;
    m_level->questionTypes[TVPitDicLevel::PlaceOnStaff] = type == TVPitDicLevel::PlaceOnStaff;
    m_level->questionTypes[TVPitDicLevel::ScaleDegree] = type == TVPitDicLevel::ScaleDegree;
    TLevelMelodyRhythm &part = m_level->melodyRhythm;
    part.displayFirstNote = firstGiven;
    part.keySignatures.showKeySignature = keySigShown;
    TLevelMelodyTonality item;
    item.tonality = majorTonality;
    // Melody steps of up to an octave, 12 semitones, are allowed.
    item.intervalMax = Music::SemitonesPerOctave;
    item.scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
    item.noteSets = {majorScaleSet};
    part.melody.items = {item};
    m_level->controllers.setController(TLevelControllers::Piano, true);
    m_level->controllers.setController(TLevelControllers::MidiIn, true);
    // The level must be accepted without complaint. A failing QCOMPARE returns from this helper
    // only, and the test is still marked as failed.
    QCOMPARE(m_level->check(), QString());
}

// Shows a new question for m_level. The drill needs the level before the form is built on it, and
// the wait for exposure matters because later steps check visibility and focus and send mouse
// events to positions on the staff.
void TestVPitDicDrillForm::open()
{
    m_fixture->drill->setTopicLevel(m_level.get(), {});
    m_form = std::make_unique<TVPitDicDrillForm>(&drill(), nullptr);
    m_form->setInputConnected(true);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Used on a question already shown: it changes the drill's data but does not redraw the form, so
// the staff keeps what was entered. The L1 prefix makes whole notes, and in 4/4 each of them fills
// a bar, so "O5CDEF" gives bars of 60, 62, 64 and 65.
void TestVPitDicDrillForm::setQuestion(const QString &music)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, QStringLiteral("L1") + music, false);
    drill().questionNotes = notes;
    drill().questionPart.clear();
    drill().questionPart.setVoiceFromMusicEventsInTime(notes, TTimeSigClass::ts44, 0,
                                                       int(TNotationStemDirection::Either), true);
}

// Emits the piano's signal directly instead of clicking a key. The second event, at velocity 0, is
// the release, so no note is left held down.
void TestVPitDicDrillForm::press(TNoteName name, int octave)
{
    emit m_piano->pianoEvent(name, octave, pianoVelocity);
    emit m_piano->pianoEvent(name, octave, 0);
}

// Reads the first event of each bar's first voice in the top part. A bar with no voice, no events
// or a leading rest gives -1; the event count is tested before first(), which must not be called
// on an empty list.
QList<int> TestVPitDicDrillForm::staffNotes() const
{
    QList<int> notes;
    const TNotationPart *part = m_form->notation()->part(0);
    for (int bar = 0; bar < part->measureCount(); ++bar) {
        const TNotationVoice *voice = part->measureAt(bar)->voiceAt(0);
        QList<TMidiPlayNote> events;
        part->measureAt(bar)->voiceMusicEvents(events, 0);
        notes << (voice && voice->eventCount() > 0 && events.first().isPitched()
                      ? events.first().noteNum
                      : -1);
    }
    return notes;
}

// Returns a list and not a single index, so that comparing it with one bar also fails when two
// bars are highlighted or the old highlight was not removed.
QList<int> TestVPitDicDrillForm::currentBars() const
{
    QList<int> bars;
    TNotation *score = m_form->notation();
    for (int bar = 0; bar < score->barCount(); ++bar) {
        if (score->barAt(bar)->backgroundColour == currentBarColour)
            bars << bar;
    }
    return bars;
}

// Adds up nested offsets in score units: system, bar, then the event column across, or the measure
// and the note's staff position down. Only the finished sum is scaled to widget pixels. The bar
// index counts from 0, so 2 means the third bar.
void TestVPitDicDrillForm::clickStaff(int bar, TNoteName name, int octave)
{
    TNotation *score = m_form->notation();
    const TNotationBar *column = score->barAt(bar);
    const TNotationSystem *line = column->system();
    const TNotationMeasure *measure = column->measure(0);
    const TNotationBarEventDivision *division = column->eventColumn(0);
    // A bar without an event column has no position to aim at, so the click goes just past the
    // point where its events would start.
    const int x = line->position.x + column->position.x
        + (division ? division->position.x : column->eventsStartX + 4);
    const int y = line->position.y + column->position.y + measure->position.y
        + staffPosition(name, octave, false, drill().clef, 0);
    const QPoint at(score->scaled(x), score->scaled(y));
    // The pointer is moved there first, then only a release is sent; the tests rely on those two
    // events being enough to reposition or write.
    QTest::mouseMove(score->contentWidget(), at);
    QTest::mouseRelease(score->contentWidget(), Qt::LeftButton, {}, at);
}

// Gives null when the index is out of range or the widget is not a line edit.
QLineEdit *TestVPitDicDrillForm::box(int bar) const
{
    return qobject_cast<QLineEdit *>(m_form->degreeBoxes().value(bar));
}

void TestVPitDicDrillForm::entriesMoveOnAndWrap_data()
{
    QTest::addColumn<bool>("firstGiven");
    QTest::newRow("first note given") << true;
    QTest::newRow("no note given") << false;
}

// Piano notes fill the bars in turn; after the last the first answer bar
// is current again, and a given first bar stays as it was.
void TestVPitDicDrillForm::entriesMoveOnAndWrap()
{
    QFETCH(bool, firstGiven);
    setLevel(TVPitDicLevel::PlaceOnStaff, firstGiven, true);
    open();
    const int first = firstGiven ? 1 : 0;
    QCOMPARE(m_form->currentBar(), first);
    QCOMPARE(currentBars(), QList<int>{first});
    QCOMPARE(m_form->notation()->part(0)->measureCount(), pitches);
    // A note given by the question is the only one that may be on the staff before the first
    // entry; the other bars start empty.
    QList<int> expected{-1, -1, -1, -1};
    if (firstGiven) {
        expected[0] = drill().questionNotes.first().noteNum;
        const TNotationEvent *given = m_form->notation()->part(0)->measureAt(0)->voiceAt(0)->event(0);
        QVERIFY(!given->editable);
    }
    QCOMPARE(staffNotes(), expected);

    const QList<TPitch> entered{TPitch(N::nnC, 5), TPitch(N::nnD, 5), TPitch(N::nnE, 5),
                                TPitch(N::nnF, 5)};
    // With a given first note the loop starts at bar 1 and leaves the C unused: D, E and F give
    // 62, 64 and 65 in bars 1 to 3, and the current bar wraps to 1. Without one, all four are
    // written and it wraps to 0.
    for (int bar = first; bar < pitches; ++bar) {
        press(entered.at(bar).noteName, entered.at(bar).octave);
        expected[bar] = entered.at(bar).midiNumber();
    }
    QCOMPARE(staffNotes(), expected);
    QCOMPARE(m_form->currentBar(), first);
    QCOMPARE(currentBars(), QList<int>{first});
    // The next note replaces the first answer bar's.
    press(N::nnG, 5);
    expected[first] = 67;
    QCOMPARE(staffNotes(), expected);
    QCOMPARE(m_form->currentBar(), first + 1);
}

void TestVPitDicDrillForm::staffClickRepositionsOrWrites_data()
{
    QTest::addColumn<bool>("mouseEntry");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("notes");
    // Other entry off: the click only makes bar 3 current.
    QTest::newRow("repositioning") << false << 2 << QList<int>{-1, -1, -1, -1};
    // Mouse entry: the click writes E5 in bar 3 and bar 4 becomes current.
    QTest::newRow("writing") << true << 3 << QList<int>{-1, -1, 64, -1};
}

void TestVPitDicDrillForm::staffClickRepositionsOrWrites()
{
    QFETCH(bool, mouseEntry);
    QFETCH(int, current);
    QFETCH(QList<int>, notes);
    setLevel(TVPitDicLevel::PlaceOnStaff, false, true);
    // Set before open(), so that the form is built with the choice already made.
    m_level->controllers.disableOtherEntry = !mouseEntry;
    open();
    QCOMPARE(m_form->notation()->mouseMode,
             mouseEntry ? TNotationMouseMode::EditingNotes : TNotationMouseMode::Nothing);
    QCOMPARE(m_form->notePalette()->isVisible(), mouseEntry);
    clickStaff(2, N::nnE, 5);
    QCOMPARE(m_form->currentBar(), current);
    QCOMPARE(currentBars(), QList<int>{current});
    QCOMPARE(staffNotes(), notes);
    // A keyboard note goes to the bar made current.
    press(N::nnA, 5);
    // Repositioning ends with -1, -1, 69, -1, as the A fills the bar that was clicked; writing
    // ends with -1, -1, 64, 69, as the click had already moved on.
    notes[current] = 69;
    QCOMPARE(staffNotes(), notes);
}

void TestVPitDicDrillForm::midiNotesWriteNotatedAnswersOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("notes");
    QTest::newRow("notation") << int(TVPitDicLevel::PlaceOnStaff) << QList<int>{62, -1, -1, -1};
    QTest::newRow("scale degrees") << int(TVPitDicLevel::ScaleDegree)
                                   << QList<int>{-1, -1, -1, -1};
}

void TestVPitDicDrillForm::midiNotesWriteNotatedAnswersOnly()
{
    QFETCH(int, type);
    QFETCH(QList<int>, notes);
    setLevel(type, false, true);
    open();
    // Checked first so that the empty staff expected for scale degrees shows the note was ignored,
    // and not that the input was closed.
    QVERIFY(sound()->midiHub.midiInputListening());
    m_input->receive(noteOnWord(62), 0);
    QCOMPARE(staffNotes(), notes);
    // A written note moves on to bar 1; an ignored one must leave bar 0 current.
    QCOMPARE(m_form->currentBar(), notes.first() < 0 ? 0 : 1);
}

// Of the degree's notes in neighbouring octaves, the one fewer semitones from the question's note
// is expected. For degree 1 on F (65), C is 5 below at 60 and 7 above at 72, so 60; on G (67) it
// is 7 below and 5 above, so 72. For degree 4 on B (71), F is 6 away both ways, at 65 and 77, and
// 65 is kept.
void TestVPitDicDrillForm::degreeWritesTheNearestNoteOfTheKey_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("written");
    QTest::newRow("degree 5 on G") << "O5G" << 5 << 67;
    QTest::newRow("degree 1 on B goes up") << "O5B" << 1 << 72;
    QTest::newRow("degree 7 on C goes down") << "O5C" << 7 << 59;
    QTest::newRow("degree 1 on F stays below") << "O5F" << 1 << 60;
    QTest::newRow("degree 1 on G goes up") << "O5G" << 1 << 72;
    // Six semitones apart the note stays in the question's octave.
    QTest::newRow("degree 4 on B, a tritone") << "O5B" << 4 << 65;
}

// In C major, each degree button writes its note nearest the bar's
// question pitch and moves on.
void TestVPitDicDrillForm::degreeWritesTheNearestNoteOfTheKey()
{
    QFETCH(QString, question);
    QFETCH(int, degree);
    QFETCH(int, written);
    setLevel(TVPitDicLevel::ScaleDegree, false, true);
    open();
    // The expected note numbers in the rows are worked out for C major and mean nothing in another
    // key.
    QCOMPARE(drill().key, TKey::cMajor());
    QVERIFY(m_form->palettePanel()->isVisible());
    QVERIFY(!m_form->notePalette()->isVisible());
    // Only the first note matters here; the three Cs fill up the remaining bars.
    setQuestion(question + QStringLiteral("CCC"));
    QTest::mouseClick(m_form->degreeButton(degree), Qt::LeftButton);
    QCOMPARE(staffNotes().first(), written);
    QCOMPARE(box(0)->text(), QString::number(degree));
    // A 0 stands for a bar with no degree entered yet.
    QCOMPARE(drill().answerDegrees, (QList<int>{degree, 0, 0, 0}));
    QCOMPARE(m_form->currentBar(), 1);
    QVERIFY(box(1)->hasFocus());
}

// A digit from 1 to 7 typed into the current box enters that degree; a 0
// is cleared at once and other keys are refused.
void TestVPitDicDrillForm::boxesTakeOneDegreeDigit()
{
    setLevel(TVPitDicLevel::ScaleDegree, false, true);
    open();
    QCOMPARE(m_form->degreeBoxes().size(), pitches);
    setQuestion(QStringLiteral("O5CDEF"));
    QLineEdit *first = box(0);
    QVERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_0);
    QCOMPARE(first->text(), QString());
    QTest::keyClick(first, Qt::Key_X);
    QCOMPARE(first->text(), QString());
    QCOMPARE(m_form->currentBar(), 0);
    QTest::keyClick(first, Qt::Key_3);
    QCOMPARE(first->text(), QStringLiteral("3"));
    // Degree 3 of C major is E, and from the question's C at 60 the E at 64 is nearer than the one
    // at 52.
    QCOMPARE(staffNotes().first(), 64);
    QCOMPARE(m_form->currentBar(), 1);
    QVERIFY(box(1)->hasFocus());
    // Clicking a box makes its bar current.
    QTest::mouseClick(box(3), Qt::LeftButton);
    QCOMPARE(m_form->currentBar(), 3);
    QCOMPARE(currentBars(), QList<int>{3});
}

void TestVPitDicDrillForm::givenFirstNoteShowsItsDegree()
{
    setLevel(TVPitDicLevel::ScaleDegree, true, true);
    open();
    const TMidiPlayNote &firstNote = drill().questionNotes.first();
    QCOMPARE(staffNotes().first(), firstNote.noteNum);
    // The expected degree is computed from the generated note, since the given note is already on
    // the staff and in its box when the question opens.
    QCOMPARE(box(0)->text(), QString::number(drill().key.degreeOfNoteName(firstNote.noteName)));
    QVERIFY(box(0)->isReadOnly());
    QCOMPARE(m_form->currentBar(), 1);
    QVERIFY(box(1)->hasFocus());
    // Degrees go to bars 2 to 4, then back to bar 2.
    for (int bar = 1; bar < pitches; ++bar)
        QTest::mouseClick(m_form->degreeButton(1), Qt::LeftButton);
    QCOMPARE(m_form->currentBar(), 1);
    // The first entry belongs to the given bar and is skipped; this test only settles the degrees
    // the user enters.
    QCOMPARE(drill().answerDegrees.mid(1), (QList<int>{1, 1, 1}));
}

// A question in a tonality of five degrees (the melody generator makes
// none yet, so the key is changed on a shown question) enables only its
// five buttons.
void TestVPitDicDrillForm::pentatonicOffersItsFiveDegrees()
{
    setLevel(TVPitDicLevel::ScaleDegree, false, true);
    m_fixture->drill->setTopicLevel(m_level.get(), {});
    // Repeats the steps of open() with the subclass that makes showQuestion() callable from here.
    // m_form owns the object, and the plain pointer is kept only to reach that method.
    auto *form = new ReshownForm(&drill(), nullptr);
    m_form.reset(form);
    m_form->setInputConnected(true);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The key has to be replaced before showQuestion() is called, because the buttons are expected
    // to follow the key in force when the question is shown.
    drill().key = TKey(TTonalityClass::Type(pentatonicTonality), TKeySignature());
    form->showQuestion();
    for (int degree = 1; degree <= TVPitDicDrillForm::degreeCount; ++degree)
        QCOMPARE(m_form->degreeButton(degree)->isEnabled(), degree <= 5);
    // A typed 6 is no degree of the tonality: the bar stays empty.
    QTest::keyClick(box(0), Qt::Key_6);
    QCOMPARE(box(0)->text(), QString());
    QCOMPARE(staffNotes().first(), -1);
    QCOMPARE(m_form->currentBar(), 0);
}

void TestVPitDicDrillForm::spellingCountsOnlyWithTheKeySignature_data()
{
    QTest::addColumn<bool>("keySigShown");
    QTest::newRow("signature hidden") << false;
    QTest::newRow("signature shown") << true;
}

// A G sharp written with the palette's sharp where the question has an A
// flat is right while the key signature is hidden.
void TestVPitDicDrillForm::spellingCountsOnlyWithTheKeySignature()
{
    QFETCH(bool, keySigShown);
    setLevel(TVPitDicLevel::PlaceOnStaff, false, keySigShown);
    open();
    // The third note is A flat, which has the same number, 68, as the G sharp entered below, so
    // the two differ in spelling alone.
    setQuestion(QStringLiteral("O5CEA-G"));
    press(N::nnC, 5);
    press(N::nnE, 5);
    // The sharp has to be chosen before the staff click, which then writes G as 68 instead of 67.
    QTest::mouseClick(m_form->notePalette()->findChild<QToolButton *>(QStringLiteral("btnSharp")),
                      Qt::LeftButton);
    clickStaff(2, N::nnG, 5);
    QCOMPARE(staffNotes(), (QList<int>{60, 64, 68, -1}));
    QCOMPARE(m_form->currentBar(), 3);
    press(N::nnG, 5);
    // Attached just before submitting, so the count covers this click alone.
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    drill().assessAnswer();
    // With the signature hidden, equal sound is enough; with it shown, G sharp for A flat makes
    // the whole answer wrong.
    QCOMPARE(drill().answerCorrect, !keySigShown);
    QCOMPARE(drill().answerEvents.size(), pitches);
}

void TestVPitDicDrillForm::emptyBarIsMadeCurrentAndReported_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::newRow("notation") << int(TVPitDicLevel::PlaceOnStaff)
                              << "You must enter a note in each bar!";
    QTest::newRow("scale degrees") << int(TVPitDicLevel::ScaleDegree)
                                   << "You must enter a scale degree for every note!";
}

// Submitting with bar 2 left empty says so and makes bar 2 current; the
// question goes on.
void TestVPitDicDrillForm::emptyBarIsMadeCurrentAndReported()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    setLevel(type, false, true);
    open();
    setQuestion(QStringLiteral("O5CDEF"));
    // Both branches end in the same state by different means. In the degree branch, clicking the
    // third box skips bar 2; in the notation branch, the staff click skips it and writes the E at
    // once.
    const bool degrees = type == TVPitDicLevel::ScaleDegree;
    // Bar 1, then bars 3 and 4 after moving past bar 2.
    if (degrees) {
        QTest::mouseClick(m_form->degreeButton(1), Qt::LeftButton);
        QTest::mouseClick(box(2), Qt::LeftButton);
        QTest::mouseClick(m_form->degreeButton(3), Qt::LeftButton);
        QTest::mouseClick(m_form->degreeButton(4), Qt::LeftButton);
    } else {
        press(N::nnC, 5);
        clickStaff(2, N::nnE, 5);
        press(N::nnF, 5);
    }
    QCOMPARE(staffNotes().at(1), -1);
    // Moving on from the last bar goes to bar 0 and not to the empty one, so the later check for
    // bar 1 proves that submitting moved the current bar.
    QCOMPARE(m_form->currentBar(), 0);
    // Both recorders must exist before the click, as the message is raised, and the question would
    // end, during it.
    TMessageBoxRecorder boxes;
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, message);
    QCOMPARE(m_form->currentBar(), 1);
    QCOMPARE(currentBars(), QList<int>{1});
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_form->questionActive);
}

void TestVPitDicDrillForm::otherEntryCanBeDisabled_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("notation") << int(TVPitDicLevel::PlaceOnStaff);
    QTest::newRow("scale degrees") << int(TVPitDicLevel::ScaleDegree);
}

// With the piano the only way in, the palette is hidden and the staff
// takes no notes from the mouse; the degree boxes are read-only, while
// the degree buttons still work.
void TestVPitDicDrillForm::otherEntryCanBeDisabled()
{
    QFETCH(int, type);
    setLevel(type, false, true);
    m_level->controllers.disableOtherEntry = true;
    open();
    QVERIFY(!m_form->notePalette()->isVisible());
    QCOMPARE(m_form->notation()->mouseMode, TNotationMouseMode::Nothing);
    if (type == TVPitDicLevel::PlaceOnStaff) {
        clickStaff(1, N::nnE, 5);
        QCOMPARE(staffNotes(), (QList<int>{-1, -1, -1, -1}));
        // The click still makes its bar current even though it writes nothing.
        QCOMPARE(m_form->currentBar(), 1);
        return;
    }
    setQuestion(QStringLiteral("O5CDEF"));
    QVERIFY(box(0)->isReadOnly());
    QTest::keyClick(box(0), Qt::Key_2);
    QCOMPARE(staffNotes().first(), -1);
    // Degree 2 of C major is D, and the nearest one to the question's C at 60 is 62.
    QTest::mouseClick(m_form->degreeButton(2), Qt::LeftButton);
    QCOMPARE(staffNotes().first(), 62);
}

// Play My Answer is offered only with student playback, and plays the
// staff as written, also before the question's own playing has begun.
void TestVPitDicDrillForm::playbackFollowsTheLevel()
{
    setLevel(TVPitDicLevel::PlaceOnStaff, false, true);
    m_level->melodyRhythm.studentPlayback = false;
    open();
    QPushButton *play = m_form->drillButtonBox()->button(TDrillButtonBox::PlayAnswer);
    QVERIFY(play && play->isVisible());
    QVERIFY(!play->isEnabled());
    // The first form is destroyed before open() changes the drill's level and builds the second
    // form on the same drill.
    m_form.reset();

    m_level->melodyRhythm.studentPlayback = true;
    open();
    play = m_form->drillButtonBox()->button(TDrillButtonBox::PlayAnswer);
    QVERIFY(play->isEnabled());
    press(N::nnD, 5);
    press(N::nnF, 5);
    press(N::nnA, 5);
    press(N::nnC, 6);
    // Drops what was recorded so far, so that the list below holds only what the button plays.
    m_output->forget();
    QTest::mouseClick(play, Qt::LeftButton);
    // The notes sound one after another over time, so the comparison is retried until it matches
    // or times out.
    QTRY_COMPARE(m_output->noteOnKeys(), (QList<int>{62, 65, 69, 72}));
}

void TestVPitDicDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("notation") << int(TVPitDicLevel::PlaceOnStaff);
    QTest::newRow("scale degrees") << int(TVPitDicLevel::ScaleDegree);
}

// Under Xvfb, each question type two pitches into its answer, saved as
// korvel-vpitdicdrillform-<type>.png: the staff, the palette or the degree
// buttons and boxes show whole inside the form, the current bar green.
void TestVPitDicDrillForm::pictureOnScreen()
{
    QFETCH(int, type);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real screen (run under Xvfb)");
    // Kept alive to the end of the function and created before open(), so the form is built and
    // pictured with the style sheet applied.
    const StyleSheetInForce styleSheet;
    setLevel(type, true, true);
    open();
    const bool degrees = type == TVPitDicLevel::ScaleDegree;
    // One entry is enough to make two pitches: bar 0 is given, so this fills bar 1 and leaves bar
    // 2 current, as checked at the end.
    if (degrees)
        QTest::mouseClick(m_form->degreeButton(3), Qt::LeftButton);
    else
        press(N::nnE, 5);
    const WidgetPicture picture(m_form.get(), degrees ? QStringLiteral("vpitdicdrillform-degrees")
                                                      : QStringLiteral("vpitdicdrillform-notation"));
    QVERIFY(!picture.image().isNull());
    QList<QWidget *> shown{m_form->instructionsLabel(), m_form->notation(),
                           m_form->submitButton(), m_form->replayButton(),
                           m_form->drillButtonBox()->button(TDrillButtonBox::PlayAnswer)};
    if (degrees) {
        for (int degree = 1; degree <= TVPitDicDrillForm::degreeCount; ++degree)
            shown << m_form->degreeButton(degree);
        for (QWidget *cell : m_form->degreeBoxes())
            shown << cell;
        // The degree buttons in a monospace face, bold.
        const QFontInfo face(m_form->degreeButton(1)->font());
        QVERIFY2(face.fixedPitch(), qPrintable(face.family()));
        QVERIFY(face.bold());
    } else {
        shown << m_form->notePalette();
    }
    for (QWidget *widget : qAsConst(shown)) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        // Children may be nested in panels, so each rectangle is first mapped to the form's
        // coordinates; contains() then fails if any edge is cut off.
        const QRect inForm(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(m_form->rect().contains(inForm), qPrintable(widget->objectName()));
    }
    QCOMPARE(currentBars(), QList<int>{2});
    QVERIFY(WidgetPicture::shows(picture.image(), currentBarColour));
}

// The .moc file is included after this because the class with Q_OBJECT is declared in a source
// file and not in a header.
KORVEL_TEST_MAIN(TestVPitDicDrillForm)
#include "tst_vpitdicdrillform.moc"
