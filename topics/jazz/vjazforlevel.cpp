/*
 * Keeps the twelve form flags in step with their table columns and draws a question's forms from
 * those that are set. One index runs through everything: the flag, its column name and the form
 * number looked up in the catalogue. check asks for at least two forms, while chooseForms copes
 * with fewer, down to none.
 */
#include "topics/jazz/vjazforlevel.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "theory/catalogues/songformdata.h"

#include <algorithm>

namespace {

// The columns in form order.
constexpr std::array<const char *, TVJazForLevel::formCount> jazFormColumns{
    "MAJOR_251",   "MINOR_251",   "MAJOR_TURN",     "MINOR_TURN",
    "BASIC_BLUES", "JAZZ_BLUES",  "MINOR_BLUES",    "PARKER_BLUES",
    "COLTRANE_BLUES", "RHYTHM_A", "JAZZ_RHYTHM",    "RHYTHM_B"};

} // namespace

QString TVJazForLevel::check()
{
    if (countSetFlags(forms.data(), formCount) < leastForms)
        return tr("You must select at least two Jazz forms!");
    return QString();
}

void TVJazForLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    for (int i = 0; i < formCount; ++i)
        query.bindBool(QLatin1String(jazFormColumns[std::size_t(i)]), forms[std::size_t(i)]);
}

void TVJazForLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    for (int i = 0; i < formCount; ++i)
        forms[std::size_t(i)] = query.valueBool(QLatin1String(jazFormColumns[std::size_t(i)]));
}

int TVJazForLevel::chooseForms(QList<const TSongForm *> &choices, int maxCount) const
{
    choices.clear();
    QList<const TSongForm *> candidates;
    for (int i = 0; i < formCount; ++i) {
        const TSongForm *form = forms[std::size_t(i)] ? songForms().jazzForms.findForm(i) : nullptr;
        // A ticked form without recordings drops out, so there can be fewer choices than ticked
        // forms, even none.
        if (form && !form->files.isEmpty())
            candidates.append(form);
    }
    // Taking each drawn form out of the candidates prevents repeats. Twelve candidates and a
    // maxCount of 6 leave six undrawn.
    while (choices.count() < maxCount && !candidates.isEmpty())
        choices.append(candidates.takeAt(randomInt(candidates.count())));
    std::sort(choices.begin(), choices.end(), [](const TSongForm *a, const TSongForm *b) {
        return a->formNumber < b->formNumber;
    });
    // Drawn after the sort, so that the position fits the final order.
    return choices.isEmpty() ? -1 : randomInt(choices.count());
}
