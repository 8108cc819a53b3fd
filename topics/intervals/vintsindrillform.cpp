#include "topics/intervals/vintsindrillform.h"

#include "drill/instruments/microphoneimage.h"
#include "drill/instruments/screendevices.h"
#include "sound/midihub.h"
#include "theory/notes/noteoperations.h"
#include "topics/intervals/vintsindrill.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int intSinNameMinWidth = 160;
constexpr int intSinNameMargin = 4;
// The hub reads the sung answer's second note next.
constexpr int intSinTargetIndex = 1;

} // namespace

TVIntSinDrillForm::TVIntSinDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_drill(qobject_cast<TVIntSinDrill *>(drill)),
      m_singing(this, [this] { resetAnswer(); })
{
    setObjectName(QStringLiteral("TVIntSinDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    replayRestartsAnswer = true;

    // Made in the order of the focus chain.
    QLabel *instructions = makeInstructionsLabel();

    m_intervalName = new QLabel(this);
    m_intervalName->setObjectName(QStringLiteral("intervalName"));
    m_intervalName->setMinimumWidth(intSinNameMinWidth);
    m_intervalName->setFrameShape(QFrame::StyledPanel);
    m_intervalName->setAlignment(Qt::AlignCenter);
    m_intervalName->setMargin(intSinNameMargin);

    m_singingInstructions = new QLabel(this);
    m_singingInstructions->setObjectName(QStringLiteral("singingInstructions"));
    m_singingInstructions->setAlignment(Qt::AlignCenter);
    m_singingInstructions->setWordWrap(true);
    m_singingInstructions->setProperty("style", QStringLiteral("topicInstructions2"));

    m_microphoneImage = new TMicrophoneImage(this);
    m_microphoneImage->setObjectName(QStringLiteral("microphoneImage"));
    QToolButton *help = makeHelpButton();
    TDrillButtonBox *buttons = makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay);

    auto *grid = new QGridLayout(this);
    auto *column = new QVBoxLayout;
    column->addWidget(instructions);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    nameRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    nameRow->addWidget(m_intervalName);
    nameRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(nameRow);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(m_singingInstructions);
    grid->addWidget(help, 0, 1, Qt::AlignRight);
    grid->addLayout(column, 1, 0);
    grid->addWidget(m_microphoneImage, 1, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    grid->addWidget(makeNoSoundNotice(), 5, 0, 1, 2);
    grid->addWidget(buttons, 6, 0, 1, 2);

    retranslate();
}

void TVIntSinDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    m_intervalName->setText(tr("Interval name"));
    m_singingInstructions->setText(tr("instructions placeholder - singing"));
}

QString TVIntSinDrillForm::checkAnswerComplete()
{
    return QString();
}

void TVIntSinDrillForm::playQuestion()
{
    playNote(m_drill->givenNote);
}

void TVIntSinDrillForm::startAnswer()
{
    m_singing.startAnswer();
}

void TVIntSinDrillForm::showQuestion()
{
    m_intervalName->setText(m_drill->captionText);
    m_singingInstructions->setText(TDrill::singInstructions());
    instructionsLabel()->setText(m_drill->instructionText);

    noteHub().setExpectedNotes(m_drill->expectedNotes, true);
    const TPitchRange voice = m_drill->userVoiceRange();
    noteHub().setPitchRange(voice.bottom, voice.top);

    applyRememberedTempo();
    startAnswer();
}

void TVIntSinDrillForm::storeAnswer()
{
}

void TVIntSinDrillForm::submitAnswer()
{
    m_singing.submitPressed();
}

void TVIntSinDrillForm::connectInput()
{
    m_noteOnConnection =
        connect(&noteHub(), &TMidiHub::noteOn, this, &TVIntSinDrillForm::noteOn);
}

void TVIntSinDrillForm::disconnectInput()
{
    disconnect(m_noteOnConnection);
}

void TVIntSinDrillForm::noteOn(TNoteName name, int octave)
{
    if (m_singing.takeNote(m_drill->answerNotes, m_drill->answerCount,
                          m_drill->expectedCount, name, octave,
                          TSingingProtocol::SameNameAndOctave))
        TDrillForm::submitAnswer();
}

void TVIntSinDrillForm::resetAnswer()
{
    m_drill->answerNotes.clear();
    if (!m_drill->expectedNotes.isEmpty())
        m_drill->answerNotes.append(m_drill->expectedNotes.first());
    m_drill->answerCount = m_drill->answerNotes.size();
    noteHub().setExpectedNoteIndex(intSinTargetIndex);

    TScreenDevices *screen = devices();
    const auto &inForce = m_drill->controllers.enabled;
    const bool onScreen = inForce[TLevelControllers::Piano] || inForce[TLevelControllers::Guitar]
        || inForce[TLevelControllers::Solfege];
    if (screen && onScreen)
        screen->markNotes(notePitches(m_drill->expectedNotes), false);
}
