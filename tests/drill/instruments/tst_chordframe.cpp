/*
 * Checks the widgets that draw chord symbols by measuring a symbol with the renderer, taking
 * pictures of the widget and comparing sizes, ink and colours. A symbol's extent is often found as
 * the difference between two pictures of the same widget, so that borders and grounds cancel out.
 * The widgets measure when they are given their text, which makes the order of setJazz() and
 * setChord() matter throughout. initTestCase() loads the notation fonts before a symbol is
 * measured.
 */
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/chordcombo.h"
#include "drill/instruments/chorddelegate.h"
#include "drill/instruments/chordframe.h"
#include "drill/instruments/chordsymbolrenderer.h"
#include "drill/instruments/jazzchordframe.h"
#include "notation/geometry/notationfonts.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

// The chord symbol widgets: frames, jazz frames, buttons, the combo box
// and its delegate, as they size themselves from their symbols, draw them
// and take clicks. Clicks are real mouse events through the window.
class TestChordFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void disabledFrameDrawsGreyAndSwallowsClicks_data();
    void disabledFrameDrawsGreyAndSwallowsClicks();
    void jazzAfterTheTextKeepsTheSize();
    void selectedFrameWidth_data();
    void selectedFrameWidth();
    void jazzFrameGivenItsOwnTextDoesNotRepaint();
    void delegateColours_data();
    void delegateColours();
    void framesShowTheirSymbolsWhole();
    void selectedAndHighlightedLooks();
    void disabledButtonKeepsABlackSymbol();
    void comboShowsItsCurrentSymbol();
};

namespace {

// Its lightness is 160, far from the limit of 64 below which the tests take a symbol for black.
const QColor disabledGrey(0xA0, 0xA0, 0xA0);

// A parent that counts the mouse events reaching it.
class MouseCounter : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    // A widget that ignores a mouse event passes it on to its parent, so a count in here means
    // that the frame let it through.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

// A click as the window system delivers it, at the widget's centre.
void click(QWidget *widget)
{
    QWidget *window = widget->window();
    // Sent to the window and not to the widget, so that Qt itself finds the receiver and treats a
    // disabled one as it does in use. The window must be shown first, as it has no handle before
    // that.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False hands the event on, so the watched widget still paints.
        return false;
    }
};

// The smallest rectangle around the pixels where two pictures differ.
QRect differenceBounds(const QImage &a, const QImage &b)
{
    // Starts null and stays null when the pictures are equal, which callers take as no ink. The
    // loops follow the size of the first picture, so the second must be at least as large.
    QRect bounds;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Whether every pixel of the picture is white, the colour or a blend of
// the two (the antialiased edges).
bool onlyInk(const QImage &image, const QColor &colour)
{
    constexpr int tolerance = 4;
    // The colour's greatest distance from white in one channel. It divides below, so the colour
    // must not be white itself.
    const int reach = qMax(255 - colour.red(), qMax(255 - colour.green(), 255 - colour.blue()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int depth =
                qMax(255 - pixel.red(), qMax(255 - pixel.green(), 255 - pixel.blue()));
            for (const auto &channel : {qMakePair(pixel.red(), colour.red()),
                                        qMakePair(pixel.green(), colour.green()),
                                        qMakePair(pixel.blue(), colour.blue())}) {
                // Scales the colour's distance from white by how deep the pixel is. For (0, 192,
                // 0) reach is 255, and a pixel (128, 224, 128) has depth 127: red should be 255 -
                // 127 = 128 and green 255 - 63 × 127 / 255 = 224, so it passes as a blend.
                const int expected = 255 - (255 - channel.second) * depth / reach;
                if (qAbs(channel.first - expected) > tolerance)
                    return false;
            }
        }
    }
    return true;
}

// Gives the size the renderer reports for a text. The rectangle is empty and there is no painter,
// so this works before a widget is shown.
QSize measured(bool jazz, const QString &text)
{
    TChordSymbolRenderer renderer;
    return renderer.draw(jazz, text, false, QRect(), false, QColor());
}

} // namespace

void TestChordFrame::initTestCase()
{
    QVERIFY2(initNotationFonts().isEmpty(), qPrintable(notationFontError()));
}

void TestChordFrame::disabledFrameDrawsGreyAndSwallowsClicks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestChordFrame::disabledFrameDrawsGreyAndSwallowsClicks()
{
    QFETCH(bool, enabled);
    MouseCounter parent;
    parent.resize(200, 100);
    auto *frame = new TChordFrame(&parent);
    frame->setGeometry(40, 20, 100, 50);
    frame->setChord(QStringLiteral("V|7"));
    frame->setEnabled(enabled);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicked(frame, &TChordFrame::clicked);

    click(frame);
    QCOMPARE(clicked.count(), enabled ? 1 : 0);
    // Neither frame lets the release through: the enabled one takes the click and the disabled one
    // swallows it. The press is checked for the disabled frame alone.
    QCOMPARE(parent.releases, 0);
    if (!enabled)
        QCOMPARE(parent.presses, 0);

    const WidgetPicture picture(&parent, QStringLiteral("chord-frame-enabled-%1").arg(enabled));
    const QImage symbol = picture.part(frame, frame->contentsRect());
    if (enabled) {
        QVERIFY(WidgetPicture::darkest(symbol) < 64);
    } else {
        // The darkest pixel being exactly the grey shows that no black is left in the symbol, and
        // the next check that the grey itself is there.
        QCOMPARE(WidgetPicture::darkest(symbol), disabledGrey.lightness());
        QVERIFY(WidgetPicture::shows(symbol, disabledGrey, 0));
    }
}

void TestChordFrame::jazzAfterTheTextKeepsTheSize()
{
    const QString text = QStringLiteral("C|maj!7(#11)");
    TChordFrame frame;
    // An invalid size stands for no symbol, and setting an empty text brings it back.
    QCOMPARE(frame.symbolSize(), QSize(-1, -1));
    frame.setChord(text);
    const QSize figured = measured(false, text);
    // The text has to measure differently in the two styles, or the comparisons below would pass
    // whatever setJazz() did.
    QVERIFY(figured != measured(true, text));
    QCOMPARE(frame.symbolSize(), figured);
    QCOMPARE(frame.minimumSizeHint(), QSize(figured.width(), 32));

    // Changes the least height from 32 to 30 but does not measure again, so the width stays that
    // of the figured symbol until the text is set.
    frame.setJazz(true);
    QCOMPARE(frame.symbolSize(), figured);
    QCOMPARE(frame.minimumSizeHint(), QSize(figured.width(), 30));

    // The same text once more, and yet it is measured anew, now as jazz.
    frame.setChord(text);
    QCOMPARE(frame.symbolSize(), measured(true, text));
    frame.setChord(QString());
    QCOMPARE(frame.symbolSize(), QSize(-1, -1));
}

void TestChordFrame::selectedFrameWidth_data()
{
    QTest::addColumn<bool>("styleSheet");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("width");
    QTest::newRow("selected, plain style: 20") << false << true << 20;
    // The sheet's 1-pixel border and 4-pixel padding each side.
    QTest::newRow("selected, with the style sheet's box") << true << true << 30;
    QTest::newRow("not selected: nothing to hold") << false << false << 0;
}

void TestChordFrame::selectedFrameWidth()
{
    QFETCH(bool, styleSheet);
    QFETCH(bool, selected);
    QFETCH(int, width);
    // Filled before the frames are built, and declared first so that it outlives them.
    std::unique_ptr<StyleSheetInForce> sheet;
    if (styleSheet)
        sheet = std::make_unique<StyleSheetInForce>();
    TChordFrame frame;
    // Narrower than both widths expected of a selected frame, 20 and 30, so that growing can be
    // seen.
    frame.resize(5, 40);
    frame.setSelected(selected);
    QCOMPARE(frame.isSelected(), selected);
    // Also kept as a property, which a style sheet can use to pick out the selected frame.
    QCOMPARE(frame.property("selected").toBool(), selected);
    QCOMPARE(frame.minimumSizeHint().width(), width);
    // Selecting makes the frame as wide at its height.
    QCOMPARE(frame.size(), selected ? QSize(width, 40) : QSize(5, 40));
    // A frame wider than that, such as a cell of an answer grid, keeps its
    // width either way.
    TChordFrame cell;
    // 65 is more than either width, so selecting has nothing to add.
    cell.resize(65, 32);
    cell.setSelected(selected);
    QCOMPARE(cell.size(), QSize(65, 32));
}

void TestChordFrame::jazzFrameGivenItsOwnTextDoesNotRepaint()
{
    TJazzChordFrame frame;
    frame.resize(120, 30);
    PaintCounter counter;
    frame.installEventFilter(&counter);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    const QString text = QStringLiteral("D|min!7(b5)|/G");
    // Showing the window has painted the frame already. Starting again from 0 leaves just the
    // paints caused by setChord().
    counter.paints = 0;
    frame.setChord(text);
    QTRY_VERIFY(counter.paints > 0);
    const int width = frame.symbolWidth();
    QVERIFY(width >= measured(true, text).width());

    counter.paints = 0;
    frame.setChord(text);
    // A repaint would come later, through the event loop. Checking without this wait would pass
    // even if one had been asked for.
    QTest::qWait(100);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(frame.symbolWidth(), width);
}

void TestChordFrame::delegateColours_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("colour");
    const QColor highlightedText(0x00, 0xC0, 0x00);
    QTest::newRow("selected: highlighted text") << true << true << highlightedText;
    QTest::newRow("not selected: black") << false << true << QColor(Qt::black);
    QTest::newRow("disabled: the skin grey") << false << false << disabledGrey;
}

void TestChordFrame::delegateColours()
{
    QFETCH(bool, selected);
    QFETCH(bool, enabled);
    QFETCH(QColor, colour);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("V|7/V")));
    TChordDelegate delegate;
    // The item is as wide as its symbol and eight pixels higher.
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)),
             measured(false, QStringLiteral("V|7/V")) + QSize(0, 8));

    QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    // Set for the active group, which is why the state below includes State_Active.
    option.palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(0x00, 0xC0, 0x00));
    // A white highlight keeps the ground of a selected item white, as onlyInk() expects of
    // everything that is not symbol.
    option.palette.setColor(QPalette::Active, QPalette::Highlight, Qt::white);
    option.state = QStyle::State_Active;
    if (enabled)
        option.state |= QStyle::State_Enabled;
    if (selected)
        option.state |= QStyle::State_Selected;
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    QVERIFY(WidgetPicture::shows(image, colour, 8));
    QVERIFY(onlyInk(image, colour));
}

void TestChordFrame::framesShowTheirSymbolsWhole()
{
    StyleSheetInForce sheet;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    const QList<QPair<QString, bool>> symbols{
        {QStringLiteral("V|6|5"), false},       {QStringLiteral("vii|o7"), false},
        {QStringLiteral("V|7/V"), false},       {QStringLiteral("C|Maj!7"), true},
        {QStringLiteral("D|min!7(b5)|/G"), true}, {QStringLiteral("G|!7!alt"), true}};
    QList<TChordFrame *> frames;
    for (const auto &symbol : symbols) {
        auto *frame = new TChordFrame(&window);
        frame->setFrameShape(QFrame::Box);
        // Before setChord(), which measures in the style that is set at that moment.
        frame->setJazz(symbol.second);
        frame->setChord(symbol.first);
        layout->addWidget(frame);
        frames << frame;
    }
    // The least width leaves the layout no room to spare, so a frame that asks for too little
    // would cut its symbol.
    window.resize(window.minimumSizeHint().width(), 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const WidgetPicture withSymbols(&window, QStringLiteral("chord-frames"));
    // The same frames where they stand, without their symbols.
    for (TChordFrame *frame : qAsConst(frames))
        frame->setFixedSize(frame->size());
    // A loop of its own: all frames must have their size fixed before the first is emptied.
    // Otherwise the layout could move its neighbours, and the two pictures would differ in more
    // than the symbols.
    for (TChordFrame *frame : qAsConst(frames)) {
        frame->setChord(QString());
        frame->repaint();
    }
    const WidgetPicture empty(&window, QStringLiteral("chord-frames-empty"));
    for (int i = 0; i < frames.size(); ++i) {
        const TChordFrame *frame = frames.at(i);
        const QRect contents = frame->contentsRect();
        const QSize symbol = measured(symbols.at(i).second, symbols.at(i).first);
        QVERIFY2(symbol.width() <= contents.width() && symbol.height() <= contents.height(),
                 qPrintable(symbols.at(i).first));
        const QRect ink = differenceBounds(withSymbols.part(frame), empty.part(frame));
        QVERIFY2(!ink.isNull(), qPrintable(symbols.at(i).first));
        // Antialiased edges may reach into the padding, never onto the
        // style sheet's 1-pixel border.
        QVERIFY2(frame->rect().adjusted(1, 1, -1, -1).contains(ink),
                 qPrintable(symbols.at(i).first));
        // Nearly the full measured width must appear as ink, so a symbol cut off at a side fails
        // even though it stays inside the border.
        QVERIFY2(ink.width() >= symbol.width() - 2, qPrintable(symbols.at(i).first));
    }
}

void TestChordFrame::selectedAndHighlightedLooks()
{
    StyleSheetInForce sheet;
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *selected = new TChordFrame(&window);
    auto *highlighted = new TChordFrame(&window);
    auto *jazzHighlighted = new TJazzChordFrame(&window);
    for (QWidget *frame : {static_cast<QWidget *>(selected), static_cast<QWidget *>(highlighted),
                           static_cast<QWidget *>(jazzHighlighted)})
        layout->addWidget(frame);
    selected->setChord(QStringLiteral("IV"));
    highlighted->setChord(QStringLiteral("V|7"));
    jazzHighlighted->setChord(QStringLiteral("C|Maj!7"));
    selected->setSelected(true);
    highlighted->setHighlighted();
    jazzHighlighted->setHighlighted();
    // Kept as a property, like the selected state, for the style sheet to match.
    QVERIFY(highlighted->property("highlighted").toBool());
    window.resize(300, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const WidgetPicture picture(&window, QStringLiteral("chord-frame-looks"));
    // The selected frame's grey border.
    QCOMPARE(picture.colourAt(selected, QPoint(0, selected->height() / 2)), disabledGrey);
    // The highlighted frames' light red ground.
    const QColor lightRed(0xFF, 0xE0, 0xE0);
    // One pixel in from the corner is past the border and still left of the symbol, so the ground
    // shows there.
    QCOMPARE(picture.colourAt(highlighted, QPoint(1, 1)), lightRed);
    QCOMPARE(picture.colourAt(jazzHighlighted, QPoint(3, 3)), lightRed);
}

void TestChordFrame::disabledButtonKeepsABlackSymbol()
{
    QWidget window;
    auto *button = new TChordButton(&window);
    button->setJazz(true);
    button->setChord(QStringLiteral("Bb|min!7"));
    // Qt lets one auto-exclusive button be checked at a time among those with the same parent, so
    // a row of these works as a single choice.
    QVERIFY(button->isCheckable() && button->autoExclusive());
    const QSize symbol = measured(true, button->chord());
    QVERIFY(button->sizeHint().width() >= symbol.width());
    QVERIFY(button->sizeHint().height() >= symbol.height());
    button->resize(button->sizeHint());
    button->setEnabled(false);
    window.resize(button->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const WidgetPicture picture(&window, QStringLiteral("chord-button-disabled"));
    // Unlike a disabled frame, whose symbol turns grey, a disabled button still draws in black.
    QVERIFY(WidgetPicture::darkest(picture.part(button)) < 64);
    // The symbol is held apart from the button's text. Otherwise the style would also write the
    // raw string with its separators.
    QVERIFY(button->text().isEmpty());

    // An empty button still reserves an empty symbol's height.
    TChordButton empty;
    QVERIFY(empty.sizeHint().height() >= measured(false, QString()).height());
}

void TestChordFrame::comboShowsItsCurrentSymbol()
{
    TChordCombo combo;
    combo.setIsJazz(true);
    // The combo passes the style on to its delegate, so the open list and the closed box draw
    // alike.
    QVERIFY(static_cast<TChordDelegate *>(combo.view()->itemDelegate())->isJazz());
    combo.addItems({QStringLiteral("C|Maj!7"), QStringLiteral("G|!7!alt")});
    combo.resize(160, 36);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // Filling an empty combo box makes its first entry current, so this picture has the first
    // symbol without an index being set.
    const WidgetPicture first(&combo, QStringLiteral("chord-combo-first"));
    combo.setCurrentIndex(1);
    const WidgetPicture second(&combo, QStringLiteral("chord-combo-second"));
    // Left-aligned in the box, clear of the arrow's 20 pixels.
    const QRect ink = differenceBounds(first.image(), second.image());
    // Just the current symbol changes between the pictures, so no difference would mean that the
    // box does not draw it.
    QVERIFY(!ink.isNull());
    QVERIFY(ink.right() < combo.width() - 20);
    QVERIFY(ink.left() < combo.width() / 2);
}

KORVEL_TEST_MAIN(TestChordFrame)
#include "tst_chordframe.moc"
