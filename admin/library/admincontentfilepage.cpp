// The Library page: construction, saving and re-reading the library, the
// selection and the image preview. The tree's rows are built by
// TLibraryTreeRows.

#include "admin/library/admincontentfilepage.h"

#include "admin/adminpagefactory.h"
#include "admin/library/admincontentquestionlistpage.h"
#include "admin/library/libraryadminkeys.h"
#include "admin/library/libraryimport.h"
#include "admin/library/librarynotationediting.h"
#include "admin/library/librarytoolbutton.h"
#include "core/base/boundedimagereader.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/content/contentquestiondata.h"
#include "data/content/libraryrecordsstore.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "student/imageviewerform.h"
#include "student/longrunningtask.h"
#include "student/playcontrols.h"
#include "student/progressform.h"
#include "widgets/lineedit.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int treeIndentation = 22;
// Stretch factors for the page's row: spare width is shared 3 to 1, so the library tree takes
// about three quarters and the question list one quarter.
constexpr int fileTreeStretch = 3;
constexpr int questionsStretch = 1;
constexpr int imageFetchDelayMs = 100;

// The texts of the page's form, filed for translation under its context.
struct TContentFilePageTexts
{
    // Texts looked up through this struct use the context "adminContentFilePage", while a plain
    // tr() in the page's methods uses the page class's own context. The QT_TRANSLATE_NOOP entries
    // in retranslate() must name this same context, or their translations are not found.
    Q_DECLARE_TR_FUNCTIONS(adminContentFilePage)
};

class TAdminContentFilePageADMIN_CONTENT_FILE : public TAdminPageFactory
{
public:
    TAdminContentFilePageADMIN_CONTENT_FILE()
        : TAdminPageFactory(LibraryAdminKey::libraryPage, QStringLiteral("library"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Library"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminContentFilePage(adminKey, owner, parent);
    }
};

// Built during static initialisation, before main() runs, so its constructor must not depend on an
// application object. The page itself is made only when create() is called.
TAdminContentFilePageADMIN_CONTENT_FILE libraryPageFactory;

// The parent owns the action. The name matters beyond debugging: connectSlotsByName() pairs it
// with a slot, as "actionImportFiles" goes with on_actionImportFiles_triggered(), so renaming one
// without the other silently breaks the link.
QAction *namedAction(QObject *parent, const char *name, bool checkable = false)
{
    auto *action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

} // namespace

// The order of the steps matters: widgets and actions must exist before retranslate() gives them
// texts, and all named children must exist before the slots are connected by name. The first load
// comes last, when everything it updates is in place.
TAdminContentFilePage::TAdminContentFilePage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent)
{
    buildWidgets();
    buildActions();
    retranslate();
    fileTree->setAttribute(Qt::WA_MacShowFocusRect, false);
    fileTree->setIndentation(treeIndentation);

    // The list is indexed directly by content kind, so the null entry fills index 0 and the
    // actions must stay in the order of the kind constants.
    filterActions = {nullptr, actionShowAudio, actionShowImage, actionShowNotation,
                     actionShowMidi};
    auto *filterMenu = new QMenu(this);
    for (int type = TContentFile::KindAudio; type <= TContentFile::KindMidi; ++type) {
        QAction *action = filterActions[type];
        action->setData(type);
        action->setIcon(treeRows.typeIcon(type));
        // The tick is set before toggled is connected, so showing the initial filter does not run
        // filterActionToggled() and start a reload.
        action->setChecked(treeRows.shownTypes().contains(type));
        filterMenu->addAction(action);
        connect(action, &QAction::toggled, this, &TAdminContentFilePage::filterActionToggled);
    }
    btnMiscMenu->setMenu(filterMenu);

    auto *questionLayout = new QHBoxLayout(fileQuestionGroup);
    questionLayout->setContentsMargins(0, 0, 0, 0);
    questionListPage = new TAdminContentQuestionListPage(LibraryAdminKey::questionListPage, owner,
                                                         fileQuestionGroup);
    questionListPage->setObjectName(QStringLiteral("questionListPage"));
    questionLayout->addWidget(questionListPage);
    // Requests from the embedded question list to open another page or form are passed on as this
    // page's own signals, so whoever listens to this page needs no link to the inner one.
    connect(questionListPage, &TAdminPage::showAdmin, this, &TAdminPage::showAdmin);
    connect(questionListPage, &TAdminPage::showAdminForm, this, &TAdminPage::showAdminForm);
    notationEditing = new TLibraryNotationEditing(this);
    connect(notationEditing, &TLibraryNotationEditing::showForm, this, &TAdminPage::showAdminForm);
    connect(notationEditing, &TLibraryNotationEditing::finished, this,
            &TAdminContentFilePage::notationEditor_accepted);
    // Without a session the page still builds, but gets no change notices, and reloadFileList()
    // stops before reading anything.
    if (TAppSession *session = this->session()) {
        connect(session, &TAppSession::contentFilesChanged, this,
                &TAdminContentFilePage::refreshFileTree);
        connect(session, &TAppSession::languageOptionsChanged, this,
                &TAdminContentFilePage::refreshFileTree);
        connect(session, &TAppSession::questionsChanged, this,
                &TAdminContentFilePage::questionsChanged);
    }

    newMenu = new QMenu(this);
    newMenu->addActions({actionImportFiles, actionNewNotation, actionNewExtract});
    btnNew->setMenu(newMenu);
    editMenu = new QMenu(this);
    editMenu->addActions({actionEditDetails, actionEditNotation});

    auto *separator = new QAction(this);
    separator->setSeparator(true);
    fileTree->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The tree's context menu is made from its own action list. These are the same action objects
    // as in the button menus, so enabling, hiding or renaming one in updateSelection() shows in
    // both places.
    fileTree->addActions({actionEditDetails, actionEditNotation, separator, actionImportFiles,
                          actionNewNotation, actionNewExtract});

    // Finds children by object name and connects them to the on_name_signal slots. A child created
    // or named after this call would stay unconnected.
    QMetaObject::connectSlotsByName(this);
    updatingFilters = false;
    updatingSelection = false;
    addButtonImages(this);
    // Zero for both arguments asks for no particular row. The read ends in refreshFileTree(),
    // which also sets up the tree's columns the first time.
    reloadFileList(0, 0);
    search->setFocus();
}

TAdminContentFilePage::~TAdminContentFilePage() = default;

TAppSession *TAdminContentFilePage::session() const
{
    // Gives null when the owner is not a session, which is why callers test the result before
    // using the database or the user's rights.
    return qobject_cast<TAppSession *>(owner());
}

// Creates and lays out the widgets without texts, which retranslate() supplies. The object names
// must match the on_... slots.
void TAdminContentFilePage::buildWidgets()
{
    fileExtractGroup = new QWidget(this);
    fileExtractGroup->setObjectName(QStringLiteral("fileExtractGroup"));
    titleButtonGroup = new QWidget(fileExtractGroup);
    titleButtonGroup->setObjectName(QStringLiteral("titleButtonGroup"));
    label_3 = new QLabel(titleButtonGroup);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setProperty("style", QStringLiteral("pageSubHeading"));
    search = new TLineEdit(titleButtonGroup);
    search->setObjectName(QStringLiteral("search"));
    search->setClearButtonEnabled(true);
    // Typing is reported through the delayed signal handled by on_search_textEditedDelayed(), so
    // saving and refiltering need not run for each key press.
    search->setDelayedEditedSignal(true);
    search->setSelectAllOnFocus(true);
    btnNew = newLibraryToolButton(titleButtonGroup, "btnNew", true);
    btnDelete = newLibraryToolButton(titleButtonGroup, "btnDelete");
    btnCopy = newLibraryToolButton(titleButtonGroup, "btnCopy");
    btnEdit = newLibraryToolButton(titleButtonGroup, "btnEdit", true);
    btnEyeImagePreview = newLibraryToolButton(titleButtonGroup, "btnEyeImagePreview", true);
    btnMiscMenu = newLibraryToolButton(titleButtonGroup, "btnMiscMenu", true);
    playControls = new TPlayControls(titleButtonGroup);
    playControls->setObjectName(QStringLiteral("playControls"));
    playControls->setFrameShape(QFrame::NoFrame);
    playControls->setProperty("style", QStringLiteral("btnTool"));

    auto *titleRow = new QHBoxLayout(titleButtonGroup);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(label_3);
    titleRow->addStretch();
    titleRow->addWidget(search, 1);
    titleRow->addStretch();
    for (QToolButton *button : {btnNew, btnDelete, btnCopy, btnEdit, btnEyeImagePreview,
                                btnMiscMenu})
        titleRow->addWidget(button);
    titleRow->addWidget(playControls);

    fileTree = new TTreeWidget(fileExtractGroup);
    fileTree->setObjectName(QStringLiteral("fileTree"));
    fileTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto *treeColumn = new QVBoxLayout(fileExtractGroup);
    treeColumn->setContentsMargins(0, 0, 0, 0);
    treeColumn->addWidget(titleButtonGroup);
    treeColumn->addWidget(fileTree, 1);

    fileQuestionGroup = new QWidget(this);
    fileQuestionGroup->setObjectName(QStringLiteral("fileQuestionGroup"));

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(fileExtractGroup, fileTreeStretch);
    layout->addWidget(fileQuestionGroup, questionsStretch);

    setTabOrder(search, btnNew);
    setTabOrder(btnNew, btnDelete);
    setTabOrder(btnDelete, btnCopy);
    setTabOrder(btnCopy, btnEdit);
    setTabOrder(btnEdit, btnEyeImagePreview);
    setTabOrder(btnEyeImagePreview, btnMiscMenu);
    setTabOrder(btnMiscMenu, fileTree);
}

void TAdminContentFilePage::buildActions()
{
    actionImportFiles = namedAction(this, "actionImportFiles");
    actionNewNotation = namedAction(this, "actionNewNotation");
    actionNewExtract = namedAction(this, "actionNewExtract");
    actionEditNotation = namedAction(this, "actionEditNotation");
    actionEditDetails = namedAction(this, "actionEditDetails");
    actionShowAudio = namedAction(this, "actionShowAudio", true);
    actionShowImage = namedAction(this, "actionShowImage", true);
    actionShowNotation = namedAction(this, "actionShowNotation", true);
    actionShowMidi = namedAction(this, "actionShowMidi", true);
}

QString TAdminContentFilePage::helpPath() const
{
    return QStringLiteral("/main/library.html");
}

void TAdminContentFilePage::retranslate()
{
    label_3->setText(TContentFilePageTexts::tr("Content"));
    search->setPlaceholderText(TContentFilePageTexts::tr(
        "Search for library items and questions.  Eg. Mozart, Dictation, 3/4, D Major, 8 bars"));
    btnNew->setToolTip(TContentFilePageTexts::tr("Import"));
    btnDelete->setToolTip(TContentFilePageTexts::tr("Delete"));
    btnCopy->setToolTip(TContentFilePageTexts::tr("Copy"));
    btnEdit->setToolTip(TContentFilePageTexts::tr("Edit"));
    btnEyeImagePreview->setToolTip(TContentFilePageTexts::tr("View image"));
    btnMiscMenu->setToolTip(TContentFilePageTexts::tr("Open Content Menu"));
    playControls->setDefaultToolTip(TContentFilePageTexts::tr("Play"));
    // QT_TRANSLATE_NOOP only marks these strings for the translation tools; the lookup happens in
    // the loop below, so the table works again after each language change. A null tool tip leaves
    // the action with Qt's default, which is derived from its text.
    const struct
    {
        QAction *action;
        const char *text;
        const char *toolTip;
    } actionTexts[] = {
        {actionImportFiles, QT_TRANSLATE_NOOP("adminContentFilePage", "Import files..."),
         QT_TRANSLATE_NOOP("adminContentFilePage",
                           "Import one or more files and create extracts")},
        {actionNewNotation, QT_TRANSLATE_NOOP("adminContentFilePage", "New notation..."),
         QT_TRANSLATE_NOOP("adminContentFilePage",
                           "Enter some notation directly into the library")},
        {actionNewExtract, QT_TRANSLATE_NOOP("adminContentFilePage", "New extract..."),
         QT_TRANSLATE_NOOP("adminContentFilePage", "New extract on current file")},
        {actionEditNotation, QT_TRANSLATE_NOOP("adminContentFilePage", "Edit notation..."),
         QT_TRANSLATE_NOOP("adminContentFilePage", "Edit the notation content")},
        {actionEditDetails, QT_TRANSLATE_NOOP("adminContentFilePage", "Properties..."),
         QT_TRANSLATE_NOOP("adminContentFilePage",
                           "Edit details associated with the file or extract")},
        {actionShowAudio, QT_TRANSLATE_NOOP("adminContentFilePage", "Show Audio"), nullptr},
        {actionShowImage, QT_TRANSLATE_NOOP("adminContentFilePage", "Show Images"), nullptr},
        {actionShowNotation, QT_TRANSLATE_NOOP("adminContentFilePage", "Show Notation"), nullptr},
        {actionShowMidi, QT_TRANSLATE_NOOP("adminContentFilePage", "Show Midi"), nullptr},
    };
    for (const auto &entry : actionTexts) {
        entry.action->setText(TContentFilePageTexts::tr(entry.text));
        if (entry.toolTip)
            entry.action->setToolTip(TContentFilePageTexts::tr(entry.toolTip));
    }
    // Headings are renewed only on a tree that already has its columns. Until then the job is left
    // to refreshFileTree(), which sets up the columns before filling the tree.
    if (fileTree->columnCount() == ColumnCount)
        treeRows.setUpColumns(fileTree);
    treeRows.renameGroupRows(fileTree, contentFiles());
    // The constructor calls this method before the question list exists, hence the test.
    if (questionListPage)
        questionListPage->retranslate();
}

bool TAdminContentFilePage::saveBeforeLeaving()
{
    TAudioSystem::instance()->stopAll();
    // Files and extracts are saved first. If that fails the question list is not asked to save,
    // and false tells the caller to stay on the page.
    if (!checkFileSave())
        return false;
    return questionListPage->saveBeforeLeaving();
}

// Only question edits can be thrown away here. One dirty file is enough to make the answer false,
// because discardChanges() does nothing about files.
bool TAdminContentFilePage::canDiscardChanges() const
{
    const TContentFileList &files = contentFiles();
    return questionListPage
           && std::none_of(files.cbegin(), files.cend(),
                           [](const TContentFile *file) { return file->isDirty(); });
}

void TAdminContentFilePage::discardChanges()
{
    questionListPage->discardQuestionChanges();
}

// Returns true when nothing is dirty or the changes were written. False means the changes are
// still unsaved and the user has normally seen an error, so callers must not go on to replace the
// list.
bool TAdminContentFilePage::checkFileSave()
{
    TContentFileList &files = contentFiles();
    const bool dirty = std::any_of(files.cbegin(), files.cend(),
                                   [](const TContentFile *file) { return file->isDirty(); });
    if (!dirty)
        return true;
    // The flag is set while the list is being read from the database. Saving is refused then,
    // since the list may be only partly filled.
    if (reloading) {
        showError(tr("checkFileSave with modifications occurred while reloading!"));
        return false;
    }
    TTaskResult result;
    // Validation comes before the database is touched, so a file with missing details stops the
    // save as a whole and the result carries the reason to the message.
    if (!files.validate(result)) {
        showError(tr("One or more files missing default details."), result);
        return false;
    }
    TAppSession *session = this->session();
    if (!session)
        return false;
    switch (TLibraryRecordsStore(session->database()).save(result, files)) {
    case TLibraryRecordsStore::Written:
        return true;
    case TLibraryRecordsStore::WriteFailed:
        showError(tr("We couldn't save file/extract details."), result);
        return false;
    case TLibraryRecordsStore::CommitFailed:
        showError(tr("We couldn't commit file/extract details."), result);
        return false;
    }
    // Reached only if the store returns a value outside the three cases; it counts as a failure.
    return false;
}

void TAdminContentFilePage::reloadFileList(int rowType, int value)
{
    if (reloading) {
        showError(tr("Recursive reloadFileList!"));
        return;
    }
    // Reading replaces what the list holds, so pending edits are written first and a failed save
    // cancels the reload.
    if (!checkFileSave())
        return;
    // A type or number above zero picks the row to select after the reload. With (0, 0) the
    // current pair is kept: if extract 12 is current, (ExtractRow, 12) goes on to
    // refreshFileTree() and is selected again.
    if (rowType > 0 || value > 0) {
        currentType = rowType;
        currentNumber = value;
    }
    TAppSession *session = this->session();
    if (!session)
        return;
    // Guards against a second reload or a save arriving while the read is in progress. It is
    // cleared before the result is checked, so a failed read does not block later attempts.
    reloading = true;
    TTaskResult result;
    bool read = false;
    {
        const bool cloud = TProgramSettings::instance()->cloudMode();
        TLongRunningTask task(cloud, this, tr("Reloading items"), true,
                              TProgressForm::CloudAnimation, 0);
        // The enclosing block destroys the progress task as soon as the read ends, before an error
        // message can appear.
        read = contentFiles().read(result, session->database());
    }
    reloading = false;
    if (!read) {
        showError(tr("We couldn't read custom file and extract details."), result);
        return;
    }
    // Usage marks are renewed for the newly read items before the tree is built from them.
    TContentQuestionData::instance()->markUsedContent();
    refreshFileTree();
}

void TAdminContentFilePage::refreshFileTree()
{
    // Clearing and refilling the tree changes its selection. The flag makes
    // on_fileTree_itemSelectionChanged() ignore this, so the wanted type and number survive until
    // the new row is found.
    updatingSelection = true;
    // The open branches must be noted before clear() removes the rows; fill() gets the keys to
    // open them again.
    const QSet<TTreeWidget::Key> expanded = fileTree->expandedKeys(MediaColumn);
    TContentFileList &files = contentFiles();
    files.sort();
    fileTree->clear();
    if (fileTree->columnCount() != ColumnCount)
        treeRows.setUpColumns(fileTree);
    // The filter must run before fill(), which takes the number of matching text questions from
    // it.
    const bool searching =
        contentSearch.filterLibrary(search->text(), TProgramSettings::instance()->appNum());
    QTreeWidgetItem *toSelect =
        treeRows.fill(fileTree, files, contentSearch.textQuestions().count(), searching,
                      {currentType, currentNumber}, expanded);
    fileTree->expandParents(toSelect);
    // The flag is lowered before the row is made current, so the selection handler runs this time.
    // updateSelection() then sets the type and number again from the tree, which is why they can
    // be zeroed here.
    updatingSelection = false;
    currentType = 0;
    currentNumber = 0;
    fileTree->setCurrentItemOrNotify(toSelect);
}

void TAdminContentFilePage::on_actionImportFiles_triggered()
{
    TAudioSystem::instance()->stopAll();
    if (checkFileSave())
        TLibraryImport(this).importFiles();
}

bool TAdminContentFilePage::checkBlobSize(uint size, TTaskResult &result, bool &warned)
{
    return TLibraryImport(this).checkBlobSize(size, result, warned);
}

void TAdminContentFilePage::on_fileTree_itemSelectionChanged()
{
    if (updatingSelection)
        return;
    TAudioSystem::instance()->stopAll();
    updateSelection();
}

// Brings the question list, player, buttons and actions into line with the tree. The current row
// decides which item is meant, and the number of selected rows switches off what works on one item
// only.
void TAdminContentFilePage::updateSelection()
{
    selectedKeys = fileTree->selectedKeys();
    const TTreeWidget::Key current =
        fileTree->currentItem() ? fileTree->currentKey() : TTreeWidget::Key(0, 0);
    currentType = current.first;
    currentNumber = current.second;
    // The earlier value is put back at the end rather than false, so a caller that had already
    // raised the flag keeps its protection.
    const bool wasUpdating = updatingSelection;
    updatingSelection = true;

    // Placeholders stand in when the row is not a file or extract, or its number is no longer in
    // the list. The code below can then read both pointers without null tests.
    TContentFile *file = &placeholderFile;
    TContentExtract *extract = &placeholderExtract;
    TContentFileList &files = contentFiles();
    if (currentType == FileRow) {
        if (TContentFile *found = files.findFile(currentNumber)) {
            file = found;
            if (TContentExtract *defaultExtract = found->defaultExtract())
                extract = defaultExtract;
        }
    } else if (currentType == ExtractRow) {
        if (TContentExtract *found = files.findExtract(currentNumber)) {
            extract = found;
            if (found->file)
                file = found->file;
        }
    }

    // A file row lists the questions found for the whole file, an extract row only its own. Any
    // other row falls to the placeholder extract, whose missing file gives an empty title.
    if (currentType == TextQuestionsRow)
        questionListPage->setQuestions(fileTree->currentText(), contentSearch.textQuestions());
    else if (currentType == FileRow)
        questionListPage->setQuestions(file->title(), file->searchQuestions);
    else
        questionListPage->setQuestions(extract->file ? extract->file->title() : QString(),
                                       extract->searchQuestions);

    const bool several = selectedKeys.count() > 1;
    const bool itemRow = currentType == FileRow || currentType == ExtractRow;
    const bool playable = !several && file->isPlayable();
    const int kind = file->CONTENT_TYPE;
    const TAppSession *session = this->session();
    const bool deleteAccess = session && session->currentUserHasAccess(TUser::Administrator);

    playControls->setVisible(itemRow && playable);
    // Passing null when the row cannot be played keeps the player from holding on to the extract
    // of the previous row.
    playControls->setExtract(itemRow && playable ? extract : nullptr);
    playControls->setDefaultToolTip(currentType == FileRow      ? tr("Play file")
                                    : currentType == ExtractRow ? tr("Play extract")
                                                                : QString());
    btnEyeImagePreview->setVisible(itemRow && !several && kind == TContentFile::KindImage);
    actionNewExtract->setEnabled(itemRow && playable
                                 && (kind == TContentFile::KindAudio
                                     || kind == TContentFile::KindNotation));
    // Notation can be copied from a file or an extract row, audio only from an extract row. So the
    // button shows on an audio extract but not on the audio file above it.
    btnCopy->setVisible(itemRow && !several
                        && (kind == TContentFile::KindNotation
                            || (currentType == ExtractRow && kind == TContentFile::KindAudio)));
    if (currentType == FileRow) {
        // Deleting needs both the item's consent and administrator access; with no session the
        // access is false.
        btnDelete->setEnabled(file->canDelete() && deleteAccess);
        btnDelete->setToolTip(tr("Delete"));
    } else if (currentType == ExtractRow) {
        btnDelete->setEnabled(extract->canDelete() && deleteAccess);
        btnDelete->setToolTip(several ? tr("Delete extracts") : tr("Delete extract"));
    } else {
        btnDelete->setEnabled(false);
        btnDelete->setToolTip(QString());
    }
    actionEditDetails->setEnabled(itemRow && !several);
    const bool notation = itemRow && !several && kind == TContentFile::KindNotation;
    actionEditNotation->setVisible(notation);
    actionEditNotation->setText(currentType == FileRow && file->canEdit()
                                    ? QStringLiteral("Edit notation")
                                    : QStringLiteral("View notation"));
    btnEdit->setEnabled(itemRow && !several);
    // Depends on the visibility set just above. Without notation the menu is removed and the
    // button is left with its plain click.
    btnEdit->setMenu(actionEditNotation->isVisible() ? editMenu : nullptr);
    updatingSelection = wasUpdating;
}

void TAdminContentFilePage::on_fileTree_scrapeCurrentItem(bool &allow)
{
    // The tree reads the answer from the reference argument: false when files or questions could
    // not be saved.
    allow = saveBeforeLeaving();
}

void TAdminContentFilePage::on_search_textEditedDelayed()
{
    // Rows kept in view despite the filter belong to the previous search, so they are forgotten
    // once the text differs. This must come before refreshFileTree(), which hands the new text to
    // the filter. An unchanged text keeps them.
    if (search->text() != contentSearch.query()) {
        treeRows.keptExtractNumbers().clear();
        treeRows.keptFileNumbers().clear();
    }
    if (saveBeforeLeaving())
        refreshFileTree();
}

void TAdminContentFilePage::filterActionToggled(bool checked)
{
    auto *action = qobject_cast<QAction *>(sender());
    // Resetting the ticks below emits toggled again; the flag stops those signals from starting
    // another save and reload.
    if (!action || updatingFilters)
        return;
    TAudioSystem::instance()->stopAll();
    updatingFilters = true;
    if (saveBeforeLeaving()) {
        if (checked)
            treeRows.shownTypes().insert(action->data().toInt());
        else
            treeRows.shownTypes().remove(action->data().toInt());
        reloadFileList(0, 0);
    } else {
        // The save failed and the set of shown kinds was not changed, so the ticks are put back to
        // match it, undoing the user's click.
        for (int type = TContentFile::KindAudio; type <= TContentFile::KindMidi; ++type)
            filterActions[type]->setChecked(treeRows.shownTypes().contains(type));
    }
    updatingFilters = false;
}

void TAdminContentFilePage::questionsChanged(int questionNum)
{
    TContentQuestionData::instance()->markUsedContent();
    // A positive number asks for the row that lists this question, with text questions tried
    // first. Zero, or a question not found, leaves the current row selected.
    if (questionNum > 0) {
        if (contentSearch.textQuestions().contains(questionNum)) {
            currentType = TextQuestionsRow;
            currentNumber = 0;
        } else if (const TContentExtract *extract =
                       contentFiles().findSearchExtract(questionNum)) {
            // A default extract is represented by its file's row. The default extract of file 8
            // therefore selects (FileRow, 8), while another extract is selected by its own number.
            currentType = extract->IS_DEFAULT ? FileRow : ExtractRow;
            currentNumber = extract->IS_DEFAULT ? extract->FILE_NUM : extract->EXTRACT_NUM;
        }
    }
    refreshFileTree();
}

void TAdminContentFilePage::on_btnEyeImagePreview_clicked()
{
    TAudioSystem::instance()->stopAll();
    if (selectedKeys.count() != 1)
        return;
    const TContentExtract *extract = nullptr;
    if (currentType == FileRow) {
        // A file row shows the image through its default extract; a file without one ends the
        // method quietly below.
        if (const TContentFile *file = contentFiles().findFile(currentNumber))
            extract = file->defaultExtract();
    } else if (currentType == ExtractRow) {
        extract = contentFiles().findExtract(currentNumber);
    }
    if (!extract)
        return;
    TTaskResult result;
    QByteArray data;
    {
        TLongRunningTask task(true, this, tr("Fetching media"), true,
                              TProgressForm::HourglassAnimation, imageFetchDelayMs);
        // The task is the connection's context object, so the connection ends when the block
        // destroys it. The lambda's reference to the task therefore cannot outlive it.
        if (TContentFileStore *store = contentFileStore())
            connect(store, &TContentFileStore::transferProgress, &task,
                    [&task](qlonglong received, qlonglong total) {
                        task.setProgressValueMaximum(int(received), int(total));
                    });
        data = extract->fileData(result);
    }
    if (!result.isOk()) {
        showError(tr("Could not fetch image"), result);
        return;
    }
    const QImage image = TBoundedImageReader::fromData(data);
    // Data that cannot be read as an image ends the preview without a message; only a failed fetch
    // is reported.
    if (image.isNull())
        return;
    auto *viewer = new TImageViewerForm(QPixmap::fromImage(image), this);
    // The viewer deletes itself once closed, so it must be on the heap and the pointer must not be
    // used after exec().
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->exec();
}
