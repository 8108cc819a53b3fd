/*
 * Groups the rows of C_CHORDSCALE_RELATION into one relation per chord, linked to records of the
 * chord and scale catalogues. load() resolves both numbers of a row through those catalogues, so
 * they must be filled first; findRelation() then searches the result by chord number.
 */
#include "theory/catalogues/chordscalerelationlist.h"

#include "core/base/singleton.h"
#include "data/db/sqlquery.h"
#include "theory/catalogues/chordcatalogue.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(chordScaleLog, "korvel.scales.chordscales")

namespace {

// Never freed: relations are looked up until the process ends.
TSingleton<TChordScaleRelationList> chordScaleRelationHolder;

// Positions in the select list of load(); the two must change together.
enum RelationColumn { RelationChord, RelationScale };

} // namespace

TChordScaleRelationList *TChordScaleRelationList::instance()
{
    return chordScaleRelationHolder.instance();
}

bool TChordScaleRelationList::load(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select CHORD_NUM, SCALE_NUM from C_CHORDSCALE_RELATION "
                                           "order by CHORD_NUM, SCALE_NUM")))
        return false;
    const TChordList &chords = TChordCatalogue::instance()->chords;
    const TScaleList *scales = TScaleList::instance();
    bool firstRow = true;
    int chordNum = 0;
    TChord *chord = nullptr;
    // The chord's relation joins the list with the chord's first scale.
    TChordScaleRelation *relation = nullptr;
    while (query.next()) {
        // firstRow lets the first row open a group even when its chord number is 0, the starting
        // value of chordNum. Grouping relies on the order by: rows 3/1, 3/4, 5/1 open two groups,
        // and chord 3 is looked up once.
        if (firstRow || query.valueIntAt(RelationChord) != chordNum) {
            firstRow = false;
            chordNum = query.valueIntAt(RelationChord);
            chord = chords.findChord(chordNum);
            relation = nullptr;
        }
        const int scaleNum = query.valueIntAt(RelationScale);
        TScale *scale = scales->findScale(scaleNum);
        if (!chord || !scale) {
            qCWarning(chordScaleLog, "Scale %d of chord %d skipped: the %s catalogue lacks it",
                      scaleNum, chordNum, chord ? "scale" : "chord");
            // relation stays as it is, so later scales of the same chord still join the relation
            // already begun.
            continue;
        }
        if (!relation) {
            relation = new TChordScaleRelation;
            relation->chord = chord;
            append(relation);
        }
        relation->scales.append(scale);
    }
    return true;
}

TChordScaleRelation *TChordScaleRelationList::findRelation(int chordNum) const
{
    for (TChordScaleRelation *relation : *this) {
        // load() sets the chord before it appends a relation, so the pointer can be followed
        // without a test.
        if (relation->chord->CHORD_NUM == chordNum)
            return relation;
    }
    return nullptr;
}
