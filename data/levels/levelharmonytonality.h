#ifndef DATA_LEVELS_LEVELHARMONYTONALITY_H
#define DATA_LEVELS_LEVELHARMONYTONALITY_H

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <array>

class TLevelHarmony;
class THar_DBVocab;

// What a harmony level asks in one tonality (1 major, 2 minor): the chords,
// the applied chords by slot, the chord vocabulary groups and the internal
// and final cadences, all by their numbers in the harmony data. It belongs
// to the TLevelHarmony that created it or was given it, whose number of
// cadences its check reads.
class TLevelHarmonyTonality
{
    Q_DECLARE_TR_FUNCTIONS(TLevelHarmonyTonality)

public:
    static constexpr int appliedSlotCount = 3;
    using AppliedChords = std::array<QList<int>, appliedSlotCount>;

    TLevelHarmonyTonality() = default;

    // Empties every chord, applied-chord, vocabulary and cadence list.
    void clear();
    // The rules of the topic's tonality items, the first broken one's text;
    // empty when all hold or the topic has none.
    QString check(int topic) const;
    // The default vocabulary of the tonality, which the advanced topics
    // ask from; null for tonalities other than major and minor.
    const THar_DBVocab *extraVocab() const;
    // The tonality's name when fewer than two chords are chosen, else empty.
    QString fewChordsName() const;
    // The stored APPLIED_CHORD code of a slot; -1 outside major and minor.
    int appliedChordCode(int slot) const;
    // The slot of a stored code; -1 for a code of no slot.
    static int appliedChordSlot(int code);

    TLevelHarmony *owner = nullptr;
    int tonality = 0;
    QList<int> chords;
    AppliedChords appliedChords;
    QList<int> vocabGroups;
    QList<int> internalCadences;
    QList<int> finalCadences;

private:
    QString displayName() const;
    bool hasAnyChord() const;
};

#endif // DATA_LEVELS_LEVELHARMONYTONALITY_H
