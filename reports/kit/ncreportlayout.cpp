/*
 * Lays a report out on pages: rows are pulled from the detail data source, a change in a group's
 * column closes and opens groups, and each band goes below the last until the page is full. run()
 * prepares the columns and totals, readRows() drives the loop and placeBand() breaks pages.
 * Positions are kept in millimetres and turned into output units when drawn. Without an output the
 * same page breaks are made but nothing is drawn, so such a pass yields the page count that a
 * drawing pass can be given.
 */
#include "reports/kit/ncreportlayout.h"
#include "core/base/boundedtextdocument.h"

#include "reports/kit/ncreportband.h"
#include "reports/kit/ncreportdatasource.h"
#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportevaluator.h"
#include "reports/kit/ncreportoutput.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace {

constexpr double reportPointsPerInch = 72.0;
constexpr double reportMmPerInchLayout = 25.4;

double units(double mm)
{
    return mm * NCReportOutput::unitsPerMm;
}

QRectF unitRect(const QRectF &mm)
{
    return QRectF(units(mm.x()), units(mm.y()), units(mm.width()), units(mm.height()));
}

} // namespace

// The definition and the evaluator are held as plain pointers and must stay alive through every
// run. The parameters kept here serve the parameter fields; nothing here hands them to the
// evaluator as P.
NCReportLayout::NCReportLayout(NCReportDef *definition, const NCReportPageOptions &page,
                               NCReportEvaluator *evaluator,
                               const QMap<QString, QVariant> &parameters,
                               const QLocale &dateLocale, Hooks hooks)
    : m_definition(definition), m_paper(page), m_evaluator(evaluator),
      m_parameters(parameters), m_dateLocale(dateLocale), m_hooks(std::move(hooks))
{
}

// Returns the number of pages, or -1 with the reason in m_errorText. The output may be null.
int NCReportLayout::run(NCReportOutput *output, int pageCount)
{
    m_output = output;
    m_pageCount = pageCount;
    m_page = 0;
    // Row serials begin again with each run, so a serial left from an earlier one could pass for a
    // row that is already bound.
    m_boundRow = -1;
    m_errorText.clear();
    NCReportDataSource *source = m_definition->dataSource(m_definition->detailDataSource);
    if (!source) {
        m_errorText = tr("The detail band's data source %1 is not defined.")
                          .arg(m_definition->detailDataSource);
        return -1;
    }
    if (m_hooks.dataSourceOpening)
        m_hooks.dataSourceOpening(source->id());
    if (!source->open()) {
        m_errorText = tr("Data source %1 cannot be opened: %2").arg(source->id(),
                                                                     source->errorText());
        return -1;
    }
    m_columns = source->columnNames();
    m_columnIndex.clear();
    // Names are matched without regard to case; of two columns that differ only in case, the later
    // one wins.
    for (int i = 0; i < m_columns.size(); ++i)
        m_columnIndex.insert(m_columns.at(i).toUpper(), i);
    m_groupColumns.clear();
    m_totals.clear();
    for (const NCReportGroup &group : m_definition->groups) {
        m_groupColumns.append(columnOf(group.column));
        m_totals.append(QVector<Total>(m_columns.size()));
    }
    // The last table totals every row, for the report's footer.
    m_totals.append(QVector<Total>(m_columns.size()));
    collectExpressionTotals();
    const bool read = readRows(source);
    source->close();
    return read ? m_page : -1;
}

bool NCReportLayout::readRows(NCReportDataSource *source)
{
    Row current;
    Row previous;
    bool haveRow = false;
    // The first page starts before a row is read, so its header is drawn with a row that has no
    // values yet.
    startPage(current);
    const int groups = m_definition->groups.size();
    while (source->next()) {
        if (stopped())
            return false;
        current.values.resize(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i)
            current.values[i] = source->value(i);
        ++current.serial;
        int changed = 0;
        if (haveRow) {
            // The outermost group whose value changed decides how many close. With three groups
            // and a change in the second, changed is 1: footers 2 and 1 are placed, then headers 1
            // and 2, and group 0 stays open. With no change it equals the group count and both
            // loops do nothing. A group whose column is unknown breaks at every row.
            changed = groups;
            for (int g = 0; g < groups; ++g) {
                const int column = m_groupColumns.at(g);
                if (column < 0 || current.values.at(column) != previous.values.at(column)) {
                    changed = g;
                    break;
                }
            }
            // The footers belong to the rows before the break, so they get the previous row, and
            // they must be placed before openGroups() clears the totals they show.
            closeGroups(changed, previous);
        }
        openGroups(changed, current);
        placeBand(m_definition->detail, current);
        addToTotals(current);
        previous = current;
        haveRow = true;
    }
    // next() returns false both at the end and on a failure; the error text tells them apart,
    // before footers could present partial totals as complete.
    if (!source->errorText().isEmpty()) {
        m_errorText = tr("Data source %1 stopped: %2").arg(source->id(), source->errorText());
        return false;
    }
    if (haveRow) {
        closeGroups(0, previous);
        placeBand(m_definition->reportFooter, previous, groups);
    } else
        placeBand(m_definition->noRows, previous);
    finishPage(previous);
    return !stopped();
}

void NCReportLayout::openGroups(int first, const Row &row)
{
    // The same sum that startPage() leaves in m_y, so a group that would open directly under the
    // page header causes no empty page.
    const double contentTop = m_paper.topMargin + m_definition->pageHeader.height;
    for (int g = first; g < m_definition->groups.size(); ++g) {
        const NCReportGroup &group = m_definition->groups.at(g);
        if (group.startsOnNewPage && m_y > contentTop) {
            finishPage(row);
            startPage(row);
        }
        m_totals[g].fill(Total());
        for (ExpressionTotal &total : m_expressionTotals) {
            if (total.group == g)
                total.total = Total();
        }
        placeBand(group.header, row);
    }
}

// Totals are tied to a footer's items by address, so the definition's bands must not change during
// a run. The report footer's items take the group count as their index, which openGroups() never
// reaches, so they add up over the whole run.
void NCReportLayout::collectExpressionTotals()
{
    m_expressionTotals.clear();
    const auto collect = [this](const NCReportBand &band, int group) {
        for (const NCReportItem &item : band.items) {
            if (item.kind == NCReportItem::Field && item.source == NCReportItem::ExpressionSource
                && item.aggregate != NCReportItem::NoAggregate)
                m_expressionTotals.append({&item, group, Total()});
        }
    };
    const int groups = m_definition->groups.size();
    for (int g = 0; g < groups; ++g)
        collect(m_definition->groups.at(g).footer, g);
    collect(m_definition->reportFooter, groups);
}

void NCReportLayout::closeGroups(int first, const Row &row)
{
    // Inner groups close first, mirroring the order in which they were opened.
    for (int g = m_definition->groups.size() - 1; g >= first; --g)
        placeBand(m_definition->groups.at(g).footer, row, g);
}

// Every column is totalled for every group, so that a footer's expressions
// can reach any total (T) and not only its aggregate fields'. A value that
// reads as no number (a date, a name) is counted but not added. A footer's
// totalled expressions are read on the row too.
void NCReportLayout::addToTotals(const Row &row)
{
    for (int column = 0; column < m_columns.size(); ++column) {
        const QVariant &value = row.values.at(column);
        for (QVector<Total> &totals : m_totals)
            totals[column].add(value);
    }
    if (m_expressionTotals.isEmpty())
        return;
    bindRow(row);
    for (ExpressionTotal &total : m_expressionTotals) {
        QString result;
        // An expression that fails on a row adds nothing, not even to the count.
        if (m_evaluator->evaluate(total.item->text, result))
            total.total.add(result);
    }
}

// Of the values 10, "x", null and 20, count becomes 3, numbers 2 and sum 30, so the average is 15.
void NCReportLayout::Total::add(const QVariant &value)
{
    if (value.isNull())
        return;
    bool number = false;
    const double amount = value.toDouble(&number);
    ++count;
    if (number) {
        sum += amount;
        ++numbers;
    }
}

QVariant NCReportLayout::Total::value(int aggregate) const
{
    if (aggregate == NCReportItem::CountAggregate)
        return count;
    // A group without numbers has no average; the null value leaves the field blank, while its sum
    // would show 0.
    if (aggregate == NCReportItem::AverageAggregate)
        return numbers > 0 ? QVariant(sum / numbers) : QVariant();
    return sum;
}

void NCReportLayout::bindRow(const Row &row)
{
    // Several expressions on one row share a single binding. The copy kept as the previous row
    // carries its serial along, so footers placed right after that row need no new one.
    if (m_boundRow != row.serial) {
        m_evaluator->setRow(m_columns, row.values);
        m_boundRow = row.serial;
    }
}

void NCReportLayout::startPage(const Row &row)
{
    ++m_page;
    if (m_hooks.pageStarted)
        m_hooks.pageStarted(m_page);
    // A null painter marks a pass that only counts; m_y still advances, so the breaks fall in the
    // same places.
    m_painter = m_output ? m_output->startPage(m_page) : nullptr;
    m_evaluator->setPage(m_page, m_pageCount);
    m_y = m_paper.topMargin;
    drawBand(m_definition->pageHeader, m_y, row, -1);
    m_y += m_definition->pageHeader.height;
}

void NCReportLayout::finishPage(const Row &row)
{
    const NCReportBand &footer = m_definition->pageFooter;
    // On an endless page the footer follows the last band; otherwise it sits at the fixed place
    // that contentBottom() keeps free for it.
    const double top = m_paper.endless ? m_y : contentBottom();
    drawBand(footer, top, row, -1);
    if (m_output)
        m_output->endPage();
    m_painter = nullptr;
}

void NCReportLayout::placeBand(const NCReportBand &band, const Row &row, int group)
{
    if (band.isEmpty())
        return;
    // The small tolerance keeps rounding in the added heights from pushing out a band that fits
    // exactly. A band taller than the content area is drawn after a single break, even though it
    // overflows.
    if (!m_paper.endless && m_y + band.height > contentBottom() + 1e-9) {
        finishPage(row);
        startPage(row);
    }
    drawBand(band, m_y, row, group);
    m_y += band.height;
}

void NCReportLayout::drawBand(const NCReportBand &band, double top, const Row &row, int group)
{
    if (!m_painter || band.isEmpty())
        return;
    for (const NCReportItem &item : band.items)
        drawItem(item, top, row, group);
}

void NCReportLayout::drawItem(const NCReportItem &item, double top, const Row &row, int group)
{
    const QPointF origin(m_paper.leftMargin, top);
    if (item.kind == NCReportItem::Line) {
        m_painter->setPen(QPen(Qt::black, units(item.lineWidth)));
        const QLineF line = item.line.translated(origin);
        m_painter->drawLine(QLineF(units(line.x1()), units(line.y1()), units(line.x2()),
                                   units(line.y2())));
        return;
    }
    const QString text = item.kind == NCReportItem::Label
        ? item.text
        : formatted(item, fieldValue(item, row, group));
    if (text.isEmpty())
        return;
    const QRectF rectMm = item.rect.translated(origin);
    const QRectF rect = unitRect(rectMm);
    const QFont itemFont = font(item);
    m_painter->setPen(Qt::black);
    if (item.dataType == NCReportItem::RichTextType) {
        TBoundedTextDocument document;
        // The default margin would shift the text away from the item's rectangle.
        document.setDocumentMargin(0);
        document.setDefaultFont(itemFont);
        document.setHtml(TBoundedTextDocument::shownHtml(text));
        document.setTextWidth(rect.width());
        m_painter->save();
        m_painter->translate(rect.topLeft());
        document.drawContents(m_painter, QRectF(QPointF(0, 0), rect.size()));
        m_painter->restore();
        m_output->addText(document.toPlainText(), rectMm);
        return;
    }
    m_painter->setFont(itemFont);
    // The text is cut to the width with an ellipsis, and the output records this shortened form.
    const QString shown = QFontMetricsF(itemFont).elidedText(text, Qt::ElideRight, rect.width());
    m_painter->drawText(rect, int(item.alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                        shown);
    m_output->addText(shown, rectMm);
}

QVariant NCReportLayout::fieldValue(const NCReportItem &item, const Row &row, int group)
{
    switch (item.source) {
    case NCReportItem::ColumnSource: {
        const int column = columnOf(item.text);
        if (group >= 0 && item.aggregate != NCReportItem::NoAggregate) {
            if (column < 0)
                return QVariant();
            return m_totals.at(group).at(column).value(item.aggregate);
        }
        // A row without values, as on the first page header, gives null instead of an index out of
        // range.
        return column >= 0 && column < row.values.size() ? row.values.at(column) : QVariant();
    }
    case NCReportItem::ParameterSource:
        return m_parameters.value(item.text);
    case NCReportItem::ExpressionSource: {
        if (group >= 0 && item.aggregate != NCReportItem::NoAggregate) {
            for (const ExpressionTotal &total : qAsConst(m_expressionTotals)) {
                if (total.item == &item)
                    return total.total.value(item.aggregate);
            }
            return QVariant();
        }
        bindRow(row);
        if (group >= 0)
            bindTotals(group);
        QString result;
        return m_evaluator->evaluate(item.text, result) ? QVariant(result) : QVariant();
    }
    case NCReportItem::PageNumberSource:
        // The text is complete here: "Page %1 of %2" on page 3 of 12 gives "Page 3 of 12", and
        // formatted() passes it on whatever the data type.
        return item.formatText.arg(QString::number(m_page), QString::number(m_pageCount));
    }
    return QVariant();
}

// A footer's expressions read its group's sums as T, 0 for a column without
// a number in the group.
void NCReportLayout::bindTotals(int group)
{
    const QVector<Total> &totals = m_totals.at(group);
    QVector<QVariant> sums(totals.size());
    for (int i = 0; i < totals.size(); ++i)
        sums[i] = totals.at(i).sum;
    m_evaluator->setTotals(m_columns, sums);
}

// Null gives an empty text, which drawItem() skips. Numbers follow the default locale, dates the
// one given to the constructor.
QString NCReportLayout::formatted(const NCReportItem &item, const QVariant &value) const
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (item.source == NCReportItem::PageNumberSource)
        return value.toString();
    const QLocale locale;
    switch (item.dataType) {
    case NCReportItem::NumberType: {
        bool digits = false;
        // The decimals are held between 0 and 10, so "20" gives 10 and "-1" gives 0.
        const int decimals = item.formatText.toInt(&digits);
        if (digits)
            return locale.toString(value.toDouble(), 'f', qBound(0, decimals, 10));
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows 3 tenths without a
        // trailing 4.
        return locale.toString(value.toDouble(), 'g', 15);
    }
    case NCReportItem::DateType:
        return item.formatText.isEmpty()
            ? m_dateLocale.toString(value.toDate(), QLocale::ShortFormat)
            : m_dateLocale.toString(value.toDate(), item.formatText);
    case NCReportItem::DateTimeType:
        return item.formatText.isEmpty()
            ? m_dateLocale.toString(value.toDateTime(), QLocale::ShortFormat)
            : m_dateLocale.toString(value.toDateTime(), item.formatText);
    case NCReportItem::TextType:
    case NCReportItem::RichTextType:
        break;
    }
    return value.toString();
}

int NCReportLayout::columnOf(const QString &name) const
{
    return m_columnIndex.value(name.toUpper(), -1);
}

QFont NCReportLayout::font(const NCReportItem &item)
{
    const double points = item.fontSize > 0.0 ? item.fontSize : m_definition->fontSize;
    // The key uses the resolved size, so an item with size 0 shares its font with one that names
    // the report's size.
    const QString key = QStringLiteral("%1/%2/%3").arg(points).arg(item.bold).arg(item.italic);
    auto found = m_fonts.constFind(key);
    if (found != m_fonts.constEnd())
        return found.value();
    QFont font(m_definition->fontFamily);
    // Points become millimetres, then output units: 10 points are about 3.53 mm. The size is at
    // least 1 because Qt rejects a pixel size of 0.
    font.setPixelSize(qMax(1, qRound(units(points * reportMmPerInchLayout / reportPointsPerInch))));
    font.setBold(item.bold);
    font.setItalic(item.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    m_fonts.insert(key, font);
    return font;
}

// On a page 297 mm high with a bottom margin of 10 and a footer of 12, bands may reach down to
// 275.
double NCReportLayout::contentBottom() const
{
    return m_paper.pageSizeMm().height() - m_paper.bottomMargin
        - m_definition->pageFooter.height;
}

bool NCReportLayout::stopped()
{
    // Once cancelled, the hook is not asked again, and run() does not clear the flag, so a later
    // run on this object stops too.
    if (!m_cancelled && m_hooks.cancelled && m_hooks.cancelled())
        m_cancelled = true;
    if (m_cancelled && m_errorText.isEmpty())
        m_errorText = tr("The report was cancelled.");
    return m_cancelled;
}
