#ifndef EDITORS_SELECTORS_SELECTRESULTSPERCENTAGE_H
#define EDITORS_SELECTORS_SELECTRESULTSPERCENTAGE_H

#include <QGroupBox>

#include <memory>

class TReportPercentage;

namespace Ui {
class select_results_percentage;
}

// The box of a report form that filters results by percentage: detailed or
// question percentages, and every result or only those above or below a
// cut-off, whose spin box is enabled while its choice is checked.
class TSelectResultsPercentage : public QGroupBox
{
    Q_OBJECT

public:
    explicit TSelectResultsPercentage(QWidget *parent = nullptr);
    ~TSelectResultsPercentage() override;

    void updateEnabled();
    void showAllResults();
    // Writes the choice into the report parameters; a non-zero cut-off
    // also sets the warning shown with the report.
    void storeReportParams(TReportPercentage &params) const;
    void retranslate();

private slots:
    void percentageTypeClicked();

private:
    std::unique_ptr<Ui::select_results_percentage> ui;
};

#endif // EDITORS_SELECTORS_SELECTRESULTSPERCENTAGE_H
