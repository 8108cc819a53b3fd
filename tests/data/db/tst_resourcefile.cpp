/*
 * Checks that a bundle's content can be opened under ":/" until its holder is destroyed or told to
 * unregister, and that the resource prefixes lead to the expected folders. The cases write small
 * bundles into one temporary folder through bundle(), give them to a holder as a file, a memory
 * image or a mapped file, and look the content up with QFile. Registered resources and QDir's
 * search paths belong to the whole process, so the bundles use distinct inner paths and the order
 * of the cases matters.
 */
#include "data/db/mappedresourcefile.h"
#include "data/db/resourcedata.h"
#include "data/db/resourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "support/resourcebundle.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Resource bundles registered for as long as their holder lives, and the
// search-path prefixes of the resources folder.
class TestResourceFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test runs the private slots in the order they are declared, so this one has to stay above
    // the cases that call initResourceSearchPaths().
    void holderSetsTheSearchPaths();
    void searchPaths_data();
    void searchPaths();
    void folderOfAProgram_data();
    void folderOfAProgram();
    void fileIsVisibleWhileTheHolderLives();
    void prefixedNameResolves();
    void missingFile();
    void dataImage();
    void brokenDataImage();
    void mappedFileRegistersOnce();
    void mappedFileThatCannotBeOpened();
    void mappedFileUnregistersAndRegistersAgain();

private:
    // Returns the path of the new bundle, or an empty string after logging the error; callers test
    // for the empty string before they register anything.
    QString bundle(const QString &name, const QString &path, const QByteArray &content);

    QTemporaryDir m_folder;
};

void TestResourceFile::initTestCase()
{
    // A failure here makes Qt Test skip the remaining cases, which write into this folder or name
    // files in it.
    QVERIFY(m_folder.isValid());
}

QString TestResourceFile::bundle(const QString &name, const QString &path,
                                 const QByteArray &content)
{
    QString error;
    const QString file = buildResourceBundle(m_folder.path(), name, {{path, content}}, &error);
    if (file.isEmpty())
        qWarning("%s", qPrintable(error));
    return file;
}

// Must run first: nothing in this process has set the paths before.
void TestResourceFile::holderSetsTheSearchPaths()
{
    QVERIFY(QDir::searchPaths(QStringLiteral("database")).isEmpty());
    // Constructing the holder has to set the paths as a side effect, since a name with a prefix
    // cannot be resolved before that. Whether the bundle itself exists is not checked here.
    TResourceFile holder(QStringLiteral("database:database.rcc"));
    QCOMPARE(QDir::searchPaths(QStringLiteral("database")), QStringList{resourcesFolder()});
}

void TestResourceFile::searchPaths_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("subfolder");
    // Folders searched after the resources folder.
    QTest::addColumn<QStringList>("systemFolders");

    QTest::newRow("i18n") << "i18n" << "/i18n" << QStringList();
    QTest::newRow("database") << "database" << "" << QStringList();
    QTest::newRow("instruments") << "instruments" << "" << QStringList();
    QTest::newRow("lessons") << "lessons" << "/lessons" << QStringList();
    QTest::newRow("help") << "help" << "" << QStringList();
    QTest::newRow("soundfonts") << "soundfonts" << "" << QStringList{"/usr/share/sounds/sf3"};
    QTest::newRow("images") << "images" << "" << QStringList();
    QTest::newRow("fonts") << "fonts" << "/fonts"
                           << QStringList{"/usr/share/fonts/truetype/open-sans"};
}

void TestResourceFile::searchPaths()
{
    QFETCH(QString, prefix);
    QFETCH(QString, subfolder);
    QFETCH(QStringList, systemFolders);

    // Called again for each of the eight rows. The exact comparison below would fail if a repeated
    // call appended a folder a second time.
    initResourceSearchPaths();
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                           + QStringLiteral("/../Resources"));
    QCOMPARE(resourcesFolder(), folder);
    // The order counts as well as the content: QDir tries the folders in turn, so a file in the
    // resources folder hides one of the same name in a system folder.
    QCOMPARE(QDir::searchPaths(prefix), QStringList{folder + subfolder} + systemFolders);
}

void TestResourceFile::folderOfAProgram_data()
{
    // Folders made under a temporary root, the program's folder and the
    // resources folder expected, all relative to the root.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");

    // The macro is joined to the text before it as an adjacent literal, so it must expand to a
    // string literal.
    const QString installedProgram = QStringLiteral("usr/" KORVEL_INSTALL_PROGRAM_DIR);
    const QString installedData = QStringLiteral("usr/" KORVEL_INSTALL_DATA_DIR);
    QTest::newRow("build tree") << QStringList{"build/app", "build/Resources"} << "build/app"
                                << "build/Resources";
    QTest::newRow("installed tree") << QStringList{installedProgram, installedData}
                                    << installedProgram << installedData;
    QTest::newRow("installed tree through a dot folder")
        << QStringList{installedProgram, installedData} << installedProgram + "/." << installedData;
    // Without a build tree beside it, a program names the installed data
    // folder, there or not.
    QTest::newRow("nothing beside") << QStringList{installedProgram} << installedProgram
                                    << installedData;
}

void TestResourceFile::folderOfAProgram()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, program);
    QFETCH(QString, expected);

    // A new root for each row keeps the build tree of one row from being found beside the program
    // of another.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &folder : qAsConst(folders))
        QVERIFY(QDir(root.path()).mkpath(folder));
    // filePath() joins names without looking at the disk, so the expected folder need not exist,
    // as in the "nothing beside" row.
    QCOMPARE(resourcesFolderOf(root.filePath(program)), root.filePath(expected));
}

void TestResourceFile::fileIsVisibleWhileTheHolderLives()
{
    const QString file = bundle(QStringLiteral("plain.rcc"), QStringLiteral("plain/a.txt"), "A");
    QVERIFY(!file.isEmpty());
    {
        // The file object is declared after the holder and so is destroyed first: the resource is
        // closed before it is unregistered at the end of the block.
        TResourceFile holder(file);
        QVERIFY(holder.isRegistered());
        QCOMPARE(holder.fileName(), file);
        QFile resource(QStringLiteral(":/plain/a.txt"));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(resource.readAll(), QByteArray("A"));
    }
    QVERIFY(!QFile::exists(QStringLiteral(":/plain/a.txt")));
}

void TestResourceFile::prefixedNameResolves()
{
    const QString file = bundle(QStringLiteral("prefixed.rcc"), QStringLiteral("prefixed/b.txt"), "B");
    QVERIFY(!file.isEmpty());
    initResourceSearchPaths();
    // The list is shared by the whole process, so it is kept here and put back at the end.
    const QStringList saved = QDir::searchPaths(QStringLiteral("database"));
    QDir::addSearchPath(QStringLiteral("database"), m_folder.path());

    TResourceFile holder(QStringLiteral("database:prefixed.rcc"));
    QVERIFY(holder.isRegistered());
    // The name is reported as it was given, prefix included, and not as the path it resolved to.
    QCOMPARE(holder.fileName(), QStringLiteral("database:prefixed.rcc"));
    QVERIFY(QFile::exists(QStringLiteral(":/prefixed/b.txt")));
    QVERIFY(holder.unregister());
    QVERIFY(!QFile::exists(QStringLiteral(":/prefixed/b.txt")));
    QVERIFY(holder.fileName().isEmpty());

    QDir::setSearchPaths(QStringLiteral("database"), saved);
}

void TestResourceFile::missingFile()
{
    TResourceFile holder(m_folder.filePath(QStringLiteral("missing.rcc")));
    QVERIFY(!holder.isRegistered());
    QVERIFY(holder.fileName().isEmpty());
    // With nothing registered there is nothing to release, and that counts as success.
    QVERIFY(holder.unregister());
}

void TestResourceFile::dataImage()
{
    const QString file = bundle(QStringLiteral("data.rcc"), QStringLiteral("update/c.txt"), "C");
    QVERIFY(!file.isEmpty());
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Declared outside the block so that the bytes outlive the holder, which receives a pointer to
    // them.
    QByteArray image = source.readAll();
    {
        TResourceData holder(&image);
        QVERIFY(holder.registered);
        QVERIFY(QFile::exists(QStringLiteral(":/update/c.txt")));
    }
    QVERIFY(!QFile::exists(QStringLiteral(":/update/c.txt")));
}

void TestResourceFile::brokenDataImage()
{
    QByteArray image("not a resource image");
    TResourceData holder(&image);
    QVERIFY(!holder.registered);
    QVERIFY(holder.unregister());
}

void TestResourceFile::mappedFileRegistersOnce()
{
    const QString first = bundle(QStringLiteral("first.rcc"), QStringLiteral("first/d.txt"), "D");
    const QString second = bundle(QStringLiteral("second.rcc"), QStringLiteral("second/e.txt"), "E");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    {
        TMappedResourceFile pack;
        QVERIFY(!pack.isRegistered());
        QVERIFY(pack.registerFile(first));
        // Registering the same file again succeeds without effect, while a different file is
        // refused as long as the first is registered, and the first stays in place.
        QVERIFY(pack.registerFile(first));
        QVERIFY(!pack.registerFile(second));
        QCOMPARE(pack.fileName(), first);
        QVERIFY(QFile::exists(QStringLiteral(":/first/d.txt")));
        QVERIFY(!QFile::exists(QStringLiteral(":/second/e.txt")));
    }
    QVERIFY(!QFile::exists(QStringLiteral(":/first/d.txt")));
}

void TestResourceFile::mappedFileThatCannotBeOpened()
{
    const QString missing = m_folder.filePath(QStringLiteral("none.rcc"));
    TMappedResourceFile pack(missing);
    QVERIFY(!pack.isRegistered());
    // Unlike TResourceFile in missingFile(), the mapped holder keeps the name of a file it could
    // not open.
    QCOMPARE(pack.fileName(), missing);
    QVERIFY(pack.unregister());

    const QString garbage = m_folder.filePath(QStringLiteral("garbage.rcc"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a bundle");
    // Closing writes out the buffered bytes, so that the holder reads the garbage and not an empty
    // file.
    file.close();
    QVERIFY(!pack.registerFile(garbage));
    QVERIFY(!pack.isRegistered());
}

void TestResourceFile::mappedFileUnregistersAndRegistersAgain()
{
    const QString first = bundle(QStringLiteral("again1.rcc"), QStringLiteral("again1/f.txt"), "F");
    const QString second = bundle(QStringLiteral("again2.rcc"), QStringLiteral("again2/g.txt"), "G");
    TMappedResourceFile pack(first);
    QVERIFY(pack.isRegistered());
    QVERIFY(pack.unregister());
    QVERIFY(pack.unregister());
    QVERIFY(!QFile::exists(QStringLiteral(":/again1/f.txt")));
    // Once released, the same object accepts another file, which mappedFileRegistersOnce() shows
    // it refusing while one is registered.
    QVERIFY(pack.registerFile(second));
    QFile resource(QStringLiteral(":/again2/g.txt"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(resource.readAll(), QByteArray("G"));
}

KORVEL_TEST_GUILESS_MAIN(TestResourceFile)
#include "tst_resourcefile.moc"
