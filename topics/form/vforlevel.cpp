/*
 * Stores a form level's settings and draws a question's choices from them. The two sound flags go
 * through the column table and the form flags through loops over forFormColumns, so binding and
 * reading use the same names. chooseForms and useSameSound can draw at random on each call, so a
 * question has to keep their results.
 */
#include "topics/form/vforlevel.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevelcolumn.h"
#include "theory/catalogues/songformdata.h"

#include <algorithm>

namespace {

// Indexed by Form, so the order must follow the enum; otherwise a flag is stored under another
// form's column.
const std::array<const char *, TVForLevel::FormCount> forFormColumns{
    {"FORM_BINARY", "FORM_TERNARY", "FORM_RONDO", "FORM_AABA", "FORM_THEMEANDVAR"}};

} // namespace

QString TVForLevel::check()
{
    if (countSetFlags(forms.data(), FormCount) <= 1)
        return tr("You must select at least two forms!");
    if (!instrumentDiff && !instrumentSame)
        return tr("You must allow same and/or different sounds!");
    return QString();
}

const QVector<TTopicLevelColumn> &TVForLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"INSTR_DIFF", &TVForLevel::instrumentDiff},
        {"INSTR_SAME", &TVForLevel::instrumentSame},
    };
    return table;
}

void TVForLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    for (size_t form = 0; form < forms.size(); ++form)
        query.bindBool(QLatin1String(forFormColumns[form]), forms[form]);
}

void TVForLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    for (size_t form = 0; form < forms.size(); ++form)
        forms[form] = query.valueBool(QLatin1String(forFormColumns[form]));
}

int TVForLevel::chooseForms(QList<TSongForm *> &out, int count) const
{
    out.clear();
    const TSongFormList &catalogue = songForms().standardForms;
    QList<TSongForm *> allowed;
    for (int form = 0; form < FormCount; ++form) {
        const int index = forms[size_t(form)] ? catalogue.indexOfForm(form) : -1;
        if (index >= 0)
            allowed.append(catalogue.at(index));
    }
    // With binary, rondo and AABA allowed and count 2, rondo then binary may be taken; sorting
    // makes them binary, rondo, and the result is 0 or 1. takeAt keeps a form from coming twice.
    for (int taken = 0; taken < count && !allowed.isEmpty(); ++taken)
        out.append(allowed.takeAt(randomInt(allowed.size())));
    std::sort(out.begin(), out.end(),
              [](const TSongForm *a, const TSongForm *b) { return a->formNumber < b->formNumber; });
    // Drawn after the sort, as the index must refer to the final order.
    return out.isEmpty() ? -1 : randomInt(out.size());
}

bool TVForLevel::useSameSound() const
{
    if (!instrumentSame)
        return false;
    if (!instrumentDiff)
        return true;
    return randomBool();
}
