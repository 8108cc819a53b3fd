/*
 * Answers lookups by key from a hash of a list's children, filled lazily when the list's
 * generation differs from the stored one. An index serves one list: the generation is compared,
 * the list itself is not, so a second list with an equal generation would get the first one's
 * children.
 */
#include "notation/model/notationdivisionindex.h"

#include "notation/model/notationsymbollist.h"

TNotationSymbol *TNotationDivisionIndex::find(const TNotationSymbolList &list, qint64 key)
{
    if (!m_built || m_generation != list.membersGeneration())
        rebuild(list);
    return m_children.value(key, nullptr);
}

void TNotationDivisionIndex::append(TNotationSymbolList &list, TNotationSymbol *child)
{
    // Taken before list.append(), which may move the generation.
    const bool current = m_built && m_generation == list.membersGeneration();
    list.append(child);
    if (!current)
        return;
    const qint64 key = m_keyOf(child);
    if (!m_children.contains(key))
        m_children.insert(key, child);
    m_generation = list.membersGeneration();
}

void TNotationDivisionIndex::rebuild(const TNotationSymbolList &list)
{
    m_children.clear();
    m_children.reserve(list.count());
    // From the last to the first, so that the first of equal keys stays.
    for (int i = list.count() - 1; i >= 0; --i)
        m_children.insert(m_keyOf(list.at(i)), list.at(i));
    m_generation = list.membersGeneration();
    m_built = true;
}
