/*
 * Walks the parts in score order to collect them, measure their label buttons and settle which
 * names show.
 */
#include "notation/model/notationpartlist.h"

QList<TNotationPart *> TNotationPartList::parts() const
{
    QList<TNotationPart *> all;
    for (int i = 0; i < count(); ++i)
        all.append(part(i));
    return all;
}

int TNotationPartList::labelButtonsWidth() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, part(i)->labelButtonsWidth());
    return widest;
}

bool TNotationPartList::firstBracedPart(int &index) const
{
    for (int i = 0; i < count(); ++i) {
        if (part(i)->hasBrace) {
            index = i;
            return true;
        }
    }
    return false;
}

bool TNotationPartList::hasPartLabels()
{
    bool labelled = false;
    bool followsBrace = false;
    for (int i = 0; i < count(); ++i) {
        TNotationPart *item = part(i);
        if (followsBrace)
            item->nameDrawn = false;
        if ((!item->partName.isEmpty() && item->nameDrawn)
            || item->backgroundColour != QColor(Qt::transparent))
            labelled = true;
        // Braces pair parts two by two: with braces on parts 0 and 1, part 1 loses its name but
        // part 2 keeps its own, because a part that closes a pair cannot open the next.
        followsBrace = !followsBrace && item->hasBrace;
    }
    return labelled;
}
