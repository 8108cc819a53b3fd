#ifndef EDITORS_SELECTORS_SELECTTONALITIES_H
#define EDITORS_SELECTORS_SELECTTONALITIES_H

#include "core/base/busyflag.h"
#include "theory/tonality.h"

#include <QGroupBox>

#include <memory>

class TCheckBoxList;

namespace Ui {
class select_tonalities;
}

// The check list of the tonalities Major and Minor (harmonic minor) of the
// key selector. A check changed by the user sends tonalityChecked(), one
// changed by code nothing; a change of the current item sends
// currentTonalityChanged().
class TSelectTonalities : public QGroupBox
{
    Q_OBJECT

public:
    explicit TSelectTonalities(QWidget *parent = nullptr);
    ~TSelectTonalities() override;

    // tonNone when no item is current.
    TTonalityClass::Type currentTonality() const;
    // The first item when none carries the tonality.
    void selectTonality(TTonalityClass::Type tonality);
    bool isTonalityChecked(TTonalityClass::Type tonality) const;
    void setTonalityChecked(TTonalityClass::Type tonality, bool checked);

    TCheckBoxList *list() const;

signals:
    void tonalityChecked();
    void currentTonalityChanged();

private slots:
    void on_tonalities_itemToggled();
    void on_tonalities_itemSelected();

private:
    std::unique_ptr<Ui::select_tonalities> ui;
    TBusyFlag m_updating;
};

#endif // EDITORS_SELECTORS_SELECTTONALITIES_H
