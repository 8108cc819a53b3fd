/*
 * Copies the element flags and tempo of a rhythm-elements level into the form and back. Both
 * directions leave everything alone when the edited level is missing or of another class.
 */
#include "topics/rhythm/vrhyeleleveleditor.h"

#include "topics/rhythm/vrhyelelevel.h"

#include "ui_vrhyeleleveleditor.h"

#include <QCoreApplication>

TVRhyEleLevelEditor::TVRhyEleLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVRhyEleEditForm)
{
    ui->setupUi(this);
    ui->tempoBoxSimp->setRange(minimumTempo, maximumTempo);
    retranslate();
}

// Stands here, where the form class is complete, because unique_ptr must be able to delete it.
TVRhyEleLevelEditor::~TVRhyEleLevelEditor() = default;

void TVRhyEleLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    // The tab caption is set separately from the form's own texts, so it has to be renewed with
    // them on a language change.
    setTabText(indexOf(ui->customPage),
               QCoreApplication::translate("TVRhyEleEditForm", "Custom Level"));
}

void TVRhyEleLevelEditor::loadLevel()
{
    const TVRhyEleLevel *level = rhyEleLevel();
    if (!level)
        return;
    for (int i = 0; i < RhythmElementCount; ++i)
        ui->selectRhythmElements->setChecked(i, level->elements[i]);
    ui->tempoBoxSimp->setValue(level->simpleTempo);
}

void TVRhyEleLevelEditor::storeLevel()
{
    TVRhyEleLevel *level = rhyEleLevel();
    if (!level)
        return;
    for (int i = 0; i < RhythmElementCount; ++i)
        level->elements[i] = ui->selectRhythmElements->isChecked(i);
    level->simpleTempo = ui->tempoBoxSimp->value();
}

// The cast gives null for a level of another topic, which callers must test.
TVRhyEleLevel *TVRhyEleLevelEditor::rhyEleLevel() const
{
    return qobject_cast<TVRhyEleLevel *>(level());
}
