/*
 * Shows a modal list and turns the user's selection into entry values. The two static functions
 * build the dialog on the heap, run it and read the list only after it was accepted, so a
 * dismissed dialog yields their preset result, an empty list or -1. Accepting through the OK
 * handler demands a selection first.
 */
#include "student/frminputlist.h"

#include "widgets/listwidget.h"

#include "ui_frminputlist.h"

namespace {

// The entry current when the dialog opens, when the list has it.
constexpr int inputListStartValue = 0;
// No entry's value is at or below this one: the start value is always
// looked for.
constexpr int inputListNoValue = -1;

} // namespace

TfrmInputList::TfrmInputList(QWidget *parent, const TIntTextList &items, const QString &caption,
                             const QString &instructions, bool multiple)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint),
      ui(new Ui::frmInputList),
      m_caption(caption),
      m_instructions(instructions)
{
    ui->setupUi(this);
    ui->listBox->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                           : QAbstractItemView::SingleSelection);
    ui->listBox->setItems(items, inputListStartValue, inputListNoValue, false);
    retranslate();
}

// Defined here, where the generated form class is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
TfrmInputList::~TfrmInputList() = default;

TListWidget *TfrmInputList::listBox() const
{
    return ui->listBox;
}

void TfrmInputList::retranslate()
{
    // Must run first: it puts the form's own texts back, which the stored caption and instructions
    // then replace.
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->windowCaption->setText(m_caption);
    ui->lblInstructions->setText(m_instructions);
}

void TfrmInputList::on_btnOk_clicked()
{
    if (!ui->listBox->selectionModel()->hasSelection()) {
        showWarning(ui->listBox->selectionMode() == QAbstractItemView::ExtendedSelection
                        ? tr("Please select at least one entry.")
                        : tr("Please select an entry."));
        return;
    }
    accept();
}

QList<int> TfrmInputList::selectMany(QWidget *parent, const TIntTextList &items,
                                     const QString &caption, const QString &instructions,
                                     int minWidth, int minHeight)
{
    auto *dialog = new TfrmInputList(parent, items, caption, instructions, true);
    dialog->setMinimumSize(minWidth, minHeight);
    QList<int> chosen;
    if (dialog->exec() == QDialog::Accepted)
        chosen = dialog->listBox()->selectedValues(inputListNoValue);
    dialog->deleteLater();
    return chosen;
}

int TfrmInputList::selectOne(QWidget *parent, const TIntTextList &items, const QString &caption,
                             const QString &instructions, int minWidth, int minHeight)
{
    auto *dialog = new TfrmInputList(parent, items, caption, instructions, false);
    dialog->setMinimumSize(minWidth, minHeight);
    // Stays -1 unless the dialog is accepted. Callers must test for -1, not for zero, as 0 is a
    // value an entry may carry.
    int chosen = inputListNoValue;
    if (dialog->exec() == QDialog::Accepted)
        chosen = dialog->listBox()->currentValue(inputListNoValue);
    dialog->deleteLater();
    return chosen;
}
