/*
 * Turns three radio buttons and two spin boxes into one signed number: above is positive, below is
 * negative and zero means no cut-off. Clicks and showAllResults() both pass through
 * updateEnabled(), so the spin boxes follow the checked radio button.
 */
#include "editors/selectors/selectresultspercentage.h"

#include "data/courses/reportpercentage.h"

#include "ui_selectresultspercentage.h"

TSelectResultsPercentage::TSelectResultsPercentage(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::select_results_percentage)
{
    ui->setupUi(this);
    for (QRadioButton *radio : {ui->percentageAll, ui->percentageAbove, ui->percentageBelow})
        connect(radio, &QRadioButton::clicked, this,
                &TSelectResultsPercentage::percentageTypeClicked);
    updateEnabled();
}

TSelectResultsPercentage::~TSelectResultsPercentage() = default;

void TSelectResultsPercentage::updateEnabled()
{
    ui->percentageCutoffAbove->setEnabled(ui->percentageAbove->isChecked());
    ui->percentageCutoffBelow->setEnabled(ui->percentageBelow->isChecked());
}

void TSelectResultsPercentage::showAllResults()
{
    ui->percentageAll->setChecked(true);
    // setChecked() raises no clicked signal, so the spin boxes are updated by hand.
    updateEnabled();
}

void TSelectResultsPercentage::storeReportParams(TReportPercentage &params) const
{
    params.detailed = ui->percentageUseDetailed->isChecked();
    // Above 60 gives 60 and below 40 gives -40; a spin box at 0 gives the same result as choosing
    // all.
    int cutoff = 0;
    if (ui->percentageAbove->isChecked())
        cutoff = ui->percentageCutoffAbove->value();
    else if (ui->percentageBelow->isChecked())
        cutoff = -ui->percentageCutoffBelow->value();
    params.percentage = cutoff;
    // Without a cut-off percentageWarning stays as the caller passed it.
    if (cutoff == 0)
        return;
    params.percentageWarning =
        tr("As you have selected a percentage threshold you may not see all the available "
           "results for your students.  Please see the Help for further information.");
}

void TSelectResultsPercentage::retranslate()
{
    ui->retranslateUi(this);
}

void TSelectResultsPercentage::percentageTypeClicked()
{
    updateEnabled();
}
