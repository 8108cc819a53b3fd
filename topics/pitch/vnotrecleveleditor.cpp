/*
 * Moves a level's flags between the level and the check boxes, and opens the range dialog. Loading
 * ticks the chord sizes, runs their slots to open or close the choices below, and then ticks those
 * choices. Storing goes the other way and marks the level as modified only if a box differed from
 * its flag. Box lists and flag arrays are matched by index alone.
 */
#include "topics/pitch/vnotrecleveleditor.h"

#include "student/frminputrange.h"
#include "topics/pitch/vnotreclevel.h"

#include "ui_vnotrecleveleditor.h"

#include <QStyle>

#include <array>

namespace {

// The level's range may be the student's voice range.
constexpr bool notRecAllowVocalRange = true;

template <std::size_t Count>
void notRecLoadBoxes(const QList<QCheckBox *> &boxes, const std::array<bool, Count> &flags)
{
    for (std::size_t i = 0; i < Count; ++i)
        boxes.at(int(i))->setChecked(flags[i]);
}

// Whether a box differs from its flag, then the flag from the box.
template <std::size_t Count>
bool notRecStoreBoxes(const QList<QCheckBox *> &boxes, std::array<bool, Count> &flags)
{
    bool changed = false;
    for (std::size_t i = 0; i < Count; ++i) {
        const bool checked = boxes.at(int(i))->isChecked();
        // The short circuit skips only the comparison; the flag is written on the next line in
        // every round.
        changed = changed || flags[i] != checked;
        flags[i] = checked;
    }
    return changed;
}

// The boxes are enabled exactly when on; unticked when off.
void notRecOpenBoxes(const QList<QCheckBox *> &boxes, bool on)
{
    for (QCheckBox *box : boxes) {
        box->setEnabled(on);
        if (!on)
            box->setChecked(false);
    }
}

} // namespace

TVNotRecLevelEditor::TVNotRecLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVNotRecEditForm)
{
    // setupUi() also connects the on_..._clicked slots by name, so renaming a slot or its widget
    // cuts the connection without a compile error.
    ui->setupUi(this);
    // The style property was set after the button was polished.
    ui->btnRange->style()->unpolish(ui->btnRange);
    ui->btnRange->style()->polish(ui->btnRange);
}

// Defined here, where the generated form class is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
TVNotRecLevelEditor::~TVNotRecLevelEditor() = default;

void TVNotRecLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVNotRecLevelEditor::loadLevel()
{
    const TVNotRecLevel *level = notRecLevel();
    if (!level)
        return;
    notRecLoadBoxes(questionBoxes(), level->questionTypes);
    // setChecked() doesn't emit clicked(), so both slots are run by hand to match the boxes just
    // loaded.
    on_question_1_clicked();
    on_question_2_clicked();
    // After the enabling, so that a disabled box still shows a stored tick.
    notRecLoadBoxes(twoNoteBoxes(), level->twoNoteTargets);
    notRecLoadBoxes(chordBoxes(), level->chordTypes);
    notRecLoadBoxes(threeNoteBoxes(), level->threeNoteTargets);
}

void TVNotRecLevelEditor::storeLevel()
{
    TVNotRecLevel *level = notRecLevel();
    if (!level)
        return;
    bool changed = notRecStoreBoxes(questionBoxes(), level->questionTypes);
    // The store call stands left of the || so that it runs each time. The other way round, a
    // change found earlier would skip it and the remaining boxes would not be stored.
    changed = notRecStoreBoxes(twoNoteBoxes(), level->twoNoteTargets) || changed;
    changed = notRecStoreBoxes(chordBoxes(), level->chordTypes) || changed;
    changed = notRecStoreBoxes(threeNoteBoxes(), level->threeNoteTargets) || changed;
    if (changed)
        level->modified = true;
}

void TVNotRecLevelEditor::on_question_2_clicked()
{
    const bool on = ui->question_2->isChecked();
    ui->question_2_box->setEnabled(on);
    notRecOpenBoxes(chordBoxes(), on);
    notRecOpenBoxes(threeNoteBoxes(), on);
}

void TVNotRecLevelEditor::on_question_1_clicked()
{
    const bool on = ui->question_1->isChecked();
    ui->question_1_box->setEnabled(on);
    notRecOpenBoxes(twoNoteBoxes(), on);
}

void TVNotRecLevelEditor::on_btnRange_clicked()
{
    TVNotRecLevel *level = notRecLevel();
    if (!level)
        return;
    // The span is worked out from the level's flags, so the current ticks are stored first. If
    // only the minor first inversion is ticked, the dialog gets a span of 9 semitones.
    storeLevel();
    level->setRangeSpan();
    if (TfrmInputRange::execute(level->startNoteRange, this, notRecAllowVocalRange))
        level->modified = true;
}

TVNotRecLevel *TVNotRecLevelEditor::notRecLevel() const
{
    return qobject_cast<TVNotRecLevel *>(level());
}

QList<QCheckBox *> TVNotRecLevelEditor::questionBoxes() const
{
    return {ui->question_1, ui->question_2};
}

QList<QCheckBox *> TVNotRecLevelEditor::twoNoteBoxes() const
{
    // The top note comes first, as UpperNote is 0; swapped, each tick would set the other note's
    // flag.
    return {ui->question_1_top_note, ui->question_1_bottom_note};
}

QList<QCheckBox *> TVNotRecLevelEditor::chordBoxes() const
{
    return {ui->major_root, ui->major_1st, ui->major_2nd,
            ui->minor_root, ui->minor_1st, ui->minor_2nd};
}

QList<QCheckBox *> TVNotRecLevelEditor::threeNoteBoxes() const
{
    return {ui->question_2_top_note, ui->question_2_middle_note, ui->question_2_bottom_note,
            ui->question_2_tonic_note};
}
