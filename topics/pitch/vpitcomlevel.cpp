/*
 * Checks the settings of a pitch comparison level, ties them to their database columns and draws
 * the two notes of a question. The check applies its simple rules first and then runs the same
 * chooser as the drill, where a first note of 0 means that no pair exists. The chooser collects
 * the permitted pairs and picks one at random.
 */
#include "topics/pitch/vpitcomlevel.h"

#include "core/base/random.h"
#include "data/topics/topiclevelcolumn.h"

#include <QPair>
#include <QVector>

QString TVPitComLevel::check()
{
    if (maxInterval < minInterval)
        return tr("Minimum interval must not exceed maximum interval.");
    if (minInterval != 0 && allowSame)
        return tr("You must have a Unison interval chosen for 'From' if you have chosen to have "
                  "the 'Same' second note.");
    // With both limits at unison the chooser has no interval step to try, so only the same-note
    // choice could give a pair.
    if (minInterval == 0 && maxInterval == 0 && !allowSame)
        return tr("You must choose different intervals if you have not chosen to have the "
                  "'Same' second note.");
    // With a single direction the answer would be known before listening.
    if (int(allowHigher) + int(allowLower) + int(allowSame) < 2)
        return tr("You must choose at least two of 'Higher / Lower / Same' for the second note.");
    if (!sameInstrument && !differentInstrument)
        return tr("You must allow second instrument to be same or different.");
    int first = 0;
    int second = 0;
    // The pair drawn is dropped; only its existence counts. With C as the only allowed note and
    // limits 1 to 11, no step lands on another C and first stays 0.
    choosePitchPair(first, second, false);
    if (first == 0)
        return noPairText();
    return QString();
}

QString TVPitComLevel::noPairText()
{
    return tr("The allowed notes do not form any allowed intervals.");
}

const QVector<TTopicLevelColumn> &TVPitComLevel::columns() const
{
    // Built on the first call and shared by all levels, which works because it holds pointers to
    // members and no values.
    static const QVector<TTopicLevelColumn> table{
        {"MELODY_BARS", &TVPitComLevel::melodyBars},
        {"ALLOW_HIGHER", &TVPitComLevel::allowHigher},
        {"ALLOW_LOWER", &TVPitComLevel::allowLower},
        {"ALLOW_SAME", &TVPitComLevel::allowSame},
        {"INSTRUMENT_SAME", &TVPitComLevel::sameInstrument},
        {"INSTRUMENT_DIFF", &TVPitComLevel::differentInstrument},
        {"MIN_INTERVAL", &TVPitComLevel::minInterval},
        {"MAX_INTERVAL", &TVPitComLevel::maxInterval},
    };
    return table;
}

void TVPitComLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    allowedNotes.bindColumns(query, false);
}

void TVPitComLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    allowedNotes.readColumns(query, false);
}

int TVPitComLevel::intervalStep(int index)
{
    // Index 12 gives 12 semitones, while 13 jumps to 24.
    return index == compoundOctaveIndex ? compoundOctaveSemitones : index;
}

void TVPitComLevel::choosePitchPair(int &first, int &second, bool stopAtFirst) const
{
    QVector<QPair<int, int>> pairs;
    // Every note asked lies between MIDI 36 and 95.
    const auto allowed = [this](int midiNumber) {
        return allowedNotes.pitchClasses.at(size_t(midiNumber % Music::SemitonesPerOctave));
    };
    // A unison comes only from the same-note choice. Stored data may hold
    // any index: none beyond two octaves is ever asked.
    const int startIndex = qMax(minInterval, 1);
    const int endIndex = qMin(maxInterval, compoundOctaveIndex);
    for (int pitchClass = 0; pitchClass < Music::SemitonesPerOctave; ++pitchClass) {
        if (!allowedNotes.pitchClasses.at(size_t(pitchClass)))
            continue;
        const int note = Music::MiddleC + pitchClass;
        if (allowSame)
            pairs.append({note, note});
        // Example: C and E allowed, higher only, limits 3 to 4. From C (60) step 3 reaches 63,
        // which is not allowed, and step 4 reaches 64, which is; from E both 67 and 68 are
        // refused. The one pair is 60 and 64.
        for (int index = startIndex; index <= endIndex; ++index) {
            const int step = intervalStep(index);
            if (allowHigher && allowed(note + step))
                pairs.append({note, note + step});
            if (allowLower && allowed(note - step))
                pairs.append({note, note - step});
            // Tested after both directions, so even a shortened search can leave several pairs to
            // draw from.
            if (stopAtFirst && !pairs.isEmpty())
                break;
        }
        if (stopAtFirst && !pairs.isEmpty())
            break;
    }
    if (pairs.isEmpty()) {
        first = 0;
        second = 0;
        return;
    }
    const QPair<int, int> &pair = pairs.at(randomInt(pairs.size()));
    first = pair.first;
    second = pair.second;
}
