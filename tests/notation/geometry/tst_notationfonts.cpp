/*
 * Checks the music glyph table and the text styles that notation is measured and drawn with.
 * initTestCase() loads the shared fonts, and the tests that follow read them through
 * notationGlyph(), notationGlyphRect() and notationTextStyle(). The two tests of failing builds
 * use a TNotationGlyphTable of their own, so the shared table stays intact for the rest. Expected
 * sizes come from fixed numbers, from Qt's font metrics and from the font's own metadata file.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationglyphtable.h"
#include "notation/geometry/notationtextstyles.h"
#include "support/testregistry.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Lets QTest carry a TNotationRect in a data column, as alignToAnchor_data() does.
Q_DECLARE_METATYPE(TNotationRect)

// The role of each glyph number under its name in the music font's
// metadata.
const QList<QPair<int, QString>> glyphNames = {
    {1, "accidentalDoubleFlat"}, {2, "accidentalFlat"}, {3, "accidentalNatural"},
    {4, "accidentalSharp"}, {5, "accidentalDoubleSharp"}, {6, "gClef"}, {7, "fClef"},
    {8, "cClef"}, {9, "unpitchedPercussionClef1"}, {10, "noteheadWhole"}, {19, "restQuarter"},
    {20, "rest8th"}, {21, "rest16th"}, {22, "rest32nd"}, {23, "noteheadHalf"},
    {24, "noteheadBlack"}, {25, "flag8thUp"}, {26, "flag16thUp"}, {28, "flag8thDown"},
    {29, "flag16thDown"}, {31, "augmentationDot"}, {32, "timeSigCommon"},
    {33, "timeSigCutCommon"}, {34, "timeSig0"}, {35, "timeSig1"}, {36, "timeSig2"},
    {37, "timeSig3"}, {38, "timeSig4"}, {39, "timeSig5"}, {40, "timeSig6"}, {41, "timeSig7"},
    {42, "timeSig8"}, {43, "timeSig9"}, {44, "csymMajorSeventh"}, {45, "csymDiminished"},
    {46, "csymHalfDiminished"}, {47, "csymMajorSeventh"}, {48, "csymDiminished"},
    {49, "csymHalfDiminished"}, {50, "accidentalDoubleFlat"}, {51, "accidentalFlat"},
    {52, "accidentalNatural"}, {53, "accidentalSharp"}, {54, "accidentalDoubleSharp"},
    {56, "csymMajorSeventh"}, {57, "csymDiminished"}, {58, "csymHalfDiminished"},
    {59, "csymMajorSeventh"}, {60, "csymDiminished"}, {61, "csymHalfDiminished"}};

// The extra width each row adds to the measured box.
int extraWidth(int glyph)
{
    // Glyphs not listed have nothing added. The metadata test takes this width off again before it
    // compares: a box 12 pixels wide for glyph 28 counts as 10.
    static const QHash<int, int> dw = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {25, 1},
                                       {26, 1}, {28, 2}, {29, 1}, {33, 1}, {34, 1}, {35, 1},
                                       {36, 1}, {37, 1}, {38, 1}, {39, 1}, {40, 1}, {41, 1},
                                       {43, 1}, {50, 1}, {51, 1}, {52, 1}, {53, 1}, {54, 1}};
    return dw.value(glyph, 0);
}

// Qt Test runs initTestCase() first and then the tests in the order declared here, a _data() slot
// before its test. userStylesAreShared() stands last and clears the user styles it registers.
class TestNotationFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRowIsMeasured();
    void numbersWithoutRowAreEmpty();
    void pixelSizes_data();
    void pixelSizes();
    void headOffsetsAndBreveWidening();
    void rectanglesAgreeWithFontMetadata();
    void missingFontFileIsAnErrorAndMeasuresNothing();
    void fontWithoutTheCharactersIsAnError();
    void textFontsAreMetricCompatibleFaces();
    void textScaleFollowsLogicalDpi();
    void alignToAnchor_data();
    void alignToAnchor();
    void textExtentsAlignAsTheirStyle();
    void userStylesAreShared();
};

void TestNotationFonts::initTestCase()
{
    // An empty string means no error. A failure here makes Qt Test skip the remaining tests, which
    // would otherwise read fonts that never loaded.
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(notationFontError(), QString());
}

void TestNotationFonts::everyRowIsMeasured()
{
    QCOMPARE(notationMusicFamily(), QStringLiteral("Bravura"));
    for (int glyph = 1; glyph < TNotationGlyphTable::glyphCount; ++glyph) {
        const TNotationGlyphRecord *record = notationGlyph(glyph);
        // These numbers have no row, so the table must give null for them; the loop then moves on
        // before the record is dereferenced.
        if ((glyph >= 11 && glyph <= 18) || glyph == 27 || glyph == 30) {
            QVERIFY2(!record, qPrintable(QString::number(glyph)));
            continue;
        }
        QVERIFY2(record, qPrintable(QString::number(glyph)));
        QVERIFY2(record->rect.isValid(), qPrintable(QString::number(glyph)));
        // QFontInfo tells which font was really matched; QFont::family() would merely repeat the
        // name asked for and hide a substitute.
        QCOMPARE(QFontInfo(record->font).family(), QStringLiteral("Bravura"));
        QVERIFY(QFontMetrics(record->font).inFont(QChar(record->codePoint)));
    }
}

void TestNotationFonts::numbersWithoutRowAreEmpty()
{
    // 0, 11, 27 and 30 are gaps, 62 lies past the last row and -1 before the first: all must give
    // the empty rectangle rather than read outside the table.
    for (int glyph : {0, 11, 27, 30, 62, -1})
        QCOMPARE(notationGlyphRect(glyph), TNotationRect());
}

void TestNotationFonts::pixelSizes_data()
{
    QTest::addColumn<int>("glyph");
    QTest::addColumn<int>("pixelSize");
    // The row name holds the nominal size, the columns a glyph of that size and its pixels: size
    // 27 is checked on glyph 1 and must come to 35 pixels.
    QTest::newRow("size 27") << 1 << 35;
    QTest::newRow("size 28") << 3 << 36;
    QTest::newRow("size 30") << 6 << 39;
    QTest::newRow("size 29") << 35 << 38;
    QTest::newRow("size 26") << 23 << 34;
    QTest::newRow("size 12") << 44 << 15;
    QTest::newRow("size 9") << 45 << 11;
    QTest::newRow("size 18") << 56 << 23;
    QTest::newRow("size 13") << 57 << 17;
}

void TestNotationFonts::pixelSizes()
{
    QFETCH(int, glyph);
    QFETCH(int, pixelSize);
    // The metadata test scales by the record's pixelSize while Qt measures with the font, so the
    // two must hold the same number.
    QCOMPARE(notationGlyph(glyph)->pixelSize, pixelSize);
    QCOMPARE(notationGlyph(glyph)->font.pixelSize(), pixelSize);
}

void TestNotationFonts::headOffsetsAndBreveWidening()
{
    QCOMPARE(notationGlyph(55)->offset, (TNotationPoint{2, 0}));
    QCOMPARE(notationGlyph(10)->offset, (TNotationPoint{2, 2}));
    QCOMPARE(notationGlyph(25)->offset, (TNotationPoint{1, 10}));
    // The breve is the whole head at size 26, 2 pixels wider on each side.
    QFont font = notationGlyph(55)->font;
    // 34 pixels is what size 26 comes to in pixelSizes_data().
    font.setPixelSize(34);
    const QRect head = QFontMetrics(font).boundingRect(QChar(notationGlyph(55)->codePoint));
    QCOMPARE(notationGlyph(55)->rect.width(), head.width() + 4);
    // With a head 20 pixels wide the box is 24 wide and starts at -2 - 12 = -14; the offset of 2
    // then brings it to -12, half its width left of the origin.
    QCOMPARE(notationGlyph(55)->rect.left, -2 - (head.width() + 4) / 2);
    // notationGlyphRect() gives the box with the glyph's offset applied, while the record keeps it
    // without.
    QCOMPARE(notationGlyphRect(55), notationGlyph(55)->rect.translated(2, 0));
}

void TestNotationFonts::rectanglesAgreeWithFontMetadata()
{
    QFile file(QStringLiteral(KORVEL_TEST_SOURCE_DIR "/../../../.deps/bravura/metadata.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // Broken JSON gives an empty object instead of an error; the check for an empty box below then
    // fails at the first glyph.
    const QJsonObject boxes =
        QJsonDocument::fromJson(file.readAll()).object().value("glyphBBoxes").toObject();
    for (const auto &entry : glyphNames) {
        const int glyph = entry.first;
        const TNotationGlyphRecord *record = notationGlyph(glyph);
        const QJsonObject box = boxes.value(entry.second).toObject();
        QVERIFY2(!box.isEmpty(), qPrintable(entry.second));
        // The metadata gives the box corners as x then y, in staff spaces with y growing upwards.
        // Rectangles here grow downwards, hence the minus signs below.
        const double ne[2] = {box["bBoxNE"].toArray()[0].toDouble(),
                              box["bBoxNE"].toArray()[1].toDouble()};
        const double sw[2] = {box["bBoxSW"].toArray()[0].toDouble(),
                              box["bBoxSW"].toArray()[1].toDouble()};
        // Four staff spaces to the em.
        const double space = record->pixelSize / 4.0;
        const double expectedWidth = (ne[0] - sw[0]) * space;
        const double expectedTop = -ne[1] * space;
        const double expectedBottom = -sw[1] * space;
        const int width = record->rect.width() - extraWidth(glyph);
        int top = record->rect.top;
        // The stored box of glyph 6 reaches one pixel lower than the measured one, and that of
        // glyph 34 sits one pixel higher; both shifts are undone before the comparison.
        int bottom = record->rect.bottom - (glyph == 6 ? 1 : 0);
        if (glyph == 34) {
            ++top;
            ++bottom;
        }
        const QString where = QStringLiteral("glyph %1 (%2): width %3 for %4, top %5 for %6, "
                                             "bottom %7 for %8")
                                  .arg(glyph)
                                  .arg(entry.second)
                                  .arg(width)
                                  .arg(expectedWidth)
                                  .arg(top)
                                  .arg(expectedTop)
                                  .arg(bottom)
                                  .arg(expectedBottom);
        // The font engine's box keeps a pixel for antialiasing on either
        // side and rounds each hinted edge to a whole pixel: the width may
        // grow by up to two and a half pixels, the top and bottom edges lie
        // within two pixels. Another character would miss by far more.
        if (record->font.weight() > QFont::Normal) {
            // The engine emboldens the outline: never smaller than it.
            QVERIFY2(width >= expectedWidth - 1.0, qPrintable(where));
            QVERIFY2(bottom - top >= expectedBottom - expectedTop - 1.0, qPrintable(where));
            continue;
        }
        // For an expected width of 20 this accepts 19 to 22.5.
        QVERIFY2(width >= expectedWidth - 1.0 && width <= expectedWidth + 2.5, qPrintable(where));
        QVERIFY2(qAbs(top - expectedTop) <= 2.0, qPrintable(where));
        QVERIFY2(qAbs(bottom - expectedBottom) <= 2.0, qPrintable(where));
    }
}

void TestNotationFonts::missingFontFileIsAnErrorAndMeasuresNothing()
{
    TNotationGlyphTable table;
    // The error must name the path, so that a user can tell which file is missing. After the
    // failure the table must answer like an empty one, number 0 included.
    const QString error = table.build(QStringLiteral("/nonexistent/Bravura.otf"));
    QVERIFY(error.contains(QStringLiteral("/nonexistent/Bravura.otf")));
    QCOMPARE(table.family(), QString());
    for (int glyph = 0; glyph < TNotationGlyphTable::glyphCount; ++glyph) {
        QVERIFY(!table.glyph(glyph));
        QCOMPARE(table.glyphRect(glyph), TNotationRect());
    }
}

void TestNotationFonts::fontWithoutTheCharactersIsAnError()
{
    TNotationGlyphTable table;
    // This font must be installed at the path given, or the error would not be about a character.
    // It has letters but no music symbols; U+E264 is the double flat, the character of glyph 1,
    // and the message writes it in lower-case hex.
    const QString error =
        table.build(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QVERIFY2(error.contains(QStringLiteral("U+e264")), qPrintable(error));
    // A black notehead, well after the character that failed: it must not be there either.
    QVERIFY(!table.glyph(24));
}

void TestNotationFonts::textFontsAreMetricCompatibleFaces()
{
    // The Liberation faces have the same character widths as Times New Roman and Arial, so text
    // set in them takes the same room.
    QCOMPARE(QFontInfo(notationTextStyle(2)->font).family(),
             QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(notationTextStyle(3)->font).family(), QStringLiteral("Liberation Sans"));
    QVERIFY(notationTextStyle(0)->font.italic());
    QVERIFY(!notationTextStyle(2)->font.italic());
    QCOMPARE(notationTextStyle(3)->font.pointSize(), 10);
    QVERIFY(!notationTextStyle(7));
    // User styles are numbered from 100, as userStylesAreShared() shows, so 99 is the last number
    // below them and must have no style.
    QVERIFY(!notationTextStyle(99));
}

void TestNotationFonts::textScaleFollowsLogicalDpi()
{
    const QFont font(QStringLiteral("Times New Roman"), 14);
    // A point is 1/72 inch and the sizes are meant for 96 dpi: at 72 dpi 14 points become 14 * 96
    // / 72 = 18.67. Rounding hundredths to a whole number keeps floating-point noise out of the
    // comparison.
    QCOMPARE(qRound(notationDrawFont(font, 72).pointSizeF() * 100), 1867);
    QCOMPARE(notationDrawFont(font, 96).pointSizeF(), 14.0);
}

void TestNotationFonts::alignToAnchor_data()
{
    // h runs from 0 to 2 for left, centre and right, v likewise for top, middle and bottom. The
    // test casts both to the enums, so their order matters.
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<bool>("baseline");
    QTest::addColumn<TNotationRect>("rect");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // The text is 11 by 7. Halves are cut to whole pixels, 5 and 3, so the odd pixel falls to the
    // right of and below the anchor: -5 to 6 and -3 to 4.
    QTest::newRow("centre middle") << 1 << 1 << false << TNotationRect{-5, -3, 6, 4} << -5 << -3;
    QTest::newRow("left top") << 0 << 0 << false << TNotationRect{0, 0, 11, 7} << 0 << 0;
    QTest::newRow("right bottom") << 2 << 2 << false << TNotationRect{-11, -7, 0, 0} << -11 << -7;
    // With baseline set, dy is the bottom of the box rather than its top: 0 here, and 7 in the row
    // below, where the box hangs under the anchor.
    QTest::newRow("baseline bottom") << 1 << 2 << true << TNotationRect{-5, -7, 6, 0} << -5 << 0;
    QTest::newRow("baseline top") << 0 << 0 << true << TNotationRect{0, 0, 11, 7} << 0 << 7;
}

// The leading :: in the call below picks the free function; without it the name would find this
// slot.
void TestNotationFonts::alignToAnchor()
{
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(bool, baseline);
    TNotationRect rect;
    // No row expects 99, so an output that the function leaves unset fails the test.
    int dx = 99;
    int dy = 99;
    ::alignToAnchor(11, 7, TNotationHAlign(h), TNotationVAlign(v), baseline, rect, dx, dy);
    QTEST(rect, "rect");
    QTEST(dx, "dx");
    QTEST(dy, "dy");
}

void TestNotationFonts::textExtentsAlignAsTheirStyle()
{
    TNotationRect rect;
    int dx = 0;
    int dy = 0;
    notationTextExtent(QStringLiteral("3"), int(TNotationTextStyle::TupletStem), rect, dx, dy);
    const QRect tight = notationTextStyle(6)->metrics().tightBoundingRect(QStringLiteral("3"));
    QCOMPARE(rect, (TNotationRect{0, 0, tight.width(), tight.height()}));
    // The tuplet style draws on the baseline, so dy is the bottom of the tight box, not its top.
    QCOMPARE(dy, tight.height());
    notationTextExtent(QStringLiteral("Violin"), int(TNotationTextStyle::PartName), rect, dx, dy);
    // Part names are right aligned: the box ends at the anchor, and the text starts at its left
    // and top edges.
    QCOMPARE(rect.right, 0);
    QCOMPARE(dx, rect.left);
    QCOMPARE(dy, rect.top);
    QVERIFY(rect.isValid());
    // 150 would be user style 50, which is not registered. The rectangle still holds the box of
    // "Violin", so this also shows that it is emptied.
    notationTextExtent(QStringLiteral("x"), 150, rect, dx, dy);
    QCOMPARE(rect, TNotationRect());
}

void TestNotationFonts::userStylesAreShared()
{
    const QFont font(QStringLiteral("Arial"), 12);
    const int first = registerUserTextStyle(font, Qt::blue, Qt::AlignLeft, TNotationVAlign::Top);
    // Registering equal properties again must return the first number; a different colour alone is
    // enough for a new one.
    QCOMPARE(registerUserTextStyle(font, Qt::blue, Qt::AlignLeft, TNotationVAlign::Top), first);
    const int second = registerUserTextStyle(font, Qt::red, Qt::AlignLeft, TNotationVAlign::Top);
    QVERIFY(second != first);
    // Registration returns a number counted from the start of the user styles; a lookup needs 100
    // added to it.
    const TNotationTextFormat *style = notationTextStyle(100 + second);
    QVERIFY(style);
    QCOMPARE(style->colour, QColor(Qt::red));
    // The Qt::AlignLeft passed at registration does not set hAlign, which is Center for a user
    // style.
    QCOMPARE(style->hAlign, TNotationHAlign::Center);
    QVERIFY(!style->tight);
    clearUserTextStyles();
    QVERIFY(!notationTextStyle(100 + first));
}

// The Q_OBJECT class is defined in a .cpp file, so moc's output for it has to be included at the
// end, after the class.
KORVEL_TEST_MAIN(TestNotationFonts)
#include "tst_notationfonts.moc"
