/*
 * Checks the border of TFrameSelectable in both states, its clicked signal, and that a disabled
 * frame keeps mouse input to itself. For input, the frame sits on a TMouseCounter, whose count
 * tells how many events got past it. The last case compares pixels with the style sheet in force.
 */
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/frameselectable.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

class TMouseCounter : public QWidget
{
public:
    int events = 0;

protected:
    // Leaves the event accepted, so it goes no further than this widget.
    void mousePressEvent(QMouseEvent *) override { ++events; }
    void mouseReleaseEvent(QMouseEvent *) override { ++events; }
};

} // namespace

class TestFrameSelectable : public QObject
{
    Q_OBJECT

private slots:
    void borderFollowsTheSelection();
    void releasesClick();
    void disabledSwallowsInput();
    void styledSelectionShows();
};

void TestFrameSelectable::borderFollowsTheSelection()
{
    TFrameSelectable frame;
    QVERIFY(frame.autoFillBackground());
    QVERIFY(!frame.isSelected());
    QCOMPARE(frame.frameShape(), QFrame::Box);
    QCOMPARE(frame.frameShadow(), QFrame::Sunken);
    QCOMPARE(frame.lineWidth(), 1);
    frame.setSelected(true);
    QVERIFY(frame.isSelected());
    QCOMPARE(frame.frameShadow(), QFrame::Plain);
    QCOMPARE(frame.lineWidth(), 2);
}

void TestFrameSelectable::releasesClick()
{
    TMouseCounter parent;
    auto *frame = new TFrameSelectable(&parent);
    frame->setGeometry(0, 0, 80, 60);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(frame, &TFrameSelectable::clicked);
    QTest::mouseClick(frame, Qt::LeftButton);
    QTest::mouseClick(frame, Qt::RightButton);
    // The right button clicks as well as the left.
    QCOMPARE(clicks.count(), 2);
    // Two clicks make two presses and two releases; just two of these four events reach the
    // parent.
    QCOMPARE(parent.events, 2);
}

void TestFrameSelectable::disabledSwallowsInput()
{
    TMouseCounter parent;
    auto *frame = new TFrameSelectable(&parent);
    frame->setGeometry(0, 0, 80, 60);
    frame->setEnabled(false);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(frame, &TFrameSelectable::clicked);
    QTest::mouseClick(frame, Qt::LeftButton);
    // A double click sends its own kind of event, so it is tried besides the plain click.
    QTest::mouseDClick(frame, Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    // If anything got through, a parent that reacts to clicks would respond to a disabled frame.
    QCOMPARE(parent.events, 0);
}

void TestFrameSelectable::styledSelectionShows()
{
    const StyleSheetInForce sheet;
    QWidget row;
    row.resize(200, 80);
    auto *plain = new TFrameSelectable(&row);
    plain->setGeometry(10, 10, 80, 60);
    auto *selected = new TFrameSelectable(&row);
    selected->setGeometry(110, 10, 80, 60);
    selected->setSelected(true);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const WidgetPicture picture(&row, QStringLiteral("frameselectable"));
    // Across the left edge at mid-height: a border two pixels wide on the
    // selected frame only.
    const auto edge = [&](const QWidget *frame, int x) { return picture.colourAt(frame, QPoint(x, 30)); };
    // Five pixels in lies beyond the border, so this is the fill colour the edge pixels are
    // compared with.
    const QColor inside = edge(plain, 5);
    QCOMPARE(edge(selected, 5), inside);
    QVERIFY(edge(selected, 0) != inside);
    QCOMPARE(edge(selected, 1), edge(selected, 0));
    QVERIFY(edge(plain, 1) != edge(selected, 1));
    // Selecting the shown frame, and unselecting it, repaint its border.
    plain->setSelected(true);
    selected->setSelected(false);
    const WidgetPicture swapped(&row, QStringLiteral("frameselectable-swapped"));
    // Both frames measure 80 by 60, so after the swap each must match the other's earlier picture
    // pixel for pixel.
    QCOMPARE(swapped.part(plain), picture.part(selected));
    QCOMPARE(swapped.part(selected), picture.part(plain));
}

KORVEL_TEST_MAIN(TestFrameSelectable)
#include "tst_frameselectable.moc"
