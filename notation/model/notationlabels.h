#ifndef NOTATION_MODEL_NOTATIONLABELS_H
#define NOTATION_MODEL_NOTATIONLABELS_H

#include "notation/model/notationlabel.h"

#include <memory>
#include <vector>

// One group of a measure's labels, above or below the staff; owns them.
class TNotationLabels
{
public:
    TNotationLabels() = default;
    // Deep copies.
    TNotationLabels(const TNotationLabels &other);
    TNotationLabels &operator=(const TNotationLabels &other);
    ~TNotationLabels() = default;

    int count() const { return static_cast<int>(m_labels.size()); }
    TNotationLabel *at(int i) const { return m_labels.at(static_cast<size_t>(i)).get(); }
    // A new default label at the end.
    TNotationLabel *addLabel()
    {
        m_labels.push_back(std::make_unique<TNotationLabel>());
        return m_labels.back().get();
    }
    void clear() { m_labels.clear(); }
    // Deletes the own labels, then copies position, between and every
    // label of the other set.
    void assign(const TNotationLabels &other);
    // Deletes the label; an index outside the set does nothing.
    void removeLabel(int i);
    // The label at from takes the place of the one at to, which moves
    // aside; indexes outside the set do nothing.
    void moveLabel(int from, int to);

    int position = TNotationLabel::Below;
    bool between = false;

private:
    std::vector<std::unique_ptr<TNotationLabel>> m_labels;
};

#endif // NOTATION_MODEL_NOTATIONLABELS_H
