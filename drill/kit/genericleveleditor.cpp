/*
 * Moves answer controllers between the level and the selector box, marking the level's details as
 * modified only on a real change.
 */
#include "drill/kit/genericleveleditor.h"

#include "data/topics/drill.h"
#include "drill/kit/genericlevel.h"
#include "editors/selectors/selectcontrollers.h"

#include "ui_genericleveleditor.h"

TGenericLevelEditor::TGenericLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TGenericEditForm)
{
    ui->setupUi(this);
}

TGenericLevelEditor::~TGenericLevelEditor() = default;

void TGenericLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TGenericLevelEditor::loadLevel()
{
    if (const TGenericLevel *level = genericLevel())
        ui->selectControllers->load(level->controllers);
}

void TGenericLevelEditor::storeLevel()
{
    TGenericLevel *level = genericLevel();
    if (!level)
        return;
    // A copy, because store() writes into the level's own controllers through the reference below.
    // The flag is only ever raised here, so an earlier change stays marked.
    const TLevelControllers before = level->controllers;
    TLevelControllers &after = level->controllers;
    ui->selectControllers->store(after);
    // The controllers are the level's one detail row: only a change needs
    // it written.
    if (after.enabled != before.enabled || after.defaultController != before.defaultController
        || after.disableOtherEntry != before.disableOtherEntry)
        level->detailsModified = true;
}

TGenericLevel *TGenericLevelEditor::genericLevel() const
{
    // The cast gives null for another kind of level, which both callers check.
    return qobject_cast<TGenericLevel *>(level());
}
