/*
 * Lets the user search the library for media of one content type and pick a file or one of its
 * extracts for a question. The constructor builds the widgets, notes the extract the question
 * already uses and runs the first search itself. Each search rebuilds the tree from the shared
 * content file list, with files under composer rows and extracts under files. File and extract
 * rows both carry an extract number, so playing and selecting treat them alike, while a composer
 * row carries a file number and must be told apart by its row type. The question is changed only
 * when a selection is confirmed.
 */
#include "admin/library/extractselectform.h"

#include "admin/admincaptionrow.h"
#include "core/buttonimages.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "data/settings/programsettings.h"
#include "student/playcontrols.h"
#include "theory/duration.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int extractPickerWidth = 700;
constexpr int extractPickerHeight = 400;
constexpr int extractPickerPreferredSize = 10000;
enum PickerColumn : int { MediaColumn = 0, DetailsColumn = 1, DescriptionColumn = 2,
                          PickerColumnCount = 3 };

// CustomizeWindowHint turns off the default title bar hints, so just the buttons named here are
// requested.
constexpr Qt::WindowFlags extractPickerWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// The markup is expanded with the LANG_RHYTHM setting as it stands when the row is built, so rows
// already shown keep their text until the next search.
QString extractPickerDescription(const TContentExtract *extract)
{
    return expandDurationMarkup(extract->extractDesc, TProgramSettings::instance()->LANG_RHYTHM);
}

QIcon extractPickerKindIcon(int contentType)
{
    switch (contentType) {
    case TMediaUsage::Audio:
        return TButtonImages::instance()->icon(QStringLiteral("btnAudio"));
    case TMediaUsage::Image:
        return TButtonImages::instance()->icon(QStringLiteral("btnImage"));
    case TMediaUsage::Notation:
        return TButtonImages::instance()->icon(QStringLiteral("btnNotation"));
    case TMediaUsage::Midi:
        return TButtonImages::instance()->icon(QStringLiteral("btnMidi"));
    default:
        return QIcon();
    }
}

} // namespace

// The question may be null, in which case nothing is preselected or written. If hasItems is given,
// it tells whether the first search found anything, so the caller knows this before the dialog is
// shown.
TExtractSelectForm::TExtractSelectForm(TContentQuestion *question, int usage,
                                       const QString &searchText, bool *hasItems,
                                       int choiceIndex, QWidget *parent)
    : TKorvelForm(parent, extractPickerWindowFlags),
      m_question(question),
      m_usage(usage),
      m_choiceIndex(choiceIndex),
      m_contentType(usageContentType(usage)),
      m_icon(extractPickerKindIcon(m_contentType))
{
    // The widgets must exist with their object names before connectSlotsByName runs further down,
    // because the slots for search and playControls are matched by those names.
    buildWidgets();
    btnHelp->hide();
    search->installEventFilter(this);
    fileTree->setAttribute(Qt::WA_MacShowFocusRect, false);
    search->setText(searchText);

    // An image has nothing to play.
    playControls->setVisible(m_contentType != TMediaUsage::Image);
    windowCaption->setText(tr("Select %1").arg(TContentFileList::kindName(m_contentType)));
    setWindowTitle(QStringLiteral(" "));

    const TQuestionExtract *current =
        m_question ? m_question->questionExtract(m_usage, m_choiceIndex) : nullptr;
    // An entry marked deleted counts as no current choice. For the others, the default extract is
    // looked for among the file rows, because it stands for the whole file and gets no extract row
    // of its own.
    if (current && !current->deleted) {
        m_preselectNumber = current->EXTRACT_NUM;
        const TContentExtract *extract = contentFiles().findExtract(m_preselectNumber);
        m_preselectKind = extract && extract->IS_DEFAULT ? FileRow : ExtractRow;
    }

    QMetaObject::connectSlotsByName(this);
    retranslate();
    // Called directly so that the tree is filled for the initial search text. It has to come
    // before hasItems is set, which counts the rows it made.
    on_search_textEditedDelayed();
    search->setFocus();
    if (hasItems)
        *hasItems = fileTree->topLevelItemCount() > 0;
    resize(extractPickerWidth, extractPickerHeight);
    setMinimumSize(extractPickerWidth, extractPickerHeight);
    setPreferredSize(extractPickerPreferredSize, extractPickerPreferredSize);
}

// Creates the widgets without their texts, which retranslate sets, and without tree columns, which
// each search sets up.
void TExtractSelectForm::buildWidgets()
{
    const TAdminCaptionRow caption(this, "captionRow");
    windowCaption = caption.caption();
    btnHelp = caption.helpButton();
    playControls = new TPlayControls(this);
    playControls->setObjectName(QStringLiteral("playControls"));
    // Inserting at the index of the help button puts the play controls directly before it.
    caption.layout()->insertWidget(caption.layout()->indexOf(btnHelp), playControls);

    labelSearch = new QLabel(this);
    labelSearch->setObjectName(QStringLiteral("labelSearch"));
    search = new TLineEdit(this);
    search->setObjectName(QStringLiteral("search"));
    // The search runs from the delayed signal, so the tree is not rebuilt at once for each typed
    // character.
    search->setDelayedEditedSignal(true);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(labelSearch);
    searchRow->addWidget(search, 1);

    fileTree = new TTreeWidget(this);
    fileTree->setObjectName(QStringLiteral("fileTree"));

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    btnSelect = buttonBox->addButton(QString(), QDialogButtonBox::AcceptRole);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setDefault(true);
    // The accept role leads to selectRow and not straight to accept, so the dialog stays open
    // while no usable row is selected.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &TExtractSelectForm::selectRow);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(caption.layout());
    layout->addLayout(searchRow);
    layout->addWidget(fileTree, 1);
    layout->addWidget(buttonBox);
    setTabOrder(search, fileTree);
    setTabOrder(fileTree, btnSelect);
    setTabOrder(btnSelect, btnHelp);
}

// The column headings are not set here; setUpColumns translates them on the next search.
void TExtractSelectForm::retranslate()
{
    btnHelp->setToolTip(tr("Help"));
    labelSearch->setText(tr("Search"));
    btnSelect->setText(tr("Select"));
    search->setPlaceholderText(tr("Enter search words"));
}

void TExtractSelectForm::setUpColumns()
{
    fileTree->setColumnCount(PickerColumnCount);
    fileTree->setHeaderLabels({tr("Media"), tr("Details"), tr("Description")});
    QHeaderView *header = fileTree->header();
    // The first two columns fit their contents and the description takes the remaining width.
    header->setStretchLastSection(true);
    header->setSectionResizeMode(MediaColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(DetailsColumn, QHeaderView::ResizeToContents);
}

// Adds one file with its matching extracts and returns the row to preselect, or null if it is not
// among them. The file must have a default extract, which is used without a check; the calling
// loop skips files that lack one. A null parent puts the file at the top level.
QTreeWidgetItem *TExtractSelectForm::addFileRows(QTreeWidgetItem *parent, TContentFile *file)
{
    const TContentExtract *whole = file->defaultExtract();
    // The row's value is the number of the default extract and not of the file, so choosing the
    // file row means choosing the whole item.
    QTreeWidgetItem *fileRow = fileTree->setChildItem(parent, -1, file->title(),
                                                      whole->EXTRACT_NUM, FileRow, MediaColumn);
    fileRow->setExpanded(true);
    fileRow->setIcon(MediaColumn, m_icon);
    fileRow->setText(DetailsColumn, whole->detailsText());
    fileTree->setItemText(fileRow, DescriptionColumn, extractPickerDescription(whole));
    QTreeWidgetItem *preselected =
        m_preselectKind == FileRow && m_preselectNumber == whole->EXTRACT_NUM ? fileRow : nullptr;

    for (const TContentExtract *extract : file->extracts) {
        // The default extract is already shown as the file row, so listing it again would give two
        // rows for the same number.
        if (extract == whole || !extract->searchMatched)
            continue;
        // An extract named like its file shows just its position, since the name already stands in
        // the row above.
        QString text = extract->extractName == file->FILE_NAME
            ? QString()
            : extract->extractName + QLatin1Char(' ');
        text += extract->positionText(file->CONTENT_TYPE);
        QTreeWidgetItem *row = fileTree->setChildItem(fileRow, -1, text, extract->EXTRACT_NUM,
                                                      ExtractRow, MediaColumn);
        fileTree->setItemText(row, DescriptionColumn, extractPickerDescription(extract));
        if (m_preselectKind == ExtractRow && m_preselectNumber == extract->EXTRACT_NUM)
            preselected = row;
    }
    return preselected;
}

// Rebuilds the whole tree for the current search text. Clearing it deletes the old rows, so no row
// pointer is kept from one search to the next.
void TExtractSelectForm::on_search_textEditedDelayed()
{
    TContentFileList &files = contentFiles();
    // Composer rows are shared only between neighbouring files, so the grouping below depends on
    // the order the sort gives.
    files.sort();
    fileTree->clear();
    setUpColumns();
    m_search.filterContent(search->text(), m_contentType);

    QTreeWidgetItem *toSelect = nullptr;
    QTreeWidgetItem *preselected = nullptr;
    QTreeWidgetItem *composerRow = nullptr;
    int rowComposer = 0;
    for (TContentFile *file : files) {
        if (!file->searchMatched || !file->defaultExtract())
            continue;
        const QString composer = file->COMPOSER_NUM > 0 ? file->composerName(true) : QString();
        // A file without a composer name goes to the top level. It also ends the current group, so
        // the next file with a composer starts a new row.
        if (composer.isEmpty()) {
            composerRow = nullptr;
            rowComposer = 0;
        } else if (!composerRow || file->COMPOSER_NUM != rowComposer) {
            composerRow = fileTree->setChildItem(nullptr, -1, composer, file->FILE_NUM,
                                                 ComposerRow, MediaColumn);
            rowComposer = file->COMPOSER_NUM;
        }
        QTreeWidgetItem *found = addFileRows(composerRow, file);
        // The first file shown becomes the default selection. Its row has just been added, so it
        // is the last child of the composer row, or the last top-level row if there is no
        // composer.
        if (!toSelect)
            toSelect = composerRow ? composerRow->child(composerRow->childCount() - 1)
                                   : fileTree->topLevelItem(fileTree->topLevelItemCount() - 1);
        if (found)
            preselected = found;
    }
    // The extract the question already uses takes precedence over the first match.
    if (preselected)
        toSelect = preselected;

    fileTree->expandParents(toSelect);
    fileTree->resizeColumnToContents(MediaColumn);
    fileTree->resizeColumnToContents(DetailsColumn);
    // The preselection serves the first search only; later searches select their first match.
    m_preselectKind = 0;
    m_preselectNumber = 0;
    if (toSelect)
        fileTree->setCurrentItemOrNotify(toSelect);
}

void TExtractSelectForm::on_playControls_playClicked()
{
    // A composer row's value is a file number, which names no extract.
    const int rowType = fileTree->currentType();
    TContentExtract *extract = rowType == FileRow || rowType == ExtractRow
        ? contentFiles().findExtract(fileTree->currentValue(MediaColumn))
        : nullptr;
    // With a composer row or no row current, the controls are given a null extract, which replaces
    // the one set earlier.
    playControls->setExtract(extract);
}

// Swallows Return and Enter in the search field. Otherwise the key would reach the dialog and
// press the default Select button, closing the form while the user is still searching.
bool TExtractSelectForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return TKorvelForm::eventFilter(watched, event);
}

// Checks the row type as well as the number, because a composer row also has a positive value,
// which would be taken for an extract number. After the warning the dialog stays open.
void TExtractSelectForm::selectRow()
{
    const TTreeWidget::Key current = fileTree->currentKey(MediaColumn);
    if ((current.first != FileRow && current.first != ExtractRow) || current.second <= 0) {
        showWarning(tr("You need to select a file or an extract."));
        return;
    }
    // Without a question the dialog is still accepted, but the choice is not written anywhere
    // here.
    if (m_question)
        m_question->setExtract(m_usage, current.second, m_choiceIndex, QString());
    accept();
}
