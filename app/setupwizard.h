#ifndef APP_SETUPWIZARD_H
#define APP_SETUPWIZARD_H

#include "core/windowflagshelper.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QWizard>

class QGroupBox;
class QLabel;
class TAppSession;
class TEditUser;
class TMidiSystem;
class TSettingsHarmony;
class TSettingsLanguage;
class TSettingsNoteNames;
class TSettingsWaveOptions;
class TSyllabusList;
class TTaskResult;
class TWaveSystem;

// The first-start wizard: language and terminology, the sound device and,
// on a local database without users, the first account, which becomes the
// system administrator. The pages' widgets write their choices into the
// program settings as they change; Done writes the settings file and this
// application's settings row. It cannot be closed but through its buttons.
class TSetupWizard : public QWizard
{
    Q_OBJECT

public:
    TSetupWizard(TAppSession *session, QWidget *parent);
    ~TSetupWizard() override;

    void accept() override;

    QWizardPage *pageLanguageTerminology() const { return m_pageLanguageTerminology; }
    QWizardPage *pageSound() const { return m_pageSound; }
    QWizardPage *pageUser() const { return m_pageUser; }
    TSettingsLanguage *settingsLanguage() const { return m_settingsLanguage; }
    TSettingsNoteNames *settingsNoteNames() const { return m_settingsNoteNames; }
    TSettingsHarmony *settingsHarmony() const { return m_settingsHarmony; }
    TSettingsWaveOptions *settingsWaveOptions() const { return m_settingsWaveOptions; }
    TEditUser *editUser() const { return m_editUser; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void currentIdChanged(int id);

private:
    void setupUi();
    void retranslateUi();
    void setTextsInCode();
    void fitSizeToPages();
    // The error box with the fatal flag: the application ends after it.
    void showFatalError(const QString &text, const TTaskResult *result);
    bool saveSettingsRow();

    TWindowFlagsHelper m_windowFlagsHelper;
    QSharedPointer<TSyllabusList> m_syllabi;
    QSqlDatabase m_database;
    TMidiSystem *m_midiSystem = nullptr;
    TWaveSystem *m_waveSystem = nullptr;

    QWizardPage *m_pageLanguageTerminology = nullptr;
    QWizardPage *m_pageSound = nullptr;
    QWizardPage *m_pageUser = nullptr;
    QGroupBox *m_grpBoxLanguage = nullptr;
    QGroupBox *m_grpTerminology = nullptr;
    QGroupBox *m_grpUser = nullptr;
    QLabel *m_soundInstructions = nullptr;
    QLabel *m_userInstructions = nullptr;
    TSettingsLanguage *m_settingsLanguage = nullptr;
    TSettingsNoteNames *m_settingsNoteNames = nullptr;
    TSettingsHarmony *m_settingsHarmony = nullptr;
    TSettingsWaveOptions *m_settingsWaveOptions = nullptr;
    TEditUser *m_editUser = nullptr;
};

#endif // APP_SETUPWIZARD_H
