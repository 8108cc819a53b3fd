/*
 * Turns button clicks into requests for other forms: a form button emits showAdmin with that
 * form's admin key, a sub-mode and course number 0. The constructor reads the login state and the
 * cloud mode once and hides the buttons that do not apply. About and the update check go to
 * TProgramInfoHook instead, and the callback of the check comes back through updateContent to the
 * same signal. A static factory object creates the page under key 43.
 */
#include "student/pages/mainpagesettings.h"

#include "admin/adminpagefactory.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "student/pages/programinfohook.h"

#include "ui_mainpagesettings.h"

#include <QPointer>

namespace {

// The admin keys and sub-modes of the forms the buttons open.
constexpr int settingsPageUsersKey = 10;
constexpr int settingsPageSecurityKey = 11;
constexpr int settingsPageNetworkKey = 12;
constexpr int settingsPageLanguageKey = 16;
constexpr int settingsPageSoundKey = 21;
constexpr int settingsPageChangeDetailsKey = 70;
constexpr int settingsPageMicrophoneKey = 75;
constexpr int settingsPageContentUpdateKey = 78;
// The users form opens on its settings page.
constexpr qulonglong settingsPageUsersSettingsMode = 1;

constexpr int settingsPageKey = 43;

class TMainPageSettingsADMIN_SETTINGS : public TAdminPageFactory
{
public:
    TMainPageSettingsADMIN_SETTINGS()
        : TAdminPageFactory(settingsPageKey, QStringLiteral("settings"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Settings"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TMainPageSettings(adminKey, owner, parent);
    }
};

// Constructed during static initialisation, before main, so its caption is only marked for
// translation and not translated here.
TMainPageSettingsADMIN_SETTINGS mainPageSettingsFactory;

} // namespace

TMainPageSettings::TMainPageSettings(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(new Ui::MainPageSettings)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a button in the
    // form without its slot breaks the click with only a runtime warning.
    ui->setupUi(this);
    setExpandable(false);
    const auto *session = qobject_cast<const TAppSession *>(owner);
    // An owner that is not a TAppSession counts as no student, which leaves all the buttons
    // showing.
    const bool student = session && session->isStudentLoggedIn();
    const bool cloud = TProgramSettings::instance()->cloudMode();
    ui->btnNetwork->setVisible(!student);
    ui->btnSecurity->setVisible(!student);
    ui->btnUserSettings->setVisible(!student);
    // A student sees these four only in cloud mode. Change details and About are not touched here,
    // so they do not depend on either setting.
    for (QWidget *button : {ui->btnSound, ui->btnMicSetup, ui->btnLanguage, ui->btnCheckUpdate})
        button->setVisible(!student || cloud);
}

// Defined here because the unique_ptr needs the complete Ui class, which the header only declares.
TMainPageSettings::~TMainPageSettings() = default;

void TMainPageSettings::retranslate()
{
    ui->retranslateUi(this);
}

bool TMainPageSettings::saveBeforeLeaving()
{
    return true;
}

void TMainPageSettings::on_btnChangeDetails_clicked()
{
    emit showAdmin(settingsPageChangeDetailsKey, 0, 0);
}

void TMainPageSettings::on_btnLanguage_clicked()
{
    emit showAdmin(settingsPageLanguageKey, 0, 0);
}

void TMainPageSettings::on_btnNetwork_clicked()
{
    emit showAdmin(settingsPageNetworkKey, 0, 0);
}

void TMainPageSettings::on_btnSecurity_clicked()
{
    emit showAdmin(settingsPageSecurityKey, 0, 0);
}

void TMainPageSettings::on_btnSound_clicked()
{
    emit showAdmin(settingsPageSoundKey, 0, 0);
}

void TMainPageSettings::on_btnMicSetup_clicked()
{
    emit showAdmin(settingsPageMicrophoneKey, 0, 0);
}

void TMainPageSettings::on_btnUserSettings_clicked()
{
    emit showAdmin(settingsPageUsersKey, settingsPageUsersSettingsMode, 0);
}

void TMainPageSettings::on_btnAbout_clicked()
{
    TProgramInfoHook::showAbout(this);
}

void TMainPageSettings::on_btnCheckUpdate_clicked()
{
    // The page may be gone by the time the callback runs. The QPointer is then null and nothing is
    // emitted.
    TProgramInfoHook::checkForUpdate(this, tr("Checking for updates"),
                                     [page = QPointer<TMainPageSettings>(this)] {
                                         if (page)
                                             page->updateContent();
                                     });
}

void TMainPageSettings::updateContent()
{
    emit showAdmin(settingsPageContentUpdateKey, 0, 0);
}
