/*
 * Builds the window for a tuning question and carries the student's answer from its controls to
 * the drill. Both answer frames are built once, and showQuestion shows the one that fits the
 * question type and resets its control. While a file plays, its markers arrive in showMarker and
 * switch the lamps. storeAnswer copies the slider or the radio buttons into the drill, which
 * builds the answer's file from the stored cents. A played file leaves channel 2 bent, so
 * questionFinished has to centre it.
 */
#include "topics/pitch/vtundrillform.h"

#include "sound/midi/midiplay.h"
#include "theory/midifile/midimessage.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtunlevel.h"
#include "widgets/buttongroup.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int tunIndicatorWidth = 150;
constexpr int tunIndicatorHeight = 30;
constexpr int tunIdentifyMinimumWidth = 400;
constexpr int tunAdjustMinimumWidth = 497;
constexpr int tunAdjustMinimumHeight = 95;
constexpr int tunButtonMinimumWidth = 80;
constexpr int tunTickInterval = 10;
// The markers of an interval's file: first note, second note, both, end.
constexpr int tunFirstMarker = 0;
constexpr int tunSecondMarker = 1;
constexpr int tunBothMarker = 2;
// The ids of the sharp-or-flat answers.
constexpr int tunFlatAnswer = 0;
// Both ids are zero or more, so a chosenAnswer() of at least 0 means that one of them is selected.
constexpr int tunSharpAnswer = 1;

QLabel *tunIndicator(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumSize(tunIndicatorWidth, tunIndicatorHeight);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *tunScaleLabel(const char *name, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    return label;
}

void tunLight(QWidget *label, bool lit)
{
    if (lit)
        highlightIndicator(label);
    else
        clearIndicatorHighlight(label);
}

} // namespace

TVTunDrillForm::TVTunDrillForm(TVTunDrill *drill, QWidget *parent)
    : TChoiceComparisonForm(drill, parent), m_drill(drill)
{
    setObjectName(QStringLiteral("TVTunDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formMinimumHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    layout->addWidget(makeInstructionsLabel(Qt::AlignCenter));
    layout->addItem(columnSpacer());

    auto *indicators = new QHBoxLayout;
    indicators->setObjectName(QStringLiteral("horizontalLayout_3"));
    setLamps(tunIndicator("firstNote", this), tunIndicator("secondNote", this));
    indicators->addItem(rowSpacer());
    indicators->addWidget(firstNote());
    indicators->addItem(rowSpacer());
    indicators->addWidget(secondNote());
    indicators->addItem(rowSpacer());
    layout->addLayout(indicators);
    layout->addItem(columnSpacer());

    // Both frames take their place in the layout, and showQuestion hides one of them for each
    // question.
    layout->addWidget(buildIdentifyFrame());
    layout->addWidget(buildAdjustFrame());
    layout->addItem(columnSpacer());
    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    retranslate();
    // Connects the click slots by the object names given to the buttons. Renaming a button, or
    // calling this before the buttons exist, would leave it without effect.
    QMetaObject::connectSlotsByName(this);
}

QWidget *TVTunDrillForm::buildIdentifyFrame()
{
    m_questionIdentifyFrame = new QWidget(this);
    m_questionIdentifyFrame->setObjectName(QStringLiteral("questionIdentifyFrame"));
    auto *outer = new QHBoxLayout(m_questionIdentifyFrame);
    outer->setObjectName(QStringLiteral("horizontalLayout_6"));
    outer->setContentsMargins(0, 0, 0, 0);

    m_questionIdentify = new QFrame(m_questionIdentifyFrame);
    m_questionIdentify->setObjectName(QStringLiteral("questionIdentify"));
    m_questionIdentify->setMinimumWidth(tunIdentifyMinimumWidth);
    m_questionIdentify->setFrameShape(QFrame::Box);
    auto *inner = new QHBoxLayout(m_questionIdentify);
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    m_rbFlat = makeAnswer("rbFlat", tunFlatAnswer, m_questionIdentify);
    m_rbSharp = makeAnswer("rbSharp", tunSharpAnswer, m_questionIdentify);
    inner->addItem(rowSpacer());
    inner->addWidget(m_rbFlat);
    inner->addItem(rowSpacer());
    inner->addWidget(m_rbSharp);
    inner->addItem(rowSpacer());

    outer->addItem(rowSpacer());
    outer->addWidget(m_questionIdentify);
    outer->addItem(rowSpacer());
    return m_questionIdentifyFrame;
}

QFrame *TVTunDrillForm::buildAdjustFrame()
{
    m_questionAdjustFrame = new QFrame(this);
    m_questionAdjustFrame->setObjectName(QStringLiteral("questionAdjustFrame"));
    m_questionAdjustFrame->setMinimumSize(tunAdjustMinimumWidth, tunAdjustMinimumHeight);
    m_questionAdjustFrame->setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(m_questionAdjustFrame);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_btnFlat = new QPushButton(m_questionAdjustFrame);
    m_btnFlat->setObjectName(QStringLiteral("btnFlat"));
    m_btnFlat->setMinimumWidth(tunButtonMinimumWidth);
    m_btnFlat->setProperty("style", QStringLiteral("btnBlank"));
    m_tuning = new QSlider(Qt::Horizontal, m_questionAdjustFrame);
    m_tuning->setObjectName(QStringLiteral("tuning"));
    // The slider's value is the correction in cents, so storeAnswer needs no conversion. The level
    // editor allows a mistuning of up to 40 cents, whose correction of -40 or 40 lies within the
    // reach.
    m_tuning->setRange(-tuningReach, tuningReach);
    m_tuning->setTickPosition(QSlider::TicksBelow);
    m_tuning->setTickInterval(tunTickInterval);
    m_btnSharp = new QPushButton(m_questionAdjustFrame);
    m_btnSharp->setObjectName(QStringLiteral("btnSharp"));
    m_btnSharp->setMinimumWidth(tunButtonMinimumWidth);
    m_btnSharp->setProperty("style", QStringLiteral("btnBlank"));

    auto *scale = new QHBoxLayout;
    scale->setObjectName(QStringLiteral("horizontalLayout_4"));
    // Label1, Label3 and Label2 are the left end, the middle and the right end of the scale, in
    // that order.
    m_label1 = tunScaleLabel("Label1", Qt::AlignLeft | Qt::AlignVCenter, m_questionAdjustFrame);
    m_label3 = tunScaleLabel("Label3", Qt::AlignCenter, m_questionAdjustFrame);
    m_label2 = tunScaleLabel("Label2", Qt::AlignRight | Qt::AlignVCenter, m_questionAdjustFrame);
    scale->addWidget(m_label1);
    scale->addItem(rowSpacer());
    scale->addWidget(m_label3);
    scale->addItem(rowSpacer());
    scale->addWidget(m_label2);
    m_label4 = tunScaleLabel("Label4", Qt::AlignLeft | Qt::AlignVCenter, m_questionAdjustFrame);

    auto *play = new QHBoxLayout;
    play->setObjectName(QStringLiteral("horizontalLayout_5"));
    m_btnPlayAnswer = new QPushButton(m_questionAdjustFrame);
    m_btnPlayAnswer->setObjectName(QStringLiteral("btnPlayAnswer"));
    play->addItem(rowSpacer());
    play->addWidget(m_btnPlayAnswer);
    play->addItem(rowSpacer());

    grid->addItem(columnSpacer(), 0, 0, 1, 3);
    grid->addWidget(m_btnFlat, 1, 0);
    grid->addWidget(m_tuning, 1, 1);
    grid->addWidget(m_btnSharp, 1, 2);
    // The scale shares column 1 with the slider, so its numbers line up under it, and the unit
    // stands beside them in column 2.
    grid->addLayout(scale, 2, 1);
    grid->addWidget(m_label4, 2, 2);
    grid->addLayout(play, 3, 1);
    grid->addItem(columnSpacer(), 4, 0, 1, 3);
    return m_questionAdjustFrame;
}

void TVTunDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    firstNote()->setText(tr("First Note"));
    secondNote()->setText(tr("Second Note"));
    m_rbFlat->setText(tr("Flat"));
    m_rbSharp->setText(tr("Sharp"));
    m_btnFlat->setText(tr("Flatten"));
    m_btnSharp->setText(tr("Sharpen"));
    // These texts repeat tuningReach by hand, so a change of the reach has to be made here as
    // well.
    m_label1->setText(tr("-50"));
    m_label3->setText(tr("0"));
    m_label2->setText(tr("50"));
    m_label4->setText(tr("cents"));
    m_btnPlayAnswer->setText(tr("Play my &answer"));
    m_btnPlayAnswer->setProperty("style", tr("btnPlayAnswer"));
}

QString TVTunDrillForm::checkAnswerComplete()
{
    // The slider has a value at any time, and 0 counts as an answer too, so a tune question is
    // complete from the start. An empty string means complete.
    if (m_drill->questionType == TVTunLevel::TuneInterval || chosenAnswer() >= 0)
        return QString();
    return tr("Please select either sharp or flat!");
}

void TVTunDrillForm::startAnswer()
{
    // showQuestion ends here for both question types, so a choice from the question before doesn't
    // still count as selected when the base class starts the answer.
    m_drill->answerSelected = false;
    TChoiceComparisonForm::startAnswer();
}

void TVTunDrillForm::playQuestion()
{
    playFile(m_drill->questionSMF);
}

void TVTunDrillForm::playFile(const TSMF &smf)
{
    restartLamps();
    playSmf(smf, false, false);
}

void TVTunDrillForm::showQuestion()
{
    instructionsLabel()->setText(m_drill->instructionText);
    const bool tune = m_drill->questionType == TVTunLevel::TuneInterval;
    m_questionAdjustFrame->setVisible(tune);
    m_questionIdentifyFrame->setVisible(!tune);
    if (tune) {
        // Tuning starts from no correction, so a value left from the last question doesn't carry
        // over. With the focus on the slider the arrow keys work at once.
        m_tuning->setValue(0);
        m_tuning->setFocus(Qt::OtherFocusReason);
    } else {
        answerButtons()->uncheckAll();
    }
    applyRememberedTempo();
    startAnswer();
}

void TVTunDrillForm::storeAnswer()
{
    if (m_drill->questionType == TVTunLevel::TuneInterval) {
        // A negative value flattens. With a second note 25 cents sharp, a slider at -20 stores -20
        // and leaves the note 5 cents sharp. The sharp-or-flat fields stay as they were.
        m_drill->answerCents = m_tuning->value();
        return;
    }
    m_drill->answerSelected = chosenAnswer() >= 0;
    // answerSharp is also false when nothing is chosen, so it means flat only while answerSelected
    // is true.
    m_drill->answerSharp = chosenAnswer() == tunSharpAnswer;
}

void TVTunDrillForm::questionFinished()
{
    // The files leave channel 2 bent for the next thing played on it.
    player().stop();
    // Sent after the stop, because a bend also moves a note that is still sounding on the channel.
    player().sendPitchBend(TVTunDrill::upperChannel, PitchBendCentre);
    TDrillForm::questionFinished();
}

void TVTunDrillForm::showMarker(int marker)
{
    // Each marker sets both lamps: 0 lights the first, 1 the second, 2 both, and the end marker,
    // matching neither test, puts both out.
    tunLight(firstNote(), marker == tunFirstMarker || marker == tunBothMarker);
    tunLight(secondNote(), marker == tunSecondMarker || marker == tunBothMarker);
}

void TVTunDrillForm::on_btnPlayAnswer_clicked()
{
    // buildAnswerSmf works from the drill's answerCents, so the slider's position has to be stored
    // before each build.
    storeAnswer();
    m_drill->buildAnswerSmf();
    playFile(m_drill->answerSMF);
}

void TVTunDrillForm::on_btnFlat_clicked()
{
    // A page step is QSlider's default of ten, and the slider stops at its ends: from -45, Flatten
    // goes to -50 rather than -55.
    m_tuning->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void TVTunDrillForm::on_btnSharp_clicked()
{
    m_tuning->triggerAction(QAbstractSlider::SliderPageStepAdd);
}
