#ifndef ADMIN_PEOPLE_USERCSVFILES_H
#define ADMIN_PEOPLE_USERCSVFILES_H

#include <QCoreApplication>

class TAdminPage;
class TAppSession;

// The students' CSV files of the users page: every student exported for a
// spreadsheet, and students imported from one after the options dialog.
// Its dialogs and boxes open over the page.
class TUserCsvFiles
{
    Q_DECLARE_TR_FUNCTIONS(TUserCsvFiles)

public:
    TUserCsvFiles(TAdminPage *page, TAppSession *session);

    void exportStudents() const;
    // Whether the import ran, well or not: the users are then read again.
    // False when the teacher stopped first or the file could not be read.
    bool importStudents() const;

private:
    TAdminPage *const m_page;
    TAppSession *const m_session;
};

#endif // ADMIN_PEOPLE_USERCSVFILES_H
