#ifndef ADMIN_SYLLABUS_ADMINSYLLABUSPAGE_H
#define ADMIN_SYLLABUS_ADMINSYLLABUSPAGE_H

#include "admin/adminpage.h"
#include "data/topics/syllabus.h"

#include <QString>

#include <memory>

class QListWidgetItem;
class QMenu;
class TAppSession;

namespace Ui {
class adminSyllabusPage;
}

// The page on which teachers keep the syllabi: the list of the built-in
// and the school's own syllabi, the details of the selected one, and the
// operations on whole syllabi (new, copy, delete, export, import). The list
// holds only syllabus numbers; the details are edited in the session's
// cached records, and every changed syllabus is written in one transaction
// before each operation and when the page is left.
class TAdminSyllabusPage : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session.
    TAdminSyllabusPage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminSyllabusPage() override;

    QString helpPath() const override;
    void retranslate() override;
    // Stores the shown details and saves every changed syllabus; false
    // (after a message) keeps the user on the page.
    bool saveBeforeLeaving() override;

signals:
    void syllabusSelected(int syllabusNum);

private slots:
    void on_actionExportSyllabus_triggered();
    void on_actionImportSyllabus_triggered();
    void on_btnCopySyllabus_clicked();
    void on_btnDeleteSyllabus_clicked();
    void on_btnInsertSyllabus_clicked();
    void on_edtSyllabusName_textEdited(const QString &text);
    void on_syllabusList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void filterChanged();
    void refreshSyllabusList();
    void reselectSyllabus();
    void syllabusRenamed(int syllabusNum, const QString &name);

private:
    TAppSession *session() const;
    void showSyllabusDetails();
    void showCountry(const QString &iso);
    bool storeSyllabusDetails();
    bool saveSyllabusDetails();
    void saveAndReloadSyllabi(int syllabusNum);
    bool canDeleteSyllabus(int syllabusNum) const;
    void showAvailabilityHint();
    void buildMenus();
    // The chord symbols and groupings a new syllabus starts with.
    void copyTemplateOptions(TDrillOptions &options) const;

    TSyllabus blankSyllabus;
    bool updating = true;
    int originFilter = 0;
    QMenu *miscMenu = nullptr;
    QMenu *settingsMenu = nullptr;
    int currentSyllabusNum = 0;
    bool loading = true;
    bool showCountries = false;
    std::unique_ptr<Ui::adminSyllabusPage> ui;
};

#endif // ADMIN_SYLLABUS_ADMINSYLLABUSPAGE_H
