/*
 * Copies the chord naming choices of a harmony level into the box's buttons and back; the buttons
 * alone hold the state between load and store.
 */
#include "editors/selectors/selectchordsymbols.h"

#include "data/levels/levelharmony.h"

#include "ui_selectchordsymbols.h"

namespace {

// The numeral styles of TLevelHarmony::csRoman.
enum RomanStyle { RomanMixed = 0, RomanCaps = 1, RomanMajorCaps = 2 };

} // namespace

TSelectChordSymbols::TSelectChordSymbols(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::select_chord_symbols)
{
    ui->setupUi(this);
}

TSelectChordSymbols::~TSelectChordSymbols() = default;

void TSelectChordSymbols::load(const TLevelHarmony &level)
{
    ui->cs_inversion_fb->setChecked(level.csFiguredBass);
    ui->cs_inversion_letters->setChecked(!level.csFiguredBass);
    // At most one comparison is true: a csRoman of 1 gives false, true, false.
    ui->cs_roman_mixed->setChecked(level.csRoman == RomanMixed);
    ui->cs_roman_caps->setChecked(level.csRoman == RomanCaps);
    ui->cs_roman_major_caps->setChecked(level.csRoman == RomanMajorCaps);
}

void TSelectChordSymbols::store(TLevelHarmony &level) const
{
    level.csFiguredBass = ui->cs_inversion_fb->isChecked();
    // Mixed needs no test of its own, since it is what remains when neither capitals button is
    // checked.
    if (ui->cs_roman_caps->isChecked())
        level.csRoman = RomanCaps;
    else if (ui->cs_roman_major_caps->isChecked())
        level.csRoman = RomanMajorCaps;
    else
        level.csRoman = RomanMixed;
}
