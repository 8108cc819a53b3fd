#ifndef THEORY_CATALOGUES_CHORDLIST_H
#define THEORY_CATALOGUES_CHORDLIST_H

#include "data/db/datarecordlist.h"
#include "theory/catalogues/chord.h"
#include "theory/key.h"
#include "theory/keysignature.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

class QSqlDatabase;
class TSqlQuery;
class TStartNoteRange;
class TTaskResult;
class TTopicLevelBatch;

// A chord with one of its selected contexts, as a drill asks it.
using TChordAndContext = QPair<TChord *, TChordContext *>;

// Chords: the catalogue's list owns them; the lists that level code builds
// from catalogue chords do not.
//
// A chord level holds one as its chord selection: owned copies of catalogue
// chords with the contexts chosen for each (detail tables L_CHORD and
// L_CHORD_CONTEXT) and the directions of melodic chords (level columns
// CHORD_UP and CHORD_DOWN). In the catalogue the two directions mean
// nothing.
class TChordList : public TDataRecordList<TChord>
{
    Q_DECLARE_TR_FUNCTIONS(TLevelChord)

public:
    explicit TChordList(bool owns = true) : TDataRecordList<TChord>(owns) {}

    TChord *findChord(int number) const;
    // The first chord with that jazz tonality and extension; null when none.
    TChord *findJazzChord(int jazzTonality, int jazzExtension) const;
    // The first other chord, not marked deleted, with the same shown name
    // (case-insensitive) as the chord at position; -1 when none.
    int findDuplicateName(int position) const;
    QList<int> chordNumbers() const;
    void sortByName();

    // Level columns; without directions nothing is read or bound.
    void readColumns(const TSqlQuery &query, bool withDirections);
    void bindColumns(TSqlQuery &query, bool withDirections) const;
    // Replaces the chords and their contexts with the level's rows, keeping
    // only chords and contexts the catalogue has; a chord left without a
    // context gets its default ones. Fails when the batch lacks a table.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    // Rewrites both tables for the level; stops at the first failure.
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;

    // Empty when every chord has a selected context.
    QString checkContexts() const;
    // Empty when the chords' major and minor contexts fit the level's keys.
    QString checkKeys(const QList<TKey> &keys) const;
    bool hasDirection() const { return chordUp || chordDown; }
    // The widest chord, in semitones; 0 for no chord.
    int maxSpan() const;
    // The question span and directions the start-note check needs; block
    // chords count as upward only.
    void applyToRange(TStartNoteRange &range, bool harmonic) const;

    // The direction of one melodic chord.
    bool randomUpward() const;
    bool randomDownward() const;
    // Null when the list is empty.
    TChord *randomChord() const;
    // Null parts when the list, or the chord's contexts, are empty.
    TChordAndContext randomChordAndContext() const;
    // Up to count pairs from different chords that have a context; with
    // voicedOnly from voiced chords when there are any. Returns a random
    // index into out, -1 when out is empty.
    int randomChordContexts(QList<TChordAndContext> &out, int count, bool voicedOnly) const;
    // The answer chords of a recognition question: up to count different
    // chords, sorted by name, in a list that borrows them; with voicedOnly
    // voiced ones when there are any. Returns the index of the chord
    // asked, -1 when there is none.
    int pickChords(TChordList &out, int count, bool voicedOnly) const;

    // Appends a copy of the catalogue chord with no selected context; null
    // when the catalogue lacks the number.
    TChord *addChord(int chordNum);
    TChord *findOrAddChord(int chordNum);
    // Keeps exactly the chords of those numbers, adding the missing ones.
    void syncToNumbers(const QList<int> &numbers);
    void resetContexts();
    // Makes this an owning list of copies of the other's chords, their
    // contexts included; the directions stay.
    void assign(const TChordList &other);

    // Melodic chords may be played upward, downward.
    bool chordUp = true;
    bool chordDown = false;
};

// A chord's music string, written on C in C major, moved into the major key
// of the signature, every timed note lasting duration.
QString chordStringInKey(const QString &musicString, const TKeySignature &signature,
                         int duration);

#endif // THEORY_CATALOGUES_CHORDLIST_H
