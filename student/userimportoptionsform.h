#ifndef STUDENT_USERIMPORTOPTIONSFORM_H
#define STUDENT_USERIMPORTOPTIONSFORM_H

#include "core/korvelform.h"

#include <memory>

class TUserImport;

namespace Ui {
class UserImportOptionsForm;
}

// Between reading a CSV file of students and importing it: the file as a
// table under the column headers recognised, each row numbered by its line
// in the file, in red why the header line is refused, the lines that break
// a rule marked in red with their messages below, and the options for lines
// that do not say otherwise (the class, the programs in cloud mode, a
// password change at the next login, the instrument's clefs). Import is
// offered for an accepted header with at least one line that passes; it
// leaves the refused lines out. The caller imports.
class TUserImportOptionsForm : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TUserImportOptionsForm(QWidget *parent);
    ~TUserImportOptionsForm() override;

    // Runs the dialog on the import; when Import is clicked the options go
    // back into it and true is returned.
    static bool run(TUserImport &import, QWidget *parent);

    // Parses the import's header (filling its header columns) and shows the
    // file and the options.
    void loadImport(TUserImport &import);
    void storeImport(TUserImport &import) const;

protected:
    void retranslate() override;

private slots:
    void on_btnImport_clicked();
    void on_btnHelp_clicked();

private:
    void showPrograms(const TUserImport &import);
    void fillPreview(const TUserImport &import, bool headerAccepted);
    // Marks the lines that break a rule and says what Import does with
    // them; false when no line passes.
    bool showRefusedLines(const TUserImport &import);

    bool m_skipRefusedLines = false;

    std::unique_ptr<Ui::UserImportOptionsForm> ui;
};

#endif // STUDENT_USERIMPORTOPTIONSFORM_H
