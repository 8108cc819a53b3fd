/*
 * Shows and stores the chord count of a cluster-chord level through one spin box; loading and
 * storing do nothing without a level of this topic.
 */
#include "topics/chords/vclucholeveleditor.h"

#include "topics/chords/vclucholevel.h"

#include "ui_vclucholeveleditor.h"

#include <QStyle>

TVCluChoLevelEditor::TVCluChoLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVCluChoEditForm)
{
    ui->setupUi(this);
    // The heading's style property takes effect once the label is polished
    // again.
    style()->unpolish(ui->labelNum_chords);
    style()->polish(ui->labelNum_chords);
    // The spin box clamps to this range: a level holding 9 loads as 4 and is stored as 4, so the
    // page can't store a count that check() refuses.
    ui->num_chords->setRange(TVCluChoLevel::minimumChords, TVCluChoLevel::maximumChords);
}

TVCluChoLevelEditor::~TVCluChoLevelEditor() = default;

void TVCluChoLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVCluChoLevelEditor::loadLevel()
{
    if (const TVCluChoLevel *level = cluChoLevel())
        ui->num_chords->setValue(level->chordCount);
}

void TVCluChoLevelEditor::storeLevel()
{
    if (TVCluChoLevel *level = cluChoLevel())
        level->chordCount = ui->num_chords->value();
}

QSpinBox *TVCluChoLevelEditor::chordCountBox() const
{
    return ui->num_chords;
}

TVCluChoLevel *TVCluChoLevelEditor::cluChoLevel() const
{
    return qobject_cast<TVCluChoLevel *>(level());
}
