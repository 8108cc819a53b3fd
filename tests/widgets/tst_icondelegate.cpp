/*
 * Paints list items through the icon delegate and checks the pixels that come out. QTest runs init
 * before every test function and data row, so margins, alignment or an icon size set by one cannot
 * reach the next. render draws a single cell onto a white image without showing the view, and
 * boundsOf finds where a colour landed. The last test shows a real view instead and reads its rows
 * from a picture of it.
 */
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/icondelegate.h"

#include <QListWidget>
#include <QPainter>
#include <QTest>

// QTest::addColumn needs QMargins known to the meta-type system; the declaration must stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(QMargins)

namespace {

// The smallest rectangle holding every pixel of the colour.
QRect boundsOf(const QImage &image, const QColor &colour)
{
    // Starts as a null rectangle, which a union ignores; when the colour occurs nowhere the result
    // stays null, so callers can test isNull.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestIconDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void iconIsPlacedInTheCell_data();
    void iconIsPlacedInTheCell();
    void itemWithoutIconShowsOnlyItsBackground();
    void sizeHintIsTheIconSize();
    void pictureOfAViewShowsEachIconOnItsRow();

private:
    QImage render(const QRect &cell, bool withIcon, bool selected);

    QListWidget *m_view = nullptr;
    TIconDelegate *m_delegate = nullptr;
};

void TestIconDelegate::init()
{
    m_view = new QListWidget;
    QPalette palette = m_view->palette();
    // A fixed highlight lets the tests compare with pure blue whatever the platform's theme.
    palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    m_view->setPalette(palette);
    // setItemDelegate takes no ownership; the delegate goes with the view it is constructed on, so
    // cleanup deletes just the view.
    m_delegate = new TIconDelegate(m_view);
    m_view->setItemDelegate(m_delegate);
}

void TestIconDelegate::cleanup()
{
    delete m_view;
    m_view = nullptr;
}

QImage TestIconDelegate::render(const QRect &cell, bool withIcon, bool selected)
{
    // Keeps the new item at row 0, the index painted below, when a test renders more than once.
    m_view->clear();
    QPixmap red(40, 40);
    red.fill(Qt::red);
    auto *item = new QListWidgetItem(QStringLiteral("Text never drawn"), m_view);
    if (withIcon)
        item->setIcon(QIcon(red));
    QStyleOptionViewItem option;
    // initFrom brings the view's palette, and so the blue highlight, but also the view's own
    // rectangle and state; those are replaced afterwards, so this has to come first.
    option.initFrom(m_view);
    option.widget = m_view;
    option.rect = cell;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        option.state |= QStyle::State_Selected;
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_delegate->paint(&painter, option, m_view->model()->index(0, 0));
    return image;
}

void TestIconDelegate::iconIsPlacedInTheCell_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("expected");

    // The 20 x 20 icon leaves 20 pixels across and 10 down, halved to the offset (10, 5).
    QTest::newRow("centred at its size") << QRect(0, 0, 40, 30) << QMargins() << int(Qt::AlignCenter)
                                         << QRect(10, 5, 20, 20);
    // The margins leave 12 x 8 at (2, 2). The square icon shrinks to 8 x 8, and the 4 spare pixels
    // across put it at x = 2 + 2.
    QTest::newRow("small cell: scaled down") << QRect(0, 0, 16, 12) << QMargins(2, 2, 2, 2)
                                             << int(Qt::AlignCenter) << QRect(4, 2, 8, 8);
    QTest::newRow("top, centred across, below a margin")
        << QRect(0, 0, 40, 40) << QMargins(0, 6, 0, 0) << int(Qt::AlignHCenter | Qt::AlignTop)
        << QRect(10, 6, 20, 20);
}

void TestIconDelegate::iconIsPlacedInTheCell()
{
    QFETCH(QRect, cell);
    QFETCH(QMargins, margins);
    QFETCH(int, alignment);
    QFETCH(QRect, expected);

    m_delegate->margins = margins;
    m_delegate->alignment = alignment;
    QCOMPARE(boundsOf(render(cell, true, false), Qt::red), expected);
}

void TestIconDelegate::itemWithoutIconShowsOnlyItsBackground()
{
    const QImage plain = render(QRect(0, 0, 60, 30), false, false);
    QCOMPARE(boundsOf(plain, Qt::white), QRect(0, 0, 60, 60));
    const QImage selected = render(QRect(0, 0, 60, 30), false, true);
    QVERIFY(boundsOf(selected, Qt::red).isNull());
    // The first point lies inside the 30 pixel high cell, the second below it: the highlight fills
    // the cell and stops at its edge.
    QCOMPARE(selected.pixelColor(30, 15), QColor(0, 0, 255));
    QCOMPARE(selected.pixelColor(30, 45), QColor(Qt::white));
}

void TestIconDelegate::sizeHintIsTheIconSize()
{
    QStyleOptionViewItem option;
    QCOMPARE(m_delegate->sizeHint(option, QModelIndex()), QSize(20, 20));
    m_delegate->iconSize = QSize(32, 24);
    QCOMPARE(m_delegate->sizeHint(option, QModelIndex()), QSize(32, 24));
}

void TestIconDelegate::pictureOfAViewShowsEachIconOnItsRow()
{
    m_view->clear();
    m_view->setIconSize(QSize(20, 20));
    for (const QColor &colour : {QColor(Qt::darkGreen), QColor(Qt::darkRed)}) {
        QPixmap pixmap(40, 40);
        pixmap.fill(colour);
        auto *item = new QListWidgetItem(m_view);
        item->setIcon(QIcon(pixmap));
        item->setSizeHint(QSize(100, 28));
    }
    m_view->setCurrentRow(1);
    m_view->resize(120, 80);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    const WidgetPicture picture(m_view, QStringLiteral("icondelegate"));
    const auto row = [&](int index) {
        // visualItemRect answers in viewport coordinates, so the part is taken from the viewport
        // and not from the view.
        return picture.part(m_view->viewport(), m_view->visualItemRect(m_view->item(index)));
    };
    const QImage first = row(0);
    QCOMPARE(first.pixelColor(first.width() / 2, first.height() / 2), QColor(Qt::darkGreen));
    // The selected row: its icon in the selected mode over the highlight.
    const QImage second = row(1);
    QCOMPARE(second.pixelColor(2, second.height() / 2), QColor(0, 0, 255));
    const QColor icon = second.pixelColor(second.width() / 2, second.height() / 2);
    QVERIFY(icon != QColor(0, 0, 255));
    // Dark red has a red component of 128 and the highlight has none, so red left in the mix shows
    // that the icon was drawn.
    QVERIFY(icon.red() > 60);
}

KORVEL_TEST_MAIN(TestIconDelegate)
#include "tst_icondelegate.moc"
