#include "topics/intervals/vintsindrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/microphoneimage.h"
#include "drill/instruments/screendevices.h"
#include "sound/audiosystem.h"
#include "theory/notes/noteoperations.h"
#include "topics/intervals/vintsindrill.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags intSinFormFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
constexpr int intSinNameMinWidth = 160;
constexpr int intSinNameMargin = 4;
// The hub reads the sung answer's second note next.
constexpr int intSinTargetIndex = 1;

QString intSinText(const char *text)
{
    return QCoreApplication::translate("TVIntSinDrillForm", text);
}

} // namespace

TVIntSinDrillForm::TVIntSinDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, intSinFormFlags),
      singingDrill(qobject_cast<TVIntSinDrill *>(drill)),
      protocol(this, [this] { resetAnswer(); }),
      instructions(new QLabel(this)),
      intervalName(new QLabel(this)),
      singingInstructions(new QLabel(this)),
      microphoneImage(new TMicrophoneImage(this)),
      btnHelp(new QToolButton(this)),
      drillButtons(new TDrillButtonBox(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVIntSinDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formHeight);
    replayRestartsAnswer = true;

    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setAlignment(Qt::AlignCenter);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));

    intervalName->setObjectName(QStringLiteral("intervalName"));
    intervalName->setMinimumWidth(intSinNameMinWidth);
    intervalName->setFrameShape(QFrame::StyledPanel);
    intervalName->setAlignment(Qt::AlignCenter);
    intervalName->setMargin(intSinNameMargin);

    singingInstructions->setObjectName(QStringLiteral("singingInstructions"));
    singingInstructions->setAlignment(Qt::AlignCenter);
    singingInstructions->setWordWrap(true);

    microphoneImage->setObjectName(QStringLiteral("microphoneImage"));
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    drillButtons->setObjectName(QStringLiteral("drillButtons"));

    auto *grid = new QGridLayout(this);
    auto *column = new QVBoxLayout;
    column->addWidget(instructions);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    nameRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    nameRow->addWidget(intervalName);
    nameRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(nameRow);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(singingInstructions);
    grid->addWidget(btnHelp, 0, 1, Qt::AlignRight);
    grid->addLayout(column, 1, 0);
    grid->addWidget(microphoneImage, 1, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    grid->addWidget(drillButtons, 6, 0, 1, 2);

    retranslate();
    QMetaObject::connectSlotsByName(this);
}

void TVIntSinDrillForm::retranslate()
{
    instructions->setText(intSinText("instructions placeholder"));
    intervalName->setText(intSinText("Interval name"));
    singingInstructions->setProperty("style", intSinText("topicInstructions2"));
    singingInstructions->setText(intSinText("instructions placeholder - singing"));
    btnHelp->setText(intSinText("..."));
}

QString TVIntSinDrillForm::checkAnswerComplete()
{
    return QString();
}

void TVIntSinDrillForm::playQuestion()
{
    playNote(singingDrill->givenNote);
}

void TVIntSinDrillForm::startAnswer()
{
    protocol.startAnswer();
}

void TVIntSinDrillForm::showQuestion()
{
    intervalName->setText(singingDrill->captionText);
    singingInstructions->setText(TDrill::singInstructions());
    instructions->setText(singingDrill->instructionText);

    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    hub.setExpectedNotes(singingDrill->expectedNotes, true);
    const TPitchRange voice = singingDrill->userVoiceRange();
    hub.setPitchRange(voice.bottom, voice.top);

    applyRememberedTempo();
    startAnswer();
}

void TVIntSinDrillForm::storeAnswer()
{
}

void TVIntSinDrillForm::submitAnswer()
{
    protocol.submitPressed();
}

void TVIntSinDrillForm::connectInput()
{
    inputConnection = connect(&TAudioSystem::instance()->midiHub, &TMidiHub::noteOn, this,
                              &TVIntSinDrillForm::noteOn);
}

void TVIntSinDrillForm::disconnectInput()
{
    disconnect(inputConnection);
}

void TVIntSinDrillForm::noteOn(TNoteName name, int octave)
{
    if (protocol.takeNote(singingDrill->answerNotes, singingDrill->answerCount,
                          singingDrill->expectedCount, name, octave,
                          TSingingProtocol::SameNameAndOctave))
        TDrillForm::submitAnswer();
}

void TVIntSinDrillForm::resetAnswer()
{
    singingDrill->answerNotes.clear();
    if (!singingDrill->expectedNotes.isEmpty())
        singingDrill->answerNotes.append(singingDrill->expectedNotes.first());
    singingDrill->answerCount = singingDrill->answerNotes.size();
    TAudioSystem::instance()->midiHub.setExpectedNoteIndex(intSinTargetIndex);

    TScreenDevices *screen = devices();
    const auto &inForce = singingDrill->controllers.enabled;
    const bool onScreen = inForce[TLevelControllers::Piano] || inForce[TLevelControllers::Guitar]
        || inForce[TLevelControllers::Solfege];
    if (screen && onScreen)
        screen->markNotes(notePitches(singingDrill->expectedNotes), false);
}
