/*
 * Opens a copy of each compiled help collection with QHelpEngineCore and reads pages straight out
 * of it by their qthelp address, so no viewer process takes part. The set-up has to succeed first:
 * it fills the engines and the namespace that the page tests build their addresses from. After
 * that the tests only read, so none depends on another. The tables of addresses and translated
 * headings are written by hand, while the table of drill pages comes from the topic registry at
 * run time.
 */
#include "core/base/programversion.h"
#include "core/helpsystem.h"
#include "data/topics/registeredtopic.h"
#include "data/db/resourcesearchpaths.h"
#include "support/testregistry.h"

#include <QFile>
#include <QHash>
#include <QHelpEngineCore>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The help collections the build compiles, English, German and French, hold
// every page the program asks the viewer for, under the namespace the help
// system uses; every topic the program registers has a drill page of its own,
// and a translated collection shows its language's twin of a page.
class TestHelpCollection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();
    void registeredTopicsHaveDrillPagesOfTheirOwn_data();
    void registeredTopicsHaveDrillPagesOfTheirOwn();
    void twinsStandInForTheEnglishPages_data();
    void twinsStandInForTheEnglishPages();

private:
    QHelpEngineCore *openCollection(const QString &language);

    // Holds the copied collections and is removed together with them when the test object goes.
    QTemporaryDir m_folder;
    // The English collection. It serves as the reference for the translated pages and as the
    // fallback for a language code that m_translated does not know.
    QHelpEngineCore *m_engine = nullptr;
    // The German and French collections by language code.
    QHash<QString, QHelpEngineCore *> m_translated;
    // Read once while the English collection is selected and then required of the translated ones
    // too, so that one address works with each engine.
    QString m_namespace;
};

// The engine may write to its collection: it works on a copy.
QHelpEngineCore *TestHelpCollection::openCollection(const QString &language)
{
    // This changes the shared help system, not just a local choice: the last call decides which
    // collection it is left with.
    THelpSystem *help = THelpSystem::instance();
    help->setCollection(QStringLiteral("Velmora"), language);
    const QString name = QStringLiteral("velmora5-%1").arg(language);
    // A language without a collection gets the English file instead of an error. Comparing the
    // file name catches this: for de_DE the path has to end in velmora5-de_DE.qhc, otherwise the
    // German rows would run on English pages.
    if (!help->collectionFile().endsWith(name + QStringLiteral(".qhc"))) {
        qWarning("%s is not the collection of %s", qPrintable(help->collectionFile()),
                 qPrintable(language));
        return nullptr;
    }
    // The .qhc file is only the register, the pages are in the .qch file it refers to, so both are
    // copied side by side under their own names. QFile::copy does not overwrite, so a second call
    // for the same language returns null.
    const QString qhc = m_folder.filePath(name + QStringLiteral(".qhc"));
    if (!QFile::copy(help->collectionFile(), qhc)
        || !QFile::copy(resourcesFolder() + QLatin1Char('/') + name + QStringLiteral(".qch"),
                        m_folder.filePath(name + QStringLiteral(".qch"))))
        return nullptr;
    // The test object is the parent and deletes the engine, also one whose set-up fails below and
    // whose pointer is not returned.
    auto *engine = new QHelpEngineCore(qhc, this);
    if (!engine->setupData()) {
        qWarning("%s", qPrintable(engine->error()));
        return nullptr;
    }
    return engine;
}

void TestHelpCollection::initTestCase()
{
    QVERIFY(m_folder.isValid());
    for (const QString &language : {QStringLiteral("de_DE"), QStringLiteral("fr_FR")}) {
        m_translated.insert(language, openCollection(language));
        // A collection that failed to open is stored as a null pointer. Stopping here makes QtTest
        // skip the test functions, which use the engines without a check of their own.
        QVERIFY2(m_translated.value(language), qPrintable(language));
    }
    // English comes last, so the help system is left on the English collection when its namespace
    // is read.
    m_engine = openCollection(QStringLiteral("en_US"));
    QVERIFY(m_engine);
    m_namespace = THelpSystem::instance()->helpNamespace();
    // Comparing with a list of one entry rejects an empty collection as well as one with an
    // additional documentation set.
    QCOMPARE(m_engine->registeredDocumentations(), QStringList{m_namespace});
    for (const QHelpEngineCore *engine : qAsConst(m_translated))
        QCOMPARE(engine->registeredDocumentations(), QStringList{m_namespace});
}

void TestHelpCollection::cleanupTestCase()
{
    THelpSystem::destroyInstance();
}

void TestHelpCollection::pages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");

    // Each language's collection has every page, its own or the English one.
    QList<QPair<QString, QString>> rows{
        {"start page", "index.html"},
        // The Help menu's address for it: the lower-case application name.
        {"start page of the Help menu", "velmora/index.html"},
        {"technical support", "general/tech_support.html"},
        {"practice page", "main/practise.html"},
        {"courses page", "main/courses.html"},
        {"tests page", "main/tests.html"},
        {"course syllabus options", "admin/course_syllabus_options.html"},
        {"test syllabus options", "admin/test_syllabus_options.html"},
        {"course entries", "admin/course_entries.html"},
        {"test entries", "admin/test_entries.html"},
        {"course progress parameters", "admin/course_drill_perc.html"},
        {"library page", "main/library.html"},
        {"library administration", "admin/library.html"},
        {"library questions", "admin/library_questions.html"},
        {"question categories", "admin/content_categories.html"},
        {"library question picker", "admin/question_select.html"},
        {"drill without a topic", "topics/generic_d.html"}};
    // Written out rather than read from the registry, so these addresses are tested whatever
    // topics are registered.
    const char *topics[] = {
        "V_INTCOM", "V_INTREC", "V_INTSIN", "V_SCA", "V_SCASIN", "V_JAZSCA", "V_JAZSCASIN",
        "V_INTIMI", "V_CHOREC", "V_CHOSIN", "V_CHOPRO", "V_CLUCHO", "V_JAZCHO", "V_JAZCHOSIN",
        "V_JAZCHOPRO", "V_CAD", "V_ADVCHOPRO", "V_CHOIMI", "V_RHYDIC", "V_RHYIMI", "V_METREC",
        "V_RHYSTY", "V_RHYELE", "V_RHYELEDIC", "V_COUSIN", "V_TUN", "V_NOTREC", "V_MELDIC",
        "V_PITIMI", "V_PITCOM", "V_MOD", "V_JAZFOR", "V_FOR", "V_JAZCHOIMI", "V_CHOCOM",
        "V_ABSPIT", "V_PULTAP", "V_PITDIC", "V_SIGSIN", "V_RHYCOM", "V_MELCOM", "V_ADVPARDIC",
        "V_PARDIC"};
    for (const char *topic : topics) {
        // Page files carry the code in lower case. V_CAD gives topics/v_cad.html in the row V_CAD
        // and topics/v_cad_d.html in the row v_cad_d, so the row name tells the topic page from
        // its drill page.
        const QString code = QString::fromLatin1(topic).toLower();
        rows.append({QString::fromLatin1(topic), QStringLiteral("topics/%1.html").arg(code)});
        rows.append({code + "_d", QStringLiteral("topics/%1_d.html").arg(code)});
    }
    // Each entry becomes three rows. The prefix keeps their names apart: index.html is tested as
    // "start page", "German start page" and "French start page".
    for (const auto &[name, page] : rows) {
        QTest::newRow(qPrintable(name)) << page << "en_US";
        QTest::newRow(qPrintable(QStringLiteral("German ") + name)) << page << "de_DE";
        QTest::newRow(qPrintable(QStringLiteral("French ") + name)) << page << "fr_FR";
    }
}

void TestHelpCollection::pages()
{
    QFETCH(QString, page);
    QFETCH(QString, language);
    // en_US is not a key of m_translated, so the English rows get the default, m_engine. A
    // mistyped language code in the table would get it as well.
    const QHelpEngineCore *engine = m_translated.value(language, m_engine);

    const QUrl url(QStringLiteral("qthelp://%1/doc/%2").arg(m_namespace, page));
    const QByteArray html = engine->fileData(url);
    // fileData() returns an empty array for an address the collection does not have, so a missing
    // page fails here too. The heading is searched for without attributes.
    QVERIFY2(html.contains("<h1>"), qPrintable(url.toString()));

    // Every link and style sheet inside the collection leads to a file of it.
    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\":#]+)\""));
    // The expression passes over values with a colon, such as web addresses, and values with a
    // hash sign, because the closing quote must follow the captured text directly. A link like
    // page.html#part is therefore not followed.
    int count = 0;
    for (auto it = reference.globalMatch(QString::fromUtf8(html)); it.hasNext(); ++count) {
        // A relative link counts from the page it stands on: ../index.html on
        // doc/topics/v_cad.html leads to doc/index.html.
        const QUrl target = url.resolved(QUrl(it.next().captured(1)));
        QVERIFY2(!engine->fileData(target).isEmpty(),
                 qPrintable(url.toString() + QStringLiteral(" -> ") + target.toString()));
    }
    // A page without a single matching link would pass the loop unchecked, as would each page if
    // the expression stopped matching.
    QVERIFY(count > 0);
}

// The rows follow the registry, so a newly registered topic is tested without a change here.
void TestHelpCollection::registeredTopicsHaveDrillPagesOfTheirOwn_data()
{
    QTest::addColumn<QString>("table");

    // An empty registry would give a table without rows, and the test would have nothing to check.
    QVERIFY(!TRegisteredTopic::registry().isEmpty());
    for (const QSharedPointer<TTopic> &topic : TRegisteredTopic::registry())
        QTest::newRow(qPrintable(topic->registeredTable)) << topic->registeredTable;
}

// The page the drill form's Help asks for by the topic's level table.
void TestHelpCollection::registeredTopicsHaveDrillPagesOfTheirOwn()
{
    QFETCH(QString, table);

    const QString doc = QStringLiteral("qthelp://%1/doc/topics/").arg(m_namespace);
    // The table V_INTCOM leads to topics/v_intcom_d.html. Only the English collection is asked.
    const QByteArray html = m_engine->fileData(QUrl(doc + table.toLower() + "_d.html"));
    QVERIFY2(html.contains("<h1>"), qPrintable(table));
    // The pages of a family of topics, and of a drill without a topic.
    const char *families[] = {"intervals", "chords",  "rhythm",   "pitch",
                              "melody",    "harmony", "generic_d"};
    for (const char *family : families) {
        const QUrl shared(doc + QLatin1String(family) + QStringLiteral(".html"));
        // The shared page has to exist first: compared with the empty result for a missing one,
        // any drill page would count as different.
        QVERIFY(!m_engine->fileData(shared).isEmpty());
        QVERIFY2(html != m_engine->fileData(shared),
                 qPrintable(table + QStringLiteral(" shows the page of ") + family));
    }
    // The phrase is English, which ties this check to m_engine.
    QVERIFY2(html.contains("Level options"), qPrintable(table));
}

void TestHelpCollection::twinsStandInForTheEnglishPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");

    QTest::newRow("start page") << "de_DE" << "index.html" << "<h1>Willkommen bei Velmora</h1>";
    // The Help menu's address has to show the same heading as index.html.
    QTest::newRow("start page of the Help menu") << "de_DE" << "velmora/index.html"
                                                 << "<h1>Willkommen bei Velmora</h1>";
    // QtTest reads these literals as UTF-8, so the source has to stay in that encoding for the
    // umlauts and accents to match.
    QTest::newRow("practice page") << "de_DE" << "main/practise.html" << "<h1>Üben</h1>";
    QTest::newRow("home page") << "de_DE" << "main/home_student.html"
                               << "<h1>Die Startseite</h1>";
    QTest::newRow("interval drills") << "de_DE" << "topics/intervals.html"
                                     << "<h1>Intervallübungen</h1>";
    // A topic without a page of its own shows its family's German page.
    QTest::newRow("chord recognition") << "de_DE" << "topics/v_chorec.html"
                                       << "<h1>Akkordübungen</h1>";
    QTest::newRow("rhythmic dictation") << "de_DE" << "topics/v_rhydic.html"
                                        << "<h1>Übungen zu Rhythmus und Taktart</h1>";
    // The same topic as two rows above, but its drill page has a heading of its own, where the
    // topic page shows that of the chord family.
    QTest::newRow("chord recognition drill") << "de_DE" << "topics/v_chorec_d.html"
                                             << "<h1>Akkorde erkennen</h1>";
    QTest::newRow("cadence drill") << "de_DE" << "topics/v_cad_d.html" << "<h1>Kadenzen</h1>";
    QTest::newRow("sight singing drill") << "de_DE" << "topics/v_sigsin_d.html"
                                         << "<h1>Vom-Blatt-Singen</h1>";
    QTest::newRow("microphone set-up") << "de_DE" << "general/microphone_setup.html"
                                       << "<h1>Mikrofon einrichten</h1>";
    QTest::newRow("people page") << "de_DE" << "main/people.html" << "<h1>Personen</h1>";
    QTest::newRow("reports page") << "de_DE" << "main/reports.html" << "<h1>Berichte</h1>";
    QTest::newRow("tests page") << "de_DE" << "main/tests.html" << "<h1>Tests</h1>";
    QTest::newRow("interval comparison drill") << "de_DE" << "topics/v_intcom_d.html"
                                               << "<h1>Intervallvergleich</h1>";
    QTest::newRow("jazz chord progressions drill") << "de_DE" << "topics/v_jazchopro_d.html"
                                                   << "<h1>Jazz-Akkordfolgen</h1>";
    QTest::newRow("library page") << "de_DE" << "main/library.html" << "<h1>Bibliothek</h1>";
    QTest::newRow("question editor") << "de_DE" << "admin/library_question.html"
                                     << "<h1>Der Frageneditor</h1>";

    QTest::newRow("French start page") << "fr_FR" << "index.html"
                                       << "<h1>Bienvenue dans Velmora</h1>";
    QTest::newRow("French start page of the Help menu")
        << "fr_FR" << "velmora/index.html" << "<h1>Bienvenue dans Velmora</h1>";
    QTest::newRow("French practice page") << "fr_FR" << "main/practise.html"
                                          << "<h1>Entraînement</h1>";
    QTest::newRow("French interval drills") << "fr_FR" << "topics/intervals.html"
                                            << "<h1>Exercices d'intervalles</h1>";
    // A topic without a page of its own shows its family's French page.
    QTest::newRow("French chord recognition") << "fr_FR" << "topics/v_chorec.html"
                                              << "<h1>Exercices d'accords</h1>";
    QTest::newRow("French cadence drill") << "fr_FR" << "topics/v_cad_d.html"
                                          << "<h1>Cadences</h1>";
    QTest::newRow("French microphone set-up") << "fr_FR" << "general/microphone_setup.html"
                                              << "<h1>Installer le microphone</h1>";
    QTest::newRow("French library administration")
        << "fr_FR" << "admin/library.html" << "<h1>Administration de la bibliothèque</h1>";
}

void TestHelpCollection::twinsStandInForTheEnglishPages()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, heading);

    const QUrl url(QStringLiteral("qthelp://%1/doc/%2").arg(m_namespace, page));
    const QByteArray translated = m_translated.value(language)->fileData(url);
    const QByteArray english = m_engine->fileData(url);
    // The translated page must have an English counterpart under the same address, or it would be
    // nobody's twin.
    QVERIFY(!english.isEmpty());
    // On failure the first 400 bytes of the page are printed, enough to see what came instead.
    QVERIFY2(translated.contains(heading.toUtf8()), translated.left(400).constData());
    // de_DE is cut to de, and the page's html tag has to name that language exactly, with no other
    // attribute.
    const QString tag = QStringLiteral("<html lang=\"%1\">").arg(language.left(2));
    QVERIFY(translated.contains(tag.toUtf8()));
}

KORVEL_TEST_MAIN(TestHelpCollection)
#include "tst_helpcollection.moc"
