/*
 * Edits a level through the rhythm panel while carrying each time signature's anacrusis and
 * accuracy around it. loadLevel must run before storeLevel, because it fills the m_hidden table
 * from which storeLevel restores them.
 */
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
    TVRhyDicLevel *level = rhyDicLevel();
    if (!level)
        return;
    // Cleared so that values of a previously loaded level cannot reach this one through a shared
    // time signature.
    m_hidden.clear();
    for (const TLevelRhythmTimeSig &item : level->rhythm.items)
        m_hidden.insert(item.timeSig, {item.anacrusis, item.accuracy});
    ui->levelEditorRhythm->load(level->rhythm);
}

void TVRhyDicLevelEditor::storeLevel()
{
    TVRhyDicLevel *level = rhyDicLevel();
    if (!level)
        return;
    ui->levelEditorRhythm->store(level->rhythm);
    // The panel stores its hidden controls' cleared values.
    for (TLevelRhythmTimeSig &item : level->rhythm.items) {
        // Looked up by time signature, not by row, so adding, removing or reordering rows in the
        // panel does not mix the values up.
        const Hidden hidden =
            m_hidden.value(item.timeSig, {false, TLevelRhythmTimeSig::defaultAccuracy});
        item.anacrusis = hidden.anacrusis;
        item.accuracy = hidden.accuracy;
    }
}

TVRhyDicLevel *TVRhyDicLevelEditor::rhyDicLevel() const
{
    return qobject_cast<TVRhyDicLevel *>(level());
}
