/*
 * Copies and reorders an owned group of labels; assignment goes through assign, which duplicates
 * each label.
 */
#include "notation/model/notationlabels.h"

TNotationLabels::TNotationLabels(const TNotationLabels &other)
    : position(other.position),
      between(other.between)
{
    for (const auto &label : other.m_labels)
        m_labels.push_back(std::make_unique<TNotationLabel>(*label));
}

TNotationLabels &TNotationLabels::operator=(const TNotationLabels &other)
{
    assign(other);
    return *this;
}

void TNotationLabels::assign(const TNotationLabels &other)
{
    // Without this, clear() would delete the very labels about to be copied.
    if (this == &other)
        return;
    clear();
    position = other.position;
    between = other.between;
    for (const auto &label : other.m_labels)
        m_labels.push_back(std::make_unique<TNotationLabel>(*label));
}

void TNotationLabels::removeLabel(int i)
{
    if (i >= 0 && i < count())
        m_labels.erase(m_labels.begin() + i);
}

void TNotationLabels::moveLabel(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    // The pointer is moved out first, so erase removes only an empty slot and the label survives.
    // The target index counts after the removal: moving 0 to 2 turns A B C into B C A.
    std::unique_ptr<TNotationLabel> moved = std::move(m_labels[static_cast<size_t>(from)]);
    m_labels.erase(m_labels.begin() + from);
    m_labels.insert(m_labels.begin() + to, std::move(moved));
}
