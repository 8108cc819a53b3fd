#ifndef NOTATION_MODEL_NOTATIONSYMBOLLIST_H
#define NOTATION_MODEL_NOTATIONSYMBOLLIST_H

#include "notation/model/notationsymbol.h"

#include <QList>

#include <functional>

// A symbol holding an ordered list of child symbols, which it owns unless
// owns is cleared. A copy never owns: it shares the other list's children.
class TNotationSymbolList : public TNotationSymbol
{
public:
    // Negative, zero or positive, as a is before, with or after b.
    using Compare = std::function<int(const TNotationSymbol *a, const TNotationSymbol *b)>;

    TNotationSymbolList() = default;
    TNotationSymbolList(const TNotationSymbolList &other);
    TNotationSymbolList &operator=(const TNotationSymbolList &other);
    ~TNotationSymbolList() override;

    void setCurrentColour(const QColor &colour) override;
    // Lays the children out first when children is set, then takes the
    // union of their moved bounds.
    void layout(bool children) override;

    int count() const { return m_children.size(); }
    TNotationSymbol *at(int i) const { return m_children.at(i); }
    // Grows the bounds by the child's own (unmoved) bounds.
    int append(TNotationSymbol *child);
    void insert(int i, TNotationSymbol *child);
    int indexOf(const TNotationSymbol *child) const;
    TNotationSymbol *takeAt(int i)
    {
        changeMembers();
        return m_children.takeAt(i);
    }
    // Deletes the child when owning; out of range does nothing otherwise.
    void removeAt(int i);
    // Deletes the children from the last to the first when owning.
    void clear();
    void swap(int i, int j);
    // Quicksort around the middle element; equal children keep no order.
    void sort(const Compare &compare);
    void drawChildren(TCanvas *canvas, int x, int y);

    // Hit tests in the list's own coordinates; false when the point lies
    // past the last child (or there is none).
    bool indexAtX(int x, int &index, bool &insert, int tolerance, bool checkEnd) const;
    void gapAtX(int x, int &index, bool &insert, int tolerance) const;
    // The child whose x position is nearest; before the first child's it
    // means inserting there.
    bool indexAtXByCentres(int x, int &index, bool &insert) const;
    // The child nearest by its edges, the gap between two split in half.
    bool indexAtXByGaps(int x, int &index, bool &insert, int tolerance) const;
    bool indexAtY(int y, int &index, bool &insert, int tolerance) const;

    // Changes whenever the list takes or gives up a child (not when they are
    // reordered), and differs between lists: an index of the children knows
    // by it when it is stale.
    quint64 membersGeneration() const { return m_membersGeneration; }

    bool owns = true;

private:
    void changeMembers();

    using Edge = int (TNotationSymbolList::*)(int) const;

    int leftEdge(int i) const;
    int rightEdge(int i) const;
    int topEdge(int i) const;
    int bottomEdge(int i) const;
    int xPosition(int i) const;
    bool indexAlong(int at, int &index, bool &insert, int tolerance, bool checkEnd, Edge start,
                    Edge end) const;
    // The child after the first midpoint left of x, scanning from the end;
    // midpoint k lies between childEnd of child k - 1 and childStart of k.
    bool indexByMidpoints(int x, int &index, Edge childEnd, Edge childStart) const;
    void quickSort(int low, int high, const Compare &compare);

    QList<TNotationSymbol *> m_children;
    quint64 m_membersGeneration = 0;
};

// A list that groups symbols owned elsewhere.
class TNotationSymbolRefList : public TNotationSymbolList
{
public:
    TNotationSymbolRefList() { owns = false; }
};

#endif // NOTATION_MODEL_NOTATIONSYMBOLLIST_H
