/*
 * Exercises four terminology pages: note names, harmony, cadence and scale degrees. A click on one
 * of the first three writes the choice to the program settings and raises their changed flag, but
 * only if the choice differs from the stored one; the scale degrees page leaves the flag alone.
 * Filling a page from stored values is silent, while switching German notation in code does write.
 * The German language adds a lock that changes what the note names page shows without changing the
 * naming the settings hold.
 */
#include "data/settings/programsettings.h"
#include "student/settingscadence.h"
#include "student/settingsharmony.h"
#include "student/settingsnotenames.h"
#include "student/settingsscaledegrees.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

// The terminology pages clicked with the mouse: what they store in the
// program settings, what they read with no button checked, the German lock
// of the note names and a host's filling, which writes nothing.
class TestSettingsNoteNames : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void clicksStoreTheNaming_data();
    void clicksStoreTheNaming();
    void germanLanguageLocksUsNames();
    void germanNotationFromTheLanguageIsStored();
    void languageSwitchesKeepTheSchoolsNaming();
    void harmonyClickStoresOnlyAChange();
    void loadingWritesNothing_data();
    void loadingWritesNothing();
    void cadenceShowsAndStores_data();
    void cadenceShowsAndStores();
    void uncheckedPagesReadTheirDefaults();
    void scaleDegreesStoreNothing();
};

// A known start: American English, UK names, no German notation and figured harmony. The flag is
// cleared as well, so if a test finds it raised, something in that test raised it.
void TestSettingsNoteNames::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_CURRENT = QStringLiteral("en_US");
    settings->LANG_RHYTHM = TSettingsNoteNames::ukNames;
    settings->LANG_GERMAN_NOTATION = false;
    settings->LANG_CHOPRO = false;
    settings->databaseSettingsChanged = false;
}

// The second row clicks the button that is already chosen: the naming stays UK and the flag must
// stay down.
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
    // The page is given the stored naming first, so that the click on UK names is a repeat and not
    // a first choice.
    page.setValue(TProgramSettings::instance()->LANG_RHYTHM);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(clickUs ? page.usButton() : page.ukButton(), Qt::LeftButton);
    QCOMPARE(TProgramSettings::instance()->LANG_RHYTHM, stored);
    QCOMPARE(TProgramSettings::instance()->databaseSettingsChanged, modified);
}

void TestSettingsNoteNames::germanLanguageLocksUsNames()
{
    // The language is set before the page is built and filled, because the lock depends on it.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("de_DE");
    TSettingsNoteNames page;
    page.setValue(TSettingsNoteNames::ukNames);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page was asked for UK names, but the lock wins: US names are checked and cannot be
    // changed, the UK button is hidden, and value() reports US names.
    QVERIFY(page.usButton()->isChecked());
    QVERIFY(!page.usButton()->isEnabled());
    QVERIFY(page.ukButton()->isHidden());
    QCOMPARE(page.value(), TSettingsNoteNames::usNames);
    // Checking in code writes nothing.
    QCOMPARE(TProgramSettings::instance()->databaseSettingsChanged, false);
}

void TestSettingsNoteNames::germanNotationFromTheLanguageIsStored()
{
    TSettingsNoteNames page;
    page.setValue(TSettingsNoteNames::usNames);
    // Unlike loadValues(), this call writes. After it the settings hold both the German notation
    // and the US names given to the page, although init() had stored UK names.
    page.setGermanNotation(true);
    QVERIFY(page.germanNotationChecked());
    QCOMPARE(TProgramSettings::instance()->LANG_GERMAN_NOTATION, true);
    QCOMPARE(TProgramSettings::instance()->LANG_RHYTHM, TSettingsNoteNames::usNames);
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
}

// UK names chosen, then German (which shows US names and ticks H), then
// French: the stored naming stays UK throughout and shows again.
void TestSettingsNoteNames::languageSwitchesKeepTheSchoolsNaming()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_RHYTHM = TSettingsNoteNames::ukNames;
    settings->LANG_CURRENT = QStringLiteral("de_DE");
    TSettingsNoteNames page;
    // Loads both values silently, so the writes checked below come from setGermanNotation().
    page.loadValues(settings->LANG_RHYTHM, false);
    page.setGermanNotation(true);
    QVERIFY(page.usButton()->isChecked());
    QVERIFY(!page.germanNotationBox()->isEnabled());
    // The button shows US names at this point, yet the notation is stored without carrying the
    // shown naming along.
    QCOMPARE(settings->LANG_RHYTHM, TSettingsNoteNames::ukNames);
    QCOMPARE(settings->LANG_GERMAN_NOTATION, true);

    settings->LANG_CURRENT = QStringLiteral("fr_FR");
    // Called before retranslate(), while the page was last set up for German. The stored naming
    // must come out as UK even so; retranslate() then lifts the lock and shows it again.
    page.setGermanNotation(false);
    page.retranslate();
    QVERIFY(page.ukButton()->isChecked());
    QVERIFY(!page.ukButton()->isHidden());
    QVERIFY(page.germanNotationBox()->isEnabled());
    QCOMPARE(settings->LANG_RHYTHM, TSettingsNoteNames::ukNames);
    QCOMPARE(settings->LANG_GERMAN_NOTATION, false);
}

void TestSettingsNoteNames::harmonyClickStoresOnlyAChange()
{
    TSettingsHarmony page;
    // False stands for figured harmony and true for letters, so the first click repeats the
    // current choice and only the second one stores.
    page.setValue(false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.figuredButton(), Qt::LeftButton);
    QCOMPARE(TProgramSettings::instance()->databaseSettingsChanged, false);
    QTest::mouseClick(page.lettersButton(), Qt::LeftButton);
    QCOMPARE(TProgramSettings::instance()->LANG_CHOPRO, true);
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
}

// Naming 0 is UK and 1 is US. The shown naming follows the stored one except under the German
// lock.
void TestSettingsNoteNames::loadingWritesNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("naming");
    QTest::addColumn<bool>("germanNotation");
    QTest::addColumn<bool>("usShown");
    QTest::newRow("UK names") << "en_GB" << 0 << false << false;
    QTest::newRow("US names with H") << "en_US" << 1 << true << true;
    // The lock shows US names over the stored UK names, and stores nothing.
    QTest::newRow("German over UK names") << "de_DE" << 0 << true << true;
    // The language code is compared exactly: "de_de" does not trigger the lock, so UK names are
    // shown.
    QTest::newRow("German language code in other case") << "de_de" << 0 << false << false;
}

void TestSettingsNoteNames::loadingWritesNothing()
{
    QFETCH(QString, language);
    QFETCH(int, naming);
    QFETCH(bool, germanNotation);
    QFETCH(bool, usShown);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_CURRENT = language;
    settings->LANG_RHYTHM = naming;
    settings->LANG_GERMAN_NOTATION = germanNotation;
    TSettingsNoteNames page;
    // The settings already hold the same values, so a plain write-back would show only in the
    // flag. Under the German lock, writing the shown US names would also alter the stored 0.
    page.loadValues(naming, germanNotation);
    QCOMPARE(page.usButton()->isChecked(), usShown);
    QCOMPARE(page.germanNotationChecked(), germanNotation);
    QCOMPARE(settings->LANG_RHYTHM, naming);
    QCOMPARE(settings->LANG_GERMAN_NOTATION, germanNotation);
    QVERIFY(!settings->databaseSettingsChanged);
}

// The value read back equals the value shown except in the last row: 3 matches no button, so
// nothing is checked and the page reads as 0, the UK names.
void TestSettingsNoteNames::cadenceShowsAndStores_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("checkedName");
    QTest::addColumn<int>("read");
    QTest::newRow("UK names") << 0 << "cadence_uk" << 0;
    QTest::newRow("perfect authentic") << 1 << "cadence_us_perf_auth" << 1;
    QTest::newRow("authentic") << 2 << "cadence_us_auth" << 2;
    QTest::newRow("unknown value checks nothing") << 3 << "" << 0;
}

void TestSettingsNoteNames::cadenceShowsAndStores()
{
    QFETCH(int, shown);
    QFETCH(QString, checkedName);
    QFETCH(int, read);
    TSettingsCadence page;
    page.setValue(shown);
    // The names of all checked buttons are joined, so two at once would give a combined name that
    // matches no row, and none gives an empty string.
    QString checked;
    for (QRadioButton *button : page.findChildren<QRadioButton *>()) {
        if (button->isChecked())
            checked += button->objectName();
    }
    QCOMPARE(checked, checkedName);
    QCOMPARE(page.value(), read);
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);

    // A click on the shown choice changes nothing; another is stored.
    TProgramSettings::instance()->LANG_CADENCE = read;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QRadioButton *same = checkedName.isEmpty() ? page.ukButton()
                                               : page.findChild<QRadioButton *>(checkedName);
    QTest::mouseClick(same, Qt::LeftButton);
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
    // Picks a choice that differs from the current one: 0 and 1 go to 2, and 2 goes to 0.
    QRadioButton *other = read == TSettingsCadence::UsAuthentic ? page.ukButton()
                                                                : page.usAuthenticButton();
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(TProgramSettings::instance()->LANG_CADENCE, page.value());
    // Comparing with the page alone would also pass if neither had moved, so the stored value must
    // differ from the old one too.
    QVERIFY(TProgramSettings::instance()->LANG_CADENCE != read);
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
}

void TestSettingsNoteNames::uncheckedPagesReadTheirDefaults()
{
    QCOMPARE(TSettingsCadence().value(), int(TSettingsCadence::UkNames));
    // True means letters, although init() stores false: an unfilled page answers with its own
    // default, not with the stored setting.
    QCOMPARE(TSettingsHarmony().value(), true);
    QCOMPARE(TSettingsNoteNames().value(), TSettingsNoteNames::ukNames);
    QCOMPARE(TSettingsScaleDegrees().value(), int(TSettingsScaleDegrees::OrdinalNames));
}

void TestSettingsNoteNames::scaleDegreesStoreNothing()
{
    TSettingsScaleDegrees page;
    // Starts on another choice, so the click on the numbers is a real change, and still the flag
    // stays down.
    page.setValue(TSettingsScaleDegrees::AlphaNames);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The click is aimed near the left edge, at the button's circle, since the middle of a wide
    // radio button may not react.
    QTest::mouseClick(page.numberButton(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, page.numberButton()->height() / 2));
    QCOMPARE(page.value(), int(TSettingsScaleDegrees::Numbers));
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
}

KORVEL_TEST_MAIN(TestSettingsNoteNames)
#include "tst_settingsnotenames.moc"
