#include "topics/melody/vmelcomdrillform.h"

#include "notation/layout/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "theory/musicconstants.h"
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vmelcomlevel.h"
#include "topics/melody/vmeldicdrillform.h"
#include "widgets/buttongroup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int melComNotationMinimumWidth = 600;
constexpr int melComNotationMinimumHeight = 150;
constexpr int melComNotationStretch = 2;
constexpr int melComIndicatorMinimumWidth = 100;
constexpr int melComAnswerGroupMinimumWidth = 250;
constexpr int firstMelody = 1;
constexpr int secondMelody = 2;
const QString melComDefaultGrouping = QStringLiteral("S");

} // namespace

TVMelComDrillForm::TVMelComDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_drill(qobject_cast<TVMelComDrill *>(drill)),
      m_answerGroup(new TButtonGroup(this))
{
    setObjectName(QStringLiteral("TVMelComDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formMinimumWidth, formMinimumHeight);

    // Made in the order of the focus chain.
    QLabel *instructions = makeInstructionsLabel(Qt::AlignLeft | Qt::AlignVCenter);
    instructions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QToolButton *help = makeHelpButton();
    m_indicator1 = new QPushButton(this);
    m_indicator1->setObjectName(QStringLiteral("indicator1"));
    m_indicator2 = new QPushButton(this);
    m_indicator2->setObjectName(QStringLiteral("indicator2"));
    for (QPushButton *indicator : {m_indicator1, m_indicator2}) {
        indicator->setMinimumWidth(melComIndicatorMinimumWidth);
        indicator->setProperty("style", QStringLiteral("btnBlank"));
    }
    m_sameDiffWidget = new QWidget(this);
    m_sameDiffWidget->setObjectName(QStringLiteral("sameDiffWidget"));
    m_sameDiffAnswerGroup = new QGroupBox(m_sameDiffWidget);
    m_sameDiffAnswerGroup->setObjectName(QStringLiteral("sameDiffAnswerGroup"));
    m_sameDiffAnswerGroup->setMinimumWidth(melComAnswerGroupMinimumWidth);
    m_sameDiffAnswerGroup->setFocusPolicy(Qt::StrongFocus);
    m_answerSame = new QRadioButton(m_sameDiffAnswerGroup);
    m_answerSame->setObjectName(QStringLiteral("answerSame"));
    m_answerDiff = new QRadioButton(m_sameDiffAnswerGroup);
    m_answerDiff->setObjectName(QStringLiteral("answerDiff"));
    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    QSizePolicy notationPolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    notationPolicy.setVerticalStretch(melComNotationStretch);
    m_notation->setSizePolicy(notationPolicy);
    m_notation->setMinimumSize(melComNotationMinimumWidth, melComNotationMinimumHeight);
    m_notation->setFrameShape(QFrame::Box);
    m_notePalette = new TfrmNotePalette(this);
    m_notePalette->setObjectName(QStringLiteral("notePalette"));
    m_notePalette->setButtonLayout(TVMelDicDrillForm::paletteButtonLayout);
    TDrillButtonBox *buttons = makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay);

    auto *topRow = new QHBoxLayout;
    topRow->setObjectName(QStringLiteral("horizontalLayout"));
    topRow->addWidget(instructions);
    topRow->addWidget(help, 0, Qt::AlignRight | Qt::AlignTop);

    m_multiInstructionsGroup = new QWidget(this);
    m_multiInstructionsGroup->setObjectName(QStringLiteral("multiInstructionsGroup"));
    m_multiInstructions = new QLabel(m_multiInstructionsGroup);
    m_multiInstructions->setObjectName(QStringLiteral("multiInstructions"));
    m_multiInstructions->setAlignment(Qt::AlignCenter);
    m_multiInstructions->setProperty("style", QStringLiteral("topicInstructions"));
    auto *multiLayout = new QVBoxLayout(m_multiInstructionsGroup);
    multiLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    multiLayout->addStretch();
    multiLayout->addWidget(m_multiInstructions);
    multiLayout->addStretch();

    auto *indicatorWidget = new QWidget(this);
    indicatorWidget->setObjectName(QStringLiteral("widget"));
    auto *grid = new QGridLayout(indicatorWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(grid->contentsMargins().left(), 0, grid->contentsMargins().right(),
                             0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    m_replays1 = new QLabel(indicatorWidget);
    m_replays1->setObjectName(QStringLiteral("lblNumReplays1"));
    m_replays2 = new QLabel(indicatorWidget);
    m_replays2->setObjectName(QStringLiteral("lblNumReplays2"));
    grid->addWidget(m_indicator1, 0, 1);
    grid->addWidget(m_indicator2, 0, 2);
    grid->addWidget(m_replays1, 1, 1, Qt::AlignHCenter);
    grid->addWidget(m_replays2, 1, 2, Qt::AlignHCenter);

    auto *radioLayout = new QHBoxLayout(m_sameDiffAnswerGroup);
    radioLayout->setObjectName(QStringLiteral("gridLayout_2"));
    radioLayout->addStretch();
    radioLayout->addWidget(m_answerSame);
    radioLayout->addStretch();
    radioLayout->addWidget(m_answerDiff);
    radioLayout->addStretch();
    auto *sameDiffLayout = new QVBoxLayout(m_sameDiffWidget);
    sameDiffLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    sameDiffLayout->setContentsMargins(0, 0, 0, 0);
    sameDiffLayout->addWidget(m_sameDiffAnswerGroup, 0, Qt::AlignHCenter);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    bottomRow->addWidget(m_notePalette);
    bottomRow->addStretch();
    bottomRow->addWidget(buttons, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addLayout(topRow);
    layout->addWidget(m_notation, melComNotationStretch);
    layout->addWidget(m_multiInstructionsGroup);
    layout->addWidget(indicatorWidget);
    layout->addWidget(m_sameDiffWidget);
    layout->addWidget(makeNoSoundNotice());
    layout->addLayout(bottomRow);

    m_answerGroup->addButton(m_answerSame, 0);
    m_answerGroup->addButton(m_answerDiff, 1);
    m_notePalette->setOptions(TNotePaletteOptions(TVMelDicDrillForm::paletteMask));
    m_notation->setNotePalette(m_notePalette);
    m_notation->justified = TNotationJustification::Multi;
    m_replays1->hide();
    m_replays2->hide();
    retranslate();
    QMetaObject::connectSlotsByName(this);
    connectPlayerCallback(SLOT(midiPlayCallback()));
}

void TVMelComDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    helpButton()->setText(tr("..."));
    m_multiInstructions->setText(tr("instructions placeholder"));
    m_indicator1->setText(tr("Melody 1"));
    m_indicator2->setText(tr("Melody 2"));
    m_replays1->setText(tr("lblMelody1NumReplays"));
    m_replays2->setText(tr("lblMelody1NumReplays"));
    m_sameDiffAnswerGroup->setTitle(tr("Answer"));
    m_answerSame->setText(tr("Same"));
    m_answerDiff->setText(tr("Different"));
}

void TVMelComDrillForm::showHighlightQuestion()
{
    // One pitch has a text of its own: the source language's "%n pitches"
    // has no singular without a translation.
    const int count = m_level->alterationsForDifferent();
    instructionsLabel()->setText(
        !m_level->displayNumberAlterations
            ? tr("Select the pitches that are altered in the second melody.")
        : count == 1
            ? tr("Select the 1 pitch that is altered in the second melody.")
            : tr("Select the %n pitches that are altered in the second melody.", nullptr, count));
    TNotationPart *part = m_notation->addPart(-1);
    part->assign(m_drill->firstPart, true, false, true);
    m_notation->setMouseMode(TNotationMouseMode::HighlightEventFG, true);
    m_notation->relayout();
    m_notePalette->hide();
}

void TVMelComDrillForm::showNotateQuestion()
{
    const int count = m_level->alterationsForDifferent();
    instructionsLabel()->setText(
        !m_level->displayNumberAlterations
            ? tr("Correct the pitches that are altered in the second melody.")
        : count == 1
            ? tr("Correct the 1 pitch that is altered in the second melody.")
            : tr("Correct the %n pitches that are altered in the second melody.", nullptr, count));
    TNotationPart *original = m_notation->addPart(-1);
    original->assign(m_drill->firstPart, true, false, true);
    original->partName = tr("Original");
    original->editable = false;
    TNotationPart *modified = m_notation->addPart(-1);
    modified->assign(m_drill->firstPart, true, false, true);
    modified->partName = tr("Modified");
    modified->editable = true;
    m_notation->setMouseMode(TNotationMouseMode::EditingNotes, true);
    m_notation->promptFollowsDurations = true;
    m_notation->relayout();
    m_notePalette->show();
    m_notePalette->selectButton(Music::WholeNote);
}

void TVMelComDrillForm::showQuestion()
{
    m_level = m_drill->melComLevel();
    if (!m_level)
        return;
    const bool limited = m_drill->isTest;
    m_replays1->setVisible(limited);
    m_replays2->setVisible(limited);
    updateReplayLabels();

    m_notation->clear();
    m_notation->defaultClef = m_drill->firstPart.clefType;
    m_notation->setKeySignature(m_drill->firstPart.keySignature());
    m_notation->defaultTimeSignature = m_drill->melody.timeSig;
    m_notation->defaultBeamGrouping = m_drill->beamGrouping;
    m_notation->defaultBeatGrouping = m_drill->beatGrouping;

    const int type = m_drill->questionType;
    const bool sameOrDifferent = type == TVMelComLevel::SameOrDifferent;
    if (sameOrDifferent) {
        instructionsLabel()->clear();
        m_multiInstructions->setText(tr("Are the two melodies the same or different?"));
        m_multiInstructionsGroup->show();
        m_answerGroup->uncheckAll();
        m_sameDiffWidget->show();
        m_notation->hide();
        m_notePalette->hide();
    } else {
        m_multiInstructionsGroup->hide();
        m_sameDiffWidget->hide();
        m_notation->show();
        if (type == TVMelComLevel::Notate)
            showNotateQuestion();
        else
            showHighlightQuestion();
    }
    // The strip of a same-or-different question is lower than the form.
    setMinimumHeight(sameOrDifferent ? compactHeight : formMinimumHeight);
    setLayoutMode(type, sameOrDifferent, compactHeight);
    applySmfTempo(m_drill->firstSmf, melComDefaultGrouping);
    startAnswer();
}

void TVMelComDrillForm::startAnswer()
{
    switch (m_drill->questionType) {
    case TVMelComLevel::SameOrDifferent:
        m_sameDiffAnswerGroup->setFocus(Qt::OtherFocusReason);
        break;
    case TVMelComLevel::Notate:
        m_notation->setFocus(Qt::OtherFocusReason);
        break;
    default:
        if (QPushButton *submit = submitButton())
            submit->setFocus(Qt::OtherFocusReason);
        break;
    }
    playQuestionDelayed();
}

void TVMelComDrillForm::playQuestion()
{
    stopSound();
    m_smfList = {&m_drill->firstSmf, &m_drill->alteredSmf};
    m_melody1Playing = true;
    m_melody2Playing = true;
    m_callbackCount = 0;
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
    playSmfList(m_smfList, m_drill->metronomeOn, false);
}

void TVMelComDrillForm::replayMelody(int part)
{
    stopSound();
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
    if (!m_drill->useReplay(part))
        return;
    updateReplayLabels();
    m_melody1Playing = part == firstMelody;
    m_melody2Playing = part == secondMelody;
    m_callbackCount = 0;
    m_smfList = {part == firstMelody ? &m_drill->firstSmf : &m_drill->alteredSmf};
    playSmfList(m_smfList, m_drill->metronomeOn, false);
}

void TVMelComDrillForm::on_indicator1_clicked()
{
    replayMelody(firstMelody);
}

void TVMelComDrillForm::on_indicator2_clicked()
{
    replayMelody(secondMelody);
}

void TVMelComDrillForm::midiPlayCallback()
{
    // Each file's start lights its part's lamp; a replay plays one part.
    const int count = m_callbackCount++;
    const int marker = !m_melody1Playing ? count + 1 : (!m_melody2Playing && count > 0 ? 2 : count);
    followIndicatorMarker(marker, m_indicator1, m_indicator2);
}

void TVMelComDrillForm::updateReplayButton()
{
    TDrillForm::updateReplayButton();
    updateReplayLabels();
}

void TVMelComDrillForm::updateReplayLabels()
{
    updatePartReplayLabels(m_replays1, m_replays2, m_indicator1, m_indicator2);
}

QString TVMelComDrillForm::checkAnswerComplete()
{
    switch (m_drill->questionType) {
    case TVMelComLevel::SameOrDifferent:
        return m_answerGroup->checkedId() < 0
                   ? tr("You should click on SAME or DIFFERENT before pressing OK.")
                   : QString();
    case TVMelComLevel::Highlight:
    case TVMelComLevel::Notate:
        return QString();
    default:
        return tr("Unhandled completed question type %1").arg(m_drill->questionType);
    }
}

void TVMelComDrillForm::storeAnswer()
{
    switch (m_drill->questionType) {
    case TVMelComLevel::SameOrDifferent:
        m_drill->sameDiffAnswer = m_answerGroup->checkedId();
        break;
    case TVMelComLevel::Highlight:
        if (const TNotationPart *part = m_notation->part(0))
            m_drill->answerPart.assign(*part, true, false, true);
        break;
    case TVMelComLevel::Notate:
        if (const TNotationPart *part = m_notation->part(1))
            m_drill->answerPart.assign(*part, true, false, true);
        break;
    default:
        showError(tr("Unhandled scrape question type %1").arg(m_drill->questionType));
        break;
    }
}
