/*
 * Builds the tapping window and runs each attempt as a small state machine kept in m_tapState.
 * Taps reach noteOn() from the button's event filter and from the hub's signal: in Ready it starts
 * the extract, in Tapping it records a tap into the drill. Meanwhile progressSlot() runs on the
 * player's callbacks, moves the bar and ends the attempt through the base class. startAnswer()
 * puts the state back to Ready for a new question and for a replay, and must run before noteOn()
 * can start the player again.
 */
#include "topics/rhythm/vpultapdrillform.h"

#include "core/skincolours.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutput.h"
#include "sound/midi/midiplay.h"
#include "sound/midihub.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vpultaplevel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int pulTapTimeSigWidth = 150;
constexpr int pulTapTimeSigHeight = 175;
constexpr int pulTapFeedbackMinHeight = 20;
constexpr int pulTapFeedbackMaxHeight = 30;
constexpr int pulTapSpacerSide = 20;
constexpr int pulTapLimitLineWidth = 2;
constexpr int pulTapTimeSigMargin = 5;
// Replay stops the player and starts again after this pause.
constexpr int pulTapReplayDelayMs = 100;

// The layout that receives the spacer owns and deletes it.
QSpacerItem *pulTapVerticalSpacer()
{
    return new QSpacerItem(pulTapSpacerSide, pulTapSpacerSide, QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

// A null style leaves the property unset; the feedback line uses this because showFeedback()
// colours it through its own style sheet.
QLabel *pulTapLabel(QWidget *parent, const char *name, const char *style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    if (style)
        label->setProperty("style", QLatin1String(style));
    return label;
}

} // namespace

// m_drill is null when the drill is of another type, which is why the methods below test it before
// use.
TVPulTapDrillForm::TVPulTapDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(qobject_cast<TVPulTapDrill *>(drill))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVPulTapDrillForm"));
    resize(formWidth, formHeight);
    setMinimumWidth(formWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_timesig = new TNotation(this);
    m_timesig->setObjectName(QStringLiteral("timesig"));
    m_timesig->setMinimumSize(pulTapTimeSigWidth, pulTapTimeSigHeight);
    m_timesig->setFrameShape(QFrame::Box);
    m_timesig->setFrameShadow(QFrame::Plain);
    m_timesig->setLineWidth(1);
    row->addWidget(m_timesig);
    row->addItem(new QSpacerItem(pulTapSpacerSide, pulTapSpacerSide, QSizePolicy::Expanding,
                                 QSizePolicy::Minimum));
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(0, 0, 0, 0);
    QLabel *instructions = makeInstructionsLabel();
    instructions->setParent(panel);
    column->addWidget(instructions);
    column->addItem(pulTapVerticalSpacer());
    m_extraInstructions = pulTapLabel(panel, "extraInstructions", "topicInstructions2");
    column->addWidget(m_extraInstructions);
    column->addItem(pulTapVerticalSpacer());
    m_barLimitInfo = pulTapLabel(panel, "BarLimitInfo", "topicInstructions2");
    column->addWidget(m_barLimitInfo);
    column->addItem(pulTapVerticalSpacer());
    m_progressBar = new QProgressBar(panel);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(
        QStringLiteral("QProgressBar { border: 2px solid grey; border-radius: 5px; } "
                       "QProgressBar::chunk {background-color: %1; width: 1px; }")
            .arg(skinColour(QStringLiteral("PulTap_Progress")).name()));
    m_progressBar->installEventFilter(this);
    column->addWidget(m_progressBar);
    column->addItem(pulTapVerticalSpacer());
    m_feedback = pulTapLabel(panel, "FeedbackLbl", nullptr);
    m_feedback->setMinimumHeight(pulTapFeedbackMinHeight);
    m_feedback->setMaximumHeight(pulTapFeedbackMaxHeight);
    column->addWidget(m_feedback);
    row->addWidget(panel);
    layout->addLayout(row);

    // The line is a child of the bar and sits in no layout, so nothing places it but eventFilter()
    // when the bar is resized.
    m_barLimitLine = new QFrame(m_progressBar);
    m_barLimitLine->setFrameShape(QFrame::VLine);
    m_barLimitLine->setFrameShadow(QFrame::Plain);
    m_barLimitLine->setLineWidth(pulTapLimitLineWidth);

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));
    if (QPushButton *submit = submitButton())
        submit->installEventFilter(this);
    drill->usesSpaceBar = true;
    retranslate();
    // The slot is named by a string, so renaming progressSlot() without changing this line still
    // compiles but loses the callback.
    connectPlayerCallback(SLOT(progressSlot()));
}

void TVPulTapDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_extraInstructions->setText(tr("extra instructions placeholder"));
    m_barLimitInfo->setText(tr("tapping start placeholder"));
    m_feedback->setText(tr("Ready...."));
    setSubmitText();
}

void TVPulTapDrillForm::setSubmitText()
{
    // Every state but Tapping shows Play, including the pause before a replay.
    if (QPushButton *submit = submitButton())
        submit->setText(m_tapState == Tapping ? tr("Tap") : tr("Play"));
}

bool TVPulTapDrillForm::eventFilter(QObject *watched, QEvent *event)
{
    // The test for extractTicks also keeps the division below from dividing by zero.
    if (watched == m_progressBar && event->type() == QEvent::Resize && m_drill
        && m_drill->extractTicks > 0) {
        const QRect contents = m_progressBar->contentsRect();
        // Multiplying comes first because startByTicks / extractTicks alone would truncate to 0.
        // With a width of 400 and a start-by point of 7680 in an extract of 15360 ticks, the line
        // stands 200 pixels from the left edge.
        const int x = contents.left()
                      + contents.width() * m_drill->startByTicks / m_drill->extractTicks;
        m_barLimitLine->setGeometry(x, contents.top(), m_barLimitLine->lineWidth(),
                                    contents.height());
    } else if (watched == submitButton()) {
        // Taps count on the press, not on the click that follows the release. Qt reports the
        // second press of a quick pair as a double click, so without that type fast tapping would
        // lose every other tap.
        const bool press = event->type() == QEvent::MouseButtonPress
                           || event->type() == QEvent::MouseButtonDblClick;
        // Auto-repeat is left out so that holding the space bar down counts as one tap.
        const bool space = event->type() == QEvent::KeyPress
                           && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
                           && !static_cast<QKeyEvent *>(event)->isAutoRepeat();
        if (press || space)
            noteOn();
    }
    return TDrillForm::eventFilter(watched, event);
}

QString TVPulTapDrillForm::checkAnswerComplete()
{
    return QString();
}

// Nothing is left to collect here: recordTap() puts each tap into the drill as it happens.
void TVPulTapDrillForm::storeAnswer()
{
}

void TVPulTapDrillForm::submitAnswer()
{
}

void TVPulTapDrillForm::connectInput()
{
    // UniqueConnection keeps a repeated call from connecting twice, which would turn one note into
    // two taps.
    connect(&noteHub(), &TMidiHub::noteOn, this, &TVPulTapDrillForm::noteOn,
            Qt::UniqueConnection);
}

void TVPulTapDrillForm::disconnectInput()
{
    disconnect(&noteHub(), &TMidiHub::noteOn, this, &TVPulTapDrillForm::noteOn);
}

void TVPulTapDrillForm::playQuestion()
{
    if (m_drill)
        playSmf(m_drill->questionSmf, true, false);
}

void TVPulTapDrillForm::showQuestion()
{
    m_level = m_drill ? m_drill->pulTapLevel() : nullptr;
    const bool showTimeSig = m_level && m_level->displayTimeSig;
    m_timesig->setVisible(showTimeSig);
    if (showTimeSig) {
        m_timesig->clear();
        m_timesig->barLineTypesAuto = false;
        m_timesig->barRestsDraw = false;
        m_timesig->defaultClef = TClefTypeClass::ctNone;
        m_timesig->justified = TNotationJustification::Single;
        m_timesig->setViewMargin(pulTapTimeSigMargin);
        m_timesig->defaultTimeSignature = m_drill->timeSig;
        // One measure without notes is enough to carry the time signature.
        m_timesig->addPart(-1)->insertMeasure(0);
        m_timesig->relayout();
    }
    instructionsLabel()->setText(tr("Tap the pulse while the extract is playing."));
    m_extraInstructions->setText(tr("Press Play to start.") + QStringLiteral("  ")
                                 + TDrill::tapInstructions());
    m_barLimitInfo->setText(m_drill ? m_drill->extraText : QString());
    // The range is in ticks, the unit in which progressSlot() sets the value.
    m_progressBar->setRange(0, m_drill ? m_drill->extractTicks : 0);
    m_feedback->setVisible(m_level && m_level->giveFeedback);
    if (m_drill)
        applySmfTempo(m_drill->questionSmf, QStringLiteral("S"));
    // Called last, so that the new question begins in Ready with no taps from the one before.
    startAnswer();
}

void TVPulTapDrillForm::startAnswer()
{
    if (m_drill)
        m_drill->tapping.recordedTaps.clear();
    m_tapState = Ready;
    setSubmitText();
    // The space bar reaches eventFilter() only while the button has the focus.
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    showFeedback(nullptr, tr("Ready..."));
    m_progressBar->setValue(0);
    if (midiInputEnabled()) {
        // Listening is switched off before the input opens and comes on in noteOn() as the extract
        // starts.
        noteHub().setMidiInputListening(false);
        openMidiInput();
        // playTapSound() already answers each recorded tap, so the hub is told not to echo the
        // note as well.
        noteHub().echoToMidiOutput = false;
    }
}

// The press that starts the extract is not recorded as a tap. In Restarting and Finished a press
// does nothing, so tapping on through the replay pause or past the end has no effect.
void TVPulTapDrillForm::noteOn()
{
    if (!m_drill)
        return;
    if (m_tapState == Ready) {
        // The state changes before playback begins, so that the progress callbacks already find
        // the form in Tapping.
        m_tapState = Tapping;
        setSubmitText();
        if (QPushButton *submit = submitButton())
            submit->setFocus(Qt::OtherFocusReason);
        showFeedback(nullptr, tr("Started..."));
        m_progressBar->setValue(0);
        noteHub().setMidiInputListening(true);
        playQuestion();
    } else if (m_tapState == Tapping) {
        recordTap();
    }
}

void TVPulTapDrillForm::recordTap()
{
    // The position allows for the tapping latency, which can put a tap made just after the start
    // before tick 0; such a tap counts as 0.
    const int position = qMax(0, player().playPositionTicks(m_drill->tapping.latencyMs()));
    // A tap past the limit leaves no trace: it is neither recorded nor sounded and the feedback
    // stays as it was.
    if (position > m_drill->tapLimitTicks)
        return;
    const QList<TTapItem> &taps = m_drill->tapping.recordedTaps;
    // This must run before the append below, because taps refers to the same list: afterwards
    // last() would be the new tap itself and the gap always 0. The -1 stands for no previous tap.
    const TTapEnums::TTapResult result =
        m_drill->classifyTap(position, taps.isEmpty() ? -1 : taps.last().time, false);
    TTapItem tap;
    tap.time = position;
    tap.result = result;
    m_drill->tapping.recordedTaps.append(tap);
    playTapSound();
    switch (result) {
    case TTapEnums::Tap_Extra:
        showFeedback("PulTap_Between", tr("You tapped between pulses."));
        break;
    case TTapEnums::Tap_Missed: showFeedback("PulTap_Missed", tr("You missed a pulse.")); break;
    case TTapEnums::Tap_OnTime:
        showFeedback("PulTap_Good", tr("Good.  You tapped a pulse."));
        break;
    default:
        showFeedback("PulTap_Missed",
                     tr("Internal error - unexpected tap result = %1.").arg(int(result)));
        break;
    }
}

void TVPulTapDrillForm::playTapSound()
{
    // A clap is not answered by a sound the microphone would hear.
    if (noteHub().lastNoteOnSource == TMidiHub::MicrophoneSource)
        return;
    m_drill->tapping.playTapSound(TTapEnums::tkLeft);
}

void TVPulTapDrillForm::progressSlot()
{
    if (!m_drill)
        return;
    // No latency is taken off here, since the bar follows the player and not the student's hand.
    const int position = player().playPositionTicks(0);
    m_progressBar->setValue(qMin(position, m_drill->extractTicks));
    // Outside Tapping the bar may still move, but the attempt is neither judged nor ended.
    if (m_tapState != Tapping)
        return;
    const QList<TTapItem> &taps = m_drill->tapping.recordedTaps;
    // With a start-by point of 3840 ticks and an allowed error of 60, an attempt without taps goes
    // on at position 3900 and ends at 3901. One tap is enough to switch this early end off, and
    // then only the extract's end stops the attempt.
    if (position >= m_drill->extractTicks
        || (taps.isEmpty()
            && position > m_drill->startByTicks + m_drill->tapping.allowedErrorTicks)) {
        // Set before the player stops, so that a further callback returns at the state test above
        // and the answer is submitted once.
        m_tapState = Finished;
        player().stop();
        // The class name is needed: a plain submitAnswer() would call this form's empty override
        // and the question would never be submitted.
        TDrillForm::submitAnswer();
        return;
    }
    // This asks about the time since the last tap without recording anything, so a skipped pulse
    // shows while the student is still silent. The next tap replaces the message with its own.
    if (!taps.isEmpty()
        && m_drill->classifyTap(position, taps.last().time, true) == TTapEnums::Tap_Missed)
        showFeedback("PulTap_Missed", tr("You missed a pulse."));
}

void TVPulTapDrillForm::replayQuestion()
{
    if (drill->useReplay(1)) {
        // Leaving Tapping before the stop keeps progressSlot() from submitting the abandoned
        // attempt and noteOn() from recording taps during the pause.
        m_tapState = Restarting;
        player().stop();
        // The form is the timer's context object, so the call is dropped if the form is destroyed
        // during the pause.
        QTimer::singleShot(pulTapReplayDelayMs, this, &TVPulTapDrillForm::delayedReplay);
    }
    updateReplayButton();
}

void TVPulTapDrillForm::delayedReplay()
{
    // This clears the old taps and returns to Ready, the only state from which noteOn() starts the
    // extract.
    startAnswer();
    noteOn();
}

// A null colour gives a white background; otherwise colour is the name of a skin colour.
void TVPulTapDrillForm::showFeedback(const char *colour, const QString &text)
{
    const QString name = colour ? skinColour(QLatin1String(colour)).name() : QStringLiteral("white");
    m_feedback->setStyleSheet(QStringLiteral("background-color: ") + name + QLatin1Char(';'));
    m_feedback->setText(text);
}
