/*
 * Copies a chord-imitation level into the page's widgets and back. loadLevel and storeLevel mirror
 * each other, and the two slots keep the dependent widgets in step with the choices above them. A
 * click on a starting-note button stores the page first, because the range dialog works on the
 * level and not on the widgets.
 */
#include "topics/chords/vchoimileveleditor.h"

#include "student/frminputrangestartnote.h"
#include "topics/chords/vchoimilevel.h"

#include "ui_vchoimileveleditor.h"

#include <QButtonGroup>

TVChoImiLevelEditor::TVChoImiLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVChoImiEditForm), m_start(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_start->addButton(ui->startRandom);
    m_start->addButton(ui->startKeys);
    // idClicked comes from user clicks only, so the setChecked calls in loadLevel do not open the
    // range dialog.
    connect(m_start, &QButtonGroup::idClicked, this, &TVChoImiLevelEditor::startGroup_clicked);
}

TVChoImiLevelEditor::~TVChoImiLevelEditor() = default;

void TVChoImiLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    // New texts can change the size hint. A hidden page is left alone here, as showEvent sets its
    // minimum size.
    if (isVisible())
        keepLeastSize();
}

void TVChoImiLevelEditor::loadLevel()
{
    const TVChoImiLevel *level = chordLevel();
    if (!level)
        return;
    ui->chordDown->setChecked(level->chords.chordDown);
    ui->chordUp->setChecked(level->chords.chordUp);
    ui->selectChords->loadChords(level->chords, level->topicNum);
    ui->DisplayNameCB->setChecked(level->displayName);
    ui->playMelUp->setChecked(level->asMelodyUp);
    ui->playMelDown->setChecked(level->asMelodyDown);
    ui->playHar->setChecked(level->asChord);
    ui->startRandom->setChecked(!level->startKeys);
    ui->startKeys->setChecked(level->startKeys);
    ui->selectKeys->setKeys(level->keys);
    // Set by hand, since checking the buttons in code does not run startGroup_clicked.
    enableKeys();
    // Also set by hand: toggled is not emitted when playHar already had the loaded state.
    ui->arpeggioBox->setEnabled(ui->playHar->isChecked());
}

void TVChoImiLevelEditor::storeLevel()
{
    TVChoImiLevel *level = chordLevel();
    if (!level)
        return;
    level->chords.chordDown = ui->chordDown->isChecked();
    level->chords.chordUp = ui->chordUp->isChecked();
    ui->selectChords->storeChords(level->chords);
    level->displayName = ui->DisplayNameCB->isChecked();
    level->asMelodyUp = ui->playMelUp->isChecked();
    level->asMelodyDown = ui->playMelDown->isChecked();
    level->asChord = ui->playHar->isChecked();
    level->startKeys = ui->startKeys->isChecked();
    ui->selectKeys->keys(level->keys);
}

void TVChoImiLevelEditor::showEvent(QShowEvent *event)
{
    keepLeastSize();
    TLevelEditor::showEvent(event);
}

void TVChoImiLevelEditor::on_playHar_toggled()
{
    ui->arpeggioBox->setEnabled(ui->playHar->isChecked());
}

void TVChoImiLevelEditor::startGroup_clicked()
{
    TVChoImiLevel *level = chordLevel();
    if (!level)
        return;
    // Storing comes first, so that startKeys below and the span computed from the chords and
    // styles match what the page shows.
    storeLevel();
    enableKeys();
    if (level->startKeys)
        return;
    level->updateRangeSpan();
    TfrmInputRangeStartNote::execute(level->startNoteRange, this);
}

TVChoImiLevel *TVChoImiLevelEditor::chordLevel() const
{
    // Null when there is no level or when it is of another class; callers test for it.
    return qobject_cast<TVChoImiLevel *>(level());
}

void TVChoImiLevelEditor::enableKeys()
{
    const bool keys = ui->startKeys->isChecked();
    ui->selectKeys->setEnabled(keys);
    ui->selectChords->setContextsEnabled(keys);
}

void TVChoImiLevelEditor::keepLeastSize()
{
    setMinimumSize(minimumSizeHint());
}
