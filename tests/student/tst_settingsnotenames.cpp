#include "data/settings/programsettings.h"
#include "student/settingsharmony.h"
#include "student/settingsnotenames.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

// The terminology pages clicked with the mouse: what they store in the
// program settings and the German lock of the note names.
class TestSettingsNoteNames : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void clicksStoreTheNaming_data();
    void clicksStoreTheNaming();
    void germanLanguageLocksUsNames();
    void germanNotationFromTheLanguageIsStored();
    void harmonyClickStoresOnlyAChange();
};

void TestSettingsNoteNames::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_CURRENT = QStringLiteral("en_US");
    settings->LANG_RHYTHM = TSettingsNoteNames::ukNames;
    settings->LANG_GERMAN_NOTATION = false;
    settings->LANG_CHOPRO = false;
    settings->settingsModified = false;
}

void TestSettingsNoteNames::clicksStoreTheNaming_data()
{
    QTest::addColumn<bool>("clickUs");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("modified");
    QTest::newRow("US names") << true << TSettingsNoteNames::usNames << true;
    QTest::newRow("UK names again") << false << TSettingsNoteNames::ukNames << false;
}

void TestSettingsNoteNames::clicksStoreTheNaming()
{
    QFETCH(bool, clickUs);
    QFETCH(int, stored);
    QFETCH(bool, modified);
    TSettingsNoteNames page;
    page.setValue(TProgramSettings::instance()->LANG_RHYTHM);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(clickUs ? page.usButton() : page.ukButton(), Qt::LeftButton);
    QCOMPARE(TProgramSettings::instance()->LANG_RHYTHM, stored);
    QCOMPARE(TProgramSettings::instance()->settingsModified, modified);
}

void TestSettingsNoteNames::germanLanguageLocksUsNames()
{
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("de_DE");
    TSettingsNoteNames page;
    page.setValue(TSettingsNoteNames::ukNames);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.usButton()->isChecked());
    QVERIFY(!page.usButton()->isEnabled());
    QVERIFY(page.ukButton()->isHidden());
    QCOMPARE(page.value(), TSettingsNoteNames::usNames);
    // Checking in code writes nothing.
    QCOMPARE(TProgramSettings::instance()->settingsModified, false);
}

void TestSettingsNoteNames::germanNotationFromTheLanguageIsStored()
{
    TSettingsNoteNames page;
    page.setValue(TSettingsNoteNames::usNames);
    page.setGermanNotation(true);
    QVERIFY(page.germanNotationChecked());
    QCOMPARE(TProgramSettings::instance()->LANG_GERMAN_NOTATION, true);
    QCOMPARE(TProgramSettings::instance()->LANG_RHYTHM, TSettingsNoteNames::usNames);
    QVERIFY(TProgramSettings::instance()->settingsModified);
}

void TestSettingsNoteNames::harmonyClickStoresOnlyAChange()
{
    TSettingsHarmony page;
    page.setValue(false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.figuredButton(), Qt::LeftButton);
    QCOMPARE(TProgramSettings::instance()->settingsModified, false);
    QTest::mouseClick(page.lettersButton(), Qt::LeftButton);
    QCOMPARE(TProgramSettings::instance()->LANG_CHOPRO, true);
    QVERIFY(TProgramSettings::instance()->settingsModified);
}

QTEST_MAIN(TestSettingsNoteNames)
#include "tst_settingsnotenames.moc"
