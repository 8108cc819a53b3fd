#include "core/base/programversion.h"
#include "core/helpsystem.h"
#include "data/topics/registeredtopic.h"
#include "data/db/resourcesearchpaths.h"
#include "support/testregistry.h"

#include <QFile>
#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The help collection the build compiles holds every page the program asks
// the viewer for, under the namespace the help system uses, and every topic
// the program registers has a drill page of its own.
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

private:
    QTemporaryDir m_folder;
    QHelpEngineCore *m_engine = nullptr;
    QString m_namespace;
};

void TestHelpCollection::initTestCase()
{
    QVERIFY(m_folder.isValid());
    THelpSystem *help = THelpSystem::instance();
    help->setCollection(QStringLiteral("Velmora"), QStringLiteral("en_US"));
    m_namespace = help->helpNamespace();
    QVERIFY2(QFile::exists(help->collectionFile()), qPrintable(help->collectionFile()));

    // The engine may write to its collection: work on a copy.
    const QString qhc = m_folder.filePath(QStringLiteral("help.qhc"));
    QVERIFY(QFile::copy(help->collectionFile(), qhc));
    QVERIFY(QFile::copy(resourcesFolder() + QStringLiteral("/velmora5-en_US.qch"),
                        m_folder.filePath(QStringLiteral("velmora5-en_US.qch"))));
    m_engine = new QHelpEngineCore(qhc, this);
    QVERIFY2(m_engine->setupData(), qPrintable(m_engine->error()));
    QCOMPARE(m_engine->registeredDocumentations(), QStringList{m_namespace});
}

void TestHelpCollection::cleanupTestCase()
{
    THelpSystem::destroyInstance();
}

void TestHelpCollection::pages_data()
{
    QTest::addColumn<QString>("page");

    QTest::newRow("start page") << "index.html";
    // The Help menu's address for it: the lower-case application name.
    QTest::newRow("start page of the Help menu") << "velmora/index.html";
    QTest::newRow("technical support") << "general/tech_support.html";
    QTest::newRow("practice page") << "main/practise.html";
    QTest::newRow("courses page") << "main/courses.html";
    QTest::newRow("tests page") << "main/tests.html";
    QTest::newRow("course syllabus options") << "admin/course_syllabus_options.html";
    QTest::newRow("test syllabus options") << "admin/test_syllabus_options.html";
    QTest::newRow("course entries") << "admin/course_entries.html";
    QTest::newRow("test entries") << "admin/test_entries.html";
    QTest::newRow("course progress parameters") << "admin/course_drill_perc.html";
    QTest::newRow("library page") << "main/library.html";
    QTest::newRow("library administration") << "admin/library.html";
    QTest::newRow("library questions") << "admin/library_questions.html";
    QTest::newRow("question categories") << "admin/content_categories.html";
    QTest::newRow("library question picker") << "admin/question_select.html";
    QTest::newRow("drill without a topic") << "topics/generic_d.html";
    const char *topics[] = {
        "V_INTCOM", "V_INTREC", "V_INTSIN", "V_SCA", "V_SCASIN", "V_JAZSCA", "V_JAZSCASIN",
        "V_INTIMI", "V_CHOREC", "V_CHOSIN", "V_CHOPRO", "V_CLUCHO", "V_JAZCHO", "V_JAZCHOSIN",
        "V_JAZCHOPRO", "V_CAD", "V_ADVCHOPRO", "V_CHOIMI", "V_RHYDIC", "V_RHYIMI", "V_METREC",
        "V_RHYSTY", "V_RHYELE", "V_RHYELEDIC", "V_COUSIN", "V_TUN", "V_NOTREC", "V_MELDIC",
        "V_PITIMI", "V_PITCOM", "V_MOD", "V_JAZFOR", "V_FOR", "V_JAZCHOIMI", "V_CHOCOM",
        "V_ABSPIT", "V_PULTAP", "V_PITDIC", "V_SIGSIN", "V_RHYCOM", "V_MELCOM", "V_ADVPARDIC",
        "V_PARDIC"};
    for (const char *topic : topics) {
        const QString code = QString::fromLatin1(topic).toLower();
        QTest::newRow(topic) << QStringLiteral("topics/%1.html").arg(code);
        QTest::newRow(qPrintable(code + "_d")) << QStringLiteral("topics/%1_d.html").arg(code);
    }
}

void TestHelpCollection::pages()
{
    QFETCH(QString, page);

    const QUrl url(QStringLiteral("qthelp://%1/doc/%2").arg(m_namespace, page));
    const QByteArray html = m_engine->fileData(url);
    QVERIFY2(html.contains("<h1>"), qPrintable(url.toString()));

    // Every link and style sheet inside the collection leads to a file of it.
    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\":#]+)\""));
    int count = 0;
    for (auto it = reference.globalMatch(QString::fromUtf8(html)); it.hasNext(); ++count) {
        const QUrl target = url.resolved(QUrl(it.next().captured(1)));
        QVERIFY2(!m_engine->fileData(target).isEmpty(),
                 qPrintable(url.toString() + QStringLiteral(" -> ") + target.toString()));
    }
    QVERIFY(count > 0);
}

void TestHelpCollection::registeredTopicsHaveDrillPagesOfTheirOwn_data()
{
    QTest::addColumn<QString>("table");

    QVERIFY(!TRegisteredTopic::registry().isEmpty());
    for (const QSharedPointer<TTopic> &topic : TRegisteredTopic::registry())
        QTest::newRow(qPrintable(topic->registeredTable)) << topic->registeredTable;
}

// The page the drill form's Help asks for by the topic's level table.
void TestHelpCollection::registeredTopicsHaveDrillPagesOfTheirOwn()
{
    QFETCH(QString, table);

    const QString doc = QStringLiteral("qthelp://%1/doc/topics/").arg(m_namespace);
    const QByteArray html = m_engine->fileData(QUrl(doc + table.toLower() + "_d.html"));
    QVERIFY2(html.contains("<h1>"), qPrintable(table));
    // The pages of a family of topics, and of a drill without a topic.
    const char *families[] = {"intervals", "chords",  "rhythm",   "pitch",
                              "melody",    "harmony", "generic_d"};
    for (const char *family : families) {
        const QUrl shared(doc + QLatin1String(family) + QStringLiteral(".html"));
        QVERIFY(!m_engine->fileData(shared).isEmpty());
        QVERIFY2(html != m_engine->fileData(shared),
                 qPrintable(table + QStringLiteral(" shows the page of ") + family));
    }
    QVERIFY2(html.contains("Level options"), qPrintable(table));
}

KORVEL_TEST_MAIN(TestHelpCollection)
#include "tst_helpcollection.moc"
