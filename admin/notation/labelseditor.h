#ifndef ADMIN_NOTATION_LABELSEDITOR_H
#define ADMIN_NOTATION_LABELSEDITOR_H

#include "notation/model/notationlabels.h"

#include <QDialog>

#include <memory>

namespace Ui {
class NotationLabelsEditor;
}

// Edits one set of a measure's labels, above or below the notes: their
// order, each label's plain or rich text with its font, colour and
// alignment, and whether they stand between the notes. It works on a copy,
// which writeLabels hands back after OK.
class TLabelsEditor : public QDialog
{
    Q_OBJECT

public:
    explicit TLabelsEditor(QWidget *parent);
    ~TLabelsEditor() override;

    void setLabels(const TNotationLabels &labels);
    // Stores the shown label and the between box, then replaces target by
    // the edited copy.
    void writeLabels(TNotationLabels &target);

private slots:
    void accept_clicked();
    void on_between_clicked();
    void on_LabelInsert_clicked();
    void on_LabelMoveDown_clicked();
    void on_LabelMoveUp_clicked();
    void on_LabelRemove_clicked();
    void on_listWidget_currentRowChanged(int row);

private:
    void loadLabel(int row);
    void storeLabel();
    // Selects the row, or shows it again when it already is current.
    void showRow(int row);
    void moveLabel(int step);
    static QString rowText(const TNotationLabel &label);

    std::unique_ptr<Ui::NotationLabelsEditor> ui;
    TNotationLabels labels;
    int currentLabel = -1;
    bool updating = true;
    bool focusText = false;
};

#endif // ADMIN_NOTATION_LABELSEDITOR_H
