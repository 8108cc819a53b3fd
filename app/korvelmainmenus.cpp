// The help and account actions, the user text and focus trace of the status
// bar, the style-sheet reload key and switching to new database settings.

#include "app/korvelmain.h"

#include "admin/frmchangedetails.h"
#include "app/contentupdate.h"
#include "app/frmabout.h"
#include "app/programstartup.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/helpsystem.h"
#include "core/i18nsystem.h"
#include "data/db/database.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/frmmicsetup.h"
#include "student/pages/mainpages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QUrl>

namespace {

// Security levels under which a user logged in with a name and password.
constexpr int korvelMainLoginDialogLevel = 2;
constexpr int korvelMainAutomaticLevel = 3;

} // namespace

void TKorvelMain::on_actionAbout_triggered()
{
    QPointer<TfrmAbout> about = new TfrmAbout(this);
    about->exec();
    if (about)
        about->deleteLater();
}

void TKorvelMain::on_actionChangeUserDetails_triggered()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    const QString caption = tr("Change own details");
    if (settings->SECURITY_LEVEL != korvelMainLoginDialogLevel
        && settings->SECURITY_LEVEL != korvelMainAutomaticLevel) {
        showWarning(caption, tr("This function is only available when you have logged in with "
                                "your name and password!"));
        return;
    }
    if (!settings->USER_CHANGE_DETAILS) {
        showWarning(caption,
                    tr("This function is currently unavailable - check with your administrator"));
        return;
    }
    if (!pagesAllowLeaving())
        return;
    auto *form = new TfrmChangeDetails(session->currentUser()->USER_NUM, this);
    form->exec();
    form->deleteLater();
    loadUserInformation(userReason, this, true, 0);
}

void TKorvelMain::on_actionCheckResults_triggered()
{
}

void TKorvelMain::openWebPage(const QString &folder)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    openExternalUrl(
        QUrl(settings->support_url + settings->appNameLower() + QLatin1String("4/") + folder));
}

void TKorvelMain::on_actionDocumentation_triggered()
{
    openWebPage(QStringLiteral("fixes/"));
}

void TKorvelMain::on_actionFAQ_triggered()
{
    openWebPage(QStringLiteral("faq/"));
}

void TKorvelMain::on_actionHelpContents_triggered()
{
    THelpSystem::instance()->showPage(TProgramSettings::instance()->appNameLower()
                                      + QLatin1String("/index.html"));
}

void TKorvelMain::on_actionHelpTechnicalSupport_triggered()
{
    THelpSystem::instance()->showPage(QStringLiteral("general/tech_support.html"));
}

void TKorvelMain::micSetup()
{
    const TUser &user = *session->currentUser();
    auto *dialog = new TfrmMicSetup(user.VOICETYPE, this, user.voiceRange());
    dialog->exec();
    dialog->deleteLater();
    loadUserInformation(userReason, this, true, 0);
}

void TKorvelMain::updateContent()
{
    const QString caption = tr("Update content");
    TTaskResult result;
    {
        QSqlDatabase &local = session->localDatabase();
        TContentUpdate update(this, local.isOpen() ? local : session->database());
        result = update.run(0);
    }
    if (result.isOkOrCancelled())
        loadAfterLogin(this, true, caption);
    else
        showError(caption, tr("An error has occurred while updating content."), result, true);
}

void TKorvelMain::updateUserLabel()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    const bool lti = settings->cloudHasLtiData;
    QString name = session->currentUser()->displayName(false, lti);
    if (name.isEmpty())
        name = tr("(None)");

    QString text;
    if (settings->databaseCloud && lti) {
        text = tr("User: %1 (Cloud LTI)").arg(name);
        const TLtiLaunchInfo &launch = settings->cloudLtiLaunch;
        if (launch.resourceAssessment())
            text += tr(" -  (Assessment: %1)").arg(launch.resourceLinkTitle());
        else if (launch.resourceTask())
            text += tr(" -  (Task: %1)").arg(launch.resourceLinkTitle());
    } else if (settings->databaseCloud && !settings->cloudSchool.isEmpty()) {
        text = tr("User: %1 (Cloud school %2)").arg(name, settings->cloudSchool);
    } else if (settings->databaseCloud) {
        text = tr("User: %1 (Cloud)").arg(name);
    } else if (TDatabase::isLocal(session->database())) {
        text = tr("User: %1 (Local)").arg(name);
    } else {
        text = tr("User: %1 (Network)").arg(name);
    }
    userLabel->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
    userLabel->updateGeometry();
}

QString TKorvelMain::widgetPath(const QObject *object)
{
    if (!object)
        return QStringLiteral("NULL");
    QString path;
    for (const QObject *walk = object; walk; walk = walk->parent()) {
        if (!walk->objectName().isEmpty())
            return walk->objectName() + path;
        path.prepend(QLatin1Char('.') + QLatin1String(walk->metaObject()->className()));
    }
    return path;
}

void TKorvelMain::focusChanged(QWidget *old, QWidget *now)
{
    statusBar()->showMessage(QStringLiteral("focusChanged: ") + widgetPath(old)
                             + QStringLiteral(" -> ") + widgetPath(now));
}

void TKorvelMain::keyPressEvent(QKeyEvent *event)
{
    // Reads a style sheet given as a file again, to try changes at once.
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::ControlModifier) {
        const QString sheet = qApp->styleSheet();
        if (sheet.startsWith(QLatin1String("file:///")))
            qApp->setStyleSheet(sheet);
    }
}

bool TKorvelMain::applyDatabaseSettings(const TProgramSettings &newSettings, QWidget *parent)
{
    session->closeDatabases();
    const TProgramSettings kept = *TProgramSettings::instance();
    const TUser keptUser = *session->currentUser();
    TProgramSettings::setInstance(newSettings);
    TProgramSettings *settings = TProgramSettings::instance();

    TTaskResult result;
    bool applied = startup->reconnectDatabases(session->database(), session->localDatabase(),
                                               parent);
    if (applied && !settings->readDatabaseSettings(result, session->database())) {
        IMessageRoutines::showError(parent, tr("Database Error"),
                                    tr("Error reading program settings"), result, false);
        applied = false;
    }
    if (applied) {
        Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->appName());
        applied = login(parent, false);
    }
    if (applied) {
        if (TProgramSettings::instance()->writeIni())
            return true;
        IMessageRoutines::showError(
            parent,
            tr("%1 can't save your changes").arg(TProgramSettings::instance()->appName()),
            tr("Please ensure that you can write to the ini file, shown below.  (This generally "
               "means having Administrator access on your local machine, but only when making "
               "changes to settings.)\n\n%1")
                .arg(TProgramSettings::instance()->iniFilePath()),
            true);
        return false;
    }

    TProgramSettings::setInstance(kept);
    session->setCurrentUser(keptUser, false, false);
    if (!startup->restoreDatabases(session->database(), session->localDatabase(), parent))
        return false;
    result.clear();
    settings = TProgramSettings::instance();
    if (!settings->readDatabaseSettings(result, session->database())) {
        IMessageRoutines::showError(parent, tr("Database Error"),
                                    tr("Error rereading program settings"), result, true);
        return false;
    }
    Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->appName());
    login(parent, true);
    return false;
}
