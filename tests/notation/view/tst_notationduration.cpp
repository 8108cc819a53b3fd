/*
 * Tests the widget that draws one note, rest or single glyph, by holding the geometry it reports
 * against the pixels it paints. The geometry tests tie symbolRect(), zoom, bottom margin and the
 * drop of long notes to size(), and one test compares the rectangle with the event and division of
 * the notation model behind it. The pixel tests render the widget and look for ink, colours or
 * differences between symbols. The closing test lays a grid of values out, saves its picture and
 * compares it with a stored reference.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventdivision.h"
#include "notation/model/notationnote.h"
#include "notation/view/notationduration.h"
#include "support/referenceimage.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTest>

namespace {

// Renders through grab() and converts to RGB32, so that pixels are opaque and can be compared with
// plain colours by equality.
QImage shot(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data fills
// the table of rows for the slot of the same name, which then runs once per row.
class TestNotationDuration : public QObject
{
    Q_OBJECT

private slots:
    void musicFontIsEmbedded();
    void passiveWidget();
    void zoomScalesTheSize_data();
    void zoomScalesTheSize();
    void wholeNoteIsTaller();
    void dotsAndRests();
    void disabledLooksEngraved();
    void centredInItsParent();
    void glyphModesDrawInsideTheirRectangle_data();
    void glyphModesDrawInsideTheirRectangle();
    void everyValueShowsItsOwnSymbol();
    void valueIsAnEventOfTheModel_data();
    void valueIsAnEventOfTheModel();
    void sheetOfValues();
};

void TestNotationDuration::musicFontIsEmbedded()
{
    initNotationFonts();
    QCOMPARE(notationMusicFamily(), QStringLiteral("Bravura"));
    // QFontInfo reports the font really matched, not the one asked for, so a substitute family
    // would show up here.
    QCOMPARE(QFontInfo(notationMusicFont(40)).family(), QStringLiteral("Bravura"));
    QVERIFY(QFontMetrics(notationMusicFont(40)).inFont(QChar(0xECA5)));
}

void TestNotationDuration::passiveWidget()
{
    // After the parent come the glyph number (0 for a duration), the bottom margin in pixels, the
    // zoom in percent and the duration code.
    TNotationDuration crotchet(nullptr, 0, 3, 100, 4, false);
    QCOMPARE(crotchet.focusPolicy(), Qt::NoFocus);
    QVERIFY(crotchet.testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(crotchet.contentsMargins(), QMargins(0, 0, 0, 3));
    QCOMPARE(crotchet.duration(), 4);
    QCOMPARE(crotchet.dots(), 0);
    QVERIFY(!crotchet.isRest());
    // A stem and a head: taller than wide.
    const QRect symbol = crotchet.symbolRect();
    QVERIFY(symbol.height() > symbol.width());
    // Equal minimum and maximum sizes mean the widget fixes its own size, so a layout can place it
    // but not stretch it.
    QCOMPARE(crotchet.minimumSize(), crotchet.maximumSize());
    QCOMPARE(crotchet.size(), QSize(symbol.width(), symbol.height() + 3));
}

void TestNotationDuration::zoomScalesTheSize_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("60") << 60;
    QTest::newRow("150") << 150;
}

void TestNotationDuration::zoomScalesTheSize()
{
    QFETCH(int, zoom);
    TNotationDuration natural(nullptr, 0, 2, 100, 4, false);
    // symbolRect() stays in unzoomed units; zoom shows up in the widget size alone.
    TNotationDuration zoomed(nullptr, 0, 2, zoom, 4, false);
    const QRect symbol = natural.symbolRect();
    QCOMPARE(zoomed.symbolRect(), symbol);
    // Adding 99 before dividing by 100 rounds up, so no partial pixel is cut off. A symbol 11 wide
    // gives (660 + 99) / 100 = 7 at zoom 60 and (1650 + 99) / 100 = 17 at zoom 150. The margin of
    // 2 is added after the zoom and is not scaled.
    QCOMPARE(zoomed.width(), (symbol.width() * zoom + 99) / 100);
    QCOMPARE(zoomed.height(), (symbol.height() * zoom + 99) / 100 + 2);
}

void TestNotationDuration::wholeNoteIsTaller()
{
    TNotationDuration whole(nullptr, 0, 0, 100, 1, false);
    // Whole notes (1) and breves (5) get 4 extra pixels of height on top of the symbol, here with
    // a margin of 0.
    QCOMPARE(whole.height(), whole.symbolRect().height() + 4);
    TNotationDuration breve(nullptr, 0, 0, 100, 5, false);
    QCOMPARE(breve.height(), breve.symbolRect().height() + 4);
    QVERIFY(breve.width() > whole.width());
    // It is drawn 4 pixels lower: no ink in the top rows.
    whole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&whole));
    const QImage picture = shot(whole);
    // The background is sampled at the top left corner, which must therefore be free of ink. A
    // limit of 3 rather than 4 leaves one row for soft edges.
    QVERIFY(WidgetPicture::inkBounds(picture, picture.pixelColor(0, 0), 0).top() >= 3);
}

void TestNotationDuration::dotsAndRests()
{
    // One widget goes through several setDuration() calls, so this also covers the size being
    // worked out anew for each value.
    TNotationDuration beat(nullptr, 0, 0, 100, 4, false);
    const int plainWidth = beat.width();
    const QRect plainSymbol = beat.symbolRect();
    beat.setDuration(4, 1, false);
    QCOMPARE(beat.dots(), 1);
    QVERIFY(beat.width() > plainWidth);
    beat.setDuration(4, 2, false);
    QVERIFY(beat.width() > plainWidth + 4);
    beat.setDuration(4, 0, true);
    QVERIFY(beat.isRest());
    QVERIFY(beat.symbolRect() != plainSymbol);
    // A code without a note value shows nothing.
    beat.setDuration(0, 0, false);
    QCOMPARE(beat.size(), QSize(0, 0));
}

void TestNotationDuration::disabledLooksEngraved()
{
    TNotationDuration note(nullptr, 0, 0, 100, 2, false);
    note.setAutoFillBackground(true);
    QPalette palette = note.palette();
    // This colour is neither black, white nor dark grey, so those colours can be counted as ink.
    // Its red part, 0x80, equals that of Qt::darkGray, which the search for light pixels below
    // depends on.
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0xff));
    note.setPalette(palette);
    note.show();
    QVERIFY(QTest::qWaitForWindowExposed(&note));
    // Counts exact matches, so half-covered edge pixels are left out and the limits of 10 refer to
    // solid ink.
    const auto count = [](const QImage &image, const QColor &colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    const QImage enabled = shot(note);
    QVERIFY(count(enabled, Qt::black) > 10);
    QCOMPARE(count(enabled, Qt::white), 0);
    note.setEnabled(false);
    const QImage disabled = shot(note);
    QCOMPARE(count(disabled, Qt::black), 0);
    QVERIFY(count(disabled, Qt::darkGray) > 10);
    // The white copy shows along the lower right edges of the grey drawing.
    int light = 0;
    // Background and dark grey both have red 0x80, and so does any blend of the two. Red above
    // 0xd0 can come from the white copy alone.
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x)
            light += disabled.pixelColor(x, y).red() > 0xd0;
    QVERIFY(light > 0);

    // Enabling the widget again must bring the normal drawing back, now in the colour that was
    // set.
    note.setEnabled(true);
    note.setColour(Qt::red);
    QVERIFY(count(shot(note), Qt::red) > 10);
}

void TestNotationDuration::centredInItsParent()
{
    QWidget parent;
    parent.resize(200, 100);
    auto *note = new TNotationDuration(&parent, 0, 0, 100, 4, true);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    parent.resize(300, 120);
    // The widget is centred across and sits on the bottom edge: in a parent of 300 by 120, a note
    // of 20 by 40 lands at x 140, y 80. The first comparison retries while the resize event is
    // handled; y is then compared at once, so both must change together.
    QTRY_COMPARE(note->x(), (300 - note->width()) / 2);
    QCOMPARE(note->y(), 120 - note->height());
}

void TestNotationDuration::glyphModesDrawInsideTheirRectangle_data()
{
    QTest::addColumn<int>("glyph");
    // The rows below depend on the glyph table, so the fonts are loaded first; an empty string
    // means that no error occurred.
    QCOMPARE(initNotationFonts(), QString());
    // Number 0 stands for a widget that shows a duration, so real glyphs start at 1. Numbers
    // without an entry in the table get no row.
    for (int glyph = 1; glyph < TNotationGlyphTable::glyphCount; ++glyph) {
        if (notationGlyph(glyph))
            QTest::addRow("glyph %d", glyph) << glyph;
    }
}

void TestNotationDuration::glyphModesDrawInsideTheirRectangle()
{
    QFETCH(int, glyph);
    TNotationDuration symbol(nullptr, glyph, 0, 100, 4, false);
    QCOMPARE(symbol.glyph(), glyph);
    const TNotationRect rect = notationGlyphRect(glyph);
    QCOMPARE(symbol.symbolRect(), QRect(rect.left, rect.top, rect.width(), rect.height()));
    QCOMPARE(symbol.size(), QSize(rect.width(), rect.height()));

    // Room around the rectangle shows any ink that strays out of it.
    const int room = 12;
    symbol.setContentsMargins(room, room, room, room);
    // The widget fixes its own size, so the room on the four sides has to be forced by a new fixed
    // size.
    symbol.setFixedSize(rect.width() + 2 * room, rect.height() + 2 * room);
    symbol.setAutoFillBackground(true);
    // A palette derived from white has a white window and black text, which makes anything that is
    // not white count as ink.
    symbol.setPalette(QPalette(Qt::white));
    const QImage picture = shot(symbol);
    const QRect ink = WidgetPicture::inkBounds(picture, Qt::white);
    QVERIFY2(ink.isValid(), "the glyph draws nothing");
    // One pixel of antialiasing may fall outside.
    const QRect allowed = QRect(room, room, rect.width(), rect.height()).adjusted(-1, -1, 1, 1);
    // For a glyph of 10 by 20 the allowed area is 12 by 22 at 11,11: the rectangle at 12,12 grown
    // by one pixel on each side.
    QVERIFY2(allowed.contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
                            .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                            .arg(allowed.x()).arg(allowed.y()).arg(allowed.width())
                            .arg(allowed.height())));

    // Setting a duration leaves glyph mode, and the glyph number falls back to 0.
    symbol.setDuration(4, 0, false);
    QCOMPARE(symbol.glyph(), 0);
}

void TestNotationDuration::everyValueShowsItsOwnSymbol()
{
    QWidget row;
    row.setAutoFillBackground(true);
    row.setPalette(QPalette(Qt::white));
    auto *layout = new QHBoxLayout(&row);
    const struct
    {
        int duration;
        int dots;
        bool rest;
    } values[] = {{5, 0, false}, {1, 0, false}, {2, 1, false}, {4, 0, false}, {4, 1, false},
                  {8, 0, false}, {16, 2, false}, {32, 0, false}, {4, 0, true}, {8, 1, true},
                  {1, 0, true}};
    QList<TNotationDuration *> notes;
    for (const auto &value : values) {
        auto *note = new TNotationDuration(&row, 0, 0, 100, 4, false);
        note->setDuration(value.duration, value.dots, value.rest);
        layout->addWidget(note, 0, Qt::AlignBottom);
        notes.append(note);
    }
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const WidgetPicture picture(&row, QStringLiteral("notationduration"));
    QList<QImage> symbols;
    for (TNotationDuration *note : qAsConst(notes)) {
        const QImage symbol = picture.part(note);
        // The message is the number of symbols accepted so far, which is the index of the failing
        // entry in the values table.
        QVERIFY2(WidgetPicture::darkest(symbol) < 64, qPrintable(QString::number(symbols.size())));
        QVERIFY2(!symbols.contains(symbol), qPrintable(QString::number(symbols.size())));
        symbols.append(symbol);
    }
}

void TestNotationDuration::valueIsAnEventOfTheModel_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::addColumn<bool>("rest");
    // Seven durations, plain and dotted, as notes and as rests, make 28 rows.
    for (int duration : {5, 1, 2, 4, 8, 16, 32}) {
        for (int dots : {0, 1}) {
            for (bool rest : {false, true}) {
                QTest::addRow("%d%s%s", duration, dots ? " dotted" : "", rest ? " rest" : "")
                    << duration << dots << rest;
            }
        }
    }
}

void TestNotationDuration::valueIsAnEventOfTheModel()
{
    QFETCH(int, duration);
    QFETCH(int, dots);
    QFETCH(bool, rest);
    // Starts as a plain quarter with a margin of 3 and zoom 80, so that the row's value, the
    // margin and the rounding all take part in the size check.
    TNotationDuration value(nullptr, 0, 3, 80, 4, false);
    value.setDuration(duration, dots, rest);
    const TNotationEvent &event = value.notationEvent();
    QCOMPARE(event.duration, duration);
    QCOMPARE(event.dotCount, dots);
    QCOMPARE(event.rest, rest);
    QCOMPARE(event.noteCount(), 1);
    // The event carries one note, B in octave 5, for rests as well as for notes.
    QCOMPARE(event.firstNoteName(), TNoteNameClass::nnB);
    QCOMPARE(event.firstNoteOctave(), 5);
    // The event sits in a division of its own, which the model laid out.
    const auto *division = dynamic_cast<const TNotationEventDivision *>(event.division);
    QVERIFY(division);
    QCOMPARE(division->count(), 1);
    // Compares addresses: the division must hold this very event, not an equal one.
    QCOMPARE(division->event(0), &event);
    QVERIFY(division->bounds.isValid());
    const QRect symbol = value.symbolRect();
    QCOMPARE(symbol, QRect(division->bounds.left, division->bounds.top, division->bounds.width(),
                           division->bounds.height()));
    // Breves and whole notes add the drop after the zoom, like the margin. A symbol of 11 by 40
    // gives a width of (880 + 99) / 100 = 9 and a height of 32 + 3 = 35, plus the drop for these
    // two values.
    const int drop = duration == 1 || duration == 5 ? TNotationDuration::longNoteDrop : 0;
    QCOMPARE(value.size(), QSize((symbol.width() * 80 + 99) / 100,
                                 (symbol.height() * 80 + 99) / 100 + 3 + drop));

    // The dot lies right of the head or rest (under the flag of a short
    // note); the plain value is no wider.
    TNotationDuration plain(nullptr, 0, 0, 100, 4, false);
    plain.setDuration(duration, 0, rest);
    if (dots > 0) {
        QVERIFY(symbol.width() >= plain.symbolRect().width());
        if (!rest)
            QCOMPARE(event.note(0)->dotCount, dots);
    } else {
        // Equal although zoom and margin differ between the two widgets, since symbolRect()
        // depends on neither.
        QCOMPARE(symbol, plain.symbolRect());
    }
}

void TestNotationDuration::sheetOfValues()
{
    // Declared before the sheet, so it is destroyed after the widgets.
    StyleSheetInForce styleSheet;
    QWidget sheet;
    sheet.setObjectName(QStringLiteral("notationDurationSheet"));
    sheet.setAutoFillBackground(true);
    sheet.setPalette(QPalette(QColor(0xe8, 0xe8, 0xe8)));
    auto *grid = new QGridLayout(&sheet);
    const int values[] = {5, 1, 2, 4, 8, 16, 32};
    // Rows: notes, dotted notes, rests, dotted rests, disabled notes.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 7; ++column) {
            auto *value = new TNotationDuration(&sheet, 0, 2, 100, 4, false);
            // Rows 1 and 3 are dotted and rows 2 and 3 are rests; row 4 repeats the plain notes of
            // row 0 but disabled.
            value->setDuration(values[column], row == 1 || row == 3 ? 1 : 0, row == 2 || row == 3);
            value->setEnabled(row != 4);
            grid->addWidget(value, row, column, Qt::AlignCenter);
        }
    }
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    const WidgetPicture picture(&sheet, QStringLiteral("notationduration-sheet"));
    // Saved before the comparison, so the picture is on disk when the comparison fails.
    QVERIFY(picture.image().save(QStringLiteral("notationduration-sheet.png")));
    for (const TNotationDuration *value : sheet.findChildren<TNotationDuration *>()) {
        // The limit of 160 lets both looks pass: black is 0 and Qt::darkGray is 128.
        const QImage part = picture.part(value);
        // Black, or the dark grey of the engraved look.
        QVERIFY(WidgetPicture::darkest(part) < 160);
        if (!value->isEnabled())
            QVERIFY(WidgetPicture::shows(part, Qt::white, 16));
    }
    const QString error = TReferenceImage::check(
        picture.image(),
        QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/notationduration-sheet.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The class with Q_OBJECT is defined in a source file rather than a header, so its moc code has to
// be included after it.
KORVEL_TEST_MAIN(TestNotationDuration)
#include "tst_notationduration.moc"
