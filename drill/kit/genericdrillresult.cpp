/*
 * Wraps the generated result layout and keeps the running size requests that the caller turns into
 * a dialog size. Groups are filled from outside through the accessors, and the stretches are
 * worked out from them afterwards. Notations are prepared first and measured second, since
 * preparing lays them out anew.
 */
#include "drill/kit/genericdrillresult.h"

#include "notation/view/notation.h"
#include "student/generictopicresultgroup.h"

#include "ui_genericdrillresult.h"

TGenericDrillResult::TGenericDrillResult(QWidget *parent)
    : QFrame(parent), ui(new Ui::genericTopicResult)
{
    ui->setupUi(this);
}

// Defined here, where the generated Ui class is complete, because the unique_ptr needs the full
// type to delete it.
TGenericDrillResult::~TGenericDrillResult() = default;

// Making the group a direct child of the correct list gives it an owner and lets correctGroups()
// find it.
TGenericTopicResultGroup *TGenericDrillResult::addCorrectGroup()
{
    auto *group = new TGenericTopicResultGroup(ui->correctList);
    ui->correctLayout->addWidget(group);
    return group;
}

void TGenericDrillResult::hideIncorrect()
{
    ui->incorrectGroup->hide();
}

// Asks for the explicit hidden flag, not for visibility, as isVisible() would be false for a page
// not yet on screen.
bool TGenericDrillResult::incorrectShown() const
{
    return !ui->incorrectGroup->isHidden();
}

void TGenericDrillResult::hideCorrectHeading()
{
    ui->correctIcon->hide();
    ui->correctSection->hide();
}

// Call this once, after the groups are filled: each call adds 160 to the height request. Correct
// groups asking for 120 and 80 give their section 200.
void TGenericDrillResult::applyStretches()
{
    int correctStretch = 0;
    const QList<TGenericTopicResultGroup *> groups = correctGroups();
    for (TGenericTopicResultGroup *group : groups) {
        const int stretch = group->stretchTotal();
        ui->correctLayout->setStretchFactor(group, stretch);
        correctStretch += stretch;
    }
    ui->scrollLayout->setStretchFactor(ui->correctGroup, correctStretch);
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    // Only the row span is used; the other three are outputs the call requires. An incorrect group
    // asking for 100 with a span of 1 gets a stretch of 101.
    ui->gridLayout->getItemPosition(ui->gridLayout->indexOf(ui->incorrectList), &row, &column,
                                    &rowSpan, &columnSpan);
    ui->scrollLayout->setStretchFactor(ui->incorrectGroup, ui->incorrect->stretchTotal() + rowSpan);
    heightRequest += headingsHeight;
}

void TGenericDrillResult::prepareNotation(TNotation *notation, int playMode, bool pianoInstead)
{
    notation->justified = TNotationJustification::Single;
    // Under its heading, not in the middle of the room its section gets.
    notation->systemsValign = TNotationVAlign::Top;
    notation->setMouseMode(TNotationMouseMode::SelectToPlay, true);
    notation->playMode = playMode;
    notation->playDefaultPrograms = pianoInstead;
    notation->setFrameShape(QFrame::NoFrame);
    // Comes last so that the layout is made with the settings above.
    notation->relayout();
}

// The request never shrinks: a width of 600 with 50 extra asks for 730, and a narrower notation
// afterwards leaves it at 730.
void TGenericDrillResult::fitWidthTo(const TNotation *notation, int extra)
{
    widthRequest = qMax(widthRequest, notation->contentWidthHint(false) + extra + notationMargin);
}

TGenericTopicResultGroup *TGenericDrillResult::correct() const
{
    return ui->correct;
}

TGenericTopicResultGroup *TGenericDrillResult::incorrect() const
{
    return ui->incorrect;
}

QList<TGenericTopicResultGroup *> TGenericDrillResult::correctGroups() const
{
    return ui->correctList->findChildren<TGenericTopicResultGroup *>(QString(),
                                                                     Qt::FindDirectChildrenOnly);
}

QWidget *TGenericDrillResult::correctGroup() const
{
    return ui->correctGroup;
}

QWidget *TGenericDrillResult::incorrectGroup() const
{
    return ui->incorrectGroup;
}

QLabel *TGenericDrillResult::message() const
{
    return ui->message;
}

QLabel *TGenericDrillResult::correctIcon() const
{
    return ui->correctIcon;
}

QLabel *TGenericDrillResult::correctSection() const
{
    return ui->correctSection;
}

QLabel *TGenericDrillResult::incorrectIcon() const
{
    return ui->incorrectIcon;
}

QLabel *TGenericDrillResult::incorrectSection() const
{
    return ui->incorrectSection;
}
