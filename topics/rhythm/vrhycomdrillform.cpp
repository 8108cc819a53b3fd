#include "topics/rhythm/vrhycomdrillform.h"

#include "notation/layout/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhycomlevel.h"
#include "widgets/buttongroup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int notationMinimumWidth = 600;
constexpr int notationMinimumHeight = 150;
constexpr int indicatorMinimumWidth = 100;
constexpr int answerGroupMinimumWidth = 250;
constexpr int paletteButtonLayout = 1;
constexpr int firstRhythm = 1;
constexpr int secondRhythm = 2;

// Rests, dots, tuplets and every value from the breve to the
// demisemiquaver; no second voice, ties, zoom or accidentals.
constexpr int paletteMask = TNotePaletteOptions::Rest | TNotePaletteOptions::Dot1
    | TNotePaletteOptions::Dot2 | TNotePaletteOptions::Voice1 | TNotePaletteOptions::Tuplet
    | TNotePaletteOptions::Breve | TNotePaletteOptions::Whole | TNotePaletteOptions::Half
    | TNotePaletteOptions::Quarter | TNotePaletteOptions::Eighth
    | TNotePaletteOptions::Sixteenth | TNotePaletteOptions::ThirtySecond;

void setStyleProperty(QWidget *widget, const QString &style)
{
    widget->setProperty("style", style);
}

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TVRhyComDrillForm::TVRhyComDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_drill(qobject_cast<TVRhyComDrill *>(drill)),
      m_answerGroup(new TButtonGroup(this))
{
    setObjectName(QStringLiteral("TVRhyComDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formMinimumWidth, formMinimumHeight);

    // Made in the order of the focus chain.
    m_notationInstructions = namedLabel("notationInstructions", this);
    m_notationInstructions->setWordWrap(true);
    setStyleProperty(m_notationInstructions, QStringLiteral("topicInstructions"));
    m_extraInstructions = namedLabel("extraInstructions", this);
    QToolButton *help = makeHelpButton();
    m_indicator1 = new QPushButton(this);
    m_indicator1->setObjectName(QStringLiteral("indicator1"));
    m_indicator2 = new QPushButton(this);
    m_indicator2->setObjectName(QStringLiteral("indicator2"));
    for (QPushButton *indicator : {m_indicator1, m_indicator2}) {
        indicator->setMinimumWidth(indicatorMinimumWidth);
        setStyleProperty(indicator, QStringLiteral("btnBlank"));
    }
    m_sameDiffWidget = new QWidget(this);
    m_sameDiffWidget->setObjectName(QStringLiteral("sameDiffWidget"));
    m_sameDiffAnswerGroup = new QGroupBox(m_sameDiffWidget);
    m_sameDiffAnswerGroup->setObjectName(QStringLiteral("sameDiffAnswerGroup"));
    m_sameDiffAnswerGroup->setMinimumWidth(answerGroupMinimumWidth);
    m_sameDiffAnswerGroup->setFocusPolicy(Qt::StrongFocus);
    m_answerSame = new QRadioButton(m_sameDiffAnswerGroup);
    m_answerSame->setObjectName(QStringLiteral("answerSame"));
    m_answerDiff = new QRadioButton(m_sameDiffAnswerGroup);
    m_answerDiff->setObjectName(QStringLiteral("answerDiff"));
    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setMinimumSize(notationMinimumWidth, notationMinimumHeight);
    m_notation->setFrameShape(QFrame::Box);
    m_notePalette = new TfrmNotePalette(this);
    m_notePalette->setObjectName(QStringLiteral("notePalette"));
    m_notePalette->setButtonLayout(paletteButtonLayout);
    TDrillButtonBox *buttons = makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay);

    auto *instructionsColumn = new QVBoxLayout;
    instructionsColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    instructionsColumn->addWidget(m_notationInstructions);
    instructionsColumn->addWidget(m_extraInstructions);
    auto *topRow = new QHBoxLayout;
    topRow->addLayout(instructionsColumn, 1);
    topRow->addWidget(help, 0, Qt::AlignRight | Qt::AlignTop);

    m_multiInstructionsGroup = new QWidget(this);
    m_multiInstructionsGroup->setObjectName(QStringLiteral("multiInstructionsGroup"));
    m_multiInstructions = namedLabel("multiInstructions", m_multiInstructionsGroup);
    m_multiInstructions->setAlignment(Qt::AlignCenter);
    setStyleProperty(m_multiInstructions, QStringLiteral("topicInstructions"));
    auto *multiLayout = new QVBoxLayout(m_multiInstructionsGroup);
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
    m_replays1 = namedLabel("lblNumReplays1", indicatorWidget);
    m_replays2 = namedLabel("lblNumReplays2", indicatorWidget);
    grid->addWidget(m_indicator1, 0, 1);
    grid->addWidget(m_indicator2, 0, 2);
    grid->addWidget(m_replays1, 1, 1, Qt::AlignCenter);
    grid->addWidget(m_replays2, 1, 2, Qt::AlignCenter);

    auto *radioLayout = new QHBoxLayout(m_sameDiffAnswerGroup);
    radioLayout->addStretch();
    radioLayout->addWidget(m_answerSame);
    radioLayout->addStretch();
    radioLayout->addWidget(m_answerDiff);
    radioLayout->addStretch();
    auto *sameDiffLayout = new QVBoxLayout(m_sameDiffWidget);
    sameDiffLayout->setContentsMargins(0, 0, 0, 0);
    sameDiffLayout->addWidget(m_sameDiffAnswerGroup, 0, Qt::AlignHCenter);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_notePalette);
    bottomRow->addStretch();
    bottomRow->addWidget(buttons, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addWidget(m_notation, 1);
    layout->addWidget(m_multiInstructionsGroup);
    layout->addWidget(indicatorWidget);
    layout->addWidget(m_sameDiffWidget);
    layout->addWidget(makeNoSoundNotice());
    layout->addLayout(bottomRow);

    m_answerGroup->addButton(m_answerSame, 0);
    m_answerGroup->addButton(m_answerDiff, 1);
    m_notePalette->setOptions(TNotePaletteOptions(paletteMask));
    m_notation->setNotePalette(m_notePalette);
    m_notation->justified = TNotationJustification::Multi;
    m_replays1->hide();
    m_replays2->hide();
    retranslate();
    QMetaObject::connectSlotsByName(this);
    connectPlayerCallback(SLOT(midiPlayCallback()));
}

void TVRhyComDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    m_indicator1->setText(tr("Rhythm 1"));
    m_indicator2->setText(tr("Rhythm 2"));
    m_sameDiffAnswerGroup->setTitle(tr("Answer"));
    m_answerSame->setText(tr("Same"));
    m_answerDiff->setText(tr("Different"));
    setStyleProperty(m_extraInstructions, tr("topicInstructions2"));
}

QString TVRhyComDrillForm::alterationsSentence() const
{
    if (!m_currentLevel || !m_currentLevel->displayNumberAlterations)
        return QString();
    return tr("%n bar(s) have been changed.", nullptr, m_drill->alteredBars);
}

void TVRhyComDrillForm::showHighlightQuestion()
{
    m_notationInstructions->setText(tr("Highlight the notes or rests which have a different "
                                       "duration or rhythmic placement in the second rhythm."));
    QString extra = m_drill->melodic
                        ? tr("Ignore any pitch changes.  Each alteration may involve more than "
                             "one note.")
                        : tr("Each alteration may involve more than one note.");
    const QString altered = alterationsSentence();
    if (!altered.isEmpty())
        extra += QStringLiteral("  ") + altered;
    m_extraInstructions->setText(extra);
    TNotationPart *part = m_notation->addPart(-1);
    part->assign(m_drill->firstPart, true, false, true);
    m_notation->setMouseMode(TNotationMouseMode::HighlightEventFG, true);
    m_notation->relayout();
    m_notePalette->hide();
}

void TVRhyComDrillForm::showNotateQuestion()
{
    m_notationInstructions->setText(tr("Correct the modified part to match the second rhythm."));
    QString extra = tr("Each alteration may involve more than one note.");
    const QString altered = alterationsSentence();
    if (!altered.isEmpty())
        extra += QStringLiteral("  ") + altered;
    m_extraInstructions->setText(extra);
    TNotationPart *original = m_notation->addPart(-1);
    original->assign(m_drill->firstPart, true, false, true);
    original->partName = tr("Original");
    TNotationPart *modified = m_notation->addPart(-1);
    modified->makePercussion();
    modified->setVoiceFromMusicEvents(m_drill->firstDisplayNotes, m_notation, 0,
                                      int(TNotationStemDirection::Either), true);
    modified->partName = tr("Modified");
    modified->editable = true;
    m_notation->setMouseMode(TNotationMouseMode::EditingNotes, true);
    m_notation->relayout();
    m_notePalette->show();
    m_notePalette->clearSelection();
}

void TVRhyComDrillForm::showQuestion()
{
    m_currentLevel = m_drill->rhyComLevel();
    const bool inTest = m_drill->isTest;
    m_replays1->setVisible(inTest);
    m_replays2->setVisible(inTest);
    if (inTest)
        updateReplayLabels();

    m_notation->clear();
    m_notation->defaultClef = m_drill->firstPart.clefType;
    m_notation->defaultKeySignature.count = m_drill->firstPart.keyCount;
    m_notation->defaultKeySignature.type = m_drill->firstPart.keyType;
    m_notation->defaultTimeSignature = m_drill->generator.timeSig;
    m_notation->defaultBeamGrouping = m_drill->beamGrouping;
    m_notation->defaultBeatGrouping = m_drill->beatGrouping;

    const int type = m_drill->questionType;
    const bool sameOrDifferent = type == TVRhyComLevel::SameOrDifferent;
    if (sameOrDifferent) {
        m_multiInstructions->setText(tr("Are the two rhythms the same or different?"));
        m_notationInstructions->clear();
        m_extraInstructions->hide();
        m_multiInstructionsGroup->show();
        m_answerGroup->uncheckAll();
        m_sameDiffWidget->show();
        m_notation->hide();
        m_notePalette->hide();
    } else {
        m_sameDiffWidget->hide();
        m_multiInstructionsGroup->hide();
        m_extraInstructions->show();
        m_notation->show();
        if (type == TVRhyComLevel::Notate)
            showNotateQuestion();
        else
            showHighlightQuestion();
    }
    // The strip of a same-or-different question is lower than the form.
    setMinimumHeight(sameOrDifferent ? compactHeight : formMinimumHeight);
    setLayoutMode(type, sameOrDifferent, compactHeight);
    applySmfTempo(m_drill->firstSmf, QStringLiteral("S"));
    startAnswer();
}

void TVRhyComDrillForm::startAnswer()
{
    switch (m_drill->questionType) {
    case TVRhyComLevel::SameOrDifferent:
        m_sameDiffAnswerGroup->setFocus(Qt::OtherFocusReason);
        break;
    case TVRhyComLevel::Notate:
        m_notation->setFocus(Qt::OtherFocusReason);
        break;
    default:
        if (QPushButton *submit = submitButton())
            submit->setFocus(Qt::OtherFocusReason);
        break;
    }
    playQuestionDelayed();
}

void TVRhyComDrillForm::playQuestion()
{
    stopSound();
    m_playList = {&m_drill->firstSmf, &m_drill->secondSmf};
    m_playingFirst = true;
    m_playingSecond = true;
    m_callbackCount = 0;
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
    playSmfList(m_playList, m_drill->metronomeOn, false);
}

void TVRhyComDrillForm::replayRhythm(int part)
{
    stopSound();
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
    if (!m_drill->useReplay(part))
        return;
    updateReplayLabels();
    m_playingFirst = part == firstRhythm;
    m_playingSecond = part == secondRhythm;
    m_callbackCount = 0;
    m_playList = {part == firstRhythm ? &m_drill->firstSmf : &m_drill->secondSmf};
    playSmfList(m_playList, m_drill->metronomeOn, false);
}

void TVRhyComDrillForm::on_indicator1_clicked()
{
    replayRhythm(firstRhythm);
}

void TVRhyComDrillForm::on_indicator2_clicked()
{
    replayRhythm(secondRhythm);
}

void TVRhyComDrillForm::midiPlayCallback()
{
    // Each file's start lights its part's lamp; a replay plays one part.
    const int count = m_callbackCount++;
    const int marker = !m_playingFirst ? count + 1 : (!m_playingSecond && count > 0 ? 2 : count);
    followIndicatorMarker(marker, m_indicator1, m_indicator2);
}

void TVRhyComDrillForm::updateReplayButton()
{
    TDrillForm::updateReplayButton();
    updateReplayLabels();
}

void TVRhyComDrillForm::updateReplayLabels()
{
    updatePartReplayLabels(m_replays1, m_replays2, m_indicator1, m_indicator2);
}

QString TVRhyComDrillForm::checkAnswerComplete()
{
    switch (m_drill->questionType) {
    case TVRhyComLevel::SameOrDifferent:
        return m_answerGroup->checkedId() < 0
                   ? tr("You should click on SAME or DIFFERENT before pressing OK.")
                   : QString();
    case TVRhyComLevel::Highlight:
    case TVRhyComLevel::Notate:
        return QString();
    default:
        return tr("Unhandled completed question type %1").arg(m_drill->questionType);
    }
}

void TVRhyComDrillForm::storeAnswer()
{
    switch (m_drill->questionType) {
    case TVRhyComLevel::SameOrDifferent:
        m_drill->userChoice = m_answerGroup->checkedId();
        break;
    case TVRhyComLevel::Highlight:
        if (const TNotationPart *part = m_notation->part(0))
            m_drill->answerPart.assign(*part, true, false, true);
        break;
    case TVRhyComLevel::Notate:
        if (const TNotationPart *part = m_notation->part(1))
            m_drill->answerPart.assign(*part, true, false, true);
        break;
    default:
        break;
    }
}
