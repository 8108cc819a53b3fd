/*
 * Drives the instrument panel's three lists and two buttons with simulated mouse events, then
 * checks what is shown and what a store writes. The instrument catalogue is loaded once from a
 * seed database, and expected texts are looked up in it by number, so that load has to come before
 * the other tests. A fresh panel is shown before each test function or data row and deleted after
 * it, and the tests reach its widgets by object name. The picture test builds a second panel
 * inside an editor and a dialog, and goes through the editor's load and store instead.
 */
#include "core/base/taskresult.h"
#include "editors/leveleditor.h"
#include "editors/panels/leveleditorinstrument.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/instrumentdata.h"
#include "widgets/listwidget.h"

#include <QDialog>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Seed instruments, by their families (GROUP_NUM): woodwind 1, brass 2,
// percussion 3, pitched percussion 4, keyboards 7, others 9.
constexpr int flute = 2;
constexpr int oboe = 3;
constexpr int panFlute = 14; // woodwind and others
constexpr int trumpet = 15;
constexpr int trombone = 19;
constexpr int accordion = 26; // keyboards and others
constexpr int piano = 33;
constexpr int harmonica = 52;
constexpr int snareDrum = 59;

// Row texts from top to bottom, so a comparison checks the order as well as the content.
QStringList texts(const TListWidget *list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

// The number must be in the loaded catalogue, as the lookup's result is dereferenced at once. The
// data function therefore holds numbers, and the test turns them into names.
QString nameOf(int number)
{
    return instrumentData().instruments.findInstrument(number)->name;
}

// Keeps the order of the numbers, so a caller lists them in the order the panel is expected to
// show.
QStringList namesOf(const QList<int> &numbers)
{
    QStringList names;
    for (const int number : numbers)
        names << nameOf(number);
    return names;
}

// A non-owning list of the catalogue's instruments of those numbers.
void fill(TInstrumentList &list, const QList<int> &numbers)
{
    instrumentData().instrumentsByNumbers(list, numbers);
}

// The point is in viewport coordinates, which is why the clicks go to the list's viewport and not
// to the list itself. The row must exist.
QPoint centreOfRow(const TListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

void clickRow(TListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(list, row));
}

void doubleClickRow(TListWidget *list, int row)
{
    // The first click makes the row current, the second is the double click.
    clickRow(list, row);
    // The centre is worked out again here, so the row must still be in place after the first
    // click.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(list, row));
}

// A level editor that places the panel on its one tab over lists of its
// own, as a topic's editor would over its level's instruments.
class InstrumentHostEditor : public TLevelEditor
{
public:
    explicit InstrumentHostEditor(QWidget *parent)
        : TLevelEditor(parent), panel(new TLevelEditorInstrument)
    {
        addTab(panel, QStringLiteral("Instruments"));
    }

    void retranslate() override {}
    // The lists are read at this moment, so they have to be filled before the call. A store writes
    // to the included list and leaves the offered one alone.
    void loadLevel() override { panel->load(offered, included); }
    void storeLevel() override { panel->store(included); }

    TLevelEditorInstrument *panel;
    TInstrumentList offered;
    TInstrumentList included;
};

} // namespace

// The instrument panel over the seed's instrument catalogue: the families
// that offer something, the included instruments kept out of every family
// that offers them, moves made with real clicks, and the included
// instruments stored as the catalogue's own.
class TestLevelEditorInstrument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsTheFamilies_data();
    void loadShowsTheFamilies();
    void buttonsAndDoubleClicksMoveInstruments();
    void excludingAnotherFamilysInstrument();
    void emptyLoadDisablesBothButtons();
    void storeTakesTheCataloguesInstruments();
    void pictureOnScreen();

private:
    TListWidget *list(const char *name) const;
    QToolButton *button(const char *name) const;
    void load(const QList<int> &offered, const QList<int> &included);

    // Set between init() and cleanup(); list(), button() and load() dereference it without a test.
    TLevelEditorInstrument *m_panel = nullptr;
    TInstrumentList m_offered;
    // Filled by load(), and also the target of the store in storeTakesTheCataloguesInstruments().
    TInstrumentList m_included;
};

void TestLevelEditorInstrument::initTestCase()
{
    // The database goes out of scope with this function. Later tests read the loaded catalogue and
    // do not query the seed.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(instrumentData().load(result, seed.database()), qPrintable(result.fullText()));
}

void TestLevelEditorInstrument::init()
{
    // Without a parent, the panel belongs to the test object until cleanup() deletes it. It is
    // shown and exposed first so that its rows have real positions to click.
    m_panel = new TLevelEditorInstrument;
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
}

void TestLevelEditorInstrument::cleanup()
{
    delete m_panel;
    m_panel = nullptr;
}

// Gives null if the panel has no child of that type and name, and callers use the result directly.
TListWidget *TestLevelEditorInstrument::list(const char *name) const
{
    return m_panel->findChild<TListWidget *>(QLatin1String(name));
}

QToolButton *TestLevelEditorInstrument::button(const char *name) const
{
    return m_panel->findChild<QToolButton *>(QLatin1String(name));
}

void TestLevelEditorInstrument::load(const QList<int> &offered, const QList<int> &included)
{
    fill(m_offered, offered);
    fill(m_included, included);
    m_panel->load(m_offered, m_included);
}

void TestLevelEditorInstrument::loadShowsTheFamilies_data()
{
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<QList<int>>("included");
    // The last three columns are expectations: the rows of the family list, its current row, and
    // what that family still has to include.
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("available");

    QTest::newRow("nothing included: the first family")
        << QList<int>{trumpet, oboe, flute} << QList<int>{} << QStringList{"Woodwind", "Brass"}
        << "Woodwind" << QList<int>{flute, oboe};
    // Percussion, pitched percussion and the rest offer nothing here.
    QTest::newRow("the family of the included instrument, after empty ones")
        << QList<int>{trumpet, harmonica, flute} << QList<int>{harmonica}
        << QStringList{"Woodwind", "Brass", "Others"} << "Others" << QList<int>{};
    // The pan flute is in families 1 and 9, so the lower one, Woodwind, is shown. Being included,
    // it leaves just the flute available there.
    QTest::newRow("of two families the first, and out of both")
        << QList<int>{harmonica, panFlute, flute} << QList<int>{panFlute}
        << QStringList{"Woodwind", "Others"} << "Woodwind" << QList<int>{flute};
    // The accordion is in families 7 and 9 and the trombone in 2, so Brass is shown although the
    // accordion comes first. Brass stays listed with nothing left to include.
    QTest::newRow("the lowest family of all included instruments")
        << QList<int>{accordion, snareDrum, trombone} << QList<int>{accordion, trombone}
        << QStringList{"Brass", "Percussion", "Keyboards", "Others"} << "Brass"
        << QList<int>{};
    // The flute is not offered, so Woodwind gets no row and the first listed family is shown
    // instead.
    QTest::newRow("an included instrument not offered")
        << QList<int>{piano, snareDrum} << QList<int>{flute}
        << QStringList{"Percussion", "Keyboards"} << "Percussion" << QList<int>{snareDrum};
}

void TestLevelEditorInstrument::loadShowsTheFamilies()
{
    QFETCH(QList<int>, offered);
    QFETCH(QList<int>, included);
    QFETCH(QStringList, families);
    QFETCH(QString, shown);
    QFETCH(QList<int>, available);

    load(offered, included);
    QCOMPARE(texts(list("groupList")), families);
    QCOMPARE(list("groupList")->currentItem()->text(), shown);
    // With something available the first row is current at once, so the include button works
    // without a prior click. An empty list has no current row, which reads as -1.
    QCOMPARE(list("availableList")->currentRow(), available.isEmpty() ? -1 : 0);
    QCOMPARE(texts(list("availableList")), namesOf(available));
    // The included list is expected in name order, whatever order the data row gives.
    QStringList includedNames = namesOf(included);
    includedNames.sort();
    QCOMPARE(texts(list("includedList")), includedNames);
    QCOMPARE(button("btnInclude")->isEnabled(), !available.isEmpty());
    QCOMPARE(button("btnExclude")->isEnabled(), !included.isEmpty());
}

void TestLevelEditorInstrument::buttonsAndDoubleClicksMoveInstruments()
{
    // Two families result: Woodwind in row 0 and Others in row 1, with the pan flute in both.
    load({flute, oboe, panFlute, harmonica}, {});
    TListWidget *available = list("availableList");
    TListWidget *included = list("includedList");
    QCOMPARE(texts(available), namesOf({flute, oboe, panFlute}));
    QCOMPARE(available->currentRow(), 0);

    // Pan flute leaves the woodwind and is not offered by the others either.
    doubleClickRow(available, 2);
    QCOMPARE(texts(included), namesOf({panFlute}));
    clickRow(list("groupList"), 1);
    QCOMPARE(texts(available), namesOf({harmonica}));
    // No row was clicked after the change of family, so this relies on the harmonica being current
    // already.
    QTest::mouseClick(button("btnInclude"), Qt::LeftButton);
    QCOMPARE(texts(included), namesOf({harmonica, panFlute}));
    // The instrument just moved becomes the current one, even though it was sorted in before the
    // pan flute.
    QCOMPARE(included->currentItem()->text(), nameOf(harmonica));
    QVERIFY(available->count() == 0 && !button("btnInclude")->isEnabled());

    // Out of the included list it is offered again by the family shown.
    clickRow(included, 1);
    // Row 1 is the pan flute. Once it has gone, the harmonica is left in row 0 for the double
    // click below.
    QTest::mouseClick(button("btnExclude"), Qt::LeftButton);
    QCOMPARE(texts(available), namesOf({panFlute}));
    doubleClickRow(included, 0);
    QCOMPARE(included->count(), 0);
    QVERIFY(!button("btnExclude")->isEnabled());
    QCOMPARE(texts(available), namesOf({harmonica, panFlute}));
}

// Excludes an instrument while a family it does not belong to is on show. The available list must
// stay as it is until the instrument's own family is chosen.
void TestLevelEditorInstrument::excludingAnotherFamilysInstrument()
{
    load({flute, oboe, trumpet, trombone}, {trumpet});
    TListWidget *available = list("availableList");
    QCOMPARE(list("groupList")->currentItem()->text(), QStringLiteral("Brass"));
    QCOMPARE(texts(available), namesOf({trombone}));
    clickRow(list("groupList"), 0);
    QCOMPARE(texts(available), namesOf({flute, oboe}));

    doubleClickRow(list("includedList"), 0);
    QCOMPARE(list("includedList")->count(), 0);
    QCOMPARE(texts(available), namesOf({flute, oboe}));
    clickRow(list("groupList"), 1);
    // The trombone is 19 and the trumpet 15, so the expected order does not follow the numbers.
    QCOMPARE(texts(available), namesOf({trombone, trumpet}));
}

void TestLevelEditorInstrument::emptyLoadDisablesBothButtons()
{
    load({flute, oboe}, {flute});
    // Both buttons must be enabled first, or the checks after the empty load would prove nothing.
    QVERIFY(button("btnInclude")->isEnabled() && button("btnExclude")->isEnabled());
    load({}, {});
    for (const char *name : {"groupList", "availableList", "includedList"})
        QVERIFY2(list(name)->count() == 0, name);
    QVERIFY(!button("btnInclude")->isEnabled());
    QVERIFY(!button("btnExclude")->isEnabled());
}

void TestLevelEditorInstrument::storeTakesTheCataloguesInstruments()
{
    // An instrument the catalogue no longer has, with a copy of a real
    // one's record outside the catalogue.
    TInstrument gone;
    gone.INSTRUMENT_NUM = 9999;
    gone.name = QStringLiteral("Serpent");
    gone.groupNumbers = {1};
    TInstrument oboeCopy;
    oboeCopy.INSTRUMENT_NUM = oboe;
    oboeCopy.name = nameOf(oboe);
    oboeCopy.groupNumbers = {1};
    const TInstrumentList offered(QList<TInstrument *>{&gone, &oboeCopy});
    const TInstrumentList included(QList<TInstrument *>{&gone, &oboeCopy});
    // The target starts with another instrument, so a store that appended would leave the trumpet
    // in it and fail the count below.
    fill(m_included, {trumpet});
    m_panel->load(offered, included);
    // Both rows appear, as the panel shows the records it was given even where the catalogue has
    // no such number.
    QCOMPARE(texts(list("includedList")), (QStringList{nameOf(oboe), "Serpent"}));

    m_panel->store(m_included);
    QCOMPARE(m_included.count(), 1);
    // Compares pointers: the stored entry must be the catalogue's own object and not the address
    // of oboeCopy.
    QCOMPARE(m_included.first(), instrumentData().instruments.findInstrument(oboe));
}

void TestLevelEditorInstrument::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    // The editor laid out in a dialog, as the level forms host editors.
    QDialog dialog;
    // The dialog is the parent, so the editor is destroyed with it at the end of the function.
    auto *editor = new InstrumentHostEditor(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(editor);
    fill(editor->offered, {flute, oboe, panFlute, trumpet, trombone, harmonica, piano});
    fill(editor->included, {panFlute, trumpet});
    editor->loadLevel();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const WidgetPicture picture(&dialog, QStringLiteral("leveleditorinstrument"));
    QList<const QWidget *> shown{editor->panel};
    for (const char *name : {"groupLabel", "availableLabel", "includedLabel", "groupList",
                             "availableList", "includedList", "btnInclude", "btnExclude"})
        shown << editor->panel->findChild<QWidget *>(QLatin1String(name));
    // An empty text means that the widgets are shown whole; otherwise the text serves as the
    // failure message.
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Every family row reads whole in its list.
    const TListWidget *families = editor->panel->findChild<TListWidget *>("groupList");
    for (int row = 0; row < families->count(); ++row) {
        const QRect rect = families->visualItemRect(families->item(row));
        QVERIFY2(families->viewport()->rect().contains(rect),
                 qPrintable(families->item(row)->text()));
    }
    // Nothing was edited, so the store must give back the two numbers that were loaded.
    editor->storeLevel();
    QCOMPARE(editor->included.instrumentNumbers(), (QList<int>{panFlute, trumpet}));
}

// The test class is declared in a .cpp, so its moc file has to be included after it for the
// Q_OBJECT code to be built.
KORVEL_TEST_MAIN(TestLevelEditorInstrument)
#include "tst_leveleditorinstrument.moc"
