/*
 * Tests the dictation form by mouse and palette clicks, then reads the outcome from the notation
 * model and the drill's score. Each test starts with open(), which builds the fixture, narrows the
 * level and shows a question; the helpers use the form pointer it stores. enterNote() writes on
 * the staff and submit() hands the staff in, after which m_drill->answerPart holds the answer to
 * be marked. cleanup() ends the sound and drops the fixture, so no question carries over to the
 * next test or data row.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "drill/instruments/drillbuttonbox.h"
#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "sound/audiosystem.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/notename.h"
#include "theory/notes/musicstring.h"
#include "topics/melody/vmeldicdrill.h"
#include "topics/melody/vmeldicdrillform.h"
#include "topics/melody/vmeldiclevel.h"
#include "topics/melody/vmeldictopic.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

constexpr int dictation = TVMelDicTopic::topicNumber;
constexpr int fastTempo = 240;
// Used as an index into the level's flats flags, so six flats.
constexpr int gFlatMajor = 6;

// Qt's offscreen platform plugin reports the name "offscreen"; pictureOnScreen() is skipped there.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The events of voice 0 of a bar as "duration, n or r, ! when fixed".
QString barText(const TNotationPart *part, int bar)
{
    // A measure may have no voice 0; the loop then doesn't run and the text is empty, which
    // staffFollowsTheQuestion() expects of an untouched bar.
    const TNotationVoice *voice = part->measureAt(bar)->voiceAt(0);
    QStringList events;
    for (int e = 0; voice && e < voice->eventCount(); ++e) {
        const TNotationEvent *event = voice->event(e);
        // A fixed crotchet followed by a minim rest reads "4n! 2r". Pitch is left out, so a test
        // that cares about it must check the event itself.
        events << QStringLiteral("%1%2%3")
                      .arg(event->duration)
                      .arg(event->isEmptyOrRest() ? 'r' : 'n')
                      .arg(event->editable ? "" : "!");
    }
    return events.join(QLatin1Char(' '));
}

} // namespace

// The melodic-dictation form as the student uses it: the staff the
// question asks for, notes chosen on the palette and placed with the mouse,
// Play My Answer as the level allows, and Submit.
class TestVMelDicDrillForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name after each test function and after each data row, even
    // when the test failed or was skipped.
    void cleanup();
    void staffFollowsTheQuestion_data();
    void staffFollowsTheQuestion();
    void firstNoteIsFixedAndTheBarGoesOn();
    void enharmonicAnswerWithTheKeySignature_data();
    void enharmonicAnswerWithTheKeySignature();
    void emptyStaffIsAcceptedAndWrong();
    void playMyAnswerFollowsTheLevel_data();
    void playMyAnswerFollowsTheLevel();
    void pictureOnScreen();

private:
    // A fixture of the topic over a level of two bars of 4/4 on the first
    // five degrees of the key signature, and a question shown.
    void open(int accidentals, bool sharps, bool showKey, bool firstNote, bool playback = true);
    // Chooses the duration on the palette and clicks it onto the staff over
    // event column of the bar, on the treble staff's middle line (B above
    // middle C).
    void enterNote(int duration, int bar, int column);
    void submit();

    // Declared before the fixture, so that it is also destroyed after it, the same order cleanup()
    // keeps.
    std::unique_ptr<SoundDeviceLists> m_devices;
    std::unique_ptr<TopicFixture> m_fixture;
    // Both raw pointers are borrowed from m_fixture: set by open() and valid until cleanup().
    TVMelDicDrill *m_drill = nullptr;
    TVMelDicDrillForm *m_form = nullptr;
};

// Playback stops first, while the fixture and the devices still exist, and the devices go last.
// The borrowed pointers are cleared because what they pointed to belonged to the fixture. If
// open() was never reached, the resets act on empty pointers and do nothing.
void TestVMelDicDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_devices.reset();
    m_form = nullptr;
    m_drill = nullptr;
}

// The order matters: the device list stands before the fixture and the MIDI output are set up, and
// the level is filled in before the question starts, because the melody is generated from it. A
// test varies only the key signature, whether it is shown, the given first note and the student's
// playback.
void TestVMelDicDrillForm::open(int accidentals, bool sharps, bool showKey, bool firstNote,
                                bool playback)
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_fixture = std::make_unique<TopicFixture>(dictation);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    TProgramSettings::instance()->delay_before_play_msecs = 0;
    auto *level = qobject_cast<TVMelDicLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVMelDicDrill *>(m_fixture->drill.get());
    QVERIFY(level && m_drill);
    TLevelMelodyRhythm &part = level->melodyRhythm;
    part.numberOfBars = 2;
    part.simpleRhythmLevel = 1;
    part.simpleTempo = fastTempo;
    // Both sets are emptied before one flag is set, leaving the generator a single key signature.
    // With accidentals 2 and sharps true that is two sharps; with 0 it is the signature without
    // accidentals, whichever set is used.
    part.keySignatures.sharps = {};
    part.keySignatures.flats = {};
    (sharps ? part.keySignatures.sharps : part.keySignatures.flats)[size_t(accidentals)] = true;
    part.keySignatures.showKeySignature = showKey;
    part.displayFirstNote = firstNote;
    part.studentPlayback = playback;
    // This item replaces the whole list of tonalities, so nothing from the fixture's level can
    // widen the choice of notes.
    TLevelMelodyTonality item;
    item.scaleDegrees = {1, 2, 3, 4, 5};
    item.noteSets = {3};
    item.intervalMax = 4;
    part.melody.items = {item};
    m_form = qobject_cast<TVMelDicDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVMelDicDrillForm"));
    // Seeded right before the question is generated, so the same arguments give the same melody on
    // every run.
    seedRandom(11);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
}

// The position is added up in the score's own units, from system to bar to measure to column, and
// scaled to widget pixels only at the end.
void TestVMelDicDrillForm::enterNote(int duration, int bar, int column)
{
    // The palette names its duration buttons by note value: 4 finds btnDur4, the crotchet.
    QTest::mouseClick(m_form->notePalette()->findChild<QToolButton *>(
                          QStringLiteral("btnDur%1").arg(duration)),
                      Qt::LeftButton);
    TNotation *score = m_form->notation();
    const TNotationBar *notationBar = score->barAt(bar);
    const TNotationSystem *line = notationBar->system();
    const TNotationMeasure *measure = notationBar->measure(0);
    // Null when the bar has no such column, as on an empty staff; x then falls just right of where
    // the bar's events start.
    const TNotationDivision *division = notationBar->eventColumn(column);
    const int x = line->position.x + notationBar->position.x
        + (division ? division->position.x : notationBar->eventsStartX + 4);
    // Octave 5 begins at middle C here, so this B is MIDI number 5 * 12 + 11 = 71, the value the
    // first-note test looks for in the stored answer.
    const int y = line->position.y + notationBar->position.y + measure->position.y
        + staffPosition(TNoteNameClass::nnB, 5, false, TClefTypeClass::ctTreble, 0);
    const QPoint at(score->scaled(x), score->scaled(y));
    // The pointer is moved to the spot first, and the release alone enters the note; no press is
    // sent.
    QTest::mouseMove(score->contentWidget(), at);
    QTest::mouseRelease(score->contentWidget(), Qt::LeftButton, {}, at);
}

void TestVMelDicDrillForm::submit()
{
    // The spy records only what is emitted after it is made, so it must come before the click. The
    // count is read without waiting: the question has to end within the click itself, and once.
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
}

void TestVMelDicDrillForm::staffFollowsTheQuestion_data()
{
    QTest::addColumn<bool>("showKey");
    QTest::addColumn<int>("keyCount");
    QTest::newRow("key signature shown") << true << 2;
    QTest::newRow("key signature hidden") << false << 0;
}

// An empty staff in the melody's clef, time signature and bars, with the
// key signature only when the level shows it; the palette offers the
// accidentals and starts with nothing chosen.
void TestVMelDicDrillForm::staffFollowsTheQuestion()
{
    QFETCH(bool, showKey);
    QFETCH(int, keyCount);
    // Two sharps, so a shown signature counts 2 and a hidden one 0. No first note is given, which
    // keeps the staff empty.
    open(2, true, showKey, false);
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("<b>Notate the played melody.</b> A tonic note, chord or perfect "
                            "cadence will be played before the melody."));
    TNotation *score = m_form->notation();
    QCOMPARE(score->barCount(), 2);
    QCOMPARE(score->partCount(), 1);
    const TNotationPart *part = score->part(0);
    QVERIFY(part->editable);
    QCOMPARE(part->clefType, m_drill->clef);
    QCOMPARE(part->keySignature().getAccidentals(), keyCount);
    QCOMPARE(score->defaultTimeSignature, int(TTimeSigClass::ts44));
    QCOMPARE(score->mouseMode, TNotationMouseMode::EditingNotes);
    QCOMPARE(score->justified, TNotationJustification::Single);
    QCOMPARE(barText(part, 0), QString());
    const TNotePaletteOptions enabled = m_form->notePalette()->enabledOptions();
    QVERIFY(enabled.isEnabled(TNotePaletteOptions::Sharp | TNotePaletteOptions::Flat
                              | TNotePaletteOptions::Rest | TNotePaletteOptions::Tuplet));
    QVERIFY(!enabled.isEnabled(TNotePaletteOptions::ThirtySecond));
    QVERIFY(!enabled.isEnabled(TNotePaletteOptions::Tie));
    QVERIFY(!enabled.isEnabled(TNotePaletteOptions::Voice2));
    // Neither of these durations is pressed at the start, so a duration has to be chosen before a
    // note is placed, as enterNote() does.
    QCOMPARE(m_form->notePalette()->pressedOptions().mask
                 & (TNotePaletteOptions::Quarter | TNotePaletteOptions::Half),
             0);
}

// The first bar opens with the melody's first note, fixed, and rests for
// the rest of the bar: a click on the note leaves it, a crotchet clicked
// after it joins it, and both reach the drill on Submit.
void TestVMelDicDrillForm::firstNoteIsFixedAndTheBarGoesOn()
{
    open(0, true, true, true);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    const TMidiPlayNote first = m_drill->notes.first();
    QVERIFY(first.isPitched());
    const TNotationPart *part = m_form->notation()->part(0);
    const TNotationEvent *fixed = part->measureAt(0)->voiceAt(0)->event(0);
    QVERIFY(!fixed->editable);
    QCOMPARE(fixed->duration, first.duration);
    QCOMPARE(fixed->firstNoteName(), first.noteName);
    QCOMPARE(fixed->firstNoteOctave(), first.octave);
    // The text has to end in a rest, which shows that the bar is filled up after the given note.
    const QString before = barText(part, 0);
    QVERIFY2(before.endsWith(QLatin1Char('r')), qPrintable(before));

    // Column 0 is the fixed note. The bar's text can't show a changed pitch, so the note name is
    // compared as well, on an event looked up afresh after the click.
    enterNote(8, 0, 0);
    QCOMPARE(barText(part, 0), before);
    QCOMPARE(part->measureAt(0)->voiceAt(0)->event(0)->firstNoteName(), first.noteName);
    // Column 1 is the first rest after the fixed note. If that note is a crotchet, the bar must
    // now begin "4n! 4n".
    enterNote(4, 0, 1);
    const QString after = barText(part, 0);
    QVERIFY2(after.startsWith(QStringLiteral("%1n! 4n").arg(first.duration)), qPrintable(after));

    submit();
    QList<TMidiPlayNote> stored;
    m_drill->answerPart.voiceMusicEvents(stored, 0);
    QVERIFY(stored.size() >= 3);
    QCOMPARE(stored.at(0).noteName, first.noteName);
    QCOMPARE(stored.at(1).duration, 4);
    QCOMPARE(stored.at(1).pitch().midiNumber(), 71);
    QCOMPARE(stored.at(1).noteName, TNoteNameClass::nnB);
    QCOMPARE(m_drill->answerPart.measureCount(), m_drill->barCount);
}

void TestVMelDicDrillForm::enharmonicAnswerWithTheKeySignature_data()
{
    QTest::addColumn<bool>("showKey");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("incorrect");
    QTest::newRow("key signature hidden: any spelling") << false << true << 0;
    QTest::newRow("key signature shown: one wrong pitch") << true << false << 1;
}

// G flat major: the melody written on the staff with its second note
// spelled with a sharp (A flat as G sharp), then handed in.
void TestVMelDicDrillForm::enharmonicAnswerWithTheKeySignature()
{
    QFETCH(bool, showKey);
    QFETCH(bool, right);
    QFETCH(int, incorrect);
    open(gFlatMajor, false, showKey, false);
    // A copy, so respelling a note leaves the drill's melody as it was for the marking.
    QList<TMidiPlayNote> answer = m_drill->notes;
    // The search begins after the first note and passes over rests, which have no spelling to
    // change.
    int respelled = 1;
    while (!answer.at(respelled).isPitched())
        ++respelled;
    TMidiPlayNote &note = answer[respelled];
    // The five degrees the level offers are all flat in this key (G, A, B, C and D flat), so
    // whichever note was found passes.
    QCOMPARE(noteNameAccidental(note.noteName), 1);
    const int midiNumber = note.pitch().midiNumber();
    int octave = 0;
    // The octave is taken from the call too, since a new spelling can change it: C flat in octave
    // 6 and B in octave 5 are both 71.
    const TNoteName sharpName = noteNameFromMidi(midiNumber, true, octave);
    note.setPitch(sharpName, octave);
    // The sound must stay and the accidental must differ, so that the marking turns on spelling
    // alone.
    QCOMPARE(note.pitch().midiNumber(), midiNumber);
    QVERIFY(noteNameAccidental(note.noteName) != 1);
    // Written straight into the staff's part, because enterNote() can place only the B on the
    // middle line.
    TNotation *score = m_form->notation();
    score->part(0)->setVoiceFromMusicEvents(answer, score, 0,
                                            int(TNotationStemDirection::Either), true);
    submit();
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, right);
    QCOMPARE(m_drill->questionComplexScore.incorrect, incorrect);
}

// Submit with nothing written: accepted at once, and marked wrong.
void TestVMelDicDrillForm::emptyStaffIsAcceptedAndWrong()
{
    open(1, true, true, false);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // The checks inside submit() prove the acceptance: one click ends the question as answered.
    submit();
    QCOMPARE(m_drill->answerPart.measureCount(), m_drill->barCount);
    QCOMPARE(m_drill->isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(m_drill->questionComplexScore.correct, 0);
}

void TestVMelDicDrillForm::playMyAnswerFollowsTheLevel_data()
{
    QTest::addColumn<bool>("playback");
    QTest::newRow("student playback") << true;
    QTest::newRow("no student playback") << false;
}

// Play My Answer is offered as the level says, and plays the staff.
void TestVMelDicDrillForm::playMyAnswerFollowsTheLevel()
{
    QFETCH(bool, playback);
    // The given first note leaves something on the staff to play.
    open(0, true, true, true, playback);
    QPushButton *play = m_form->drillButtonBox()->button(TDrillButtonBox::PlayAnswer);
    QVERIFY(play);
    QCOMPARE(play->text(), QStringLiteral("Play My Answer"));
    QCOMPARE(play->isEnabled(), playback);
    if (!playback)
        return;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    // The question may still be sounding from open(). It is stopped and waited for, so that
    // playing afterwards can only come from the button.
    TAudioSystem::instance()->stopAll();
    QTRY_VERIFY(!player.isPlaying());
    QTest::mouseClick(play, Qt::LeftButton);
    QTRY_VERIFY(player.isPlaying());
}

// Under Xvfb: the form with the first note given and two more written, the
// staff, the palette and the buttons whole.
void TestVMelDicDrillForm::pictureOnScreen()
{
    // Skipped before open(), so cleanup() finds no fixture in this case.
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open(2, false, true, true);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Column 0 holds the given note, so the two crotchets go into the columns after it.
    enterNote(4, 0, 1);
    enterNote(4, 0, 2);
    const WidgetPicture picture(m_form, QStringLiteral("vmeldicdrillform"));
    QVERIFY(!picture.image().isNull());
    for (QWidget *widget : {static_cast<QWidget *>(m_form->notation()),
                            static_cast<QWidget *>(m_form->notePalette()),
                            static_cast<QWidget *>(m_form->instructionsLabel()),
                            static_cast<QWidget *>(m_form->submitButton()),
                            static_cast<QWidget *>(m_form->drillButtonBox()->button(
                                TDrillButtonBox::PlayAnswer))}) {
        // A widget can be visible and still be cut off, so its rectangle, mapped to the form's
        // coordinates, must also lie wholly inside the form.
        QVERIFY(widget->isVisible());
        QVERIFY(m_form->rect().contains(
            QRect(widget->mapTo(m_form, QPoint()), widget->size())));
    }
    // Notes are drawn on the staff.
    QVERIFY(WidgetPicture::darkest(picture.part(m_form->notation())) < 64);
}

// The class declares Q_OBJECT in a source file, so the moc output has to be included after it.
KORVEL_TEST_MAIN(TestVMelDicDrillForm)
#include "tst_vmeldicdrillform.moc"
