/*
 * Runs one shared Ti18nSystem through a chain of language switches and checks what each one
 * changes: the translators, the lesson packs, the help collection path, the default locale and the
 * texts of one open form. initTestCase builds the lesson packs and an extra translation in a
 * temporary folder and points the search paths at them before the first switch. The tests then run
 * in the order of their slot declarations and share the singletons and the form. Several of them
 * rely on the language an earlier one left behind, so a slot cannot be moved, or end in another
 * language, without checking its neighbours.
 */
#include "core/helpsystem.h"
#include "core/i18nsystem.h"
#include "core/korvelform.h"
#include "core/mocktranslator.h"
#include "data/db/resourcesearchpaths.h"
#include "support/resourcebundle.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QMap>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A live form whose texts follow the language.
class TSampleForm : public TKorvelForm
{
    Q_OBJECT

public:
    // The labels must exist before retranslate() runs, since it writes to them straight away.
    // Called from a constructor, the virtual call reaches this class's own version.
    TSampleForm()
        : TKorvelForm(nullptr)
    {
        auto *column = new QVBoxLayout(this);
        label = new QLabel(this);
        plural = new QLabel(this);
        programText = new QLabel(this);
        buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        column->addWidget(label);
        column->addWidget(plural);
        column->addWidget(programText);
        column->addWidget(buttonBox);
        retranslate();
    }

    // retranslate() never sets this text, so it shows whether the button box follows the switch by
    // itself, beside the labels that go through tr().
    QString cancelText() const { return buttonBox->button(QDialogButtonBox::Cancel)->text(); }

    QLabel *label = nullptr;
    QLabel *plural = nullptr;
    QLabel *programText = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

protected:
    void retranslate() override
    {
        label->setText(tr("Cancel"));
        // With no translation the 3 is filled in and gives "3 item(s)". A translator that changes
        // "%n" leaves nothing for the number to replace.
        plural->setText(tr("%n item(s)", nullptr, 3));
        // Borrows a context and text of the program, so the real French and German translations
        // have something to show on a form that exists only in this test.
        programText->setText(QCoreApplication::translate("THelpSystem", "Show Help"));
    }
};

} // namespace

// The language switch on a live form, with the program's real translation
// files from the build and lesson packs made for the test.
class TestI18nSystem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Has to stay the first test: it expects that no switch has run yet, so no lesson root, no
    // collection file and no registered pack.
    void firstSwitchWithoutForceDoesNothing();
    void forcedEnglishSwitch();
    void pseudoLanguageSwapsCase();
    void missingTranslationLeavesTheInterface();
    void malformedCodes_data();
    void malformedCodes();
    void realLanguagesAndTheirPacks();
    void datesFollowTheLanguage_data();
    void datesFollowTheLanguage();
    void defaultLocaleFollowsTheLanguage();
    void onlyFinishedTranslationsReachTheProgram_data();
    void onlyFinishedTranslationsReachTheProgram();
    void codeWithTwoUnderscores();
    void destroyingRemovesTheTranslators();

private:
    QString lessonFile(const QString &code) const;

    // Holds the lesson packs, the extra translation and the data folder, and is removed with
    // everything in it when the test object is destroyed.
    QTemporaryDir m_folder;
    // Owned by this class and shared by the tests. It stays null if initTestCase stops early, and
    // deleting null in cleanupTestCase is harmless.
    TSampleForm *m_form = nullptr;
    const QString m_app = QStringLiteral("Velmora");
};

void TestI18nSystem::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Switching languages clears the help viewer's cache: keep it here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));

    // Comes before the two changes to the search paths below. setSearchPaths replaces the
    // "lessons" entry, so packs are found only in the temporary folder, while addSearchPath
    // further down appends to "i18n", so the translations of the build stay reachable.
    initResourceSearchPaths();
    QDir::setSearchPaths(QStringLiteral("lessons"), {m_folder.path()});
    // Packs and their inner folders use hyphens, while setLanguage takes underscores: fr_FR
    // belongs to lessons-fr-FR.rcc with the page lessons/fr-FR/index.html. There is deliberately
    // no pack for the pseudo language en_IV.
    for (const char *code : {"en-US", "fr-FR", "de-DE", "zh-Hans-CN"}) {
        const QString hyphenated = QLatin1String(code);
        QMap<QString, QByteArray> pages{{QStringLiteral("lessons/%1/index.html").arg(hyphenated),
                                         "<h1>" + hyphenated.toLatin1() + "</h1>"}};
        // A lesson only the English pack has.
        if (hyphenated == QLatin1String("en-US"))
            pages.insert(QStringLiteral("lessons/en-US/html/1.html"), "<h1>One</h1>");
        QString error;
        QVERIFY2(!buildResourceBundle(m_folder.path(), QStringLiteral("lessons-%1.rcc").arg(hyphenated),
                                      pages, &error)
                      .isEmpty(),
                 qPrintable(error));
    }

    // A language the build has no translation of: its file comes from here.
    const QString translations = m_folder.filePath(QStringLiteral("i18n"));
    QDir().mkpath(translations);
    QString error;
    // Only "Cancel" of TSampleForm is translated, so in this language just the form's first label
    // can prove that the file was loaded. An empty return value counts as failure, and the reason
    // is then in error.
    QVERIFY2(!compileTranslation(translations, QStringLiteral("ks_zh_Hans_CN.qm"), R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context><name>TSampleForm</name>
<message><source>Cancel</source><translation>取消</translation></message>
</context>
</TS>
)", &error).isEmpty(), qPrintable(error));
    QDir::addSearchPath(QStringLiteral("i18n"), translations);

    m_form = new TSampleForm;
    m_form->show();
    // Later tests wait for texts to change on this form, so it must really be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestI18nSystem::cleanupTestCase()
{
    // The form goes before the two singletons, so no live window is left to react while they are
    // taken down.
    delete m_form;
    Ti18nSystem::destroyInstance();
    THelpSystem::destroyInstance();
}

// Resource path of a pack's index page. Since every pack made here has that page, its existence
// tells whether the pack is registered at the moment. The code is the hyphenated one.
QString TestI18nSystem::lessonFile(const QString &code) const
{
    return QStringLiteral(":/lessons/%1/index.html").arg(code);
}

void TestI18nSystem::firstSwitchWithoutForceDoesNothing()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    QCOMPARE(i18n->currentLanguage(), QStringLiteral("en_US"));
    // The language is already current and the switch is not forced, so the call reports success
    // without loading anything. The checks below would fail if it had done the work of a real
    // switch.
    QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), false, m_app));
    QVERIFY(i18n->lessonRoot().isEmpty());
    QVERIFY(THelpSystem::instance()->collectionFile().isEmpty());
    QVERIFY(!QFile::exists(lessonFile(QStringLiteral("en-US"))));
}

void TestI18nSystem::forcedEnglishSwitch()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    // Forcing runs the whole switch for the language that is already current. This is how the
    // English pack and collection file get in place at all.
    QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), true, m_app));
    // The source texts are English, so this language has no program translator.
    QVERIFY(!i18n->programTranslator());
    QCOMPARE(i18n->lessonRoot(), QStringLiteral(":/lessons/en-US/"));
    QCOMPARE(i18n->lessonRootUrl(), QStringLiteral("qrc:/lessons/en-US/"));
    QVERIFY(QFile::exists(lessonFile(QStringLiteral("en-US"))));
    QCOMPARE(THelpSystem::instance()->collectionFile(),
             THelpSystem::collectionPath(m_app, QStringLiteral("en_US"), 5));
    // The application posts the language change to its windows, so texts are compared with the
    // retrying macro, which keeps the event loop running until they match or time runs out.
    QTRY_COMPARE(m_form->cancelText(), QStringLiteral("Cancel"));
}

void TestI18nSystem::pseudoLanguageSwapsCase()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    QVERIFY(i18n->setLanguage(QStringLiteral("en_IV"), false, m_app));
    // The cast gives null both for no translator and for one of another class, so one check covers
    // both.
    QVERIFY(qobject_cast<TMockTranslator *>(i18n->programTranslator()));
    QTRY_COMPARE(m_form->cancelText(), QStringLiteral("cANCEL"));
    QTRY_COMPARE(m_form->label->text(), QStringLiteral("cANCEL"));
    // The placeholder is swapped too, and then no longer filled in.
    QTRY_COMPARE(m_form->plural->text(), QStringLiteral("%N ITEM(S)"));
    // The root is built from the code alone: it names en-IV although no such pack was made.
    QCOMPARE(i18n->lessonRoot(), QStringLiteral(":/lessons/en-IV/"));
    // Source texts are UTF-8; letters beyond ASCII stay as they are.
    QCOMPARE(QCoreApplication::translate("Any", "Grüße 12 x"), QStringLiteral("gRüßE 12 X"));

    // Back to English, as the following tests expect. Here "%n" is intact again, so the 3 is
    // filled in.
    QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), false, m_app));
    QTRY_COMPARE(m_form->cancelText(), QStringLiteral("Cancel"));
    QTRY_COMPARE(m_form->plural->text(), QStringLiteral("3 item(s)"));
}

void TestI18nSystem::missingTranslationLeavesTheInterface()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    // Starts from the pseudo language rather than English, so that a failed switch which fell back
    // to English would be noticed.
    QVERIFY(i18n->setLanguage(QStringLiteral("en_IV"), false, m_app));
    QVERIFY(!i18n->setLanguage(QStringLiteral("xx_XX"), false, m_app));
    // Delivers any language change that is already posted. Without this, the unchanged text below
    // might only mean that the event had not arrived yet.
    QCoreApplication::processEvents();
    QCOMPARE(i18n->currentLanguage(), QStringLiteral("en_IV"));
    QTRY_COMPARE(m_form->cancelText(), QStringLiteral("cANCEL"));
    QCOMPARE(i18n->lessonRoot(), QStringLiteral(":/lessons/en-IV/"));
    // malformedCodes comes next and expects English to be current.
    QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), false, m_app));
}

void TestI18nSystem::malformedCodes_data()
{
    QTest::addColumn<QString>("code");

    QTest::newRow("empty") << "";
    QTest::newRow("path") << "../fr_FR";
    // The hyphenated form is right for lesson packs but is refused as a language code.
    QTest::newRow("hyphen") << "fr-FR";
    QTest::newRow("blank") << "de DE";
    QTest::newRow("separator") << "de_DE;x";
    QTest::newRow("non-ASCII letter") << "dé_DE";
}

void TestI18nSystem::malformedCodes()
{
    QFETCH(QString, code);

    // A path nothing else sets, so finding it again proves that the refused switch never reached
    // the help system. The switch is forced to show that forcing does not get a bad code through.
    THelpSystem::instance()->setCollectionFile(QStringLiteral("/nowhere/kept.qhc"));
    QVERIFY(!Ti18nSystem::instance()->setLanguage(code, true, m_app));
    QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("en_US"));
    QCOMPARE(THelpSystem::instance()->collectionFile(), QStringLiteral("/nowhere/kept.qhc"));
}

void TestI18nSystem::realLanguagesAndTheirPacks()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    QVERIFY(i18n->setLanguage(QStringLiteral("fr_FR"), false, m_app));
    // fr_FR differs from the current language, so the full switch runs without force.
    QVERIFY(i18n->programTranslator());
    QTRY_COMPARE(m_form->cancelText(), QStringLiteral("Annuler"));
    QTRY_COMPARE(m_form->programText->text(), QStringLiteral("Afficher l'aide"));
    QVERIFY(QFile::exists(lessonFile(QStringLiteral("fr-FR"))));
    QCOMPARE(i18n->lessonRoot(), QStringLiteral(":/lessons/fr-FR/"));

    QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), false, m_app));
    // Leaving a language unregisters its pack, while the English one stays registered as the
    // source for pages other packs lack.
    QVERIFY(!QFile::exists(lessonFile(QStringLiteral("fr-FR"))));
    QVERIFY(QFile::exists(lessonFile(QStringLiteral("en-US"))));
    QTRY_COMPARE(m_form->programText->text(), QStringLiteral("Show Help"));

    QVERIFY(i18n->setLanguage(QStringLiteral("de_DE"), false, m_app));
    QTRY_COMPARE(m_form->cancelText(), QStringLiteral("Abbrechen"));
    QTRY_COMPARE(m_form->programText->text(), QStringLiteral("Hilfe anzeigen"));
    QVERIFY(QFile::exists(lessonFile(QStringLiteral("de-DE"))));
    QVERIFY(QFile::exists(lessonFile(QStringLiteral("en-US"))));
    // A page of the language's own comes from its pack, one it lacks from
    // the English pack, and one neither has is named under its own root.
    QCOMPARE(i18n->lessonPageUrl(QStringLiteral("index.html")),
             QStringLiteral("qrc:/lessons/de-DE/index.html"));
    // Only the English pack was given html/1.html, so the German lookup falls through to it. No
    // pack has html/2.html, so that address keeps the German root although nothing is there.
    QCOMPARE(i18n->lessonPageUrl(QStringLiteral("html/1.html")),
             QStringLiteral("qrc:/lessons/en-US/html/1.html"));
    QCOMPARE(i18n->lessonPageUrl(QStringLiteral("html/2.html")),
             QStringLiteral("qrc:/lessons/de-DE/html/2.html"));
}

void TestI18nSystem::datesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dates");
    // English is the program's own language: it keeps any locale's dates.
    QTest::newRow("English on German dates") << "de_DE" << "en_US" << "de_DE";
    // Same language, other country: the standing de_AT is kept. The two rows below have a standing
    // locale of another language, C or de_DE, so the switched language's own locale takes its
    // place.
    QTest::newRow("German on Austrian dates") << "de_AT" << "de_DE" << "de_AT";
    QTest::newRow("German on plain dates") << "C" << "de_DE" << "de_DE";
    QTest::newRow("French on German dates") << "de_DE" << "fr_FR" << "fr_FR";
}

void TestI18nSystem::datesFollowTheLanguage()
{
    QFETCH(QString, standing);
    QFETCH(QString, language);
    QFETCH(QString, dates);
    // A default-constructed QLocale is a copy of the current default, taken before the test
    // changes it.
    const QLocale before;
    // QVERIFY and QCOMPARE return from the function when they fail, so the clean-up sits in a
    // guard that runs on those paths too.
    const auto restore = qScopeGuard([this, before] {
        QLocale::setDefault(before);
        Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), false, m_app);
    });
    // The standing locale is the one in force while English is.
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), false, m_app));
    // Must follow the switch to English and come before the switch under test.
    QLocale::setDefault(QLocale(standing));
    QVERIFY(Ti18nSystem::instance()->setLanguage(language, false, m_app));
    QCOMPARE(Ti18nSystem::instance()->locale().name(), dates);
    QCOMPARE(QLocale().name(), dates);
}

// The switch makes the language's conventions the default locale's, and
// going back to English brings back the locale that stood before.
void TestI18nSystem::defaultLocaleFollowsTheLanguage()
{
    const QLocale before;
    const auto restore = qScopeGuard([this, before] {
        QLocale::setDefault(before);
        Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), false, m_app);
    });
    Ti18nSystem *i18n = Ti18nSystem::instance();
    QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), false, m_app));
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    // A window open before the switch writes its numbers again.
    QWidget window;
    // The window owns the field and deletes it. No locale is set on either, so both follow the
    // default one.
    auto *field = new QDoubleSpinBox(&window);
    field->setValue(1.5);
    window.show();
    // A double spin box shows two decimals by default, so 1.5 reads "1.50" with the British point
    // and "1,50" in German and French.
    QCOMPARE(field->text(), QStringLiteral("1.50"));
    // German goes straight to French with no English in between. The locale brought back at the
    // end must therefore still be en_GB, not the German one that stood just before French.
    for (const QString &language : {QStringLiteral("de_DE"), QStringLiteral("fr_FR")}) {
        QVERIFY(i18n->setLanguage(language, false, m_app));
        QCOMPARE(QLocale().name(), language);
        QCOMPARE(i18n->locale().name(), language);
        QCOMPARE(field->locale().name(), language);
        QCOMPARE(field->text(), QStringLiteral("1,50"));
    }
    QVERIFY(i18n->setLanguage(QStringLiteral("en_US"), false, m_app));
    QCOMPARE(field->text(), QStringLiteral("1.50"));
    QCOMPARE(QLocale().name(), QStringLiteral("en_GB"));
    QCOMPARE(i18n->locale().name(), QStringLiteral("en_GB"));
}

namespace {

// One message of a translation source and whether a translator finished it.
struct SourceMessage
{
    QString context;
    QString source;
    // The disambiguation text, passed to the translator as its third argument. Two messages may
    // share context and source and differ only here.
    QString comment;
    bool finished = false;
};

// Reads a translation source in one forward pass, carrying the last context name and a half-filled
// message from element to element. A file that cannot be opened gives an empty list, which the
// caller must check for.
QList<SourceMessage> readSourceMessages(const QString &path)
{
    QFile file(path);
    QList<SourceMessage> messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    SourceMessage message;
    // readNextStartElement() also returns false at each closing tag, not only at the end of the
    // document. The second condition keeps the loop going there, and the check below skips the
    // turn.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        // Containers are entered, not skipped: the elements of interest lie inside them.
        if (name == QLatin1String("TS") || name == QLatin1String("context")) {
            continue;
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts from a fresh value, so a comment of the previous message cannot carry over to
            // one that has none.
            message = SourceMessage{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A finished translation has no type attribute. Any type, such as "unfinished", counts
            // as not finished.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // Passes over the text and any plural forms inside. The message is stored at this
            // point, so its source and comment must come before the translation in the file.
            xml.skipCurrentElement();
            messages << message;
        } else {
            xml.skipCurrentElement();
        }
    }
    return messages;
}

} // namespace

void TestI18nSystem::onlyFinishedTranslationsReachTheProgram_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
}

// A message no translator has finished keeps its English text, even where
// the translation source carries lupdate's guess for it (the translation of
// the same text in another context).
void TestI18nSystem::onlyFinishedTranslationsReachTheProgram()
{
    QFETCH(QString, code);
    const QList<SourceMessage> messages = readSourceMessages(
        QCoreApplication::applicationDirPath()
        + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/../../resources/i18n/ks_%1.ts").arg(code));
    QVERIFY(!messages.isEmpty());
    // Loaded on its own and never installed, so the language of the running program does not
    // change. translate() gives an empty string for a message the file lacks.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("i18n:ks_%1.qm").arg(code)));
    int finished = 0;
    for (const SourceMessage &message : messages) {
        const QString shown = translator.translate(qPrintable(message.context),
                                                   qPrintable(message.source),
                                                   message.comment.isEmpty()
                                                       ? nullptr
                                                       : qPrintable(message.comment));
        if (message.finished) {
            ++finished;
            QVERIFY2(!shown.isEmpty(), qPrintable(message.context + ": " + message.source));
        } else {
            QVERIFY2(shown.isEmpty(),
                     qPrintable(message.context + ": " + message.source + " -> " + shown));
        }
    }
    // Without a floor, a source with hardly any finished message would pass the loop having proved
    // almost nothing.
    QVERIFY(finished > 100);
}

void TestI18nSystem::codeWithTwoUnderscores()
{
    Ti18nSystem *i18n = Ti18nSystem::instance();
    QVERIFY(i18n->setLanguage(QStringLiteral("zh_Hans_CN"), false, m_app));
    // This text comes from the translation compiled in initTestCase. Both underscores turn into
    // hyphens for the pack, giving zh-Hans-CN.
    QTRY_COMPARE(m_form->label->text(), QStringLiteral("取消"));
    QCOMPARE(i18n->lessonRoot(), QStringLiteral(":/lessons/zh-Hans-CN/"));
    QVERIFY(QFile::exists(lessonFile(QStringLiteral("zh-Hans-CN"))));
    QVERIFY(!QFile::exists(lessonFile(QStringLiteral("de-DE"))));
}

void TestI18nSystem::destroyingRemovesTheTranslators()
{
    // The pseudo language alters the button's text visibly, so its return to "Cancel" shows that
    // the translators went with the instance.
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_IV"), false, m_app));
    QTRY_COMPARE(m_form->cancelText(), QStringLiteral("cANCEL"));
    Ti18nSystem::destroyInstance();
    QTRY_COMPARE(m_form->cancelText(), QStringLiteral("Cancel"));
    // Asking again makes a new instance that starts in English. cleanupTestCase destroys that one,
    // which is why this test can stand last.
    QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("en_US"));
}

// The include that follows is needed because classes with Q_OBJECT are defined in this source file
// itself.
KORVEL_TEST_MAIN(TestI18nSystem)
#include "tst_i18nsystem.moc"
