/*
 * Searches, sorts, filters and moves lists of instrument pointers. Deletion happens in clear
 * alone, and only while owns is set; the destructor, the assignment and the filters all go through
 * it. The filters differ only in the test they pass to fillWhere, and they share the source's
 * pointers, so a filled list is usable only as long as those instruments live. The look-ups read
 * through each pointer unchecked, so a list must not hold null.
 */
#include "theory/catalogues/instrumentlist.h"

#include "core/base/random.h"
#include "theory/catalogues/instrument.h"

#include <algorithm>

// Copies the pointers only; owns keeps its default of false, so the caller remains responsible for
// the instruments.
TInstrumentList::TInstrumentList(const QList<TInstrument *> &instruments)
    : QList<TInstrument *>(instruments)
{
}

TInstrumentList::~TInstrumentList()
{
    // The QList destructor would free the pointer array but not the instruments behind it.
    clear();
}

TInstrumentList &TInstrumentList::operator=(const QList<TInstrument *> &instruments)
{
    // Must come before the assignment, while the list still holds the old pointers and owns still
    // describes them.
    clear();
    QList<TInstrument *>::operator=(instruments);
    // The new pointers are borrowed, even if the list owned its earlier ones.
    owns = false;
    return *this;
}

TInstrument *TInstrumentList::findInstrument(int number) const
{
    const int index = indexOfInstrument(number);
    return index < 0 ? nullptr : at(index);
}

// A number given twice is returned twice.
QVector<int> TInstrumentList::knownNumbers(const QVector<int> &numbers) const
{
    QVector<int> known;
    for (int number : numbers) {
        if (findInstrument(number))
            known.append(number);
    }
    return known;
}

int TInstrumentList::indexOfInstrument(int number) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->INSTRUMENT_NUM == number)
            return i;
    }
    return -1;
}

TInstrument *TInstrumentList::randomInstrument() const
{
    return isEmpty() ? nullptr : at(randomInt(count()));
}

TInstrument *TInstrumentList::randomInstrumentKnowing(int question) const
{
    // Tested before the cast to size_t below, which would turn -1 into a huge index.
    if (question < 0 || question >= TInstrument::QuestionCount)
        return nullptr;
    QList<TInstrument *> knowing;
    std::copy_if(cbegin(), cend(), std::back_inserter(knowing), [question](const TInstrument *instrument) {
        // An entry of -1 means that the instrument has no answer to this question.
        return instrument->knowledge.at(size_t(question)) != -1;
    });
    return knowing.isEmpty() ? nullptr : knowing.at(randomInt(knowing.count()));
}

QList<int> TInstrumentList::instrumentNumbers() const
{
    QList<int> numbers;
    for (const TInstrument *instrument : *this)
        numbers.append(instrument->INSTRUMENT_NUM);
    return numbers;
}

// Neither list's owns flag changes, so from here on the receiving list's flag decides whether the
// instrument is deleted. An unknown number leaves both lists as they were.
void TInstrumentList::moveInstrument(int number, TInstrumentList &to)
{
    const int index = indexOfInstrument(number);
    if (index >= 0)
        to.append(takeAt(index));
}

// Names that differ only in case compare as equal, and std::sort does not keep the earlier order
// of equal names.
void TInstrumentList::sortByName()
{
    std::sort(begin(), end(), [](const TInstrument *a, const TInstrument *b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
}

// Hides QList::clear, which is not virtual: a call through a plain QList reference empties the
// list without deleting anything. The owns flag survives, so an owning list also owns what is
// appended afterwards.
void TInstrumentList::clear()
{
    if (owns)
        qDeleteAll(*this);
    QList<TInstrument *>::clear();
}

template <class Test>
void TInstrumentList::fillWhere(const TInstrumentList &source, TInstrumentList &destination,
                                Test passes)
{
    // Source and destination must be different lists, or the source would be emptied before it is
    // read. The destination's owns flag is not reset; a destination that owns would later delete
    // the source's instruments.
    destination.clear();
    for (TInstrument *instrument : source) {
        if (passes(*instrument))
            destination.append(instrument);
    }
}

void TInstrumentList::fillByGroup(const TInstrumentList &source, TInstrumentList &destination,
                                  int group)
{
    fillWhere(source, destination,
              [group](const TInstrument &instrument) { return instrument.groupNumbers.contains(group); });
}

// The first group number is the primary one: an instrument with the groups 3 and 5 passes for 3
// only, while fillByGroup takes it for both.
void TInstrumentList::fillByPrimaryGroup(const TInstrumentList &source,
                                         TInstrumentList &destination, int group)
{
    fillWhere(source, destination, [group](const TInstrument &instrument) {
        return !instrument.groupNumbers.isEmpty() && instrument.groupNumbers.first() == group;
    });
}

void TInstrumentList::fillWithSamples(const TInstrumentList &source, TInstrumentList &destination)
{
    fillWhere(source, destination,
              [](const TInstrument &instrument) { return instrument.NUMBER_WAVE_FILES > 0; });
}

void TInstrumentList::fillWithKeyRanges(const TInstrumentList &source, TInstrumentList &destination)
{
    fillWhere(source, destination,
              [](const TInstrument &instrument) { return !instrument.keyRanges.isEmpty(); });
}

// One key with a complete professional and regular compass is enough.
void TInstrumentList::fillWithFullRanges(const TInstrumentList &source, TInstrumentList &destination)
{
    fillWhere(source, destination,
              [](const TInstrument &instrument) { return hasFullRanges(instrument.keyRanges); });
}

void TInstrumentList::fillWithKnowledge(const TInstrumentList &source, TInstrumentList &destination)
{
    fillWhere(source, destination,
              [](const TInstrument &instrument) { return instrument.hasKnowledge(); });
}

void TInstrumentList::fillWithKeyAccidentals(const TInstrumentList &source,
                                             TInstrumentList &destination)
{
    fillWhere(source, destination,
              [](const TInstrument &instrument) { return hasKeyAccidentals(instrument.keyRanges); });
}

void TInstrumentList::fillWithCommonRange(const TInstrumentList &source,
                                          TInstrumentList &destination)
{
    fillWhere(source, destination,
              [](const TInstrument &instrument) { return instrument.commonKeyRange() != nullptr; });
}

void TInstrumentList::fillWithSeveralRanges(const TInstrumentList &source,
                                            TInstrumentList &destination)
{
    fillWhere(source, destination,
              [](const TInstrument &instrument) { return instrument.keyRanges.count() > 1; });
}

// One transposing key is enough, even beside a key in C. A key in C passes too when its OCTAVE is
// not 0, since it then sounds in another octave.
void TInstrumentList::fillTransposing(const TInstrumentList &source, TInstrumentList &destination)
{
    fillWhere(source, destination, [](const TInstrument &instrument) {
        return hasKeyAccidentals(instrument.keyRanges) || hasOctaveShift(instrument.keyRanges);
    });
}
