/*
 * Turns a definition's XML into the bands, groups, items and data sources of an NCReportDef in one
 * forward pass over the stream. Each element has a method that is entered on the start tag, reads
 * the attributes first, then the children, and leaves the stream on the matching end tag. The
 * methods share one error text: the first failure fills it, and the reading loops stop when they
 * see it. Places of items are checked while reading, against the page and band read before them;
 * what depends on the whole definition is checked after the last element.
 */
#include "reports/kit/ncreportdefreader.h"

#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportsqldatasource.h"
#include "reports/kit/ncreporttextdatasource.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// No paper is larger; a length outside this is a fault of the definition.
constexpr double reportMaximumLength = 2000.0;
// In points. Font sizes are read through length() too, whose wider bound would let 250 pass, so
// they are tested against this afterwards.
constexpr double reportMaximumFontSize = 200.0;

// Holds the stream and the error of a single reading. A method that returns before the end tag of
// its element must have called fail(), or its caller would go on at the wrong depth.
class ReportDefinitionReader
{
    Q_DECLARE_TR_FUNCTIONS(NCReportDefReader)

public:
    ReportDefinitionReader(const QString &xml, NCReportDef *definition)
        : m_xml(xml), m_definition(definition)
    {
    }

    bool read(QString &errorText);

private:
    void readReport();
    void readParameters();
    void readDataSources();
    void readDataSource();
    void readGroups();
    void readGroup();
    // totals: whether the band is a group footer or the report's, the
    // bands whose fields may total their column.
    void readBand(NCReportBand &band, bool totals = false);
    void readItem(NCReportBand &band, bool totals);
    double length(const QString &name, double fallback);
    bool flag(const QString &name, bool fallback);
    QString text(const QString &name) const;
    void fail(const QString &message);
    void checkPlace(const NCReportBand &band, double right, double bottom);
    void checkBands();

    QXmlStreamReader m_xml;
    NCReportDef *m_definition;
    // Empty while all is well; besides the message it is the stop signal that every reading loop
    // tests.
    QString m_error;
};

bool ReportDefinitionReader::read(QString &errorText)
{
    if (!m_xml.readNextStartElement())
        fail(tr("The report definition is not an XML document."));
    else if (m_xml.name() != QLatin1String("report"))
        fail(tr("The report definition does not begin with a report element."));
    else
        readReport();
    // Malformed XML only makes readNextStartElement return false, which looks like the end of an
    // element to the loops, so the stream's own error has to be asked for here. An earlier message
    // is kept.
    if (m_error.isEmpty() && m_xml.hasError())
        fail(tr("The report definition cannot be read: %1 (line %2).")
                 .arg(m_xml.errorString())
                 .arg(m_xml.lineNumber()));
    // Needs the margins, all bands and all data sources, so it runs last and only over a
    // definition read without error.
    if (m_error.isEmpty())
        checkBands();
    errorText = m_error;
    return m_error.isEmpty();
}

void ReportDefinitionReader::readReport()
{
    // The paper, its orientation and the margins must be known before any child element is read,
    // since checkPlace measures each item against them.
    NCReportPageOptions &page = m_definition->pageOptions;
    m_definition->name = text(QStringLiteral("name"));
    const QString size = text(QStringLiteral("pageSize"));
    if (size.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        page.pageSize = QPageSize::Letter;
    else if (!size.isEmpty() && size.compare(QLatin1String("A4"), Qt::CaseInsensitive) != 0)
        fail(tr("Unknown page size %1.").arg(size));
    // Compared with its exact case, unlike the page size; any other value leaves the orientation
    // as it was.
    if (text(QStringLiteral("orientation")) == QLatin1String("landscape"))
        page.orientation = QPageLayout::Landscape;
    page.endless = flag(QStringLiteral("endless"), false);
    page.topMargin = length(QStringLiteral("topMargin"), page.topMargin);
    page.bottomMargin = length(QStringLiteral("bottomMargin"), page.bottomMargin);
    page.leftMargin = length(QStringLiteral("leftMargin"), page.leftMargin);
    page.rightMargin = length(QStringLiteral("rightMargin"), page.rightMargin);
    // Asked by presence and not by text, so an empty fontFamily replaces the default while a
    // missing one keeps it.
    if (m_xml.attributes().hasAttribute(QLatin1String("fontFamily")))
        m_definition->fontFamily = text(QStringLiteral("fontFamily"));
    m_definition->fontSize = length(QStringLiteral("fontSize"), m_definition->fontSize);
    // length() accepts 0, which an item's font size may be but the report's may not.
    if (m_definition->fontSize <= 0.0 || m_definition->fontSize > reportMaximumFontSize)
        fail(tr("The report's font size is out of range."));
    // The elements may come in any order, which is why the detail band's data source is looked up
    // only in checkBands.
    while (m_error.isEmpty() && m_xml.readNextStartElement()) {
        const QStringRef element = m_xml.name();
        if (element == QLatin1String("parameters"))
            readParameters();
        else if (element == QLatin1String("datasources"))
            readDataSources();
        else if (element == QLatin1String("pageHeader"))
            readBand(m_definition->pageHeader);
        else if (element == QLatin1String("pageFooter"))
            readBand(m_definition->pageFooter);
        else if (element == QLatin1String("noRows"))
            readBand(m_definition->noRows);
        else if (element == QLatin1String("reportFooter"))
            readBand(m_definition->reportFooter, true);
        else if (element == QLatin1String("groups"))
            readGroups();
        else if (element == QLatin1String("detail")) {
            // Has to be read before readBand, which moves the stream on to the band's items, where
            // the attributes of detail are no longer at hand.
            m_definition->detailDataSource = text(QStringLiteral("datasource"));
            readBand(m_definition->detail);
        } else {
            fail(tr("Unknown report element %1.").arg(element.toString()));
        }
    }
}

void ReportDefinitionReader::readParameters()
{
    while (m_error.isEmpty() && m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("parameter")) {
            fail(tr("Unknown parameter element %1.").arg(m_xml.name().toString()));
            return;
        }
        m_definition->parameterNames.append(text(QStringLiteral("name")));
        // Moves to the parameter's end tag. Without it the next readNextStartElement would meet
        // that end tag and return false, the loop would end after one parameter, and readReport
        // would refuse the second as an unknown report element.
        m_xml.skipCurrentElement();
    }
}

void ReportDefinitionReader::readDataSources()
{
    while (m_error.isEmpty() && m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("datasource")) {
            fail(tr("Unknown data source element %1.").arg(m_xml.name().toString()));
            return;
        }
        readDataSource();
    }
}

void ReportDefinitionReader::readDataSource()
{
    const QString id = text(QStringLiteral("id"));
    const QString type = text(QStringLiteral("type"));
    // The id is the key of the table, where a second source of the same id would take the place of
    // the first.
    if (id.isEmpty() || m_definition->dataSource(id)) {
        fail(tr("A data source needs an id of its own."));
        return;
    }
    NCReportDataSource *source = nullptr;
    // Stays null for a text source, and so also tells the two kinds apart further down.
    NCReportSQLDataSource *sql = nullptr;
    if (type.isEmpty() || type == QLatin1String("sql")) {
        // The definition is the parent, so the source is deleted with it even if reading fails
        // before the source enters the table.
        sql = new NCReportSQLDataSource(m_definition);
        source = sql;
    } else if (type == QLatin1String("text")) {
        source = new NCReportTextDataSource(m_definition);
    } else {
        fail(tr("Data source %1 is of the unknown type %2.").arg(id, type));
        return;
    }
    source->setId(id);
    // An unknown role or location is no error, unlike an unknown type: the source keeps its
    // default, begin or static.
    const QString role = text(QStringLiteral("openRole"));
    if (role == QLatin1String("child"))
        source->setOpenRole(NCReportDataSource::ChildRole);
    else if (role == QLatin1String("group"))
        source->setOpenRole(NCReportDataSource::GroupRole);
    const QString location = text(QStringLiteral("source"));
    if (location == QLatin1String("file"))
        source->setLocationType(NCReportDataSource::FileLocation);
    else if (location == QLatin1String("parameter"))
        source->setLocationType(NCReportDataSource::ParameterLocation);
    source->setLocationText(text(QStringLiteral("location")));
    source->setAllowEmpty(flag(QStringLiteral("allowEmpty"), true));
    source->setRecordFilter(text(QStringLiteral("recordFilter")));
    if (sql) {
        if (text(QStringLiteral("connection")) == QLatin1String("external"))
            sql->setConnectionKind(NCReportSQLDataSource::ExternalConnection);
        sql->setConnectionName(text(QStringLiteral("connectionName")));
        sql->setHost(text(QStringLiteral("host")));
        sql->setDatabase(text(QStringLiteral("database")));
        sql->setUserName(text(QStringLiteral("user")));
        sql->setPassword(text(QStringLiteral("password")));
        // Gives 0, the documented default, for a missing port and for one that is not a number.
        sql->setPort(text(QStringLiteral("port")).toInt());
        sql->setDriver(text(QStringLiteral("driver")));
        sql->setConnectionOptions(text(QStringLiteral("options")));
    }
    // Moves the stream to the end tag, so every attribute must have been read by now, and no
    // skipCurrentElement may follow. Text inside child elements is left out.
    const QString body = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
    if (sql) {
        sql->setSqlText(body.trimmed());
        sql->setQueryText(body.trimmed());
    } else {
        // The cast holds because text is the only type that leaves sql null; a further type would
        // need a branch of its own. The body is not trimmed, since tabs separate its cells and one
        // at either end can stand for an empty cell.
        static_cast<NCReportTextDataSource *>(source)->setText(body);
    }
    // dataSources() returns a copy, so the extended table has to be set again; otherwise neither
    // the test for a repeated id nor checkBands would find this source.
    QMap<QString, NCReportDataSource *> sources = m_definition->dataSources();
    sources.insert(id, source);
    m_definition->setDataSources(sources);
}

void ReportDefinitionReader::readGroups()
{
    while (m_error.isEmpty() && m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("group")) {
            fail(tr("Unknown group element %1.").arg(m_xml.name().toString()));
            return;
        }
        readGroup();
    }
}

void ReportDefinitionReader::readGroup()
{
    // Appended once its bands are read, so the order of the group elements in the text, outermost
    // first, becomes the order of the vector.
    NCReportGroup group;
    group.id = text(QStringLiteral("id"));
    group.column = text(QStringLiteral("column"));
    group.startsOnNewPage = flag(QStringLiteral("startsOnNewPage"), false);
    if (group.column.isEmpty())
        fail(tr("Group %1 names no column.").arg(group.id));
    while (m_error.isEmpty() && m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("header"))
            readBand(group.header);
        else if (m_xml.name() == QLatin1String("footer"))
            readBand(group.footer, true);
        else
            fail(tr("Unknown group element %1.").arg(m_xml.name().toString()));
    }
    m_definition->groups.append(group);
}

void ReportDefinitionReader::readBand(NCReportBand &band, bool totals)
{
    // Set before the items, because checkPlace compares each of them with it. Without a height
    // attribute it is 0, and an item that reaches below the top edge is refused.
    band.height = length(QStringLiteral("height"), 0.0);
    while (m_error.isEmpty() && m_xml.readNextStartElement())
        readItem(band, totals);
}

void ReportDefinitionReader::readItem(NCReportBand &band, bool totals)
{
    NCReportItem item;
    // Refers to the reader's own buffer and is good only until the stream moves, so the
    // comparisons below all come before the text is read or the element skipped.
    const QStringRef element = m_xml.name();
    if (element == QLatin1String("line")) {
        item.kind = NCReportItem::Line;
        item.line = QLineF(length(QStringLiteral("x1"), 0.0), length(QStringLiteral("y1"), 0.0),
                           length(QStringLiteral("x2"), 0.0), length(QStringLiteral("y2"), 0.0));
        item.lineWidth = length(QStringLiteral("width"), item.lineWidth);
        // A line may run in either direction, so the larger coordinate of its two ends counts. Its
        // width is not added.
        checkPlace(band, qMax(item.line.x1(), item.line.x2()), qMax(item.line.y1(), item.line.y2()));
        m_xml.skipCurrentElement();
        band.items.append(item);
        return;
    }
    if (element != QLatin1String("label") && element != QLatin1String("field")) {
        fail(tr("Unknown band item %1.").arg(element.toString()));
        return;
    }
    item.rect = QRectF(length(QStringLiteral("x"), 0.0), length(QStringLiteral("y"), 0.0),
                       length(QStringLiteral("width"), 0.0), length(QStringLiteral("height"), 0.0));
    checkPlace(band, item.rect.right(), item.rect.bottom());
    const QString align = text(QStringLiteral("align"));
    if (align == QLatin1String("center"))
        item.alignment = Qt::AlignHCenter;
    else if (align == QLatin1String("right"))
        item.alignment = Qt::AlignRight;
    item.bold = flag(QStringLiteral("bold"), false);
    item.italic = flag(QStringLiteral("italic"), false);
    item.fontSize = length(QStringLiteral("fontSize"), 0.0);
    if (item.fontSize > reportMaximumFontSize)
        fail(tr("A font size is out of range."));
    if (element == QLatin1String("label")) {
        item.kind = NCReportItem::Label;
        // Comes after the attributes, as it moves the stream to the label's end tag.
        item.text = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
        band.items.append(item);
        return;
    }
    item.kind = NCReportItem::Field;
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // The first attribute found in this order decides: a field with both column and expression
    // shows the column. A column sets no source, as that is the item's default.
    if (attributes.hasAttribute(QLatin1String("column"))) {
        item.text = text(QStringLiteral("column"));
    } else if (attributes.hasAttribute(QLatin1String("parameter"))) {
        item.source = NCReportItem::ParameterSource;
        item.text = text(QStringLiteral("parameter"));
    } else if (attributes.hasAttribute(QLatin1String("expression"))) {
        item.source = NCReportItem::ExpressionSource;
        item.text = text(QStringLiteral("expression"));
    } else if (attributes.hasAttribute(QLatin1String("pageNumber"))) {
        item.source = NCReportItem::PageNumberSource;
        // The pattern, such as "Page %1 of %2", shares formatText with the format attribute.
        item.formatText = text(QStringLiteral("pageNumber"));
    } else {
        fail(tr("A field names no column, parameter, expression or page number."));
    }
    const QString type = text(QStringLiteral("type"));
    if (type == QLatin1String("number"))
        item.dataType = NCReportItem::NumberType;
    else if (type == QLatin1String("date"))
        item.dataType = NCReportItem::DateType;
    else if (type == QLatin1String("datetime"))
        item.dataType = NCReportItem::DateTimeType;
    else if (type == QLatin1String("richtext"))
        item.dataType = NCReportItem::RichTextType;
    else if (!type.isEmpty() && type != QLatin1String("text"))
        fail(tr("Unknown field type %1.").arg(type));
    // Tested by presence, so that a missing format does not wipe the pattern a page number has
    // just stored.
    if (attributes.hasAttribute(QLatin1String("format")))
        item.formatText = text(QStringLiteral("format"));
    const QString aggregate = text(QStringLiteral("aggregate"));
    if (aggregate == QLatin1String("sum"))
        item.aggregate = NCReportItem::SumAggregate;
    else if (aggregate == QLatin1String("count"))
        item.aggregate = NCReportItem::CountAggregate;
    else if (aggregate == QLatin1String("avg"))
        item.aggregate = NCReportItem::AverageAggregate;
    else if (!aggregate.isEmpty() && aggregate != QLatin1String("none"))
        fail(tr("Unknown total %1.").arg(aggregate));
    // Only a group's footer and the report's close rows to total.
    if (item.aggregate != NCReportItem::NoAggregate && !totals)
        fail(tr("A total stands outside a group or report footer."));
    // A column or an expression over each row may be totalled.
    if (item.aggregate != NCReportItem::NoAggregate && item.source != NCReportItem::ColumnSource
        && item.source != NCReportItem::ExpressionSource)
        fail(tr("A total names no column."));
    // A field has only attributes to read; this takes the stream to its end tag so that readBand
    // finds the next item.
    m_xml.skipCurrentElement();
    band.items.append(item);
}

double ReportDefinitionReader::length(const QString &name, double fallback)
{
    // A missing and an empty attribute both take the fallback.
    const QString value = text(name);
    if (value.isEmpty())
        return fallback;
    bool ok = false;
    // Reads a decimal point whatever the locale: "2.5" is taken, "2,5" refused. "nan" and "inf"
    // convert without error, and nan would slip through both range comparisons, hence the test for
    // a finite number.
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < 0.0 || number > reportMaximumLength) {
        fail(tr("The value %1 of %2 is not a length the report can use.").arg(value, name));
        // Gives the caller a usable number to finish its element with; the error already set stops
        // the reading after that.
        return fallback;
    }
    return number;
}

bool ReportDefinitionReader::flag(const QString &name, bool fallback)
{
    const QString value = text(name);
    if (value.isEmpty())
        return fallback;
    // Any other text counts as false, even where the fallback is true: allowEmpty="yes" turns it
    // off, and so does "True".
    return value == QLatin1String("true") || value == QLatin1String("1");
}

QString ReportDefinitionReader::text(const QString &name) const
{
    // Empty both for a missing and for an empty attribute; callers to whom the difference matters
    // ask hasAttribute. Works only while the stream stands on the start tag.
    return m_xml.attributes().value(name).toString();
}

void ReportDefinitionReader::fail(const QString &message)
{
    // Keeps the first message, since later ones may merely follow from it. It does not leave the
    // calling method, which runs on until it returns or a loop sees the error.
    if (m_error.isEmpty())
        m_error = message;
}

// An item reaching below its band would be drawn over the next band, or off
// the page below the last one; one reaching past the margin, off the page.
void ReportDefinitionReader::checkPlace(const NCReportBand &band, double right, double bottom)
{
    const NCReportPageOptions &page = m_definition->pageOptions;
    // Items are placed from the left margin. On upright A4 with margins of 10 the width is 210 -
    // 10 - 10 = 190 mm: x 150 with width 40 ends at 190 and fits, width 41 does not.
    const double width = page.pageSizeMm().width() - page.leftMargin - page.rightMargin;
    // Left and top need no test, as length() lets no negative number through.
    if (bottom > band.height || right > width)
        fail(tr("An item reaches outside its band or past the page's margin."));
}

// A band that cannot fit on an empty page would start pages for ever.
void ReportDefinitionReader::checkBands()
{
    const NCReportPageOptions &page = m_definition->pageOptions;
    // Upright A4 with margins of 10, a page header of 20 and a page footer of 10 leaves 297 - 20 -
    // 30 = 247 mm.
    const double room = page.pageSizeMm().height() - page.topMargin - page.bottomMargin
        - m_definition->pageHeader.height - m_definition->pageFooter.height;
    // The tallest band is sought and not the sum, because each band only has to fit on a page by
    // itself.
    double groupBands = qMax(qMax(m_definition->detail.height, m_definition->noRows.height),
                             m_definition->reportFooter.height);
    for (const NCReportGroup &group : m_definition->groups)
        groupBands = qMax(groupBands, qMax(group.header.height, group.footer.height));
    // Margins and page bands can use up the whole paper, which leaves no room even for bands of no
    // height.
    if (room <= 0.0 || groupBands > room)
        fail(tr("The report's bands do not fit on its page."));
    else if (m_definition->detail.isEmpty())
        fail(tr("The report has no detail band."));
    else if (!m_definition->dataSource(m_definition->detailDataSource))
        fail(tr("The detail band's data source %1 is not defined.")
                 .arg(m_definition->detailDataSource));
}

} // namespace

bool NCReportDefReader::read(const QString &xml, NCReportDef *definition, QString &errorText)
{
    // A fresh reader for each call carries no error or stream position over. The definition is not
    // cleared, and groups, items and parameter names are appended, so it has to come in empty.
    return ReportDefinitionReader(xml, definition).read(errorText);
}
