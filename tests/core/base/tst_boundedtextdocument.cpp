/*
 * Checks that a document shows pictures only from where its policy allows and that it does not lay
 * out tables nested too deep. The picture tests paint the document and look for red pixels, so
 * they judge what a reader would see and not what the loader reports. The policy and base URL are
 * set before the HTML, since parsing may already ask for resources. The table tests ask the
 * predicate first, then load the HTML it would let through and compare the document's plain text
 * with the source.
 */
#include "core/base/boundedtextdocument.h"
#include "support/outsiderichtext.h"
#include "support/solidpng.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// Rich text from outside loads only the program's own resources, the files
// of its folder and bounded data: pictures.
class TestBoundedTextDocument : public QObject
{
    Q_OBJECT

private slots:
    void loadsOnlyWhatThePolicyAllows_data();
    void loadsOnlyWhatThePolicyAllows();
    void folderFilesLoadAndLinksOutDoNot();
    void styleSheetsOfDevicesAreRefused();
    void tablesNestedPastTheBoundShowAsText_data();
    void tablesNestedPastTheBoundShowAsText();

private:
    // Shared by the tests: it supplies the data rows of the policy test and the picture that lies
    // outside the folder in the link test.
    TOutsideRichText m_outside;
};

namespace {

// Painting needs the layout, so this also forces a full layout of the document.
QImage drawn(QTextDocument &document)
{
    // An empty size would make a null image that a painter cannot draw on, hence at least one
    // pixel each way.
    QImage picture(document.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; on plain white, red can come only from the document.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    document.drawContents(&painter);
    return picture;
}

} // namespace

void TestBoundedTextDocument::loadsOnlyWhatThePolicyAllows_data() { m_outside.addRows(); }

void TestBoundedTextDocument::loadsOnlyWhatThePolicyAllows()
{
    QFETCH(QString, html);
    QFETCH(bool, shown);
    TBoundedTextDocument document;
    document.setHtml(html);
    QCOMPARE(TOutsideRichText::showsRed(drawn(document)), shown);
}

void TestBoundedTextDocument::folderFilesLoadAndLinksOutDoNot()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("en-US/images")));
    QFile picture(folder.filePath(QStringLiteral("en-US/images/red.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(solidPng(10, 10, Qt::red));
    // Closing flushes the bytes to disk before a document reads the file.
    picture.close();
    // The link's own path lies inside the folder and only its target lies outside, so a check of
    // the path's text alone would let it through.
    QVERIFY(QFile::link(m_outside.outsidePicture(),
                        folder.filePath(QStringLiteral("en-US/images/out.png"))));
    // This device never ends: a loader that read it to the end would hang the test.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"),
                        folder.filePath(QStringLiteral("en-US/images/zero.png"))));
    // By a link or by a relative name, nothing out of the folder loads.
    const QString upAndOut = QDir(folder.filePath(QStringLiteral("en-US/images")))
                                 .relativeFilePath(m_outside.outsidePicture());
    for (const QString &name : {QStringLiteral("red.png"), QStringLiteral("out.png"),
                                QStringLiteral("zero.png"), upAndOut}) {
        // QTextDocument keeps the resources it has loaded, so a new document for each name stops
        // one picture from standing in for the next.
        TBoundedTextDocument document;
        // The policy names the top folder, while the base URL is a page two levels below it. So
        // red.png resolves to en-US/images/red.png inside the folder, and upAndOut climbs out of
        // it.
        document.setPolicy(TTextResourcePolicy(folder.path()));
        document.setBaseUrl(
            QUrl::fromLocalFile(folder.filePath(QStringLiteral("en-US/images/page.html"))));
        document.setHtml(QStringLiteral("<img src=\"%1\">").arg(name));
        QCOMPARE(TOutsideRichText::showsRed(drawn(document)), name == QLatin1String("red.png"));
    }
    // The program's own resources load wherever the text is.
    TBoundedTextDocument document;
    // This document was given no policy and no base URL, so the qrc picture cannot owe its loading
    // to a folder.
    const QVariant own = document.resource(QTextDocument::ImageResource,
                                           QUrl(QStringLiteral("qrc:/images/add.png")));
    QVERIFY(!own.value<QImage>().isNull());
}

void TestBoundedTextDocument::styleSheetsOfDevicesAreRefused()
{
    TBoundedTextDocument document;
    // With /dev as the allowed folder the device lies inside it, so the refusal cannot come from
    // the path being outside.
    document.setPolicy(TTextResourcePolicy(QStringLiteral("/dev")));
    document.setHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"/dev/zero\">"
                                    "</head><body><p>text</p></body></html>"));
    // Getting here at all shows that the endless sheet was not read through, and the body text
    // survives the refusal.
    QCOMPARE(document.toPlainText(), QStringLiteral("text"));
    QVERIFY(document.resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("/dev/zero")))
                .toByteArray()
                .isEmpty());
}

void TestBoundedTextDocument::tablesNestedPastTheBoundShowAsText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("asText");
    const QString open = QStringLiteral("<table><tr><td>");
    const QString close = QStringLiteral("</td></tr></table>");
    // The rows are built from the class's own bound, so they still sit on either side of it when
    // the constant changes.
    const int most = TBoundedTextDocument::maximumTableDepth;
    QTest::newRow("two deep") << open.repeated(2) + QStringLiteral("x") + close.repeated(2)
                              << false;
    QTest::newRow("at the bound") << open.repeated(most) + QStringLiteral("x") + close.repeated(most)
                                  << false;
    // Depth counts, not number: four times the bound of tables, each closed before the next opens,
    // stay one deep.
    QTest::newRow("many side by side")
        << (open + QStringLiteral("x") + close).repeated(4 * most) << false;
    QTest::newRow("one past the bound")
        << open.repeated(most + 1) + QStringLiteral("x") + close.repeated(most + 1) << true;
    // Twenty unclosed had taken minutes to lay out.
    QTest::newRow("thirty unclosed") << open.repeated(30) + QStringLiteral("x") << true;
    // HTML tag names ignore case, so the depth count has to as well.
    QTest::newRow("in capitals") << QStringLiteral("<TABLE><TR><TD>").repeated(30) << true;
    // A cell after its row's end begins a table inside the cell before: a
    // licence page the fuzzer made of this took minutes.
    QTest::newRow("cells past their rows")
        << QStringLiteral("<table><tr><td>x</td></tr>")
               + QStringLiteral("<td>x</td></tr>").repeated(30)
        << true;
    // A new cell or row ends the open one, so these sixty unclosed cells still lie in a single
    // table.
    QTest::newRow("rows of unclosed cells")
        << QStringLiteral("<table>") + QStringLiteral("<tr><td>a<td>b<td>c").repeated(20)
               + QStringLiteral("</table>")
        << false;
}

void TestBoundedTextDocument::tablesNestedPastTheBoundShowAsText()
{
    QFETCH(QString, html);
    QFETCH(bool, asText);
    QCOMPARE(TBoundedTextDocument::nestsTooDeep(html), asText);
    TBoundedTextDocument document;
    document.setHtml(TBoundedTextDocument::shownHtml(html));
    // Shown as text, the HTML comes back letter for letter, tags included. Shown as HTML, the tags
    // are consumed and the plain text differs from the source.
    QCOMPARE(document.toPlainText() == html, asText);
    // Drawing runs the layout, the step whose cost grows with nesting.
    QVERIFY(!drawn(document).isNull());
}

KORVEL_TEST_MAIN(TestBoundedTextDocument)
#include "tst_boundedtextdocument.moc"
