/*
 * Holds the scales and answers searches by number and by name. load reads the rows and hands over
 * to retranslate, which sets the shown texts and sorts by them, so the order of the rows in the
 * select does not last. Besides the shared catalogue, other lists can be filled by
 * assignByNumbers, which borrows the catalogue's own objects: a change to such a scale shows in
 * both. Searches run from the front, one scale after another.
 */
#include "theory/catalogues/scalelist.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "core/base/singleton.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

// Never freed: scales are looked up until the process ends.
TSingleton<TScaleList> scaleCatalogueHolder;

// The statement selects all columns, so their positions depend on the table and are looked up by
// name, once before the rows are read.
int scaleColumnIndex(const TSqlQuery &query, const char *name)
{
    return query.record().indexOf(QLatin1String(name));
}

} // namespace

TScaleList *TScaleList::instance()
{
    return scaleCatalogueHolder.instance();
}

QString TScaleList::loadStatement()
{
    return QStringLiteral("select * from c_scale c order by upper(c.scale_name)");
}

bool TScaleList::load(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, loadStatement()))
        return false;
    const int numberColumn = scaleColumnIndex(query, "SCALE_NUM");
    const int nameColumn = scaleColumnIndex(query, "SCALE_NAME");
    const int userNameColumn = scaleColumnIndex(query, "SCALE_NAME_USER");
    const int notesColumn = scaleColumnIndex(query, "NOTES_MP");
    const int descriptionColumn = scaleColumnIndex(query, "SCALE_DESC");
    const int editableColumn = scaleColumnIndex(query, "EDITABLE");
    const int enharmonicColumn = scaleColumnIndex(query, "ENHARMONIC_NOTE_ENTRY");
    const int solfegeColumn = scaleColumnIndex(query, "SOLFEGE_BASE_DEGREE");
    const int tonalityColumn = scaleColumnIndex(query, "TONALITY");
    while (query.next()) {
        auto *scale = new TScale;
        scale->SCALE_NUM = query.valueIntAt(numberColumn);
        scale->name = query.valueStringAt(nameColumn);
        // Keeps the stored text, because retranslate replaces name for built-in scales.
        scale->untranslatedName = scale->name;
        scale->userName = query.valueStringAt(userNameColumn);
        scale->NOTES_MP = query.valueStringAt(notesColumn);
        scale->description = query.valueStringAt(descriptionColumn);
        scale->untranslatedDescription = scale->description;
        scale->EDITABLE = query.valueBoolAt(editableColumn);
        scale->ENHARMONIC_NOTE_ENTRY = query.valueBoolAt(enharmonicColumn);
        scale->SOLFEGE_BASE_DEGREE = query.valueIntAt(solfegeColumn);
        scale->TONALITY = query.valueIntAt(tonalityColumn);
        append(scale);
    }
    retranslate();
    return true;
}

// Each translation starts from the untranslated text, never from the shown one, so this can run
// again after a change of language. Scales that are not built in keep their names. The closing
// sort may move scales, so positions taken earlier no longer hold.
void TScaleList::retranslate()
{
    for (TScale *scale : *this) {
        if (!isBuiltInNumber(scale->SCALE_NUM))
            continue;
        scale->name = translateContentText(ccScaleName, scale->untranslatedName);
        scale->description = translateContentText(ccScaleDesc, scale->untranslatedDescription);
    }
    sort();
}

TScale *TScaleList::findScale(int number) const
{
    for (TScale *scale : *this) {
        if (scale->SCALE_NUM == number)
            return scale;
    }
    return nullptr;
}

// With "Dorian" at 2 and "dorian" at 5, position 2 gives 5 and position 5 gives 2. A position
// without a scale gives -1. The deleted mark is checked on the other scales, not on the one at
// position.
int TScaleList::duplicateNameIndex(int position) const
{
    const TScale *scale = value(position);
    if (!scale)
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (i != position && !at(i)->deleted
            && at(i)->name.compare(scale->name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TScaleList::sort()
{
    TDataRecordList<TScale>::sort([](const TScale *a, const TScale *b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
}

QList<int> TScaleList::scaleNumbers() const
{
    QList<int> numbers;
    numbers.reserve(count());
    for (const TScale *scale : *this)
        numbers.append(scale->SCALE_NUM);
    return numbers;
}

void TScaleList::assignByNumbers(const QList<int> &numbers)
{
    // Clearing comes before the change of ownership, so the old scales are let go under the
    // ownership they were held with.
    clear();
    setOwns(false);
    const TScaleList *catalogue = instance();
    // A number given twice adds the same scale twice.
    for (const int number : numbers) {
        if (TScale *scale = catalogue->findScale(number))
            append(scale);
    }
}

// Every entry counts, repeated numbers too: 3, 3, 7 against a list holding only 7 gives 2.
int TScaleList::countMissingFrom(const TOwnedPointerList<TScale> &other) const
{
    int missing = 0;
    for (const TScale *scale : *this) {
        const bool found = std::any_of(other.begin(), other.end(), [scale](const TScale *item) {
            return item->SCALE_NUM == scale->SCALE_NUM;
        });
        if (!found)
            ++missing;
    }
    return missing;
}

// Only draws the key; the list itself is neither read nor changed.
int TScaleList::newScaleNumber(TTaskResult &result, const QSqlDatabase &database) const
{
    TSqlQuery query(database);
    return query.getTableKey(result, QStringLiteral("C_SCALE"));
}
