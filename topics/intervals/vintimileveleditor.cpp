/*
 * Carries the settings of an interval imitation level between the level object and the widgets of
 * the page. loadLevel fills the widgets, storeLevel writes them back and marks what has changed,
 * simple settings apart from the interval list. The dialog for the starting note works on the
 * level itself, so the page is stored before it opens. Without a level of this topic's type these
 * steps do nothing.
 */
#include "topics/intervals/vintimileveleditor.h"

#include "core/formutilities.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "student/frminputrangestartnote.h"
#include "topics/intervals/vintimilevel.h"

#include "ui_vintimileveleditor.h"

#include <QStyle>

namespace {

// The grid's side before scaling to the screen.
constexpr int intImiGridSide = 300;

} // namespace

TVIntImiLevelEditor::TVIntImiLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVIntImiEditForm)
{
    ui->setupUi(this);
    const int side = scaledPixels(intImiGridSide);
    ui->intervals->setMinimumSize(side, side);
    // The style property was set after the button was polished.
    ui->btnRangeStartNote->style()->unpolish(ui->btnRangeStartNote);
    ui->btnRangeStartNote->style()->polish(ui->btnRangeStartNote);
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// merely declares that class.
TVIntImiLevelEditor::~TVIntImiLevelEditor() = default;

void TVIntImiLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVIntImiLevelEditor::loadLevel()
{
    const TVIntImiLevel *level = imitationLevel();
    if (!level)
        return;
    ui->intDown->setChecked(level->intDown);
    ui->intUp->setChecked(level->intUp);
    ui->intervals->load(level->intervals);
    ui->DisplayNameCB->setChecked(level->displayName);
    ui->naturalStartNote->setChecked(level->startNoteNatural);
    // Depends on the ticks in the grid, so it has to follow the loading of the intervals.
    enableDirections();
}

void TVIntImiLevelEditor::storeLevel()
{
    TVIntImiLevel *level = imitationLevel();
    if (!level)
        return;
    const bool intDown = ui->intDown->isChecked();
    const bool intUp = ui->intUp->isChecked();
    const bool displayName = ui->DisplayNameCB->isChecked();
    const bool startNoteNatural = ui->naturalStartNote->isChecked();
    // Compared before the new values overwrite the old ones. The flag is set on a difference and
    // otherwise left alone, so an earlier change isn't forgotten.
    if (intDown != level->intDown || intUp != level->intUp || displayName != level->displayName
        || startNoteNatural != level->startNoteNatural)
        level->modified = true;
    level->intDown = intDown;
    level->intUp = intUp;
    level->displayName = displayName;
    level->startNoteNatural = startNoteNatural;
    // The grid writes straight into the level, so a copy is the way to notice a change. The
    // comparison covers the order of the entries too.
    const QList<TLevelIntervalItem> before = level->intervals.entries;
    ui->intervals->store(level->intervals);
    if (level->intervals.entries != before)
        level->detailsModified = true;
}

// Qt connects this slot through its name, made of the widget's object name and the signal;
// renaming either one breaks the connection.
void TVIntImiLevelEditor::on_intervals_intervalChanged()
{
    enableDirections();
}

void TVIntImiLevelEditor::on_btnRangeStartNote_clicked()
{
    TVIntImiLevel *level = imitationLevel();
    if (!level)
        return;
    // The dialog works with the level and not with the widgets. Ticks not yet stored have to reach
    // the level first, and the span is then derived from them.
    storeLevel();
    level->spanRequirements();
    if (TfrmInputRangeStartNote::execute(level->startNoteRange, this))
        level->modified = true;
}

// The cast gives null both for no level and for a level of another type.
TVIntImiLevel *TVIntImiLevelEditor::imitationLevel() const
{
    return qobject_cast<TVIntImiLevel *>(level());
}

void TVIntImiLevelEditor::enableDirections()
{
    // Disabling the group leaves its ticks as they are, and storeLevel still saves them.
    ui->DirectionGroup->setEnabled(ui->intervals->checkedCount(TLevelIntervalGroup::Harmonic)
                                   > 0);
}
