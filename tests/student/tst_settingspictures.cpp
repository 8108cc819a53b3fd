/*
 * Stores a picture choice, loads the page, checks which of its two radio buttons is on, then
 * clicks one and checks the stored number and the changed flag. Loading must leave both settings
 * as they were; only a click may write. Each row starts from fresh settings.
 */
#include "data/settings/programsettings.h"
#include "student/settingspictures.h"
#include "support/testregistry.h"

#include <QRadioButton>
#include <QTest>

// The answer pictures page in a small host of its own, clicked with the
// mouse.
class TestSettingsPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void clickStoresTheChoice_data();
    void clickStoresTheChoice();
};

void TestSettingsPictures::init()
{
    TProgramSettings::setInstance(TProgramSettings());
}

void TestSettingsPictures::clickStoresTheChoice_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("showsAll");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("storedAfter");
    QTest::addColumn<bool>("modified");
    // 0 and 1 both show tick and cross, but 0 is kept on loading. A click on that button, although
    // it is already on, must still store 1 and raise the changed flag. So the result depends on
    // the stored number, not on whether the button changed state.
    QTest::newRow("0 shows tick and cross; clicking it stores 1")
        << 0 << false << "pictureTickCross" << 1 << true;
    QTest::newRow("1 to all") << 1 << false << "pictureAll" << 2 << true;
    QTest::newRow("2 to tick and cross") << 2 << true << "pictureTickCross" << 1 << true;
    // Here the stored number is already 2, so the same kind of click leaves the flag false.
    QTest::newRow("the chosen one again") << 2 << true << "pictureAll" << 2 << false;
}

void TestSettingsPictures::clickStoresTheChoice()
{
    QFETCH(int, stored);
    QFETCH(bool, showsAll);
    QFETCH(QString, clicked);
    QFETCH(int, storedAfter);
    QFETCH(bool, modified);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->RESULTPICTURE = stored;
    settings->databaseSettingsChanged = false;
    TSettingsPictures page;
    page.loadSettings();
    QCOMPARE(page.allButton()->isChecked(), showsAll);
    QCOMPARE(page.tickCrossButton()->isChecked(), !showsAll);
    QCOMPARE(settings->RESULTPICTURE, stored);
    QVERIFY(!settings->databaseSettingsChanged);

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *button = page.findChild<QRadioButton *>(clicked);
    // Aims at the indicator by the left edge, since the rest of a wide radio button may not react.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    QCOMPARE(settings->RESULTPICTURE, storedAfter);
    QCOMPARE(settings->databaseSettingsChanged, modified);
}

KORVEL_TEST_MAIN(TestSettingsPictures)
#include "tst_settingspictures.moc"
