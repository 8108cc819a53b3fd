/*
 * Carries a melody-rhythm part into the widgets and back without an intermediate copy, and keeps
 * the options that depend on a difficulty in step with it. Loading fills the controls while
 * m_updating mutes the slots, then calls the two level-changed methods itself, so that limits and
 * descriptions are worked out from the finished state. When the user picks a difficulty, the combo
 * boxes' signals lead to the same two methods.
 */
#include "editors/panels/leveleditormelodyrhythm.h"

#include "data/settings/programsettings.h"
#include "theory/generators/melody/melody.h"

#include "ui_leveleditormelodyrhythm.h"

namespace {

// The rhythm-name setting that asks for American names.
constexpr int americanRhythmNames = 1;

// Difficulty indexes from which rests and 3/4, and quaver triplets, may be
// chosen.
constexpr int firstIndexWithRests = 1;
// These are combo box indexes, one less than the stored level: index 1 is level 2 and index 2 is
// level 3.
constexpr int firstIndexWithTriplets = 2;

// Each count sizes a text table below and bounds the lookup into it, so it must change together
// with the table.
constexpr int simpleLevels = 5;
constexpr int compoundLevels = 3;

// Each text in British and in American rhythm names.
struct RhythmText
{
    // Holds untranslated source text, which serves as the lookup key; rhythmText translates it
    // when it is shown.
    const char *british;
    const char *american;
};

// QT_TRANSLATE_NOOP only marks a string for extraction. Its context must equal the one given to
// translate in rhythmText, or the translation isn't found.
const RhythmText provisoText = {
    QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                      "Please note that semi-breves and minims will always be used in the final "
                      "bar to provide a proper ending."),
    QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                      "Please note that whole notes and half notes will always be used in the "
                      "final bar to provide a proper ending.")};

// Indexed by the simple difficulty combo's row, so the order must match that list: the first entry
// describes level 1.
const RhythmText simpleTexts[simpleLevels] = {
    {QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Semi-breves and minims."),
     QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Whole notes and half notes.")},
    {QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Minims, crotchets and dotted minims."),
     QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Half notes, quarter notes and dotted half notes.")},
    {QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Minims, crotchets, dotted crotchets and quavers."),
     QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Half notes, quarter notes, dotted quarter notes and eighth notes.")},
    {QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Minims, dotted minims, crotchets, dotted crotchets, quavers and "
                       "semiquavers."),
     QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Half notes, dotted half notes, quarter notes, dotted quarter notes, "
                       "eighth notes and sixteenth notes.")},
    {QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Minims, dotted minims, crotchets, dotted crotchets, quavers, dotted "
                       "quavers and semiquavers."),
     QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Half notes, dotted half notes, quarter notes, dotted quarter notes, "
                       "eighth notes, dotted eighth notes and sixteenth notes.")},
};

// Indexed in the same way by the compound difficulty combo's row.
const RhythmText compoundTexts[compoundLevels] = {
    {QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm", "Dotted minims and dotted crotchets."),
     QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Dotted half notes and dotted quarter notes.")},
    {QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Dotted minims, crotchets, dotted crotchets and quavers."),
     QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Dotted half notes, quarter notes, dotted quarter notes and eighth "
                       "notes.")},
    {QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Dotted minims, crotchets, dotted crotchets, quavers, dotted quavers and "
                       "semiquavers."),
     QT_TRANSLATE_NOOP("TLevelEditorMelodyRhythm",
                       "Dotted half notes, quarter notes, dotted quarter notes, eighth notes, "
                       "dotted eighth notes and sixteenth notes.")},
};

// The text in the rhythm names the program settings ask for now.
QString rhythmText(const RhythmText &text)
{
    // Read on each call, so a changed setting shows the next time a text is set.
    const bool american = TProgramSettings::instance()->LANG_RHYTHM == americanRhythmNames;
    return QCoreApplication::translate("TLevelEditorMelodyRhythm",
                                       american ? text.american : text.british);
}

// The difficulty index of a stored level, the first for none.
int levelIndex(int level)
{
    // Stored levels count from 1: level 3 gives index 2, level 1 gives 0, and 0 or a negative
    // level also gives 0. Since store writes the index plus one, a level of 0 comes back as 1.
    return level > 0 ? level - 1 : 0;
}

// Enables the box and unchecks it when disabled.
void allow(QCheckBox *box, bool allowed)
{
    box->setEnabled(allowed);
    // Enabling leaves the check alone, so a box cleared by a low difficulty stays unchecked when
    // the difficulty is raised again.
    if (!allowed)
        box->setChecked(false);
}

} // namespace

TLevelEditorMelodyRhythm::TLevelEditorMelodyRhythm(QWidget *parent)
    : QWidget(parent), ui(new Ui::melodyRhythmOptions)
{
    const TBusyGuard updating(&m_updating);
    ui->setupUi(this);
    // Position i is read and written as timeSigs[i], so a different order here would assign stored
    // flags to the wrong metres.
    m_timeSigs = {ui->time_2_4, ui->time_3_4, ui->time_4_4,
                  ui->time_6_8, ui->time_9_8, ui->time_12_8};
    ui->number_bar->clear();
    // The bar count is attached as the item's value, which lets load select by count instead of by
    // row.
    for (int bars : TMel_Melody::barCountChoices())
        ui->number_bar->addItem(QString::number(bars), bars);
    // QOverload picks the int version of the signal; the slot takes no argument and reads the
    // index from the combo itself.
    connect(ui->simp_rhythm_level, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TLevelEditorMelodyRhythm::simpleRhythmLevelChanged);
    connect(ui->comp_rhythm_level, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TLevelEditorMelodyRhythm::compoundRhythmLevelChanged);
    // Worded once, at construction, whereas the descriptions are worded again on each load and
    // change of difficulty.
    ui->simp_rhythm_proviso->setText(rhythmText(provisoText));
}

TLevelEditorMelodyRhythm::~TLevelEditorMelodyRhythm() = default;

void TLevelEditorMelodyRhythm::load(const TLevelMelodyRhythm &level)
{
    {
        const TBusyGuard updating(&m_updating);
        ui->number_bar->selectValue(level.numberOfBars);
        for (int i = 0; i < TLevelMelodyRhythm::timeSigCount; ++i)
            m_timeSigs[i]->setChecked(level.timeSigs[i]);
        ui->simp_rhythm_rest->setChecked(level.simpleRests);
        ui->simp_rhythm_quaver_triplet->setChecked(level.simpleQuaverTriplets);
        ui->simp_tempo->setValue(level.simpleTempo);
        ui->simp_rhythm_level->setCurrentIndex(levelIndex(level.simpleRhythmLevel));
        ui->comp_rhythm_rest->setChecked(level.compoundRests);
        ui->comp_tempo->setValue(level.compoundTempo);
        ui->comp_rhythm_level->setCurrentIndex(levelIndex(level.compoundRhythmLevel));
    }
    // Called directly because the slots were muted above and a combo set to the index it already
    // has emits nothing. Stored options that the difficulty excludes are dropped here: level 1
    // with simpleRests set ends with the rest box disabled and unchecked, and store then writes
    // false.
    simpleRhythmLevelChanged();
    compoundRhythmLevelChanged();
}

void TLevelEditorMelodyRhythm::store(TLevelMelodyRhythm &level) const
{
    if (m_updating.isSet())
        return;
    level.numberOfBars = ui->number_bar->currentValue(level.numberOfBars);
    for (int i = 0; i < TLevelMelodyRhythm::timeSigCount; ++i)
        level.timeSigs[i] = m_timeSigs[i]->isChecked();
    level.simpleRests = ui->simp_rhythm_rest->isChecked();
    level.simpleQuaverTriplets = ui->simp_rhythm_quaver_triplet->isChecked();
    level.simpleTempo = ui->simp_tempo->value();
    // The inverse of levelIndex; with nothing selected the index is -1 and the stored level 0,
    // which loads as the first difficulty.
    level.simpleRhythmLevel = ui->simp_rhythm_level->currentIndex() + 1;
    level.compoundRests = ui->comp_rhythm_rest->isChecked();
    level.compoundTempo = ui->comp_tempo->value();
    level.compoundRhythmLevel = ui->comp_rhythm_level->currentIndex() + 1;
}

void TLevelEditorMelodyRhythm::simpleRhythmLevelChanged()
{
    if (m_updating.isSet())
        return;
    const int index = ui->simp_rhythm_level->currentIndex();
    // At index 0 all three boxes are cleared and disabled; index 1 frees rests and 3/4 but still
    // clears triplets; from index 2 all three are free.
    allow(ui->simp_rhythm_rest, index >= firstIndexWithRests);
    allow(ui->time_3_4, index >= firstIndexWithRests);
    allow(ui->simp_rhythm_quaver_triplet, index >= firstIndexWithTriplets);
    // Index -1, for no selection, or a row beyond the table leaves the previous description in
    // place.
    if (index >= 0 && index < simpleLevels)
        ui->simp_rhythm_description->setText(rhythmText(simpleTexts[index]));
}

void TLevelEditorMelodyRhythm::compoundRhythmLevelChanged()
{
    if (m_updating.isSet())
        return;
    const int index = ui->comp_rhythm_level->currentIndex();
    // Rests are the only compound option tied to the difficulty; the compound time signatures stay
    // as they are.
    allow(ui->comp_rhythm_rest, index >= firstIndexWithRests);
    if (index >= 0 && index < compoundLevels)
        ui->comp_rhythm_description->setText(rhythmText(compoundTexts[index]));
}
