/*
 * Translates between a page of buttons and key signatures in two forms: an array of flags, which
 * the level overloads fill from and copy to the level's own fields, and a list of keys handled by
 * tonality. setSelectSingle looks up the buttons of the chosen page and puts them in m_flats and
 * m_sharps, indexed by number of accidentals. The other methods reach the key signature buttons
 * through these arrays, so the constructor calls it before anything else can use them. Index 0 of
 * both arrays is one shared button.
 */
#include "editors/selectors/selectkeysigs.h"

#include "data/levels/levelkeysignatures.h"
#include "editors/selectors/selectorsizing.h"
#include "theory/keylist.h"

#include "ui_selectkeysigs.h"

TSelectKeySigs::TSelectKeySigs(QWidget *parent) : QGroupBox(parent), ui(new Ui::select_keysigs)
{
    ui->setupUi(this);
    setSelectSingle(false);
    // The clicked signal comes from a user's click and not from setChecked, which is why loading
    // and setShowKeySig stay silent.
    connect(ui->show_key_signature, &QAbstractButton::clicked, this,
            &TSelectKeySigs::showKeySigChanged);
}

TSelectKeySigs::~TSelectKeySigs() = default;

bool TSelectKeySigs::displayShowKeySig() const
{
    // isHidden tells whether the button itself was hidden; isVisible would also be false as long
    // as the window is not shown.
    return !ui->show_key_signature->isHidden();
}

void TSelectKeySigs::setDisplayShowKeySig(bool display)
{
    ui->show_key_signature->setVisible(display);
    ui->line_show->setVisible(display);
    adjustSizeUnlessFixed(this);
}

bool TSelectKeySigs::selectSingle() const
{
    return ui->stackedWidget->currentWidget() == ui->pageSingleSelect;
}

void TSelectKeySigs::setSelectSingle(bool single)
{
    // The shared button without accidentals is disconnected once.
    if (m_sharps[0])
        disconnect(m_sharps[0], &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
    // The arrays are still null on the constructor's call, hence the test. On later calls the old
    // connections have to go first: choosing the same page twice would otherwise emit
    // keySigSelected twice for each click.
    for (int n = 1; n <= maxAccidentals; ++n) {
        for (QAbstractButton *button : {m_flats[size_t(n)], m_sharps[size_t(n)]}) {
            if (button)
                disconnect(button, &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
        }
    }
    QWidget *page = single ? ui->pageSingleSelect : ui->pageMultiSelect;
    ui->stackedWidget->setCurrentWidget(page);
    // The object names in the form are part of this lookup: three flats are "rad_flat_3" on the
    // single page and "key_flat_3" on the other. All fifteen names must exist on each page,
    // because loading and storing use the pointers without a null test.
    const QString prefix = single ? QStringLiteral("rad_") : QStringLiteral("key_");
    m_flats[0] = m_sharps[0] = page->findChild<QAbstractButton *>(prefix + QLatin1String("nothing"));
    for (int n = 1; n <= maxAccidentals; ++n) {
        m_flats[size_t(n)] = page->findChild<QAbstractButton *>(prefix + QStringLiteral("flat_%1").arg(n));
        m_sharps[size_t(n)] = page->findChild<QAbstractButton *>(prefix + QStringLiteral("sharp_%1").arg(n));
    }
    connect(m_sharps[0], &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
    for (int n = 1; n <= maxAccidentals; ++n) {
        connect(m_flats[size_t(n)], &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
        connect(m_sharps[size_t(n)], &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
    }
    adjustSizeUnlessFixed(this);
}

bool TSelectKeySigs::showKeySig() const
{
    return ui->show_key_signature->isChecked();
}

void TSelectKeySigs::setShowKeySig(bool show)
{
    ui->show_key_signature->setChecked(show);
}

void TSelectKeySigs::load(const bool flags[flagCount])
{
    m_sharps[0]->setChecked(flags[sharpsFlag]);
    // The count is added to the start of its block: three sharps are flag 1 + 3 = 4 and three
    // flats flag 9 + 3 = 12.
    for (int n = 1; n <= maxAccidentals; ++n) {
        m_sharps[size_t(n)]->setChecked(flags[sharpsFlag + n]);
        m_flats[size_t(n)]->setChecked(flags[flatsFlag + n]);
    }
    ui->show_key_signature->setChecked(flags[showFlag]);
}

void TSelectKeySigs::store(bool flags[flagCount]) const
{
    flags[showFlag] = ui->show_key_signature->isChecked();
    flags[sharpsFlag] = flags[flatsFlag] = m_sharps[0]->isChecked();
    for (int n = 1; n <= maxAccidentals; ++n) {
        flags[sharpsFlag + n] = m_sharps[size_t(n)]->isChecked();
        flags[flatsFlag + n] = m_flats[size_t(n)]->isChecked();
    }
}

void TSelectKeySigs::load(const TLevelKeySignatures &keySignatures)
{
    bool flags[flagCount];
    flags[showFlag] = keySignatures.showKeySignature;
    // Starts at 0 to fill flags 1 and 9 as well, though the flag overload reads just flag 1 of the
    // two; for the button without accidentals, sharps[0] therefore decides.
    for (int n = 0; n <= maxAccidentals; ++n) {
        flags[sharpsFlag + n] = keySignatures.sharps[size_t(n)];
        flags[flatsFlag + n] = keySignatures.flats[size_t(n)];
    }
    load(flags);
}

void TSelectKeySigs::store(TLevelKeySignatures &keySignatures) const
{
    bool flags[flagCount];
    store(flags);
    keySignatures.showKeySignature = flags[showFlag];
    for (int n = 0; n <= maxAccidentals; ++n) {
        keySignatures.sharps[size_t(n)] = flags[sharpsFlag + n];
        keySignatures.flats[size_t(n)] = flags[flatsFlag + n];
    }
}

void TSelectKeySigs::uncheckAll()
{
    for (int n = 0; n <= maxAccidentals; ++n) {
        m_flats[size_t(n)]->setChecked(false);
        m_sharps[size_t(n)]->setChecked(false);
    }
}

void TSelectKeySigs::setKeys(const QList<TKey> &keys,
                             const QList<TTonalityClass::Type> &tonalities)
{
    uncheckAll();
    // Keys that share a signature, such as the harmonic and melodic minor on one tonic, meet on
    // the same button. A count outside 0 to 7 is skipped, since it would index past the arrays.
    for (const TKey &key : keys) {
        const int count = key.keySignature.accidentals;
        if (!tonalities.contains(key.keyTonality) || count < 0 || count > maxAccidentals)
            continue;
        (key.keySignature.sharps ? m_sharps : m_flats)[size_t(count)]->setChecked(true);
    }
}

void TSelectKeySigs::storeKeys(QList<TKey> &keys, TTonalityClass::Type tonality) const
{
    // The removal comes before the test for a disabled box, so that a disabled box leaves the list
    // without keys of this tonality.
    removeKeysOfTonality(keys, tonality);
    if (!isEnabled())
        return;
    // The button without accidentals is in both arrays, so it is stored once, as zero sharps, and
    // the loop starts at 1. With none, one flat and two sharps checked, the calls are made in the
    // order 0 sharps, 1 flat, 2 sharps.
    if (m_sharps[0]->isChecked())
        appendKey(keys, tonality, 0, true);
    for (int n = 1; n <= maxAccidentals; ++n) {
        if (m_flats[size_t(n)]->isChecked())
            appendKey(keys, tonality, n, false);
        if (m_sharps[size_t(n)]->isChecked())
            appendKey(keys, tonality, n, true);
    }
}

// Gives null for a count outside 0 to 7. The pointer belongs to the current page, so it has to be
// fetched again after setSelectSingle.
QAbstractButton *TSelectKeySigs::sharpButton(int accidentals) const
{
    return accidentals >= 0 && accidentals <= maxAccidentals ? m_sharps[size_t(accidentals)] : nullptr;
}

QAbstractButton *TSelectKeySigs::flatButton(int accidentals) const
{
    return accidentals >= 0 && accidentals <= maxAccidentals ? m_flats[size_t(accidentals)] : nullptr;
}

QAbstractButton *TSelectKeySigs::showButton() const
{
    return ui->show_key_signature;
}
