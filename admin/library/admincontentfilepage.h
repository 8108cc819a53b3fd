#ifndef ADMIN_LIBRARY_ADMINCONTENTFILEPAGE_H
#define ADMIN_LIBRARY_ADMINCONTENTFILEPAGE_H

#include "admin/adminpage.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentsearch.h"
#include "widgets/treewidget.h"

#include <QIcon>
#include <QSet>
#include <QVector>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TAdminContentQuestionListPage;
class TAppSession;
class TLineEdit;
class TPlayControls;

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

    const QSet<int> &shownTypes() const { return m_shownTypes; }
    QSet<int> &keptFileNumbers() { return m_keptFileNumbers; }
    QSet<int> &keptExtractNumbers() { return m_keptExtractNumbers; }

private slots:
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
    void setLock(QTreeWidgetItem *row, bool editable) const;
    void setCount(QTreeWidgetItem *row, int count) const;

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
