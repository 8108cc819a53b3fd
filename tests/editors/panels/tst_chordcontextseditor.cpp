/*
 * Shows seed chords in a pair of chord context trees, one for major and one for minor, clicks
 * their check boxes and compares what the trees show and store with fixed texts. The chord
 * catalogue is loaded once, before the first test, and the tests work on copies of its chords, so
 * what they store never reaches the shared catalogue. The host with its two trees is built anew
 * for every test run. A chord goes into both trees, clicks change only the trees, and a separate
 * store writes the marks back into the chord. The trees are read back as short texts, and a second
 * helper checks the default and spanning rules after each click.
 */
#include "core/base/taskresult.h"
#include "editors/panels/chordcontextseditor.h"
#include "support/personinput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/tonality.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The expected marks in the data tables are written for these two seed chords, so another number
// here needs new rows there. The number after kAugmentedChord is used as well, as the chord shown
// first in showsTheChordsLinks.
const int kMajorChord = 17;
const int kAugmentedChord = 4;

// What a chord dictionary shows of a chord's contexts: the major and the
// minor tree side by side, filled from a chord and written back into it.
class ContextsHost : public QWidget
{
public:
    // The tonality is set once, before a chord is loaded, because it is what gives a tree its
    // rows: a tree without one is empty.
    ContextsHost()
        : major(new TChordContextsEditor(this)), minor(new TChordContextsEditor(this))
    {
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(major);
        layout->addWidget(minor);
        major->setTonality(TTonalityClass::tonMajor);
        minor->setTonality(TTonalityClass::tonHarmonicMinor);
        // pictureOnScreen measures the rows at this size, so a smaller host can make its checks
        // fail.
        resize(520, 360);
    }

    // Anything but major gets the minor tree. The data rows pass plain numbers, 1 for major and 2
    // for minor.
    TChordContextsEditor *tree(int tonality) const
    {
        return tonality == TTonalityClass::tonMajor ? major : minor;
    }
    void showChord(const TChord *chord)
    {
        major->loadChord(chord);
        minor->loadChord(chord);
    }
    // Both trees write into the same chord, one after the other. This works because each replaces
    // the links and the default of its own tonality and leaves those of the other alone, which
    // storesTheCheckedContexts checks.
    void storeChord(TChord *chord) const
    {
        major->storeChord(chord);
        minor->storeChord(chord);
    }

    // Both trees are children of the host and are deleted with it, so a pointer to one must not be
    // kept past cleanup().
    TChordContextsEditor *const major;
    TChordContextsEditor *const minor;
};

// Gives the caller a chord of its own to change and store into. The result is null when the
// catalogue has no chord of that number.
std::unique_ptr<TChord> catalogueCopy(int chordNum)
{
    const TChord *chord = TChordCatalogue::instance()->chords.findChord(chordNum);
    return chord ? std::make_unique<TChord>(*chord) : nullptr;
}

// Each row as three marks, "C" context, "D" default, "N" non-standard, or
// "." for an unchecked box, the rows apart by blanks.
QString marks(const QTreeWidget *tree)
{
    QStringList rows;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = tree->topLevelItem(row);
        QString text;
        for (const QChar mark : {QLatin1Char('C'), QLatin1Char('D'), QLatin1Char('N')}) {
            // The length of the text so far is the column: 0 at first, 1 after "C", 2 after "C.".
            // Each pass must therefore add exactly one character, which is why an unchecked box
            // adds a dot. A row with its first and third box checked reads "C.N".
            const int column = text.size();
            text += item->checkState(column) == Qt::Checked ? mark : QLatin1Char('.');
        }
        rows << text;
    }
    return rows.join(QLatin1Char(' '));
}

// What a person sees of the rules: exactly one default among the checked
// contexts when there are any, and an unchecked context's row spanned
// without its other marks. Empty when they hold.
QString brokenRule(const QTreeWidget *tree)
{
    int contexts = 0;
    int defaults = 0;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = tree->topLevelItem(row);
        const bool context = item->checkState(0) == Qt::Checked;
        const bool marked = item->checkState(1) == Qt::Checked;
        contexts += context ? 1 : 0;
        defaults += marked ? 1 : 0;
        // Spanned and checked must always differ, so equal values are the broken case: a checked
        // context that is spanned, or an unchecked one that is not.
        if (item->isFirstColumnSpanned() == context)
            return QStringLiteral("row %1 spanned %2").arg(row).arg(item->isFirstColumnSpanned());
        if (!context && (marked || item->checkState(2) == Qt::Checked))
            return QStringLiteral("row %1 marked without its context").arg(row);
    }
    // With no context checked the loop has already refused a default mark, so what is caught here
    // is checked contexts with no default or with more than one. Three contexts and two defaults
    // give "2 defaults among 3 contexts".
    if (defaults != (contexts > 0 ? 1 : 0))
        return QStringLiteral("%1 defaults among %2 contexts").arg(defaults).arg(contexts);
    return QString();
}

} // namespace

// The chord contexts tree over the seed's chord catalogue, in a host that
// shows catalogue chords in a major and a minor tree: the contexts of each
// tonality as rows, a chord's links and defaults as check marks, the click
// rules that keep one default, and the links stored back into the chord.
class TestChordContextsEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QtTest pairs a test with its rows by the suffix _data, so the two names have to be changed
    // together.
    void listsTheContextsOfTheTonality_data();
    void listsTheContextsOfTheTonality();
    void showsTheChordsLinks_data();
    void showsTheChordsLinks();
    void clicksKeepOneDefault_data();
    void clicksKeepOneDefault();
    void storesTheCheckedContexts();
    void storingNoContextClearsTheTonality();
    void storingUnchangedLeavesEveryChordUnmodified();
    void pictureOnScreen();

private:
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<ContextsHost> m_host;
};

// Fills the one catalogue that the trees and catalogueCopy() read. A failed check here makes
// QtTest skip the tests of the class, so none of them runs on an empty catalogue.
void TestChordContextsEditor::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

// QtTest calls this before each data row too, so marks and a disabled state left by one row cannot
// reach the next. The wait is needed because clicks and measured positions depend on a window that
// is really laid out.
void TestChordContextsEditor::init()
{
    m_host = std::make_unique<ContextsHost>();
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestChordContextsEditor::cleanup()
{
    m_host.reset();
}

void TestChordContextsEditor::listsTheContextsOfTheTonality_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("numbers");

    // Rows follow the degrees of the scale and not the context numbers: "♭2" has number 8 but
    // stands in row 1, between contexts 1 and 2. Other tests address contexts by these rows, so
    // row 6 of major means "♯4", number 10.
    QTest::newRow("major") << 1
                           << QStringList{"1", "♭2", "2", "♭3", "3", "4", "♯4", "5", "♭6",
                                          "6", "♭7", "7"}
                           << QList<int>{1, 8, 2, 9, 3, 4, 10, 5, 11, 6, 12, 7};
    // Minor has ten rows against twelve in major, with numbers from 13 up. Row 3 is context 15 and
    // row 6 is context 17.
    QTest::newRow("minor") << 2
                           << QStringList{"1", "♭2", "2", "3", "4", "♯4", "5", "6", "♭7",
                                          "7"}
                           << QList<int>{13, 20, 14, 15, 16, 21, 17, 18, 22, 19};
    // A tonality without contexts leaves the tree empty, but the number is still kept and the
    // three headings still stand.
    QTest::newRow("no contexts") << 3 << QStringList() << QList<int>();
}

void TestChordContextsEditor::listsTheContextsOfTheTonality()
{
    QFETCH(int, tonality);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, numbers);

    TChordContextsEditor tree;
    QCOMPARE(tree.topLevelItemCount(), 0);
    tree.setTonality(tonality);
    // Setting the same tonality a second time must not append its rows again, or major would show
    // 24 rows instead of 12.
    tree.setTonality(tonality);
    QCOMPARE(tree.tonality(), tonality);
    QCOMPARE(tree.columnCount(), 3);
    const QTreeWidgetItem *header = tree.headerItem();
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    QCOMPARE((QStringList{header->text(0), header->text(1), header->text(2)}),
             (QStringList{"Context", "Default", "Non\nStandard"}));
    QVERIFY(!tree.rootIsDecorated());
    QVERIFY(!tree.itemsExpandable());
    QStringList shownTexts;
    QList<int> shownNumbers;
    for (int row = 0; row < tree.topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = tree.topLevelItem(row);
        shownTexts << item->text(0);
        shownNumbers << item->data(0, Qt::UserRole).toInt();
        // The flags are compared exactly, so a row that also became selectable, editable or
        // draggable would fail here.
        QCOMPARE(item->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // No check box is drawn before a chord is shown.
        for (int column = 0; column < 3; ++column)
            QVERIFY(!item->data(column, Qt::CheckStateRole).isValid());
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(shownNumbers, numbers);
}

void TestChordContextsEditor::showsTheChordsLinks_data()
{
    QTest::addColumn<int>("chordNum");
    QTest::addColumn<bool>("withoutMinorLinks");
    QTest::addColumn<QString>("major");
    QTest::addColumn<QString>("minor");

    // The texts hold one group per row, twelve for major and ten for minor. Here major row 0 is
    // the default, row 5 is a standard context, and rows 6 and 11 have no link.
    QTest::newRow("major chord")
        << kMajorChord << false
        << "CD. C.N C.N C.N C.N C.. ... C.. C.N C.N C.N ..."
        << "C.N C.N ... ... ... ... CD. C.. C.N ...";
    // The seed gives the augmented triad no major default.
    QTest::newRow("default not linked")
        << kAugmentedChord << false << "C.N ... ... ... ... ... ... C.N ... ... ... ..."
        << "... ... ... CD. ... ... C.. ... ... C..";
    // Taking away the minor links must blank the ten minor rows and leave the major marks as in
    // the first row.
    QTest::newRow("no minor link") << kMajorChord << true
                                   << "CD. C.N C.N C.N C.N C.. ... C.. C.N C.N C.N ..."
                                   << "... ... ... ... ... ... ... ... ... ...";
}

void TestChordContextsEditor::showsTheChordsLinks()
{
    QFETCH(int, chordNum);
    QFETCH(bool, withoutMinorLinks);
    QFETCH(QString, major);
    QFETCH(QString, minor);

    const std::unique_ptr<TChord> chord = catalogueCopy(chordNum);
    QVERIFY(chord);
    // An empty list with default 0 removes the minor links from the copy before it is shown.
    if (withoutMinorLinks)
        chord->setContexts(TTonalityClass::tonHarmonicMinor, {}, 0);
    // Another chord shown before changes nothing of what this one shows.
    const std::unique_ptr<TChord> before = catalogueCopy(kAugmentedChord + 1);
    m_host->showChord(before.get());
    m_host->showChord(chord.get());
    QCOMPARE(marks(m_host->major), major);
    QCOMPARE(marks(m_host->minor), minor);
    // A row whose context is unchecked spans its first column over the other two, which keeps its
    // Default and Non Standard boxes out of sight.
    for (const TChordContextsEditor *tree : {m_host->major, m_host->minor}) {
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            QCOMPARE(tree->topLevelItem(row)->isFirstColumnSpanned(),
                     tree->topLevelItem(row)->checkState(0) != Qt::Checked);
    }
}

void TestChordContextsEditor::clicksKeepOneDefault_data()
{
    QTest::addColumn<int>("chordNum");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<bool>("enabled");
    // Each click as row * 10 + column.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("shown");

    // The marks of the major chord as loaded, expected again wherever the clicks must have no
    // effect.
    const QString major = QStringLiteral("CD. C.N C.N C.N C.N C.. ... C.. C.N C.N C.N ...");
    // 51 is row 5, column 1: the default leaves row 0, which stays a context, and goes to row 5.
    QTest::newRow("default moves to the row checked")
        << kMajorChord << 1 << true << QList<int>{51}
        << "C.. C.N C.N C.N C.N CD. ... C.. C.N C.N C.N ...";
    QTest::newRow("the only default cannot be cleared")
        << kMajorChord << 1 << true << QList<int>{1} << major;
    // Unchecking row 0 removes the default with it. Row 1 takes it over and keeps its non-standard
    // mark, so it reads "CDN".
    QTest::newRow("unchecked default goes to the top-most context")
        << kMajorChord << 1 << true << QList<int>{0}
        << "... CDN C.N C.N C.N C.. ... C.. C.N C.N C.N ...";
    // The second click brings row 0 back as a plain context. The default stays on row 1, although
    // row 0 is now the top-most context again.
    QTest::newRow("a context checked again has neither mark")
        << kMajorChord << 1 << true << QList<int>{0, 0}
        << "C.. CDN C.N C.N C.N C.. ... C.. C.N C.N C.N ...";
    // 52 sets the mark of row 5 and 12 clears that of row 1. The default stays on row 0.
    QTest::newRow("non-standard toggles alone")
        << kMajorChord << 1 << true << QList<int>{52, 12}
        << "CD. C.. C.N C.N C.N C.N ... C.. C.N C.N C.N ...";
    // No default shown: checking a lower context makes the top-most the
    // default.
    QTest::newRow("unlinked default, a context checked")
        << kAugmentedChord << 1 << true << QList<int>{60}
        << "CDN ... ... ... ... ... C.. C.N ... ... ... ...";
    // The chord is shown with contexts but no default. A click in the third column is enough to
    // give row 0 the missing default.
    QTest::newRow("unlinked default, non-standard cleared")
        << kAugmentedChord << 1 << true << QList<int>{2}
        << "CD. ... ... ... ... ... ... C.N ... ... ... ...";
    // Rows 3, 6 and 9 are the contexts this chord has in minor. The default moves from 3 to 6 and
    // then to 9, and goes away with the last of them.
    QTest::newRow("the last context unchecked")
        << kAugmentedChord << 2 << true << QList<int>{30, 60, 90}
        << "... ... ... ... ... ... ... ... ... ...";
    QTest::newRow("first context of none becomes the default")
        << kAugmentedChord << 2 << true << QList<int>{30, 60, 90, 90}
        << "... ... ... ... ... ... ... ... ... CD.";
    QTest::newRow("disabled tree") << kMajorChord << 1 << false << QList<int>{0, 51, 52, 60}
                                   << major;
}

void TestChordContextsEditor::clicksKeepOneDefault()
{
    QFETCH(int, chordNum);
    QFETCH(int, tonality);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, shown);

    const std::unique_ptr<TChord> chord = catalogueCopy(chordNum);
    QVERIFY(chord);
    m_host->showChord(chord.get());
    TChordContextsEditor *tree = m_host->tree(tonality);
    tree->setEnabled(enabled);
    for (const int click : clicks) {
        // The tens give the row and the units the column, so 52 is row 5, column 2.
        clickTreeItemCheckMark(tree, click / 10, click % 10);
        // A disabled tree keeps what the chord brought, and that may be contexts without a
        // default. The rules are therefore checked only where clicks count, and after each click,
        // so that a breach which a later click would mend is still found.
        if (enabled) {
            const QString broken = brokenRule(tree);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        }
    }
    QCOMPARE(marks(tree), shown);
    // Clicks change the tree alone. The chord must stay unmodified until it is stored.
    QVERIFY(!chord->modified);
}

void TestChordContextsEditor::storesTheCheckedContexts()
{
    const std::unique_ptr<TChord> chord = catalogueCopy(kMajorChord);
    QVERIFY(chord);
    // The minor side is remembered here because the clicks below touch only the major tree, and
    // storing both trees must leave it as it was.
    const QList<TChordContextLink> minorLinks = chord->linksOfTonality(2);
    const int minorDefault = chord->DEFAULT_CONTEXT_MINOR;
    m_host->showChord(chord.get());
    // Context 1 unchecked, so 2 b the default; 4 # added as non-standard,
    // 5 made non-standard.
    for (const int click : {0, 60, 62, 72})
        clickTreeItemCheckMark(m_host->major, click / 10, click % 10);
    m_host->storeChord(chord.get());

    QVERIFY(chord->modified);
    // 8 is the number of "♭2" in row 1, the top-most context left once context 1 is unchecked.
    QCOMPARE(chord->DEFAULT_CONTEXT_MAJOR, 8);
    QList<QPair<int, bool>> stored;
    for (const TChordContextLink &link : chord->linksOfTonality(1))
        stored << qMakePair(link.context->CHORD_CONTEXT_NUM, link.NON_STANDARD);
    // The test expects no order among the links, so the pairs are sorted by context number before
    // they are compared.
    std::sort(stored.begin(), stored.end());
    // Context 1 was unchecked and 7 was never linked, so both are absent. Context 4 is the only
    // standard one left, since 5 was marked non-standard.
    const QList<QPair<int, bool>> expected{{2, true},  {3, true},  {4, false}, {5, true},
                                           {6, true},  {8, true},  {9, true},  {10, true},
                                           {11, true}, {12, true}};
    QCOMPARE(stored, expected);
    // These are pointer comparisons: a stored link must refer to the catalogue's own context
    // object and not to another one with the same number.
    for (const TChordContextLink &link : chord->links)
        QCOMPARE(link.context, TChordCatalogue::instance()->chordContexts.findContext(
                                   link.context->CHORD_CONTEXT_NUM));
    QCOMPARE(chord->linksOfTonality(2).size(), minorLinks.size());
    QCOMPARE(chord->DEFAULT_CONTEXT_MINOR, minorDefault);
    // Shown again, the chord looks as it was left.
    const QString left = marks(m_host->major);
    m_host->showChord(chord.get());
    QCOMPARE(marks(m_host->major), left);
}

void TestChordContextsEditor::storingNoContextClearsTheTonality()
{
    const std::unique_ptr<TChord> chord = catalogueCopy(kAugmentedChord);
    QVERIFY(chord);
    const int majorLinks = chord->linksOfTonality(1).size();
    m_host->showChord(chord.get());
    // These three rows are the ones checked for this chord in minor, so no minor context remains.
    for (const int row : {3, 6, 9})
        clickTreeItemCheckMark(m_host->minor, row, 0);
    m_host->storeChord(chord.get());
    QVERIFY(chord->modified);
    QVERIFY(chord->linksOfTonality(2).isEmpty());
    // 0 stands for no default, the same value that showsTheChordsLinks passes when it removes the
    // minor links.
    QCOMPARE(chord->DEFAULT_CONTEXT_MINOR, 0);
    QCOMPARE(chord->linksOfTonality(1).size(), majorLinks);
}

void TestChordContextsEditor::storingUnchangedLeavesEveryChordUnmodified()
{
    // The catalogue includes chords with links but no default, such as the augmented triad in
    // major. Loading and storing one must not give it a default or otherwise mark it as changed.
    for (const TChord *catalogueChord : TChordCatalogue::instance()->chords) {
        TChord chord(*catalogueChord);
        // Cleared on the copy, so that the flag can only come from the store below.
        chord.modified = false;
        m_host->showChord(&chord);
        m_host->storeChord(&chord);
        QVERIFY2(!chord.modified, qPrintable(chord.name));
    }
}

void TestChordContextsEditor::pictureOnScreen()
{
    // A named object lives to the end of the test, so everything below is shown and measured
    // during its lifetime.
    const StyleSheetInForce styleSheet;
    const std::unique_ptr<TChord> chord = catalogueCopy(kMajorChord);
    QVERIFY(chord);
    m_host->showChord(chord.get());
    const WidgetPicture picture(m_host.get(), QStringLiteral("chordcontextseditor"));
    const QString cut = widgetNotShownWhole({m_host->major, m_host->minor});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Every row reads whole, and with real fonts every heading.
    const bool realFonts = QGuiApplication::platformName() == QLatin1String("xcb");
    for (const TChordContextsEditor *tree : {m_host->major, m_host->minor}) {
        const QRect viewport = tree->viewport()->rect();
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            // The context's text; the marks beside it may scroll sideways.
            const QModelIndex context = tree->model()->index(row, 0);
            // The position is that of the cell, but the size is what the text asks for. A text
            // wider than its cell is thus measured in full, where the cell's own rectangle would
            // hide the cut.
            const QRect rect(tree->visualRect(context).topLeft(),
                             tree->sizeHintForIndex(context));
            QVERIFY2(viewport.contains(rect),
                     qPrintable(QStringLiteral("row %1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(row)
                                    .arg(rect.x())
                                    .arg(rect.y())
                                    .arg(rect.width())
                                    .arg(rect.height())
                                    .arg(viewport.width())
                                    .arg(viewport.height())));
        }
        const QHeaderView *header = tree->header();
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Without real fonts the condition is false from the start and no heading is measured.
        for (int column = 0; realFonts && column < tree->columnCount(); ++column) {
            const QString text = tree->headerItem()->text(column);
            // QFontMetrics::size() honours line breaks, so "Non\nStandard" counts with the width
            // of its wider line and not as one long line.
            QVERIFY2(header->fontMetrics().size(0, text).width() + margins
                         <= header->sectionSize(column),
                     qPrintable(text));
        }
    }
}

KORVEL_TEST_MAIN(TestChordContextsEditor)
#include "tst_chordcontextseditor.moc"
