/*
 * Carries a level's settings between the level object and the widgets of the teacher's form.
 * loadLevel fills the widgets and then applies two rules that tie controls together; the slots
 * apply the same rules while the teacher edits, and storeLevel reads the widgets back without
 * checking them. List positions are the stored values, so the order of the texts must match the
 * level's question types and interval indices.
 */
#include "topics/pitch/vpitcomleveleditor.h"

#include "topics/pitch/vpitcomlevel.h"

#include "ui_vpitcomleveleditor.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The editor's lists, translated in the form's context; an item's index is
// its stored value.
QStringList pitComQuestionTypes()
{
    // The macro only marks the texts for translation. The lookup happens in the loop below on
    // every call, so a list built after a language change is in the new language.
    const char *const texts[] = {
        QT_TRANSLATE_NOOP("TVPitComEditForm", "2 notes only"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "First and last note in a 2 bar melody"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "First and last note in a 4 bar melody"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "First and last note in a 8 bar melody")};
    QStringList items;
    for (const char *text : texts)
        items << QCoreApplication::translate("TVPitComEditForm", text);
    return items;
}

QStringList pitComIntervals()
{
    // The position is the number of semitones up to the octave: "Perfect 5th" is item 7. The last
    // item, 13, is the level's compoundOctaveIndex, which intervalStep turns into 24 semitones.
    const char *const texts[] = {
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Unison"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Minor 2nd"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Major 2nd"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Minor 3rd"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Major 3rd"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Perfect 4th"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Tritone"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Perfect 5th"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Minor 6th"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Major 6th"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Minor 7th"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Major 7th"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Perfect Octave"),
        QT_TRANSLATE_NOOP("TVPitComEditForm", "Compound Octave")};
    QStringList items;
    for (const char *text : texts)
        items << QCoreApplication::translate("TVPitComEditForm", text);
    return items;
}

void refill(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->insertItems(0, items);
}

} // namespace

TVPitComLevelEditor::TVPitComLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVPitComEditForm)
{
    // Creates the widgets that retranslate fills, so it must run first. It also connects the slots
    // by their names: renaming a widget or an on_ slot alone breaks the connection without a
    // compile error.
    ui->setupUi(this);
    retranslate();
}

// Defined here because the unique pointer needs the complete form class to delete it, and the
// header only declares that class.
TVPitComLevelEditor::~TVPitComLevelEditor() = default;

void TVPitComLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    // Refilled lists start again at their first items.
    refill(ui->questionType, pitComQuestionTypes());
    refill(ui->minIntervalList, pitComIntervals());
    refill(ui->maxIntervalList, pitComIntervals());
}

void TVPitComLevelEditor::loadLevel()
{
    const TVPitComLevel *level = pitComLevel();
    // Without a level of this topic the widgets stay as they are.
    if (!level)
        return;
    ui->questionType->setCurrentIndex(level->melodyBars);
    ui->secondHigher->setChecked(level->allowHigher);
    ui->secondLower->setChecked(level->allowLower);
    ui->secondSame->setChecked(level->allowSame);
    ui->instrumentSame->setChecked(level->sameInstrument);
    ui->instrumentDiff->setChecked(level->differentInstrument);
    ui->selectNotes->load(level->allowedNotes.pitchClasses.data());
    ui->minIntervalList->setCurrentIndex(level->minInterval);
    ui->maxIntervalList->setCurrentIndex(level->maxInterval);
    // Called directly as well as from the slot, because no signal comes when the index does not
    // change, and because the instrument boxes have been loaded since. A melody level stored with
    // a different instrument is shown with the same instrument only.
    applyQuestionTypeRule(ui->questionType->currentIndex());
    // The slot reacts to clicks, which setChecked does not produce, so loading has to apply this
    // rule itself.
    applySameNoteRule();
}

void TVPitComLevelEditor::storeLevel()
{
    TVPitComLevel *level = pitComLevel();
    if (!level)
        return;
    // Disabled widgets are read like the others, so the values forced by the two rules reach the
    // level.
    level->melodyBars = ui->questionType->currentIndex();
    level->allowHigher = ui->secondHigher->isChecked();
    level->allowLower = ui->secondLower->isChecked();
    level->allowSame = ui->secondSame->isChecked();
    level->sameInstrument = ui->instrumentSame->isChecked();
    level->differentInstrument = ui->instrumentDiff->isChecked();
    ui->selectNotes->store(level->allowedNotes.pitchClasses.data());
    level->minInterval = ui->minIntervalList->currentIndex();
    level->maxInterval = ui->maxIntervalList->currentIndex();
}

void TVPitComLevelEditor::on_questionType_currentIndexChanged(int index)
{
    applyQuestionTypeRule(index);
}

void TVPitComLevelEditor::on_secondSame_clicked()
{
    applySameNoteRule();
}

TVPitComLevel *TVPitComLevelEditor::pitComLevel() const
{
    return qobject_cast<TVPitComLevel *>(level());
}

void TVPitComLevelEditor::applyQuestionTypeRule(int index)
{
    // Melodies are always played on one instrument.
    const bool twoNotes = index == TVPitComLevel::TwoNotes;
    // Going back to two notes enables the group again but does not bring back the instrument
    // choice made before.
    ui->InstrumentGroup->setEnabled(twoNotes);
    if (!twoNotes) {
        ui->instrumentSame->setChecked(true);
        ui->instrumentDiff->setChecked(false);
    }
}

void TVPitComLevelEditor::applySameNoteRule()
{
    // A same second note needs a unison lower limit.
    const bool same = ui->secondSame->isChecked();
    // When "Same" is unticked the list opens again and stays at unison until the teacher changes
    // it.
    ui->minIntervalList->setEnabled(!same);
    if (same)
        ui->minIntervalList->setCurrentIndex(0);
}
