#ifndef ADMIN_FRMADMINLANGUAGE_H
#define ADMIN_FRMADMINLANGUAGE_H

#include "admin/adminform.h"

#include <QSqlDatabase>

class QGroupBox;
class QLabel;
class QToolButton;
class TAppSession;
class TSettingsCadence;
class TSettingsHarmony;
class TSettingsLanguage;
class TSettingsNoteNames;

// The language and terminology form: the program's language and the
// school-wide names of note values, chord progressions and cadences. The
// pages change the program settings at once; closing the form writes the
// settings row when anything changed and, when the terms changed, offers
// an administrator to carry them into every syllabus that follows the
// settings. A failed write keeps the form open.
class TfrmAdminLanguage : public TAdminForm
{
    Q_OBJECT

public:
    static constexpr int adminKeyLanguage = 16;

    TfrmAdminLanguage(int adminKey, QObject *owner, QWidget *parent);

    TSettingsLanguage *settingsLanguage() const { return m_settingsLanguage; }
    TSettingsNoteNames *settingsNotenames() const { return m_settingsNotenames; }
    TSettingsHarmony *settingsHarmony() const { return m_settingsHarmony; }
    TSettingsCadence *settingsCadence() const { return m_settingsCadence; }

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_btnHelp_clicked();

private:
    void fillLanguages();
    void retranslateTexts();
    void fitToTexts();
    bool saveOnClosing();
    bool applyTerminologyToSyllabi(TAppSession &session);

    QSqlDatabase m_database;
    const int m_rhythmAtOpen;
    const bool m_choproAtOpen;
    const int m_cadenceAtOpen;
    QLabel *m_windowCaption;
    QToolButton *m_btnHelp;
    QGroupBox *m_grpBoxLanguage;
    QLabel *m_languageHint;
    TSettingsLanguage *m_settingsLanguage;
    QGroupBox *m_grpBoxTerminology;
    QLabel *m_terminologyHeading;
    TSettingsNoteNames *m_settingsNotenames;
    TSettingsHarmony *m_settingsHarmony;
    TSettingsCadence *m_settingsCadence;
};

#endif // ADMIN_FRMADMINLANGUAGE_H
