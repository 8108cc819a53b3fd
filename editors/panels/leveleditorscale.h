#ifndef EDITORS_PANELS_LEVELEDITORSCALE_H
#define EDITORS_PANELS_LEVELEDITORSCALE_H

#include "editors/selectors/selectavailable.h"

class TScaleList;

// The scales a scale level uses, chosen among every scale of the catalogue
// known when the panel was built. Both lists keep their scales in the order
// of their shown names, so a level stores its scales in that order.
class TLevelEditorScale : public TSelectAvailable
{
    Q_OBJECT

public:
    explicit TLevelEditorScale(QWidget *parent = nullptr);

    // Includes the level's scales that the catalogue offered.
    void load(const TScaleList &scales);
    // Empties the level's list and refills it, not owning, with the
    // catalogue's scales of the included rows.
    void store(TScaleList &scales) const;
};

#endif // EDITORS_PANELS_LEVELEDITORSCALE_H
