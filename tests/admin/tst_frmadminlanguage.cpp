#include "admin/frmadminlanguage.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/session/user.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/settings/programsettings.h"
#include "student/settingscadence.h"
#include "student/settingsharmony.h"
#include "student/settingslanguage.h"
#include "student/settingsnotenames.h"
#include "support/messageboxrecorder.h"
#include "support/databasescripts.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace {

constexpr int languageKey = 16;
const QString storedTerms = QStringLiteral(
    "select LANG_CURRENT || ' ' || LANG_RHYTHM || ' ' || LANG_GERMAN_NOTATION || ' ' || "
    "LANG_CHOPRO || ' ' || LANG_CADENCE from G_SETTINGS where APP_NUM = 1");
const QString untouchedRow = QStringLiteral(
    "update G_SETTINGS set LANG_CURRENT = 'xx_XX' where APP_NUM = 1");
const QString terminologyQuestion = QStringLiteral(
    "Velmora can automatically modify the terminology choices of all appropriate syllabi to "
    "match your changes on this screen.  This is HIGHLY recommended and will ensure that you "
    "don't have to alter the terminology settings of these Syllabi.\n\nWould you like Velmora "
    "to do this for you?");
// The rhythm names of the default syllabus, which follows the settings,
// and its first chord-progression level's symbols.
const QString syllabusTerms = QStringLiteral(
    "select RHYTHM_US || ' ' || RHYTHM_UK from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = 15");

// A click on the button's indicator: a click beside a short text misses it.
void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Picks the code in the list's pop-up with the Return key, as a user does,
// so that no language in between is switched to.
bool chooseLanguage(TSettingsLanguage *page, const QString &code)
{
    TComboBox *combo = page->comboLanguage();
    const int target = page->languageIndex(code);
    if (target < 0)
        return false;
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    view->setCurrentIndex(view->model()->index(target, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // The language change reaches the windows as posted events.
    QCoreApplication::processEvents();
    return combo->currentIndex() == target;
}

// Translates the form's heading and the note-name page's title, to show
// that a language change reaches every text.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        if ((qstrcmp(context, "TfrmAdminLanguage") == 0 && source == "Language and Terminology")
            || (qstrcmp(context, "formSettingsNoteNames") == 0 && source == "Note Names"))
            return QStringLiteral("<") + source + QStringLiteral(">");
        return QString();
    }

    bool isEmpty() const override { return false; }
};

} // namespace

// The language and terminology form on a copy of the seed: opening fills
// the pages and writes nothing, the pages' changes reach the settings, the
// German language ticks H, and closing writes the settings row only when
// something changed, telling the session when the terminology changed and
// offering to carry it into the syllabi that follow the settings.
class TestFrmAdminLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredUnderItsKey();
    void openingWritesNothing_data();
    void openingWritesNothing();
    void germanTicksHAndIsStored();
    void closingStoresTheTerms_data();
    void closingStoresTheTerms();
    void failedWriteKeepsTheFormOpen();
    void terminologyIsCarriedIntoTheSyllabi();
    void aFailedSyllabusUpdateKeepsTheFormOpen();
    void aTeachersChoiceHoldsForThisRunOnly();
    void textsFollowALanguageChange();
    void pictureOnScreen();
    void fitsTheSmallScreenAfterASwitch_data();
    void fitsTheSmallScreenAfterASwitch();

private:
    std::unique_ptr<TfrmAdminLanguage> openForm(QObject *owner);
    QString stored() const { return m_seed->value(storedTerms).toString(); }

    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

void TestFrmAdminLanguage::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmAdminLanguage::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_seed->setCurrentAccess(TUser::Administrator);
    TTaskResult result;
    QVERIFY2(Ti18nSystem::instance()->loadLanguages(result, m_seed->main().database(), 1),
             qPrintable(result.fullText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_CURRENT = QStringLiteral("en_US");
    settings->LANG_RHYTHM = TSettingsNoteNames::ukNames;
    settings->LANG_GERMAN_NOTATION = false;
    settings->LANG_CHOPRO = false;
    settings->LANG_CADENCE = TSettingsCadence::UkNames;
    QVERIFY(settings->writeDatabaseSettings(result, m_seed->main().database()));
    QVERIFY(!settings->databaseSettingsChanged);
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true,
                                                 settings->appName()));
}

void TestFrmAdminLanguage::cleanup()
{
    Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true,
                                         TProgramSettings::instance()->appName());
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

std::unique_ptr<TfrmAdminLanguage> TestFrmAdminLanguage::openForm(QObject *owner)
{
    QWidget *noParent = nullptr;
    std::unique_ptr<TAdminForm> made(createAdminForm(languageKey, 0, 0, owner, noParent));
    std::unique_ptr<TfrmAdminLanguage> form(qobject_cast<TfrmAdminLanguage *>(made.release()));
    if (!form)
        return nullptr;
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestFrmAdminLanguage::registeredUnderItsKey()
{
    TProgramSettings::instance()->helpCollectionInstalled = false;
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    QCOMPARE(form->adminKey(), languageKey);
    QCOMPARE(form->windowTitle(), QString("Language and Terminology"));
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(),
             QString("Language and Terminology"));
    // Without the help collection there is no help button.
    QVERIFY(form->findChild<QToolButton *>("btnHelp")->isHidden());
    for (const char *name : {"settingsLanguage", "settingsNotenames", "settingsHarmony",
                             "settingsCadence"})
        QVERIFY2(form->findChild<QWidget *>(name)->isVisible(), name);
}

void TestFrmAdminLanguage::openingWritesNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("rhythm");
    QTest::addColumn<bool>("germanNotation");
    QTest::addColumn<bool>("chopro");
    QTest::addColumn<int>("cadence");
    QTest::addColumn<bool>("usShown");

    QTest::newRow("English, UK names") << "en_US" << 0 << false << false << 0 << false;
    QTest::newRow("French, US names, letters") << "fr_FR" << 1 << true << true << 2 << true;
    // The lock shows US names over the stored UK names; the H box keeps the
    // stored state because the language page is connected after filling.
    QTest::newRow("German over UK names") << "de_DE" << 0 << false << false << 1 << true;
}

void TestFrmAdminLanguage::openingWritesNothing()
{
    QFETCH(QString, language);
    QFETCH(int, rhythm);
    QFETCH(bool, germanNotation);
    QFETCH(bool, chopro);
    QFETCH(int, cadence);
    QFETCH(bool, usShown);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_CURRENT = language;
    settings->LANG_RHYTHM = rhythm;
    settings->LANG_GERMAN_NOTATION = germanNotation;
    settings->LANG_CHOPRO = chopro;
    settings->LANG_CADENCE = cadence;
    const TProgramSettings before = *settings;
    QVERIFY(m_seed->main().exec(untouchedRow).isEmpty());

    TMessageBoxRecorder boxes;
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    QCOMPARE(form->settingsLanguage()->currentLanguage(), language);
    QCOMPARE(form->settingsNotenames()->usButton()->isChecked(), usShown);
    QCOMPARE(form->settingsNotenames()->germanNotationChecked(), germanNotation);
    QCOMPARE(form->settingsHarmony()->value(), chopro);
    QCOMPARE(form->settingsCadence()->value(), cadence);
    QCOMPARE(settings->LANG_CURRENT, before.LANG_CURRENT);
    QCOMPARE(settings->LANG_RHYTHM, before.LANG_RHYTHM);
    QCOMPARE(settings->LANG_GERMAN_NOTATION, before.LANG_GERMAN_NOTATION);
    QVERIFY(!settings->databaseSettingsChanged);
    QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QString("en_US"));

    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 0);
    QVERIFY(stored().startsWith("xx_XX "));
}

void TestFrmAdminLanguage::germanTicksHAndIsStored()
{
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    TSettingsNoteNames *names = form->settingsNotenames();
    QVERIFY(chooseLanguage(form->settingsLanguage(), "de_DE"));
    QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QString("de_DE"));
    QVERIFY(names->germanNotationChecked());
    // The retranslation after the switch locks the US names.
    QVERIFY(names->usButton()->isChecked());
    QVERIFY(!names->usButton()->isEnabled());
    QVERIFY(names->ukButton()->isHidden());
    QCOMPARE(form->settingsLanguage()->currentLanguage(), QString("de_DE"));

    QVERIFY(chooseLanguage(form->settingsLanguage(), "fr_FR"));
    QVERIFY(!names->germanNotationChecked());
    QVERIFY(names->ukButton()->isVisible());
    QVERIFY(chooseLanguage(form->settingsLanguage(), "de_DE"));

    // German only shows the US names: the school's UK names stay stored,
    // the terms did not change and the syllabi are not asked about.
    QVERIFY(form->close());
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(stored(), QString("de_DE 0 1 0 0"));
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
}

void TestFrmAdminLanguage::closingStoresTheTerms_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("termsChanged");

    QTest::newRow("cadence") << QStringList{"cadence_us_auth"} << "xx_XX 0 0 0 2" << true;
    QTest::newRow("names and letters") << QStringList{"rhythm_us", "chopro_letters"}
                                       << "xx_XX 1 0 1 0" << true;
    QTest::newRow("cadence changed back") << QStringList{"cadence_us_auth", "cadence_uk"}
                                          << "xx_XX 0 0 0 0" << false;
    QTest::newRow("only H") << QStringList{"germanNotation"} << "xx_XX 0 1 0 0" << false;
}

void TestFrmAdminLanguage::closingStoresTheTerms()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, stored);
    QFETCH(bool, termsChanged);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    QSignalSpy chords(&m_seed->session(), &TAppSession::chordsChanged);
    QSignalSpy options(&m_seed->session(), &TAppSession::languageOptionsChanged);
    for (const QString &name : clicks)
        clickButton(form->findChild<QAbstractButton *>(name));
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
    QVERIFY(m_seed->main().exec(untouchedRow).isEmpty());
    const QString syllabusBefore = m_seed->value(syllabusTerms).toString();

    // No to the question still closes, the row written.
    QVERIFY(form->close());
    QCOMPARE(boxes.texts(), termsChanged ? QStringList{terminologyQuestion} : QStringList());
    if (termsChanged) {
        QCOMPARE(boxes.last().caption, QStringLiteral("Terminology Settings"));
        QCOMPARE(boxes.last().defaultButton, QMessageBox::Yes);
    }
    // Only the changed settings are written: the language another
    // administrator stored meanwhile stays.
    QCOMPARE(this->stored(), stored);
    QCOMPARE(chords.count(), termsChanged ? 1 : 0);
    QCOMPARE(options.count(), termsChanged ? 1 : 0);
    QCOMPARE(m_seed->value(syllabusTerms).toString(), syllabusBefore);
}

// Yes to the question: the default syllabus, which allows it, takes the
// new note names, chord symbols and cadence names, in the database and in
// the session's list.
void TestFrmAdminLanguage::terminologyIsCarriedIntoTheSyllabi()
{
    // The seed's British names, as its level names are, set to US first so
    // that the carry shows.
    QCOMPARE(m_seed->value(syllabusTerms).toString(), QStringLiteral("0 1"));
    QVERIFY(m_seed->main()
                .exec(QStringLiteral("update G_DRILL_OPTIONS set RHYTHM_US = 1, RHYTHM_UK = 0 "
                                     "where DRILL_OPTIONS_NUM = 15"))
                .isEmpty());
    QVERIFY(m_seed->session().reloadSyllabi(true));
    QCOMPARE(m_seed->value(syllabusTerms).toString(), QStringLiteral("1 0"));
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    for (const char *name : {"chopro_letters", "cadence_us_auth"})
        clickButton(form->findChild<QAbstractButton *>(name));
    QVERIFY(form->close());
    QCOMPARE(boxes.texts(), QStringList{terminologyQuestion});
    QCOMPARE(stored(), QStringLiteral("en_US 0 0 1 2"));
    // UK names, as the settings hold them.
    QCOMPARE(m_seed->value(syllabusTerms).toString(), QStringLiteral("0 1"));
    QCOMPARE(queryRows(m_seed->main().database(),
                       "select distinct CS_ROMAN, CS_FIGURED_BASS from V_CHOPRO"),
             QStringList{"1|0"});
    QCOMPARE(queryRows(m_seed->main().database(), "select distinct TERMINOLOGY from V_CAD"),
             QStringList{"2"});
    const TSyllabus *syllabus = m_seed->session().syllabi()->findSyllabus(15);
    QVERIFY(syllabus);
    QVERIFY(syllabus->drillOptions.rhythmUk);
    QVERIFY(!syllabus->drillOptions.rhythmUs);
}

// The syllabus update fails after the row is stored: said, the form stays
// open, and a second close, with nothing left to write, lets it go.
void TestFrmAdminLanguage::aFailedSyllabusUpdateKeepsTheFormOpen()
{
    QVERIFY(m_seed->session().reloadSyllabi(true));
    QVERIFY(m_seed->main().exec(QStringLiteral("drop table D_DIACHO")).isEmpty());
    TMessageBoxRecorder boxes;
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    clickButton(form->findChild<QAbstractButton *>("chopro_letters"));
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(boxes.texts(), (QStringList{terminologyQuestion,
                                         "We couldn't save your terminology for appropriate "
                                         "syllabi."}));
    QCOMPARE(stored(), QStringLiteral("en_US 0 0 1 0"));
    QCOMPARE(m_seed->value(syllabusTerms).toString(), QStringLiteral("0 1"));
    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 2);
}

// The row and the syllabi are the school's: a teacher's language and terms
// change the program for this run, and nothing is written or asked.
void TestFrmAdminLanguage::aTeachersChoiceHoldsForThisRunOnly()
{
    m_seed->setCurrentAccess(TUser::Teacher);
    QVERIFY(m_seed->main().exec(untouchedRow).isEmpty());
    TMessageBoxRecorder boxes;
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    clickButton(form->findChild<QAbstractButton *>("cadence_us_auth"));
    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 0);
    QVERIFY(stored().startsWith("xx_XX "));
    QCOMPARE(TProgramSettings::instance()->LANG_CADENCE, 2);
}

void TestFrmAdminLanguage::failedWriteKeepsTheFormOpen()
{
    // A session without databases cannot write the row.
    TAppSession unconnected(true);
    setSessionAccess(unconnected, TUser::Administrator);
    TMessageBoxRecorder boxes;
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&unconnected);
    QVERIFY(form);
    clickButton(form->findChild<QAbstractButton *>("cadence_us_perf_auth"));
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QString("We couldn't save language/terminology details."));
    QCOMPARE(TProgramSettings::instance()->LANG_CADENCE, 1);
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
}

void TestFrmAdminLanguage::textsFollowALanguageChange()
{
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    const int languages = form->settingsLanguage()->comboLanguage()->count();
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::processEvents();
    const QString caption = form->findChild<QLabel *>("windowCaption")->text();
    const QString title =
        form->settingsNotenames()->findChild<QGroupBox *>("groupBoxOuter")->title();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(caption, QString("<Language and Terminology>"));
    QCOMPARE(title, QString("<Note Names>"));
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(),
             QString("Language and Terminology"));
    // The list is filled again and shows the current language.
    QCOMPARE(form->settingsLanguage()->comboLanguage()->count(), languages);
    QCOMPARE(form->settingsLanguage()->currentLanguage(), QString("en_US"));
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
}

void TestFrmAdminLanguage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce styleSheet;
    TProgramSettings *settings = TProgramSettings::instance();
    settings->LANG_CADENCE = TSettingsCadence::UsPerfectAuthentic;
    settings->helpCollectionInstalled = true;
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    // Every text is shown in full: the pages sit side by side and none is
    // squeezed below its own size.
    QList<const QWidget *> shown{form->findChild<QLabel *>("windowCaption"),
                                 form->findChild<QToolButton *>("btnHelp"),
                                 form->findChild<QLabel *>("Label4"),
                                 form->findChild<QLabel *>("terminologyHeading"),
                                 form->settingsLanguage()};
    for (QWidget *page : {static_cast<QWidget *>(form->settingsNotenames()),
                          static_cast<QWidget *>(form->settingsHarmony()),
                          static_cast<QWidget *>(form->settingsCadence())}) {
        shown << page;
        for (QRadioButton *button : page->findChildren<QRadioButton *>()) {
            if (!button->isHidden())
                shown << button;
        }
    }
    QCOMPARE(widgetNotShownWhole(shown), QString());
    QVERIFY(QFontInfo(form->findChild<QLabel *>("windowCaption")->font()).bold());
    QVERIFY(form->settingsCadence()->usPerfectAuthenticButton()->isChecked());
    QVERIFY(saveScreenshot(form.get(), "frmadminlanguage"));
}

void TestFrmAdminLanguage::fitsTheSmallScreenAfterASwitch_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("German") << "de_DE" << QStringLiteral("Sprache und Terminologie");
    QTest::newRow("French") << "fr_FR" << QStringLiteral("Langue et terminologie");
}

// Switched live to German or French, the form is retitled and still fits
// a 1024 by 700 screen with every text whole, its Close button included.
void TestFrmAdminLanguage::fitsTheSmallScreenAfterASwitch()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(QString, language);
    QFETCH(QString, caption);
    const StyleSheetInForce styleSheet;
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    std::unique_ptr<TfrmAdminLanguage> form = openForm(&m_seed->session());
    QVERIFY(form);
    QVERIFY(chooseLanguage(form->settingsLanguage(), language));
    QCoreApplication::processEvents();
    const QString shownCaption = form->findChild<QLabel *>("windowCaption")->text();
    const QSize size = form->frameGeometry().size();
    QList<const QWidget *> shown{form->findChild<QLabel *>("terminologyHeading")};
    for (QRadioButton *button : form->findChildren<QRadioButton *>()) {
        if (!button->isHidden())
            shown << button;
    }
    for (QPushButton *button : form->findChildren<QPushButton *>())
        shown << button;
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY(saveScreenshot(form.get(), QStringLiteral("frmadminlanguage-") + language));
    QVERIFY(chooseLanguage(form->settingsLanguage(), QStringLiteral("en_US")));
    QCOMPARE(shownCaption, caption);
    QVERIFY2(size.width() <= 1024 && size.height() <= 700,
             qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    QCOMPARE(cut, QString());
}

KORVEL_TEST_MAIN(TestFrmAdminLanguage)
#include "tst_frmadminlanguage.moc"
