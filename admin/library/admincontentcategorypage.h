#ifndef ADMIN_LIBRARY_ADMINCONTENTCATEGORYPAGE_H
#define ADMIN_LIBRARY_ADMINCONTENTCATEGORYPAGE_H

#include "admin/adminpage.h"

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAppSession;
class TContentCategory;
class TContentCategoryList;
class TListWidget;

// The list of question categories that library questions are filed
// under: a teacher adds, renames and deletes categories here; the built-in
// ones are shown but locked. A typed name shows in the list at once and
// reaches the record and the database when another row is chosen or the
// page is left.
class TAdminContentCategoryPage : public TAdminPage
{
    Q_OBJECT

public:
    TAdminContentCategoryPage(int adminKey, QObject *owner, QWidget *parent);

    void retranslate() override;
    bool saveBeforeLeaving() override;

    int shownCategory() const { return m_shownCategory; }

protected:
    bool canDiscardChanges() const override;
    // Reads the changed categories again as stored and shows the list.
    void discardChanges() override;

signals:
    void categoryRenamed(int number, const QString &text);
    void categorySelected(TContentCategory *category);

private slots:
    void on_btnInsert_clicked();
    void on_btnDelete_clicked();
    void on_edtName_textEdited(const QString &text);
    void on_list_itemSelectionChanged();
    void refreshList();
    void reselectShown();

private:
    TAppSession *session() const;
    void buildControls();
    void updateSelection();
    void showCurrentCategory();
    bool saveCategories();
    // After an insert or a delete: the list again, showing that category.
    void showNewList(int number);

    TContentCategoryList *categories;
    QList<int> m_selectedCategories;
    int m_shownCategory = 0;
    bool m_updating = true;

    TListWidget *list;
    QPushButton *btnInsert;
    QPushButton *btnDelete;
    QGroupBox *questionDetails;
    QLabel *label;
    QLineEdit *edtName;
};

#endif // ADMIN_LIBRARY_ADMINCONTENTCATEGORYPAGE_H
