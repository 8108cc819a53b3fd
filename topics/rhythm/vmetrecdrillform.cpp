/*
 * Shows one bar per offered time signature and turns the clicked symbol into the drill's
 * answerTimeSig. The drill must have generated its question before showQuestion() runs, because
 * the choices and the MIDI file are read from it. showQuestion() fills the labels and the staff,
 * applies the tempo and then calls startAnswer(), which starts the delayed playing. On the way
 * back checkAnswerComplete() calls storeAnswer() first, so the test sees the current selection and
 * not an earlier one.
 */
#include "topics/rhythm/vmetrecdrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "notation/model/notationtimesig.h"
#include "notation/view/notation.h"
#include "topics/rhythm/vmetrecdrill.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int metRecFormWidth = 738;
constexpr int metRecFormHeight = 350;
// The staff's minimum of 700 by 150 has to fit inside the window's 738 by 350, together with the
// box and the layout margins.
constexpr int metRecStaffWidth = 700;
constexpr int metRecStaffHeight = 150;
constexpr int metRecSpacerSide = 20;
// The tempo and metre come from the file when the question is shown.
const QString metRecStandardGrouping = QStringLiteral("S");

// Each call makes a new item, because a layout takes ownership of the item it is given. The
// vertical policy lets the gaps grow with the window.
QSpacerItem *metRecSpacer()
{
    return new QSpacerItem(metRecSpacerSide, metRecSpacerSide, QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

} // namespace

// The drill has to be a TVMetRecDrill. For another class the cast gives null, and the methods
// below use m_drill directly.
TVMetRecDrillForm::TVMetRecDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_drill(qobject_cast<TVMetRecDrill *>(drill))
{
    setObjectName(QStringLiteral("TVMetRecDrillForm"));
    resize(metRecFormWidth, metRecFormHeight);
    setMinimumHeight(metRecFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    layout->addWidget(makeHelpButton(), 0, Qt::AlignRight);
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    layout->addItem(metRecSpacer());

    m_extraInstructions = new QLabel(this);
    m_extraInstructions->setObjectName(QStringLiteral("extraInstructions"));
    m_extraInstructions->setAlignment(Qt::AlignCenter);
    m_extraInstructions->setWordWrap(false);
    layout->addWidget(m_extraInstructions);
    layout->addItem(metRecSpacer());

    m_tsigBox = new QFrame(this);
    m_tsigBox->setObjectName(QStringLiteral("tsigBox"));
    m_tsigBox->setFrameShape(QFrame::Box);
    QSizePolicy boxPolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The stretch puts the answer box ahead of the spacers, whose stretch is 0, when spare height
    // is shared out.
    boxPolicy.setVerticalStretch(1);
    m_tsigBox->setSizePolicy(boxPolicy);
    auto *boxLayout = new QVBoxLayout(m_tsigBox);
    boxLayout->setObjectName(QStringLiteral("vboxLayout"));
    m_notation = new TNotation(m_tsigBox);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_notation->setMinimumSize(metRecStaffWidth, metRecStaffHeight);
    m_notation->setFrameShape(QFrame::NoFrame);
    m_notation->setFrameShadow(QFrame::Plain);
    m_notation->setLineWidth(1);
    boxLayout->addWidget(m_notation);
    layout->addWidget(m_tsigBox);
    layout->addItem(metRecSpacer());

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay));

    // Comes last because it writes to the help button, the labels and the staff, which must exist
    // by then.
    retranslate();
}

void TVMetRecDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_extraInstructions->setText(tr("extra instructions placeholder"));
    m_extraInstructions->setProperty("style", tr("topicInstructions2"));
    m_notation->setProperty("ScoreTimeSig", tr("ts128"));
}

QString TVMetRecDrillForm::checkAnswerComplete()
{
    storeAnswer();
    // tsNone covers both an empty selection and a selected symbol that is not a time signature, so
    // one test is enough.
    if (m_drill->answerTimeSig == TTimeSigClass::tsNone)
        return tr("You have not selected an answer! Click on a time signature to select it.");
    return QString();
}

void TVMetRecDrillForm::playQuestion()
{
    // The focus moves to Submit whenever the question plays. The button pointer is tested because
    // there may be none.
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playSmf(m_drill->questionSmf, true, false);
}

void TVMetRecDrillForm::startAnswer()
{
    playQuestionDelayed();
}

void TVMetRecDrillForm::showQuestion()
{
    instructionsLabel()->setText(tr("Identify the time signature."));
    m_extraInstructions->setText(tr("No metronome is played."));
    TVMetRecDrill::fillChoiceScore(*m_notation, m_drill->timeSigChoices);
    // The tempo is taken from the question's file before startAnswer() sets the playing going.
    applySmfTempo(m_drill->questionSmf, metRecStandardGrouping);
    startAnswer();
}

void TVMetRecDrillForm::storeAnswer()
{
    // Only time signatures can be selected in this mouse mode.
    const TNotationSymbolRefList &selected = m_notation->highlights;
    // The first highlight alone counts. An empty selection, or a symbol of another type for which
    // the cast gives null, is stored as tsNone and so replaces any earlier answer.
    const auto *timeSig =
        selected.count() > 0 ? dynamic_cast<const TNotationTimeSig *>(selected.at(0)) : nullptr;
    m_drill->answerTimeSig = timeSig ? timeSig->timeSigType : int(TTimeSigClass::tsNone);
}
