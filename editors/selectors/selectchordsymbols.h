#ifndef EDITORS_SELECTORS_SELECTCHORDSYMBOLS_H
#define EDITORS_SELECTORS_SELECTCHORDSYMBOLS_H

#include <QGroupBox>

#include <memory>

class TLevelHarmony;

namespace Ui {
class select_chord_symbols;
}

// The box in which a harmony level chooses how its chords are named: the
// case of the Roman numerals (mixed by tonality, all capitals, or capitals
// in major and small capitals in minor) and figured bass or letters for the
// inversions.
class TSelectChordSymbols : public QGroupBox
{
    Q_OBJECT

public:
    explicit TSelectChordSymbols(QWidget *parent = nullptr);
    ~TSelectChordSymbols() override;

    // A numeral style outside the three leaves the choice shown before.
    void load(const TLevelHarmony &level);
    // Without a checked choice: mixed case, letters.
    void store(TLevelHarmony &level) const;

private:
    std::unique_ptr<Ui::select_chord_symbols> ui;
};

#endif // EDITORS_SELECTORS_SELECTCHORDSYMBOLS_H
