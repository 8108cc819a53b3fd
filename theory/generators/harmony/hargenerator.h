#ifndef THEORY_GENERATORS_HARMONY_HARGENERATOR_H
#define THEORY_GENERATORS_HARMONY_HARGENERATOR_H

#include "theory/generators/harmony/harchordrunvoicing.h"
#include "theory/generators/harmony/harchordslot.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harparameters.h"
#include "theory/generators/harmony/harphraseinstance.h"
#include "theory/generators/harmony/harprogression.h"
#include "theory/generators/harmony/hartimingstats.h"
#include "theory/generators/harmony/harvoiceleadingmark.h"
#include "theory/generators/harmony/harvoiceplacement.h"
#include "theory/generators/harmony/harvoicerules.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>

#include <array>

class TMidiPlayPart;
class TPitchRange;
class TSMF;
class THar_ProgressLog;

// The most cadences a progression of that length may have: one when the
// length counts chords; by bars one up to three, then one more for every
// two bars, four from eight.
int maxCadencesForLength(int length, bool byBars);

// Builds a random four-part chord progression in a key from the
// chord-progression data: a framework of phrases, cadences at phrase ends,
// chords and sequences in between, and, when asked, the four voices. A
// drill sets the parameters, the key, the vocabulary and the cadences,
// calls generate and reads the chords and voices back. The generator
// points into the harmony data, which outlives it.
class THar_Generator
{
    Q_DISABLE_COPY(THar_Generator)

public:
    static constexpr int GroupCount = 5;
    static constexpr int RuleSwitchCount = THar_VoicingResult::Count;
    using GroupFlags = std::array<bool, GroupCount>;
    using GroupPercentages = std::array<double, GroupCount>;
    using RuleSwitches = std::array<bool, RuleSwitchCount>;
    // Positions written while one phrase or cadence is filled.
    using InsertedPositions = QList<THar_Position>;

    explicit THar_Generator(const THarData &data = THarData::instance());
    ~THar_Generator();

    // Configuration.
    void clear();
    void setParameters(const THar_Parameters &parameters);
    THar_Parameters parameters() const { return params; }
    void setKey(const TKey &value) { key = value; }
    const TKey &getKey() const { return key; }
    TTimeSigClass::Type timeSig() const { return params.timeSig; }
    // Set the parameters first: the advanced chords depend on them.
    void setVocab(const THar_DBVocab *vocabulary, const QList<int> &advancedChordNums);
    const THar_DBVocab *vocabulary() const { return vocab; }
    void setCadences(const QList<int> &internalNums, const QList<int> &finalNums);
    // The chords a level is named after, by number: sets of which a
    // question due its subject holds one chord each, where its vocabulary
    // offers them. A question is due it while no more than kSubjectPercent
    // of the questions made since the turns started hold it, the others
    // free (in an advanced progression due another kind of chord), so that
    // the subject comes in more than half the questions and the rest of
    // the vocabulary still sounds.
    void setSubject(const QList<QList<int>> &chordSets);
    // The next question must hold the subject (set or not).
    bool subjectDue() const;
    static constexpr int kSubjectPercent = 55;
    // Starts the count of the questions that held the subject and each
    // kind of advanced chord, which clear() keeps from one question to the
    // next: a drill starts it for each level.
    void startTurns();
    void setCadence(int internalNum, int finalNum);
    void setSequence(THar_DBSeq *sequence);
    void setVoiceRanges(bool nice, const TPitchRange &bass, const TPitchRange &tenor,
                        const TPitchRange &alto, const TPitchRange &soprano);
    void setRuleSwitches(const RuleSwitches &switches);
    void randomiseParameters();
    bool isShortProgression() const;
    const THar_VoiceRules &voiceRules() const { return rules; }
    int totalMs() const { return stats.totalMs; }
    THar_TimingStats statsCopy() const { return stats; }

    // One generation; true when a progression was made and, with voice
    // leading, every chord was voiced. The log must outlive the call.
    bool generate(THar_ProgressLog &log);

    // Outputs.
    void chords(THar_ChordBar &out) const;
    int slotCount() const;
    const THar_Progression &progressionStore() const { return progression; }
    const THar_PhraseInstanceList &placedPhrases() const { return phrases; }
    void voiceNotes(QList<TMidiPlayNote> &out, int voice) const;
    QString voiceMusicString(int voice) const;
    // The four voices as tracks 1 (bass) to 4 (soprano), the bass accented
    // by the settings' chord emphasis.
    void writeSmf(TSMF &smf) const;
    QString chordLabel(const THar_DBChord &chord, bool keepBar) const;
    QString slotText(const THar_ChordSlot &slot, bool withSequence) const;
    // Whether the chord number answers the generated chord: its own number
    // or, in a minor key, its equivalent one; never for an empty answer (0).
    bool isChordAnswerRight(const THar_DBChord *chord, int answer) const;
    // The wrong chords of an answer by position: an empty (0) or wrong
    // entry, and every entry past the last chord.
    int markChords(const QList<int> &answers) const;
    // The wrong notes of one voice (0 bass to 3 soprano) by position, by
    // name and octave: a wrong, respelled or missing note, and every note
    // past the last one; the first note counts neither way with skipFirst.
    int markVoice(int voice, const TMidiPlayPart &answer, bool skipFirst) const;
    THar_DBChordList usedChords() const;
    THar_DBChordList allChordsCopy() const { return allChords; }
    THar_DBChordList unusedChords() const;
    QString progressionText(const THar_LabelOptions &options, bool withBars) const;
    QString chordNumbersText(bool withBars) const;
    QString groupsText() const;
    QString voiceLeadingCountsText() const;
    QString activeGroupsText() const;
    QString sequencePositionsText() const;
    QString progressionLogText() const;
    QString phrasesText() const;

    // Steps of the run.
    bool checkParameters(THar_ProgressLog &log) const;
    void setSequences();
    bool setPhrases(THar_ProgressLog &log);
    void logParameters(THar_ProgressLog &log) const;
    void logSequences(THar_ProgressLog &log) const;

    // The grammar.
    bool generateGrammar(THar_ProgressLog &log);
    // One try at the grammar: empty when it holds, else why not.
    QString tryGrammar(THar_ProgressLog &log);
    bool buildFrameworkByBars();
    bool buildFrameworkByChords();
    void timeChords();
    bool placeCadences(THar_ProgressLog &log);
    bool cadenceFits(const THar_PhraseInstance &phrase, const THar_DBSeq &sequence) const;
    int cadencePhraseCount() const;
    // Whether the progression holds an advanced chord of the due kind.
    bool hasDueAdvancedChord() const;
    // The progression in hand must hold the subject: it is due, the chords
    // offer it and no try without it has begun.
    bool subjectRequired() const;
    bool isSubjectChord(int chordNum) const;
    bool holdsSubject() const;
    // Counts what the progression made holds: the subject, and each kind
    // of advanced chord once.
    void countHeldKinds();
    bool isDue(const THar_DBChord &chord) const;
    void drawDueKind();
    void collectConstructions(THar_ProgressLog &log);

    // The chord filling.
    bool fillChords(THar_ProgressLog &log);
    bool chooseFirstChord();
    bool fillPhrase(THar_ProgressLog &log, int phraseNumber);
    int chooseGroup(const THar_ChordSlot *previous, bool useAdvanced);
    bool groupHoldsDue(int group) const;
    THar_DBSeq *chooseSequence(int chordNum, int room, int group, const THar_Position &start,
                               int previousAccent, int accent) const;
    bool insertAndCheckSequence(THar_ProgressLog &log, const THar_Position &start,
                                THar_DBSeq &sequence, int group, InsertedPositions &inserted,
                                bool cadence, bool lastPhrase, THar_VoiceLeadingJournal &journal);
    bool canPlaceChord(const THar_Position &position, THar_DBChord &chord, int group) const;
    void undoInsertions(InsertedPositions &inserted, THar_VoiceLeadingJournal &journal,
                        int fromPosition, int fromMark);

    // Chord-group percentages and chord checks.
    void chordGroupPercentages(GroupPercentages &out, const THar_DBChord &chord,
                               int group) const;
    void chordGroupWeights(QList<int> &out, const THar_DBChord &chord, int group) const;
    bool groupFollows(const THar_DBChord &chord, int group, int nextGroup) const;
    bool groupFollowsChord(const THar_ChordSlot *next, const THar_DBChord &chord) const;
    bool pairAllowed(const THar_ChordSlot *previous, const THar_DBChord &chord) const;
    bool fitsVoiceLeading(const THar_ChordSlot &slot, const THar_DBChord &chord) const;
    bool leadingNoteResolves(const THar_ChordSlot *previous, const THar_DBChord &chord,
                             int group) const;
    bool seventhPreparedAndResolved(const THar_ChordSlot *previous, const THar_DBChord &chord,
                                    int group) const;
    // The chord and its neighbour can be voiced without a false relation:
    // neither has in its bass the natural form of a degree that every
    // construction of the other alters above its bass. Prescribed lines of
    // the neighbour, which may keep an altered note, leave it to the voicing.
    bool falseRelationAvoidable(const THar_ChordSlot *neighbour, const THar_DBChord &chord) const;
    bool noRepeatedPair(const THar_NearSlots &previous, const THar_DBChord &chord) const;
    bool groupRunAllowed(const THar_NearSlots &previous, int group) const;
    // False when the chord would make the bass of more than six chords in a
    // row swing between two degrees, counting placed chords on both sides.
    bool swingAllowed(const THar_Position &position, const THar_DBChord &chord) const;
    // With voice leading, false when the chord under the group, with the
    // placed chords on either side of it, makes a run of chords that no
    // voicing in the key's ranges keeps to the rules. Slots with prescribed
    // lines, whose voices are chosen later, end the run.
    bool voiceableInRanges(const THar_Position &position, THar_DBChord &chord, int group) const;

    // Voice placement and the voice-leading search are THar_VoicePlacement's
    // over the progression.
    bool placeVoices(THar_ProgressLog &log);

    // Raised for every voice-leading line laid down; each run starts it at 0.
    static int placementCounter;

private:
    int tonality() const;
    bool validInKey(const THar_DBSeq &sequence) const;
    bool usesOnlyPoolChords(const THar_DBSeq &sequence, const THar_DBChordList &pool) const;
    const THar_DBChordList &groupList(int group, bool advancedList) const;
    bool fillFramework(bool byBars);
    bool drawStandalone(double size, bool byBars);
    bool drawStartAndInternal(bool byBars);
    double phraseSize(const THar_DBPhrase &phrase, bool byBars) const;
    void resetPhrases();
    // How many placed chords before (or after) the position have their bass
    // swing between another degree and this one, the nearest on the other;
    // at most the longest swing allowed.
    int swingLength(const THar_Position &position, const TScaDeg &bass, bool forward) const;
    bool isWeakToStrongRepeat(const THar_DBChord *before, const THar_DBChord &after) const;
    THar_DBChord *drawCandidate(int group, bool useAdvanced) const;
    QString chordListLabels(const THar_DBChordList &chords) const;
    QString sequenceLines(const THar_DBSeqList &sequences, const char *header,
                          const char *line) const;
    void barVoiceNotes(QList<TMidiPlayNote> &out, int voice) const;
    THar_VoicePlacement voicePlacement();

    const THarData &data;
    QElapsedTimer timer;
    THar_TimingStats stats;
    THar_Parameters params;
    THar_VoiceRules rules;
    TKey key = TKey::cMajor();
    const THar_DBVocab *vocab = nullptr;
    THar_DBChordList vocabChords;
    THar_DBChordList advancedChords;
    // The kinds of the advanced chords that may stand in a progression, the
    // questions that held each since the turns started, and the one the
    // progression in hand must hold: the kind held least, so that a level
    // naming several kinds asks each as often (a level of two kinds holds
    // each in half its questions).
    QList<THar_DBChord::ChromaticKind> advancedKinds;
    QMap<THar_DBChord::ChromaticKind, int> kindCounts;
    THar_DBChord::ChromaticKind dueKind = THar_DBChord::ChromaticKind::Other;
    bool holdDueKind = true;
    QList<QList<int>> subjectSets;
    int subjectAsked = 0;
    int subjectHeld = 0;
    // The question in hand is due the subject and its chords offer it.
    bool subjectOffered = false;
    THar_DBChordList allChords;
    std::array<THar_DBChordList, GroupCount> groupChords;
    std::array<THar_DBChordList, GroupCount> advancedGroupChords;
    THar_DBSeqList sequences;
    THar_DBSeqList internalCadences;
    THar_DBSeqList finalCadences;
    THar_DBPhraseList startingPhrases;
    THar_DBPhraseList internalPhrases;
    THar_DBPhraseList standalonePhrases;
    GroupFlags activeGroups{};
    THar_PhraseInstanceList phrases{true};
    THar_Progression progression;
    // What voiceableInRanges has found in this run's key and ranges.
    mutable THar_ChordRunVoicing runVoicing;
};

#endif // THEORY_GENERATORS_HARMONY_HARGENERATOR_H
