// Notation items of the Library page in the notation editor's own window,
// over the small library of a fresh seed copy: a new notation is stored as
// a notation file, its properties open and it is selected; a built-in file
// and an extract open read-only and closing stores nothing; an edited file
// is stored back under new bytes; a refused upload leaves every row as it
// was; a file that loads with an error asks before editing and storing.

#include "admin/adminformgeneric.h"
#include "admin/library/admincontentfilepage.h"
#include "admin/notation/notationeditoruser.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfilelist.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "notation/view/notation.h"
#include "support/dialogcloser.h"
#include "support/librarymedia.h"
#include "support/librarypage.h"
#include "support/libraryseed.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/refusingcontentstore.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Page = TAdminContentFilePage;
using Key = TTreeWidget::Key;

// Both questions are compared whole with the recorded box texts, so they must match the program's
// wording letter for letter.
const QString editQuestion = QStringLiteral(
    "An error occured while loading the file, do you still want to edit the file?");
const QString saveQuestion = QStringLiteral(
    "An error occured while loading the file, do you still want to save the file back to the "
    "library?");

TTreeWidget *tree(const QWidget &page)
{
    return page.findChild<TTreeWidget *>(QStringLiteral("fileTree"));
}

QAction *action(const QWidget &page, const char *name)
{
    return page.findChild<QAction *>(QLatin1String(name));
}

} // namespace

// Each test gets its own seed database and memory store, so file numbers, counts and rows start
// out the same. Most tests put bytes into the store, open the page, trigger an action and close
// the editor's window, since closing is what stores. They then compare three places: the rows, the
// list in memory and the store's items.
class TestLibraryNotation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so a second row
    // never sees the first one's changes.
    void init();
    void cleanup();

    void newNotationIsStoredAndSelected();
    void readOnlyItemsStoreNothing_data();
    void readOnlyItemsStoreNothing();
    void editedFileIsStoredUnderNewBytes();
    void refusedUploadChangesNoRow_data();
    void refusedUploadChangesNoRow();
    void loadErrorAsksBeforeEditingAndStoring();
    void notationEditorOnScreen();

private:
    std::unique_ptr<TAdminPage> showPage();
    // Gives the file the bytes in the store.
    void storeBytes(int fileNum, const QByteArray &bytes);
    // The editor's window, shown as the administration shell shows it.
    TAdminFormGeneric *editorForm(const QWidget &page) const;
    // An empty or null result becomes 0, so an absent row shows up as a wrong number.
    int value(const QString &sql) const { return m_seed->value(sql).toInt(); }

    std::unique_ptr<LibrarySeed> m_seed;
    std::unique_ptr<MemoryContentStore> m_store;
    // Not owned here. An entry is null if the page handed over a form of another class, and the
    // tests check for that.
    QList<TAdminFormGeneric *> m_shownForms;
};

void TestLibraryNotation::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // These helpers return an error text, and an empty one means success. Comparing it with an
    // empty string prints the error if there is one.
    QCOMPARE(m_seed->dropOrphanFile(), QString());
    QCOMPARE(m_seed->loadMusicCatalogues(), QString());
    m_store = std::make_unique<MemoryContentStore>();
    // The pointers belong to the previous test's forms and must not be used again.
    m_shownForms.clear();
    // The settings outlive a test, so the switch is put back here; tests that edit the minuet turn
    // it on themselves, before they open the page.
    TProgramSettings::instance()->media_allow_editing_with_questions = false;
}

void TestLibraryNotation::cleanup()
{
    m_store.reset();
    m_seed.reset();
    // The list of files is shared by the whole process. Left filled, it could answer the next test
    // with files of a database that is gone.
    contentFiles().clearAll();
}

// Uses the session of m_seed, so init() must have run. The connection has this object as its
// context and also ends with the page.
std::unique_ptr<TAdminPage> TestLibraryNotation::showPage()
{
    auto page = showLibraryPage(&m_seed->session());
    // The administration shell shows the forms a page hands it.
    if (page)
        connect(page.get(), &TAdminPage::showAdminForm, this, [this](TAdminForm *form, bool) {
            m_shownForms << qobject_cast<TAdminFormGeneric *>(form);
            form->show();
            form->raise();
        });
    return page;
}

// Adds the bytes under a new UUID and points the file's row to it; SIZE_KB keeps its old value.
// The tests call this before they open the page. A failed comparison returns only from this
// helper: the test is marked as failed but runs on.
void TestLibraryNotation::storeBytes(int fileNum, const QByteArray &bytes)
{
    const QUuid uuid = m_store->add(bytes);
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CONTENT_FILE SET UUID = '%1' WHERE FILE_NUM "
                                         "= %2")
                              .arg(uuid.toString())
                              .arg(fileNum)),
             QString());
}

// The page is not consulted: the window shown last is taken as the editor, or null if none was
// shown.
TAdminFormGeneric *TestLibraryNotation::editorForm(const QWidget &) const
{
    return m_shownForms.isEmpty() ? nullptr : m_shownForms.last();
}

void TestLibraryNotation::newNotationIsStoredAndSelected()
{
    QWidget pageArea;
    // The session tells the editor's window which parent to take, so this is set before the action
    // runs. pageArea is declared before the page and therefore outlives it.
    m_seed->session().dialogParent = &pageArea;
    const auto page = showPage();
    QVERIFY(page);
    const int filesBefore = value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE"));
    // The settings dialog opens inside trigger(), so its closer has to be in place first.
    const DialogCloser settings("TNotationEditorSettings");
    action(*page, "actionNewNotation")->trigger();
    QCOMPARE(settings.shown(), 1);
    TAdminFormGeneric *form = editorForm(*page);
    QVERIFY(form);
    QCOMPARE(form->parentWidget(), &pageArea);
    QVERIFY(form->isVisible());

    const DialogCloser properties("TContentFileEditor");
    TMessageBoxRecorder boxes;
    // The one step that stores: it writes the bytes and the row and opens the properties. The
    // closer and the recorder above must be ready for it.
    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(properties.shown(), 1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE")), filesBefore + 1);
    // The count rose by exactly one, and the new row is taken to be the one with the highest
    // number.
    const int fileNum = value(QStringLiteral("SELECT MAX(FILE_NUM) FROM C_CONTENT_FILE"));
    QCOMPARE(m_seed->value(QStringLiteral("SELECT FILE_NAME FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                               .arg(fileNum))
                 .toString(),
             QStringLiteral("notation editor.korml"));
    QCOMPARE(value(QStringLiteral("SELECT CONTENT_TYPE FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                       .arg(fileNum)),
             int(TContentFile::KindNotation));
    QCOMPARE(tree(*page)->currentKey(), Key(Page::FileRow, fileNum));
    // The list in memory is checked besides the database, because the page works from it.
    const TContentFile *file = contentFiles().findFile(fileNum);
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("notation editor.korml"));
    // value() returns empty bytes for an unknown UUID, so this also proves that the row's UUID
    // leads to an item in the store.
    QVERIFY(m_store->items.value(file->UUID).startsWith("KSML"));
    // Rounded up to whole KB: 1500 bytes give (1500 + 1023) / 1024 = 2.
    QCOMPARE(file->SIZE_KB, int((m_store->items.value(file->UUID).size() + 1023) / 1024));

    // A second close of the same window stores nothing again.
    form->show();
    QVERIFY(form->close());
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE")), filesBefore + 1);
    // The session lives until cleanup(), but pageArea ends with this function.
    m_seed->session().dialogParent = nullptr;
}

void TestLibraryNotation::readOnlyItemsStoreNothing_data()
{
    QTest::addColumn<Key>("row");
    QTest::addColumn<QString>("actionText");
    QTest::newRow("built-in file") << Key(Page::FileRow, LibrarySeed::sonataFile)
                                   << "View notation";
    // This file is read-only only because init() leaves media_allow_editing_with_questions off;
    // with the switch on, the same file offers "Edit notation".
    QTest::newRow("file used by questions")
        << Key(Page::FileRow, LibrarySeed::minuetFile) << "View notation";
    QTest::newRow("extract") << Key(Page::ExtractRow, LibrarySeed::openingExtract)
                             << "View notation";
}

void TestLibraryNotation::readOnlyItemsStoreNothing()
{
    QFETCH(Key, row);
    QFETCH(QString, actionText);
    // Both files get music whichever row is tested, so the editor has bars to load.
    storeBytes(LibrarySeed::sonataFile, librarymedia::waltzMusicXml());
    storeBytes(LibrarySeed::minuetFile, librarymedia::choraleMusicXml());
    const auto page = showPage();
    QVERIFY(page);
    clickTreeItem(tree(*page), tree(*page)->findItemByKey(row));
    QAction *edit = action(*page, "actionEditNotation");
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), actionText);
    // LIST joins all rows into one string, so a change to a single UUID or size makes the later
    // comparison fail.
    const QString before = m_seed->value(QStringLiteral(
        "SELECT LIST(UUID || ':' || SIZE_KB) FROM C_CONTENT_FILE")).toString();
    const int itemsBefore = m_store->items.size();
    TMessageBoxRecorder boxes;
    edit->trigger();
    TAdminFormGeneric *form = editorForm(*page);
    QVERIFY(form);
    QVERIFY(form->isVisible());
    auto *editor = form->findChild<TNotationEditorUser *>();
    QVERIFY(editor);
    QVERIFY(editor->isReadOnly());
    // A clean load and at least one bar show that nothing is stored because the item is read-only,
    // not because it failed to open.
    QCOMPARE(editor->loadError(), QString());
    QVERIFY(editor->notation()->barCount() > 0);

    // No dialog is expected, but the closer counts one if it opens, and the count is then compared
    // with 0.
    const DialogCloser properties("TContentFileEditor");
    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(properties.shown(), 0);
    QCOMPARE(m_store->items.size(), itemsBefore);
    QCOMPARE(m_seed->value(QStringLiteral("SELECT LIST(UUID || ':' || SIZE_KB) FROM "
                                          "C_CONTENT_FILE")).toString(),
             before);
}

void TestLibraryNotation::editedFileIsStoredUnderNewBytes()
{
    TProgramSettings::instance()->media_allow_editing_with_questions = true;
    storeBytes(LibrarySeed::minuetFile, librarymedia::choraleMusicXml());
    const auto page = showPage();
    QVERIFY(page);
    clickTreeItem(tree(*page), tree(*page)->findItemByKey({Page::FileRow, LibrarySeed::minuetFile}));
    QCOMPARE(action(*page, "actionEditNotation")->text(), QStringLiteral("Edit notation"));
    // Copied by value, since storing gives the file's entry another UUID.
    const QUuid old = contentFiles().findFile(LibrarySeed::minuetFile)->UUID;
    action(*page, "actionEditNotation")->trigger();
    TAdminFormGeneric *form = editorForm(*page);
    QVERIFY(form);
    auto *editor = form->findChild<TNotationEditorUser *>();
    QVERIFY(!editor->isReadOnly());

    const DialogCloser properties("TContentFileEditor");
    TMessageBoxRecorder boxes;
    // No note is changed here. Closing an editor that isn't read-only is enough to store the
    // score, which went in as MusicXML and is kept as KSML.
    QVERIFY(form->close());
    QCOMPARE(boxes.count(), 0);
    // Unlike a new notation, a file stored back doesn't open its properties.
    QCOMPARE(properties.shown(), 0);
    // The entry is looked up again by its number, which stays the same while the UUID changes.
    const TContentFile *file = contentFiles().findFile(LibrarySeed::minuetFile);
    QVERIFY(file);
    QVERIFY(file->UUID != old);
    const QByteArray stored = m_store->items.value(file->UUID);
    QVERIFY(stored.startsWith("KSML"));
    // The row and the list in memory must name the same UUID, or the next reading of the database
    // would lead to the old bytes.
    QCOMPARE(m_seed->value(QStringLiteral("SELECT UUID FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                               .arg(LibrarySeed::minuetFile))
                 .toString(),
             file->UUID.toString());
    QCOMPARE(value(QStringLiteral("SELECT SIZE_KB FROM C_CONTENT_FILE WHERE FILE_NUM = %1")
                       .arg(LibrarySeed::minuetFile)),
             int((stored.size() + 1023) / 1024));
    // The default extract must still span the whole piece, so its end equals the chorale's number
    // of bars.
    QCOMPARE(file->defaultExtract()->END_POS, int(librarymedia::choraleBars));
    QCOMPARE(tree(*page)->currentKey(), Key(Page::FileRow, LibrarySeed::minuetFile));
}

void TestLibraryNotation::refusedUploadChangesNoRow_data()
{
    QTest::addColumn<bool>("newNotation");
    QTest::newRow("a new notation") << true;
    QTest::newRow("an edited file") << false;
}

// The bytes go to the store before any row is written: a refused upload
// writes no new row and changes no old one, also at the next save of the
// page.
void TestLibraryNotation::refusedUploadChangesNoRow()
{
    QFETCH(bool, newNotation);
    TProgramSettings::instance()->media_allow_editing_with_questions = true;
    const QUuid old = m_store->add(librarymedia::choraleMusicXml());
    // The size is set by hand along with the UUID, so the strings compared later contain a known
    // value for this file.
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CONTENT_FILE SET UUID = '%1', SIZE_KB = 7 "
                                         "WHERE FILE_NUM = %2")
                              .arg(old.toString())
                              .arg(LibrarySeed::minuetFile)),
             QString());
    RefusingContentStore refusing;
    // The refusing store gets the existing items, so the edited file can still be loaded; only
    // storing fails.
    refusing.items = m_store->items;
    const auto page = showPage();
    QVERIFY(page);
    const QString before = m_seed->value(QStringLiteral(
        "SELECT LIST(FILE_NUM || ':' || UUID || ':' || SIZE_KB) FROM C_CONTENT_FILE")).toString();
    // Storing an edited score can also set the end of its extract, so the extracts are recorded as
    // well as the files.
    const QString extractsBefore = m_seed->value(QStringLiteral(
        "SELECT LIST(EXTRACT_NUM || ':' || END_POS) FROM C_CONTENT_EXTRACT")).toString();
    const int filesBefore = contentFiles().count();
    if (newNotation) {
        const DialogCloser settings("TNotationEditorSettings");
        action(*page, "actionNewNotation")->trigger();
    } else {
        clickTreeItem(tree(*page),
                      tree(*page)->findItemByKey({Page::FileRow, LibrarySeed::minuetFile}));
        action(*page, "actionEditNotation")->trigger();
    }
    TAdminFormGeneric *form = editorForm(*page);
    QVERIFY(form);
    TMessageBoxRecorder boxes;
    const DialogCloser properties("TContentFileEditor");
    QVERIFY(form->close());
    // Exactly one attempt: the editor did try to store, and it did not try again.
    QCOMPARE(refusing.refused, 1);
    // Without a stored item there are no properties to edit, also for the new notation.
    QCOMPARE(properties.shown(), 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Unable to save notation."));
    // The first line is the program's, the second the store's own reason, so the cause of the
    // refusal reaches the user. Only the start is compared, as more text may follow.
    QVERIFY2(boxes.last().detail.startsWith(
                 QStringLiteral("Unable to upload file to cloud or database.\nNo room for media.")),
             qPrintable(boxes.last().detail));
    QCOMPARE(contentFiles().count(), filesBefore);
    // Runs the page's own save before the rows are read again. An entry in memory that the refused
    // upload had left changed would be written now and show up in the comparisons below.
    QVERIFY(static_cast<Page *>(page.get())->checkFileSave());
    QCOMPARE(m_seed->value(QStringLiteral("SELECT LIST(FILE_NUM || ':' || UUID || ':' || SIZE_KB) "
                                          "FROM C_CONTENT_FILE")).toString(),
             before);
    QCOMPARE(m_seed->value(QStringLiteral("SELECT LIST(EXTRACT_NUM || ':' || END_POS) FROM "
                                          "C_CONTENT_EXTRACT")).toString(),
             extractsBefore);
}

void TestLibraryNotation::loadErrorAsksBeforeEditingAndStoring()
{
    TProgramSettings::instance()->media_allow_editing_with_questions = true;
    // The bytes begin with the notation's marker, but what follows isn't a valid score, so loading
    // ends in an error.
    storeBytes(LibrarySeed::minuetFile, QByteArray("KSML damaged"));
    const auto page = showPage();
    QVERIFY(page);
    clickTreeItem(tree(*page), tree(*page)->findItemByKey({Page::FileRow, LibrarySeed::minuetFile}));
    const int itemsBefore = m_store->items.size();
    TMessageBoxRecorder boxes;
    // The answers are used in order: Yes opens the editor in spite of the error, No refuses to
    // store on closing.
    boxes.setAnswers({QMessageBox::Yes, QMessageBox::No});
    action(*page, "actionEditNotation")->trigger();
    // At this point only the first question has been asked; the second belongs to closing.
    QCOMPARE(boxes.texts(), QStringList{editQuestion});
    TAdminFormGeneric *form = editorForm(*page);
    QVERIFY(form && form->isVisible());
    // No at the save question still lets the window close; it only keeps the damaged file from
    // being overwritten.
    QVERIFY(form->close());
    QCOMPARE(boxes.texts(), (QStringList{editQuestion, saveQuestion}));
    QCOMPARE(m_store->items.size(), itemsBefore);

    // No at the first question closes the editor without a second.
    boxes.setAnswers({QMessageBox::No});
    action(*page, "actionEditNotation")->trigger();
    // The recorder goes on counting: two boxes from the first round and one now. A second question
    // would make it four.
    QCOMPARE(boxes.count(), 3);
    QVERIFY(!form->isVisible());
    QCOMPARE(m_store->items.size(), itemsBefore);
}

// The notation editor opened from the page on the chorale, pictured on a
// real screen.
void TestLibraryNotation::notationEditorOnScreen()
{
    // Other platforms, such as offscreen, don't give the text sizes this test measures, so it is
    // skipped there.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Held in a local so that the style sheet applies until the test ends, and created before the
    // page so that its widgets are styled from the start.
    const StyleSheetInForce style;
    TProgramSettings::instance()->media_allow_editing_with_questions = true;
    storeBytes(LibrarySeed::minuetFile, librarymedia::choraleMusicXml());
    const auto page = showPage();
    QVERIFY(page);
    clickTreeItem(tree(*page), tree(*page)->findItemByKey({Page::FileRow, LibrarySeed::minuetFile}));
    action(*page, "actionEditNotation")->trigger();
    TAdminFormGeneric *form = editorForm(*page);
    QVERIFY(form);
    // A fixed size makes the result independent of the window's default size.
    form->resize(1260, 960);
    // Before the window is exposed it may not be laid out or painted, and neither picture nor
    // measurements would count.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(saveScreenshot(form, QStringLiteral("librarynotationeditor")));
    // The window's own texts; the note palette's glyph buttons are the
    // palette's to size.
    QList<const QWidget *> texts = shownTextWidgets(form);
    // remove_if moves the kept widgets to the front and erase cuts off the rest. The inner loop
    // starts at the widget itself and climbs through its parents until there is none, so a button
    // at any depth in the palette is left out.
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const QWidget *widget) {
                                   for (const QObject *up = widget; up; up = up->parent()) {
                                       // Matching by class name needs no header of the palette and
                                       // also covers classes derived from it.
                                       if (up->inherits("TfrmNotePalette"))
                                           return true;
                                   }
                                   return false;
                               }),
                texts.end());
    // The helper returns a description of what is cut off, so an empty string means that all the
    // texts fit.
    QCOMPARE(widgetNotShownWhole(texts), QString());
    // The file is open for editing, so closing stores it; a dialog or message box raised then is
    // handled by these two instead of waiting for a user.
    const DialogCloser properties("TContentFileEditor");
    TMessageBoxRecorder boxes;
    form->close();
}

KORVEL_TEST_MAIN(TestLibraryNotation)
#include "tst_librarynotation.moc"
