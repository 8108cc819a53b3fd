/*
 * Runs a report's statement into a query and offers the table that its rows are put into, with a
 * strip of totals beneath. Callers set the columns first, then the headers, because a header for a
 * column that does not exist yet is dropped. They fill the rows through the body and the totals
 * through the strip, and end with the updating state switched off, which releases the query. The
 * body leads: its header's resizing and its scrolling are copied to the strip. The updating state
 * also decides whether a change of selection is passed on.
 */
#include "student/pages/reportgrid.h"

#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "data/topics/drillscore.h"
#include "reports/reportparams.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int reportGridTitleWidth = 90;
constexpr int reportGridScoreTitleWidth = 110;
constexpr int reportGridMarksWidth = 90;
constexpr int reportGridPercentWidth = 60;
// Room beside the widest title line of a fixed column.
constexpr int reportGridTitlePadding = 20;
// Room above and below a line of text in the body's header and in the
// totals strip.
constexpr int reportGridHeaderPadding = 17;
constexpr int reportGridSummaryPadding = 15;
constexpr Qt::Alignment reportGridCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// A static inside the function is built at the first call, not at program start, and is then
// shared by later calls.
const QColor &reportGridQuestionColour()
{
    static const QColor colour(0xD7, 0xEC, 0xFA);
    return colour;
}

const QColor &reportGridScoreColour()
{
    static const QColor colour(0xF0, 0xF0, 0xF0);
    return colour;
}

// The new cell belongs to the caller until it is put into a table, which then owns and deletes it.
QTableWidgetItem *reportGridCell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(int(alignment));
    return item;
}

QString reportGridBlankText()
{
    return QStringLiteral("-");
}

// Sections must not be movable: the strip copies widths by logical column and knows nothing of a
// changed order, so a moved body column would stand over the wrong total.
void reportGridFixHeader(QHeaderView *header)
{
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
}

} // namespace

// The updating state starts on and is switched off in the last line, so nothing during
// construction is passed on as a change of selection.
TReportGrid::TReportGrid(QWidget *parent)
    : QFrame(parent), m_body(new TTableWidget(this)), m_summary(new TTableWidget(this))
{
    m_body->setObjectName(QStringLiteral("ReportBody"));
    m_body->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_body->setSelectionMode(QAbstractItemView::SingleSelection);
    m_body->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_body->verticalHeader()->setVisible(false);
    m_body->setWordWrap(false);
    reportGridFixHeader(m_body->horizontalHeader());
    fitHeaderHeight();
    const QFont font = m_body->font();
    const int lineHeight = QFontMetrics(font).lineSpacing();

    // The strip shows only its header, whose cells hold the totals.
    m_summary->setObjectName(QStringLiteral("ReportSummary"));
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->setFocusPolicy(Qt::NoFocus);
    m_summary->setFont(font);
    // A first height from the font; showEvent() replaces it with the one the header asks for.
    m_summary->setFixedHeight(lineHeight + reportGridSummaryPadding);
    m_summary->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Without scroll bars of its own the strip cannot be scrolled apart from the body;
    // followBodyScrolling() sets its offset.
    m_summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->verticalHeader()->setVisible(false);
    reportGridFixHeader(m_summary->horizontalHeader());
    // Fixed stops the user from dragging the totals' widths, but resizeSection() still works,
    // which is how the body's widths arrive.
    m_summary->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(m_body->horizontalHeader(), &QHeaderView::sectionResized, this,
            &TReportGrid::reportSectionResized);
    connect(m_body, &QTableWidget::itemSelectionChanged, this,
            &TReportGrid::reportSelectionChanged);
    // The body's header moves with its horizontal scrolling before these
    // run, and the strip's header follows it.
    connect(m_body->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TReportGrid::followBodyScrolling);
    connect(m_body->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &TReportGrid::followBodyScrolling);

    // A widget accepts only one layout, so one that is already there has to go first. Deleting
    // null does nothing.
    delete layout();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_summary, 0, Qt::AlignBottom);

    m_updating = false;
}

TReportGrid::~TReportGrid() = default;

// Preparing the report puts its statement into the parameters, so it must come before the query
// runs. If it fails, the grid keeps the query it had. After success the rows wait in the query
// until setUpdating(false) lets go of them.
bool TReportGrid::openReport(TReportParams &params, TTaskResult &result,
                             const QSqlDatabase &database)
{
    if (!params.prepareReport(result))
        return false;
    m_query = TSqlQuery(database);
    // Must be set before the statement runs. The rows can then be read once, from first to last,
    // without being kept for going back.
    m_query.setForwardOnly(true);
    return m_query.exec(result, params.sqlText);
}

// The keys sit in column 0 whichever column is current. With row 4 current, role 2 and no row
// given, this reads cell (4, 0) under Qt::UserRole + 2. The second check is needed because the
// current row is itself -1 when there is none.
QVariant TReportGrid::rowData(int role, int row) const
{
    if (row < 0)
        row = m_body->currentRow();
    if (row < 0 || role < 0)
        return QVariant();
    const QTableWidgetItem *item = m_body->item(row, 0);
    return item ? item->data(Qt::UserRole + role) : QVariant();
}

// An invalid value converts to 0, so a missing row and a key of 0 look the same to the caller.
int TReportGrid::currentRowValue(int role) const
{
    return rowData(role).toInt();
}

// The check keeps a negative row from reaching rowData(), which would take it to mean the current
// row.
int TReportGrid::rowValue(int row, int role) const
{
    return row < 0 ? 0 : rowData(role, row).toInt();
}

void TReportGrid::setRowValue(int row, int role, int value)
{
    if (row >= 0)
        m_body->setCellValue(row, 0, value, Qt::UserRole + role);
}

// Assigning an empty query frees the statement and its rows, so everything needed from them must
// be read before updating is switched off.
void TReportGrid::setUpdating(bool updating)
{
    m_updating = updating;
    if (!updating)
        m_query = TSqlQuery();
}

// Starts the grid afresh: rows, headers and totals are deleted, so item pointers from an earlier
// fill are no longer valid. A count of 0 or less leaves both tables empty.
void TReportGrid::setColumnCount(int count)
{
    m_body->clear();
    m_body->setRowCount(0);
    m_body->setColumnCount(0);
    m_summary->clear();
    m_summary->setColumnCount(0);
    if (count <= 0)
        return;
    m_body->setColumnCount(count);
    m_summary->setColumnCount(count);
    // Qt returns null for a header cell that was never set. Giving each column an item here lets
    // setHeaderItem() and setTotalText() find the total they change.
    for (int column = 0; column < count; ++column) {
        m_body->setHorizontalHeaderItem(column, new QTableWidgetItem);
        m_summary->setHorizontalHeaderItem(column, new QTableWidgetItem);
    }
    setTotalText(0, tr("Total"));
}

// Replaces the column's header and gives its total the same alignment. The returned item belongs
// to the table; it is null for a column outside the grid.
QTableWidgetItem *TReportGrid::setHeaderItem(int column, const QString &title, int width,
                                             Qt::Alignment alignment, const QColor &background)
{
    if (column < 0 || column >= m_body->columnCount())
        return nullptr;
    QTableWidgetItem *header = reportGridCell(title, alignment);
    if (background.alpha() != 0)
        header->setBackground(background);
    m_body->setHorizontalHeaderItem(column, header);
    // Comes after the new title is in place, as the height is counted from the titles the header
    // holds.
    fitHeaderHeight();
    QHeaderView *headerView = m_body->horizontalHeader();
    if (QTableWidgetItem *total = m_summary->horizontalHeaderItem(column))
        total->setTextAlignment(int(alignment));

    if (width == 0) {
        headerView->setSectionResizeMode(column, QHeaderView::Stretch);
    } else if (width < 0) {
        headerView->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    } else {
        // Each line of the title is measured by itself, since the lines stand below one another.
        // With a width of 90, a widest line of 80 pixels gives 80 + 20 = 100, while one of 60
        // leaves the column at 90.
        const QFontMetrics metrics(headerView->font());
        int widest = 0;
        for (const QString &line : title.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        // Fixed is set before the width, because a column that was stretched takes its width from
        // the free space. The new width reaches the strip through reportSectionResized().
        headerView->setSectionResizeMode(column, QHeaderView::Fixed);
        m_body->setColumnWidth(column, qMax(width, widest + reportGridTitlePadding));
    }
    return header;
}

// The columns follow each other without gaps. From column 3, marks and percent take 4 and 5;
// without marks, percent moves up to 4.
void TReportGrid::setQuestionHeaders(int column, bool withMarks, bool plainTitle,
                                     bool withPercent)
{
    if (column == -1)
        return;
    setHeaderItem(column, plainTitle ? tr("Questions") : tr("Questions\nScore"),
                  reportGridTitleWidth, reportGridCentred, reportGridQuestionColour());
    if (withMarks)
        setHeaderItem(++column, tr("Marks"), reportGridMarksWidth, reportGridCentred,
                      reportGridQuestionColour());
    if (withPercent)
        setHeaderItem(++column, tr("%"), reportGridPercentWidth, reportGridCentred,
                      reportGridQuestionColour());
}

// Percent is not optional here. From column 3 it stands in column 5 with marks and in column 4
// without.
void TReportGrid::setScoreHeaders(int column, bool withMarks, bool plainTitle)
{
    if (column == -1)
        return;
    setHeaderItem(column, plainTitle ? tr("Score") : tr("Detailed\nScore"),
                  reportGridScoreTitleWidth, reportGridCentred, reportGridScoreColour());
    if (withMarks)
        setHeaderItem(++column, tr("Marks"), reportGridMarksWidth, reportGridCentred,
                      reportGridScoreColour());
    setHeaderItem(++column, tr("%"), reportGridPercentWidth, reportGridCentred,
                  reportGridScoreColour());
}

void TReportGrid::setMarksHeaders(int column)
{
    setHeaderItem(column, tr("Marks"), reportGridMarksWidth, reportGridCentred,
                  reportGridScoreColour());
    setHeaderItem(column + 1, tr("%"), reportGridPercentWidth, reportGridCentred,
                  reportGridScoreColour());
}

// A column without a totals cell is passed over silently.
void TReportGrid::setTotalText(int column, const QString &text)
{
    if (QTableWidgetItem *total = m_summary->horizontalHeaderItem(column))
        total->setText(text);
}

QString TReportGrid::totalText(int column) const
{
    const QTableWidgetItem *total = m_summary->horizontalHeaderItem(column);
    return total ? total->text() : QString();
}

QTableWidgetItem *TReportGrid::durationItem(int seconds, bool blank)
{
    return reportGridCell(blank ? reportGridBlankText() : secondsToText(seconds),
                          reportGridCentred);
}

// 75 seconds with a limit of 120 read "1:15 / 2:00"; with a limit of 0 they read "1:15".
QTableWidgetItem *TReportGrid::durationLimitItem(int seconds, int limitSeconds, bool blank)
{
    if (blank)
        return reportGridCell(reportGridBlankText(), reportGridCentred);
    QString text = secondsToText(seconds);
    if (limitSeconds > 0)
        text += QStringLiteral(" / ") + secondsToText(limitSeconds);
    return reportGridCell(text, reportGridCentred);
}

QTableWidgetItem *TReportGrid::fractionItem(int a, int b, bool blank)
{
    return reportGridCell(blank ? reportGridBlankText() : QStringLiteral("%1 / %2").arg(a).arg(b),
                          reportGridCentred);
}

QTableWidgetItem *TReportGrid::percentItem(int part, int whole, bool blank)
{
    return reportGridCell(blank ? reportGridBlankText() : percentText(part, whole, true),
                          Qt::AlignRight | Qt::AlignVCenter);
}

// Wrapping stays on afterwards, so later resizes and shows fit the rows again through
// fitWrappedRows().
void TReportGrid::resizeRowsToContents()
{
    m_body->setWordWrap(true);
    m_body->resizeRowsToContents();
}

// Changes only how texts are drawn. The rows keep their heights until the grid is next resized or
// shown, or until resizeRowsToContents() is called.
void TReportGrid::setWrapText(bool wrap)
{
    m_body->setWordWrap(wrap);
    m_body->setTextElideMode(wrap ? Qt::ElideNone : Qt::ElideRight);
}

// A new width can change the stretched columns and with them the number of lines a wrapped text
// needs.
void TReportGrid::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitWrappedRows();
}

void TReportGrid::showEvent(QShowEvent *event)
{
    // The fonts and the style's header padding are final once shown.
    fitHeaderHeight();
    resizeSummaryHeight();
    fitWrappedRows();
    QFrame::showEvent(event);
}

void TReportGrid::reportSectionResized(int logicalIndex, int /*oldSize*/, int newSize)
{
    // setColumnCount() gives the body its columns before the strip, so the body may report a
    // column the strip does not have yet.
    if (logicalIndex < m_summary->columnCount())
        m_summary->horizontalHeader()->resizeSection(logicalIndex, newSize);
    followBodyScrolling();
}

void TReportGrid::reportSelectionChanged()
{
    if (!m_updating)
        emit itemSelectionChanged();
}

void TReportGrid::resizeSummaryHeight()
{
    // The height the strip's view gives its header once laid out.
    m_summary->setFixedHeight(m_summary->horizontalHeader()->sizeHint().height()
                              + 2 * m_summary->frameWidth());
}

// Copies the header's offset in pixels and not the scroll bar's value, which counts columns when a
// table scrolls by item, as Qt's tables do by default.
void TReportGrid::followBodyScrolling()
{
    m_summary->horizontalHeader()->setOffset(m_body->horizontalHeader()->offset());
}

// The title with the most lines sets the height for the whole header. With "Questions\nScore"
// beside "%" there are two lines; at a line spacing of 16 that makes 16 * 2 + 17 = 49 pixels.
// Without columns it is one line.
void TReportGrid::fitHeaderHeight()
{
    int lines = 1;
    for (int column = 0; column < m_body->columnCount(); ++column) {
        if (const QTableWidgetItem *header = m_body->horizontalHeaderItem(column))
            lines = qMax(lines, header->text().count(QLatin1Char('\n')) + 1);
    }
    QHeaderView *header = m_body->horizontalHeader();
    header->setFixedHeight(QFontMetrics(header->font()).lineSpacing() * lines
                           + reportGridHeaderPadding);
}

// Rows that do not wrap keep their height whatever the width, so measuring them is left out.
void TReportGrid::fitWrappedRows()
{
    if (m_body->wordWrap())
        m_body->resizeRowsToContents();
}
