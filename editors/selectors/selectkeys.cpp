/*
 * Edits a level's keys one tonality page at a time. m_keys holds the whole list, while the key
 * signature box shows the page named by m_tonality. Before the page changes, or the list is given
 * out, the checks of the box are written back into m_keys. A value of tonNone in m_tonality means
 * that there is no page to write back.
 */
#include "editors/selectors/selectkeys.h"

#include "editors/selectors/selectkeysigs.h"
#include "editors/selectors/selecttonalities.h"

#include "ui_selectkeys.h"

#include <algorithm>

TSelectKeys::TSelectKeys(QWidget *parent) : QWidget(parent), ui(new Ui::select_keys)
{
    ui->setupUi(this);
    setKeys({});
}

TSelectKeys::~TSelectKeys() = default;

bool TSelectKeys::displayShowKeySig() const
{
    return ui->key_sigs->displayShowKeySig();
}

void TSelectKeys::setDisplayShowKeySig(bool display)
{
    ui->key_sigs->setDisplayShowKeySig(display);
}

bool TSelectKeys::showKeySig() const
{
    return ui->key_sigs->showKeySig();
}

void TSelectKeys::setShowKeySig(bool show)
{
    ui->key_sigs->setShowKeySig(show);
}

void TSelectKeys::setKeys(const QList<TKey> &keys)
{
    // The page on screen belongs to the list replaced.
    m_tonality = TTonalityClass::tonNone;
    // With m_tonality at tonNone the slot that runs below skips its write-back. Otherwise the
    // checks left from the old list would replace that tonality's keys in the new one.
    m_keys = keys;
    const auto uses = [&keys](std::initializer_list<TTonalityClass::Type> tonalities) {
        return std::any_of(keys.cbegin(), keys.cend(), [&tonalities](const TKey &key) {
            return std::find(tonalities.begin(), tonalities.end(), key.keyTonality)
                != tonalities.end();
        });
    };
    ui->tonalities->setTonalityChecked(TTonalityClass::tonMajor, uses({TTonalityClass::tonMajor}));
    // Either kind of minor key checks the one Minor line.
    ui->tonalities->setTonalityChecked(
        TTonalityClass::tonHarmonicMinor,
        uses({TTonalityClass::tonHarmonicMinor, TTonalityClass::tonMelodicMinor}));
    // Selecting Major when it is already current would be no change, so the page is then refreshed
    // by a direct call.
    if (ui->tonalities->currentTonality() == TTonalityClass::tonMajor)
        on_tonalities_currentTonalityChanged();
    else
        ui->tonalities->selectTonality(TTonalityClass::tonMajor);
}

void TSelectKeys::keys(QList<TKey> &out)
{
    if (m_tonality != TTonalityClass::tonNone)
        ui->key_sigs->storeKeys(m_keys, m_tonality);
    out = m_keys;
}

TSelectTonalities *TSelectKeys::tonalities() const
{
    return ui->tonalities;
}

TSelectKeySigs *TSelectKeys::keySigs() const
{
    return ui->key_sigs;
}

void TSelectKeys::on_tonalities_currentTonalityChanged()
{
    // Must come before m_tonality is replaced, as the checks in the box still belong to the
    // tonality being left.
    if (m_tonality != TTonalityClass::tonNone)
        ui->key_sigs->storeKeys(m_keys, m_tonality);
    m_tonality = ui->tonalities->currentTonality();
    QList<TTonalityClass::Type> shown;
    if (m_tonality != TTonalityClass::tonNone)
        shown << m_tonality;
    // The minor page shows the melodic minor keys too.
    if (m_tonality == TTonalityClass::tonHarmonicMinor)
        shown << TTonalityClass::tonMelodicMinor;
    ui->key_sigs->setKeys(m_keys, shown);
    const bool enabled = ui->tonalities->isTonalityChecked(m_tonality);
    ui->key_sigs->setEnabled(enabled);
    emit tonalityChanged(m_tonality, enabled);
}

void TSelectKeys::on_tonalities_tonalityChecked()
{
    const bool enabled = ui->tonalities->isTonalityChecked(m_tonality);
    // Unchecking the tonality clears its page at once, so checking it again starts from an empty
    // page. While the box is disabled, a write-back removes the tonality's keys and adds none.
    if (!enabled)
        ui->key_sigs->uncheckAll();
    ui->key_sigs->setEnabled(enabled);
    emit tonalityChanged(m_tonality, enabled);
}
