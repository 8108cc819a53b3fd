/*
 * Drives the chord comparison form and the drill's result page with mouse clicks and compares what
 * they show, store and play. Around each test row, init puts a recording MIDI output behind the
 * shared player and cleanup takes everything down again. All tests but the one for the result page
 * call open(), which builds a level, a drill and a form and starts a question. Playback runs in
 * real time, so checks on markers and notes poll with a time limit. The result page test fills in
 * its drill by hand instead.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "editors/selectors/selectnotewidget.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/notepicking.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/notename.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomdrillform.h"
#include "topics/chords/vchocomlevel.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

using Level = TVChoComLevel;
using N = TNoteNameClass;

// Written into the program settings by init. The lamps stay dark for this time, so the lamp test
// can see them unlit before the first marker arrives.
constexpr int playDelayMs = 100;
// Two broken triads with a rest between them at 90 crotchets a minute
// take under five seconds; block chords under seven.
constexpr int waitMs = 15000;
const QColor litColour(0x32, 0x9E, 0x2F);

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

QList<TMidiPlayNote> parsed(const QString &text)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, false);
    return notes;
}

QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.pitch().midiNumber();
    }
    return numbers;
}

// Reads voice 0 of one bar; parts and bars count from 0. Entries without a pitch fall away in
// midiNumbers, so a bar of rests gives an empty list.
QList<int> barNumbers(const TNotationScore &score, int part, int bar)
{
    QList<TMidiPlayNote> notes;
    score.part(part)->measureAt(bar)->voiceMusicEvents(notes, 0);
    return midiNumbers(notes);
}

// The state is read from the style sheet. name() gives #329e2f in lower case, so ignoring case
// lets a sheet that writes #329E2F match as well.
bool lit(const QLabel *indicator)
{
    return indicator->styleSheet().contains(litColour.name(), Qt::CaseInsensitive);
}

// The lamps as "12": 1 or 2 for a lit lamp, - for an unlit one.
QString lamps(const TVChoComDrillForm *form)
{
    return QString(lit(form->indicator1()) ? '1' : '-') + (lit(form->indicator2()) ? '2' : '-');
}

} // namespace

// The chord comparison form over a drill of one level of major triads,
// playing through the shared MIDI player into a recording output, driven
// with real clicks; and the drill's result page, whose buttons play
// through the same output.
class TestVChoComDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // init and cleanup run around every data row, not just around every test function, so a row
    // starts with a new output and no form.
    void init();
    void cleanup();
    void cleanupTestCase();
    void pagesFollowTheQuestionType_data();
    void pagesFollowTheQuestionType();
    void lampsFollowTheCallbackMarkers();
    void replayStartsAgainWithTheFirstLamp();
    void submitWithoutAChoiceKeepsTheQuestionOpen();
    void chosenAnswerIsStored_data();
    void chosenAnswerIsStored();
    void writtenChordIsStoredAndMarked_data();
    void writtenChordIsStoredAndMarked();
    void playMyAnswerPlaysTheStaffAndStopsTheQuestion();
    void resultPageShowsAndPlaysBothChords_data();
    void resultPageShowsAndPlaysBothChords();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // The form over a new question of the type; false when it could not
    // start.
    bool open(int questionType, bool melodic);
    QList<int> playedNotes() const;
    void click(QAbstractButton *button) const;

    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TProgramSettings> m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    // The form uses the drill and the drill uses the level. Members are destroyed in reverse order
    // of declaration, so the form goes first.
    std::unique_ptr<Level> m_level;
    std::unique_ptr<TVChoComDrill> m_drill;
    std::unique_ptr<TVChoComDrillForm> m_form;
};

void TestVChoComDrillForm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoComDrillForm::init()
{
    // The settings are one shared instance, so a full copy is kept for cleanup to put back. The
    // recording output is added before openMidiOutput so that it is there to be opened, and
    // forget() then drops whatever opening sent to it.
    m_savedSettings = std::make_unique<TProgramSettings>(*TProgramSettings::instance());
    TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_output->forget();
    seedRandom(241);
}

void TestVChoComDrillForm::cleanup()
{
    // The form is removed before the drill and level it works on. Playback is stopped and the hub
    // is made to let go of its player before the devices disappear, so that no later note is sent
    // to a deleted output.
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    TAudioSystem *sound = TAudioSystem::instance();
    sound->stopAll();
    sound->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_output = nullptr;
    TProgramSettings::setInstance(*m_savedSettings);
}

void TestVChoComDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

bool TestVChoComDrillForm::open(int questionType, bool melodic)
{
    // Call this once per test row: assigning a new level deletes the previous one, which an open
    // form would still be using. Major is the only chord type set, so the first chord is a major
    // triad, and melodic selects either broken or block chords, not both.
    m_level = std::make_unique<Level>();
    m_level->questionTypes[questionType] = true;
    m_level->chordTypes[Level::Major] = true;
    m_level->playMelodically = melodic;
    m_level->playHarmonically = !melodic;
    m_level->numMutations = 1;
    m_drill = std::make_unique<TVChoComDrill>(nullptr, nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_form = std::make_unique<TVChoComDrillForm>(m_drill.get(), nullptr);
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    return true;
}

QList<int> TestVChoComDrillForm::playedNotes() const
{
    QList<int> notes;
    // A short MIDI message is packed with the status in the low byte, then the note, then the
    // velocity: 0x643C90 is a note-on for note 60 with velocity 100. The mask 0xF0 drops the
    // channel. A note-on with velocity 0 is left out because it means note-off.
    for (quint32 word : m_output->shortWords()) {
        if ((word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0)
            notes << int((word >> 8) & 0x7F);
    }
    return notes;
}

void TestVChoComDrillForm::click(QAbstractButton *button) const
{
    QVERIFY(button && button->isVisible() && button->isEnabled());
    // A radio button reacts over its indicator and text, while mouseClick aims at the centre by
    // default. In a wide button the centre can lie past the text, so the click goes 8 pixels from
    // the left edge.
    if (qobject_cast<QRadioButton *>(button))
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

void TestVChoComDrillForm::pagesFollowTheQuestionType_data()
{
    QTest::addColumn<int>("questionType");
    QTest::newRow("same or different") << int(Level::SameOrDifferent);
    QTest::newRow("write the second chord") << int(Level::EnterChord);
}

// Each question type has its page and its answer buttons; the written
// question shows the first chord as a whole-note block chord and an empty
// note picker.
void TestVChoComDrillForm::pagesFollowTheQuestionType()
{
    QFETCH(int, questionType);
    QVERIFY(open(questionType, false));
    QVERIFY(m_form->isVisible());
    const bool written = questionType == Level::EnterChord;
    QCOMPARE(m_form->objectName(), QStringLiteral("TVChoComDrillForm"));
    QCOMPARE(m_form->pageStack()->currentWidget(),
             written ? m_form->pageNotate() : m_form->pageSameDiff());
    // A stacked widget takes its size hint from all its pages. The page not in use is set to
    // Ignored so that it does not force its size on the form.
    QCOMPARE(m_form->pageNotate()->sizePolicy().horizontalPolicy(),
             written ? QSizePolicy::Expanding : QSizePolicy::Ignored);
    QCOMPARE(m_form->pageSameDiff()->sizePolicy().verticalPolicy(),
             written ? QSizePolicy::Ignored : QSizePolicy::Expanding);
    TDrillButtonBox *buttons = m_form->drillButtonBox();
    for (const auto which : {TDrillButtonBox::PlayAnswer, TDrillButtonBox::ClearAnswer})
        QCOMPARE(buttons->button(which)->isVisible(), written);
    QVERIFY(buttons->button(TDrillButtonBox::Submit)->isVisible());
    QVERIFY(buttons->button(TDrillButtonBox::Replay)->isVisible());
    QCOMPARE(m_form->focusWidget(), buttons->button(TDrillButtonBox::Submit));
    if (!written) {
        QVERIFY(!m_form->answerSame()->isChecked() && !m_form->answerDiff()->isChecked());
        QCOMPARE(m_form->instructionsLabel()->text(),
                 QStringLiteral("Is the second chord the same as the first chord?"));
        return;
    }
    const TNotation *shown = m_form->chordShow();
    QCOMPARE(shown->partCount(), 1);
    QVERIFY(!shown->timeSigDraw);
    QCOMPARE(shown->justified, TNotationJustification::SingleMiddle);
    QCOMPARE(barNumbers(*shown, 0, 0), midiNumbers(m_drill->firstNotes));
    QList<TMidiPlayNote> entered;
    m_form->chordEdit()->selectedNotes(entered);
    QVERIFY(midiNumbers(entered).isEmpty());
    QCOMPARE(m_form->chordEdit()->title(), QStringLiteral("Second Chord"));
    QVERIFY(m_form->chordEdit()->allowChords());
    QVERIFY(!m_form->chordEdit()->allowClefChange());
}

// The first marker comes before the first chord, the second before the
// second chord, the third after it.
void TestVChoComDrillForm::lampsFollowTheCallbackMarkers()
{
    QVERIFY(open(Level::SameOrDifferent, true));
    QCOMPARE(lamps(m_form.get()), QStringLiteral("--"));
    // The lamps look the same before the question and after it, so the wait is on the marker
    // count, which reaches 3 only at the end.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 1, waitMs);
    QCOMPARE(lamps(m_form.get()), QStringLiteral("1-"));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(m_form.get()), QStringLiteral("-2"));
    // The second chord may start sounding as the marker before it arrives.
    QCOMPARE(playedNotes().mid(0, 3), midiNumbers(m_drill->firstNotes));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 3, waitMs);
    QCOMPARE(lamps(m_form.get()), QStringLiteral("--"));
    QCOMPARE(playedNotes(), midiNumbers(m_drill->firstNotes) + midiNumbers(m_drill->secondNotes));
}

void TestVChoComDrillForm::replayStartsAgainWithTheFirstLamp()
{
    QVERIFY(open(Level::SameOrDifferent, true));
    // Waiting for the second marker makes Replay interrupt a question that is already past its
    // first chord.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(m_form.get()), QStringLiteral("-2"));
    m_output->forget();

    click(m_form->drillButtonBox()->button(TDrillButtonBox::Replay));
    // The marker count may still stand at 2 from the first run, so the wait is on the lamps: the
    // first one lit shows that the question began anew.
    QTRY_COMPARE_WITH_TIMEOUT(lamps(m_form.get()), QStringLiteral("1-"), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(lamps(m_form.get()), QStringLiteral("-2"), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 3, waitMs);
    QCOMPARE(lamps(m_form.get()), QStringLiteral("--"));
    // The whole question again, from its first chord.
    QCOMPARE(playedNotes(), midiNumbers(m_drill->firstNotes) + midiNumbers(m_drill->secondNotes));
}

void TestVChoComDrillForm::submitWithoutAChoiceKeepsTheQuestionOpen()
{
    QVERIFY(open(Level::SameOrDifferent, true));
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    click(m_form->drillButtonBox()->button(TDrillButtonBox::Submit));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have not selected an answer!"));
    QVERIFY(m_form->isVisible());
    QVERIFY(m_form->questionActive);
    QCOMPARE(ended.count(), 0);

    // Choosing then submitting ends it.
    click(m_form->answerSame());
    click(m_form->drillButtonBox()->button(TDrillButtonBox::Submit));
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(boxes.count(), 1);
}

void TestVChoComDrillForm::chosenAnswerIsStored_data()
{
    // This column holds the object name that findChild looks up, so renaming the widget breaks the
    // test. choice is coded like chordsDiffer: 0 for same, 1 for different.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::newRow("same") << "answerSame" << 0;
    QTest::newRow("different") << "answerDiff" << 1;
}

void TestVChoComDrillForm::chosenAnswerIsStored()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    QVERIFY(open(Level::SameOrDifferent, false));
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    click(m_form->findChild<QRadioButton *>(button));
    click(m_form->drillButtonBox()->button(TDrillButtonBox::Submit));
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QCOMPARE(m_drill->answer.choice, choice);
    // chordsDiffer is drawn at random, so the expected verdict is worked out rather than written
    // down. Choosing same (0) when the chords differ (1) must give a message: isEmpty() is false,
    // and so is 0 == 1.
    QCOMPARE(m_drill->isAnswerCorrect().isEmpty(), choice == m_drill->chordsDiffer);

    // The next question starts with neither button checked.
    TTaskResult result;
    QVERIFY(m_form->startQuestion(result));
    QVERIFY(!m_form->answerSame()->isChecked() && !m_form->answerDiff()->isChecked());
}

void TestVChoComDrillForm::writtenChordIsStoredAndMarked_data()
{
    QTest::addColumn<QString>("pitches");
    QTest::addColumn<QString>("verdict");
    const QString wrongCount = QStringLiteral("You entered the wrong number of notes.");
    // The second chord is C sharp, E, G sharp above middle C; each note as
    // name and octave, octave 5 holding middle C.
    QTest::newRow("as written") << "C#5 E5 G#5" << "";
    QTest::newRow("D flat for C sharp") << "Db5 E5 Ab5" << "";
    QTest::newRow("an octave higher") << "C#6 E6 G#6" << "Incorrect.";
    QTest::newRow("four notes for a triad") << "C#5 E5 G#5 C#6" << wrongCount;
    QTest::newRow("empty staff") << "" << wrongCount;
}

void TestVChoComDrillForm::writtenChordIsStoredAndMarked()
{
    QFETCH(QString, pitches);
    QFETCH(QString, verdict);
    QVERIFY(open(Level::EnterChord, false));
    // The chord to write, whatever the question drew.
    m_drill->secondNotes = parsed(QStringLiteral("C#EG#"));
    QCOMPARE(midiNumbers(m_drill->secondNotes), (QList<int>{61, 64, 68}));
    const QHash<QString, TNoteName> names{{"C#", N::nnCsh}, {"Db", N::nnDfl}, {"E", N::nnE},
                                          {"G#", N::nnGsh}, {"Ab", N::nnAfl}};
    // Skipping empty parts makes the empty row pick no notes at all; a plain split of an empty
    // text gives one empty part.
    for (const QString &pitch : pitches.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // C#5 splits into the name C# and the octave 5. The octave is taken from the last
        // character, so it can have one digit only.
        const QString name = pitch.chopped(1);
        QVERIFY2(names.contains(name), qPrintable(pitch));
        pickNoteOnStaff(m_form->chordEdit(), names.value(name), pitch.right(1).toInt());
    }
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    click(m_form->drillButtonBox()->button(TDrillButtonBox::Submit));
    QTRY_COMPARE(ended.count(), 1);
    // Unlike a missing choice between same and different, an empty staff is accepted without a
    // message box and left to the marking.
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_drill->answer.notes.size(), pitches.split(' ', Qt::SkipEmptyParts).size());
    QCOMPARE(m_drill->isAnswerCorrect(), verdict);
}

void TestVChoComDrillForm::playMyAnswerPlaysTheStaffAndStopsTheQuestion()
{
    QVERIFY(open(Level::EnterChord, false));
    QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 1, waitMs);
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    QVERIFY(player.isPlaying());

    // An empty staff plays nothing but silences the question.
    QPushButton *playMine = m_form->drillButtonBox()->button(TDrillButtonBox::PlayAnswer);
    click(playMine);
    QTRY_VERIFY(!player.isPlaying());
    QCOMPARE(lamps(m_form.get()), QStringLiteral("--"));
    m_output->forget();

    // E is picked before C, but C is expected first in the record: 60, then 64. The notes come out
    // ordered by pitch, not by time of entry.
    pickNoteOnStaff(m_form->chordEdit(), N::nnE, 5);
    pickNoteOnStaff(m_form->chordEdit(), N::nnC, 5);
    click(playMine);
    QTRY_COMPARE(playedNotes(), (QList<int>{60, 64}));

    // Clear My Answer empties the staff.
    click(m_form->drillButtonBox()->button(TDrillButtonBox::ClearAnswer));
    QList<TMidiPlayNote> entered;
    m_form->chordEdit()->selectedNotes(entered);
    QVERIFY(midiNumbers(entered).isEmpty());
}

void TestVChoComDrillForm::resultPageShowsAndPlaysBothChords_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<bool>("differ");
    QTest::addColumn<QString>("topCaption");
    QTest::addColumn<QString>("bottomCaption");
    QTest::newRow("same or different, different")
        << int(Level::SameOrDifferent) << true << "First Chord - Minor triad"
        << "Second Chord - Major";
    QTest::newRow("same or different, same")
        << int(Level::SameOrDifferent) << false << "First Chord - Minor triad"
        << "Second Chord - Minor triad";
    QTest::newRow("written, different")
        << int(Level::EnterChord) << true << "Played chords - Minor triad & Major"
        << "Your answer";
    QTest::newRow("written, same")
        << int(Level::EnterChord) << false << "Played chords - Minor triad" << "Your answer";
}

void TestVChoComDrillForm::resultPageShowsAndPlaysBothChords()
{
    QFETCH(int, questionType);
    QFETCH(bool, differ);
    QFETCH(QString, topCaption);
    QFETCH(QString, bottomCaption);
    TVChoComDrill drill(nullptr, nullptr);
    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    drill.questionType = questionType;
    drill.chordsDiffer = int(differ);
    // Chord 26 is the minor triad and 17 the major one, written below as C E- G and C E G; they
    // differ in the middle note, 63 against 64.
    drill.firstChord = catalogue.findChord(26);
    drill.secondChord = catalogue.findChord(differ ? 17 : 26);
    drill.secondChordName =
        differ ? QStringLiteral("Major") : drill.firstChord->displayName(TChord::ClassicalName);
    drill.firstNotes = parsed(QStringLiteral("CE-G"));
    drill.secondNotes = parsed(differ ? QStringLiteral("CEG") : QStringLiteral("CE-G"));
    // The page's buttons play in the style of the question. Broken chords in crotchets make the
    // notes arrive one by one, in a fixed order.
    drill.melodic = true;
    drill.noteDuration = 4;
    drill.userNotes = parsed(QStringLiteral("CFA"));
    // Set to true beforehand, so that the check for false further down proves that building the
    // page for same or different turned it off.
    drill.expandResultForm = true;

    // The parent is never shown, so isVisible() would be false for the widgets of the page. The
    // checks use isHidden(), which tells whether a widget was itself hidden.
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(drill.createResultWidget(&parent));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), topCaption);
    QCOMPARE(page->scoreTwoBottomCaption()->text(), bottomCaption);
    TNotation *top = page->scoreTwoTop();
    TNotation *bottom = page->scoreTwoBottom();
    QCOMPARE(top->justified, TNotationJustification::SingleMiddle);
    QCOMPARE(bottom->justified, TNotationJustification::SingleMiddle);
    const QList<int> first{60, 63, 67};
    const QList<int> second = differ ? QList<int>{60, 64, 67} : first;
    const QList<int> user{60, 65, 69};

    // Pairs a button with the notes it must play; the button for the user's answer joins for a
    // written question only.
    QList<QPair<QPushButton *, QList<int>>> buttons{{page->playQuestionButton(), first},
                                                    {page->playCorrectAnswerButton(), second}};
    if (questionType == Level::EnterChord) {
        // Both chords in two bars above, the answer below.
        QCOMPARE(top->partCount(), 1);
        QCOMPARE(top->part(0)->measureCount(), 2);
        QCOMPARE(barNumbers(*top, 0, 0), first);
        QCOMPARE(barNumbers(*top, 0, 1), second);
        QCOMPARE(bottom->partCount(), 1);
        QCOMPARE(barNumbers(*bottom, 0, 0), user);
        QVERIFY(drill.expandResultForm);
        buttons.append({page->playUserAnswerButton(), user});
    } else {
        QCOMPARE(top->partCount(), 1);
        QCOMPARE(bottom->partCount(), 1);
        QCOMPARE(barNumbers(*top, 0, 0), first);
        QCOMPARE(barNumbers(*bottom, 0, 0), second);
        QVERIFY(!drill.expandResultForm);
        QVERIFY(page->playUserAnswerButton()->isHidden());
    }
    // Each button plays its chord broken, as the question did.
    for (const auto &[button, notes] : buttons) {
        QVERIFY(!button->isHidden());
        m_output->forget();
        // Sent directly, because click() demands a visible button and this page is not on display.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(playedNotes(), notes);
        // Waiting for the player to stop keeps late events of this chord out of the next button's
        // record.
        QTRY_VERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    }
}

void TestVChoComDrillForm::pictureOnScreen_data()
{
    pagesFollowTheQuestionType_data();
}

void TestVChoComDrillForm::pictureOnScreen()
{
    QFETCH(int, questionType);
    QVERIFY(open(questionType, false));
    // The window must be on display before positions are measured and a picture is taken; until
    // then the layout may not have its final size.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const bool written = questionType == Level::EnterChord;
    if (written) {
        pickNoteOnStaff(m_form->chordEdit(), N::nnC, 5);
        pickNoteOnStaff(m_form->chordEdit(), N::nnEfl, 5);
    } else {
        // The first marker lights the first lamp, which the colour check at the end expects to
        // find in the picture.
        QTRY_COMPARE_WITH_TIMEOUT(m_form->callbackCount(), 1, waitMs);
    }
    const WidgetPicture picture(m_form.get(), written ? QStringLiteral("vchocomdrillform-write")
                                                      : QStringLiteral("vchocomdrillform-same"));
    QVERIFY(!picture.image().isNull());
    QVERIFY(m_form->width() >= TVChoComDrillForm::formWidth);

    // Every widget of the page inside the form, and every text whole.
    QList<QWidget *> shown{m_form->drillButtonBox()->button(TDrillButtonBox::Submit),
                           m_form->drillButtonBox()->button(TDrillButtonBox::Replay)};
    QList<QLabel *> labels;
    if (written) {
        shown << m_form->chordShow() << m_form->chordEdit()
              << m_form->drillButtonBox()->button(TDrillButtonBox::PlayAnswer)
              << m_form->drillButtonBox()->button(TDrillButtonBox::ClearAnswer);
        labels << m_form->findChild<QLabel *>(QStringLiteral("labelInstructions"));
    } else {
        shown << m_form->answerSame() << m_form->answerDiff();
        labels << m_form->instructionsLabel() << m_form->indicator1() << m_form->indicator2();
    }
    for (QWidget *widget : shown) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        // A widget's own position is relative to its direct parent, so its top left corner is
        // mapped through the nested pages to the form before the rectangles are compared.
        const QRect inForm(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(m_form->rect().contains(inForm), qPrintable(widget->objectName()));
    }
    for (QLabel *label : labels) {
        QVERIFY2(label && label->isVisible(), qPrintable(label->objectName()));
        // Measures the text wrapped to the width of the label. Too many lines make the rectangle
        // taller than the label and a long word makes it wider; either means that text is cut off.
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(),
                                                             Qt::TextWordWrap, label->text());
        QVERIFY2(text.height() <= label->contentsRect().height()
                     && text.width() <= label->contentsRect().width(),
                 qPrintable(label->objectName()));
    }
    // The checks above need geometry alone and run on any platform; those below look at pixels and
    // are left out on the offscreen platform.
    if (!onScreen())
        return;
    if (written) {
        // Ink on both staves: the first chord and the two notes written.
        for (QWidget *staff : QList<QWidget *>{m_form->chordShow(), m_form->chordEdit()}) {
            // The colour 2 pixels in from the corner is passed as the background; null bounds mean
            // that no ink was found against it.
            const QImage part = picture.part(staff);
            QVERIFY2(!WidgetPicture::inkBounds(part, picture.colourAt(staff, QPoint(2, 2)))
                          .isNull(),
                     qPrintable(staff->objectName()));
        }
    } else {
        QVERIFY(WidgetPicture::shows(picture.part(m_form->indicator1()), litColour));
        QVERIFY(!WidgetPicture::shows(picture.part(m_form->indicator2()), litColour));
    }
}

KORVEL_TEST_MAIN(TestVChoComDrillForm)
#include "tst_vchocomdrillform.moc"
