/*
 * Builds chords, constructions and chord slots by hand from short texts, for use without a
 * database. The constructor registers a fixed set of chords by name; slots and constructions then
 * refer to them by that name. Each slot text names a chord and lists its voices as MIDI numbers,
 * from which scale degrees in C major are worked out. previousOf() then gives the slots that lead
 * up to a position.
 */
#include "support/harmonyslots.h"

#include "theory/generators/harmony/harvoiceleadingitem.h"
#include "theory/musicconstants.h"

#include <QRegularExpression>

namespace {

constexpr int kTonicGroup = 1;
constexpr int kDominantGroup = 2;
constexpr int kSubdominantGroup = 3;

// The C major degree of each pitch class; altered classes are written out.
const int kDegreeOfPitchClass[12] = {1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7};
// Read at the same index as the table above: class 6 is degree 4 raised, F sharp, and class 10 is
// degree 7 lowered, B flat.
const int kAccidentalOfPitchClass[12] = {0, 1, 0, -1, 0, 0, 1, 0, 1, 0, -1, 0};

// Degrees run from 1 to 7 and wrap round, so below 1 comes 7.
int degreeBelow(int degree)
{
    return degree == 1 ? 7 : degree - 1;
}

int degreeAbove(int degree)
{
    return degree == 7 ? 1 : degree + 1;
}

} // namespace

HarmonySlots::HarmonySlots()
{
    // Voice-leading items only point at their degrees, so this list is made the owner of them.
    m_itemDegrees.owns = true;
    // The numbers are the chord number, bass degree and root degree, then group and inversion: I6
    // stands on degree 3 over root 1.
    addChord(QStringLiteral("I"), 1, 1, 1, kTonicGroup, 0, false);
    addChord(QStringLiteral("I6"), 2, 3, 1, kTonicGroup, 1, false);
    addChord(QStringLiteral("ii"), 20, 2, 2, kSubdominantGroup, 0, false);
    addChord(QStringLiteral("ii7"), 27, 2, 2, kSubdominantGroup, 0, true);
    addChord(QStringLiteral("IV"), 40, 4, 4, kSubdominantGroup, 0, false);
    addChord(QStringLiteral("V"), 50, 5, 5, kDominantGroup, 0, false);
    addChord(QStringLiteral("V7"), 57, 5, 5, kDominantGroup, 0, true);
    addChord(QStringLiteral("V7d"), 58, 4, 5, kDominantGroup, 3, true);
    addChord(QStringLiteral("vi"), 60, 6, 6, kTonicGroup, 0, false);
    addChord(QStringLiteral("vii"), 70, 7, 7, kDominantGroup, 0, false);
    // Grouped with the dominant although its root is degree 1.
    addChord(QStringLiteral("I64"), THar_DBChord::CadentialSixFour, 5, 1, kDominantGroup, 2,
             false);
    // The German sixth: A flat, C, E flat and F sharp.
    THar_DBChord *german = addChord(QStringLiteral("Ger"), 68, 6, 2, kSubdominantGroup, 1, false);
    // addChord() makes natural degrees only, so the lowered bass and the altered notes are set
    // afterwards.
    german->bass.accidental = -1;
    const TScaDeg germanNotes[THar_DBChordCons::NoteCount]{
        TScaDeg(6, -1), TScaDeg(1, 0), TScaDeg(3, -1), TScaDeg(4, 1)};
    for (int i = 0; i < THar_DBChordCons::NoteCount; ++i)
        *german->pureConstruction->notes[i] = germanNotes[i];
}

THar_DBChord *HarmonySlots::addChord(const QString &name, int number, int bass, int root,
                                     int group, int inversion, bool seventh)
{
    auto *record = new THar_DBChord;
    record->chordNum = number;
    record->rootChordNum = root;
    record->bass = TScaDeg(bass, 0);
    record->root = TScaDeg(root, 0);
    record->groupNums = {group, 0};
    record->inversion = inversion;
    record->seventh = seventh;
    record->major = true;
    record->minor = true;
    // For V7 the root 5 gives the seventh 4, which resolves to 3 and has 5 above it. For ii7 the
    // seventh is 1 and wraps down to 7.
    if (seventh) {
        const int seventhNumber = degreeBelow(root);
        record->seventhDegree = TScaDeg(seventhNumber, 0);
        record->resolutionDegree = TScaDeg(degreeBelow(seventhNumber), 0);
        record->belowSeventhDegree = record->resolutionDegree;
        record->aboveSeventhDegree = TScaDeg(degreeAbove(seventhNumber), 0);
    }
    // The two lists run in parallel, and chord() uses the index found in one for the other, so
    // they must grow together.
    m_chords.append(record);
    m_names.append(name);
    return record;
}

// The name must match exactly, capitals included, as "V" and "v" differ; an unknown one gives
// null.
THar_DBChord *HarmonySlots::chord(const QString &name) const
{
    const int index = m_names.indexOf(name);
    return index < 0 ? nullptr : m_chords.at(index);
}

// The notes are single degree digits with an optional sign, such as "6- 1 3- 4+". Notes past
// NoteCount are ignored. The name must be that of a registered chord.
THar_DBChordCons *HarmonySlots::addConstruction(const QString &name, const QString &notes,
                                                int voicingNum)
{
    auto *construction = new THar_DBChordCons;
    const QStringList parts = notes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size() && i < THar_DBChordCons::NoteCount; ++i) {
        const QString &part = parts.at(i);
        construction->notes[i]->scaleDegree = part.left(1).toInt();
        construction->notes[i]->accidental = part.endsWith('+') ? 1 : part.endsWith('-') ? -1 : 0;
    }
    construction->voicingNum = voicingNum;
    construction->ranking = 1;
    construction->valid = true;
    chord(name)->constructions.append(construction);
    return construction;
}

void HarmonySlots::setSlots(const QStringList &texts)
{
    m_slots.clear();
    for (const QString &text : texts)
        addSlot(text);
}

THar_ChordSlot *HarmonySlots::addSlot(const QString &text)
{
    // A voice is a MIDI number, then optionally "=" with a degree and sign, "!" for a fixed voice
    // and "^" for a voice-leading item, in that order.
    static const QRegularExpression note(
        QStringLiteral("^(\\d+)(?:=(\\d)([+-]?))?(!?)(\\^?)$"));
    auto *slot = new THar_ChordSlot;
    m_slots.append(slot);
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An unknown chord name leaves the slot with no chord and group 0.
    slot->chord = chord(parts.value(0));
    slot->group = slot->chord ? slot->chord->groupNums.at(0) : 0;
    // Part 0 is the chord, so voice v is read from part v + 1. Voices left out keep the values of
    // a new slot.
    for (int v = 0; v < THar_ChordSlot::VoiceCount && v + 1 < parts.size(); ++v) {
        const QRegularExpressionMatch match = note.match(parts.at(v + 1));
        Q_ASSERT(match.hasMatch());
        THar_VoiceDegree &voice = slot->voices[size_t(v)];
        voice.midi = match.captured(1).toInt();
        const int pitchClass = voice.midi % Music::SemitonesPerOctave;
        voice.scaleDegree = kDegreeOfPitchClass[pitchClass];
        voice.accidental = kAccidentalOfPitchClass[pitchClass];
        // A written degree replaces the one from the tables: 68 alone reads as degree 5 raised,
        // while "68=6-" makes it A flat. Without a sign the degree is natural.
        if (!match.captured(2).isEmpty()) {
            voice.scaleDegree = match.captured(2).toInt();
            const QString sign = match.captured(3);
            voice.accidental = sign == QLatin1String("+") ? 1 : sign == QLatin1String("-") ? -1 : 0;
        }
        voice.fixed = !match.captured(4).isEmpty();
        // Done last, as the item takes a copy of the degree settled above.
        if (!match.captured(5).isEmpty())
            addItem(slot, v, voice);
    }
    return slot;
}

THar_VoiceLeadingItem *HarmonySlots::addItem(THar_ChordSlot *slot, int voice,
                                             const TScaDeg &degree)
{
    // A separate copy, so changing the slot's voice later does not alter the item.
    auto *itemDegree = new TScaDeg(degree.scaleDegree, degree.accidental);
    m_itemDegrees.append(itemDegree);
    auto *item = new THar_VoiceLeadingItem;
    item->degree = itemDegree;
    item->voice = voice;
    slot->voiceLeading.append(item);
    return item;
}

// The nearest slot comes first: for index 3 the entries are taken from positions 2, 1 and so on
// downward.
THar_NearSlots HarmonySlots::previousOf(int index) const
{
    THar_NearSlots nearby{};
    for (size_t k = 0; k < nearby.size(); ++k)
        nearby[k] = m_slots.value(index - 1 - int(k));
    return nearby;
}
