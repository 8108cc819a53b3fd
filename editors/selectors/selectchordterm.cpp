/*
 * Shows three terminology flags and the inversion flag as check boxes and reads them back, with
 * the same array index for the same box in load and store.
 */
#include "editors/selectors/selectchordterm.h"

#include "ui_selectchordterm.h"

TSelectChordTerm::TSelectChordTerm(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::select_chord_term)
{
    ui->setupUi(this);
    // clicked comes from the user's clicks and not from setChecked, which is why load has to emit
    // romanChanged itself.
    connect(ui->termRoman, &QCheckBox::clicked, this, &TSelectChordTerm::romanChanged);
}

TSelectChordTerm::~TSelectChordTerm() = default;

void TSelectChordTerm::load(const bool terms[termCount], bool alternateInversionNames)
{
    ui->termAlpha->setChecked(terms[0]);
    ui->termNumber->setChecked(terms[1]);
    ui->termRoman->setChecked(terms[2]);
    ui->alternateInversionNames->setChecked(alternateInversionNames);
    // Sent last, so that a listener which calls store already sees all the new values.
    emit romanChanged(ui->termRoman->isChecked());
}

void TSelectChordTerm::store(bool terms[termCount], bool &alternateInversionNames) const
{
    terms[0] = ui->termAlpha->isChecked();
    terms[1] = ui->termNumber->isChecked();
    terms[2] = ui->termRoman->isChecked();
    alternateInversionNames = ui->alternateInversionNames->isChecked();
}
