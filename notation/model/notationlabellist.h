#ifndef NOTATION_MODEL_NOTATIONLABELLIST_H
#define NOTATION_MODEL_NOTATIONLABELLIST_H

#include "notation/model/notationlabel.h"

#include <memory>
#include <vector>

// One group of a measure's labels, above or below the staff; owns them.
class TNotationLabelList
{
public:
    TNotationLabelList() = default;
    // Deep copies.
    TNotationLabelList(const TNotationLabelList &other);
    TNotationLabelList &operator=(const TNotationLabelList &other);
    ~TNotationLabelList() = default;

    int count() const { return static_cast<int>(m_labels.size()); }
    TNotationLabel *at(int i) const { return m_labels.at(static_cast<size_t>(i)).get(); }
    // A new default label at the end.
    TNotationLabel *addLabel()
    {
        m_labels.push_back(std::make_unique<TNotationLabel>());
        return m_labels.back().get();
    }
    void clear() { m_labels.clear(); }

    int position = TNotationLabel::Below;
    bool between = false;

private:
    std::vector<std::unique_ptr<TNotationLabel>> m_labels;
};

#endif // NOTATION_MODEL_NOTATIONLABELLIST_H
