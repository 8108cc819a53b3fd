// The Library page's tree: files grouped by composer ("Images" and "No
// composer set" for the rest), each file's further extracts below it,
// narrowed by the kind filters and the search.

#include "admin/library/admincontentfilepage.h"

#include "data/content/contentfilelist.h"
#include "data/settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/lineedit.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {

// The lock column shows only an icon with a tooltip, and its header has no text, so a fixed pixel
// width is enough.
constexpr int fileLockColumnWidth = 24;
constexpr int countColumnPadding = 4;
// The count column is measured from this text in the header's font, so it is sized for three
// digits.
const QString countColumnSample = QStringLiteral("100");

// The expanded text is stored in the row as it stands, so a later change of the LANG_RHYTHM
// setting shows only when the rows are filled again.
QString descriptionText(const TContentExtract *extract)
{
    return expandDurationMarkup(extract->extractDesc, TProgramSettings::instance()->LANG_RHYTHM);
}

} // namespace

// Called by refreshFileTree while the tree does not yet have ColumnCount columns, so later
// refreshes keep the header and its widths.
void TAdminContentFilePage::setUpColumns()
{
    // The entries must stand in the order of the column constants, because the loop below uses the
    // column number as the index. QT_TR_NOOP only marks the words for translation; tr() looks them
    // up in the loop. A null text leaves the header blank but keeps its tooltip.
    const struct
    {
        const char *text;
        const char *toolTip;
    } headers[ColumnCount] = {
        {QT_TR_NOOP("Media"), QT_TR_NOOP("Media")},
        {QT_TR_NOOP("Details"), QT_TR_NOOP("Details")},
        {QT_TR_NOOP("Description"), QT_TR_NOOP("Description")},
        {nullptr, QT_TR_NOOP("Locked")},
        {QT_TR_NOOP("#"), QT_TR_NOOP("Number of Questions")},
    };
    fileTree->setColumnCount(ColumnCount);
    QTreeWidgetItem *header = fileTree->headerItem();
    const QFont headerFont = header->font(MediaColumn);
    for (int column = 0; column < ColumnCount; ++column) {
        header->setText(column, headers[column].text ? tr(headers[column].text) : QString());
        header->setToolTip(column, tr(headers[column].toolTip));
        header->setTextAlignment(column, Qt::AlignCenter);
        header->setFont(column, headerFont);
    }
    QHeaderView *view = fileTree->header();
    // The last column is the narrow count column. Left on, this setting would give it the spare
    // width that belongs to the description.
    view->setStretchLastSection(false);
    view->setSectionResizeMode(MediaColumn, QHeaderView::ResizeToContents);
    view->setSectionResizeMode(DetailsColumn, QHeaderView::ResizeToContents);
    view->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    view->setSectionResizeMode(LockColumn, QHeaderView::Fixed);
    view->setSectionResizeMode(CountColumn, QHeaderView::Fixed);
    fileTree->setColumnWidth(LockColumn, fileLockColumnWidth);
    fileTree->setColumnWidth(CountColumn, QFontMetrics(headerFont).horizontalAdvance(
                                              countColumnSample)
                                              + countColumnPadding);
    fileTree->fitColumnToHeader(CountColumn);
}

// Leaves an editable row untouched. There is no code to take a lock away, because each refresh
// builds the rows anew.
void TAdminContentFilePage::setLock(QTreeWidgetItem *row, bool editable) const
{
    if (editable)
        return;
    row->setIcon(LockColumn, lockIcon);
    row->setToolTip(LockColumn, tr("This item cannot be edited."));
}

// A count of zero leaves the cell blank instead of showing "0".
void TAdminContentFilePage::setCount(QTreeWidgetItem *row, int count) const
{
    if (count <= 0)
        return;
    row->setText(CountColumn, QString::number(count));
    row->setTextAlignment(CountColumn, Qt::AlignCenter);
}

// Adds the file's row, which speaks for its default extract, and a child row for each further
// extract that passes the search. Returns the row that matches currentType and currentNumber, or
// null when it is not among them. The file must have a default extract, as it is read without a
// test; refreshFileTree skips files that have none.
QTreeWidgetItem *TAdminContentFilePage::addFileRows(QTreeWidgetItem *group, TContentFile *file,
                                                    bool searching,
                                                    const QSet<TTreeWidget::Key> &expanded)
{
    QTreeWidgetItem *toSelect = nullptr;
    const TContentExtract *defaultExtract = file->defaultExtract();
    QTreeWidgetItem *fileRow =
        fileTree->setChildItem(group, -1, file->title(), file->FILE_NUM, FileRow, MediaColumn);
    // Keeps the index inside typeIcons when a record holds an unexpected kind: with five icons,
    // kind 7 takes icon 4 and kind -1 takes icon 0.
    const int kind = qBound(0, file->CONTENT_TYPE, int(typeIcons.size()) - 1);
    fileRow->setIcon(MediaColumn, typeIcons[kind]);
    fileRow->setText(DetailsColumn, defaultExtract->detailsText());
    fileTree->setItemText(fileRow, DescriptionColumn, descriptionText(defaultExtract));
    setCount(fileRow, file->searchQuestions.count());
    setLock(fileRow, file->canEdit());
    // Keys pair the row type with the number, so an extract that happens to have the same number
    // does not open this file.
    if (expanded.contains({FileRow, file->FILE_NUM}))
        fileRow->setExpanded(true);
    if (currentType == FileRow && currentNumber == file->FILE_NUM)
        toSelect = fileRow;

    for (TContentExtract *extract : file->extracts) {
        if (extract == defaultExtract)
            continue;
        // During a search a matching file can stand without its other extracts. Kept numbers stay
        // visible even when they do not match.
        if (searching && !extract->searchMatched
            && !m_keptExtractNumbers.contains(extract->EXTRACT_NUM))
            continue;
        // An extract named like its file gets an empty name, so that the child row does not repeat
        // it.
        const QString name =
            extract->extractName == file->FILE_NAME ? QString() : extract->extractName;
        QTreeWidgetItem *row = fileTree->setChildItem(fileRow, -1, name, extract->EXTRACT_NUM,
                                                      ExtractRow, MediaColumn);
        fileTree->setItemText(row, DescriptionColumn, descriptionText(extract));
        setCount(row, extract->searchQuestions.count());
        setLock(row, extract->canEdit());
        if (file->CONTENT_TYPE != TContentFile::KindImage)
            row->setText(DetailsColumn, extract->detailsText());
        if (currentType == ExtractRow && currentNumber == extract->EXTRACT_NUM)
            toSelect = row;
    }
    return toSelect;
}

// A group row is named after the composer of its first file, or holds the
// images or the files without a composer.
QString TAdminContentFilePage::groupTitle(const TContentFile &file) const
{
    // A composer number whose name is empty counts as no composer. The test for composed in
    // refreshFileTree must agree with this, or a file would land in a group with the wrong title.
    const QString composer = file.COMPOSER_NUM > 0 ? file.composerName(true) : QString();
    if (!composer.isEmpty())
        return composer;
    return file.CONTENT_TYPE == TContentFile::KindImage ? tr("Images") : tr("No composer set");
}

// The rows above the files, named anew in place after a language change.
void TAdminContentFilePage::renameGroupRows()
{
    for (int top = 0; top < fileTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *row = fileTree->topLevelItem(top);
        if (row->type() == TextQuestionsRow) {
            row->setText(MediaColumn, tr("Text based questions"));
        } else if (row->type() == GroupRow) {
            // A group row carries the number of its first file, from which the title is worked out
            // again. If that file is no longer in the list, the old title stays.
            if (const TContentFile *file =
                    contentFiles().findFile(fileTree->itemValue(row, MediaColumn)))
                row->setText(MediaColumn, groupTitle(*file));
        }
    }
}

// Rebuilds the whole tree and then selects the row named by currentType and currentNumber, which
// hold for this one refresh.
void TAdminContentFilePage::refreshFileTree()
{
    updatingSelection = true;
    // Must be read before clear(), which deletes the rows that know whether they are open.
    const QSet<TTreeWidget::Key> expanded = fileTree->expandedKeys(MediaColumn);
    TContentFileList &files = contentFiles();
    // The loop below starts a new group whenever the composer number changes, so files of one
    // composer have to lie next to each other.
    files.sort();
    fileTree->clear();
    if (fileTree->columnCount() != ColumnCount)
        setUpColumns();

    const bool searching =
        contentSearch.filterLibrary(search->text(), TProgramSettings::instance()->appNum());
    QTreeWidgetItem *toSelect = nullptr;
    if (!contentSearch.textQuestions().isEmpty()) {
        QTreeWidgetItem *row = fileTree->setChildItem(nullptr, -1, tr("Text based questions"), 0,
                                                      TextQuestionsRow, MediaColumn);
        row->setIcon(MediaColumn, typeIcons[TContentFile::KindUnknown]);
        setCount(row, contentSearch.textQuestions().count());
        if (currentType == TextQuestionsRow)
            toSelect = row;
    }

    // Composer numbers 5, 5, 8 give two groups. A file without a composer in between does not end
    // the open group, because it leaves composerGroup and groupComposer alone.
    QTreeWidgetItem *composerGroup = nullptr;
    int groupComposer = 0;
    QTreeWidgetItem *imagesGroup = nullptr;
    QTreeWidgetItem *otherGroup = nullptr;
    for (TContentFile *file : files) {
        if (!m_shownTypes.contains(file->CONTENT_TYPE) || !file->defaultExtract())
            continue;
        if (searching && !file->searchMatched && !m_keptFileNumbers.contains(file->FILE_NUM))
            continue;
        const bool composed = file->COMPOSER_NUM > 0 && !file->composerName(true).isEmpty();
        QTreeWidgetItem *group = nullptr;
        if (composed) {
            if (!composerGroup || file->COMPOSER_NUM != groupComposer) {
                composerGroup = fileTree->setChildItem(nullptr, -1, groupTitle(*file),
                                                       file->FILE_NUM, GroupRow, MediaColumn);
                composerGroup->setExpanded(true);
                groupComposer = file->COMPOSER_NUM;
                // Until the remembered row turns up, the first composer
                // group stands in for it.
                if (!toSelect || (currentType == GroupRow && currentNumber == file->FILE_NUM))
                    toSelect = composerGroup;
            }
            group = composerGroup;
        } else {
            // A reference to the pointer itself, so the assignment below fills imagesGroup or
            // otherGroup and the next file of that sort finds its group.
            QTreeWidgetItem *&shared =
                file->CONTENT_TYPE == TContentFile::KindImage ? imagesGroup : otherGroup;
            if (!shared)
                shared = fileTree->setChildItem(nullptr, -1, groupTitle(*file), file->FILE_NUM,
                                                GroupRow, MediaColumn);
            group = shared;
            if (currentType == GroupRow && currentNumber == file->FILE_NUM)
                toSelect = group;
        }
        // A remembered file or extract replaces the composer group that stood in for it.
        if (QTreeWidgetItem *row = addFileRows(group, file, searching, expanded))
            toSelect = row;
    }

    fileTree->expandParents(toSelect);
    updatingSelection = false;
    // Cleared before the selection is made, so that anything the selection stores here is not
    // wiped afterwards.
    currentType = 0;
    currentNumber = 0;
    fileTree->setCurrentItemOrNotify(toSelect);
}
