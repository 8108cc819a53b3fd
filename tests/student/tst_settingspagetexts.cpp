/*
 * Builds each settings page twice, first under en_US and then under de_DE, and compares the texts
 * of its group boxes, labels and buttons. Every row pairs a factory for the page with the texts
 * that may read the same in both languages. A page is made anew after each language switch, so it
 * takes its texts in the language then in force. The search paths and the application number are
 * set once before the rows, and English is put back after each row.
 */
#include "core/i18nsystem.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "student/settingscadence.h"
#include "student/settingsharmony.h"
#include "student/settingsmidiin.h"
#include "student/settingsmidiout.h"
#include "student/settingsnetworkproxy.h"
#include "student/settingsnotenames.h"
#include "student/settingspapersize.h"
#include "student/settingspictures.h"
#include "student/settingsscaledegrees.h"
#include "student/settingstappingdelay.h"
#include "student/settingswaveoptions.h"
#include "support/schoollanguage.h"
#include "support/testregistry.h"
#include "topics/intervals/vintcomleveleditor.h"
#include "topics/intervals/vintrecleveleditor.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

// The settings pages (and the user and interval level editors) opened after
// the school picked German, with the program's translation from the build:
// every caption, label and button the page shows in English reads otherwise
// in German, but for the few words both languages share.
class TestSettingsPageTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void germanPages_data();
    void germanPages();
};

namespace {

using PageMaker = std::function<std::unique_ptr<QWidget>()>;

// Each row holds a factory, so no page exists until the test calls it after a language switch.
// Page must be constructible from a null pointer, and the caller owns the page it gets.
template <typename Page>
PageMaker maker()
{
    return [] { return std::make_unique<Page>(nullptr); };
}

// The texts a page shows: its group titles, labels and buttons.
QStringList shownTexts(const QWidget &page)
{
    // findChildren searches all levels, so texts in nested containers count too, and check boxes
    // and radio buttons come in as QAbstractButton. Window titles, tool tips and combo box entries
    // are not gathered.
    QStringList texts;
    for (const QGroupBox *box : page.findChildren<QGroupBox *>())
        texts << box->title();
    for (const QLabel *label : page.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : page.findChildren<QAbstractButton *>())
        texts << button->text();
    // A label that is empty in both languages would otherwise count as an untranslated text.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// QTest keeps row values by meta type, which addColumn and QFETCH need for the function type. The
// macro has to stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(PageMaker)

void TestSettingsPageTexts::initTestCase()
{
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
}

void TestSettingsPageTexts::cleanup()
{
    // Runs after a failed row as well, so a row that stops while German is in force does not hand
    // German on to the next.
    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
}

void TestSettingsPageTexts::germanPages_data()
{
    QTest::addColumn<PageMaker>("makePage");
    // Entries are compared as whole strings with exact case, so a button's "&" belongs in the
    // entry, as in "&Start".
    QTest::addColumn<QStringList>("sameInGerman");

    QTest::newRow("sound") << maker<TSettingsWaveOptions>() << QStringList();
    QTest::newRow("MIDI input") << maker<TSettingsMIDIIn>() << QStringList();
    QTest::newRow("MIDI output") << maker<TSettingsMIDIOut>() << QStringList();
    QTest::newRow("proxy") << maker<TSettingsNetworkProxy>()
                           << QStringList{"Host:", "Port:", "HTTP", "SOCKS5", "123"};
    QTest::newRow("paper size") << maker<TSettingsPaperSize>() << QStringList{"A4", "Letter"};
    QTest::newRow("pictures") << maker<TSettingsPictures>() << QStringList();
    QTest::newRow("scale degrees") << maker<TSettingsScaleDegrees>() << QStringList();
    QTest::newRow("note names") << maker<TSettingsNoteNames>() << QStringList();
    QTest::newRow("cadences") << maker<TSettingsCadence>() << QStringList();
    QTest::newRow("chord progressions") << maker<TSettingsHarmony>() << QStringList();
    QTest::newRow("tapping delay") << maker<TSettingsTappingDelay>() << QStringList{"&Start"};
    QTest::newRow("user editor")
        << maker<TEditUser>()
        << QStringList{"Velmora", "Dravenix", "Tenor", "Bass", "Instrument:"};
    QTest::newRow("interval comparison level editor") << maker<TVIntComLevelEditor>()
                                                      << QStringList();
    QTest::newRow("interval recognition level editor") << maker<TVIntRecLevelEditor>()
                                                       << QStringList();
}

void TestSettingsPageTexts::germanPages()
{
    QFETCH(PageMaker, makePage);
    QFETCH(QStringList, sameInGerman);

    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    // The page is a temporary that dies at the end of this statement, so no English page is alive
    // when the language changes; the list keeps its own strings.
    const QStringList english = shownTexts(*makePage());
    // With nothing gathered in English, the comparison below would pass without having compared
    // anything.
    QVERIFY(!english.isEmpty());

    QVERIFY(switchSchoolLanguage(QStringLiteral("de_DE")));
    // Tells a missing translation apart from a page that ignores it; without a translator, nearly
    // every text would be reported.
    QVERIFY(Ti18nSystem::instance()->programTranslator());
    const QStringList german = shownTexts(*makePage());
    QStringList stillEnglish;
    // Texts are matched by content, not by position. On the proxy page "Port:" is found in the
    // English list but is allowed, so it passes. All offenders are collected, so one failure names
    // them all.
    for (const QString &text : german) {
        if (english.contains(text) && !sameInGerman.contains(text))
            stillEnglish << text;
    }
    QVERIFY2(stillEnglish.isEmpty(), qPrintable(stillEnglish.join(QLatin1String(" | "))));
}

KORVEL_TEST_MAIN(TestSettingsPageTexts)
#include "tst_settingspagetexts.moc"
