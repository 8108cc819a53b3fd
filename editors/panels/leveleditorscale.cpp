/*
 * Fills the available list once, at construction, from the scale catalogue, and then moves a
 * level's scales in and out as scale numbers through the inherited selection list.
 */
#include "editors/panels/leveleditorscale.h"

#include "theory/catalogues/scalelist.h"

TLevelEditorScale::TLevelEditorScale(QWidget *parent) : TSelectAvailable(parent)
{
    clear();
    for (const TScale *scale : *TScaleList::instance())
        addItem(scale->SCALE_NUM, scale->displayName(), false);
    selectAvailableRow(0);
    setAvailableTitle(tr("Available Scales"));
    setSelectedTitle(tr("Included Scales"));
}

void TLevelEditorScale::load(const TScaleList &scales)
{
    setSelectedValues(scales.scaleNumbers());
}

void TLevelEditorScale::store(TScaleList &scales) const
{
    scales.assignByNumbers(selectedValues());
}
