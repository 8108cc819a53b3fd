/*
 * Moves a cadence level's settings between the level object and the form's widgets, and keeps
 * dependent widgets in step while the teacher clicks. The two check lists are filled only while
 * their kind of identification is on, with one row per cadence in index order, so a row number is
 * also a cadence index. Refilling a list drops its checks, hence loading sets the switches and
 * terminology first, then fills the lists, then checks the stored values.
 */
#include "topics/cadence/vcadleveleditor.h"

#include "topics/cadence/vcadlevel.h"

#include "ui_vcadleveleditor.h"

namespace {

// Makes the list tall enough for that many rows, so that none of a
// vocabulary hides behind a scroll bar whichever the editor shows.
void cadReserveRows(TCheckBoxList *list, int rows)
{
    // A temporary row gives sizeHintForRow something to measure. With rows 20 pixels high and a
    // frame of 1, eight rows need 20 * 8 + 2 * 1 = 162 pixels.
    list->addItem(QStringLiteral("V - I"), 0, false, true);
    list->setMinimumHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth());
    list->clear();
}

} // namespace

TVCadLevelEditor::TVCadLevelEditor(QWidget *parent)
    : TLevelEditor(parent), ui(new Ui::TVCadEditForm)
{
    ui->setupUi(this);
    // The perfect-authentic terminology has the most names, five against four, so its count leaves
    // room for the others too.
    cadReserveRows(ui->cadenceNameList,
                   TVCadLevel::cadenceCount(true, TVCadLevel::TermUSPerfectAuthentic));
    cadReserveRows(ui->cadenceNumList, TVCadLevel::chordNumberCount);
    for (QRadioButton *button : {ui->term_uk, ui->term_us_perf_auth, ui->term_us_auth})
        connect(button, &QRadioButton::clicked, this, &TVCadLevelEditor::on_identifyNames_clicked);
}

TVCadLevelEditor::~TVCadLevelEditor() = default;

TVCadLevel *TVCadLevelEditor::cadLevel() const
{
    return qobject_cast<TVCadLevel *>(level());
}

void TVCadLevelEditor::retranslate()
{
    ui->retranslateUi(this);
    // The rows in the new language, their checks kept.
    QStringList names;
    TVCadLevel::cadenceTexts(names, true, checkedTerminology());
    // The list is empty while names are switched off, so the loop is bounded by its row count as
    // well. The chord numbers need no such pass, being the same in every language.
    for (int row = 0; row < ui->cadenceNameList->count() && row < names.count(); ++row)
        ui->cadenceNameList->item(row)->setText(names.at(row));
}

int TVCadLevelEditor::checkedTerminology() const
{
    if (ui->term_uk->isChecked())
        return TVCadLevel::TermUK;
    if (ui->term_us_perf_auth->isChecked())
        return TVCadLevel::TermUSPerfectAuthentic;
    return TVCadLevel::TermUSAuthentic;
}

// Clearing comes before the early return, so switching names off also empties the list.
void TVCadLevelEditor::on_identifyNames_clicked()
{
    const bool on = ui->identifyNames->isChecked();
    ui->terminologyBox->setEnabled(on);
    ui->cadenceNameList->setEnabled(on);
    ui->cadenceNameList->clear();
    if (!on)
        return;
    QStringList names;
    TVCadLevel::cadenceTexts(names, true, checkedTerminology());
    for (int index = 0; index < names.count(); ++index)
        ui->cadenceNameList->addItem(names.at(index), index, false, true);
}

void TVCadLevelEditor::on_identifyNumbers_clicked()
{
    const bool on = ui->identifyNumbers->isChecked();
    ui->cadenceNumList->setEnabled(on);
    ui->cadenceNumList->clear();
    if (!on)
        return;
    QStringList numbers;
    TVCadLevel::cadenceTexts(numbers, false, TVCadLevel::TermUK);
    for (int index = 0; index < numbers.count(); ++index)
        ui->cadenceNumList->addItem(numbers.at(index), index, false, true);
}

// Together with on_keyMinor_clicked this keeps the pair consistent from both sides. setChecked
// doesn't emit clicked, so the other slot isn't run in return.
void TVCadLevelEditor::on_cadenceNumList_itemToggled(int row, bool checked)
{
    // The cadence is only asked in minor keys.
    if (row == TVCadLevel::minorOnlyChordNumber && checked)
        ui->keyMinor->setChecked(true);
}

void TVCadLevelEditor::on_keyMinor_clicked()
{
    // The count test makes sure that row 7 exists; the list is empty while chord numbers are
    // switched off.
    if (!ui->keyMinor->isChecked() && ui->cadenceNumList->count() > TVCadLevel::minorOnlyChordNumber)
        ui->cadenceNumList->setRowChecked(TVCadLevel::minorOnlyChordNumber, false);
}

void TVCadLevelEditor::loadLevel()
{
    const TVCadLevel *level = cadLevel();
    if (!level)
        return;
    ui->keyMajor->setChecked(level->major);
    ui->keyMinor->setChecked(level->minor);
    ui->identifyNames->setChecked(level->cadenceNames);
    ui->identifyNumbers->setChecked(level->cadenceNums);
    ui->play_one->setChecked(level->playModes[TVCadLevel::PlayOne]);
    ui->play_one_melody->setChecked(level->playModes[TVCadLevel::PlayOneMelody]);
    ui->play_two_melody->setChecked(level->playModes[TVCadLevel::PlayTwoMelody]);
    // Auto-exclusive buttons uncheck only through another button.
    for (QRadioButton *button : {ui->term_uk, ui->term_us_perf_auth, ui->term_us_auth})
        button->setAutoExclusive(false);
    // A stored terminology outside 0 to 2 leaves all three buttons unchecked, and
    // checkedTerminology then reports 2, which is also how cadenceText reads such a value.
    ui->term_uk->setChecked(level->terminology == TVCadLevel::TermUK);
    ui->term_us_perf_auth->setChecked(level->terminology == TVCadLevel::TermUSPerfectAuthentic);
    ui->term_us_auth->setChecked(level->terminology == TVCadLevel::TermUSAuthentic);
    for (QRadioButton *button : {ui->term_uk, ui->term_us_perf_auth, ui->term_us_auth})
        button->setAutoExclusive(true);
    // Called by hand because setChecked emits no clicked signal. The terminology must already be
    // set, as it decides which names are filled in.
    on_identifyNames_clicked();
    on_identifyNumbers_clicked();
    if (level->cadenceNames)
        ui->cadenceNameList->checkValues(level->nameList);
    if (level->cadenceNums)
        ui->cadenceNumList->checkValues(level->numberList);
}

void TVCadLevelEditor::storeLevel()
{
    TVCadLevel *level = cadLevel();
    if (!level)
        return;
    level->major = ui->keyMajor->isChecked();
    level->minor = ui->keyMinor->isChecked();
    level->cadenceNames = ui->identifyNames->isChecked();
    level->cadenceNums = ui->identifyNumbers->isChecked();
    level->playModes[TVCadLevel::PlayOne] = ui->play_one->isChecked();
    level->playModes[TVCadLevel::PlayOneMelody] = ui->play_one_melody->isChecked();
    level->playModes[TVCadLevel::PlayTwoMelody] = ui->play_two_melody->isChecked();
    level->terminology = checkedTerminology();
    // A vocabulary that is switched off is stored as an empty list, so its earlier choices aren't
    // kept in the level.
    level->nameList = level->cadenceNames ? ui->cadenceNameList->checkedValues() : QList<int>();
    level->numberList = level->cadenceNums ? ui->cadenceNumList->checkedValues() : QList<int>();
}
