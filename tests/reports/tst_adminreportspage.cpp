#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "reports/adminreportspage.h"
#include "student/settingspapersize.h"
#include "support/messageboxrecorder.h"
#include "support/seededsession.h"
#include "support/testregistry.h"
#include "widgets/checkboxwrap.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

// The reports page with its print settings, on a session over seed copies,
// changed by mouse clicks.
class TestAdminReportsPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void filledFromTheSettings();
    void changesReachTheSettingsRowOnLeaving();
    void failedSaveKeepsTheUserOnThePage();

private:
    static void click(QWidget *widget);
};

void TestAdminReportsPage::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings::instance()->setApplication(1);
}

void TestAdminReportsPage::click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
}

void TestAdminReportsPage::filledFromTheSettings()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->REPORT_PAPER = QStringLiteral("A4~");
    settings->REPORTS_ONLY_LOGIN_NAME = true;
    TAdminReportsPage page(nullptr);
    auto *paper = page.findChild<TSettingsPaperSize *>(QStringLiteral("settingsPaperSize"));
    QVERIFY(paper);
    QCOMPARE(page.settingsPaperSize(), paper);
    QCOMPARE(page.adminKey(), 17);
    QVERIFY(paper->a4Button()->isChecked());
    QVERIFY(paper->endlessPageBox()->isChecked());
    QVERIFY(page.loginNamesOnly());
    // Filling wrote nothing back.
    QVERIFY(!settings->databaseSettingsChanged);
    QVERIFY(page.saveBeforeLeaving());
}

// A changed option is in the settings at once and in the settings row once
// the user leaves the page.
void TestAdminReportsPage::changesReachTheSettingsRowOnLeaving()
{
    SeededSession seeded;
    QVERIFY2(seeded.isValid(), qPrintable(seeded.errorText()));
    seeded.setCurrentAccess(TUser::Administrator);
    TAdminReportsPage page(&seeded.session());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    click(page.settingsPaperSize()->a4Button());
    click(page.settingsPaperSize()->onlyLoginNameBox()->checkBox());
    QVERIFY(page.loginNamesOnly());
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);

    QVERIFY(page.saveBeforeLeaving());
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
    QCOMPARE(seeded.value(QStringLiteral("select REPORT_PAPER from G_SETTINGS where APP_NUM = 1"))
                 .toString(),
             QStringLiteral("A4"));
    QCOMPARE(seeded.value(QStringLiteral("select REPORTS_ONLY_LOGIN_NAME from G_SETTINGS where "
                                         "APP_NUM = 1"))
                 .toInt(),
             1);
}

void TestAdminReportsPage::failedSaveKeepsTheUserOnThePage()
{
    TMessageBoxRecorder boxes;
    TAdminReportsPage page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    click(page.settingsPaperSize()->endlessPageBox());
    QVERIFY(!page.saveBeforeLeaving());
    QCOMPARE(boxes.count(), 1);
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
}

KORVEL_TEST_MAIN(TestAdminReportsPage)
#include "tst_adminreportspage.moc"
