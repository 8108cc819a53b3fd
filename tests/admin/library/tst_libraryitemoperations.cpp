// The Library page's operations on its items over the small library of a
// fresh seed copy, with real clicks: a new extract is named by the file's
// extract count and opens in the extract editor; the copy of a notation
// file keeps its details and one "Copy of"; the delete refusals, and the
// row selected once rows are deleted.

#include "admin/adminpage.h"
#include "admin/library/admincontentfilepage.h"
#include "data/content/contentextract.h"
#include "data/content/contentfilelist.h"
#include "data/content/mediausage.h"
#include "data/settings/programsettings.h"
#include "support/dialogcloser.h"
#include "support/librarymedia.h"
#include "support/librarypage.h"
#include "support/libraryseed.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/testregistry.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The end position given to the minuet's whole extract. It differs from the eight bars of the
// notation, so a copy that ends at 5 must have taken over the file's details and not read them
// from the score again.
constexpr int minuetKeptEnd = 5;
using Page = TAdminContentFilePage;
using Key = TTreeWidget::Key;
using Keys = QList<Key>;

// Looked up by object name at each use, so no pointer is kept. The rows' keys are pairs: the kind
// of row first, then a number, for file and extract rows that of the file or extract.
TTreeWidget *tree(const QWidget &page)
{
    return page.findChild<TTreeWidget *>(QStringLiteral("fileTree"));
}

QToolButton *button(const QWidget &page, const char *name)
{
    return page.findChild<QToolButton *>(QLatin1String(name));
}

// Clicks the rows, the first plainly and the others with Ctrl.
void clickRows(const QWidget &page, const Keys &keys)
{
    // The plain click drops whatever was selected before, and each Ctrl click adds one row. With
    // {minuet, toccata} the minuet is selected alone first and the toccata then joins it.
    for (int i = 0; i < keys.size(); ++i) {
        QTreeWidgetItem *item = tree(page)->findItemByKey(keys.at(i));
        QVERIFY2(item, "no such row");
        clickTreeItem(tree(page), item, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }
}

} // namespace

// Each test works on a library page over its own seed copy: it changes the seed by SQL where
// needed, shows the page, selects rows, sets off an operation and then compares the tree, the
// shared file list and the database. The SQL comes before showLibraryPage(), so that the page
// loads the changed rows. Dialogs and message boxes are caught by a DialogCloser or a
// TMessageBoxRecorder, which has to exist before the click that opens them.
class TestLibraryItemOperations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newExtractIsNamedByTheCountAndOpensInTheEditor_data();
    void newExtractIsNamedByTheCountAndOpensInTheEditor();
    void copyOfANotationFileKeepsOnePrefix_data();
    void copyOfANotationFileKeepsOnePrefix();
    void propertiesOfOtherRowsDoNothing();
    void deleteRefusals_data();
    void deleteRefusals();
    void deleteSelectsTheNeighbour_data();
    void deleteSelectsTheNeighbour();
    void deleteTheDatabaseRefusesKeepsTheRow();

private:
    // One number straight from the seed's database, past the page and its file list, so it shows
    // what was really saved. A NULL reads as 0.
    int value(const QString &sql) const { return m_seed->value(sql).toInt(); }

    // Held by pointer so that init() can give each data row a fresh seed.
    std::unique_ptr<LibrarySeed> m_seed;
    // Content bytes by UUID, in memory. Tests add a score here and read the copy's bytes back from
    // its items.
    std::unique_ptr<MemoryContentStore> m_store;
};

void TestLibraryItemOperations::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The seed's helpers answer with an error text, so an empty string means success.
    QCOMPARE(m_seed->dropOrphanFile(), QString());
    QCOMPARE(m_seed->loadMusicCatalogues(), QString());
    m_store = std::make_unique<MemoryContentStore>();
    // The settings object is shared by all the tests, and deleteRefusals() turns this on for some
    // rows. Setting it here keeps a row from depending on the one that ran before.
    TProgramSettings::instance()->media_allow_editing_with_questions = false;
}

void TestLibraryItemOperations::cleanup()
{
    m_store.reset();
    m_seed.reset();
    // This list is shared and outlives the seed. Left filled, it would carry the files and
    // extracts of this test into the next one.
    contentFiles().clearAll();
}

void TestLibraryItemOperations::newExtractIsNamedByTheCountAndOpensInTheEditor_data()
{
    // The row to select and what is then set off, given as the name of an action or of the copy
    // button. Both data rows expect the same outcome: one more extract in the minuet's file.
    QTest::addColumn<Key>("row");
    QTest::addColumn<QString>("trigger");
    QTest::newRow("New extract on the file")
        << Key(Page::FileRow, LibrarySeed::minuetFile) << "actionNewExtract";
    QTest::newRow("Copy on an extract")
        << Key(Page::ExtractRow, LibrarySeed::openingExtract) << "btnCopy";
}

void TestLibraryItemOperations::newExtractIsNamedByTheCountAndOpensInTheEditor()
{
    QFETCH(Key, row);
    QFETCH(QString, trigger);
    // The extract editor shows the score the file holds.
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CONTENT_FILE SET UUID = '%1' WHERE FILE_NUM "
                                         "= %2")
                              .arg(m_store->add(librarymedia::choraleMusicXml()).toString())
                              .arg(LibrarySeed::minuetFile)),
             QString());
    // Opened only after the UPDATE above, so that the page finds the file already linked to the
    // stored score.
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    clickRows(*page, {row});
    int shownExtract = 0;
    // The callback notes the tree's current number while the editor is up. Comparing it with the
    // new extract's number below shows that the row was selected before the editor opened, not
    // merely after it closed.
    const DialogCloser editor("TContentExtractEditor", [&page, &shownExtract](QWidget *) {
        shownExtract = tree(*page)->currentKey().second;
    });
    TMessageBoxRecorder boxes;
    // The copy button gets a real click; the other trigger is an action, found by its object name
    // and set off directly.
    if (trigger == QLatin1String("btnCopy"))
        QTest::mouseClick(button(*page, "btnCopy"), Qt::LeftButton);
    else
        page->findChild<QAction *>(trigger)->trigger();

    QVERIFY2(boxes.count() == 0, qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QCOMPARE(editor.shown(), 1);
    // The highest number in the file is taken as the new extract. It comes from the database, so
    // the tree is compared with a source of its own.
    const int extractNum = value(QStringLiteral(
        "SELECT MAX(EXTRACT_NUM) FROM C_CONTENT_EXTRACT WHERE FILE_NUM = %1")
                                     .arg(LibrarySeed::minuetFile));
    QCOMPARE(shownExtract, extractNum);
    QCOMPARE(tree(*page)->currentKey(), Key(Page::ExtractRow, extractNum));
    // The file had two extracts before this one was added, and that count makes the name: 2 gives
    // "Extract 2", although the file now holds three.
    QCOMPARE(m_seed->value(QStringLiteral("SELECT EXTRACT_NAME FROM C_CONTENT_EXTRACT WHERE "
                                          "EXTRACT_NUM = %1")
                               .arg(extractNum))
                 .toString(),
             QStringLiteral("Extract 2"));
    // The new extract does not become the file's default, whether it was made new or copied.
    QCOMPARE(value(QStringLiteral("SELECT IS_DEFAULT FROM C_CONTENT_EXTRACT WHERE EXTRACT_NUM = %1")
                       .arg(extractNum)),
             0);
    // The checks above read the database; the object in the shared list has to agree with it, be
    // editable and stand in a file that now counts three extracts.
    const TContentExtract *extract = contentFiles().findExtract(extractNum);
    QVERIFY(extract);
    QVERIFY(extract->EDITABLE);
    QCOMPARE(extract->file->extracts.count(), 3);
}

void TestLibraryItemOperations::copyOfANotationFileKeepsOnePrefix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copyName");
    // The prefix is added only where the name lacks it, and upper and lower case are not told
    // apart: "copy of Minuet" already counts as a copy and keeps its small c.
    QTest::newRow("plain name") << "Minuet" << "Copy of Minuet";
    QTest::newRow("already a copy") << "Copy of Minuet" << "Copy of Minuet";
    QTest::newRow("prefix in other letters") << "copy of Minuet" << "copy of Minuet";
}

// The copy's bytes are the file's under a new UUID; its details are the
// file's (the notation's own would say eight bars); its properties open.
void TestLibraryItemOperations::copyOfANotationFileKeepsOnePrefix()
{
    QFETCH(QString, name);
    QFETCH(QString, copyName);
    const QByteArray score = librarymedia::choraleMusicXml();
    // Kept to show further down that the copy has a UUID of its own while its stored bytes are
    // equal to these.
    const QUuid uuid = m_store->add(score);
    // The file and its whole extract both get the row's name, and the extract the end position 5
    // as well. A statement that fails answers with its error text, which ends the test before the
    // page is opened.
    for (const QString &sql :
         {QStringLiteral("UPDATE C_CONTENT_FILE SET UUID = '%1', FILE_NAME = '%2' WHERE FILE_NUM "
                         "= %3")
              .arg(uuid.toString(), name)
              .arg(LibrarySeed::minuetFile),
          QStringLiteral("UPDATE C_CONTENT_EXTRACT SET EXTRACT_NAME = '%1', END_POS = %2 WHERE "
                         "EXTRACT_NUM = %3")
              .arg(name)
              .arg(minuetKeptEnd)
              .arg(LibrarySeed::minuetWhole)})
        QCOMPARE(m_seed->exec(sql), QString());
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    clickRows(*page, {{Page::FileRow, LibrarySeed::minuetFile}});
    QVERIFY(button(*page, "btnCopy")->isVisible());
    // Counts and closes the properties that open while the click below is being handled, so it
    // must exist by then.
    const DialogCloser properties("TContentFileEditor");
    TMessageBoxRecorder boxes;
    QTest::mouseClick(button(*page, "btnCopy"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(properties.shown(), 1);

    // The current row must be a file row with another number than the original's. That number then
    // leads to the copy in the shared list.
    const Key current = tree(*page)->currentKey();
    QCOMPARE(current.first, int(Page::FileRow));
    QVERIFY(current.second != LibrarySeed::minuetFile);
    const TContentFile *copy = contentFiles().findFile(current.second);
    QVERIFY(copy);
    QCOMPARE(copy->FILE_NAME, copyName);
    QCOMPARE(copy->title(), copyName);
    QCOMPARE(copy->defaultExtract()->END_POS, minuetKeptEnd);
    // Both of the minuet's extracts came along, not the default one alone.
    QCOMPARE(copy->extracts.count(), 2);
    // Another UUID with equal bytes means that the content was stored a second time, so the two
    // files do not share one stored item.
    QVERIFY(copy->UUID != uuid);
    QCOMPARE(m_store->items.value(copy->UUID), score);
    // The name and the extract count are read once more from the database, since the checks before
    // this looked at objects in memory.
    QCOMPARE(m_seed->value(QStringLiteral("SELECT FILE_NAME FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                               .arg(copy->FILE_NUM))
                 .toString(),
             copyName);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_EXTRACT WHERE FILE_NUM = %1")
                       .arg(copy->FILE_NUM)),
             2);
}

void TestLibraryItemOperations::propertiesOfOtherRowsDoNothing()
{
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    const DialogCloser properties("TContentFileEditor");
    const DialogCloser extractEditor("TContentExtractEditor");
    // The first two top-level rows are neither files nor extracts. The action is triggered
    // directly on each, and neither editor may open.
    for (QTreeWidgetItem *item : {tree(*page)->topLevelItem(0), tree(*page)->topLevelItem(1)}) {
        clickTreeItem(tree(*page), item);
        page->findChild<QAction *>(QStringLiteral("actionEditDetails"))->trigger();
    }
    QCOMPARE(properties.shown() + extractEditor.shown(), 0);
    // A file row opens the file's properties, also by a double click.
    QTreeWidgetItem *toccata =
        tree(*page)->findItemByKey({Page::FileRow, LibrarySeed::toccataFile});
    clickTreeItem(tree(*page), toccata);
    // visualItemRect() answers in the viewport's coordinates, so the double click is sent to the
    // viewport and not to the tree itself.
    QTest::mouseDClick(tree(*page)->viewport(), Qt::LeftButton, Qt::NoModifier,
                       tree(*page)->visualItemRect(toccata).center());
    // The closer has been counting since the start of the test, so 1 also says that the single
    // click on the file opened nothing.
    QCOMPARE(properties.shown(), 1);
}

void TestLibraryItemOperations::deleteRefusals_data()
{
    QTest::addColumn<Keys>("rows");
    QTest::addColumn<bool>("allowWithQuestions");
    // A used item selected alone disables the button. Selected with another item of its kind it
    // leaves the button enabled, and the click explains the refusal: {minuet} gives false,
    // {minuet, toccata} gives true with the longer text.
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const Key minuet(Page::FileRow, LibrarySeed::minuetFile);
    const Key toccata(Page::FileRow, LibrarySeed::toccataFile);
    const Key sonata(Page::FileRow, LibrarySeed::sonataFile);
    const Key cover(Page::FileRow, LibrarySeed::coverFile);
    const Key opening(Page::ExtractRow, LibrarySeed::openingExtract);
    const Key coda(Page::ExtractRow, LibrarySeed::codaExtract);
    // Shared by the rows that select several files, whether a question holds one of them back or,
    // as with the sonata, the file is built in.
    const QString severalFiles =
        QStringLiteral("You have selected multiple items to delete, but you may not delete an "
                       "item used by questions.\n\nYou can deselect that item, and try again.");
    QTest::newRow("a file used by questions")
        << Keys{minuet} << false << false << "Delete item"
        << "You may not delete an item used by questions.";
    QTest::newRow("a used file among others") << Keys{minuet, toccata} << false << true
                                              << "Delete multiple items" << severalFiles;
    QTest::newRow("a built-in file among others") << Keys{sonata, cover} << false << true
                                                  << "Delete multiple items" << severalFiles;
    // Each of these two can be deleted alone, as deleteSelectsTheNeighbour() shows; it is the
    // mixture that is refused.
    QTest::newRow("a file and an extract")
        << Keys{toccata, coda} << false << true << "Remove multiple items"
        << "You may only select files OR extracts, but not both at the same time.";
    // The group's row is found by the cover's file number as the second half of its key. Unlike a
    // mixture of files and extracts, a group in the selection disables the button.
    QTest::newRow("a file and a group")
        << Keys{toccata, Key(Page::GroupRow, LibrarySeed::coverFile)} << false << false
        << "Remove multiple items" << "You may only select files OR extracts.";
    QTest::newRow("an extract used by questions")
        << Keys{opening} << false << false << "Delete extract"
        << "You may not delete an extract used by questions.";
    QTest::newRow("a used extract among others")
        << Keys{opening, coda} << false << true << "Delete multiple extracts"
        << "You have selected multiple extracts to delete, but you may not delete an extract "
           "used by questions.\n\nYou can deselect that extract, and try again.";
    // The school's setting lets items in use be edited, not deleted: their
    // questions would have no music.
    QTest::newRow("a used file, editing allowed")
        << Keys{minuet} << true << false << "Delete item"
        << "You may not delete an item used by questions.";
    QTest::newRow("a used file among others, editing allowed")
        << Keys{minuet, toccata} << true << true << "Delete multiple items" << severalFiles;
    QTest::newRow("a used extract, editing allowed")
        << Keys{opening} << true << false << "Delete extract"
        << "You may not delete an extract used by questions.";
}

// Nothing is asked or changed; a disabled button refuses as well when the
// page is asked directly.
void TestLibraryItemOperations::deleteRefusals()
{
    QFETCH(Keys, rows);
    QFETCH(bool, allowWithQuestions);
    QFETCH(bool, buttonEnabled);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    // Set before the page is built, so that the button's state follows this row's setting from the
    // start.
    TProgramSettings::instance()->media_allow_editing_with_questions = allowWithQuestions;
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    // Both tables are counted before the click; the same counts at the end show that no row was
    // deleted, whatever the box said.
    const int files = value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE"));
    const int extracts = value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_EXTRACT"));
    clickRows(*page, rows);
    QToolButton *remove = button(*page, "btnDelete");
    QCOMPARE(remove->isEnabled(), buttonEnabled);
    // One row is enough for the picture. The tag is wrapped in a QByteArray because comparing two
    // char pointers would compare their addresses and not the text.
    if (QByteArray(QTest::currentDataTag()) == "a used file, editing allowed")
        QVERIFY(saveScreenshot(page.get(), QStringLiteral("librarydelete-usedfile")));
    TMessageBoxRecorder boxes;
    // A disabled button ignores a mouse click, so its slot is called by name instead. If the slot
    // were renamed, the call would find nothing and the count of boxes below would fail.
    if (buttonEnabled)
        QTest::mouseClick(remove, Qt::LeftButton);
    else
        QMetaObject::invokeMethod(page.get(), "on_btnDelete_clicked");
    // Exactly one box, and a warning: no question whether to delete came before it.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, caption);
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE")), files);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_EXTRACT")), extracts);
}

void TestLibraryItemOperations::deleteSelectsTheNeighbour_data()
{
    QTest::addColumn<Keys>("rows");
    QTest::addColumn<QString>("question");
    QTest::addColumn<Key>("selected");
    // A count that is run twice: above 0 after the answer No, 0 after Yes. It covers only the
    // items the row deletes.
    QTest::addColumn<QString>("gone");
    // With the toccata gone, the selection moves to the minuet above it.
    QTest::newRow("a file below another")
        << Keys{{Page::FileRow, LibrarySeed::toccataFile}}
        << "Are you sure you wish to delete this item?\n\nToccata"
        << Key(Page::FileRow, LibrarySeed::minuetFile)
        << QString("SELECT COUNT(*) FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
               .arg(LibrarySeed::toccataFile);
    // No other extract is left beside it, so the selection moves up to the file that held it.
    QTest::newRow("the only extract of a file")
        << Keys{{Page::ExtractRow, LibrarySeed::codaExtract}}
        << "Are you sure you wish to delete this extract?"
        << Key(Page::FileRow, LibrarySeed::toccataFile)
        << QString("SELECT COUNT(*) FROM C_CONTENT_EXTRACT WHERE EXTRACT_NUM = %1")
               .arg(LibrarySeed::codaExtract);
    // Both rows go at once, so the selection must land on neither of them but on the minuet. The
    // question gives the number of items in place of a name.
    QTest::newRow("two files")
        << Keys{{Page::FileRow, LibrarySeed::coverFile}, {Page::FileRow, LibrarySeed::toccataFile}}
        << "Are you sure you wish to delete 2 items from the library?"
        << Key(Page::FileRow, LibrarySeed::minuetFile)
        << QString("SELECT COUNT(*) FROM C_CONTENT_FILE WHERE FILE_NUM IN (%1, %2)")
               .arg(LibrarySeed::coverFile)
               .arg(LibrarySeed::toccataFile);
}

void TestLibraryItemOperations::deleteSelectsTheNeighbour()
{
    QFETCH(Keys, rows);
    QFETCH(QString, question);
    QFETCH(Key, selected);
    QFETCH(QString, gone);
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    clickRows(*page, rows);
    QVERIFY(button(*page, "btnDelete")->isEnabled());
    {
        // The block ends this recorder before the next one is made, so the round answered with Yes
        // starts counting at 0.
        TMessageBoxRecorder boxes;
        boxes.setAnswers({QMessageBox::No});
        QTest::mouseClick(button(*page, "btnDelete"), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, question);
        // No is the default button, so pressing Enter without reading deletes nothing.
        QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
        QVERIFY(value(gone) > 0);
    }
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(button(*page, "btnDelete"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(value(gone), 0);
    QCOMPARE(tree(*page)->currentKey(), selected);
    // The rows must have left the tree as well, not just the database.
    for (const Key &row : rows)
        QVERIFY(!tree(*page)->findItemByKey(row));
}

// A question the page does not count as using the item (its link is for
// a media use the question has switched off) still holds it in the
// database: the delete is refused with the reason in the error's details,
// and the row stays, so that the next save goes through.
void TestLibraryItemOperations::deleteTheDatabaseRefusesKeepsTheRow()
{
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, "
                                         "EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM) VALUES "
                                         "(%1, %2, 0, %3)")
                              .arg(LibrarySeed::chordQuestion)
                              .arg(int(TMediaUsage::StartingAudio))
                              .arg(LibrarySeed::toccataWhole)),
             QString());
    const auto page = showLibraryPage(&m_seed->session());
    QVERIFY(page);
    const Key toccata(Page::FileRow, LibrarySeed::toccataFile);
    clickRows(*page, {toccata});
    // Enabled, because the page sees no use of the file; only the database stands in the way of
    // this delete.
    QVERIFY(button(*page, "btnDelete")->isEnabled());
    {
        TMessageBoxRecorder boxes;
        // The one answer is for the confirmation. The second box is the error, and as the latest
        // it is the one last() returns.
        boxes.setAnswers({QMessageBox::Yes});
        QTest::mouseClick(button(*page, "btnDelete"), Qt::LeftButton);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save file/extract details."));
        QVERIFY2(boxes.last().detail.contains(
                     QStringLiteral("This library item is used by 1 question: Spell a chord")),
                 qPrintable(boxes.last().detail));
    }
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                       .arg(LibrarySeed::toccataFile)),
             1);
    // The file has to be back in its unchanged state: if it stayed marked for deletion, the next
    // save would meet the same refusal again.
    const TContentFile *file = contentFiles().findFile(LibrarySeed::toccataFile);
    QVERIFY(file && !file->isDirty());
    QVERIFY(tree(*page)->findItemByKey(toccata));
    // Another item still goes.
    clickRows(*page, {Key(Page::FileRow, LibrarySeed::coverFile)});
    // A new recorder counts from 0. One box, the confirmation, means that the cover's delete was
    // saved without an error about the toccata.
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(button(*page, "btnDelete"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                       .arg(LibrarySeed::coverFile)),
             0);
}

KORVEL_TEST_MAIN(TestLibraryItemOperations)
#include "tst_libraryitemoperations.moc"
