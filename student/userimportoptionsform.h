#ifndef STUDENT_USERIMPORTOPTIONSFORM_H
#define STUDENT_USERIMPORTOPTIONSFORM_H

#include "core/korvelform.h"

#include <memory>

class TUserImport;

namespace Ui {
class UserImportOptionsForm;
}

// Between reading a CSV file of students and importing it: the file as a
// table under the column headers recognised, in red why the header line
// is refused, and the options for lines that do not say otherwise (the
// class, the programs in cloud mode, a password change at the next login,
// the instrument's clefs). Import is offered only for an accepted header;
// the caller imports.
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

    std::unique_ptr<Ui::UserImportOptionsForm> ui;
};

#endif // STUDENT_USERIMPORTOPTIONSFORM_H
