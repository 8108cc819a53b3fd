/*
 * Builds, copies, searches and picks four-voice layouts of a chord. The note queries walk the
 * notes and match them by degree, and containsAll builds on indexOfUnused to give each wanted
 * degree its own note. The list functions filter constructions by ranking, voicing number or the
 * valid flag, which this code reads and copies but does not work out.
 */
#include "theory/generators/harmony/hardbchordcons.h"

#include "core/base/random.h"

// Four empty notes are put in at once, because the index loops and copy() read NoteCount positions
// without checking the size. The list owns them.
THar_DBChordCons::THar_DBChordCons()
{
    notes.owns = true;
    for (int i = 0; i < NoteCount; ++i)
        notes.append(new TScaDeg(0, 0));
}

QString THar_DBChordCons::text() const
{
    QString result;
    for (const TScaDeg *note : notes)
        result += note->text();
    return result;
}

// The note values are assigned into the notes the constructor made, so the two constructions share
// no note object.
THar_DBChordCons *THar_DBChordCons::copy() const
{
    auto *result = new THar_DBChordCons;
    result->voicingNum = voicingNum;
    result->lessonsOctaveAdjust = lessonsOctaveAdjust;
    result->ranking = ranking;
    result->valid = valid;
    for (int i = 0; i < NoteCount; ++i)
        *result->notes[i] = *notes.at(i);
    return result;
}

// Compares the degree number alone, while indexOf leaves the match to equals(). A degree of 0
// finds the first empty note.
int THar_DBChordCons::indexOfDegreeNumber(int degree) const
{
    for (int i = 0; i < NoteCount; ++i) {
        if (notes.at(i)->scaleDegree == degree)
            return i;
    }
    return -1;
}

int THar_DBChordCons::indexOf(const TScaDeg &degree) const
{
    for (int i = 0; i < NoteCount; ++i) {
        if (notes.at(i)->equals(&degree))
            return i;
    }
    return -1;
}

// Reads the flags but does not set them; the caller marks the index it takes.
int THar_DBChordCons::indexOfUnused(const TScaDeg &degree, const bool used[NoteCount]) const
{
    for (int i = 0; i < NoteCount; ++i) {
        if (!used[i] && notes.at(i)->equals(&degree))
            return i;
    }
    return -1;
}

// With notes 1 3 5 1, asking for 1 and 1 takes indexes 0 and 3 and succeeds; a third 1 finds no
// free note and fails. An empty list succeeds.
bool THar_DBChordCons::containsAll(const QList<TScaDeg *> &degrees) const
{
    bool used[NoteCount] = {false, false, false, false};
    for (const TScaDeg *degree : degrees) {
        const int index = indexOfUnused(*degree, used);
        if (index < 0)
            return false;
        used[index] = true;
    }
    return true;
}

int THar_DBChordCons::countOf(const TScaDeg &degree) const
{
    int count = 0;
    for (const TScaDeg *note : notes) {
        if (note->equals(&degree))
            ++count;
    }
    return count;
}

int THar_DBChordCons::noteCount() const
{
    int count = 0;
    for (const TScaDeg *note : notes) {
        if (note->scaleDegree != 0)
            ++count;
    }
    return count;
}

int randomFreeVoice(const bool used[THar_DBChordCons::NoteCount])
{
    int freeCount = 0;
    for (int i = 0; i < THar_DBChordCons::NoteCount; ++i) {
        if (!used[i])
            ++freeCount;
    }
    if (freeCount == 0)
        return -1;
    // Draws a place among the free voices and counts down to it. With indexes 1 and 3 free and a
    // draw of 2, index 1 lowers wanted to 1 and index 3 lowers it to 0, so 3 is returned. The used
    // test comes first so that taken voices do not count.
    int wanted = randomBetween(1, freeCount);
    for (int i = 0; i < THar_DBChordCons::NoteCount; ++i) {
        if (!used[i] && --wanted == 0)
            return i;
    }
    return -1;
}

// One valid construction must hold all the degrees by itself. With no valid construction the
// answer is false, even for an empty degree list.
bool anyValidConsHoldsAll(const THar_DBChordConsList &constructions,
                          const QList<TScaDeg *> &degrees)
{
    for (const THar_DBChordCons *construction : constructions) {
        if (construction->valid && construction->containsAll(degrees))
            return true;
    }
    return false;
}

bool anyValidConsHolds(const THar_DBChordConsList &constructions, const TScaDeg &degree)
{
    for (const THar_DBChordCons *construction : constructions) {
        if (construction->valid && construction->indexOf(degree) >= 0)
            return true;
    }
    return false;
}

// Chance decides only within a ranking: with rankings 2, 2 and 3, one of the two ranked 2 is
// returned. The valid flag is not looked at, so callers must pass a list already filtered for it
// if that matters.
THar_DBChordCons *chooseConstruction(const THar_DBChordConsList &constructions)
{
    for (int ranking = THar_DBChordCons::BestRanking; ranking <= THar_DBChordCons::WorstRanking;
         ++ranking) {
        QList<THar_DBChordCons *> ranked;
        for (THar_DBChordCons *construction : constructions) {
            if (construction->ranking == ranking)
                ranked.append(construction);
        }
        if (!ranked.isEmpty())
            return ranked.at(randomInt(ranked.size()));
    }
    return nullptr;
}

THar_DBChordCons *findConsByVoicing(const THar_DBChordConsList &constructions, int voicingNum)
{
    for (THar_DBChordCons *construction : constructions) {
        if (construction->voicingNum == voicingNum)
            return construction;
    }
    return nullptr;
}

int countRanked(const THar_DBChordConsList &constructions, int ranking, bool validOnly)
{
    int count = 0;
    for (const THar_DBChordCons *construction : constructions) {
        if (construction->ranking == ranking && (!validOnly || construction->valid))
            ++count;
    }
    return count;
}

int validCount(const THar_DBChordConsList &constructions)
{
    int count = 0;
    for (const THar_DBChordCons *construction : constructions) {
        if (construction->valid)
            ++count;
    }
    return count;
}

// A match needs the voicing number alone, whatever the ranking or validity of the other
// construction.
bool anyTopRankedMissing(const THar_DBChordConsList &constructions,
                         const THar_DBChordConsList &others)
{
    for (const THar_DBChordCons *construction : constructions) {
        if ((construction->ranking == 1 || construction->ranking == 2)
            && !findConsByVoicing(others, construction->voicingNum)) {
            return true;
        }
    }
    return false;
}
