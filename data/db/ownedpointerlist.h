#ifndef DATA_DB_OWNEDPOINTERLIST_H
#define DATA_DB_OWNEDPOINTERLIST_H

#include <QList>

#include <algorithm>

// A list of pointers that deletes its items when it owns them. Lists that
// hold what they loaded own it; copies and filtered views do not. It reads
// like a list of pointers, but items come and go only through its own
// operations, so an owning list never loses an item without deleting it
// and never keeps a deleted one.
template <class T>
class TOwnedPointerList
{
    Q_DISABLE_COPY(TOwnedPointerList)

public:
    using const_iterator = typename QList<T *>::const_iterator;

    explicit TOwnedPointerList(bool owns = true) : m_owns(owns) {}
    virtual ~TOwnedPointerList() { deleteOwnedItems(); }

    int count() const { return m_items.count(); }
    int size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    T *at(int index) const { return m_items.at(index); }
    T *operator[](int index) const { return m_items.at(index); }
    // Null outside the list.
    T *value(int index) const { return m_items.value(index); }
    T *first() const { return m_items.first(); }
    T *last() const { return m_items.last(); }
    int indexOf(T *item) const { return m_items.indexOf(item); }
    bool contains(T *item) const { return m_items.contains(item); }

    const_iterator begin() const { return m_items.constBegin(); }
    const_iterator end() const { return m_items.constEnd(); }
    const_iterator cbegin() const { return m_items.constBegin(); }
    const_iterator cend() const { return m_items.constEnd(); }

    // The item joins the list; an owning list deletes it when it leaves.
    void append(T *item) { m_items.append(item); }
    // The item joins the list at index (0 to the size).
    void insert(int index, T *item) { m_items.insert(index, item); }

    // The item leaves the list and is deleted when the list owns it.
    void removeAt(int index)
    {
        T *item = m_items.takeAt(index);
        if (m_owns)
            delete item;
    }

    // The item leaves the list without being deleted; what an owning list
    // owned, the caller now owns.
    [[nodiscard]] T *takeAt(int index) { return m_items.takeAt(index); }

    // Exchanges the places of two items; both indexes lie in the list.
    void swapItemsAt(int first, int second) { m_items.swapItemsAt(first, second); }
    // Empties the list, deleting the items last first when owning.
    virtual void clear()
    {
        deleteOwnedItems();
        m_items.clear();
    }

    // Orders the items by less(a, b); equal items keep no particular order.
    template <class Less>
    void sort(Less less)
    {
        std::sort(m_items.begin(), m_items.end(), less);
    }

    bool owns() const { return m_owns; }
    void setOwns(bool owns) { m_owns = owns; }

private:
    void deleteOwnedItems()
    {
        if (!m_owns)
            return;
        while (!m_items.isEmpty())
            delete m_items.takeLast();
    }

    QList<T *> m_items;
    bool m_owns;
};

#endif // DATA_DB_OWNEDPOINTERLIST_H
