/*
 * Shows the level's style flags as check boxes and writes them back. The position in m_styleBoxes
 * is the style number, which ties each box to its text and to its flag in the level. Loading and
 * storing do nothing without a level of this topic.
 */
#include "topics/rhythm/vrhystyleveleditor.h"

#include "theory/catalogues/rhythmstyledata.h"
#include "topics/rhythm/vrhystylevel.h"

#include "ui_vrhystyleveleditor.h"

TVRhyStyLevelEditor::TVRhyStyLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVRhyStyEditForm)
{
    ui->setupUi(this);
    // Listed by style number, one box for each of the 17 flags; a swapped pair would load and
    // store each other's flags.
    m_styleBoxes = {ui->style0,  ui->style1,  ui->style2,  ui->style3,  ui->style4,  ui->style5,
                    ui->style6,  ui->style7,  ui->style8,  ui->style9,  ui->style10, ui->style11,
                    ui->style12, ui->style13, ui->style14, ui->style15, ui->style16};
    // Needs the list filled above, since its loop sets the text of each box in it.
    retranslate();
}

TVRhyStyLevelEditor::~TVRhyStyLevelEditor() = default;

void TVRhyStyLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    for (int style = 0; style < m_styleBoxes.count(); ++style) {
        m_styleBoxes.at(style)->setText(
            QCoreApplication::translate("TVRhyStyEditForm", TRhythmStyleData::sourceName(style)));
    }
}

void TVRhyStyLevelEditor::loadLevel()
{
    const TVRhyStyLevel *level = rhyStyLevel();
    if (!level)
        return;
    for (int style = 0; style < m_styleBoxes.count(); ++style)
        m_styleBoxes.at(style)->setChecked(level->styles[style]);
}

void TVRhyStyLevelEditor::storeLevel()
{
    TVRhyStyLevel *level = rhyStyLevel();
    if (!level)
        return;
    for (int style = 0; style < m_styleBoxes.count(); ++style)
        level->styles[style] = m_styleBoxes.at(style)->isChecked();
}

TVRhyStyLevel *TVRhyStyLevelEditor::rhyStyLevel() const
{
    return qobject_cast<TVRhyStyLevel *>(level());
}
