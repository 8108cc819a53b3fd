#ifndef THEORY_CATALOGUES_INSTRUMENTLIST_H
#define THEORY_CATALOGUES_INSTRUMENTLIST_H

#include <QList>
#include <QVector>

class TInstrument;

// A list of instruments that deletes them when it owns them. The catalogue's
// list owns its instruments; lists filled from it, or built from a plain
// list of pointers, do not.
class TInstrumentList : public QList<TInstrument *>
{
    Q_DISABLE_COPY(TInstrumentList)

public:
    TInstrumentList() = default;
    explicit TInstrumentList(const QList<TInstrument *> &instruments);
    ~TInstrumentList();
    TInstrumentList &operator=(const QList<TInstrument *> &instruments);

    TInstrument *findInstrument(int number) const;
    // The numbers, in their order, that name an instrument of the list.
    QVector<int> knownNumbers(const QVector<int> &numbers) const;
    int indexOfInstrument(int number) const;
    TInstrument *randomInstrument() const;
    // One of the instruments with an answer to the question (0-based).
    TInstrument *randomInstrumentKnowing(int question) const;
    QList<int> instrumentNumbers() const;
    // Takes the instrument out of this list and appends it to the other.
    void moveInstrument(int number, TInstrumentList &to);
    void sortByName();
    // Deletes the instruments when owning, then empties the list.
    void clear();

    // Each fills the destination, emptied first, with the source's
    // instruments that pass its test, in source order.
    static void fillByGroup(const TInstrumentList &source, TInstrumentList &destination, int group);
    static void fillByPrimaryGroup(const TInstrumentList &source, TInstrumentList &destination,
                                   int group);
    static void fillWithSamples(const TInstrumentList &source, TInstrumentList &destination);
    static void fillWithKeyRanges(const TInstrumentList &source, TInstrumentList &destination);
    static void fillWithFullRanges(const TInstrumentList &source, TInstrumentList &destination);
    static void fillWithKnowledge(const TInstrumentList &source, TInstrumentList &destination);
    static void fillWithKeyAccidentals(const TInstrumentList &source, TInstrumentList &destination);
    static void fillWithCommonRange(const TInstrumentList &source, TInstrumentList &destination);
    static void fillWithSeveralRanges(const TInstrumentList &source, TInstrumentList &destination);
    static void fillTransposing(const TInstrumentList &source, TInstrumentList &destination);

    bool owns = false;

private:
    template <class Test>
    static void fillWhere(const TInstrumentList &source, TInstrumentList &destination, Test passes);
};

#endif // THEORY_CATALOGUES_INSTRUMENTLIST_H
