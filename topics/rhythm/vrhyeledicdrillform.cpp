/*
 * Lets the student fill a row of beats with rhythm elements and shows the row as notation. A click
 * on the element pad writes into the drill's answerElements, after which showAnswer rebuilds the
 * notes and showCursor marks the next beat. The cursor is kept in three fields, position, bar and
 * beat, which must change together: the position indexes the answer row, while bar and beat select
 * a stretch of the staff. showQuestion sets the pad, the tempo and m_beatUnit before resetAnswer
 * draws anything, because the cursor's selection is measured in that unit.
 */
#include "topics/rhythm/vrhyeledicdrillform.h"

#include "drill/instruments/drillbuttonbox.h"
#include "editors/selectors/selectrhythmelementsbtn.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/cleftype.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhyeledicdrill.h"
#include "topics/rhythm/vrhyelediclevel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int eleDicFormWidth = 619;
constexpr int eleDicFormHeight = 616;
constexpr int eleDicNotationHeight = 150;
constexpr int eleDicSpacerWidth = 20;
constexpr int eleDicSpacerHeight = 10;
// A dotted beat of compound time spans three quavers.
constexpr int eleDicQuaversPerBeat = 3;
// The score's grouping that stands for the time signature's default.
const QString eleDicDefaultGrouping = QStringLiteral("S");

} // namespace

// The drill must be a TVRhyEleDicDrill, since m_drill is used without a null test. The widgets
// made here stay for the life of the form, and showQuestion only refills them.
TVRhyEleDicDrillForm::TVRhyEleDicDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags),
      m_drill(qobject_cast<TVRhyEleDicDrill *>(drill))
{
    setObjectName(QStringLiteral("TVRhyEleDicDrillForm"));
    resize(eleDicFormWidth, eleDicFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    QLabel *instructions = makeInstructionsLabel(Qt::AlignLeft | Qt::AlignVCenter);
    instructions->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    top->addWidget(instructions);
    top->addWidget(makeHelpButton());
    layout->addLayout(top);

    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("NotationPiece"));
    m_notation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_notation->setMinimumHeight(eleDicNotationHeight);
    m_notation->setFrameShape(QFrame::Box);
    layout->addWidget(m_notation);
    layout->addWidget(makeNoSoundNotice());

    auto *useMetGroup = new QWidget(this);
    useMetGroup->setObjectName(QStringLiteral("useMetGroup"));
    auto *metLayout = new QHBoxLayout(useMetGroup);
    metLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    metLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(useMetGroup);
    layout->addSpacerItem(
        new QSpacerItem(eleDicSpacerWidth, eleDicSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Fixed));

    m_elements = new TSelectRhythmElementsBtn(this);
    m_elements->setObjectName(QStringLiteral("selectRhythmElementsBtn"));
    m_elements->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    layout->addWidget(m_elements);
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                       | TDrillButtonBox::ClearAnswer));

    m_notation->justified = TNotationJustification::Multi;
    m_notation->defaultClef = TClefTypeClass::ctPercussion;
    // Notes are entered through the pad; a click on the staff serves to move the cursor.
    m_notation->setMouseMode(TNotationMouseMode::Nothing, true);
    m_notation->addPart(-1);
    connect(m_elements, &TSelectRhythmElementsBtn::elementClicked, this,
            &TVRhyEleDicDrillForm::elementClicked);
    connect(m_notation, &TNotation::Clicked, this, &TVRhyEleDicDrillForm::notationPieceClicked);
    // Needs the label and the help button made above.
    retranslate();
}

void TVRhyEleDicDrillForm::retranslate()
{
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
    helpButton()->setText(tr("..."));
}

void TVRhyEleDicDrillForm::clearMyAnswer()
{
    resetAnswer();
}

QString TVRhyEleDicDrillForm::checkAnswerComplete()
{
    // A single unfilled beat is enough to make the answer incomplete; the row starts with
    // noElement everywhere.
    if (m_drill->answerElements.contains(TVRhyEleDicDrill::noElement))
        return tr("You have not entered all the elements!");
    return QString();
}

void TVRhyEleDicDrillForm::startAnswer()
{
    // The focus goes to the submit button if there is one; the question is played either way.
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    playQuestionDelayed();
}

void TVRhyEleDicDrillForm::playQuestion()
{
    playSmf(m_drill->questionSmf, m_drill->metronomeOn, false);
}

void TVRhyEleDicDrillForm::showQuestion()
{
    const TVRhyEleDicLevel *level = m_drill->eleDicLevel();
    const bool simple = m_drill->simpleTime;
    m_elements->setSimple(simple);
    for (int element = 0; element < RhythmElementCount; ++element) {
        // An element is enabled only if the level selects it and its kind matches the question's
        // time. Without a level the whole pad is disabled.
        m_elements->setElementEnabled(element, level && level->elements[element]
                                                   && rhythmElementIsSimple(element) == simple);
    }
    instructionsLabel()->setText(tr("Notate the played rhythm."));
    if (level) {
        // The level holds one tempo for each kind of time, so a 3/4 question takes the simple
        // tempo set against 4/4, and a 9/8 question the compound tempo set against 6/8.
        applyTempo(simple ? level->simpleTempo : level->compoundTempo,
                   simple ? TTimeSigClass::ts44 : TTimeSigClass::ts68, eleDicDefaultGrouping);
    }
    // For 6/8 this is an eighth of a whole note's ticks, the length of a quaver. qMax keeps a
    // lower number of zero from causing a division by zero.
    m_beatUnit = Music::NotationTicksPerWhole
        / qMax(1, TTimeSigData::timeSigItem(m_drill->timeSig).beatType);
    resetAnswer();
    startAnswer();
}

void TVRhyEleDicDrillForm::storeAnswer()
{
    // The drill holds the answer as it is entered.
}

void TVRhyEleDicDrillForm::resetAnswer()
{
    // The drill's row is emptied first, because showAnswer draws from it. The cursor is shown
    // last, once the staff has been filled and laid out.
    m_drill->resetAnswer();
    m_notation->clear();
    m_notation->defaultTimeSignature = m_drill->timeSig;
    m_notation->defaultBeatGrouping = m_drill->beatGrouping;
    m_notation->defaultBeamGrouping = m_drill->beamGrouping;
    TNotationPart *part = m_notation->addPart(-1);
    part->staffLines = TVRhyEleDicDrill::drumStaffLines;
    showAnswer();
    m_cursorPosition = 1;
    m_cursorBar = 1;
    m_cursorBeat = 1;
    showCursor();
}

void TVRhyEleDicDrillForm::showAnswer()
{
    // The whole row is rebuilt after each change, so answerSmf and answerNotes stay in step with
    // answerElements.
    m_drill->buildRhythm(m_drill->answerElements, m_drill->answerSmf, m_drill->answerNotes);
    if (TNotationPart *part = m_notation->part(0))
        part->setVoiceFromMusicEvents(m_drill->answerNotes, m_notation, 0,
                                      int(TNotationStemDirection::Either), true);
    m_notation->relayout();
}

void TVRhyEleDicDrillForm::showCursor()
{
    // Protects the at() call below, and does nothing when the question has no beats.
    if (m_cursorPosition < 1 || m_cursorPosition > m_drill->totalBeats)
        return;
    // The pad shows one element at most: the one already entered at the cursor, or none if the
    // beat is unfilled.
    m_elements->uncheckAll();
    const int element = m_drill->answerElements.at(m_cursorPosition - 1);
    if (element != TVRhyEleDicDrill::noElement)
        m_elements->setChecked(element);
    // The range runs from the beat's first tick to its last, both counted from the bar's start. In
    // 6/8 with m_cursorBeat at 4 it starts after three quavers and ends at six quavers less one
    // tick; a simple beat spans a single unit.
    const int first = m_beatUnit * (m_cursorBeat - 1);
    const int last = m_drill->simpleTime ? m_cursorBeat * m_beatUnit - 1
                                         : (m_cursorBeat + 2) * m_beatUnit - 1;
    m_notation->setSelectionRange(0, m_cursorBar - 1, first, 0, m_cursorBar - 1, last);
}

void TVRhyEleDicDrillForm::elementClicked(int element)
{
    if (m_cursorPosition < 1 || m_cursorPosition > m_drill->totalBeats)
        return;
    // Positions count from 1 and the row from 0. An element already entered there is replaced.
    m_drill->answerElements[m_cursorPosition - 1] = element;
    showAnswer();
    // Position and bar both wrap to 1 after the last beat, so further clicks overwrite the answer
    // from its start.
    m_cursorPosition = m_cursorPosition < m_drill->totalBeats ? m_cursorPosition + 1 : 1;
    const int beatsPerBar = m_drill->beatsPerBar;
    if (m_drill->simpleTime && m_cursorBeat < beatsPerBar) {
        ++m_cursorBeat;
    } else if (!m_drill->simpleTime
               && m_cursorBeat + eleDicQuaversPerBeat <= beatsPerBar * eleDicQuaversPerBeat) {
        m_cursorBeat += eleDicQuaversPerBeat;
    } else {
        m_cursorBeat = 1;
        m_cursorBar = m_cursorBar < m_drill->barCount ? m_cursorBar + 1 : 1;
    }
    showCursor();
}

void TVRhyEleDicDrillForm::notationPieceClicked()
{
    const TNotationEvent *event = m_notation->hover.event;
    const int bar = m_notation->hover.barIndex;
    // A click away from a note or rest, or outside the question's bars, leaves the cursor where it
    // was. The test of m_beatUnit protects the division below.
    if (!event || bar < 0 || bar >= m_drill->barCount || m_beatUnit <= 0)
        return;
    m_cursorBar = bar + 1;
    // Whole units before the event, plus one: in 4/4 an event starting anywhere in the second
    // crotchet gives 2.
    m_cursorBeat = event->offset / m_beatUnit + 1;
    const int beatsPerBar = m_drill->beatsPerBar;
    if (m_drill->simpleTime) {
        m_cursorPosition = m_cursorBeat + (m_cursorBar - 1) * beatsPerBar;
    } else {
        // Moves back to the quaver that starts the dotted beat: 5 becomes 5 - 4 % 3 = 4, while 1
        // and 4 stay.
        m_cursorBeat -= (m_cursorBeat - 1) % eleDicQuaversPerBeat;
        // Turns quavers back into dotted beats. In 6/8, bar 2 and beat 4 give (4 + 1 * 2 * 3 + 2)
        // / 3 = 4, the fourth answer position.
        m_cursorPosition =
            (m_cursorBeat + (m_cursorBar - 1) * beatsPerBar * eleDicQuaversPerBeat + 2)
            / eleDicQuaversPerBeat;
    }
    showCursor();
}
