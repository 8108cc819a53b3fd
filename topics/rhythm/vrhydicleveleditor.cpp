#include "topics/rhythm/vrhydicleveleditor.h"

#include "topics/rhythm/vrhydiclevel.h"

#include "ui_vrhydicleveleditor.h"

#include <QCoreApplication>

TVRhyDicLevelEditor::TVRhyDicLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVRhyDicEditForm)
{
    ui->setupUi(this);
    retranslate();
}

TVRhyDicLevelEditor::~TVRhyDicLevelEditor() = default;

void TVRhyDicLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    setTabText(indexOf(ui->customPage),
               QCoreApplication::translate("TVRhyDicEditForm", "Custom Level"));
}

void TVRhyDicLevelEditor::loadLevel()
{
    if (TVRhyDicLevel *level = rhyDicLevel())
        ui->levelEditorRhythm->load(level->rhythm);
}

void TVRhyDicLevelEditor::storeLevel()
{
    if (TVRhyDicLevel *level = rhyDicLevel())
        ui->levelEditorRhythm->store(level->rhythm);
}

TVRhyDicLevel *TVRhyDicLevelEditor::rhyDicLevel() const
{
    return qobject_cast<TVRhyDicLevel *>(level());
}
