#ifndef REPORTS_REPORTRECIPES_H
#define REPORTS_REPORTRECIPES_H

#include "reports/reportrecipe.h"

// The recipe of every report type that builds a statement, one row a type.
// To add a column to a report, add it to its type's lists here.
class TReportRecipes
{
public:
    static const QVector<TReportRecipe> &all();
    // The recipe of the type; null for a type without one.
    static const TReportRecipe *find(int type);
};

#endif // REPORTS_REPORTRECIPES_H
