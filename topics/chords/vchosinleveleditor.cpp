/*
 * Moves a chord-singing level between its object and the page's widgets, and opens the range
 * dialog when a random start is clicked. loadLevel and storeLevel mirror each other, so a setting
 * added to one needs its line in the other; both do nothing without a level of this topic. The key
 * and context widgets follow the startKeys button through enableKeys.
 */
#include "topics/chords/vchosinleveleditor.h"

#include "student/frminputrangestartnote.h"
#include "theory/direction.h"
#include "topics/chords/vchosinlevel.h"
#include "widgets/buttongroup.h"

#include "ui_vchosinleveleditor.h"

TVChoSinLevelEditor::TVChoSinLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVChoSinEditForm), m_start(new TButtonGroup(this))
{
    ui->setupUi(this);
    for (QAbstractButton *button : {ui->startRandom, ui->startKeys})
        m_start->addButton(button);
    // idClicked fires for the user's clicks and not for setChecked, so loading a level opens no
    // range dialog and loadLevel has to call enableKeys itself.
    connect(m_start, &QButtonGroup::idClicked, this, &TVChoSinLevelEditor::startGroup_clicked);
}

// Defined here, where the generated form class is complete, as unique_ptr needs to delete it.
TVChoSinLevelEditor::~TVChoSinLevelEditor() = default;

void TVChoSinLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVChoSinLevelEditor::loadLevel()
{
    const TVChoSinLevel *level = singingLevel();
    if (!level)
        return;
    ui->selectDirections->setChecked(TDirectionClass::dirDown, level->chords.chordDown);
    ui->selectDirections->setChecked(TDirectionClass::dirUp, level->chords.chordUp);
    ui->selectChords->loadChords(level->chords, level->topicNum);
    ui->selectControllers->load(level->controllers);
    ui->startRandom->setChecked(!level->startKeys);
    ui->startKeys->setChecked(level->startKeys);
    ui->selectKeys->setKeys(level->keys);
    enableKeys();
}

void TVChoSinLevelEditor::storeLevel()
{
    TVChoSinLevel *level = singingLevel();
    if (!level)
        return;
    level->chords.chordDown = ui->selectDirections->isChecked(TDirectionClass::dirDown);
    level->chords.chordUp = ui->selectDirections->isChecked(TDirectionClass::dirUp);
    ui->selectChords->storeChords(level->chords);
    ui->selectControllers->store(level->controllers);
    // The box is hidden, but keeps what a loaded level held: singing never
    // shuts out the other answers.
    level->controllers.disableOtherEntry = false;
    level->startKeys = ui->startKeys->isChecked();
    ui->selectKeys->keys(level->keys);
}

void TVChoSinLevelEditor::startGroup_clicked()
{
    TVChoSinLevel *level = singingLevel();
    if (!level)
        return;
    // Storing first puts the clicked mode and the page's current chords and directions into the
    // level; the startKeys test and the range span below work from there.
    storeLevel();
    enableKeys();
    if (level->startKeys)
        return;
    level->updateRangeSpan();
    TfrmInputRangeStartNote::execute(level->startNoteRange, this);
}

TVChoSinLevel *TVChoSinLevelEditor::singingLevel() const
{
    return qobject_cast<TVChoSinLevel *>(level());
}

void TVChoSinLevelEditor::enableKeys()
{
    const bool keys = ui->startKeys->isChecked();
    ui->selectKeys->setEnabled(keys);
    ui->selectChords->setContextsEnabled(keys);
}
