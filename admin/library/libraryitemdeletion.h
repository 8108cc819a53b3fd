#ifndef ADMIN_LIBRARY_LIBRARYITEMDELETION_H
#define ADMIN_LIBRARY_LIBRARYITEMDELETION_H

#include "widgets/treewidget.h"

#include <QCoreApplication>
#include <QVector>

class TAdminContentFilePage;

// Deleting the rows chosen in the Library page's tree: files or extracts,
// never both, and none that questions use or that is a file's default
// extract. The teacher confirms; the rows are marked deleted (a file's
// bytes leave the content store's cache) and the library is saved and read
// again with the row after them selected; rows whose delete the database
// refuses (a question it knows of uses them) stay as they were.
class TLibraryItemDeletion
{
    Q_DECLARE_TR_FUNCTIONS(TLibraryItemDeletion)

public:
    TLibraryItemDeletion(TAdminContentFilePage *page, const QVector<TTreeWidget::Key> &selected);

    void deleteSelected(const TTreeWidget::Key &after);

private:
    void deleteFiles(const TTreeWidget::Key &after);
    void deleteExtracts(const TTreeWidget::Key &after);
    void keepRefused();

    TAdminContentFilePage *m_page;
    const QVector<TTreeWidget::Key> m_selected;
};

#endif // ADMIN_LIBRARY_LIBRARYITEMDELETION_H
