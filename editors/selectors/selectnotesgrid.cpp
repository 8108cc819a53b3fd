/*
 * Creates a check box for each note name and converts between the ticks and a list of note names.
 * A box's index in m_boxes is the number of its note name, five accidentals to a letter, and
 * loading, storing and lookup rely on that index.
 */
#include "editors/selectors/selectnotesgrid.h"

#include "notation/geometry/staffarithmetic.h"
#include "theory/musicconstants.h"

#include "ui_selectnotesgrid.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {

constexpr int accidentalCount = 5;
constexpr int naturalAccidental = 2;

} // namespace

TSelectNotesGrid::TSelectNotesGrid(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::notes_grid_widget)
{
    ui->setupUi(this);
    auto *grid = new QGridLayout(ui->noteBox);
    for (int note = 0; note < noteCount; ++note) {
        auto *box = new QCheckBox(noteNameDisplayText(TNoteName(note)), ui->noteBox);
        box->setAutoExclusive(false);
        // Each letter fills a row and each accidental a column: note 7 goes to row 1, column 2,
        // the natural.
        grid->addWidget(box, note / accidentalCount, note % accidentalCount);
        m_boxes[size_t(note)] = box;
    }
}

TSelectNotesGrid::~TSelectNotesGrid() = default;

void TSelectNotesGrid::load(const QList<TNoteName> &notes)
{
    // The loop below just ticks, so old ticks have to be cleared first. A note listed twice does
    // no harm.
    for (QCheckBox *box : m_boxes)
        box->setChecked(false);
    for (const TNoteName note : notes) {
        if (note < 0 || note >= noteCount)
            continue;
        // The integer division leaves the letter: numbers 5 to 9 belong to letter 1.
        const int letter = naturalNoteName(note) / accidentalCount;
        m_boxes[size_t(noteFromNums(letter, noteNameAccidental(note)))]->setChecked(true);
    }
}

void TSelectNotesGrid::store(QList<TNoteName> &notes) const
{
    notes.clear();
    // Notes come out in ascending order, whatever order they were loaded in: ticks on 7 and 2 give
    // 2, 7.
    for (int note = 0; note < noteCount; ++note) {
        if (m_boxes[size_t(note)]->isChecked())
            notes.append(TNoteName(note));
    }
}

QCheckBox *TSelectNotesGrid::noteBox(TNoteName note) const
{
    return note >= 0 && note < noteCount ? m_boxes[size_t(note)] : nullptr;
}

// Out-of-range arguments fall back to the first letter and to the natural: (-1, 5) is treated as
// (0, 2).
int TSelectNotesGrid::noteFromNums(int letter, int accidental)
{
    if (letter < 0 || letter >= Music::LettersPerOctave)
        letter = 0;
    if (accidental < 0 || accidental >= accidentalCount)
        accidental = naturalAccidental;
    return noteNameWithAccidental(letter * accidentalCount, accidental);
}

void TSelectNotesGrid::setEnabledBoxes(bool checked)
{
    for (QCheckBox *box : m_boxes) {
        if (box->isEnabled())
            box->setChecked(checked);
    }
}

void TSelectNotesGrid::on_btnNotesSelect_clicked()
{
    setEnabledBoxes(true);
}

void TSelectNotesGrid::on_btnNotesClear_clicked()
{
    setEnabledBoxes(false);
}
