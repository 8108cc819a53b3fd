/*
 * Edits a private copy of a label set through a list and one text editor that shows a single label
 * at a time. Moving to another row first stores the text editor into the label it showed, then
 * loads the new one; currentLabel names that label and is -1 when nothing must be stored. While
 * updating is set, row changes and storeLabel are ignored, so the program's own changes to the
 * widgets do not write back. Inserting, moving and removing set currentLabel to -1 before showing
 * the next row.
 */
#include "admin/notation/labelseditor.h"

#include "ui_labelseditor.h"

#include <QPushButton>
#include <QTextCharFormat>
#include <QTimer>

namespace {

const QString richRowText = QStringLiteral("<html>");
// The list lays its rows out again once the changed row has been painted.
constexpr int relayoutDelayMs = 1;

} // namespace

TLabelsEditor::TLabelsEditor(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::NotationLabelsEditor>())
{
    ui->setupUi(this);
    ui->textEditor->show();
    ui->LabelInsert->setIcon(QIcon(QStringLiteral(":/images/add.png")));
    ui->LabelRemove->setIcon(QIcon(QStringLiteral(":/images/delete.png")));
    ui->LabelMoveDown->setIcon(QIcon(QStringLiteral(":/images/down.png")));
    ui->LabelMoveUp->setIcon(QIcon(QStringLiteral(":/images/up.png")));
    // OK stores the shown label before the dialog closes.
    disconnect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &TLabelsEditor::accept_clicked);
    updating = false;
}

TLabelsEditor::~TLabelsEditor() = default;

QString TLabelsEditor::rowText(const TNotationLabel &label)
{
    return label.html ? richRowText : label.content;
}

void TLabelsEditor::setLabels(const TNotationLabels &source)
{
    updating = true;
    labels.assign(source);
    setWindowTitle(labels.position == TNotationLabel::Below ? tr("Labels below")
                                                            : tr("Labels above"));
    ui->between->setChecked(labels.between);
    ui->listWidget->clear();
    for (int i = 0; i < labels.count(); ++i)
        ui->listWidget->addItem(rowText(*labels.at(i)), i);
    // Nothing is stored from the previous set: with an old index here, showRow would write the
    // editor's text into the new labels.
    currentLabel = -1;
    updating = false;
    showRow(labels.count() > 0 ? 0 : -1);
}

void TLabelsEditor::showRow(int row)
{
    // Selecting another row raises currentRowChanged, whose slot stores and loads. When the row is
    // already current no signal comes, so both are done here.
    if (row >= 0 && ui->listWidget->currentRow() != row) {
        ui->listWidget->selectRow(row);
        return;
    }
    storeLabel();
    loadLabel(row);
}

void TLabelsEditor::loadLabel(int row)
{
    updating = true;
    currentLabel = row;
    // Row -1 loads a default label, which blanks the editor when the list is empty.
    const TNotationLabel label = row >= 0 && row < labels.count() ? *labels.at(row)
                                                                  : TNotationLabel();
    if (label.html) {
        ui->textEditor->setHtml(label.content);
    } else {
        ui->textEditor->setPlainText(label.content);
        QTextCharFormat format;
        format.setFont(label.font());
        format.setForeground(label.colour);
        ui->textEditor->mergeFormat(format);
        ui->textEditor->setAlignment(Qt::Alignment(label.alignment));
    }
    const bool any = labels.count() > 0;
    ui->LabelRemove->setEnabled(any);
    ui->textEditor->setEditorEnabled(any);
    ui->LabelMoveUp->setEnabled(currentLabel > 0);
    // With two labels and row 1 shown, 2 < 2 fails and Down is off; with none, 0 < 0 fails too.
    ui->LabelMoveDown->setEnabled(currentLabel + 1 < labels.count());
    ui->LabelInsert->setEnabled(true);
    updating = false;
    if (focusText) {
        focusText = false;
        ui->textEditor->selectAllAndFocus();
    }
}

void TLabelsEditor::storeLabel()
{
    if (updating || currentLabel < 0 || currentLabel >= labels.count())
        return;
    TNotationLabel *label = labels.at(currentLabel);
    label->html = ui->textEditor->isRichText();
    if (label->html) {
        // A rich label's formatting lives in its HTML.
        label->content = ui->textEditor->toHtml();
    } else {
        label->content = ui->textEditor->toPlainText();
        const QTextCharFormat format = ui->textEditor->currentCharFormat();
        label->setFont(format.font());
        label->colour = format.foreground().color();
        label->alignment = int(ui->textEditor->alignment());
    }
    if (QListWidgetItem *item = ui->listWidget->item(currentLabel))
        item->setText(rowText(*label));
    QTimer::singleShot(relayoutDelayMs, ui->listWidget, &TListWidgetLayout::forceLayout);
}

void TLabelsEditor::on_listWidget_currentRowChanged(int row)
{
    if (updating)
        return;
    storeLabel();
    loadLabel(row);
}

void TLabelsEditor::on_between_clicked() { storeLabel(); }

void TLabelsEditor::on_LabelInsert_clicked()
{
    storeLabel();
    currentLabel = -1;
    updating = true;
    // The new label goes to the end, and focusText makes the next loadLabel select its placeholder
    // text so that typing replaces it.
    labels.addLabel()->content = tr("New label");
    ui->listWidget->addItem(tr("New label"), labels.count() - 1);
    focusText = true;
    updating = false;
    showRow(labels.count() - 1);
}

void TLabelsEditor::moveLabel(int step)
{
    const int from = currentLabel;
    const int to = from + step;
    if (from < 0 || from >= labels.count() || to < 0 || to >= labels.count())
        return;
    storeLabel();
    // Taking the item out can shift the list's current row; updating keeps that from storing or
    // loading halfway through the move.
    updating = true;
    labels.moveLabel(from, to);
    QListWidgetItem *item = ui->listWidget->takeItem(from);
    ui->listWidget->insertItem(to, item);
    currentLabel = -1;
    updating = false;
    showRow(to);
}

void TLabelsEditor::on_LabelMoveDown_clicked() { moveLabel(1); }

void TLabelsEditor::on_LabelMoveUp_clicked() { moveLabel(-1); }

void TLabelsEditor::on_LabelRemove_clicked()
{
    const int row = currentLabel;
    if (row < 0 || row >= labels.count())
        return;
    updating = true;
    labels.removeLabel(row);
    delete ui->listWidget->takeItem(row);
    // The removed label must not be stored: its index now belongs to the next label or to none.
    currentLabel = -1;
    updating = false;
    // Of three labels, removing row 2 shows row 1; removing the sole label gives -1 and the blank
    // editor.
    showRow(qMin(row, labels.count() - 1));
}

void TLabelsEditor::accept_clicked()
{
    storeLabel();
    accept();
}

void TLabelsEditor::writeLabels(TNotationLabels &target)
{
    storeLabel();
    // storeLabel leaves the box aside, so it is read here.
    labels.between = ui->between->isChecked();
    target.assign(labels);
}
