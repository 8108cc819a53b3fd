#ifndef ADMIN_COURSES_COURSEEXCHANGEFILES_H
#define ADMIN_COURSES_COURSEEXCHANGEFILES_H

#include <QObject>

class TAdminPage;
class TAppSession;
class TCourse;

// Exporting a course or test of the courses page to an exchange file and
// importing one: the refusals, the file dialogs and the user's
// confirmation. The page saves its edits first.
class TCourseExchangeFiles : public QObject
{
    Q_OBJECT

public:
    // testMode: the page lists tests, which it imports.
    TCourseExchangeFiles(TAdminPage *page, TAppSession *session, bool testMode);

    // False, said to the user, where this version of the program exports
    // nothing.
    bool mayExport(const TCourse &course) const;
    void exportCourse(const TCourse &course) const;
    // Whether a file was chosen, confirmed and read; importedNum is then
    // the imported course's number, 0 or less when none was made.
    bool importFile(int &importedNum) const;

private:
    TAdminPage *const m_page;
    TAppSession *const m_session;
    const bool m_testMode;
};

#endif // ADMIN_COURSES_COURSEEXCHANGEFILES_H
