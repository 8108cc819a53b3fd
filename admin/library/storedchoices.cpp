/*
 * Shows stored values in choice boxes and remembers the index a box fell on when none of its items
 * carries the value.
 */
#include "admin/library/storedchoices.h"

#include "widgets/combobox.h"

void TStoredChoices::show(TComboBox *combo, int value, bool firstWhenMissing)
{
    if (firstWhenMissing)
        combo->selectValue(value);
    else
        combo->setCurrentValue(value);
    // Noted after the box is set, since the index kept is the one it shows now.
    noteShown(combo, value);
}

void TStoredChoices::noteShown(const TComboBox *combo, int value)
{
    if (combo->indexOfValue(value) < 0)
        m_keptIndexes.insert(combo, combo->currentIndex());
    else
        m_keptIndexes.remove(combo);
}

bool TStoredChoices::keepsStored(const TComboBox *combo) const
{
    const auto kept = m_keptIndexes.constFind(combo);
    return kept != m_keptIndexes.cend() && combo->currentIndex() == kept.value();
}
