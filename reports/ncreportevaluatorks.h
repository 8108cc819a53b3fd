#ifndef REPORTS_NCREPORTEVALUATORKS_H
#define REPORTS_NCREPORTEVALUATORKS_H

#include "reports/kit/ncreportevaluator.h"

#include <QCoreApplication>

// The reports' expression evaluator: the kit's evaluator with the program's
// script library loaded, whose functions the stored definitions call as
// korvel.formatTime(...) and so on, its words in the user's language.
class NCReportEvaluatorKS : public NCReportEvaluator
{
    Q_DECLARE_TR_FUNCTIONS(NCReportEvaluatorKS)

public:
    NCReportEvaluatorKS();
    ~NCReportEvaluatorKS() override;
};

#endif // REPORTS_NCREPORTEVALUATORKS_H
