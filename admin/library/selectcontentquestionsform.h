#ifndef ADMIN_LIBRARY_SELECTCONTENTQUESTIONSFORM_H
#define ADMIN_LIBRARY_SELECTCONTENTQUESTIONSFORM_H

#include "admin/adminform.h"
#include "data/content/contentsearch.h"

#include <QList>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;
class TContentQuestionsWidget;
class TLineEdit;

// The window in which a teacher picks the library questions an entry asks,
// in order: the questions matching a search on one side, the chosen ones
// on the other. It saves nothing; the opener reads the selection back when
// the window finishes. Opened read-only it only shows the chosen questions.
class TSelectContentQuestionsForm : public TAdminForm
{
    Q_OBJECT

public:
    TSelectContentQuestionsForm(QObject *owner, QWidget *parent);

    // Shows a selection, in edit mode or read-only, with the questions the
    // application may see; called each time the window is shown.
    void setSelection(const QList<int> &questionNums, bool readOnly, int appNum);
    void selection(QList<int> &out) const { out = m_selection; }

private slots:
    void on_btnAllExclude_clicked();
    void on_btnInclude_clicked();
    void on_btnExclude_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_search_textEditedDelayed();
    void on_selected_itemSelectionChanged();
    void on_btnRunDrillMatching_clicked();
    void on_btnRunDrillSelected_clicked();
    void on_btnHelp_clicked();

protected:
    // An empty selection keeps the window open in edit mode, unless there
    // was nothing to choose.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    void buildWidgets();
    void refresh();
    void move(int step);
    void updateButtons();
    void runDrill(const TContentQuestionsWidget *list);

    QList<int> m_selection;
    bool m_readOnly = true;
    bool m_updating = false;
    int m_appNum = 0;
    TContentSearch m_search;

    QHBoxLayout *captionRow;
    QLabel *windowCaption;
    QToolButton *btnHelp;
    QWidget *searchGroup;
    QLabel *labelSearch;
    TLineEdit *search;
    QWidget *matchingGroup;
    QLabel *labelMatching;
    QToolButton *btnRunDrillMatching;
    TContentQuestionsWidget *matching;
    QWidget *includeExcludeGroup;
    QToolButton *btnInclude;
    QToolButton *btnExclude;
    QToolButton *btnAllExclude;
    QWidget *selectedCaptionGroup;
    QHBoxLayout *selectedCaptionRow;
    QLabel *labelSelected;
    QToolButton *btnUp;
    QToolButton *btnDown;
    QToolButton *btnRunDrillSelected;
    TContentQuestionsWidget *selected;
};

#endif // ADMIN_LIBRARY_SELECTCONTENTQUESTIONSFORM_H
