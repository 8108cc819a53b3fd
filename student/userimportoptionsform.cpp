/*
 * Shows a parsed student file before its import and collects the options for it. run drives a
 * modal dialog: loadImport parses the header, fills the controls and the table and marks the
 * refused lines, and storeImport copies the choices back only after Import was clicked. The import
 * object belongs to the caller and is the only channel between the two. Whether refused lines
 * exist is found while loading and kept in the form until storing.
 */
#include "student/userimportoptionsform.h"

#include "core/base/boundedtextdocument.h"
#include "core/base/csvline.h"
#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "data/session/userimport.h"
#include "data/settings/programsettings.h"

#include "ui_userimportoptionsform.h"

#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace {

const QString importOptionsHelpPage = QStringLiteral("general/user_import.html");
// The classes combo refills with no value of its own below any class.
constexpr int importOptionsNoClass = 0;
// In pixels, as is the label margin below.
constexpr int importOptionsMinimumColumnWidth = 100;
// A labelled column is at least as wide as its label and this much more.
constexpr int importOptionsLabelMargin = 10;
// The background of a line that breaks a rule.
constexpr QRgb importOptionsRefusedColor = 0xffffd0d0;

} // namespace

TUserImportOptionsForm::TUserImportOptionsForm(QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui(new Ui::UserImportOptionsForm)
{
    ui->setupUi(this);
    // The size the form was drawn at, or the screen's where that is less:
    // the preview takes the height its options leave, which an adjusted
    // size (two thirds of a small screen at most) would not give it.
    setNoAdjustSize();
    // Closing leaves the import's options as they were; Cancel stands
    // beside Import, so that the preview keeps the height.
    addCloseButtonBox(this, ui->horizontalLayout_4, QDialogButtonBox::Cancel);
    ui->btnHelp->setVisible(TProgramSettings::instance()->showHelp());
    setWindowTitle(QStringLiteral(" "));
    ui->gbInstruments->hide();
}

TUserImportOptionsForm::~TUserImportOptionsForm() = default;

// Cancelling leaves the options alone, but the import's header has been parsed by then, since
// loadImport does that on the caller's object. The import must outlive the call, which blocks in
// exec.
bool TUserImportOptionsForm::run(TUserImport &import, QWidget *parent)
{
    auto *dialog = new TUserImportOptionsForm(parent);
    dialog->loadImport(import);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted)
        dialog->storeImport(import);
    // The options have been copied out by now, so the dialog may go as soon as the event loop gets
    // to it.
    dialog->deleteLater();
    return accepted;
}

void TUserImportOptionsForm::retranslate()
{
    ui->retranslateUi(this);
}

void TUserImportOptionsForm::on_btnImport_clicked()
{
    // Ends exec in run with Accepted; the options are stored there, not here.
    accept();
}

void TUserImportOptionsForm::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(importOptionsHelpPage);
}

// The order matters: parseHeader fills the columns that showPrograms reads, and fillPreview clears
// the table, so marking refused lines before it would lose the marks.
void TUserImportOptionsForm::loadImport(TUserImport &import)
{
    ui->mustChangePassword->setChecked(import.mustChangePassword);
    ui->useInstrumentForDrills->setChecked(import.useInstrumentForDrills);

    const QString headerError = import.parseHeader();
    if (headerError.isEmpty()) {
        ui->lblWarning->hide();
    } else {
        // The message is escaped because it may quote text of the file, which would otherwise be
        // read as markup.
        ui->lblWarning->setText(
            QStringLiteral("<html><body><font color=\"red\">%1</font></body></html>")
                .arg(headerError.toHtmlEscaped()));
        ui->lblWarning->show();
    }
    ui->classes->setItems(import.knownClasses, import.defaultClass, importOptionsNoClass);
    showPrograms(import);
    fillPreview(import, headerError.isEmpty());
    // Under a refused header the columns have no agreed meaning, so the lines are not checked at
    // all and Import stays disabled.
    const bool linesPass = headerError.isEmpty() ? showRefusedLines(import) : false;
    if (!headerError.isEmpty())
        ui->lblRefused->hide();
    ui->btnImport->setEnabled(headerError.isEmpty() && linesPass);
}

// Needs the table as fillPreview leaves it for an accepted header, since problems are matched to
// rows by line number. The lines that pass are only counted here.
bool TUserImportOptionsForm::showRefusedLines(const TUserImport &import)
{
    QList<TUserImport::Line> passed;
    QList<TUserImport::LineProblem> problems;
    import.parseLines(passed, problems, *TProgramSettings::instance());
    // Kept for storeImport, so that the import learns it has lines to leave out.
    m_skipRefusedLines = !problems.isEmpty();
    QTableWidget *preview = ui->preview;
    QStringList messages;
    for (const TUserImport::LineProblem &problem : qAsConst(problems)) {
        messages << problem.message.trimmed().toHtmlEscaped();
        // The first data line, line 2 of the file, is the first row.
        const int row = problem.lineNumber - 2;
        for (int column = 0; column < preview->columnCount(); ++column) {
            // A line with fewer fields than the table has columns leaves cells without an item.
            // They get an empty one, which the table then owns, so that the whole row is coloured
            // and carries the tip.
            QTableWidgetItem *item = preview->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                preview->setItem(row, column, item);
            }
            item->setBackground(QColor(importOptionsRefusedColor));
            item->setToolTip(TBoundedTextDocument::plainTip(problem.message.trimmed()));
        }
    }
    if (problems.isEmpty()) {
        ui->lblRefused->hide();
        // A file with a header and nothing below it has no problems either, yet nothing to import,
        // so this is false.
        return !passed.isEmpty();
    }
    QString consequence;
    // With 30 data lines of which 2 are refused, the text speaks of the other 28. One passing line
    // has its own sentence, as the counted one is in the plural.
    if (passed.isEmpty())
        consequence = tr("No line can be imported. Correct the file and import it again.");
    else if (passed.count() == 1)
        consequence = tr("The lines marked in red will be left out; Import adds the other line.");
    else
        consequence = tr("The lines marked in red will be left out; Import adds the other %1 "
                         "lines.")
                          .arg(passed.count());
    // Both values go into one arg call, which replaces the markers in a single pass; chained calls
    // would also replace a "%2" that a message quotes from the file. The messages were escaped one
    // by one, so that the line breaks joining them stay markup.
    ui->lblRefused->setText(
        QStringLiteral("<html><body><font color=\"red\">%1</font><br>%2</body></html>")
            .arg(messages.join(QStringLiteral("<br>")), consequence.toHtmlEscaped()));
    ui->lblRefused->show();
    return !passed.isEmpty();
}

void TUserImportOptionsForm::showPrograms(const TUserImport &import)
{
    const bool cloud = TProgramSettings::instance()->cloudMode();
    const bool thisColumn = import.columns.contains(TUserImport::ThisApplication);
    const bool siblingColumn = import.columns.contains(TUserImport::SiblingApplication);
    // One missing column is enough to show the group; with both in the file there is nothing left
    // to choose.
    const bool shown = cloud && !(thisColumn && siblingColumn);
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->lblAllowedPrograms),
          static_cast<QWidget *>(ui->lblInstructionsAllowedPrograms),
          static_cast<QWidget *>(ui->groupAllowedPrograms), static_cast<QWidget *>(ui->velmora),
          static_cast<QWidget *>(ui->dravenix)})
        widget->setVisible(shown);
    if (!shown)
        return;
    // A program the file names for every line is the file's, not an option.
    ui->velmora->setEnabled(!thisColumn);
    // With its column present the box is ticked and disabled, whatever the default says.
    ui->velmora->setChecked(thisColumn || import.defaultVelmora);
    ui->dravenix->setEnabled(!siblingColumn);
    ui->dravenix->setChecked(siblingColumn || import.defaultDravenix);
}

void TUserImportOptionsForm::fillPreview(const TUserImport &import, bool headerAccepted)
{
    const QStringList labels = import.headerLabels();
    // A refused header line is shown as data, so that the teacher sees it.
    QList<QStringList> rows;
    // The table is as wide as its longest line: 4 labels and a line of 6 fields give 6 columns,
    // the last two without a label of their own. Extra fields thus remain visible.
    int columns = labels.count();
    for (int i = headerAccepted ? 1 : 0; i < import.lines.count(); ++i) {
        rows << splitCsvLine(import.lines.at(i));
        columns = std::max(columns, int(rows.last().count()));
    }

    QTableWidget *preview = ui->preview;
    // Drops the items and labels of an earlier load, including red marks; the size is set anew
    // below.
    preview->clear();
    preview->setRowCount(rows.count());
    preview->setColumnCount(columns);
    preview->setHorizontalHeaderLabels(labels);
    // Each row is numbered by its line in the file, as the messages name it.
    QStringList lineNumbers;
    for (int row = 0; row < rows.count(); ++row)
        lineNumbers << QString::number(row + (headerAccepted ? 2 : 1));
    preview->setVerticalHeaderLabels(lineNumbers);
    for (int row = 0; row < rows.count(); ++row) {
        const QStringList &fields = rows.at(row);
        for (int column = 0; column < fields.count(); ++column)
            preview->setItem(row, column, new QTableWidgetItem(fields.at(column)));
    }

    QHeaderView *header = preview->horizontalHeader();
    // Set before the columns are fitted, so that fitting respects it.
    header->setMinimumSectionSize(importOptionsMinimumColumnWidth);
    header->setSectionResizeMode(QHeaderView::Interactive);
    preview->resizeColumnsToContents();
    const QFontMetrics metrics(preview->font());
    for (int column = 0; column < labels.count(); ++column) {
        const int labelWidth =
            metrics.horizontalAdvance(labels.at(column)) + importOptionsLabelMargin;
        // Only ever widens: a label 130 pixels wide needs 140, so a column of 120 grows to 140 and
        // one of 200 stays.
        if (preview->columnWidth(column) < labelWidth)
            preview->setColumnWidth(column, labelWidth);
    }
}

void TUserImportOptionsForm::storeImport(TUserImport &import) const
{
    // Without a chosen class the import keeps the default it came with.
    if (ui->classes->currentIndex() >= 0)
        import.defaultClass = ui->classes->currentValue(import.defaultClass);
    // Outside cloud mode showPrograms never filled these boxes, so their state says nothing about
    // the import.
    if (TProgramSettings::instance()->cloudMode()) {
        import.defaultVelmora = ui->velmora->isChecked();
        import.defaultDravenix = ui->dravenix->isChecked();
    }
    import.useInstrumentForDrills = ui->useInstrumentForDrills->isChecked();
    import.mustChangePassword = ui->mustChangePassword->isChecked();
    import.skipRefusedLines = m_skipRefusedLines;
}
