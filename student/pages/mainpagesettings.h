#ifndef STUDENT_PAGES_MAINPAGESETTINGS_H
#define STUDENT_PAGES_MAINPAGESETTINGS_H

#include "admin/adminpage.h"

#include <memory>

namespace Ui {
class MainPageSettings;
}

// The settings choices as a page of push buttons: like the Settings menu it
// opens the settings forms through showAdmin, shows the About box and runs
// the update check, and edits nothing itself. Which buttons show is decided
// once, when the page is made. The page stack shows it boxed.
class TMainPageSettings : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session.
    TMainPageSettings(int adminKey, QObject *owner, QWidget *parent);
    ~TMainPageSettings() override;

    void retranslate() override;
    bool saveBeforeLeaving() override;

private slots:
    void on_btnChangeDetails_clicked();
    void on_btnLanguage_clicked();
    void on_btnNetwork_clicked();
    void on_btnSecurity_clicked();
    void on_btnSound_clicked();
    void on_btnMicSetup_clicked();
    void on_btnUserSettings_clicked();
    void on_btnAbout_clicked();
    void on_btnCheckUpdate_clicked();

public slots:
    // The update dialog's request to bring the content up to date.
    void updateContent();

private:
    std::unique_ptr<Ui::MainPageSettings> ui;
};

#endif // STUDENT_PAGES_MAINPAGESETTINGS_H
