#ifndef ADMIN_SCORINGSYSTEMSETTINGS_H
#define ADMIN_SCORINGSYSTEMSETTINGS_H

#include "admin/adminpage.h"

#include <memory>

class TAdminFormGeneric;
class TButtonGroup;

namespace Ui {
class ScoringSystemSettings;
}

// The application's scoring options: how practice results are shown,
// whether a retried question counts as an attempt and whether library
// notation questions score each pitch. They live in the program settings
// and reach the application's settings row when the page is left.
class TScoringSystemSettings : public TAdminPage
{
    Q_OBJECT

public:
    // owner is the application session, whose main database the page
    // writes to.
    TScoringSystemSettings(int adminKey, QObject *owner, QWidget *parent);
    ~TScoringSystemSettings() override;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

private:
    TButtonGroup *scoreDisplayGroup;
    std::unique_ptr<Ui::ScoringSystemSettings> ui;
};

// The page in a window of its own, as the main window opens it.
TAdminFormGeneric *createScoringSettingsForm(int adminKey, QObject *owner, QWidget *parent);

#endif // ADMIN_SCORINGSYSTEMSETTINGS_H
