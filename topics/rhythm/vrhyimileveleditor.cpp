/*
 * Moves the rhythm settings between the level and the panel, and carries the anacrusis flags past
 * the panel in m_anacrusis. loadLevel must run before storeLevel on the same level, since the
 * flags written back are those remembered at loading.
 */
#include "topics/rhythm/vrhyimileveleditor.h"

#include "topics/rhythm/vrhyimilevel.h"

#include "ui_vrhyimileveleditor.h"

#include <QCoreApplication>

TVRhyImiLevelEditor::TVRhyImiLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVRhyImiEditForm)
{
    ui->setupUi(this);
    retranslate();
}

TVRhyImiLevelEditor::~TVRhyImiLevelEditor() = default;

void TVRhyImiLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    setTabText(indexOf(ui->customPage),
               QCoreApplication::translate("TVRhyImiEditForm", "Custom Level"));
}

void TVRhyImiLevelEditor::loadLevel()
{
    TVRhyImiLevel *level = rhyImiLevel();
    if (!level)
        return;
    // Flags of a level loaded earlier must not reach this one.
    m_anacrusis.clear();
    for (const TLevelRhythmTimeSig &item : level->rhythm.items)
        m_anacrusis.insert(item.timeSig, item.anacrusis);
    ui->levelEditorRhythm->load(level->rhythm);
}

void TVRhyImiLevelEditor::storeLevel()
{
    TVRhyImiLevel *level = rhyImiLevel();
    if (!level)
        return;
    // The flags are put back after this call, which overwrites them. A time signature added since
    // loading isn't in the hash and gets false.
    ui->levelEditorRhythm->store(level->rhythm);
    // The panel stores its hidden control's cleared value.
    for (TLevelRhythmTimeSig &item : level->rhythm.items)
        item.anacrusis = m_anacrusis.value(item.timeSig, false);
}

TVRhyImiLevel *TVRhyImiLevelEditor::rhyImiLevel() const
{
    return qobject_cast<TVRhyImiLevel *>(level());
}
