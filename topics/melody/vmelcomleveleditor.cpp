/*
 * Moves a melody-comparison level between its settings object and the teacher's page. The level
 * held by the base class is cast to this topic's type; loadLevel copies its fields into the
 * widgets and storeLevel copies them back, while clefs, key signatures, melody and rhythm go
 * through their own sub-editors. The interval list is filled in code, and its item order is what
 * turns an index into semitones, so loading and storing both rest on that order.
 */
#include "topics/melody/vmelcomleveleditor.h"

#include "topics/melody/vmelcomlevel.h"

#include "ui_vmelcomleveleditor.h"

#include <QCoreApplication>

namespace {

// The largest interval change by semitones, the index of its item.
const char *const melComIntervalNames[] = {
    QT_TRANSLATE_NOOP("TVMelComEditForm", "Unison"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "minor 2nd"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "Major 2nd"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "minor 3rd"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "Major 3rd"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "Perfect 4th"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "tritone"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "Perfect 5th"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "minor 6th"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "Major 6th"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "minor 7th"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "Major 7th"),
    QT_TRANSLATE_NOOP("TVMelComEditForm", "Octave"),
};

} // namespace

// setupUi creates the widgets, so it comes before the boxes are collected. Their order has to
// follow TVMelComLevel::QuestionType, because loading and storing pair box i with
// questionTypes[i].
TVMelComLevelEditor::TVMelComLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVMelComEditForm)
{
    ui->setupUi(this);
    questionTypeBoxes = {ui->qtypeHighlight, ui->qtypeSameOrDiff, ui->qtypeNotate};
    retranslate();
}

// Defined here because deleting the form needs the complete Ui class, which the header only
// forward-declares.
TVMelComLevelEditor::~TVMelComLevelEditor() = default;

TVMelComLevel *TVMelComLevelEditor::comparisonLevel() const
{
    return qobject_cast<TVMelComLevel *>(level());
}

void TVMelComLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    // Clearing the list loses the selection, so the index is kept and set again once the
    // translated names are in.
    const int current = ui->maxInterval->currentIndex();
    ui->maxInterval->clear();
    for (const char *name : melComIntervalNames)
        ui->maxInterval->addItem(QCoreApplication::translate("TVMelComEditForm", name));
    if (current >= 0)
        ui->maxInterval->setCurrentIndex(current);
}

void TVMelComLevelEditor::loadLevel()
{
    TVMelComLevel *edited = comparisonLevel();
    if (!edited)
        return;
    for (int i = 0; i < TVMelComLevel::QuestionTypeCount; ++i)
        questionTypeBoxes.at(size_t(i))->setChecked(edited->questionTypes[i]);
    ui->cbDisplayNumberAlterations->setChecked(edited->displayNumberAlterations);
    ui->numAlterations->setValue(edited->numAlterations);
    // The item index is the number of semitones: 7 selects Perfect 5th and 12 selects Octave.
    ui->maxInterval->setCurrentIndex(edited->maxInterval);
    const TLevelMelodyRhythm &part = edited->melodyRhythm;
    ui->selectClefs->load(part.clefs);
    ui->selectKeySigs->load(part.keySignatures);
    ui->levelEditorMelody->load(part.melody);
    ui->levelEditorMelodyRhythm->load(part);
}

void TVMelComLevelEditor::storeLevel()
{
    TVMelComLevel *edited = comparisonLevel();
    if (!edited)
        return;
    for (int i = 0; i < TVMelComLevel::QuestionTypeCount; ++i)
        edited->questionTypes[i] = questionTypeBoxes.at(size_t(i))->isChecked();
    edited->displayNumberAlterations = ui->cbDisplayNumberAlterations->isChecked();
    edited->numAlterations = ui->numAlterations->value();
    edited->maxInterval = ui->maxInterval->currentIndex();
    TLevelMelodyRhythm &part = edited->melodyRhythm;
    ui->selectClefs->store(part.clefs);
    ui->selectKeySigs->store(part.keySignatures);
    ui->levelEditorMelody->store(part.melody);
    ui->levelEditorMelodyRhythm->store(part);
}
