#ifndef ADMIN_LIBRARY_LIBRARYTREEROWS_H
#define ADMIN_LIBRARY_LIBRARYTREEROWS_H

#include "widgets/treewidget.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSet>

#include <array>

class TContentExtract;
class TContentFile;
class TContentFileList;

// What the Library page's tree shows and how: files grouped by composer
// ("Images" and "No composer set" for the rest), each file's further
// extracts below it, narrowed by the shown kinds and a search. The files
// and extracts the teacher just worked on stay under a search until its
// text changes (the kept numbers).
class TLibraryTreeRows
{
    Q_DECLARE_TR_FUNCTIONS(TLibraryTreeRows)

public:
    TLibraryTreeRows();

    const QIcon &typeIcon(int kind) const { return m_typeIcons[kind]; }
    QSet<int> &shownTypes() { return m_shownTypes; }
    const QSet<int> &shownTypes() const { return m_shownTypes; }
    QSet<int> &keptFileNumbers() { return m_keptFileNumbers; }
    QSet<int> &keptExtractNumbers() { return m_keptExtractNumbers; }

    // The header's texts, widths and resizing; again after a change of
    // language.
    void setUpColumns(TTreeWidget *tree) const;
    // Adds the rows of the files to the emptied tree, below a row of the
    // text questions when there are any; expanded names the file rows to
    // open. The row to select: the one of current, else the first composer
    // group, else none.
    QTreeWidgetItem *fill(TTreeWidget *tree, const TContentFileList &files,
                          int textQuestionCount, bool searching,
                          const TTreeWidget::Key &current,
                          const QSet<TTreeWidget::Key> &expanded) const;
    // Names the rows above the files anew in place, after a change of
    // language.
    void renameGroupRows(TTreeWidget *tree, const TContentFileList &files) const;

private:
    // A group is named after the composer of its first file, or holds the
    // images or the files without a composer.
    static QString groupTitle(const TContentFile &file);
    // The rows of one file under its group; returns the row to select when
    // the file holds it.
    QTreeWidgetItem *addFileRows(TTreeWidget *tree, QTreeWidgetItem *group, TContentFile *file,
                                 bool searching, const TTreeWidget::Key &current,
                                 const QSet<TTreeWidget::Key> &expanded) const;
    void setLock(QTreeWidgetItem *row, bool editable) const;
    static void setCount(QTreeWidgetItem *row, int count);

    std::array<QIcon, 5> m_typeIcons;
    QIcon m_lockIcon;
    QSet<int> m_shownTypes;
    QSet<int> m_keptFileNumbers;
    QSet<int> m_keptExtractNumbers;
};

#endif // ADMIN_LIBRARY_LIBRARYTREEROWS_H
