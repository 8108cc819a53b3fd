/*
 * Checks that a language page changes the program's language only when a choice is made in its
 * combo box, not when the page is filled or preselected. The language table is loaded once from a
 * seed database, and each test then starts from fresh settings with en_US active. The tests
 * compare three things that must agree: the page's own selection, the settings singleton and the
 * translation singleton. Both singletons outlive a test, so they are reset around each one.
 */
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/settings/programsettings.h"
#include "student/settingslanguage.h"
#include "support/messageboxrecorder.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The language choice over the seed's languages of this program, with one
// language added that has no translation.
class TestSettingsLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fillingAndSelectingSwitchNothing_data();
    void fillingAndSelectingSwitchNothing();
    void choosingGermanSwitchesAndTicksH();
    void aLanguageWithoutTranslationIsRefused();

private:
    void choose(TSettingsLanguage &page, const QString &code);

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {
// The same code is written out in the INSERT and in the expected message text, so all three must
// change together.
const QString untranslatedCode = QStringLiteral("it_IT");
}

void TestSettingsLanguage::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The row must exist before loadLanguages reads the table, and its application number 1
    // matches the one passed there and in init().
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO G_APPLICATION_LANGUAGE (APP_NUM, "
                                         "LANGUAGE_CODE) VALUES (1, 'it_IT')")),
             QString());
    TTaskResult result;
    QVERIFY2(Ti18nSystem::instance()->loadLanguages(result, m_seed->database(), 1),
             qPrintable(result.fullText()));
}

void TestSettingsLanguage::init()
{
    // Replacing the whole instance also drops a databaseSettingsChanged flag left by an earlier
    // test, which later checks expect to be false.
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings::instance()->setApplication(1);
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true,
                                                 QStringLiteral("Velmora")));
}

void TestSettingsLanguage::cleanup()
{
    // Runs after a failed test too, so a switch to German does not leak into what follows.
    Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true, QStringLiteral("Velmora"));
}

void TestSettingsLanguage::choose(TSettingsLanguage &page, const QString &code)
{
    const int index = page.languageIndex(code);
    // A failed check leaves only this helper, before a negative index could clear the combo box;
    // the calling test carries on, marked as failed.
    QVERIFY(index >= 0);
    page.comboLanguage()->setCurrentIndex(index);
}

void TestSettingsLanguage::fillingAndSelectingSwitchNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("selected");
    QTest::newRow("known") << "fr_FR" << "fr_FR";
    // A code missing from the list must end up on en_US, the language init() made current.
    QTest::newRow("unknown falls back") << "xx_YY" << "en_US";
    QTest::newRow("German") << "de_DE" << "de_DE";
}

void TestSettingsLanguage::fillingAndSelectingSwitchNothing()
{
    QFETCH(QString, code);
    QFETCH(QString, selected);
    TSettingsLanguage page;
    QSignalSpy german(&page, &TSettingsLanguage::setGermanNotation);
    page.fillLanguages();
    // At least en_US, fr_FR, de_DE and the added it_IT.
    QVERIFY(page.comboLanguage()->count() >= 4);
    page.selectLanguage(code);
    QCOMPARE(page.currentLanguage(), selected);
    QCOMPARE(TProgramSettings::instance()->LANG_CURRENT, QStringLiteral("en_US"));
    QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("en_US"));
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
    // The German flag is told even while filling.
    QCOMPARE(!german.isEmpty() && german.last().at(0).toBool(), selected == "de_DE");
}

void TestSettingsLanguage::choosingGermanSwitchesAndTicksH()
{
    TSettingsLanguage page;
    page.fillLanguages();
    page.selectLanguage(QStringLiteral("en_US"));
    // Created after the preselection, so the counts below cover only the two choices: one signal
    // with true for de_DE, then a second with false for fr_FR.
    QSignalSpy german(&page, &TSettingsLanguage::setGermanNotation);
    choose(page, QStringLiteral("de_DE"));
    QCOMPARE(TProgramSettings::instance()->LANG_CURRENT, QStringLiteral("de_DE"));
    QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("de_DE"));
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
    QCOMPARE(german.count(), 1);
    QCOMPARE(german.last().at(0).toBool(), true);
    choose(page, QStringLiteral("fr_FR"));
    QCOMPARE(german.count(), 2);
    QCOMPARE(german.last().at(0).toBool(), false);
}

void TestSettingsLanguage::aLanguageWithoutTranslationIsRefused()
{
    TMessageBoxRecorder boxes;
    QWidget host;
    // The host widget owns the page and deletes it at the end of the test.
    auto *page = new TSettingsLanguage(&host);
    page->fillLanguages();
    page->selectLanguage(QStringLiteral("fr_FR"));
    // Set by hand because selectLanguage() leaves the settings alone. Using fr_FR rather than the
    // en_US from init() shows that a refusal returns to the previous language, not to the default.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("fr_FR");
    choose(*page, untranslatedCode);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Language"));
    QCOMPARE(boxes.last().text, QStringLiteral("Cannot load the language file for: it_IT\n\n"
                                               "The language will not change."));
    QCOMPARE(TProgramSettings::instance()->LANG_CURRENT, QStringLiteral("fr_FR"));
    QCOMPARE(page->currentLanguage(), QStringLiteral("fr_FR"));
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
}

KORVEL_TEST_MAIN(TestSettingsLanguage)
#include "tst_settingslanguage.moc"
