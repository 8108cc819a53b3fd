#ifndef EDITORS_SELECTORS_SELECTKEYS_H
#define EDITORS_SELECTORS_SELECTKEYS_H

#include "theory/key.h"

#include <QList>
#include <QWidget>

#include <memory>

class TSelectKeySigs;
class TSelectTonalities;

namespace Ui {
class select_keys;
}

// The keys of a level as pairs of tonality and key signature: the check
// list of Major and Minor beside the key signature box, which shows the key
// signatures of the current tonality (of minor: harmonic and melodic). An
// unchecked tonality's page is empty and disabled, and gives no keys when
// it is stored. Keys of other tonalities pass through unchanged.
class TSelectKeys : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool displayShowKeySig READ displayShowKeySig WRITE setDisplayShowKeySig)
    Q_PROPERTY(bool showKeySig READ showKeySig WRITE setShowKeySig)

public:
    explicit TSelectKeys(QWidget *parent = nullptr);
    ~TSelectKeys() override;

    bool displayShowKeySig() const;
    void setDisplayShowKeySig(bool display);
    bool showKeySig() const;
    void setShowKeySig(bool show);

    // Loads a level's keys; afterwards Major is current.
    void setKeys(const QList<TKey> &keys);
    // Stores the page shown, then gives every key.
    void keys(QList<TKey> &out);

    TSelectTonalities *tonalities() const;
    TSelectKeySigs *keySigs() const;

signals:
    // The tonality now shown and whether it is checked.
    void tonalityChanged(TTonalityClass::Type tonality, bool enabled);

private slots:
    void on_tonalities_currentTonalityChanged();
    void on_tonalities_tonalityChecked();

private:
    std::unique_ptr<Ui::select_keys> ui;
    QList<TKey> m_keys;
    TTonalityClass::Type m_tonality = TTonalityClass::tonNone;
};

#endif // EDITORS_SELECTORS_SELECTKEYS_H
