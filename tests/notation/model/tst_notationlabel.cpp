/*
 * Tests a text label, plain or HTML, on its own, in a group and attached to an event division.
 * Text and font settings go in first, then updateExtent measures them and, for HTML, creates the
 * document; drawing and the rectangle checks depend on that call. A recording canvas shows which
 * coordinates reach the drawing calls, and a reference image covers the painted result.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationtextstyles.h"
#include "notation/model/notationeventdivision.h"
#include "notation/model/notationlabel.h"
#include "notation/model/notationlabels.h"
#include "notation/view/canvasqt.h"
#include "support/outsiderichtext.h"
#include "support/recordingcanvas.h"
#include "support/referenceimage.h"
#include "support/staffpicture.h"
#include "support/testregistry.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class TestNotationLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newLabelDefaults();
    void copiesLeaveTheDocumentBehind();
    void setFontBoldThreshold_data();
    void setFontBoldThreshold();
    void equalLabelsShareAStyle();
    void htmlRectangleHangsFromTheAnchor_data();
    void htmlRectangleHangsFromTheAnchor();
    void plainAndHtmlDrawing();
    void htmlLoadsNoPictureFromOutside_data();
    void htmlLoadsNoPictureFromOutside();
    void groupCopiesAreDeep();
    void referenceImage();

private:
    // A member, because the data slot and the test slot are separate calls that both depend on it.
    TOutsideRichText m_outside;
};

void TestNotationLabel::initTestCase() { QCOMPARE(initNotationFonts(), QString()); }

void TestNotationLabel::newLabelDefaults()
{
    const TNotationLabel label;
    QCOMPARE(label.position, int(TNotationLabel::Below));
    QCOMPARE(label.alignment, int(Qt::AlignLeft));
    QCOMPARE(label.fontFamily, QStringLiteral("Arial"));
    QCOMPARE(label.size, 10);
    QCOMPARE(label.colour, QColor(Qt::black));
    QVERIFY(!label.html);
    QVERIFY(label.content.isEmpty());
    QVERIFY(!label.document());
}

void TestNotationLabel::copiesLeaveTheDocumentBehind()
{
    TNotationLabel label;
    label.html = true;
    label.content = QStringLiteral("<b>fine</b>");
    // The document is made here and not when html or content is set.
    label.updateExtent();
    QVERIFY(label.document());
    TNotationLabel copy(label);
    QVERIFY(!copy.document());
    QCOMPARE(copy.content, label.content);
    copy.updateExtent();
    QVERIFY(copy.document());
    // Two labels sharing one document would each take part in its lifetime, so the copy has to
    // make its own.
    QVERIFY(copy.document() != label.document());
    TNotationLabel assigned;
    assigned.html = true;
    assigned.updateExtent();
    QVERIFY(assigned.document());
    // Assigning a plain label also drops the document the target already had, which would
    // otherwise show the old content.
    assigned = TNotationLabel();
    QVERIFY(!assigned.document());
}

void TestNotationLabel::setFontBoldThreshold_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("bold");
    QTest::newRow("63 is bold") << 63 << true;
    QTest::newRow("57 is not") << 57 << false;
}

void TestNotationLabel::setFontBoldThreshold()
{
    QFETCH(int, weight);
    QFETCH(bool, bold);
    QFont font(QStringLiteral("Serif"), 14, weight, true);
    font.setUnderline(true);
    TNotationLabel label;
    label.setFont(font);
    QCOMPARE(label.bold, bold);
    QVERIFY(label.italic);
    QVERIFY(label.underline);
    QCOMPARE(label.size, 14);
    // The label keeps a bold flag and not the weight, so 63 comes back as 75 and 57 as 50.
    QCOMPARE(label.font().weight(), bold ? 75 : 50);
}

void TestNotationLabel::equalLabelsShareAStyle()
{
    TNotationLabel first;
    TNotationLabel second;
    QCOMPARE(first.textStyle(), second.textStyle());
    second.position = TNotationLabel::Above;
    QVERIFY(second.textStyle() != first.textStyle());
    // The position is part of the style, since a label above rests its bottom on the anchor. The
    // lookup takes the label's number plus 100.
    QCOMPARE(notationTextStyle(second.textStyle() + 100)->vAlign, TNotationVAlign::Bottom);
}

void TestNotationLabel::htmlRectangleHangsFromTheAnchor_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("above") << int(TNotationLabel::Above);
    QTest::newRow("below") << int(TNotationLabel::Below);
}

void TestNotationLabel::htmlRectangleHangsFromTheAnchor()
{
    QFETCH(int, position);
    TNotationLabel label;
    label.position = position;
    label.html = true;
    label.content = QStringLiteral("<i>dolce</i>");
    const int width = label.updateExtent();
    QVERIFY(width > 0);
    const TNotationRect &rect = label.text.rect;
    // Halving rounds down, so the right edge takes the remainder: a width of 25 runs from -12 to
    // 13 and nothing is lost.
    QCOMPARE(rect.left, -(width / 2));
    QCOMPARE(rect.right, width - width / 2);
    if (position == TNotationLabel::Above)
        QCOMPARE(rect.bottom, 0);
    else
        QCOMPARE(rect.top, 0);
    // The document is painted from its top left corner, so the offsets lead from the anchor to
    // that corner.
    QCOMPARE(label.text.textDx, rect.left);
    QCOMPARE(label.text.textDy, rect.top);
}

// A label of a document from outside shows no device, file or web picture,
// nor one over the bound.
void TestNotationLabel::htmlLoadsNoPictureFromOutside_data() { m_outside.addRows(); }

void TestNotationLabel::htmlLoadsNoPictureFromOutside()
{
    QFETCH(QString, html);
    QFETCH(bool, shown);
    TNotationLabel label;
    label.html = true;
    label.content = html;
    // Has to come first: it creates the document and sets the rectangle that gives the picture its
    // size.
    QVERIFY(label.updateExtent() > 0);
    QImage picture(label.text.rect.width(), label.text.rect.height(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and one of them could pass for the red that is looked
    // for.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    label.document()->drawContents(&painter);
    painter.end();
    QCOMPARE(TOutsideRichText::showsRed(picture), shown);
}

void TestNotationLabel::plainAndHtmlDrawing()
{
    TNotationLabel plain;
    plain.content = QStringLiteral("cresc.");
    plain.updateExtent();
    QVERIFY(plain.text.textStyle >= 100);
    TNotationLabel html;
    html.html = true;
    html.content = QStringLiteral("<b>ff</b>");
    html.updateExtent();
    TNotationEventDivision column;
    // The labels are local objects, so the column refers to them without owning them, and they
    // have to outlive its use.
    column.attachLabel(&plain);
    column.position = {30, 0};
    column.placeLabels(40, -40, nullptr);
    TRecordingCanvas canvas;
    column.draw(&canvas, 5, 60);
    QCOMPARE(canvas.callsOf("drawLabel").size(), 1);
    // The x is 5 + 30, from the draw call and the column, and 40 is the offset placeLabels gave a
    // label below. Arguments after the first four are not compared.
    QCOMPARE(canvas.callsOf("drawLabel").first().ints.mid(0, 4), (QVector<int>{35, 60, 0, 40}));
    canvas.clear();
    // Drawn without a column, so the offset is set by hand. It joins the 60 of the call to make
    // the 100 expected below.
    html.text.y = 40;
    html.draw(&canvas, 35, 60);
    QCOMPARE(canvas.callsOf("drawDocument").size(), 1);
    QCOMPARE(canvas.callsOf("drawDocument").first().ints,
             (QVector<int>{35 + html.text.textDx, 100 + html.text.textDy}));
}

void TestNotationLabel::groupCopiesAreDeep()
{
    TNotationLabels group;
    group.position = TNotationLabel::Above;
    group.addLabel()->content = QStringLiteral("a");
    TNotationLabels copy(group);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(copy.position, int(TNotationLabel::Above));
    QVERIFY(copy.at(0) != group.at(0));
    copy.at(0)->content = QStringLiteral("b");
    QCOMPARE(group.at(0)->content, QStringLiteral("a"));
    // Clearing the first group would take the copy's label along if the two shared it.
    group.clear();
    QCOMPARE(copy.count(), 1);
}

void TestNotationLabel::referenceImage()
{
    TNotationLabel above;
    above.position = TNotationLabel::Above;
    above.content = QStringLiteral("Andante");
    above.bold = true;
    above.size = 12;
    // Measured after the size and weight are set, because both change the extent.
    above.updateExtent();
    TNotationLabel below;
    below.html = true;
    below.content = QStringLiteral("<i>poco</i> <b>rit.</b>");
    below.updateExtent();
    TNotationEventDivision column;
    column.attachLabel(&above);
    column.attachLabel(&below);
    column.placeLabels(28, -28, nullptr);
    column.position.x = 100;

    const QImage picture =
        staffPicture(QSize(200, 120), 60, [&](TCanvas *canvas, int middle) {
        column.draw(canvas, 0, middle);
        });
    const QString error = TReferenceImage::check(
        picture, QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/labels.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

KORVEL_TEST_MAIN(TestNotationLabel)
#include "tst_notationlabel.moc"
