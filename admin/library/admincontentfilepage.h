#ifndef ADMIN_LIBRARY_ADMINCONTENTFILEPAGE_H
#define ADMIN_LIBRARY_ADMINCONTENTFILEPAGE_H

#include "admin/adminpage.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentsearch.h"
#include "widgets/treewidget.h"

#include <QIcon>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TAdminContentQuestionListPage;
class TAppSession;
class TLineEdit;
class TMediaImportFile;
class TNotationEditorUser;
class TPlayControls;
class TTaskResult;

// The Library page: the media items of the library (recordings, images,
// scores and MIDI files) with their extracts in one tree grouped by
// composer, narrowed by kind filters and a search, and beside it the
// library questions of the chosen item. The page edits the process-wide
// content file list in place and writes it back whole (checkFileSave)
// before every re-read; it keeps only numbers of files and extracts across
// a reload, never pointers.
class TAdminContentFilePage : public TAdminPage
{
    Q_OBJECT

public:
    // Tree row types; a row is known by (type, value) alone.
    enum RowType : int { TextQuestionsRow = 1, GroupRow = 2, FileRow = 3, ExtractRow = 4 };
    enum Column : int { MediaColumn, DetailsColumn, DescriptionColumn, LockColumn, CountColumn,
                        ColumnCount };

    TAdminContentFilePage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminContentFilePage() override;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

    // Writes the changed files and extracts in one transaction; false,
    // having said why, when that fails.
    bool checkFileSave();
    // Saves, re-reads the library and rebuilds the tree, selecting the row
    // (type, value) when either is above 0.
    void reloadFileList(int rowType, int value);

    // Stores notation bytes as the content of a library file, which must
    // have its default extract and may be new: the bytes go to the content
    // store under a new UUID first, then the record (named "notation
    // editor.korml" when it has no name) takes their size, UUID and, unless
    // keepDetails, the details the notation gives, and is saved; a new
    // file's properties open before it is saved again. The caller adds a
    // new file to the library and reloads. False with the reason in result.
    static bool saveNotationToLibrary(TTaskResult &result, TAppSession *session, QWidget *parent,
                                      const QByteArray &notation, TContentFile *file,
                                      bool keepDetails);

    // The properties of a file (also opened for a single imported file)
    // and of an extract; a change is saved and shown at once.
    void editFileDetails(int fileNum);
    void editExtractDetails(TContentExtract *extract);

    const QSet<int> &shownTypes() const { return m_shownTypes; }
    QSet<int> &keptFileNumbers() { return m_keptFileNumbers; }
    QSet<int> &keptExtractNumbers() { return m_keptExtractNumbers; }

protected:
    // Only the questions' edits can be thrown away: file and extract edits
    // keep the teacher on the page until they are saved.
    bool canDiscardChanges() const override;
    void discardChanges() override;

public slots:
    // Refuses a media item above the size limit and asks once per import
    // (warned) about one above the warning size; false with the reason in
    // result (code 1 when the teacher declined).
    bool checkBlobSize(uint size, TTaskResult &result, bool &warned);

private slots:
    void on_actionImportFiles_triggered();
    void on_actionEditDetails_triggered();
    void on_btnEdit_clicked();
    void on_fileTree_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_actionNewExtract_triggered();
    void on_btnCopy_clicked();
    void on_btnDelete_clicked();
    void on_actionNewNotation_triggered();
    void on_actionEditNotation_triggered();
    // Stores the editor's notation back when its window closes.
    void notationEditor_accepted();
    void on_btnEyeImagePreview_clicked();
    void on_fileTree_itemSelectionChanged();
    void on_fileTree_scrapeCurrentItem(bool &allow);
    void on_search_textEditedDelayed();
    void refreshFileTree();
    void questionsChanged(int questionNum);
    void filterActionToggled(bool checked);

private:
    TAppSession *session() const;
    void buildWidgets();
    void buildActions();
    void setUpColumns();
    void updateSelection();
    // The tree rows of one file under its group; returns the row to select
    // when the file holds it.
    QTreeWidgetItem *addFileRows(QTreeWidgetItem *group, TContentFile *file, bool searching,
                                 const QSet<TTreeWidget::Key> &expanded);
    QString groupTitle(const TContentFile &file) const;
    void renameGroupRows();
    void setLock(QTreeWidgetItem *row, bool editable) const;
    void setCount(QTreeWidgetItem *row, int count) const;
    // The current row's file and extract: a file with its default extract,
    // an extract with its file; null for other rows and missing records.
    void currentFileAndExtract(TContentFile *&file, TContentExtract *&extract) const;
    // The two kinds of delete, after the checks of the selection; the row
    // after is selected once the rows are gone.
    void deleteFiles(const TTreeWidget::Key &after);
    void deleteExtracts(const TTreeWidget::Key &after);
    // The notation editor's window, made on first use (created tells).
    TNotationEditorUser *notationEditorForm(bool &created);
    void showNotationEditorForm(bool created);
    // The import's steps (admincontentfilepageimport.cpp).
    bool confirmImportRights(TTaskResult &result, int fileCount);
    // Prepares every chosen file, stopping at the first failure, which it
    // has shown; the prepared files in the order given.
    bool prepareImport(TTaskResult &result, const QStringList &paths,
                       std::vector<std::unique_ptr<TMediaImportFile>> &prepared);
    // Stores the prepared files in order; the FILE_NUM of the first, 0
    // when none was stored. False after a failure, which it has shown.
    bool storeImport(TTaskResult &result, std::vector<std::unique_ptr<TMediaImportFile>> &prepared,
                     int &firstFileNum);

    QPointer<TNotationEditorUser> notationEditor;
    bool editingNewNotation = false;
    int editingFileNumber = 0;
    TContentExtract placeholderExtract;
    TContentFile placeholderFile;
    bool reloading = false;
    std::array<QAction *, 5> filterActions{};
    QSet<int> m_shownTypes;
    std::array<QIcon, 5> typeIcons;
    QIcon lockIcon;
    QMenu *editMenu;
    QMenu *newMenu;
    QSet<int> m_keptExtractNumbers;
    QSet<int> m_keptFileNumbers;
    TAdminContentQuestionListPage *questionListPage = nullptr;
    bool updatingFilters = true;
    TContentSearch contentSearch;
    QVector<TTreeWidget::Key> selectedKeys;
    int currentType = 0;
    int currentNumber = 0;
    bool updatingSelection = true;

    QWidget *fileExtractGroup;
    QWidget *titleButtonGroup;
    QLabel *label_3;
    TLineEdit *search;
    QToolButton *btnNew;
    QToolButton *btnDelete;
    QToolButton *btnCopy;
    QToolButton *btnEdit;
    QToolButton *btnEyeImagePreview;
    QToolButton *btnMiscMenu;
    TPlayControls *playControls;
    TTreeWidget *fileTree;
    QWidget *fileQuestionGroup;

    QAction *actionImportFiles;
    QAction *actionNewNotation;
    QAction *actionNewExtract;
    QAction *actionEditNotation;
    QAction *actionEditDetails;
    QAction *actionShowAudio;
    QAction *actionShowImage;
    QAction *actionShowNotation;
    QAction *actionShowMidi;
};

#endif // ADMIN_LIBRARY_ADMINCONTENTFILEPAGE_H
