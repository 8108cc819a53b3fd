#ifndef DATA_DB_OWNEDPOINTERLIST_H
#define DATA_DB_OWNEDPOINTERLIST_H

#include <QList>

// A list of pointers that deletes its items when it owns them. Lists that
// hold what they loaded own it; copies and filtered views do not.
template <class T>
class TOwnedPointerList : public QList<T *>
{
    Q_DISABLE_COPY(TOwnedPointerList)

public:
    explicit TOwnedPointerList(bool owns = true) : m_owns(owns) {}
    virtual ~TOwnedPointerList() { deleteOwnedItems(); }

    // Empties the list, deleting the items last first when owning.
    virtual void clear()
    {
        deleteOwnedItems();
        QList<T *>::clear();
    }

    bool owns() const { return m_owns; }
    void setOwns(bool owns) { m_owns = owns; }

private:
    void deleteOwnedItems()
    {
        if (!m_owns)
            return;
        while (!this->isEmpty())
            delete this->takeLast();
    }

    bool m_owns;
};

#endif // DATA_DB_OWNEDPOINTERLIST_H
