/*
 * Runs one question on two stacked pages, a note picker for notes heard and a singing page for
 * recall. showQuestion takes the level from the drill, sets up the page that fits the question and
 * ends in startAnswer, which empties the previous answer, opens the input and schedules the sound.
 * Notes then arrive from the hub through noteOn and noteOff. On the staff page they gather in the
 * picker and reach the drill's answerNotes only through storeAnswer; in recall the singing
 * protocol writes them there directly. Either way a finished answer ends in the base class's
 * submitAnswer.
 */
#include "topics/pitch/vabspitdrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "drill/instruments/screendevices.h"
#include "editors/selectors/selectnotewidget.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/midi/midiplay.h"
#include "sound/midihub.h"
#include "theory/notes/notelist.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vabspitlevel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int absPitNoteSpacing = 60;
constexpr int absPitNotePickerSide = 250;
constexpr int absPitTargetWidth = 160;
constexpr int absPitTargetHeight = 200;
constexpr int absPitSpacerSide = 20;
// The sine tone: full partial level, and its envelope in percent of the
// tone's length, sustained at half level.
constexpr int absPitSineLevel = 100;
// Attack, hold, decay and release add up to 100, so they fill the whole tone: at 500 ms they take
// 10, 450, 30 and 10 ms. Keep the sum when changing one of them.
constexpr int absPitAttack = 2;
constexpr int absPitHold = 90;
constexpr int absPitDecay = 6;
constexpr int absPitSustain = 50;
constexpr int absPitRelease = 2;
// The tone generator plays on the first output of the wave system.
constexpr int absPitSineDevice = 0;

// Makes a new item on each call, because the layout it is added to takes ownership and deletes it;
// one item must not be shared between two cells.
QSpacerItem *absPitVerticalSpacer()
{
    return new QSpacerItem(absPitSpacerSide, absPitSpacerSide, QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

QSpacerItem *absPitHorizontalSpacer()
{
    return new QSpacerItem(absPitSpacerSide, absPitSpacerSide, QSizePolicy::Expanding,
                           QSizePolicy::Minimum);
}

QLabel *absPitInstructionLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("style", QStringLiteral("topicInstructions"));
    return label;
}

} // namespace

// m_drill is null when the drill is of another class, which is why the methods below test it
// before use. The callback given to m_singing empties the answer and resets the sung count
// together, so that the two keep agreeing.
TVAbsPitDrillForm::TVAbsPitDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_drill(qobject_cast<TVAbsPitDrill *>(drill)),
      m_singing(this, [this] {
          if (m_drill) {
              m_drill->answerNotes.clear();
              m_drill->sungCount = 0;
          }
      })
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVAbsPitDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    m_pageStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The staff page is added first and so has index 0, the singing page index 1. Both must exist
    // before the lines below, which use their widgets.
    buildStaffPage();
    buildSingPage();
    m_pageStack->setCurrentWidget(m_singPage);
    layout->addWidget(m_pageStack);
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    m_selectNote->setStaffSpacing(absPitNoteSpacing);
    retranslate();
    // Must follow retranslate, which has just put a placeholder into this label.
    m_singingInstructions->setText(TDrill::singInstructions());
    // The style property takes effect once polished again.
    style()->unpolish(m_prompt);
    style()->polish(m_prompt);
    // Connected only now, after the first page was chosen, so that choice did not reach the slot.
    // The direct call that follows gives the pages their first size policies.
    connect(m_pageStack, &QStackedWidget::currentChanged, this,
            &TVAbsPitDrillForm::on_pageStack_currentChanged);
    on_pageStack_currentChanged(m_pageStack->currentIndex());
}

TVAbsPitDrillForm::~TVAbsPitDrillForm() = default;

void TVAbsPitDrillForm::buildStaffPage()
{
    m_staffPage = new QWidget(m_pageStack);
    m_staffPage->setObjectName(QStringLiteral("StaffPage"));
    auto *page = new QVBoxLayout(m_staffPage);
    page->setObjectName(QStringLiteral("verticalLayout_3"));
    page->setContentsMargins(0, page->contentsMargins().top(), 0,
                             page->contentsMargins().bottom());
    m_prompt = absPitInstructionLabel(m_staffPage, "Prompt");
    m_prompt->setWordWrap(true);
    page->addWidget(m_prompt);
    m_selectNote = new TSelectNoteWidget(m_staffPage);
    m_selectNote->setObjectName(QStringLiteral("selectNote"));
    m_selectNote->setMinimumSize(absPitNotePickerSide, absPitNotePickerSide);
    m_selectNote->setAllowClefChange(false);
    m_selectNote->setAllowChords(true);
    m_selectNote->setTitle(QString());
    page->addWidget(m_selectNote, 0, Qt::AlignHCenter);
    m_pageStack->addWidget(m_staffPage);
}

// Lays the page out on a grid of six columns. The expanding spacers in columns 0 and 5 keep the
// content centred, with the microphone in columns 1 and 2, a gap in column 3 and the target staff
// in column 4. The prompt and the instructions span columns 1 to 4.
void TVAbsPitDrillForm::buildSingPage()
{
    m_singPage = new QWidget(m_pageStack);
    m_singPage->setObjectName(QStringLiteral("SingPage"));
    auto *grid = new QGridLayout(m_singPage);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(0, grid->contentsMargins().top(), 0,
                             grid->contentsMargins().bottom());

    m_singingPrompt = absPitInstructionLabel(m_singPage, "SingingPrompt");
    m_singingPrompt->setWordWrap(true);
    grid->addWidget(m_singingPrompt, 0, 1, 1, 4);
    grid->addItem(absPitVerticalSpacer(), 1, 1);

    m_microphoneImage = new TMicrophoneImage(m_singPage);
    m_microphoneImage->setObjectName(QStringLiteral("microphoneImage"));
    grid->addWidget(m_microphoneImage, 2, 1, 2, 2);

    m_staffGroupBox = new QGroupBox(m_singPage);
    m_staffGroupBox->setObjectName(QStringLiteral("StaffGroupBox"));
    auto *staff = new QVBoxLayout(m_staffGroupBox);
    staff->setObjectName(QStringLiteral("verticalLayout"));
    // Ties the group box to the size its layout asks for, so it stays closely around the staff
    // when the window grows.
    staff->setSizeConstraint(QLayout::SetFixedSize);
    m_targetNoteStaff = new TNotation(m_staffGroupBox);
    m_targetNoteStaff->setObjectName(QStringLiteral("TargetNoteStaff"));
    m_targetNoteStaff->setMinimumSize(absPitTargetWidth, absPitTargetHeight);
    m_targetNoteStaff->setFrameShape(QFrame::NoFrame);
    staff->addWidget(m_targetNoteStaff);
    grid->addWidget(m_staffGroupBox, 2, 4, 2, 1);
    grid->addItem(absPitHorizontalSpacer(), 2, 0);
    grid->addItem(absPitHorizontalSpacer(), 2, 5);
    grid->addItem(absPitVerticalSpacer(), 3, 3);
    grid->addItem(absPitVerticalSpacer(), 4, 1);

    m_singingInstructions = new QLabel(m_singPage);
    m_singingInstructions->setObjectName(QStringLiteral("singingInstructions"));
    m_singingInstructions->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_singingInstructions->setAlignment(Qt::AlignCenter);
    m_singingInstructions->setWordWrap(true);
    grid->addWidget(m_singingInstructions, 7, 1, 1, 4);
    grid->addItem(absPitVerticalSpacer(), 8, 1);
    m_pageStack->addWidget(m_singPage);
}

void TVAbsPitDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    // The placeholder texts show until the first question puts its own there.
    m_prompt->setText(tr("instructions placeholder"));
    m_singingPrompt->setText(tr("instructions placeholder"));
    m_staffGroupBox->setTitle(tr("Target"));
    m_singingInstructions->setText(tr("instructions placeholder - singing"));
    m_singingInstructions->setProperty("style", tr("topicInstructions2"));
}

// False also when there is no drill, so a false result alone does not allow m_drill to be used.
bool TVAbsPitDrillForm::isRecall() const
{
    return m_drill && m_drill->questionType == TVAbsPitLevel::PitchRecall;
}

// An empty result means the answer can be submitted. The picker's notes are copied to the drill
// first, so the count is current: with two notes entered for a three-note chord, 2 < 3 and the
// message asks for 3. noteOn relies on this copying too, as it compares against the stored count.
QString TVAbsPitDrillForm::checkAnswerComplete()
{
    if (isRecall() || !m_drill)
        return QString();
    storeAnswer();
    const int wanted = m_drill->questionNotes.size();
    if (m_drill->answerNotes.size() < wanted)
        return tr("You must enter %n note(s).", "TVAbsPitDrillForm", wanted);
    return QString();
}

// Stops what the player still sounds before starting again, so a replay does not overlap the last
// one. Recall stays silent, because hearing the pitch would give the answer away.
void TVAbsPitDrillForm::playQuestion()
{
    player().stop();
    if (!m_drill || isRecall())
        return;
    if (m_drill->useSineWave) {
        playSineTone();
        return;
    }
    player().setInstrument(m_drill->instrument);
    player().playNotes(m_drill->questionNotes);
}

// Needs m_level, which showQuestion sets, for the tuning. Only the first question note sounds, as
// the whole tone is a single sine partial.
void TVAbsPitDrillForm::playSineTone()
{
    if (!m_level || m_drill->questionNotes.isEmpty())
        return;
    m_toneGenerator.setDevice(absPitSineDevice);
    m_toneGenerator.setReferenceFrequency(float(m_level->tuningA));
    m_toneGenerator.setPartial(0, false, absPitSineLevel, TToneGen::Sine,
                               float(m_drill->questionNotes.first().noteNum));
    m_toneGenerator.setDuration(sineDurationMs);
    m_toneGenerator.setVolume(sineVolume);
    m_toneGenerator.setEnvelope(absPitAttack, absPitHold, absPitDecay, absPitSustain,
                                absPitRelease);
    m_toneGenerator.setEnvelopeEnabled(true);
    // Generating comes after all the settings above and before playing, so the tone is made from
    // this question's pitch and tuning.
    m_toneGenerator.generate();
    m_toneGenerator.play();
}

// Resets everything left from the last question before any input is opened, so a new note cannot
// join old ones. showQuestion calls it last, once the page and the picker are ready.
void TVAbsPitDrillForm::startAnswer()
{
    if (!m_drill)
        return;
    if (TScreenDevices *screen = devices())
        screen->clearMarks();
    m_selectNote->clearNotes();
    m_drill->answerNotes.clear();
    m_drill->resultAnswerNotes.clear();
    if (isRecall()) {
        // Opens the microphone without listening; nothing more when it fails.
        if (!m_singing.startAnswer())
            return;
        if (QPushButton *submit = submitButton())
            submit->setText(tr("&Start"));
    } else if (midiInputEnabled() && openMidiInput()) {
        noteHub().setMidiInputListening(true);
    }
    // The hub is told which notes to expect and which range the voice has. When the microphone
    // failed above, this is skipped along with the focus change.
    noteHub().setExpectedNotes(m_drill->playedNotes, true);
    const TPitchRange voice = m_drill->userVoiceRange();
    noteHub().setPitchRange(voice.bottom, voice.top);
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    // Played last, when the answer is already cleared and the input is ready.
    if (!isRecall())
        playQuestionDelayed();
}

void TVAbsPitDrillForm::showQuestion()
{
    // Fetched again for each question, as the tuning, the range and the answer means are read from
    // it. Without a level nothing is shown and no input is opened.
    m_level = m_drill ? m_drill->level : nullptr;
    if (!m_drill || !m_level)
        return;
    if (isRecall()) {
        if (QPushButton *replay = replayButton())
            replay->setEnabled(false);
        m_pageStack->setCurrentWidget(m_singPage);
        m_singingPrompt->setText(m_drill->instructions);
        m_singingInstructions->setText(TDrill::singInstructions());
        showTarget();
    } else {
        if (QPushButton *submit = submitButton())
            submit->setText(tr("&Submit"));
        // A recall question before left Replay disabled; the replays left
        // decide again.
        if (QPushButton *replay = replayButton())
            replay->setEnabled(true);
        updateReplayButton();
        m_pageStack->setCurrentWidget(m_staffPage);
        m_prompt->setText(m_drill->instructions);
        // A copy, so clearing the start note for the picker leaves the level's own range as it
        // was.
        TStartNoteRange range = m_level->startNoteRange;
        range.startNote = TPitch();
        m_selectNote->setStartNoteRange(range, TClefTypeClass::Type(m_drill->clef));
        // Replaces the setting made when the page was built: a three-note question lets notes be
        // stacked, a one-pitch question does not.
        m_selectNote->setAllowChords(m_drill->questionNotes.size() > 1);
        m_selectNote->setAutoColor(false);
        // Hiding the picker only takes away clicking on the staff. It still collects the notes
        // that noteOn adds, and storeAnswer still reads them from it.
        m_selectNote->setVisible(m_level->answerBy[TVAbsPitLevel::AnswerOnStaff]);
    }
    applyRememberedTempo();
    startAnswer();
}

// The staff is reused from question to question, so it is cleared first. The clef and the drawing
// options are set before the notes are put in, and the layout is redone once at the end.
void TVAbsPitDrillForm::showTarget()
{
    m_targetNoteStaff->clear();
    m_targetNoteStaff->defaultClef = TClefTypeClass::Type(m_drill->clef);
    m_targetNoteStaff->timeSigDraw = false;
    m_targetNoteStaff->justified = TNotationJustification::Single;
    m_targetNoteStaff->setMouseMode(TNotationMouseMode::Nothing, true);
    TNotationPart *part = m_targetNoteStaff->addPart(-1);
    part->setVoiceFromMusicEvents(m_drill->questionNotes, m_targetNoteStaff, 0,
                                  int(TNotationStemDirection::Either), true);
    m_targetNoteStaff->relayout();
}

// Leaves recall alone: there the sung note is already in answerNotes, and copying the picker,
// which startAnswer emptied, would overwrite it.
void TVAbsPitDrillForm::storeAnswer()
{
    if (m_drill && !isRecall())
        m_selectNote->selectedNotes(m_drill->answerNotes);
}

// In recall this only switches the microphone on or off; the answer itself is submitted by noteOn.
// What the button does depends on whether the hub is recording, not on the button's text.
void TVAbsPitDrillForm::submitAnswer()
{
    if (!isRecall()) {
        TDrillForm::submitAnswer();
        return;
    }
    QPushButton *submit = submitButton();
    if (noteHub().isWaveInputRecording()) {
        stopListening(false);
        if (submit)
            submit->setText(tr("&Start"));
    } else {
        startListening(true);
        if (submit)
            submit->setText(tr("&Stop"));
    }
}

// Keeps both handles so that disconnectInput can drop exactly these two connections. Calls must
// alternate with it: connecting twice would lose the first handles and deliver each note twice.
void TVAbsPitDrillForm::connectInput()
{
    m_noteOnConnection = connect(&noteHub(), &TMidiHub::noteOn, this, &TVAbsPitDrillForm::noteOn);
    m_noteOffConnection =
        connect(&noteHub(), &TMidiHub::noteOff, this, &TVAbsPitDrillForm::noteOff);
}

void TVAbsPitDrillForm::disconnectInput()
{
    disconnect(m_noteOnConnection);
    disconnect(m_noteOffConnection);
}

void TVAbsPitDrillForm::noteOn(TNoteName noteName, int octave)
{
    if (noteName == TNoteNameClass::nnNone || !m_drill)
        return;
    // A note that completes the answer goes to the base class by its qualified name. The override
    // in this class would toggle the microphone instead of submitting.
    if (isRecall()) {
        // The first note heard is the answer.
        if (m_singing.takeNote(m_drill->answerNotes, m_drill->sungCount, 1, noteName, octave,
                               TSingingProtocol::SameMidiNumber))
            TDrillForm::submitAnswer();
        return;
    }
    // The stored answer counts the notes up to the last release, so notes
    // pressed together are all taken.
    if (m_drill->answerNotes.size() < m_drill->playedNotes.size()) {
        m_selectNote->addNote(noteName, octave);
        noteHub().setExpectedNoteIndex(m_drill->answerNotes.size());
    }
}

// Checking at the release rather than at the press gives time to press a chord's notes one after
// another. The check also stores the notes so far, so an incomplete answer still moves the count
// on for the next press.
void TVAbsPitDrillForm::noteOff(TNoteName, int)
{
    if (isRecall())
        return;
    if (checkAnswerComplete().isEmpty())
        TDrillForm::submitAnswer();
}

void TVAbsPitDrillForm::on_pageStack_currentChanged(int index)
{
    // A stacked widget is sized for its largest page unless the others are ignored. Only the shown
    // page gets a policy that counts, so a larger hidden page does not stretch the stack.
    for (int i = 0; i < m_pageStack->count(); ++i) {
        const QSizePolicy::Policy policy =
            i == index ? QSizePolicy::Expanding : QSizePolicy::Ignored;
        m_pageStack->widget(i)->setSizePolicy(policy, policy);
    }
    m_pageStack->adjustSize();
}
