// The Library page over a small library written to a fresh copy of the
// seed: the tree grouped by composer, the kind filters (one refused by a
// failing save stays checked), the search with its kept items, what the
// selection enables, and the question list beside the tree.

#include "admin/adminpagefactory.h"
#include "admin/library/admincontentfilepage.h"
#include "admin/library/admincontentquestionlistpage.h"
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/session/user.h"
#include "student/contentquestionswidget.h"
#include "student/playcontrols.h"
#include "support/librarypage.h"
#include "support/libraryseed.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/solidpng.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Opens the library page on a seeded session, works it with real clicks, typed text and triggered
// actions, and reads the outcome from the tree, the global contentFiles() list and the recorded
// message boxes. Rows are addressed by a Key of row type and number: row() looks one up and
// clickRows() turns a list of them into a selection. Widgets and actions are found by object name,
// so the strings here must match the names in the page. init builds the seed whose session
// showPage hands to the page, and cleanup drops it and empties the global file list.
constexpr int libraryKey = 30;
using Key = TTreeWidget::Key;
using Page = TAdminContentFilePage;

// Searches the whole subtree, not just direct children, and gives null when no object has both the
// name and the type. Callers use the result at once, so a widget renamed in the page has to be
// renamed here as well.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TTreeWidget *tree(const QWidget &page)
{
    return child<TTreeWidget>(&page, "fileTree");
}

// Keeps the display order, so comparing the list checks which groups exist and where they stand.
QStringList topRows(const QWidget &page)
{
    QStringList texts;
    for (int row = 0; row < tree(page)->topLevelItemCount(); ++row)
        texts << tree(page)->topLevelItem(row)->text(Page::MediaColumn);
    return texts;
}

// A null parent gives an empty list. The result of row() can therefore go straight in, and a
// missing row shows up as a failed comparison.
QStringList childRows(const QTreeWidgetItem *parent)
{
    QStringList texts;
    for (int row = 0; parent && row < parent->childCount(); ++row)
        texts << parent->child(row)->text(Page::MediaColumn);
    return texts;
}

// The tests read null as "not in the tree", which is how they prove that a file has been filtered
// out or was left out.
QTreeWidgetItem *row(const QWidget &page, Key key)
{
    return tree(page)->findItemByKey(key);
}

// Clicks the rows, the first plainly and the others with Ctrl, as a
// teacher picks several.
void clickRows(const QWidget &page, const QList<Key> &keys)
{
    TTreeWidget *fileTree = tree(page);
    for (int i = 0; i < keys.size(); ++i) {
        QTreeWidgetItem *item = row(page, keys.at(i));
        // A failed check returns from this helper alone: the test counts as failed, but its caller
        // carries on with the next statement.
        QVERIFY2(item, "no such row");
        // Scrolling also opens closed parents, which an extract row inside a closed file needs.
        // The rectangle is read afterwards, since a row that is not laid out has an empty one.
        fileTree->scrollToItem(item);
        const QRect rect = fileTree->visualItemRect(item);
        // The rectangle is relative to the viewport, so the click goes there and not to the tree
        // itself. The plain first click drops any earlier selection; Ctrl toggles a row, so a key
        // listed twice would be deselected again.
        QTest::mouseClick(fileTree->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::NoModifier : Qt::ControlModifier, rect.center());
    }
}

void searchFor(const QWidget &page, const QString &text)
{
    auto *search = child<TLineEdit>(&page, "search");
    // The search is applied after a delay, so the helper has to wait for the signal. The spy is
    // connected before the first key is sent.
    QSignalSpy applied(search, &TLineEdit::textEditedDelayed);
    search->setFocus();
    // Selecting the old text makes the new text replace it. Typing the same word again is thus
    // still an edit, which searchKeepsItemsUntilTheTextChanges relies on.
    search->selectAll();
    // Typing an empty string would send no key at all and no edit would follow, so an empty search
    // deletes the selected text instead.
    if (text.isEmpty())
        QTest::keyClick(search, Qt::Key_Delete);
    else
        QTest::keyClicks(search, text);
    QVERIFY(applied.wait());
}

QAction *action(const QWidget &page, const char *name)
{
    return page.findChild<QAction *>(QLatin1String(name));
}

} // namespace

class TestAdminContentFilePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void treeGroupsFilesByComposer();
    void rowsShowCountsLocksAndDetails();
    void filtersFollowTheActions();
    void aFilterRefusedBySaveStaysChecked();
    void onlyQuestionEditsCanBeDiscarded();
    void searchKeepsItemsUntilTheTextChanges();
    void selectionSetsTheControls_data();
    void selectionSetsTheControls();
    void questionListFollowsTheRow();
    void changedQuestionSelectsItsItem();
    void composerWithoutANameGoesToNoComposerSet();
    void imagePreviewShowsTheImage();
    void registeredAsTheLibraryPage();
    void pictureOnScreen();
    void previewOnScreen();

private:
    std::unique_ptr<TAdminPage> showPage();
    // Gives the cover image the bytes of a solid picture of that size.
    void storeCover(MemoryContentStore &store, const QSize &size);
    // Previews the chosen image; runs act on the viewer while it shows.
    static void preview(const QWidget &page, const std::function<void(QWidget *)> &act);

    // Owns the session that the pages are given, so it must outlive them. The pages are locals of
    // the test functions and are gone before cleanup resets it.
    std::unique_ptr<LibrarySeed> m_seed;
};

// QTest runs this before each test function and again for each data row, so edits made by one row
// do not reach the next. If the check fails, the test function itself is not run.
void TestAdminContentFilePage::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

// contentFiles() is reached without going through the seed, so it is emptied by hand here for the
// next test to start with an empty list.
void TestAdminContentFilePage::cleanup()
{
    m_seed.reset();
    contentFiles().clearAll();
}

// Data or access rights that the page should open with have to be set before this call, as
// storeCover and setSessionAccess are in the tests below.
std::unique_ptr<TAdminPage> TestAdminContentFilePage::showPage()
{
    return showLibraryPage(&m_seed->session());
}

void TestAdminContentFilePage::treeGroupsFilesByComposer()
{
    const auto page = showPage();
    QVERIFY(page);
    // The indexes used below rest on this order: Images is 1, No composer set is 2, Bach is 3 and
    // Handel is 4.
    QCOMPARE(topRows(*page),
             (QStringList{"Text based questions", "Images", "No composer set",
                          "Bach, Johann Sebastian", "Handel, George Frideric"}));
    QCOMPARE(childRows(tree(*page)->topLevelItem(1)), QStringList{"Cover"});
    QCOMPARE(childRows(tree(*page)->topLevelItem(2)), QStringList{"Folk tune"});
    QCOMPARE(childRows(tree(*page)->topLevelItem(3)), (QStringList{"Minuet", "Toccata"}));
    QCOMPARE(childRows(tree(*page)->topLevelItem(4)), QStringList{"Sonata"});
    // The file without a default extract is never shown.
    QVERIFY(!row(*page, {Page::FileRow, LibrarySeed::orphanFile}));
    // Composer groups are open, the others closed; without a remembered
    // row the first composer group is current.
    QVERIFY(tree(*page)->topLevelItem(3)->isExpanded());
    QVERIFY(!tree(*page)->topLevelItem(1)->isExpanded());
    // A group is keyed by the number of a file inside it. Bach holds Minuet and Toccata and
    // answers to Minuet's number; the row type keeps that key apart from the one of Minuet's own
    // row.
    QCOMPARE(tree(*page)->currentKey(), Key(Page::GroupRow, LibrarySeed::minuetFile));
    QCOMPARE(childRows(row(*page, {Page::FileRow, LibrarySeed::minuetFile})),
             QStringList{"Opening"});
}

void TestAdminContentFilePage::rowsShowCountsLocksAndDetails()
{
    const auto page = showPage();
    QVERIFY(page);
    QTreeWidgetItem *text = tree(*page)->topLevelItem(0);
    QCOMPARE(text->type(), int(Page::TextQuestionsRow));
    // The two are chordQuestion and beatsQuestion, the same ones questionListFollowsTheRow finds
    // under this row.
    QCOMPARE(text->text(Page::CountColumn), QStringLiteral("2"));
    QTreeWidgetItem *minuet = row(*page, {Page::FileRow, LibrarySeed::minuetFile});
    QTreeWidgetItem *opening = row(*page, {Page::ExtractRow, LibrarySeed::openingExtract});
    // One question is counted twice here: it uses the Opening extract, and the file above that
    // extract shows it too.
    QCOMPARE(minuet->text(Page::CountColumn), QStringLiteral("1"));
    QCOMPARE(opening->text(Page::CountColumn), QStringLiteral("1"));
    // Used by a question, or built in: locked.
    const QString locked = QStringLiteral("This item cannot be edited.");
    QCOMPARE(opening->toolTip(Page::LockColumn), locked);
    QCOMPARE(row(*page, {Page::FileRow, LibrarySeed::sonataFile})->toolTip(Page::LockColumn),
             locked);
    // Toccata is the contrast: neither built in nor used, so it has no lock icon, and its count is
    // left blank where a "0" might be expected.
    QTreeWidgetItem *toccata = row(*page, {Page::FileRow, LibrarySeed::toccataFile});
    QVERIFY(toccata->icon(Page::LockColumn).isNull());
    QVERIFY(toccata->text(Page::CountColumn).isEmpty());
    QVERIFY(!toccata->text(Page::DetailsColumn).isEmpty());
}

void TestAdminContentFilePage::filtersFollowTheActions()
{
    const auto page = showPage();
    QVERIFY(page);
    QAction *audio = action(*page, "actionShowAudio");
    QAction *images = action(*page, "actionShowImage");
    QVERIFY(audio->isChecked());
    audio->trigger();
    // trigger() toggles a checkable action, so after these two calls audio and images are both
    // switched off.
    images->trigger();
    QVERIFY(!row(*page, {Page::FileRow, LibrarySeed::toccataFile}));
    QVERIFY(!topRows(*page).contains(QStringLiteral("Images")));
    QVERIFY(row(*page, {Page::FileRow, LibrarySeed::minuetFile}));
    // Four kinds less audio and image leave notation and MIDI. Comparing sets keeps the order of
    // the kinds out of the test.
    QCOMPARE(static_cast<Page *>(page.get())->shownTypes(),
             (QSet<int>{TContentFile::KindNotation, TContentFile::KindMidi}));
    // The second trigger checks audio again and its rows come back, while images stay hidden.
    audio->trigger();
    QVERIFY(row(*page, {Page::FileRow, LibrarySeed::toccataFile}));
}

void TestAdminContentFilePage::aFilterRefusedBySaveStaysChecked()
{
    const auto page = showPage();
    QVERIFY(page);
    // The file without a default extract would stop the save before the
    // database is asked; a name longer than its column makes it fail there.
    delete contentFiles().takeAt(contentFiles().indexOfFile(LibrarySeed::orphanFile));
    TContentFile *toccata = contentFiles().findFile(LibrarySeed::toccataFile);
    // The record is changed directly and not through a dialog, so the modified flag is set by hand
    // to have the save take it up.
    toccata->FILE_NAME = QString(400, QLatin1Char('x'));
    toccata->modified = true;
    TMessageBoxRecorder boxes;
    QAction *midi = action(*page, "actionShowMidi");
    // The trigger by itself unchecks MIDI. The page saves before it applies the filter, so when
    // the save fails it has to check the action again and leave the MIDI rows, here Folk tune, in
    // the tree.
    midi->trigger();
    QCOMPARE(boxes.texts(), QStringList{"We couldn't save file/extract details."});
    QVERIFY(midi->isChecked());
    QVERIFY(row(*page, {Page::FileRow, LibrarySeed::folkFile}));
    // Drops the edit that cannot be written before the page goes out of scope.
    toccata->modified = false;
}

// Leaving the Library page past a question that cannot be written offers
// to discard it; past a file that cannot be written it keeps the teacher.
void TestAdminContentFilePage::onlyQuestionEditsCanBeDiscarded()
{
    const auto page = showPage();
    QVERIFY(page);
    // This is the record in the shared library list, not a copy made for the test, so the page
    // meets the edit when it saves.
    TContentQuestion *question =
        TContentQuestionList::library()->findQuestion(LibrarySeed::composerQuestion);
    const QString name = question->questionName;
    question->questionName = QString(2000, QLatin1Char('x'));
    question->modified = true;
    TMessageBoxRecorder boxes;
    // The answers are used in order: Ok closes the message about the failed save, and Yes accepts
    // the offer to discard the edit.
    boxes.setAnswers({QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().first().text, QStringLiteral("We couldn't save question details."));
    // Discarding brings back the name from before the edit and leaves the record clean, so a later
    // attempt to leave is not stopped by it.
    QCOMPARE(question->questionName, name);
    QVERIFY(!question->isDirty());

    // With the orphan gone the failure comes from the overlong name, as in
    // aFilterRefusedBySaveStaysChecked. takeAt() hands over ownership, hence the delete.
    delete contentFiles().takeAt(contentFiles().indexOfFile(LibrarySeed::orphanFile));
    TContentFile *toccata = contentFiles().findFile(LibrarySeed::toccataFile);
    toccata->FILE_NAME = QString(400, QLatin1Char('x'));
    toccata->modified = true;
    // Here the count rises from 2 to 3 only: the failure message comes alone, with no offer to
    // discard after it.
    QVERIFY(!page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save file/extract details."));
    toccata->modified = false;
}

void TestAdminContentFilePage::searchKeepsItemsUntilTheTextChanges()
{
    const auto page = showPage();
    QVERIFY(page);
    auto *library = static_cast<Page *>(page.get());
    searchFor(*page, QStringLiteral("Toccata"));
    QVERIFY(row(*page, {Page::FileRow, LibrarySeed::toccataFile}));
    QVERIFY(!row(*page, {Page::FileRow, LibrarySeed::coverFile}));
    QVERIFY(!row(*page, {Page::FileRow, LibrarySeed::minuetFile}));
    // No question matches: no text-based row.
    QCOMPARE(tree(*page)->topLevelItem(0)->type(), int(Page::GroupRow));
    // An item the page made stays under the same text; another text drops it.
    library->keptFileNumbers() << LibrarySeed::coverFile;
    // The search runs again with the same word. Cover does not match it and is in the tree only
    // because its number was kept.
    searchFor(*page, QStringLiteral("Toccata"));
    QVERIFY(row(*page, {Page::FileRow, LibrarySeed::coverFile}));
    searchFor(*page, QStringLiteral("Minuet"));
    QVERIFY(library->keptFileNumbers().isEmpty());
    QVERIFY(!row(*page, {Page::FileRow, LibrarySeed::coverFile}));
    QVERIFY(row(*page, {Page::FileRow, LibrarySeed::minuetFile}));
    // The search covers text-based questions too, and the row counts the matches: "1" here,
    // against "2" without a search.
    searchFor(*page, QStringLiteral("chord"));
    QCOMPARE(tree(*page)->topLevelItem(0)->text(Page::CountColumn), QStringLiteral("1"));
}

void TestAdminContentFilePage::selectionSetsTheControls_data()
{
    QTest::addColumn<QList<Key>>("rows");
    QTest::addColumn<int>("access");
    // play, image preview, new extract, copy, delete, properties, edit
    // notation, edit
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QString>("deleteTip");

    const Key minuet{Page::FileRow, LibrarySeed::minuetFile};
    const Key opening{Page::ExtractRow, LibrarySeed::openingExtract};
    const Key toccata{Page::FileRow, LibrarySeed::toccataFile};
    const Key coda{Page::ExtractRow, LibrarySeed::codaExtract};
    const Key sonata{Page::FileRow, LibrarySeed::sonataFile};
    const Key cover{Page::FileRow, LibrarySeed::coverFile};
    const Key folk{Page::FileRow, LibrarySeed::folkFile};
    const Key bach{Page::GroupRow, LibrarySeed::minuetFile};
    const int teacher = TUser::Teacher;
    const int admin = TUser::Administrator;
    // Read "PiNCdEVE" letter by letter: play shown, image preview hidden, new extract enabled,
    // copy shown, delete disabled, properties enabled, edit notation shown, edit enabled.
    QTest::newRow("notation file used by a question") << QList<Key>{minuet} << admin
                                                      << "PiNCdEVE" << "Delete";
    QTest::newRow("notation extract used by a question") << QList<Key>{opening} << admin
                                                         << "PiNCdEVE" << "Delete extract";
    QTest::newRow("audio file, administrator") << QList<Key>{toccata} << admin << "PiNcDEvE"
                                               << "Delete";
    // Differs from the administrator's row in the fifth letter alone: the same unused file can be
    // deleted by an administrator but not by a teacher.
    QTest::newRow("audio file, teacher") << QList<Key>{toccata} << teacher << "PiNcdEvE"
                                         << "Delete";
    // Against the row for its file, the audio extract gains the copy button: "C" in place of "c".
    QTest::newRow("audio extract, administrator") << QList<Key>{coda} << admin << "PiNCDEvE"
                                                  << "Delete extract";
    QTest::newRow("audio extract, teacher") << QList<Key>{coda} << teacher << "PiNCdEvE"
                                            << "Delete extract";
    QTest::newRow("built-in notation") << QList<Key>{sonata} << admin << "PiNCdEVE" << "Delete";
    QTest::newRow("image") << QList<Key>{cover} << admin << "pIncDEvE" << "Delete";
    QTest::newRow("midi") << QList<Key>{folk} << admin << "PincDEvE" << "Delete";
    // With several rows delete is the only control left. It is enabled although Minuet alone,
    // being used by a question, has it disabled.
    QTest::newRow("several files") << QList<Key>{minuet, toccata} << admin << "pincDeve"
                                   << "Delete";
    // Only a selection made of extracts changes the tip to the plural; several files keep the
    // plain "Delete".
    QTest::newRow("several extracts") << QList<Key>{opening, coda} << admin << "pincDeve"
                                      << "Delete extracts";
    QTest::newRow("composer group") << QList<Key>{bach} << admin << "pincdeve" << "";
}

// Each letter of controls stands for one control, upper case when it is
// shown (play, preview, copy, edit notation) or enabled (the others).
void TestAdminContentFilePage::selectionSetsTheControls()
{
    QFETCH(QList<Key>, rows);
    QFETCH(int, access);
    QFETCH(QString, controls);
    QFETCH(QString, deleteTip);
    // The access level is set before the page is made, so that the page opens with the rights of
    // that user.
    setSessionAccess(m_seed->session(), access);
    const auto page = showPage();
    QVERIFY(page);
    clickRows(*page, rows);
    QCOMPARE(tree(*page)->currentKey(), rows.last());

    const auto shown = [&](const char *name) {
        // isVisible() is true only when the parents are visible too, so this check needs a page
        // that is really on screen.
        return child<QWidget>(page.get(), name)->isVisible();
    };
    const auto enabled = [&](const char *name) {
        return child<QWidget>(page.get(), name)->isEnabled();
    };
    QString actual;
    // Appends one letter per call, so the calls below must keep the order of the controls column.
    // The letter "e" comes twice: sixth for properties, eighth for edit.
    const auto letter = [&actual](QChar c, bool on) { actual += on ? c.toUpper() : c.toLower(); };
    letter('p', shown("playControls"));
    letter('i', shown("btnEyeImagePreview"));
    letter('n', action(*page, "actionNewExtract")->isEnabled());
    letter('c', shown("btnCopy"));
    letter('d', enabled("btnDelete"));
    letter('e', action(*page, "actionEditDetails")->isEnabled());
    letter('v', action(*page, "actionEditNotation")->isVisible());
    letter('e', enabled("btnEdit"));
    QCOMPARE(actual, controls);
    QCOMPARE(child<QToolButton>(page.get(), "btnDelete")->toolTip(), deleteTip);
    // Index 6 is the seventh letter, edit notation. When that action is offered, the edit button
    // has a menu; otherwise it has none.
    const bool notation = controls.at(6) == QLatin1Char('V');
    QCOMPARE(child<QToolButton>(page.get(), "btnEdit")->menu() != nullptr, notation);
    // The built-in Sonata gives the same letters as a used notation file. What sets it apart is
    // the wording: its notation can be viewed, not edited.
    if (rows == QList<Key>{{Page::FileRow, LibrarySeed::sonataFile}})
        QCOMPARE(action(*page, "actionEditNotation")->text(), QStringLiteral("View notation"));
    if (rows == QList<Key>{{Page::FileRow, LibrarySeed::toccataFile}})
        QCOMPARE(child<TPlayControls>(page.get(), "playControls")->toolTip(),
                 QStringLiteral("Play file"));
}

void TestAdminContentFilePage::questionListFollowsTheRow()
{
    const auto page = showPage();
    QVERIFY(page);
    auto *list = child<TAdminContentQuestionListPage>(page.get(), "questionListPage");
    clickRows(*page, {{Page::FileRow, LibrarySeed::minuetFile}});
    QCOMPARE(list->questionNumbers(), QList<int>{LibrarySeed::composerQuestion});
    clickRows(*page, {{Page::FileRow, LibrarySeed::toccataFile}});
    QVERIFY(list->questionNumbers().isEmpty());
    // There is one text questions row, and its key carries the number 0 because no file or extract
    // stands behind it.
    clickRows(*page, {{Page::TextQuestionsRow, 0}});
    QCOMPARE(QSet<int>(list->questionNumbers().cbegin(), list->questionNumbers().cend()),
             (QSet<int>{LibrarySeed::chordQuestion, LibrarySeed::beatsQuestion}));
    auto *questions = child<TContentQuestionsWidget>(list, "questions");
    // Counts the rows really shown, one for each of the two questions, so a question listed twice
    // would be noticed here.
    QCOMPARE(questions->topLevelItemCount(), 2);
}

void TestAdminContentFilePage::changedQuestionSelectsItsItem()
{
    const auto page = showPage();
    QVERIFY(page);
    // Starting on an unrelated row makes the move visible: the current row can reach Opening only
    // through the notification.
    clickRows(*page, {{Page::FileRow, LibrarySeed::folkFile}});
    m_seed->session().notifyQuestionsChanged(LibrarySeed::composerQuestion);
    QCOMPARE(tree(*page)->currentKey(), Key(Page::ExtractRow, LibrarySeed::openingExtract));
    // A question without any file or extract has no item of its own, so the text questions row is
    // selected for it.
    m_seed->session().notifyQuestionsChanged(LibrarySeed::chordQuestion);
    QCOMPARE(tree(*page)->currentKey(), Key(Page::TextQuestionsRow, 0));
    // Without a question the current row stays.
    clickRows(*page, {{Page::FileRow, LibrarySeed::folkFile}});
    m_seed->session().notifyQuestionsChanged(0);
    QCOMPARE(tree(*page)->currentKey(), Key(Page::FileRow, LibrarySeed::folkFile));
}

void TestAdminContentFilePage::composerWithoutANameGoesToNoComposerSet()
{
    // exec() returns an error text, so an empty string means that the statement went through.
    QCOMPARE(m_seed->exec(QStringLiteral("INSERT INTO C_COMPOSER (COMPOSER_NUM, NAME_FIRST, "
                                         "NAME_LAST, EDITABLE) VALUES (1000001, '', '', 1)")),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CONTENT_FILE SET COMPOSER_NUM = 1000001 WHERE "
                                         "FILE_NUM IN (%1, %2)")
                              .arg(LibrarySeed::coverFile)
                              .arg(LibrarySeed::toccataFile)),
             QString());
    // The composer was inserted after init had built the seed, so the composer list is loaded
    // again before the page groups files by it.
    TTaskResult result;
    QVERIFY(composers().load(result, m_seed->session().database()));
    const auto page = showPage();
    QVERIFY(page);
    // Cover is still the one child of its group: an image is not moved in beside Toccata, although
    // both now have the same nameless composer.
    QCOMPARE(childRows(row(*page, {Page::GroupRow, LibrarySeed::coverFile})),
             QStringList{"Cover"});
    QCOMPARE(row(*page, {Page::FileRow, LibrarySeed::toccataFile})->parent()->text(0),
             QStringLiteral("No composer set"));
}

// Puts the picture into the store and points the file's database row at it through the UUID.
// Callers do this before showPage, and declare the store before the page so that it outlives it.
void TestAdminContentFilePage::storeCover(MemoryContentStore &store, const QSize &size)
{
    const QUuid uuid = store.add(solidPng(size.width(), size.height(), QColor(40, 120, 200)));
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CONTENT_FILE SET UUID = '%1' WHERE FILE_NUM "
                                         "= %2")
                              .arg(uuid.toString())
                              .arg(LibrarySeed::coverFile)),
             QString());
}

void TestAdminContentFilePage::preview(const QWidget &page,
                                       const std::function<void(QWidget *)> &act)
{
    clickRows(page, {{Page::FileRow, LibrarySeed::coverFile}});
    auto *button = child<QToolButton>(&page, "btnEyeImagePreview");
    QVERIFY(button->isVisible());
    // This has to be arranged before the click. The click opens a modal window and does not return
    // until that window has closed, so act runs while the click is still in progress.
    onModalWindow(QStringLiteral("ImageViewerForm"), act, 5000);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestAdminContentFilePage::imagePreviewShowsTheImage()
{
    MemoryContentStore store;
    storeCover(store, QSize(320, 200));
    const auto page = showPage();
    QVERIFY(page);
    // Filled while the viewer is open, since the viewer's label cannot be read once preview() has
    // returned.
    QSize shown;
    preview(*page, [&shown](QWidget *viewer) {
        if (const auto *label = viewer->findChild<QLabel *>(QStringLiteral("imageLabel")))
            shown = label->pixmap(Qt::ReturnByValue).size();
        QVERIFY(viewer->isModal());
    });
    // One preview reads the picture from the store exactly once.
    QCOMPARE(store.fetched.size(), 1);
    QVERIFY(!shown.isEmpty());
}

void TestAdminContentFilePage::registeredAsTheLibraryPage()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(libraryKey);
    QVERIFY(factory);
    QCOMPARE(factory->id, QStringLiteral("library"));
    QCOMPARE(QString::fromLatin1(factory->title), QStringLiteral("Library"));
    const auto page = showPage();
    QVERIFY(page);
    QCOMPARE(page->helpPath(), QStringLiteral("/main/library.html"));
    // The search field has the focus when the page opens, so a teacher can start typing at once.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(page.get(), "search"));
}

void TestAdminContentFilePage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    const auto page = showPage();
    QVERIFY(page);
    // Mixes two files and an extract, so that the page is measured with several rows selected.
    clickRows(*page, {{Page::FileRow, LibrarySeed::toccataFile},
                      {Page::FileRow, LibrarySeed::sonataFile},
                      {Page::ExtractRow, LibrarySeed::openingExtract}});
    // The helper names a widget whose text is cut off; an empty result means that it found none.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(page.get())), QString());
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("admincontentfilepage")));
}

void TestAdminContentFilePage::previewOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    MemoryContentStore store;
    storeCover(store, QSize(480, 300));
    const auto page = showPage();
    QVERIFY(page);
    // Stays false if the viewer does not appear or the lambda returns early, so the check after
    // preview() catches both.
    bool saved = false;
    preview(*page, [&saved](QWidget *viewer) {
        // Waits until the window is really on screen, since a picture taken earlier could be
        // blank.
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        saved = saveScreenshot(viewer, QStringLiteral("admincontentfilepage-preview"));
    });
    QVERIFY(saved);
    // Taken after the viewer has closed, with Cover still selected, so the page is pictured in its
    // image state.
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("admincontentfilepage-image")));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
KORVEL_TEST_MAIN(TestAdminContentFilePage)
#include "tst_admincontentfilepage.moc"
