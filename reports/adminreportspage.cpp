#include "reports/adminreportspage.h"

#include "admin/settingsrowsave.h"
#include "data/settings/programsettings.h"
#include "student/settingspapersize.h"

#include <QVBoxLayout>

TAdminReportsPage::TAdminReportsPage(QObject *owner, QWidget *parent)
    : TAdminPage(reportsAdminKey, owner, parent)
{
    setObjectName(QStringLiteral("TAdminReportsPage"));
    m_settingsPaperSize = new TSettingsPaperSize(this);
    m_settingsPaperSize->setObjectName(QStringLiteral("settingsPaperSize"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_settingsPaperSize);
    layout->addStretch();

    const TProgramSettings *settings = TProgramSettings::instance();
    m_settingsPaperSize->setPaperName(settings->paperName());
    m_settingsPaperSize->setEndlessPage(settings->isEndlessPage());
    m_settingsPaperSize->setOnlyLoginName(settings->REPORTS_ONLY_LOGIN_NAME);
    retranslate();
}

bool TAdminReportsPage::loginNamesOnly() const
{
    return m_settingsPaperSize->isOnlyLoginName();
}

void TAdminReportsPage::retranslate()
{
    setWindowTitle(tr("Reports"));
    emit setFormTitle(windowTitle());
}

bool TAdminReportsPage::saveBeforeLeaving()
{
    if (!TProgramSettings::instance()->databaseSettingsChanged)
        return true;
    return saveSettingsRow(*this, owner());
}
