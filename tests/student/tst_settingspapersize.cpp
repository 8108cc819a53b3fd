/*
 * Puts a paper into the program settings, fills the page from them and checks that page and
 * settings agree before or after a click. The paper is one string, "A4" or "Letter", with a
 * trailing "~" for endless paper. Filling the page must leave the settings as they were, while a
 * click that changes the choice must store it and raise databaseSettingsChanged. All tests share
 * the settings singleton, so it is replaced before each row.
 */
#include "data/settings/programsettings.h"
#include "student/settingspapersize.h"
#include "support/testregistry.h"
#include "widgets/checkboxwrap.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

// The report paper page in a small host of its own, clicked with the mouse.
class TestSettingsPaperSize : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void loadingShowsTheStoredPaper_data();
    void loadingShowsTheStoredPaper();
    void clicksStoreThePaper_data();
    void clicksStoreThePaper();
    void onlyLoginNameIsStored();

private:
    // The page filled from the settings as the reports page fills it.
    static void fill(TSettingsPaperSize &page);
    static void click(QAbstractButton *button);
};

void TestSettingsPaperSize::init()
{
    // Runs before every data row, so a paper stored by one row cannot reach the next.
    TProgramSettings::setInstance(TProgramSettings());
}

// Goes through the page's setters rather than clicks; loadingShowsTheStoredPaper checks that these
// write nothing back.
void TestSettingsPaperSize::fill(TSettingsPaperSize &page)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    page.setEndlessPage(settings->isEndlessPage());
    page.setPaperName(settings->paperName());
    page.setOnlyLoginName(settings->REPORTS_ONLY_LOGIN_NAME);
}

void TestSettingsPaperSize::click(QAbstractButton *button)
{
    // Hits the indicator near the left edge. A check box or radio button stretched wider than its
    // text does not react to a click in the empty part, where its centre may lie.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// The "~" sets endless whatever the name is, and the name must match "A4" exactly. So "Legal~"
// shows Letter with the endless box checked, and "a4" shows Letter without it.
void TestSettingsPaperSize::loadingShowsTheStoredPaper_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("a4");
    QTest::addColumn<bool>("endless");
    QTest::newRow("A4") << "A4" << true << false;
    QTest::newRow("endless A4") << "A4~" << true << true;
    QTest::newRow("Letter") << "Letter" << false << false;
    QTest::newRow("lower-case a4 is Letter") << "a4" << false << false;
    QTest::newRow("unknown is Letter") << "Legal~" << false << true;
}

void TestSettingsPaperSize::loadingShowsTheStoredPaper()
{
    QFETCH(QString, stored);
    QFETCH(bool, a4);
    QFETCH(bool, endless);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->REPORT_PAPER = stored;
    settings->REPORTS_ONLY_LOGIN_NAME = true;
    // Cleared after the fields are set, so that the last check sees only what filling the page
    // does.
    settings->databaseSettingsChanged = false;
    TSettingsPaperSize page;
    fill(page);
    QCOMPARE(page.a4Button()->isChecked(), a4);
    QCOMPARE(page.letterButton()->isChecked(), !a4);
    QCOMPARE(page.endlessPageBox()->isChecked(), endless);
    QVERIFY(page.isOnlyLoginName());
    // The string must survive loading as it stands: "a4" shows as Letter but is not rewritten to
    // "Letter".
    QCOMPARE(settings->REPORT_PAPER, stored);
    QVERIFY(!settings->databaseSettingsChanged);
}

// The "clicked" column holds the object name of the button. Paper and endless change
// independently: from "A4~", choosing Letter replaces the name and keeps the "~", giving
// "Letter~".
void TestSettingsPaperSize::clicksStoreThePaper_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("modified");
    QTest::newRow("Letter keeps endless") << "A4~" << "paper_letter" << "Letter~" << true;
    QTest::newRow("endless cleared") << "Letter~" << "endlessPage" << "Letter" << true;
    QTest::newRow("endless set") << "A4" << "endlessPage" << "A4~" << true;
    QTest::newRow("A4 chosen") << "Letter" << "paper_a4" << "A4" << true;
    // A click on the radio button that is already on changes nothing, so the changed flag has to
    // stay false.
    QTest::newRow("the chosen paper again") << "A4~" << "paper_a4" << "A4~" << false;
}

void TestSettingsPaperSize::clicksStoreThePaper()
{
    QFETCH(QString, stored);
    QFETCH(QString, clicked);
    QFETCH(QString, storedAfter);
    QFETCH(bool, modified);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->REPORT_PAPER = stored;
    settings->databaseSettingsChanged = false;
    TSettingsPaperSize page;
    fill(page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The name must belong to a button on the page, because findChild gives null for an unknown
    // one and click() uses the pointer at once.
    click(page.findChild<QAbstractButton *>(clicked));
    QCOMPARE(settings->REPORT_PAPER, storedAfter);
    QCOMPARE(settings->databaseSettingsChanged, modified);
}

// The flag is not set here: it starts off in fresh settings, so a single click must turn it on.
// The paper is checked at the end to show that this box leaves it alone.
void TestSettingsPaperSize::onlyLoginNameIsStored()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->REPORT_PAPER = QStringLiteral("A4");
    settings->databaseSettingsChanged = false;
    TSettingsPaperSize page;
    fill(page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    click(page.onlyLoginNameBox()->checkBox());
    QVERIFY(settings->REPORTS_ONLY_LOGIN_NAME);
    QVERIFY(page.isOnlyLoginName());
    QVERIFY(settings->databaseSettingsChanged);
    QCOMPARE(settings->REPORT_PAPER, QStringLiteral("A4"));
}

KORVEL_TEST_MAIN(TestSettingsPaperSize)
#include "tst_settingspapersize.moc"
