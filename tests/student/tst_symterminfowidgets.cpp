/*
 * Checks the symbol and term glossary widgets against catalogues read from a seed database. The
 * database is opened once, but both catalogues are loaded from it again before each test, so a
 * test may edit an entry in memory without touching the next one. Helpers hide the differences
 * between the two widgets, which lets data-driven tests run the same steps on both by a kind
 * string. The tests act through properties, setters and mouse clicks, then read rows, selection
 * and meaning through child object names, so renaming a child in a form breaks them.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "student/dsyminfowidget.h"
#include "student/dterinfowidget.h"
#include "support/listwidgetrows.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/symbollist.h"
#include "theory/catalogues/termlist.h"
#include "theory/duration.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

#include <QSet>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>

// The symbol and term glossaries of lesson pages on the seed's banks: what
// each lists, with and without numbers from the page and a category filter,
// and what the selected row shows.
class TestSymTermInfoWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the first test, and init() and cleanup() around
    // each run of a test. A slot ending in _data fills the table for the slot of the same name
    // without the ending, so the two must be renamed together.
    void initTestCase();
    void init();
    void cleanup();
    void numbersReadBack_data();
    void numbersReadBack();
    void wholeCatalogueWithoutNumbers();
    void clickedSymbolShowsPictureAndMeaning();
    void clickedTermShowsItsMeaning();
    void missingRowsStayInTheNumbers_data();
    void missingRowsStayInTheNumbers();
    void emptyNumbersBringBackTheWholeList();
    void symbolsSortedTermsInTheirOrder();
    void categoryFilterKeepsTheSelection();
    void germanInterfaceHidesGermanTerms();
    void symbolWithoutRightAnswerShowsOnlyItsPicture();
    void noteValuesInTheChosenWording_data();
    void noteValuesInTheChosenWording();
    void layoutSizes_data();
    void layoutSizes();
    void pictureOnScreen();

private:
    // Kept for the whole run, because init() reads both catalogues from its database before each
    // test.
    std::unique_ptr<SeedDatabase> m_seed;
    QString m_language;
};

namespace {

constexpr int kBritish = TDuration::British;
constexpr int kStoredPictureSize = 192;
// Used both as a row of the filter box and as a TSymbol::category, so the filter test holds only
// while the box lists the categories in number order.
constexpr int kDynamics = 1;

// Tells the widgets apart by type: the cast gives null for anything but a TDSymInfoWidget, and the
// search then goes for termList.
TListWidget *listOf(QWidget *widget)
{
    auto *list = widget->findChild<TListWidget *>(
        qobject_cast<TDSymInfoWidget *>(widget) ? QStringLiteral("symbolList")
                                                 : QStringLiteral("termList"));
    return list;
}

// Only the exact text "symbol" gives the symbol widget; another text, "term" in the data tables,
// gives the term widget. numbersProperty() splits the same way, so the two agree on a kind.
std::unique_ptr<QWidget> makeWidget(const QString &kind)
{
    if (kind == QLatin1String("symbol"))
        return std::make_unique<TDSymInfoWidget>(kBritish);
    return std::make_unique<TDTerInfoWidget>();
}

const char *numbersProperty(const QString &kind)
{
    return kind == QLatin1String("symbol") ? "symbolNumbers" : "termNumbers";
}

// Clicks the row of the list as a person would.
void clickRow(TListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    // The row must be scrolled into view first: visualItemRect() gives viewport coordinates, and
    // the click on a row outside the visible part would miss it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    // A failed check in a helper returns only from the helper; the calling test is marked as
    // failed but runs on.
    QCOMPARE(list->currentRow(), row);
}

// Both widgets name the child meaningText, but one uses a QLabel and the other a QTextEdit, so the
// typed search decides which is at hand.
QString meaningOf(const QWidget *widget)
{
    if (const auto *label = widget->findChild<QLabel *>(QStringLiteral("meaningText")))
        return label->text();
    return widget->findChild<QTextEdit *>(QStringLiteral("meaningText"))->toPlainText();
}

} // namespace

// A failure here makes Qt Test skip the test functions, so they can rely on a valid seed database.
void TestSymTermInfoWidgets::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Must be read before init() first overwrites it.
    m_language = TProgramSettings::instance()->LANG_CURRENT;
}

// Every test starts from the banks as the seed has them.
void TestSymTermInfoWidgets::init()
{
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    TTaskResult result;
    // Loading again also undoes edits made by earlier tests, such as the ratings of symbol 5 and
    // the answer of symbol 18. Without it the outcome would depend on the order of the tests.
    QVERIFY2(symbolList().load(result, m_seed->database()), qPrintable(result.fullText()));
    QVERIFY2(TTermList::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestSymTermInfoWidgets::cleanup()
{
    // Qt Test calls this after a failed test too, so the de_DE set by one test does not reach the
    // next.
    TProgramSettings::instance()->LANG_CURRENT = m_language;
}

void TestSymTermInfoWidgets::numbersReadBack_data()
{
    // The property is given written and must return readBack, while listed holds the numbers of
    // the rows expected. Text and rows differ when a number has no catalogue entry.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<QList<int>>("listed");

    for (const QString &kind : {QStringLiteral("symbol"), QStringLiteral("term")}) {
        const QByteArray prefix = kind.toLatin1() + ": ";
        // The seed has a term 40 but no symbol 40.
        const QList<int> listed =
            kind == QLatin1String("term") ? QList<int>{12, 7, 40} : QList<int>{12, 7};
        QTest::newRow(prefix + "plain list") << kind << "12,7,40" << "12,7,40" << listed;
        // The commas split the text into " 5 ", " x " and "999". Spaces go, the word is dropped,
        // and 999 stays in the text although it has no row, which leaves "5,999" and the single
        // row 5.
        QTest::newRow(prefix + "spaces, a word and a missing row")
            << kind << " 5 , x ,999" << "5,999" << QList<int>{5};
        // The empty field between the commas disappears, but the second 5 is kept, in the text and
        // as a second row.
        QTest::newRow(prefix + "duplicates stay") << kind << "5,,5" << "5,5" << QList<int>{5, 5};
    }
}

void TestSymTermInfoWidgets::numbersReadBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    QFETCH(QList<int>, listed);

    const std::unique_ptr<QWidget> widget = makeWidget(kind);
    // setProperty() returns true only for a property declared with Q_PROPERTY; a misspelt name
    // would add a dynamic property and return false.
    QVERIFY(widget->setProperty(numbersProperty(kind), written));
    QCOMPARE(widget->property(numbersProperty(kind)).toString(), readBack);
    QList<int> values = listedValues(listOf(widget.get()));
    // Terms keep the page's order; symbols are listed by name.
    if (kind == QLatin1String("symbol")) {
        // Both sides are sorted rather than turned into sets, so that a doubled 5 still counts.
        // QFETCH made listed a local copy, which may be changed.
        std::sort(values.begin(), values.end());
        std::sort(listed.begin(), listed.end());
    }
    QCOMPARE(values, listed);
    // isHidden() gives the widget's own state. isVisible() would be false here in any case, as the
    // window is never shown.
    QVERIFY(widget->findChild<QWidget *>(QStringLiteral("filterOptions"))->isHidden());
}

void TestSymTermInfoWidgets::wholeCatalogueWithoutNumbers()
{
    TDSymInfoWidget symbols(kBritish);
    QVERIFY(symbols.title().isEmpty());
    const QList<int> symbolValues = listedValues(listOf(&symbols));
    const QList<int> allSymbols = symbolList().symbolNumbers();
    QVERIFY(!allSymbols.isEmpty());
    // Symbols are listed by name, not in catalogue order, so the contents are compared as sets.
    // The size check that follows catches a row listed twice, which a set would swallow.
    QCOMPARE(QSet<int>(symbolValues.cbegin(), symbolValues.cend()),
             QSet<int>(allSymbols.cbegin(), allSymbols.cend()));
    QCOMPARE(symbolValues.size(), allSymbols.size());
    QCOMPARE(listOf(&symbols)->currentRow(), 0);
    // Each symbol under its own name.
    const QStringList symbolNames = listedTexts(listOf(&symbols));
    // The set drops repeated names, so equal sizes mean that no two rows read alike.
    QCOMPARE(QSet<QString>(symbolNames.cbegin(), symbolNames.cend()).size(), symbolNames.size());
    QVERIFY(symbolNames.contains(QStringLiteral("Fermata")));
    QVERIFY(symbolNames.contains(QStringLiteral("Crotchet rest")));

    TDTerInfoWidget terms;
    QCOMPARE(terms.title(), QStringLiteral("Select a term from the list to see its meaning"));
    QCOMPARE(listedValues(listOf(&terms)), TTermList::instance()->termNumbers());
    QCOMPARE(listOf(&terms)->currentRow(), 0);
    QCOMPARE(meaningOf(&terms), TTermList::instance()->first()->correctAnswer());

    for (QWidget *widget : {static_cast<QWidget *>(&symbols), static_cast<QWidget *>(&terms)}) {
        QVERIFY(!widget->findChild<QWidget *>(QStringLiteral("filterOptions"))->isHidden());
        QVERIFY(widget->findChild<QRadioButton *>(QStringLiteral("showAll"))->isChecked());
        QVERIFY(!widget->findChild<TComboBox *>()->isEnabled());
    }
    QCOMPARE(symbols.findChild<TComboBox *>()->count(), TSymbol::categoryNames().size());
    QCOMPARE(terms.findChild<TComboBox *>()->itemText(3), QStringLiteral("Other"));
}

void TestSymTermInfoWidgets::clickedSymbolShowsPictureAndMeaning()
{
    TDSymInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = listOf(&widget);
    auto *image = widget.findChild<QLabel *>(QStringLiteral("symbolImage"));
    // The last row, because row 0 is already current and clicking it would change nothing. The
    // later click on row 0 is then a real change as well.
    const int row = list->count() - 1;
    clickRow(list, row);

    const TSymbol *symbol = symbolList().findSymbol(list->valueAt(row, -1));
    QVERIFY(symbol);
    QCOMPARE(meaningOf(&widget), symbol->correctAnswer());
    // Shown at a quarter of the stored size on a screen of ratio 1.
    const QPixmap picture = image->pixmap(Qt::ReturnByValue);
    QCOMPARE(picture.size(), QSize(kStoredPictureSize, kStoredPictureSize) / 4);
    QCOMPARE(image->minimumSize(), picture.size());
    // The right size alone could belong to an empty pixmap, so something must also be drawn on the
    // transparent ground.
    QVERIFY(!WidgetPicture::inkBounds(picture.toImage(), Qt::transparent).isNull());
    // A different symbol brings a different picture.
    clickRow(list, 0);
    QVERIFY(image->pixmap(Qt::ReturnByValue).toImage() != picture.toImage());
}

void TestSymTermInfoWidgets::clickedTermShowsItsMeaning()
{
    TDTerInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = listOf(&widget);
    clickRow(list, 3);
    const TTerm *term = TTermList::instance()->findTerm(list->valueAt(3, -1));
    QVERIFY(term);
    QCOMPARE(list->item(3)->text(), term->question);
    QCOMPARE(meaningOf(&widget), term->correctAnswer());
    QVERIFY(widget.findChild<QTextEdit *>()->isReadOnly());
}

void TestSymTermInfoWidgets::missingRowsStayInTheNumbers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbol") << "symbol";
    QTest::newRow("term") << "term";
}

void TestSymTermInfoWidgets::missingRowsStayInTheNumbers()
{
    QFETCH(QString, kind);
    const std::unique_ptr<QWidget> widget = makeWidget(kind);
    TListWidget *list = listOf(widget.get());
    const char *property = numbersProperty(kind);

    // One widget takes both writes, so the second must also clear what the first one listed and
    // showed.
    widget->setProperty(property, QStringLiteral("5,999"));
    QCOMPARE(widget->property(property).toString(), QStringLiteral("5,999"));
    QCOMPARE(listedValues(list), QList<int>{5});
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!meaningOf(widget.get()).isEmpty());

    // Only missing rows: the numbers stay, the list and the meaning empty.
    widget->setProperty(property, QStringLiteral("999,998"));
    QCOMPARE(widget->property(property).toString(), QStringLiteral("999,998"));
    QCOMPARE(list->count(), 0);
    QVERIFY(meaningOf(widget.get()).isEmpty());
    QVERIFY(widget->findChild<QWidget *>(QStringLiteral("filterOptions"))->isHidden());
}

void TestSymTermInfoWidgets::emptyNumbersBringBackTheWholeList()
{
    TDSymInfoWidget widget(kBritish);
    TListWidget *list = listOf(&widget);
    auto *options = widget.findChild<QWidget *>(QStringLiteral("filterOptions"));
    // This leaves 5 as the only row and so the selected one. When the whole list returns, the
    // selection has to be found again by value, since the symbol's row may have moved.
    widget.setSymbolNumbers(QStringLiteral("5,999"));
    QVERIFY(options->isHidden());
    widget.setSymbolNumbers(QString());
    QVERIFY(widget.symbolNumbers().isEmpty());
    QVERIFY(!options->isHidden());
    QCOMPARE(list->count(), symbolList().count());
    // The symbol selected before is still the current one.
    QCOMPARE(list->currentValue(-1), 5);
}

void TestSymTermInfoWidgets::symbolsSortedTermsInTheirOrder()
{
    TDSymInfoWidget symbols(kBritish);
    symbols.setSymbolNumbers(QStringLiteral("28,1,18,4"));
    QStringList texts = listedTexts(listOf(&symbols));
    QCOMPARE(texts.size(), 4);
    QStringList sorted = texts;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    QCOMPARE(texts, sorted);

    TDTerInfoWidget terms;
    // 51, 2 and 40 are Tie, Adagio and Da capo. That order is neither alphabetical nor numeric, so
    // only the written order can pass.
    terms.setTermNumbers(QStringLiteral("51,2,40"));
    QCOMPARE(listedTexts(listOf(&terms)),
             QStringList({QStringLiteral("Tie"), QStringLiteral("Adagio"), QStringLiteral("Da capo")}));
    // A second write keeps only the second list.
    terms.setTermNumbers(QStringLiteral("1"));
    QCOMPARE(listedValues(listOf(&terms)), QList<int>{1});
}

void TestSymTermInfoWidgets::categoryFilterKeepsTheSelection()
{
    TDSymInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = listOf(&widget);
    auto *filter = widget.findChild<TComboBox *>(QStringLiteral("symbolFilter"));
    auto *showFiltered = widget.findChild<QRadioButton *>(QStringLiteral("showFiltered"));

    // Choosing the filter applies the category the box already shows.
    QCOMPARE(list->count(), symbolList().count());
    QTest::mouseClick(showFiltered, Qt::LeftButton);
    QVERIFY(filter->isEnabled());
    QCOMPARE(filter->currentIndex(), 0);
    // An empty list would let the loop below pass without checking a row.
    QVERIFY(list->count() > 0);
    for (int value : listedValues(list))
        QCOMPARE(symbolList().findSymbol(value)->category, 0);
    filter->setCurrentIndex(kDynamics);
    for (int value : listedValues(list))
        QCOMPARE(symbolList().findSymbol(value)->category, kDynamics);
    QCOMPARE(list->count(), 6);

    // A dynamics symbol stays selected across the change to dynamics; one
    // of another category gives way to the first row.
    QTest::mouseClick(widget.findChild<QRadioButton *>(QStringLiteral("showAll")), Qt::LeftButton);
    QVERIFY(!filter->isEnabled());
    QCOMPARE(list->count(), symbolList().count());
    // Symbol 7 is a dynamics symbol, and the disabled box still stands at dynamics from the step
    // before, so the next click filters by its category.
    list->selectValue(7);
    QTest::mouseClick(showFiltered, Qt::LeftButton);
    QCOMPARE(filter->currentIndex(), kDynamics);
    QCOMPARE(list->currentValue(-1), 7);
    // Symbol 7 does not belong to category 0, so its row goes. The selection must fall back to row
    // 0, and the meaning must change with it.
    filter->setCurrentIndex(0);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(symbolList().findSymbol(list->currentValue(-1))->category, 0);
    QCOMPARE(meaningOf(&widget),
             symbolList().findSymbol(list->currentValue(-1))->correctAnswer());
}

void TestSymTermInfoWidgets::germanInterfaceHidesGermanTerms()
{
    // Set before the widget is built, because the list is read straight after construction.
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("de_DE");
    TDTerInfoWidget widget;
    QList<int> others;
    // Walked in catalogue order, so the comparison below also checks that leaving terms out does
    // not reorder the rest.
    for (const TTerm *term : *TTermList::instance()) {
        if (term->questionLanguage != TTerm::GermanLanguage)
            others << term->number;
    }
    // Shows that the seed has at least one German term; otherwise nothing would be hidden and the
    // test would prove nothing.
    QVERIFY(others.size() < TTermList::instance()->count());
    QVERIFY(!others.contains(11));
    QCOMPARE(listedValues(listOf(&widget)), others);
    // Named by the page, a German term is listed all the same.
    widget.setTermNumbers(QStringLiteral("11,1"));
    QCOMPARE(listedValues(listOf(&widget)), QList<int>({11, 1}));
}

void TestSymTermInfoWidgets::symbolWithoutRightAnswerShowsOnlyItsPicture()
{
    TSymbol *symbol = symbolList().findSymbol(5);
    QVERIFY(symbol);
    // The pointer leads into the shared catalogue, so the widget built below sees the change.
    // fill() without a size overwrites the ratings already there and keeps their count; with all
    // of them at 2 no answer counts as right.
    symbol->ratings.fill(2);
    TDSymInfoWidget widget(kBritish);
    widget.setSymbolNumbers(QStringLiteral("5"));
    QVERIFY(meaningOf(&widget).isEmpty());
    QVERIFY(!widget.findChild<QLabel *>(QStringLiteral("symbolImage"))
                 ->pixmap(Qt::ReturnByValue)
                 .isNull());
}

void TestSymTermInfoWidgets::noteValuesInTheChosenWording_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("British") << int(TDuration::British) << "Semibreve" << "One crotchet beat";
    QTest::newRow("American") << int(TDuration::American) << "Whole note"
                              << "One quarter note beat";
}

void TestSymTermInfoWidgets::noteValuesInTheChosenWording()
{
    QFETCH(int, style);
    QFETCH(QString, name);
    QFETCH(QString, meaning);
    // The seed names the note by its value; the meaning is made to name one.
    TSymbol *symbol = symbolList().findSymbol(18);
    QVERIFY(symbol);
    // The marker gives way to the note's name in the style passed to the constructor: duration 4
    // becomes "One crotchet beat" for British and "One quarter note beat" for American.
    symbol->answers[0] = QStringLiteral("One [[duration=4]] beat");
    TDSymInfoWidget widget(style);
    widget.setSymbolNumbers(QStringLiteral("18"));
    QCOMPARE(listedTexts(listOf(&widget)), QStringList{name});
    QCOMPARE(meaningOf(&widget), meaning);
}

void TestSymTermInfoWidgets::layoutSizes_data()
{
    // A fontPixels of -1 means that no pixel size is expected; layoutSizes() then only rules out
    // the 20 and 10 of the other two layouts. An empty skinSize leaves the property unset.
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<QString>("skinSize");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<int>("listWidth");
    QTest::newRow("desktop") << false << QString() << -1 << 320;
    QTest::newRow("mobile") << true << QString() << 20 << 320;
    QTest::newRow("phone") << true << "iphone" << 10 << 160;
}

// The style sheet's sizes for the layout of the page's window.
void TestSymTermInfoWidgets::layoutSizes()
{
    QFETCH(bool, mobile);
    QFETCH(QString, skinSize);
    QFETCH(int, fontPixels);
    QFETCH(int, listWidth);

    // Declared before the window, so it is destroyed after it and outlives the widgets.
    StyleSheetInForce style;
    QWidget window;
    // Set before the window is shown: style sheet selectors on properties are evaluated when a
    // widget is polished, and a later change would not restyle it by itself.
    window.setProperty("mobile", mobile);
    if (!skinSize.isEmpty())
        window.setProperty("skinsize", skinSize);
    auto *widget = new TDSymInfoWidget(kBritish, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TListWidget *list = listOf(widget);
    // The two checks allow the given width and up to 39 pixels more, so 320 accepts 320 to 359.
    QVERIFY(list->minimumWidth() >= listWidth);
    QVERIFY(list->minimumWidth() < listWidth + 40);
    if (fontPixels > 0)
        QCOMPARE(list->font().pixelSize(), fontPixels);
    else
        QVERIFY(list->font().pixelSize() != 20 && list->font().pixelSize() != 10);
}

// Each widget at the size its form gives it, a row selected.
void TestSymTermInfoWidgets::pictureOnScreen()
{
    StyleSheetInForce style;
    TDSymInfoWidget symbols(kBritish);
    TDTerInfoWidget terms;
    // Checked before show(), while the size is still the form's own and no window manager can have
    // changed it.
    QCOMPARE(symbols.size(), QSize(816, 463));
    QCOMPARE(terms.size(), QSize(538, 300));
    symbols.show();
    // Placed right below the first window, frame included, so that neither covers the other.
    terms.move(0, symbols.frameGeometry().bottom() + 1);
    terms.show();
    QVERIFY(QTest::qWaitForWindowExposed(&symbols));
    QVERIFY(QTest::qWaitForWindowExposed(&terms));
    listOf(&symbols)->selectValue(23);
    listOf(&terms)->selectValue(20);
    const WidgetPicture symbolPicture(&symbols, QStringLiteral("syminfowidget"));
    const WidgetPicture termPicture(&terms, QStringLiteral("terinfowidget"));

    QList<const QWidget *> whole;
    for (const char *name : {"symbolImage", "meaningText", "showAll", "showFiltered", "symbolFilter"})
        whole << symbols.findChild<QWidget *>(QLatin1String(name));
    for (const char *name : {"label", "meaningText", "showAll", "showFiltered", "termFilter"})
        whole << terms.findChild<QWidget *>(QLatin1String(name));
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The style sheet keeps room for the symbol names.
    QVERIFY(listOf(&symbols)->minimumWidth() >= 320);

    // The symbol's picture is drawn in dark ink on the panel, the meaning
    // of the term written out.
    auto *image = symbols.findChild<QLabel *>(QStringLiteral("symbolImage"));
    const QImage imagePart = symbolPicture.part(image);
    QVERIFY(WidgetPicture::darkest(imagePart) < 100);
    // The pixel at (1, 1) serves as the background colour, so ink is what differs from the panel
    // around the picture.
    QVERIFY(!WidgetPicture::inkBounds(imagePart, symbolPicture.colourAt(image, QPoint(1, 1)))
                 .isNull());
    auto *meaning = terms.findChild<QTextEdit *>(QStringLiteral("meaningText"));
    // The viewport leaves out the frame of the text edit, which could otherwise count as ink.
    QVERIFY(!WidgetPicture::inkBounds(termPicture.part(meaning->viewport()),
                                      termPicture.colourAt(meaning->viewport(), QPoint(1, 1)))
                 .isNull());
}

// Q_OBJECT in a source file needs the moc file included at the end, where the class is already
// complete.
KORVEL_TEST_MAIN(TestSymTermInfoWidgets)
#include "tst_symterminfowidgets.moc"
