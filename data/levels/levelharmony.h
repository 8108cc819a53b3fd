#ifndef DATA_LEVELS_LEVELHARMONY_H
#define DATA_LEVELS_LEVELHARMONY_H

#include "data/levels/levelkeysignatures.h"
#include "data/levels/levelstartingpitch.h"
#include "theory/generators/harmony/harlabeloptions.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QSqlDatabase;
class THar_Generator;
class THar_ProgressLog;
class TLevelHarmonyTonality;
class TSqlQuery;
class TTaskResult;
class TTopicLevelBatch;

// The settings of a chord-progression or part-dictation level that the
// harmony generator writes its progressions from: chord-symbol display,
// key signatures, starting pitch, length, cadence count, tempo and time
// signature in the level row, and one owned TLevelHarmonyTonality per
// chosen tonality in the L_HARMONY_ detail tables. Which columns and
// tables a level has depends on its topic, so the operations take the
// topic number.
class TLevelHarmony
{
    Q_DECLARE_TR_FUNCTIONS(TLevelHarmony)

public:
    // The topics that hold the part; the theory product's chord, progression
    // and advanced progression topics share it.
    enum Topic {
        theoryChordTopic = 128,
        theoryProgressionTopic = 157,
        theoryAdvancedProgressionTopic = 158,
        chordProgressionTopic = 213,
        advancedChordProgressionTopic = 219,
        advancedPartDictationTopic = 248,
        partDictationTopic = 249
    };

    TLevelHarmony() = default;
    ~TLevelHarmony();
    TLevelHarmony(const TLevelHarmony &other);
    TLevelHarmony &operator=(const TLevelHarmony &other);

    // The topics with the length, cadence, tempo and time-signature columns,
    // the cadence and vocabulary tables, and the starting pitch.
    static bool hasProgressionSettings(int topic);
    // The topics of the advanced chords.
    static bool isAdvancedTopic(int topic);
    // The topics whose level row names the chords the level is named after.
    static bool hasSubjectChords(int topic);
    // The subject column's text: the sets by ';', each set's chord numbers
    // by blanks ("2 11 14; 3": a first inversion and the six-four). What
    // is no chord number is passed over.
    static QList<QList<int>> subjectFromText(const QString &text);
    static QString subjectText(const QList<QList<int>> &chordSets);

    // Reads the topic's columns and empties the tonality list.
    void readColumns(TSqlQuery &query, int topic);
    void bindColumns(TSqlQuery &query, int topic) const;
    // Rebuilds the tonality items from the detail tables of the batch;
    // false when the batch lacks one of the topic's tables.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum, int topic);
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum,
                      int topic) const;
    // A key signature and a tonality must be chosen, the length in use lies
    // within the most the level editor offers, then each tonality's rules
    // hold.
    QString check(int topic) const;

    // The item of the tonality; a new empty one, appended, when there is none.
    TLevelHarmonyTonality *tonalityItem(int tonality);
    // Takes the item over and becomes its owner.
    void addTonality(TLevelHarmonyTonality *item);
    // -1 when no item has the tonality.
    int indexOfTonality(int tonality) const;
    void clearTonalities();
    const QList<TLevelHarmonyTonality *> &tonalities() const { return m_tonalities; }
    // An item at random; null when there is none.
    TLevelHarmonyTonality *randomTonality() const;
    // The name of the first tonality with fewer than two chords; empty when
    // every one has two or more.
    QString fewChordsTonality() const;

    // How the chords of the level's progressions are labelled.
    THar_LabelOptions labelOptions() const;

    // Hands one question's settings to the generator: its parameters and
    // the level's subject, then a random tonality's key, vocabulary (one
    // that offers the subject where the question is due it) and cadences.
    // Without a tonality
    // only the parameters are set; without a vocabulary group the
    // generator keeps the vocabulary it had.
    void setupGenerator(THar_Generator &generator, bool aural, bool advanced,
                        bool partDictation) const;
    // One question's progression: sets the generator up and generates,
    // drawing again (a new tonality, key and random stream) after a failed
    // draw, at most MostQuestionDraws times. The log holds the lines of the
    // last draw. Empty when a progression was made, else the message the
    // drill shows in place of the question.
    QString generateQuestion(THar_Generator &generator, bool aural, bool advanced,
                             bool partDictation, THar_ProgressLog &log) const;

    static constexpr int MostQuestionDraws = 5;
    // The longest progression the level editor offers, in bars and in
    // chords, in any time signature.
    static constexpr int MostBars = 16;
    static constexpr int MostChords = 32;

    // The leading chord-symbol value of the generator's label options,
    // which no column holds.
    int chordSymbolStyle = 0;
    int csRoman = 0;
    bool csFiguredBass = true;
    bool alternateInversionName = false;
    TLevelKeySignatures keySignatures;
    TLevelStartingPitch startingPitch;
    bool lengthInBars = true;
    int numberOfBars = 4;
    int numberOfChords = 4;
    int numberOfCadences = 1;
    int tempo = 60;
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    // The chords the level is named after (SUBJECT_CHORDS), which most
    // questions hold: sets of which such a question holds a chord each.
    QList<QList<int>> subjectChords;

private:
    QList<TLevelHarmonyTonality *> m_tonalities;
};

#endif // DATA_LEVELS_LEVELHARMONY_H
