/*
 * Keeps an ordered run of child pointers and works out which child, or which gap between children,
 * a coordinate falls on. A child's edges are its position plus its own bounds, so layout must have
 * run before a hit test means anything. The hit tests scan from the last child to the first and
 * trust that the children stand in ascending order along the axis; sort or the caller has to see
 * to that. Taking or giving up a child draws a new generation number from a counter shared by the
 * lists, while swap and sort leave the number alone.
 */
#include "notation/model/notationsymbollist.h"

#include <atomic>

namespace {

// One counter for the lists together, atomic so that two threads cannot draw the same number.
// Counting starts at 1, so 0 marks a list that has not changed since it was made.
std::atomic<quint64> lastMembersGeneration{0};

} // namespace

TNotationSymbolList::TNotationSymbolList(const TNotationSymbolList &other)
    : TNotationSymbol(other),
      owns(false),
      m_children(other.m_children)
{
    // The copy draws its own number, so an index built for the other list is not taken for this
    // one's.
    changeMembers();
}

TNotationSymbolList &TNotationSymbolList::operator=(const TNotationSymbolList &other)
{
    if (this != &other) {
        // Runs while owns still has its old value, so children this list owned are deleted before
        // the flag drops. Without the self-assignment test it would empty the very list about to
        // be copied.
        clear();
        owns = false;
        m_children = other.m_children;
        changeMembers();
    }
    return *this;
}

TNotationSymbolList::~TNotationSymbolList() { clear(); }

void TNotationSymbolList::changeMembers() { m_membersGeneration = ++lastMembersGeneration; }

void TNotationSymbolList::setCurrentColour(const QColor &colour)
{
    TNotationSymbol::setCurrentColour(colour);
    for (TNotationSymbol *child : qAsConst(m_children))
        child->setCurrentColour(colour);
}

void TNotationSymbolList::layout(bool children)
{
    bounds = TNotationRect();
    for (TNotationSymbol *child : qAsConst(m_children)) {
        // Passing false keeps the recursion to one level: a nested list then only unites the
        // bounds its children already have.
        if (children)
            child->layout(false);
        uniteBounds(child->bounds.translated(child->position));
    }
}

int TNotationSymbolList::append(TNotationSymbol *child)
{
    changeMembers();
    m_children.append(child);
    uniteBounds(child->bounds);
    return m_children.size() - 1;
}

// Clamps i instead of failing: a negative index puts the child first, one past the end appends it.
// Unlike append it leaves the bounds as they are, so they are out of date until the next layout.
void TNotationSymbolList::insert(int i, TNotationSymbol *child)
{
    changeMembers();
    if (i >= m_children.size())
        m_children.append(child);
    else
        m_children.insert(qMax(0, i), child);
}

int TNotationSymbolList::indexOf(const TNotationSymbol *child) const
{
    return m_children.indexOf(const_cast<TNotationSymbol *>(child));
}

void TNotationSymbolList::removeAt(int i)
{
    if (i < 0 || i >= m_children.size())
        return;
    changeMembers();
    // The child leaves the list before it is deleted, so the list holds no dangling pointer while
    // its destructor runs.
    TNotationSymbol *child = m_children.takeAt(i);
    if (owns)
        delete child;
}

void TNotationSymbolList::clear()
{
    changeMembers();
    while (!m_children.isEmpty()) {
        TNotationSymbol *child = m_children.takeLast();
        if (owns)
            delete child;
    }
}

void TNotationSymbolList::swap(int i, int j)
{
    if (i != j)
        m_children.swapItemsAt(i, j);
}

void TNotationSymbolList::sort(const Compare &compare)
{
    // The test also keeps quickSort off an empty list, where reading the pivot would be out of
    // range.
    if (m_children.size() >= 2)
        quickSort(0, m_children.size() - 1, compare);
}

// The pivot is held as a pointer, so swaps cannot change what the others are compared with. The
// inner scans have no bounds test and stop at the pivot or at an element already swapped, so
// compare must be consistent and give 0 for an element against itself. Keys 3, 1, 2 take 1 as
// pivot, become 1, 3, 2, and then only the part 3, 2 is sorted again.
void TNotationSymbolList::quickSort(int low, int high, const Compare &compare)
{
    int i = low;
    int j = high;
    const TNotationSymbol *pivot = m_children.at(low + (high - low) / 2);
    while (i <= j) {
        while (compare(m_children.at(i), pivot) < 0)
            ++i;
        while (compare(m_children.at(j), pivot) > 0)
            --j;
        if (i <= j) {
            m_children.swapItemsAt(i, j);
            ++i;
            --j;
        }
    }
    if (low < j)
        quickSort(low, j, compare);
    if (i < high)
        quickSort(i, high, compare);
}

// Draws in list order, so later children cover earlier ones. The origin is passed on unchanged:
// the list's own position is not added here.
void TNotationSymbolList::drawChildren(TCanvas *canvas, int x, int y)
{
    for (TNotationSymbol *child : qAsConst(m_children))
        child->draw(canvas, x, y);
}

int TNotationSymbolList::leftEdge(int i) const
{
    const TNotationSymbol *child = m_children.at(i);
    return child->position.x + child->bounds.left;
}

int TNotationSymbolList::rightEdge(int i) const
{
    const TNotationSymbol *child = m_children.at(i);
    return child->position.x + child->bounds.right;
}

int TNotationSymbolList::topEdge(int i) const
{
    const TNotationSymbol *child = m_children.at(i);
    return child->position.y + child->bounds.top;
}

int TNotationSymbolList::bottomEdge(int i) const
{
    const TNotationSymbol *child = m_children.at(i);
    return child->position.y + child->bounds.bottom;
}

int TNotationSymbolList::xPosition(int i) const { return m_children.at(i)->position.x; }

// Picks the last child whose start, less the tolerance, is not past the coordinate. Starts 0, 20
// and 40 with tolerance 3 give child 1 for 17 and child 0 for 16, so a gap belongs to the child
// before it. Child 0 is not tested and takes whatever is left, even a point before it. The values
// set first are the answer for a miss: insert at the end.
bool TNotationSymbolList::indexAlong(int at, int &index, bool &insert, int tolerance,
                                     bool checkEnd, Edge start, Edge end) const
{
    index = m_children.size();
    insert = true;
    if (m_children.isEmpty())
        return false;
    if (checkEnd && at >= (this->*end)(m_children.size() - 1) + tolerance)
        return false;
    for (int k = m_children.size() - 1; k >= 1; --k) {
        if ((this->*start)(k) - tolerance <= at) {
            index = k;
            insert = false;
            return true;
        }
    }
    index = 0;
    insert = false;
    return true;
}

bool TNotationSymbolList::indexAtX(int x, int &index, bool &insert, int tolerance,
                                   bool checkEnd) const
{
    return indexAlong(x, index, insert, tolerance, checkEnd, &TNotationSymbolList::leftEdge,
                      &TNotationSymbolList::rightEdge);
}

bool TNotationSymbolList::indexAtY(int y, int &index, bool &insert, int tolerance) const
{
    return indexAlong(y, index, insert, tolerance, true, &TNotationSymbolList::topEdge,
                      &TNotationSymbolList::bottomEdge);
}

bool TNotationSymbolList::indexByMidpoints(int x, int &index, Edge childEnd,
                                           Edge childStart) const
{
    for (int k = m_children.size() - 1; k >= 1; --k) {
        const int a = (this->*childEnd)(k - 1);
        const int b = (this->*childStart)(k);
        // Minimum plus half the distance gives the midpoint even when neighbours overlap and a
        // exceeds b. For 20 and 31 it is 25, so 26 picks child k and 25 goes on to the children
        // before it.
        if (qMin(a, b) + qAbs(b - a) / 2 < x) {
            index = k;
            return true;
        }
    }
    index = 0;
    return false;
}

bool TNotationSymbolList::indexAtXByCentres(int x, int &index, bool &insert) const
{
    index = m_children.size();
    insert = true;
    if (m_children.isEmpty() || rightEdge(m_children.size() - 1) < x)
        return false;
    insert = !indexByMidpoints(x, index, &TNotationSymbolList::xPosition,
                               &TNotationSymbolList::xPosition);
    return true;
}

bool TNotationSymbolList::indexAtXByGaps(int x, int &index, bool &insert, int tolerance) const
{
    index = m_children.size();
    insert = true;
    if (m_children.isEmpty() || rightEdge(m_children.size() - 1) + tolerance < x)
        return false;
    // The result is ignored: false only means that no midpoint was passed, and that is child 0
    // here.
    indexByMidpoints(x, index, &TNotationSymbolList::rightEdge, &TNotationSymbolList::leftEdge);
    insert = false;
    return true;
}

// Tells a child from the gap beside it. With children at 0..10 and 20..30 and tolerance 2, 19 hits
// child 1, while 15 misses it, lies past 12 and means inserting at 1. Left of the first child, or
// in an empty list, the answer is inserting at 0.
void TNotationSymbolList::gapAtX(int x, int &index, bool &insert, int tolerance) const
{
    for (int k = m_children.size() - 1; k >= 0; --k) {
        if (rightEdge(k) + tolerance < x) {
            index = k + 1;
            insert = true;
            return;
        }
        if (leftEdge(k) - tolerance <= x) {
            index = k;
            insert = false;
            return;
        }
    }
    index = 0;
    insert = true;
}
