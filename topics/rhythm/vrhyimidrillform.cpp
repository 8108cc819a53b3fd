/*
 * Runs one tap-back question as a cycle steered by two flags, m_tapsClosed and m_stopWatched.
 * showQuestion prepares the window and calls startAnswer, which closes the taps and schedules
 * playQuestion. When the question has played to its end, midiPlayStopped opens the taps and starts
 * the metronome. Button, space bar and MIDI notes then meet in tap, which records into the drill's
 * tapping object, until metronomeSlot closes the taps again and submits through the base class.
 */
#include "topics/rhythm/vrhyimidrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/midi/midiplay.h"
#include "sound/midihub.h"
#include "theory/cleftype.h"
#include "topics/rhythm/vrhyimidrill.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int rhyImiFormWidth = 550;
constexpr int rhyImiFormHeight = 350;
constexpr int rhyImiTimeSigWidth = 175;
constexpr int rhyImiTimeSigHeight = 225;
constexpr int rhyImiTimeSigMargins = 5;
// Rows 0 and 1 of the grid hold the help button and the question; rows 2 to 4 get no widget here.
constexpr int rhyImiButtonRow = 5;
// The score's grouping that stands for the time signature's default.
const QString rhyImiDefaultGrouping = QStringLiteral("S");

} // namespace

TVRhyImiDrillForm::TVRhyImiDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TVRhyImiDrill *>(drill))
{
    setObjectName(QStringLiteral("TVRhyImiDrillForm"));
    resize(rhyImiFormWidth, rhyImiFormHeight);
    setMinimumSize(rhyImiFormWidth, rhyImiFormHeight);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    QToolButton *btnHelp = makeHelpButton();
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    grid->addWidget(btnHelp, 0, 0, Qt::AlignRight);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_timesig = new TNotation(this);
    m_timesig->setObjectName(QStringLiteral("timesig"));
    m_timesig->setMinimumSize(rhyImiTimeSigWidth, rhyImiTimeSigHeight);
    m_timesig->setFrameShape(QFrame::Box);
    m_timesig->setFrameShadow(QFrame::Plain);
    m_timesig->setLineWidth(1);
    m_timesig->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_timesig->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_timesig->clefDraw = false;
    row->addWidget(m_timesig);
    row->addStretch();

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    panelLayout->addStretch();
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setParent(panel);
    instructions->setObjectName(QStringLiteral("instructions"));
    panelLayout->addWidget(instructions);
    m_extraInstructions = new QLabel(panel);
    m_extraInstructions->setObjectName(QStringLiteral("extraInstructions"));
    m_extraInstructions->setAlignment(Qt::AlignCenter);
    m_extraInstructions->setWordWrap(true);
    panelLayout->addWidget(m_extraInstructions);
    panelLayout->addWidget(makeNoSoundNotice());
    panelLayout->addStretch();
    row->addWidget(panel);
    grid->addLayout(row, 1, 0);

    TDrillButtonBox *buttons =
        makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay);
    buttons->setObjectName(QStringLiteral("drillButtons"));
    grid->addWidget(buttons, rhyImiButtonRow, 0);

    retranslate();
    // The filter sees the press itself, so a tap is timed when the button goes down and not when
    // it is released.
    if (QPushButton *submit = submitButton())
        submit->installEventFilter(this);
}

void TVRhyImiDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_extraInstructions->setText(tr("extra instructions placeholder"));
    m_extraInstructions->setProperty("style", QStringLiteral("topicInstructions2"));
    helpButton()->setText(tr("..."));
    // The label follows the state of the answer, so a call in the middle of one keeps "Tap".
    setSubmitText(m_drill && m_drill->tapping.started ? tr("Tap") : tr("Start"));
}

QString TVRhyImiDrillForm::checkAnswerComplete()
{
    // An empty text means there is nothing to complain about; the end of the answer is decided by
    // metronomeSlot.
    return QString();
}

void TVRhyImiDrillForm::storeAnswer()
{
    // The taps are in the drill already.
}

void TVRhyImiDrillForm::showQuestion()
{
    // One bar with neither clef nor rests is built, so that the time signature stands alone.
    m_timesig->clear();
    m_timesig->barRestsDraw = false;
    m_timesig->defaultClef = TClefTypeClass::ctNone;
    m_timesig->justified = TNotationJustification::Single;
    m_timesig->setViewMargin(rhyImiTimeSigMargins);
    m_timesig->defaultTimeSignature = m_drill->timeSig;
    m_timesig->addPart(-1);
    m_timesig->insertBar(-1);
    m_timesig->relayout();

    instructionsLabel()->setText(m_drill->extraText);
    m_extraInstructions->setText(TDrill::tapInstructions());
    applySmfTempo(m_drill->questionSmf, rhyImiDefaultGrouping);
    // Comes last because it schedules the playing, which needs the tempo set above.
    startAnswer();
}

void TVRhyImiDrillForm::startAnswer()
{
    // Both a new question and a replay come through here. The watch goes off first, so that a late
    // stop of earlier playing can't open the taps.
    watchStops(false);
    m_tapsClosed = true;
    m_drill->tapping.clearTaps();
    setSubmitText(tr("Start"));
    if (midiInputEnabled()) {
        openMidiInput();
        // A tap sounds as the tap drum only.
        noteHub().echoToMidiOutput = false;
        noteHub().setMidiInputListening(true);
    }
    playQuestionDelayed();
}

void TVRhyImiDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, true, false);
    // Watching begins once playSmf has returned, so a stop signalled during that call isn't taken
    // for the end of this question.
    watchStops(true);
}

void TVRhyImiDrillForm::replayQuestion()
{
    // Without a replay left, the answer in progress goes on untouched. Otherwise the watch is
    // removed before the player is stopped, and the taps made so far are dropped by startAnswer.
    if (drill->useReplay(1)) {
        watchStops(false);
        player().stop();
        startAnswer();
    }
    updateReplayButton();
}

void TVRhyImiDrillForm::submitAnswer()
{
    // The button taps; the answer ends by itself in metronomeSlot.
}

void TVRhyImiDrillForm::connectInput()
{
    // The unique connection keeps a repeated call from turning one key into two taps.
    connect(&noteHub(), &TMidiHub::noteOn, this, &TVRhyImiDrillForm::noteOn,
            Qt::UniqueConnection);
    player().connectMidiCallback(this, SLOT(metronomeSlot()));
}

void TVRhyImiDrillForm::disconnectInput()
{
    disconnect(&noteHub(), &TMidiHub::noteOn, this, &TVRhyImiDrillForm::noteOn);
    player().disconnectMidiCallback(this, SLOT(metronomeSlot()));
}

bool TVRhyImiDrillForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == submitButton()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt reports the second press of a quick pair as a double click in place of a press.
        // Without this case fast tapping would lose taps.
        case QEvent::MouseButtonDblClick:
            tap();
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<const QKeyEvent *>(event);
            // A held space bar sends repeated key presses; only the first one is a tap.
            if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
                tap();
            break;
        }
        default:
            break;
        }
    }
    // The event goes on to its own handling either way.
    return TDrillForm::eventFilter(watched, event);
}

void TVRhyImiDrillForm::noteOn()
{
    tap();
}

void TVRhyImiDrillForm::tap()
{
    if (m_tapsClosed)
        return;
    // Tested before recordTap, so that it sees the state from before this tap and the label
    // changes at the first one only.
    if (!m_drill->tapping.started)
        setSubmitText(tr("Tap"));
    m_drill->tapping.recordTap(TTapEnums::tkLeft);
}

void TVRhyImiDrillForm::metronomeSlot()
{
    // Closed taps also shut out callbacks that come while the question plays or after the answer
    // has ended.
    if (m_tapsClosed || !m_drill->tapping.stopDue())
        return;
    // Closed before submitting, so that a further callback can't submit the same answer twice. The
    // base method is named outright because this class's submitAnswer does nothing.
    m_tapsClosed = true;
    player().stopNotes();
    TDrillForm::submitAnswer();
}

void TVRhyImiDrillForm::midiPlayStopped(bool aborted)
{
    // One stop ends the watch; otherwise a later stop of the metronome would come back here and
    // start the answer afresh.
    watchStops(false);
    // Stopped on purpose, by a replay or the help.
    if (aborted)
        return;
    m_tapsClosed = false;
    m_drill->tapping.clearTaps();
    player().playMetronome(drill->options.metronomeStart, drill->options.metronomeBeat);
}

void TVRhyImiDrillForm::watchStops(bool watch)
{
    // m_stopWatched mirrors the connection, so repeated calls never connect twice, which would run
    // the slot twice for one stop.
    if (watch == m_stopWatched)
        return;
    m_stopWatched = watch;
    if (watch)
        connect(&player(), &TMidiPlay::MidiPlayStopped, this,
                &TVRhyImiDrillForm::midiPlayStopped);
    else
        disconnect(&player(), &TMidiPlay::MidiPlayStopped, this,
                   &TVRhyImiDrillForm::midiPlayStopped);
}

void TVRhyImiDrillForm::setSubmitText(const QString &text)
{
    QPushButton *submit = submitButton();
    if (!submit)
        return;
    submit->setText(text);
    // With the focus on the button, the space bar reaches eventFilter.
    submit->setFocus();
}
