/*
 * Drives the chord palette TChoProButtons through Qt Test and checks its form, the chords it
 * offers, its signals and its drawn symbols. A seed database is loaded once into the shared
 * THarData, and the tests then take their expected texts and chord numbers from that same data.
 * Each test builds a fresh palette, bare or on a host widget, calls setupChords with allowed and
 * excluded chords, a style, a tonality and an editor flag, and inspects the child widgets by
 * object name. Tests that need real geometry, clicks or pixels show the host first and wait until
 * the window is exposed.
 */
#include "core/formutilities.h"
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/chordcombo.h"
#include "drill/instruments/choprobuttons.h"
#include "support/cssrule.h"
#include "support/seeddatabase.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Tonality values passed to setupChords. Some tests pass 0 for no tonality: in editor mode the
// palette then shows bracketed chord numbers, in drill mode it offers nothing.
constexpr int kMajor = 1;
constexpr int kMinor = 2;

// shownBoxes walks this list in order, so expected box lists in the tests must name their boxes in
// the same order or the comparison fails.
const QStringList kAllBoxes{"triadBox",        "seventhBox",        "boxMixtureMajor",
                            "boxDimMajor",     "boxChromaticMajor", "triadBoxMinor",
                            "boxDimMinor",     "boxChromaticMinor", "boxApplied"};
// The order counts here too: setupInEditorMode collects the ids of the shown base buttons along
// this list, and its "bases" column is written in the same sequence.
const QStringList kBaseButtons{"applied_base_ii", "applied_base_III", "applied_base_iv",
                               "applied_base_V",  "applied_base_VI",  "applied_base_IV",
                               "applied_base_v",  "applied_base_bVII"};

// The numbers the form lays out.
QList<int> formNumbers()
{
    QList<int> numbers;
    for (int n = 1; n <= TChoProButtons::LastChordNumber; ++n) {
        // Leaves out 107 to 109 and 126 to 132, which have no button of their own. Other tests
        // lean on these gaps: 108 serves as a number that cannot be checked, 107 as one without a
        // symbol.
        if (n <= 106 || (n >= 110 && n <= 125) || n >= 133)
            numbers << n;
    }
    return numbers;
}

// A size of the palette's style sheet rules: pixels times the sheet's font
// scale, which the loader takes from the primary screen's resolution.
int scaledPixels(int pixels)
{
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    // The scale is cut to two decimals before it is applied, and the expected heights depend on
    // that. At 96 dpi, 133.33 becomes 133 and the scale 1.33, so 180 pixels give 239.4 and round
    // to 239; the uncut scale would give 240.
    const double fontScale = int(dpi * 100.0 / 72.0) / 100.0;
    return qRound(pixels * fontScale);
}

QString fixedHeightRule(int pixels)
{
    // One arg() call fills both places, since QString::arg replaces every occurrence of the
    // lowest-numbered marker. Equal minimum and maximum are what pins the height.
    return QStringLiteral("min-height: %1px; max-height: %1px;").arg(scaledPixels(pixels));
}

TChoProSymbolStyle styleWithForm(int symbolForm)
{
    // Everything but the symbol form stays at the defaults of TChoProSymbolStyle, so a test using
    // this varies a single setting.
    TChoProSymbolStyle style;
    style.symbolForm = symbolForm;
    return style;
}

// One user step on the palette: a click on a named button, or a choice of
// a combo item by index.
struct Step
{
    QString button;
    // An index of 0 or more makes the step a combo choice and the button name is then ignored; -1
    // makes it a click.
    int comboIndex = -1;
};

Step click(const QString &button)
{
    return Step{button, -1};
}

Step choose(int comboIndex)
{
    return Step{QString(), comboIndex};
}

} // namespace

// Lets QList<Step> travel through QVariant, which the "steps" column and its QFETCH need. It has
// to stand at global scope and after the definition of Step.
Q_DECLARE_METATYPE(QList<Step>)

class TestChordProgressionPalette : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before all the others, and a failure here keeps them from
    // running. A slot ending in _data fills the table for the slot of the same name without the
    // suffix, which then runs once per row.
    void initTestCase();
    void formHasOneButtonPerNumber();
    void formTabOrder();
    void scrollAreaNeverGrows();
    void setupInEditorMode_data();
    void setupInEditorMode();
    void drillModeTakesTheChordsKeyFlags();
    void allowedAgainstExcluded();
    void emptyColumnsAndBoxesCloseUp();
    void minimumWidths_data();
    void minimumWidths();
    void spacingFollowsTheScreenWidth();
    void clickSequences_data();
    void clickSequences();
    void setCheckedChordAppliedEmitsOnce();
    void setCheckedChordPlainAndNone();
    void chordSymbolTexts();
    void levelLabelOptionsGiveTheStyle_data();
    void levelLabelOptionsGiveTheStyle();
    void symbolsFitTheirButtons_data();
    void symbolsFitTheirButtons();

private:
    // A palette on a host widget, set up as the notation editor does it.
    std::unique_ptr<QWidget> editorPalette(int tonality, TChoProButtons **palette);
    static TChordButton *button(const QWidget &palette, const QString &name);
    static QStringList shownBoxes(const TChoProButtons &palette);

    // Lives as long as the test object, so the database opened for initTestCase stays available
    // through all tests.
    SeedDatabase m_seed;
};

void TestChordProgressionPalette::initTestCase()
{
    // Checked before loading, so that a database that could not be set up is reported with its own
    // error text and not as a string of loader messages.
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    QStringList messages;
    // Fills the one shared THarData instance that the palette tests read afterwards. Any message
    // from the loader counts as a failure, because later expectations are computed from this data.
    loadHarmonyData(THarData::instance(), m_seed.database(), messages);
    QCOMPARE(messages, QStringList());
}

std::unique_ptr<QWidget> TestChordProgressionPalette::editorPalette(int tonality,
                                                                    TChoProButtons **palette)
{
    // The host owns the layout and, as its parent, the palette. The pointer handed out through the
    // second parameter is therefore only borrowed: a caller must keep the returned host alive for
    // as long as it uses the palette.
    auto host = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(host.get());
    *palette = new TChoProButtons(host.get());
    layout->addWidget(*palette);
    // The excluded chords are the blanks the data lists for the tonality; any value other than
    // kMinor takes the major list. The empty first set places no limit on the chords, and the
    // final true selects editor mode.
    const THarData &data = THarData::instance();
    (*palette)->setupChords(
        {}, tonality == kMinor ? data.minorPaletteBlanks : data.majorPaletteBlanks,
        TChoProSymbolStyle(), tonality, true);
    return host;
}

TChordButton *TestChordProgressionPalette::button(const QWidget &palette, const QString &name)
{
    // Searches the whole widget tree below the palette and yields null when no TChordButton has
    // that name. Callers that test for existence check the result; the others count on the name
    // being in the form.
    return palette.findChild<TChordButton *>(name);
}

void TestChordProgressionPalette::formHasOneButtonPerNumber()
{
    TChoProButtons palette;
    QList<int> numbers;
    for (const TChordButton *chordButton : palette.findChildren<TChordButton *>()) {
        // The loop also meets the applied_base_ buttons and the chordx_ twins. The prefix "chord_"
        // with its underscore keeps both out, so each number is counted once and mid(6) leaves
        // just the digits.
        const QString name = chordButton->objectName();
        if (name.startsWith(QLatin1String("chord_")))
            numbers << name.mid(6).toInt();
        // Every chord and base button is a fixed, blank-looking tool button.
        QCOMPARE(chordButton->property("style").toString(), QStringLiteral("btnBlank"));
        QCOMPARE(chordButton->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }
    // findChildren returns the buttons in tree order, not by number. After sorting, one comparison
    // shows a missing number, a surplus one and a duplicate alike.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, formNumbers());
    // Chords 41 to 43 have two buttons each, chord_ and chordx_. The chordx_ twin sits in the
    // major mixture box and starts out disabled; setupChords later decides which of the two is
    // enabled.
    for (int n = 41; n <= 43; ++n) {
        const TChordButton *major = button(palette, QStringLiteral("chordx_%1").arg(n));
        QVERIFY(major);
        QCOMPARE(major->parentWidget()->objectName(), QStringLiteral("boxMixtureMajor"));
        QVERIFY(!major->isEnabled());
    }
    QCOMPARE(button(palette, "chord_88")->minimumSize(), QSize(96, 33));
    QCOMPARE(button(palette, "chord_1")->minimumSize(), QSize(56, 33));
    QCOMPARE(button(palette, "chord_53")->parentWidget()->objectName(),
             QStringLiteral("triadBoxMinor"));
    // Column 3 of the minor variations holds 53, 55, 54, 56 from the top.
    const auto *minorGrid = qobject_cast<QGridLayout *>(
        palette.findChild<QGroupBox *>("triadBoxMinor")->layout());
    QStringList column3;
    for (int row = 0; row < 4; ++row)
        column3 << minorGrid->itemAtPosition(row, 3)->widget()->objectName();
    QCOMPARE(column3, (QStringList{"chord_53", "chord_55", "chord_54", "chord_56"}));
    for (const QString &base : kBaseButtons)
        QVERIFY2(button(palette, base), qPrintable(base));
    const auto *clearChord = palette.findChild<QPushButton *>("btnClearChord");
    QCOMPARE(clearChord->text(), QStringLiteral("Clear"));
    QCOMPARE(palette.findChild<QPushButton *>("btnClearAll")->text(), QStringLiteral("Clear All"));
    // isHidden() asks whether the widget itself was hidden explicitly. isVisible() would be of no
    // use here, since the palette is never shown and all its children would report false.
    QVERIFY(palette.findChild<QWidget *>("clearGroup")->isHidden());
}

void TestChordProgressionPalette::formTabOrder()
{
    const QList<int> order{1,  4,  7,  10, 13, 16, 19, 2,  5,  8,  11, 14,  17,  20,  3,
                           6,  9,  12, 15, 18, 21, 22, 26, 30, 23, 27, 31,  24,  28,  32,
                           25, 29, 33, 73, 76, 79, 82, 85, 74, 77, 80, 83,  86,  75,  78,
                           81, 84, 87, 34, 96, 35, 97, 36, 98, 37, 99, 66,  60,  69,  71,
                           67, 61, 70, 72, 68, 62, 38, 47, 41, 44, 39, 48,  42,  45,  40,
                           49, 43, 46, 63, 57, 64, 58, 65, 59, 100, 101, 102, 103};
    TChoProButtons palette;
    for (int i = 1; i < order.size(); ++i) {
        // Each button must be followed directly by the next one in the list: 1 leads to 4 and 4 to
        // 7, so Tab runs along a row and not down a column. Any other widget slipped in between
        // two neighbours fails the comparison.
        const QWidget *previous = button(palette, QStringLiteral("chord_%1").arg(order.at(i - 1)));
        QCOMPARE(previous->nextInFocusChain()->objectName(),
                 QStringLiteral("chord_%1").arg(order.at(i)));
    }
}

void TestChordProgressionPalette::scrollAreaNeverGrows()
{
    // Declared ahead of the palette and kept until the end of the test, so the palette is built,
    // shown and measured while the rules read from qApp below apply.
    StyleSheetInForce styleSheet;
    TChoProButtons *palette = nullptr;
    const auto host = editorPalette(kMajor, &palette);
    // Narrower than the palette's contents on purpose, since the test needs something to scroll,
    // and far higher than the scroll area, so that any tendency to grow would show.
    host->resize(600, 400);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    const auto *scrollArea = palette->findChild<QScrollArea *>("scrollArea");
    QCOMPARE(scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(cssRuleOf(qApp->styleSheet(), QStringLiteral("TChoProButtons QScrollArea")),
             fixedHeightRule(180));
    // The first comparison proves that the height is pinned, the second that the layout really
    // gave the scroll area that height although the host has room to spare.
    QCOMPARE(scrollArea->minimumHeight(), scrollArea->maximumHeight());
    QCOMPARE(scrollArea->height(), scrollArea->maximumHeight());
    // Wider contents than the palette scroll sideways.
    QVERIFY(palette->contentsMinimumWidth() > scrollArea->viewport()->width());
    QVERIFY(scrollArea->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(palette->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The clear buttons sit below, pushed to the right.
    palette->setClearButtonsVisible(true);
    // Showing the clear buttons only posts a layout request. It has to be handled before positions
    // are read, or the buttons would still have their old geometry.
    QApplication::processEvents();
    const auto *clearAll = palette->findChild<QPushButton *>("btnClearAll");
    const QPoint clearAllAt = clearAll->mapTo(palette, QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, so the
    // comparison also admits a button that begins on that row.
    QVERIFY(clearAllAt.y() >= scrollArea->geometry().bottom());
    // The right edge of the button coincides with that of the palette, so no margin is left on
    // that side.
    QCOMPARE(clearAllAt.x() + clearAll->width(), palette->width());
}

void TestChordProgressionPalette::setupInEditorMode_data()
{
    // Tonality of an earlier setupChords call on the same palette; 0 means there was none. The
    // "minor after major" row uses it to show that a second call replaces what the first one set
    // up.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("movingChordsOn");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("bases");

    // Chord types the applied combo offers in every tonality, in the order of its items. Each row
    // appends four more: 96 to 99 for major, 100 to 103 for minor and for no tonality.
    const QList<int> common{13, 14, 15, 30, 31, 32, 33, 19, 20, 21};
    QTest::newRow("major")
        << 0 << kMajor
        << QStringList{"triadBox", "seventhBox", "boxMixtureMajor", "boxDimMajor",
                       "boxChromaticMajor", "boxApplied"}
        << "chordx_" << (common + QList<int>{96, 97, 98, 99}) << QList<int>{4, 7, 10, 13, 16};
    QTest::newRow("minor after major")
        << kMajor << kMinor
        << QStringList{"triadBox", "seventhBox", "triadBoxMinor", "boxDimMinor",
                       "boxChromaticMinor", "boxApplied"}
        << "chord_" << (common + QList<int>{100, 101, 102, 103})
        << QList<int>{50, 104, 10, 13, 16, 47, 41, 44};
    // No texts exist for tonality 0: numbers in brackets, the minor set of
    // the applied box.
    QTest::newRow("no tonality")
        << 0 << 0 << QStringList{"triadBox", "seventhBox", "triadBoxMinor", "boxApplied"}
        << "chord_" << (common + QList<int>{100, 101, 102, 103})
        << QList<int>{50, 104, 10, 13, 16, 47, 41, 44};
}

void TestChordProgressionPalette::setupInEditorMode()
{
    QFETCH(int, before);
    QFETCH(int, tonality);
    QFETCH(QStringList, boxes);
    QFETCH(QString, movingChordsOn);
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, bases);

    TChoProButtons palette;
    if (before > 0)
        palette.setupChords({}, {}, TChoProSymbolStyle(), before, true);
    palette.setupChords({}, {}, TChoProSymbolStyle(), tonality, true);

    QCOMPARE(shownBoxes(palette), boxes);
    const THarData &data = THarData::instance();
    // Default label options stand for the default TChoProSymbolStyle given to the palette; the two
    // have to agree for the texts to match.
    const THar_LabelOptions options;
    // Every chord button of a shown box has its chord's symbol in the key,
    // or its number in brackets without one.
    for (const QString &box : boxes) {
        for (const TChordButton *chordButton :
             palette.findChild<QGroupBox *>(box)->findChildren<TChordButton *>()) {
            const QString name = chordButton->objectName();
            if (box == "boxApplied" || !chordButton->isEnabled())
                continue;
            // Cutting after the underscore works for both name forms: chord_41 and chordx_41 both
            // give 41.
            const int n = name.mid(name.indexOf('_') + 1).toInt();
            const QString text = tonality == 0 ? QStringLiteral("[%1]").arg(n)
                                               : data.findChord(n)->label(true, options, tonality);
            QCOMPARE(chordButton->chord(), text);
        }
    }
    // In the neutral and own-key boxes nothing is disabled on the seed.
    for (const QString &box : boxes) {
        if (box == "boxApplied")
            continue;
        for (const TChordButton *chordButton :
             palette.findChild<QGroupBox *>(box)->findChildren<TChordButton *>()) {
            // Two groups are exempt: the chordx_ twins, whose state depends on the tonality and is
            // checked in the next loop, and the buttons of the minor variations box.
            if (!chordButton->objectName().startsWith("chordx_")
                && chordButton->parentWidget()->objectName() != "triadBoxMinor") {
                QVERIFY2(chordButton->isEnabled(), qPrintable(chordButton->objectName()));
            }
        }
    }
    // Exactly one of the two buttons for 41, 42 and 43 may be enabled. In major that is chordx_41
    // in the mixture box while chord_41 is off; in minor, and without a tonality, it is the other
    // way round.
    for (int n = 41; n <= 43; ++n) {
        const QString on = movingChordsOn + QString::number(n);
        const QString off = (movingChordsOn == "chord_" ? "chordx_" : "chord_") + QString::number(n);
        QVERIFY2(button(palette, on)->isEnabled(), qPrintable(on));
        QVERIFY2(!button(palette, off)->isEnabled(), qPrintable(off));
    }

    const auto *combo = palette.findChild<TChordCombo *>("appliedCombo");
    QList<int> comboTypes;
    for (int i = 0; i < combo->count(); ++i) {
        // Value 0 of a combo item is the number of the chord type. It is compared as a number, and
        // the item's text separately against the name the data gives for that number.
        comboTypes << combo->valueAt(i, 0);
        QCOMPARE(combo->itemText(i), data.chordName(combo->valueAt(i, 0), true, options, tonality));
    }
    QCOMPARE(comboTypes, types);
    QList<int> shownBases;
    for (const QString &base : kBaseButtons) {
        const TChordButton *baseButton = button(palette, base);
        if (baseButton->isHidden())
            continue;
        // The id of a base button within its group is the number of the base chord, so it can be
        // looked up in the data directly. The const_cast is needed because QButtonGroup::id()
        // takes a non-const pointer.
        shownBases << baseButton->group()->id(const_cast<TChordButton *>(baseButton));
        QCOMPARE(baseButton->chord(), data.chordName(shownBases.last(), true, options, tonality));
    }
    QCOMPARE(shownBases, bases);
}

QStringList TestChordProgressionPalette::shownBoxes(const TChoProButtons &palette)
{
    QStringList shown;
    for (const QString &box : kAllBoxes) {
        // Tests the explicit hidden flag, so the answer is right for palettes that were never
        // shown, as in most callers. The result keeps the order of kAllBoxes.
        if (!palette.findChild<QGroupBox *>(box)->isHidden())
            shown << box;
    }
    return shown;
}

void TestChordProgressionPalette::drillModeTakesTheChordsKeyFlags()
{
    const THarData &data = THarData::instance();
    TChoProButtons palette;
    // Without a tonality drill mode offers nothing: chord_ and chordx_ buttons are blank and
    // disabled, and every box is hidden. Editor mode with the same tonality shows numbers in
    // brackets.
    palette.setupChords({}, {}, TChoProSymbolStyle(), 0, false);
    for (const TChordButton *chordButton : palette.findChildren<TChordButton *>()) {
        if (chordButton->objectName().startsWith("chord"))
            QVERIFY2(chordButton->chord().isEmpty() && !chordButton->isEnabled(),
                     qPrintable(chordButton->objectName()));
    }
    QCOMPARE(shownBoxes(palette), QStringList());

    // A minor level offers exactly the chords the data marks as minor.
    palette.setupChords({}, {}, TChoProSymbolStyle(), kMinor, false);
    for (int n : formNumbers()) {
        const TChordButton *chordButton = button(palette, QStringLiteral("chord_%1").arg(n));
        // Compared for every form number, so the test catches a minor chord that is missing as
        // well as a foreign one that is offered.
        QCOMPARE(chordButton->isEnabled(), data.findChord(n)->minor);
    }
    // The applied box is absent here, whereas editor mode shows it for the same tonality.
    QCOMPARE(shownBoxes(palette), (QStringList{"triadBox", "seventhBox", "triadBoxMinor",
                                               "boxDimMinor", "boxChromaticMinor"}));
}

void TestChordProgressionPalette::allowedAgainstExcluded()
{
    TChoProButtons palette;
    // The first set holds the allowed chords, the second the excluded ones, and exclusion wins. An
    // empty first set, as the other tests pass it, sets no limit.
    palette.setupChords({1, 5, 4, 30}, {4}, TChoProSymbolStyle(), kMajor, false);
    QList<int> enabled;
    for (int n : formNumbers()) {
        if (button(palette, QStringLiteral("chord_%1").arg(n))->isEnabled())
            enabled << n;
    }
    // 4 is allowed and excluded: it stays disabled.
    QCOMPARE(enabled, (QList<int>{1, 5, 30}));
    // A box goes away as soon as none of its chords is offered: 1 and 5 keep the triads, 30 keeps
    // the sevenths, and the major mixture, diminished and chromatic boxes disappear.
    QCOMPARE(shownBoxes(palette), (QStringList{"triadBox", "seventhBox"}));
}

void TestChordProgressionPalette::emptyColumnsAndBoxesCloseUp()
{
    TChoProButtons palette;
    palette.setupChords({}, {}, TChoProSymbolStyle(), kMajor, false);
    // Taken with everything offered, as the reference for the narrowed palette and for the full
    // one restored at the end.
    const int allWidth = palette.contentsMinimumWidth();
    palette.setupChords({1, 5, 30}, {}, TChoProSymbolStyle(), kMajor, false);
    // Of the triads only the columns of I and ii stay, of the sevenths V7.
    const auto shownColumns = [&palette](const char *box, int rows) {
        const auto *grid =
            qobject_cast<QGridLayout *>(palette.findChild<QGroupBox *>(box)->layout());
        QList<int> columns;
        for (int column = 0; column < grid->columnCount(); ++column) {
            for (int row = 0; row < rows; ++row) {
                // itemAtPosition() yields null for an empty cell. One button that is not hidden is
                // enough to count the column, hence the break. Closed columns keep their index in
                // the grid, so V7 is still found in column 8 when all columns before it are gone.
                QLayoutItem *item = grid->itemAtPosition(row, column);
                if (item && item->widget() && !item->widget()->isHidden()) {
                    columns << column;
                    break;
                }
            }
        }
        return columns;
    };
    QCOMPARE(shownColumns("triadBox", 3), (QList<int>{0, 1}));
    QCOMPARE(shownColumns("seventhBox", 4), (QList<int>{8}));
    // Disabled buttons of a kept column stay in place.
    QVERIFY(!button(palette, "chord_4")->isHidden());
    QVERIFY(!button(palette, "chord_4")->isEnabled());
    QVERIFY(palette.contentsMinimumWidth() < allWidth / 3);

    // The next call shows the table's buttons again.
    palette.setupChords({}, {}, TChoProSymbolStyle(), kMajor, false);
    // Hiding must not pile up from call to call: all seven triad columns return and the width is
    // exactly what it was at the start.
    QCOMPARE(shownColumns("triadBox", 3), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(palette.contentsMinimumWidth(), allWidth);
}

void TestChordProgressionPalette::minimumWidths_data()
{
    QTest::addColumn<int>("symbolForm");
    QTest::addColumn<int>("triads");
    QTest::addColumn<int>("sevenths");
    QTest::addColumn<int>("minorVariations");

    // Symbol form 0 needs less room than the two text forms, and only there are the minor
    // variations a little wider than the other two boxes, 43 against 40.
    QTest::newRow("symbols") << 0 << 40 << 40 << 43;
    QTest::newRow("upper-case text") << 1 << 56 << 56 << 56;
    QTest::newRow("text by mode") << 2 << 56 << 56 << 56;
}

void TestChordProgressionPalette::minimumWidths()
{
    QFETCH(int, symbolForm);
    QFETCH(int, triads);
    QFETCH(int, sevenths);
    QFETCH(int, minorVariations);

    TChoProButtons palette;
    // Tonality 0 in editor mode is enough, because it shows all three boxes measured here at once.
    // No style sheet is in force, so the minimum sizes come from the form and from setupChords
    // alone.
    palette.setupChords({}, {}, styleWithForm(symbolForm), 0, true);
    const QList<std::pair<QString, int>> boxes{
        {"triadBox", triads}, {"seventhBox", sevenths}, {"triadBoxMinor", minorVariations}};
    for (const auto &box : boxes) {
        for (const TChordButton *chordButton :
             palette.findChild<QGroupBox *>(box.first)->findChildren<TChordButton *>()) {
            QCOMPARE(chordButton->minimumWidth(), box.second);
        }
    }
    // Also the buttons the form made 60 wide.
    QCOMPARE(button(palette, "chord_19")->minimumWidth(), triads);
    QCOMPARE(button(palette, "chord_19")->minimumHeight(), 33);
    // Other boxes keep the form's widths.
    QCOMPARE(button(palette, "chord_100")->minimumWidth(), 60);
}

void TestChordProgressionPalette::spacingFollowsTheScreenWidth()
{
    TChoProButtons *palette = nullptr;
    const auto host = editorPalette(kMajor, &palette);
    // The limit is 1100 pixels: a screen 1024 wide gives a spacing of 1, one 1920 wide gives 2. A
    // run covers just the branch of its own screen, and the logged width tells which one that was.
    const int screenWidth = host->screen()->geometry().width();
    const int expected = screenWidth < 1100 ? 1 : 2;
    qInfo("screen %d pixels wide", screenWidth);
    QCOMPARE(palette->findChild<QGroupBox *>("boxDimMajor")->layout()->spacing(), expected);
    QCOMPARE(palette->findChild<QGroupBox *>("boxChromaticMajor")->layout()->spacing(), expected);
    // The mixture box is the counterpart that keeps a spacing of 2 on any screen.
    QCOMPARE(palette->findChild<QGroupBox *>("boxMixtureMajor")->layout()->spacing(), 2);
}

void TestChordProgressionPalette::clickSequences_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<int>>("emitted");
    QTest::addColumn<int>("checkedChord");
    QTest::addColumn<int>("checkedBase");
    QTest::addColumn<int>("clearAlls");

    // The combo starts on its first type, the dominant (13); 30 is at 3.
    QTest::newRow("chord after base")
        << QList<Step>{click("applied_base_V"), click("chord_1")} << QList<int>{504, 1} << 1 << -1
        << 0;
    // Plain chords and applied bases exclude each other although both signals are emitted:
    // clicking the base ii unchecks chord 4 and reports 501, the dominant of ii. The 4 in the
    // checkedBase column is the id of the base button, not the chord clicked before.
    QTest::newRow("base after chord")
        << QList<Step>{click("chord_4"), click("applied_base_ii")} << QList<int>{4, 501} << -1
        << 4 << 0;
    // With a base checked, a change of type alone names a new chord: VI gives 505 with type 13,
    // and choosing item 3, type 30, gives 515 without another click.
    QTest::newRow("new type on a checked base")
        << QList<Step>{click("applied_base_VI"), choose(3)}
        << QList<int>{505, 515} << -1 << 16 << 0;
    // Without a checked base the type change emits nothing, yet it still unchecks chord 1. So the
    // emitted list ends with 1 while no button is left checked.
    QTest::newRow("combo without a base")
        << QList<Step>{click("chord_1"), choose(3)} << QList<int>{1} << -1 << -1 << 0;
    // A second click does not toggle the button off; it stays checked and the chord is reported
    // again.
    QTest::newRow("checked chord again")
        << QList<Step>{click("chord_1"), click("chord_1")} << QList<int>{1, 1} << 1 << -1 << 0;
    // Clearing one chord is reported through chordClicked as -1 and leaves neither a chord nor a
    // base checked.
    QTest::newRow("clear")
        << QList<Step>{click("applied_base_V"), click("btnClearChord")} << QList<int>{504, -1}
        << -1 << -1 << 0;
    // Clear All has its own signal. It adds no number to chordClicked, and the palette leaves
    // chord 22 checked.
    QTest::newRow("clear all")
        << QList<Step>{click("chord_22"), click("btnClearAll")} << QList<int>{22} << 22 << -1
        << 1;
}

void TestChordProgressionPalette::clickSequences()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, emitted);
    QFETCH(int, checkedChord);
    QFETCH(int, checkedBase);
    QFETCH(int, clearAlls);

    TChoProButtons *palette = nullptr;
    const auto host = editorPalette(kMajor, &palette);
    // The form starts with the clear buttons hidden, and two of the rows click on them.
    palette->setClearButtonsVisible(true);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // Both spies are created after setupChords has run, so signals from filling the combo cannot
    // get into the counts.
    QSignalSpy chords(palette, &TChoProButtons::chordClicked);
    QSignalSpy clearAll(palette, &TChoProButtons::clearAll);
    auto *combo = palette->findChild<TChordCombo *>("appliedCombo");
    for (const Step &step : steps) {
        if (step.comboIndex >= 0) {
            // Stands for the user's choice. The steps pick an index other than the current 0,
            // since setting the same index again would not count as a change.
            combo->setCurrentIndex(step.comboIndex);
            continue;
        }
        // Looked up as QAbstractButton because the names cover two classes: TChordButton for
        // chords and bases, QPushButton for the clear buttons.
        auto *target = palette->findChild<QAbstractButton *>(step.button);
        if (!target)
            continue;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
    QList<int> numbers;
    for (const QList<QVariant> &arguments : chords)
        numbers << arguments.first().toInt();
    QCOMPARE(numbers, emitted);
    QCOMPARE(clearAll.count(), clearAlls);
    const auto checkedIn = [palette](const QString &prefix) {
        for (const TChordButton *chordButton : palette->findChildren<TChordButton *>()) {
            // The prefix "chord" matches chord_ and chordx_ buttons but not applied_base_ ones, so
            // the two calls below look at separate groups. -1 means that nothing is checked.
            if (chordButton->isChecked() && chordButton->objectName().startsWith(prefix))
                return chordButton->group()->id(const_cast<TChordButton *>(chordButton));
        }
        return -1;
    };
    QCOMPARE(checkedIn("chord"), checkedChord);
    QCOMPARE(checkedIn("applied_base_"), checkedBase);
}

void TestChordProgressionPalette::setCheckedChordAppliedEmitsOnce()
{
    TChoProButtons *palette = nullptr;
    const auto host = editorPalette(kMajor, &palette);
    // Too narrow for the contents, which gives the horizontal scroll bar a range; the last check
    // of the test depends on it.
    host->resize(600, 300);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // The dominant of V, picked by the student.
    QTest::mouseClick(button(*palette, "applied_base_V"), Qt::LeftButton);
    const THarData &data = THarData::instance();
    // The first argument is the chord type, the second the base: type 30 on base 4, which is ii in
    // major. The check that follows makes sure the data really has such a chord.
    const int seventhOfIi = data.appliedChordNumber(30, 4);
    QVERIFY(seventhOfIi > 0);
    // Created after the click on V, so that click is not counted and the single signal expected
    // below comes from setCheckedChord.
    QSignalSpy chords(palette, &TChoProButtons::chordClicked);
    palette->setCheckedChord(seventhOfIi);
    // The combo's change named the new type on the old base once.
    QCOMPARE(chords.count(), 1);
    // The number reported is type 30 on V, not the chord asked for. The combo is changed while V
    // is still checked, and that change emits; moving the check to ii afterwards emits nothing.
    // Changing the order of these steps in the palette would change this number.
    QCOMPARE(chords.first().first().toInt(), data.appliedChordNumber(30, 13));
    QVERIFY(button(*palette, "applied_base_ii")->isChecked());
    QVERIFY(!button(*palette, "applied_base_V")->isChecked());
    QCOMPARE(palette->findChild<TChordCombo *>("appliedCombo")->currentValue(0), 30);
    // The applied box sits at the right end: it was scrolled into view.
    QVERIFY(palette->findChild<QScrollArea *>("scrollArea")->horizontalScrollBar()->value() > 0);
}

void TestChordProgressionPalette::setCheckedChordPlainAndNone()
{
    TChoProButtons *palette = nullptr;
    const auto host = editorPalette(kMinor, &palette);
    host->resize(600, 300);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QSignalSpy chords(palette, &TChoProButtons::chordClicked);
    auto *scrollBar = palette->findChild<QScrollArea *>("scrollArea")->horizontalScrollBar();

    palette->setCheckedChord(101);
    QVERIFY(button(*palette, "chord_101")->isChecked());
    // Chord 101 lies far enough right to need scrolling at this width. Going back to chord 1 has
    // to bring the bar to 0 again, so scrolling works in both directions.
    QVERIFY(scrollBar->value() > 0);
    palette->setCheckedChord(1);
    QVERIFY(button(*palette, "chord_1")->isChecked());
    QVERIFY(!button(*palette, "chord_101")->isChecked());
    QCOMPARE(scrollBar->value(), 0);
    // No button for 108: nothing stays checked.
    palette->setCheckedChord(108);
    QVERIFY(!button(*palette, "chord_1")->isChecked());
    // Chord 2 is checked first so that there is something to lose: once through number 0, then
    // once more through clearChecked.
    palette->setCheckedChord(2);
    palette->setCheckedChord(0);
    QVERIFY(!button(*palette, "chord_2")->isChecked());
    palette->setCheckedChord(2);
    palette->clearChecked();
    QVERIFY(!button(*palette, "chord_2")->isChecked());
    // One count for the whole test: checking plain chords, an unknown number, 0 and clearChecked
    // are all silent. Only the combo change of an applied chord emits, as the previous test shows.
    QCOMPARE(chords.count(), 0);
}

void TestChordProgressionPalette::chordSymbolTexts()
{
    TChoProButtons palette;
    // Before the first setupChords no texts exist and the number appears in brackets. Afterwards
    // 107 still does, while 0 and -1, which mean no chord, give an empty string.
    QCOMPARE(palette.chordSymbolText(3), QString("[3]"));
    palette.setupChords({}, {}, TChoProSymbolStyle(), kMajor, true);
    QCOMPARE(palette.chordSymbolText(-1), QString());
    QCOMPARE(palette.chordSymbolText(0), QString());
    QCOMPARE(palette.chordSymbolText(3), QString("I|6|4"));
    QCOMPARE(palette.chordSymbolText(107), QString("[107]"));
    const THarData &data = THarData::instance();
    // Type 31 on base 13 is an applied chord: its own symbol comes first, then a slash and the
    // base, here V. The bars separate the figures from the numeral.
    QCOMPARE(palette.chordSymbolText(data.appliedChordNumber(31, 13)), QString("V|6|5/V"));
    // The same palette is set up again with another style and tonality, so the texts must be
    // rebuilt and not kept from the major set-up.
    palette.setupChords({}, {}, styleWithForm(1), kMinor, true);
    QCOMPARE(palette.chordSymbolText(4), QString("IIdim"));
}

void TestChordProgressionPalette::levelLabelOptionsGiveTheStyle_data()
{
    QTest::addColumn<int>("descriptionForm");
    QTest::addColumn<int>("symbolForm");
    QTest::addColumn<bool>("firstSymbolSet");
    QTest::addColumn<bool>("germanInversionNames");
    // Across the rows each setting takes more than one value, and the values differ within a row:
    // 2 and 1 for the two forms in the second, true and false for the two flags in the first.
    // Settings swapped on the way are therefore noticed.
    QTest::newRow("default") << 0 << 0 << true << false;
    QTest::newRow("text columns, second set") << 2 << 1 << false << false;
    QTest::newRow("German inversions") << 1 << 2 << true << true;
}

// A drill sets the palette up with the style of its level's label options;
// each of the four settings comes back where it went in.
void TestChordProgressionPalette::levelLabelOptionsGiveTheStyle()
{
    QFETCH(int, descriptionForm);
    QFETCH(int, symbolForm);
    QFETCH(bool, firstSymbolSet);
    QFETCH(bool, germanInversionNames);
    TChoProSymbolStyle style;
    style.descriptionForm = descriptionForm;
    style.symbolForm = symbolForm;
    style.firstSymbolSet = firstSymbolSet;
    style.germanInversionNames = germanInversionNames;
    // Converts the style to label options and back, so only the pair of functions is tested; no
    // palette object is needed.
    const TChoProSymbolStyle back =
        TChoProButtons::symbolStyle(TChoProButtons::labelOptions(style));
    QCOMPARE(back.descriptionForm, descriptionForm);
    QCOMPARE(back.symbolForm, symbolForm);
    QCOMPARE(back.firstSymbolSet, firstSymbolSet);
    QCOMPARE(back.germanInversionNames, germanInversionNames);
}

void TestChordProgressionPalette::symbolsFitTheirButtons_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("symbolForm");

    QTest::newRow("major") << kMajor << 0;
    QTest::newRow("minor") << kMinor << 0;
    QTest::newRow("minor as text") << kMinor << 1;
}

// The screenshot of the whole palette (scrolled box by box) shows every
// offered chord's symbol inside its button: ink in the button, none on the
// button's outermost pixels where a clipped symbol would run into them.
void TestChordProgressionPalette::symbolsFitTheirButtons()
{
    QFETCH(int, tonality);
    QFETCH(int, symbolForm);

    StyleSheetInForce styleSheet;
    // Built by hand because editorPalette always uses the default style, and this test also needs
    // symbol form 1. Excluded chords and editor mode are the same as there.
    auto host = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(host.get());
    auto *palette = new TChoProButtons(host.get());
    layout->addWidget(palette);
    const THarData &data = THarData::instance();
    palette->setupChords({}, tonality == kMinor ? data.minorPaletteBlanks : data.majorPaletteBlanks,
                         styleWithForm(symbolForm), tonality, true);
    // Wide enough for the whole contents: one picture shows every button.
    host->resize(palette->contentsMinimumWidth() + 20, 260);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // The width measured before the show is the one the shown contents ask
    // for: a wider one would be laid out after the show, and whether before
    // or after the picture depended on the machine's load.
    const auto *contents = palette->findChild<QScrollArea *>("scrollArea")->widget();
    QCOMPARE(contents->minimumSizeHint().width(), palette->contentsMinimumWidth());
    // The picture is named after the data row with blanks replaced, for example
    // chordprogressionpalette-minor-as-text, so the three rows do not share a name.
    const WidgetPicture picture(palette, QStringLiteral("chordprogressionpalette-%1")
                                             .arg(QTest::currentDataTag())
                                             .replace(' ', '-'));
    // The chord buttons' and the combo's contents are 22 pixels high at
    // the sheet's font scale, in place of the form's 33 and 24.
    QCOMPARE(cssRuleOf(qApp->styleSheet(), QStringLiteral("TChoProButtons TChordCombo")),
             fixedHeightRule(22));
    const auto *combo = palette->findChild<TChordCombo *>("appliedCombo");
    QCOMPARE(combo->minimumHeight(), combo->maximumHeight());
    const int buttonHeight = button(*palette, "chord_1")->maximumHeight();
    // QWIDGETSIZE_MAX is Qt's default maximum. A smaller value proves that a height limit is in
    // force, which makes buttonHeight a meaningful reference for the other buttons.
    QVERIFY(buttonHeight < QWIDGETSIZE_MAX);
    int checkedButtons = 0;
    for (TChordButton *chordButton : palette->findChildren<TChordButton *>()) {
        // Passes over buttons in hidden boxes and those without a text. The applied base buttons
        // are TChordButtons as well, so the shown ones are examined along with the chords.
        if (!chordButton->isVisibleTo(palette) || chordButton->chord().isEmpty())
            continue;
        const QString name = chordButton->objectName();
        // The style sheet fixes the height of every chord button alike.
        QCOMPARE(chordButton->minimumHeight(), chordButton->maximumHeight());
        QCOMPARE(chordButton->height(), buttonHeight);
        // Inside the border and its rounded corners; a symbol cut off by the
        // button's edge would reach the sides of this face.
        const QImage face = picture.part(chordButton, chordButton->rect().adjusted(2, 2, -2, -2));
        const QRect ink = WidgetPicture::inkBounds(face, Qt::white, 128);
        // An empty rectangle means nothing was drawn. This is checked first so that a blank button
        // is reported as such and not judged by its bounds.
        QVERIFY2(!ink.isNull(), qPrintable(name + ": no symbol drawn"));
        // The face already lacks 2 pixels on each side, and ink must keep 1 more away from its
        // edge. At one picture pixel per widget pixel, a button 40 wide has a face 36 wide, of
        // which the symbol may use the inner 34.
        const QRect inside = face.rect().adjusted(1, 1, -1, -1);
        QVERIFY2(inside.contains(ink),
                 qPrintable(QStringLiteral("%1 (%2): ink %3,%4 %5x%6 in %7x%8")
                                .arg(name, chordButton->chord())
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(face.width())
                                .arg(face.height())));
        ++checkedButtons;
    }
    // Guards against a loop that skips nearly everything and passes without having looked at any
    // symbol.
    QVERIFY(checkedButtons > 50);
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc file has to be included
// after it, as the last line does; otherwise its meta-object code would be missing at link time.
KORVEL_TEST_MAIN(TestChordProgressionPalette)
#include "tst_chordprogressionpalette.moc"
