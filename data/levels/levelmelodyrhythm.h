#ifndef DATA_LEVELS_LEVELMELODYRHYTHM_H
#define DATA_LEVELS_LEVELMELODYRHYTHM_H

#include "data/levels/levelclefs.h"
#include "data/levels/levelkeysignatures.h"
#include "data/levels/levelmelody.h"
#include "data/levels/levelstartingpitch.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QString>

#include <array>

class QSqlDatabase;
class TMel_Melody;
class TRhythmGenerator;
class TSqlQuery;
class TTaskResult;
class TTopicLevelBatch;

// Everything a melody question needs: clefs, key signatures, the melody
// content, bars, the rhythm difficulty of simple and compound time, rests
// and triplets, tempos, how the first note is given, student playback, the
// starting pitch and the time signatures to choose from. Held by the
// melody comparison, melodic dictation, pitch dictation and sight-singing
// levels; it sets up the melody generator for each question.
class TLevelMelodyRhythm
{
    Q_DECLARE_TR_FUNCTIONS(TLevelMelodyRhythm)

public:
    static constexpr int timeSigCount = 6;
    // The time signatures of the flags, in flag order.
    static constexpr std::array<TTimeSigClass::Type, timeSigCount> timeSigCodes{
        {TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44, TTimeSigClass::ts68,
         TTimeSigClass::ts98, TTimeSigClass::ts128}};
    // The topics that read no tempos and store the starting pitch swapped.
    static constexpr int pitchDictationTopic = 244;
    static constexpr int sightSingingTopic = 245;
    static constexpr int defaultRhythmLevel = 3;
    static constexpr int defaultTempo = 60;

    TLevelMelodyRhythm();

    // The first error, empty when valid.
    QString check() const;
    // The bar count's error, empty when it is one the editor offers: for
    // the levels whose melodies take it (the pitch topics make their own).
    QString checkBars() const;
    void readColumns(TSqlQuery &query, int topicNum);
    void bindColumns(TSqlQuery &query, int topicNum) const;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;
    // Selects 4/4 beside whatever else is selected: for the topics whose
    // questions are always in 4/4.
    void forceFourFour();
    // Prepares the generator for one question. Stops, leaving the rest as
    // it was, when the melody content, the clefs or the time signatures
    // give nothing to choose from.
    void setupMelody(TMel_Melody &melody) const;
    // The rhythm of the topics that ask pitches one a bar (the generator's
    // half notes in 4/4, which the drills make whole notes): 2 bars for up
    // to 4 pitches, 4 for up to 8, else 8.
    static void setupPitchRhythm(TRhythmGenerator &generator, int pitchCount);
    static int pitchRhythmBars(int pitchCount);

    TLevelClefs clefs;
    TLevelKeySignatures keySignatures;
    TLevelMelody melody;
    // 2/4, 3/4, 4/4, 6/8, 9/8, 12/8.
    std::array<bool, timeSigCount> timeSigs{};
    int numberOfBars = 1;
    int simpleRhythmLevel = defaultRhythmLevel;
    bool simpleRests = false;
    bool simpleQuaverTriplets = false;
    int simpleTempo = defaultTempo;
    int compoundRhythmLevel = defaultRhythmLevel;
    bool compoundRests = false;
    int compoundTempo = defaultTempo;
    bool displayFirstNote = true;
    bool playFirstNote = true;
    bool studentPlayback = true;
    TLevelStartingPitch startingPitch;

private:
    static bool hasTempos(int topicNum);
    static bool swapsStartingPitch(int topicNum);
};

#endif // DATA_LEVELS_LEVELMELODYRHYTHM_H
