/*
 * Shows a drawn jazz progression question and carries the student's input back into the drill.
 * showQuestion picks the page for the question type, fills it, applies the tempo and hands over to
 * startAnswer, which starts the delayed playback. On the entering page the palette and the frames
 * both work on the drill's answer, so chords are stored as they are entered. On the choosing page
 * the radio group holds the pick until storeAnswer copies it. The drill must have its question
 * ready before showQuestion runs.
 */
#include "topics/jazz/vjazchoprodrillform.h"

#include "core/updatesblocker.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/jazchoprobuttons.h"
#include "drill/instruments/jazzchordframe.h"
#include "drill/instruments/jazzchordgrid.h"
#include "notation/view/notation.h"
#include "notation/view/notationcellgrid.h"
#include "sound/midi/midiplay.h"
#include "topics/jazz/vjazchoprodrill.h"
#include "widgets/buttongroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int jazFormWidth = 1120;
constexpr int jazFormHeight = 800;
constexpr int jazNotationMinimumWidth = 780;
constexpr int jazNotationMinimumHeight = 320;
constexpr int jazChooseMargin = 30;
constexpr int jazChooseHeight = 300;
// On a low screen the grid leaves room for the palette.
constexpr int jazLowScreenHeight = 899;
constexpr int jazLowGridMinimum = 220;
constexpr int jazLowGridMaximum = 280;
constexpr int jazChoiceCellWidth = 110;
constexpr int jazChoiceCellHeight = 30;
// A choice's number sits left of and a little below its first chord.
constexpr int jazRadioLeft = 45;
constexpr int jazRadioDown = 5;
const QString jazStandardGrouping = QStringLiteral("S");

} // namespace

// The drill passed in has to be a TVJazChoProDrill: the cast would give null for another type, and
// the methods below use m_drill without testing it.
TVJazChoProDrillForm::TVJazChoProDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent, drillFormFlags), m_choiceButtons(new TButtonGroup(this)),
      m_drill(qobject_cast<TVJazChoProDrill *>(drill))
{
    setObjectName(QStringLiteral("TVJazChoProDrillForm"));
    resize(jazFormWidth, jazFormHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));

    layout->addLayout(makeInstructionsRow());

    // The order in which the pages are added gives them their indexes, so it has to match the Page
    // enum: the choosing page first as 0, the entering page second as 1.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    auto *choose = new QWidget(m_pages);
    choose->setObjectName(QStringLiteral("pageChoose"));
    auto *chooseLayout = new QVBoxLayout(choose);
    chooseLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    chooseLayout->setContentsMargins(0, 0, 0, 0);
    m_notation = new TNotation(choose);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setMinimumSize(jazNotationMinimumWidth, jazNotationMinimumHeight);
    m_notation->setFrameShape(QFrame::Box);
    chooseLayout->addWidget(m_notation);
    m_pages->addWidget(choose);

    auto *enter = new QWidget(m_pages);
    enter->setObjectName(QStringLiteral("pageEnter"));
    auto *enterLayout = new QVBoxLayout(enter);
    enterLayout->setObjectName(QStringLiteral("verticalLayout"));
    enterLayout->setContentsMargins(0, 0, 0, 0);
    m_progression = new TJazzChordGrid(enter);
    m_progression->setObjectName(QStringLiteral("progression"));
    m_progression->setFrameShape(QFrame::Box);
    m_progression->setFrameShadow(QFrame::Sunken);
    enterLayout->addWidget(m_progression);
    m_chordButtons = new TJazChoProButtons(enter);
    m_chordButtons->setObjectName(QStringLiteral("chordButtons"));
    enterLayout->addWidget(m_chordButtons);
    m_pages->addWidget(enter);
    m_pages->setCurrentIndex(PageEnter);
    layout->addWidget(m_pages);

    layout->addWidget(makeNoSoundNotice());
    layout->addWidget(makeDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                       | TDrillButtonBox::ClearAnswer));

    connect(m_chordButtons, &TJazChoProButtons::detailsChanged, this,
            &TVJazChoProDrillForm::detailsChanged);
    // The grid's signal carries two numbers. The second is dropped, since this form uses one
    // answer per chord and passes 0 for it when it sets a text.
    connect(m_progression, qOverload<int, int>(&TJazzChordGrid::answerClicked), this,
            [this](int index, int) { answerClicked(index); });
    // Called after the widgets exist, because it uses the help button and the palette.
    retranslate();
    // The placeholder texts show until the first question puts its own there.
    instructionsLabel()->setText(tr("instructions placeholder"));
}

void TVJazChoProDrillForm::retranslate()
{
    helpButton()->setText(tr("..."));
    m_chordButtons->retranslate();
}

int TVJazChoProDrillForm::firstAnswerIndex() const
{
    return m_drill->showFirst ? 1 : 0;
}

void TVJazChoProDrillForm::clearMyAnswer()
{
    // The answer is reset before the palette is filled, as showAnswerChord reads it. Resetting
    // also puts a given first chord back, and the selection returns to the first chord the student
    // enters.
    m_drill->resetAnswer();
    m_progression->clearAnswers();
    m_progression->selectAnswer(firstAnswerIndex());
    showAnswerChord(firstAnswerIndex());
}

QString TVJazChoProDrillForm::checkAnswerComplete()
{
    if (m_drill->questionType == TVJazChoProDrill::ChooseProgression) {
        // No checked button is reported as a negative id, so the first choice with id 0 counts as
        // an answer.
        if (m_choiceButtons->checkedId() < 0)
            return tr("You haven't selected an answer!");
    } else if (!m_drill->answer.isComplete()) {
        return tr("You haven't clicked in enough chords!");
    }
    return QString();
}

void TVJazChoProDrillForm::playQuestion()
{
    playSmf(m_drill->questionMidi, true, false);
    player().setNotation(m_notation);
}

void TVJazChoProDrillForm::startAnswer()
{
    // The choosing page has no frame to select; its buttons start out unchecked because
    // showChoices has just made them.
    if (m_drill->questionType == TVJazChoProDrill::EnterChords) {
        m_progression->selectAnswer(firstAnswerIndex());
        showAnswerChord(firstAnswerIndex());
    }
    if (QPushButton *submit = submitButton())
        submit->setFocus(Qt::OtherFocusReason);
    // Playback comes last, when the page is filled and the tempo has been applied.
    playQuestionDelayed();
}

void TVJazChoProDrillForm::showQuestion()
{
    const TVJazChoProDrill &drill = *m_drill;
    if (drill.questionType == TVJazChoProDrill::ChooseProgression) {
        m_pages->setCurrentIndex(PageChoose);
        // The choices have to be laid out before the width is asked for, since the preferred width
        // follows from the notation's content.
        showChoices();
        setPreferredSize(m_notation->contentWidthHint(false) + jazChooseMargin, jazChooseHeight);
    } else if (drill.questionType == TVJazChoProDrill::EnterChords) {
        m_pages->setCurrentIndex(PageEnter);
        drillButtonBox()->setDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                          | TDrillButtonBox::ClearAnswer);
        instructionsLabel()->setText(
            tr("<b>Enter the chords.</b> Key: %1.").arg(drill.question.key.name()));
        m_chordButtons->clearDetails();
        m_chordButtons->setupChords(drill.question.symbolMap, false);
        m_progression->setupProgression(drill.question, drill.showFirst, drill.timeSig,
                                        drill.rhythm);
        // The parent's screen is used when there is a parent, so the height tested is that of the
        // screen the form is opened from.
        const QWidget *host = parentWidget() ? parentWidget() : this;
        const QScreen *screen = host->screen();
        // A screen 768 high limits the grid to between 220 and 280, while one 900 high leaves the
        // grid's own limits in place.
        if (screen && screen->geometry().height() <= jazLowScreenHeight) {
            m_progression->setMinimumHeight(jazLowGridMinimum);
            m_progression->setMaximumHeight(jazLowGridMaximum);
        }
        setPreferredSize(jazFormWidth, jazFormHeight);
    } else {
        // An unknown question type leaves before the tempo and startAnswer, so nothing is played
        // for it.
        return;
    }
    // The tempo must be set before startAnswer, which schedules the playback.
    applySmfTempo(drill.questionMidi, jazStandardGrouping);
    startAnswer();
}

void TVJazChoProDrillForm::showChoices()
{
    const TVJazChoProDrill &drill = *m_drill;
    TUpdatesBlocker blocker(m_notation);
    // The last question's radio buttons go first, as the new ones use the same ids from 0 upwards.
    m_choiceButtons->deleteButtons();
    // There is no clear button here: clearMyAnswer works on the chord frames, and a pick is
    // changed by picking another row.
    drillButtonBox()->setDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay);
    instructionsLabel()->setText(
        tr("<b>Select the played progression.</b> Key: %1").arg(drill.question.key.name()));

    // The rhythm line is rebuilt and laid out before the cell grid is attached, because the frames
    // are placed under its notes.
    m_notation->reset();
    TJazzChordGrid::startRhythmLine(*m_notation, drill.timeSig, drill.rhythm);
    m_notation->relayout();

    TNotationCellGrid grid;
    grid.kind = TNotationCellGrid::JazzChordFrame;
    // One frame to a chord, also when it is tied over the bar line.
    grid.underContinuedNotes = false;
    grid.position = TNotationCellGrid::positionBottom;
    grid.cellWidth = jazChoiceCellWidth;
    grid.cellHeight = jazChoiceCellHeight;
    grid.rows = drill.choices.count();
    const QList<QList<QWidget *>> &rows = m_notation->setCellGridRows(grid);
    int widest = 0;
    // Rows and choices are both bounded, as are frames and chords below, so a mismatch leaves
    // frames unfilled instead of reading past a list.
    for (int i = 0; i < rows.count() && i < drill.choices.count(); ++i) {
        const TJazzProgression &choice = *drill.choices.at(i);
        const QList<QWidget *> &row = rows.at(i);
        for (int k = 0; k < row.count() && k < choice.chords.count(); ++k) {
            auto *frame = qobject_cast<TJazzChordFrame *>(row.at(k));
            if (!frame)
                continue;
            frame->setChord(choice.chordSymbolText(choice.chords.at(k)));
            frame->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            frame->setFrameShape(QFrame::NoFrame);
            // The frame carries its row's index, the same number the row's radio button gets as
            // its id. That is how a click on a chord finds its button.
            frame->setIntValue(i);
            connect(frame, &TLabelWidget::clicked, this, &TVJazChoProDrillForm::multiFrameClicked);
            widest = qMax(widest, frame->minimumSizeHint().width());
        }
    }
    // The widest symbol of all the rows sets the least width of an event, so the columns stay
    // aligned and long symbols fit. The width is known once the texts are set, hence the second
    // layout.
    m_notation->setEventMinimumWidth(widest, false, true, 0, 0);
    m_notation->relayout();
    // The numbers go by the rows where the final layout placed them.
    for (int i = 0; i < rows.count(); ++i) {
        if (rows.at(i).isEmpty())
            continue;
        const QWidget *first = rows.at(i).first();
        auto *radio = new QRadioButton(QString::number(i + 1), m_notation->contentWidget());
        radio->setObjectName(QStringLiteral("choice%1").arg(i + 1));
        radio->setStyleSheet(QStringLiteral("font-weight: bold;"));
        // A first frame at 100, 200 puts the button at 55, 205. Both are placed in the notation's
        // content, so the button has to be created as a child of contentWidget.
        radio->move(first->x() - jazRadioLeft, first->y() + jazRadioDown);
        // Qt keeps a child hidden when it is added to a parent that is already visible, so it has
        // to be shown explicitly.
        radio->show();
        // The label counts from 1 but the id from 0. The id becomes the drill's chosen and is
        // compared with correctChoice, so it must stay the position in choices.
        m_choiceButtons->addButton(radio, i);
    }
}

void TVJazChoProDrillForm::storeAnswer()
{
    // Entered chords need no copying here, because storeAnswerChord has already written them into
    // the drill's answer.
    if (m_drill->questionType == TVJazChoProDrill::ChooseProgression)
        m_drill->chosen = m_choiceButtons->checkedId();
}

void TVJazChoProDrillForm::answerClicked(int index)
{
    m_progression->selectAnswer(index);
    showAnswerChord(index);
}

void TVJazChoProDrillForm::detailsChanged()
{
    const int index = m_progression->currentIndex();
    // The selection moves on when a chord was really stored. With frame 3 selected, a complete
    // chord leads to frame 4, while an incomplete one keeps frame 3 selected. After the last chord
    // the next index is out of range and showAnswerChord empties the palette.
    if (storeAnswerChord(index)) {
        m_progression->selectAnswer(index + 1);
        showAnswerChord(index + 1);
    }
}

void TVJazChoProDrillForm::multiFrameClicked()
{
    const auto *frame = qobject_cast<const TLabelWidget *>(sender());
    if (frame)
        m_choiceButtons->setCheckedId(frame->intValue());
}

void TVJazChoProDrillForm::showAnswerChord(int index)
{
    const TJazzProgression &answer = m_drill->answer;
    // Filling the palette can emit detailsChanged. Without this flag the chord just shown would be
    // stored as a new entry and the selection would jump ahead. It is lowered again on every path,
    // since the method has no early return.
    m_showing = true;
    if (index >= 0 && index < answer.chords.count()) {
        const TJazzChord *chord = answer.chords.at(index);
        m_chordButtons->setDetails(chord, answer.key);
        // A null chord marks a frame still to be filled, and the palette is then emptied instead
        // of showing leftover details.
        if (chord->chord)
            m_progression->setAnswerText(index, 0, answer.chordSymbolText(chord));
        else
            m_chordButtons->clearDetails();
    } else {
        m_chordButtons->clearDetails();
    }
    m_showing = false;
}

bool TVJazChoProDrillForm::storeAnswerChord(int index)
{
    TJazzProgression &answer = m_drill->answer;
    if (m_showing || index < 0 || index >= answer.chords.count())
        return false;
    TJazzChord *chord = answer.chords.at(index);
    // The palette writes straight into the answer's own chord, so the drill sees the change
    // without a further copy.
    m_chordButtons->details(*chord, answer.key);
    const QString text = chord->chord ? answer.chordSymbolText(chord) : QString();
    if (text.isEmpty()) {
        // Details that give no symbol are turned back into a blank chord, so a half-made entry is
        // not kept as a chord.
        chord->chord = nullptr;
        return false;
    }
    m_progression->setAnswerText(index, 0, text);
    return true;
}
