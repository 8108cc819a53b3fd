/*
 * Decides whether the choices made for one tonality of a harmony level are enough to generate
 * from, and converts applied-chord slots to stored codes and back. The topic number picks the set
 * of rules, and the first broken rule supplies the returned text. Some rules look just at the
 * item's own lists, while others need the owner's number of cadences or the shared harmony data,
 * which judges cadences and vocabulary groups together.
 */
#include "data/levels/levelharmonytonality.h"

#include "data/levels/levelharmony.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/tonality.h"
#include "theory/tonalitydata.h"

#include <algorithm>

namespace {

// The APPLIED_CHORD codes of the slots: the applied dominant, dominant
// seventh and leading-note triad, the same in major and minor.
constexpr std::array<int, TLevelHarmonyTonality::appliedSlotCount> appliedCodes{{13, 30, 19}};
constexpr int advancedMajorVocab = 10038;
constexpr int advancedMinorVocab = 20038;
// From this many cadences a progression has cadences inside it.
constexpr int cadencesWithInternal = 2;
// The bound fewChordsName reports by; check is satisfied with a single chord, so the two can
// disagree about the same item.
constexpr int fewestChords = 2;

bool isMajorOrMinor(int tonality)
{
    return tonality == TTonalityClass::tonMajor || tonality == TTonalityClass::tonHarmonicMinor;
}

} // namespace

// Leaves owner and tonality as they are, so the emptied item still belongs to its level and can be
// filled again.
void TLevelHarmonyTonality::clear()
{
    chords.clear();
    for (QList<int> &slot : appliedChords)
        slot.clear();
    vocabGroups.clear();
    internalCadences.clear();
    finalCadences.clear();
}

QString TLevelHarmonyTonality::check(int topic) const
{
    const QString name = displayName();
    const QString finalCadenceText =
        tr("You must select one or more final cadence types for the tonality of %1.").arg(name);
    const QString internalCadenceText =
        tr("You must select one or more internal cadence types for the tonality of %1.")
            .arg(name);
    // An item without an owner is checked as if no internal cadence were needed. With an owner, 1
    // cadence asks for a final type alone, while 2 or more ask for an internal type too.
    const bool needsInternal = owner && owner->numberOfCadences >= cadencesWithInternal;

    switch (topic) {
    case TLevelHarmony::theoryChordTopic:
        if (chords.isEmpty())
            return tr("You haven't selected any chords for the tonality of %1.").arg(name);
        return QString();
    case TLevelHarmony::theoryProgressionTopic:
    case TLevelHarmony::chordProgressionTopic:
    case TLevelHarmony::partDictationTopic: {
        if (chords.isEmpty())
            return tr("You haven't selected any chords for the tonality of %1.").arg(name);
        if (vocabGroups.isEmpty())
            return tr("You must select some chord vocabulary groups for the tonality of %1.")
                       .arg(name)
                   + QLatin1Char('\n')
                   + tr("If there are no vocabulary groups listed, then you will need to select "
                        "other combinations of chords.");
        if (finalCadences.isEmpty())
            return finalCadenceText;
        if (needsInternal && internalCadences.isEmpty())
            return internalCadenceText;
        // Both data checks run even when internal cadences aren't required, so internalCadences
        // can be empty here. The emptiness tests above come first so that a missing choice gets
        // its own plain message instead of one about cadences that don't match.
        const THarData &data = THarData::instance();
        if (data.internalCadencesAllUseChord(internalCadences))
            return tr("The internal cadences that you have chosen for the tonality %1, all use "
                      "the I64 chord.\n\nYou need to choose some other cadences, to ensure that "
                      "we can generate the progression correctly.\nThis is because I64 cadences "
                      "can have problems with rhythmic placement.")
                .arg(name);
        if (!data.vocabsHaveCadences(vocabGroups, internalCadences, finalCadences))
            return tr("You have chosen certain chord vocabulary groups without selecting "
                      "cadences that can be used in those groups for the tonality %1.\n\nAn "
                      "example would be if you have chosen a chord vocab group of 'IV I', and "
                      "only have a final cadence of 'V - I' selected.\n\nYou need to either "
                      "select more cadences which have chords that belong to your chosen chord "
                      "vocab groups, or deselect some chord vocab groups.")
                .arg(name);
        return QString();
    }
    case TLevelHarmony::theoryAdvancedProgressionTopic:
    case TLevelHarmony::advancedChordProgressionTopic:
    case TLevelHarmony::advancedPartDictationTopic:
        // An applied chord alone is enough here, with chords left empty. Vocabulary groups aren't
        // tested, because these topics ask from the vocabulary that extraVocab gives.
        if (!hasAnyChord())
            return tr("You must select some chords for the tonality of %1.").arg(name);
        if (finalCadences.isEmpty())
            return finalCadenceText;
        if (needsInternal && internalCadences.isEmpty())
            return internalCadenceText;
        return QString();
    default:
        return QString();
    }
}

const THar_DBVocab *TLevelHarmonyTonality::extraVocab() const
{
    if (tonality == TTonalityClass::tonMajor)
        return findHarmonyVocab(advancedMajorVocab);
    if (tonality == TTonalityClass::tonHarmonicMinor)
        return findHarmonyVocab(advancedMinorVocab);
    return nullptr;
}

QString TLevelHarmonyTonality::fewChordsName() const
{
    return chords.count() < fewestChords ? displayName() : QString();
}

int TLevelHarmonyTonality::appliedChordCode(int slot) const
{
    // The range test also guards the cast below, where a negative slot would turn into a huge
    // index. In major, slot 1 gives 30 and slot 3 gives -1.
    if (slot < 0 || slot >= appliedSlotCount || !isMajorOrMinor(tonality))
        return -1;
    return appliedCodes.at(size_t(slot));
}

int TLevelHarmonyTonality::appliedChordSlot(int code)
{
    // The position in appliedCodes is the slot, so reordering that array would move stored chords
    // to other slots. Code 19 gives 2, and code 14 gives -1.
    const auto found = std::find(appliedCodes.cbegin(), appliedCodes.cend(), code);
    return found == appliedCodes.cend() ? -1 : int(found - appliedCodes.cbegin());
}

QString TLevelHarmonyTonality::displayName() const
{
    return TTonalityData::tonalityItem(tonality).displayName();
}

bool TLevelHarmonyTonality::hasAnyChord() const
{
    return !chords.isEmpty()
           || std::any_of(appliedChords.cbegin(), appliedChords.cend(),
                          [](const QList<int> &slot) { return !slot.isEmpty(); });
}
