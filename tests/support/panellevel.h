#ifndef TESTS_SUPPORT_PANELLEVEL_H
#define TESTS_SUPPORT_PANELLEVEL_H

#include "data/levels/levelmelodyrhythm.h"
#include "data/levels/levelrhythm.h"
#include "data/levels/levelscale.h"
#include "data/topics/topiclevel.h"

// A level of any topic whose editor places the level editor panels. By its
// topic's number it reads the part those panels edit: the rhythm part of
// the rhythm topics, the melody part (melody, bars, rhythm difficulty) of
// the melody topics or the scale part of the scale topics; the other parts
// keep their defaults. The rhythm fragments and the scales are borrowed from
// their catalogues, which loadCatalogues fills before the levels are read.
class PanelLevel : public TTopicLevel
{
    Q_OBJECT

public:
    PanelLevel() = default;

    static bool readsRhythm(int topic);
    static bool readsMelody(int topic);
    static bool readsScales(int topic);
    // The rhythm fragment and scale catalogues from the database, once a
    // process; empty on success, else the loaders' report.
    static QString loadCatalogues(const QSqlDatabase &database);

    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;

    TLevelRhythm rhythm;
    TLevelMelodyRhythm melodyRhythm;
    TLevelScale scale;
};

#endif // TESTS_SUPPORT_PANELLEVEL_H
