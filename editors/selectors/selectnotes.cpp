/*
 * Ties twelve check boxes to twelve flags by position. The constructor fills m_boxes once from the
 * form, and loading, storing, lookup and the two buttons go through that array.
 */
#include "editors/selectors/selectnotes.h"

#include "ui_selectnotes.h"

TSelectNotes::TSelectNotes(QWidget *parent) : QGroupBox(parent), ui(new Ui::notes_widget)
{
    ui->setupUi(this);
    // This order is the mapping to pitch classes: checkBox5 sits at index 4, which is E counted
    // from C.
    m_boxes = {ui->checkBox1, ui->checkBox2, ui->checkBox3,  ui->checkBox4,
               ui->checkBox5, ui->checkBox6, ui->checkBox7,  ui->checkBox8,
               ui->checkBox9, ui->checkBox10, ui->checkBox11, ui->checkBox12};
}

TSelectNotes::~TSelectNotes() = default;

void TSelectNotes::load(const bool notes[noteCount])
{
    for (int i = 0; i < noteCount; ++i)
        m_boxes[size_t(i)]->setChecked(notes[i]);
}

void TSelectNotes::store(bool notes[noteCount]) const
{
    for (int i = 0; i < noteCount; ++i)
        notes[i] = m_boxes[size_t(i)]->isChecked();
}

// Gives null for a pitch class outside 0 to 11.
QCheckBox *TSelectNotes::noteBox(int pitchClass) const
{
    return pitchClass >= 0 && pitchClass < noteCount ? m_boxes[size_t(pitchClass)] : nullptr;
}

void TSelectNotes::setEnabledBoxes(bool checked)
{
    for (QCheckBox *box : m_boxes) {
        // A disabled box keeps its tick, whichever button is pressed.
        if (box->isEnabled())
            box->setChecked(checked);
    }
}

void TSelectNotes::on_btnNotesSelect_clicked()
{
    setEnabledBoxes(true);
}

void TSelectNotes::on_btnNotesClear_clicked()
{
    setEnabledBoxes(false);
}
