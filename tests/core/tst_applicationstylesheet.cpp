/*
 * Compiles the application's SCSS sheet for several identities and screen densities, then checks
 * both the CSS text and the pixels of real widgets styled by it. The text tests go through
 * compiled(), which returns either the CSS or a string starting with "error: ", and pick single
 * rules out with cssRuleOf(). The widget tests let a TStylesheetLoader set the sheet on qApp, show
 * a few widgets and sample colours from one rendered picture. The sheet on qApp is state shared by
 * the whole process, so cleanup() empties it between tests.
 */
#include "core/base/filehelpers.h"
#include "core/stylesheetloader.h"
#include "support/cssrule.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A subclass, such as the drill forms' button box, which adds its buttons
// itself: not dark.
class TSubclassButtonBox : public QDialogButtonBox
{
    Q_OBJECT

public:
    // The base is built without buttons and OK is added afterwards. In the picture test this box
    // therefore differs from the plain one both in its class and in when its button arrives.
    explicit TSubclassButtonBox(QWidget *parent)
        : QDialogButtonBox(parent)
    {
        setStandardButtons(QDialogButtonBox::Ok);
    }
};

// Identity and density reach the compiler only through the header text placed before the sheet,
// because compile() itself takes nothing but the source. On failure the compiler's message comes
// back behind "error: ", so a caller comparing rules fails on the text instead of working with an
// empty sheet.
QString compiled(int identity, int dpi)
{
    QByteArray css;
    QString error;
    // The last three header arguments are the same for every call, so two results can differ only
    // through identity and dpi.
    const QByteArray source = TStylesheetLoader::header(identity, dpi, 1.0, QSize(80, 22), 6)
                              + readFileBytes(QStringLiteral(":/styles/common_main.css"));
    if (!TStylesheetLoader::compile(source, css, error))
        return QStringLiteral("error: ") + error;
    return QString::fromUtf8(css);
}

} // namespace

// The application's own SCSS sheet, compiled as the program compiles it.
class TestApplicationStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void compilesForEveryIdentity_data();
    void compilesForEveryIdentity();
    void productColours_data();
    void productColours();
    void densities_data();
    void densities();
    void mainWindowFrameShowsTheColours();
    void treeSelectionReachesTheBranches();
};

void TestApplicationStyleSheet::cleanup()
{
    // Qt Test runs this after every test function and every data row. Without it a sheet loaded by
    // one test would go on styling the widgets of the next.
    qApp->setStyleSheet(QString());
}

void TestApplicationStyleSheet::compilesForEveryIdentity_data()
{
    QTest::addColumn<int>("identity");
    QTest::newRow("administration") << 0;
    QTest::newRow("this product") << 1;
    QTest::newRow("sibling product") << 2;
    QTest::newRow("all topics") << 3;
    QTest::newRow("web application") << 4;
}

void TestApplicationStyleSheet::compilesForEveryIdentity()
{
    QFETCH(int, identity);

    TStylesheetLoader loader(identity);
    loader.setFileName(QStringLiteral(":/styles/common_main.css"));
    // The previous row's cleanup() left the application sheet empty, so finding this selector
    // shows that the load just above compiled the file and set the result on qApp.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("#mainPagesToolBarArea")));
}

// Identities 0 and 2 expect the same pair of blues, and identity 1 has greens of its own. The
// third row thus makes sure that administration follows the sibling product's colours.
void TestApplicationStyleSheet::productColours_data()
{
    QTest::addColumn<int>("identity");
    QTest::addColumn<QString>("activityLine");
    QTest::addColumn<QString>("toolBarHover");

    QTest::newRow("this product") << 1 << "#66cc00" << "#a1cc39";
    QTest::newRow("sibling product") << 2 << "#3399ff" << "#60aeef";
    QTest::newRow("administration") << 0 << "#3399ff" << "#60aeef";
}

void TestApplicationStyleSheet::productColours()
{
    QFETCH(int, identity);
    QFETCH(QString, activityLine);
    QFETCH(QString, toolBarHover);

    const QString css = compiled(identity, 96);
    // The full declaration text is compared, not just the colour: for identity 1 it has to read
    // "font-weight: bold; color: #66cc00;".
    QCOMPARE(cssRuleOf(css, QStringLiteral("TActivityToolBar #activityLine1")),
             QStringLiteral("font-weight: bold; color: %1;").arg(activityLine));
    QCOMPARE(cssRuleOf(css, QStringLiteral("#mainPagesToolBar QToolButton:hover")),
             QStringLiteral("color: %1;").arg(toolBarHover));
}

// Sizes grow with dpi / 72 and are cut to whole pixels: 16px at 72 dpi becomes 16 * 96 / 72 =
// 21.33, so 21px, at 96 dpi. The pictures come in quarter steps instead, so the same row, with a
// factor of 1.33, expects the @1.25x files. At 108, 126 and 144 dpi the factor falls exactly on a
// step.
void TestApplicationStyleSheet::densities_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("heading");

    QTest::newRow("72 dpi") << 72 << "" << "16px";
    QTest::newRow("96 dpi") << 96 << "@1.25x" << "21px";
    QTest::newRow("108 dpi") << 108 << "@1.5x" << "24px";
    QTest::newRow("126 dpi") << 126 << "@1.75x" << "28px";
    QTest::newRow("144 dpi") << 144 << "@2x" << "32px";
}

void TestApplicationStyleSheet::densities()
{
    QFETCH(int, dpi);
    QFETCH(QString, suffix);
    QFETCH(QString, heading);

    const QString css = compiled(1, dpi);
    // This has to come before the rule checks: compiled() reports a failure as ordinary text, and
    // printing that text here shows the compiler's own message.
    QVERIFY2(!css.startsWith(QStringLiteral("error")), qPrintable(css));
    QCOMPARE(cssRuleOf(css, QStringLiteral("QLabel[style=\"heading1\"]")),
             QStringLiteral("font-weight: bold; font-size: %1;").arg(heading));
    // A translucent handle: the toolkit's alpha runs 0..255.
    QCOMPARE(cssRuleOf(css, QStringLiteral("QScrollBar::handle")),
             QStringLiteral("background: rgba(0, 0, 0, 40); border-radius: 3px;"));
    QVERIFY(css.contains(QStringLiteral("url(\":/images/btn_start_normal%1.png\")").arg(suffix)));
    // The toolkit ignores a pixel size with a fraction: every size is whole.
    const QRegularExpression fractionalSize(QStringLiteral("font-size:\\s*\\d*\\.\\d+px"));
    // A size such as "21.33px" would match. The 96 dpi row is the one that puts this to the test
    // for the heading, since its exact size is not whole.
    const QRegularExpressionMatch fractional = fractionalSize.match(css);
    QVERIFY2(!fractional.hasMatch(), qPrintable(fractional.captured()));

    // Every picture the sheet names is in the resources.
    const QRegularExpression url(QStringLiteral("url\\(\"?([^\")]*)\"?\\)"));
    int count = 0;
    // The counter goes up in the loop header while next() in the body moves the iterator on, so
    // each round must call next() exactly once.
    for (auto it = url.globalMatch(css); it.hasNext(); ++count) {
        // The first capture is the path without its quotes. It starts with ":/" for a resource,
        // which QFile resolves like any other path.
        const QString file = it.next().captured(1);
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }
    // If the pattern stopped matching, the loop would run zero times and check nothing. The lower
    // limit turns that case into a failure.
    QVERIFY(count >= 30);
}

// Builds a small likeness of the main window, renders it once and reads single pixels. The sample
// points lie near edges and corners, away from captions, because a pixel on a letter would give
// the text colour.
void TestApplicationStyleSheet::mainWindowFrameShowsTheColours()
{
    TStylesheetLoader loader(1);
    loader.setFileName(QStringLiteral(":/styles/common_main.css"));

    QFrame frame;
    frame.setObjectName(QStringLiteral("mainPages"));
    auto *frameLayout = new QVBoxLayout(&frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    auto *toolBarArea = new QFrame(&frame);
    // The sheet selects the tool bar and its area by object name. With another name the rules
    // would not match and the samples below would show default colours.
    toolBarArea->setObjectName(QStringLiteral("mainPagesToolBarArea"));
    auto *toolBarLayout = new QHBoxLayout(toolBarArea);
    auto *toolBar = new QToolBar(toolBarArea);
    toolBar->setObjectName(QStringLiteral("mainPagesToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char *page : {"Home", "Practice", "Settings"})
        toolBar->addAction(QLatin1String(page));
    toolBarLayout->addWidget(toolBar);
    toolBarLayout->addStretch();
    frameLayout->addWidget(toolBarArea);

    auto *page = new QWidget(&frame);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(12);
    auto *heading = new QLabel(QStringLiteral("Intervals"), page);
    // Selectors on a dynamic property are evaluated when the widget is polished, so the property
    // is set before the frame is shown. Changing it later would not restyle the widget by itself.
    heading->setProperty("style", "heading1");
    grid->addWidget(heading, 0, 0, 1, 2);

    auto *combo = new QComboBox(page);
    combo->addItems({QStringLiteral("Grade 1"), QStringLiteral("Grade 2")});
    grid->addWidget(combo, 1, 0);
    auto *spin = new QSpinBox(page);
    spin->setValue(5);
    grid->addWidget(spin, 1, 1);
    auto *checked = new QCheckBox(QStringLiteral("Play melodically"), page);
    checked->setChecked(true);
    grid->addWidget(checked, 2, 0);
    auto *radio = new QRadioButton(QStringLiteral("Ascending"), page);
    radio->setChecked(true);
    grid->addWidget(radio, 2, 1);
    auto *edit = new QLineEdit(QStringLiteral("Name"), page);
    grid->addWidget(edit, 3, 0, 1, 2);

    auto *list = new QListWidget(page);
    list->addItems({QStringLiteral("Major second"), QStringLiteral("Minor third"),
                    QStringLiteral("Perfect fifth")});
    // This is the row whose background is sampled further down; the two indexes have to stay
    // equal.
    list->setCurrentRow(1);
    grid->addWidget(list, 4, 0);
    auto *table = new QTableWidget(2, 2, page);
    table->setHorizontalHeaderLabels({QStringLiteral("Level"), QStringLiteral("Score")});
    // Only the first row gets items, so the lower right corner of the viewport, which is sampled
    // for the table's background, holds no text.
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Level 1")));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("90%")));
    grid->addWidget(table, 4, 1);

    auto *group = new QGroupBox(QStringLiteral("Buttons"), page);
    auto *groupLayout = new QHBoxLayout(group);
    auto *start = new QPushButton(QStringLiteral("Start"), group);
    start->setProperty("style", "btnStart");
    auto *blank = new QPushButton(QStringLiteral("Blank"), group);
    blank->setProperty("style", "btnBlank");
    auto *dark = new QPushButton(QStringLiteral("Dark"), group);
    dark->setProperty("style", "btnBlankDark");
    groupLayout->addWidget(start);
    groupLayout->addWidget(blank);
    groupLayout->addWidget(dark);
    grid->addWidget(group, 5, 0, 1, 2);

    auto *plainBox = new QDialogButtonBox(QDialogButtonBox::Ok, page);
    auto *subclassBox = new TSubclassButtonBox(page);
    grid->addWidget(plainBox, 6, 0);
    grid->addWidget(subclassBox, 6, 1);
    frameLayout->addWidget(page);

    frame.resize(560, 640);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    list->setFocus();
    // Gives the event loop time to handle the focus change and repaint, so that the list is drawn
    // with its focus when the picture is taken.
    QTest::qWait(50);

    // All samples below come from this one picture. Each point is given in the coordinates of the
    // widget passed along with it, not in those of the frame.
    const WidgetPicture picture(&frame, QStringLiteral("application-stylesheet"));

    const QColor toolBarGrey(0x35, 0x35, 0x35);
    const QColor teal(0x08, 0xb8, 0x9d);
    QVERIFY(toolBarArea->height() >= 90);
    // The stretch after the tool bar keeps the right end of the area free of buttons, so this
    // pixel is the area's own background.
    QCOMPARE(picture.colourAt(toolBarArea, QPoint(toolBarArea->width() - 5, 5)), toolBarGrey);
    QCOMPARE(picture.colourAt(page, QPoint(5, 5)), QColor(0xf6, 0xf6, 0xf6));

    const QRect selected = list->visualItemRect(list->item(1));
    // visualItemRect() works in viewport coordinates, which is why the viewport and not the list
    // is passed. The point sits at the right end of the row, past the short item text.
    QCOMPARE(picture.colourAt(list->viewport(),
                      QPoint(selected.right() - 4, selected.center().y())),
             teal);
    QCOMPARE(picture.colourAt(combo, QPoint(combo->width() - 5, combo->height() / 2)), teal);
    QCOMPARE(picture.colourAt(checked, QPoint(4, checked->height() / 2 - 4)), teal);

    QCOMPARE(picture.colourAt(dark, QPoint(4, dark->height() / 2)), toolBarGrey);
    QPushButton *plainOk = plainBox->button(QDialogButtonBox::Ok);
    QCOMPARE(picture.colourAt(plainOk, QPoint(4, plainOk->height() / 2)), toolBarGrey);
    QPushButton *subclassOk = subclassBox->button(QDialogButtonBox::Ok);
    // The counterpart of the plain box's OK above. Only the dark grey is ruled out here; no
    // particular colour is required of the subclass's button.
    QVERIFY(picture.colourAt(subclassOk, QPoint(4, subclassOk->height() / 2)) != toolBarGrey);
    QCOMPARE(picture.colourAt(blank, QPoint(4, blank->height() / 2)), QColor(Qt::white));
    QCOMPARE(picture.colourAt(start, QPoint(start->width() / 4, 3)), teal);
    QWidget *cells = table->viewport();
    QCOMPARE(picture.colourAt(cells, QPoint(cells->width() - 3, cells->height() - 3)),
             QColor(Qt::white));
    QCOMPARE(picture.colourAt(table->horizontalHeader(), QPoint(5, 5)),
             QColor(0xe2, 0xdf, 0xde));
}

// A selected tree row is teal across its branch and indent area too, not
// only behind the item's text.
void TestApplicationStyleSheet::treeSelectionReachesTheBranches()
{
    TStylesheetLoader loader(1);
    loader.setFileName(QStringLiteral(":/styles/common_main.css"));

    QTreeWidget tree;
    tree.setHeaderHidden(true);
    auto *parent = new QTreeWidgetItem(&tree, {QStringLiteral("Intervals")});
    auto *child = new QTreeWidgetItem(parent, {QStringLiteral("Level 1")});
    // The child must be expanded into view before its row is measured, as an item inside a
    // collapsed parent has no visible rectangle.
    tree.expandAll();
    tree.setCurrentItem(child);
    tree.resize(240, 160);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    tree.setFocus();
    QTest::qWait(50);

    // Grabbing the viewport, not the tree, puts the image in the same coordinates as
    // visualItemRect().
    const QImage image = tree.viewport()->grab().toImage();
    const QRect row = tree.visualItemRect(child);
    const QColor teal(0x08, 0xb8, 0x9d);
    // The item's rectangle starts after the indent. The first two points therefore lie in the
    // branch area, at its far left and just before the item, and the third lies within the item.
    QCOMPARE(image.pixelColor(2, row.center().y()), teal);
    QCOMPARE(image.pixelColor(row.left() - 2, row.center().y()), teal);
    QCOMPARE(image.pixelColor(row.right() - 2, row.center().y()), teal);
}

// The Q_OBJECT classes are defined in this source file and not in a header, so the moc output has
// to be included here, after their definitions.
KORVEL_TEST_MAIN(TestApplicationStyleSheet)
#include "tst_applicationstylesheet.moc"
