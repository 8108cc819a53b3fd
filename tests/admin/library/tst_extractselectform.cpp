/*
 * Opens the media picker on one question of a seeded library and compares its tree, its buttons
 * and the question's stored link with what each kind of media should give. Before each test and
 * each data row, init builds a new seed and reads the file list from its database; cleanup empties
 * that list and drops the seed. The form works on the same question object that the tests look up,
 * so a test sets the link, lets the form act on it and reads the outcome from the question without
 * saving. Tests that send mouse or key input show the form first, while those that only inspect
 * rows leave it hidden.
 */
#include "admin/library/extractselectform.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "student/playcontrols.h"
#include "support/libraryseed.h"
#include "support/messageboxrecorder.h"
#include "support/namedchild.h"
#include "support/personinput.h"
#include "support/samplecontentlibrary.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The library item picker over the library seed's media: the rows of the
// usage's kind by composer, the preselection of the question's current
// extract, the search, and what closing on a row writes into the question.
class TestExtractSelectForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsTheUsagesKind_data();
    void listsTheUsagesKind();
    void composersShareARow();
    void preselectsTheCurrentExtract();
    void newSearchWordsClearThePreselection();
    void returnInTheSearchDoesNothing();
    void selectStoresTheRowsExtract_data();
    void selectStoresTheRowsExtract();
    void selectOnAComposerWarns();
    void abandoningStoresNothing_data();
    void abandoningStoresNothing();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // Looks the question up anew on each call, so no pointer is kept from one seed to the next.
    // Callers use the result without a check and rely on the seed holding this question.
    TContentQuestion *question() const;
    std::unique_ptr<LibrarySeed> m_seed;
};

namespace {

constexpr int imageWidth = 640;
constexpr int imageHeight = 480;
// The content does not matter to these tests. They only check whether the text is still there
// after the form has closed.
const QString keptOptions = QStringLiteral("View 0;XKSG;");

// The form must outlive the returned tree, which is its child.
TTreeWidget *treeOf(const TExtractSelectForm &form)
{
    return child<TTreeWidget>(form, "fileTree");
}

// The texts of the tree's top-level rows with their children, indented.
QStringList rowTexts(const QTreeWidget *tree)
{
    QStringList texts;
    // A std::function because the walk calls itself, which a lambda held in an auto variable could
    // not do by name. It captures by reference and is used only inside this function.
    const std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item,
                                                                  int depth) {
        // Two blanks for each level, so that a flat list of texts also proves which row is whose
        // child: a file under a composer gets two, an extract four.
        texts << QString(depth * 2, QLatin1Char(' ')) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return texts;
}

} // namespace

void TestExtractSelectForm::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // The list is read after the seed exists, since the rows come from its database.
    QVERIFY2(contentFiles().read(result, m_seed->session().database()),
             qPrintable(result.fullText()));
    TContentExtract *cover = contentFiles().findExtract(LibrarySeed::coverWhole);
    // For a picture the two position columns hold width and height in pixels. They feed the
    // 640x480px text expected in the image row.
    cover->START_POS = imageWidth;
    cover->END_POS = imageHeight;
}

// contentFiles() is shared by the whole program and outlives the seed, so it is emptied by hand;
// otherwise files of one test would still be listed in the next.
void TestExtractSelectForm::cleanup()
{
    contentFiles().clearAll();
    m_seed.reset();
}

TContentQuestion *TestExtractSelectForm::question() const
{
    return TContentQuestionList::library()->findQuestion(LibrarySeed::composerQuestion);
}

void TestExtractSelectForm::listsTheUsagesKind_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("details");

    // Notation: Bach's and Handel's files, each under its composer; the
    // file without a default extract is left out.
    QTest::newRow("notation") << int(TMediaUsage::DisplayNotation) << "Select Notation" << true
                              << QStringList{"Bach, Johann Sebastian", "  Minuet",
                                             "    Opening from bar 1 to end of bar 4",
                                             "Handel, George Frideric", "  Sonata"}
                              << QString();
    // A picture cannot be played, so this row expects no play controls. The blanks around the size
    // are part of the text in the details column.
    QTest::newRow("image") << int(TMediaUsage::PromptImage) << "Select Image" << false
                           << QStringList{"Cover"} << "  640x480px  ";
    // A file without a composer stands at the top level.
    QTest::newRow("midi") << int(TMediaUsage::PromptMidi) << "Select MIDI" << true
                          << QStringList{"Folk tune"} << QString();
}

void TestExtractSelectForm::listsTheUsagesKind()
{
    QFETCH(int, usage);
    QFETCH(QString, caption);
    QFETCH(bool, playable);
    QFETCH(QStringList, rows);
    QFETCH(QString, details);

    bool hasItems = false;
    // hasItems starts false, so the true checked next must have been set by the constructor.
    TExtractSelectForm form(question(), usage, QString(), &hasItems, 0, nullptr);
    QVERIFY(hasItems);
    QCOMPARE(child<QLabel>(form, "windowCaption")->text(), caption);
    // The form is never shown here, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the child would appear once the form does.
    QCOMPARE(child<TPlayControls>(form, "playControls")->isVisibleTo(&form), playable);
    QVERIFY(!child<QWidget>(form, "btnHelp")->isVisibleTo(&form));
    const TTreeWidget *tree = treeOf(form);
    QCOMPARE(rowTexts(tree), rows);
    QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Description"));
    // Only rows that name a detail text check the second column.
    if (!details.isEmpty())
        QCOMPARE(tree->topLevelItem(0)->text(1), details);
    // Nothing preselected: the first file row is current.
    QCOMPARE(tree->currentType(), int(TExtractSelectForm::FileRow));

    // A usage that needs no media finds nothing to offer.
    TExtractSelectForm none(question(), TMediaUsage::None, QString(), &hasItems, 0, nullptr);
    QVERIFY(!hasItems);
}

// Adds two files to the database and checks the grouping: Bach has one row for both of his files,
// and titles are in order beneath it.
void TestExtractSelectForm::composersShareARow()
{
    // A second score by Bach, and one by nobody, which sorts first.
    {
        SampleContentLibrary more;
        // The first number is the file's and the last its extract's. Only the first file gets a
        // composer; the second keeps none and so appears at the top level.
        more.addFile(1000051, TContentFile::KindNotation, QStringLiteral("Aria"), 1000151)
            ->COMPOSER_NUM = LibrarySeed::bachNum;
        more.addFile(1000052, TContentFile::KindNotation, QStringLiteral("Chant"), 1000152);
        QCOMPARE(SampleContentLibrary::store(m_seed->session().database()), QString());
    }
    TTaskResult result;
    // Read once more because init filled the list before these two files were in the database.
    QVERIFY2(contentFiles().read(result, m_seed->session().database()),
             qPrintable(result.fullText()));
    bool hasItems = false;
    TExtractSelectForm form(question(), TMediaUsage::DisplayNotation, QString(), &hasItems, 0,
                            nullptr);
    const TTreeWidget *tree = treeOf(form);
    QCOMPARE(rowTexts(tree),
             QStringList({"Chant", "Bach, Johann Sebastian", "  Aria", "  Minuet",
                          "    Opening from bar 1 to end of bar 4", "Handel, George Frideric",
                          "  Sonata"}));
    // The first file row is current; no composer row is opened for it.
    QCOMPARE(tree->currentKey(), TTreeWidget::Key(TExtractSelectForm::FileRow, 1000152));
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
    QVERIFY(!tree->topLevelItem(2)->isExpanded());
}

void TestExtractSelectForm::preselectsTheCurrentExtract()
{
    // The question's notation is Bach's "Opening": its row is current and
    // its file and composer rows are open, Handel's stays closed.
    bool hasItems = false;
    TExtractSelectForm form(question(), TMediaUsage::QuestionNotation, QString(), &hasItems, 0,
                            nullptr);
    const TTreeWidget *tree = treeOf(form);
    QCOMPARE(tree->currentKey(),
             TTreeWidget::Key(TExtractSelectForm::ExtractRow, LibrarySeed::openingExtract));
    // The extract lies two levels down, under composer and file, and both must be open for the
    // current row to be seen.
    QTreeWidgetItem *bach = tree->topLevelItem(0);
    QVERIFY(bach->isExpanded());
    QVERIFY(bach->child(0)->isExpanded());
    QVERIFY(!tree->topLevelItem(1)->isExpanded());

    // A whole-file extract preselects its file row.
    question()->setExtract(TMediaUsage::QuestionNotation, LibrarySeed::sonataWhole, 0, QString());
    TExtractSelectForm whole(question(), TMediaUsage::QuestionNotation, QString(), &hasItems, 0,
                             nullptr);
    // The key again carries the extract's number, but the row type is now FileRow: an extract that
    // covers the whole file has no row of its own.
    QCOMPARE(treeOf(whole)->currentKey(),
             TTreeWidget::Key(TExtractSelectForm::FileRow, LibrarySeed::sonataWhole));
    // The composer row at index 1 was closed for the first form. It opens here because the
    // preselected file lies beneath it.
    QVERIFY(treeOf(whole)->topLevelItem(1)->isExpanded());
}

void TestExtractSelectForm::newSearchWordsClearThePreselection()
{
    bool hasItems = false;
    TExtractSelectForm form(question(), TMediaUsage::QuestionNotation, QString(), &hasItems, 0,
                            nullptr);
    form.show();
    auto *search = child<TLineEdit>(form, "search");
    // The search has the focus from the start, so the user can type at once.
    QCOMPARE(form.focusWidget(), search);
    // The search reports edits after a delay. The spy is made before the typing so that no signal
    // is missed, and each wait lets the refreshed list be read.
    QSignalSpy refreshed(search, &TLineEdit::textEditedDelayed);
    typeIntoLineEdit(search, QStringLiteral("o"));
    QVERIFY(refreshed.wait());
    // Every notation title holds an "o"; the first file row is current.
    const TTreeWidget *tree = treeOf(form);
    // The preselected extract is still in the list, yet it is no longer current: after new words
    // the first file row is taken instead.
    QCOMPARE(tree->currentKey(),
             TTreeWidget::Key(TExtractSelectForm::FileRow, LibrarySeed::minuetWhole));

    typeIntoLineEdit(search, QStringLiteral("sonata"));
    QVERIFY(refreshed.wait());
    // The composer row stays although its name does not contain the word, because it is the parent
    // of the file that matches.
    QCOMPARE(rowTexts(tree), QStringList({"Handel, George Frideric", "  Sonata"}));
    QCOMPARE(tree->currentKey(),
             TTreeWidget::Key(TExtractSelectForm::FileRow, LibrarySeed::sonataWhole));
}

// In a QDialog, Return in a line edit normally presses the default button. Here that would choose
// a row, or warn, while the user is only searching.
void TestExtractSelectForm::returnInTheSearchDoesNothing()
{
    bool hasItems = false;
    TExtractSelectForm form(question(), TMediaUsage::DisplayNotation, QString(), &hasItems, 0,
                            nullptr);
    TMessageBoxRecorder boxes;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *search = child<TLineEdit>(form, "search");
    QSignalSpy finished(&form, &QDialog::finished);
    QTest::keyClick(search, Qt::Key_Return);
    // Return and the keypad's Enter are separate keys in Qt, and a dialog reacts to both.
    QTest::keyClick(search, Qt::Key_Enter);
    // Lets anything the keys may have queued take place before the form is found still open.
    QCoreApplication::processEvents();
    QVERIFY(form.isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(boxes.count(), 0);
    // The question has no link for this usage to begin with, so a null result proves that none was
    // made.
    QVERIFY(!question()->questionExtract(TMediaUsage::DisplayNotation, 0));
}

void TestExtractSelectForm::selectStoresTheRowsExtract_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("changed");
    // The two rows differ in what Select has to do: choosing the current extract again must leave
    // the link untouched, choosing another must rewrite it.
    QTest::newRow("the current extract") << int(LibrarySeed::openingExtract) << false;
    QTest::newRow("another file") << int(LibrarySeed::sonataWhole) << true;
}

void TestExtractSelectForm::selectStoresTheRowsExtract()
{
    QFETCH(int, chosen);
    QFETCH(bool, changed);
    // The link is kept across the dialog and read again afterwards, which also proves that the
    // form changes this object and does not put a new one in its place.
    TQuestionExtract *link = question()->questionExtract(TMediaUsage::QuestionNotation, 0);
    link->OPTIONS = keptOptions;
    // Cleared after the options are set, so that only the form can raise it again.
    link->modified = false;

    bool hasItems = false;
    TExtractSelectForm form(question(), TMediaUsage::QuestionNotation, QString(), &hasItems, 0,
                            nullptr);
    QSignalSpy accepted(&form, &QDialog::accepted);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TTreeWidget *tree = treeOf(form);
    // The row type has to be given with the number: the opening is an extract row below its file,
    // while the whole sonata is found as a file row.
    clickTreeItem(tree, tree->findItem(chosen, chosen == LibrarySeed::openingExtract
                                                   ? TExtractSelectForm::ExtractRow
                                                   : TExtractSelectForm::FileRow));
    auto *select = child<QPushButton>(form, "btnSelect");
    QCOMPARE(select->text(), QStringLiteral("Select"));
    QTest::mouseClick(select, Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!form.isVisible());
    QCOMPARE(link->EXTRACT_NUM, chosen);
    QCOMPARE(link->modified, changed);
    // The options belong to the extract they were made for. They survive when the same one is
    // chosen again and are emptied when another takes its place.
    QCOMPARE(link->OPTIONS, changed ? QString() : keptOptions);
    // The link was replaced and not joined by a second one.
    QCOMPARE(question()->extracts.count(), 1);
}

void TestExtractSelectForm::selectOnAComposerWarns()
{
    bool hasItems = false;
    TExtractSelectForm form(question(), TMediaUsage::DisplayNotation, QString(), &hasItems, 0,
                            nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TTreeWidget *tree = treeOf(form);
    // The second top-level row is Handel's composer row, which stands for no media of its own.
    clickTreeItem(tree, tree->topLevelItem(1));
    QCOMPARE(tree->currentType(), int(TExtractSelectForm::ComposerRow));
    // Play on a composer row has nothing to play.
    auto *controls = child<TPlayControls>(form, "playControls");
    // Sends the signal itself instead of clicking, so the form's handler runs whatever state the
    // play button is in.
    emit controls->playClicked();
    QVERIFY(!controls->extract());

    // Made only now, so the one box counted below belongs to the click on Select.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(child<QPushButton>(form, "btnSelect"), Qt::LeftButton);
    // The warning leaves the picker open, so the user can go on and choose a proper row.
    QVERIFY(form.isVisible());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You need to select a file or an extract."));
    QVERIFY(!question()->questionExtract(TMediaUsage::DisplayNotation, 0));
}

// Cancel, Escape and the window's close button leave the question's media
// as it was, whichever row is highlighted.
void TestExtractSelectForm::abandoningStoresNothing_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close button") << 2;
}

void TestExtractSelectForm::abandoningStoresNothing()
{
    QFETCH(int, way);
    TQuestionExtract *link = question()->questionExtract(TMediaUsage::QuestionNotation, 0);
    // Remembered before the form opens, to compare with the number after it has closed.
    const int before = link->EXTRACT_NUM;
    link->OPTIONS = keptOptions;
    link->modified = false;

    bool hasItems = false;
    TExtractSelectForm form(question(), TMediaUsage::QuestionNotation, QString(), &hasItems, 0,
                            nullptr);
    QSignalSpy rejected(&form, &QDialog::rejected);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TTreeWidget *tree = treeOf(form);
    // Moves the highlight to a different extract first; if the current one stayed selected,
    // storing it by mistake would go unnoticed.
    clickTreeItem(tree, tree->findItem(LibrarySeed::sonataWhole, TExtractSelectForm::FileRow));
    TMessageBoxRecorder boxes;
    if (way == 0) {
        auto *box = child<QDialogButtonBox>(form, "buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    } else if (way == 1) {
        // The key is sent to the tree, where the focus would be after the click, and has to reach
        // the dialog from there.
        QTest::keyClick(tree, Qt::Key_Escape);
    } else {
        QVERIFY(form.close());
    }
    // Retries for a while, because the form need not be hidden at the moment the input call
    // returns.
    QTRY_VERIFY(!form.isVisible());
    // Each of the three ways must end in rejected exactly once, so a caller can rely on this one
    // signal for all of them.
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(link->EXTRACT_NUM, before);
    QVERIFY(!link->modified);
    QCOMPARE(link->OPTIONS, keptOptions);
}

void TestExtractSelectForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("usage");
    QTest::newRow("notation") << int(TMediaUsage::QuestionNotation);
    QTest::newRow("image") << int(TMediaUsage::PromptImage);
}

void TestExtractSelectForm::pictureOnScreen()
{
    // Text widths depend on the platform's fonts, so the measurement is skipped everywhere but on
    // X.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, usage);
    // Declared before the form, so the style sheet is in force while the form is built and
    // measured, and remains so until the form is gone.
    const StyleSheetInForce style;
    bool hasItems = false;
    TExtractSelectForm form(question(), usage, QString(), &hasItems, 0, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    QCOMPARE(form.minimumSize(), QSize(700, 400));
    // The helper names a text widget that is cut off; an empty answer means that all of them fit.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(&form)), QString());
    // The row's tag goes into the file name, so the notation picture is not overwritten by the
    // image one.
    QVERIFY(saveScreenshot(&form, QStringLiteral("extractselectform-%1")
                                      .arg(QString::fromLatin1(QTest::currentDataTag()))));
}

KORVEL_TEST_MAIN(TestExtractSelectForm)
#include "tst_extractselectform.moc"
