#ifndef ADMIN_LIBRARY_STOREDCHOICES_H
#define ADMIN_LIBRARY_STOREDCHOICES_H

#include <QHash>

class TComboBox;

// The choice boxes of an editor that show stored values. A stored value
// that none of a box's choices carries (a deleted composer, an unknown
// metre) is written back only once the user has chosen something else in
// the box, so that what the box happens to show never overwrites it.
class TStoredChoices
{
public:
    void clear() { m_keptIndexes.clear(); }
    // Makes the first item carrying the value current; when none does, the
    // first item (firstWhenMissing) or no item.
    void show(TComboBox *combo, int value, bool firstWhenMissing);
    // For a value shown otherwise: remembers what the box shows now when
    // none of its choices carries the value.
    void noteShown(const TComboBox *combo, int value);
    // Whether the box still shows what it showed for a value it lacks.
    bool keepsStored(const TComboBox *combo) const;

private:
    QHash<const TComboBox *, int> m_keptIndexes;
};

#endif // ADMIN_LIBRARY_STOREDCHOICES_H
