#ifndef EDITORS_SELECTORS_SELECTKEYSIGS_H
#define EDITORS_SELECTORS_SELECTKEYSIGS_H

#include "theory/key.h"

#include <QGroupBox>
#include <QList>

#include <array>
#include <memory>

class QAbstractButton;
class TLevelKeySignatures;

namespace Ui {
class select_keysigs;
}

// The box in which a teacher chooses the key signatures a level may use:
// none, one to seven flats, one to seven sharps, and whether the key
// signature is shown. Level editors exchange the seventeen flags of the
// level's key-signature columns with it; the key selector exchanges lists
// of keys, one tonality at a time. A page of check boxes is in use; a page
// of radio buttons offers a single choice (selectSingle). The two pages
// keep their own checks.
class TSelectKeySigs : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool displayShowKeySig READ displayShowKeySig WRITE setDisplayShowKeySig)
    Q_PROPERTY(bool selectSingle READ selectSingle WRITE setSelectSingle)
    Q_PROPERTY(bool showKeySig READ showKeySig WRITE setShowKeySig)

public:
    static constexpr int maxAccidentals = 7;
    // Flag 0 shows the key signature; 1 none and 2..8 one to seven sharps;
    // 9 none again and 10..16 one to seven flats.
    static constexpr int flagCount = 17;
    static constexpr int showFlag = 0;
    static constexpr int sharpsFlag = 1;
    static constexpr int flatsFlag = 9;

    explicit TSelectKeySigs(QWidget *parent = nullptr);
    ~TSelectKeySigs() override;

    bool displayShowKeySig() const;
    void setDisplayShowKeySig(bool display);
    bool selectSingle() const;
    void setSelectSingle(bool single);
    bool showKeySig() const;
    // Emits nothing.
    void setShowKeySig(bool show);

    // The flag 9 is not read: the box without accidentals takes flag 1.
    // Emits nothing.
    void load(const bool flags[flagCount]);
    // Both flags 1 and 9 receive the box without accidentals.
    void store(bool flags[flagCount]) const;
    // The same seventeen flags from and to a level's key-signature part.
    void load(const TLevelKeySignatures &keySignatures);
    void store(TLevelKeySignatures &keySignatures) const;
    void uncheckAll();

    // Checks the key signatures of the keys of the given tonalities.
    void setKeys(const QList<TKey> &keys, const QList<TTonalityClass::Type> &tonalities);
    // Replaces the keys of the tonality by the key signatures checked; a
    // disabled box gives none.
    void storeKeys(QList<TKey> &keys, TTonalityClass::Type tonality) const;

    // The current page's button for the count; 0 is the one without
    // accidentals on both sides.
    QAbstractButton *sharpButton(int accidentals) const;
    QAbstractButton *flatButton(int accidentals) const;
    QAbstractButton *showButton() const;

signals:
    void keySigSelected();
    void showKeySigChanged();

private:
    std::unique_ptr<Ui::select_keysigs> ui;
    // By number of accidentals, the buttons of the current page.
    std::array<QAbstractButton *, maxAccidentals + 1> m_flats{};
    std::array<QAbstractButton *, maxAccidentals + 1> m_sharps{};
};

#endif // EDITORS_SELECTORS_SELECTKEYSIGS_H
