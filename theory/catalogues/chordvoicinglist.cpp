/*
 * Searches a chord's voicings by number and collects the enabled ones.
 */
#include "theory/catalogues/chordvoicinglist.h"

TChordVoicing *TChordVoicingList::findVoicing(int number) const
{
    return value(indexOfVoicing(number));
}

int TChordVoicingList::indexOfVoicing(int number) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->VOICING_NUM == number)
            return i;
    }
    return -1;
}

void TChordVoicingList::enabledVoicings(TChordVoicingList &out) const
{
    // out must be a different list, since it is emptied before this one is read. Ownership goes
    // off before the borrowed voicings enter.
    out.clear();
    out.setOwns(false);
    for (TChordVoicing *voicing : *this) {
        if (voicing->ENABLED)
            out.append(voicing);
    }
}
