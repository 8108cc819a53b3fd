/*
 * Turns the content file list into the rows of the Library tree: groups at the top, files below
 * them and extracts below their file. fill walks the files once in list order, opens a group when
 * a file needs one and leaves the rows under it to addFileRows. Rows are identified by a pair of
 * type and number; the same pairs arrive in current and expanded, so that selection and open file
 * rows can be restored after a refill. The row to select is handed back up as the return value,
 * null when there is none.
 */
#include "admin/library/librarytreerows.h"

#include "admin/library/admincontentfilepage.h"
#include "core/base/applicationidentity.h"
#include "core/buttonimages.h"
#include "data/content/contentfilelist.h"
#include "data/settings/programsettings.h"
#include "theory/duration.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {

constexpr int fileLockColumnWidth = 24;
constexpr int countColumnPadding = 4;
const QString countColumnSample = QStringLiteral("100");

// LANG_RHYTHM is read on every call, so rows filled after a change of that setting show the new
// wording.
QString descriptionText(const TContentExtract *extract)
{
    return expandDurationMarkup(extract->extractDesc, TProgramSettings::instance()->LANG_RHYTHM);
}

using FilePage = TAdminContentFilePage;

} // namespace

TLibraryTreeRows::TLibraryTreeRows()
{
    // The position in this list is the content type, because the rows pick their icon from
    // m_typeIcons by type. The order must follow the Kind values, and there must be a name for
    // every slot of m_typeIcons, since at() does not accept an index past the end.
    const QStringList iconNames = {QStringLiteral("btnText"), QStringLiteral("btnAudio"),
                                   QStringLiteral("btnImage"), QStringLiteral("btnNotation"),
                                   QStringLiteral("btnMidi")};
    for (int type = 0; type < int(m_typeIcons.size()); ++type)
        m_typeIcons[type] = TButtonImages::instance()->icon(iconNames.at(type));
    m_lockIcon = TButtonImages::instance()->icon(QStringLiteral("btnLock"));

    // The sibling product starts with images and notation only.
    m_shownTypes = {TContentFile::KindImage, TContentFile::KindNotation};
    if (TProgramSettings::instance()->appNum() != TApplicationIdentity::dravenixApplication)
        m_shownTypes += {TContentFile::KindAudio, TContentFile::KindMidi};
}

void TLibraryTreeRows::setUpColumns(TTreeWidget *tree) const
{
    // Indexed by column number, so the entries must keep the order of the page's columns.
    // QT_TR_NOOP only marks the texts for translation; tr translates them in the loop below. A
    // null text gives a header with a tooltip and no caption.
    const struct
    {
        const char *text;
        const char *toolTip;
    } headers[FilePage::ColumnCount] = {
        {QT_TR_NOOP("Media"), QT_TR_NOOP("Media")},
        {QT_TR_NOOP("Details"), QT_TR_NOOP("Details")},
        {QT_TR_NOOP("Description"), QT_TR_NOOP("Description")},
        {nullptr, QT_TR_NOOP("Locked")},
        {QT_TR_NOOP("#"), QT_TR_NOOP("Number of Questions")},
    };
    tree->setColumnCount(FilePage::ColumnCount);
    QTreeWidgetItem *header = tree->headerItem();
    const QFont headerFont = header->font(FilePage::MediaColumn);
    for (int column = 0; column < FilePage::ColumnCount; ++column) {
        header->setText(column, headers[column].text ? tr(headers[column].text) : QString());
        header->setToolTip(column, tr(headers[column].toolTip));
        header->setTextAlignment(column, Qt::AlignCenter);
        header->setFont(column, headerFont);
    }
    QHeaderView *view = tree->header();
    // By default Qt lets the last section take the spare width, which is meant for the stretched
    // Description column.
    view->setStretchLastSection(false);
    view->setSectionResizeMode(FilePage::MediaColumn, QHeaderView::ResizeToContents);
    view->setSectionResizeMode(FilePage::DetailsColumn, QHeaderView::ResizeToContents);
    view->setSectionResizeMode(FilePage::DescriptionColumn, QHeaderView::Stretch);
    view->setSectionResizeMode(FilePage::LockColumn, QHeaderView::Fixed);
    view->setSectionResizeMode(FilePage::CountColumn, QHeaderView::Fixed);
    tree->setColumnWidth(FilePage::LockColumn, fileLockColumnWidth);
    // Sized by the sample text in the header's font, not by the counts present, so the width stays
    // the same from one filling to the next.
    tree->setColumnWidth(FilePage::CountColumn,
                         QFontMetrics(headerFont).horizontalAdvance(countColumnSample)
                             + countColumnPadding);
    tree->fitColumnToHeader(FilePage::CountColumn);
}

void TLibraryTreeRows::setLock(QTreeWidgetItem *row, bool editable) const
{
    // The method only adds a lock and never takes one away, which suits the newly made rows it is
    // called for.
    if (editable)
        return;
    row->setIcon(FilePage::LockColumn, m_lockIcon);
    row->setToolTip(FilePage::LockColumn, tr("This item cannot be edited."));
}

void TLibraryTreeRows::setCount(QTreeWidgetItem *row, int count)
{
    // A count of zero leaves the cell empty instead of showing 0.
    if (count <= 0)
        return;
    row->setText(FilePage::CountColumn, QString::number(count));
    row->setTextAlignment(FilePage::CountColumn, Qt::AlignCenter);
}

// The default extract gets no row of its own: its details and description stand on the file's row.
// The file must have one, as it is used here without a test; fill skips files that have none.
QTreeWidgetItem *TLibraryTreeRows::addFileRows(TTreeWidget *tree, QTreeWidgetItem *group,
                                               TContentFile *file, bool searching,
                                               const TTreeWidget::Key &current,
                                               const QSet<TTreeWidget::Key> &expanded) const
{
    QTreeWidgetItem *toSelect = nullptr;
    const TContentExtract *defaultExtract = file->defaultExtract();
    QTreeWidgetItem *fileRow = tree->setChildItem(group, -1, file->title(), file->FILE_NUM,
                                                  FilePage::FileRow, FilePage::MediaColumn);
    // Keeps the index inside the icon array whatever the record holds: with five icons, type 7
    // takes the icon at 4 and type -2 the one at 0.
    const int kind = qBound(0, file->CONTENT_TYPE, int(m_typeIcons.size()) - 1);
    fileRow->setIcon(FilePage::MediaColumn, m_typeIcons[kind]);
    fileRow->setText(FilePage::DetailsColumn, defaultExtract->detailsText());
    tree->setItemText(fileRow, FilePage::DescriptionColumn, descriptionText(defaultExtract));
    setCount(fileRow, file->searchQuestions.count());
    setLock(fileRow, file->canEdit());
    if (expanded.contains({FilePage::FileRow, file->FILE_NUM}))
        fileRow->setExpanded(true);
    if (current == TTreeWidget::Key(FilePage::FileRow, file->FILE_NUM))
        toSelect = fileRow;

    for (TContentExtract *extract : file->extracts) {
        if (extract == defaultExtract)
            continue;
        // During a search an extract needs its own match or a place among the kept numbers; a
        // match of the file alone does not bring in its extracts.
        if (searching && !extract->searchMatched
            && !m_keptExtractNumbers.contains(extract->EXTRACT_NUM))
            continue;
        // An extract that merely repeats the file's name gets an empty name cell.
        const QString name =
            extract->extractName == file->FILE_NAME ? QString() : extract->extractName;
        QTreeWidgetItem *row = tree->setChildItem(fileRow, -1, name, extract->EXTRACT_NUM,
                                                  FilePage::ExtractRow, FilePage::MediaColumn);
        tree->setItemText(row, FilePage::DescriptionColumn, descriptionText(extract));
        setCount(row, extract->searchQuestions.count());
        setLock(row, extract->canEdit());
        if (file->CONTENT_TYPE != TContentFile::KindImage)
            row->setText(FilePage::DetailsColumn, extract->detailsText());
        if (current == TTreeWidget::Key(FilePage::ExtractRow, extract->EXTRACT_NUM))
            toSelect = row;
    }
    return toSelect;
}

// A COMPOSER_NUM above 0 whose name is empty counts as no composer. fill uses the same test to
// choose the group, so a title always fits the group it stands on.
QString TLibraryTreeRows::groupTitle(const TContentFile &file)
{
    const QString composer = file.COMPOSER_NUM > 0 ? file.composerName(true) : QString();
    if (!composer.isEmpty())
        return composer;
    return file.CONTENT_TYPE == TContentFile::KindImage ? tr("Images") : tr("No composer set");
}

// Changes only the texts, so rows, selection and open branches survive. A group row carries the
// number of the file that opened it, from which the title is worked out again; if that file is no
// longer in the list, the old text stays.
void TLibraryTreeRows::renameGroupRows(TTreeWidget *tree, const TContentFileList &files) const
{
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        QTreeWidgetItem *row = tree->topLevelItem(top);
        if (row->type() == FilePage::TextQuestionsRow) {
            row->setText(FilePage::MediaColumn, tr("Text based questions"));
        } else if (row->type() == FilePage::GroupRow) {
            if (const TContentFile *file =
                    files.findFile(tree->itemValue(row, FilePage::MediaColumn)))
                row->setText(FilePage::MediaColumn, groupTitle(*file));
        }
    }
}

QTreeWidgetItem *TLibraryTreeRows::fill(TTreeWidget *tree, const TContentFileList &files,
                                        int textQuestionCount, bool searching,
                                        const TTreeWidget::Key &current,
                                        const QSet<TTreeWidget::Key> &expanded) const
{
    QTreeWidgetItem *toSelect = nullptr;
    if (textQuestionCount > 0) {
        QTreeWidgetItem *row =
            tree->setChildItem(nullptr, -1, tr("Text based questions"), 0,
                               FilePage::TextQuestionsRow, FilePage::MediaColumn);
        row->setIcon(FilePage::MediaColumn, m_typeIcons[TContentFile::KindUnknown]);
        setCount(row, textQuestionCount);
        // Compared by type alone, since there is only one such row and its number is always 0.
        if (current.first == FilePage::TextQuestionsRow)
            toSelect = row;
    }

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
        // A group is remembered by the number of a file, not of a composer, because that is the
        // number its row carries.
        const TTreeWidget::Key groupKey(FilePage::GroupRow, file->FILE_NUM);
        QTreeWidgetItem *group = nullptr;
        if (composed) {
            // A new group opens whenever the composer differs from that of the previous composed
            // file, so the list has to arrive ordered by composer: 5, 5, 7 gives two groups, but
            // 5, 7, 5 gives three. Files without a composer in between do not end a group.
            if (!composerGroup || file->COMPOSER_NUM != groupComposer) {
                composerGroup = tree->setChildItem(nullptr, -1, groupTitle(*file), file->FILE_NUM,
                                                   FilePage::GroupRow, FilePage::MediaColumn);
                composerGroup->setExpanded(true);
                groupComposer = file->COMPOSER_NUM;
                // Until the remembered row turns up, the first composer
                // group stands in for it.
                if (!toSelect || current == groupKey)
                    toSelect = composerGroup;
            }
            group = composerGroup;
        } else {
            // A reference to one of the two pointers, so the assignment below fills imagesGroup or
            // otherGroup itself and later files of that sort find the group already made.
            QTreeWidgetItem *&shared =
                file->CONTENT_TYPE == TContentFile::KindImage ? imagesGroup : otherGroup;
            if (!shared)
                shared = tree->setChildItem(nullptr, -1, groupTitle(*file), file->FILE_NUM,
                                            FilePage::GroupRow, FilePage::MediaColumn);
            group = shared;
            // Tested for every file of the group and not only for the one that opened it: if file
            // 3 opened the group and the remembered number is 8, file 8 still leads back to it.
            if (current == groupKey)
                toSelect = group;
        }
        // The remembered file or extract replaces a composer group that was only standing in for
        // it.
        if (QTreeWidgetItem *row = addFileRows(tree, group, file, searching, current, expanded))
            toSelect = row;
    }
    // Null when the remembered row did not turn up and no composer group was there to stand in.
    return toSelect;
}
