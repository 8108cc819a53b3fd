#ifndef REPORTS_REPORTLABELS_H
#define REPORTS_REPORTLABELS_H

#include <QStringList>

class NCReportDef;

// The texts of a layout that are words rather than data: each label
// (heading, field captions, column titles, totals) and each page-number
// pattern ("Page %1 of %2"), in band order, then the texts the expressions
// show ('Yes' in "D.DONE == 1 ? 'Yes' : 'No'"), each once.
QStringList reportLabelTexts(NCReportDef *definition);

// Shows those texts in the user's language: a text that equals one of the
// built-in layouts' texts takes its translation, any other (a school's own
// wording) stays as written. Changes only the definition read for a run.
void translateReportLabels(NCReportDef *definition);

#endif // REPORTS_REPORTLABELS_H
