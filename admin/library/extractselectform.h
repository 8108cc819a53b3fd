#ifndef ADMIN_LIBRARY_EXTRACTSELECTFORM_H
#define ADMIN_LIBRARY_EXTRACTSELECTFORM_H

#include "core/korvelform.h"
#include "data/content/contentsearch.h"

#include <QIcon>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class TContentFile;
class TContentQuestion;
class TLineEdit;
class TPlayControls;
class TTreeWidget;

// The window in which the author of a library question picks the library
// file, or one extract of it, that one media use of the question (a usage
// of the question itself or of one of its choices) takes. The files of the
// kind the usage needs are listed by composer with their extracts and
// narrowed by search words. Select on a file or extract row writes that
// extract into the question in memory and accepts the window; Cancel,
// Escape and the window's close button leave the question as it was.
class TExtractSelectForm : public TKorvelForm
{
    Q_OBJECT

public:
    // Row types of the tree.
    enum RowType : int { ComposerRow = 1, FileRow = 2, ExtractRow = 3 };

    // Fills the tree once; *hasItems tells whether it has a row, and the
    // caller runs the window only then.
    TExtractSelectForm(TContentQuestion *question, int usage, const QString &searchText,
                       bool *hasItems, int choiceIndex, QWidget *parent);

private slots:
    // Stores the chosen row's extract; a composer row keeps the window open.
    void selectRow();
    void on_playControls_playClicked();
    void on_search_textEditedDelayed();

protected:
    // Return and Enter in the search field do nothing.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private:
    void buildWidgets();
    void setUpColumns();
    // The file's row and its marked extracts' rows; returns the row the
    // preselection names, if it is one of them.
    QTreeWidgetItem *addFileRows(QTreeWidgetItem *parent, TContentFile *file);

    TContentQuestion *m_question;
    int m_usage;
    int m_choiceIndex;
    int m_contentType;
    QIcon m_icon;
    // Used by the first filling only.
    int m_preselectKind = 0;
    int m_preselectNumber = 0;
    TContentSearch m_search;

    QLabel *windowCaption;
    TPlayControls *playControls;
    QToolButton *btnHelp;
    QLabel *labelSearch;
    TLineEdit *search;
    TTreeWidget *fileTree;
    QDialogButtonBox *buttonBox;
    QPushButton *btnSelect;
};

#endif // ADMIN_LIBRARY_EXTRACTSELECTFORM_H
