/*
 * Checks how TGroupBox lines its title up with its contents. When polished, it turns the side
 * margins of its layout into a style sheet on itself, and its minimum width makes room for the
 * whole title. The cases therefore set the layout and margins before polishing or showing the box.
 */
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/groupbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>

class TestGroupBox : public QObject
{
    Q_OBJECT

private slots:
    void titleLinesUpWithTheContents();
    void withoutALayoutNoStyleSheet();
    void longTitleWidensTheMinimum();
    void styledTitleStartsWhereTheContentsStart();
};

void TestGroupBox::titleLinesUpWithTheContents()
{
    TGroupBox box;
    box.setTitle(QStringLiteral("Chords"));
    auto *layout = new QGridLayout(&box);
    layout->setContentsMargins(9, 4, 9, 4);
    layout->addWidget(new QLabel(QStringLiteral("I IV V"), &box), 0, 0);
    QCOMPARE(box.styleSheet(), QString());
    // Triggers polishing without showing the box. The left and right margins of 9 appear in the
    // sheet; the top and bottom margins of 4 do not.
    box.ensurePolished();
    QCOMPARE(box.styleSheet(),
             QStringLiteral("TGroupBox::title { padding-left: 9px;  padding-right: 9px }"));
}

void TestGroupBox::withoutALayoutNoStyleSheet()
{
    TGroupBox box;
    box.setTitle(QStringLiteral("Empty"));
    box.ensurePolished();
    // Without a layout there are no margins to copy, so the sheet stays empty.
    QCOMPARE(box.styleSheet(), QString());
    const QFontMetrics metrics(box.font());
    QVERIFY(box.minimumSizeHint().width()
            >= metrics.horizontalAdvance(QStringLiteral("Empty ")) + 2);
}

void TestGroupBox::longTitleWidensTheMinimum()
{
    const QString title = QStringLiteral("Chord progressions in the minor mode, with inversions");
    // A plain QGroupBox with the same title, margins and contents is the yardstick.
    QGroupBox plain;
    plain.setTitle(title);
    auto *plainLayout = new QGridLayout(&plain);
    plainLayout->setContentsMargins(20, 4, 20, 4);
    plainLayout->addWidget(new QLabel(QStringLiteral("i"), &plain), 0, 0);

    TGroupBox box;
    box.setTitle(title);
    auto *layout = new QGridLayout(&box);
    layout->setContentsMargins(20, 4, 20, 4);
    layout->addWidget(new QLabel(QStringLiteral("i"), &box), 0, 0);

    const QFontMetrics metrics(box.font());
    // Title width, one space, both side margins (20 + 20) and 2 more pixels.
    const int expected = metrics.horizontalAdvance(title)
        + metrics.horizontalAdvance(QLatin1Char(' ')) + 40 + 2;
    QCOMPARE(box.minimumSizeHint().width(), qMax(expected, plain.minimumSizeHint().width()));
    // Shows that the title is long enough for the added width to decide, not the plain box's own
    // hint.
    QVERIFY(box.minimumSizeHint().width() > plain.minimumSizeHint().width());
    QCOMPARE(box.minimumSizeHint().height(), plain.minimumSizeHint().height());
}

void TestGroupBox::styledTitleStartsWhereTheContentsStart()
{
    const StyleSheetInForce sheet;
    TGroupBox box;
    box.setTitle(QStringLiteral("Cadences"));
    auto *layout = new QGridLayout(&box);
    layout->setContentsMargins(12, 8, 12, 8);
    auto *label = new QLabel(QStringLiteral("Perfect, plagal, imperfect, interrupted"), &box);
    layout->addWidget(label);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const WidgetPicture picture(&box, QStringLiteral("groupbox"));
    // Only the dark text counts, not the light frame lines.
    const int textTolerance = 100;
    const QImage titleBand = picture.image().copy(0, 0, box.width(), label->y());
    // The background is sampled near the top right corner, away from the title.
    const QRect title = WidgetPicture::inkBounds(titleBand, titleBand.pixelColor(box.width() - 3, 1), textTolerance);
    const QImage contents = picture.part(label);
    const QRect text = WidgetPicture::inkBounds(contents, contents.pixelColor(0, 0), textTolerance);
    QVERIFY(!title.isNull() && !text.isNull());
    // The ink position is relative to the label, so label->x() brings it into box coordinates.
    // Three pixels of slack allow for different first letters.
    QVERIFY2(qAbs(title.left() - (label->x() + text.left())) <= 3,
             qPrintable(QStringLiteral("%1 against %2").arg(title.left()).arg(label->x() + text.left())));
}

KORVEL_TEST_MAIN(TestGroupBox)
#include "tst_groupbox.moc"
