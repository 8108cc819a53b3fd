/*
 * Runs two lesson page widgets, each a list beside a detail view, against concepts and guitar
 * shapes loaded from a seed database. Both banks are shared by the whole process, so init loads
 * them again before every test run and a test may edit or empty them. A test builds a widget,
 * which lists the whole bank at once, may narrow the concepts through a text of numbers, picks a
 * row, and reads the outcome from child widgets found by object name. Edits to a concept have to
 * come before the fill that is to show them.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/guitartab.h"
#include "student/dconinfowidget.h"
#include "student/dguisyminfowidget.h"
#include "support/listwidgetrows.h"
#include "support/outsiderichtext.h"
#include "support/personinput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/conceptlist.h"
#include "theory/catalogues/guitarsymbollist.h"
#include "theory/duration.h"
#include "widgets/listwidget.h"

#include <QFont>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

// The concept glossary and the guitar chord shapes of lesson pages on the
// seed's banks: what each lists, with and without numbers from the page,
// and what the selected row shows.
class TestConGuiSymInfoWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once, init and cleanup run around every
    // test and around every data row of it, and a slot ending in _data supplies the rows for the
    // test of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void wholeConceptBankSorted();
    void conceptNumbers_data();
    void conceptNumbers();
    void clickedConceptShowsItsMeaning();
    void rewritingNumbersKeepsTheSelection();
    void noteValueWording_data();
    void noteValueWording();
    void meaningWithoutRightAnswerOrAsMarkup();
    void meaningShowsNoPictureFromOutside_data();
    void meaningShowsNoPictureFromOutside();
    void everyGuitarShapeInListOrder();
    void clickedShapeDrawsItsStrings();
    void shapeGoneFromTheListClearsTheBox();
    void pictureOnScreen();

private:
    // As a member it lives past the _data slot that calls addRows, up to the runs that use those
    // rows.
    TOutsideRichText m_outside;
    // Stays open for the whole run, since init reads both banks from it each time.
    std::unique_ptr<SeedDatabase> m_seed;
    // The setting as it was before the first test; cleanup writes it back after each one.
    int m_rhythmLanguage = 0;
};

namespace {

// The two note value wordings, used both as a page's style in the widget's constructor and as the
// program setting LANG_RHYTHM.
constexpr int kBritish = TDuration::British;
constexpr int kAmerican = TDuration::American;
// Seed rows: the F shape is a barre, the C shape an open one.
constexpr int kBarreF = 7;
constexpr int kOpenC = 1;

// The lookup goes by object name and type, so renaming the child in the widget makes findChild
// return null here. The other lookups below depend on their names in the same way.
TListWidget *conceptListOf(const TDConInfoWidget &widget)
{
    return widget.findChild<TListWidget *>(QStringLiteral("conceptList"));
}

TListWidget *symbolListOf(const TDGuiSymInfoWidget &widget)
{
    return widget.findChild<TListWidget *>(QStringLiteral("symbolList"));
}

QTextEdit *meaningOf(const TDConInfoWidget &widget)
{
    return widget.findChild<QTextEdit *>(QStringLiteral("meaningText"));
}

TGuitarTab *tabOf(const TDGuiSymInfoWidget &widget)
{
    return widget.findChild<TGuitarTab *>(QStringLiteral("symbol"));
}

// Listed from the high E string to the low one. The order has to match that of
// TGuitarSymbol::strings, because the tests compare this list with shapeStrings index by index.
QStringList tabStrings(const TGuitarTab *tab)
{
    return {tab->string1EHigh(), tab->string2B(), tab->string3G(),
            tab->string4D(),     tab->string5A(), tab->string6ELow()};
}

// A shape on display has codes even for strings without a P code, such as O and U in the open C,
// so six empty codes mean that no shape is set at all.
bool drawsNoShape(const TGuitarTab *tab)
{
    const QStringList codes = tabStrings(tab);
    return std::all_of(codes.cbegin(), codes.cend(),
                       [](const QString &code) { return code.isEmpty(); });
}

// Copied into a QStringList so that QCOMPARE can set it against tabStrings.
QStringList shapeStrings(const TGuitarSymbol *symbol)
{
    return QStringList(symbol->strings.cbegin(), symbol->strings.cend());
}

// Equal neighbours pass, which lists with a duplicate number need. An empty list passes too, so
// callers check the contents separately.
bool sortedByText(const QStringList &texts)
{
    return std::is_sorted(texts.cbegin(), texts.cend(), [](const QString &a, const QString &b) {
        return a.localeAwareCompare(b) < 0;
    });
}

} // namespace

void TestConGuiSymInfoWidgets::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // A failure here ends the slot, and Qt Test then skips the tests, which could not load their
    // banks.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_rhythmLanguage = TProgramSettings::instance()->LANG_RHYTHM;
}

// Every test starts from the banks as the seed has them.
void TestConGuiSymInfoWidgets::init()
{
    // Set afresh each time, because noteValueWording changes it. The tests that expect British
    // wording in a meaning rely on this.
    TProgramSettings::instance()->LANG_RHYTHM = kBritish;
    TTaskResult result;
    // Replaces the concepts that an earlier test rewrote in place, such as the questions, answers
    // and ratings of concepts 4 to 6.
    QVERIFY2(TConceptList::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    // Brings back the shapes that shapeGoneFromTheListClearsTheBox takes out of the shared list.
    QVERIFY2(guitarSymbols().load(result, m_seed->database()), qPrintable(result.fullText()));
}

// Qt Test calls this after a failed test as well, so the setting does not leak into the next one.
void TestConGuiSymInfoWidgets::cleanup()
{
    TProgramSettings::instance()->LANG_RHYTHM = m_rhythmLanguage;
}

void TestConGuiSymInfoWidgets::wholeConceptBankSorted()
{
    TDConInfoWidget widget(kBritish);
    QCOMPARE(widget.title(), QStringLiteral("Select a concept from the list to see its meaning"));
    QVERIFY(widget.conceptNumbers().isEmpty());
    const TListWidget *list = conceptListOf(widget);
    const QList<int> values = listedValues(list);
    const QList<int> bank = TConceptList::instance()->conceptNumbers();
    // Keeps the comparisons below from passing on an empty or nearly empty bank.
    QVERIFY(bank.size() > 5);
    QCOMPARE(values.size(), bank.size());
    // Compared as sets because the widget sorts by name while the bank has its own order. A set
    // hides duplicates, which is why the sizes are compared first.
    QCOMPARE(QSet<int>(values.cbegin(), values.cend()), QSet<int>(bank.cbegin(), bank.cend()));
    QVERIFY(sortedByText(listedTexts(list)));

    // The first row is selected by the fill itself, without a click, and its meaning is already on
    // show.
    QCOMPARE(list->currentRow(), 0);
    const TConcept *first = TConceptList::instance()->findConcept(values.first());
    QCOMPARE(list->item(0)->text(), first->question);
    QCOMPARE(meaningOf(widget)->toPlainText(), first->correctAnswer());
    QVERIFY(meaningOf(widget)->isReadOnly());
}

void TestConGuiSymInfoWidgets::conceptNumbers_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("readBack");
    // Holds the numbers in ascending order, not in list order, since the test sorts the listed
    // values before it compares them.
    QTest::addColumn<QList<int>>("listed");

    // Blanks are trimmed and the empty part and the x are dropped, which leaves 3, 5 and 7.
    QTest::newRow("spaces, an empty part and a word") << " 3 , 5 ,, x ,7" << "3,5,7"
                                                      << QList<int>{3, 5, 7};
    QTest::newRow("listed by name, not in page order") << "2,1" << "2,1" << QList<int>{1, 2};
    // The bank has no concept 999. The property keeps the number, but the list gets no row for it.
    QTest::newRow("a missing row stays") << "5,999" << "5,999" << QList<int>{5};
    QTest::newRow("only missing rows") << "999,998" << "999,998" << QList<int>{};
    // Only the empty part goes; 5 is written twice and gets two rows.
    QTest::newRow("duplicates stay") << "5,,5" << "5,5" << QList<int>{5, 5};
    // Nothing is left to read back, so the test takes its whole bank branch and does not look at
    // the last column.
    QTest::newRow("nothing that reads as a number") << "x, ;" << "" << QList<int>{};
}

void TestConGuiSymInfoWidgets::conceptNumbers()
{
    QFETCH(QString, written);
    QFETCH(QString, readBack);
    QFETCH(QList<int>, listed);

    TDConInfoWidget widget(kBritish);
    // QObject::setProperty returns true only for a property declared with Q_PROPERTY, so this also
    // checks that the name is a declared one and not a dynamic property.
    QVERIFY(widget.setProperty("conceptNumbers", written));
    QCOMPARE(widget.property("conceptNumbers").toString(), readBack);
    const TListWidget *list = conceptListOf(widget);
    if (readBack.isEmpty()) {
        // No number at all means the whole bank.
        QCOMPARE(list->count(), TConceptList::instance()->count());
        return;
    }
    QList<int> values = listedValues(list);
    // Sorting keeps both rows of "5,,5", which a comparison as sets would merge into one.
    std::sort(values.begin(), values.end());
    QCOMPARE(values, listed);
    QVERIFY(sortedByText(listedTexts(list)));
    // Numbers that are all missing, as in "999,998", give an empty list with no current row and no
    // meaning. They do not fall back to the whole bank as a text without numbers does.
    if (listed.isEmpty()) {
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(meaningOf(widget)->toPlainText().isEmpty());
    } else {
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(meaningOf(widget)->toPlainText(),
                 TConceptList::instance()->findConcept(list->currentValue(-1))->correctAnswer());
    }
}

void TestConGuiSymInfoWidgets::clickedConceptShowsItsMeaning()
{
    TDConInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = conceptListOf(widget);
    // The fill selects row 0, so clicking the last row and then row 2 changes the selection both
    // times.
    for (int row : {list->count() - 1, 2}) {
        clickListRow(list, row);
        QCOMPARE(list->currentRow(), row);
        const TConcept *clicked = TConceptList::instance()->findConcept(list->valueAt(row, -1));
        QVERIFY(clicked);
        QCOMPARE(list->item(row)->text(), clicked->question);
        QCOMPARE(meaningOf(widget)->toPlainText(), clicked->correctAnswer());
    }
}

void TestConGuiSymInfoWidgets::rewritingNumbersKeepsTheSelection()
{
    TDConInfoWidget widget(kBritish);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = conceptListOf(widget);
    widget.setConceptNumbers(QStringLiteral("1,2,3,4"));
    // Read from the list because the names decide which of the numbers 1 to 4 stands in the third
    // row.
    const int chosen = list->valueAt(2, -1);
    clickListRow(list, 2);
    const QString meaning = meaningOf(widget)->toPlainText();
    QVERIFY(!meaning.isEmpty());

    // Still listed: still current, its meaning shown again after the refill.
    widget.setConceptNumbers(QStringLiteral("%1,5,6").arg(chosen));
    // The chosen number is one of 1 to 4, so together with 5 and 6 it makes three distinct rows.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentValue(-1), chosen);
    QCOMPARE(meaningOf(widget)->toPlainText(), meaning);

    // Gone from the list: the first row takes its place; only the second
    // list of numbers counts.
    widget.setConceptNumbers(QStringLiteral("7,8"));
    // The text is replaced, not added to: nothing of the earlier numbers is left in it.
    QCOMPARE(widget.conceptNumbers(), QStringLiteral("7,8"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(meaningOf(widget)->toPlainText(),
             TConceptList::instance()->findConcept(list->currentValue(-1))->correctAnswer());

    // An empty text brings back the whole bank, the selection kept.
    const int kept = list->currentValue(-1);
    // The kept number is 7 or 8, whichever name sorts first. Its row can be another one in the
    // full list, so the selection is compared by number and not by row.
    widget.setConceptNumbers(QString());
    QCOMPARE(list->count(), TConceptList::instance()->count());
    QCOMPARE(list->currentValue(-1), kept);
}

void TestConGuiSymInfoWidgets::noteValueWording_data()
{
    // The first two rows set page and setting against each other, so a widget that took both texts
    // from the same style would fail them. With American on the page and British in the setting,
    // the name says "eighth notes" and the meaning "quavers".
    QTest::addColumn<int>("pageStyle");
    QTest::addColumn<int>("settingStyle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("British page, American setting")
        << kBritish << kAmerican << "How many quavers fill a minim?" << "Four eighth notes";
    QTest::newRow("American page, British setting")
        << kAmerican << kBritish << "How many eighth notes fill a half note?" << "Four quavers";
    QTest::newRow("British both") << kBritish << kBritish << "How many quavers fill a minim?"
                                  << "Four quavers";
}

// Names read in the page's wording, meanings in the program setting's.
void TestConGuiSymInfoWidgets::noteValueWording()
{
    QFETCH(int, pageStyle);
    QFETCH(int, settingStyle);
    QFETCH(QString, name);
    QFETCH(QString, meaning);

    // Set before the widget is built, so that its first fill already uses this style; cleanup
    // undoes it.
    TProgramSettings::instance()->LANG_RHYTHM = settingStyle;
    // Points into the shared bank, so the edits below reach the widget without a reload. They last
    // until the next init.
    TConcept *marked = TConceptList::instance()->findConcept(4);
    QVERIFY(marked);
    marked->question = QStringLiteral("How many [[duration=8 plural]] fill a [[duration=2]]?");
    marked->answers[0] = QStringLiteral("Four [[duration=8 plural]]");
    // The rating 1 stands at index 0 and makes answers[0], the text just written, the right
    // answer. There is no other 1, so no other answer can be shown.
    marked->ratings = {1, 2, 2, 3, 3, 4, 4, 4};
    TDConInfoWidget widget(pageStyle);
    widget.setConceptNumbers(QStringLiteral("4"));
    QCOMPARE(listedTexts(conceptListOf(widget)), QStringList{name});
    QCOMPARE(meaningOf(widget)->toPlainText(), meaning);
}

void TestConGuiSymInfoWidgets::meaningWithoutRightAnswerOrAsMarkup()
{
    TConcept *unrated = TConceptList::instance()->findConcept(5);
    TConcept *marked = TConceptList::instance()->findConcept(6);
    QVERIFY(unrated && marked);
    // With every rating at 2 no answer counts as right. The concept is still listed, but its
    // meaning stays empty.
    unrated->ratings.fill(2);
    marked->answers[0] = QStringLiteral("<b>Seven</b> semitones");
    marked->ratings = {1, 2, 2, 3, 3, 4, 4, 4};
    TDConInfoWidget widget(kBritish);
    widget.setConceptNumbers(QStringLiteral("5"));
    QCOMPARE(conceptListOf(widget)->count(), 1);
    QVERIFY(meaningOf(widget)->toPlainText().isEmpty());

    // Markup in a meaning is shown formatted, not as tags.
    widget.setConceptNumbers(QStringLiteral("6"));
    QCOMPARE(meaningOf(widget)->toPlainText(), QStringLiteral("Seven semitones"));
    QTextCursor cursor(meaningOf(widget)->document());
    // charFormat describes the character before the cursor, so the cursor has to step past the S
    // of "Seven" first.
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
}

// A school's meaning names no device, file or web picture that shows.
void TestConGuiSymInfoWidgets::meaningShowsNoPictureFromOutside_data() { m_outside.addRows(); }

void TestConGuiSymInfoWidgets::meaningShowsNoPictureFromOutside()
{
    QFETCH(QString, html);
    QFETCH(bool, shown);
    TConcept *concept = TConceptList::instance()->findConcept(6);
    QVERIFY(concept);
    // Only the text changes here, not the ratings, so it is shown only if the seed rates the first
    // answer of concept 6 as right.
    concept->answers[0] = html;
    TDConInfoWidget widget(kBritish);
    widget.setConceptNumbers(QStringLiteral("6"));
    QTextEdit *meaning = meaningOf(widget);
    // The widget is never put on screen. The size gives the text room to be drawn, as grab renders
    // hidden widgets too.
    meaning->resize(300, 200);
    // Only the viewport is grabbed, which leaves the frame out of the search for red.
    QCOMPARE(TOutsideRichText::showsRed(meaning->viewport()->grab().toImage()), shown);
}

void TestConGuiSymInfoWidgets::everyGuitarShapeInListOrder()
{
    TDGuiSymInfoWidget widget;
    QCOMPARE(widget.title(), QStringLiteral("Select a chord from the list to display its symbol"));
    const TListWidget *list = symbolListOf(widget);
    QList<int> inListOrder;
    QStringList names;
    // Walks the bank in its own order. Unlike the concepts, the shapes are not sorted by name, so
    // both lists must match position by position.
    for (const TGuitarSymbol *symbol : guitarSymbols()) {
        inListOrder << symbol->GS_NUM;
        names << symbol->displayName;
    }
    QVERIFY(inListOrder.size() > 20);
    QCOMPARE(listedValues(list), inListOrder);
    QCOMPARE(listedTexts(list), names);
    QVERIFY(names.contains(QStringLiteral("F (Barre)")));
    QVERIFY(names.contains(QStringLiteral("C")));

    // As with the concepts, the first row is current from the start and its shape is already
    // drawn.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(tabStrings(tabOf(widget)), shapeStrings(guitarSymbols().first()));
}

void TestConGuiSymInfoWidgets::clickedShapeDrawsItsStrings()
{
    TDGuiSymInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = symbolListOf(widget);
    for (int number : {kBarreF, kOpenC}) {
        const int row = list->rowOfValue(number);
        QVERIFY(row >= 0);
        clickListRow(list, row);
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(tabStrings(tabOf(widget)), shapeStrings(guitarSymbols().findSymbol(number)));
    }
    // The open C was clicked last. Its codes are written out from the high E to the low E string,
    // so this check does not depend on the bank that the loop compared with.
    QCOMPARE(tabStrings(tabOf(widget)), QStringList({"O", "P1", "O", "P2", "P3", "U"}));
}

void TestConGuiSymInfoWidgets::shapeGoneFromTheListClearsTheBox()
{
    TDGuiSymInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TListWidget *list = symbolListOf(widget);
    // Looked up while the shape still exists; the widget's rows do not follow the removal below.
    const int row = list->rowOfValue(kBarreF);
    // The shape's row outlives the shape, as after a reload of the list.
    guitarSymbols().removeAt(guitarSymbols().indexOf(guitarSymbols().findSymbol(kBarreF)));
    // The box still shows the shape selected at the start, so the empty box after the click is a
    // real change.
    QVERIFY(!drawsNoShape(tabOf(widget)));
    clickListRow(list, row);
    // The row can still be selected. Only the lookup of its shape comes to nothing, which has to
    // clear the box and not leave the former shape in it.
    QCOMPARE(list->currentRow(), row);
    QVERIFY(drawsNoShape(tabOf(widget)));

    // Built on an empty list, the widget lists nothing and draws no shape.
    guitarSymbols().clear();
    TDGuiSymInfoWidget empty;
    QCOMPARE(symbolListOf(empty)->count(), 0);
    QVERIFY(drawsNoShape(tabOf(empty)));
}

// Each widget at the size its form gives it, a row selected.
void TestConGuiSymInfoWidgets::pictureOnScreen()
{
    // Declared before the widgets and therefore destroyed after them, so the style sheet covers
    // their whole life.
    StyleSheetInForce style;
    TDConInfoWidget concepts(kBritish);
    TDGuiSymInfoWidget shapes;
    concepts.show();
    // Placed directly below the first window so that neither covers the other.
    shapes.move(0, concepts.frameGeometry().bottom() + 1);
    shapes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&concepts));
    QVERIFY(QTest::qWaitForWindowExposed(&shapes));
    // The selections have to be made before the pictures below are taken.
    conceptListOf(concepts)->selectValue(4);
    symbolListOf(shapes)->selectValue(kBarreF);
    const WidgetPicture conceptPicture(&concepts, QStringLiteral("coninfowidget"));
    const WidgetPicture shapePicture(&shapes, QStringLiteral("guisyminfowidget"));

    QList<const QWidget *> whole;
    for (const char *name : {"conceptList", "label", "meaningText"})
        whole << concepts.findChild<QWidget *>(QLatin1String(name));
    for (const char *name : {"symbolList", "label", "symbol"})
        whole << shapes.findChild<QWidget *>(QLatin1String(name));
    // An empty text means that every widget is shown whole; otherwise it becomes the failure
    // message.
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Long questions wrap in the narrow list rather than run out of it.
    TListWidget *list = conceptListOf(concepts);
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    const QListWidgetItem *longest = list->item(0);
    const QListWidgetItem *shortest = list->item(0);
    // Length is counted in characters, and the first of several equally long texts is kept.
    for (int row = 1; row < list->count(); ++row) {
        if (list->item(row)->text().size() > longest->text().size())
            longest = list->item(row);
        if (list->item(row)->text().size() < shortest->text().size())
            shortest = list->item(row);
    }
    // On one line the longest question would be wider than the view, so it has to wrap; its row
    // must then be taller than that of the shortest.
    QVERIFY(list->fontMetrics().horizontalAdvance(longest->text()) > list->viewport()->width());
    QVERIFY(list->visualItemRect(longest).height() > list->visualItemRect(shortest).height());

    // The meaning is written out; the chord box is drawn in dark lines.
    QTextEdit *meaning = meaningOf(concepts);
    // The colour at the corner point (1, 1) serves as background. Null bounds would mean that
    // nothing differs from it and no text was drawn.
    QVERIFY(!WidgetPicture::inkBounds(conceptPicture.part(meaning->viewport()),
                                      conceptPicture.colourAt(meaning->viewport(), QPoint(1, 1)))
                 .isNull());
    TGuitarTab *tab = tabOf(shapes);
    const QImage tabPart = shapePicture.part(tab);
    QVERIFY(WidgetPicture::darkest(tabPart) < 100);
    const QRect ink = WidgetPicture::inkBounds(tabPart, shapePicture.colourAt(tab, QPoint(1, 1)));
    // The drawing must cover more than half the minimum size in both directions, so a stray line
    // or dot is not enough.
    QVERIFY(ink.width() > tab->minimumWidth() / 2);
    QVERIFY(ink.height() > tab->minimumHeight() / 2);
}

// A Q_OBJECT class defined in a .cpp file needs its .moc file included after the class, or its
// meta-object code is missing at link time.
KORVEL_TEST_MAIN(TestConGuiSymInfoWidgets)
#include "tst_conguisyminfowidgets.moc"
