/*
 * Copies a chord-recognition level into the page's widgets and back, and keeps dependent widgets
 * in step with the play style and the kind of start. loadLevel and storeLevel are the two
 * directions of that copy, and both do nothing without a level. A click on a start button stores
 * the whole page at once, because the range check and the starting-note dialog work on the level
 * and not on the widgets.
 */
#include "topics/chords/vchorecleveleditor.h"

#include "core/messageroutines.h"
#include "student/frminputstartnote.h"
#include "theory/direction.h"
#include "topics/chords/vchoreclevel.h"
#include "widgets/buttongroup.h"

#include "ui_vchorecleveleditor.h"

TVChoRecLevelEditor::TVChoRecLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVChoRecEditForm), m_playStyle(new TButtonGroup(this)),
      m_start(new TButtonGroup(this))
{
    ui->setupUi(this);
    int style = 0;
    // The order gives the buttons the ids 0 to 5, which must match ChordStyle, since ids and enum
    // values are exchanged unconverted. For example, playStyleBlockArpeggio comes fourth and gets
    // 3, the value of ChordArpeggio.
    for (QAbstractButton *button :
         {ui->playStyleBlock, ui->playStyleArpeggio, ui->playStyleArpeggioBlock,
          ui->playStyleBlockArpeggio, ui->playStyleBlockArpeggioBlock,
          ui->playStyleArpeggioBlockArpeggio})
        m_playStyle->addButton(button, style++);
    connect(m_playStyle, &QButtonGroup::idClicked, this, &TVChoRecLevelEditor::playStyle_clicked);
    // These buttons are added without ids of their own, so the code asks each one whether it is
    // checked instead of using the group's id.
    for (QAbstractButton *button : {ui->startRandom, ui->startFixed, ui->startKeys})
        m_start->addButton(button);
    // idClicked follows clicks and not setChecked, so loading a level or switching back to a
    // random start does not run the slot.
    connect(m_start, &QButtonGroup::idClicked, this, &TVChoRecLevelEditor::startGroup_clicked);
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
TVChoRecLevelEditor::~TVChoRecLevelEditor() = default;

void TVChoRecLevelEditor::retranslate()
{
    ui->retranslateUi(this);
}

void TVChoRecLevelEditor::loadLevel()
{
    const TVChoRecLevel *level = chordLevel();
    if (!level)
        return;
    m_playStyle->setCheckedId(level->chordStyle);
    ui->arpeggioBox->setChecked(TDirectionClass::dirUp, level->chords.chordUp);
    ui->arpeggioBox->setChecked(TDirectionClass::dirDown, level->chords.chordDown);
    const bool jazz = level->topicNum == TVChoRecLevel::jazzTopicNumber;
    ui->useVoicedBox->setVisible(jazz);
    // Outside the jazz topic the hidden box is cleared, so storeLevel writes false.
    ui->useVoiced->setChecked(jazz && level->useVoiced);
    ui->selectChords->loadChords(level->chords, level->topicNum);
    const bool fixedStart = level->startNoteRange.fixedStart;
    // Exactly one of the three conditions holds. Keys win over a fixed start when the level has
    // both flags set.
    ui->startRandom->setChecked(!level->startKeys && !fixedStart);
    ui->startFixed->setChecked(!level->startKeys && fixedStart);
    ui->startKeys->setChecked(level->startKeys);
    ui->selectControllers->load(level->controllers);
    ui->selectKeys->setKeys(level->keys);
    // Runs after the direction boxes are filled, because it overwrites them for every style but
    // the arpeggio.
    enableDirections(level->chordStyle);
    enableKeys();
}

void TVChoRecLevelEditor::storeLevel()
{
    TVChoRecLevel *level = chordLevel();
    if (!level)
        return;
    level->chordStyle = m_playStyle->checkedId();
    level->chords.chordUp = ui->arpeggioBox->isChecked(TDirectionClass::dirUp);
    level->chords.chordDown = ui->arpeggioBox->isChecked(TDirectionClass::dirDown);
    level->useVoiced = ui->useVoiced->isChecked();
    ui->selectChords->storeChords(level->chords);
    level->startNoteRange.fixedStart = ui->startFixed->isChecked();
    level->startKeys = ui->startKeys->isChecked();
    ui->selectControllers->store(level->controllers);
    ui->selectKeys->keys(level->keys);
}

void TVChoRecLevelEditor::playStyle_clicked(int id)
{
    enableDirections(id);
}

void TVChoRecLevelEditor::startGroup_clicked()
{
    TVChoRecLevel *level = chordLevel();
    if (!level)
        return;
    // Whether a fixed note was chosen before: cancelling the dialog keeps it.
    const bool wasFixed = level->startNoteRange.fixedStart && !level->startKeys;
    // Replaces fixedStart with the state of the clicked button, which is why wasFixed is read
    // first. It also brings the chords and the play style up to date for the range check.
    storeLevel();
    enableKeys();
    if (!level->startNoteRange.fixedStart)
        return;
    // The width check needs the span of the chords just stored.
    level->updateRangeSpan();
    if (!level->startNoteRange.checkRangeWidth().isEmpty()) {
        IMessageRoutines::showWarning(
            window(), tr("Chord selection"),
            tr("You can't select a fixed starting note or change your fixed starting note, as "
               "the options you've chosen will result in a range that is too large.\n\nYou will "
               "need to change some of your chords, or select a different combination of "
               "Ascending and Descending."));
        ui->startRandom->setChecked(true);
        return;
    }
    // Gives the dialog the state from before the click: false when coming from a random start,
    // true when a fixed start is clicked again.
    level->startNoteRange.fixedStart = wasFixed;
    const bool chosen = TfrmInputStartNote::execute(level->startNoteRange, this);
    level->startNoteRange.fixedStart = chosen;
    if (!chosen)
        ui->startRandom->setChecked(true);
}

TVChoRecLevel *TVChoRecLevelEditor::chordLevel() const
{
    return qobject_cast<TVChoRecLevel *>(level());
}

void TVChoRecLevelEditor::enableDirections(int style)
{
    const bool arpeggio = style == TVChoRecLevel::Arpeggio;
    ui->arpeggioBox->setEnabled(arpeggio);
    if (arpeggio)
        return;
    // storeLevel reads these boxes even while they are disabled, so they must show upward only.
    // Going back to the arpeggio starts from this setting, not from the earlier choice.
    ui->arpeggioBox->setChecked(TDirectionClass::dirUp, true);
    ui->arpeggioBox->setChecked(TDirectionClass::dirDown, false);
}

void TVChoRecLevelEditor::enableKeys()
{
    const bool keys = ui->startKeys->isChecked();
    ui->selectKeys->setEnabled(keys);
    ui->selectChords->setContextsEnabled(keys);
}
