/*
 * Runs one comparison question on screen, from showing it to storing the answer in the drill.
 * showQuestion resets the score, asks prepareQuestion whether to go on, shows either the Same and
 * Different buttons or the score, and ends in startAnswer, which plays the question after a delay.
 * playQuestion and replayPart both go through playParts, whose flags and counter tell
 * midiPlayCallback which lamp to light. checkAnswerComplete and storeAnswer then read the widgets
 * by the same questionType that chose them.
 */
#include "drill/kit/comparisondrillform.h"

#include "drill/kit/comparisondrill.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "notation/view/notepaletteoptions.h"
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

constexpr int notationMinimumWidth = 600;
constexpr int notationMinimumHeight = 150;
constexpr int indicatorMinimumWidth = 100;
constexpr int answerGroupMinimumWidth = 250;
// The beat grouping of the question's tempo.
const QString tempoGrouping = QStringLiteral("S");

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TComparisonDrillForm::TComparisonDrillForm(TComparisonDrill *drill, QWidget *parent,
                                           int paletteMask, int paletteButtonLayout)
    : TDrillForm(drill, parent, drillFormFlags), m_drill(drill),
      m_answerGroup(new TButtonGroup(this))
{
    setMinimumSize(formMinimumWidth, formMinimumHeight);

    // Made in the order of the focus chain.
    makeHelpButton();
    m_indicator1 = new QPushButton(this);
    m_indicator1->setObjectName(QStringLiteral("indicator1"));
    m_indicator2 = new QPushButton(this);
    m_indicator2->setObjectName(QStringLiteral("indicator2"));
    for (QPushButton *indicator : {m_indicator1, m_indicator2}) {
        indicator->setMinimumWidth(indicatorMinimumWidth);
        indicator->setProperty("style", QStringLiteral("btnBlank"));
    }
    m_sameDiffWidget = new QWidget(this);
    m_sameDiffWidget->setObjectName(QStringLiteral("sameDiffWidget"));
    m_sameDiffAnswerGroup = new QGroupBox(m_sameDiffWidget);
    m_sameDiffAnswerGroup->setObjectName(QStringLiteral("sameDiffAnswerGroup"));
    m_sameDiffAnswerGroup->setMinimumWidth(answerGroupMinimumWidth);
    // With this policy the box can hold the focus that startAnswer gives it; without one a group
    // box hands the focus on to a child.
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

    m_multiInstructionsGroup = new QWidget(this);
    m_multiInstructionsGroup->setObjectName(QStringLiteral("multiInstructionsGroup"));
    m_multiInstructions = namedLabel("multiInstructions", m_multiInstructionsGroup);
    m_multiInstructions->setAlignment(Qt::AlignCenter);
    m_multiInstructions->setProperty("style", QStringLiteral("topicInstructions"));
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
    // The empty outer columns share the spare width, which keeps the two indicators together in
    // the middle.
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

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_notation, 1);
    m_layout->addWidget(m_multiInstructionsGroup);
    m_layout->addWidget(indicatorWidget);
    m_layout->addWidget(m_sameDiffWidget);
    m_layout->addWidget(makeNoSoundNotice());
    m_layout->addLayout(bottomRow);

    // The ids equal TComparisonAnswer::Same and Different, because storeAnswer copies the checked
    // id without translating it.
    m_answerGroup->addButton(m_answerSame, 0);
    m_answerGroup->addButton(m_answerDiff, 1);
    m_notePalette->setOptions(TNotePaletteOptions(paletteMask));
    m_notation->setNotePalette(m_notePalette);
    m_notation->justified = TNotationJustification::Multi;
    m_replays1->hide();
    m_replays2->hide();
    connect(m_indicator1, &QPushButton::clicked, this,
            [this] { replayPart(TComparisonDrill::FirstPart); });
    connect(m_indicator2, &QPushButton::clicked, this,
            [this] { replayPart(TComparisonDrill::SecondPart); });
    // The slot is named by a string, so renaming it alone still compiles but leaves the lamps
    // dark.
    connectPlayerCallback(SLOT(midiPlayCallback()));
}

void TComparisonDrillForm::addTopRow(QLayout *row)
{
    // Index 0 puts the row above the score and moves the other items down by one.
    m_layout->insertLayout(0, row);
}

void TComparisonDrillForm::setNotationStretch(int stretch)
{
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    policy.setVerticalStretch(stretch);
    m_notation->setSizePolicy(policy);
    // The new stretch replaces the 1 given in the constructor. It is set by widget, not by index,
    // as addTopRow may have shifted the score from the first place.
    m_layout->setStretchFactor(m_notation, stretch);
}

void TComparisonDrillForm::retranslate()
{
    // The radio buttons and their box are built without texts and stay blank until this runs.
    helpButton()->setText(tr("..."));
    m_sameDiffAnswerGroup->setTitle(tr("Answer"));
    m_answerSame->setText(tr("Same"));
    m_answerDiff->setText(tr("Different"));
}

void TComparisonDrillForm::showQuestion()
{
    // The replay labels show in a test and stay hidden otherwise.
    m_replays1->setVisible(m_drill->isTest);
    m_replays2->setVisible(m_drill->isTest);
    updateReplayLabels();

    m_notation->clear();
    // The defaults follow the clear and come before prepareQuestion, so a form that fills the
    // score there finds this question's clef and metre.
    m_notation->defaultClef = m_drill->firstPart.clefType;
    m_notation->defaultTimeSignature = m_drill->questionTimeSig();
    m_notation->defaultBeamGrouping = m_drill->beamGrouping;
    m_notation->defaultBeatGrouping = m_drill->beatGrouping;
    // On false the question is neither laid out nor played, and the answer widgets keep the
    // visibility they had.
    if (!prepareQuestion())
        return;

    const int kind = m_drill->questionType;
    const bool sameOrDifferent = kind == TComparisonDrill::SameOrDifferent;
    if (sameOrDifferent) {
        showSameOrDifferentQuestion();
        m_multiInstructionsGroup->show();
        // A choice left from the previous question would pass checkAnswerComplete as this one's
        // answer.
        m_answerGroup->uncheckAll();
        m_sameDiffWidget->show();
        m_notation->hide();
        m_notePalette->hide();
    } else {
        m_multiInstructionsGroup->hide();
        m_sameDiffWidget->hide();
        m_notation->show();
        showNotationQuestion(kind);
    }
    // The strip of a same-or-different question is lower than the form.
    setMinimumHeight(sameOrDifferent ? compactHeight : formMinimumHeight);
    setLayoutMode(kind, sameOrDifferent, compactHeight);
    applySmfTempo(m_drill->firstSmf, tempoGrouping);
    startAnswer();
}

void TComparisonDrillForm::startAnswer()
{
    switch (m_drill->questionType) {
    case TComparisonDrill::SameOrDifferent:
        m_sameDiffAnswerGroup->setFocus(Qt::OtherFocusReason);
        break;
    case TComparisonDrill::Notate:
        m_notation->setFocus(Qt::OtherFocusReason);
        break;
    // Highlight has no case of its own and falls to the default, so the focus goes to Submit, if
    // the form has one.
    default:
        if (QPushButton *submit = submitButton())
            submit->setFocus(Qt::OtherFocusReason);
        break;
    }
    playQuestionDelayed();
}

void TComparisonDrillForm::playParts(const QList<TSMF *> &parts, bool firstPlays,
                                     bool secondPlays)
{
    // The flags and the counter are set before playing starts, as the first callback reads them.
    // The list holds pointers to the drill's files, which must outlive the playing.
    m_playList = parts;
    m_firstPlaying = firstPlays;
    m_secondPlaying = secondPlays;
    m_callbackCount = 0;
    playSmfList(m_playList, m_drill->metronomeOn, false);
}

void TComparisonDrillForm::playQuestion()
{
    stopSound();
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
    // Both files go in one list, so the callback count runs on from the first part into the
    // second.
    playParts({&m_drill->firstSmf, &m_drill->secondFile()}, true, true);
}

void TComparisonDrillForm::replayPart(int part)
{
    stopSound();
    clearIndicatorHighlight(m_indicator1);
    clearIndicatorHighlight(m_indicator2);
    // The sound has already stopped here, so a refused replay leaves silence and dark lamps, and
    // the labels are not refreshed.
    if (!m_drill->useReplay(part))
        return;
    updateReplayLabels();
    const bool first = part == TComparisonDrill::FirstPart;
    playParts({first ? &m_drill->firstSmf : &m_drill->secondFile()}, first, !first);
}

void TComparisonDrillForm::midiPlayCallback()
{
    // Each file's start lights its part's lamp; a replay plays one part.
    const int count = m_callbackCount++;
    // Marker 0 lights the first lamp, 1 the second and 2 neither. The whole question passes counts
    // 0, 1, 2 on unchanged; a replay of the first part turns 0, 1 into 0, 2, so the second lamp
    // stays dark; a replay of the second turns 0, 1 into 1, 2, so its own lamp lights at once.
    const int marker = !m_firstPlaying ? count + 1 : (!m_secondPlaying && count > 0 ? 2 : count);
    followIndicatorMarker(marker, m_indicator1, m_indicator2);
}

void TComparisonDrillForm::updateReplayButton()
{
    // The base updates its own button first; the part labels are refreshed with it so that they
    // stay in step.
    TDrillForm::updateReplayButton();
    updateReplayLabels();
}

void TComparisonDrillForm::updateReplayLabels()
{
    updatePartReplayLabels(m_replays1, m_replays2, m_indicator1, m_indicator2);
}

QString TComparisonDrillForm::checkAnswerComplete()
{
    // An empty text means the answer may be submitted. Highlight and Notate ask for nothing more,
    // so leaving the score unchanged is an answer too.
    switch (m_drill->questionType) {
    case TComparisonDrill::SameOrDifferent:
        return m_answerGroup->checkedId() < 0
                   ? tr("You should click on SAME or DIFFERENT before pressing OK.")
                   : QString();
    case TComparisonDrill::Highlight:
    case TComparisonDrill::Notate:
        return QString();
    default:
        return tr("Unhandled completed question type %1").arg(m_drill->questionType);
    }
}

void TComparisonDrillForm::storeAnswer()
{
    switch (m_drill->questionType) {
    case TComparisonDrill::SameOrDifferent:
        m_drill->answer.sameOrDifferent = m_answerGroup->checkedId();
        break;
    case TComparisonDrill::Highlight:
        // The highlights are read from part 0 and the correction from part 1, so
        // showNotationQuestion has to put the student's parts at those places. A part that is not
        // there leaves answerPart as it was.
        if (const TNotationPart *part = m_notation->part(0))
            m_drill->answerPart.assign(*part, true, false, true);
        break;
    case TComparisonDrill::Notate:
        if (const TNotationPart *part = m_notation->part(1))
            m_drill->answerPart.assign(*part, true, false, true);
        break;
    default:
        showError(tr("Unhandled scrape question type %1").arg(m_drill->questionType));
        break;
    }
}
