#ifndef ADMIN_SYLLABUS_ADMINSYLLABUSPAGE_H
#define ADMIN_SYLLABUS_ADMINSYLLABUSPAGE_H

#include "admin/adminpage.h"
#include "data/topics/syllabus.h"

#include <QString>

#include <memory>

class QListWidgetItem;
class QMenu;
class TAdminFormGeneric;
class TAppSession;
class TSyllabusEntriesPage;
class TSyllabusOptionsPage;

namespace Ui {
class adminSyllabusPage;
}

// The page on which teachers keep the syllabi: the list of the built-in
// and the school's own syllabi, the details of the selected one, and the
// operations on whole syllabi (new, copy, delete, export, import). The list
// holds only syllabus numbers; the details are edited in the session's
// cached records, and every changed syllabus is written in one transaction
// before each operation and when the page is left. The right half is the
// levels page of the selected syllabus, whose operations leave through
// this page's check; the option pages open in a window of their own.
class TAdminSyllabusPage : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session.
    TAdminSyllabusPage(int adminKey, QObject *owner, QWidget *parent);
    ~TAdminSyllabusPage() override;

    QString helpPath() const override;
    void retranslate() override;
    // Stores the shown details, saves the levels page's changes and every
    // changed syllabus; false (after a message) keeps the user on the page.
    bool saveBeforeLeaving() override;

    TSyllabusEntriesPage *entriesPage() const { return levelsPage; }

protected:
    bool canDiscardChanges() const override;
    void discardChanges() override;

signals:
    void syllabusSelected(int syllabusNum);

private slots:
    void on_actionExportSyllabus_triggered();
    void on_actionImportSyllabus_triggered();
    void on_actionDrillOptions_triggered();
    void on_actionChordSymbolOptions_triggered();
    void on_actionTimeSigGroupingOptions_triggered();
    void on_btnCopySyllabus_clicked();
    void on_btnDeleteSyllabus_clicked();
    void on_btnInsertSyllabus_clicked();
    void on_edtSyllabusName_textEdited(const QString &text);
    void on_syllabusList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void filterChanged();
    void optionsFormFinished();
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
    void showOptionsPage(int kind);
    void buildMenus();
    // The chord symbols and groupings a new syllabus starts with.
    void copyTemplateOptions(TDrillOptions &options) const;

    TSyllabus blankSyllabus;
    TSyllabusEntriesPage *levelsPage = nullptr;
    bool updating = true;
    int originFilter = 0;
    QMenu *miscMenu = nullptr;
    QMenu *settingsMenu = nullptr;
    TAdminFormGeneric *optionsForm = nullptr;
    TSyllabusOptionsPage *optionsPage = nullptr;
    int currentSyllabusNum = 0;
    bool loading = true;
    // Raised while the selection returns to a syllabus whose edits were
    // refused.
    bool returningToRefused = false;
    bool showCountries = false;
    std::unique_ptr<Ui::adminSyllabusPage> ui;
};

#endif // ADMIN_SYLLABUS_ADMINSYLLABUSPAGE_H
