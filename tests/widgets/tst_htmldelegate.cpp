/*
 * Checks how THtmlDelegate draws and measures list lines that hold rich text. render() paints one
 * item through the delegate into an image, and pixelsNear() counts the pixels of a colour, so bold
 * text, selection, greying and inline colours can be compared as numbers. init() gives each case a
 * fresh view whose palette uses clearly different text colours. The remaining cases measure
 * wrapping through the delegate's public fields and take a picture of a shown view.
 */
#include "support/outsiderichtext.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/htmldelegate.h"

#include <QListWidget>
#include <QPainter>
#include <QTest>

namespace {

// These colours differ by far more than the tolerance of pixelsNear() in at least one channel, so
// no pixel counts for two of them.
const QColor TextColour(0, 0, 0);
const QColor HighlightedTextColour(255, 0, 0);
const QColor DisabledTextColour(0, 160, 0);
const QColor HighlightColour(0, 0, 255);

// Counts the pixels close to the colour.
int pixelsNear(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Every channel has to lie within 39 of the wanted one, which leaves out most blended
            // pixels at the edges of letters.
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestHtmlDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boldPartIsDrawnBold();
    void textColour_data();
    void textColour();
    void sizeHintWrapsAtTheNarrowedWidth();
    void pictureOfAViewShowsSelectionGreyingAndOwnColours();
    void linesLoadNoPictureFromOutside_data();
    void linesLoadNoPictureFromOutside();

private:
    QImage render(const QString &html, bool selected, bool greyed);

    QListWidget *m_view = nullptr;
    // Child of m_view and deleted with it.
    THtmlDelegate *m_delegate = nullptr;
    TOutsideRichText m_outside;
};

void TestHtmlDelegate::init()
{
    m_view = new QListWidget;
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Text, TextColour);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, HighlightColour);
    palette.setColor(QPalette::HighlightedText, HighlightedTextColour);
    palette.setColor(QPalette::Disabled, QPalette::Text, DisabledTextColour);
    m_view->setPalette(palette);
    m_delegate = new THtmlDelegate(2, m_view);
    m_view->setItemDelegate(m_delegate);
    m_view->resize(300, 200);
}

void TestHtmlDelegate::cleanup()
{
    delete m_view;
    m_view = nullptr;
}

QImage TestHtmlDelegate::render(const QString &html, bool selected, bool greyed)
{
    // Keeps the new item at row 0, the index painted below. The item stays in the view afterwards,
    // so a caller can go on to measure it.
    m_view->clear();
    auto *item = new QListWidgetItem(html, m_view);
    // Qt::UserRole is 256, so this is role 259, the greyedRole that the colour tests set.
    item->setData(Qt::UserRole + 3, greyed);
    QStyleOptionViewItem option;
    option.initFrom(m_view);
    option.widget = m_view;
    option.rect = QRect(0, 0, 200, 30);
    // Replaces the flags taken from the view, so only the selected argument decides whether the
    // line is drawn as selected.
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        option.state |= QStyle::State_Selected;
    QImage image(200, 30, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill, stray pixels could be counted.
    image.fill(Qt::white);
    QPainter painter(&image);
    m_delegate->paint(&painter, option, m_view->model()->index(0, 0));
    return image;
}

// A line of a list (a name or a description from the database) measures
// and draws no device, file or web picture, nor one over the bound.
void TestHtmlDelegate::linesLoadNoPictureFromOutside_data() { m_outside.addRows(); }

void TestHtmlDelegate::linesLoadNoPictureFromOutside()
{
    QFETCH(QString, html);
    QFETCH(bool, shown);
    QCOMPARE(TOutsideRichText::showsRed(render(html, false, false)), shown);
    // Measures the item that render() left in the view, since sizeHint() has to handle the same
    // text as paint().
    m_delegate->textWidth = 200;
    QVERIFY(m_delegate->sizeHint(QStyleOptionViewItem(), m_view->model()->index(0, 0)).height()
            > 0);
}

void TestHtmlDelegate::boldPartIsDrawnBold()
{
    const int plain = pixelsNear(render(QStringLiteral("Tonic chord"), false, false), TextColour);
    const int bold = pixelsNear(render(QStringLiteral("<b>Tonic</b> chord"), false, false), TextColour);
    QVERIFY(plain > 0);
    // Same words and same size, so only thicker strokes can add dark pixels.
    QVERIFY2(bold > plain, qPrintable(QStringLiteral("%1 <= %2").arg(bold).arg(plain)));
}

void TestHtmlDelegate::textColour_data()
{
    QTest::addColumn<int>("greyedRole");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("greyed");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("plain") << 259 << false << false << TextColour;
    QTest::newRow("selected") << 259 << true << false << HighlightedTextColour;
    QTest::newRow("greyed") << 259 << false << true << DisabledTextColour;
    // Selection wins over greying.
    QTest::newRow("greyed but selected") << 259 << true << true << HighlightedTextColour;
    // The item still carries true in role 259, but with greyedRole 0 it is drawn in the normal
    // colour.
    QTest::newRow("greying switched off") << 0 << false << true << TextColour;
}

void TestHtmlDelegate::textColour()
{
    QFETCH(int, greyedRole);
    QFETCH(bool, selected);
    QFETCH(bool, greyed);
    QFETCH(QColor, expected);

    m_delegate->greyedRole = greyedRole;
    const QImage image = render(QStringLiteral("Plagal <i>cadence</i>"), selected, greyed);
    // Asks for more than a few pixels, so that real strokes are needed to pass.
    QVERIFY(pixelsNear(image, expected) > 20);
    for (const QColor &other : {TextColour, HighlightedTextColour, DisabledTextColour}) {
        if (other != expected)
            QCOMPARE(pixelsNear(image, other), 0);
    }
    // A colour given by the text itself stays.
    const QImage coloured = render(QStringLiteral("<span style='color:#ff00ff'>Own colour</span>"),
                                   selected, greyed);
    QVERIFY(pixelsNear(coloured, QColor(255, 0, 255)) > 20);
}

void TestHtmlDelegate::sizeHintWrapsAtTheNarrowedWidth()
{
    const QString text = QStringLiteral("A lesson title long enough to need wrapping at two hundred pixels "
                                        "and again at a narrower width");
    auto *item = new QListWidgetItem(text, m_view);
    // Role 258 holds level 2, which has no effect until levelRole and indentation are set below.
    item->setData(Qt::UserRole + 2, 2);
    const QModelIndex index = m_view->model()->index(0, 0);
    QStyleOptionViewItem option;
    option.initFrom(m_view);

    // No textWidth is set yet, so the text stays on one line.
    const QSize unwrapped = m_delegate->sizeHint(option, index);
    QVERIFY(unwrapped.width() > QFontMetrics(option.font).horizontalAdvance(text));

    m_delegate->textWidth = 200;
    const QSize atFull = m_delegate->sizeHint(option, index);
    // Being wider than 160 here makes the later limit of 160 a real test of the narrowing.
    QVERIFY(atFull.width() <= 200 && atFull.width() > 160);
    QVERIFY(atFull.height() > unwrapped.height());

    m_delegate->levelRole = 258;
    m_delegate->indentation = 20;
    const QSize narrowed = m_delegate->sizeHint(option, index);
    // Level 2 times indentation 20 takes 40 from the 200 pixels, leaving 160.
    QVERIFY2(narrowed.width() <= 160, qPrintable(QString::number(narrowed.width())));
    QVERIFY(narrowed.height() >= atFull.height());

    // With indentation 0 the level takes nothing off, so the size is that of the full width again.
    m_delegate->indentation = 0;
    QCOMPARE(m_delegate->sizeHint(option, index), atFull);
}

void TestHtmlDelegate::pictureOfAViewShowsSelectionGreyingAndOwnColours()
{
    m_delegate->greyedRole = 259;
    m_view->clear();
    new QListWidgetItem(QStringLiteral("<b>Course 1</b> &mdash; intervals"), m_view);
    auto *greyed = new QListWidgetItem(QStringLiteral("<b>Course 2</b> &mdash; <i>locked</i>"), m_view);
    greyed->setData(259, true);
    new QListWidgetItem(QStringLiteral("Plain text with <span style='color:#c00000'>a red word</span>"), m_view);
    m_view->setCurrentRow(0);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    const WidgetPicture picture(m_view, QStringLiteral("htmldelegate"));
    // visualItemRect() is in viewport coordinates, so the part is cut from the viewport, not from
    // the view.
    const auto row = [&](int index) {
        return picture.part(m_view->viewport(), m_view->visualItemRect(m_view->item(index)));
    };
    QVERIFY(pixelsNear(row(0), HighlightColour) > 0);
    QVERIFY(pixelsNear(row(0), HighlightedTextColour) > 20);
    QVERIFY(pixelsNear(row(1), DisabledTextColour) > 20);
    // Neither the bold nor the italic part of a greyed line may fall back to the normal text
    // colour.
    QCOMPARE(pixelsNear(row(1), TextColour), 0);
    QVERIFY(pixelsNear(row(2), TextColour) > 20);
    // The red 0xc0 is 192, 63 away from the 255 of the highlighted text, so the two are not
    // confused.
    QVERIFY(pixelsNear(row(2), QColor(0xc0, 0, 0)) > 20);
}

KORVEL_TEST_MAIN(TestHtmlDelegate)
#include "tst_htmldelegate.moc"
