/*
 * Lets the user enter a from and a to date in a dialog that accepts only an ordered range. At
 * application start execute is registered with the date range button. It makes a dialog for the
 * one call, presets the dates, and copies them back once on_buttonBox_accepted has let them
 * through.
 */
#include "student/inputdaterange.h"

#include "core/formutilities.h"
#include "widgets/daterangebutton.h"

#include "ui_inputdaterange.h"

#include <QCoreApplication>

namespace {

// A dialog with a title bar and no close button: OK or Cancel end it.
constexpr Qt::WindowFlags dialogFlags = Qt::Dialog | Qt::WindowTitleHint
    | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;

// The date range button asks this dialog for the dates of "Custom".
void installInputDateRange()
{
    TDateRangeButton::installCustomRangeDialog(TInputDateRange::execute);
}

} // namespace

// Runs the installer when the application object is constructed, so no caller has to.
Q_COREAPP_STARTUP_FUNCTION(installInputDateRange)

TInputDateRange::TInputDateRange(QWidget *parent)
    : TKorvelForm(parent, dialogFlags), ui(new Ui::InputDateRange)
{
    ui->setupUi(this);
    reconnectButtonBox(this, ui->buttonBox);
}

TInputDateRange::~TInputDateRange() = default;

bool TInputDateRange::execute(QDate &from, QDate &to, QWidget *parent)
{
    TInputDateRange dialog(parent);
    dialog.setDates(from, to);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    from = dialog.dateFrom();
    to = dialog.dateTo();
    return true;
}

void TInputDateRange::setDates(const QDate &from, const QDate &to)
{
    ui->dateFrom->setDate(from);
    ui->dateTo->setDate(to);
}

QDate TInputDateRange::dateFrom() const
{
    return ui->dateFrom->date();
}

QDate TInputDateRange::dateTo() const
{
    return ui->dateTo->date();
}

void TInputDateRange::retranslate()
{
    ui->retranslateUi(this);
}

void TInputDateRange::on_buttonBox_accepted()
{
    // Equal dates pass as a range of one day; a reversed range leaves the dialog open for
    // correction.
    if (dateTo() >= dateFrom())
        accept();
    else
        showWarning(tr("Date from must be before date to!"));
}
