/*
 * Runs the window of one drill question from its creation to the questionEnded signal.
 * startQuestion makes and shows the question; after that it ends either through submitAnswer,
 * which emits the signal itself, or through closeEvent, which reports the reason held in
 * endReason. Two shared fields steer this: endReason stays Answered until something else ends the
 * question, and questionActive tells whether endQuestion may close the window now. Code that puts
 * up a modal box clears questionActive first and looks at endReason afterwards. The rest builds
 * the shared widgets and routes their clicks to virtual slots.
 */
#include "drill/form/drillform.h"

#include "core/helpsystem.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "drill/form/soundsettingshook.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/guitarwidget.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/screendevices.h"
#include "drill/instruments/solfegewidget.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/midihub.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int drillHelpIconSize = 20;
// The length and breadth of a spacer before it grows.
constexpr int spacerLength = 40;
constexpr int spacerBreadth = 20;

QString noSoundText()
{
    return TDrillForm::tr("No sound output: the question cannot be heard.");
}

} // namespace

TDrillForm::TDrillForm(TDrill *drill, QWidget *parent, Qt::WindowFlags flags)
    : TKorvelShowForm(parent, flags), TDrillServices(drill, this)
{
    // The form places itself; the base neither sizes nor moves it.
    setNoAdjustSize();
    // The timer belongs to TDrillServices, which starts and stops it; the form supplies the slot
    // that plays when it runs out.
    connect(&playDelayTimer, &QTimer::timeout, this, &TDrillForm::delayedPlayQuestionSlot);
    // Carries over a tempo remembered from an earlier form, since the remembered value is static.
    applyRememberedTempo();
}

TDrillForm::~TDrillForm() = default;

void TDrillForm::setAnchorWidget(QWidget *widget)
{
    anchor = widget;
    // Makes the next startQuestion position the form again, even when it has no preferred size.
    placed = false;
}

void TDrillForm::setScreenDevices(TScreenDevices *devices)
{
    screenDevices = devices;
}

TScreenDevices *TDrillForm::devices() const
{
    return screenDevices;
}

void TDrillForm::setInputConnected(bool connected)
{
    // Repeated calls with the same state do nothing, so connectInput and disconnectInput
    // alternate. The flag changes after the hook, which therefore still sees the old state.
    if (connected == inputConnected)
        return;
    if (inputConnected)
        disconnectInput();
    else
        connectInput();
    inputConnected = connected;
}

bool TDrillForm::startQuestion(TTaskResult &result)
{
    // Cleared before the question is made, so that a reason recorded from here on belongs to this
    // question.
    endReason = Answered;
    const QString title = drill->isTest ? tr("%1 Test") : tr("%1 Drill");
    setWindowTitle(title.arg(drill->topicName()));
    if (!drill->newQuestion(result))
        return false;
    suppressPlay = false;

    player().setInstrument(drill->instrument);
    player().setProgramAllChannels(drill->instrument);
    noteHub().setEchoMidiInputOnly(false);
    // A tapping question silences the echo for its own attempt only.
    noteHub().echoToMidiOutput = true;
    updateReplayButton();
    if (screenDevices) {
        screenDevices->setDrillForm(this);
        screenDevices->setControllers(drill->controllers, drill->options.syllables);
    }

    showQuestion();
    // A reason recorded while showQuestion ran means the question is already over, so the window
    // is not brought up and the start fails.
    if (endReason != Answered)
        return false;
    updateNoSoundNotice();

    // A form with a preferred size is positioned for every question. Any other form is sized and
    // positioned only while placed is false, so later questions leave it where it stands.
    const QSize preferred = preferredSize();
    if (preferred.width() >= 0 && preferred.height() >= 0) {
        positionForm();
    } else if (!placed) {
        adjustSize();
        positionForm();
    }
    placed = true;
    show();
    raise();
    activateWindow();
    // Set last: until here endQuestion only records its reason and schedules no close.
    questionActive = true;
    return true;
}

void TDrillForm::restartAnswer(bool play)
{
    TDrillServices::restartAnswer(play);
    // The controller is reselected once the base has made the answer live again; activating the
    // window last leaves the form, not a controller window, in front.
    reselectController();
    activateWindow();
}

void TDrillForm::retryQuestion()
{
    TDrillServices::retryQuestion();
    reselectController();
    activateWindow();
}

bool TDrillForm::endQuestion(int reason)
{
    endReason = reason;
    if (reason == ActivityTimeOut || reason == EntryTimeOut) {
        // A timed-out question keeps what the student entered.
        checkAnswerComplete();
        questionFinished();
        storeAnswer();
    }
    // The close is posted to the event loop, so the caller gets its return value before closeEvent
    // runs and emits questionEnded.
    if (questionActive)
        QTimer::singleShot(0, this, &QWidget::close);
    return questionActive;
}

bool TDrillForm::showMessageAndEnd(const QString &text)
{
    if (!questionActive)
        return false;
    // While the box is up endQuestion must not close the form under it. It then only records the
    // reason, and the check below carries the end out once the box has returned.
    questionActive = false;
    showWarning(text);
    questionActive = true;
    if (endReason != Answered)
        endQuestion(endReason);
    return true;
}

void TDrillForm::hideToolWindows()
{
    if (screenDevices)
        screenDevices->hideToolWindows();
}

void TDrillForm::openSoundSettings()
{
    runWhileNotClosable([this] {
        TSoundSettingsHook::open(anchor);
        show();
        raise();
        activateWindow();
    });
}

void TDrillForm::userSetTempo(int tempo)
{
    TDrillServices::userSetTempo(tempo);
    activateWindow();
}

QPushButton *TDrillForm::submitButton() const
{
    return buttonBox ? buttonBox->button(TDrillButtonBox::Submit) : nullptr;
}

QPushButton *TDrillForm::replayButton() const
{
    return buttonBox ? buttonBox->button(TDrillButtonBox::Replay) : nullptr;
}

QToolButton *TDrillForm::makeHelpButton()
{
    help = new QToolButton(this);
    // The object name gives it the help picture and the style sheet's padding.
    help->setObjectName(QStringLiteral("btnHelp"));
    help->setProperty("style", QStringLiteral("btnTool"));
    help->setIconSize(QSize(drillHelpIconSize, drillHelpIconSize));
    // Reached with the Tab key only, so a mouse click on help does not take the keyboard focus
    // from the answer.
    help->setFocusPolicy(Qt::TabFocus);
    help->setShortcut(QKeySequence::HelpContents);
    help->setToolTip(tr("Help"));
    connect(help, &QToolButton::clicked, this, &TDrillForm::showHelp);
    return help;
}

QLabel *TDrillForm::makeInstructionsLabel(Qt::Alignment alignment)
{
    instructions = new QLabel(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setAlignment(alignment);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    return instructions;
}

QHBoxLayout *TDrillForm::makeInstructionsRow()
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("instructionsRow"));
    QLabel *label = makeInstructionsLabel(Qt::AlignLeft | Qt::AlignVCenter);
    // Replaces the style name that makeInstructionsLabel has just set.
    label->setProperty("style", QStringLiteral("topicInstructionsHtml"));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addWidget(label);
    row->addWidget(makeHelpButton(), 0, Qt::AlignTop);
    return row;
}

QSpacerItem *TDrillForm::rowSpacer()
{
    return new QSpacerItem(spacerLength, spacerBreadth, QSizePolicy::Expanding,
                           QSizePolicy::Minimum);
}

QSpacerItem *TDrillForm::columnSpacer()
{
    return new QSpacerItem(spacerBreadth, spacerLength, QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

QHBoxLayout *TDrillForm::centredRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->addItem(rowSpacer());
    row->addWidget(widget);
    row->addItem(rowSpacer());
    return row;
}

void TDrillForm::updatePartReplayLabels(QLabel *firstLabel, QLabel *secondLabel,
                                        QPushButton *firstLamp, QPushButton *secondLamp)
{
    if (!drill->isTest)
        return;
    // The first part's limit decides for both parts: zero or less empties the labels and leaves
    // the lamps and Replay as they are.
    if (drill->replayLimits.at(0) <= 0) {
        firstLabel->clear();
        secondLabel->clear();
        return;
    }
    const QList<std::pair<QLabel *, QPushButton *>> parts{{firstLabel, firstLamp},
                                                          {secondLabel, secondLamp}};
    int least = -1;
    for (int i = 0; i < parts.size(); ++i) {
        // Parts count from 1 in replaysRemaining but from 0 in replayLimits. With 2 and 1 replays
        // left both lamps stay enabled and the button reads "Replay (1)"; with 2 and 0 the second
        // lamp and Replay are disabled while the first lamp still works.
        const int remaining = drill->replaysRemaining(i + 1);
        parts.at(i).first->setText(tr("(%1 of %2 replay(s) remaining)")
                                       .arg(remaining)
                                       .arg(drill->replayLimits.at(size_t(i))));
        parts.at(i).second->setEnabled(remaining > 0);
        least = least < 0 ? remaining : qMin(least, remaining);
    }
    if (QPushButton *replay = replayButton()) {
        replay->setText(least > 0 ? tr("Replay (%1)").arg(least) : tr("Replay"));
        replay->setEnabled(least > 0);
    }
}

QLabel *TDrillForm::makeNoSoundNotice()
{
    noSound = new QLabel(this);
    noSound->setObjectName(QStringLiteral("noSoundNotice"));
    noSound->setAlignment(Qt::AlignCenter);
    noSound->setWordWrap(true);
    noSound->setText(noSoundText());
    // Hidden explicitly, because showing the form would otherwise show this child too;
    // updateNoSoundNotice decides from then on.
    noSound->hide();
    // Lets the notice appear or vanish while a question is open, when the output changes.
    connect(&soundSystem(), &TAudioSystem::soundOutputChanged, this,
            &TDrillForm::updateNoSoundNotice);
    return noSound;
}

bool TDrillForm::questionNeedsSound() const
{
    return true;
}

void TDrillForm::updateNoSoundNotice()
{
    if (noSound)
        noSound->setVisible(!soundSystem().hasSoundOutput() && questionNeedsSound());
}

TDrillButtonBox *TDrillForm::makeDrillButtons(TDrillButtonBox::DrillButtons shown)
{
    buttonBox = new TDrillButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("drillButtons"));
    buttonBox->setDrillButtons(shown);
    connect(buttonBox, &QDialogButtonBox::clicked, this, &TDrillForm::drillButtonClicked);
    return buttonBox;
}

void TDrillForm::connectPlayerCallback(const char *slot)
{
    player().stop();
    player().connectMidiCallback(this, slot);
}

void TDrillForm::updateReplayButton()
{
    const int remaining = drill->replaysRemaining(1);
    // A negative count leaves the button untouched. Otherwise 2 left gives an enabled "Replay
    // (2)", and 0 left a disabled plain "Replay".
    if (remaining < 0)
        return;
    QPushButton *button = replayButton();
    if (!button)
        return;
    button->setText(remaining > 0 ? tr("Replay (%1)").arg(remaining) : tr("Replay"));
    button->setEnabled(remaining > 0);
}

void TDrillForm::replayQuestion()
{
    // A refused replay plays nothing, but the button is still refreshed below.
    if (drill->useReplay(1)) {
        // A replay before the first play is due takes that play's place.
        playDelayTimer.stop();
        if (replayRestartsAnswer) {
            // Cleared first, because playQuestionDelayed returns without playing while the flag is
            // set, and startAnswer may go through it.
            suppressPlay = false;
            resumeQuestion();
        } else {
            playQuestion();
        }
    }
    updateReplayButton();
}

void TDrillForm::submitAnswer()
{
    stopSound();
    // From here until the answer is stored or resumed, an end asked for by the runner is only
    // recorded, so it cannot close the form under the warning box.
    questionActive = false;
    const QString text = checkAnswerComplete();
    // An empty text means the answer is complete. Any other text is shown as the reason why it
    // cannot be submitted yet, and the question goes on.
    if (text.isEmpty()) {
        questionFinished();
        storeAnswer();
        emit questionEnded(endReason);
        return;
    }
    showWarning(tr("Confirm"), text);
    if (endReason != Answered) {
        // The runner ended the question while the box was up.
        close();
        return;
    }
    // The student returns to the same question, so startAnswer must not play it again;
    // resumeQuestion clears the flag afterwards.
    suppressPlay = true;
    resumeQuestion();
}

void TDrillForm::playMyAnswer()
{
}

void TDrillForm::clearMyAnswer()
{
}

// Runs on submission and on close. After a time-out it runs twice, first from endQuestion and then
// from closeEvent, so an override must bear a second call.
void TDrillForm::questionFinished()
{
    suppressPlay = false;
}

void TDrillForm::connectInput()
{
}

void TDrillForm::disconnectInput()
{
}

void TDrillForm::showHelp()
{
    // This also cancels a first play still waiting for its delay, so the question does not start
    // sounding behind the help.
    stopWaveSound();
    const TRegisteredTopic *topic = drill->topic;
    THelpSystem::instance()->showTopicDrillHelp(topic ? topic->registeredTable
                                                      : QStringLiteral("generic"));
}

void TDrillForm::drillButtonClicked(QAbstractButton *button)
{
    switch (buttonBox->drillButton(button)) {
    case TDrillButtonBox::Submit:
        submitAnswer();
        break;
    case TDrillButtonBox::Replay:
        replayQuestion();
        break;
    case TDrillButtonBox::PlayAnswer:
        playMyAnswer();
        break;
    case TDrillButtonBox::ClearAnswer:
        clearMyAnswer();
        break;
    case TDrillButtonBox::NoDrillButton:
        break;
    }
}

void TDrillForm::delayedPlayQuestionSlot()
{
    // The question may have ended while the delay ran; a recorded reason drops the play.
    if (endReason == Answered)
        playQuestion();
}

bool TDrillForm::event(QEvent *event)
{
    // Polish arrives before the window is first shown and after the subclass's constructor has
    // run, so the buttons it built exist by now.
    if (event->type() == QEvent::Polish) {
        if (QPushButton *submit = submitButton())
            submit->setDefault(true);
        // A school's own topic has no help pages.
        if (help)
            help->setVisible(drill->topic && !drill->topic->customTopic);
    } else if (event->type() == QEvent::LanguageChange) {
        // These texts were set in code by the builders and must be set again in the new language.
        if (help)
            help->setToolTip(tr("Help"));
        if (noSound)
            noSound->setText(noSoundText());
    }
    return TKorvelShowForm::event(event);
}

void TDrillForm::keyPressEvent(QKeyEvent *event)
{
    // A stray Escape must not end the question, or a test, being answered:
    // the form closes through its buttons and its window's close button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepted, so that the key is not passed on to a parent widget.
        event->accept();
        return;
    }
    if (event->key() != Qt::Key_F12
        || event->modifiers() != (Qt::ShiftModifier | Qt::ControlModifier)) {
        TKorvelShowForm::keyPressEvent(event);
        return;
    }
    event->accept();
    showDrillInformation();
}

void TDrillForm::closeEvent(QCloseEvent *event)
{
    // No reason recorded means that nobody but the student closed the window. A time-out or a
    // runner's code is kept and reported as it is.
    if (endReason == Answered)
        endReason = ClosedByUser;
    stopSound();
    questionActive = false;
    questionFinished();
    emit questionEnded(endReason);
    TKorvelShowForm::closeEvent(event);
}

void TDrillForm::showDrillInformation()
{
    runWhileNotClosable([this] {
        if (TDrill::askDrillInformationPassword(this))
            drill->showInformation(this);
    });
}

void TDrillForm::runWhileNotClosable(const std::function<void()> &box)
{
    // An end asked for while the box is up is carried out when it returns.
    const bool wasActive = questionActive;
    // Calls may nest: an inner call finds the question inactive and restores that, so only the
    // outermost one closes the form.
    questionActive = false;
    box();
    questionActive = wasActive;
    if (wasActive && endReason != Answered)
        close();
}

void TDrillForm::resumeQuestion()
{
    // The reason is reset before startAnswer, since the delayed play is dropped unless it is
    // Answered. suppressPlay must keep its value during startAnswer and is cleared right after, so
    // it silences one start at most.
    endReason = Answered;
    startAnswer();
    suppressPlay = false;
    show();
    activateWindow();
    questionActive = true;
    reselectController();
    activateWindow();
}

void TDrillForm::reselectController()
{
    if (screenDevices)
        screenDevices->reselectController();
}

void highlightIndicator(QWidget *widget)
{
    // This replaces the widget's whole style sheet, and clearIndicatorHighlight empties it, so an
    // indicator must not carry a style sheet of its own.
    widget->setStyleSheet(QStringLiteral("font: bold;  color: %1;").arg(QStringLiteral("#329E2F")));
    widget->update();
}

void clearIndicatorHighlight(QWidget *widget)
{
    widget->setStyleSheet(QString());
    widget->update();
}

void followIndicatorMarker(int marker, QWidget *first, QWidget *second)
{
    // Both widgets are set on every call, so a missed or repeated marker leaves no old highlight
    // behind.
    if (marker == 0)
        highlightIndicator(first);
    else
        clearIndicatorHighlight(first);
    if (marker == 1)
        highlightIndicator(second);
    else
        clearIndicatorHighlight(second);
}
