#ifndef TESTS_SUPPORT_PANELLEVEL_H
#define TESTS_SUPPORT_PANELLEVEL_H

#include "data/levels/levelmelodyrhythm.h"
#include "data/levels/levelrhythm.h"
#include "data/levels/levelscale.h"
#include "data/topics/topiclevel.h"
#include "theory/catalogues/chordlist.h"

// A level of any topic whose editor places the level editor panels. By its
// topic's number it reads the part those panels edit: the rhythm part of
// the rhythm topics, the melody part (melody, bars, rhythm difficulty) of
// the melody topics, the scale part of the scale topics or the chord list
// (chords with their chosen contexts) of the chord topics; the other parts
// keep their defaults. The rhythm fragments, the scales and the chords come
// from their catalogues, which loadCatalogues fills before the levels are
// read.
class PanelLevel : public TTopicLevel
{
    Q_OBJECT

public:
    PanelLevel() = default;

    static bool readsRhythm(int topic);
    static bool readsMelody(int topic);
    static bool readsScales(int topic);
    static bool readsChords(int topic);
    // The rhythm fragment, scale and chord catalogues from the database,
    // once a process; empty on success, else the loaders' report.
    static QString loadCatalogues(const QSqlDatabase &database);

    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;

    TLevelRhythm rhythm;
    TLevelMelodyRhythm melodyRhythm;
    TLevelScale scale;
    TChordList chords;
};

#endif // TESTS_SUPPORT_PANELLEVEL_H
