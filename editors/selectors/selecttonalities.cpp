/*
 * Wraps a check list of two items whose values are TTonalityClass types, minor standing as
 * tonHarmonicMinor. Checks and selection live in the list itself; the class adds the busy flag
 * that tells a user's toggle from one made by code.
 */
#include "editors/selectors/selecttonalities.h"

#include "ui_selecttonalities.h"

#include <QCoreApplication>

TSelectTonalities::TSelectTonalities(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::select_tonalities)
{
    // Raised before setupUi, which connects the on_tonalities_ slots by name, so a toggle
    // signalled while the items are added is not passed on.
    const TBusyGuard updating(&m_updating);
    ui->setupUi(this);
    ui->tonalities->addItem(QCoreApplication::translate("TTonalityItem", "Major"),
                            TTonalityClass::tonMajor, false, true);
    ui->tonalities->addItem(QCoreApplication::translate("TTonalityItem", "Minor"),
                            TTonalityClass::tonHarmonicMinor, false, true);
}

TSelectTonalities::~TSelectTonalities() = default;

TTonalityClass::Type TSelectTonalities::currentTonality() const
{
    return TTonalityClass::Type(ui->tonalities->currentValue(TTonalityClass::tonNone));
}

void TSelectTonalities::selectTonality(TTonalityClass::Type tonality)
{
    ui->tonalities->selectValue(tonality);
}

bool TSelectTonalities::isTonalityChecked(TTonalityClass::Type tonality) const
{
    return ui->tonalities->isValueChecked(tonality);
}

void TSelectTonalities::setTonalityChecked(TTonalityClass::Type tonality, bool checked)
{
    const TBusyGuard updating(&m_updating);
    ui->tonalities->setValueChecked(tonality, checked);
}

TCheckBoxList *TSelectTonalities::list() const
{
    return ui->tonalities;
}

void TSelectTonalities::on_tonalities_itemToggled()
{
    if (!m_updating.isSet())
        emit tonalityChecked();
}

void TSelectTonalities::on_tonalities_itemSelected()
{
    // Not held back by the busy flag, so a selection made through selectTonality is passed on
    // whenever the list signals it.
    emit currentTonalityChanged();
}
