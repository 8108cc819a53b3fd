// The library item editor over the seed's library: its caption and rows for
// each kind of item, what closing writes into the file and its default
// extract, the length checks in their order, read-only items left alone,
// and the composer editor it opens, whose new composer it lists at once.

#include "admin/adminform.h"
#include "admin/dictionaries/frmeditorcomposers.h"
#include "admin/library/contentfileeditor.h"
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/settings/programsettings.h"
#include "support/libraryseed.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Fixed numbers are enough because each test adds at most one item of its own and the seed is
// rebuilt in between.
constexpr int ownFile = 2000001;
constexpr int ownExtract = 2000101;
// A kind with no caption of its own: the editor shows plain "Properties" and none of the detail
// rows.
constexpr int unknownKind = 7;

// Searches all descendants by object name and type and gives null if either differs, so the names
// used here have to match those in the forms.
template <class T>
T *child(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

QString shownText(const QWidget &editor, const char *name)
{
    return child<QLabel>(editor, name)->text();
}

// Also false when a parent inside the editor is hidden, as the page of an unselected tab is.
bool isShown(const QWidget &editor, const char *name)
{
    return child<QWidget>(editor, name)->isVisibleTo(&editor);
}

// Replaces the old content through key events, as a user would: select all, delete, then type.
// Used here for the multi-line fields.
void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

// Every test opens an editor on an item, closes it, or is refused, and then reads the item's
// records. The editor writes while it closes, so close() is the step that most of the checks
// follow.
class TestContentFileEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void captionAndRowsPerKind_data();
    void captionAndRowsPerKind();
    void closingWritesTheFields();
    void untouchedItemWritesOnlyTheMissingChoices();
    void lengthChecksInTheirOrder();
    void readOnlyItemsChangeNothing_data();
    void readOnlyItemsChangeNothing();
    void composerAddedInTheComposerEditorIsListed();
    void pictureOnScreen();

private:
    // Returns an item whose modified flags are cleared, so that changes seen later come from the
    // editor.
    TContentFile *addOwnItem(int kind);
    std::unique_ptr<TContentFileEditor> openEditor(TContentFile *file);

    // A copy taken once and put back before each test, because readOnlyItemsChangeNothing changes
    // a setting that all code in the process shares.
    TProgramSettings m_savedSettings;
    // Owns the session that the editors work on, so it has to outlast them.
    std::unique_ptr<LibrarySeed> m_seed;
};

void TestContentFileEditor::initTestCase()
{
    // Static, so the temporary home lasts for the whole run and not just for this function. It is
    // set up before the settings are copied.
    static TemporaryHome home;
    QVERIFY(home.isValid());
    m_savedSettings = *TProgramSettings::instance();
}

// The steps build on each other: the settings are restored, the seed opens its database, the
// catalogues that fill the choice lists are loaded, and the shared library list is read from that
// database.
void TestContentFileEditor::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QString error = m_seed->loadMusicCatalogues();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TTaskResult result;
    QVERIFY2(contentFiles().read(result, m_seed->session().database()), qPrintable(result.fullText()));
}

// The editors are locals of the test functions and are gone by now, so none is left with a session
// that has been destroyed.
void TestContentFileEditor::cleanup()
{
    m_seed.reset();
}

// The same 125000 serves two kinds of row: as a length it is 125 seconds, shown as "2:05" for
// audio and MIDI, and for notation it is shown as the bar count. An image shows its START_POS of
// 640 as the width.
TContentFile *TestContentFileEditor::addOwnItem(int kind)
{
    TContentFile *file = m_seed->library().addFile(ownFile, kind, QStringLiteral("Own item"), ownExtract,
                                                   kind == TContentFile::KindImage ? 480 : 125000);
    TContentExtract *whole = file->defaultExtract();
    if (kind == TContentFile::KindImage)
        whole->START_POS = 640;
    file->modified = false;
    whole->modified = false;
    return file;
}

// The item is loaded before the window is shown. The result is null when the window does not
// appear in time, so callers check it first. The editor has no parent and belongs to the caller.
std::unique_ptr<TContentFileEditor> TestContentFileEditor::openEditor(TContentFile *file)
{
    auto editor = std::make_unique<TContentFileEditor>(&m_seed->session(), nullptr);
    editor->loadFile(file);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    return editor;
}

// The advanced column covers more than the tab: it also says whether the details menu and the
// ensemble, period and genre rows are shown.
void TestContentFileEditor::captionAndRowsPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shownRow");
    QTest::addColumn<QString>("shownValue");
    QTest::addColumn<bool>("advanced");
    QTest::newRow("audio") << int(TContentFile::KindAudio) << "Audio Properties" << "duration"
                           << "2:05" << true;
    // The caption has two spaces. The window title is compared after simplified(), which leaves
    // one.
    QTest::newRow("MIDI") << int(TContentFile::KindMidi) << "MIDI  Properties" << "duration"
                          << "2:05" << true;
    QTest::newRow("notation") << int(TContentFile::KindNotation) << "Notation Properties"
                              << "barCount" << "125000" << true;
    QTest::newRow("image") << int(TContentFile::KindImage) << "Image Properties" << "imageWidth"
                           << "640" << false;
    // An empty row name means that none of the detail rows may be shown, and the value check is
    // skipped.
    QTest::newRow("unknown kind") << unknownKind << "Properties" << QString() << QString() << true;
}

void TestContentFileEditor::captionAndRowsPerKind()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, shownRow);
    QFETCH(QString, shownValue);
    QFETCH(bool, advanced);
    TContentFile *file = addOwnItem(kind);
    const auto editor = openEditor(file);
    QVERIFY(editor);
    // The title bar names the window as its caption does.
    QCOMPARE(editor->windowTitle(), caption.simplified());
    QCOMPARE(shownText(*editor, "windowCaption"), caption);
    QCOMPARE(shownText(*editor, "uuid"), QStringLiteral("ID:\n%1").arg(file->uuidText()));
    QVERIFY(isShown(*editor, "fileType"));
    // A row is shown only if the table names it, with one addition: the image row names
    // imageWidth, and imageHeight has to appear with it. For an image that gives duration and
    // barCount hidden and both sizes shown.
    for (const char *row : {"duration", "barCount", "imageWidth", "imageHeight"})
        QCOMPARE(isShown(*editor, row), shownRow == QLatin1String(row)
                                            || (shownRow == "imageWidth" && qstrcmp(row, "imageHeight") == 0));
    if (!shownRow.isEmpty())
        QCOMPARE(shownText(*editor, shownRow.toLatin1().constData()), shownValue);
    QVERIFY(!isShown(*editor, "labelLocked"));
    auto *tabs = child<QTabWidget>(*editor, "tabWidget");
    // The index is -1 when the page is not among the tabs, so this checks that the tab is really
    // absent and not just unselected.
    QCOMPARE(tabs->indexOf(child<QWidget>(*editor, "pageAdvanced")) >= 0, advanced);
    QCOMPARE(tabs->currentWidget(), child<QWidget>(*editor, "pageGeneral"));
    QCOMPARE(isShown(*editor, "btnMiscMenu"), advanced);
    for (const char *row : {"ensemble", "period", "genre"})
        QCOMPARE(isShown(*editor, row), advanced);
    QVERIFY(editor->close());
    // Closing alone makes a new item dirty, whatever its kind. The test of the untouched item
    // shows what gets written.
    QVERIFY(file->isDirty());
}

void TestContentFileEditor::closingWritesTheFields()
{
    TContentFile *file = m_seed->library().addFile(ownFile, TContentFile::KindAudio,
                                                   QStringLiteral("Own item"), ownExtract, 90000);
    TContentExtract *whole = file->defaultExtract();
    const auto editor = openEditor(file);
    QVERIFY(editor);
    typeIntoLineEdit(child<QLineEdit>(*editor, "workName"), QStringLiteral("Air on a string"));
    QVERIFY(chooseComboValue(child<TComboBox>(*editor, "composer"), LibrarySeed::handelNum));
    auto *genre = child<TComboBox>(*editor, "genre");
    QVERIFY(genre->count() > 2);
    // The value is read from the list, so the test does not depend on particular catalogue
    // numbers. The count check above makes sure that index 2 exists.
    const int genreValue = genre->itemData(2).toInt();
    QVERIFY(chooseComboValue(genre, genreValue));
    auto *period = child<TComboBox>(*editor, "period");
    const int periodValue = period->itemData(1).toInt();
    QVERIFY(chooseComboValue(period, periodValue));
    typeInto(child<TTextEdit>(*editor, "description"), QStringLiteral("A slow movement."));
    typeInto(child<TTextEdit>(*editor, "tags"), QStringLiteral("baroque, strings"));
    typeInto(child<TTextEdit>(*editor, "copyright"), QStringLiteral("Public domain"));
    // An unselected page is hidden, so it is brought to the front before its fields are typed
    // into.
    child<QTabWidget>(*editor, "tabWidget")->setCurrentWidget(child<QWidget>(*editor, "pageAdvanced"));
    // Pairs each field's object name with the item number it is stored under.
    const QList<QPair<const char *, int>> advanced{
        {"alternativeName", TContentExtract::MetaAlternativeName},
        {"catalog", TContentExtract::MetaCatalog},
        {"parentWork", TContentExtract::MetaParentWork},
        {"dateComposed", TContentExtract::MetaDateComposed},
        {"datePremiered", TContentExtract::MetaDatePremiered},
        {"arranger", TContentExtract::MetaArranger},
        {"performer", TContentExtract::MetaPerformer},
        {"album", TContentExtract::MetaAlbum}};
    // Each field gets a text with its own item number, so a value written under the wrong number
    // would not match below.
    for (const auto &field : advanced) {
        typeIntoLineEdit(child<QLineEdit>(*editor, field.first),
                         QStringLiteral("text %1").arg(field.second));
    }
    // The form's own Close button, which writes as the window's close does.
    auto *buttons = editor->findChild<QDialogButtonBox *>(QStringLiteral("closeButtonBox"));
    QVERIFY(buttons);
    QPushButton *closeButton = buttons->button(QDialogButtonBox::Close);
    QVERIFY(closeButton && closeButton->isVisible());
    QTest::mouseClick(closeButton, Qt::LeftButton);
    // Waits for the window to disappear, after which the fields have been written.
    QTRY_VERIFY(!editor->isVisible());
    QCOMPARE(file->title(), QStringLiteral("Air on a string"));
    // The work name is written twice, as the file's title and as the name of its default extract.
    QCOMPARE(whole->extractName, QStringLiteral("Air on a string"));
    QCOMPARE(file->COMPOSER_NUM, int(LibrarySeed::handelNum));
    QCOMPARE(file->copyright, QStringLiteral("Public domain"));
    QCOMPARE(whole->extractDesc, QStringLiteral("A slow movement."));
    QCOMPARE(whole->tags, QStringLiteral("baroque, strings"));
    QCOMPARE(whole->metaItemInt(TContentExtract::MetaGenre, -1), genreValue);
    QCOMPARE(whole->metaItemInt(TContentExtract::MetaPeriod, -1), periodValue);
    // The ensemble was left alone and is still stored as 0. The fallback of -1 tells a stored 0
    // from a value that is missing.
    QCOMPARE(whole->metaItemInt(TContentExtract::MetaEnsemble, -1), 0);
    for (const auto &field : advanced)
        QCOMPARE(whole->metaItem(field.second), QStringLiteral("text %1").arg(field.second));
    QVERIFY(file->modified);
    QVERIFY(whole->modified);
}

// Opening and closing without an edit may fill in choices that were never stored, but must not
// touch anything else. A second round then finds nothing left to fill in.
void TestContentFileEditor::untouchedItemWritesOnlyTheMissingChoices()
{
    TContentFile *file = addOwnItem(TContentFile::KindNotation);
    TContentExtract *whole = file->defaultExtract();
    // A composer no longer in the catalogue stays as stored.
    file->COMPOSER_NUM = 987654;
    {
        const auto editor = openEditor(file);
        QVERIFY(editor);
        // No entry matches the stored number, so nothing is selected. Closing must not take that
        // for a cleared composer and overwrite the number.
        QCOMPARE(child<TComboBox>(*editor, "composer")->currentIndex(), -1);
        QVERIFY(editor->close());
    }
    QCOMPARE(file->COMPOSER_NUM, 987654);
    // The filled-in choices belong to the extract, so the file's own flag stays clear.
    QVERIFY(!file->modified);
    // Genre, period and ensemble read "Not applicable", written as 0.
    QVERIFY(whole->modified);
    for (const int item : {TContentExtract::MetaGenre, TContentExtract::MetaPeriod,
                           TContentExtract::MetaEnsemble})
        QCOMPARE(whole->metaItem(item), QStringLiteral("0"));
    // An empty text field is not filled in the way the three choices are.
    QVERIFY(whole->metaItem(TContentExtract::MetaAlbum).isEmpty());

    // Reset so that the second round is judged on its own. The zeros are stored by now, so closing
    // has nothing to add.
    whole->modified = false;
    {
        const auto editor = openEditor(file);
        QVERIFY(editor);
        QVERIFY(editor->close());
    }
    // isDirty also counts the extract: an untouched notation item is dirty after its first closing
    // although only its extract is modified.
    QVERIFY(!file->isDirty());
}

void TestContentFileEditor::lengthChecksInTheirOrder()
{
    // The limits are read from the database, so the excess lengths below stay right if the schema
    // changes.
    const int copyrightLimit = TContentFile::copyrightMaxLength(m_seed->session().database());
    const int tagsLimit = TContentExtract::maxTagsLength(m_seed->session().database());
    QVERIFY(copyrightLimit > 0);
    QVERIFY(tagsLimit > 0);
    // The description is a text blob the schema sets no limit on.
    QCOMPARE(TContentExtract::maxDescLength(m_seed->session().database()), 0);
    TContentFile *file = addOwnItem(TContentFile::KindAudio);
    TMessageBoxRecorder boxes;
    const auto editor = openEditor(file);
    QVERIFY(editor);
    auto *copyright = child<TTextEdit>(*editor, "copyright");
    auto *tags = child<TTextEdit>(*editor, "tags");
    // Three characters over the limit here and five over for the tags, so each message can be
    // recognised by its number.
    copyright->setPlainText(QString(copyrightLimit + 3, QLatin1Char('c')));
    tags->setPlainText(QString(tagsLimit + 5, QLatin1Char('t')));
    // A limit of 0 stands for no limit, so 10000 characters have to pass without a message.
    child<TTextEdit>(*editor, "description")->setPlainText(QString(10000, QLatin1Char('d')));
    // close() returns false when the editor refuses to close.
    QVERIFY(!editor->close());
    QVERIFY(editor->isVisible());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Copyright message is 3 characters too long.")});
    // The records keep what was typed.
    QCOMPARE(file->copyright.size(), copyrightLimit + 3);

    typeInto(copyright, QStringLiteral("Ours"));
    QVERIFY(!editor->close());
    QCOMPARE(boxes.last().text, QStringLiteral("Tags text is 5 characters too long."));
    typeInto(tags, QStringLiteral("short"));
    QVERIFY(editor->close());
    // Still the two earlier messages, so the successful close raised none.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(file->defaultExtract()->tags, QStringLiteral("short"));
    QCOMPARE(file->defaultExtract()->extractDesc.size(), 10000);
}

// The lock column is the expected text of the lock label, and an empty one means that the label
// stays hidden. A hidden label does not mean editable: the image used by questions is locked
// without one.
void TestContentFileEditor::readOnlyItemsChangeNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<bool>("editingWithQuestions");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("editable");
    const QString builtInText = QStringLiteral("You cannot edit this read-only item.");
    const QString usedText =
        QStringLiteral("You cannot edit this item because it is used by one or more questions.");
    QTest::newRow("built-in notation") << int(TContentFile::KindNotation) << true << false
                                       << builtInText << false;
    QTest::newRow("notation used by questions")
        << int(TContentFile::KindNotation) << false << false << usedText << false;
    QTest::newRow("image used by questions") << int(TContentFile::KindImage) << false << false
                                             << QString() << false;
    // The setting lifts the lock that comes from use in questions, so this is the one row where
    // the fields are enabled.
    QTest::newRow("used by questions, editing allowed")
        << int(TContentFile::KindAudio) << false << true << QString() << true;
}

void TestContentFileEditor::readOnlyItemsChangeNothing()
{
    QFETCH(int, kind);
    QFETCH(bool, builtIn);
    QFETCH(bool, editingWithQuestions);
    QFETCH(QString, lock);
    QFETCH(bool, editable);
    // Changes the settings shared by the whole process. init puts the saved ones back before the
    // next row.
    TProgramSettings::instance()->media_allow_editing_with_questions = editingWithQuestions;
    TContentFile *file = addOwnItem(kind);
    // A row tests one reason at a time: a built-in item is not used by questions, and a used item
    // is not built in.
    file->EDITABLE = !builtIn;
    file->usedByQuestion = !builtIn;
    // Holds a tag in double brackets, because a locked item shows its description without such
    // markup while an editable one shows the raw text.
    const QString markup = QStringLiteral("Clap the [[duration 4]] beats.");
    file->defaultExtract()->extractDesc = markup;
    const auto editor = openEditor(file);
    QVERIFY(editor);
    QCOMPARE(child<QWidget>(*editor, "generalGroup")->isEnabled(), editable);
    QCOMPARE(child<QWidget>(*editor, "advancedGroup")->isEnabled(), editable);
    QCOMPARE(child<QWidget>(*editor, "musicalContent")->isEnabled(), editable);
    QCOMPARE(isShown(*editor, "labelLocked"), !lock.isEmpty());
    if (!lock.isEmpty())
        QCOMPARE(shownText(*editor, "labelLocked"), lock);
    const QString description = child<TTextEdit>(*editor, "description")->toPlainText();
    QCOMPARE(description == markup, editable);
    QVERIFY(!description.contains(QLatin1String("[[")) || editable);
    // The menu depends on the kind of item and not on the lock.
    QCOMPARE(isShown(*editor, "btnMiscMenu"), kind != TContentFile::KindImage);
    QVERIFY(editor->close());
    // The editable item becomes dirty without an edit, because closing fills in its missing
    // choices. The locked ones must stay clean.
    QCOMPARE(file->isDirty(), editable);
    // What a locked item shows differs from what it stores, so writing the field back would lose
    // the markup. The stored text has to survive in every row.
    QCOMPARE(file->defaultExtract()->extractDesc, markup);
}

// Adds a composer from inside the item editor and checks that the open list takes it up while the
// item's own composer stays selected and its record unchanged.
void TestContentFileEditor::composerAddedInTheComposerEditorIsListed()
{
    TMessageBoxRecorder boxes;
    TContentFile *file = addOwnItem(TContentFile::KindAudio);
    // The details menu opens the composer editor for a read-only item too.
    file->EDITABLE = false;
    file->COMPOSER_NUM = LibrarySeed::bachNum;
    const auto editor = openEditor(file);
    QVERIFY(editor);
    auto *composer = child<TComboBox>(*editor, "composer");
    QCOMPARE(composer->currentValue(0), int(LibrarySeed::bachNum));
    // The list is disabled for this item but still has to be refreshed.
    QVERIFY(!composer->isEnabled());
    const int before = composer->count();
    auto *details = child<QToolButton>(*editor, "btnMiscMenu");
    // The menu has a single action, so the first one is the composer editor.
    QCOMPARE(details->menu()->actions().size(), 1);
    details->menu()->actions().first()->trigger();
    // The form is created below the item editor, so it can be found among its children.
    auto *form = editor->findChild<TfrmEditorComposers *>();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::mouseClick(child<QPushButton>(*form, "btnInsertComposer"), Qt::LeftButton);
    typeIntoLineEdit(child<QLineEdit>(*form, "leNameFirst"), QStringLiteral("Clara"));
    typeIntoLineEdit(child<QLineEdit>(*form, "leNameLast"), QStringLiteral("Schumann"));
    // Set up before closing, since the form reports that it has finished while it closes.
    QSignalSpy finished(form, &TAdminForm::finished);
    QVERIFY(form->close());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(boxes.texts(), QStringList());
    // Exactly one more entry, found by last name and first name, and without loading the item
    // again.
    QCOMPARE(composer->count(), before + 1);
    QVERIFY(composer->findText(QStringLiteral("Schumann, Clara")) >= 0);
    // Rebuilding the list must not move the selection to another composer.
    QCOMPARE(composer->currentValue(0), int(LibrarySeed::bachNum));
    QVERIFY(editor->close());
    QVERIFY(!file->isDirty());
}

// Checks and captures both pages of a notation item and then an image, since each shows different
// rows.
void TestContentFileEditor::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    // Comes from the seed's library, which init read into the shared list.
    TContentFile *minuet = contentFiles().findFile(LibrarySeed::minuetFile);
    QVERIFY(minuet);
    auto editor = openEditor(minuet);
    QVERIFY(editor);
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(editor.get())), QString());
    QVERIFY(saveScreenshot(editor.get(), QStringLiteral("contentfileeditor-general")));
    // Only the current page is on screen, so the check for cut-off texts is repeated after the
    // switch.
    child<QTabWidget>(*editor, "tabWidget")->setCurrentWidget(child<QWidget>(*editor, "pageAdvanced"));
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(editor.get())), QString());
    QVERIFY(saveScreenshot(editor.get(), QStringLiteral("contentfileeditor-advanced")));
    // Closes the first editor before the next one opens, so that one window is on screen at a
    // time.
    editor.reset();
    TContentFile *cover = contentFiles().findFile(LibrarySeed::coverFile);
    QVERIFY(cover);
    editor = openEditor(cover);
    QVERIFY(editor);
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(editor.get())), QString());
    QVERIFY(saveScreenshot(editor.get(), QStringLiteral("contentfileeditor-image")));
}

KORVEL_TEST_MAIN(TestContentFileEditor)
#include "tst_contentfileeditor.moc"
