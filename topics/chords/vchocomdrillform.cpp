/*
 * Shows a chord-comparison question on one of two stacked pages: answer buttons for same or
 * different, or the first chord beside an editable staff for writing the second. For each question
 * showQuestion picks the page by the drill's question type and clears the earlier answer. The form
 * plays the drill's MIDI file and puts the reply into the drill's answer, where marking reads it.
 * Only the visible page takes part in the layout, as the other one's size policy is set to
 * Ignored.
 */
#include "topics/chords/vchocomdrillform.h"

#include "data/levels/levelstartnoterange.h"
#include "drill/instruments/drillbuttonbox.h"
#include "editors/selectors/selectnotewidget.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/cleftype.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"
#include "widgets/buttongroup.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int choComHelpIconSize = 20;
constexpr int choComSpacerSide = 20;
constexpr int choComIndicatorRowWidth = 200;
constexpr int choComIndicatorRowHeight = 80;
constexpr int choComPlayBoxWidth = 80;
constexpr int choComAnswerGroupWidth = 200;
constexpr int choComChordShowWidth = 160;
constexpr int choComChordShowHeight = 250;

QSpacerItem *choComVerticalSpacer()
{
    return new QSpacerItem(choComSpacerSide, choComSpacerSide, QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

QSpacerItem *choComHorizontalSpacer()
{
    return new QSpacerItem(choComSpacerSide, choComSpacerSide, QSizePolicy::Expanding,
                           QSizePolicy::Minimum);
}

} // namespace

// The cast leaves m_drill null for a drill of another class, which is why the methods test it
// before use. The stack must exist before the pages are built, and both pages before retranslate,
// which sets texts on widgets of each.
TVChoComDrillForm::TVChoComDrillForm(TDrill *drill, QWidget *parent)
    : TChoiceComparisonForm(drill, parent), m_drill(qobject_cast<TVChoComDrill *>(drill))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVChoComDrillForm"));
    resize(formWidth, formHeight);
    setMinimumSize(formWidth, formMinimumHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));

    QToolButton *help = makeHelpButton();
    help->setIconSize(QSize(choComHelpIconSize, choComHelpIconSize));
    layout->addWidget(help, 0, Qt::AlignRight);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    buildSameDiffPage();
    buildNotatePage();
    m_pageStack->setCurrentIndex(0);
    layout->addWidget(m_pageStack);

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                       | TDrillButtonBox::PlayAnswer
                                       | TDrillButtonBox::ClearAnswer));

    setTabOrder(m_answerSame, m_answerDiff);
    setTabOrder(m_answerDiff, m_chordShow);
    retranslate();
    connect(m_pageStack, &QStackedWidget::currentChanged, this,
            &TVChoComDrillForm::on_pageStack_currentChanged);
    // Called by hand because the first page became current before the signal was connected;
    // otherwise the size policies would not be set until the first change of page.
    on_pageStack_currentChanged(m_pageStack->currentIndex());
}

void TVChoComDrillForm::buildSameDiffPage()
{
    m_pageSameDiff = new QWidget(m_pageStack);
    m_pageSameDiff->setObjectName(QStringLiteral("pageSameDiff"));
    m_pageSameDiff->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *page = new QVBoxLayout(m_pageSameDiff);
    page->setObjectName(QStringLiteral("verticalLayout_4"));
    page->setContentsMargins(0, 0, 0, 0);

    // The label comes from the base form and is moved to this page. A widget has only one parent,
    // so the notation page builds a label of its own.
    QLabel *instructions = makeInstructionsLabel(Qt::AlignCenter);
    instructions->setParent(m_pageSameDiff);
    instructions->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    page->addWidget(instructions);
    page->addItem(choComVerticalSpacer());

    auto *indicators = new QWidget(m_pageSameDiff);
    indicators->setObjectName(QStringLiteral("widget"));
    indicators->setMinimumSize(choComIndicatorRowWidth, choComIndicatorRowHeight);
    auto *row = new QHBoxLayout(indicators);
    row->setObjectName(QStringLiteral("horizontalLayout_4"));
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeLampBox(1, indicators, choComPlayBoxWidth));
    row->addWidget(makeLampBox(2, indicators, choComPlayBoxWidth));
    page->addWidget(indicators);
    page->addItem(choComVerticalSpacer());

    m_answerGroup = new QGroupBox(m_pageSameDiff);
    m_answerGroup->setObjectName(QStringLiteral("AnswerGroup"));
    m_answerGroup->setMinimumWidth(choComAnswerGroupWidth);
    auto *answers = new QHBoxLayout(m_answerGroup);
    answers->setObjectName(QStringLiteral("horizontalLayout"));
    // The numbers 0 and 1 have to agree with the drill's chordsDiffer, because the stored choice
    // is compared with it directly.
    m_answerSame = makeAnswer("answerSame", 0, m_answerGroup);
    m_answerDiff = makeAnswer("answerDiff", 1, m_answerGroup);
    answers->addItem(choComHorizontalSpacer());
    answers->addWidget(m_answerSame);
    answers->addItem(choComHorizontalSpacer());
    answers->addWidget(m_answerDiff);
    answers->addItem(choComHorizontalSpacer());
    page->addWidget(m_answerGroup);
    page->addItem(choComVerticalSpacer());
    m_pageStack->addWidget(m_pageSameDiff);
}

void TVChoComDrillForm::buildNotatePage()
{
    m_pageNotate = new QWidget(m_pageStack);
    m_pageNotate->setObjectName(QStringLiteral("pageNotate"));
    // Starts out ignored so that this larger page does not set the stack's size while the other
    // one is showing.
    m_pageNotate->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *page = new QVBoxLayout(m_pageNotate);
    page->setObjectName(QStringLiteral("verticalLayout"));
    page->setContentsMargins(0, 0, 0, 0);

    m_labelInstructions = new QLabel(m_pageNotate);
    m_labelInstructions->setObjectName(QStringLiteral("labelInstructions"));
    m_labelInstructions->setAlignment(Qt::AlignCenter);
    m_labelInstructions->setWordWrap(true);
    m_labelInstructions->setProperty("style", QStringLiteral("topicInstructions"));
    page->addWidget(m_labelInstructions);
    page->addItem(choComVerticalSpacer());

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_groupBoxChordShow = new QGroupBox(m_pageNotate);
    m_groupBoxChordShow->setObjectName(QStringLiteral("groupBoxChordShow"));
    m_groupBoxChordShow->setMinimumSize(choComChordShowWidth, choComChordShowHeight);
    m_groupBoxChordShow->setAlignment(Qt::AlignCenter);
    auto *show = new QVBoxLayout(m_groupBoxChordShow);
    show->setObjectName(QStringLiteral("verticalLayout_2"));
    // This staff only displays the given chord; the student writes in the select-note widget
    // beside it, and the answer is read from there alone.
    m_chordShow = new TNotation(m_groupBoxChordShow);
    m_chordShow->setObjectName(QStringLiteral("chordShow"));
    m_chordShow->setFrameShape(QFrame::NoFrame);
    m_chordShow->setFrameShadow(QFrame::Plain);
    m_chordShow->setLineWidth(1);
    show->addWidget(m_chordShow);
    row->addWidget(m_groupBoxChordShow);

    m_chordEdit = new TSelectNoteWidget(m_pageNotate);
    m_chordEdit->setObjectName(QStringLiteral("chordEdit"));
    m_chordEdit->setAlignment(Qt::AlignCenter);
    m_chordEdit->setAllowClefChange(false);
    // Needed because the answer is several notes sounding together. The clef stays fixed, so the
    // staff keeps the treble clef that clearMyAnswer gives it.
    m_chordEdit->setAllowChords(true);
    row->addWidget(m_chordEdit);
    page->addLayout(row);
    page->addItem(choComVerticalSpacer());
    m_pageStack->addWidget(m_pageNotate);
}

void TVChoComDrillForm::retranslate()
{
    helpButton()->setText(QString());
    helpButton()->setToolTip(tr("Help"));
    instructionsLabel()->setText(tr("Is the second chord the same as the first chord?"));
    indicator1()->setText(tr("Chord 1"));
    indicator2()->setText(tr("Chord 2"));
    m_answerGroup->setTitle(tr("Answer"));
    m_answerSame->setText(tr("Same"));
    m_answerDiff->setText(tr("Different"));
    m_labelInstructions->setText(tr("Enter the second chord on the staff."));
    m_groupBoxChordShow->setTitle(tr("First Chord"));
    m_chordShow->setProperty("ScoreClef", tr("ctTreble"));
    m_chordEdit->setTitle(tr("Second Chord"));
}

void TVChoComDrillForm::showEvent(QShowEvent *event)
{
    TDrillForm::showEvent(event);
    // The style property takes effect only once polished again.
    style()->unpolish(instructionsLabel());
    style()->polish(instructionsLabel());
}

// An empty string lets the answer go on to marking. Without a drill nothing is checked and the
// answer passes.
QString TVChoComDrillForm::checkAnswerComplete()
{
    // An empty staff counts as an answer; the drill marks its note count.
    if (m_drill && m_drill->questionType == TVChoComLevel::SameOrDifferent
        && chosenAnswer() < 0)
        return tr("You have not selected an answer!");
    return QString();
}

void TVChoComDrillForm::playQuestion()
{
    // The lamps go back to their start before the file plays, since its markers step them on: one
    // before each chord and one at the end. Replaying without this would carry on from wherever
    // the last run stopped.
    restartLamps();
    if (m_drill)
        playSmf(m_drill->questionSmf, true, false);
}

// The page is chosen and emptied of the previous answer before startAnswer opens the new one. A
// missing drill is treated like a same-or-different question.
void TVChoComDrillForm::showQuestion()
{
    const bool written = m_drill && m_drill->questionType == TVChoComLevel::EnterChord;
    TDrillButtonBox *buttons = drillButtonBox();
    // Clearing and playing an answer make sense only for a written chord, so both buttons are
    // hidden for the other type; a button the box does not have is skipped.
    for (const auto which : {TDrillButtonBox::ClearAnswer, TDrillButtonBox::PlayAnswer}) {
        if (QPushButton *button = buttons->button(which))
            button->setVisible(written);
    }
    if (written) {
        m_pageStack->setCurrentWidget(m_pageNotate);
        showFirstChord();
        clearMyAnswer();
    } else {
        m_pageStack->setCurrentWidget(m_pageSameDiff);
        answerButtons()->uncheckAll();
    }
    applyRememberedTempo();
    startAnswer();
}

// Uses m_drill without a test, so it may be called only when there is one; showQuestion does so
// only for a written question, which implies a drill.
void TVChoComDrillForm::showFirstChord()
{
    m_chordShow->timeSigDraw = false;
    m_chordShow->clear();
    // Works on a copy, as arranging in place would alter the notes the drill still needs. The
    // chord appears as a whole-note block even if the question plays it broken.
    QList<TMidiPlayNote> chord = m_drill->firstNotes;
    arrangeNotes(chord, false, true, Music::WholeNote);
    m_chordShow->addPart(-1)->setVoiceFromMusicEvents(chord, m_chordShow, 0,
                                                      int(TNotationStemDirection::Either), true);
    m_chordShow->justified = TNotationJustification::SingleMiddle;
    m_chordShow->relayout();
}

// Fills just the part of the answer that belongs to the question type and leaves the other as it
// was, so the drill has to be marked under the same type.
void TVChoComDrillForm::storeAnswer()
{
    if (!m_drill)
        return;
    if (m_drill->questionType == TVChoComLevel::EnterChord)
        m_chordEdit->selectedNotes(m_drill->answer.notes);
    else
        m_drill->answer.choice = chosenAnswer();
}

// Reads the staff directly, so the student can listen before submitting. The notes get the
// question's own rhythm: crotchets one after another for a broken chord, a whole-note block
// otherwise.
void TVChoComDrillForm::playMyAnswer()
{
    QList<TMidiPlayNote> notes;
    m_chordEdit->selectedNotes(notes);
    if (m_drill)
        arrangeNotes(notes, m_drill->melodic, true, m_drill->noteDuration);
    // The question may still be sounding. Stopping it can leave a lamp lit, so both are cleared
    // before the answer, which belongs to neither lamp, is played.
    soundSystem().stopAll();
    clearIndicatorHighlight(indicator1());
    clearIndicatorHighlight(indicator2());
    player().playNotes(notes);
}

// Also run by showQuestion, so a new written question does not start with the last answer. The
// start note is a default-constructed pitch, and the treble clef is set again with it.
void TVChoComDrillForm::clearMyAnswer()
{
    TLevelStartNoteRange range;
    range.startNote = TPitch();
    m_chordEdit->setStartNoteRange(range, TClefTypeClass::ctTreble);
}

// A stacked widget sizes itself by its largest page, but leaves out those whose policy is Ignored.
// With index 1, page 0 is ignored and page 1 expands, so the stack fits the notation page;
// adjustSize then applies the new size at once.
void TVChoComDrillForm::on_pageStack_currentChanged(int index)
{
    for (int i = 0; i < m_pageStack->count(); ++i) {
        const QSizePolicy::Policy policy =
            i == index ? QSizePolicy::Expanding : QSizePolicy::Ignored;
        m_pageStack->widget(i)->setSizePolicy(policy, policy);
    }
    m_pageStack->adjustSize();
}
