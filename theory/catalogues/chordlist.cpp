#include "theory/catalogues/chordlist.h"

#include <algorithm>

TChord *TChordList::findChord(int number) const
{
    for (TChord *chord : *this) {
        if (chord->CHORD_NUM == number)
            return chord;
    }
    return nullptr;
}

TChord *TChordList::findJazzChord(int jazzTonality, int jazzExtension) const
{
    for (TChord *chord : *this) {
        if (chord->JAZZ_TONALITY == jazzTonality && chord->JAZZ_EXTENSION == jazzExtension)
            return chord;
    }
    return nullptr;
}

int TChordList::indexOfName(int position) const
{
    const TChord *chord = value(position);
    if (!chord)
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (i != position && !at(i)->deleted
            && at(i)->name.compare(chord->name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<int> TChordList::chordNumbers() const
{
    QList<int> numbers;
    numbers.reserve(count());
    for (const TChord *chord : *this)
        numbers.append(chord->CHORD_NUM);
    return numbers;
}

void TChordList::sortByName()
{
    QList<TChord *> items;
    while (!isEmpty())
        items.append(takeAt(count() - 1));
    std::sort(items.begin(), items.end(), [](const TChord *a, const TChord *b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
    for (TChord *chord : items)
        append(chord);
}
