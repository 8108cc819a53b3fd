#ifndef THEORY_GENERATORS_HARMONY_HARPOINTERLIST_H
#define THEORY_GENERATORS_HARMONY_HARPOINTERLIST_H

#include "data/db/ownedpointerlist.h"

// A pointer list of the harmony data that may be copied: the data set's
// lists own their records, and every copy is a view that never owns, so the
// queries can hand their results back by value.
template <class T>
class THar_PointerList : public TOwnedPointerList<T>
{
public:
    explicit THar_PointerList(bool owns = false) : TOwnedPointerList<T>(owns) {}
    THar_PointerList(const THar_PointerList &other) : TOwnedPointerList<T>(false)
    {
        appendAll(other);
    }
    THar_PointerList &operator=(const THar_PointerList &other)
    {
        if (this != &other) {
            this->clear();
            this->setOwns(false);
            appendAll(other);
        }
        return *this;
    }
    ~THar_PointerList() override = default;

    void appendAll(const TOwnedPointerList<T> &other)
    {
        for (T *item : other)
            this->append(item);
    }
};

#endif // THEORY_GENERATORS_HARMONY_HARPOINTERLIST_H
