/*
 * Copies a label group by duplicating each label, so two groups never share one; the
 * self-assignment check keeps clear() from emptying the source before it is read.
 */
#include "notation/model/notationlabellist.h"

TNotationLabelList::TNotationLabelList(const TNotationLabelList &other)
    : position(other.position),
      between(other.between)
{
    for (const auto &label : other.m_labels)
        m_labels.push_back(std::make_unique<TNotationLabel>(*label));
}

TNotationLabelList &TNotationLabelList::operator=(const TNotationLabelList &other)
{
    if (this != &other) {
        clear();
        position = other.position;
        between = other.between;
        for (const auto &label : other.m_labels)
            m_labels.push_back(std::make_unique<TNotationLabel>(*label));
    }
    return *this;
}
