#ifndef ADMIN_PEOPLE_ADMINCLASSESPAGE_H
#define ADMIN_PEOPLE_ADMINCLASSESPAGE_H

#include "admin/adminpage.h"

#include <QList>
#include <QPointer>
#include <QVector>

#include <memory>

class QCheckBox;
class QMenu;
class TAdminUsersPage;
class TAppSession;
class TTaskResult;
class QSqlDatabase;

namespace Ui {
class adminClassesPage;
}

// The school's classes: the list and the details of the selected class on
// the left, the users page following that class on the right. With one
// class selected the details edit it and are stored when the teacher
// leaves it; with several, the details show what the classes share and a
// change is applied to all of them and saved at once. The classes are the
// session's cached list, saved through the session in one transaction.
class TAdminClassesPage : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session.
    TAdminClassesPage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminClassesPage() override;

    QString helpPath() const override;
    // No wider than its columns need: the main window takes a page's wish
    // as its least size, and the lists and the editor shrink well.
    QSize sizeHint() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

    bool storeCurrentClass();
    bool saveClassDetails();
    void saveAndReloadClasses(int selectNum);
    void showClassDetails();

signals:
    // The current class and whether two or more classes are selected.
    void classSelected(int classNum, bool multipleClasses);

public slots:
    void selectClassNum(int classNum);
    void selectClassRow(int row);

private slots:
    void on_classList_itemSelectionChanged();
    void reselectClass();
    void on_class_name_textEdited(const QString &text);
    void on_comboTeacher_currentIndexChanged(int index);
    void on_classSyllabus_detailsChanged();
    void checkbox_stateChanged(int state);
    void on_classSyllabus_itemSelectionChanged();
    void on_btnNewClass_clicked();
    void on_btnCopyClass_clicked();
    void on_btnDeleteClass_clicked();
    void on_actionClassSyllabusDefault_triggered();
    void on_actionClassSyllabusAll_triggered();
    void on_actionResClearPractice_triggered();
    void on_actionResClearTests_triggered();
    void on_actionResClearCourses_triggered();
    void on_actionClassMetro_triggered();
    void on_actionClassTopics_triggered();
    void on_actionClassProfessor_triggered();
    void refreshClassList();
    void refreshSyllabusList();
    void refreshUserList();
    void classRenamed(int classNum, const QString &name);
    void syllabusRenamed(int syllabusNum, const QString &name);
    void userRenamed(int userNum, const QString &name);

protected:
    bool canDiscardChanges() const override;
    void discardChanges() override;
    void showEvent(QShowEvent *event) override;

private:
    // The class sub-pages of the admin form 13, by sub-mode.
    enum ClassSubPage { MetroSubPage = 0, TopicsSubPage = 1, ProfessorSubPage = 2 };

    TAppSession *session() const;
    void buildMenus();
    void adjustHeights();
    void openSubPage(ClassSubPage subPage);
    // Asks before the selected classes are deleted; false when one may not
    // be deleted or the teacher says no.
    bool confirmDelete() const;
    // Gives every selected class the preset's syllabi, saves them and shows
    // the current class's.
    template <typename Preset>
    void applySyllabusPreset(Preset preset);
    // A clearing operation of the class record, one class at a time.
    using ClearResults = bool (*)(TTaskResult &, int, const QSqlDatabase &);
    // Asks, then clears the results of every selected class in turn; the
    // first failure stops the run.
    void clearResults(ClearResults clear, const QString &singleCaption,
                      const QString &singleQuestion, const QString &severalCaption,
                      const QString &severalQuestion, const QString &error);
    bool severalSelected() const { return m_selectedClasses.count() >= 2; }

    std::unique_ptr<Ui::adminClassesPage> ui;
    int m_currentClassNum = 0;
    QList<int> m_selectedClasses;
    bool m_refreshing = true;
    bool m_shown = false;
    QList<QCheckBox *> m_optionBoxes;
    QVector<bool> m_optionMixed;
    QString m_newClassName;
    QPointer<TAdminUsersPage> m_usersPage;
    QMenu *m_resultsMenu = nullptr;
    QMenu *m_classMenu = nullptr;
    QMenu *m_classSettingsMenu = nullptr;
    QMenu *m_detailsMenu = nullptr;
};

#endif // ADMIN_PEOPLE_ADMINCLASSESPAGE_H
