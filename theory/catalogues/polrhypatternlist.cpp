/*
 * Loads the polyrhythm patterns, checks each score as it is read, and builds selections from the
 * catalogue by number. The check goes through countNotationParts, so a notation reader must be
 * installed before load runs; without one the first row is refused. Selections share the
 * catalogue's pattern objects and have to be set again after it is reloaded.
 */
#include "theory/catalogues/polrhypatternlist.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/catalogues/notationpartcounter.h"

#include <QSqlRecord>

#include <memory>

bool TPolRhyPatternList::load(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_POLRHY_PATTERN ORDER BY SORT_KEY")))
        return false;
    const QSqlRecord record = query.record();
    const int numberColumn = record.indexOf(QStringLiteral("PATTERN_NUM"));
    const int nameColumn = record.indexOf(QStringLiteral("PATTERN_NAME"));
    const int notationColumn = record.indexOf(QStringLiteral("NOTATION_XML"));
    const int tempoMinColumn = record.indexOf(QStringLiteral("DEFAULT_TEMPO_MIN"));
    const int tempoMaxColumn = record.indexOf(QStringLiteral("DEFAULT_TEMPO_MAX"));

    while (query.next()) {
        // Owned here until the checks have passed, so an early return frees the refused pattern;
        // release then hands it over to the list.
        auto pattern = std::make_unique<TPolRhyPattern>();
        pattern->number = query.valueIntAt(numberColumn);
        pattern->storedName = query.valueStringAt(nameColumn);
        pattern->shownName = pattern->storedName;
        pattern->notation = query.value(notationColumn).toByteArray();
        int parts = 0;
        const QString error = countNotationParts(pattern->notation, parts);
        // Tested before the part count, which means nothing when the reader reports an error.
        if (!error.isEmpty())
            return result.setError(
                tr("Unable to load polyrhythm notation for pattern number = %1.").arg(pattern->number),
                NotationErrorCode, error);
        if (parts != TPolRhyPattern::HandCount)
            return result.setError(
                tr("Polyrhythm notation must only have 2 parts.  Pattern number = %1.").arg(pattern->number),
                NotationErrorCode, QString());
        pattern->defaultTempoMin = query.valueIntAt(tempoMinColumn);
        pattern->defaultTempoMax = query.valueIntAt(tempoMaxColumn);
        append(pattern.release());
    }
    // Reached only when all rows pass. After a refusal, the patterns already in the list still
    // show their stored names.
    retranslate();
    return true;
}

TPolRhyPattern *TPolRhyPatternList::findPattern(int number) const
{
    for (TPolRhyPattern *pattern : *this) {
        if (pattern->number == number)
            return pattern;
    }
    return nullptr;
}

QList<int> TPolRhyPatternList::patternNumbers() const
{
    QList<int> numbers;
    for (const TPolRhyPattern *pattern : *this)
        numbers.append(pattern->number);
    return numbers;
}

void TPolRhyPatternList::setPatterns(const QList<int> &numbers)
{
    // Emptied before ownership is given up, so that patterns the list owned are released. Meant
    // for a list other than the catalogue, which would otherwise be empty by the time it is
    // searched.
    clear();
    setOwns(false);
    const TPolRhyPatternList &catalogue = polyRhythmPatterns();
    for (int number : numbers) {
        // A number given twice adds the same pattern twice.
        if (TPolRhyPattern *pattern = catalogue.findPattern(number))
            append(pattern);
    }
}

void TPolRhyPatternList::retranslate()
{
    for (TPolRhyPattern *pattern : *this)
        pattern->retranslate();
}

TPolRhyPatternList &polyRhythmPatterns()
{
    static TPolRhyPatternList list;
    return list;
}
