#ifndef REPORTS_ADMINREPORTSPAGE_H
#define REPORTS_ADMINREPORTSPAGE_H

#include "admin/adminpage.h"

class TSettingsPaperSize;

// The reports page. So far it hosts how reports are printed (paper size,
// endless page, login names only), filled from the program settings when
// built; the page writes each change into the settings in memory and this
// host stores the settings row when the user leaves.
class TAdminReportsPage : public TAdminPage
{
    Q_OBJECT

public:
    static constexpr int reportsAdminKey = 17;

    TAdminReportsPage(QObject *owner, QWidget *parent = nullptr);

    TSettingsPaperSize *settingsPaperSize() const { return m_settingsPaperSize; }
    // Whether the reports name a student by login name alone, as chosen now.
    bool loginNamesOnly() const;

    void retranslate() override;
    // Stores changed print settings in the settings row; false, after
    // saying why, when that failed.
    bool saveBeforeLeaving() override;

private:
    TSettingsPaperSize *m_settingsPaperSize = nullptr;
};

#endif // REPORTS_ADMINREPORTSPAGE_H
