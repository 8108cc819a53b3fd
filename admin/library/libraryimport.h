#ifndef ADMIN_LIBRARY_LIBRARYIMPORT_H
#define ADMIN_LIBRARY_LIBRARYIMPORT_H

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <vector>

class TAdminContentFilePage;
class TMediaImportFile;
class TTaskResult;

// One media import of the Library page: files chosen from disk become new
// library items, checked and converted first, stored only when every file
// was prepared, then selected; a single file's properties open at once.
// Every failure is shown on the page.
class TLibraryImport
{
    Q_DECLARE_TR_FUNCTIONS(TLibraryImport)

public:
    explicit TLibraryImport(TAdminContentFilePage *page);

    void importFiles();
    // Refuses a media item above the size limit and asks once per import
    // (warned) about one above the warning size; false with the reason in
    // result (code 1 when the teacher declined).
    bool checkBlobSize(uint size, TTaskResult &result, bool &warned) const;

private:
    bool confirmImportRights(TTaskResult &result, int fileCount) const;
    // Prepares every chosen file, stopping at the first failure, which it
    // has shown; the prepared files in the order given.
    bool prepareImport(TTaskResult &result, const QStringList &paths,
                       std::vector<std::unique_ptr<TMediaImportFile>> &prepared);
    // Stores the prepared files in order; the FILE_NUM of the first, 0
    // when none was stored. False after a failure, which it has shown.
    bool storeImport(TTaskResult &result, std::vector<std::unique_ptr<TMediaImportFile>> &prepared,
                     int &firstFileNum);

    TAdminContentFilePage *m_page;
};

#endif // ADMIN_LIBRARY_LIBRARYIMPORT_H
