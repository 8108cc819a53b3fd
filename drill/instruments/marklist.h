#ifndef DRILL_INSTRUMENTS_MARKLIST_H
#define DRILL_INSTRUMENTS_MARKLIST_H

#include "theory/pitch.h"

#include <QList>

// The marked keys or positions of an on-screen instrument, in the order
// they were marked. Mark carries a public `pitch`; SamePlace(a, b) tells
// whether two records stand on the same key or position, so a place is
// marked at most once whatever the spelling of its pitch.
template <class Mark, class SamePlace>
class TMarkList
{
public:
    const QList<Mark> &items() const { return m_marks; }
    bool isEmpty() const { return m_marks.isEmpty(); }
    const Mark &at(int index) const { return m_marks.at(index); }

    // -1 when the place is not marked.
    int indexOf(const Mark &mark) const
    {
        for (int i = 0; i < m_marks.size(); ++i) {
            if (SamePlace()(m_marks.at(i), mark))
                return i;
        }
        return -1;
    }

    // False when the place was marked already.
    bool add(const Mark &mark)
    {
        if (indexOf(mark) >= 0)
            return false;
        m_marks.append(mark);
        return true;
    }

    // False when the place was not marked.
    bool remove(const Mark &mark)
    {
        const int index = indexOf(mark);
        if (index < 0)
            return false;
        m_marks.removeAt(index);
        return true;
    }

    void removeAt(int index) { m_marks.removeAt(index); }
    void clear() { m_marks.clear(); }

    // Appends the marked pitches in mark order, skipping those the list
    // already holds.
    void appendPitches(QList<TPitch> &out) const
    {
        for (const Mark &mark : m_marks) {
            if (!out.contains(mark.pitch))
                out.append(mark.pitch);
        }
    }

    // Calls markOne(pitch, removable) for each pitch: the first with the
    // given flag, every later one removable.
    template <class MarkOne>
    static void markEach(const QList<TPitch> &pitches, bool removable, MarkOne markOne)
    {
        bool first = true;
        for (const TPitch &pitch : pitches) {
            markOne(pitch, first ? removable : true);
            first = false;
        }
    }

private:
    QList<Mark> m_marks;
};

#endif // DRILL_INSTRUMENTS_MARKLIST_H
