/*
 * Edits melody settings per tonality through one set of controls shared by the rows. m_copy holds
 * the entries, m_current names the row the controls stand for, and storeControls and showTonality
 * carry values between the two. A change of row therefore stores first and shows second, because
 * showing moves m_current. m_updating mutes storeControls and the list's slots while the controls
 * are being filled, so that half-filled controls don't overwrite an entry.
 */
#include "editors/panels/leveleditormelody.h"

#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melscadeg.h"
#include "theory/scadeg.h"
#include "theory/tonalitydata.h"

#include "ui_leveleditormelody.h"

namespace {

// The tonalities offered, in row order.
constexpr std::array<int, 2> offeredTonalities = {TTonalityClass::tonMajor,
                                                  TTonalityClass::tonHarmonicMinor};

// Styles of TScaDeg::degreeName.
constexpr int degreeNameStyle = 0;
constexpr int degreeDigitStyle = 2;

constexpr int firstDegree = 1;

} // namespace

TLevelEditorMelody::TLevelEditorMelody(QWidget *parent)
    : QWidget(parent), ui(new Ui::melodyOptions)
{
    const TBusyGuard updating(&m_updating);
    ui->setupUi(this);
    m_degrees = {ui->sca_deg_1, ui->sca_deg_2, ui->sca_deg_3, ui->sca_deg_4,
                 ui->sca_deg_5, ui->sca_deg_6, ui->sca_deg_7};
    for (int degree = firstDegree; degree <= int(m_degrees.size()); ++degree) {
        QCheckBox *box = m_degrees[degree - 1];
        box->setText(tr("%1 / %2").arg(TScaDeg::degreeName(degree, degreeDigitStyle),
                                       TScaDeg::degreeName(degree, degreeNameStyle)));
        // toggled, unlike clicked, also fires for setChecked, so the note sets follow the boxes
        // when showTonality sets them.
        connect(box, &QCheckBox::toggled, this, &TLevelEditorMelody::scaleDegree_toggled);
    }
    ui->tonalities->clear();
    for (int tonality : offeredTonalities) {
        // The row and its m_copy entry are added in the same step; later code uses the row number
        // as the index into m_copy.items.
        ui->tonalities->addItem(TTonalityData::tonalityItem(tonality).name, tonality, false, true);
        TLevelMelodyTonality item;
        item.tonality = tonality;
        m_copy.items.append(item);
    }
    ui->interval_max->clear();
    for (int index = 0; index < TMel_ScaDeg::MaxIntervalTextCount; ++index)
        ui->interval_max->addItem(TMel_ScaDeg::maxIntervalText(index));
    // Index 0 stands for MaxIntervalFirstSemitones, so an index is the semitone count minus that
    // constant.
    ui->interval_max->setCurrentIndex(TMel_ScaDeg::MaxIntervalDefaultSemitones
                                      - TMel_ScaDeg::MaxIntervalFirstSemitones);
    ui->intervalBox->setEnabled(false);
    ui->widgetRight->setEnabled(false);
}

TLevelEditorMelody::~TLevelEditorMelody() = default;

void TLevelEditorMelody::load(const TLevelMelody &level)
{
    // Without a current row storeControls returns at once, so the controls still showing the
    // previous level don't overwrite the entries loaded below.
    m_current = -1;
    int row = -1;
    {
        const TBusyGuard updating(&m_updating);
        ui->tonalities->uncheckAll();
        for (const TLevelMelodyTonality &item : level.items) {
            const int index = m_copy.indexOfTonality(item.tonality);
            if (index < 0)
                continue;
            // The entry of an offered tonality that the level lacks keeps what it held before; its
            // row is unchecked, so store leaves it out.
            m_copy.items[index] = item;
            ui->tonalities->setRowChecked(index, true);
        }
        row = ui->tonalities->selectFirstChecked();
    }
    storeControls();
    const TBusyGuard updating(&m_updating);
    showTonality(row);
}

void TLevelEditorMelody::store(TLevelMelody &level)
{
    if (m_updating.isSet())
        return;
    // Edits to the row on show exist only in the controls until this call.
    storeControls();
    level.items.clear();
    for (int row = 0; row < m_copy.items.size(); ++row) {
        if (ui->tonalities->isRowChecked(row))
            level.items.append(m_copy.items.at(row));
    }
}

void TLevelEditorMelody::on_tonalities_itemSelected(int row)
{
    if (m_updating.isSet())
        return;
    // Must come before showTonality, which moves m_current and refills the controls.
    storeControls();
    const TBusyGuard updating(&m_updating);
    showTonality(row);
}

void TLevelEditorMelody::on_tonalities_itemToggled(int /*row*/, bool checked)
{
    if (m_updating.isSet())
        return;
    ui->intervalBox->setEnabled(checked);
    ui->widgetRight->setEnabled(checked);
}

// The checked sets are passed on to the rebuilt list, so a set that still fits the degrees stays
// checked, while one that no longer fits drops out.
void TLevelEditorMelody::scaleDegree_toggled()
{
    // Also while a row is being shown: the groups follow every box.
    fillNoteSets(ui->noteSets->checkedValues());
}

void TLevelEditorMelody::showTonality(int row)
{
    m_current = row;
    if (row < 0 || row >= m_copy.items.size()) {
        m_current = -1;
        ui->intervalBox->setEnabled(false);
        ui->widgetRight->setEnabled(false);
        return;
    }
    const bool checked = ui->tonalities->isRowChecked(row);
    ui->intervalBox->setEnabled(checked);
    ui->widgetRight->setEnabled(checked);

    const TLevelMelodyTonality item = m_copy.items.at(row);
    const int steps = TTonalityData::numSteps(item.tonality);
    for (int degree = firstDegree; degree <= int(m_degrees.size()); ++degree) {
        m_degrees[degree - 1]->setEnabled(degree <= steps);
        // Cleared first, so that no degree of the previous row remains; each change also refills
        // the note sets through scaleDegree_toggled.
        m_degrees[degree - 1]->setChecked(false);
    }
    for (int degree : item.scaleDegrees) {
        if (degree < firstDegree || degree > int(m_degrees.size()))
            continue;
        QCheckBox *box = m_degrees[degree - 1];
        if (box->isEnabled())
            box->setChecked(true);
    }
    // Comes after the loops, which treat the first degree like the others; it ends up checked and
    // locked even if the stored list lacks it.
    ui->sca_deg_1->setEnabled(false);
    ui->sca_deg_1->setChecked(true);
    // Must follow the degree boxes: their toggles rebuild the list with the checks it had, and
    // only now are the final degrees known, so the stored sets can be checked.
    fillNoteSets(item.noteSets);
    // A stored maximum below the first choice would give a negative index, so the default is shown
    // instead, and the next storeControls writes it to the entry.
    ui->interval_max->setCurrentIndex(
        (item.intervalMax < TMel_ScaDeg::MaxIntervalFirstSemitones
             ? TMel_ScaDeg::MaxIntervalDefaultSemitones
             : item.intervalMax)
        - TMel_ScaDeg::MaxIntervalFirstSemitones);
}

void TLevelEditorMelody::fillNoteSets(const QList<int> &checkedNoteSets)
{
    ui->noteSets->clear();
    if (m_current < 0)
        return;
    TMel_NoteSetList sets(false);
    noteSetsWithinDegrees(melodyNoteSets(), sets, m_copy.items.at(m_current).tonality,
                          checkedDegrees());
    for (const TMel_NoteSet *set : sets)
        ui->noteSets->addItem(set->text.trimmed(), set->number, false, true);
    // Done once the rows exist; a number whose set was filtered out above has no row to check.
    ui->noteSets->checkValues(checkedNoteSets);
}

QList<int> TLevelEditorMelody::checkedDegrees() const
{
    QList<int> degrees;
    for (int degree = firstDegree; degree <= int(m_degrees.size()); ++degree) {
        // Degrees count from 1 and boxes from 0: checked boxes 0, 2 and 4 give degrees 1, 3 and 5.
        if (m_degrees[degree - 1]->isChecked())
            degrees.append(degree);
    }
    return degrees;
}

void TLevelEditorMelody::storeControls()
{
    if (m_updating.isSet() || m_current < 0)
        return;
    TLevelMelodyTonality &item = m_copy.items[m_current];
    item.scaleDegrees = checkedDegrees();
    item.noteSets = ui->noteSets->checkedValues();
    // The inverse of the index calculation in showTonality.
    item.intervalMax = ui->interval_max->currentIndex() + TMel_ScaDeg::MaxIntervalFirstSemitones;
}
