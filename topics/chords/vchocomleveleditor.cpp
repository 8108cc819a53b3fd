/*
 * Moves a chord-comparison level's settings between the level object and the controls of the page.
 * The button ids double as indices into the level's flag arrays, so one helper call per group
 * copies its flags in either direction. Loading and storing do nothing when there is no level of
 * this type.
 */
#include "topics/chords/vchocomleveleditor.h"

#include "topics/chords/vchocomlevel.h"
#include "widgets/buttongroup.h"

#include "ui_vchocomleveleditor.h"

#include <QStyle>

TVChoComLevelEditor::TVChoComLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVChoComEditForm), m_questionTypes(new TButtonGroup(this)),
      m_chords(new TButtonGroup(this))
{
    ui->setupUi(this);
    // The buttons' style property takes effect once they are polished again.
    for (QWidget *button : {static_cast<QWidget *>(ui->btnChordClear),
                            static_cast<QWidget *>(ui->btnChordSelect)}) {
        style()->unpolish(button);
        style()->polish(button);
    }
    m_questionTypes->setExclusive(false);
    m_questionTypes->addButton(ui->questionTypeSameDiff, TVChoComLevel::SameOrDifferent);
    m_questionTypes->addButton(ui->questionTypeEnter, TVChoComLevel::EnterChord);
    m_chords->setExclusive(false);
    // Ids are counted up along the list, so its order has to stay that of ChordType: maj0 gets 0,
    // min0 gets 3 and dom7 gets 8.
    int chordType = TVChoComLevel::Major;
    for (QAbstractButton *button : {ui->maj0, ui->maj1, ui->maj2, ui->min0, ui->min1, ui->min2,
                                    ui->aug, ui->dim, ui->dom7})
        m_chords->addButton(button, chordType++);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TVChoComLevelEditor::~TVChoComLevelEditor() = default;

void TVChoComLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVChoComLevelEditor::loadLevel()
{
    const TVChoComLevel *level = choComLevel();
    if (!level)
        return;
    setButtonsChecked(level->questionTypes, TVChoComLevel::QuestionTypeCount, m_questionTypes);
    ui->playMel->setChecked(level->playMelodically);
    ui->playHar->setChecked(level->playHarmonically);
    // Any number but 2 shows as one change, so a level holding 0 is stored back as 1 if the choice
    // is left alone.
    const bool two = level->numMutations == TVChoComLevel::twoMutations;
    ui->Mutation1->setChecked(!two);
    ui->Mutation2->setChecked(two);
    setButtonsChecked(level->chordTypes, TVChoComLevel::ChordTypeCount, m_chords);
}

void TVChoComLevelEditor::storeLevel()
{
    TVChoComLevel *level = choComLevel();
    if (!level)
        return;
    readButtonsChecked(level->questionTypes, TVChoComLevel::QuestionTypeCount, m_questionTypes);
    level->playMelodically = ui->playMel->isChecked();
    level->playHarmonically = ui->playHar->isChecked();
    level->numMutations = ui->Mutation2->isChecked() ? TVChoComLevel::twoMutations : 1;
    readButtonsChecked(level->chordTypes, TVChoComLevel::ChordTypeCount, m_chords);
}

void TVChoComLevelEditor::on_btnChordSelect_clicked()
{
    // Qt connects this slot by its name, so it has to match the button's object name. The level
    // itself changes only in storeLevel().
    m_chords->checkAll();
}

void TVChoComLevelEditor::on_btnChordClear_clicked()
{
    m_chords->uncheckAll();
}

TVChoComLevel *TVChoComLevelEditor::choComLevel() const
{
    return qobject_cast<TVChoComLevel *>(level());
}
