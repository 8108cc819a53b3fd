/*
 * Answers questions about a list of rhythm candidates: the longest length, whether a tuplet or
 * syncopated fragment is present, where a rhythm number stands, and how the list reads as text.
 * Apart from the length, the answers come from the fragment each candidate points to, so the
 * fragments must still exist.
 */
#include "theory/generators/rhythm/rhythmcandidate.h"

#include "theory/generators/rhythm/rhythmfragment.h"

#include <algorithm>

int maxCandidateLength(const TRhythmCandidateList &list)
{
    int longest = 0;
    for (const TRhythmCandidate *candidate : list)
        longest = qMax(longest, candidate->length);
    return longest;
}

bool anyCandidateHasTuplet(const TRhythmCandidateList &list)
{
    return std::any_of(list.begin(), list.end(), [](const TRhythmCandidate *candidate) {
        return candidate->fragment->hasTuplet;
    });
}

bool anyCandidateSyncopated(const TRhythmCandidateList &list)
{
    return std::any_of(list.begin(), list.end(), [](const TRhythmCandidate *candidate) {
        return candidate->fragment->syncopated;
    });
}

int indexOfCandidate(const TRhythmCandidateList &list, int rhythmNum)
{
    // The result is a position in this list, which differs from the fragment's position in the
    // process-wide list.
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->fragment->rhythmNum == rhythmNum)
            return i;
    }
    return -1;
}

QString candidatesText(const TRhythmCandidateList &list, bool withNumbers)
{
    QString text;
    for (const TRhythmCandidate *candidate : list) {
        if (withNumbers) {
            text += QStringLiteral("%1(%2) ").arg(candidate->fragment->rhythm).arg(
                candidate->fragment->rhythmNum);
        } else {
            text += candidate->fragment->rhythm + QLatin1Char(' ');
        }
    }
    return text;
}
