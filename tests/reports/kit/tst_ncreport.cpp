/*
 * Runs reports written as XML definitions and compares the result with positions, totals and error
 * messages worked out by hand. A test usually takes its XML from reportXml or writes its own,
 * hands it to a PreviewRun, sets parameters, locale or signal handlers, and only then calls
 * runReport. The preview output keeps the texts of a page with their rectangles in millimetres,
 * and textsOf and rectOf read them back. The PDF and printer tests hold the printed file against
 * that same preview, so the preview is the yardstick for the other outputs.
 */
#include "reports/kit/ncreport.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/kit/ncreportevaluator.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/kit/ncreportsqldatasource.h"
#include "reports/kit/ncreporttextdatasource.h"
#include "student/printdialog.h"
#include "support/firebirdtestdatabase.h"
#include "support/drawntexts.h"
#include "support/modalwidget.h"
#include "support/outsiderichtext.h"
#include "support/pdfwords.h"
#include "support/printtopdf.h"
#include "support/personinput.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// QTest calls the private slots as tests in the order they are declared, except those ending in
// _data, which supply the rows for the slot of the same name. A failing QVERIFY or QCOMPARE
// returns from the slot at once, so later checks may rely on earlier ones, such as a pointer found
// not to be null.
class TestNCReport : public QObject
{
    Q_OBJECT

private slots:
    void badDefinitionsAreRefused_data();
    void badDefinitionsAreRefused();
    void definitionReads();
    void pagesBreakAndGroupsTotal();
    void eachPassAnnouncesItsPages();
    void groupStartsOnNewPage();
    void cancelStopsTheRun();
    void expressionsSeeParametersAndRows();
    void footersTotalEveryColumn();
    void reportFooterTotalsEveryRow();
    void footerTotalsAnExpressionOfEachRow();
    void pdfPagesMatchThePreview();
    void pdfInUnwritableFolderFails();
    void printerPrintsThePageRange();
    void containerShowsOnlyRealPages();
    void sqlRowsKeepTheirTypes();
    void datesFollowTheReportsLocale_data();
    void datesFollowTheReportsLocale();
    void picturesDrawTheTextsTheKitReports();
    void richTextLoadsNoPictureFromOutside_data();
    void richTextLoadsNoPictureFromOutside();

private:
    // Serves both richTextLoadsNoPictureFromOutside_data and the test it feeds. As a member it
    // lasts from the adding of the rows until the last of them has run, which a local variable of
    // the data slot would not.
    TOutsideRichText m_outside;
};

namespace {

// Rows of a tab-separated text source: CLASS, NAME, MARKS (the row number).
QString textRows(int rows, int perClass)
{
    // The first line names the columns, so a source with this line alone has no rows. The tabs and
    // line ends are the format itself.
    QString text = QStringLiteral("CLASS\tNAME\tMARKS\n");
    // Rows count from 1 and integer division assigns the classes: with two rows per class, row 2
    // gives (2 - 1) / 2 + 1 = 1 and row 3 gives (3 - 1) / 2 + 1 = 2. The second placeholder occurs
    // twice, so NAME and MARKS carry the same number and a row can be known by its name alone.
    for (int i = 1; i <= rows; ++i)
        text += QStringLiteral("Class %1\tName %2\t%2\n").arg((i - 1) / perClass + 1).arg(i);
    return text;
}

// A4, margins of 10 mm, a page header of 20 mm and footer of 10 mm, one
// group by class (8 mm header and footer) and detail rows of 6 mm: 247 mm
// for the bands between header and footer.
QString reportXml(int rows, int perClass, const QString &groupAttributes = QString())
{
    // Page counts and positions expected by the tests follow from these heights, so a change here
    // changes them too. A first page holds the 8 mm group header and 39 rows, as 8 + 39 x 6 = 242
    // and one more row would pass 247. A page of rows alone holds 41, or 246 mm. The page footer
    // begins at 297 - 10 - 10 = 277 mm. The line at y 6 lies exactly on the edge of its 6 mm band,
    // which is still allowed.
    return QStringLiteral(R"xml(<report pageSize="A4">
  <parameters><parameter name="dateRange"/></parameters>
  <datasources><datasource id="rows" type="text">@ROWS@</datasource></datasources>
  <pageHeader height="20">
    <label x="0" y="0" width="100" height="8" bold="true">Class marks</label>
    <field x="0" y="10" width="100" height="6" parameter="dateRange"/>
  </pageHeader>
  <pageFooter height="10">
    <field x="120" y="2" width="70" height="6" align="right" pageNumber="Page %1 of %2"/>
  </pageFooter>
  <groups>
    <group id="Class" column="CLASS" @GROUP@>
      <header height="8"><field x="0" y="1" width="80" height="6" column="CLASS"/></header>
      <footer height="8">
        <label x="0" y="1" width="30" height="6">Total</label>
        <field x="100" y="1" width="30" height="6" column="MARKS" aggregate="count" type="number" format="0"/>
        <field x="140" y="1" width="30" height="6" column="MARKS" aggregate="sum" type="number" format="0"/>
      </footer>
    </group>
  </groups>
  <detail datasource="rows" height="6">
    <field x="5" y="0" width="80" height="6" column="NAME"/>
    <field x="140" y="0" width="30" height="6" column="MARKS" type="number" format="1" align="right"/>
    <line x1="0" y1="6" x2="190" y2="6" width="0.1"/>
  </detail>
</report>)xml")
        .replace(QStringLiteral("@ROWS@"), textRows(rows, perClass))
        .replace(QStringLiteral("@GROUP@"), groupAttributes);
}

// Keeps the order in which the output lists the texts; several tests compare the whole list and so
// depend on that order. The page index counts from 0, while page numbers in the report's texts and
// signals count from 1.
QStringList textsOf(const NCReportPreviewOutput &output, int pageIndex)
{
    QStringList texts;
    for (const NCReportPreviewOutput::PageText &text : output.pageTexts(pageIndex))
        texts.append(text.text);
    return texts;
}

// Matches the whole text, so looking for "Name 1" does not find "Name 10". Where a text occurs
// more than once on the page, the first one counts.
QRectF rectOf(const NCReportPreviewOutput &output, int pageIndex, const QString &text)
{
    for (const NCReportPreviewOutput::PageText &shown : output.pageTexts(pageIndex)) {
        if (shown.text == text)
            return shown.rectMm;
    }
    // A missing text gives a null rectangle, which equals none of the rectangles the tests expect,
    // so the comparison fails without a check of its own.
    return QRectF();
}

// A report run into a preview output that the test owns.
struct PreviewRun
{
    // The report writes into the output beside it, so both have to live while a test runs the
    // report or reads its pages.
    NCReport report;
    NCReportPreviewOutput output;

    // Only sets things up. The report runs when the test calls runReport, and a bad definition is
    // looked for after that call, with hasError.
    explicit PreviewRun(const QString &xml)
    {
        // The output is a member of this struct and not made with new, so nobody else may delete
        // it.
        output.setAutoDelete(false);
        report.setReportDefinition(xml);
        report.setOutput(&output);
    }
};

} // namespace

// Each row pairs a definition with a part of the message it must cause. Only a part is compared,
// so the wording around it may change. The definitions are otherwise kept small and complete, so
// that the fault named by the row is the one reported.
void TestNCReport::badDefinitionsAreRefused_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("error");
    // A valid text source with a single column A and no rows. Rows that test something else
    // include it, so that they do not fail for want of a data source.
    const QString source = QStringLiteral(
        "<datasources><datasource id=\"d\" type=\"text\">A</datasource></datasources>");
    QTest::newRow("not XML") << QStringLiteral("report") << QStringLiteral("not an XML");
    QTest::newRow("other root") << QStringLiteral("<page/>") << QStringLiteral("report element");
    QTest::newRow("broken XML") << QStringLiteral("<report><detail>") << QStringLiteral("cannot be read");
    QTest::newRow("page size") << QStringLiteral("<report pageSize=\"A3\"/>")
                               << QStringLiteral("Unknown page size A3");
    QTest::newRow("negative length")
        << QStringLiteral("<report topMargin=\"-1\"/>") << QStringLiteral("-1 of topMargin");
    QTest::newRow("no detail") << QStringLiteral("<report>%1</report>").arg(source)
                               << QStringLiteral("no detail band");
    // 290 mm is less than the 297 mm of an A4 sheet but more than the 277 mm left between margins
    // of 10 mm, so the margins have to be counted for this to be refused.
    QTest::newRow("band taller than the page")
        << QStringLiteral("<report>%1<detail datasource=\"d\" height=\"290\"/></report>").arg(source)
        << QStringLiteral("do not fit");
    QTest::newRow("unknown source") << QStringLiteral("<report><detail datasource=\"x\" height=\"5\"/></report>")
                                    << QStringLiteral("data source x is not defined");
    QTest::newRow("source type")
        << QStringLiteral("<report><datasources><datasource id=\"d\" type=\"xml\"/></datasources></report>")
        << QStringLiteral("unknown type xml");
    // Neither source gives a type, and that is no error in itself: definitionReads shows that such
    // a source is read as an SQL one. What is refused is the second use of the id.
    QTest::newRow("two sources of one id")
        << QStringLiteral("<report><datasources><datasource id=\"d\"/><datasource id=\"d\"/></datasources></report>")
        << QStringLiteral("id of its own");
    const QString outside = QStringLiteral("outside its band");
    // The first placeholder takes the data sources and the second the items of a 5 mm detail band.
    // The rows below differ only in the item they put there.
    const QString detail = QStringLiteral("<report>%1<detail datasource=\"d\" height=\"5\">%2"
                                          "</detail></report>");
    QTest::newRow("label far below its band")
        << detail.arg(source, "<label x=\"0\" y=\"1990\" width=\"10\" height=\"5\">A</label>")
        << outside;
    // The field is as high as its band but starts 1 mm down, so it ends at 6 mm in a band of 5.
    // This needs the sum of y and height to be checked, not either of them alone.
    QTest::newRow("field reaching below its band")
        << detail.arg(source, "<field x=\"0\" y=\"1\" width=\"10\" height=\"5\" column=\"A\"/>")
        << outside;
    // The label ends at 180 + 11 = 191 mm, one more than the 190 mm that an A4 page has between
    // side margins of 10 mm.
    QTest::newRow("label past the right margin")
        << detail.arg(source, "<label x=\"180\" y=\"0\" width=\"11\" height=\"5\">A</label>")
        << outside;
    // A line has end points instead of a height, so its far end is what must be checked: y2 is 6
    // in a band of 5.
    QTest::newRow("line below its band")
        << detail.arg(source, "<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"6\"/>") << outside;
    // Here the item ends at 8 + 5 = 13 mm in a page header of 10, which shows that the limit is
    // that of the item's own band and holds outside the detail too.
    QTest::newRow("header item below its band")
        << QStringLiteral("<report>%1<pageHeader height=\"10\"><label x=\"0\" y=\"8\" "
                          "width=\"10\" height=\"5\">A</label></pageHeader><detail "
                          "datasource=\"d\" height=\"5\"/></report>")
               .arg(source)
        << outside;
    // Only a group's footer and the report's close rows to total: a total
    // elsewhere once read past the footer's table of totals.
    const QString total = QStringLiteral("<field x=\"0\" y=\"0\" width=\"10\" height=\"5\" "
                                         "column=\"A\" aggregate=\"sum\"/>");
    // Shared by the rows that put the same total into a group header, the detail and the page
    // header. The field fits its 5 mm band in all three, so its place is the only thing wrong.
    const QString outsideFooter = QStringLiteral("outside a group or report footer");
    QTest::newRow("total in a group header")
        << QStringLiteral("<report>%1<groups><group id=\"g\" column=\"A\"><header height=\"5\">"
                          "%2</header></group></groups><detail datasource=\"d\" height=\"5\"/>"
                          "</report>")
               .arg(source, total)
        << outsideFooter;
    QTest::newRow("total in the detail") << detail.arg(source, total) << outsideFooter;
    QTest::newRow("total in the page header")
        << QStringLiteral("<report>%1<pageHeader height=\"5\">%2</pageHeader><detail "
                          "datasource=\"d\" height=\"5\"/></report>")
               .arg(source, total)
        << outsideFooter;
    // The field stands in a group footer, where totals are allowed, but it takes its value from a
    // parameter. A parameter has no value per row, so there is nothing to add up.
    QTest::newRow("total of a parameter")
        << QStringLiteral("<report>%1<groups><group id=\"g\" column=\"A\"><footer height=\"5\">"
                          "<field x=\"0\" y=\"0\" width=\"10\" height=\"5\" parameter=\"p\" "
                          "aggregate=\"sum\"/></footer></group></groups><detail datasource=\"d\" "
                          "height=\"5\"/></report>")
               .arg(source)
        << QStringLiteral("total names no column");
    QTest::newRow("field without value")
        << QStringLiteral("<report>%1<detail datasource=\"d\" height=\"5\"><field x=\"1\"/></detail></report>")
               .arg(source)
        << QStringLiteral("names no column");
}

void TestNCReport::badDefinitionsAreRefused()
{
    QFETCH(QString, xml);
    QFETCH(QString, error);
    NCReportDef definition;
    QString errorText;
    // First the reader by itself, then the same XML through a whole run below: the message the
    // reader gives must reach the caller of the report unchanged, and no page may be left in the
    // output.
    QVERIFY(!NCReportDefReader::read(xml, &definition, errorText));
    QVERIFY2(errorText.contains(error), qPrintable(errorText));

    PreviewRun run(xml);
    run.report.runReport();
    QVERIFY(run.report.hasError());
    QCOMPARE(run.report.lastErrorMsg(), errorText);
    QCOMPARE(run.output.pageCount(), 0);
}

void TestNCReport::definitionReads()
{
    // Uses values that are easy to tell from those of the other reports here, such as Letter,
    // landscape and a group that starts on a new page, so that an attribute the reader ignored
    // would show. The group has neither header nor footer, which is allowed.
    const QString xml = QStringLiteral(R"xml(<report pageSize="Letter" orientation="landscape" endless="true">
  <datasources>
    <datasource id="main" openRole="group" allowEmpty="false" connectionName="other" port="3050">select 1 from rdb$database</datasource>
  </datasources>
  <groups><group id="Syllabus" column="SYLLABUS_NAME" startsOnNewPage="true"/></groups>
  <detail datasource="main" height="5">
    <field x="1" y="0" width="20" height="5" column="WHEN" type="datetime" format="MM/dd/yyyy HH:mm:ss"/>
  </detail>
</report>)xml");
    NCReportDef definition;
    QString errorText;
    QVERIFY2(NCReportDefReader::read(xml, &definition, errorText), qPrintable(errorText));
    QCOMPARE(definition.pageOptions.pageSize, QPageSize::Letter);
    QCOMPARE(definition.pageOptions.orientation, QPageLayout::Landscape);
    QVERIFY(definition.pageOptions.endless);
    QCOMPARE(definition.groups.size(), 1);
    QCOMPARE(definition.groups.at(0).id, QStringLiteral("Syllabus"));
    QVERIFY(definition.groups.at(0).startsOnNewPage);
    // The cast gives null if the id is not found or the source is of another class, so it is
    // checked before use. The definition is the parent of the source and deletes it, so the
    // pointer is good only as long as the definition lives.
    auto *source = qobject_cast<NCReportSQLDataSource *>(definition.dataSource(QStringLiteral("main")));
    QVERIFY(source);
    QCOMPARE(source->parent(), &definition);
    QCOMPARE(source->openRole(), NCReportDataSource::GroupRole);
    QVERIFY(!source->allowEmpty());
    QCOMPARE(source->connectionName(), QStringLiteral("other"));
    QCOMPARE(source->port(), 3050);
    QCOMPARE(source->sqlText(), QStringLiteral("select 1 from rdb$database"));
    QCOMPARE(source->queryText(), source->sqlText());
    const QVector<NCReportItem *> fields = definition.fieldItems();
    QCOMPARE(fields.size(), 1);
    QCOMPARE(fields.at(0)->dataType, NCReportItem::DateTimeType);
    QCOMPARE(fields.at(0)->formatText, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    // For a field that shows a column, the item's text holds the name of the column, not a value.
    QCOMPARE(fields.at(0)->text, QStringLiteral("WHEN"));
}

// 40 rows of one class: the header and 39 rows fill page 1, the last row
// and the totals go to page 2; every page carries the page header and the
// number of pages.
void TestNCReport::pagesBreakAndGroupsTotal()
{
    // With 40 rows in one class the break falls inside the group, one row before its end, so page
    // 2 shows what is repeated after a break and what is not.
    PreviewRun run(reportXml(40, 40));
    run.report.addParameter(QStringLiteral("dateRange"), QStringLiteral("1/1/26 to 2/1/26"));
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    QCOMPARE(run.output.pageCount(), 2);
    QCOMPARE(run.report.pageCount(), 2);
    const QStringList first = textsOf(run.output, 0);
    const QStringList second = textsOf(run.output, 1);
    QVERIFY(first.contains(QStringLiteral("Class marks")));
    QVERIFY(first.contains(QStringLiteral("1/1/26 to 2/1/26")));
    QVERIFY(first.contains(QStringLiteral("Page 1 of 2")));
    QVERIFY(first.contains(QStringLiteral("Name 39")));
    QVERIFY(!first.contains(QStringLiteral("Name 40")));
    QVERIFY(second.contains(QStringLiteral("Class marks")));
    QVERIFY(second.contains(QStringLiteral("Name 40")));
    QVERIFY(second.contains(QStringLiteral("Page 2 of 2")));
    // The count of the rows is 40 and their sum 1 + 2 + ... + 40 = 40 x 41 / 2 = 820, so the
    // totals include the 39 rows of the page before. The text "40.0" is not a total but the MARKS
    // cell of the last row, written with one decimal.
    QVERIFY(second.contains(QStringLiteral("40")));
    QVERIFY(second.contains(QStringLiteral("820")));
    QVERIFY(second.contains(QStringLiteral("40.0")));

    // Margin 10, page header 20, group header 8: the first row at 38 mm.
    QCOMPARE(rectOf(run.output, 0, QStringLiteral("Name 1")), QRectF(15, 38, 80, 6));
    // One row further down, so 6 mm lower. The left edge is the margin of 10 mm plus the field's x
    // of 5.
    QCOMPARE(rectOf(run.output, 0, QStringLiteral("Name 2")), QRectF(15, 44, 80, 6));
    // Row 40 begins at 10 + 20 = 30 mm, right under the page header: the group header is not
    // repeated on the page where a group goes on.
    QCOMPARE(rectOf(run.output, 1, QStringLiteral("Name 40")), QRectF(15, 30, 80, 6));
    // The page footer sits on the bottom margin.
    QCOMPARE(rectOf(run.output, 0, QStringLiteral("Page 1 of 2")), QRectF(130, 279, 70, 6));
}

// The first pass counts the pages, the second draws them: page 1 starts
// twice, and the data source opens before each pass.
void TestNCReport::eachPassAnnouncesItsPages()
{
    // Three classes of 30 rows take 8 + 180 + 8 = 196 mm each, or 588 mm together, which is more
    // than two pages of 247 mm. With several pages, the order of the announcements can be seen.
    PreviewRun run(reportXml(90, 30));
    // The spies have to be in place before runReport, since they record only what is emitted after
    // they are made.
    QSignalSpy pages(&run.report, &NCReport::pageProgress);
    QSignalSpy opened(&run.report, &NCReport::dataSourceOpen);
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    const int count = run.output.pageCount();
    QVERIFY(count > 2);
    QList<int> announced;
    for (const QList<QVariant> &signal : pages)
        announced.append(signal.at(0).toInt());
    // For three pages the expected list is 1, 2, 3, 1, 2, 3. Comparing whole lists also catches a
    // page announced twice in a pass or out of order.
    QList<int> expected;
    for (int pass = 0; pass < 2; ++pass) {
        for (int page = 1; page <= count; ++page)
            expected.append(page);
    }
    QCOMPARE(announced, expected);
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("rows"));
}

void TestNCReport::groupStartsOnNewPage()
{
    // Three classes of two rows need 3 x (8 + 12 + 8) = 84 mm and share one page. This run shows
    // that the three pages further down come from the attribute and not from lack of room.
    PreviewRun together(reportXml(6, 2));
    together.report.runReport();
    QCOMPARE(together.output.pageCount(), 1);

    PreviewRun apart(reportXml(6, 2, QStringLiteral("startsOnNewPage=\"true\"")));
    apart.report.runReport();
    QVERIFY2(!apart.report.hasError(), qPrintable(apart.report.lastErrorMsg()));
    // Three groups give three pages, not four: the first group stays on the page the report has
    // already begun and leaves no empty one before it.
    QCOMPARE(apart.output.pageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const QStringList texts = textsOf(apart.output, page);
        QVERIFY2(texts.contains(QStringLiteral("Class %1").arg(page + 1)), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Page %1 of 3").arg(page + 1)));
        // Each class's header stands right under the page header.
        QCOMPARE(rectOf(apart.output, page, QStringLiteral("Class %1").arg(page + 1)).top(), 31.0);
    }
}

void TestNCReport::cancelStopsTheRun()
{
    // 300 rows need eight pages, 39 rows on the first and up to 41 on the others, so the run is
    // far from its end when page 2 is announced.
    PreviewRun run(reportXml(300, 300));
    // The handler is called directly from within runReport, while the run is still going on; that
    // is how a single-threaded test can cancel it. Page 2 is first announced in the pass that only
    // counts, so the run stops before that pass is over.
    connect(&run.report, &NCReport::pageProgress, &run.report, [&run](int page) {
        if (page == 2)
            run.report.cancel();
    });
    run.report.runReport();
    // A cancelled run counts as failed too. Callers that want to tell a cancel from a real error
    // have to ask isCancelled as well.
    QVERIFY(run.report.hasError());
    QVERIFY(run.report.isCancelled());

    // The next run starts afresh.
    disconnect(&run.report, &NCReport::pageProgress, nullptr, nullptr);
    // The handler had to be disconnected first, or it would cancel this run as well. The same
    // report object is used again, so this checks that both the error and the cancel mark are
    // cleared by a new run.
    run.report.runReport();
    QVERIFY(!run.report.hasError());
    QVERIFY(!run.report.isCancelled());
    QVERIFY(run.output.pageCount() > 2);
}

void TestNCReport::expressionsSeeParametersAndRows()
{
    // The raw string needs its own delimiter, because an expression ending in a bracket and a
    // quote would close a plain one. The tabs are written as character references in the XML, and
    // Bob's row ends in a tab, so his MARKS cell is there but blank.
    const QString xml = QStringLiteral(R"xml(<report>
  <datasources><datasource id="d" type="text">NAME&#9;MARKS
Ann&#9;7
Bob&#9;</datasource></datasources>
  <detail datasource="d" height="6">
    <field x="0" y="0" width="80" height="6" expression="P.title + ': ' + D.NAME + ' ' + (D.MARKS * 2)"/>
    <field x="90" y="0" width="80" height="6" expression="no_such_function()"/>
    <field x="100" y="0" width="80" height="6" type="richtext" column="NAME"/>
  </detail>
</report>)xml");
    PreviewRun run(xml);
    run.report.addParameter(QStringLiteral("title"), QStringLiteral("Marks"));
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    const QStringList texts = textsOf(run.output, 0);
    // Ann's 7 is doubled to 14. Bob's blank cell counts as 0 when multiplied, as an empty string
    // does in JavaScript, so his row still shows a result.
    QVERIFY2(texts.contains(QStringLiteral("Marks: Ann 14")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("Marks: Bob 0")));
    // A failing expression shows nothing; a rich-text cell shows its text.
    QCOMPARE(texts.count(QStringLiteral("Ann")), 1);
    // Two rows with three fields could give six texts. The failing expression adds none, not even
    // an empty one, which leaves two expressions and two names. The run as a whole is not in error
    // because of it.
    QCOMPARE(texts.size(), 4);
}

// A footer's expressions read the group's sums as T, whatever columns its
// aggregate fields name; a column without numbers totals 0 and one with a
// blank cell averages the rest; a count counts names too. A report without rows shows its no-rows band.
void TestNCReport::footersTotalEveryColumn()
{
    const QString xml = QStringLiteral(R"xml(<report>
  <datasources><datasource id="d" type="text">@ROWS@</datasource></datasources>
  <groups>
    <group id="g" column="G">
      <header height="6"><field x="0" y="0" width="40" height="6" column="G"/></header>
      <footer height="6">
        <field x="0" y="0" width="80" height="6" expression="'sum ' + T.S + ' of ' + T.M + ', ' + T.NAME + ', ' + T.NONE"/>
        <field x="90" y="0" width="30" height="6" column="M" aggregate="avg" type="number" format="1"/>
        <field x="130" y="0" width="30" height="6" column="NAME" aggregate="count" type="number" format="0"/>
      </footer>
    </group>
  </groups>
  <noRows height="6"><label x="0" y="0" width="80" height="6">Nothing</label></noRows>
  <detail datasource="d" height="6"><field x="0" y="0" width="40" height="6" column="NAME"/></detail>
</report>)xml");
    // The rows replace the marker in a copy of the XML, so the second run below can fill the same
    // template with a heading line only. In class x the second M is blank, and NAME holds no
    // numbers at all.
    PreviewRun run(QString(xml).replace(QStringLiteral("@ROWS@"),
                                        QStringLiteral("G\tNAME\tS\tM\nx\tAnn\t61\t1\nx\tBob\t3700\t\n"
                                                       "y\tCy\t5\t4\n")));
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    const QStringList texts = textsOf(run.output, 0);
    // For class x, S is 61 + 3700 = 3761 and M is 1, the blank cell adding nothing. NAME is a
    // column without numbers and gives 0, while NONE is no column at all and gives undefined.
    // Class y must start again from nothing and shows 5 and 4.
    QVERIFY2(texts.contains(QStringLiteral("sum 3761 of 1, 0, undefined")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("sum 5 of 4, 0, undefined")), qPrintable(texts.join('|')));
    // The average of 1 and a blank cell is 1.0: the blank is left out of the divisor too, or the
    // result would be 0.5.
    QVERIFY(texts.contains(QStringLiteral("1.0")));
    QVERIFY(texts.contains(QStringLiteral("4.0")));
    // The names are counted, though no number.
    QVERIFY2(texts.contains(QStringLiteral("2")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("1")));
    QVERIFY(!texts.contains(QStringLiteral("Nothing")));

    PreviewRun empty(QString(xml).replace(QStringLiteral("@ROWS@"), QStringLiteral("G\tNAME\tS\tM\n")));
    empty.report.runReport();
    QVERIFY2(!empty.report.hasError(), qPrintable(empty.report.lastErrorMsg()));
    // Comparing the whole list shows that no group header or footer is printed along with the
    // no-rows band.
    QCOMPARE(textsOf(empty.output, 0), QStringList{QStringLiteral("Nothing")});
}

// The report's footer follows the last group's, once, and totals every row
// of every group; a report without rows shows its no-rows band alone.
void TestNCReport::reportFooterTotalsEveryRow()
{
    const QString xml = QStringLiteral(R"xml(<report>
  <datasources><datasource id="d" type="text">@ROWS@</datasource></datasources>
  <groups>
    <group id="g" column="G">
      <footer height="6">
        <field x="0" y="0" width="80" height="6" expression="'group ' + T.S"/>
      </footer>
    </group>
  </groups>
  <noRows height="6"><label x="0" y="0" width="80" height="6">Nothing</label></noRows>
  <detail datasource="d" height="6"><field x="0" y="0" width="40" height="6" column="NAME"/></detail>
  <reportFooter height="6">
    <field x="0" y="0" width="80" height="6" expression="'all ' + T.S"/>
    <field x="90" y="0" width="30" height="6" column="NAME" aggregate="count" type="number" format="0"/>
  </reportFooter>
</report>)xml");
    PreviewRun run(QString(xml).replace(QStringLiteral("@ROWS@"),
                                        QStringLiteral("G\tNAME\tS\nx\tAnn\t61\nx\tBob\t30\n"
                                                       "y\tCy\t5\n")));
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    const QStringList texts = textsOf(run.output, 0);
    // The two texts of the report's footer must be the last on the page, after the footer of class
    // y. Its sum is 61 + 30 + 5 = 96 over both classes, and its count is 3.
    QCOMPARE(texts.mid(texts.size() - 2), (QStringList{"all 96", "3"}));
    QCOMPARE(texts.count(QStringLiteral("all 96")), 1);
    // The group sums remain separate beside the report's total: 61 + 30 = 91 for x and 5 for y.
    QVERIFY2(texts.contains(QStringLiteral("group 91")), qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("group 5")), qPrintable(texts.join('|')));

    PreviewRun empty(QString(xml).replace(QStringLiteral("@ROWS@"), QStringLiteral("G\tNAME\tS\n")));
    empty.report.runReport();
    QVERIFY2(!empty.report.hasError(), qPrintable(empty.report.lastErrorMsg()));
    QCOMPARE(textsOf(empty.output, 0), QStringList{QStringLiteral("Nothing")});
}

// A footer field totals its expression read on each row, not the
// expression of the totals: 10 x 2 + 5 x 3 is 35, not 15 x 5.
void TestNCReport::footerTotalsAnExpressionOfEachRow()
{
    const QString xml = QStringLiteral(R"xml(<report>
  <datasources><datasource id="d" type="text">@ROWS@</datasource></datasources>
  <groups>
    <group id="g" column="G">
      <footer height="6">
        <field x="0" y="0" width="30" height="6" expression="'group'"/>
        <field x="40" y="0" width="30" height="6" expression="D.Q * D.M" aggregate="sum" type="number" format="0"/>
        <field x="80" y="0" width="30" height="6" expression="D.M" aggregate="count" type="number" format="0"/>
      </footer>
    </group>
  </groups>
  <detail datasource="d" height="6"><field x="0" y="0" width="30" height="6" column="Q"/></detail>
  <reportFooter height="6">
    <field x="0" y="0" width="30" height="6" expression="'all'"/>
    <field x="40" y="0" width="30" height="6" expression="D.Q * D.M" aggregate="sum" type="number" format="0"/>
    <field x="80" y="0" width="30" height="6" expression="D.Q" aggregate="avg" type="number" format="1"/>
  </reportFooter>
</report>)xml");
    // Class x has the rows 10 x 2 and 5 x 3. Class y has the single row 4 with a blank M, which
    // tests a product with nothing to multiply by.
    PreviewRun run(QString(xml).replace(QStringLiteral("@ROWS@"),
                                        QStringLiteral("G\tQ\tM\nx\t10\t2\nx\t5\t3\ny\t4\t\n")));
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    // y's empty M makes the product 0, still a number.
    QCOMPARE(textsOf(run.output, 0),
             (QStringList{"10", "5", "group", "35", "2", "4", "group", "0", "1", "all", "35",
                          "6.3"}));
}

// Printed to PDF, every text stands where the preview puts it, within a
// millimetre.
void TestNCReport::pdfPagesMatchThePreview()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("marks.pdf"));
    // Classes of 25, 25 and 10 rows spread over more than one page, so breaks within a group are
    // compared as well as group headers and footers.
    PreviewRun run(reportXml(60, 25));
    // The preview run comes first and its pages are still read after the PDF is written; printing
    // to a file leaves the preview as it was.
    run.report.runReport();
    QVERIFY(run.report.runReportToPDF(file));
    QCOMPARE(pdfPageCount(file), run.output.pageCount());
    QString errorText;
    const QVector<PdfWord> words = pdfWords(file, &errorText);
    QVERIFY2(!words.isEmpty(), qPrintable(errorText));
    // "Name" and the number after it make one text of the preview.
    QHash<QString, PdfWord> names;
    // The PDF gives single words, so "Name" is joined with the word after it, and the loop stops
    // one word early for that reason. The page number is part of the key, as in "2/Name 40", so a
    // row printed on the wrong page is not found.
    for (int i = 0; i + 1 < words.size(); ++i) {
        if (words.at(i).text == QLatin1String("Name"))
            names.insert(QStringLiteral("%1/Name %2").arg(words.at(i).page).arg(words.at(i + 1).text),
                         words.at(i));
    }
    int checked = 0;
    for (int page = 0; page < run.output.pageCount(); ++page) {
        for (const NCReportPreviewOutput::PageText &text : run.output.pageTexts(page)) {
            if (!text.text.startsWith(QStringLiteral("Name ")))
                continue;
            const QString key = QStringLiteral("%1/%2").arg(page + 1).arg(text.text);
            QVERIFY2(names.contains(key), qPrintable(key));
            const QRectF word = names.value(key).rectMm;
            // Centres are compared in height, because the box of a printed word need not be as
            // high as the field around it. Across the page the left edges are compared, which
            // works since the names are aligned left.
            QVERIFY2(qAbs(word.center().y() - text.rectMm.center().y()) < 1.0, qPrintable(key));
            QVERIFY2(qAbs(word.left() - text.rectMm.left()) < 1.0, qPrintable(key));
            ++checked;
        }
    }
    // The loops check only what the preview contains. This count makes sure that no row was
    // missing there, which would otherwise pass unnoticed.
    QCOMPARE(checked, 60);
}

void TestNCReport::pdfInUnwritableFolderFails()
{
    NCReport report;
    report.setReportDefinition(reportXml(3, 3));
    // Folders and files cannot be created under /proc, even by the superuser, so this fails
    // whatever rights the test runs with.
    const QString file = QStringLiteral("/proc/no-such-folder/report.pdf");
    QVERIFY(!report.runReportToPDF(file));
    // The message must name the file, so that the user can tell what could not be written. A
    // failed write is also kept apart from a cancel.
    QVERIFY2(report.lastErrorMsg().contains(file), qPrintable(report.lastErrorMsg()));
    QVERIFY(!report.isCancelled());
}

// The print dialog's range 2 to 4 of a six-page report prints those three
// pages as the preview shows them; a cancelled dialog prints nothing.
void TestNCReport::printerPrintsThePageRange()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    // The first page takes 39 rows and the others up to 41: 39 + 4 x 41 = 203, and the last 27 go
    // to page 6 together with the group's footer.
    PreviewRun run(reportXml(230, 230));
    run.report.runReport();
    QCOMPARE(run.output.pageCount(), 6);
    // The answer must be arranged before the call, because runReportToPrinter does not return
    // until its dialog is closed.
    answerNextPrintDialogToPdf(file, 2, 4);
    QVERIFY2(run.report.runReportToPrinter(1, true, nullptr, QString()),
             qPrintable(run.report.lastErrorMsg()));
    QCOMPARE(pdfPageCount(file), 3);
    const QVector<PdfWord> words = pdfWords(file);
    // The page counts from 1 in the printed file, but the same number is used as an index from 0
    // in the preview. Printed page 1 is therefore compared with index 1, the report's page 2, as
    // the range asks.
    for (int page = 1; page <= 3; ++page) {
        QStringList printed = pdfPageWords(words, page);
        QStringList shown;
        // Preview texts are split at blanks to match the single words of the PDF. Both lists are
        // then sorted, since the words of a PDF need not come in the order of the preview; where
        // they stand is checked in pdfPagesMatchThePreview.
        for (const QString &text : textsOf(run.output, page))
            shown += text.split(QLatin1Char(' '));
        printed.sort();
        shown.sort();
        QCOMPARE(printed, shown);
    }

    const QString cancelled = folder.filePath(QStringLiteral("cancelled.pdf"));
    // The printer is pointed at a file before the dialog is rejected. Anything printed in spite of
    // the cancel would then leave that file behind, and its absence below proves that nothing was.
    onNextModal<TPrintDialog>([cancelled](TPrintDialog *dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(cancelled);
        dialog->reject();
    });
    QVERIFY(!run.report.runReportToPrinter(1, true, nullptr, QString()));
    QVERIFY(run.report.isCancelled());
    QVERIFY(!QFile::exists(cancelled));
}

void TestNCReport::containerShowsOnlyRealPages()
{
    PreviewRun run(reportXml(3, 3));
    run.report.runReport();
    NCReportPreviewPageContainer container;
    container.setOutput(&run.output);
    container.showPage(1);
    const QSize real = container.sizeHint();
    container.setZoomFactor(2.0);
    // Three pixels of the width do not grow with the zoom and are taken off on both sides before
    // doubling: a hint of 103 would become 203, not 206.
    QCOMPARE(container.sizeHint().width() - 3, 2 * (real.width() - 3));
    // The report has one page and showPage counts from 1, so 0, 2 and -1 name no page. They have
    // to be accepted and leave the container empty.
    for (const int page : {0, 2, -1}) {
        container.showPage(page);
        QImage image(container.size(), QImage::Format_RGB32);
        image.fill(Qt::red);
        // Only the children are drawn and not the container's own background, so the red fill
        // stays wherever no page covers it. With the background drawn, an empty container could
        // not be told from a white page.
        container.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
    }
    // Going back to page 1 after the wrong numbers checks that they did no lasting harm: the white
    // of the paper now covers the red.
    container.showPage(1);
    QImage image(container.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    container.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
}

// Column values reach expressions with their SQL types.
void TestNCReport::sqlRowsKeepTheirTypes()
{
    // Must stay alive until both runs are over, because the reports reach the database only
    // through the name of its connection.
    FirebirdTestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QString xml = QStringLiteral(R"xml(<report>
  <datasources><datasource id="d" connectionName="%1">select 7 as N, cast('x' as varchar(5)) as T, null as E, cast('2026-03-04' as date) as W from rdb$database</datasource></datasources>
  <detail datasource="d" height="6">
    <field x="0" y="0" width="80" height="6" expression="typeof D.N + ' ' + typeof D.T + ' ' + (D.E === null) + ' ' + (D.N + 1) + ' ' + D.W.getFullYear()"/>
    <field x="90" y="0" width="80" height="6" column="W" type="date" format="yyyy/MM/dd"/>
  </detail>
</report>)xml").arg(database.connectionName());
    PreviewRun run(xml);
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    // Adding 1 to N gives 8 and not "71", so the number arrives as a number. The null of E is
    // strictly null and not an empty string, and W is a date object on which getFullYear can be
    // called.
    QCOMPARE(textsOf(run.output, 0),
             (QStringList{QStringLiteral("number string true 8 2026"), QStringLiteral("2026/03/04")}));

    // The same report with a table that does not exist. The failure turns up during the run, not
    // while the definition is read, and the message must keep the name of the table for whoever
    // has to mend the query.
    PreviewRun failing(QString(xml).replace(QStringLiteral("rdb$database"), QStringLiteral("NO_TABLE")));
    failing.report.runReport();
    QVERIFY(failing.report.hasError());
    QVERIFY2(failing.report.lastErrorMsg().contains(QStringLiteral("NO_TABLE")),
             qPrintable(failing.report.lastErrorMsg()));
}

void TestNCReport::datesFollowTheReportsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    // 4 March 2026 is chosen because day and month differ and both are below 10: a swapped order
    // shows at once, and so does a missing leading zero. The second text of each row has the names
    // of the day and the month in the locale's language.
    QTest::newRow("English") << "en_US" << QStringList{"3/4/26", "Wednesday 4 March"};
    QTest::newRow("German") << "de_DE" << QStringList{"04.03.26", "Mittwoch 4 März"};
    QTest::newRow("French") << "fr_FR" << QStringList{"04/03/2026", "mercredi 4 mars"};
}

// A date is written as the report's locale writes it, with or without a
// format of its field, the day's and month's names too.
void TestNCReport::datesFollowTheReportsLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    PreviewRun run(QStringLiteral(R"xml(<report>
  <datasources><datasource id="d" type="text">DAY
2026-03-04</datasource></datasources>
  <detail datasource="d" height="6">
    <field x="0" y="0" width="80" height="6" column="DAY" type="date"/>
    <field x="90" y="0" width="80" height="6" column="DAY" type="date" format="dddd d MMMM"/>
  </detail>
</report>)xml"));
    // The locale is set on the report before it runs. The test does not touch the default locale
    // of the program, so the result must come from the report's own setting.
    run.report.setLocale(QLocale(locale));
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    QCOMPARE(textsOf(run.output, 0), texts);
}

// Played back, each page's picture draws the texts the kit reports for it,
// in the same order: what a test reads of a preview is what it shows.
void TestNCReport::picturesDrawTheTextsTheKitReports()
{
    PreviewRun run(reportXml(40, 40));
    run.report.addParameter(QStringLiteral("dateRange"), QStringLiteral("1/1/26 to 2/1/26"));
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    QCOMPARE(run.output.pageCount(), 2);
    for (int page = 0; page < run.output.pageCount(); ++page)
        QCOMPARE(drawnTexts(run.output.pages().at(page)), textsOf(run.output, page));
    // Has to be announced before the call that causes it. QTest also fails the test if the message
    // does not come, so this checks that the broken bytes really were tried as a picture.
    QTest::ignoreMessage(QtWarningMsg, "QPicturePaintEngine::checkFormat: Incorrect header");
    QCOMPARE(drawnTexts(QByteArray("no picture")), QStringList());
}

// A rich-text cell of the database shows no device, file or web picture,
// nor one over the bound.
void TestNCReport::richTextLoadsNoPictureFromOutside_data() { m_outside.addRows(); }

void TestNCReport::richTextLoadsNoPictureFromOutside()
{
    // The rows come from m_outside: html is the content of the cell, and shown tells whether its
    // picture may appear.
    QFETCH(QString, html);
    QFETCH(bool, shown);
    // The cell's markup is escaped so that the XML reader takes it as plain text and gives it back
    // as it was. Unescaped, its tags would become elements of the definition.
    const QString xml = QStringLiteral(R"xml(<report>
  <datasources><datasource id="d" type="text">NAME
@NAME@</datasource></datasources>
  <detail datasource="d" height="30">
    <field x="0" y="0" width="80" height="30" type="richtext" column="NAME"/>
  </detail>
</report>)xml")
                            .replace(QStringLiteral("@NAME@"), html.toHtmlEscaped());
    PreviewRun run(xml);
    run.report.runReport();
    QVERIFY2(!run.report.hasError(), qPrintable(run.report.lastErrorMsg()));
    // A page of the preview is a recorded QPicture held as bytes. The buffer reads from this local
    // array without owning it, so the array has to outlive it.
    QByteArray bytes = run.output.pages().at(0);
    QBuffer buffer(&bytes);
    QPicture page;
    QVERIFY(buffer.open(QIODevice::ReadOnly) && page.load(&buffer));
    // The image runs from the origin to the far corner of the drawing, not merely over its
    // bounding rectangle, because the picture is played back at its own coordinates. One is added
    // since the bottom right corner of a QRect is the last pixel inside it.
    QImage picture(page.boundingRect().bottomRight().x() + 1,
                   page.boundingRect().bottomRight().y() + 1, QImage::Format_RGB32);
    // A new QImage has undefined contents, so it is filled first; otherwise chance pixels could be
    // taken for the red that is looked for.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    page.play(&painter);
    // Painting has to be finished before the image is examined.
    painter.end();
    QCOMPARE(TOutsideRichText::showsRed(picture), shown);
}

// The class with Q_OBJECT is declared in a .cpp and not in a header, so its meta-object code is
// included below, where the class is already known. Without that include the test would not link.
KORVEL_TEST_MAIN(TestNCReport)
#include "tst_ncreport.moc"
