#ifndef NOTATION_MODEL_NOTATIONDIVISIONINDEX_H
#define NOTATION_MODEL_NOTATIONDIVISIONINDEX_H

#include <QHash>

class TNotationSymbol;
class TNotationSymbolList;

// The children of a division list by a key (a time, or a kind and a time):
// a measure of thousands of events finds each of its columns at once where
// a search of the list made its layout quadratic. Built again whenever the
// list took or gave up children by other ways than append().
class TNotationDivisionIndex
{
public:
    using KeyOf = qint64 (*)(const TNotationSymbol *symbol);

    explicit TNotationDivisionIndex(KeyOf keyOf) : m_keyOf(keyOf) {}

    // The first child of the list with the key, or null.
    TNotationSymbol *find(const TNotationSymbolList &list, qint64 key);
    // Appends the child to the list and to the index.
    void append(TNotationSymbolList &list, TNotationSymbol *child);

private:
    void rebuild(const TNotationSymbolList &list);

    KeyOf m_keyOf;
    QHash<qint64, TNotationSymbol *> m_children;
    quint64 m_generation = 0;
    bool m_built = false;
};

#endif // NOTATION_MODEL_NOTATIONDIVISIONINDEX_H
